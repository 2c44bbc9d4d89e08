// The registration of a stock-taking sheet (request 182): stock-count
// sheets (class 4) at ArtDate whose lines settle the differences between
// the final counts and the system's stock of the warehouse.
//
//   <Req InvCntArtKey="5" InvArtKind="12" ArtDate="44926" ArtSeries="1"
//        InvArtNum="" ArtDesc=".." ArtODesc=".." ArtDept="1" ArtRefNum=""
//        InvArtRefNum="" InvArtONum="" OppAccKey="7" OppDet1Key="0" ..
//        OppDet5Key="0" OppDesc=".." OppODesc=".." LmtdTransCount="3"
//        InDesc=".." OutDesc=".."/>
//
// The stock is that of every state from the start of ArtDate's fiscal year
// to its end, per goods, batch and (for goods priced by specific
// identification) the incoming line a rest belongs to. Each stock place
// goes to the counted line that names it most closely: goods, batch and
// reference; goods and batch; goods and reference; the goods alone. A
// final count above its stock makes a surplus line (kind 39, InDesc), one
// below a shortage line (38, OutDesc, naming its reference); in goods code
// order, LmtdTransCount lines a sheet (0: one sheet), numbered from
// InvArtNum on or by the server, stored as drafts on the general
// counterparty the attributes name. The sheets' own lines are stock, so a
// second registration finds no difference and makes nothing.
//
// The caller needs 524, the stock-count class's new-sheet facility 491 and
// 497 (goods amounts), 505 besides for a department not his, the sheet's
// edit lock (kind 4), the sheet and ArtDate in the session's fiscal year,
// and a date the voucher rules accept for a new sheet. The reply lists the
// sheets as ASavedArtInf elements. One transaction: a refusal leaves
// nothing.
#pragma once

class TModuleSeam;
struct TCntCaller;

inline constexpr int InvCntRegisterReqNo = 182;
inline constexpr int InvCntRegisterFacility = 524;
inline constexpr int InvCountingArtNewFacility = 491;
inline constexpr int InvArtAmountsFacility = 497;
inline constexpr int InvArtOtherDeptNewFacility = 505;

inline constexpr char SInvCntRegisterOutsideFY[] =
    "ثبت برگه انبارگرداني فقط در سال مالي جاري ميسر است. برگه شمارش مربوط به سال مالي جاري نميباشد.";
inline constexpr char SInvCntRegisterEarlyDate[] = "تاريخ برگه انبارگرداني نبايد کوچکتر از تاريخ برگه شمارش کالا باشد.";
inline constexpr char SInvCntRegisterKindDisabled[] = "اين نوع برگه، غيرفعال شده است.";

void AddInvCntRegisterRequest(TModuleSeam& seam, const TCntCaller& caller);
