// The payroll months of the system on the server: months counted from the
// base month of the system information (orvsys_WBaseYear, orvsys_WBaseMonth,
// solar or Latin by orvsys_WDateIsLatin), the base month's successor being
// 1 and the months before it negative (there is no month 0), as the
// client's calendar counts them.
//
//   const TWMonthCalendar months(conn);
//   int n = months.MonthOf(date);     // the month that holds a date
//   int day = months.LastDay(n);      // the whole day that ends month n
#pragma once

#include "platform/rtl/DateTime.h"

class DbConnection;

class TWMonthCalendar {
 public:
  explicit TWMonthCalendar(DbConnection& conn);
  int MonthOf(TDateTime date) const;
  int LastDay(int month) const;
  TDateTime Start(int month) const;

 private:
  int baseYear_ = 0, baseMonth_ = 0;
  bool latin_ = false;
};
