// The lists of the payroll import definitions, one per import kind
// (personnel, monthly variables, back-pay worksheet, events), and the
// dialog of one definition's file settings. The list keeps the stored
// instances of the kind's class, created and edited through the dialog,
// copied, reordered, deleted and exchanged as XML files; in select mode it
// picks the definition an import runs with.
//
//   TWImpDefCDSFrame::Show(witWR, 0);                 // the main window's menu
//   int key = 0;
//   if (TWImpDefCDSFrame::Select(witTrans, kind, key)) ...
#pragma once

#include "fileio/ui/InstancesCDSFrame.h"
#include "platform/ui/Forms.h"

#include <vector>

class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TRadioGroup;
class TSpinEdit;
class TWBaseImpDef;

inline constexpr int DDIdWImpDefs = 442;
inline constexpr int FacWImpDefsView = 1027;
inline constexpr int FacWImpDefsDefine = 1028;

inline constexpr char SWImpDefNoName[] = "نام شيوه فراخواني تعيين نشده است.";
inline constexpr char SWImpDefNoTransKind[] = "نوع رخداد تعيين نشده است.";
inline constexpr char SWImpDefConfirmCancel[] = "تاييد انصراف از تعاريف انجام شده.";
inline constexpr char SWImpDefFieldFault[] = "خطا در فيلد قابل تعريف (رديف %d)\r\rپيغام: %s";

// The caption of an import kind ("اطلاعات متغير ماهانه" for 1); empty
// outside 0 to 3.
QString WImpKindCaption(int kind);

// Every mapping against the kind's rules; the first fault raised with its
// row number.
void WImpCheckMappings(TWBaseImpDef& def);

class TWImpDefCDSFrame : public TInstancesCDSFrame {
  VIVUR_CLASS(TWImpDefCDSFrame)
 public:
  TWImpDefCDSFrame(int kind, int transKind, bool selectMode);
  void AfterConstruction() override;

  TComponent* CreateInstanceObject() override;
  bool EditInstanceObject(TComponent* instance, QString& name, int& userData) override;
  void CheckEditRight() override;

  // Needs 1028: the kind's list, at the definition of `key` above 0.
  static void Show(int kind, int key);
  // Needs 1027: the list in select mode, the rows of the event kind when it
  // is above 0; on OK `key` becomes the chosen row's.
  static bool Select(int kind, int transKind, int& key);

  int Kind = 0;
  int TransKind = 0;
};

class TWImpDefDlg : public TForm {
  VIVUR_CLASS(TWImpDefDlg)
 public:
  explicit TWImpDefDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_DefName = nullptr;
  TEdit* edt_DefName = nullptr;
  TRadioGroup *rg_SourceKind = nullptr, *rg_TextSepKind = nullptr, *rg_CharCode = nullptr;
  TLabel* lbl_TextSep = nullptr;
  TComboBox* cmb_TextSep = nullptr;
  TLabel *lbl_TopSkip = nullptr, *lbl_BottomSkip = nullptr, *lbl_RowSkip = nullptr;
  TSpinEdit *se_TopSkip = nullptr, *se_BottomSkip = nullptr, *se_RowSkip = nullptr;
  TCheckBox* cb_QuotedText = nullptr;
  TComboBox* cmb_QuotedText = nullptr;
  TCheckBox* cb_RTLText = nullptr;
  TLabel* lbl_TransKind = nullptr;
  TComboBox* cb_TransKind = nullptr;
  TButton* btn_Fields = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  // The definition edited (the copy Execute made).
  TWBaseImpDef* Def = nullptr;

  // The definition's settings into the controls; for events the event
  // kinds, the definition's chosen and fixed when `fixedTransKind`.
  void LoadDef(const TWBaseImpDef& def, bool fixedTransKind);
  // The controls into the definition (name, settings, event kind).
  void ReadDef(TWBaseImpDef& def) const;
  // Raises the refusal of a definition that cannot be stored.
  void CheckInput(const TWBaseImpDef& def) const;
  void UpdateEnabling();
  int TransKindKey() const;
  // The header into the definition, then the kind's fields dialog on it.
  void btn_FieldsClick(TObject* Sender);

  // The dialog on `def` (its InstanceName and TransKindKey included); the
  // definition changes only on OK.
  static bool Execute(TWBaseImpDef& def, bool fixedTransKind);

 private:
  bool events_ = false;
  std::vector<int> transKinds_;
};
