// Translation of the database's refusals on the general tables (users,
// departments, print forms, definition instances, calendar, reminders,
// geographic locations, address book) into the Persian sentence a user reads.
#pragma once

#include <QString>

// True, with s replaced by the message, when the general tables recognise a
// name in s; false and s unchanged otherwise.
bool TranslateOrvaSrvError(QString& s);
