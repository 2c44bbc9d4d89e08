// The parameters of the goods-request sheet list (definition 204): the
// sheet filter, the user's stored conditions and sort, and the two texts
// the print shows of them. They turn into the joins, the condition, the
// order and the captions of the list's dataset definition: the user's sort
// first, the list's own order (date, kind code, series, number) breaking
// its ties.
//
//   TInvPreArtListParams p;
//   p.Filter->StSeriesNum = QStringLiteral("3/");
//   p.ApplyAll(dsd);   // joins, where, order, captions
#pragma once

#include "ui/framework/ReportCDSFrame.h"

#include <memory>

class TDataDef;
class TDataSetDef;
class TFilterDef;
class TInvPreArtsParams;
class TSortDef;

inline constexpr int InvPreArtListKind = 338, InvPreArtListFilterKind = 22;
inline constexpr char SInvPreArtListConds[] = "شرايط برگهها";
inline constexpr char SInvPreArtListOrder[] = "ترتيب سطرهاي گزارش";

class TInvPreArtListParams : public TReportParams {
 public:
  TInvPreArtListParams();
  ~TInvPreArtListParams() override;
  TInvPreArtListParams(const TInvPreArtListParams&) = delete;
  TInvPreArtListParams& operator=(const TInvPreArtListParams&) = delete;

  std::unique_ptr<TInvPreArtsParams> Filter;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  QString FilterCaption, SortCaption;

  // The filter, the conditions, the sort and the form.
  void Assign(const TInvPreArtListParams& source);
  void ApplyJoins(TDataSetDef* dsd);
  void ApplyWhere(TDataSetDef* dsd) const;
  void ApplyOrder(TDataSetDef* dsd) const;
  void ApplyCaptions(TDataSetDef* dsd);
  // The four in that order.
  void ApplyAll(TDataSetDef* dsd);
  // The filter's variables, then 400 the conditions and 401 the order.
  void GetPrintVarValue(int id, QVariant& value) const;
  // The filter's declarations, then 400 and 401; a variable the
  // definition already holds is kept as it is.
  static void DeclarePrintVars(TDataDef* dd);
};
