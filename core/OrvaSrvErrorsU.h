// Translation of the database's refusals on the general tables (users,
// departments, print forms, definition instances, calendar, reminders,
// geographic locations, address book) into the Persian sentence a user reads.
#pragma once

#include <QString>

// True, with s replaced by the message, when the general tables recognise a
// name in s, or s is the database layer's text of a lock time-out or of a
// connection that failed; false and s unchanged otherwise.
bool TranslateOrvaSrvError(QString& s);
