// A check list bound to an integer field: the checked items are the bits of
// the field's value, item i standing for the bit its field definition's
// value list names (bit i without one); entries of the value list that are
// not numbers make header lines. Also a list of checked object ids.
#pragma once

#include "controls/ZfdDBEdit.h"

class TZfdCheckListBox : public TDBControl<TCheckListBox, QListWidget>, public IZfdDefCtrl {
  VIVUR_CLASS(TZfdCheckListBox)
 public:
  explicit TZfdCheckListBox(TComponent* owner);
  ~TZfdCheckListBox() override;

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  TDataSetDef* DataSetDef() const { return def_.DataSetDef; }
  void SetDataSetDef(TDataSetDef* v);
  QString FieldName() const { return def_.FieldName; }
  void SetFieldName(const QString& v);
  QString FieldDesc() const { return def_.FieldDesc; }
  void SetFieldDesc(const QString& v) { def_.FieldDesc = v; }
  QString XMLData() const { return def_.XMLData; }
  virtual void SetXMLData(const QString& v) { def_.XMLData = v; }

  quint32 GetCheckedBits() const;
  void SetCheckedBits(quint32 bits);
  // Object ids of the checked items joined by ','; setting raises
  // EConvertError for a part that is not a number.
  QString GetCheckedIdList() const;
  void SetCheckedIdList(const QString& ids);
  int GetCheckedCount() const;
  bool AllChecked() const;
  bool NoneChecked() const { return GetCheckedCount() == 0; }
  void CheckAll();
  void UncheckAll();
  // Items from the field definition's pick list (and its event), headers
  // from its value list.
  void LoadPickList();
  // A field definition given directly (no dataset definition).
  void SetFieldDef(TDDField* fieldDef);
  TDDField* FieldDef() const { return def_.FieldDef; }

  // ---- IZfdDefCtrl
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::CheckListBox; }
  TDataSetDef* DefDataSetDef() const override { return def_.DataSetDef; }
  void SetDefDataSetDef(TDataSetDef* d) override { def_.DataSetDef = d; }
  QString DefFieldName() const override { return def_.FieldName; }
  void SetDefFieldName(const QString& n) override { def_.FieldName = n; }
  QString DefXMLData() const override { return def_.XMLData; }
  void SetDefFieldDef(TDDField* f) override { SetFieldDef(f); }
  void BindData(TDataSource* src, const QString& field) override;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void Notification(TComponent* c, TOperation op) override;

 private:
  bool RefusesInput();
  void DesignLookup();
  void ApplyItems(const QStringList& items);
  void DataChange();
  void UserChecked();
  TZfdDefBinding def_;
  bool readOnly_ = false;
  bool showing_ = false;
};
