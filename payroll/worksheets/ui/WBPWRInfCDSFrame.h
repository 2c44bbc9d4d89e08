// The back-pay worksheet: main salary records of a posted payroll month
// gathered for a new calculation. Rows come only through the adder
// (request 273, the server judging each record); the back-pay run hands
// the rows' keys to the back-pay runner in batches of at most 200, under
// one back-pay log for the whole run, skipping (and counting) rows of
// other departments and salaries posted by other users the user may not
// recalculate; the runner's request takes each processed row off.
//
//   TWBPWRInfCDSFrame::ShowBPWRInf();   // 940; the dialog first
//   TWBPWRAdder::Execute(month);        // 942; the add dialog, then 273
#pragma once

#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WPrnTmpl.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "platform/ui/Forms.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <QList>
#include <functional>
#include <memory>

class TBitBtn;
class TCheckBox;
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
class TWDeptOUParams;
class TWDeptOUParamsFrame;
class TWFixParams;
class TWFixParamsFrame;
class TWMainParams;
class TWMainParamsFrame;
class TWMonthFrame;
class TWBPWRInfDlgFrame;

inline constexpr char SWBPWRCaption[] = "کاربرگ محاسبه معوقه";
inline constexpr char SWBPWRPrnDlgCaption[] = "چاپ کاربرگ محاسبه معوقه";
inline constexpr char SWBPWRMonthLabel[] = "کاربرگ معوقه - ماه";
inline constexpr char SWBPWRNoMonth[] = "ماه انتخاب نشده است.";
inline constexpr char SWBPWRNoForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SWBPWRNoDlgForm[] = "فرم محاوره انتخاب نشده است.";
inline constexpr char SWBPWRInsertHint[] = "افزودن پرسنل به کاربرگ";
inline constexpr char SWBPWRProcessTitle[] = "فيلدهاي ارجاعي موجود در کاربرگ معوقه";
inline constexpr char SWBPWRRunCurrent[] = "اجراي پردازه اضافي براي رکورد تحت مکان نما";
inline constexpr char SWBPWRRunSelected[] = "اجراي پردازه اضافي براي %d رکورد انتخاب شده";
inline constexpr char SWBPWRPostCaption[] = "ثبت محاسبه معوقه";
inline constexpr char SWBPWRPostAllCaption[] = "ثبت محاسبه معوقه برای همه رکوردها";
inline constexpr char SWBPWRPostCurrent[] = "ثبت محاسبه معوقه براي رکورد تحت مکان نما";
inline constexpr char SWBPWRPostSelected[] = "ثبت محاسبه معوقه براي %d رکورد انتخاب شده";
inline constexpr char SWBPWRDeleteCurrent[] = "حذف رکورد تحت مکاننما";
inline constexpr char SWBPWRDeleteSelected[] = "حذف %d رکورد انتخاب شده";
inline constexpr char SWBPWRConfirmPrefix[] = "تاييد ";
inline constexpr char SWBPWRLogDescCaption[] = "شرح سابقه معوقه (%s - %d نفر)";
inline constexpr char SWBPWRConfirmRun[] = "تاييد اجراي محاسبه معوقه %s براي %d نفر\rشرح سابقه: %s";
inline constexpr char SWBPWRWait[] = "اجراي محاسبات معوقه (تعداد: %d)";
inline constexpr char SWBPWRErrors[] = "محاسبه معوفه براي %d نفر با خطا مواجه شد.";
inline constexpr char SWBPWRUnchanged[] = "حقوق %d نفر در اثر اجراي محاسبات معوقه تغييري نکرد.";
inline constexpr char SWBPWRSkippedDepts[] =
    "%d نفر از پرسنل در اين ماه مربوط به بخشهاي ديگري بودند (که شما مجاز به محاسبه معوقه در آنها نيستيد).";
inline constexpr char SWBPWRSkippedPosters[] =
    "حقوق %d نفر از پرسنل توسط ساير کاربران ثبت شده است (که شما مجاز به محاسبه معوقه در آنها نيستيد).";
inline constexpr char SWBPWRLogMade[] = "سابقه معوقه حاوي تغييرات حقوق %d نفر تشکيل شد.";
inline constexpr char SWBPWRNoLog[] = "سابقه معوقه تشکيل نشد.";
inline constexpr char SWBPWRAddCaption[] = "افزودن پرسنل به کاربرگ محاسبه معوقه";
inline constexpr char SWBPWRNeededOnly[] = "فقط رکوردهایی که نیاز به اجرای معوقه دارند";
inline constexpr char SWBPWRNothingFound[] = "هيچ رکوردي با مشخصات خواسته شده يافت نشد.";
inline constexpr char SWBPWRAddConfirm[] = "تاييد افزودن %d سطر به کاربرگ.";

inline constexpr int WBPWRFormKind = 835;
inline constexpr int WBPWRDlgFormKind = 836;
inline constexpr int WBPWRMonthVar = 400, WBPWRFilterVar = 401, WBPWRSortVar = 402;

// The worksheet's facilities.
struct WBPWRRights {
  static constexpr int Open = 940;
  static constexpr int Delete = 941;
  static constexpr int Add = 942;
  static constexpr int Edit = 943;
  static constexpr int Print = 944;
  static constexpr int RunProcess = 945;
  static constexpr int Import = 946;
  static constexpr int Run = 947;
  static constexpr int AllDepts = 1071;
  static constexpr int OtherDeptDelete = 1085;
  static constexpr int OtherDeptAdd = 1086;
  static constexpr int OtherDeptEdit = 1087;
  static constexpr int OtherDeptRun = 1088;
  static constexpr int OthersAdd = 1098;
  static constexpr int OthersEdit = 1099;
  static constexpr int OthersDelete = 1100;
  static constexpr int OthersRun = 1101;
};

class TWBPWRInfParams : public TWRepParams {
 public:
  TWBPWRInfParams();
  ~TWBPWRInfParams() override;

  // The print's choices; the screen keeps them empty: every row of the
  // month in the departments the user may see.
  std::unique_ptr<TWFixParams> FixParams;
  std::unique_ptr<TWDeptOUParams> DeptOUParams;
  std::unique_ptr<TWMainParams> MainParams;
  int DlgZfdNum = 0;
  TSortDef* SortDef = nullptr;
  TFilterDef* FilterDef = nullptr;
  QString MonthText, FilterText, SortText;

  void Assign(const TWRepParams& source) override;
  // The month's main records joined; the conditions, the month's rows of
  // the chosen persons and departments; the order and the texts.
  void ApplyTo(TDataSetDef* def);
  static void DeclareReportVariables(TDataDef* dataDef);
  void GetReportVariable(int contentId, QVariant& value) const;

 private:
  TComponent* holder_ = nullptr;
};

class TWBPWRInfCDSFrame : public TWRepCDSFrame, public IWPatVDataSource {
  VIVUR_CLASS(TWBPWRInfCDSFrame)
 public:
  TWBPWRInfCDSFrame();
  ~TWBPWRInfCDSFrame() override;
  void AfterConstruction() override;

  TToolButton* btn_PostBP = nullptr;
  TPopupMenu* PostBPMenu = nullptr;
  TMenuItem *mi_PostBP = nullptr, *mi_PostBPAll = nullptr;
  TToolButton *btn_RunProcess = nullptr, *btn_WImp = nullptr;
  TPopupMenu *ProcessMenu = nullptr, *ViewMenu = nullptr;
  TMenuItem *mi_RunProcess = nullptr, *mi_RunProcessAll = nullptr;
  TMenuItem *mi_SetZero = nullptr, *mi_CopyRefFields = nullptr, *mi_ReverseCopyRefFields = nullptr;
  TMenuItem *mi_WMainRec = nullptr, *mi_WWRRec = nullptr, *mi_WFixRec = nullptr, *mi_WPayBill = nullptr,
            *mi_WFixMain = nullptr, *mi_WMainBP = nullptr;
  TWBPWRInfDlgFrame* DlgFrame = nullptr;

  // The sizes of the key lists the last run handed to the runner, in order,
  // and the summary it showed (empty when none was shown).
  QList<int> LastRunBatches;
  QString LastRunSummary;

  TWBPWRInfParams* BPWRParams() const;
  // Requires 940; the frame made with its dialog and read (freed again
  // when the dialog is cancelled or the first read fails). ShowBPWRInf
  // docks it too.
  static TWBPWRInfCDSFrame* PrepareBPWRInf();
  static TWBPWRInfCDSFrame* ShowBPWRInf();

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void UpdateOnIdle() override;
  void WndProc(TMessage& message) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;

  TWPatScreen WPatScreen() const override { return TWPatScreen::BPWRInf; }
  bool IsWPatTemplate() const override { return false; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

  // btn_PostBP, mi_PostBP and mi_PostBPAll.
  void btn_PostBPClick(TObject* Sender);
  void btn_InsertClick(TObject* Sender);
  void btn_DeleteClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  // The additional process over the marked, current or all rows (943, 945).
  void RunProcess(bool allRows);
  // The rows corrected from a Text or DBF file (943, 946).
  void btn_WImpClick(TObject* Sender);
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  // Whether the current row is of the user's departments; whether its
  // salary was posted by the user.
  bool IsOwnDeptRow() const;
  bool IsOwnSalaryRow() const;

 private:
  int markedCount();
  void refreshCaptions();
  // A view of the current row's person; nothing without one.
  void showMonthScreen(const std::function<void(int, int, const TWDeptOUParams*, const TWMainParams*, bool)>& screen);
  // The rights of a delete of the current row (raised when refused).
  void checkDelete();
  bool deletingMarked_ = false;
};

// One worksheet row in a dialog over the worksheet's datasets.
class TWBPWRInfDlgFrame : public TMstDlgFrame, public IWPatRecordDialog {
  VIVUR_CLASS(TWBPWRInfDlgFrame)
 public:
  explicit TWBPWRInfDlgFrame(TWBPWRInfCDSFrame* worksheet);
  void DoCreate() override;
  TComponent* WPatOpener() const override { return worksheet_; }

 private:
  TWBPWRInfCDSFrame* worksheet_;
};

class TWBPWRInfDlg : public TReportDlg {
  VIVUR_CLASS(TWBPWRInfDlg)
 public:
  explicit TWBPWRInfDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Order = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TLabel *lbl_Zfd = nullptr, *lbl_ZfdDlg = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_ZfdDlg = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The worksheet's rows through the column set of its kind; requires 940
// and 944.
class TWBPWRInfPrnTmpl : public TWSimpleTmpl, public IWPatVDataSource {
  VIVUR_CLASS(TWBPWRInfPrnTmpl)
 public:
  explicit TWBPWRInfPrnTmpl(TComponent* owner);
  TWBPWRInfPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWSimpleTmpl(owner, dataDef) {}

  TWBPWRInfParams* BPWRParams() const { return static_cast<TWBPWRInfParams*>(RepParams.get()); }
  void CreateParams(TDataDef* dataDef) override;
  void PrepareQuery();

  TWPatScreen WPatScreen() const override { return TWPatScreen::BPWRInf; }
  bool IsWPatTemplate() const override { return true; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;
};

class TWBPWRInfPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TWBPWRInfPrnDlg)
 public:
  explicit TWBPWRInfPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWMainParamsFrame* MainParamsFrame = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// Gathers main salary records of the worksheet's month into it.
class TWBPWRAdder {
 public:
  explicit TWBPWRAdder(int month);
  ~TWBPWRAdder();

  int Month = 0;
  std::unique_ptr<TWFixParams> FixParams;
  std::unique_ptr<TWDeptOUParams> DeptOUParams;
  std::unique_ptr<TWMainParams> MainParams;
  std::unique_ptr<TWDDMngr> DDMngr;
  TFilterDef* FilterDef = nullptr;
  bool NeedsBPOnly = false;

  // The add dialog, then AddRows; whether rows were added.
  static bool Execute(int month);
  // The main records the choices select that are not in the worksheet;
  // with the user's confirmation request 273 for them. Whether rows were
  // added.
  bool AddRows();
  // The select (without "select") and its parameters.
  QString SelectSQL(QVariantList& params);

 private:
  TComponent* holder_ = nullptr;
};

class TWBPWRAddDlg : public TForm {
  VIVUR_CLASS(TWBPWRAddDlg)
 public:
  explicit TWBPWRAddDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TWMainParamsFrame* MainParamsFrame = nullptr;
  TCheckBox* cb_BPNeededOnly = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void SetAdder(TWBPWRAdder& adder);
  // Validates the frames and writes them into the adder.
  void ApplyTo(TWBPWRAdder& adder);
};

// The worksheet's list forms and its menu command.
void RegisterWBPWRInfScreens();
// The worksheet's kind (835) and its record dialog's (836) in the payroll
// definition dialogs.
void RegisterWBPWRInfDefKinds();
