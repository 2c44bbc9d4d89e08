/*
 * Names and groups field types by ordinal or switch, and raises the data layer's errors. The
 * groups overlap: a memo type is both a string type and a blob type, so code that branches on both
 * tests depends on their order.
 */
#include "platform/data/DataTypes.h"

const char* FieldTypeName(TFieldType t) {
  // Indexed by ordinal, so the entries must keep the order of TFieldType: ftAutoInc is 14 and
  // finds "AutoInc". A new type needs its name here and a higher FieldTypeCount.
  static const char* names[FieldTypeCount] = {
      "Unknown", "String",   "Smallint", "Integer",  "Word",      "Boolean",    "Float",
      "Currency", "BCD",     "Date",     "Time",     "DateTime",  "Bytes",      "VarBytes",
      "AutoInc", "Blob",     "Memo",     "Graphic",  "FmtMemo",   "FixedChar",  "WideString",
      "Largeint", "DataSet", "FMTBcd",   "WideMemo"};
  int i = int(t);
  // The enum is unsigned, so only the upper bound needs a test; an ordinal of 25 or more gives
  // "Unknown" instead of reading past the table.
  return i < FieldTypeCount ? names[i] : "Unknown";
}

bool IsStringType(TFieldType t) {
  switch (t) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString:
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo:
    case TFieldType::ftWideMemo:
      return true;
    default:
      return false;
  }
}

bool IsBlobType(TFieldType t) {
  switch (t) {
    case TFieldType::ftBlob:
    case TFieldType::ftMemo:
    case TFieldType::ftGraphic:
    case TFieldType::ftFmtMemo:
    case TFieldType::ftWideMemo:
      return true;
    default:
      return false;
  }
}

bool IsIntegerType(TFieldType t) {
  switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint:
      return true;
    default:
      return false;
  }
}

bool IsCurrencyType(TFieldType t) {
  return t == TFieldType::ftCurrency || t == TFieldType::ftBCD || t == TFieldType::ftFMTBcd;
}

bool IsDateTimeType(TFieldType t) {
  return t == TFieldType::ftDate || t == TFieldType::ftTime || t == TFieldType::ftDateTime;
}

void DatabaseError(const QString& message, const QString& component) {
  if (component.isEmpty())
    throw EDatabaseError(message);
  throw EDatabaseError(component + QStringLiteral(": ") + message);
}
