// Saving the outcome of a reconciliation as a discrepancy statement
// ("صورت مغايرت"): the account's balance by the books up to the
// statement's date, the part of it made of uncleared voucher lines, the
// uncleared statement lines up to the bank statement's date, the balance
// the bank shows as the user enters it (checked against the books for two
// of the three saving kinds), then request 149, which stores the statement
// with its outstanding lines. Nothing is stored unless the request
// succeeds; the clearing marks are not touched.
//
//   TReconSaveDlg::ShowReconSaveDlg(numKind, params, lastExtDate, lastArtDate, extDef, transDef);
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TButton;
class TComboBox;
class TDataSetDef;
class TEdit;
class TLabel;
class TMemo;
class TMenuItem;
class TPopupMenu;
class TReconParams;
class TZfdDateEdit;
class TZfdNumEdit;

extern const char* const SReconSaveMismatch;

class TReconSaveDlg : public TForm {
  VIVUR_CLASS(TReconSaveDlg)
 public:
  explicit TReconSaveDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TZfdDateEdit *edt_Date = nullptr, *edt_ExtDate = nullptr;
  TEdit* edt_Desc = nullptr;
  TComboBox *cb_BalRem = nullptr, *cb_ExtTransRem = nullptr;
  TLabel *lbl_TransRemCap = nullptr, *lbl_TransRem = nullptr, *lbl_TransRemKind = nullptr;
  TLabel *lbl_UncheckedTransRemCap = nullptr, *lbl_UncheckedTransRem = nullptr, *lbl_UncheckedTransRemKind = nullptr,
         *lbl_UncheckedTransSign = nullptr;
  TLabel *lbl_UncheckedExtTransRemCap = nullptr, *lbl_UncheckedExtTransRem = nullptr,
         *lbl_UncheckedExtTransRemKind = nullptr, *lbl_UncheckedExtTransSign = nullptr;
  TButton *btn_CalcRems = nullptr, *btn_ExtTransRem = nullptr;
  TZfdNumEdit* edt_ExtTransRem = nullptr;
  TPopupMenu* ExtTransMenu = nullptr;
  TMenuItem *mi_FillWithTranses = nullptr, *mi_FillWithExtTranses = nullptr;
  TMemo* mem_Note = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The dialog over the workspace's state; true when the statement was
  // saved.
  static bool ShowReconSaveDlg(int numKind, const TReconParams& params, TDateTime extDate, TDateTime date,
                               TDataSetDef* extDef, TDataSetDef* transDef);
  void InitDialog(int numKind, const TReconParams& params, TDateTime extDate, TDateTime date, TDataSetDef* extDef,
                  TDataSetDef* transDef);

  // The voucher lines up to the statement's date and the statement lines
  // up to the bank statement's date, as "from ... where ..." texts.
  QString TransFromWhere() const;
  QString ExtFromWhere() const;
  void CalcRems();
  void ClearRems();
  // The balance the statement lines should show: the books' less the
  // uncleared voucher lines, with the uncleared statement lines added
  // (kind 2: taken away).
  Currency ExpectedExtRem() const;
  // The entered balance, negative for credit.
  Currency EnteredExtRem() const;
  void CheckBeforeSave();
  void SaveRecon();

  Currency TransRem, UncheckedTransRem, ExtTransRem, UncheckedExtTransRem;

 private:
  void fillAmount(Currency value);
  void showRem(TLabel* amount, TLabel* kind, Currency value) const;
  Currency sum(const QString& expr, const QString& fromWhere) const;
  int numKind_ = 0;
  const TReconParams* params_ = nullptr;
  TDataSetDef *extDef_ = nullptr, *transDef_ = nullptr;
};
