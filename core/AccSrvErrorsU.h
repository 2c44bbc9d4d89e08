// Translation of the database's refusals on the accounting, treasury,
// inventory, sales, cost and payroll tables; tries the general tables first.
#pragma once

#include <QString>

// True, with s replaced by the message, when a name in s is recognised;
// false and s unchanged otherwise.
bool TranslateAccSrvError(QString& s);
