// The designer side of the comprehensive trial balance (kind 907): the
// component-editor pages "نوع مبلغ (و شرايط)" (205), on which a control
// bound to tbl_Amnt gets its amount (category and kind) and, optionally,
// the conditions of the part it shows, and "سطح حساب" (206), on which a
// control bound to a previous-level account field (tbl_AccPatCode and its
// companions) gets the level of the account it shows; and the form,
// column-set and print-template definition dialogs that give both pages to
// the controls that can show a field. On any other control both pages are
// disabled: the amount page saves an empty document and the level page
// removes its three attributes.
//
//   ShowTBLFormDefs(mainWindow);   // an open one of kind 907 comes forward
#pragma once

#include "accounting/balances/ui/MLBalDesign.h"

class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TPanel;

inline constexpr int TBLAmntPage = 205, TBLAccPatPage = 206;
inline constexpr char STBLAmntPageCaption[] = "نوع مبلغ (و شرايط)";
inline constexpr char STBLAccPatPageCaption[] = "سطح حساب";

class TceTBLAmntParamsFrame : public TceMLBalParamsFrame {
  VIVUR_CLASS(TceTBLAmntParamsFrame)
 public:
  TceTBLAmntParamsFrame(TComponent* owner, TCompEditDlg* editor);

  TPanel* pnl_Amnt = nullptr;
  TLabel *lbl_FieldCat = nullptr, *lbl_FieldKind = nullptr;
  TComboBox *cb_FieldCat = nullptr, *cb_FieldKind = nullptr;
  TCheckBox* cb_CondsActive = nullptr;

  bool PageActive() const { return pageActive_; }

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  // The page applies to the control or not; the condition pages follow the
  // box.
  void SetCondsActive(bool active) override;
  void cb_CondsActiveClick(TObject* Sender);

 private:
  bool pageActive_ = false;
};

class TceTBLAccPatFrame : public TceFrame {
  VIVUR_CLASS(TceTBLAccPatFrame)
 public:
  TceTBLAccPatFrame(TComponent* owner, TCompEditDlg* editor);

  TLabel *lbl_Acc = nullptr, *lbl_AccLevel = nullptr;
  TComboBox* cb_Acc = nullptr;
  TEdit* edt_AccLevel = nullptr;
  TCheckBox* cb_IPL = nullptr;

  bool PageEnabled() const { return enabled_; }

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void SetPageEnabled(bool enabled);
  void cb_AccChange(TObject* Sender);

 private:
  bool enabled_ = false;
};

// Sets both pages of the editor by the field now bound: the amount page
// for tbl_Amnt, the level page for the nine previous-level account fields.
void TBLPageSwitch(TObject* editor, const QString& fieldName);

class TTBLZfdDefDlg : public TZfdDefDlg {
  VIVUR_CLASS(TTBLZfdDefDlg)
 public:
  TTBLZfdDefDlg(TComponent* owner, IAppServer* broker);
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetFrameCaption(int id) override;
  void FormFieldChanged(TObject* editor, TDDField* field) override;
};

class TTBLMDDefDlg : public TMDDefDlg {
  VIVUR_CLASS(TTBLMDDefDlg)
 public:
  TTBLMDDefDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker);
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetFrameCaption(int id) override;
  void CellFieldChanged(TObject* editor, TDDField* field) override;
  void PrintFieldChanged(TObject* editor, TDDField* field) override;
};

class TTBLZpdDefDlg : public TZpdDefDlg {
  VIVUR_CLASS(TTBLZpdDefDlg)
 public:
  TTBLZpdDefDlg(TComponent* owner, IAppServer* broker);
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetFrameCaption(int id) override;
  void PrintFieldChanged(TObject* editor, TDDField* field) override;
};

// Registers the two pages with the component editor.
void RegisterTBLCeFrames();
TZfdDefDlg* ShowTBLFormDefs(TParentMainForm* mainWindow);
TMDDefDlg* ShowTBLMDDefs(TParentMainForm* mainWindow);
TZpdDefDlg* ShowTBLPrnDefs(TParentMainForm* mainWindow);
// The main window's definition dispatchers open them for kind 907.
void RegisterTBLDefKinds(TParentMainForm* mainWindow);
