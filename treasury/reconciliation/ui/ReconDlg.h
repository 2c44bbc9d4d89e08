// The parameters dialog of the reconciliation workspace: the account (and
// detail account) to reconcile with its currency and clearing kind and
// which lines of each side show, on the content page; the voucher range;
// the conditions and the orders of the voucher lines and of the statement
// lines. OK checks the choice in the workspace's order of steps; every
// message keeps the dialog open with what was typed.
//
//   TReconDlg* dlg = Create<TReconDlg>(nullptr);
//   dlg->Load(params, gridBuilt);
//   if (dlg->ShowModal() == mrOk) dlg->Store(params);
#pragma once

#include "ui/framework/ReportDlg.h"

#include <memory>

class TCheckBox;
class TComboBox;
class TFilterCDSFrame;
class TFilterDef;
class TGroupBox;
class TLabel;
class TPageControl;
class TPOBArtParamsFrame;
class TReconParams;
class TSortDef;
class TSortOrderFrame;
class TSpeedButton;
class TTabSheet;
class TZfdCodeEdit;
class TZfdDateEdit;

extern const char* const SReconNoAcc;
extern const char* const SReconDetBatchesExist;
extern const char* const SReconNoDetBatchesExist;
extern const char* const SReconNoCurr;
extern const char* const SReconNoBitNum;
extern const char* const SReconNoTransZfd;
extern const char* const SReconNoExtTransZfd;
extern const char* const SReconNoExtBatchZfd;

class TReconContentFrame : public TFrame {
  VIVUR_CLASS(TReconContentFrame)
 public:
  explicit TReconContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TZfdCodeEdit *edt_AccCode = nullptr, *edt_DetCode = nullptr;
  TCheckBox* cb_OtherCurr = nullptr;
  TComboBox *cb_Curr = nullptr, *cb_BitNum = nullptr, *cb_TransAppCtrl = nullptr, *cb_ExtTransAppCtrl = nullptr,
            *cb_TransZfd = nullptr, *cb_ExtTransZfd = nullptr, *cb_ExtBatchZfd = nullptr;
  TZfdDateEdit* edt_ExtDate = nullptr;
  TGroupBox *gb_Ext = nullptr, *gb_Forms = nullptr;

  void Load(const TReconParams& p, bool gridBuilt);
  void cb_OtherCurrClick(TObject* Sender);
};

class TReconDlg : public TReportDlg {
  VIVUR_CLASS(TReconDlg)
 public:
  explicit TReconDlg(TComponent* owner);
  ~TReconDlg() override;
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TReconContentFrame* ContentFrame = nullptr;
  TPOBArtParamsFrame* RangeFrame = nullptr;
  TFilterCDSFrame *TransFilterFrame = nullptr, *ExtFilterFrame = nullptr;
  TSortOrderFrame *TransSortFrame = nullptr, *ExtSortFrame = nullptr;

  // gridBuilt: the voucher lines have built their grid; the three form
  // choices are then fixed.
  void Load(const TReconParams& p, bool gridBuilt);
  // The checked choice into the parameters (after OK).
  void Store(TReconParams& p);
  void CheckParams() override;
  void ControlsToParams(TComponent*) override {}
  void ParamsToControls(TComponent*) override {}

 private:
  // What the check resolved, kept for Store.
  QString accCode_, accName_, detCode_, detName_;
  int accKey_ = 0, detKey_ = 0;
  TDateTime extDate_ = 0;
  // The conditions are edited on copies: Cancel leaves the parameters'.
  TComponent* holder_ = nullptr;
  TFilterDef *transFilter_ = nullptr, *extFilter_ = nullptr;
};

// Shows the dialog over the parameters; true on OK, the parameters then
// hold the choice.
bool ExecuteReconDlg(TReconParams& p, bool gridBuilt);
