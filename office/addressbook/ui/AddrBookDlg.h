// The address book's parameter page (used twice: in the report dialog and
// in the print dialog), the report dialog with the user's conditions and
// sort order, and the print dialog, which works on the template's copy of
// the parameters. A bad entry raises its message and keeps the dialog open.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TAddrBookParams;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TEdit;
class TFilterCDSFrame;
class TLabel;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;
class TZfdDateEdit;

inline constexpr char SABBadDateRange[] = "تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد.";
inline constexpr char SABNoFirmKinds[] = "هيچيك از انواع شركت (سازمان) انتخاب نشدهاند.";
inline constexpr char SABNoListForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SABNoDlgForm[] = "فرم محاوره انتخاب نشده است.";
inline constexpr char SAddrBookPrintTitle[] = "چاپ دفتر تلفن و نشاني";

class TAddrBookContentFrame : public TFrame {
  VIVUR_CLASS(TAddrBookContentFrame)
 public:
  explicit TAddrBookContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TComboBox* cb_IsFirm = nullptr;
  TCheckListBox* cb_FirmKinds = nullptr;
  TEdit* edt_SurnameFirmSrchStr = nullptr;
  TCheckBox* cb_SurnameFirmSrchStartOnly = nullptr;
  TEdit* edt_BusinessFieldSrchStr = nullptr;
  TZfdCodeEdit* edt_GeoLoc = nullptr;
  TZfdDateEdit *edt_RelStDate = nullptr, *edt_RelEndDate = nullptr;
  TZfdDateEdit *edt_LastCallStDate = nullptr, *edt_LastCallEndDate = nullptr;
  TCheckBox* cb_UseRelList = nullptr;
  TLabel *lbl_ListZfd = nullptr, *lbl_DlgZfd = nullptr;
  TComboBox *cb_ListZfd = nullptr, *cb_DlgZfd = nullptr;

  // withForms: the form choices are enabled (off in the print dialog and
  // once the report is built).
  void LoadParams(const TAddrBookParams& p, bool withForms);
  // The checks in order; the location code becomes the full code.
  void ValidateParams();
  void SaveParams(TAddrBookParams& p, bool withForms);
};

class TAddrBookDlg : public TReportDlg {
  VIVUR_CLASS(TAddrBookDlg)
 public:
  explicit TAddrBookDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TAddrBookContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TAddrBookPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TAddrBookPrnDlg)
 public:
  explicit TAddrBookPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TAddrBookContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
