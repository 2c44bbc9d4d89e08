// The dialogs of a detail account broken down by accounts: the content
// page (the detail, the mode the next and previous buttons follow, how the
// accounts are taken, the rows without remainder, the form), the voucher
// range with its account and detail numbers, the conditions, the orders
// and (totals) the tags. A bad entry raises its message in the order the
// checks are listed and keeps the dialog open.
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
struct TAccLevelDefRec;

class TDetAccContentFrame : public TFrame {
  VIVUR_CLASS(TDetAccContentFrame)
 public:
  explicit TDetAccContentFrame(TComponent* owner) : TFrame(owner) {}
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
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;

  // The grouped report: the box of rows without remainder is disabled.
  bool Grouped = false;

  void CheckParams();
  int ControlsToParams(TMstAccDefRec& mst, TAccLevelDefRec& lvl) const;
  void ParamsToControls(const TMstAccDefRec& mst, const TAccLevelDefRec& lvl, int kind, int zfdNum, bool reportCreated);

  void cb_DetModeChange(TObject* Sender);
  void cb_AccModeChange(TObject* Sender);

 private:
  int key_ = 0, level_ = 1;
  QString code_;
};

class TDetAccBaseDlg : public TReportDlg {
  VIVUR_CLASS(TDetAccBaseDlg)
 public:
  explicit TDetAccBaseDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr, *ts_Tags = nullptr;
  TDetAccContentFrame* ContentFrame = nullptr;
  TDBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* AccFilterFrame = nullptr;    // totals: the accounts' conditions
  TFilterCDSFrame* TransFilterFrame = nullptr;  // the lines' conditions
  TSortOrderFrame* AccSortFrame = nullptr;
  TSortOrderFrame* TransSortFrame = nullptr;  // grouped: the lines' order
  TTagsAggFrame* TagsFrame = nullptr;         // totals

  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
  void ParamsToControls(TComponent* reportFrame) override;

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
