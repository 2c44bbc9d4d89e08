// The screen of the inventory transaction reports: one master (a goods
// item, a centre, a batch, a goods set or an account with detail accounts)
// over its lines or its lines summed by centre, goods, batch or period,
// every row with its running remainders. The page buttons step from
// master to master, Enter opens the line's sheet (kind 0) or the row's
// lines (kinds 1 to 4), the popup menu the line's voucher and trace trees.
//
//   auto* f = Create<TMatTransCDSFrame>();
//   f->SetMode(0);                      // form index, definitions, image
//   f->MatParams().MatMaster().SetMat(key);
//   f->RunReport(false, false);         // read, calculate, dock
//
// The families (MatTransReport.h and the like) give the mode, the master's
// caption, the dialog and the openers. The calculators run after each read
// behind a wait window whose stop button aborts the read.
#pragma once

// The parameters own their master parameters by value of the full type.
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/reports/ui/InvTransMDCalcers.h"
#include "inventory/reports/ui/InvTransMDRepParams.h"
#include "inventory/reports/ui/InvTransRepDD_DM.h"
#include "ui/framework/ReportCDSFrame.h"

#include <memory>

struct TInvBeforeRangeRows;
class TMenuItem;
class TOrvaDragDBGridObject;
class TPopupMenu;
class TToolButton;

// The colour of the row of the operations before the range (clMoneyGreen).
inline constexpr unsigned InvHistoryRowColor = 0xC0DCC0;
// The drag kind of the report's lines.
inline constexpr int InvTransMDRepDragKind = 102;

inline constexpr char SInvTransViewSheetHint[] = "ملاحظه برگه تحت مكان نما";
inline constexpr char SInvTransViewRowHint[] = "ملاحظه ريز عمليات سطر تحت مكاننما";
inline constexpr char SInvTransRepWait[] = "سيستم در حال پردازش نتايج گزارش ميباشد";

class TInvTransMDRepCDSFrame : public TReportCDSFrame, public IInvTransRepVDataSource {
  VIVUR_CLASS(TInvTransMDRepCDSFrame)
 public:
  explicit TInvTransMDRepCDSFrame(std::unique_ptr<TInvTransMDRepParams> params);
  ~TInvTransMDRepCDSFrame() override;
  TInvTransMDRepParams& GetParams() const { return static_cast<TInvTransMDRepParams&>(*Params); }
  void AfterConstruction() override;

  TToolButton* btn_Chart = nullptr;
  TPopupMenu* menu_View = nullptr;
  TMenuItem *mi_View = nullptr, *mi_InvTransTree = nullptr, *mi_SalesTransTree = nullptr, *mi_ViewArt = nullptr,
            *mi_InvCostCross = nullptr;

  // ---- virtual operations ----
  // The form index, definitions and tree image of the aggregation kind.
  virtual void SetMode(int aggKind) = 0;
  // The name of the current master.
  virtual QString GetMasterCaption() = 0;
  // The report of the same family for drill-down, not yet run.
  virtual TInvTransMDRepCDSFrame* CreateSameFrame() = 0;
  // The form-setting index of the kind (the quantity-only one when the
  // inventory reports are quantity-only) and the definition of its rows.
  virtual int FormSettingIndex(int aggKind) const = 0;
  virtual TDataSetDef* DetailDataSetDef(int aggKind) const = 0;

  int AggKind() const { return GetParams().TransParams.AggKind; }
  // The rows dataset (lines, summed rows or periods); none before a read.
  TOrvaCDS* RowsCDS() { return GetDetCDS(); }
  // Whether the current row is the row before the range.
  bool IsHistoryRow();

  void ApplyParams() override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  bool CanBeginDrag(TObject* dragObject) override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void GetInvTransRepVData(int contentId, QVariant& value) override;

  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSBeforeClose(TDataSet* DataSet);
  void LinesCalcFields(TDataSet* DataSet);
  // The calculators over the masters and rows read (screen and print).
  // A print reading its masters a packet at a time keeps the rows before
  // the range of all of them in `allMasters`.
  static void CalcRows(TInvTransMDRepParams& p, TDataSet* masters, TDataSet* rows, TDataSet* dayTotals, TWaitForm* wait,
                       TInvBeforeRangeRows* allMasters = nullptr);

  void btn_NextPrevClick(TObject* Sender);
  void btn_DetViewClick(TObject* Sender);
  void mi_InvTransTreeClick(TObject* Sender);
  void mi_ViewArtClick(TObject* Sender);
  void mi_InvCostCrossClick(TObject* Sender);
  // Kinds 1 to 4: the rows' chart.
  void btn_ChartClick(TObject* Sender);

  // Kind 0: the sheet of the current line.
  void OpenCurrentSheet();
  // Kinds 1 to 4: the lines of the current row in a new report.
  TInvTransMDRepCDSFrame* DrillDown();

  int GetCurrentMatKey();
  int GetCurrentICKey();
  // The current line's tr_Key; -1 outside kind 0.
  int GetCurrentTransKey();

 protected:
  // The day totals' definition of kind 4 (of the frame's data definition).
  virtual TDataSetDef* DayTotalsDSD() const = 0;
  void BeginReadWait() override;
  // What every family's SetMode does: the kind's form index and the form
  // the settings choose for it, the report and rows definitions, the tree
  // image.
  void ApplyModeOf(int aggKind, TDataDef* dataDef, int imageIndex);

 private:
  bool openMatReportForCurrent(int aggKind);
  void hookUseField();
  bool created_ = false;
  TDataSetDef* dayTotals_ = nullptr;
  std::unique_ptr<TOrvaDragDBGridObject> drag_;
  TInvLinesCalcNum calcNum_;
};

// What the commands and the calculators read of the rows, whatever the
// form or the column set shows.
void UseInvTransRepCalcFields(TDataSetDef* rows);
// What the lines' link and the captions read of the masters.
void UseInvTransRepMasterFields(TDataSetDef* masters);
// The current row's integer field; 0 without a row or value.
int InvRepCurrentInt(TDataSet* ds, const char* name);
