// The dialogs of the set due-date status ledgers: the content page (the
// set with its picker, the period kind, the due range and what it hides,
// the screen form), the twin's voucher range and the lines' conditions over
// the voucher-line list. The print dialog has the same pages and the print
// setup, without the form choice.
#pragma once

#include "accounting/ledgers/ui/DueDateLedgerDlg.h"
#include "accounting/ledgers/ui/SetTransMDRepDlg.h"

class TSetDueDateLedgerParams;

class TSetDueDateLedgerContentFrame : public TFrame {
  VIVUR_CLASS(TSetDueDateLedgerContentFrame)
 public:
  explicit TSetDueDateLedgerContentFrame(TComponent* owner) : TFrame(owner) {}

  TSetChoice Set;
  TDueDateLedgerControls Due;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;

  // print: the form choice hidden.
  void Build(bool detail, bool print);
  void Load(TSetDueDateLedgerParams& p, bool fixedForm);
  // The set, the due range's order, the visible form choice.
  void Check() const;
  void Save(TSetDueDateLedgerParams& p, bool fixedForm) const;
  // The set picker; the list read again with the picked or the earlier set.
  void btn_SetClick() { Set.btn_SetClick(); }
};

class TSetDueDateLedgerDlg : public TReportDlg {
  VIVUR_CLASS(TSetDueDateLedgerDlg)
 public:
  explicit TSetDueDateLedgerDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr;
  TSetDueDateLedgerContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TAccSetDueDateLedgerDlg : public TSetDueDateLedgerDlg {
  VIVUR_CLASS(TAccSetDueDateLedgerDlg)
 public:
  explicit TAccSetDueDateLedgerDlg(TComponent* owner) : TSetDueDateLedgerDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetDueDateLedgerDlg : public TSetDueDateLedgerDlg {
  VIVUR_CLASS(TDetSetDueDateLedgerDlg)
 public:
  explicit TDetSetDueDateLedgerDlg(TComponent* owner) : TSetDueDateLedgerDlg(owner) {}
  void AfterConstruction() override;
};

class TSetDueDateLedgerPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TSetDueDateLedgerPrnDlg)
 public:
  explicit TSetDueDateLedgerPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr;
  TSetDueDateLedgerContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  // The range into the voucher choice, the content, the template's query.
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TAccSetDueDateLedgerPrnDlg : public TSetDueDateLedgerPrnDlg {
  VIVUR_CLASS(TAccSetDueDateLedgerPrnDlg)
 public:
  explicit TAccSetDueDateLedgerPrnDlg(TComponent* owner) : TSetDueDateLedgerPrnDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetDueDateLedgerPrnDlg : public TSetDueDateLedgerPrnDlg {
  VIVUR_CLASS(TDetSetDueDateLedgerPrnDlg)
 public:
  explicit TDetSetDueDateLedgerPrnDlg(TComponent* owner) : TSetDueDateLedgerPrnDlg(owner) {}
  void AfterConstruction() override;
};
