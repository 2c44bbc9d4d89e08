// The OK and Cancel buttons of record dialogs: each follows the editing
// state of its dataset definition's dataset (through TZfdBtnDataLink), posts
// or cancels the record when clicked, and derives its kind, modal result and
// default or cancel role from three stored flags.
#pragma once

#include "core/ui/DynamicCDS.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"

class TZfdBitBtn;

// Tells its button when the dataset opens, closes or starts or ends editing.
class TZfdBtnDataLink : public TDataLink {
 public:
  explicit TZfdBtnDataLink(TZfdBitBtn* button) : button_(button) {}

 protected:
  void ActiveChanged() override;
  void EditingChanged() override;

 private:
  TZfdBitBtn* button_;
};

class TZfdBitBtn : public TBitBtn, public IZfdDefCtrl {
  VIVUR_CLASS(TZfdBitBtn)
 public:
  explicit TZfdBitBtn(TComponent* owner);
  ~TZfdBitBtn() override;

  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v);
  // Clicking closes a modal form with OK or Cancel; false: modal result none.
  bool ZfdEndsModal() const { return endsModal_; }
  void SetZfdEndsModal(bool v);
  // A Cancel button, else an OK button.
  bool ZfdCancel() const { return cancel_; }
  void SetZfdCancel(bool v);
  // OK: the default button (Enter); Cancel: the cancel button (Escape).
  bool ZfdKeyActive() const { return keyActive_; }
  void SetZfdKeyActive(bool v);
  QString XMLData() const { return xmlData_; }
  virtual void SetXMLData(const QString& v) { xmlData_ = v; }

  TDataSource* GetDataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* v);
  void UpdateKind();
  void UpdateEnabled();
  bool IsDataEditing() const;

  void Click() override;
  void Loaded() override;
  void Notification(TComponent* c, TOperation op) override;

  // ---- IZfdDefCtrl
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::BitBtn; }
  TDataSetDef* DefDataSetDef() const override { return dataSetDef_; }
  void SetDefDataSetDef(TDataSetDef* d) override { SetDataSetDef(d); }
  QString DefXMLData() const override { return xmlData_; }
  void BindData(TDataSource* src, const QString&) override { SetDataSource(src); }

 private:
  TZfdBtnDataLink link_{this};
  TDataSetDef* dataSetDef_ = nullptr;
  bool endsModal_ = true;
  bool cancel_ = false;
  bool keyActive_ = true;
  QString xmlData_;
};
