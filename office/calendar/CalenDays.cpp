/*
 * Converts between day indexes of one display year and solar, Christian or lunar dates, and builds
 * the year's holiday flags from them. Year and Latin must be set first, since nearly every method
 * reads them; lunar lookups also need SetLunar, fed with the rows for LunarYears in that order.
 * Lunar dates are counted on from a base on the eve of the year, while the other two calendars go
 * through date conversion. Holidays brings these paths together, and index 0 means that a date
 * does not fall in the year.
 */
#include "office/calendar/CalenDays.h"

#include "core/SolarDate.h"

#include <cmath>

namespace {

// Weekdays of the weekly-holiday codes, as 1 Sunday ... 7 Saturday.
std::vector<int> weeklyHolidays(int code) {
  // A code outside 0 to 4 gives no weekly holiday.
  switch (code) {
    case 0: return {6};
    case 1: return {5, 6};
    case 2: return {1};
    case 3: return {7, 1};
    case 4: return {6, 7};
    default: return {};
  }
}

int christianDayOfYear(TDateTime date) {
  int y, m, d;
  DecodeDate(date, y, m, d);
  // Truncating drops the time of day, so any moment of 1 January gives 1.
  return int(std::trunc(date) - EncodeDate(y, 1, 1)) + 1;
}

int christianYearOf(TDateTime date) {
  int y, m, d;
  DecodeDate(date, y, m, d);
  return y;
}

}  // namespace

// In the solar numbering Saturday (7) becomes 7 % 7 + 1 = 1, Sunday (1) becomes 2 and Friday (6)
// becomes 7.
int TCalenYearDays::DisplayWeekDay(int sundayBased, bool latin) { return latin ? sundayBased : (sundayBased % 7) + 1; }

std::vector<int> TCalenYearDays::LunarYears() const {
  if (!Latin)
    return {Year};
  // 1 January falls late in a solar year, and the next one begins in March. For 2024 this gives
  // 1402 and 1403.
  const int s = SolarYearOf(DateTimeToSolar(EncodeDate(Year, 1, 1)));
  return {s, s + 1};
}

void TCalenYearDays::SetLunar(const std::vector<TCalenLunarRow>& rows) {
  HasLunar = false;
  // The wrong number of rows leaves HasLunar false, and the base fields keep whatever they held
  // before.
  if (rows.size() != (Latin ? 2u : 1u))
    return;
  const TCalenLunarRow& own = rows[0];
  LunarBaseYear = own.BaseYear;
  LunarBaseMonth = own.BaseMonth;
  LunarBaseDay = own.BaseDay;
  LunarBaseMonthLen = own.BaseMonthLen;
  LunarMonthLen = own.MonthLen;
  HasLunar = true;
  if (!Latin)
    return;
  // Re-base on the last day of the previous Christian year, read through
  // the solar year S it lies in.
  const int s = LunarYears().front();
  // LunarDateOfDay works from the base fields just set, so both the eve and the month in which
  // solar year S ends are computed before those fields are overwritten.
  const TLunarDate eve = LunarDateOfDay(SolarDayOfYear(DateTimeToSolar(EncodeDate(Year - 1, 12, 31))));
  const int m2 = LunarDateOfDay(IsSolarLeapYear(s) ? 366 : 365).Month;
  LunarBaseYear = eve.Year;
  LunarBaseMonth = eve.Month;
  LunarBaseDay = eve.Day;
  LunarBaseMonthLen = own.MonthLen[size_t(eve.Month)];
  for (int m = 1; m <= 12; ++m)
    if (m < LunarBaseMonth || m >= m2)
      LunarMonthLen[size_t(m)] = rows[1].MonthLen[size_t(m)];
}

TDateTime TCalenYearDays::FirstDate() const {
  if (Latin)
    return EncodeDate(Year, 1, 1);
  double s = 0;
  return TryEncodeSolarDate(Year, 1, 1, s) ? SolarToDateTime(s) : 0;
}

int TCalenYearDays::DaysInYear() const {
  if (Latin)
    return IsLeapYear(Year) ? 366 : 365;
  return IsSolarLeapYear(Year) ? 366 : 365;
}

int TCalenYearDays::DayIndexOfDate(TDateTime date) const {
  // The first day gives 1. A date before the year or after its last day falls out of range and
  // becomes 0.
  const int index = int(std::trunc(date) - FirstDate()) + 1;
  return index >= 1 && index <= DaysInYear() ? index : 0;
}

int TCalenYearDays::DayIndexOfSolar(int day, int month) const {
  double s = 0;
  if (!Latin)
    return TryEncodeSolarDate(Year, month, day, s) ? SolarDayOfYear(s) : 0;
  int sy, sm, sd;
  DecodeSolarDate(DateTimeToSolar(EncodeDate(Year, 1, 1)), sy, sm, sd);
  // A date on or after the solar date of 1 January belongs to the solar year already running, an
  // earlier one to the next. In 2024, which opens on 11/10/1402, the solar new year is thus looked
  // up in 1403.
  const int year = (sm < month || (sm == month && day >= sd)) ? sy : sy + 1;
  if (!TryEncodeSolarDate(year, month, day, s))
    return 0;
  const TDateTime date = SolarToDateTime(s);
  // The converted date is checked once more, as it may still lie outside the Christian year.
  return christianYearOf(date) == Year ? christianDayOfYear(date) : 0;
}

int TCalenYearDays::DayIndexOfChristian(int day, int month) const {
  TDateTime date = 0;
  if (Latin)
    return TryEncodeDate(Year, month, day, date) ? christianDayOfYear(date) : 0;
  int cy, cm, cd;
  DecodeDate(FirstDate(), cy, cm, cd);
  // The same choice the other way round: solar 1403 begins on 20 March 2024, so 1 January is
  // looked for in 2025.
  const int year = (cm < month || (cm == month && day >= cd)) ? cy : cy + 1;
  if (!TryEncodeDate(year, month, day, date))
    return 0;
  const double s = DateTimeToSolar(date);
  return SolarYearOf(s) == Year ? SolarDayOfYear(s) : 0;
}

TLunarDate TCalenYearDays::LunarDateOfDay(int index) const {
  // The sum a is the index of the last day of the month reached so far. With base day 18 in a
  // 29-day month it becomes -18 + 29 = 11, so day 11 is the 29th; day 12 needs the next month, and
  // with 30 days there a is 41 and the result 12 + 30 - 41 = 1.
  int month = LunarBaseMonth - 1, year = LunarBaseYear, a = -LunarBaseDay, len = 0;
  bool first = false;
  // The lengths are 1 to 30 by the table's checks; the bound only keeps
  // damaged data from looping.
  for (int guard = 0; guard < 40; ++guard) {
    ++month;
    // The base month can come round again within the year. Only its first pass, while a is still
    // negative, uses the base length.
    first = month == LunarBaseMonth && a < 0;
    if (month > 12) {
      ++year;
      month = 1;
    }
    len = first ? LunarBaseMonthLen : LunarMonthLen[size_t(month)];
    a += len;
    if (a >= index)
      break;
  }
  return {year, month, index + len - a};
}

std::pair<int, int> TCalenYearDays::DayIndexesOfLunar(int day, int month) const {
  std::pair<int, int> r{0, 0};
  if (!HasLunar)
    return r;
  // Day by day from the base through every day of the year: a date of the
  // lunar year after next (1 Muharram in a year that begins in Dhu
  // al-Hijjah) can still fall within it.
  int d = LunarBaseDay, m = LunarBaseMonth;
  bool inBase = true;
  // The count runs to 366 in a 365-day year too; Holidays drops an index beyond the year's end.
  for (int count = 1; count <= DayCount; ++count) {
    ++d;
    if (d > (inBase ? LunarBaseMonthLen : LunarMonthLen[size_t(m)])) {
      d = 1;
      ++m;
      inBase = false;
      if (m > 12)
        m = 1;
    }
    if (m == month && d == day) {
      // A lunar year is about eleven days shorter than a solar one, so a date near the start of
      // the year can recur near its end. The search stops at the second hit.
      if (!r.first) {
        r.first = count;
      } else {
        r.second = count;
        break;
      }
    }
  }
  return r;
}

std::pair<int, int> TCalenYearDays::DayIndexesOf(const TCalenOccasion& o) const {
  switch (o.CalenType) {
    case 0: return {DayIndexOfSolar(o.Day, o.Month), 0};
    case 1: return {DayIndexOfChristian(o.Day, o.Month), 0};
    case 2: return DayIndexesOfLunar(o.Day, o.Month);
    default: return {0, 0};
  }
}

int TCalenYearDays::WeekDay(int index) const { return DisplayWeekDay(DayOfWeek(FirstDate() + index - 1), Latin); }

std::vector<int> TCalenYearDays::WeeklyHolidayIndexes(int code) const {
  std::vector<int> out;
  const int f = WeekDay(1);
  // If the year begins on a Wednesday, solar number 5, Friday (7) first falls on 7 - 5 + 1 = 3 and
  // then every seventh day. A weekday before the first one starts at zero or below, and those
  // steps are skipped.
  for (int sunday : weeklyHolidays(code))
    for (int i = DisplayWeekDay(sunday, Latin) - f + 1; i <= DayCount; i += 7)
      if (i >= 1)
        out.push_back(i);
  return out;
}

std::vector<bool> TCalenYearDays::Holidays(const std::vector<TCalenOccasion>& occasions, int weeklyCode) const {
  std::vector<bool> out(size_t(DaysInYear()), false);
  // Index 0, meaning no such day, and indexes past the year's length are ignored here, so callers
  // pass both results unchecked. Marking a day twice does no harm.
  auto mark = [&](int index) {
    if (index >= 1 && index <= int(out.size()))
      out[size_t(index - 1)] = true;
  };
  for (const TCalenOccasion& o : occasions)
    if (o.IsHoliday) {
      const auto [first, second] = DayIndexesOf(o);
      mark(first);
      mark(second);
    }
  for (int i : WeeklyHolidayIndexes(weeklyCode))
    mark(i);
  return out;
}
