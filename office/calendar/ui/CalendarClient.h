// The calendar's screens in the program (ui/main/ClientModule.h): the
// kinds of its stored prints and forms, the calendar window and the date
// fields' picker.
#pragma once

void RegisterCalendarClient();
