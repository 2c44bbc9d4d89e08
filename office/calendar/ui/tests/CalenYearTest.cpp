// The calendar's years: their day rules on their own, and read from the
// three calendar tables through the application object, locally and over
// HTTP on both backends.
#include "office/calendar/ui/CalenYear.h"

#include "client/tests/RowsDataSet.h"
#include "office/calendar/ui/tests/CalenFixture.h"
#include "core/SolarDate.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"

namespace {

// Lunar months of 30 and 29 days in turn, Muharram first.
std::array<int, 13> alternatingMonths() {
  std::array<int, 13> lens{};
  for (int m = 1; m <= 12; ++m)
    lens[size_t(m)] = m % 2 ? 30 : 29;
  return lens;
}

TCalenYear lunarYear(int baseMonth, int baseDay, int baseLen) {
  TCalenYear y(nullptr, nullptr, false);
  y.Year = 1403;
  y.HasLunar = true;
  y.LunarBaseYear = 1445;
  y.LunarBaseMonth = baseMonth;
  y.LunarBaseDay = baseDay;
  y.LunarBaseMonthLen = baseLen;
  y.LunarMonthLen = alternatingMonths();
  return y;
}

}  // namespace

TEST(CalenYearRules, LunarDatesOfDays) {
  const struct {
    int baseMonth, baseDay, baseLen, index;
    TLunarDate want;
  } cases[] = {
      {9, 20, 30, 1, {1445, 9, 21}},   {9, 20, 30, 10, {1445, 9, 30}}, {9, 20, 30, 11, {1445, 10, 1}},
      {9, 30, 30, 1, {1445, 10, 1}},   {9, 20, 29, 10, {1445, 10, 1}},  // the base month's own length
      {12, 25, 29, 4, {1445, 12, 29}}, {12, 25, 29, 5, {1446, 1, 1}},   {12, 25, 29, 35, {1446, 2, 1}},
  };
  for (const auto& c : cases) {
    const TLunarDate l = lunarYear(c.baseMonth, c.baseDay, c.baseLen).LunarDateOfDay(c.index);
    EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(l.Year).arg(l.Month).arg(l.Day),
              QStringLiteral("%1/%2/%3").arg(c.want.Year).arg(c.want.Month).arg(c.want.Day))
        << c.baseMonth << "/" << c.baseDay << " index " << c.index;
  }
}

TEST(CalenYearRules, LunarDatesToDayIndexes) {
  // From 3 Muharram, the months of the next lunar year begin 354 days later.
  const struct {
    int baseMonth, baseDay, day, month, first, second;
  } cases[] = {
      {1, 3, 10, 1, 7, 361},    // twice in one solar year
      {1, 3, 20, 1, 17, 0},     // the second would be day 371
      {1, 3, 1, 1, 352, 0},     // the base year's own 1 Muharram is past
      {12, 25, 1, 1, 5, 359},   // the lunar year after next begins within the solar one too
      {9, 20, 31, 9, 0, 0},     // no such day
  };
  for (const auto& c : cases) {
    const auto [first, second] = lunarYear(c.baseMonth, c.baseDay, c.baseMonth == 12 ? 29 : 30).DayIndexesOfLunar(c.day, c.month);
    EXPECT_EQ(first, c.first) << c.day << "/" << c.month;
    EXPECT_EQ(second, c.second) << c.day << "/" << c.month;
  }
  TCalenYear none(nullptr, nullptr, false);
  EXPECT_EQ(none.DayIndexesOfLunar(1, 1), std::make_pair(0, 0)) << "no lunar data";
}

TEST(CalenYearRules, SolarAndChristianDatesToDayIndexes) {
  const struct {
    bool latin;
    int year;
    bool solarDate;  // the date is solar, else Christian
    int day, month, index;
  } cases[] = {
      {false, 1403, true, 1, 1, 1},      {false, 1403, true, 30, 12, 366},  // a leap year's 30 Esfand
      {false, 1402, true, 30, 12, 0},    {false, 1403, true, 31, 7, 0},     // 31 Mehr never
      {false, 1403, false, 25, 3, 6},    {false, 1403, false, 1, 1, 288},   // 1 January 2025 is 12 Dey
      {false, 1403, false, 29, 2, 0},    // 2025 has no 29 February
      {true, 2024, true, 15, 10, 5},     // 15 Dey 1402
      {true, 2024, true, 15, 1, 94},     // 15 Farvardin 1403
      {true, 2024, true, 5, 10, 360},    // 5 Dey 1403 (25 December)
      {true, 2023, false, 29, 2, 0},     {true, 2024, false, 29, 2, 60},
  };
  for (const auto& c : cases) {
    TCalenYear y(nullptr, nullptr, c.latin);
    y.Year = c.year;
    EXPECT_EQ(c.solarDate ? y.DayIndexOfSolar(c.day, c.month) : y.DayIndexOfChristian(c.day, c.month), c.index)
        << c.year << ": " << c.day << "/" << c.month;
  }
}


// Fridays and holiday occasions ask the holiday question of a date field,
// which keeps the date only on Yes; a day's texts join in their fixed order.
TEST_P(CalenYearsTest, HolidaysOccasionsAndLunarDates) {
  occasion(0, 14, 3, false, "روز اول");
  occasion(0, 14, 3, true, "روز دوم");
  occasion(0, 30, 12, true, "سي ام اسفند");
  occasion(1, 25, 12, false, "كريسمس");
  occasion(2, 13, 7, true, "ولادت");
  lunarRow(1403, 1445, 9, 9, 30);  // 1 Farvardin 1403 is 10 Ramadan 1445
  TCalenYear* y = list->GetYear(1403);
  ASSERT_TRUE(y->HasLunar);
  const int khordad14 = SolarDayOfYear(EncodeSolarDate(1403, 3, 14));
  EXPECT_EQ(y->Day(khordad14).Occasions, t("روز اول، روز دوم - تعطيل"));
  EXPECT_EQ(y->Day(366).Occasions, t("سي ام اسفند - تعطيل")) << "1403 is a leap year";
  EXPECT_FALSE(list->GetYear(1402)->IsHolidayDay(365)) << "29 Esfand 1402 is a Tuesday without occasions";
  EXPECT_EQ(y->Day(y->DayIndexOfChristian(25, 12)).Occasions, t("كريسمس"));
  EXPECT_EQ(y->Day(288).Occasions, t("آغاز سال 2025 ميلادي"));
  // Ramadan has 21 days left, then months of 29, 30 and 29: 1 Muharram 1446
  // is day 110 (17 Tir), 13 Rajab day 110 + 30 + 29 + 30 + 29 + 30 + 29 + 12.
  EXPECT_EQ(y->Day(110).Occasions, t("آغاز سال 1446 هجري قمري"));
  EXPECT_EQ(y->Day(110).Date, solar(1403, 4, 17));
  EXPECT_EQ(y->Day(299).Occasions, t("ولادت - تعطيل"));
  EXPECT_EQ(y->Day(1).LunarDay, 10);
  EXPECT_EQ(y->Day(1).LunarMonth, 9);
  // The last Friday of Ramadan is Quds Day: 17 Farvardin (26 Ramadan), not 10 (19 Ramadan).
  EXPECT_EQ(y->Day(17).Occasions, t("روز جهاني قدس"));
  EXPECT_EQ(y->Day(10).Occasions, QString());

  RowsDataSet ds(1);
  const TDateTime friday = solar(1403, 1, 3), occasionDay = solar(1403, 3, 14), workday = solar(1403, 3, 15);
  ds.rows = {{QVariant(double(friday))}, {QVariant(double(occasionDay))}, {QVariant(double(workday))}};
  ds.Open();
  TField* field = ds.Fields()[0];
  for (int row = 0; row < 2; ++row) {
    for (int answer : {mrYes, mrNo}) {
      ds.First();
      ds.MoveBy(row);
      ModalScript script;
      script.Then([answer](QWidget* w) {
        if (auto* f = dynamic_cast<TCustomForm*>(w))
          f->SetModalResult(answer);
      });
      if (answer == mrYes)
        EXPECT_NO_THROW(app->CheckHoliday(field)) << row;
      else
        EXPECT_THROW(app->CheckHoliday(field), EAbort) << row;
      EXPECT_TRUE(script.Done()) << "the question was asked";
    }
  }
  ds.Last();
  EXPECT_NO_THROW(app->CheckHoliday(field)) << "a working day asks nothing";

  // The weekly-holiday codes in the solar display (1 Farvardin 1403 is a Wednesday).
  const struct {
    int code;
    std::vector<int> holidays;  // within days 1 to 7
  } codes[] = {{0, {3}}, {1, {2, 3}}, {2, {5}}, {3, {4, 5}}, {4, {3, 4}}, {7, {}}};
  for (const auto& c : codes) {
    cal->WEH = c.code;
    list->RemarkWeeklyHolidays();
    for (int i = 1; i <= 7; ++i) {
      EXPECT_EQ(y->Day(i).IsWeeklyHoliday, std::count(c.holidays.begin(), c.holidays.end(), i) == 1)
          << "code " << c.code << ", day " << i;
      EXPECT_EQ(app->IsHoliday(y->Day(i).Date), y->IsHolidayDay(i)) << "code " << c.code << ", day " << i;
    }
  }
  // The date fields' answers follow a reloaded year and a cleared list.
  occasion(0, 15, 3, true, "روز سوم");
  EXPECT_EQ(list->ReloadYear(1403), y);
  EXPECT_TRUE(app->IsHoliday(workday + 0.5));
  list->Clear();
  conn->execute(QStringLiteral("delete from _CalenOccasions where co_Day = 15"));
  EXPECT_FALSE(app->IsHoliday(workday));
}

// A user's own notes and those for all users, one line each in time order;
// another user's note neither in his days nor in his own select.
TEST_P(CalenYearsTest, NotesOfTheUser) {
  note(1403, 2, 5, me, 0, "يادداشت من");
  note(QVariant(), 2, 5, QVariant(), 3, "هشدار همه", EncodeTime(9, 30, 0, 0));
  note(1403, 2, 5, other, 0, "يادداشت ديگري");
  note(1403, 2, 6, me, 0, "");
  note(1402, 2, 7, me, 0, "سال ديگر");
  TCalenYear* y = list->GetYear(1403);
  const int day = SolarDayOfYear(EncodeSolarDate(1403, 2, 5));
  EXPECT_EQ(y->Day(day).Notes, t("يادداشت: يادداشت من\rهشدار: (") + FormatDateTime(QStringLiteral("t"), EncodeTime(9, 30, 0, 0)) +
                                   t(") -- هشدار همه"));
  EXPECT_EQ(y->Day(day).NoteKind, 2);
  EXPECT_EQ(y->Day(day + 1).NoteKind, 1) << "a note without text still marks its day";
  EXPECT_EQ(y->Day(day + 1).Notes, QString());
  EXPECT_EQ(y->Day(day + 2).NoteKind, 0) << "a note of another year";
  // His own statement over the table reads no other user's note.
  QStringList seen;
  list->ForEachRow(QStringLiteral("cn_Desc from _CalenNotes order by cn_Num"), {},
                   [&](TOrvaCDS& ds) { seen << ds.Fields()[0]->AsString(); });
  EXPECT_FALSE(seen.contains(t("يادداشت ديگري"))) << seen.join(t(", ")).toStdString();
  EXPECT_TRUE(seen.contains(t("يادداشت من")));
  // One day read again after its notes went.
  conn->execute(QStringLiteral("delete from _CalenNotes where cn_Month = 2 and cn_Day = 5 and cn_AlertKind = 3"));
  y->ReloadDayNotes(EncodeSolarDate(1403, 2, 5));
  EXPECT_EQ(y->Day(day).Notes, t("يادداشت: يادداشت من"));
  EXPECT_EQ(y->Day(day).NoteKind, 1);
  conn->execute(QStringLiteral("delete from _CalenNotes where cn_Desc = ?"), {DbValue(t("يادداشت من"))});
  y->ReloadDayNotes(EncodeSolarDate(1403, 2, 5));
  EXPECT_EQ(y->Day(day).Notes, QString());
  EXPECT_EQ(y->Day(day).NoteKind, 0);
  // Reloading keeps the year in place; the list's clear drops it.
  EXPECT_EQ(list->ReloadYear(1403), y);
  EXPECT_EQ(list->FindYear(1403), y);
  list->Clear();
  EXPECT_EQ(list->FindYear(1403), nullptr);
}

// The Christian display: a dated note lands on its own day of the Christian
// year that holds it, solar occasions and lunar dates follow, and today is
// the clock's date whenever asked.
TEST_P(CalenYearsTest, ChristianYears) {
  cal->Latin = true;
  note(1402, 10, 10, me, 0, "دهم دي");  // 31 December 2023
  occasion(0, 15, 10, false, "پانزدهم دي");
  lunarRow(1402, 1444, 8, 27, 29);  // a lunar year after 20 March 2023: 8/28
  TCalenYear* y2023 = list->GetYear(2023);
  TCalenYear* y2024 = list->GetYear(2024);
  EXPECT_EQ(y2023->Day(365).Notes, t("يادداشت: دهم دي"));
  for (TCalenYear* y : {y2023, y2024})
    for (int i = 1; i <= TCalenYear::DayCount; ++i)
      if (!(y == y2023 && i == 365)) {
        EXPECT_EQ(y->Day(i).NoteKind, 0) << y->Year << " day " << i;
      }
  EXPECT_EQ(y2024->Day(5).Occasions, t("پانزدهم دي"));
  EXPECT_FALSE(y2024->HasLunar) << "one of the two solar years has no lunar row";
  // With both rows the Christian year's lunar dates are the solar years'.
  lunarRow(1403, 1445, 9, 9, 30);
  y2024 = list->ReloadYear(2024);
  ASSERT_TRUE(y2024->HasLunar);
  cal->Latin = false;
  for (int i = 1; i <= 366; ++i) {
    const TDateTime date = y2024->Day(i).Date;
    TCalenYear* s = list->GetYear(SolarYearOf(DateTimeToSolar(date)));
    const TCalenDay& d = s->Day(s->DayIndexOfDate(date));
    EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(y2024->Day(i).LunarYear).arg(y2024->Day(i).LunarMonth).arg(y2024->Day(i).LunarDay),
              QStringLiteral("%1/%2/%3").arg(d.LunarYear).arg(d.LunarMonth).arg(d.LunarDay))
        << "day " << i;
  }
  TDateTime now = EncodeDate(2024, 3, 1) + 0.99;
  list->Today = [&now] { return now; };
  EXPECT_TRUE(y2024->IsToday(61));
  now += 0.02;  // past midnight
  EXPECT_FALSE(y2024->IsToday(61));
  EXPECT_TRUE(y2024->IsToday(62));
}

VIVUR_CLTAPP_ROADS(CalenYearsTest);
