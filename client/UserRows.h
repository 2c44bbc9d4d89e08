// What the users window and the server's write path of `_Users` share: the
// report-only rule's message and the change log (`u_ChangeLog`): entries
// separated by a carriage return, newest first, the whole text cut to its
// first 490 characters. The server writes the log on every insert and
// update; the users window shows the same entry on the row while it is
// edited.
//
//   log = PrependUserChangeLog(UserChangeLogEntry(false, "ali", DateTimeToStr(Now())), log);
#pragma once

#include <QString>

inline constexpr char SReportOnlyGroup[] = "وضعيت \"فقط اخذ گزارش\" براي گروههاي كاربران بيمعني است.";

inline constexpr int UserChangeLogMax = 490;
// The entry ("C-" for a new row, "M-" for a change) put in front of the log.
QString UserChangeLogEntry(bool created, const QString& accountName, const QString& when);
QString PrependUserChangeLog(const QString& entry, const QString& log);
