// The dialogs of the events of one instrument: the voucher range (its
// "untotalize" box disabled), the lines' conditions and their order; the
// print dialog has the same pages, the printer page and the credit lines'
// indent. A bad entry raises its message and keeps the dialog open.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TBal4RangeFrame;
class TFilterCDSFrame;
class TLabel;
class TPageControl;
class TPanel;
class TSortOrderFrame;
class TTabSheet;
class TZfdNumEdit;

inline constexpr char SCFCDocTransFilterTitle[] = "شرايط اسناد و رخدادهاي مالي";
inline constexpr char SCFCDocTransIndentCaption[] = "فرورفتگي سطرهاي بستانكار (ميليمتر)";
inline constexpr char SCFCDocTransBadIndent[] = "ميزان فرورفتگي بايد بين %d و %d ميليمتر باشد.";

// The three pages both dialogs share.
struct TCFCDocTransPages {
  TTabSheet *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TBal4RangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
  void Build(TComponent* owner, TPageControl* pc);
};

class TCFCDocTransDlg : public TReportDlg {
  VIVUR_CLASS(TCFCDocTransDlg)
 public:
  explicit TCFCDocTransDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TCFCDocTransPages Pages;

  // The range frame's checks.
  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  // The range and the order; the conditions are edited in place.
  void ControlsToParams(TComponent* reportFrame) override;
};

class TCFCDocTransPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCDocTransPrnDlg)
 public:
  explicit TCFCDocTransPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TCFCDocTransPages Pages;
  TPanel* pnl_Indent = nullptr;
  TLabel* lbl_CreLineIndent = nullptr;
  TZfdNumEdit* edt_CreLineIndent = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  // The base checks, the range, then the indent (0 to 50 mm).
  void CheckSetup() override;
  // The range, the order and the indent into the template's parameters
  // (the indent also for later prints), then its queries made again.
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
