// The days of one year of the display calendar (solar, or Christian when
// dates are shown Christian): where a solar, Christian or lunar day and month
// fall in it, the lunar date of each day, and which days the calendar's
// occasions and the weekly holidays make holidays. Nothing here reads the
// database: the client's calendar years (ui/CalenYear.h) and the server's
// holiday question (CalenHolidays.h) read the calendar tables and hand the
// rows over.
//
//   TCalenYearDays y(false);
//   y.Year = 1403;
//   y.SetLunar(rowsOf(y.LunarYears()));           // _CalenLunar rows
//   std::vector<bool> h = y.Holidays(occasions, weeklyCode);
#pragma once

#include "platform/rtl/DateTime.h"

#include <array>
#include <utility>
#include <vector>

// One row of the lunar table: the lunar date on the eve of a solar year and
// the lengths of the lunar months from there on.
struct TCalenLunarRow {
  int BaseYear = 0, BaseMonth = 0, BaseDay = 0, BaseMonthLen = 0;
  std::array<int, 13> MonthLen{};  // 1..12
};

// An occasion of the calendar: a day and month of the solar (0), Christian
// (1) or lunar (2) calendar, which may be a holiday.
struct TCalenOccasion {
  int CalenType = 0, Day = 0, Month = 0;
  bool IsHoliday = false;
};

struct TLunarDate {
  int Year = 0, Month = 0, Day = 0;
};

class TCalenYearDays {
 public:
  static constexpr int DayCount = 366;

  explicit TCalenYearDays(bool latin) : Latin(latin) {}

  int Year = 0;
  bool Latin = false;
  int LunarBaseYear = 0, LunarBaseMonth = 0, LunarBaseDay = 0, LunarBaseMonthLen = 0;
  std::array<int, 13> LunarMonthLen{};  // 1..12
  bool HasLunar = false;

  // The solar years whose lunar rows SetLunar needs, in order: the year
  // itself, or for a Christian year the two solar years it spans.
  std::vector<int> LunarYears() const;
  // Takes the lunar rows of LunarYears() (read in that order); without all
  // of them the year has no lunar dates.
  void SetLunar(const std::vector<TCalenLunarRow>& rows);

  // The first day of the year and its length (365 or 366).
  TDateTime FirstDate() const;
  int DaysInYear() const;
  // The day index (1..366) of a date within this year, 0 when it lies outside.
  int DayIndexOfDate(TDateTime date) const;
  int DayIndexOfSolar(int day, int month) const;
  int DayIndexOfChristian(int day, int month) const;
  // The first and (when the date recurs within the year) second day index.
  std::pair<int, int> DayIndexesOfLunar(int day, int month) const;
  TLunarDate LunarDateOfDay(int index) const;
  // Where an occasion falls: up to two day indexes, 0 for none.
  std::pair<int, int> DayIndexesOf(const TCalenOccasion& o) const;
  // Weekday of a day index in the display calendar (solar 1 = Saturday,
  // Christian 1 = Sunday).
  int WeekDay(int index) const;
  // The day indexes the system's weekly-holiday code makes holidays.
  std::vector<int> WeeklyHolidayIndexes(int code) const;
  // The holiday flag of each day of the year (index 0: day 1).
  std::vector<bool> Holidays(const std::vector<TCalenOccasion>& occasions, int weeklyCode) const;

  // A Sunday-based weekday (1 Sunday ... 7 Saturday) in the display
  // calendar's numbering.
  static int DisplayWeekDay(int sundayBased, bool latin);
};
