/*
 * Turns the user's choices for the goods list into changes on the shared dataset definition, a
 * WHERE condition, an ORDER BY and caption texts. BuildJoins and BuildWhere belong together: the
 * condition names columns of joins that BuildJoins switches on under matching tests, so both must
 * run from the same parameter values. BuildCaptions stores its texts in the object, and
 * GetReportVariable later hands them out by number. Assign copies choices and finished captions
 * alike from one parameter object to another.
 */
#include "inventory/base/ui/MatListParams.h"

#include "accounting/accounts/ui/DetListParams.h"
#include "client/VQParams.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/MatListDD_DM.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/VivURParams.h"

namespace {

// The price methods of the financial patterns' pick list.
int allPriceMethods() {
  // The mask normally comes from the field's pick list; without that field it falls back to 31,
  // bits 0 to 4, meaning methods 0 to 4.
  TDataSetDef* dsd = RequireMatListDD().dsd_MatList;
  return dsd->FindField(QStringLiteral("mat_FinPatPriceMethod"))
             ? AllPickBits(dsd, QStringLiteral("mat_FinPatPriceMethod"))
             : 31;
}

void mlpAnd(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

}  // namespace

// The definition module must already exist, or RequireMatListDD raises here. The filter and sort
// are created without an owner, so the destructor frees them. Starting with the full mask means no
// restriction by price method.
TMatListParams::TMatListParams() : TReportParams(RequireMatListDD().dd_MatList, MatListReportKind, 0, true, nullptr) {
  FilterDef = Create<TFilterDef>(nullptr);
  FilterDef->Kind = MatListFilterGroup;
  SortDef = Create<TSortDef>(nullptr);
  AllPriceMethods = allPriceMethods();
  PriceMethods = AllPriceMethods;
}

TMatListParams::~TMatListParams() {
  FilterDef->Free();
  SortDef->Free();
}

// A field added to the class must be added here as well, or copies silently lose it. The filter
// and sort are assigned by content, not by pointer, because each object frees its own pair.
void TMatListParams::Assign(const TMatListParams& o) {
  ZfdNum = o.ZfdNum;
  LevelMode = o.LevelMode;
  Level = o.Level;
  WithEarlierLeaves = o.WithEarlierLeaves;
  StCode = o.StCode;
  EndCode = o.EndCode;
  CodePattern = o.CodePattern;
  SearchColumn = o.SearchColumn;
  SearchText = o.SearchText;
  BatchedOnly = o.BatchedOnly;
  StdOnly = o.StdOnly;
  PriceMethods = o.PriceMethods;
  AllPriceMethods = o.AllPriceMethods;
  SingleUnit = o.SingleUnit;
  UnitNum = o.UnitNum;
  IsServiceCond = o.IsServiceCond;
  SingleStock = o.SingleStock;
  StockKey = o.StockKey;
  LocationPattern = o.LocationPattern;
  SellableOnly = o.SellableOnly;
  Title = o.Title;
  CodeRangeCaption = o.CodeRangeCaption;
  StockCaption = o.StockCaption;
  FilterCaption = o.FilterCaption;
  SortCaption = o.SortCaption;
  FilterDef->Assign(o.FilterDef);
  SortDef->Assign(o.SortDef);
}

QString TMatListParams::SearchColumnName(int column) {
  static const char* const names[] = {"mat_Name", "mat_OName", "mat_PartNum", "mat_Desc", "mat_ODesc"};
  return QString::fromLatin1(column >= 0 && column < 5 ? names[column] : "mat_BarCode");
}

// The definition is shared and keeps its state between runs, so each setting is written for both
// the on and the off case; setting only the on case would leave the last report's joins in the
// next one.
void TMatListParams::BuildJoins(TDataSetDef* dsd) const {
  const bool stocks = SingleStock || SellableOnly;
  // These are the two choices for which BuildWhere tests mfp_ columns; a new condition on those
  // columns needs its test added here.
  if (TDSDJoinTable* j = dsd->FindJoinTable(QStringLiteral("_MatFinPats")))
    j->AlwaysJoint = StdOnly || PriceMethods != AllPriceMethods;
  if (TDSDJoinTable* j = dsd->FindJoinTable(QStringLiteral("SubQuery")))
    j->AlwaysJoint = stocks;
  if (TDSDJoinTable* j = dsd->FindJoinTable(QStringLiteral("_MatStock mst"))) {
    j->AlwaysJoint = stocks;
    // With one warehouse, the key in the join leaves only that warehouse's relation rows.
    // Otherwise an item joins to all its relations, so one kept in three warehouses yields three
    // rows.
    j->JoinExp = SingleStock ? QStringLiteral("(mst.mst_MatKey = mat_Key) and (mst.mst_StockKey = %1)").arg(StockKey)
                             : QStringLiteral("mst.mst_MatKey = mat_Key");
  }
  if (TDSDJoinTable* j = dsd->FindJoinTable(QStringLiteral("_Stocks")))
    j->AlwaysJoint = SellableOnly;
  // Removes the repeated rows that the warehouse joins can produce for one item.
  dsd->Distinct = stocks;
  // The location means something only for one chosen warehouse. In the other case a typed NULL
  // keeps the column in the result, and differing locations cannot make an item's rows distinct.
  if (TDDField* f = dsd->FindField(QStringLiteral("mst_Location")))
    f->SQLExpr = SingleStock ? QStringLiteral("mst.mst_Location") : QStringLiteral("cast(NULL as nvarchar(255))");
}

// Each choice that is set narrows the result further, and one left at its default adds nothing.
// Without a dsd only the stored filter is left out; the other conditions still apply.
QString TMatListParams::BuildWhere(TDataSetDef* dsd) const {
  QString where = dsd ? FilterDef->AsWhereStr(dsd, false) : QString();
  // With Level 3 and earlier leaves, an item on level 3 passes whatever its mat_CDC, one on level
  // 2 passes only if mat_CDC is 0, and one on level 4 is dropped.
  if (LevelMode == 1)
    mlpAnd(where, QStringLiteral("mat_CDC = 0"));
  else if (LevelMode == 2 && WithEarlierLeaves)
    mlpAnd(where, QStringLiteral("(mat_Level = %1) or ((mat_Level < %1) and (mat_CDC = 0))").arg(Level));
  else if (LevelMode == 2)
    mlpAnd(where, QStringLiteral("mat_Level = %1").arg(Level));
  // Both ends are inclusive and independent, so an empty one leaves the range open on that side.
  if (!StCode.isEmpty())
    mlpAnd(where, QStringLiteral("mat_Code >= ") + TVivURParams::SqlText(StCode));
  if (!EndCode.isEmpty())
    mlpAnd(where, QStringLiteral("mat_Code <= ") + TVivURParams::SqlText(EndCode));
  // The pattern's own "%" and "_" are its wildcards.
  if (!CodePattern.isEmpty())
    mlpAnd(where, QStringLiteral("mat_Code like ") + TVivURParams::SqlText(CodePattern));
  if (!SearchText.isEmpty())
    mlpAnd(where, TVivURParams::SqlLikeContains(SearchColumnName(SearchColumn), SearchText));
  if (BatchedOnly)
    mlpAnd(where, QStringLiteral("mat_BatchBased = 1"));
  if (StdOnly)
    mlpAnd(where, QStringLiteral("mfp_HasStd = 1"));
  // A mask of 5 (bits 0 and 2) keeps method 2, since 4 & 5 is 4, and drops method 1, since 2 & 5
  // is 0. A null method fails the test, so the full mask omits the condition instead of testing
  // it.
  if (PriceMethods != AllPriceMethods)
    // The translation turns the power of two into the backend's shift.
    mlpAnd(where, QStringLiteral("(power(2, mfp_PriceMethod) & %1) <> 0").arg(PriceMethods));
  if (SingleUnit)
    mlpAnd(where, QStringLiteral("mat_Unit = %1").arg(UnitNum));
  // Groups whose kind is not set stay with either kind.
  if (IsServiceCond == 1 || IsServiceCond == 2)
    mlpAnd(where,
           QStringLiteral("((mat_IsService = %1) or ((mat_CDC > 0) and (mat_IsService = 0)))").arg(IsServiceCond));
  // This and the next two tests exclude one another, so at most one warehouse or sellable
  // condition is added. An item matches the warehouse through its own relation, mst, or through
  // _SQ.
  if (SingleStock && !SellableOnly)
    mlpAnd(where, QStringLiteral("(_SQ.mst_StockKey = %1) or (mst.mst_StockKey = %1)").arg(StockKey));
  if (SellableOnly && !SingleStock)
    mlpAnd(where, QStringLiteral("((mat_IsSellable = 1) or (st_IsSellable = 1) or (mst_IsSellable = 1))"));
  // With both choices set, a sellable flag counts only alongside a match on the chosen warehouse:
  // mat_IsSellable with either match, st_IsSellable with mst, mst_IsSellable with _SQ.
  if (SellableOnly && SingleStock)
    mlpAnd(where, QStringLiteral("(((mat_IsSellable = 1) and ((mst.mst_StockKey = %1) or (_SQ.mst_StockKey = %1))) or "
                                 "(((st_IsSellable = 1) and (mst.mst_StockKey = %1)) or ((mst_IsSellable = 1) and "
                                 "(_SQ.mst_StockKey = %1))))")
                      .arg(StockKey));
  // Only mst is searched, so an item that matches the warehouse through _SQ alone drops out once a
  // location is given.
  if (SingleStock && !LocationPattern.isEmpty())
    mlpAnd(where, TVivURParams::SqlLikeContains(QStringLiteral("mst.mst_Location"), LocationPattern));
  return where;
}

// The code comes after the user's sort fields, giving rows that tie on them a settled order;
// without a dsd it is the only key.
QString TMatListParams::BuildOrderBy(TDataSetDef* dsd) const {
  QString order = dsd ? SortDef->AsOrderStr(dsd, false, true) : QString();
  AddOrderByField(order, QStringLiteral("mat_Code"), false);
  return order;
}

// Call this after the last change to the choices, as the texts do not follow later ones. A null
// dsd leaves only the sort caption empty.
void TMatListParams::BuildCaptions(TDataSetDef* dsd) {
  if (LevelMode == 0) {
    Title = u(SMatListAllTitle);
  } else if (LevelMode == 1) {
    Title = u(SMatListLeavesTitle);
  } else {
    Title = Format(u(SMatListLevelTitle), {Level});
    if (WithEarlierLeaves)
      Title += u(SMatListEarlierLeaves);
  }
  CodeRangeCaption = TInvVQParams::CodeRangeCaption(StCode, EndCode);
  StockCaption = SingleStock ? u("كالاهاي انبار") + QStringLiteral(" \"") + RequireStocksDD().GetStockName(StockKey) +
                                   QLatin1Char('"')
                             : u(SMatListAllStocks);
  FilterCaption = FilterDef->AsCaptionStr();
  SortCaption = dsd ? SortDef->AsCaptionStr(dsd) : QString();
}

// The order of these labels must match the cases 300 to 304 in GetReportVariable.
void TMatListParams::AddReportVariables(TDataDef* dataDef) {
  RegisterListVariables(dataDef,
                        {"توصيف سطرهاي گزارش", "محدوده كد كالا", "انبار كالاها", "شرايط كالاها", "ترتيب كالاها"});
}

QVariant TMatListParams::GetReportVariable(int id) const {
  switch (id) {
    case 300: return Title;
    case 301: return CodeRangeCaption;
    case 302: return StockCaption;
    case 303: return FilterCaption;
    case 304: return SortCaption;
  }
  return QVariant();
}
