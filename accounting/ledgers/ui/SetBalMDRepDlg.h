// The dialogs of the set balances: the content page (the set, the screen
// form, the row appearance), the voucher range, the lines' conditions over
// the voucher-line list and the members' order. The print dialog has the
// same pages and the print setup.
#pragma once

#include "accounting/ledgers/ui/SetTransMDRepDlg.h"

class TBaseSetBalMDRepParams;

class TBaseSetBalMDRepContentFrame : public TFrame {
  VIVUR_CLASS(TBaseSetBalMDRepContentFrame)
 public:
  explicit TBaseSetBalMDRepContentFrame(TComponent* owner) : TFrame(owner) {}

  TSetChoice Set;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TLabel* lbl_AppCtrl = nullptr;
  TComboBox* cb_AppCtrl = nullptr;

  // print: the form choice hidden.
  void Build(bool detail, bool print);
  void Load(TBaseSetBalMDRepParams& p, bool reportCreated);
  // The set, then the visible form choice.
  void Check() const;
  void Save(TBaseSetBalMDRepParams& p, bool reportCreated) const;
};

class TSetBalDlg : public TReportDlg {
  VIVUR_CLASS(TSetBalDlg)
 public:
  explicit TSetBalDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TBaseSetBalMDRepContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TAccSetBalDlg : public TSetBalDlg {
  VIVUR_CLASS(TAccSetBalDlg)
 public:
  explicit TAccSetBalDlg(TComponent* owner) : TSetBalDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetBalDlg : public TSetBalDlg {
  VIVUR_CLASS(TDetSetBalDlg)
 public:
  explicit TDetSetBalDlg(TComponent* owner) : TSetBalDlg(owner) {}
  void AfterConstruction() override;
};

class TSetBalPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TSetBalPrnDlg)
 public:
  explicit TSetBalPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TBaseSetBalMDRepContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  // The pages into the template's parameters, then its definitions rebuilt.
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TAccSetBalPrnDlg : public TSetBalPrnDlg {
  VIVUR_CLASS(TAccSetBalPrnDlg)
 public:
  explicit TAccSetBalPrnDlg(TComponent* owner) : TSetBalPrnDlg(owner) {}
  void AfterConstruction() override;
};

class TDetSetBalPrnDlg : public TSetBalPrnDlg {
  VIVUR_CLASS(TDetSetBalPrnDlg)
 public:
  explicit TDetSetBalPrnDlg(TComponent* owner) : TSetBalPrnDlg(owner) {}
  void AfterConstruction() override;
};
