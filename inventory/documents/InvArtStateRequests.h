// A sheet's move between draft and operational on the server:
//
//   <Req Key="41"/>        art_Key of the sheet's voucher
//
// Request 179 turns a draft operational, pricing and posting its lines
// (InvSheetPosting.h); 180 turns an operational sheet back into a draft and
// clears what 179 computed. Each in its request's one transaction, judged
// from the stored sheet whatever the client showed: facility 379 (180: 380)
// as an independent user, 381 (382) besides for a sheet of a department not
// his; a sheet he reads, of any class but the closing stock sheets', in the
// state the request leaves, dated in the session's fiscal year (any year
// with 217), after the protected and finally posted periods, and open in no
// other session.
#pragma once

class TModuleSeam;

namespace InvArtStateRequests {

enum : int {
  InvArtOperationalizeReqNo = 179,
  InvArtDeoperationalizeReqNo = 180,
  FacInvArtOperationalize = 379,
  FacInvArtDeoperationalize = 380,
  FacInvArtOtherDeptOperationalize = 381,
  FacInvArtOtherDeptDeoperationalize = 382,
};

inline constexpr char SStateSheetMissing[] = "برگه يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SStateBadKey[] = "Sys Error - Invalid Key";
// The state the request needs; a closing stock sheet keeps its state.
inline constexpr char SInvArtNotDraft[] = "_InvArtNotDraft";
inline constexpr char SInvArtNotOperational[] = "_InvArtNotOperational";
inline constexpr char SInvArtClosingState[] = "_InvArtClosingState";

// Registers the requests on the accounting server module.
void Register(TModuleSeam& seam);

}  // namespace InvArtStateRequests
