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
//
// Request 185 makes the closing sheets of a warehouse at a date:
//
//   <Req InvArtKind="9" Stock="3" Date="44926" Series="1" Num="" Desc=".."
//        ODesc=".." Dept="1" RefNum="" InvRefNum="" InvONum=""
//        OppAccKey="7" OppDet1Key="0" .. OppDet5Key="0" OppDesc=".."
//        OppODesc=".." CondKind="2" Limit="3" SetKey="0" TransDesc=".."
//        StCode="01" EndCode="09" CodePat="0%" MeanFin="1"/>
//
// For each goods item of the condition (0 all, 1 the goods of a set, 2 a
// code range and a "like" pattern, each bound as a value) with operational
// stock in the warehouse at the date, one end-stock line (kind 36) per
// batch takes the stock away, on the general counterparty the attributes
// name. The lines, in goods code order, fill sheets of at most Limit lines
// (0: one sheet), numbered from Num on or by the server; each sheet is
// posted as a draft turned operational is (the lines valued by the goods'
// costing method). Every line is written with its value and its voucher
// amounts: for the goods costed by an average from one grouped read of the
// stock, for the goods kept by layers by the posting's walk at the sheet's
// place. With MeanFin="1" the goods costed by the average over all
// warehouses close by the warehouse's own, so that their stock account
// keeps nothing of what the sheets take away. The caller needs 487 and 488 as an independent user
// (505 besides for a department not his), a closing kind (class 3), a
// date the voucher rules accept for a new sheet. The reply lists the
// sheets:
//
//   <ASavedArtInf ArtKey=".." InvArtSeries=".." InvArtNum=".." ArtNum=".."
//                 ArtNumInDept=".."/>
//
// One transaction: a refusal leaves nothing.
#pragma once

#include <QVariant>
#include <array>
#include <functional>

class DbConnection;
class TDOMNode;
class TModuleSeam;
class TRowRules;

namespace ClosingInvArtRequests {

enum : int {
  ClosingInvArtDeleteReqNo = 184,
  ClosingInvArtGenerateReqNo = 185,
  FacClosingInvArtView = 487,
  FacClosingInvArtNew = 488,
  FacInvArtOtherDeptNew = 505,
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

// {attribute}
inline constexpr char SClosingBadAttr[] = "Sys Error - Invalid %1";
inline constexpr char SClosingNoOpp[] = "طرف حساب عمومي تعيين نشده است.";

// Request 185's sheets, the rights over the department and date judged:
// the lines, the sheets written through rules' voucher rules, posted and
// made operational, one ASavedArtInf element each under rep.
void MakeClosingSheets(DbConnection& conn, TRowRules& rules, const TDOMNode& req, int inserterNum,
                       const std::function<bool(int)>& hasFacility, const TDOMNode& rep);

// A whole-number attribute of a request that makes sheets (empty is 0),
// and a number a sheet keeps (null when empty); other text is refused as
// SClosingBadAttr names it.
int SheetReqInt(const TDOMNode& req, const char* name);
QVariant SheetReqNum(const TDOMNode& req, const char* name);

// The stock account of a posting pattern for a warehouse and its details,
// the warehouse's detail put where the pattern's stock row says; refused
// when the goods have no pattern or the pattern no stock row.
void SheetStockAccount(DbConnection& conn, int pattern, int stock, int& acc, std::array<int, 5>& dets);

// Registers the requests on the accounting server module.
void Register(TModuleSeam& seam);

}  // namespace ClosingInvArtRequests
