// What every breakdown report screen shares, whatever its subject (one
// account or one detail account) and its items (details or accounts): the
// choices (subject record, voucher range and filter, the items' filter and
// order, the tag masks of the totals, the lines' order of the grouped
// form), the frame that steps from subject to subject, answers the header
// fields and runs the family's pass after the data open, and the run
// routine of the openers. The grouped form opens the line's voucher and
// account reports, paints its sum and remainder rows, drags its lines and,
// cut at its line limit, says so and keeps the subject's remainder whole.
//
// A family names its definitions, its level record and its passes:
//
//   class TDetAccParams : public TBreakdownParams { void Apply(...) override; ... };
//   class TDetAccBaseCDSFrame : public TBreakdownCDSFrame { QString title() const override; ... };
//   return RunBreakdown(Create<TDetAccCDSFrame>(), setup, askParams, floating);
//
// User-interface thread.
#pragma once

#include "accounting/breakdowns/ui/AccDet_n_DD_DM.h"
#include "accounting/breakdowns/ui/DetTransAccDD_DM.h"
#include "ui/framework/ReportCDSFrame.h"

#include <functional>
#include <memory>
#include <utility>

class TAccCltApp;
class TArtParams;
class TColumn;
class TFilterDef;
class TLabel;
class TMenuItem;
class TOrvaDragDBGridObject;
class TPopupMenu;
class TSortDef;
class TToolButton;

// The prints of every breakdown report need this facility besides their
// family's.
inline constexpr int FacBreakdownPrint = 248;
// The grouped screens ask for at most this many lines.
inline constexpr int BreakdownTopRecCount = 32000;
// The group sum and remainder rows on screen and in the spreadsheet
// ("clMoneyGreen"); the separator row is an empty band.
inline constexpr unsigned BreakdownSumRowColor = 0xC0DCC0;
// What the grouped screens' rows are dragged as.
inline constexpr int BreakdownDragKind = 101;

// The grouped screen when the server stopped at its line limit.
inline constexpr char SBreakdownAccTruncated[] =
    "تعداد سطرهاي گزارش بيش از %d است و فقط %d سطر اول نمايش داده شده است؛ مانده حساب و جمع گروه آخر از كل "
    "عمليات حساب محاسبه شده است.";
inline constexpr char SBreakdownDetTruncated[] =
    "تعداد سطرهاي گزارش بيش از %d است و فقط %d سطر اول نمايش داده شده است؛ مانده تفصيلي و جمع گروه آخر از كل "
    "عمليات تفصيلي محاسبه شده است.";

// The application object the breakdown reports run under; raises when
// there is none.
TAccCltApp& BreakdownApp();

// Whose operations a report breaks down.
enum class TBreakdownSubject { Account, Detail };

// The filter a drill-down hands on, freed when the opener returns.
struct TDrillFilter {
  TFilterDef* f;
  TDrillFilter();
  TDrillFilter(const TDrillFilter&) = delete;
  TDrillFilter& operator=(const TDrillFilter&) = delete;
  ~TDrillFilter();
};

// The choices of one report (frame or print template).
class TBreakdownParams : public TReportParams {
 public:
  // itemFilterKind: the saved-condition group of the items' filter.
  TBreakdownParams(TDataDef* dataDef, int kind, TDataSetDef* lines, TBreakdownSubject subject, bool grouped, int ddId,
                   int itemFilterKind);
  ~TBreakdownParams() override;
  TBreakdownParams(const TBreakdownParams&) = delete;
  TBreakdownParams& operator=(const TBreakdownParams&) = delete;

  const TBreakdownSubject Subject;
  const bool Grouped;
  TMstAccDefRec Mst;
  int TransMask = 0, AccMask = 0;  // totals only
  // The most lines the grouped screen asks for; 0 for all.
  int LineLimit = BreakdownTopRecCount;
  TA_StatusRec Status;

  TArtParams& Art() const { return *art_; }
  TFilterDef* TransFilter() const { return transFilter_; }
  TFilterDef* ItemFilter() const { return itemFilter_; }  // totals only
  TSortDef* ItemSort() const { return itemSort_; }
  TSortDef* TransSort() const { return transSort_; }  // grouped only
  int DDId() const { return ddId_; }
  // The field list the grouped form's items are ordered over (the items'
  // brief definition); null before the definitions are made.
  virtual TDataSetDef* ItemBriefDef() const = 0;

  // The clauses of the two definitions of a run, and the caption record.
  virtual void Apply(TDataSetDef* master, TDataSetDef* lines) = 0;
  // A print's copy of a screen's choices: the records (the print options
  // stay this object's), masks, range, filters and orders.
  virtual void AssignChoices(const TBreakdownParams& source);

 protected:
  // The subject's fields and condition, the lines' row source and the
  // caption record's grouping, range and voucher filter.
  void applySubject(TDataSetDef* master, TDataSetDef* lines, const QString& grouping);
  // The totals' amounts and remainders (and the items' order fields).
  void useTotalsFields(TDataSetDef* lines);
  // After the family's joins and condition: the rows without remainder
  // (over the sums of the sub-query "sq" when the rows read one), the tag
  // fields and the captions of the items' filter and order.
  void applyTotals(TDataSetDef* lines, bool hideZeroRem, int filterCaption, int sortCaption, bool overSubQuery = false);
  // The grouped lines: the fields the passes and drill-downs read, the
  // items' order (then itemColumn), the lines' order and the line limit;
  // the items' order caption into sortCaption.
  void applyGroupedOrder(TDataSetDef* lines, const QString& itemColumn, int sortCaption);

 private:
  const int ddId_;
  std::unique_ptr<TArtParams> art_;
  TComponent* holder_ = nullptr;
  TFilterDef *transFilter_ = nullptr, *itemFilter_ = nullptr;
  TSortDef *itemSort_ = nullptr, *transSort_ = nullptr;
};

// The choices of a report broken down by one detail number.
class TDetNBreakdownParams : public TBreakdownParams {
 public:
  using TBreakdownParams::TBreakdownParams;

  TDetNLevelDefRec Lvl;
  TFilterDef* DetFilter() const { return ItemFilter(); }  // totals only
  TSortDef* DetSort() const { return ItemSort(); }

  void AssignChoices(const TBreakdownParams& source) override;
};

class TBreakdownCDSFrame : public TReportCDSFrame, public IBreakdownStatusHolder {
  VIVUR_CLASS(TBreakdownCDSFrame)
 public:
  explicit TBreakdownCDSFrame(std::unique_ptr<TBreakdownParams> params);
  ~TBreakdownCDSFrame() override;
  TBreakdownParams& BaseParams() const { return static_cast<TBreakdownParams&>(*Params); }

  int BreakdownDDId() const override { return BaseParams().DDId(); }
  const TA_StatusRec& BreakdownStatus() const override { return BaseParams().Status; }

  TLabel* lbl_Truncated = nullptr;
  // Totals: the chart button and the drill-down menu.
  TToolButton* btn_Chart = nullptr;
  TPopupMenu* menu_Display = nullptr;
  // Grouped: true when the server stopped at the line limit.
  bool Truncated = false;
  // Grouped: the lines grid's drag source; none before the grid is made.
  std::unique_ptr<TOrvaDragDBGridObject> LinesDrag;

  void AfterConstruction() override;
  void DoCreate() override;
  void ApplyParams() override;
  // Grouped: 0x8073, 0x8074, 0x8077, 0x8078 open the current line's
  // account with its details (and tags) in the ledgers' reports; answered
  // 1 when one opened.
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) override;

  // The subject's code (the shown master row's).
  QString SubjectCode();
  // The item of the current row; 0 on the row without item and on the
  // marker rows.
  int CurrentItemKey();
  // Grouped: the marker kind of the current line (bmSumRow ...), 0 for a line.
  int CurrentMarker();
  // To the next (btn_NextPage) or previous subject of the mode; none: an
  // information message, the shown subject stays.
  void btn_NextPrevClick(TObject* Sender);
  // Grouped: the voucher of the current line.
  void btn_DetViewClick(TObject* Sender);
  // Totals: the pie chart of the rows' remainders.
  void btn_ChartClick(TObject* Sender);
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSBeforeClose(TDataSet* DataSet);
  void LinesDrawColumnCell(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, unsigned State);
  // The copy of the voucher filter a drill-down starts from: the row's
  // tags added while a mask is set.
  void DrillFilter(TFilterDef* filter);
  // Debit and credit of all the lines the shown report selects (and the
  // condition), read apart from its limited request.
  std::pair<Currency, Currency> LineSums(const QString& cond);

 protected:
  // What LineSums reads from: the lines' row source with the joins the
  // subject's condition, the range's account and the group key name.
  virtual QString lineSumsFrom();
  virtual QString title() const = 0;
  virtual void afterOpen(TClientDataSet* lines) = 0;
  // The items are accounts (ad_AccKey over "_Accs a"), else details
  // (ad_DetKey over "_Dets d").
  virtual bool itemsAreAccounts() const { return false; }
  QString itemKeyField() const;
  // Totals: what Enter, a double click and the drill-down button open.
  virtual void openRow() {}
  // Totals: a drill-down menu item.
  TMenuItem* addMenuItem(TMenuItem* parent, const QString& name, const QString& caption, int tag,
                         std::function<void(TObject*)> click);
  // Totals: a sub-menu of the five detail numbers, its items named
  // itemPrefix + n with tag n and the caption itemCaption ("%d": n).
  TMenuItem* addNumbersMenu(const QString& name, const QString& caption, const QString& itemPrefix,
                            const QString& itemCaption, const std::function<void(TObject*)>& click);
  // Totals: the drill-down button drops the menu down and, with Enter and
  // the grid's double click, opens the row.
  void setRowDrill(const QString& hint);
  // Totals without a menu: the button and the double click open the row.
  void setRowOpen(const QString& hint);
  // Grouped, after the family's pass: the cut shown and repaired. The
  // cut is judged on the lines the server sent, before the pass added its
  // marker rows.
  void afterGroupedPass(TClientDataSet* lines);

 private:
  int linesRead_ = 0;
};

// Runs a report frame: the setup, then the dialog when askParams, the data
// and the frame docked or floating; null when the dialog was cancelled.
// The frame is freed when anything fails.
template <class Frame, class Setup>
Frame* RunBreakdown(Frame* f, const Setup& setup, bool askParams, bool floating) {
  try {
    setup(f->GetParams());
    if (!f->PrepareReport(askParams)) {
      f->Free();
      return nullptr;
    }
    if (floating)
      f->Float();
    else
      f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Sets the subject of an opener from its key; a key not found raises the
// subject's message when mustExist.
void PresetBreakdownSubject(TBreakdownParams& p, int key, bool mustExist);
// The key the main window's active frame answers for the subject.
int ActiveBreakdownSubject(TBreakdownSubject subject);

// A grouped screen cut at its line limit: the subject's remainder and the
// last group's marker rows from sums of all the lines (sums of the
// condition on the group's key).
void RepairCutBreakdownGroups(TBreakdownSubject subject, TClientDataSet* master, TClientDataSet* lines,
                              const QString& keyField, const QString& keyExpr,
                              const std::function<std::pair<Currency, Currency>(const QString&)>& sums);
