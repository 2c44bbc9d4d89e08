// The dialogs of the set date ledgers: the content page (the set, the
// period kind with its dates and day count, the row appearance, the screen
// form), the twin's voucher range with the opening-voucher choice and the
// lines' conditions over the voucher-line list. The print dialog has the
// same pages and the print setup.
#pragma once

#include "accounting/ledgers/ui/DateLedgerMDRepDlg.h"
#include "accounting/ledgers/ui/SetTransMDRepDlg.h"

class TSetDateLedgerMDRepParams;

class TSetDateLedgerMDRepContentFrame : public TFrame {
  VIVUR_CLASS(TSetDateLedgerMDRepContentFrame)
 public:
  explicit TSetDateLedgerMDRepContentFrame(TComponent* owner) : TFrame(owner) {}

  TSetChoice Set;
  TDateLedgerKindControls Kind;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;

  // print: the form choice hidden.
  void Build(bool detail, bool print);
  void Load(TSetDateLedgerMDRepParams& p, bool reportCreated);
  // The set, the visible form choice, the day count of kind 8.
  void Check() const;
  void Save(TSetDateLedgerMDRepParams& p, bool reportCreated) const;
};

class TSetDateLedgerMDRepDlg : public TReportDlg {
  VIVUR_CLASS(TSetDateLedgerMDRepDlg)
 public:
  explicit TSetDateLedgerMDRepDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr;
  TSetDateLedgerMDRepContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TAccSetDateLedgerMDRepDlg : public TSetDateLedgerMDRepDlg {
  VIVUR_CLASS(TAccSetDateLedgerMDRepDlg)
 public:
  explicit TAccSetDateLedgerMDRepDlg(TComponent* owner) : TSetDateLedgerMDRepDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetDateLedgerMDRepDlg : public TSetDateLedgerMDRepDlg {
  VIVUR_CLASS(TDetSetDateLedgerMDRepDlg)
 public:
  explicit TDetSetDateLedgerMDRepDlg(TComponent* owner) : TSetDateLedgerMDRepDlg(owner) {}
  void AfterConstruction() override;
};

class TSetDateLedgerMDRepPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TSetDateLedgerMDRepPrnDlg)
 public:
  explicit TSetDateLedgerMDRepPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr;
  TSetDateLedgerMDRepContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  // The pages into the template's parameters, then its definitions rebuilt.
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TAccSetDateLedgerMDRepPrnDlg : public TSetDateLedgerMDRepPrnDlg {
  VIVUR_CLASS(TAccSetDateLedgerMDRepPrnDlg)
 public:
  explicit TAccSetDateLedgerMDRepPrnDlg(TComponent* owner) : TSetDateLedgerMDRepPrnDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetDateLedgerMDRepPrnDlg : public TSetDateLedgerMDRepPrnDlg {
  VIVUR_CLASS(TDetSetDateLedgerMDRepPrnDlg)
 public:
  explicit TDetSetDateLedgerMDRepPrnDlg(TComponent* owner) : TSetDateLedgerMDRepPrnDlg(owner) {}
  void AfterConstruction() override;
};
