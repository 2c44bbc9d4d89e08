// The data-aware choice controls of stored forms: list box, combo box and
// radio group take their items from the bound field definition (its pick
// list and stored values, or a boolean's two captions) and reload them on
// every change of the record, so one definition governs every screen; the
// check box and the two lookup controls follow the same binding.
#pragma once

#include "controls/ZfdDBEdit.h"

#include <QHash>

class TDataSource;

// The items (captions) and stored values of a field definition for the
// dataset's current record; false without a field definition.
bool LoadPickItems(TObject* sender, TDDField* fieldDef, TDataSet* dataSet, QStringList& items, QStringList& values);

// Binding state and the design-time items the three choice controls share.
class TZfdDBChoiceBase : public IZfdDefCtrl {
 public:
  TDataSetDef* DataSetDef() const { return def_.DataSetDef; }
  QString FieldName() const { return def_.FieldName; }
  QString FieldDesc() const { return def_.FieldDesc; }
  QString XMLData() const { return def_.XMLData; }
  TDDField* FieldDef() const { return def_.FieldDef; }
  const QStringList& StoredValues() const { return storedValues_; }
  const QStringList& LoadedItems() const { return loadedItems_; }

  TDataSetDef* DefDataSetDef() const override { return def_.DataSetDef; }
  void SetDefDataSetDef(TDataSetDef* d) override { def_.DataSetDef = d; }
  QString DefFieldName() const override { return def_.FieldName; }
  void SetDefFieldName(const QString& n) override { def_.FieldName = n; }
  QString DefXMLData() const override { return def_.XMLData; }
  void SetDefFieldDef(TDDField* f) override { def_.FieldDef = f; }

 protected:
  // The field definition that gives the items: the bound one, or at design
  // time the named one of DataSetDef.
  TDDField* ItemsDef() const;
  // Loads the items and stored values again when the definition, its lists
  // or its per-record events may have changed them; true when the items
  // differ from those loaded before. A widget takes its items only then.
  bool ReloadLists(TObject* sender, TDataSet* dataSet);
  // The index of a stored value (among the values, else the items; -1).
  int IndexOfValue(const QString& value) const;
  // The stored value of an item (its caption when values are fewer).
  QString ValueAt(int index) const;
  int IndexOfItem(const QString& caption) const { return itemPos_.value(caption, -1); }
  int IndexOfStoredValue(const QString& value) const { return valuePos_.value(value, -1); }
  TZfdDefBinding def_;
  QStringList storedValues_;
  QStringList loadedItems_;

 private:
  QHash<QString, int> valuePos_, itemPos_;
  const TDDField* loadedDef_ = nullptr;
  quint64 pickStamp_ = 0, valueStamp_ = 0;
  QString loadedBoolVals_;
};

class TZfdDBListBox : public TZfdCompanions<TDBListBox>, public TZfdDBChoiceBase {
  VIVUR_CLASS(TZfdDBListBox)
 public:
  explicit TZfdDBListBox(TComponent* owner);
  TZfdBoundLabel* BoundLabel() const { return boundLabel_; }
  void SetDataSetDef(TDataSetDef* v) { def_.DataSetDef = v; RefreshItems(); }
  void SetFieldName(const QString& v) { def_.FieldName = v; RefreshItems(); }
  void SetFieldDesc(const QString& v) { def_.FieldDesc = v; }
  virtual void SetXMLData(const QString& v) { def_.XMLData = v; }
  // Loads the items and shows the field's value among them.
  virtual void RefreshItems();

  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::DBListBox; }
  void SetDefFieldDef(TDDField* f) override { def_.FieldDef = f; RefreshItems(); }
  void BindData(TDataSource* src, const QString& field) override;
  TZfdBoundLabel* CompanionLabel() const override { return boundLabel_; }
  void Loaded() override;

 protected:
  void DataChange() override { RefreshItems(); }
  void UpdateData() override;
  void CompanionRemoved(TComponent* c) override {
    if (c == boundLabel_) boundLabel_ = nullptr;
  }

 private:
  void ShowValue();
  TZfdBoundLabel* boundLabel_;
};

class TZfdDBComboBox : public TZfdCompanions<TDBComboBox>, public TZfdDBChoiceBase {
  VIVUR_CLASS(TZfdDBComboBox)
 public:
  explicit TZfdDBComboBox(TComponent* owner);
  TZfdBoundLabel* BoundLabel() const { return boundLabel_; }
  void SetDataSetDef(TDataSetDef* v) { def_.DataSetDef = v; RefreshItems(); }
  void SetFieldName(const QString& v) { def_.FieldName = v; RefreshItems(); }
  void SetFieldDesc(const QString& v);
  virtual void SetXMLData(const QString& v) { def_.XMLData = v; }
  bool AutoComplete() const { return autoComplete_; }
  void SetAutoComplete(bool v) { autoComplete_ = v; }
  virtual void RefreshItems();
  // The value the combo stands for (a stored value where the item has one).
  QString GetComboText() const;
  void SetComboText(const QString& value);

  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::DBComboBox; }
  void SetDefFieldDef(TDDField* f) override { def_.FieldDef = f; RefreshItems(); }
  void BindData(TDataSource* src, const QString& field) override;
  void SetChoicesOnly() override {
    SetStyle(csDropDownList);
    ShowValue();
  }
  TZfdBoundLabel* CompanionLabel() const override { return boundLabel_; }
  void Loaded() override;

 protected:
  void DataChange() override { RefreshItems(); }
  void UpdateData() override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void CompanionRemoved(TComponent* c) override {
    if (c == boundLabel_) boundLabel_ = nullptr;
  }

 private:
  // Shows the field's value (without a field, as the platform combo does).
  void ShowValue();
  TZfdBoundLabel* boundLabel_;
  bool autoComplete_ = true;
};

class TZfdDBRadioGroup : public TDBRadioGroup, public TZfdDBChoiceBase {
  VIVUR_CLASS(TZfdDBRadioGroup)
 public:
  explicit TZfdDBRadioGroup(TComponent* owner);
  void SetDataSetDef(TDataSetDef* v) { def_.DataSetDef = v; RefreshItems(); }
  void SetFieldName(const QString& v) { def_.FieldName = v; RefreshItems(); }
  void SetFieldDesc(const QString& v) { def_.FieldDesc = v; }
  virtual void SetXMLData(const QString& v) { def_.XMLData = v; }
  virtual void RefreshItems();

  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::DBRadioGroup; }
  void SetDefFieldDef(TDDField* f) override { def_.FieldDef = f; RefreshItems(); }
  void BindData(TDataSource* src, const QString& field) override;

 protected:
  void DataChange() override {
    RefreshItems();
    TDBRadioGroup::DataChange();
  }
};

class TZfdDBCheckBox : public TDBCheckBox, public TZfdDBChoiceBase {
  VIVUR_CLASS(TZfdDBCheckBox)
 public:
  explicit TZfdDBCheckBox(TComponent* owner);
  void SetDataSetDef(TDataSetDef* v) { def_.DataSetDef = v; }
  void SetFieldName(const QString& v) { def_.FieldName = v; }
  void SetFieldDesc(const QString& v) { def_.FieldDesc = v; }
  virtual void SetXMLData(const QString& v) { def_.XMLData = v; }
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::DBCheckBox; }
  void BindData(TDataSource* src, const QString& field) override;
};

// The lookup controls take their list from the field definition's lookup
// dataset, set here in code until the application keeps cached lists.
template <class Base, TZfdCtrlKind Kind>
class TZfdDBLookup : public TZfdCompanions<Base>, public TZfdDBChoiceBase {
 public:
  explicit TZfdDBLookup(TComponent* owner);
  TZfdBoundLabel* BoundLabel() const { return boundLabel_; }
  void SetDataSetDef(TDataSetDef* v) { def_.DataSetDef = v; }
  void SetFieldName(const QString& v) { def_.FieldName = v; }
  void SetFieldDesc(const QString& v) { def_.FieldDesc = v; }
  virtual void SetXMLData(const QString& v) { def_.XMLData = v; }
  TZfdCtrlKind ZfdCtrlKind() const override { return Kind; }
  void SetDefFieldDef(TDDField* f) override;
  void BindData(TDataSource* src, const QString& field) override;
  TZfdBoundLabel* CompanionLabel() const override { return boundLabel_; }

 protected:
  void CompanionRemoved(TComponent* c) override {
    if (c == boundLabel_) boundLabel_ = nullptr;
  }

 private:
  TZfdBoundLabel* boundLabel_;
  TDataSource* listSource_ = nullptr;
};

class TZfdDBLookupListBox : public TZfdDBLookup<TDBLookupListBox, TZfdCtrlKind::DBLookupListBox> {
  VIVUR_CLASS(TZfdDBLookupListBox)
 public:
  using TZfdDBLookup::TZfdDBLookup;
};

class TZfdDBLookupComboBox : public TZfdDBLookup<TDBLookupComboBox, TZfdCtrlKind::DBLookupComboBox> {
  VIVUR_CLASS(TZfdDBLookupComboBox)
 public:
  using TZfdDBLookup::TZfdDBLookup;
  // The list the drop-down would show is open.
  bool ListActive() const;

 protected:
  // At design time: "<" FieldDesc ">" and the drop-down button, inactive
  // while there is no open list to drop.
  void paintEvent(QPaintEvent* e) override;
};
