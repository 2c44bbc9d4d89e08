// The dialogs of the cheque books: the list's content frame (all banks or
// one, the status, disabled books, and outside print mode the list's and
// the book dialog's forms), the report dialog and the print dialog that
// hold it, the chooser of a book's print form, and the status summary of
// one book. A bad entry raises its message and keeps the dialog open.
#pragma once

#include "designer/print/ui/TmplSelectDlg.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <vector>

class TButton;
class TCheckBox;
class TChequeBooksParams;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TMemo;
class TPageControl;
class TRadioButton;
class TRadioGroup;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;

inline constexpr char SCbNoListForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SCbNoDlgForm[] = "فرم محاوره انتخاب نشده است.";
inline constexpr char SCbStatusTitle[] = "خلاصه وضعيت دسته چك";

class TCFCCbContentFrame : public TFrame {
  VIVUR_CLASS(TCFCCbContentFrame)
 public:
  explicit TCFCCbContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TRadioButton *rb_AllBanks = nullptr, *rb_OneBank = nullptr;
  TZfdCodeEdit* edt_BankCode = nullptr;
  TRadioGroup* rg_Status = nullptr;
  TCheckBox* cb_HideDisabled = nullptr;
  TLabel *lbl_Zfd = nullptr, *lbl_DlgZfd = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_DlgZfd = nullptr;

  // Raises, in order: the one bank's code, no list form, no dialog form
  // (the forms only where they are offered).
  void CheckParams();
  void ControlsToParams(TChequeBooksParams& p);
  void ParamsToControls(const TChequeBooksParams& p, bool lockForms, bool printMode);

 private:
  void updateBankControls();
  bool printMode_ = false, bankFixed_ = false;
  int bankKey_ = -1;
};

class TCFCCbReportDlg : public TReportDlg {
  VIVUR_CLASS(TCFCCbReportDlg)
 public:
  explicit TCFCCbReportDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TCFCCbContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TCFCCbPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCCbPrnDlg)
 public:
  explicit TCFCCbPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet* ts_Content = nullptr;
  TCFCCbContentFrame* ContentFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The print forms of cheque sheets (kind 227) as a tree.
class TSelectCFCCbPrnTmplDlg : public TTmplSelectDlg {
  VIVUR_CLASS(TSelectCFCCbPrnTmplDlg)
 public:
  using TTmplSelectDlg::TTmplSelectDlg;
  void AfterConstruction() override;
  TLabel* lbl_Msg = nullptr;
  // Standing on Num; OK gives the chosen template's number and true.
  static bool SelectPrnTmpl(int& Num);
};

// One issued sheet as the summary reads it.
struct TCFCCbSheet {
  int Num = 0;
  TDateTime Date = 0;
  Currency Amount;
  bool Void = false;
};

// The summary text of a book from its sheets in number order: the unused
// numbers between and after them, the date range, the sum and the counts.
QString CFCCbStatusText(const QString& desc, int stNum, int count, const std::vector<TCFCCbSheet>& sheets);

class TCFCCbStatusDlg : public TForm {
  VIVUR_CLASS(TCFCCbStatusDlg)
 public:
  explicit TCFCCbStatusDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TMemo* mm_Status = nullptr;
  TButton* btn_Exit = nullptr;

  // Reads the book's instruments and shows the summary, modal.
  static void ShowStatus(int Key, int StNum, int Count, const QString& Desc);
};
