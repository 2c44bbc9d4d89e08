// The dialogs of the reports broken down by detail levels: the content
// page (the master and the mode the next and previous buttons follow, the
// root details to break down by, the detail numbers to look in, how the
// breakdown details are taken, the lines without a breakdown detail, the
// rows without remainder, the form), the voucher range (for a detail
// master with its account and detail numbers), the conditions, the orders
// and (totals) the tags. A bad entry raises its message in the order the
// checks are listed and keeps the dialog open.
#pragma once

#include "accounting/breakdowns/ui/BreakdownDlg.h"

class TCheckListBox;
class TDetLevelsParams;
struct TDetLevelsDefRec;

// The breakdown controls of a content page, screen's or print's: the root
// details to break down by, the numbers to look in, how the breakdown
// details are taken, the lines without one, the rows without remainder.
struct TDetLevelsControls {
  TLabel* lbl_DetCodeList = nullptr;
  TCheckListBox* clb_DetCodeList = nullptr;
  TLabel* lbl_DetNum = nullptr;
  TCheckListBox* clb_DetNum = nullptr;
  TLabel* lbl_DetMode = nullptr;
  TComboBox* cb_DetMode = nullptr;
  TLabel* lbl_DetLevel = nullptr;
  TZfdNumEdit* edt_DetLevel = nullptr;
  TCheckBox *cb_DetIPL = nullptr, *cb_IncludeNull = nullptr, *cb_NoZeroRem = nullptr;
};

// The breakdown part of a content page.
class TDetLevelsContentFrame : public TBreakdownContentFrame, public TDetLevelsControls {
  VIVUR_CLASS(TDetLevelsContentFrame)
 public:
  explicit TDetLevelsContentFrame(TComponent* owner) : TBreakdownContentFrame(owner) {}

  // The master, then the levels, numbers, tree level and form.
  void CheckParams() override;
  int ControlsToParams(TBreakdownParams& p) const override;
  void ParamsToControls(const TBreakdownParams& p, bool reportCreated) override;

  void cb_DetModeChange(TObject* Sender);

 protected:
  // The breakdown controls and (screens) the form from `top` down.
  void placeLevels(int top, bool withForm);
};

class TAccDetContentFrame : public TDetLevelsContentFrame {
  VIVUR_CLASS(TAccDetContentFrame)
 public:
  explicit TAccDetContentFrame(TComponent* owner) : TDetLevelsContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_AccCode = nullptr;
  TZfdCodeEdit* edt_AccCode = nullptr;
  TLabel* lbl_AccMode = nullptr;
  TComboBox* cb_AccMode = nullptr;
  TCheckBox* cb_AccIPL = nullptr;
};

class TDetDetContentFrame : public TDetLevelsContentFrame {
  VIVUR_CLASS(TDetDetContentFrame)
 public:
  explicit TDetDetContentFrame(TComponent* owner) : TDetLevelsContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_MstDetCode = nullptr;
  TZfdCodeEdit* edt_MstDetCode = nullptr;
  TLabel* lbl_MstMode = nullptr;
  TComboBox* cb_MstMode = nullptr;
  TCheckBox* cb_MstIPL = nullptr;
};

class TDetLevelsDlg : public TBreakdownDlg {
  VIVUR_CLASS(TDetLevelsDlg)
 public:
  explicit TDetLevelsDlg(TComponent* owner) : TBreakdownDlg(owner) {}

  TDetLevelsContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;

 protected:
  void build(bool accounts, bool grouped);
};

class TAccDetDlg : public TDetLevelsDlg {
  VIVUR_CLASS(TAccDetDlg)
 public:
  explicit TAccDetDlg(TComponent* owner) : TDetLevelsDlg(owner) {}
  void AfterConstruction() override;
};

class TAccTransDetDlg : public TDetLevelsDlg {
  VIVUR_CLASS(TAccTransDetDlg)
 public:
  explicit TAccTransDetDlg(TComponent* owner) : TDetLevelsDlg(owner) {}
  void AfterConstruction() override;
};

class TDetDetDlg : public TDetLevelsDlg {
  VIVUR_CLASS(TDetDetDlg)
 public:
  explicit TDetDetDlg(TComponent* owner) : TDetLevelsDlg(owner) {}
  void AfterConstruction() override;
};

class TDetTransDetDlg : public TDetLevelsDlg {
  VIVUR_CLASS(TDetTransDetDlg)
 public:
  explicit TDetTransDetDlg(TComponent* owner) : TDetLevelsDlg(owner) {}
  void AfterConstruction() override;
};
