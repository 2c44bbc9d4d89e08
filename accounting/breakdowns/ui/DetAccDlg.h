// The dialogs of a detail account broken down by accounts: the content
// page (the detail, the mode the next and previous buttons follow, how the
// accounts are taken, the rows without remainder, the form), the voucher
// range with its account and detail numbers, the conditions, the orders
// and (totals) the tags. A bad entry raises its message in the order the
// checks are listed and keeps the dialog open.
#pragma once

#include "accounting/breakdowns/ui/BreakdownDlg.h"

class TDBal4RangeFrame;

class TDetAccContentFrame : public TBreakdownContentFrame {
  VIVUR_CLASS(TDetAccContentFrame)
 public:
  explicit TDetAccContentFrame(TComponent* owner) : TBreakdownContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_DetCode = nullptr;
  TZfdCodeEdit* edt_DetCode = nullptr;
  TComboBox* cb_DetMode = nullptr;
  TCheckBox* cb_DetIPL = nullptr;
  TLabel* lbl_AccMode = nullptr;
  TComboBox* cb_AccMode = nullptr;
  TLabel* lbl_AccLevel = nullptr;
  TZfdNumEdit* edt_AccLevel = nullptr;
  TCheckBox* cb_AccIPL = nullptr;
  TCheckBox* cb_NoZeroRem = nullptr;

  // The account level, then the detail and the form.
  void CheckParams() override;
  int ControlsToParams(TBreakdownParams& p) const override;
  void ParamsToControls(const TBreakdownParams& p, bool reportCreated) override;

  void cb_DetModeChange(TObject*) { SubjectModeChanged(); }
  void cb_AccModeChange(TObject* Sender);
};

class TDetAccBaseDlg : public TBreakdownDlg {
  VIVUR_CLASS(TDetAccBaseDlg)
 public:
  explicit TDetAccBaseDlg(TComponent* owner) : TBreakdownDlg(owner) {}

  TDetAccContentFrame* ContentFrame = nullptr;
  TDBal4RangeFrame* RangeFrame = nullptr;

 protected:
  void build(bool grouped);
};

class TDetAccDlg : public TDetAccBaseDlg {
  VIVUR_CLASS(TDetAccDlg)
 public:
  explicit TDetAccDlg(TComponent* owner) : TDetAccBaseDlg(owner) {}
  void AfterConstruction() override;
};

class TDetTransAccDlg : public TDetAccBaseDlg {
  VIVUR_CLASS(TDetTransAccDlg)
 public:
  explicit TDetTransAccDlg(TComponent* owner) : TDetAccBaseDlg(owner) {}
  void AfterConstruction() override;
};
