// A small in-memory data set standing in for the dataset engine's fields.
#pragma once

#include "report/BRDataField.h"

#include <memory>
#include <vector>

// Each accessor returns its own member and nothing is converted between them, so a test must fill
// the member that matches the accessor being read: with Int set to 5, AsFloat still returns 0.
struct StubField : TBRDataField {
  StubField(const QString& name, TBRFieldClass cls) : Name(name), Class(cls) {}
  QString FieldName() const override { return Name; }
  TBRFieldClass FieldClass() const override { return Class; }
  QString AsString() const override { return Text; }
  int32_t AsInteger() const override { return Int; }
  long double AsFloat() const override { return Real; }
  Currency AsCurrency() const override { return Money; }
  bool AsBoolean() const override { return Flag; }
  TDateTime AsDateTime() const override { return When; }
  int64_t AsLargeInt() const override { return Large; }

  QString Name;
  TBRFieldClass Class;
  QString Text;
  int32_t Int = 0;
  long double Real = 0;
  Currency Money;
  bool Flag = false;
  TDateTime When = 0;
  int64_t Large = 0;
};

struct StubDataSet : TBRDataSet {
  explicit StubDataSet(const QString& name) : SetName(name) {}
  QString Name() const override { return SetName; }
  int FieldCount() const override { return int(Items.size()); }
  // Uses at(), so an index outside the list throws std::out_of_range instead of returning null.
  TBRDataField* Fields(int index) const override { return Items.at(index).get(); }
  bool DynamicFields() const override { return Dynamic; }

  // The returned reference lets the caller fill in the values. It stays valid as more fields are
  // added, because the vector moves only the owning pointers.
  StubField& Add(const QString& name, TBRFieldClass cls) {
    Items.push_back(std::make_unique<StubField>(name, cls));
    return *Items.back();
  }

  QString SetName;
  bool Dynamic = false;
  std::vector<std::unique_ptr<StubField>> Items;
};
