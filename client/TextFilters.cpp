/*
 * Cleans and converts typed text: character filters, Persian and Arabic letter forms, number
 * parsing and wildcard masks. The filters drop what they do not accept instead of raising, and
 * they share one helper that keeps nothing above U+00FF. Text with Persian digits therefore has to
 * go through NormalizePersianChars before a filter, or those digits vanish.
 */
#include "client/TextFilters.h"

#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"

#include <limits>

namespace {

constexpr char16_t Keheh = 0x06A9, ArabicKaf = 0x0643, FarsiYeh = 0x06CC, ArabicYeh = 0x064A;

// Accepts ASCII digits only. QChar::isDigit would also take Persian and Arabic digits, which the
// arithmetic in DigitsToInt cannot handle.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

template <typename Keep>
QString keepIf(const QString& text, Keep keep) {
  QString out;
  out.reserve(text.size());
  // The limit comes before the test, so a character above U+00FF is dropped even when the caller's
  // set contains it.
  for (QChar c : text)
    if (c.unicode() <= 0xFF && keep(c))
      out += c;
  return out;
}

// Separators of both calendars are allowed together, so a filter need not know which calendar a
// date was typed in.
QString separators(bool date, bool time) {
  const TFormatSettings &fs = FormatSettings(), &solar = SolarFormatSettings();
  QString s;
  if (date)
    s += QString(fs.DateSeparator) + solar.DateSeparator;
  if (time)
    s += QString(fs.TimeSeparator) + solar.TimeSeparator;
  return s;
}

}  // namespace

// Persian digits become ASCII (U+06F5 becomes 5), keheh becomes Arabic kaf and the left-to-right
// mark is removed. Farsi yeh is left as it is; ArabicizeKafYeh converts that one.
QString NormalizePersianChars(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == Keheh)
      out += QChar(ArabicKaf);
    else if (u >= 0x06F0 && u <= 0x06F9)
      out += QChar(u - 0x06F0 + '0');
    else if (u != 0x200E)
      out += c;
  }
  return out;
}

QString ArabicizeKafYeh(const QString& text) {
  QString out = text;
  out.replace(QChar(Keheh), QChar(ArabicKaf));
  out.replace(QChar(FarsiYeh), QChar(ArabicYeh));
  return out;
}

// Replaces the Arabic semicolon by the Arabic comma and letters with hamza, or teh marbuta, by
// their plain forms. Each change is one character for one, so the length stays.
QString PrepareForDOSCodePage(const QString& text) {
  QString out = text;
  out.replace(QChar(0x061B), QChar(0x060C));
  out.replace(QChar(0x0623), QChar(0x0627));
  out.replace(QChar(0x0624), QChar(0x0648));
  out.replace(QChar(0x0629), QChar(0x0647));
  return out;
}

AnsiString FixDOSCodePageByte(const AnsiString& text) {
  AnsiString out = text;
  out.replace(char(214), char(143));
  return out;
}

QString KeepCharsInSet(const QString& text, const QString& set) {
  return keepIf(text, [&](QChar c) { return set.contains(c); });
}

QString KeepCodeChars(const QString& text, bool allowWildcards) {
  // With wildcards allowed, both the SQL pair (% and _) and the mask pair (* and ?) are kept.
  const QString set = allowWildcards ? QStringLiteral("/%*?_") : QStringLiteral("/");
  return keepIf(text, [&](QChar c) { return isDigit(c) || set.contains(c); });
}

QString KeepDateTimeChars(const QString& text) {
  const QString set = separators(true, true) + QLatin1Char(' ');
  return keepIf(text, [&](QChar c) { return isDigit(c) || set.contains(c); });
}

QString KeepTimeChars(const QString& text) {
  const QString set = separators(false, true) + QLatin1Char('-');
  return keepIf(text, [&](QChar c) { return isDigit(c) || set.contains(c); });
}

QString KeepDateChars(const QString& text) {
  const QString set = separators(true, false);
  return keepIf(text, [&](QChar c) { return isDigit(c) || set.contains(c); });
}

QString KeepIdentChars(const QString& text) {
  return keepIf(text, [](QChar c) {
    const char16_t u = c.unicode();
    return isDigit(c) || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '$' || u == '_';
  });
}

// A single dropped character makes the two texts differ. A leading digit is accepted, so "1A"
// passes.
bool IsIdentText(const QString& text) { return !text.isEmpty() && KeepIdentChars(text) == text; }

// Skips anything that is not a digit, signs included: "12a3" gives 123 and "-5" gives 5. A result
// of 0 can mean zero, no digits or a number above the int range.
int DigitsToInt(const QString& text) {
  long long v = 0;
  for (QChar c : text) {
    if (!isDigit(c))
      continue;
    v = v * 10 + (c.unicode() - '0');
    // Tested after each digit, so v stays far below the long long limit however long the text is.
    if (v > std::numeric_limits<int>::max())
      return 0;
  }
  return int(v);
}

// A slash counts as the decimal point and grouping commas are dropped: "1,234" gives 12.34 and
// "12/5" gives 0.125. Text that does not parse gives a default Currency.
Currency ParseAmountDiv100(const QString& text) {
  QString kept = KeepCharsInSet(text, QStringLiteral("+-./0123456789"));
  kept.replace(QLatin1Char('/'), QLatin1Char('.'));
  Currency amount;
  if (kept.isEmpty() || !Currency::tryFromString(kept, amount))
    return Currency();
  return amount / int64_t(100);
}

Currency HundredthsToCurr(int64_t value) {
  // Checked before multiplying, because signed overflow is undefined in C++.
  if (value > INT64_MAX / 100 || value < INT64_MIN / 100)
    throw EOverflow(QStringLiteral("Arithmetic overflow"));
  // Currency holds ten-thousandths, so one hundredth is 100 raw units: 1234 becomes raw 123400,
  // which is 12.34.
  return Currency::fromRaw(value * 100);
}

QString FillNumberPattern(const QString& pattern, int64_t value) {
  if (value < 0)
    throw EConvertError(QStringLiteral("'%1' is not a valid code number").arg(value));
  auto isPlaceholder = [](QChar c) {
    return c == QLatin1Char('?') || c == QLatin1Char('_') || c.unicode() == 0x061F;
  };
  int count = 0;
  for (QChar c : pattern)
    count += isPlaceholder(c);
  const QString digits = QString::number(value).rightJustified(count, QLatin1Char('0'));
  QString out = pattern;
  int next = count;
  for (int i = int(out.size()) - 1; i >= 0; --i)
    if (isPlaceholder(out[i]))
      out[i] = digits[--next];
  return out;
}

QString WildcardsToSQL(const QString& text) {
  QString out = text;
  out.replace(QLatin1Char('*'), QLatin1Char('%'));
  out.replace(QLatin1Char('?'), QLatin1Char('_'));
  return out;
}

QString SQLToWildcards(const QString& text) {
  QString out = text;
  out.replace(QLatin1Char('%'), QLatin1Char('*'));
  out.replace(QLatin1Char('_'), QLatin1Char('?'));
  return out;
}

bool MatchWildcard(const QString& text, const QString& mask, QChar oneChar, QChar manyChar) {
  // Without a wildcard the whole text has to equal the mask, case included.
  if (!mask.contains(oneChar) && !mask.contains(manyChar))
    return text == mask;
  // Greedy scan that backs up to the last many-character wildcard: the same
  // answers as trying every split, in time linear in practice.
  qsizetype t = 0, m = 0, starMask = -1, starText = 0;
  while (t < text.size()) {
    // Tested before the literal comparison, so a many-character wildcard in the mask acts as one
    // even where the text holds the same character.
    if (m < mask.size() && mask[m] == manyChar) {
      starMask = m++;
      starText = t;
    } else if (m < mask.size() && (mask[m] == oneChar || mask[m] == text[t])) {
      ++m;
      ++t;
    } else if (starMask >= 0) {
      // Lets the wildcard take one more character and retries. With mask "1*3" and text "1323",
      // the first 3 ends the mask too early; the retries start at 2 and then at the last 3, which
      // matches.
      m = starMask + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  // What is left of the mask must be many-character wildcards only.
  while (m < mask.size() && mask[m] == manyChar)
    ++m;
  return m == mask.size();
}

// Doubles each quote for use inside a quoted SQL literal; the surrounding quotes are left to the
// caller.
QString EscapeSQLQuotes(const QString& text) {
  QString out = text;
  out.replace(QLatin1Char('\''), QStringLiteral("''"));
  return out;
}
