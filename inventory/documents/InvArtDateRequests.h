// A draft sheet's new date on the server (request 183):
//
//   <Req Key="41" Date="45352"/>   art_Key of the sheet's voucher, the day
//
// Judged from the stored sheet whatever the client showed: facility 558 as
// an independent user; a sheet the caller reads, of his department unless
// he holds 216, a draft, of the session's fiscal year (any year with 217),
// open in no other session; the new date in the sheet's fiscal year, after
// the protected and finally posted periods, a holiday only with facility
// 6. The sheet, its voucher and lines take the date in the request's one
// transaction; the vouchers' numbers follow their dates.
#pragma once

class TModuleSeam;

namespace InvArtDateRequests {

enum : int {
  InvArtRedateReqNo = 183,
  FacInvArtRedate = 558,
  FacInvArtRedateOtherDept = 216,
};

// Registers the request on the accounting server module.
void Register(TModuleSeam& seam);

}  // namespace InvArtDateRequests
