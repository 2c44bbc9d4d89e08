// Variant helpers over QVariant: null is an invalid or null QVariant.
#pragma once

#include "platform/rtl/Currency.h"

#include <QVariant>

inline bool VarIsNull(const QVariant& v) { return !v.isValid() || v.isNull(); }
// Null reads as the empty text, Currency in its shortest form.
QString VarToStr(const QVariant& v);
inline QVariant VarFromCurr(Currency c) { return QVariant::fromValue(c); }
// Currency from a Currency, integer, floating or text variant; EConvertError otherwise.
Currency VarToCurr(const QVariant& v);
