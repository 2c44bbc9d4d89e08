// The dialogs of the entity list: the content frame (all centres of some
// kinds or one centre, natures, financial or memorandum, a code pattern,
// instrument states) and its descendant with the list's and the edit
// dialog's forms; the report dialog with its conditions and sort order;
// the print dialog with the same pages. A bad entry raises its message and
// keeps the dialog open.
#pragma once

#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TCFCAccPacksParams;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TPageControl;
class TRadioButton;
class TSortOrderFrame;
class TTabSheet;
class TZfdCheckListBox;
class TZfdCodeEdit;

inline constexpr char SAccPacksNoOpKind[] = "هيچ يک از انواع مراکز عمليات مالي انتخاب نشده است.";
inline constexpr char SAccPacksNoType[] = "هيچ يک از انواع ماهيت نهاد انتخاب نشده است";
inline constexpr char SAccPacksNoDocState[] = "هيچ يک از انواع وضعيت مدارک انتخاب نشده است.";
inline constexpr char SAccPacksNoListForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SAccPacksNoDlgForm[] = "فرم محاوره انتخاب نشده است.";

class TBaseCFCAccPacksContentFrame : public TFrame {
  VIVUR_CLASS(TBaseCFCAccPacksContentFrame)
 public:
  explicit TBaseCFCAccPacksContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TRadioButton *rb_AllCenters = nullptr, *rb_OneCenter = nullptr;
  TZfdCheckListBox *ZfdClb_OpKinds = nullptr, *ZfdClb_Types = nullptr, *ZfdClb_DocStates = nullptr;
  TZfdCodeEdit *edt_OpCenterCode = nullptr, *edt_CodePattern = nullptr;
  TComboBox* cb_IsUnfin = nullptr;

  // In order: the one centre's code (its own messages), no kind with all
  // centres, no nature, no state.
  virtual void CheckParams();
  virtual void ControlsToParams(TCFCAccPacksParams& p);
  virtual void ParamsToControls(const TCFCAccPacksParams& p, bool printMode, bool lockForms);
  // The kinds only with all centres, the code only with one; nothing of
  // the centre group when the list is bound to a centre.
  void UpdateCentreControls();

 protected:
  bool printMode_ = false;
  bool centreFixed_ = false;
  int centreKey_ = 0;
};

class TCFCAccPacksContentFrame : public TBaseCFCAccPacksContentFrame {
  VIVUR_CLASS(TCFCAccPacksContentFrame)
 public:
  explicit TCFCAccPacksContentFrame(TComponent* owner) : TBaseCFCAccPacksContentFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Zfd = nullptr, *lbl_DlgZfd = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_DlgZfd = nullptr;

  // Then, outside print mode, no display form and no dialog form.
  void CheckParams() override;
  void ControlsToParams(TCFCAccPacksParams& p) override;
  void ParamsToControls(const TCFCAccPacksParams& p, bool printMode, bool lockForms) override;
};

class TCFCAccPacksReportDlg : public TReportDlg {
  VIVUR_CLASS(TCFCAccPacksReportDlg)
 public:
  explicit TCFCAccPacksReportDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TCFCAccPacksContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TCFCAccPacksPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCAccPacksPrnDlg)
 public:
  explicit TCFCAccPacksPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TCFCAccPacksContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};
