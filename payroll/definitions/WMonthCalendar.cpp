/*
 * Converts between dates and payroll month numbers by counting from a base year and month, read
 * once in the constructor. MonthOf and Start step over the missing zero in opposite directions, so
 * they must change together.
 */
#include "payroll/definitions/WMonthCalendar.h"

#include "core/SolarDate.h"
#include "platform/db/DbConnection.h"

TWMonthCalendar::TWMonthCalendar(DbConnection& conn) {
  auto cur =
      conn.query(QStringLiteral("select orvsys_WBaseYear, orvsys_WBaseMonth, orvsys_WDateIsLatin from _orva_SysInf"));
  if (cur->next()) {
    baseYear_ = cur->value(0).toInt();
    baseMonth_ = cur->value(1).toInt();
    latin_ = cur->value(2).toInt() != 0;
  }
}

int TWMonthCalendar::MonthOf(TDateTime date) const {
  int y, m, d;
  if (latin_)
    DecodeDate(date, y, m, d);
  else
    DecodeSolarDate(DateTimeToSolar(date), y, m, d);
  const int n = m + (y - baseYear_) * 12 - baseMonth_;
  return n > 0 ? n : n - 1;
}

TDateTime TWMonthCalendar::Start(int month) const {
  const int k = month < 0 ? month + 1 : month;
  int y = baseYear_, i = k;
  // Division truncates toward zero, so the index is made positive first. With base month 3, month
  // -4 gives k -3, then i 9 one year back, and m 0 becomes 12.
  while (i <= 0) {
    i += 12;
    --y;
  }
  y += (baseMonth_ + i - 1) / 12;
  int m = (baseMonth_ + k - 1) % 12 + 1;
  if (m <= 0)
    m += 12;
  return latin_ ? EncodeDate(y, m, 1) : SolarToDateTime(EncodeSolarDate(y, m, 1));
}

// The base month (-1) is followed by month 1.
int TWMonthCalendar::LastDay(int month) const { return int(Start(month == -1 ? 1 : month + 1)) - 1; }
