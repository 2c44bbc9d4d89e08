// The dialogs of a detail account broken down by one detail number: the
// content page (the subject detail, the mode the next and previous buttons
// follow, the detail number and how its details are taken, the lines
// without detail, the rows without remainder, the form), the voucher range
// with its account and detail numbers, the conditions, the orders and
// (totals) the tags. A bad entry raises its message in the order the
// checks are listed and keeps the dialog open; last comes the refusal of a
// breakdown number that is the only subject number.
#pragma once

#include "ui/framework/ReportDlg.h"

class TCheckBox;
class TComboBox;
class TDBal4RangeFrame;
class TFilterCDSFrame;
class TLabel;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;
class TTagsAggFrame;
class TZfdCodeEdit;
class TZfdNumEdit;
struct TMstAccDefRec;
struct TDetNLevelDefRec;

class TDetDet_n_ContentFrame : public TFrame {
  VIVUR_CLASS(TDetDet_n_ContentFrame)
 public:
  explicit TDetDet_n_ContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_MstDetCode = nullptr;
  TZfdCodeEdit* edt_MstDetCode = nullptr;
  TLabel* lbl_MstMode = nullptr;
  TComboBox* cb_MstMode = nullptr;
  TCheckBox* cb_MstIPL = nullptr;
  TLabel* lbl_DetNum = nullptr;
  TComboBox* cb_DetNum = nullptr;
  TLabel* lbl_DetMode = nullptr;
  TComboBox* cb_DetMode = nullptr;
  TLabel* lbl_DetLevel = nullptr;
  TZfdNumEdit* edt_DetLevel = nullptr;
  TCheckBox* cb_DetIPL = nullptr;
  TCheckBox* cb_IncludeNull = nullptr;
  TCheckBox* cb_NoZeroRem = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;

  // The grouped report: the box of rows without remainder is disabled.
  bool Grouped = false;

  // The checks in order; the subject resolved against the mode.
  void CheckParams();
  // The records from the controls; the chosen form's number.
  int ControlsToParams(TMstAccDefRec& mst, TDetNLevelDefRec& lvl) const;
  void ParamsToControls(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl, int kind, int zfdNum,
                        bool reportCreated);

  void cb_MstModeChange(TObject* Sender);
  void cb_DetModeChange(TObject* Sender);
  void cb_DetNumChange(TObject* Sender);

 private:
  int key_ = 0, level_ = 1;
  QString code_;
};

class TDetDetNDlg : public TReportDlg {
  VIVUR_CLASS(TDetDetNDlg)
 public:
  explicit TDetDetNDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr, *ts_Tags = nullptr;
  TDetDet_n_ContentFrame* ContentFrame = nullptr;
  TDBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* DetFilterFrame = nullptr;    // totals: the details' conditions
  TFilterCDSFrame* TransFilterFrame = nullptr;  // the lines' conditions
  TSortOrderFrame* DetSortFrame = nullptr;
  TSortOrderFrame* TransSortFrame = nullptr;  // grouped: the lines' order
  TTagsAggFrame* TagsFrame = nullptr;         // totals

  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
  void ParamsToControls(TComponent* reportFrame) override;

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
