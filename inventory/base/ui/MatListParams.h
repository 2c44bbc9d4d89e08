// The parameters of the goods and services list (report 456 over
// dd_MatList): level, code range and pattern, a text searched in one of six
// columns, batch-based and standard-price goods, price methods, one unit,
// goods or services, one warehouse with a location pattern, sellable only,
// the stored filter (group 20) and the sort. They turn into the joins, the
// condition, the order and the five report texts of the list, its print
// and the goods-set multi-add.
//
//   TMatListParams p;
//   p.LevelMode = 2; p.Level = 3;
//   p.BuildJoins(dsd); dsd->WhereClause = p.BuildWhere(dsd);
//
// What the user typed enters the condition only as quoted literals, LIKE
// values whose own wildcards match themselves (the code pattern keeps its
// "%" and "_").
#pragma once

#include "ui/framework/ReportCDSFrame.h"

class TDataDef;
class TDataSetDef;
class TFilterDef;
class TSortDef;

inline constexpr int MatListFilterGroup = 20;
inline constexpr char SMatListAllTitle[] = "فهرست تمام كالاها";
inline constexpr char SMatListLeavesTitle[] = "فهرست كالاهاي عملياتي (سطح آخر)";
inline constexpr char SMatListLevelTitle[] = "فهرست كالاهاي سطح %d";
inline constexpr char SMatListEarlierLeaves[] = " (يا عملياتي سطوح قبل)";
inline constexpr char SMatListAllStocks[] = "كالاهاي تمام انبارها";

class TMatListParams : public TReportParams {
 public:
  TMatListParams();
  ~TMatListParams() override;
  TMatListParams(const TMatListParams&) = delete;
  TMatListParams& operator=(const TMatListParams&) = delete;

  // 0 every goods item and service, 1 the operational ones (last level),
  // 2 those of Level (with the operational ones of earlier levels).
  int LevelMode = 0;
  int Level = 2;
  bool WithEarlierLeaves = true;
  QString StCode, EndCode, CodePattern;
  // 0 mat_Name, 1 mat_OName, 2 mat_PartNum, 3 mat_Desc, 4 mat_ODesc, 5 and
  // above mat_BarCode.
  int SearchColumn = 0;
  QString SearchText;
  bool BatchedOnly = false, StdOnly = false;
  // Bit n: price method n; AllPriceMethods has a bit for each method.
  int PriceMethods = 0, AllPriceMethods = 0;
  bool SingleUnit = false;
  int UnitNum = 0;
  // 0 goods and services, 1 goods only, 2 services only.
  int IsServiceCond = 0;
  bool SingleStock = false;
  int StockKey = 0;
  QString LocationPattern;
  bool SellableOnly = false;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  // The report texts of BuildCaptions: variables 300 to 304.
  QString Title, CodeRangeCaption, StockCaption, FilterCaption, SortCaption;

  void Assign(const TMatListParams& other);
  static QString SearchColumnName(int column);

  void BuildJoins(TDataSetDef* dsd) const;
  QString BuildWhere(TDataSetDef* dsd) const;
  QString BuildOrderBy(TDataSetDef* dsd) const;
  void BuildCaptions(TDataSetDef* dsd);
  // The virtual fields 300 to 304 of the list's definition; a variable's
  // text (none for other numbers).
  static void AddReportVariables(TDataDef* dataDef);
  QVariant GetReportVariable(int id) const;
};
