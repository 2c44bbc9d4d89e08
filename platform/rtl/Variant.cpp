/*
 * Turns a QVariant into text or a Currency, choosing the conversion by the type the variant holds.
 */
#include "platform/rtl/Variant.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

QString VarToStr(const QVariant& v) {
  if (VarIsNull(v))
    return QString();
  // Currency is a registered custom type, so it is picked out here and printed by its own
  // toString.
  if (v.userType() == qMetaTypeId<Currency>())
    return v.value<Currency>().toString();
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
    return FloatToStr(v.toDouble());
  return v.toString();
}

Currency VarToCurr(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Currency>())
    return v.value<Currency>();
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Bool:
      return Currency::fromInt64(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
      return Currency::fromDouble(v.toDouble());
    case QMetaType::QString:
      return Currency::fromString(v.toString());
    // An invalid QVariant has no type and lands here, so it raises instead of reading as zero.
    default:
      throw EConvertError(QStringLiteral("Could not convert variant to Currency"));
  }
}
