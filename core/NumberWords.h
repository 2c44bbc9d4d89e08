// Numbers in Persian and English words, in Roman and in abjad numerals.
#pragma once

#include <QString>
#include <cstdint>

// A whole number 0 .. 999 999 999 999 in words; ERangeError outside.
QString IntToWords(bool persian, int64_t value);
// A real number in words with up to nine fraction digits. Leading zeros of
// the fraction are read as the zero word, so 12.05 ("... point zero five")
// never reads as 12.5 ("... point five").
QString FloatToWords(bool persian, int digits, bool dropTrailingZeros, long double value);
QString NumberToRoman(long double value);
QString NumberToAbjad(long double value);
// 10 to the power count (0..18); ERangeError outside.
int64_t PowerOfTen(int count);
