#include "office/calendar/ui/CalendarClient.h"

#include "office/calendar/ui/CalenLists.h"
#include "office/calendar/ui/CalenderForm.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainForm.h"

void RegisterCalendarClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("calendar");
  // Its kinds read the application object's calendar definitions only when
  // a definition of theirs is opened.
  d.Definitions = [] { RegisterCalenDefKinds(); };
  d.Commands = [](TMainForm* mainForm) { RegisterCalendarCommands(mainForm); };
  AddClientModule(std::move(d));
}
