/*
 * Holds a snapshot for report headers: Capture copies the texts and both dates in one go, and
 * Value reads only those copies, so later changes to the parameters show up only after the next
 * Capture.
 */
#include "accounting/ledgers/ui/ArtRangeTexts.h"

#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

void TArtRangeTexts::Capture(const TArtParams& a, const TFilterDef& filter, const TSortDef& sort, TDataSetDef* def) {
  Period = a.GetPeriodText();
  Kinds = a.GetSWKindsText();
  States = a.GetSWStatesText();
  Dept = a.GetDeptText();
  Breakdown = a.GetBreakdownText();
  SWDetail = a.GetSWDetailText();
  SWSummary = a.GetSWSummaryText();
  Filter = filter.AsCaptionStr();
  Sort = sort.AsCaptionStr(def);
  StartDate = a.GetStartDate();
  EndDate = a.GetEndDate();
}

bool TArtRangeTexts::Value(int contentId, QVariant& value) const {
  // An unset date is 0, which would otherwise go out as the number 0.0; a set one, say 45000, goes
  // out as a plain double.
  auto date = [](TDateTime d) { return d == 0 ? QVariant() : QVariant(double(d)); };
  switch (contentId) {
    case 101: value = Period; break;
    case 102: value = Kinds; break;
    case 103: value = States; break;
    case 104: value = Dept; break;
    case 105: value = Filter; break;
    case 106: value = Sort; break;
    case 107: value = Breakdown; break;
    case 108: value = SWDetail; break;
    case 109: value = SWSummary; break;
    case 135: value = date(StartDate); break;
    case 136: value = date(EndDate); break;
    default: return false;
  }
  return true;
}
