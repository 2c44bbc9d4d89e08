// The print dialogs of the classified balance prints: the content frame of
// the kind (the levels, the code range of the masters and the appearance),
// one sort order per level and, per level, the conditions on the accounts
// (detail accounts) and on their amounts, before the printer page.
// TBalMDPrnDlg serves the two-level account prints (kinds 7 and 9),
// TBalMDDPrnDlg the three-level ones (kind 8), TDBalMDPrnDlg and
// TDBalMDDPrnDlg the detail prints.
//
//   TZpdPrintDlg* d = CreateBalMDPrnDlg(window, kind);
//   d->LoadSetup(window, tmpl);
//   if (d->ShowModal() != mrCancel) d->ApplySetup(tmpl);   // the template's SetConditions
//
// Invalid levels and code ranges keep the dialog open with their message.
#pragma once

#include "accounting/balances/ui/BalPrnDlg.h"

class TBalCenterFrame;
class TBalContentFrame;
class TBalMDPrnTmplBase;
class TFilterCDSFrame;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;

class TBalMDPrnDlgBase : public TBalPrnDlgBase {
  VIVUR_CLASS(TBalMDPrnDlgBase)
 public:
  TBalMDPrnDlgBase(TComponent* owner, bool detail, int levels);

  TTabSheet *ts_Content = nullptr, *ts_Order = nullptr, *ts_Filter = nullptr;
  TPageControl *pc_Order = nullptr, *pc_Filter = nullptr;
  TBalContentFrame* ContentFrame = nullptr;
  // Per level (index 0 the masters); the third is nil in two-level dialogs.
  TTabSheet* ts_Orders[3] = {};
  TSortOrderFrame* SortFrames[3] = {};
  TTabSheet* ts_Filters[3] = {};
  TPageControl* pc_Filters[3] = {};
  TFilterCDSFrame* RowFilterFrames[3] = {};
  TFilterCDSFrame* AmntFilterFrames[3] = {};

  void CheckSetup() override;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
  // Any template of the dialog's side and levels.
  void LoadFromTmpl(TBalMDPrnTmplBase* tmpl);
  void ApplyToTmpl(TBalMDPrnTmplBase* tmpl);

  void FormCreate(TObject* Sender);

 protected:
  void build() override;
  bool detail_;
  int levels_;
};

#define VIVUR_BAL_MD_PRN_DLG(Name, Detail, Levels)                                      \
  class Name : public TBalMDPrnDlgBase {                                                \
    VIVUR_CLASS(Name)                                                                   \
   public:                                                                              \
    explicit Name(TComponent* owner) : TBalMDPrnDlgBase(owner, Detail, Levels) {}       \
    static Name* Create(int kind, TBalCenterFrame* window);                             \
  };
VIVUR_BAL_MD_PRN_DLG(TBalMDPrnDlg, false, 2)
VIVUR_BAL_MD_PRN_DLG(TBalMDDPrnDlg, false, 3)
VIVUR_BAL_MD_PRN_DLG(TDBalMDPrnDlg, true, 2)
VIVUR_BAL_MD_PRN_DLG(TDBalMDDPrnDlg, true, 3)
#undef VIVUR_BAL_MD_PRN_DLG

// The dialog of the window's side for a classified print of `kind`.
TBalMDPrnDlgBase* CreateBalMDPrnDlg(TBalCenterFrame* window, int kind);
