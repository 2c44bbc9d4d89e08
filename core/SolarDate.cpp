/*
 * Converts between solar dates and day numbers by arithmetic on a 33-year leap cycle, and sets up
 * the format records the text routines use. Encoding adds the days of the earlier years and
 * months; decoding divides them out again, and the year, month and increment functions are built
 * on these two. There is no year 0 and no day 0: the day before day 1 is -1. InitDateFormats must
 * run before ChristianPersianFormatSettings is first called, because that record copies the global
 * settings once.
 */
#include "core/SolarDate.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"

#include <QLocale>
#include <cmath>

namespace {

constexpr long long CycleDays = 12053;    // 33 years, 8 of them leap
// Counting starts after year 22 because a regular run of leap years, every fourth one, begins
// there. Years 1, 5, 9, 13, 17 and 22 are leap, so 22 * 365 + 6 = 8036.
constexpr long long Year22End = 8036;     // the last day of year 22
constexpr long long FourYears = 1461;
constexpr long long LastStretch = 10227;  // seven four-year groups

// The first index is the result of IsSolarLeapYear; only the twelfth month differs.
const int MonthDays[2][12] = {{31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 29},
                              {31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 30}};

QChar savedDecimalSeparator = QLatin1Char('.');

}  // namespace

void InitDateFormats() {
  savedDecimalSeparator = QLocale::system().decimalPoint().at(0);
  SetProgramFormatSettings();
  TFormatSettings& fs = FormatSettings();
  const TFormatSettings english;
  fs.ShortMonthNames = english.ShortMonthNames;
  fs.LongMonthNames = english.LongMonthNames;
  fs.ShortDayNames = english.ShortDayNames;
  fs.LongDayNames = english.LongDayNames;
  fs.TimeAMString = QStringLiteral("am");
  fs.TimePMString = QStringLiteral("pm");
  fs.DecimalSeparator = QLatin1Char('.');
  fs.DateSeparator = QLatin1Char('/');
  fs.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
  fs.TimeSeparator = QLatin1Char(':');
}

QChar LocaleDecimalSeparator() { return savedDecimalSeparator; }

const TFormatSettings& SolarFormatSettings() {
  static const TFormatSettings solar = [] {
    TFormatSettings fs;
    fs.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
    fs.LongDateFormat = QStringLiteral("dddd d mmmm yyyy");
    fs.ShortTimeFormat = QStringLiteral("h:nn");
    fs.LongTimeFormat = QStringLiteral("h:n:s am/pm");
    fs.TimeAMString = QStringLiteral("صبح");
    fs.TimePMString = QStringLiteral("عصر");
    fs.DateSeparator = QLatin1Char('/');
    fs.TimeSeparator = QLatin1Char(':');
    fs.ThousandSeparator = QLatin1Char(',');
    fs.DecimalSeparator = QLatin1Char('.');
    fs.LongMonthNames = {QStringLiteral("فروردين"), QStringLiteral("ارديبهشت"),
                         QStringLiteral("خرداد"),   QStringLiteral("تير"),
                         QStringLiteral("مرداد"),   QStringLiteral("شهريور"),
                         QStringLiteral("مهر"),     QStringLiteral("آبان"),
                         QStringLiteral("آذر"),     QStringLiteral("دي"),
                         QStringLiteral("بهمن"),    QStringLiteral("اسفند")};
    fs.ShortMonthNames = fs.LongMonthNames;
    // Saturday comes first, so that SolarDayOfWeek minus 1 is the index.
    fs.ShortDayNames = {QStringLiteral("ش"), QStringLiteral("ي"), QStringLiteral("د"),
                        QStringLiteral("س"), QStringLiteral("چ"), QStringLiteral("پ"),
                        QStringLiteral("ج")};
    fs.LongDayNames = {QStringLiteral("شنبه"),     QStringLiteral("يكشنبه"),
                       QStringLiteral("دوشنبه"),   QStringLiteral("سه شنبه"),
                       QStringLiteral("چهارشنبه"), QStringLiteral("پنجشنبه"),
                       QStringLiteral("جمعه")};
    return fs;
  }();
  return solar;
}

const TFormatSettings& ChristianPersianFormatSettings() {
  static const TFormatSettings persian = [] {
    // A copy taken at the first call; later changes of the global settings do not reach it.
    TFormatSettings fs = FormatSettings();
    fs.LongMonthNames = {QStringLiteral("ژانويه"), QStringLiteral("فوريه"), QStringLiteral("مارس"),
                         QStringLiteral("آوريل"),  QStringLiteral("مه"),    QStringLiteral("ژوئن"),
                         QStringLiteral("ژوئيه"),  QStringLiteral("اوت"),   QStringLiteral("سپتامبر"),
                         QStringLiteral("اكتبر"),  QStringLiteral("نوامبر"), QStringLiteral("دسامبر")};
    fs.ShortMonthNames = fs.LongMonthNames;
    // Sunday first, as the Christian settings count the days.
    const QStringList& solar = SolarFormatSettings().LongDayNames;  // Saturday first
    fs.LongDayNames = solar.mid(1) + solar.mid(0, 1);
    fs.ShortDayNames = SolarFormatSettings().ShortDayNames.mid(1) + SolarFormatSettings().ShortDayNames.mid(0, 1);
    fs.TimeAMString = SolarFormatSettings().TimeAMString;
    fs.TimePMString = SolarFormatSettings().TimePMString;
    return fs;
  }();
  return persian;
}

const QStringList& LunarMonthNames() {
  static const QStringList names = {
      QStringLiteral("محرم"),        QStringLiteral("صفر"),          QStringLiteral("ربيعالاول"),
      QStringLiteral("ربيعالثاني"),  QStringLiteral("جماديالاول"),   QStringLiteral("جماديالثاني"),
      QStringLiteral("رجب"),         QStringLiteral("شعبان"),        QStringLiteral("رمضان"),
      QStringLiteral("شوال"),        QStringLiteral("ذيقعده"),       QStringLiteral("ذيحجه")};
  return names;
}

// A time before the zero day is turned round here: -1.25, six o'clock on day -1, becomes
// 466699.25, whose fraction counts forward like that of any other solar number.
double DateTimeToSolar(TDateTime x) {
  if (x >= 0)
    return x + SolarDateDelta;
  // A negative TDateTime counts its time forward from midnight of its day.
  const double day = std::trunc(x);
  return day + SolarDateDelta + (day - x);
}

TDateTime SolarToDateTime(double s) {
  const double day = std::floor(s) - SolarDateDelta;
  const double time = s - std::floor(s);
  return day >= 0 ? day + time : day - time;
}

// Years below 1 move up by one to close the gap at year 0. In each cycle the remainders 0, 4, ...
// 28 are leap and 32 is not, which puts five years between two leap years once per cycle: 1403
// gives 1381 % 33 = 28 and is leap, 1407 gives 32 and is not, 1408 gives 0 and is.
bool IsSolarLeapYear(int year) {
  const long long y = year < 1 ? (long long)year + 1 : year;
  long long r = (y - 22) % 33;
  if (r < 0)
    r += 33;
  return r % 4 == 0 && r != 32;
}

int SolarDaysInMonth(int year, int month) {
  if (month < 1 || month > 12)
    return 0;
  return MonthDays[IsSolarLeapYear(year)][month - 1];
}

// For a positive year, the day number of its last day: 1403 gives 41 cycles and remainder 28, so
// 41 * 12053 + 8036 + 7 * 1461 = 512436. For a negative year the remainder is lowered by one, so
// the result counts the days before that year instead: -1 gives -365.
long long SolarDaysThroughYear(int year) {
  const bool neg = year < 0;
  const long long y = year < 1 ? (long long)year + 1 : year;
  const long long t = y - 22;
  long long r = t % 33;
  long long e = (t / 33) * CycleDays + Year22End;
  if (neg)
    --r;
  if (r < 0) {
    r += 33;
    e -= CycleDays;
  }
  // Eight four-year groups would make 11688 days, but year 32 of the cycle has no leap day.
  if (r == 32)
    return e + 11687;
  return e + (r / 4) * FourYears + (r % 4) * 365;
}

bool TryEncodeSolarDate(int year, int month, int day, double& s) {
  if (year == 0 || month < 1 || month > 12 || day < 1)
    return false;
  const int* lengths = MonthDays[IsSolarLeapYear(year)];
  if (day > lengths[month - 1])
    return false;
  long long n = day;
  for (int i = 0; i < month - 1; ++i)
    n += lengths[i];
  // Year 1 has nothing before it. The extra 1 for negative years skips day 0: the first day of
  // year -1 is 1 - 365 - 1 = -365 and its last, the 365th, is -1.
  if (year > 1)
    n += SolarDaysThroughYear(year - 1);
  else if (year < 0)
    n += SolarDaysThroughYear(year) - 1;
  s = double(n);
  return true;
}

double EncodeSolarDate(int year, int month, int day) {
  double s;
  if (!TryEncodeSolarDate(year, month, day, s))
    throw EConvertError(QStringLiteral("Invalid argument to date encode"));
  return s;
}

// Inverse of the encoding, ignoring the fraction. Day 512437 leaves 504400 after year 22, which is
// 41 cycles and 10227 days; that is seven full groups and no rest, so the year is 23 + 1353 + 28 =
// 1404, first day.
void DecodeSolarDate(double s, int& year, int& month, int& day) {
  long long n = (long long)std::floor(s);
  if (n == 0) {
    year = month = day = 0;
    return;
  }
  long long k = 0;
  if (n <= Year22End) {
    // Move forward by whole cycles into the range where the rule starts.
    k = (Year22End - n) / CycleDays + 1;
    if (n < 0)
      ++n;  // there is no day 0
    n += k * CycleDays;
  }
  long long y = 23;
  const long long q1 = (n - Year22End - 1) / CycleDays;
  const long long r1 = (n - Year22End - 1) % CycleDays;
  y += 33 * q1;
  // Past the seventh group the cycle ends with five years, of which only the fifth is leap.
  const bool lastStretch = r1 > LastStretch;
  long long q2 = r1 / FourYears, r2 = r1 % FourYears;
  // Days beyond an eighth group still belong to that five-year stretch, so they are folded back
  // into group seven.
  if (q2 == 8) {
    q2 = 7;
    r2 += FourYears;
  }
  y += 4 * q2;
  long long q3 = r2 / 365, r3 = r2 % 365;
  // A remainder of 0 here is day 366 of a leap year, not the first day of the next year. In the
  // last stretch a quotient of 4 is a true first day, since the four years before it are ordinary.
  if (r3 == 0 && (q3 == 5 || (q3 == 4 && !lastStretch))) {
    --q3;
    r3 = 365;
  }
  y += q3 - 33 * k;
  if (y < 1)
    --y;
  year = int(y);
  const int* lengths = MonthDays[IsSolarLeapYear(year)];
  int m = 1;
  while (m < 12 && r3 >= lengths[m - 1]) {
    r3 -= lengths[m - 1];
    ++m;
  }
  month = m;
  day = int(r3) + 1;
}

int SolarYearOf(double s) {
  int y, m, d;
  DecodeSolarDate(s, y, m, d);
  return y;
}

int SolarMonthOf(double s) {
  int y, m, d;
  DecodeSolarDate(s, y, m, d);
  return m;
}

int SolarDayOf(double s) {
  int y, m, d;
  DecodeSolarDate(s, y, m, d);
  return d;
}

int SolarDayOfWeek(double s) {
  // Counted from the whole day so that days before year 1 stay in 1..7.
  long long r = ((long long)std::floor(s) - 3) % 7;
  if (r < 0)
    r += 7;
  return int(r) + 1;
}

double SolarToday() { return DateTimeToSolar(Date()); }
double SolarNow() { return DateTimeToSolar(Now()); }
int CurrentSolarYear() { return SolarYearOf(SolarToday()); }

// The day is cut to the length of the target month: day 31 of month 6 plus one month gives day 30
// of month 7. The time of day is kept. Day number 0 raises EConvertError, as its day stays 0.
double IncSolarMonth(int months, double s) {
  int y, m, d;
  DecodeSolarDate(s, y, m, d);
  y += months / 12;
  m += months % 12;
  if (m > 12) {
    ++y;
    m -= 12;
  } else if (m < 1) {
    --y;
    m += 12;
  }
  d = std::min(d, SolarDaysInMonth(y, m));
  return EncodeSolarDate(y, m, d) + (s - std::floor(s));
}

double IncSolarYear(int years, double s) { return IncSolarMonth(years * 12, s); }

double StartOfSolarYear(int year) { return EncodeSolarDate(year, 1, 1); }

double EndOfSolarYear(int year) { return EncodeSolarDate(year, 12, SolarDaysInMonth(year, 12)); }

double StartOfTheSolarYear(double s) { return StartOfSolarYear(SolarYearOf(s)); }

double EndOfTheSolarYear(double s) { return EndOfSolarYear(SolarYearOf(s)); }

int SolarDayOfYear(double s) { return int(std::trunc(s - StartOfTheSolarYear(s) + 1)); }
