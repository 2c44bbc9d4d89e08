// Renumbering of marked sheets on the server: requests 187 (inventory
// sheets), 188 (goods-request sheets) and 315 (temporary receipts). The
// request's root carries Keys (decimal sheet keys separated by ","), Series
// and Num; the sheets get that series and the numbers Num, Num + 1, ... in
// the order of Keys, all in the request's one transaction.
//
//   <Req Keys="12,9,31" Series="3" Num="25"/>  ->  3/25, 3/26, 3/27
//
// The caller needs the family's facility and full use of inventory (or of
// sales, for request sheets). Every key must be a positive integer naming
// an existing sheet the caller reads (its department and fiscal year), of
// one kind, that no other session has open; a number the series already
// gives a sheet outside the list (in the sheet's numbering scope: its kind,
// its fiscal year and its warehouse where the kind numbers per warehouse)
// refuses the whole request.
#pragma once

class TModuleSeam;

inline constexpr int InvArtsRenumReqNo = 187, InvPreArtsRenumReqNo = 188, InvQrtArtsRenumReqNo = 315;
inline constexpr int FacInvArtsRenum = 538, FacInvPreArtsRenum = 540, FacInvQrtArtsRenum = 1150;
inline constexpr int InvRenumMaxSheets = 1000;

inline constexpr char SInvRenumTooMany[] = "حداكثر تعداد 1000 برگه را ميتوان شمارهگذاري نمود.";
inline constexpr char SInvRenumKindsDiffer[] = "برگههاي علامتگذاري شده بايد از يك \"نوع\" باشند.";
inline constexpr char SInvRenumSheetMissing[] = "برگه يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SInvRenumBadKeys[] = "Sys Error: the sheet keys are not a list of positive integers";
inline constexpr char SInvRenumBadSeriesNum[] =
    "تركيب شماره/سري وارده شده نادرست است. مثلا براي درج سري 3 و شماره 25 بايد تركيب 3/25 را وارد نماييد.";
inline constexpr char SInvPreArtEditLocked[] = "کاربر ديگري در حال اصلاح اين برگه درخواست است.";
inline constexpr char SInvQrtArtEditLocked[] = "کاربر ديگري در حال اصلاح اين برگه رسيد موقت است.";

// The three requests on the accounting server module.
void AttachInvRenumRequests(TModuleSeam& seam);
