// The clearing worksheet ("کاربرگ تسويه", mi_Clearing): the lines of one
// account grouped by their clearing number beside the list of numbers. The
// same window, shown modally in selection mode, is where the voucher
// editors pick an existing number.
//
//   TClearingFrame::ShowClearingFrame();   // facility 1124, the dialog, docked
#pragma once

#include "platform/rtl/Currency.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ReportDlg.h"

#include <memory>

class TCheckBox;
class TComboBox;
class TCLRFocusedNumsCDSFrame;
class TCLRNumPicker;
class TCLRTransesCDSFrame;
class TCLRTransParams;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TPageControl;
class TPanel;
class TPOBArtParamsFrame;
class TSortOrderFrame;
class TSplitter;
class TTabSheet;
class TZfdCodeEdit;

inline constexpr int ClearingFacility = 1124;
extern const char* const SClearingNoForm;

class TClearingContentFrame : public TFrame {
  VIVUR_CLASS(TClearingContentFrame)
 public:
  explicit TClearingContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TZfdCodeEdit *edt_AccCode = nullptr, *edt_DetCode = nullptr;
  TCheckBox *cb_OtherCurr = nullptr, *cb_IncludeIsCleared = nullptr, *cb_IncludeHasNotFNum = nullptr;
  TComboBox *cb_Curr = nullptr, *cb_FocusedNum = nullptr, *cb_BitNum = nullptr, *cb_TransZfd = nullptr,
            *cb_FNumZfd = nullptr;

  void Load(const TCLRTransParams& p, bool gridBuilt);
};

class TClearingDlg : public TReportDlg {
  VIVUR_CLASS(TClearingDlg)
 public:
  explicit TClearingDlg(TComponent* owner);
  ~TClearingDlg() override;
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TClearingContentFrame* ContentFrame = nullptr;
  TPOBArtParamsFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void Load(const TCLRTransParams& p, bool gridBuilt);
  void Store(TCLRTransParams& p);
  void CheckParams() override;
  void ControlsToParams(TComponent*) override {}
  void ParamsToControls(TComponent*) override {}

 private:
  QString accCode_, accName_, detCode_, detName_;
  int accKey_ = 0, detKey_ = 0;
  TComponent* holder_ = nullptr;
  TFilterDef* filter_ = nullptr;
};

bool ExecuteClearingDlg(TCLRTransParams& p, bool gridBuilt);

class TClearingFrame : public TChildFrame {
  VIVUR_CLASS(TClearingFrame)
 public:
  TClearingFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, bool selectionMode);
  ~TClearingFrame() override;
  void AfterConstruction() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  bool SetFocusControl(TWinControl* control) override;
  void WndProc(TMessage& message) override;

  TPanel *pnl_Status = nullptr, *pnl_Main = nullptr, *pnl_Transes = nullptr, *pnl_FocusedNums = nullptr;
  TLabel *lbl_AccInf = nullptr, *lbl_DetInf = nullptr, *lbl_FocusedNum = nullptr, *lbl_BitName = nullptr,
         *lbl_CurrInf = nullptr;
  TSplitter* spl_FNum = nullptr;

  TCLRTransParams& Params() const { return *params_; }
  TCLRTransesCDSFrame* TransesFrame() const { return transes_; }
  TCLRFocusedNumsCDSFrame* FocusedNumsFrame() const { return nums_; }

  // The menu command: facility 1124, the account and detail of the active
  // screen, the dialog; a cancel opens nothing.
  static void ShowClearingFrame();
  // The picker's choice of an existing number (facility 1124): the window
  // in selection mode over the picker's parameters, on the current number,
  // else on the number suitable for the amount; on OK the chosen number and
  // its debit-positive remainder.
  static bool PickClearingNumber(TCLRNumPicker* picker, int& num, Currency amount, Currency& rem);
  // The parameters' lines and numbers read again; the status texts.
  void ApplyParams();
  bool EditParams();
  int CurrentNumber() const;
  bool LocateNumber(int num);
  bool LocateNumberLines(int num);
  void UpdateStatus();

 private:
  void setActive(TChildFrame* f) { active_ = f; }
  std::unique_ptr<TCLRTransParams> params_;
  TCLRTransesCDSFrame* transes_ = nullptr;
  TCLRFocusedNumsCDSFrame* nums_ = nullptr;
  TChildFrame* active_ = nullptr;
  bool selectionMode_ = false;
  bool paramsEdited_ = false;
  TCLRNumPicker* picker_ = nullptr;
};

void RegisterClearingCommands();
