// What a report expression reads of a data set: its fields by name and
// position and each field's current value. The dataset engine's fields are
// adapted to these two interfaces by a thin wrapper per field class:
//  - FieldClass() answers the row of the conversion table the field belongs
//    to, the first ancestor listed winning: a fixed-size BCD field
//    fcFMTBCD; string, wide string, fixed char and GUID fields fcString;
//    memo fcMemo, wide memo fcWideMemo; integer and auto-increment
//    fcInteger; smallint fcSmallint; word fcWord; float fcFloat; currency
//    fcCurrency; BCD fcBCD; boolean fcBoolean; date, time and date-time
//    fcDateTime; 64-bit integer fcLargeint; every other class fcOther.
//  - The As... readers follow the dataset's own conversions; a null value
//    reads as empty text, 0, false or date 0.
//  - A data set that builds its fields when it opens (no persistent fields)
//    answers DynamicFields() true: expressions then fetch the field again
//    by position on every read, because the field objects are replaced.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

enum class TBRFieldClass {
  fcFMTBCD,
  fcString,
  fcMemo,
  fcWideMemo,
  fcInteger,
  fcSmallint,
  fcWord,
  fcFloat,
  fcCurrency,
  fcBCD,
  fcBoolean,
  fcDateTime,
  fcLargeint,
  fcOther,
};

class TBRDataField {
 public:
  virtual ~TBRDataField() = default;
  virtual QString FieldName() const = 0;
  virtual TBRFieldClass FieldClass() const = 0;
  virtual QString AsString() const = 0;
  virtual int32_t AsInteger() const = 0;
  virtual long double AsFloat() const = 0;
  virtual Currency AsCurrency() const = 0;
  virtual bool AsBoolean() const = 0;
  virtual TDateTime AsDateTime() const = 0;
  virtual int64_t AsLargeInt() const = 0;
};

class TBRDataSet {
 public:
  virtual ~TBRDataSet() = default;
  // The component name by which expressions qualify fields ("Customer.Name").
  virtual QString Name() const = 0;
  virtual int FieldCount() const = 0;
  virtual TBRDataField* Fields(int index) const = 0;
  virtual bool DynamicFields() const { return false; }
  // Case-insensitive; nullptr when the data set has no such field.
  virtual TBRDataField* FindField(const QString& name) const;
  int IndexOfField(const TBRDataField* field) const;
};

using TBRDataSetList = std::vector<TBRDataSet*>;
// Maps an upper-cased data-set name to a data set, or to nullptr.
using TBRDataSetByName = std::function<TBRDataSet*(const QString& name)>;
