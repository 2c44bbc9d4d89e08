// TInvDocParams: what the inventory, goods-request and temporary-receipt
// sheet parameters share: the centre codes, the fiscal year, the date and
// series/number ranges, the warehouse and the department of the sheets,
// and the captions of those choices that their print templates read.
#pragma once

#include "inventory/base/ui/InvVQParams.h"

#include <QVariant>

class TInvDocParams : public TInvVQParams {
 public:
  // The current fiscal year's start and the user's department.
  TInvDocParams();
  virtual ~TInvDocParams() = default;

  QString ICStCode, ICEndCode, ICCodePat;
  bool SingleFY = true;
  TDateTime FYDate = 0;
  TDateTime StDate = 0, EndDate = 0;
  QString StSeriesNum, EndSeriesNum;
  bool AllStocks = true;
  int Stock = 0;
  bool AllDepts = false;
  int Dept = 0;
  bool FYLocked = false;

  // The captions BuildDocCaptions fills.
  QString FYCaption, DateCaption, SeriesNumCaption, StockCaptionText, DeptCaptionText;
  TDateTime PrnStDate = 0, PrnEndDate = 0;

  bool HasCenterCodes() const { return !ICStCode.isEmpty() || !ICEndCode.isEmpty() || !ICCodePat.isEmpty(); }
  QString GetDeptCaption() const { return DeptCaption(AllDepts, Dept); }
  // The last day of the chosen fiscal year.
  TDateTime FYEndDate() const;

 protected:
  void AssignDocFields(const TInvDocParams& s);
  // The year, the range (with the start of the period before it when
  // `withPrePeriod`), the range's printed ends, the series/number range,
  // the warehouse and the department.
  void BuildDocCaptions(bool withPrePeriod, TDateTime prePeriodStDate);
  // The variables 300, 301, 135, 136 and those of the series/number
  // range, the warehouse and the department by their ids; false for any
  // other id.
  bool GetDocVar(int id, int seriesVar, int stockVar, int deptVar, QVariant& value) const;
};
