// The client dataset's field helpers and its small SQL helpers.
#include "core/ui/OrvaCDS.h"

#include "platform/rtl/Variant.h"

#include <algorithm>

// A field the dataset lacks reads as false, and in the four getters below as zero or an empty
// string. No error is raised, so a caller cannot tell a missing field from one that holds that
// value.
bool TOrvaCDS::GetFieldBool(const QString& Name) const {
  const TField* f = FindField(Name);
  return f && f->AsBoolean();
}

Currency TOrvaCDS::GetFieldCurr(const QString& Name) const {
  const TField* f = FindField(Name);
  return f ? f->AsCurrency() : Currency();
}

TDateTime TOrvaCDS::GetFieldDateTime(const QString& Name) const {
  const TField* f = FindField(Name);
  return f ? f->AsDateTime() : TDateTime(0);
}

int TOrvaCDS::GetFieldInt(const QString& Name) const {
  const TField* f = FindField(Name);
  return f ? f->AsInteger() : 0;
}

QString TOrvaCDS::GetFieldStr(const QString& Name) const {
  const TField* f = FindField(Name);
  return f ? f->AsString() : QString();
}

void TOrvaCDS::SetFieldBool(const QString& Name, bool Value) {
  if (TField* f = FindField(Name))
    f->SetAsBoolean(Value);
}

void TOrvaCDS::SetFieldCurr(const QString& Name, Currency Value) {
  // A zero is skipped, not stored, and the field keeps what it held; the date, integer and string
  // setters below treat zero or empty text the same way. With 5 in the field, SetFieldInt(Name, 0)
  // leaves 5, while ForceFieldInt writes the 0.
  if (TField* f = FindField(Name); f && Value.raw() != 0)
    f->SetAsCurrency(Value);
}

void TOrvaCDS::SetFieldDateTime(const QString& Name, TDateTime Value) {
  if (TField* f = FindField(Name); f && Value != 0)
    f->SetAsDateTime(Value);
}

void TOrvaCDS::SetFieldInt(const QString& Name, int Value) {
  if (TField* f = FindField(Name); f && Value != 0)
    f->SetAsInteger(Value);
}

void TOrvaCDS::SetFieldStr(const QString& Name, const QString& Value) {
  if (TField* f = FindField(Name); f && !Value.isEmpty())
    f->SetAsString(Value);
}

namespace {

// Sets a field past its read-only mark, which it gets back afterwards.
template <typename F>
void forceField(TOrvaCDS& ds, const QString& name, bool strict, F&& set) {
  // Strict decides what a missing field means: FieldByName raises an error, while FindField gives
  // null and the call ends without effect.
  TField* f = strict ? ds.FieldByName(name) : ds.FindField(name);
  if (!f)
    return;
  const bool readOnly = f->ReadOnly;
  f->ReadOnly = false;
  // The mark has to come back on a failed set too, or the field would stay open to ordinary edits
  // after the exception.
  try {
    set(*f);
  } catch (...) {
    f->ReadOnly = readOnly;
    throw;
  }
  f->ReadOnly = readOnly;
}

}  // namespace

void TOrvaCDS::ForceFieldBool(const QString& Name, bool Value, bool Strict) {
  forceField(*this, Name, Strict, [&](TField& f) { f.SetAsBoolean(Value); });
}

void TOrvaCDS::ForceFieldCurr(const QString& Name, Currency Value, bool Strict) {
  forceField(*this, Name, Strict, [&](TField& f) { f.SetAsCurrency(Value); });
}

void TOrvaCDS::ForceFieldDateTime(const QString& Name, TDateTime Value, bool Strict) {
  forceField(*this, Name, Strict, [&](TField& f) { f.SetAsDateTime(Value); });
}

void TOrvaCDS::ForceFieldInt(const QString& Name, int Value, bool Strict) {
  forceField(*this, Name, Strict, [&](TField& f) { f.SetAsInteger(Value); });
}

void TOrvaCDS::ForceFieldStr(const QString& Name, const QString& Value, bool Strict) {
  forceField(*this, Name, Strict, [&](TField& f) {
    // Empty text makes the field null here, whereas SetFieldStr ignores it and leaves the old
    // value.
    if (Value.isEmpty())
      f.Clear();
    else
      f.SetAsString(Value);
  });
}

void TOrvaCDS::ForceFieldClear(const QString& Name, bool Strict) {
  forceField(*this, Name, Strict, [](TField& f) { f.Clear(); });
}

// The result is one above the highest value found: 3, null and 7 give 8. Nulls are skipped, and
// since the search starts from 0, a dataset with no records or with only negative values gives 1.
int TOrvaCDS::GetNextFieldNum(const QString& Name) {
  FieldByName(Name);  // a missing field is an error
  // A clone walks the records without moving this dataset's cursor.
  TClientDataSet clone;
  clone.CloneCursor(this, true);
  // The field must be the clone's own, because this dataset's field would keep reading the record
  // under its own cursor.
  TField* f = clone.FieldByName(Name);
  int top = 0;
  for (clone.First(); !clone.Eof(); clone.Next())
    if (!f->IsNull())
      top = std::max(top, f->AsInteger());
  return top + 1;
}

TClientDataSet* TOrvaCDS::FindNestedDataSet(TClientDataSet* DataSet, const QString& Name) {
  if (!DataSet)
    return nullptr;
  // Only the direct children are looked at, not datasets nested deeper. The name compared is that
  // of the field holding the nested dataset.
  for (TClientDataSet* d : DataSet->NestedDataSets())
    if (d->DataSetField() && d->DataSetField()->FieldName.compare(Name, Qt::CaseInsensitive) == 0)
      return d;
  return nullptr;
}

TClientDataSet* TOrvaCDS::GetRootDataSet(TClientDataSet* DataSet) {
  // Climbs until a dataset has no master, so a dataset without one is its own root and null gives
  // null.
  while (DataSet && DataSet->MasterDataSet())
    DataSet = DataSet->MasterDataSet();
  return DataSet;
}

void TOrvaCDS::ExecSelect(const QString& Table, const QString& Fields, TParams* Params, TClientDataSet* Target,
                          const QString& Where) {
  // Table, Fields and Where enter the statement as they stand; values travel in Params, as the key
  // does in SQLLookup.
  QString sql = QStringLiteral("select ") + Fields + QStringLiteral(" from ") + Table;
  if (!Where.isEmpty())
    sql += QStringLiteral(" where ") + Where;
  ExecStaticSQL(sql, Target, Params);
}

int TOrvaCDS::SQLLookup(const QString& Table, const QString& ResultFields, QVariant& Result, const QVariant& KeyValue,
                        const QString& KeyField) {
  TClientDataSet target;
  TParams params;
  QString where;
  // In SQL a comparison with null by = is not true for any row, so a null key needs its own
  // condition and goes without parameters.
  if (VarIsNull(KeyValue)) {
    where = KeyField + QStringLiteral(" is null");
  } else {
    params.CreateParam(TFieldType::ftUnknown, QStringLiteral("Key")).Value = KeyValue;
    where = KeyField + QStringLiteral("=?");
  }
  // The list "A;B" is selected as "A, B", while FieldValues below still gets it with the
  // semicolon.
  ExecSelect(Table, QString(ResultFields).replace(QLatin1Char(';'), QStringLiteral(", ")),
             VarIsNull(KeyValue) ? nullptr : &params, &target, where);
  const int rows = target.Active() ? target.RecordCount() : 0;
  // Result is written only when a row came back; with a return of 0 the caller's old value is
  // still in it.
  if (rows > 0) {
    target.First();
    Result = target.FieldValues(ResultFields);
  }
  return rows;
}
