// The variables of a print expression: each names a field of a dataset
// definition, or a fixed value when it has no definition, under the
// reference it has in the expression text ("A1").
#pragma once

#include "core/ui/DynamicCDS.h"
#include "platform/ui/Collection.h"

// One variable of an expression, seen by the report's build through IZpdVar. The Def... accessors
// of that interface and the published-style ones read and write the same members, so a change
// through either is seen by both. The build can also attach the field's definition, which FieldDef
// then returns; until that happens it is null.
class TZpdExprVar : public TCollectionItem, public IZpdVar {
  VIVUR_CLASS(TZpdExprVar)
 public:
  explicit TZpdExprVar(TCollection* collection) : TCollectionItem(collection) {}

  QString IdStr() const override { return idStr_; }
  void SetIdStr(const QString& v) { idStr_ = v; }
  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v) { dataSetDef_ = v; }
  QString FieldName() const { return fieldName_; }
  void SetFieldName(const QString& v) { fieldName_ = v; }
  QString FieldDesc() const { return fieldDesc_; }
  void SetFieldDesc(const QString& v) { fieldDesc_ = v; }
  QString FixData() const override { return fixData_; }
  void SetFixData(const QString& v) { fixData_ = v; }
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  TDDField* FieldDef() const { return fieldDef_; }

  QString DisplayName() const override;
  void Assign(const TPersistent* source) override;

  // IZpdVar
  TDataSetDef* DefDataSetDef() const override { return dataSetDef_; }
  void SetDefDataSetDef(TDataSetDef* d) override { dataSetDef_ = d; }
  QString DefFieldName() const override { return fieldName_; }
  void SetDefFieldName(const QString& n) override { fieldName_ = n; }
  QString DefXMLData() const override { return xmlData_; }
  void SetDefXMLData(const QString& x) override { xmlData_ = x; }
  void SetDefFieldDef(TDDField* f) override { fieldDef_ = f; }

 private:
  QString idStr_, fieldName_, fieldDesc_, fixData_, xmlData_;
  // Plain pointers: the variable refers to the definition and the field but does not own or delete
  // them. Both start as null, and a null definition marks a fixed value.
  TDataSetDef* dataSetDef_ = nullptr;
  TDDField* fieldDef_ = nullptr;
};

class TZpdExprVars : public TOwnedCollection<TZpdExprVar> {
 public:
  explicit TZpdExprVars(TPersistent* owner = nullptr) : TOwnedCollection<TZpdExprVar>(owner) {}
};
