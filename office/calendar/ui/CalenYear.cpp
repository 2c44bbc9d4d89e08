/*
 * Loads calendar years from the database into per-day records and keeps them in a list for reuse.
 * A caller asks the list for a year; on a miss the list creates one for the current display
 * calendar, and the year then reads lunar data, occasions and notes through the list's ForEachRow.
 * These reads share one dataset, so they must run one after another. Day indexes start at 1, and
 * the methods that add texts ignore an index outside the year. Holiday marks are also copied into
 * a flag vector, which date fields can query without touching the day records.
 */
#include "office/calendar/ui/CalenYear.h"

#include "core/SolarDate.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"

#include <QStringList>

#include <cmath>

namespace {

const QString kOccasionSep = QStringLiteral("، ");
// Notes without a time come first on every backend (the backends disagree
// where nulls sort).
const QString kUntimedFirst = QStringLiteral("case when cn_Time is null then 0 else 1 end");

// Returns 0 with ok false for a date that does not exist, such as day 30 of month 12 in a year
// whose last month has 29 days.
TDateTime solarDate(int year, int month, int day, bool& ok) {
  double s = 0;
  ok = TryEncodeSolarDate(year, month, day, s);
  return ok ? SolarToDateTime(s) : 0;
}

}  // namespace

// ---- TCalenYear ----

TCalenYear::TCalenYear(TOrvaCDS* dataSet, TCalenYearList* list, bool latin)
    : TCalenYearDays(latin), ds_(dataSet), list_(list) {}

// Also serves to reload a year in place, so each day is reset before it is filled. The order
// counts: the lunar data must be there before days get their lunar dates and before occasions are
// placed, and the flags are computed after both kinds of holiday are marked.
void TCalenYear::Load(int year) {
  Year = year;
  LoadLunarInfo();
  const TDateTime first = FirstDate();
  for (int i = 1; i <= DayCount; ++i) {
    TCalenDay& d = Day(i);
    d = TCalenDay();
    // The first day has index 1, hence the minus one: index 32 lies 31 days after the first date.
    d.Date = first + i - 1;
    if (HasLunar) {
      const TLunarDate l = LunarDateOfDay(i);
      d.LunarYear = l.Year;
      d.LunarMonth = l.Month;
      d.LunarDay = l.Day;
    }
  }
  LoadOccasions();
  addFixedOccasions();
  markHolidayTexts();
  markWeeklyHolidays();
  updateHolidayFlags();
  LoadNotes();
}

// An index outside the year counts as no holiday. Occasion holidays and weekly ones are kept apart
// in the day and joined only here.
bool TCalenYear::IsHolidayDay(int index) const {
  return index >= 1 && index <= DayCount && (Day(index).IsHoliday || Day(index).IsWeeklyHoliday);
}

bool TCalenYear::IsToday(int index) const {
  if (index < 1 || index > DayCount)
    return false;
  // The list may supply its own notion of today; otherwise the system date is used. The time part
  // is cut off because the days hold whole dates.
  const TDateTime today = list_ && list_->Today ? list_->Today() : Date();
  return std::trunc(today) == Day(index).Date;
}

// Reads the rows of all lunar-table years this year needs in one query, sorted by year, and passes
// them on together. Month lengths are stored under 1 to 12.
void TCalenYear::LoadLunarInfo() {
  const std::vector<int> years = LunarYears();
  QStringList list;
  for (int y : years)
    list << QString::number(y);
  std::vector<TCalenLunarRow> rows;
  list_->ForEachRow(
      QStringLiteral("* from _CalenLunar where cl_Year in (%1) order by cl_Year").arg(list.join(QStringLiteral(", "))),
      {}, [&](TOrvaCDS& ds) {
        TCalenLunarRow r;
        r.BaseYear = ds.FieldByName(QStringLiteral("cl_BaseYear"))->AsInteger();
        r.BaseMonth = ds.FieldByName(QStringLiteral("cl_BaseMonth"))->AsInteger();
        r.BaseDay = ds.FieldByName(QStringLiteral("cl_BaseDay"))->AsInteger();
        r.BaseMonthLen = ds.FieldByName(QStringLiteral("cl_BaseMonthLen"))->AsInteger();
        for (int m = 1; m <= 12; ++m)
          r.MonthLen[size_t(m)] = ds.FieldByName(QStringLiteral("cl_MonthLen%1").arg(m))->AsInteger();
        rows.push_back(r);
      });
  SetLunar(rows);
}

// Texts are appended in call order, and the separator is written only between two texts.
void TCalenYear::addOccasionText(int index, const QString& text, const QString& separator) {
  if (index < 1 || index > DayCount || text.isEmpty())
    return;
  QString& o = Day(index).Occasions;
  o = o.isEmpty() ? text : o + separator + text;
}

void TCalenYear::LoadOccasions() {
  list_->ForEachRow(QStringLiteral("* from _CalenOccasions order by co_Num"), {}, [&](TOrvaCDS& ds) {
    const int day = ds.FieldByName(QStringLiteral("co_Day"))->AsInteger();
    const int month = ds.FieldByName(QStringLiteral("co_Month"))->AsInteger();
    const QString desc = ds.FieldByName(QStringLiteral("co_Desc"))->AsString();
    const bool holiday = ds.FieldByName(QStringLiteral("co_IsHoliday"))->AsBoolean();
    TCalenOccasion o;
    o.CalenType = ds.FieldByName(QStringLiteral("co_CalenType"))->AsInteger();
    o.Day = day;
    o.Month = month;
    const std::pair<int, int> at = DayIndexesOf(o);
    // An occasion can fall on two days of one year, for instance a lunar date, as the lunar year
    // is shorter. An index outside the year is passed over.
    for (int index : {at.first, at.second}) {
      if (index < 1 || index > DayCount)
        continue;
      addOccasionText(index, desc, kOccasionSep);
      if (holiday)
        Day(index).IsHoliday = true;
    }
  });
}

// Adds the occasions that are calculated rather than stored in the table.
void TCalenYear::addFixedOccasions() {
  if (HasLunar) {
    const auto [first, second] = DayIndexesOfLunar(1, 1);
    addOccasionText(first, QStringLiteral("آغاز سال %1 هجري قمري").arg(LunarBaseYear + 1), kOccasionSep);
    if (second && second != first)
      addOccasionText(second, QStringLiteral("آغاز سال %1 هجري قمري").arg(LunarBaseYear + 2), kOccasionSep);
    // Finds the year's first Friday. If Friday is weekday 7 and day 1 is weekday 3, i is 7 - 3 + 1
    // = 5. If Friday is 6 and day 1 is 7, i is 0 and moves on to 7.
    const int friday = DisplayWeekDay(6, Latin);
    int i = friday - WeekDay(1) + 1;
    if (i < 1)
      i += 7;
    for (; i <= DayCount; i += 7) {
      const TCalenDay& d = Day(i);
      if (d.LunarMonth != 9)
        continue;
      // A year that opens inside month 9 has that month's length in the base fields; a later month
      // 9 takes its length from the table.
      const int len = (LunarBaseMonth == 9 && i <= 30) ? LunarBaseMonthLen : LunarMonthLen[9];
      // Only the last Friday of the month has fewer than seven days after it. In a month of 30
      // days, day 24 leaves 6 and counts, day 23 leaves 7 and does not. The loop goes on, since
      // month 9 may come round twice.
      if (len - d.LunarDay < 7)
        addOccasionText(i, QStringLiteral("روز جهاني قدس"), kOccasionSep);
    }
  }
  addOccasionText(DayIndexOfChristian(1, 1), QStringLiteral("آغاز سال %1 ميلادي").arg(Latin ? Year : Year + 622),
                  kOccasionSep);
}

// Runs after all occasions are added, so the word stands once at the end of the day's text even
// when several of them are holidays. Weekly holidays do not get it.
void TCalenYear::markHolidayTexts() {
  for (int i = 1; i <= DayCount; ++i)
    if (Day(i).IsHoliday)
      addOccasionText(i, QStringLiteral("تعطيل"), QStringLiteral(" - "));
}

void TCalenYear::markWeeklyHolidays() {
  for (int i : WeeklyHolidayIndexes(list_->WeeklyHolidayCode()))
    Day(i).IsWeeklyHoliday = true;
}

// Applies a changed weekly holiday setting without reading the database. Old marks must be cleared
// first, as marking only ever sets them; occasion holidays stay.
void TCalenYear::RemarkWeeklyHolidays() {
  for (TCalenDay& d : days_)
    d.IsWeeklyHoliday = false;
  markWeeklyHolidays();
  updateHolidayFlags();
}

void TCalenYear::updateHolidayFlags() {
  holidays_.assign(size_t(DaysInYear()), false);
  // The vector counts from 0 and the days from 1.
  for (int i = 1; i <= DaysInYear(); ++i)
    holidays_[size_t(i - 1)] = IsHolidayDay(i);
}

void TCalenYear::addNote(int index, TDateTime time, bool hasTime, const QString& text, bool alert) {
  if (index < 1 || index > DayCount)
    return;
  TCalenDay& d = Day(index);
  // An alert (2) outranks a plain note (1) whatever order they arrive in. The kind is set before
  // the text is tested, so a note without text still marks its day.
  if (alert)
    d.NoteKind = 2;
  else if (d.NoteKind == 0)
    d.NoteKind = 1;
  if (text.isEmpty())
    return;
  QString line = alert ? QStringLiteral("هشدار") : QStringLiteral("يادداشت");
  line += QStringLiteral(": ");
  if (hasTime)
    line += QStringLiteral("(") + FormatDateTime(QStringLiteral("t"), time) + QStringLiteral(") -- ");
  line += text;
  d.Notes = d.Notes.isEmpty() ? line : d.Notes + QLatin1Char('\r') + line;
}

void TCalenYear::LoadNotes() {
  // Notes carry solar dates. A Christian year spans two solar years: the
  // notes of both are read, each dated one placed on its own day.
  const int s = Latin ? SolarYearOf(DateTimeToSolar(EncodeDate(Year, 1, 1))) : Year;
  const int s2 = Latin ? s + 1 : Year;
  list_->ForEachRow(
      QStringLiteral("cn_Year, cn_Day, cn_Month, cn_AlertKind, cn_Desc, cn_Time from _CalenNotes "
                     "where ((cn_Year is null) or (cn_Year = ?) or (cn_Year = ?)) "
                     "and ((cn_AlertUserNum is null) or (cn_AlertUserNum = ?)) "
                     "order by cn_Month, cn_Day, ") +
          kUntimedFirst + QStringLiteral(", cn_Time, cn_AlertKind desc"),
      {s, s2, list_->GetUserNum()}, [&](TOrvaCDS& ds) {
        const int day = ds.FieldByName(QStringLiteral("cn_Day"))->AsInteger();
        const int month = ds.FieldByName(QStringLiteral("cn_Month"))->AsInteger();
        TField* year = ds.FieldByName(QStringLiteral("cn_Year"));
        int index = 0;
        // In a solar calendar the query has already matched the year, so day and month are enough;
        // a yearly note has no other data. A dated note in a Christian year needs its full date,
        // since its solar year covers only part of it. A date that cannot be encoded gets index 0
        // and is dropped by addNote.
        if (!Latin || year->IsNull()) {
          index = DayIndexOfSolar(day, month);
        } else {
          bool ok = true;
          const TDateTime date = solarDate(year->AsInteger(), month, day, ok);
          index = ok ? DayIndexOfDate(date) : 0;
        }
        TField* time = ds.FieldByName(QStringLiteral("cn_Time"));
        addNote(index, time->IsNull() ? 0 : time->AsDateTime(), !time->IsNull(),
                ds.FieldByName(QStringLiteral("cn_Desc"))->AsString(),
                ds.FieldByName(QStringLiteral("cn_AlertKind"))->AsInteger() != 0);
      });
}

// Refreshes one day after its notes change. In a solar calendar the day is found by month and day
// alone, so the date passed in must belong to this year.
void TCalenYear::ReloadDayNotes(double solarDay) {
  int y, m, d;
  DecodeSolarDate(solarDay, y, m, d);
  const int index = Latin ? DayIndexOfDate(SolarToDateTime(solarDay)) : DayIndexOfSolar(d, m);
  if (index < 1 || index > DayCount)
    return;
  // Text and kind are both reset, because addNote appends to the text and never lowers the kind.
  Day(index).Notes.clear();
  Day(index).NoteKind = 0;
  list_->ForEachRow(QStringLiteral("cn_AlertKind, cn_Desc, cn_Time from _CalenNotes "
                                   "where ((cn_Year is null) or (cn_Year = ?)) and (cn_Month = ?) and (cn_Day = ?) "
                                   "and ((cn_AlertUserNum is null) or (cn_AlertUserNum = ?)) order by ") +
                        kUntimedFirst + QStringLiteral(", cn_Time"),
                    {y, m, d, list_->GetUserNum()}, [&](TOrvaCDS& ds) {
                      TField* time = ds.FieldByName(QStringLiteral("cn_Time"));
                      addNote(index, time->IsNull() ? 0 : time->AsDateTime(), !time->IsNull(),
                              ds.FieldByName(QStringLiteral("cn_Desc"))->AsString(),
                              ds.FieldByName(QStringLiteral("cn_AlertKind"))->AsInteger() != 0);
                    });
}

// ---- TCalenYearList ----

TCalenYearList::TCalenYearList(TOrvaCltApp* app) : TComponent(app), app_(app), ds_(std::make_unique<TOrvaCDS>()) {
  // The list has its own dataset with the connection settings of the application's one, so its
  // queries do not replace what that one holds.
  TOrvaCDS* req = app->ReqCDS();
  ds_->ProviderName = req->ProviderName;
  ds_->AppServer = req->AppServer;
  ds_->Host = req->Host;
}

TCalenYearList::~TCalenYearList() = default;

bool TCalenYearList::IsLatin() const { return app_->IsLatinCalendar(); }

int TCalenYearList::WeeklyHolidayCode() const { return app_->GetSysWEH(); }

// Runs one query and calls row for each record. The callback must not call ForEachRow itself, as
// that would close the dataset being walked. Parameters fill the question marks in order and are
// created as integers.
void TCalenYearList::ForEachRow(const QString& sql, const QVariantList& params,
                                const std::function<void(TOrvaCDS&)>& row) {
  ds_->Close();
  ds_->CommandText = sql;
  ds_->Params().Clear();
  for (int i = 0; i < params.size(); ++i)
    ds_->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P%1").arg(i + 1)).Value = params[i];
  // Closes the dataset on every way out, also when opening or the callback throws.
  struct Closer {
    TOrvaCDS* ds;
    ~Closer() { ds->Close(); }
  } closer{ds_.get()};
  ds_->Open();
  for (ds_->First(); !ds_->Eof(); ds_->Next())
    row(*ds_);
}

std::unique_ptr<TCalenYear> TCalenYearList::CreateYear() {
  return std::make_unique<TCalenYear>(ds_.get(), this, IsLatin());
}

// The year joins the list only after it has loaded, so a failed load leaves no half-filled entry.
// The list holds pointers to the years, so a returned address stays good when the vector grows.
TCalenYear* TCalenYearList::addYear(int year) {
  auto y = CreateYear();
  y->Load(year);
  years_.push_back(std::move(y));
  return years_.back().get();
}

// Both number and calendar must match, as the list can hold years made under either setting.
TCalenYear* TCalenYearList::findYear(int year, bool latin) const {
  for (const auto& y : years_)
    if (y->Year == year && y->Latin == latin)
      return y.get();
  return nullptr;
}

TCalenYear* TCalenYearList::FindYear(int year) { return findYear(year, IsLatin()); }

TCalenYear* TCalenYearList::GetYear(int year) {
  TCalenYear* y = FindYear(year);
  return y ? y : addYear(year);
}

TCalenYear* TCalenYearList::ReloadYear(int year) {
  TCalenYear* y = FindYear(year);
  if (!y)
    return addYear(year);
  // Loads into the same object, so pointers to this year held elsewhere stay valid.
  y->Load(year);
  FlagsChanged();
  return y;
}

void TCalenYearList::Clear() {
  FlagsChanged();
  // lastAsked_ points into the list, so it is reset before the years are destroyed. Pointers
  // obtained from GetYear are no longer valid after this.
  lastAsked_ = nullptr;
  years_.clear();
}

void TCalenYearList::RemarkWeeklyHolidays() {
  for (const auto& y : years_)
    y->RemarkWeeklyHolidays();
  FlagsChanged();
}

const std::vector<bool>* TCalenYearList::FindYear(int year, bool latin) {
  // Date fields ask day after day, mostly of one year.
  if (lastAsked_ && lastAsked_->Year == year && lastAsked_->Latin == latin)
    return &lastAsked_->HolidayFlags();
  // New years are made in the current display calendar, so a question about the other one gets
  // null instead of a year of the wrong kind.
  if (latin != IsLatin())
    return nullptr;
  TCalenYear* y = findYear(year, latin);
  lastAsked_ = y ? y : addYear(year);
  return &lastAsked_->HolidayFlags();
}

// The application owns the list and also keeps it in CalenYearList, where other code finds it. The
// user number handler is set before the list is registered, because loading notes asks for it.
TCalenYearList* CreateCalenYearList(TOrvaCltApp* app) {
  auto* list = new TCalenYearList(app);
  list->OnGetUserNum = [app] { return app->GetUserInf().Num; };
  app->CalenYearList = list;
  return list;
}
