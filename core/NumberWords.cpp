/*
 * Turns numbers into words by splitting them into groups of three digits, and into Roman and abjad
 * numerals from fixed letter tables. A real number is cut into a whole part and a scaled fraction,
 * both read as integers, so IntToWords does the wording for either kind. The language is chosen by
 * picking one of two constant word tables. Nothing is kept between calls, and a number that cannot
 * be worded raises ERangeError, while the numeral functions answer with a text instead.
 */
#include "core/NumberWords.h"

#include "platform/rtl/Exception.h"

#include <algorithm>
#include <cmath>

namespace {

// The digit is the index, and entry 0 of each row is empty so that a zero digit adds nothing. The
// teens row begins with eleven at index 1; ten itself is tens[1]. The spaces around a scale word
// belong to the word.
struct Words {
  const char* ones[10];
  const char* tens[10];
  const char* teens[10];
  const char* hundreds[10];
  const char *zero, *minus, *billion, *andWord, *point;
  const char* scales[4];
};

const Words Persian = {
    {"", "يك", "دو", "سه", "چهار", "پنج", "شش", "هفت", "هشت", "نه"},
    {"", "ده", "بيست", "سي", "چهل", "پنجاه", "شصت", "هفتاد", "هشتاد", "نود"},
    {"", "يازده", "دوازده", "سيزده", "چهارده", "پانزده", "شانزده", "هفده", "هجده", "نوزده"},
    {"", "يكصد", "دويست", "سيصد", "چهارصد", "پانصد", "ششصد", "هفتصد", "هشتصد", "نهصد"},
    "صفر", "منفي", "ميليارد", "و", "مميز",
    {"", " هزار ", " ميليون ", " ميليارد "},
};

const Words English = {
    {"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"},
    {"", "Ten", "Twenty", "Thirty", "Fourty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"},
    {"", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"},
    {"", "One Hundred", "Two Hundred", "Three Hundred", "Four Hundred", "Five Hundred", "Six Hundred",
     "Seven Hundred", "Eight Hundred", "Nine Hundred"},
    "Zero", "Minus", "Billion", "and", "point",
    {"", " Thousand ", " Million ", " Billion "},
};

QString w(const char* s) { return QString::fromUtf8(s); }

// 0..999; empty for 0.
QString groupWords(const Words& t, bool persian, int g) {
  // 342 in English gives "Three Hundred", " and ", "Forty"-place word, a space and "Two". A rest
  // of 10 falls through to the tens row, since the teens row covers only 11 to 19.
  QString out;
  const int rest = g % 100;
  if (g >= 100) {
    out += w(t.hundreds[g / 100]);
    if (rest)
      out += QLatin1Char(' ') + w(t.andWord) + QLatin1Char(' ');
  }
  if (rest > 10 && rest < 20)
    return out + w(t.teens[rest - 10]);
  if (rest >= 10) {
    out += w(t.tens[rest / 10]);
    if (rest % 10)
      out += persian ? QStringLiteral(" و ") : QStringLiteral(" ");
  }
  return out + w(t.ones[rest % 10]);
}

}  // namespace

QString IntToWords(bool persian, int64_t value) {
  const Words& t = persian ? Persian : English;
  // The upper bound keeps the loop to four groups, which is as many as the scales row has entries.
  if (value < 0 || value > 999999999999LL)
    throw ERangeError(QStringLiteral("Number out of range for words: %1").arg(value));
  if (value == 0)
    return w(t.zero);
  QString collected;
  bool belowGaveWords = false;
  for (int group = 0; value > 0; ++group, value /= 1000) {
    // Groups are read from the lowest up, so the joining word goes in front of what is collected
    // so far. For 1000005 it is added at the empty thousands group, and the flag then turns false,
    // so the millions group does not add a second one.
    if (persian && group > 0 && belowGaveWords)
      collected = w(t.andWord) + QLatin1Char(' ') + collected;
    const QString words = groupWords(t, persian, int(value % 1000));
    if (!words.isEmpty())
      collected = words + w(t.scales[group]) + collected;
    belowGaveWords = !words.isEmpty();
  }
  return collected;
}

int64_t PowerOfTen(int count) {
  // 10 to the 18th is the largest power of ten that an int64_t holds.
  if (count < 0 || count > 18)
    throw ERangeError(QStringLiteral("Power of ten out of range: %1").arg(count));
  int64_t r = 1;
  while (count-- > 0)
    r *= 10;
  return r;
}

QString FloatToWords(bool persian, int digits, bool dropTrailingZeros, long double value) {
  const Words& t = persian ? Persian : English;
  // Below 1e18 the count of billions stays within what IntToWords accepts, and the casts to
  // int64_t cannot overflow.
  if (!std::isfinite(value) || fabsl(value) >= 1e18L)
    throw ERangeError(QStringLiteral("Number out of range for words"));
  QString out;
  if (value < 0) {
    out = w(t.minus) + QLatin1Char(' ');
    value = -value;
  }
  const int fracDigits = std::clamp(digits, 0, 9);
  const int64_t scale = PowerOfTen(fracDigits);
  int64_t whole = int64_t(truncl(value));
  int64_t fraction = int64_t(nearbyintl((value - truncl(value)) * scale));
  if (fracDigits > 0 && fraction >= scale) {  // 2.999 to two digits is 3, not 2 and 100 hundredths
    ++whole;
    fraction = 0;
  }
  // Width shrinks together with the fraction, so leading zeros are still counted rightly: 12.050
  // to three digits goes from 50 at width 3 to 5 at width 2, which leaves one zero word before
  // "Five".
  int width = fracDigits;
  if (dropTrailingZeros)
    while (fraction > 0 && fraction % 10 == 0) {
      fraction /= 10;
      --width;
    }
  // IntToWords keeps the scale word's trailing space (1000 reads "one thousand
  // "); inside a longer reading and at its end that space is dropped.
  auto words = [persian](int64_t n) { return IntToWords(persian, n).trimmed(); };
  if (whole < 1000000000) {
    out += words(whole);
  } else {
    // Billions are split off and read as a number of their own, so they may exceed 999: 2000000005
    // reads "Two Billion and Five".
    out += words(whole / 1000000000) + QLatin1Char(' ') + w(t.billion);
    if (whole % 1000000000)
      out += QLatin1Char(' ') + w(t.andWord) + QLatin1Char(' ') + words(whole % 1000000000);
  }
  if (fracDigits > 0 && fraction > 0) {
    out += QLatin1Char(' ') + w(t.point);
    // Each leading zero of the fraction is read, so the digit count is plain.
    for (int zeros = width - int(QString::number(fraction).size()); zeros > 0; --zeros)
      out += QLatin1Char(' ') + w(t.zero);
    out += QLatin1Char(' ') + words(fraction);
  }
  return out;
}

namespace {

// The sign word in front and the value made positive; false (with the
// too-large text appended) above 60000.
bool numeralPrologue(long double& value, QString& out, const QString& minus, const QString& tooLarge) {
  if (value < 0) {
    out = minus;
    value = -value;
  }
  if (value > 60000) {
    out += tooLarge;
    return false;
  }
  return true;
}

}  // namespace

QString NumberToRoman(long double value) {
  QString out;
  if (!numeralPrologue(value, out, QStringLiteral("Minus "), QStringLiteral("larger then 60000")))
    return out;
  static const char* const rows[3][10] = {
      {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
      {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
      {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
  };
  // Each decimal digit is translated by its place: 1994 gives M, CM, XC, IV. From the thousands up
  // only M is repeated, so the 1 of 12000 adds ten and the 2 adds two. Zero gives an empty text.
  const QString digits = QString::number((long long)nearbyintl(value));
  for (int i = 0; i < digits.size(); ++i) {
    const int place = int(digits.size()) - 1 - i;
    const int d = digits[i].unicode() - '0';
    if (place < 3)
      out += QLatin1String(rows[place][d]);
    else
      out += QString(int(d * PowerOfTen(place - 3)), QLatin1Char('M'));
  }
  return out;
}

QString NumberToAbjad(long double value) {
  QString out;
  if (!numeralPrologue(value, out, QStringLiteral("منفي "), QStringLiteral("بزرگتر از 60000")))
    return out;
  // The values must stay in descending order, because the loop below takes the largest one that
  // still fits: 1994 is taken as 1000, 900, 90 and 4. A value may repeat, as 1000 does for 2000.
  static const struct {
    int value;
    const char* letter;
  } letters[] = {{1000, "غ"}, {900, "ظ"}, {800, "ض"}, {700, "ذ"}, {600, "خ"}, {500, "ث"}, {400, "ت"},
                 {300, "ش"},  {200, "ر"}, {100, "ق"}, {90, "ص"},  {80, "ف"},  {70, "ع"},  {60, "س"},
                 {50, "ن"},   {40, "م"},  {30, "ل"},  {20, "ك"},  {10, "ي"},  {9, "ط"},   {8, "ح"},
                 {7, "ز"},    {6, "و"},   {5, "ه"},   {4, "د"},   {3, "ج"},   {2, "ب"},   {1, "ا"}};
  long long v = (long long)nearbyintl(value);
  for (const auto& l : letters)
    while (v >= l.value) {
      out += QString::fromUtf8(l.letter);
      v -= l.value;
    }
  return out;
}
