// The lists of the runs that posted salaries (_WMainLog) and of the
// back-pay runs (_WBPLog): docked lists from the menu and modal choosers
// for the report parameters. A run's count shows its records within the
// chosen departments and units; runs without any are not listed. From the
// list a run's descriptions are edited, runs of one month are merged into
// a new one, and back-pay runs (or the records of chosen persons in one)
// are deleted, each through the log managers and judged again by the
// server. The view of a run, the payroll vouchers made from runs and the
// person chooser are links other screens register (WLogsLinks); their
// commands stay hidden until then.
//
//   TWMainLogsCDSFrame::ShowList(0, false);                  // with its dialog
//   QString keys = "4,7";
//   if (TWMainLogsCDSFrame::SelectLogs(3, 5, keys)) ...      // "" = all of them
//   int st = 3, end = 5;
//   if (TWBPLogsCDSFrame::SelectLogs(st, end, false, keys)) ...  // "-1" = none
#pragma once

#include "payroll/logs/ui/WLogsDD_DM.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <functional>
#include <memory>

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
class TToolButton;
class TWDeptOUParams;
class TWDeptOUParamsFrame;
class TWMonthFrame;
class TZfdDBGrid;

inline constexpr char SWMainLogsTitle[] = "سوابق محاسبه و ثبت حقوق";
inline constexpr char SWBPLogsTitle[] = "سوابق اجراي محاسبه معوقه";
inline constexpr char SWMainLogsPrintCaption[] = "چاپ سوابق محاسبه و ثبت حقوق";
inline constexpr char SWBPLogsPrintCaption[] = "چاپ سوابق اجراي محاسبه معوقه";
inline constexpr char SWLogsMonthsMismatch[] = "سوابق علامتگذاري شده مربوط به يک ماه نيستند.";
inline constexpr char SWLogsStartAfterEnd[] = "ماه شروع بايد پيش از ماه خاتمه باشد.";
inline constexpr char SWLogsNoListForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SWLogsNoWArts[] = "فهرست اسناد دستمزد درخواست شده خالي است.";
inline constexpr char SWMainLogEditCaption[] = "اصلاح شرح يک سابقه ثبت حقوق";
inline constexpr char SWBPLogEditCaption[] = "اصلاح شرح يک سابقه معوقه";
inline constexpr char SWMainLogMergeCaption[] = "تعيين شرح سابقه ثبت حقوق تلفيق شده";
inline constexpr char SWBPLogMergeCaption[] = "تعيين شرح سابقه معوقه تلفيق شده";
inline constexpr char SWMainLogMergeWord[] = "حقوقهاي";
inline constexpr char SWBPLogMergeWord[] = "محاسبات معوقه";
inline constexpr char SWBPNothingToDelete[] =
    "هيچ رکوردي براي حذف يافت نشد.\rاحتمالا رکوردها مربوط به بخشهاي ديگرياند يا توسط ساير کاربران حذف شدهاند.";

// The form kinds of the two lists (and their prints), the kinds of their
// named condition sets, their tree images.
inline constexpr int WMainLogsFormKind = 840;
inline constexpr int WBPLogsFormKind = 841;
inline constexpr int WMainLogsFilterKind = 50;
inline constexpr int WBPLogsFilterKind = 51;

// What tells the two lists apart: the column prefix, the facilities, the
// records table and its columns, the captions.
struct TWLogsKind {
  bool BackPay;
  const char* Prefix;     // "ml", "bpl"
  const char* Records;    // "_WMainInf", "_WBPInf"
  const char* RecPrefix;  // "mi", "bpi"
  const char* SubQuery;   // "_MLSQ", "_BPLSQ"
  const char* SubKey;     // "MLK", "BPLK"
  int FormKind, FilterKind, ImageIndex;
  int View, EditDesc, EditOthersDesc, Merge, MergeOthers;
  const char *Title, *PrintCaption, *ContentCaption, *EditCaption, *MergeCaption, *MergeWord;
  static const TWLogsKind& Main();
  static const TWLogsKind& BP();
  TDataDef* DataDef() const;
  TDataSetDef* DataSetDef() const;
  QString Column(const char* name) const;
};

// The parameters of a log list: the month range (0 open), the departments
// and units, the user's conditions and order, and the print variables'
// texts made from them.
class TWMainLogsParams : public TReportParams {
 public:
  TWMainLogsParams();
  ~TWMainLogsParams() override;
  const TWLogsKind& Kind;
  int StartMonth = 0, EndMonth = 0;
  std::unique_ptr<TWDeptOUParams> DeptOUParams;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  QString MonthRangeText, FilterText, SortText;

  // The sub-select of the record counts, the conditions, the order and
  // the print variables' texts on the definition.
  void ApplyTo(TDataSetDef* dsd);
  QString CountSubQuery();
  void Assign(const TWMainLogsParams& source);
  QVariant VariableText(int contentId) const;

 protected:
  explicit TWMainLogsParams(const TWLogsKind& kind);

 private:
  TComponent* holder_ = nullptr;
};

class TWBPLogsParams : public TWMainLogsParams {
 public:
  TWBPLogsParams();
  bool SelectMode = false;
  bool FixedMonths = false;
};

// The list and chooser of either kind.
class TWLogsCDSFrame : public TReportCDSFrame, public IWLogsVDataSource {
  VIVUR_CLASS(TWLogsCDSFrame)
 public:
  TWLogsCDSFrame(std::unique_ptr<TWMainLogsParams> params, bool selectMode);
  ~TWLogsCDSFrame() override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TToolButton *btn_Select = nullptr, *btn_Merge = nullptr;
  TPopupMenu* ViewMenu = nullptr;
  TMenuItem *mi_View = nullptr, *mg_WArtList = nullptr, *mi_WArtList_Main = nullptr, *mi_WArtList_BP = nullptr;

  const TWLogsKind& Kind() const { return LogsParams().Kind; }
  TWMainLogsParams& LogsParams() const { return static_cast<TWMainLogsParams&>(*Params); }
  bool IsSelectMode() const { return selectMode_; }
  int CurrentKey() const;
  int MarkedCount() const;
  // Marks the rows of the keys as a chooser is opened with them.
  void SelectInitialLogs(const QString& keys);
  bool IsAllSelected() const;
  // The marked rows (or the one under the cursor) in marking order: their
  // keys joined, the smallest and largest month; "-1" for an empty list.
  void CollectSelectedLogKeys(bool sameMonth, int othersFacility, int& startMonth, int& endMonth, QString& keys);
  // The chooser's answer: "" when every row is chosen without restriction.
  QString ChosenKeys();
  QVariant GetWLogsVData(int contentId) const override;

  // ---- overrides ----
  void ApplyParams() override;
  void DoCreate() override;
  void GetCloseAction(TCloseAction& action) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void UpdateOnIdle() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- commands ----
  void btn_EditByDlgClick(TObject* Sender);
  void btn_SelectClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);
  void btn_MergeClick(TObject* Sender);
  void mi_WArtList_MainClick(TObject* Sender);
  void mi_WArtList_BPClick(TObject* Sender);
  // The re-read that keeps the cursor's row.
  void RefreshList();

 protected:
  TToolButton* addButton(const char* name, const QString& hint);
  TMenuItem* addItem(TPopupMenu* menu, const char* name, const QString& caption, std::function<void(TObject*)> click);
  // The keys of the vouchers of the chosen runs: made from their main
  // records, or from back-pay records.
  QString voucherKeys(bool fromBackPay, const QString& logKeys);
  virtual void refreshCaptions();
  void showVouchers(bool fromBackPay);
  bool selectMode_ = false;
};

class TWMainLogsCDSFrame : public TWLogsCDSFrame {
  VIVUR_CLASS(TWMainLogsCDSFrame)
 public:
  explicit TWMainLogsCDSFrame(bool selectMode = false);
  QStringList DfmResources() const override;
  TReportDlg* CreateReportDlg() override;

  static TWMainLogsCDSFrame* ShowList(int key, bool fromFirstMonth);
  static bool SelectLogs(int startMonth, int endMonth, QString& keys);
};

class TWBPLogsCDSFrame : public TWLogsCDSFrame {
  VIVUR_CLASS(TWBPLogsCDSFrame)
 public:
  explicit TWBPLogsCDSFrame(bool selectMode = false, bool fixedMonths = false);
  QStringList DfmResources() const override;
  void DoCreate() override;
  TReportDlg* CreateReportDlg() override;
  TWBPLogsParams& BPParams() const { return static_cast<TWBPLogsParams&>(*Params); }

  TPopupMenu* DeleteMenu = nullptr;
  TMenuItem *mi_Delete = nullptr, *mi_DeleteFixBPLog = nullptr, *mi_Select = nullptr, *mi_SelectNone = nullptr;
  // Set by mi_SelectNone: the chooser answers "-1".
  bool NoneChosen = false;

  void mi_DeleteClick(TObject* Sender);
  void mi_DeleteFixBPLogClick(TObject* Sender);
  void mi_SelectNoneClick(TObject* Sender);

  static TWBPLogsCDSFrame* ShowList(int key, bool fromFirstMonth);
  static bool SelectLogs(int& startMonth, int& endMonth, bool fixedMonths, QString& keys);

 protected:
  void refreshCaptions() override;
};

// The month range page of the dialogs and the list's form.
class TWMainLogsContentFrame : public TFrame {
  VIVUR_CLASS(TWMainLogsContentFrame)
 public:
  explicit TWMainLogsContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;
  TWMonthFrame *StartMonthFrame = nullptr, *EndMonthFrame = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  void LoadFrom(const TWMainLogsParams& p, bool monthsFixed, bool reportCreated, bool withForm);
  void Check() const;
  void ApplyTo(TWMainLogsParams& p) const;
  virtual const char* RangeCaption() const { return SWMainLogsTitle; }
};

class TWBPLogsContentFrame : public TWMainLogsContentFrame {
  VIVUR_CLASS(TWBPLogsContentFrame)
 public:
  explicit TWBPLogsContentFrame(TComponent* owner) : TWMainLogsContentFrame(owner) {}
  const char* RangeCaption() const override { return SWBPLogsTitle; }
};

// The report dialog of either list: content, departments and units,
// conditions, order.
class TWLogsDlgBase : public TReportDlg {
  VIVUR_CLASS(TWLogsDlgBase)
 public:
  explicit TWLogsDlgBase(TComponent* owner) : TReportDlg(owner) {}
  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TWMainLogsContentFrame* ContentFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 protected:
  void build(TWMainLogsContentFrame* content);
};

class TWMainLogsDlg : public TWLogsDlgBase {
  VIVUR_CLASS(TWMainLogsDlg)
 public:
  explicit TWMainLogsDlg(TComponent* owner) : TWLogsDlgBase(owner) {}
  void AfterConstruction() override;
};

class TWBPLogsDlg : public TWLogsDlgBase {
  VIVUR_CLASS(TWBPLogsDlg)
 public:
  explicit TWBPLogsDlg(TComponent* owner) : TWLogsDlgBase(owner) {}
  void AfterConstruction() override;
};

// The print of a list, in the conditions and order of its own parameters
// (copied from the list's); making one with data needs the list's view
// facility and 973.
class TWLogsPrnTmpl : public TSimpleTemplate, public IWLogsVDataSource {
  VIVUR_CLASS(TWLogsPrnTmpl)
 public:
  TWLogsPrnTmpl(TComponent* owner, std::unique_ptr<TWMainLogsParams> params);
  // Unbound: the designer's.
  TWLogsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TWLogsPrnTmpl() override;
  void CreateParams(TDataDef* dataDef) override;
  void PrepareQuery();
  QVariant GetWLogsVData(int contentId) const override;
  std::unique_ptr<TWMainLogsParams> Params;
};

class TWMainLogsPrnTmpl : public TWLogsPrnTmpl {
  VIVUR_CLASS(TWMainLogsPrnTmpl)
 public:
  explicit TWMainLogsPrnTmpl(TComponent* owner);
  TWMainLogsPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWLogsPrnTmpl(owner, dataDef) {}
};

class TWBPLogsPrnTmpl : public TWLogsPrnTmpl {
  VIVUR_CLASS(TWBPLogsPrnTmpl)
 public:
  explicit TWBPLogsPrnTmpl(TComponent* owner);
  TWBPLogsPrnTmpl(TComponent* owner, TDataDef* dataDef) : TWLogsPrnTmpl(owner, dataDef) {}
};

// The print dialog of either list: the dialog's pages and the printer's.
class TWLogsPrnDlgBase : public TZpdPrintDlg {
  VIVUR_CLASS(TWLogsPrnDlgBase)
 public:
  explicit TWLogsPrnDlgBase(TComponent* owner) : TZpdPrintDlg(owner) {}
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TWMainLogsContentFrame* ContentFrame = nullptr;
  TWDeptOUParamsFrame* DeptOUFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  void build(const char* caption, TWMainLogsContentFrame* content);
};

class TWMainLogsPrnDlg : public TWLogsPrnDlgBase {
  VIVUR_CLASS(TWMainLogsPrnDlg)
 public:
  explicit TWMainLogsPrnDlg(TComponent* owner) : TWLogsPrnDlgBase(owner) {}
  void AfterConstruction() override;
};

class TWBPLogsPrnDlg : public TWLogsPrnDlgBase {
  VIVUR_CLASS(TWBPLogsPrnDlg)
 public:
  explicit TWBPLogsPrnDlg(TComponent* owner) : TWLogsPrnDlgBase(owner) {}
  void AfterConstruction() override;
};
