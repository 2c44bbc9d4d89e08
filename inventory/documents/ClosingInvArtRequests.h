// The closing stock sheets on the server. Request 184 removes one closing
// sheet (class 3) with its voucher, lines and counterparty lines:
//
//   <Req Key="41"/>        art_Key of the sheet's voucher
//
// The caller needs facility 489 as an independent user (507 besides for a
// sheet of a department not his, 496 for another user's sheet), must read
// the sheet, and the sheet must be operational, dated in the session's
// fiscal year (any year with 217, the choice of another year), outside the
// protected and finally posted periods, and open in no other session. All is judged from the stored rows, whatever the
// client showed; the stock of the sheet's goods is judged again after it
// goes, in the request's one transaction.
#pragma once

class TModuleSeam;

namespace ClosingInvArtRequests {

enum : int {
  ClosingInvArtDeleteReqNo = 184,
  FacClosingInvArtDelete = 489,
  FacInvArtOtherDeptDelete = 507,
  FacInvArtOtherUserDelete = 496,
  FacChangeFiscalYear = 217,
};

inline constexpr char SClosingSheetMissing[] = "برگه يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SClosingSheetNotClosing[] = "Sys Error: the sheet is not a closing stock sheet";
inline constexpr char SClosingBadKey[] = "Sys Error - Invalid Key";
inline constexpr char SClosingDeleteState[] = "برگههاي موجودي انتهاي دوره فقط در وضعيت \"عملياتي\" قابل حذف ميباشند.";
// {first day, last day of the session's fiscal year}
inline constexpr char SClosingOutsideFY[] =
    "فقط برگههايي قابل اصلاح يا حذف ميباشند که تاريخ آنها در محدوده سال مالي جاري (%1 تا %2) باشد.";

// Registers the requests on the accounting server module.
void Register(TModuleSeam& seam);

}  // namespace ClosingInvArtRequests
