// The dialogs of the account broken down by one detail number: the
// content page (the account, the account mode the next and previous
// buttons follow, the detail number and how its details are taken, the
// lines without detail, the rows without remainder, the form), the voucher
// range, the conditions, the orders and (totals) the tags. A bad entry
// raises its message in the order the checks are listed and keeps the
// dialog open.
#pragma once

#include "ui/framework/ReportDlg.h"

class TAccDetNParams;
class TBal4RangeFrame;
class TCheckBox;
class TComboBox;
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

inline constexpr char SBreakdownLevel0NoNull[] =
    "در صورت عدم تعيين شماره سطح، گزارش فقط حاوي عمليات فاقد تفصيلي خواهد بود. در اين شرايط بايد گزينه "
    "\"عمليات فاقد تفصيلي\" را حتما علامتگذاري نماييد.";
inline constexpr char SBreakdownBadLevel[] = "شماره \"سطح\" بايد بين يک و 20 باشد.";
inline constexpr char SBreakdownNoAcc[] = "حساب انتخاب نشده است.";
inline constexpr char SBreakdownNoForm[] = "فرم گزارش انتخاب نشده است.";

class TAccDet_n_ContentFrame : public TFrame {
  VIVUR_CLASS(TAccDet_n_ContentFrame)
 public:
  explicit TAccDet_n_ContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_AccCode = nullptr;
  TZfdCodeEdit* edt_AccCode = nullptr;
  TLabel* lbl_AccMode = nullptr;
  TComboBox* cb_AccMode = nullptr;
  TCheckBox* cb_AccIPL = nullptr;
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

  // The checks in order; the account resolved against the mode.
  void CheckParams();
  // The records from the controls; the chosen form's number.
  int ControlsToParams(TMstAccDefRec& mst, TDetNLevelDefRec& lvl) const;
  void ParamsToControls(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl, int kind, int zfdNum,
                        bool reportCreated);

  void cb_AccModeChange(TObject* Sender);
  void cb_DetModeChange(TObject* Sender);
  void cb_DetNumChange(TObject* Sender);

 private:
  int key_ = 0, level_ = 1;
  QString code_;
};

class TAccDetNDlg : public TReportDlg {
  VIVUR_CLASS(TAccDetNDlg)
 public:
  explicit TAccDetNDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr, *ts_Tags = nullptr;
  TAccDet_n_ContentFrame* ContentFrame = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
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
