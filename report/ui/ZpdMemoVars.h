// The variables of a print memo: each "$" of the memo's text stands for the
// next variable, a field of a dataset definition shown under its own format
// and fixed caption.
#pragma once

#include "controls/ZfdTypes.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/Collection.h"
#include "report/ui/ZpdFormatDef.h"

#include <memory>

class TZpdMemoVar : public TCollectionItem, public IZpdVar {
  VIVUR_CLASS(TZpdMemoVar)
 public:
  explicit TZpdMemoVar(TCollection* collection);
  ~TZpdMemoVar() override;

  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v) { dataSetDef_ = v; }
  QString FieldName() const { return fieldName_; }
  void SetFieldName(const QString& v) { fieldName_ = v; }
  QString FieldDesc() const { return fieldDesc_; }
  void SetFieldDesc(const QString& v) { fieldDesc_ = v; }
  TZpdFormatDef* FormatDef() const { return format_.get(); }
  void SetFormatDef(TZpdFormatDef* v) { format_->Assign(v); }
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  QString FixCap() const { return fixCap_; }
  void SetFixCap(const QString& v) { fixCap_ = v; }
  // Read from older texts, never written: Loaded of the owner turns it
  // into OrvAppCtrl.
  bool DontPrintIfEmpty() const { return dontPrintIfEmpty_; }
  void SetDontPrintIfEmpty(bool v) { dontPrintIfEmpty_ = v; }
  TOrvAppCtrl OrvAppCtrl() const { return appCtrl_; }
  void SetOrvAppCtrl(TOrvAppCtrl v) { appCtrl_ = v; }
  TDDField* FieldDef() const { return fieldDef_; }
  // The older flag read: nacHideIfEmpty.
  void ApplyDontPrintIfEmpty();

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
  TDataSetDef* dataSetDef_ = nullptr;
  QString fieldName_, fieldDesc_, xmlData_, fixCap_;
  std::unique_ptr<TZpdFormatDef> format_;
  bool dontPrintIfEmpty_ = false;
  TOrvAppCtrl appCtrl_ = nacAlwaysShow;
  TDDField* fieldDef_ = nullptr;
};

class TZpdMemoVars : public TOwnedCollection<TZpdMemoVar> {
 public:
  explicit TZpdMemoVars(TPersistent* owner = nullptr) : TOwnedCollection<TZpdMemoVar>(owner) {}
  // The variable of a definition and field (each used only when given;
  // names without regard to case), -1 when none.
  int IndexOf(TDataSetDef* dataSetDef, const QString& fieldName) const;
  void ApplyDontPrintIfEmpty();
};
