// Text forms of solar dates, times and durations.
#include "core/SolarDate.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"

#include <cmath>

namespace {

constexpr int MaxSolarText = 256;
constexpr int MaxDurationText = 512;
constexpr long long MSecsPerDayInt = 86400000;

// The sign is not counted in the width: -5 at width 2 gives "-05".
QString pad(long long v, int width) {
  QString t = QString::number(v < 0 ? -v : v).rightJustified(width, QLatin1Char('0'));
  return v < 0 ? QLatin1Char('-') + t : t;
}

// Time of day of a fraction in [0, 1), rounded to the millisecond.
void decodeFraction(double frac, int& h, int& n, int& sec, int& ms) {
  long long t = std::llround(frac * MSecsPerDayInt);
  // Rounding can reach a full day; the last millisecond is kept instead, because the date was
  // already taken from the whole part and would not move on with a 24:00.
  if (t >= MSecsPerDayInt)
    t = MSecsPerDayInt - 1;
  if (t < 0)
    t = 0;
  ms = int(t % 1000);
  t /= 1000;
  sec = int(t % 60);
  t /= 60;
  n = int(t % 60);
  h = int(t / 60);
}

// Length of the run of one letter from i, ignoring case; i must lie inside the format. The run
// length selects the form of a specifier.
int runLength(const QString& f, int i) {
  const QChar c = f[i].toLower();
  int k = i;
  while (k < f.size() && f[k].toLower() == c)
    ++k;
  return k - i;
}

bool startsWithCI(const QString& f, int i, const char* word) {
  return f.mid(i, int(strlen(word))).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isQuote(QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); }

// Copies a quoted literal starting at i; returns the index after it.
int copyQuoted(const QString& f, int i, QString& out) {
  const QChar q = f[i];
  // An unclosed literal runs to the end of the format. The returned index may then be one past the
  // size, so callers must compare with "<" before reading on.
  int end = f.indexOf(q, i + 1);
  if (end < 0)
    end = f.size();
  out += f.mid(i + 1, end - i - 1);
  return end + 1;
}

// Whether an am/pm specifier stands after position i before the next "h".
bool ampmFollows(const QString& f, int i) {
  // Quoted text is skipped, so letters in a literal do not switch the hour to the 12-hour form.
  // The search ends at the next "h", because a marker behind that one belongs to it.
  while (i < f.size()) {
    const QChar c = f[i];
    if (isQuote(c)) {
      const int end = f.indexOf(c, i + 1);
      if (end < 0)
        return false;
      i = end + 1;
      continue;
    }
    if (c.toLower() == QLatin1Char('h'))
      return false;
    if (startsWithCI(f, i, "am/pm") || startsWithCI(f, i, "a/p") || startsWithCI(f, i, "ampm"))
      return true;
    ++i;
  }
  return false;
}

struct SolarParts {
  int year, month, day, dow;
  int hour, minute, second, msec;
};

// Writes the format specifier by specifier. Specifiers that stand for a whole format call this
// again one level deeper, and level 2 expands no further, so formats that refer to each other
// cannot recurse without end. A month or weekday of 0 has no name and writes nothing.
void appendSolar(QString& out, const QString& f, const SolarParts& p, int level) {
  const TFormatSettings& fs = SolarFormatSettings();
  QChar lastLetter;
  int i = 0;
  auto nested = [&](const QString& format) {
    if (level < 2)
      appendSolar(out, format, p, level + 1);
  };
  while (i < f.size() && out.size() < MaxSolarText) {
    const QChar c = f[i];
    if (isQuote(c)) {
      i = copyQuoted(f, i, out);
      continue;
    }
    QChar token = c.toLower();
    if (token.isLetter() && token.unicode() < 128) {
      // An "m" whose last preceding letter specifier was "h" means minutes: in "hh:mm dd/mm" the
      // first is the minute and the second the month. Literals and separators between them do not
      // count.
      if (token == QLatin1Char('m') && lastLetter == QLatin1Char('h'))
        token = QLatin1Char('n');
      lastLetter = token;
    }
    const int k = runLength(f, i);
    switch (token.unicode()) {
      case 'y':
        // One or two letters give the year within its century, so 1403 becomes "03"; longer runs
        // give at least four digits.
        out += k <= 2 ? pad(p.year % 100, 2) : pad(p.year, 4);
        i += k;
        break;
      case 'm':
        if (k <= 2)
          out += k == 1 ? QString::number(p.month) : pad(p.month, 2);
        else
          out += (k == 3 ? fs.ShortMonthNames : fs.LongMonthNames).value(p.month - 1);
        i += k;
        break;
      case 'd':
        if (k <= 2)
          out += k == 1 ? QString::number(p.day) : pad(p.day, 2);
        else if (k == 3)
          out += fs.ShortDayNames.value(p.dow - 1);
        else if (k == 4)
          out += fs.LongDayNames.value(p.dow - 1);
        else
          nested(k == 5 ? fs.ShortDateFormat : fs.LongDateFormat);
        i += k;
        break;
      case 'h': {
        int h = p.hour;
        if (ampmFollows(f, i + k)) {
          // Hours 0 and 12 both show as 12, and 13 as 1.
          h %= 12;
          if (h == 0)
            h = 12;
        }
        out += k == 1 ? QString::number(h) : pad(h, 2);
        i += k;
        break;
      }
      case 'n':
        out += k == 1 ? QString::number(p.minute) : pad(p.minute, 2);
        i += k;
        break;
      case 's':
        out += k == 1 ? QString::number(p.second) : pad(p.second, 2);
        i += k;
        break;
      case 't':
        nested(k == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat);
        i += k;
        break;
      case 'a':
        // The longer spellings are tested before those they contain: "aaa" would also match the
        // start of "aaaa" and leave one letter behind. An "a" that starts none of them is copied
        // as text.
        if (startsWithCI(f, i, "am/pm")) {
          out += p.hour < 12 ? QStringLiteral("صبح") : QStringLiteral("عصر");
          i += 5;
        } else if (startsWithCI(f, i, "a/p")) {
          out += p.hour < 12 ? QStringLiteral("ص") : QStringLiteral("ع");
          i += 3;
        } else if (startsWithCI(f, i, "ampm")) {
          out += p.hour < 12 ? fs.TimeAMString : fs.TimePMString;
          i += 4;
        } else if (startsWithCI(f, i, "aaaa")) {
          out += fs.LongDayNames.value(p.dow - 1);
          i += 4;
        } else if (startsWithCI(f, i, "aaa")) {
          out += fs.ShortDayNames.value(p.dow - 1);
          i += 3;
        } else {
          out += c;
          ++i;
        }
        break;
      case 'c':
        if (level < 2) {
          // The time goes before the date and is left out when hour, minute and second are all 0,
          // so a plain date shows no midnight. Milliseconds alone do not bring it back.
          if (p.hour || p.minute || p.second) {
            appendSolar(out, fs.LongTimeFormat, p, level + 1);
            out += QLatin1Char(' ');
          }
          appendSolar(out, fs.ShortDateFormat, p, level + 1);
        }
        ++i;
        break;
      case '/':
        out += fs.DateSeparator;
        ++i;
        break;
      case ':':
        out += fs.TimeSeparator;
        ++i;
        break;
      default:
        out += c;
        ++i;
    }
  }
}

// Reads numbers, separators and words of a date or time text.
class Scanner {
 public:
  // Keeps a reference to the text, which must outlive the scanner.
  explicit Scanner(const QString& text) : t_(text) {}

  void skipBlanks() {
    while (pos_ < t_.size() && t_[pos_] == QLatin1Char(' '))
      ++pos_;
  }
  bool atEnd() {
    skipBlanks();
    return pos_ >= t_.size();
  }
  // Digits while the value stays below `limit` before the next digit.
  bool number(long long& value, int& digits, long long limit = 1000) {
    // The limit is checked before a digit is added, so the default of 1000 lets 1403 through and
    // stops there; a fifth digit stays unread and makes the caller's next step fail. Leading zeros
    // count as digits but do not use up the limit.
    skipBlanks();
    value = 0;
    digits = 0;
    while (pos_ < t_.size() && t_[pos_] >= QLatin1Char('0') && t_[pos_] <= QLatin1Char('9') &&
           value < limit) {
      value = value * 10 + (t_[pos_].unicode() - '0');
      ++digits;
      ++pos_;
    }
    return digits > 0;
  }
  bool number(int& value) {
    long long v;
    int digits;
    if (!number(v, digits))
      return false;
    value = int(v);
    return true;
  }
  // Consumes the separator with the blanks before it, or leaves the position untouched, so that
  // callers can try one alternative after another.
  bool separator(QChar sep) {
    const int save = pos_;
    skipBlanks();
    if (pos_ < t_.size() && t_[pos_] == sep) {
      ++pos_;
      return true;
    }
    pos_ = save;
    return false;
  }
  bool word(const QString& w) {
    const int save = pos_;
    skipBlanks();
    // An empty word would match everywhere without moving on, so it is refused. The comparison is
    // case-sensitive.
    if (!w.isEmpty() && t_.mid(pos_, w.size()) == w) {
      pos_ += w.size();
      return true;
    }
    pos_ = save;
    return false;
  }

 private:
  const QString& t_;
  int pos_ = 0;
};

enum class DateOrder { MDY, DMY, YMD };

// The first year, month or day letter of the format decides the order; without one the year comes
// first.
DateOrder dateOrder(const QString& format) {
  for (QChar c : format) {
    switch (c.toUpper().unicode()) {
      case 'E':
      case 'Y':
        return DateOrder::YMD;
      case 'M':
        return DateOrder::MDY;
      case 'D':
        return DateOrder::DMY;
      default:
        break;
    }
  }
  return DateOrder::YMD;
}

// Reads a full date, or two numbers as month and day of the current year: with the year-first
// format "3/15" is day 15 of month 3. The text after the date is left for the caller to check, and
// s is set only on success.
bool scanSolarDate(Scanner& sc, double& s) {
  const TFormatSettings& fs = SolarFormatSettings();
  const QChar sep = fs.DateSeparator;
  long long n1, n2, n3;
  int d1, d2, d3;
  if (!sc.number(n1, d1) || !sc.separator(sep) || !sc.number(n2, d2))
    return false;
  const DateOrder order = dateOrder(fs.ShortDateFormat);
  long long y, m, d;
  int yearDigits;
  if (sc.separator(sep)) {
    if (!sc.number(n3, d3))
      return false;
    switch (order) {
      case DateOrder::MDY:
        m = n1, d = n2, y = n3, yearDigits = d3;
        break;
      case DateOrder::DMY:
        d = n1, m = n2, y = n3, yearDigits = d3;
        break;
      default:
        y = n1, m = n2, d = n3, yearDigits = d1;
    }
    // What counts is the number of digits typed, not the value: in a year of the 1400s "03"
    // becomes 1403, while "0003" stays year 3 and is refused below as too early.
    if (yearDigits <= 2)
      y += CurrentSolarYear() / 100 * 100;
  } else {
    y = CurrentSolarYear();
    if (order == DateOrder::DMY)
      d = n1, m = n2;
    else
      m = n1, d = n2;
  }
  // One more separator may stand between a full date and the time after it.
  sc.separator(sep);
  sc.skipBlanks();
  double v;
  if (!TryEncodeSolarDate(int(y), int(m), int(d), v) || v < EarliestSolarDate)
    return false;
  s = v;
  return true;
}

// Reads the rest of the text as a time: an hour, then optional minutes and seconds, with a
// half-day marker before or after but not both, since a second one is left unread and fails the
// end test. A separator must be followed by a number, so "8:" is refused.
bool scanSolarTime(Scanner& sc, double& t) {
  const TFormatSettings& fs = SolarFormatSettings();
  enum { None, AM, PM } marker = None;
  auto readMarker = [&] {
    if (sc.word(fs.TimeAMString) || sc.word(QStringLiteral("صبح")))
      marker = AM;
    else if (sc.word(fs.TimePMString) || sc.word(QStringLiteral("عصر")))
      marker = PM;
  };
  readMarker();
  const bool markerFirst = marker != None;
  int h = 0, n = 0, sec = 0;
  if (!sc.number(h))
    return false;
  if (sc.separator(fs.TimeSeparator)) {
    if (!sc.number(n))
      return false;
    if (sc.separator(fs.TimeSeparator) && !sc.number(sec))
      return false;
  }
  if (!markerFirst)
    readMarker();
  if (marker != None) {
    // With a marker the hour must be 1 to 12. Setting 12 to 0 first makes 12 in the morning hour 0
    // and 12 in the afternoon hour 12.
    if (h < 1 || h > 12)
      return false;
    if (h == 12)
      h = 0;
    if (marker == PM)
      h += 12;
  }
  if (!sc.atEnd())
    return false;
  return TryEncodeTime(h, n, sec, 0, t);
}

[[noreturn]] void raiseConvert(const char* pattern, const QString& text) {
  throw EConvertError(QString::fromUtf8(pattern).arg(text));
}

// A duration has no half days, and appendDuration would read each "m" of the marker as minutes.
QString removeAmPm(QString f) {
  f.remove(QStringLiteral("am/pm"), Qt::CaseInsensitive);
  f.remove(QStringLiteral("ampm"), Qt::CaseInsensitive);
  return f;
}

bool hasDaySpecifier(const QString& f) {
  for (int i = 0; i < f.size(); ++i) {
    if (isQuote(f[i])) {
      const int end = f.indexOf(f[i], i + 1);
      // An unclosed literal takes up the rest of the format, so no specifier can follow.
      if (end < 0)
        return false;
      i = end;
    } else if (f[i].toLower() == QLatin1Char('d')) {
      return true;
    }
  }
  return false;
}

struct DurationParts {
  long long days, hours;
  int minutes, seconds, msecs;
};

// Works like appendSolar, but both "m" and "n" are minutes here, as a duration has no months. The
// time separator comes from the caller's settings.
void appendDuration(QString& out, const QString& f, const TFormatSettings& settings,
                    const DurationParts& p, int level) {
  int i = 0;
  while (i < f.size() && out.size() < MaxDurationText) {
    const QChar c = f[i];
    if (isQuote(c)) {
      i = copyQuoted(f, i, out);
      continue;
    }
    const int k = runLength(f, i);
    switch (c.toLower().unicode()) {
      case 'd':
        out += k == 1 ? QString::number(p.days) : pad(p.days, 2);
        i += k;
        break;
      case 'h':
        out += k == 1 ? QString::number(p.hours) : pad(p.hours, 2);
        i += k;
        break;
      case 'm':
      case 'n':
        out += k == 1 ? QString::number(p.minutes) : pad(p.minutes, 2);
        i += k;
        break;
      case 's':
        out += k == 1 ? QString::number(p.seconds) : pad(p.seconds, 2);
        i += k;
        break;
      case 'z':
        // One or two letters write the milliseconds unpadded, three or more pad them to three
        // digits: 7 becomes "7" or "007".
        out += k < 3 ? QString::number(p.msecs) : pad(p.msecs, 3);
        i += k;
        break;
      case 't':
        if (level < 2)
          appendDuration(out, removeAmPm(k == 1 ? settings.ShortTimeFormat : settings.LongTimeFormat),
                         settings, p, level + 1);
        i += k;
        break;
      case ':':
        out += settings.TimeSeparator;
        ++i;
        break;
      default:
        out += c;
        ++i;
    }
  }
}

}  // namespace

QString FormatSolarDateTime(const QString& format, double s) {
  SolarParts p;
  DecodeSolarDate(s, p.year, p.month, p.day);
  p.dow = SolarDayOfWeek(s);
  // Floor rather than truncation, to agree with DecodeSolarDate: the fraction then counts forward
  // from midnight for negative day numbers too.
  decodeFraction(s - std::floor(s), p.hour, p.minute, p.second, p.msec);
  QString out;
  appendSolar(out, format.isEmpty() ? QStringLiteral("c") : format, p, 0);
  // The loop tests the length only between specifiers, so the last piece can go over the limit and
  // is cut here.
  return out.left(MaxSolarText);
}

QString SolarDateTimeToStr(double s) { return FormatSolarDateTime(QStringLiteral("c"), s); }
QString SolarDateToStr(double s) { return FormatSolarDateTime(SolarFormatSettings().ShortDateFormat, s); }
QString SolarTimeToStr(double s) { return FormatSolarDateTime(SolarFormatSettings().LongTimeFormat, s); }

// The date must be the whole text apart from blanks. On failure s keeps its old value.
bool TryStrToSolarDate(const QString& text, double& s) {
  Scanner sc(text);
  double v;
  if (!scanSolarDate(sc, v) || !sc.atEnd())
    return false;
  s = v;
  return true;
}

double StrToSolarDate(const QString& text) {
  double s;
  if (!TryStrToSolarDate(text, s))
    raiseConvert("'%1' به عنوان تاريخ قابل قبول نيست", text);
  return s;
}

bool TryStrToSolarTime(const QString& text, double& t) {
  Scanner sc(text);
  return scanSolarTime(sc, t);
}

double StrToSolarTime(const QString& text) {
  double t;
  if (!TryStrToSolarTime(text, t))
    raiseConvert("'%1' به عنوان زمان قابل قبول نيست", text);
  return t;
}

bool TryStrToSolarDateTime(const QString& text, double& s) {
  Scanner sc(text);
  double date, time = 0;
  if (!scanSolarDate(sc, date))
    return false;
  // A date alone means midnight. scanSolarTime checks the end of the text itself, so no further
  // test is needed.
  if (!sc.atEnd() && !scanSolarTime(sc, time))
    return false;
  s = date >= 0 ? date + time : date - time;
  return true;
}

double StrToSolarDateTime(const QString& text) {
  double s;
  if (!TryStrToSolarDateTime(text, s))
    raiseConvert("'%1' به عنوان تركيب تاريخ و زمان قابل قبول نيست", text);
  return s;
}

bool TryTextToDate(const QString& text, TDateTime& x) {
  TDateTime v;
  if (!TryStrToDate(text, v) || v < EarliestDate)
    return false;
  x = v;
  return true;
}

TDateTime TextToDate(const QString& text) {
  TDateTime x;
  if (!TryTextToDate(text, x))
    raiseConvert("'%1' به عنوان تاريخ قابل قبول نيست", text);
  return x;
}

bool TryTextToDateTime(const QString& text, TDateTime& x) {
  TDateTime v;
  // On a negative day the time makes the number smaller: six o'clock on the earliest day is
  // -53688.25. Comparing the whole part keeps the times of that day from being refused.
  if (!TryStrToDateTime(text, v) || std::trunc(v) < EarliestDate)
    return false;
  x = v;
  return true;
}

TDateTime TextToDateTime(const QString& text) {
  TDateTime x;
  if (!TryTextToDateTime(text, x))
    raiseConvert("'%1' به عنوان تركيب تاريخ و زمان قابل قبول نيست", text);
  return x;
}

// The sign is dropped, and callers must add it themselves. Hours do not wrap at 24: 1.5 gives 36
// hours.
void DecodeDuration(double x, long long& hours, int& minutes, int& seconds, int& msecs) {
  // Whole milliseconds first, so that a value a hair below a whole hour does
  // not show as 60 minutes.
  long long t = std::llround(std::fabs((long double)x) * MSecsPerDayInt);
  msecs = int(t % 1000);
  t /= 1000;
  seconds = int(t % 60);
  t /= 60;
  minutes = int(t % 60);
  hours = t / 60;
}

QString FormatDuration(const QString& format, const TFormatSettings& settings, double x) {
  QString f = removeAmPm(format.isEmpty() ? settings.LongTimeFormat : format);
  DurationParts p;
  DecodeDuration(x, p.hours, p.minutes, p.seconds, p.msecs);
  p.days = 0;
  // Only a day specifier splits the hours into days: 1.5 shows as 1 day and 12 hours with one and
  // as 36 hours without.
  if (hasDaySpecifier(f)) {
    p.days = p.hours / 24;
    p.hours %= 24;
  }
  QString out;
  appendDuration(out, f, settings, p, 0);
  out = out.left(MaxDurationText);
  // The sign goes before the finished text and is not part of its length limit.
  return x < 0 ? QLatin1Char('-') + out : out;
}

QString DurationToStr(const TFormatSettings& settings, double x) {
  return FormatDuration(settings.LongTimeFormat, settings, x);
}

// Accepts hours alone, or with minutes, seconds and a part after the decimal separator. Hours may
// pass 24 but minutes and seconds may not pass 59. "-36:30" splits into one day and 12:30, about
// 1.5208, and is negated at the end.
bool TryStrToDuration(const QString& text, double& x, const TFormatSettings& settings) {
  Scanner sc(text);
  // The sign is kept apart from the hours, because in "-0:30" the hour value 0 could not carry it.
  const bool negative = sc.separator(QLatin1Char('-'));
  long long hours, minutes = 0, seconds = 0, msecs = 0;
  int digits;
  // This limit lets a value grow to nine digits, which still fits an int.
  if (!sc.number(hours, digits, 100000000))
    return false;
  if (sc.separator(settings.TimeSeparator)) {
    if (!sc.number(minutes, digits, 100000000))
      return false;
    if (sc.separator(settings.TimeSeparator)) {
      if (!sc.number(seconds, digits, 100000000))
        return false;
      if (sc.separator(settings.DecimalSeparator) && !sc.number(msecs, digits, 100000000))
        return false;
    }
  }
  if (!sc.atEnd())
    return false;
  TDateTime time;
  // The ranges are tested before the values are passed on as int.
  if (minutes > 59 || seconds > 59 || msecs > 999 ||
      !TryEncodeTime(int(hours % 24), int(minutes), int(seconds), int(msecs), time))
    return false;
  const double v = double(hours / 24) + time;
  x = negative ? -v : v;
  return true;
}

double StrToDuration(const QString& text, const TFormatSettings& settings) {
  double x;
  if (!TryStrToDuration(text, x, settings))
    raiseConvert("'%1' به عنوان \"مدت\" قابل قبول نيست", text);
  return x;
}
