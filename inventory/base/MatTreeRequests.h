// The goods tree's numbered requests on the server: move (169), copy (170),
// delete with the subtree (171), the inventory posting pattern, sales
// posting pattern, sales detail account, kind and sellability of a subtree
// (172, 214-217), the relation of goods to a warehouse (211), operational
// detail accounts copied as goods (233), renumbering of a group's children
// (237), one minor unit of goods (320) and the removal of an item from
// every goods set (191).
//
// Each asks for its facility and for full use of inventory or of sales;
// every row of the tree is written through the tree's rule, so codes and
// levels are formed below the changed rows, and a parent below the item
// itself, an over-wide number or a 21st level is refused. A refusal leaves
// the request's transaction, and so the database, as it was.
//
// A warehouse relation and a minor unit given for a group reach every
// operational item below it.
#pragma once

class TModuleSeam;

namespace MatTreeRequests {

enum : int {
  MoveReqNo = 169,
  CopyReqNo = 170,
  DeleteReqNo = 171,
  SetFinPatReqNo = 172,
  StockRelReqNo = 211,
  SetSalesFinPatReqNo = 214,
  SetSalesDetReqNo = 215,
  SetIsServiceReqNo = 216,
  SetIsSellableReqNo = 217,
  DetsToMatsReqNo = 233,
  RenumberReqNo = 237,
  MinorUnitReqNo = 320,
  RemoveFromSetsReqNo = 191
};

enum : int {
  FacMove = 547,
  FacCopy = 548,
  FacDelete = 549,
  FacSetFinPat = 550,
  FacStockRel = 557,
  FacSetSalesFinPat = 629,
  FacSetSalesDet = 630,
  FacSetIsService = 631,
  FacSetIsSellable = 632,
  FacDetsToMats = 837,
  FacRenumber = 845,
  FacMinorUnit = 390,
  FacRemoveFromSets = 409
};

inline constexpr char SMatGone[] = "كالاي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SNoOperationalDetsForMats[] = "هيچ تفصيلي عملياتي براي كپي يافت نشد.";
inline constexpr char SGroupMatOnDetNum[] =
    "يك كالاي \"غيرعملياتي\" از قبل با شماره متناظر با يكي از تفصيليهاي عملياتي در سيستم موجود است. انجام عمليات در "
    "اين شرايط ميسر نيست.\r\rكد كالاي موجود: %1\rنام كالاي موجود: %2";
inline constexpr char SNoMinorFactor[] = "ضريب تبديل تعيين نشده است.";
inline constexpr char SMinorIsMainUnit[] = "واحد فرعي نمي تواند همان واحد اصلي كالا باشد.\r\rكد كالا: %1";
inline constexpr char SMinorTolerance[] = "درصد خطاي قابل قبول بايد بين 0 و 100 باشد.";

void Register(TModuleSeam& seam);

}  // namespace MatTreeRequests
