// The holiday question on the server: whether a date is a holiday of the
// solar calendar year that holds it, by the calendar's occasions marked as
// holidays (solar, Christian and lunar dates) and the system's weekly
// holidays, read from the calendar tables on the caller's connection.
// The answers hold for the life of the object (one apply, one request).
//
//   TCalenHolidays holidays;
//   if (holidays.IsHoliday(conn, date)) ...
#pragma once

#include "office/calendar/CalenDays.h"
#include "platform/rtl/DateTime.h"

#include <map>
#include <vector>

class DbConnection;

class TCalenHolidays {
 public:
  bool IsHoliday(DbConnection& conn, TDateTime date);

 private:
  struct TYear {
    TDateTime First = 0;
    std::vector<bool> Flags;
  };
  const TYear& year(DbConnection& conn, int solarYear);

  bool read_ = false;
  int weekly_ = 0;
  std::vector<TCalenOccasion> occasions_;
  std::map<int, TYear> years_;
};
