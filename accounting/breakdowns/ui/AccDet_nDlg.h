// The dialogs of the account broken down by one detail number: the
// content page (the account, the account mode the next and previous
// buttons follow, the detail number and how its details are taken, the
// lines without detail, the rows without remainder, the form), the voucher
// range, the conditions, the orders and (totals) the tags. A bad entry
// raises its message in the order the checks are listed and keeps the
// dialog open.
#pragma once

#include "accounting/breakdowns/ui/BreakdownDlg.h"

class TAccDet_n_ContentFrame : public TDetNContentFrame {
  VIVUR_CLASS(TAccDet_n_ContentFrame)
 public:
  explicit TAccDet_n_ContentFrame(TComponent* owner) : TDetNContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_AccCode = nullptr;
  TZfdCodeEdit* edt_AccCode = nullptr;
  TLabel* lbl_AccMode = nullptr;
  TComboBox* cb_AccMode = nullptr;
  TCheckBox* cb_AccIPL = nullptr;

  void cb_AccModeChange(TObject*) { SubjectModeChanged(); }
};

class TAccDetNDlg : public TBreakdownDlg {
  VIVUR_CLASS(TAccDetNDlg)
 public:
  explicit TAccDetNDlg(TComponent* owner) : TBreakdownDlg(owner) {}

  TAccDet_n_ContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;

 protected:
  void build(bool grouped);
};

class TAccDet_n_Dlg : public TAccDetNDlg {
  VIVUR_CLASS(TAccDet_n_Dlg)
 public:
  explicit TAccDet_n_Dlg(TComponent* owner) : TAccDetNDlg(owner) {}
  void AfterConstruction() override;
};

class TAccTransDet_n_Dlg : public TAccDetNDlg {
  VIVUR_CLASS(TAccTransDet_n_Dlg)
 public:
  explicit TAccTransDet_n_Dlg(TComponent* owner) : TAccDetNDlg(owner) {}
  void AfterConstruction() override;
};
