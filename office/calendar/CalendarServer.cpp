/*
 * Registers the calendar as a server module and gathers what it ships: the screen forms first,
 * then the print definitions read from a compiled-in resource.
 */
#include "office/calendar/CalendarServer.h"

#include "office/calendar/CalendarShippedForms.h"
#include "server/ModuleSeam.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initCalendarPrintsResources() { Q_INIT_RESOURCE(calendarprints); }

TShippedDefinitions CalendarShippedPrints() {
  static std::once_flag once;
  std::call_once(once, initCalendarPrintsResources);
  return ShippedPrints(QStringLiteral(":/calendarprints"));
}

void RegisterCalendarServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("calendar");
  // The definitions are gathered when this callback is called, not at registration.
  d.Shipped = [] {
    TShippedDefinitions shipped = CalendarShippedForms();
    AppendShippedDefinitions(shipped, CalendarShippedPrints());
    return shipped;
  };
  AddServerModule(std::move(d));
}
