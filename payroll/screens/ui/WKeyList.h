// Key-list texts of the payroll parameters ("12,15,-1"): they reach the SQL
// texts the screens build only as checked comma-separated integers.
#pragma once

#include <QString>

// The list rebuilt from its integers ("1, 2" gives "1,2"); any other text
// ("AA" included: resolve it first) raises.
QString WCheckedKeyList(const QString& text);
// Whether the text is such a list.
bool IsWKeyList(const QString& text);
