// Amount arithmetic where rounding matters, and the voucher base numbers.
// Amounts are Currency (a count of ten-thousandths). FracCount is the number
// of decimals a result keeps: at most 4; -1 rounds to tens, -2 to hundreds,
// down to -10.
#pragma once

#include "platform/rtl/Currency.h"

// A × C ÷ B (the middle amount divides), rounded to four decimals and then
// to FracCount, each time to the nearest with ties to even, in x87 extended
// precision. Any zero operand gives 0, so a zero divisor is no error.
Currency VQMulDiv(int fracCount, Currency a, Currency b, Currency c);
// VQMulDiv keeping PriceFracCount + 2 decimals.
Currency VQSalesMulDiv(int priceFracCount, Currency a, Currency b, Currency c);
// The share of the total price P that belongs to the event quantity q of
// the total quantity Q, leaving neither the share nor the remainder without
// a price. R is written as it is computed, also when an error follows.
void VQInvMulDiv(int priceFracCount, Currency p, Currency q, Currency eventQty, bool refuseOver, Currency& r);
// The whole number N ÷ S as an amount: mode 1 truncates, mode 2 takes the
// ceiling of a positive fraction, any other mode rounds ties to even.
Currency StepCount(int mode, Currency n, Currency s);

// The base number users see for a voucher key, and back.
int ArtKeyToBaseNum(int key);
int BaseNumToArtKey(int baseNum);
