// The calendar's years: one record per day of a year of the display calendar
// (solar, or Christian when the application shows Christian dates) with its
// holidays, occasions, notes and lunar date, read from the three calendar
// tables and cached on the client until the list is cleared.
#pragma once

#include "client/ui/OrvaCltApp.h"
#include "office/calendar/CalenDays.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TOrvaCDS;
class TCalenYearList;

struct TCalenDay {
  TDateTime Date = 0;
  bool IsHoliday = false;
  bool IsWeeklyHoliday = false;
  QString Occasions;
  QString Notes;
  int NoteKind = 0;  // 0 none, 1 plain notes only, 2 at least one alert
  int LunarDay = 0, LunarMonth = 0, LunarYear = 0;
};

// A year of the calendar window: the days' occasions, notes and lunar
// dates besides the holidays.
class TCalenYear : public TCalenYearDays {
 public:
  TCalenYear(TOrvaCDS* dataSet, TCalenYearList* list, bool latin);
  virtual ~TCalenYear() = default;

  void Load(int year);

  // Day records by day index 1..366.
  TCalenDay& Day(int index) { return days_[size_t(index - 1)]; }
  const TCalenDay& Day(int index) const { return days_[size_t(index - 1)]; }

  bool IsHolidayDay(int index) const;
  // Today is the client's date now (the list's clock), not when the year was read.
  bool IsToday(int index) const;
  // The holiday flags by day of the year (index 0: day 1).
  const std::vector<bool>& HolidayFlags() const { return holidays_; }

  virtual void ReloadDayNotes(double solarDay);
  void RemarkWeeklyHolidays();

 protected:
  virtual void LoadOccasions();
  virtual void LoadNotes();
  virtual void LoadLunarInfo();

 private:
  void addOccasionText(int index, const QString& text, const QString& separator);
  void addFixedOccasions();
  void markHolidayTexts();
  void markWeeklyHolidays();
  void addNote(int index, TDateTime time, bool hasTime, const QString& text, bool alert);
  void updateHolidayFlags();

  TOrvaCDS* ds_;
  TCalenYearList* list_;
  std::array<TCalenDay, DayCount> days_{};
  std::vector<bool> holidays_;
};

// The cached years of the display calendar, sharing one dataset on the free
// command provider for their queries.
class TCalenYearList : public TComponent, public ICalenYearList {
 public:
  explicit TCalenYearList(TOrvaCltApp* app);
  ~TCalenYearList() override;

  TCalenYear* GetYear(int year);
  TCalenYear* FindYear(int year);
  TCalenYear* ReloadYear(int year);
  void Clear() override;
  void RemarkWeeklyHolidays();
  int GetUserNum() const { return OnGetUserNum ? OnGetUserNum() : -1; }
  int Count() const { return int(years_.size()); }

  const std::vector<bool>* FindYear(int year, bool latin) override;

  std::function<int()> OnGetUserNum;
  // The client's date; a test sets its own.
  std::function<TDateTime()> Today;

  TOrvaCltApp* App() const { return app_; }
  bool IsLatin() const;
  int WeeklyHolidayCode() const;
  // Runs one statement on the shared dataset and hands each row to the
  // reader; the dataset is closed again on every path.
  virtual void ForEachRow(const QString& sql, const QVariantList& params, const std::function<void(TOrvaCDS&)>& row);

 protected:
  virtual std::unique_ptr<TCalenYear> CreateYear();

 private:
  TCalenYear* addYear(int year);
  TCalenYear* findYear(int year, bool latin) const;
  TOrvaCltApp* app_;
  TCalenYear* lastAsked_ = nullptr;
  std::unique_ptr<TOrvaCDS> ds_;
  std::vector<std::unique_ptr<TCalenYear>> years_;
};

// Creates the application's calendar-year cache and installs it for the
// holiday question of every date field.
TCalenYearList* CreateCalenYearList(TOrvaCltApp* app);
