// The dialogs of the instruments' operations check: the content page (the
// account/detail combination the balances are split by, the faults to
// report, the screen form), the voucher range and the order; the print
// dialog carries the same pages before its printer page. A bad choice
// raises its message and keeps the dialog open.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TCFCDocsCtrlParams;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TDataSetDef;
class TGroupBox;
class TLabel;
class TPageControl;
class TPOBArtParamsFrame;
class TSortOrderFrame;
class TTabSheet;

inline constexpr char SCFCDocsCtrlNoAccDets[] = "حساب يا تفصيلي انتخاب نشده است.";
inline constexpr char SCFCDocsCtrlNoFaults[] = "هيچيک از انواع خطا انتخاب نشده است.";
inline constexpr char SCFCDocsCtrlNoForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SCFCDocsCtrlDlgTitle[] = "بررسي درستي عمليات مدارک دريافت و پرداخت";
inline constexpr char SCFCDocsCtrlPrnTitle[] = "چاپ نتايج بررسي درستي عمليات مدارک دريافت و پرداخت";

class TCFCDocsCtrlContentFrame : public TFrame {
  VIVUR_CLASS(TCFCDocsCtrlContentFrame)
 public:
  explicit TCFCDocsCtrlContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TCheckListBox* clb_AccDets = nullptr;
  TGroupBox* gb_Faults = nullptr;
  TCheckBox* cb_Faults[5] = {};
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;

  // The combination, then the faults, then the form when it shows.
  void CheckParams();
  // The form combo is hidden in print.
  void ParamsToControls(const TCFCDocsCtrlParams& p, bool hideForm);
  void ControlsToParams(TCFCDocsCtrlParams& p) const;

 private:
  bool formShown_ = true;
};

// The three pages of both dialogs.
struct TCFCDocsCtrlPages {
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Sort = nullptr;
  TCFCDocsCtrlContentFrame* ContentFrame = nullptr;
  TPOBArtParamsFrame* RangeFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void Build(TComponent* owner, TPageControl* pc);
  void Load(const TCFCDocsCtrlParams& p, TDataSetDef* def, bool print);
  void Check();
  void Save(TCFCDocsCtrlParams& p) const;
};

class TCFCDocsCtrlDlg : public TReportDlg {
  VIVUR_CLASS(TCFCDocsCtrlDlg)
 public:
  explicit TCFCDocsCtrlDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TCFCDocsCtrlPages Pages;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TCFCDocsCtrlPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCDocsCtrlPrnDlg)
 public:
  explicit TCFCDocsCtrlPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TCFCDocsCtrlPages Pages;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
