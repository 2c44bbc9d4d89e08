// The dialogs of the set brief ledgers: the content page (the set, the
// period kind with its dates and day count, the screen form and the two
// omit choices on the screen, the row appearance in print), the twin's
// voucher range, the lines' conditions over the voucher-line list and the
// members' order. The print dialog has the same pages and the print setup.
#pragma once

#include "accounting/ledgers/ui/DateLedgerMDRepDlg.h"
#include "accounting/ledgers/ui/SetTransMDRepDlg.h"

class TSetBrfLedgerCDSParams;
class TSortOrderFrame;

class TSetBrfLedgerContentFrame : public TFrame {
  VIVUR_CLASS(TSetBrfLedgerContentFrame)
 public:
  explicit TSetBrfLedgerContentFrame(TComponent* owner) : TFrame(owner) {}

  TSetChoice Set;
  TDateLedgerKindControls Kind;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TCheckBox* cb_OmitEmptyCols = nullptr;
  TCheckBox* cb_OmitEmptyRows = nullptr;

  // print: the row appearance shown, the form and the omit choices hidden.
  void Build(bool detail, bool print);
  void Load(TSetBrfLedgerCDSParams& p, bool reportCreated);
  // The set, the visible form choice, the day count of kind 8.
  void Check() const;
  void Save(TSetBrfLedgerCDSParams& p, bool reportCreated) const;

 private:
  bool print_ = false;
};

class TSetBrfLedgerDlg : public TReportDlg {
  VIVUR_CLASS(TSetBrfLedgerDlg)
 public:
  explicit TSetBrfLedgerDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TSetBrfLedgerContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  // The members' order ahead of the set's own.
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TAccSetBrfLedgerDlg : public TSetBrfLedgerDlg {
  VIVUR_CLASS(TAccSetBrfLedgerDlg)
 public:
  explicit TAccSetBrfLedgerDlg(TComponent* owner) : TSetBrfLedgerDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetBrfLedgerDlg : public TSetBrfLedgerDlg {
  VIVUR_CLASS(TDetSetBrfLedgerDlg)
 public:
  explicit TDetSetBrfLedgerDlg(TComponent* owner) : TSetBrfLedgerDlg(owner) {}
  void AfterConstruction() override;
};

class TSetBrfLedgerPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TSetBrfLedgerPrnDlg)
 public:
  explicit TSetBrfLedgerPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TSetBrfLedgerContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  // The pages into the template's parameters, then its definitions rebuilt.
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TAccSetBrfLedgerPrnDlg : public TSetBrfLedgerPrnDlg {
  VIVUR_CLASS(TAccSetBrfLedgerPrnDlg)
 public:
  explicit TAccSetBrfLedgerPrnDlg(TComponent* owner) : TSetBrfLedgerPrnDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetBrfLedgerPrnDlg : public TSetBrfLedgerPrnDlg {
  VIVUR_CLASS(TDetSetBrfLedgerPrnDlg)
 public:
  explicit TDetSetBrfLedgerPrnDlg(TComponent* owner) : TSetBrfLedgerPrnDlg(owner) {}
  void AfterConstruction() override;
};
