/*
 * Reads go straight to the wrapped engine objects, so the only state held here is the list of
 * wrappers. FieldCount() and Fields() both run sync() first, which rebuilds that list when it no
 * longer matches the engine's. A rebuild destroys the old wrappers, so a TBRDataField pointer must
 * not be kept across one.
 */
#include "report/BRDataSetAdapter.h"

#include "platform/data/DataSet.h"

QString TBRFieldAdapter::FieldName() const { return field_->FieldName; }

TBRFieldClass TBRFieldAdapter::FieldClass() const {
  switch (field_->DataType()) {
    case TFieldType::ftFMTBcd: return TBRFieldClass::fcFMTBCD;
    case TFieldType::ftString:
    case TFieldType::ftWideString:
    case TFieldType::ftFixedChar: return TBRFieldClass::fcString;
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo: return TBRFieldClass::fcMemo;
    case TFieldType::ftWideMemo: return TBRFieldClass::fcWideMemo;
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc: return TBRFieldClass::fcInteger;
    case TFieldType::ftSmallint: return TBRFieldClass::fcSmallint;
    case TFieldType::ftWord: return TBRFieldClass::fcWord;
    case TFieldType::ftFloat: return TBRFieldClass::fcFloat;
    case TFieldType::ftCurrency: return TBRFieldClass::fcCurrency;
    case TFieldType::ftBCD: return TBRFieldClass::fcBCD;
    case TFieldType::ftBoolean: return TBRFieldClass::fcBoolean;
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: return TBRFieldClass::fcDateTime;
    case TFieldType::ftLargeint: return TBRFieldClass::fcLargeint;
    default: return TBRFieldClass::fcOther;
  }
}

// A null value reads as empty text, 0, false or date 0 (the field's own
// readers already answer so).
QString TBRFieldAdapter::AsString() const { return field_->IsNull() ? QString() : field_->AsString(); }
int32_t TBRFieldAdapter::AsInteger() const { return field_->IsNull() ? 0 : field_->AsInteger(); }
long double TBRFieldAdapter::AsFloat() const { return field_->IsNull() ? 0 : field_->AsFloat(); }
Currency TBRFieldAdapter::AsCurrency() const { return field_->IsNull() ? Currency() : field_->AsCurrency(); }
// The null test comes first, so a null value gives false without calling the engine's reader.
bool TBRFieldAdapter::AsBoolean() const { return !field_->IsNull() && field_->AsBoolean(); }
TDateTime TBRFieldAdapter::AsDateTime() const { return field_->IsNull() ? 0 : field_->AsDateTime(); }
int64_t TBRFieldAdapter::AsLargeInt() const { return field_->IsNull() ? 0 : field_->AsLargeInt(); }

QString TBRDataSetAdapter::Name() const { return dataSet_->Name; }

void TBRDataSetAdapter::sync() const {
  const TFields& fs = dataSet_->Fields();
  bool same = int(fields_.size()) == fs.Count();
  // Compares field pointers, not names. Unequal sizes skip the loop, which keeps the index in
  // range: with 3 wrappers and 4 fields, same is already false.
  for (int i = 0; same && i < fs.Count(); ++i) same = fields_[size_t(i)]->Field() == fs[i];
  if (same) return;
  fields_.clear();
  for (int i = 0; i < fs.Count(); ++i) fields_.push_back(std::make_unique<TBRFieldAdapter>(fs[i]));
}

int TBRDataSetAdapter::FieldCount() const {
  sync();
  return int(fields_.size());
}

// An index outside the refreshed list gives nullptr: with 3 fields, both -1 and 3 do.
TBRDataField* TBRDataSetAdapter::Fields(int index) const {
  sync();
  return index >= 0 && index < int(fields_.size()) ? fields_[size_t(index)].get() : nullptr;
}

// The list owns the adapter it returns. The pointer survives later additions, because a growing
// vector moves only the unique_ptrs, but not Clear().
TBRDataSet* TBRDataSetAdapters::Of(TDataSet* dataSet) {
  if (!dataSet) return nullptr;
  for (const auto& a : items_)
    if (a->DataSet() == dataSet) return a.get();
  items_.push_back(std::make_unique<TBRDataSetAdapter>(dataSet));
  return items_.back().get();
}
