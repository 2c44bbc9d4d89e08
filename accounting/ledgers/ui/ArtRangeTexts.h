// The header texts of a voucher list's report, taken each time it applies
// its choices: what the voucher range says (period, kinds, states,
// department, breakdown, subsystems), the captions of the user's filter and
// sort, and the range's dates; answered by the content ids the list
// reports' virtual fields share.
//
//   texts.Capture(params.ArtParams(), *params.Filter(), *params.Sort(), def);
//   if (!texts.Value(contentId, value)) ...   // an id of the report's own
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariant>

class TArtParams;
class TDataSetDef;
class TFilterDef;
class TSortDef;

struct TArtRangeTexts {
  QString Period, Kinds, States, Dept, Filter, Sort, Breakdown, SWDetail, SWSummary;
  TDateTime StartDate = 0, EndDate = 0;

  void Capture(const TArtParams& range, const TFilterDef& filter, const TSortDef& sort, TDataSetDef* def);
  // 101 the period, 102 the kinds, 103 the states, 104 the department,
  // 105 the filter, 106 the sort, 107 the breakdown, 108 and 109 the
  // subsystems in detail and in short, 135 and 136 the dates (null while
  // open); false for any other id, the value untouched.
  bool Value(int contentId, QVariant& value) const;
};
