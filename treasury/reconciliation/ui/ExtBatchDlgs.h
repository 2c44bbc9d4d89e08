// The dialogs of the statements' list: the free date ranges a file's
// statement may take beside the stored statements of the account (picked in
// TValidDatesDlg), and the request to delete some lines of one statement
// (by a date range, cleared ones only, one side only), which the server
// answers with request 144 (TAccCltApp::DeleteExtBatchLines).
//
//   TDateTime from = fileStart, to = fileEnd;
//   if (ChooseFreeRange(from, to, params)) ...  // the range picked
//
//   int amountKind = 0; bool checkedOnly = true; TDateTime from = 0, to = 0;
//   if (ExecuteDelExtBatchLinesDlg(desc, count, start, end, amountKind, checkedOnly, from, to))
//     app->DeleteExtBatchLines(key, from, to, checkedOnly, amountKind);
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <utility>
#include <vector>

class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TRadioGroup;
class TReconParams;
class TValueListEditor;
class TZfdDateEdit;

using TDateRange = std::pair<TDateTime, TDateTime>;  // whole days, both inside

// "محدوده مجازي براي اين فايل وجود ندارد."
extern const char* const SNoFreeStatementRange;

// The gaps that the taken ranges (in start order) leave of [start, end].
std::vector<TDateRange> FreeStatementRanges(TDateTime start, TDateTime end, const std::vector<TDateRange>& taken);
// The ranges of the stored statements that a new one of the parameters'
// account, detail and currency would overlap within [start, end], in start
// order: a statement of the whole account meets each detail's.
std::vector<TDateRange> TakenStatementRanges(TDateTime start, TDateTime end, const TReconParams& params);

class TValidDatesDlg : public TForm {
  VIVUR_CLASS(TValidDatesDlg)
 public:
  explicit TValidDatesDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TValueListEditor* vle_Ranges = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Lists the ranges, the first one current.
  void ShowRanges(const std::vector<TDateRange>& ranges);
  // The current row's range; false when there is none.
  bool CurrentRange(TDateRange& range) const;
  void vle_RangesDblClick(TObject* Sender);

 private:
  std::vector<TDateRange> ranges_;
};

// The free ranges of the file's [start, end] to pick from; on OK start and
// end become the picked one. Raises SNoFreeStatementRange when the file has
// no dates or no free day.
bool ChooseFreeRange(TDateTime& start, TDateTime& end, const TReconParams& params);

// How a new statement is formed (its source kind): empty, for typing; from
// an exported XML statement file; from a text or dBase file read with an
// import definition.
enum : int { eskEmpty = 0, eskXML = 1, eskImpDef = 2 };

// The first and last date of a statement file read with the stored
// definition of the key (0 and 0 when it holds none).
void ScanStatementFileRange(int defKey, const QString& fileName, TDateTime& first, TDateTime& last);

// What the new-statement dialog is opened with and hands back.
struct TExtBatchChoice {
  QString Desc;
  int Num = 0;
  int SourceKind = eskEmpty;
  bool Reverse = false;
  QString FileName;
  int DefKey = 0;  // only for eskImpDef
  TDateTime Start = 0, End = 0;
};

class TExtBatchDlg : public TForm {
  VIVUR_CLASS(TExtBatchDlg)
 public:
  explicit TExtBatchDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Curr = nullptr, *lbl_Desc = nullptr, *lbl_Order = nullptr, *lbl_FilePath = nullptr, *lbl_ImpDef = nullptr,
         *lbl_From = nullptr, *lbl_To = nullptr;
  TEdit *edt_Desc = nullptr, *edt_Order = nullptr, *edt_FilePath = nullptr;
  TRadioGroup* rg_SourceKind = nullptr;
  TCheckBox* cb_ReverseAmounts = nullptr;
  TButton *sb_Browse = nullptr, *sb_ImpDef = nullptr, *btn_AllowedRanges = nullptr;
  TComboBox* cb_ImpDef = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Load(const QString& currCaption, const TReconParams& params, const TExtBatchChoice& choice);
  TExtBatchChoice Choice() const;
  // The source kind of the choice shown (the XML file's is offered with
  // its reader).
  int SourceKind() const;
  void SetSourceKind(int kind);
  int ImpDefKey() const;

  void rg_SourceKindClick(TObject* Sender);
  void sb_BrowseClick(TObject* Sender);
  void sb_ImpDefClick(TObject* Sender);
  void btn_AllowedRangesClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  const TReconParams* params_ = nullptr;
};

bool ExecuteExtBatchDlg(const QString& currCaption, const TReconParams& params, TExtBatchChoice& choice);

// What a new statement of the parameters' account, detail and currency is
// proposed: the number after the largest of the listed ones (1 for none),
// the import definition of the statement that ends last and has one, the
// end at the reconciliation's statement date.
TExtBatchChoice ProposedStatement(const std::vector<int>& listedNums, const TReconParams& params);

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
