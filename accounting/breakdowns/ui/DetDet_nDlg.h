// The dialogs of a detail account broken down by one detail number: the
// content page (the subject detail, the mode the next and previous buttons
// follow, the detail number and how its details are taken, the lines
// without detail, the rows without remainder, the form), the voucher range
// with its account and detail numbers, the conditions, the orders and
// (totals) the tags. A bad entry raises its message in the order the
// checks are listed and keeps the dialog open; last comes the refusal of a
// breakdown number that is the only subject number.
#pragma once

#include "accounting/breakdowns/ui/BreakdownDlg.h"

class TDBal4RangeFrame;

class TDetDet_n_ContentFrame : public TDetNContentFrame {
  VIVUR_CLASS(TDetDet_n_ContentFrame)
 public:
  explicit TDetDet_n_ContentFrame(TComponent* owner) : TDetNContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_MstDetCode = nullptr;
  TZfdCodeEdit* edt_MstDetCode = nullptr;
  TLabel* lbl_MstMode = nullptr;
  TComboBox* cb_MstMode = nullptr;
  TCheckBox* cb_MstIPL = nullptr;

  void cb_MstModeChange(TObject*) { SubjectModeChanged(); }
};

class TDetDetNDlg : public TBreakdownDlg {
  VIVUR_CLASS(TDetDetNDlg)
 public:
  explicit TDetDetNDlg(TComponent* owner) : TBreakdownDlg(owner) {}

  TDetDet_n_ContentFrame* ContentFrame = nullptr;
  TDBal4RangeFrame* RangeFrame = nullptr;

  // Last, the refusal of a breakdown number that is the only subject
  // number.
  void CheckParams() override;

 protected:
  void build(bool grouped);
};

class TDetDet_n_Dlg : public TDetDetNDlg {
  VIVUR_CLASS(TDetDet_n_Dlg)
 public:
  explicit TDetDet_n_Dlg(TComponent* owner) : TDetDetNDlg(owner) {}
  void AfterConstruction() override;
};

class TDetTransDet_n_Dlg : public TDetDetNDlg {
  VIVUR_CLASS(TDetTransDet_n_Dlg)
 public:
  explicit TDetTransDet_n_Dlg(TComponent* owner) : TDetDetNDlg(owner) {}
  void AfterConstruction() override;
};
