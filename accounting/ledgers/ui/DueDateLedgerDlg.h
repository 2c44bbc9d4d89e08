// The dialogs of the due-date status ledgers: the report dialogs (the master
// and its level mode, the period kind, the due range and what it hides, the
// form, the voucher range and the conditions of the lines) and the print
// dialogs (a code range of masters with their conditions and order, the page
// options, the same due-date choices and the voucher range). A bad entry
// raises its message and keeps the dialog open.
#pragma once

#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/DateLedgerMDRepDlg.h"

class TDueDateLedgerParams;
class TSortOrderFrame;
class TZfdDateEdit;

inline constexpr char SAccDueDateLedgerPrnCaption[] = "چاپ خلاصه وضعيت سررسيد حساب";
inline constexpr char SDetDueDateLedgerPrnCaption[] = "چاپ خلاصه وضعيت سررسيد تفصيلي";

// The due-date choices of every content page.
struct TDueDateLedgerControls {
  TLabel* lbl_Kind = nullptr;
  TComboBox* cb_Kind = nullptr;
  TCheckBox* cb_ShowDates = nullptr;
  TLabel *lbl_StDate = nullptr, *lbl_EndDate = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TCheckBox *cb_HideNoDue = nullptr, *cb_HideOldDue = nullptr, *cb_HideWillDue = nullptr, *cb_HideNoRem = nullptr;

  void Build(TComponent* owner, TWinControl* parent, int top);
  // Show dates means nothing for days.
  void cb_KindChange();
  // A start after the end raises SDueRangeOrder.
  void Check() const;
  void Save(TDueDateLedgerParams& p) const;
  void Load(const TDueDateLedgerParams& p);
};

class TAccDueDateLedgerContentFrame : public TAccTransMDRepContentFrame {
  VIVUR_CLASS(TAccDueDateLedgerContentFrame)
 public:
  using TAccTransMDRepContentFrame::TAccTransMDRepContentFrame;
  void AfterConstruction() override;
  TDueDateLedgerControls Due;
};

class TDetDueDateLedgerContentFrame : public TDetTransMDRepContentFrame {
  VIVUR_CLASS(TDetDueDateLedgerContentFrame)
 public:
  using TDetTransMDRepContentFrame::TDetTransMDRepContentFrame;
  void AfterConstruction() override;
  TDueDateLedgerControls Due;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
};

class TDueDateLedgerDlg : public TReportDlg {
  VIVUR_CLASS(TDueDateLedgerDlg)
 public:
  explicit TDueDateLedgerDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr;
  TTransMDRepContentFrame* Content = nullptr;
  TDueDateLedgerControls* DueControls = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TBal4RangeFrame* ArtRangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  // The master, the due range, the form, then the range.
  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 protected:
  template <class ContentFrame, class Range>
  void build(const char* caption);
};

class TAccDueDateLedgerDlg : public TDueDateLedgerDlg {
  VIVUR_CLASS(TAccDueDateLedgerDlg)
 public:
  using TDueDateLedgerDlg::TDueDateLedgerDlg;
  void AfterConstruction() override;
};

class TDetDueDateLedgerDlg : public TDueDateLedgerDlg {
  VIVUR_CLASS(TDetDueDateLedgerDlg)
 public:
  using TDueDateLedgerDlg::TDueDateLedgerDlg;
  void AfterConstruction() override;
};

// ---- print ----

class TAccDueDateLedgerPrnContentFrame : public TAccTransMDRepPrnContentFrame {
  VIVUR_CLASS(TAccDueDateLedgerPrnContentFrame)
 public:
  using TAccTransMDRepPrnContentFrame::TAccTransMDRepPrnContentFrame;
  void AfterConstruction() override;
  TDueDateLedgerControls Due;
};

class TDetDueDateLedgerPrnContentFrame : public TDetTransMDRepPrnContentFrame {
  VIVUR_CLASS(TDetDueDateLedgerPrnContentFrame)
 public:
  using TDetTransMDRepPrnContentFrame::TDetTransMDRepPrnContentFrame;
  void AfterConstruction() override;
  TDueDateLedgerControls Due;
};

// The masters "حسابها" ("تفصيليها"), the voucher range "اسناد", the
// conditions of the masters and of the lines under "شرايط", the masters'
// order, then the printer page.
class TDueDateLedgerPrnDlg : public TDateLedgerMDRepPrnDlg {
  VIVUR_CLASS(TDueDateLedgerPrnDlg)
 public:
  using TDateLedgerMDRepPrnDlg::TDateLedgerMDRepPrnDlg;
  TDueDateLedgerControls* DueControls = nullptr;

 protected:
  // The due-date ledger's templates only; the due range is checked in the
  // place of the periods.
  TDateLedgerMDRepPrnTmpl* templateOf(IZpdPrintTarget* tpl) const override;
  void loadKind(TDateLedgerMDRepPrnTmpl& t) override;
  void checkKind() override;
  void saveKind(TDateLedgerMDRepPrnTmpl& t) override;
};

class TAccDueDateLedgerPrnDlg : public TDueDateLedgerPrnDlg {
  VIVUR_CLASS(TAccDueDateLedgerPrnDlg)
 public:
  using TDueDateLedgerPrnDlg::TDueDateLedgerPrnDlg;
  void AfterConstruction() override;
};

class TDetDueDateLedgerPrnDlg : public TDueDateLedgerPrnDlg {
  VIVUR_CLASS(TDetDueDateLedgerPrnDlg)
 public:
  using TDueDateLedgerPrnDlg::TDueDateLedgerPrnDlg;
  void AfterConstruction() override;
};
