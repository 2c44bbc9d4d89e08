// The voucher list's parameter dialogs: the list's own (the range, the
// user's conditions, the sort order) and the renumbering list's (the range
// alone, every kind and state). On OK the choice goes to the frame through
// TArtListCDSFrame::SetParams, which checks the rights of the chosen module.
#pragma once

#include "ui/framework/ReportDlg.h"

class TArtListRangeFrame;
class TFilterCDSFrame;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;

inline constexpr char SArtMoveListTitle[] = "فهرست اسناد - به منظور تغيير شماره";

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
