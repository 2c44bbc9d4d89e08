// The main salary report: the posted salary records (one row per person
// and month) of a month or a range of months, and the hub of the month's
// end: deposting, the payroll vouchers already made, and the person's
// detail views. One frame class serves the report modes, each opened by
// its own command with its own facility, definition kind and defaults:
// 0 the main report, 2 the depost report (always one month; without 1095
// only the user's own postings), 3 the comparative back-pay report; 1 the
// control report before posting, whose rows the server calculates for the
// next month's unposted persons (its record views and slip read them).
//
//   TWMainRepCDSFrame::ShowReport(wmrmDepost);                  // the dialog, docked
//   TWMainRepCDSFrame::ShowForMainLog(3, 5, false, nullptr, "12,13");
#pragma once

#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WExportCommands.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "ui/framework/ReportDlg.h"

#include <QList>
#include <memory>

class TComboBox;
class TDataSet;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TZfdDBGrid;
class TWBPParams;
class TWDeptOUParams;
class TWDeptOUParamsFrame;
class TWEndMonthFrame;
class TWFixParams;
class TWFixParamsFrame;
class TWMainParams;
class TWMMBPParamsFrame;
class TWMMMainParamsFrame;
class TWMonthFrame;

enum TWMainRepMode : int { wmrmMain = 0, wmrmPrePost = 1, wmrmDepost = 2, wmrmBP = 3 };

inline constexpr char SWMainRepModeMismatch[] = "Sys Error: Mode mismatch in TWMainRepParams.Assign!";
inline constexpr char SWMainRepNoArts[] =
    "Sys Error: No Arts in PrePost or Depost - in TWMainRepParams.FinalizeParamsByMode!";
inline constexpr char SWMainRepAllForMainArts[] =
    "Sys Error: HasMainData can not be \"All\" for Main Arts - in TWMainRepParams.FinalizeParamsByMode!";
inline constexpr char SWMainRepFreeArtsSingle[] =
    "Sys Error: Free Arts only in SingleMonth Reports - in TWMainRepParams.FinalizeParamsByMode!";
inline constexpr char SWDepostCurrentAsk[] = "تاييد حذف رکورد حقوق تحت مکاننما مربوط به %s";
inline constexpr char SWDepostSelectedAsk[] = "تاييد حذف %d رکورد حقوق انتخاب شده مربوط به %s";
inline constexpr char SWDepostAllAsk[] = "تاييد حذف همه رکوردهاي حقوق مربوط به %s (%d رکورد نمايش داده شده)";
inline constexpr char SWDepostWait[] = "حذف حقوق (تعداد: %d)";
inline constexpr char SWDepostCurrent[] = "حذف رکورد حقوق تحت مکان نما";
inline constexpr char SWDepostSelected[] = "حذف %d رکورد حقوق انتخاب شده";
inline constexpr char SWWArtListEmpty[] = "فهرست اسناد دستمزد درخواست شده خالي است.";
inline constexpr char SWMainRepArtNeedsOneDept[] =
    "تنظيم سند دستمزد، فقط در صورتي ميسر است که گزارش \"فقط براي يک بخش خاص\" تنظيم شده باشد.\rفهرست بخشها در "
    "صفحه \"بخش و سازمان\" قرار دارد.";
inline constexpr char SWMainRepNoMainArtForAll[] =
    "تنظيم سند \"حقوق\" براي پرسنل \"فاقد حقوق\" امکانپذير نيست.\r\rدريچه \"گزارش شامل\" نبايد در وضعيت \"تمام "
    "موارد\" قرار داشته باشد.";
inline constexpr char SWMainRepNoForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SWMainRepKeepBPedAsk[] =
    "حذف حقوق فقط براي رکوردهايي که \"هيچ سابقه معوقهاي\" نداشته باشند ميسر است. با برداشتن علامت از گزينه مزبور، "
    "ممکن است در اقدام به حذف برخي از رکوردها با خطا مواجه شويد. آيا تاييد ميکنيد؟";
inline constexpr char SWMainRepArtedAsk[] =
    "حذف حقوق فقط براي رکوردهايي که \"سند نشده\" باشند ميسر است. با انتخاب گزينه \"سند شده\"، ممکن است در اقدام "
    "به حذف برخي از رکوردها با خطا مواجه شويد. آيا تاييد ميکنيد؟";

inline constexpr int WMainRepFormKind = 827, WBPRepFormKind = 839;
inline constexpr int WDepostOthersFacility = 1095;
inline constexpr int WMainRepMonthVar = 400, WMainRepFilterVar = 401, WMainRepSortVar = 402;

class TWMainRepParams : public TWRepParams {
 public:
  explicit TWMainRepParams(int mode);
  ~TWMainRepParams() override;

  int EndMonth = 0;
  const int Mode;
  TSortDef* SortDef = nullptr;
  TFilterDef* FilterDef = nullptr;
  std::unique_ptr<TWFixParams> FixParams;
  std::unique_ptr<TWDeptOUParams> DeptOUParams;
  std::unique_ptr<TWMainParams> MainParams;
  std::unique_ptr<TWBPParams> BPParams;
  QString MonthCaption, FilterCaption, SortCaption;
  int ArtMode = 0;

  static int FormKindOf(int mode) { return mode == wmrmBP ? WBPRepFormKind : WMainRepFormKind; }
  static int ImageOf(int mode);

  void Assign(const TWRepParams& source) override;
  void FinalizeParamsByMode();
  void PrepareDataSet(TDataSetDef* def);
  void GetReportVariable(int contentId, QVariant& value) const;
  // The report's variables on its pattern, once.
  static void DeclareReportVariables(TDataDef* dataDef);

 private:
  void applyJoins(TDataSetDef* def);
  void buildWhere(TDataSetDef* def);
  void buildOrderBy(TDataSetDef* def);
  void buildCaptions(TDataSetDef* def);
  TComponent* holder_ = nullptr;
};

class TWMainRepCDSFrame : public TWRepCDSFrame, public IWPatVDataSource {
  VIVUR_CLASS(TWMainRepCDSFrame)
 public:
  explicit TWMainRepCDSFrame(int mode);
  ~TWMainRepCDSFrame() override;
  void AfterConstruction() override;

  const int Mode;
  TToolButton* btn_Depost = nullptr;
  TPopupMenu *ViewMenu = nullptr, *DepostMenu = nullptr;
  TMenuItem *mi_ViewMainRec = nullptr, *mi_ViewBPRec = nullptr, *mi_ViewFixRec = nullptr, *mi_ViewWRRec = nullptr,
            *mi_MainBPRep = nullptr, *mi_PayBill = nullptr, *mi_WFixMain = nullptr;
  TMenuItem *mg_WArtList = nullptr, *mi_WArtList_Main = nullptr, *mi_WArtList_BP = nullptr;
  TMenuItem *mi_Depost = nullptr, *mi_DepostAll = nullptr;
  // btn_WExp with ExportMenu: the rows to a DBF or text file (kinds 0, 1).
  TWExportCommands Export;
  TToolButton* btn_MakeArt = nullptr;
  TPopupMenu* MakeArtMenu = nullptr;
  TMenuItem *mi_MakeArt = nullptr, *mi_MakeArtAll = nullptr;

  // The sizes of the key lists the last depost handed to the runner.
  QList<int> LastRunBatches;

  TWMainRepParams* GetMainRepParams() const;
  int SelectedCount();
  void ClearSelection();

  static void RequireModeRight(int mode);
  static void CheckModeRight(int mode);
  // Each frees the new frame and raises again when opening fails.
  static TWMainRepCDSFrame* PrepareReportOf(int mode);
  static TWMainRepCDSFrame* ShowReport(int mode);
  static TWMainRepCDSFrame* ShowForMainLog(int month, int endMonth, bool floating, const TWDeptOUParams* depts,
                                           const QString& logKeys);
  static TWMainRepCDSFrame* ShowForBPLog(int month, int endMonth, bool floating, const TWDeptOUParams* depts,
                                         const QString& logKeys);
  static TWMainRepCDSFrame* ShowWithParams(int mode, const TWMainRepParams& params, bool floating);
  // The run lists' view of their runs' salaries.
  static void RegisterLogLinks();

  TWRepPrgRunnerClass PrgRunnerClass() override;
  void ApplyParams() override;
  bool PrepareReport(bool askParams) override;
  TReportDlg* CreateReportDlg() override;
  // The print's (WMainRepPrnTmpl.cpp).
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void UpdateOnIdle() override;
  void WndProc(TMessage& message) override;

  TWPatScreen WPatScreen() const override { return TWPatScreen::MainRep; }
  bool IsWPatTemplate() const override { return false; }
  void GetWPatReportVariable(int contentId, QVariant& value) override;

  void btn_ViewClick(TObject* Sender);
  void btn_DepostClick(TObject* Sender);
  void mi_WArtListClick(TObject* Sender);
  // The voucher of the report's setting through a chosen pattern: from
  // mi_MakeArtAll all rows, else the marked rows or the current row.
  void btn_MakeArtClick(TObject* Sender);
  void DepostCurrent();
  void DepostSelected();
  void DepostAll();

  // The values of the column above 0 in the marked rows (or the current
  // row), each once, joined by ",".
  QString CollectSelectedKeys(const QString& field);

 private:
  static TWMainRepCDSFrame* openPrepared(int mode, bool floating, const std::function<void(TWMainRepParams&)>& set);
  void refreshCaptions();
  void depostRun(bool allRows, int count, bool withWait);
};

// The values of the column above 0 in the grid's marked rows (or the
// current row without marks), each once in the order met, joined by ",";
// the rows visited by their bookmarks with the controls off, the current
// row kept.
QString WCollectMarkedKeys(TDataSet& rows, TZfdDBGrid* grid, const QString& field);
// The back-pay vouchers of the main records (a list of their keys), within
// the back-pay runs when the list of runs names some; joined by ",".
QString WBPArtKeysOfMains(const QString& mainKeys, const QString& bpLogKeys);

class TWMainRepDlg : public TReportDlg {
  VIVUR_CLASS(TWMainRepDlg)
 public:
  explicit TWMainRepDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  int Mode = 0;
  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr, *ts_Order = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWEndMonthFrame* EndMonthFrame = nullptr;
  TWMMMainParamsFrame* MainParamsFrame = nullptr;
  TWMMBPParamsFrame* BPParamsFrame = nullptr;
  TLabel *lbl_Zfd = nullptr, *lbl_ArtMode = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_ArtMode = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* OrderFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
  void cb_ArtModeChange();

 private:
  int artMode() const;
};
