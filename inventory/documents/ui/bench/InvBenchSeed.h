// What the inventory benchmarks seed their databases with: a series of
// numbers and the day of a sheet within the year, in each backend's SQL.
#pragma once

#include "platform/db/DbConnection.h"

#include <QString>

inline QString series(DbConnection& c, int count) {
  return c.backend() == DbBackend::PostgreSQL
             ? QStringLiteral("select g - 1 as x from generate_series(1, %1) g").arg(count)
             : QStringLiteral(
                   "with recursive s(x) as (select 0 union all select x + 1 from s where x < %1) "
                   "select x from s")
                   .arg(count - 1);
}

// The day of the year a sheet of `sheets` falls on (one year from the
// first day of fiscal year 2024), as the backend's date expression.
inline QString sheetDay(DbConnection& c, int sheets) {
  return c.backend() == DbBackend::PostgreSQL
             ? QStringLiteral("timestamp '2024-03-20' + (x * 360 / %1) * interval '1 day'").arg(sheets)
             : QStringLiteral("strftime('%Y-%m-%d 00:00:00.000', '2024-03-20', '+' || (x * 360 / %1) || ' days')")
                   .arg(sheets);
}

inline int scalarInt(DbConnection& c, const char* sql) { return int(c.scalar(QString::fromLatin1(sql)).toInt64()); }
