// The text of a typed payroll value in a value stream's attribute, one form
// for the client that writes it and the server that reads it back: money as
// a decimal with "." and at most four fraction digits (the stored count of
// ten-thousandths, exactly), doubles in the shortest text that reads back
// as the same double, integers in decimal, date-times as ISO text with
// milliseconds ("2026-03-01T08:30:00.000"). The readers accept that form
// only, with nothing around it, and give false for anything else.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QAnyStringView>
#include <QString>
#include <cstdint>

namespace WValueText {

// The longest attribute text a reader looks at (a double's longest is 24).
inline constexpr int MaxNumberLength = 40;

QString FromCurr(Currency value);
// The texts of FromCurr and FromInt written into buf, zero-terminated:
// where they begin in it.
const char* CurrText(Currency value, char (&buf)[32]);
const char* IntText(int64_t value, char (&buf)[32]);
// Raises for a value that is not finite.
QString FromDouble(double value);
QString FromInt(int64_t value);
QString FromDateTime(TDateTime value);

bool ToCurr(QAnyStringView text, Currency& value);
bool ToDouble(const QString& text, double& value);
bool ToInt(QAnyStringView text, int64_t& value);
bool ToDateTime(const QString& text, TDateTime& value);

}  // namespace WValueText
