/*
 * Holds the choices shared by the inventory sheet parameters and turns them into the captions and
 * dates that print templates read. A derived class copies the choices with AssignDocFields, then
 * calls BuildDocCaptions, and only after that does GetDocVar return values that match them.
 * Changing a choice later leaves the captions as they were until they are built again.
 */
#include "inventory/base/ui/InvDocParams.h"

#include "core/SolarDate.h"
#include "inventory/base/ui/InvParams_p.h"

TInvDocParams::TInvDocParams() {
  FYDate = InvParamsCurFYStart();
  Dept = InvParamsUserDept();
}

TDateTime TInvDocParams::FYEndDate() const {
  // The day before the next fiscal year's start; the cast to int drops any time of day first.
  return TDateTime(int(App().SysInf().NextFiscalYearStart(FYDate)) - 1);
}

void TInvDocParams::AssignDocFields(const TInvDocParams& s) {
  ICStCode = s.ICStCode;
  ICEndCode = s.ICEndCode;
  ICCodePat = s.ICCodePat;
  SingleFY = s.SingleFY;
  FYDate = s.FYDate;
  StDate = s.StDate;
  EndDate = s.EndDate;
  StSeriesNum = s.StSeriesNum;
  EndSeriesNum = s.EndSeriesNum;
  AllStocks = s.AllStocks;
  Stock = s.Stock;
  AllDepts = s.AllDepts;
  Dept = s.Dept;
  FYLocked = s.FYLocked;
}

void TInvDocParams::BuildDocCaptions(bool withPrePeriod, TDateTime prePeriodStDate) {
  const TDateTime sysStart = App().SysInf().StartDate;
  FYCaption = FiscalYearCaption(SingleFY, FYDate);
  DateCaption = DateRangeCaption(StDate, EndDate);
  if (withPrePeriod) {
    // The period's start is the given date, else the fiscal year's start for a single year, else
    // the system's start date.
    const TDateTime from = prePeriodStDate > 0 ? prePeriodStDate : SingleFY ? FYDate : sysStart;
    DateCaption += QString::fromUtf8(" (پيش از دوره، از %1)").arg(SolarDateToStr(DateTimeToSolar(from)));
  }
  PrnStDate = StDate;
  // An open start is printed as a real date by the same fallbacks, while an open end stays 0.
  if (PrnStDate <= 0 && withPrePeriod)
    PrnStDate = prePeriodStDate;
  if (PrnStDate <= 0)
    PrnStDate = SingleFY ? FYDate : sysStart;
  PrnEndDate = EndDate;
  SeriesNumCaption = CodeRangeCaption(StSeriesNum, EndSeriesNum);
  StockCaptionText = StockCaption(AllStocks, Stock);
  DeptCaptionText = GetDeptCaption();
}

// The fixed ids are tested first, so a caller's own id equal to 300, 301, 135 or 136 would never
// be reached. On false, `value` is left untouched.
bool TInvDocParams::GetDocVar(int id, int seriesVar, int stockVar, int deptVar, QVariant& value) const {
  if (id == 300)
    value = FYCaption;
  else if (id == 301)
    value = DateCaption;
  else if (id == 135)
    value = InvParamsDateValue(PrnStDate);
  else if (id == 136)
    value = InvParamsDateValue(PrnEndDate);
  else if (id == seriesVar)
    value = SeriesNumCaption;
  else if (id == stockVar)
    value = StockCaptionText;
  else if (id == deptVar)
    value = DeptCaptionText;
  else
    return false;
  return true;
}
