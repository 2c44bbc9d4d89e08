// What the voucher screens' files share.
#pragma once

#include "platform/rtl/Currency.h"

#include <QVariant>

class TAccCltApp;
class TField;

// The accounting application object; raises when there is none.
TAccCltApp& RequireVoucherApp();
// Writes the field whatever its read-only flag; nothing for a null field.
void ForceFieldValue(TField* field, const QVariant& value);
// A money column read by free SQL (or a sum of them): the stored count of
// ten-thousandths.
Currency StoredMoney(const TField* f);

// Runs its function when the scope ends, on every exit path.
template <class F>
struct TFinally {
  F f;
  ~TFinally() { f(); }
};
template <class F>
TFinally(F) -> TFinally<F>;
