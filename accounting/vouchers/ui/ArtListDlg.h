// The voucher list's dialogs: the list's parameters (the range, the user's
// conditions, the sort order), the renumbering list's (the range alone,
// every kind and state), and the list print's (the same pages and the
// printer's). On OK the list's choice goes to the frame through
// TArtListCDSFrame::SetParams, which checks the rights of the chosen module;
// the print's goes to its template, whose module stays.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TArtListRangeFrame;
class TFilterCDSFrame;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;

inline constexpr char SArtMoveListTitle[] = "فهرست اسناد - به منظور تغيير شماره";
inline constexpr char SArtListPrintTitle[] = "چاپ فهرست اسناد";

class TArtListDlg : public TReportDlg {
  VIVUR_CLASS(TArtListDlg)
 public:
  explicit TArtListDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TArtListRangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TArtMoveListDlg : public TReportDlg {
  VIVUR_CLASS(TArtMoveListDlg)
 public:
  explicit TArtMoveListDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TArtListRangeFrame* RangeFrame = nullptr;

  void FrameToControls(TComponent* reportFrame);
  void ValidateRange();
  void ControlsToFrame(TComponent* reportFrame);

  void CheckParams() override { ValidateRange(); }
  void ParamsToControls(TComponent* reportFrame) override { FrameToControls(reportFrame); }
  void ControlsToParams(TComponent* reportFrame) override { ControlsToFrame(reportFrame); }
};

// The list print's dialog over a TArtListPrnTmpl.
class TArtListPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TArtListPrnDlg)
 public:
  explicit TArtListPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TArtListRangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
