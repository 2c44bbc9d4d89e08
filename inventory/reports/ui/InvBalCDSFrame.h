// The inventory balance report ("گردش و موجودي", facilities 401 to 404):
// one row per goods item, goods item of a goods set, centre or batch with
// its movements and balances. The frame is read-only but for the user's
// own unit fee and price of operational goods, which never go to the
// server; Enter opens the row's lines in its transaction report (with the
// row's unit as a line condition), Ctrl+Enter the balance of the goods or
// centres under it.
//
//   OpenInvBalReport(ibkMat);          // facility 402 and the dialog, docked
//   RegisterInvBalReports();           // menu commands and buttons
//
// TInvBalRepParams applies the parameters to a run-time definition, the
// screen's or a print template's: the balance statement of
// TInvBalParams, the row filter and the master's where text, the totals
// filter with the balance's having text and the order of the rows.
#pragma once

#include "inventory/reports/ui/InvBalDD_DM.h"
#include "inventory/reports/ui/InvBalParams.h"
#include "inventory/reports/ui/InvBalUserFeeEdit.h"
#include "ui/framework/ReportCDSFrame.h"

#include <memory>

class TComponent;
class TFilterDef;
class TMenuItem;
class TPopupMenu;
class TSortDef;
class TToolButton;

// The saved condition sets of the rows, the totals and the lines.
inline constexpr int InvBalRowsFilterGroup = 20;
inline constexpr int InvBalTotalsFilterGroup = 58;
inline constexpr int InvBalLinesFilterGroup = 25;
inline constexpr int FacInvBalBase = 401;

inline constexpr char SInvBalNoMatChildren[] = "كالاي تحت مكاننما فاقد زيرگروه است.";
inline constexpr char SInvBalNoICChildren[] = "مركز تحت مكاننما فاقد زيرگروه است.";
inline constexpr char SInvBalLoseUserPrices[] =
    "اينكار منجر به حذف تغييرات انجام شده در بهاي دلخواه كالاها خواهد شد. آيا تاييد ميكنيد؟";

class TInvBalRepParams : public TReportParams {
 public:
  explicit TInvBalRepParams(int kind);
  ~TInvBalRepParams() override;

  const int Kind;
  TFilterDef* BalFilter = nullptr;
  TFilterDef* AggFilter = nullptr;
  TFilterDef* TransFilter = nullptr;
  TInvBalParams BalParams;
  TSortDef* SortDef = nullptr;
  QString BalFilterCaption, TransFilterCaption, SortCaption;

  // The three filters, the order and the balance parameters.
  void Assign(const TInvBalRepParams& source);
  // The statement of the report on `dsd`; with `mergeOrder` (a print
  // template) the template's own order comes first.
  void ApplyToDataSet(TDataSetDef* dsd, bool mergeOrder);
  void BuildCaptions(TDataSetDef* dsd);
  void GetPrintVarValue(int id, QVariant& value) const;
  static void DeclarePrintVars(TDataDef* dd, int kind);

  // The report of a kind, its settings index (the quantity-only one for a
  // user without the monetary reports) and its tree image.
  static TDataDef* DataDefOfKind(int kind);
  static int FormIndexOfKind(int kind);
  static int TreeImageOfKind(int kind);

 private:
  TComponent* holder_ = nullptr;
};

class TInvBalCDSFrame : public TReportCDSFrame, public IInvBalVDataSource {
  VIVUR_CLASS(TInvBalCDSFrame)
 public:
  explicit TInvBalCDSFrame(int kind = ibkMat);
  ~TInvBalCDSFrame() override;
  TInvBalRepParams& GetParams() const { return static_cast<TInvBalRepParams&>(*Params); }
  int Kind() const { return GetParams().Kind; }
  void AfterConstruction() override;

  TPopupMenu* ViewMenu = nullptr;
  TMenuItem *mi_NoAgged = nullptr, *mi_AggByIC = nullptr, *mi_AggByMat = nullptr, *mi_AggByBatch = nullptr,
            *mi_AggByDate = nullptr, *mi_ViewSep1 = nullptr, *mi_MatChildren = nullptr, *mi_ICChildren = nullptr;
  TToolButton *btn_Chart = nullptr, *btn_UserFeeMultiEdit = nullptr;
  // The user fee editor's choices, kept between its runs.
  TIBUserFeeEditParams FeeParams;
  // User prices were edited since the data was read.
  bool UserPricesEdited = false;
  // The print in progress carries the user prices.
  bool PrintWithUserPrices = false;

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  void ChangeParams() override;
  void GetInvBalVData(int contentId, QVariant& value) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  void btn_ViewClick(TObject* Sender);
  void mi_AggByICClick(TObject* Sender);
  void mi_AggByMatClick(TObject* Sender);
  void mi_AggByBatchClick(TObject* Sender);
  void mi_AggByDateClick(TObject* Sender);
  void mi_MatChildrenClick(TObject* Sender);
  void mi_ICChildrenClick(TObject* Sender);
  void btn_ChartClick(TObject* Sender);
  // The user fee of the marked rows (or of the current row) at once.
  void btn_UserFeeMultiEditClick(TObject* Sender);
  int MarkedRowCount();
  void btn_RefreshClick(TObject* Sender);
  // Edited user prices may go to the print: asked first (Cancel prints
  // nothing).
  void btn_PrintClick(TObject* Sender);
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSAfterPost(TDataSet* DataSet);
  void DynCDSBeforeInsert(TDataSet* DataSet) override;

  // The lines of the current row in its transaction report, totalled by
  // `aggKind` (0 none, 1 centres, 2 goods, 3 batches, 4 date ranges).
  void DrillDown(int aggKind);
  // The balance of the goods or centres under the current row, run
  // without the dialog.
  TInvBalCDSFrame* OpenChildren();
  int GetCurrentMatKey();
  int GetCurrentICKey();

 private:
  // Refreshing or new parameters lose the user prices: asked first.
  bool confirmLosingUserPrices();
  void hookUseField();
  // A copy of the line filter with the row's unit when quantities are
  // totalled by unit.
  void lineFilterOfRow(TFilterDef* into);
  bool created_ = false;
};

// Runs the report of a kind with its dialog (facility 401 + kind); any
// other kind does nothing.
TInvBalCDSFrame* OpenInvBalReport(int kind);
// The screen kinds 448-455 for the form designer and the settings.
void RegisterInvBalFormKinds();
// The main window's commands and buttons.
void RegisterInvBalReports();
