// The dataset engine's data sets and fields as the expression language
// reads them (TBRDataSet, TBRDataField). A report wraps every data set its
// expressions may name: the run list of a generation, group expressions and
// data sets found by name all go through one adapter per data set.
//
// The adapter follows the data set's field list as it is at each read: a
// data set that made its fields when it opened gets new field objects on
// every open, so the wrappers are rebuilt when the list changed.
#pragma once

#include "report/BRDataField.h"

#include <memory>
#include <vector>

class TDataSet;
class TField;

class TBRFieldAdapter : public TBRDataField {
 public:
  explicit TBRFieldAdapter(TField* field) : field_(field) {}
  QString FieldName() const override;
  TBRFieldClass FieldClass() const override;
  QString AsString() const override;
  int32_t AsInteger() const override;
  long double AsFloat() const override;
  Currency AsCurrency() const override;
  bool AsBoolean() const override;
  TDateTime AsDateTime() const override;
  int64_t AsLargeInt() const override;
  TField* Field() const { return field_; }

 private:
  TField* field_;
};

class TBRDataSetAdapter : public TBRDataSet {
 public:
  explicit TBRDataSetAdapter(TDataSet* dataSet) : dataSet_(dataSet) {}
  QString Name() const override;
  int FieldCount() const override;
  TBRDataField* Fields(int index) const override;
  // Field objects are the engine's own and may be replaced when the data
  // set opens again; expressions then look their field up by position.
  bool DynamicFields() const override { return true; }
  TDataSet* DataSet() const { return dataSet_; }

 private:
  void sync() const;
  TDataSet* dataSet_;
  mutable std::vector<std::unique_ptr<TBRFieldAdapter>> fields_;
};

// Adapters for a run: one per data set, kept until the list is freed.
class TBRDataSetAdapters {
 public:
  TBRDataSet* Of(TDataSet* dataSet);
  void Clear() { items_.clear(); }

 private:
  std::vector<std::unique_ptr<TBRDataSetAdapter>> items_;
};
