// Money and quantities: a signed 64-bit count of ten-thousandths. Every
// operation is exact or rounds explicitly (to nearest, ties to even, as the
// floating-point unit does); a result outside the range raises EOverflow,
// never wraps.
#pragma once

#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>

class Currency {
 public:
  static constexpr int64_t Scale = 10000;

  constexpr Currency() = default;
  // Whole units; any int fits.
  constexpr Currency(int units) : v_(int64_t(units) * Scale) {}

  static constexpr Currency fromRaw(int64_t tenThousandths) {
    Currency c;
    c.v_ = tenThousandths;
    return c;
  }
  static Currency fromInt64(int64_t units);
  // Rounds to the nearest ten-thousandth, ties to even.
  static Currency fromDouble(double value);
  static Currency fromLongDouble(long double value);
  // Text in the process format settings' decimal separator (or "."): optional
  // sign, digits, fraction, exponent; spaces around are ignored. More than
  // four decimals round to nearest, ties to even. Raises EConvertError.
  static Currency fromString(const QString& text);
  static bool tryFromString(const QString& text, Currency& out);

  static constexpr Currency max() { return fromRaw(INT64_MAX); }
  static constexpr Currency min() { return fromRaw(INT64_MIN); }

  constexpr int64_t raw() const { return v_; }
  double toDouble() const { return double(v_) / Scale; }
  long double toLongDouble() const { return (long double)v_ / Scale; }
  // Whole part towards zero; rounded to nearest, ties to even.
  int64_t trunc() const { return v_ / Scale; }
  int64_t round() const;
  // Rounds to `decimals` places (0..4; negative rounds to tens, hundreds...),
  // ties to even.
  Currency roundTo(int decimals) const;

  // Shortest text: "12.5", "-3", "0.0001", with the process decimal separator.
  QString toString() const;
  // Fixed number of decimals (0..4), "." or the given separator.
  QString toFixed(int decimals, QChar decimalSeparator = QLatin1Char('.')) const;

  bool isZero() const { return v_ == 0; }
  Currency abs() const;

  Currency operator-() const;
  Currency operator+(Currency o) const;
  Currency operator-(Currency o) const;
  // Product and quotient round to the nearest ten-thousandth, ties to even.
  Currency operator*(Currency o) const;
  Currency operator/(Currency o) const;
  Currency operator*(int64_t n) const;
  Currency operator/(int64_t n) const;
  Currency& operator+=(Currency o) { return *this = *this + o; }
  Currency& operator-=(Currency o) { return *this = *this - o; }
  Currency& operator*=(Currency o) { return *this = *this * o; }
  Currency& operator/=(Currency o) { return *this = *this / o; }

  constexpr auto operator<=>(const Currency&) const = default;
  constexpr bool operator==(const Currency&) const = default;

 private:
  int64_t v_ = 0;
};

Q_DECLARE_METATYPE(Currency)

// Delphi-style names used throughout the program.
inline QString CurrToStr(Currency c) { return c.toString(); }
inline Currency StrToCurr(const QString& s) { return Currency::fromString(s); }
Currency StrToCurrDef(const QString& s, Currency def);
