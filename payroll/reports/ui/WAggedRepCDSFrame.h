// The aggregated payroll report's screen: its parameters (the source rows'
// filters, the user's levels, the columns the report's designed form
// totals, the filter definition and the captions), the frame that fills
// its empty dataset with the calculator's rows and shows one level or all,
// coloured by row kind, and drills from a row into the main salary report
// of that row's group; and the salary variant's dialog.
//
//   ShowWAggedRep(0);                      // 961, the dialog, docked
//   f->DrillParams(*row, false);           // the main report's parameters of the row
#pragma once

#include "payroll/reports/ui/WARSourceParams.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "ui/framework/ChartDlgs.h"
#include "ui/framework/ReportDlg.h"

#include <QVariant>
#include <functional>
#include <memory>

class TCheckBox;
class TComboBox;
class TFilterCDSFrame;
class TFilterDef;
class TLabel;
class TWARLevelsCDSFrame;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TTabSheet;
class TWDeptOUParamsFrame;
class TWEndMonthFrame;
class TWFixParamsFrame;
class TWMainRepParams;
class TWTransListParams;
class TWMMBPParamsFrame;
class TWMMMainParamsFrame;
class TWTransParamsFrame;
class TWMonthFrame;

inline constexpr char SWAggedRepTitle[] = "گزارش سرجمع";
inline constexpr char SWTRAggedRepTitle[] = "گزارش سرجمع از رخدادها";
inline constexpr char SWAggedRepTransKindMismatch[] = "Sys Error: TransKindKey mismatch in TWAggedRepParams.Assign!";
inline constexpr char SWAggedRepNoLevels[] = "سطوح سرجمع تعريف نشده است.";
inline constexpr char SWAggedRepEnumFieldGone[] = "فيلد معين کننده يافت نشد (يا حذف شده است).";
inline constexpr char SWAggedRepNotEnumField[] = "فيلد \"%s\" از نوع معين کننده نيست.";
inline constexpr char SWAggedRepNoForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SWAggedRepCodeDesc[] = "کد %s";
inline constexpr char SWARChartNoFields[] = "فيلدهاي قابل نمايش در نمودار در تعريف فرم گزارش وجود ندارند.";

inline constexpr int WAggedRepFormKind = 857, WTRAggedRepFormKind = 859;
inline constexpr int WAggedRepFacility = 961, WTRAggedRepFacility = 964;
inline constexpr int WAggedRepLevelsVar = 400, WAggedRepMonthVar = 401, WAggedRepFilterVar = 402;
inline constexpr int WAggedRepFilterKind = 46, WTRAggedRepFilterKindBase = 5000;

// The report's parameters; what the source rows are read with is the
// TWARSourceParams part, which the calculator takes as it is.
class TWAggedRepParams : public TWRepParams, public TWARSourceParams {
 public:
  // A key of 0 or less: the salary variant.
  explicit TWAggedRepParams(int transKindKey);
  ~TWAggedRepParams() override;

  static std::unique_ptr<TWDDMngr> CreateDDMngr(int transKindKey);

  // FilterDef (of the source part) is owned here.
  QString LevelsCaption, MonthCaption, FilterCaption;

  // Raises SWAggedRepTransKindMismatch for another variant or kind.
  void Assign(const TWRepParams& source) override;
  // The level-data fields the levels need, then the captions.
  void Prepare(TDataSetDef* def);
  // The report dataset's use-field event (WARUseField over the columns).
  void UseField(QString& fieldName, QString& sqlExpr, const TDDField* fieldDef, const QString& paramText,
                bool& changed);
  void GetReportVariable(int contentId, QVariant& value) const;
  // The report's variables on its definition, once.
  static void DeclareReportVariables(TDataDef* dataDef, bool fromTranses);

 private:
  TComponent* holder_ = nullptr;
};

// The dialogs' check of the levels: at least one, and every enumeration
// level's field a determinant that exists.
void WARCheckLevels(const TWARLevels& levels, const TWARContext& ctx);

// Opens the report of the event kind (0 or less: the salary variant) with
// its dialog, docked; nothing when the facility is refused or the dialog
// cancelled.
class TWAggedRepCDSFrame;
TWAggedRepCDSFrame* ShowWAggedRep(int transKindKey);

class TWAggedRepCDSFrame : public TWRepCDSFrame {
  VIVUR_CLASS(TWAggedRepCDSFrame)
 public:
  explicit TWAggedRepCDSFrame(int transKindKey);
  ~TWAggedRepCDSFrame() override;
  void AfterConstruction() override;

  const int TransKindKey;
  TPopupMenu *DisplayMenu = nullptr, *FilterMenu = nullptr;
  TMenuItem *mi_MainRep = nullptr, *mi_BPRep = nullptr;
  TMenuItem *mi_ReportParams = nullptr, *mi_FilterSep = nullptr, *mi_AllLevels = nullptr;
  TToolButton* btn_Chart = nullptr;

  TWAggedRepParams* GetAggedRepParams() const;
  static int ActFlagsOf(int transKindKey);

  // The level items after the first three of FilterMenu, one per level,
  // and the same in its mirror on the grid's context menu.
  void RebuildLevelMenu();
  // The filter button's item on the grid's context menu; none before the
  // report's form is read.
  TMenuItem* FilterMirror();
  // 0: all rows; else the rows of that level (from 1).
  void ShowLevel(int levelNum);
  int ShownLevel() const;
  // The row kind flags of the current row (agr_Kind above the level kind).
  int CurrentRowKind();
  // The background of a row kind while no level filter is active; none
  // (clNone) for a plain row; cancelling rows are drawn empty.
  TColor RowColor(int rowKind) const;

  // The main report's parameters for the current row (mode 0, or 3 for the
  // back-pay comparison); false on a cancelling row or an empty report.
  bool DrillParams(TWMainRepParams& params);
  // The event list's parameters for the current row (the event variant).
  bool DrillTransParams(TWTransListParams& params);
  void btn_ViewClick(TObject* Sender);
  // The chart of the first level's rows.
  void btn_ChartClick(TObject* Sender);

  TWRepPrgRunnerClass PrgRunnerClass() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  // The print's (WAggedRepPrnTmpl.cpp).
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) override;

  // A virtual field's value asked by a control of the designed form.
  void GetReportVariable(int contentId, QVariant& value);

 private:
  // What a drill-down does with a row's month, year (its first and last
  // month) and person levels.
  struct TWARDrillHooks {
    std::function<void(int month)> Month;
    std::function<void(int first, int last)> Year;
    std::function<void(int fixKey)> Person;
  };
  bool drillLevels(TFilterDef& filter, TWDeptOUParams& depts, const TWARDrillHooks& hooks);
  void afterOpen();
  TColor excelRowColor_ = 0;
};

// The chart of the report's first level: its rows' "afld_" columns over
// their names, the month range below.
class TWARChartDlg : public TInvTwoDimChartDlg {
  VIVUR_CLASS(TWARChartDlg)
 public:
  using TInvTwoDimChartDlg::TInvTwoDimChartDlg;
  QString MonthCaption;

  bool IsChartableColumn(const QString& fieldName) override;
  bool AcceptRecord() override;
  TField* LabelField() override;
  void GetAuxUnitName(QString& text) override { text.clear(); }
  bool UsesAuxUnit() override { return false; }
  [[noreturn]] void NoChartFieldsError() override;
  void GetFactorText(QString& text) override;
  void ApplyToChart(TChartData& chart) override;
  void Setup(TDataSet* dataSet, bool floating, TBaseCDSFrame* reportFrame, bool useDetailGrid, const QString& subTitle,
             const QString& frameCaption) override;
};

class TWAggedRepDlg : public TReportDlg {
  VIVUR_CLASS(TWAggedRepDlg)
 public:
  explicit TWAggedRepDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr;
  TWMonthFrame* MonthFrame = nullptr;
  TWEndMonthFrame* EndMonthFrame = nullptr;
  TWMMMainParamsFrame* MainParamsFrame = nullptr;
  TWMMBPParamsFrame* BPParamsFrame = nullptr;
  TLabel* lbl_Levels = nullptr;
  TWARLevelsCDSFrame* LevelsFrame = nullptr;
  TCheckBox* cb_AddGroupTitle = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  // The edited copy of the parameters' levels.
  std::unique_ptr<TWARLevels> Levels;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 private:
  TWARContext context_;
  // The source rows' manager whose master definition the filter edits.
  std::unique_ptr<TWDDMngr> sourceMngr_;
};

// The event variant's dialog: the events' filter, the form of the event
// kind, the levels and the title flag, then the same persons' and
// conditions' pages.
class TWTRAggedRepDlg : public TReportDlg {
  VIVUR_CLASS(TWTRAggedRepDlg)
 public:
  explicit TWTRAggedRepDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_DeptOU = nullptr, *ts_Filter = nullptr;
  TWTransParamsFrame* TransParamsFrame = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TLabel* lbl_Levels = nullptr;
  TWARLevelsCDSFrame* LevelsFrame = nullptr;
  TCheckBox* cb_AddGroupTitle = nullptr;
  TWDeptOUParamsFrame* DeptOUParamsFrame = nullptr;
  TWFixParamsFrame* FixParamsFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  std::unique_ptr<TWARLevels> Levels;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 private:
  TWARContext context_;
  std::unique_ptr<TWDDMngr> sourceMngr_;
};
