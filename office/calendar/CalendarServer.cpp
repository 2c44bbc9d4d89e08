#include "office/calendar/CalendarServer.h"

#include "office/calendar/CalendarShippedForms.h"
#include "server/ModuleSeam.h"

void RegisterCalendarServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("calendar");
  d.Shipped = CalendarShippedForms;
  AddServerModule(std::move(d));
}
