// Solar (Jalali) dates on a day number, their text forms, the lunar month
// names and durations. A solar day number is a TDateTime moved by 466700 days:
// day 1 is 1 Farvardin of year 1; the fraction is the time of day.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

struct TFormatSettings;

constexpr double SolarDateDelta = 466700;

// 1 January 1753, the earliest date the database keeps, and its solar day
// number (12 Dey 1131). Text conversions refuse anything earlier.
constexpr TDateTime EarliestDate = -53688;
constexpr double EarliestSolarDate = EarliestDate + SolarDateDelta;

// Sets the process-wide Christian format settings (English names, "." and
// "/"), keeping the machine's own decimal separator in LocaleDecimalSeparator.
// Called once at start, before any other thread runs.
void InitDateFormats();
QChar LocaleDecimalSeparator();

// The solar format record and the lunar month names (read-only, any thread).
const TFormatSettings& SolarFormatSettings();
// The Christian calendar in Persian: the global Christian format settings
// with Persian month and day names, for a Christian date shown in a Persian
// text (the home frame's).
const TFormatSettings& ChristianPersianFormatSettings();
const QStringList& LunarMonthNames();

// The whole day and the time keep their meaning both ways: a TDateTime before
// 1899-12-30 carries its time as a positive fraction of a negative day.
double DateTimeToSolar(TDateTime x);
TDateTime SolarToDateTime(double s);

bool IsSolarLeapYear(int year);
int SolarDaysInMonth(int year, int month);
long long SolarDaysThroughYear(int year);
bool TryEncodeSolarDate(int year, int month, int day, double& s);
double EncodeSolarDate(int year, int month, int day);  // EConvertError
// Day number 0 (and its fraction) decodes to 0, 0, 0: no date.
void DecodeSolarDate(double s, int& year, int& month, int& day);
int SolarYearOf(double s);
int SolarMonthOf(double s);
int SolarDayOf(double s);
// 1 Saturday ... 7 Friday.
int SolarDayOfWeek(double s);
double SolarToday();
double SolarNow();
int CurrentSolarYear();
double IncSolarMonth(int months, double s);
double IncSolarYear(int years, double s);
double StartOfSolarYear(int year);
double EndOfSolarYear(int year);
double StartOfTheSolarYear(double s);
double EndOfTheSolarYear(double s);
int SolarDayOfYear(double s);

QString FormatSolarDateTime(const QString& format, double s);
QString SolarDateTimeToStr(double s);
QString SolarDateToStr(double s);
QString SolarTimeToStr(double s);

bool TryStrToSolarDate(const QString& text, double& s);
double StrToSolarDate(const QString& text);
// The time as a fraction of a day.
bool TryStrToSolarTime(const QString& text, double& t);
double StrToSolarTime(const QString& text);
bool TryStrToSolarDateTime(const QString& text, double& s);
double StrToSolarDateTime(const QString& text);

// Christian text with the process format settings; not before 1753.
bool TryTextToDate(const QString& text, TDateTime& x);
TDateTime TextToDate(const QString& text);
bool TryTextToDateTime(const QString& text, TDateTime& x);
TDateTime TextToDateTime(const QString& text);

// Durations: a number of days shown as hours that run past 24.
void DecodeDuration(double x, long long& hours, int& minutes, int& seconds, int& msecs);
QString FormatDuration(const QString& format, const TFormatSettings& settings, double x);
QString DurationToStr(const TFormatSettings& settings, double x);
bool TryStrToDuration(const QString& text, double& x, const TFormatSettings& settings);
double StrToDuration(const QString& text, const TFormatSettings& settings);
