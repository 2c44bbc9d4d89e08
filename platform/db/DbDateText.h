// Dates as the database servers write them in text: the ISO form
// "YYYY-MM-DD", or "YYYY-MM-DD HH:MM:SS" with up to six digits of the
// second's fraction. Read in place from the server's bytes; for the
// backends of this folder only.
//
//   TDateTime d;
//   if (!ParseServerDateTime(s, len, d))
//     ...  // a rarer form: the slower, more lenient reading
#pragma once

#include "platform/rtl/DateTime.h"

#include <algorithm>

// The decimal digits of s[from, to) as a number; false when one is not a digit.
inline bool ParseDecimalDigits(const char* s, int from, int to, int& out) {
  int v = 0;
  for (int i = from; i < to; ++i) {
    const unsigned d = unsigned(s[i]) - unsigned('0');
    if (d > 9)
      return false;
    v = v * 10 + int(d);
  }
  out = v;
  return true;
}

// The date or timestamp of s[0, len): of the fraction the first three
// digits (the milliseconds) are kept. False for any other text: a year of
// five digits, "BC", the infinities, another date style, a time without
// its seconds.
inline bool ParseServerDateTime(const char* s, int len, TDateTime& out) {
  int y, m, d;
  if (len < 10 || s[4] != '-' || s[7] != '-' || !ParseDecimalDigits(s, 0, 4, y) || !ParseDecimalDigits(s, 5, 7, m) ||
      !ParseDecimalDigits(s, 8, 10, d))
    return false;
  TDateTime date;
  if (!TryEncodeDate(y, m, d, date))
    return false;
  if (len == 10) {
    out = date;
    return true;
  }
  int h, n, sec, z = 0;
  if (len < 19 || len == 20 || len > 26 || s[10] != ' ' || s[13] != ':' || s[16] != ':' ||
      !ParseDecimalDigits(s, 11, 13, h) || !ParseDecimalDigits(s, 14, 16, n) || !ParseDecimalDigits(s, 17, 19, sec))
    return false;
  if (len > 19) {
    const int msEnd = std::min(len, 23);
    int rest;
    if (s[19] != '.' || !ParseDecimalDigits(s, 20, msEnd, z) || !ParseDecimalDigits(s, msEnd, len, rest))
      return false;
    for (int k = msEnd; k < 23; ++k)
      z *= 10;
  }
  TDateTime time;
  if (!TryEncodeTime(h, n, sec, z, time))
    return false;
  out = date >= 0 ? date + time : date - time;
  return true;
}
