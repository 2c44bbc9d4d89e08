// The dialogs of the statements' list: the request to delete some lines of
// one statement (by a date range, cleared ones only, one side only), which
// the server answers with request 144 (TAccCltApp::DeleteExtTranses).
//
//   int amountKind = 0; bool checkedOnly = true; TDateTime from = 0, to = 0;
//   if (ExecuteDelExtBatchLinesDlg(desc, count, start, end, amountKind, checkedOnly, from, to))
//     app->DeleteExtTranses(key, checkedOnly, amountKind, from, to);
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TLabel;
class TRadioGroup;
class TZfdDateEdit;

// Kinds of the lines deleted (rg_AmountKind): both sides, debit, credit.
enum : int { dakBoth = 0, dakDebit = 1, dakCredit = 2 };

class TDelExtBatchLinesDlg : public TForm {
  VIVUR_CLASS(TDelExtBatchLinesDlg)
 public:
  explicit TDelExtBatchLinesDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Title = nullptr, *lbl_Desc = nullptr, *lbl_Count = nullptr, *lbl_Range = nullptr, *lbl_From = nullptr,
         *lbl_To = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TCheckBox* cb_CheckedOnly = nullptr;
  TRadioGroup* rg_AmountKind = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The statement shown: its description, line count and range.
  void ShowStatement(const QString& desc, int lineCount, TDateTime start, TDateTime end);
  // An end before the start keeps the dialog open with its message.
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// The delete-lines dialog; its choices in and out (a date of 0: none).
bool ExecuteDelExtBatchLinesDlg(const QString& desc, int lineCount, TDateTime start, TDateTime end, int& amountKind,
                                bool& checkedOnly, TDateTime& from, TDateTime& to);
