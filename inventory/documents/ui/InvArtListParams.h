// The parameters of the inventory sheet list (215): the sheet filter, the
// user's stored conditions and sort, the series/number a picker opens on,
// and the two texts the print shows of the conditions and the order. They
// turn into the joins, the condition, the order and the captions of the
// list's dataset definition: the user's sort first, the sheets' date and
// voucher number breaking its ties.
//
//   TInvArtListParams p;
//   p.Filter->StSeriesNum = QStringLiteral("1/");
//   p.ApplyAll(dsd);   // joins, where, order, captions
#pragma once

#include "ui/framework/ReportCDSFrame.h"

#include <memory>

class TDataDef;
class TDataSetDef;
class TFilterDef;
class TInvArtsParams;
class TSortDef;

inline constexpr int InvArtListKind = 356, InvArtListFilterKind = 23;

class TInvArtListParams : public TReportParams {
 public:
  TInvArtListParams();
  ~TInvArtListParams() override;
  TInvArtListParams(const TInvArtListParams&) = delete;
  TInvArtListParams& operator=(const TInvArtListParams&) = delete;

  std::unique_ptr<TInvArtsParams> Filter;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  // "series/number" of the sheet a picker opens on; empty for the first.
  QString LocateSeriesNum;
  QString FilterCaption, SortCaption;

  // The filter, the conditions, the sort, the form and the position.
  void Assign(const TInvArtListParams& source);
  void ApplyJoins(TDataSetDef* dsd);
  void ApplyWhere(TDataSetDef* dsd) const;
  void ApplyOrder(TDataSetDef* dsd) const;
  void ApplyCaptions(TDataSetDef* dsd);
  // The four in that order.
  void ApplyAll(TDataSetDef* dsd);
  // The filter's variables, then 400 the conditions and 401 the order.
  void GetPrintVarValue(int id, QVariant& value) const;
  // The filter's declarations on the list's definition; the module
  // declares 400 and 401 after them.
  static void DeclarePrintVars(TDataDef* dd);
};
