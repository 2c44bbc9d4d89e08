// The main salary records an added, changed or deleted wage event touches:
// the records of the event's person calculated after the event was recorded,
// of the month of its effective date, or, for a contract kind (whose value
// lasts until the person's next event of the kind), of every month up to the
// one before that next event. The event screens send the answer with their
// changes; the server marks the records for back pay with it.
//
//   QString keys = WAffectedMainKeys(query, ev, monthOf);   // "12,13" or ""
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class TDataSet;

struct TWAffectingEvent {
  int TransKindKey = 0;
  bool IsContract = false;
  int FixKey = 0;
  TDateTime Recorded = 0;  // when the event was written
  TDateTime EffDate = 0;
  int Series = 0;
  int Num = 0;
};

// A new, closed dataset over a select text without its "select"; dates go
// in as WFieldValues::dateParam.
using TWKeysQuery = std::function<std::unique_ptr<TDataSet>(const QString& sql, const QVariantList& params)>;
// The payroll month of a date.
using TWMonthOfDate = std::function<int(TDateTime date)>;

QString WAffectedMainKeys(const TWKeysQuery& query, const TWAffectingEvent& event, const TWMonthOfDate& monthOf);
