#include "client/AmountArith.h"

#include "core/OrvaHU.h"
#include "platform/rtl/Exception.h"

#include <cmath>

namespace {

// The x87 format holds every int64 exactly; an intermediate outside the
// range of a count is an overflow, not a wrapped value.
int64_t toCount(long double v) {
  const long double r = nearbyintl(v);
  if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L))
    throw EOverflow(QStringLiteral("Arithmetic overflow"));
  return int64_t(r);
}

const QString InvMulDivPrefix = QStringLiteral("خطا حين تقسيم بها به نسبت مقدار: ");

}  // namespace

Currency VQMulDiv(int fracCount, Currency a, Currency b, Currency c) {
  // Zero in any place, the divisor included, gives 0 before anything else.
  if (a.isZero() || c.isZero() || b.isZero())
    return Currency();
  if (fracCount > 4 || fracCount < -10)
    throw Exception(QStringLiteral("Sys Error: Wrong FracCount in VQMulDiv."));
  // The rounding unit in ten-thousandths, held (like every amount) as a
  // count of ten-thousandths of it.
  long double unit = 1;
  for (int i = 0; i < 4 - fracCount; ++i)
    unit *= 10;
  const long double unitCount = unit * 10000.0L;
  const long double q = (long double)toCount((long double)a.raw() * (long double)c.raw() / (long double)b.raw());
  // Dividing by a power of ten in binary: a decimal tie such as 15.5 units
  // may round by its binary neighbour.
  const long double m = nearbyintl(q / unitCount * 10000.0L);
  return Currency::fromRaw(toCount(unit * m));
}

Currency VQSalesMulDiv(int priceFracCount, Currency a, Currency b, Currency c) {
  if (priceFracCount + 2 > 4)
    throw Exception(QStringLiteral("Sys Error: Wrong PriceFracCount in VQSalesMulDiv."));
  return VQMulDiv(priceFracCount + 2, a, b, c);
}

void VQInvMulDiv(int priceFracCount, Currency p, Currency q, Currency eventQty, bool refuseOver, Currency& r) {
  if (eventQty == q) {
    r = p;
    return;
  }
  if (p.isZero() || eventQty.isZero()) {
    r = Currency();
    return;
  }
  if (refuseOver && eventQty > q)
    throw Exception(InvMulDivPrefix + QStringLiteral("مقدار رخداد بيشتر از مقدار كل (مانده) است."));
  if (priceFracCount + 2 > 4)
    throw Exception(QStringLiteral("Sys Error: Wrong PriceFracCount in VQInvMulDiv."));
  int64_t u = 1;
  for (int i = 0; i < 4 - (priceFracCount + 2); ++i)
    u *= 10;
  const Currency unit = Currency::fromRaw(u);
  r = VQMulDiv(priceFracCount + 2, p, q, eventQty);
  if (eventQty > q)
    return;
  if (r + unit > p)
    r = r - unit;
  else if (r.isZero())
    r = unit;
  if (r.isZero())
    throw Exception(InvMulDivPrefix +
                    QStringLiteral("با توجه به مقدار و بهاي كل، تعيين بها براي رخداد ميسر نيست (مقدار رخداد منجر به بهاي صفر ميشود)."));
  if (r + unit > p)
    throw Exception(InvMulDivPrefix +
                    QStringLiteral("با توجه به مقدار و بهاي كل، تعيين بها براي رخداد ميسر نيست (مقدار رخداد منجر به بهاي مانده صفر ميشود)."));
}

Currency StepCount(int mode, Currency n, Currency s) {
  if (s.isZero())
    throw EZeroDivide(QStringLiteral("Floating point division by zero"));
  const long double x = (long double)n.raw() / 10000.0L / (long double)s.raw() * 10000.0L;
  long double whole;
  if (mode == 1) {
    whole = truncl(x);
  } else if (mode == 2) {
    whole = truncl(x);
    if (x - whole > 0)
      whole += 1;
  } else {
    whole = nearbyintl(x);
  }
  return Currency::fromRaw(toCount(whole * 10000.0L));
}

int ArtKeyToBaseNum(int key) { return EncodeBaseNumBits(key); }
int BaseNumToArtKey(int baseNum) { return DecodeBaseNumBits(baseNum); }
