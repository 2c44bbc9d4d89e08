/*
 * Answers the holiday question from one flag per day of a solar year. IsHoliday finds the solar
 * year of the date and asks year() for its flags, then looks the day up by its distance from the
 * year's first day. The weekly setting and the occasions are read once for the object, the lunar
 * row once for each year built, so later changes to the tables are not seen by the same object.
 */
#include "office/calendar/CalenHolidays.h"

#include "core/SolarDate.h"
#include "office/calendar/CalenDays.h"
#include "platform/db/DbConnection.h"

#include <cmath>

const TCalenHolidays::TYear& TCalenHolidays::year(DbConnection& conn, int solarYear) {
  auto found = years_.find(solarYear);
  if (found != years_.end())
    return found->second;
  if (!read_) {
    read_ = true;
    auto sys = conn.query(QStringLiteral("select orvsys_WeekEndHolidays from _orva_SysInf"));
    if (sys->next() && !sys->isNull(0))
      weekly_ = sys->value(0).toInt();
    sys.reset();
    auto cur = conn.query(
        QStringLiteral("select co_CalenType, co_Day, co_Month from _CalenOccasions where co_IsHoliday <> 0"));
    while (cur->next())
      occasions_.push_back({cur->value(0).toInt(), cur->value(1).toInt(), cur->value(2).toInt(), true});
  }
  TCalenYearDays days(false);
  days.Year = solarYear;
  std::vector<TCalenLunarRow> lunar;
  auto cur = conn.query(QStringLiteral("select cl_BaseYear, cl_BaseMonth, cl_BaseDay, cl_BaseMonthLen, cl_MonthLen1, "
                                       "cl_MonthLen2, cl_MonthLen3, cl_MonthLen4, cl_MonthLen5, cl_MonthLen6, "
                                       "cl_MonthLen7, cl_MonthLen8, cl_MonthLen9, cl_MonthLen10, cl_MonthLen11, "
                                       "cl_MonthLen12 from _CalenLunar where cl_Year = ?"),
                        {DbValue(solarYear)});
  if (cur->next()) {
    TCalenLunarRow r;
    r.BaseYear = cur->value(0).toInt();
    r.BaseMonth = cur->value(1).toInt();
    r.BaseDay = cur->value(2).toInt();
    r.BaseMonthLen = cur->value(3).toInt();
    // Columns 0 to 3 hold the base values, so month 1 is column 4 and month 12 column 15.
    for (int m = 1; m <= 12; ++m)
      r.MonthLen[size_t(m)] = cur->value(3 + m).toInt();
    lunar.push_back(r);
  }
  cur.reset();
  days.SetLunar(lunar);
  TYear& y = years_[solarYear];
  y.First = days.FirstDate();
  y.Flags = days.Holidays(occasions_, weekly_);
  return y;
}

bool TCalenHolidays::IsHoliday(DbConnection& conn, TDateTime date) {
  const TDateTime day = std::trunc(date);
  if (day == 0)
    return false;
  const TYear& y = year(conn, SolarYearOf(DateTimeToSolar(day)));
  // With First at 45000, day 45003 gives index 3, the fourth flag; a day outside the flags is no
  // holiday.
  const long index = long(day - y.First);
  return index >= 0 && index < long(y.Flags.size()) && y.Flags[size_t(index)];
}
