// The pay slip: the salary of one person for one month on screen, stepping
// by month (up to the last posted one) and by person (those with a salary
// of the month under the filters), and the slips of a range of persons over
// a range of months in print, one slip per person and month. Printed to
// HTML or PDF files one file per person, the file takes the person's number,
// names, detail code or address (for a month range with the month before
// it); mailed, each slip goes to the person's address.
//
// The pre-post slip, opened from the control report before posting, shows
// the salary that report calculated for its current person: the slip reads
// the person's own row (no salary record of the month exists yet) and takes
// the salary values from the report's row; it steps through the report's
// rows and closes once the report no longer holds its person.
//
//   TWPayBillCDSFrame::ShowFromMenu();                          // 965, the dialog, docked
//   TWPayBillCDSFrame::DoRepHot(fixKey, 5, false, depts, bp, main);
//   TWPayBillCDSFrame::DoRepHot(fixKey, 5, controlReport, true, false, ...);   // pre-post
#pragma once

#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WPrnTmpl.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>
#include <vector>

class TComboBox;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TWBPParams;
class TWBPParamsFrame;
class TWDeptOUParams;
class TWDeptOUParamsFrame;
class TWEndMonthFrame;
class TWMainParams;
class TWMainParamsFrame;
class TWMMBPParamsFrame;
class TWMMMainParamsFrame;
class TWMonthFrame;
class TWMstFixParams;
class TWMstFixParamsFrame;
class TWMstFixParamsPrnFrame;
class TClientDataSet;
class TDataSet;
class TWMainRepCDSFrame;

inline constexpr char SWPayBillCaption[] = "فيش حقوق";
inline constexpr char SWPayBillPrnDlgCaption[] = "چاپ فيش حقوق پرسنل";
inline constexpr char SWPayBillPNumCaption[] = "فيش حقوق یکی از پرسنل - شماره پرسنلی";
inline constexpr char SWPayBillFieldMissing[] =
    "فيلد \"%s\" در فرم چاپي تعريف نشده است و در اختيار قرار ندارد. استفاده از اين گزينه در دريچه \"نام فايل "
    "حاوي\" ميسر نيست.";
inline constexpr int WPayBillFacility = 965;
inline constexpr int WPayBillFormKind = 856, WPayBillImageIndex = 114, WPayBillFilterKind = 46;
inline constexpr char SWPayBillPrePostMismatch[] = "Sys Error: FPrePost Mismatch in TWPayBillParams.Assign!";
inline constexpr char SWPayBillHotNotMainRep[] =
    "Sys Error: AMainRepFrame is not TWMainRepCDSFrame - TWPayBillCDSFrame.DoRepHot!";
inline constexpr char SWPayBillHotNoMainRep[] =
    "Sys Error: AMainRepFrame is null in PrePost - TWPayBillCDSFrame.DoRepHot!";
inline constexpr char SWPayBillTmplNoMainRep[] =
    "Sys Error: AMainRepFrame is null in PrePost - TWPayBillPrnTmpl.CreateToRun!";
inline constexpr char SWPayBillTmplNotMainRep[] =
    "Sys Error: AMainRepFrame is not TWMainRepCDSFrame - TWPayBillPrnTmpl.CreateToRun!";
inline constexpr char SWPrePostPrnCaption[] = "چاپ فيش حقوق کنترلي قبل از ثبت";
inline constexpr int WPayBillNextMonthVar = 400, WPayBillMonthVar = 401, WPayBillFilterVar = 402, WPayBillSortVar = 403;

class TWPayBillParams : public TWRepParams {
 public:
  // prePost: the slip of a control report's row, fixed for the object's
  // life.
  explicit TWPayBillParams(bool prePost = false);
  ~TWPayBillParams() override;

  const bool FPrePost;
  int EndMonth = 0;
  std::unique_ptr<TWMstFixParams> MstFixParams;
  std::unique_ptr<TWMainParams> MainParams;
  std::unique_ptr<TWBPParams> BPParams;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  QString FilterCaption, SortCaption, MonthCaption;

  void Assign(const TWRepParams& source) override;
  // The print: the range of months; the screen: the one month, with the
  // departments of the person's view.
  void ApplyMonthFilters(TDataSetDef* def, bool print);
  // The print: the persons' range and conditions, the back-pay, row and
  // salary conditions; the screen: the one person.
  void ApplyWhere(TDataSetDef* def, bool print);
  void BuildOrderBy(TDataSetDef* def);
  // The month after (or before) the shown one: refused past the last
  // posted month and before month 1, the month kept.
  void StepMonth(bool next, TDataSetDef* def);
  void BuildCaptions(TDataSetDef* def);
  static void DeclareReportVariables(TDataDef* dataDef);
  void GetReportVariable(int contentId, QVariant& value) const;

 protected:
  // Another report of a person's salary of a month on the same filters,
  // over its own manager and kinds, declaring its own variables.
  TWPayBillParams(std::unique_ptr<TWDDMngr> mngr, int formKind, int imageIndex, bool prePost = false);

 private:
  TComponent* holder_ = nullptr;
};

class TWPayBillCDSFrame : public TWRepCDSFrame, public IWPatVDataSource {
  VIVUR_CLASS(TWPayBillCDSFrame)
 public:
  TWPayBillCDSFrame() : TWPayBillCDSFrame(nullptr, false) {}
  // A pre-post slip hangs on the control report it reads.
  TWPayBillCDSFrame(TWMainRepCDSFrame* mainRepFrame, bool prePost);
  ~TWPayBillCDSFrame() override;
  void AfterConstruction() override;
  void DoCreate() override;
  void Notification(TComponent* c, TOperation op) override;

  // The control report (pre-post slip only; none once it closed).
  TWMainRepCDSFrame* AMainRepFrame = nullptr;
  const bool FPrePost;

  TPopupMenu* ViewMenu = nullptr;
  TMenuItem *mi_ViewMainRec = nullptr, *mi_ViewBPRec = nullptr, *mi_ViewFixRec = nullptr, *mi_ViewWRRec = nullptr,
            *mi_MainBPRep = nullptr, *mi_WFixMain = nullptr;

  TWPayBillParams* PayBillParams() const { return static_cast<TWPayBillParams*>(GetRepParams()); }

  void ApplyParams() override;
  void btn_NextPrevClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  // A pre-post slip first finds its person in the control report: gone,
  // the slip closes (when asked to) with the message.
  void RefreshData(bool closeOnFail) override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  TWRepPrgRunnerClass PrgRunnerClass() override;

  TWPatScreen WPatScreen() const override { return TWPatScreen::PayBill; }
  bool IsWPatTemplate() const override { return false; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

  // The main menu's (mi_WPayBill, btn_WPayBill): requires 965; the active
  // window's person proposed in the dialog; docked. None when cancelled.
  static TWPayBillCDSFrame* ShowFromMenu();
  // Other screens': requires 965; the person and month, the caller's
  // filters copied when given; without the dialog.
  static TWPayBillCDSFrame* DoRepHot(int fixKey, int month, bool floating, const TWDeptOUParams* depts,
                                     const TWBPParams* bp, const TWMainParams* main);
  // The same with the report a slip comes from (a TWMainRepCDSFrame, or
  // none): nothing when that report is empty; a pre-post slip needs it and
  // takes none of the filters.
  static TWPayBillCDSFrame* DoRepHot(int fixKey, int month, TComponent* mainRepFrame, bool prePost, bool floating,
                                     const TWDeptOUParams* depts, const TWBPParams* bp, const TWMainParams* main);

 private:
  void afterOpenPrePost(TDataSet* ds);
};

// The pre-post copy: the slip's row (read for the person alone) takes the
// control report's current row: the salary fields and the personnel fields
// the post program sets (cumulative ones); the other fields keep what was
// read. Never a pending change: logging off, the row writable for the copy
// only; a failure cancels the edit and raises.
void WCopyPrePostRow(TClientDataSet& slip, TDataSet& source);

class TWPayBillDlg : public TReportDlg {
  VIVUR_CLASS(TWPayBillDlg)
 public:
  explicit TWPayBillDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  // The kind of the display forms offered.
  int FormKind = WPayBillFormKind;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_OUDept = nullptr;
  TWMstFixParamsFrame* MstFixParamsFrame = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWMainParamsFrame* MainParamsFrame = nullptr;
  TWBPParamsFrame* BPParamsFrame = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;

  void ParamsToControls(TComponent* reportFrame) override;
  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The slips' print: header, slip and footer bands; requires 965 and 973.
class TWPayBillPrnTmpl : public TWSimpleTmpl, public IWPatVDataSource {
  VIVUR_CLASS(TWPayBillPrnTmpl)
 public:
  explicit TWPayBillPrnTmpl(TComponent* owner);
  TWPayBillPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWSimpleTmpl(owner, dataDef) {}
  // Requires 965 and 973; a pre-post print needs its control report (a
  // TWMainRepCDSFrame) and prints the one slip of its current row.
  static TWPayBillPrnTmpl* CreateToRun(TComponent* owner, TComponent* mainRepFrame, bool prePost);
  TWPayBillPrnTmpl(TComponent* owner, TWMainRepCDSFrame* mainRepFrame, bool prePost);
  ~TWPayBillPrnTmpl() override;
  void Notification(TComponent* c, TOperation op) override;

  TWMainRepCDSFrame* AMainRepFrame = nullptr;
  bool FPrePost = false;

  TWPayBillParams* PayBillParams() const { return static_cast<TWPayBillParams*>(RepParams.get()); }
  void CreateParams(TDataDef* dataDef) override;
  TWRepPrgRunnerClass PrgRunnerClass() override;
  int GetEndMonth() override;
  void SetEndMonth(int month) override;
  // The print filters on the template's dataset.
  void PrepareQuery();

  // The file-name options offered: 0, the person's ones for one month
  // only, the month-prefixed ones always. The exporter answers the chosen
  // option by its place in this list.
  void ReportGetHTMLFileNameModes(QStringList& list);
  void ReportValidateHtmlFileMode(int mode);
  void ReportGetHTMLFileName(QString& fileName, bool& finalized, int mode);
  void ReportGetEmailAddr(bool toValidate, QString& address, QString& id);
  // The option at a place of the list last offered.
  int OptionAt(int index) const;

  TWPatScreen WPatScreen() const override { return TWPatScreen::PayBill; }
  bool IsWPatTemplate() const override { return true; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  std::vector<int> offered_;
};

class TWPayBillPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWPayBillPrnDlg)
 public:
  explicit TWPayBillPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TWMstFixParamsPrnFrame* MstFixParamsFrame = nullptr;
  TWMonthFrame* StMonthFrame = nullptr;
  TWEndMonthFrame* EndMonthFrame = nullptr;
  TWMMMainParamsFrame* MainParamsFrame = nullptr;
  TWMMBPParamsFrame* BPParamsFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  // The print filters on the template, once the choices are read back.
  virtual void PrepareTemplate(IZpdPrintTarget* tpl);
};
