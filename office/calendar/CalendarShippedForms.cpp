#include "office/calendar/CalendarShippedForms.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initCalendarShippedResources() { Q_INIT_RESOURCE(calendarshipped); }

TShippedDefinitions CalendarShippedForms() {
  static std::once_flag once;
  std::call_once(once, initCalendarShippedResources);
  return ShippedResourceForms({}, QStringLiteral(":/calendarshipped"));
}
