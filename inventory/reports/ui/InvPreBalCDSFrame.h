// The goods-request balance report ("سرجمع درخواستهاي كالاها", facilities
// 847 to 849): one row per goods item, goods item of a goods set or centre
// with the requested, delivered, not delivered, invoiced and not invoiced
// amounts of its request lines. The frame is read-only; Enter lists the
// row's request lines (with the row's unit and code as line conditions),
// Ctrl+Enter the balance of the goods or centres under it.
//
//   OpenInvPreBalReport(ipbkCenter);   // facility 849 and the dialog
//   RegisterInvPreBalReports();        // the three menu commands
//
// TInvPreBalRepParams applies the parameters to a run-time definition, the
// screen's or a print template's: the request-line subquery of
// TInvPreBalParams, the row filter with the master's where text, the
// totals filter and the order of the rows.
#pragma once

#include "inventory/reports/ui/InvBalDD_DM.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "ui/framework/ReportCDSFrame.h"

class TComponent;
class TFilterDef;
class TMenuItem;
class TPopupMenu;
class TSortDef;
class TToolButton;

// The saved condition sets of the rows, the totals and the request lines.
inline constexpr int InvPreBalRowsFilterGroup = 20;
inline constexpr int InvPreBalTotalsFilterGroup = 57;
inline constexpr int InvPreBalLinesFilterGroup = 25;
inline constexpr int FacInvPreBalBase = 847;
inline constexpr int InvPreBalFormIndexBase = 782;

inline constexpr char SInvPreBalChartNeedsUnit[] = "رسم نمودار فقط در صورت اخذ گزارش از \"يک واحد خاص\" ميسر است.";

class TInvPreBalRepParams : public TReportParams {
 public:
  explicit TInvPreBalRepParams(int kind);
  ~TInvPreBalRepParams() override;

  const int Kind;
  TFilterDef* BalFilter = nullptr;
  TFilterDef* AggFilter = nullptr;
  TFilterDef* TransFilter = nullptr;
  TInvPreBalParams BalParams;
  TSortDef* SortDef = nullptr;
  QString BalFilterCaption, TransFilterCaption, SortCaption;

  // The three filters, the order and the request parameters.
  void Assign(const TInvPreBalRepParams& source);
  // The statement of the report on `dsd`; with `mergeOrder` (a print
  // template) the template's own order comes first.
  void ApplyToDataSet(TDataSetDef* dsd, bool mergeOrder);
  void BuildCaptions(TDataSetDef* dsd);
  void GetPrintVarValue(int id, QVariant& value) const;
  static void DeclarePrintVars(TDataDef* dd, int kind);

  static TDataDef* DataDefOfKind(int kind);
  static int FormIndexOfKind(int kind) { return InvPreBalFormIndexBase + kind; }

 private:
  TComponent* holder_ = nullptr;
};

class TInvPreBalCDSFrame : public TReportCDSFrame, public IInvBalVDataSource {
  VIVUR_CLASS(TInvPreBalCDSFrame)
 public:
  explicit TInvPreBalCDSFrame(int kind = ipbkMat);
  ~TInvPreBalCDSFrame() override;
  TInvPreBalRepParams& GetParams() const { return static_cast<TInvPreBalRepParams&>(*Params); }
  int Kind() const { return GetParams().Kind; }
  void AfterConstruction() override;

  TPopupMenu* ViewMenu = nullptr;
  TMenuItem *mi_NoAgged = nullptr, *mi_MatChildren = nullptr, *mi_ICChildren = nullptr;
  TToolButton* btn_Chart = nullptr;

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  void GetInvBalVData(int contentId, QVariant& value) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;

  void btn_ViewClick(TObject* Sender);
  void mi_MatChildrenClick(TObject* Sender);
  void mi_ICChildrenClick(TObject* Sender);
  void btn_ChartClick(TObject* Sender);
  void DynCDSAfterOpen(TDataSet* DataSet);

  // The request-line filter of the current row: the report's, with the
  // row's unit and its goods or centre code.
  void LineFilterOfRow(TFilterDef* into);
  // The balance of the goods or centres under the current row, run
  // without the dialog.
  TInvPreBalCDSFrame* OpenChildren();
  int GetCurrentMatKey();
  int GetCurrentICKey();

 private:
  void hookUseField();
  void addUnitCond(TFilterDef* into);
  bool created_ = false;
};

// Runs the report of a kind with its dialog (facility 847 + kind); any
// other kind does nothing.
TInvPreBalCDSFrame* OpenInvPreBalReport(int kind);
// The screen kinds 782-784 for the form designer and the settings.
void RegisterInvPreBalFormKinds();
// The main window's commands.
void RegisterInvPreBalReports();
