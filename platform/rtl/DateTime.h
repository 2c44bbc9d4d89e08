// TDateTime: days since 1899-12-30 as a double, the fraction the time of day.
// Christian (proleptic Gregorian) calendar routines; the solar and lunar
// calendars are built on these elsewhere.
#pragma once

#include <QString>
#include <cstdint>

using TDateTime = double;
struct TFormatSettings;

constexpr double MSecsPerDay = 86400000.0;
constexpr int MinDateYear = 1;
constexpr int MaxDateYear = 9999;

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);

bool TryEncodeDate(int year, int month, int day, TDateTime& out);
TDateTime EncodeDate(int year, int month, int day);  // EConvertError when invalid
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec);
void DecodeDateTime(TDateTime dt, int& year, int& month, int& day, int& hour, int& min, int& sec,
                    int& msec);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime dt);

TDateTime Now();
TDateTime Date();
TDateTime Time();

// Whole days and the time part, for negative values too (the time part of a
// negative TDateTime counts forward from midnight, as on the platform).
TDateTime DateOf(TDateTime dt);
TDateTime TimeOf(TDateTime dt);

// Christian formatting with the platform's format codes (d dd ddd dddd
// m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm a/p ampm c t tt / : "..." '...').
QString FormatDateTime(const QString& format, TDateTime dt);
// The same with the names and separators of `fs` in place of the global ones.
QString FormatDateTime(const QString& format, TDateTime dt, const TFormatSettings& fs);
QString DateToStr(TDateTime dt);
QString TimeToStr(TDateTime dt);
QString DateTimeToStr(TDateTime dt);
// Parses a Christian date in the order of ShortDateFormat (y, m, d) with the
// date separator, optionally followed by a time. EConvertError when invalid.
TDateTime StrToDate(const QString& s);
bool TryStrToDate(const QString& s, TDateTime& out);
TDateTime StrToDateTime(const QString& s);
bool TryStrToDateTime(const QString& s, TDateTime& out);
bool TryStrToTime(const QString& s, TDateTime& out);

// ISO text "YYYY-MM-DD HH:MM:SS.zzz", the one form dates are stored in.
QString DateTimeToISO(TDateTime dt);
bool TryISOToDateTime(const QString& s, TDateTime& out);
