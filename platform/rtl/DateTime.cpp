/*
 * Converts between calendar dates, clock times, text and TDateTime. Encoding checks the fields,
 * turns the date into days since 1970 and shifts them by kEpochShift; decoding goes through split,
 * which rounds to the millisecond, and then back to the calendar. Below zero the time is
 * subtracted from the day instead of added, and the encoder and parsers that join a date with a
 * time keep to this. Formatting and the local parsers take separators and patterns from the shared
 * FormatSettings, while the ISO pair has a fixed layout. Try functions report bad input by
 * returning false.
 */
#include "platform/rtl/DateTime.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"

#include <QDateTime>
#include <QStringList>
#include <time.h>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day falls at the year's end and needs no special case:
  // January 1970 becomes month 10 of year 1969.
  y -= m <= 2;
  // Rounds the division down for negative years too, which keeps yoe within 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 is the distance from 0000-03-01 to 1970-01-01.
  // For 1970-01-01 era is 4, yoe 369 and doe 135080, so 584388 + 135080 - 719468 gives 0.
  return era * 146097 + int64_t(doe) - 719468;
}

// Inverse of daysFromCivil: finds the 400-year era first, then the year in it, then the day of a
// year that starts in March.
void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  // Leap days are taken out before dividing by 365; otherwise the last days of a long cycle would
  // spill into the following year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = int64_t(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  // mp is 0 for March, so 10 and 11 are January and February, which belong to the next calendar
  // year.
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yy + (m <= 2));
}

constexpr int64_t kEpochShift = 25569;  // 1970-01-01 is TDateTime 25569

// Splits a TDateTime into whole days and milliseconds of the day, rounding to
// the millisecond the way the platform does (the time part of a negative
// value counts from midnight of the day given by the whole part).
void split(TDateTime dt, int64_t& day, int64_t& ms) {
  // For -1.25 this gives day -1 and 21600000 ms, which is 06:00 on 1899-12-29.
  double whole = std::trunc(dt);
  double frac = std::fabs(dt - whole);
  day = int64_t(whole);
  ms = std::llround(frac * MSecsPerDay);
  // Rounding can reach a full day, 86400000 ms. Carrying it into the day keeps ms below that, so
  // DecodeTime cannot return hour 24.
  if (ms >= int64_t(MSecsPerDay)) {
    ms -= int64_t(MSecsPerDay);
    day += dt < 0 ? -1 : 1;
  }
}

QString pad(int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

}  // namespace

bool IsLeapYear(int y) { return (y % 4 == 0) && (y % 100 != 0 || y % 400 == 0); }

int DaysInAMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gives 0 for a month outside 1..12, which also keeps the index inside the table.
  if (m < 1 || m > 12)
    return 0;
  return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// Leaves out untouched on failure. The month is tested before the day limit is looked up, and all
// fields are known to be positive before the unsigned casts.
bool TryEncodeDate(int y, int m, int d, TDateTime& out) {
  if (y < MinDateYear || y > MaxDateYear || m < 1 || m > 12 || d < 1 || d > DaysInAMonth(y, m))
    return false;
  out = double(daysFromCivil(y, unsigned(m), unsigned(d)) + kEpochShift);
  return true;
}

TDateTime EncodeDate(int y, int m, int d) {
  TDateTime r;
  if (!TryEncodeDate(y, m, d, r))
    throw EConvertError(QStringLiteral("Invalid argument to date encode"));
  return r;
}

void DecodeDate(TDateTime dt, int& y, int& m, int& d) {
  int64_t day, ms;
  split(dt, day, ms);
  civilFromDays(day - kEpochShift, y, m, d);
}

// The result is a fraction from 0 up to but not including 1: 06:00 is 21600000 / 86400000 = 0.25.
// Second 60 is refused.
bool TryEncodeTime(int h, int n, int s, int z, TDateTime& out) {
  if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || z < 0 || z > 999)
    return false;
  out = (((h * 60.0 + n) * 60.0 + s) * 1000.0 + z) / MSecsPerDay;
  return true;
}

TDateTime EncodeTime(int h, int n, int s, int z) {
  TDateTime r;
  if (!TryEncodeTime(h, n, s, z, r))
    throw EConvertError(QStringLiteral("Invalid argument to time encode"));
  return r;
}

void DecodeTime(TDateTime dt, int& h, int& n, int& s, int& z) {
  int64_t day, ms;
  split(dt, day, ms);
  z = int(ms % 1000);
  ms /= 1000;
  s = int(ms % 60);
  ms /= 60;
  n = int(ms % 60);
  h = int(ms / 60);
}

// Time is added away from zero so that split can read it back: 1899-12-29 06:00 is -1 - 0.25 =
// -1.25, not -0.75.
TDateTime EncodeDateTime(int y, int m, int d, int h, int n, int s, int z) {
  TDateTime date = EncodeDate(y, m, d);
  TDateTime time = EncodeTime(h, n, s, z);
  return date >= 0 ? date + time : date - time;
}

void DecodeDateTime(TDateTime dt, int& y, int& m, int& d, int& h, int& n, int& s, int& z) {
  DecodeDate(dt, y, m, d);
  DecodeTime(dt, h, n, s, z);
}

// Day 0 gives w = -1, raised to 6 and returned as 7, Saturday; day 1 gives 1, Sunday. The day
// comes from split, so it agrees with DecodeDate near midnight.
int DayOfWeek(TDateTime dt) {
  int64_t day, ms;
  split(dt, day, ms);
  // TDateTime 0 (1899-12-30) was a Saturday.
  int64_t w = (day - 1) % 7;
  if (w < 0)
    w += 7;
  return int(w) + 1;
}

// The local wall clock, as QDateTime::currentDateTime reads it, without
// its tzset() on every call: glibc then stats the zone file each time
// (a server asks the time several times a request). The zone is looked at
// again when the clock enters a new second, so a changed zone shows as
// soon as before to within that second.
TDateTime Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  static std::atomic<int64_t> zoneChecked{INT64_MIN};
  // The exchange stores this second and returns the one stored before, so threads arriving within
  // the same second do not repeat the tzset. The initial INT64_MIN makes the first call run it.
  if (zoneChecked.exchange(int64_t(ts.tv_sec), std::memory_order_relaxed) != int64_t(ts.tv_sec))
    tzset();
  tm local{};
  if (!localtime_r(&ts.tv_sec, &local)) {
    // Falls back to Qt's clock when the C library cannot convert the time.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
  }
  // A leap second reads as the last second of its minute.
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        std::min(local.tm_sec, 59), int(ts.tv_nsec / 1000000));
}

TDateTime Date() { return std::trunc(Now()); }
TDateTime Time() { return TimeOf(Now()); }

// Cuts the fraction without the millisecond rounding that split does.
TDateTime DateOf(TDateTime dt) { return std::trunc(dt); }
// The absolute value makes -1.25 give 0.25, the same 06:00 that DecodeTime reads.
TDateTime TimeOf(TDateTime dt) { return std::fabs(dt - std::trunc(dt)); }

QString FormatDateTime(const QString& format, TDateTime dt) { return FormatDateTime(format, dt, FormatSettings()); }

QString FormatDateTime(const QString& format, TDateTime dt, const TFormatSettings& fs) {
  int y, m, d, h, n, s, z;
  DecodeDateTime(dt, y, m, d, h, n, s, z);
  QString out;
  // An empty format means the general form, date and then time.
  const QString f = format.isEmpty() ? QStringLiteral("c") : format;
  // With an am/pm marker anywhere, hours are 12-hour.
  const QString lower = f.toLower();
  const bool twelve = lower.contains(QLatin1String("am/pm")) || lower.contains(QLatin1String("a/p")) ||
                      lower.contains(QLatin1String("ampm"));
  // Tells whether "m" means minutes or month: set by an hour code, kept across literals and ":",
  // cleared by the other codes.
  bool lastWasHour = false;
  int i = 0;
  // Length of the run of one letter at i, in either case; c must be passed in lower case.
  auto count = [&](QChar c) {
    int k = i;
    while (k < f.size() && f[k].toLower() == c)
      ++k;
    return k - i;
  };
  while (i < f.size()) {
    QChar c = f[i];
    QChar lc = c.toLower();
    // Quoted text is copied as it is, without its quotes; an unclosed quote runs to the end of the
    // format.
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      int end = f.indexOf(c, i + 1);
      if (end < 0)
        end = f.size();
      out += f.mid(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    if (lc == QLatin1Char('y')) {
      int k = count(lc);
      // One or two letters give the last two digits, 2024 as "24"; more give four.
      out += k <= 2 ? pad(y % 100, 2) : pad(y, 4);
      i += k;
    } else if (lc == QLatin1Char('m')) {
      int k = count(lc);
      if (lastWasHour && k <= 2) {  // minutes after an hour code
        out += k == 1 ? QString::number(n) : pad(n, 2);
      } else if (k == 1) {
        out += QString::number(m);
      } else if (k == 2) {
        out += pad(m, 2);
      } else if (k == 3) {
        // value() returns an empty string for an index past the list, so a short name list prints
        // nothing instead of failing.
        out += fs.ShortMonthNames.value(m - 1);
      } else {
        out += fs.LongMonthNames.value(m - 1);
      }
      i += k;
      lastWasHour = false;
      continue;
    } else if (lc == QLatin1Char('d')) {
      int k = count(lc);
      // DayOfWeek starts at 1 for Sunday, the name lists at 0.
      int wd = DayOfWeek(dt) - 1;
      if (k == 1)
        out += QString::number(d);
      else if (k == 2)
        out += pad(d, 2);
      else if (k == 3)
        out += fs.ShortDayNames.value(wd);
      else if (k == 4)
        out += fs.LongDayNames.value(wd);
      else if (k == 5)
        out += FormatDateTime(fs.ShortDateFormat, dt);
      else
        out += FormatDateTime(fs.LongDateFormat, dt);
      i += k;
    } else if (lc == QLatin1Char('h')) {
      int k = count(lc);
      int hh = h;
      if (twelve) {
        // Hours 0 and 12 both show as 12, and 15 shows as 3.
        hh = h % 12;
        if (hh == 0)
          hh = 12;
      }
      out += k == 1 ? QString::number(hh) : pad(hh, 2);
      i += k;
      lastWasHour = true;
      continue;
    } else if (lc == QLatin1Char('n')) {
      int k = count(lc);
      out += k == 1 ? QString::number(n) : pad(n, 2);
      i += k;
    } else if (lc == QLatin1Char('s')) {
      int k = count(lc);
      out += k == 1 ? QString::number(s) : pad(s, 2);
      i += k;
    } else if (lc == QLatin1Char('z')) {
      int k = count(lc);
      out += k >= 3 ? pad(z, 3) : QString::number(z);
      i += k;
    } else if (lc == QLatin1Char('a') && f.mid(i, 5).toLower() == QLatin1String("am/pm")) {
      // The marker is copied from the format itself, so its letter case is kept: "AM/PM" prints
      // "PM" where "am/pm" prints "pm".
      QString t = h < 12 ? f.mid(i, 2) : f.mid(i + 3, 2);
      out += t;
      i += 5;
    } else if (lc == QLatin1Char('a') && f.mid(i, 3).toLower() == QLatin1String("a/p")) {
      out += h < 12 ? f.mid(i, 1) : f.mid(i + 2, 1);
      i += 3;
    } else if (lc == QLatin1Char('a') && f.mid(i, 4).toLower() == QLatin1String("ampm")) {
      out += h < 12 ? fs.TimeAMString : fs.TimePMString;
      i += 4;
    } else if (lc == QLatin1Char('c')) {
      out += FormatDateTime(fs.ShortDateFormat, dt);
      // The time is left out at exact midnight, so a pure date prints without "00:00:00".
      if (h || n || s || z) {
        out += QLatin1Char(' ');
        out += FormatDateTime(fs.LongTimeFormat, dt);
      }
      ++i;
    } else if (lc == QLatin1Char('t')) {
      int k = count(lc);
      out += FormatDateTime(k >= 2 ? fs.LongTimeFormat : fs.ShortTimeFormat, dt);
      i += k;
    } else if (c == QLatin1Char('/')) {
      out += fs.DateSeparator;
      ++i;
    } else if (c == QLatin1Char(':')) {
      out += fs.TimeSeparator;
      ++i;
      continue;  // "h:mm" keeps the hour context
    } else {
      out += c;
      ++i;
      continue;  // a literal keeps the hour context for "h:mm"
    }
    lastWasHour = false;
  }
  return out;
}

QString DateToStr(TDateTime dt) { return FormatDateTime(FormatSettings().ShortDateFormat, dt); }
QString TimeToStr(TDateTime dt) { return FormatDateTime(FormatSettings().LongTimeFormat, dt); }
QString DateTimeToStr(TDateTime dt) { return FormatDateTime(QStringLiteral("c"), dt); }

namespace {

// Reads two or three numbers split by the date separator; TryEncodeDate makes the final range
// check.
bool parseDatePart(const QString& text, TDateTime& out) {
  const TFormatSettings& fs = FormatSettings();
  QStringList parts = text.split(fs.DateSeparator);
  if (parts.size() < 2 || parts.size() > 3)
    return false;
  int vals[3] = {0, 0, 0};
  for (int k = 0; k < parts.size(); ++k) {
    bool ok = false;
    QString p = parts[k].trimmed();
    if (p.isEmpty() || p.size() > 4)
      return false;
    vals[k] = p.toInt(&ok);
    if (!ok || vals[k] < 0)
      return false;
  }
  // Order of y, m, d as in the short date format.
  QString order;
  for (QChar c : fs.ShortDateFormat.toLower())
    if ((c == QLatin1Char('y') || c == QLatin1Char('m') || c == QLatin1Char('d')) && !order.contains(c))
      order += c;
  // A short date format that lacks the day, month or year falls back to year, month, day.
  if (order.size() != 3)
    order = QStringLiteral("ymd");
  int y = 0, m = 0, d = 0;
  int yearDigits = 4;
  if (parts.size() == 2) {
    // Day and month of the current year.
    int cy, cm, cd;
    DecodeDate(Date(), cy, cm, cd);
    y = cy;
    // Without the year, "yyyy/mm/dd" leaves the order "md", so "5/7" is 7 May.
    QString dm = order;
    dm.remove(QLatin1Char('y'));
    for (int k = 0; k < 2; ++k)
      (dm[k] == QLatin1Char('m') ? m : d) = vals[k];
  } else {
    for (int k = 0; k < 3; ++k) {
      if (order[k] == QLatin1Char('y')) {
        y = vals[k];
        // The length as typed decides, not the value: "0024" stays year 24.
        yearDigits = parts[k].trimmed().size();
      } else if (order[k] == QLatin1Char('m')) {
        m = vals[k];
      } else {
        d = vals[k];
      }
    }
    if (yearDigits <= 2) {
      int cy, cm, cd;
      DecodeDate(Date(), cy, cm, cd);
      int century = cy - cy % 100;
      y += century;
      if (fs.TwoDigitYearCenturyWindow > 0) {
        int threshold = cy - fs.TwoDigitYearCenturyWindow;
        if (y < threshold)
          y += 100;
      }
    }
  }
  return TryEncodeDate(y, m, d, out);
}

}  // namespace

bool TryStrToTime(const QString& text, TDateTime& out) {
  QString t = text.trimmed();
  const TFormatSettings& fs = FormatSettings();
  // -1 means no marker, 0 AM and 1 PM.
  int pm = -1;
  QString upper = t.toUpper();
  // The settings' own marker is tried before the English one, and the marker is cut off before the
  // numbers are split.
  for (const QString& marker : {fs.TimeAMString.toUpper(), QStringLiteral("AM")})
    if (!marker.isEmpty() && upper.endsWith(marker)) {
      pm = 0;
      t.chop(marker.size());
      break;
    }
  if (pm < 0)
    for (const QString& marker : {fs.TimePMString.toUpper(), QStringLiteral("PM")})
      if (!marker.isEmpty() && upper.endsWith(marker)) {
        pm = 1;
        t.chop(marker.size());
        break;
      }
  QStringList parts = t.trimmed().split(fs.TimeSeparator);
  // Minutes and seconds may be missing: "7" is 07:00.
  if (parts.isEmpty() || parts.size() > 3)
    return false;
  int v[3] = {0, 0, 0};
  int msec = 0;
  for (int k = 0; k < parts.size(); ++k) {
    QString p = parts[k].trimmed();
    if (k == 2) {
      int dot = p.indexOf(fs.DecimalSeparator);
      if (dot >= 0) {
        bool ok;
        // Pads or cuts the fraction to three digits, so "5" means 500 ms and "1239" means 123.
        QString ms = p.mid(dot + 1).left(3);
        while (ms.size() < 3)
          ms += QLatin1Char('0');
        msec = ms.toInt(&ok);
        if (!ok)
          return false;
        p = p.left(dot);
      }
    }
    bool ok;
    v[k] = p.toInt(&ok);
    if (!ok || p.isEmpty())
      return false;
  }
  if (pm >= 0) {
    if (v[0] < 1 || v[0] > 12)
      return false;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    v[0] = v[0] % 12 + (pm ? 12 : 0);
  }
  return TryEncodeTime(v[0], v[1], v[2], msec, out);
}

bool TryStrToDate(const QString& s, TDateTime& out) { return parseDatePart(s.trimmed(), out); }

TDateTime StrToDate(const QString& s) {
  TDateTime r;
  if (!TryStrToDate(s, r))
    throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(s));
  return r;
}

bool TryStrToDateTime(const QString& s, TDateTime& out) {
  QString t = s.trimmed();
  // Only the first space divides date from time, so a time such as "10:00 PM" keeps its own.
  // Without a space the result is midnight.
  int sp = t.indexOf(QLatin1Char(' '));
  if (sp < 0)
    return parseDatePart(t, out);
  TDateTime d, tm;
  if (!parseDatePart(t.left(sp), d) || !TryStrToTime(t.mid(sp + 1), tm))
    return false;
  out = d >= 0 ? d + tm : d - tm;
  return true;
}

TDateTime StrToDateTime(const QString& s) {
  TDateTime r;
  if (!TryStrToDateTime(s, r))
    throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(s));
  return r;
}

// Does not read FormatSettings, so stored text keeps its form when the separators change.
QString DateTimeToISO(TDateTime dt) {
  int y, m, d, h, n, s, z;
  DecodeDateTime(dt, y, m, d, h, n, s, z);
  return QStringLiteral("%1-%2-%3 %4:%5:%6.%7")
      .arg(pad(y, 4), pad(m, 2), pad(d, 2), pad(h, 2), pad(n, 2), pad(s, 2), pad(z, 3));
}

bool TryISOToDateTime(const QString& s, TDateTime& out) {
  // YYYY-MM-DD[ HH:MM[:SS[.zzz]]], also with a "T" between date and time.
  QString t = s.trimmed();
  // The length test comes first because the two index reads need those characters.
  if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-'))
    return false;
  bool ok1, ok2, ok3;
  int y = t.mid(0, 4).toInt(&ok1), m = t.mid(5, 2).toInt(&ok2), d = t.mid(8, 2).toInt(&ok3);
  if (!ok1 || !ok2 || !ok3)
    return false;
  TDateTime date;
  if (!TryEncodeDate(y, m, d, date))
    return false;
  int h = 0, n = 0, sec = 0, z = 0;
  if (t.size() > 10) {
    if (t[10] != QLatin1Char(' ') && t[10] != QLatin1Char('T'))
      return false;
    QString tp = t.mid(11);
    QStringList hm = tp.split(QLatin1Char(':'));
    // Once a time follows the date, hours and minutes are both required; seconds are optional.
    if (hm.size() < 2 || hm.size() > 3)
      return false;
    bool ok;
    h = hm[0].toInt(&ok);
    if (!ok)
      return false;
    n = hm[1].toInt(&ok);
    if (!ok)
      return false;
    if (hm.size() == 3) {
      QString sp = hm[2];
      int dot = sp.indexOf(QLatin1Char('.'));
      if (dot >= 0) {
        // The fraction is read as decimal places: ".25" becomes 250 ms.
        QString ms = sp.mid(dot + 1).left(3);
        while (ms.size() < 3)
          ms += QLatin1Char('0');
        z = ms.toInt(&ok);
        if (!ok)
          return false;
        sp = sp.left(dot);
      }
      sec = sp.toInt(&ok);
      if (!ok)
        return false;
    }
  }
  TDateTime time;
  if (!TryEncodeTime(h, n, sec, z, time))
    return false;
  // Same sign rule as EncodeDateTime, so dates before 1899-12-30 survive a round trip.
  out = date >= 0 ? date + time : date - time;
  return true;
}
