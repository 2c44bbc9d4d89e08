// The operations of one account broken down by the detail its lines carry
// in one detail number: the totals ("سرجمع", one row per detail, summed by
// the server) and the grouped lines ("گروهبندي شده", the account's lines
// with a sum, a remainder and a separator row after each detail). Both
// open from the main window's analysis menu (facility 245) and, without
// their dialog, from the drill-down menus of the balances:
//
//   ShowAccDetNReport(accKey, 2, &artParams, filter, false);        // totals, docked
//   ShowAccTransDetNReport(accKey, 2, &artParams, nullptr, true, false);
//
// The report SQL is built on the client (DetTransAccDD_DM.h) and runs on
// the server as the definition's read-only select. User-interface thread.
#pragma once

#include "accounting/breakdowns/ui/AccDet_n_DD_DM.h"
#include "accounting/breakdowns/ui/DetTransAccDD_DM.h"
#include "ui/framework/ReportCDSFrame.h"

#include <memory>
#include <utility>

class TArtParams;
class TFilterDef;
class TSortDef;
class TColumn;
class TMenuItem;
class TOrvaDragDBGridObject;
class TPopupMenu;
class TToolButton;
class TLabel;

inline constexpr int FacAccBreakdown = 245, FacBreakdownPrint = 248;
// The grouped screen asks for at most this many lines.
inline constexpr int AccTransDetNTopRecCount = 32000;
// The group sum and remainder rows on screen and in the spreadsheet
// ("clMoneyGreen"); the separator row is an empty band.
inline constexpr unsigned BreakdownSumRowColor = 0xC0DCC0;
// What the grouped screen's rows are dragged as.
inline constexpr int AccTransDetNDragKind = 101;

inline constexpr char SAccDetNTitle[] = "گزارش تفكيك عمليات يك حساب به يك شماره تفصيلي (سرجمع)";
inline constexpr char SAccTransDetNTitle[] = "گزارش تفكيك عمليات يك حساب به يك شماره تفصيلي (گروهبندي شده)";
// The grouped screen when the server stopped at its line limit.
inline constexpr char SAccTransDetNTruncated[] =
    "تعداد سطرهاي گزارش بيش از %d است و فقط %d سطر اول نمايش داده شده است؛ مانده حساب و جمع گروه آخر از كل "
    "عمليات حساب محاسبه شده است.";

// The choices of one report (frame or template).
class TAccDetNParams : public TReportParams {
 public:
  explicit TAccDetNParams(bool grouped);
  ~TAccDetNParams() override;
  TAccDetNParams(const TAccDetNParams&) = delete;
  TAccDetNParams& operator=(const TAccDetNParams&) = delete;

  const bool Grouped;
  TMstAccDefRec Mst;
  TDetNLevelDefRec Lvl;
  int TransMask = 0, AccMask = 0;  // totals only
  // The most lines the grouped screen asks for.
  int LineLimit = AccTransDetNTopRecCount;
  TA_StatusRec Status;

  TArtParams& Art() const { return *art_; }
  TFilterDef* TransFilter() const { return transFilter_; }
  TFilterDef* DetFilter() const { return detFilter_; }  // totals only
  TSortDef* DetSort() const { return detSort_; }
  TSortDef* TransSort() const { return transSort_; }  // grouped only
  int DDId() const { return Grouped ? AccTransDetNDDId : AccDetNDDId; }

  // The clauses of the two definitions of a run, and the caption record.
  void Apply(TDataSetDef* master, TDataSetDef* lines);
  // A print's copy of a screen's choices: the records (the print options
  // stay this object's), masks, range, filters and orders.
  void AssignChoices(const TAccDetNParams& source);

 private:
  std::unique_ptr<TArtParams> art_;
  TComponent* holder_ = nullptr;
  TFilterDef *transFilter_ = nullptr, *detFilter_ = nullptr;
  TSortDef *detSort_ = nullptr, *transSort_ = nullptr;
};

class TAccDetNBaseCDSFrame : public TReportCDSFrame, public IBreakdownStatusHolder {
  VIVUR_CLASS(TAccDetNBaseCDSFrame)
 public:
  explicit TAccDetNBaseCDSFrame(bool grouped);
  TAccDetNParams& GetParams() const { return static_cast<TAccDetNParams&>(*Params); }

  int BreakdownDDId() const override { return GetParams().DDId(); }
  const TA_StatusRec& BreakdownStatus() const override { return GetParams().Status; }

  TLabel* lbl_Truncated = nullptr;

  void AfterConstruction() override;
  void DoCreate() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  // The print of the family (AccDet_nPrn.h) starts from the shown choices.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  // The detail key of the current row; 0 on the row without detail.
  int CurrentDetKey();
  // To the next (btn_NextPage) or previous account of the mode; none: an
  // information message, the shown account stays.
  void btn_NextPrevClick(TObject* Sender);
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSBeforeClose(TDataSet* DataSet);

 protected:
  virtual void afterOpen(TClientDataSet* lines) = 0;
};

class TAccDet_n_CDSFrame : public TAccDetNBaseCDSFrame {
  VIVUR_CLASS(TAccDet_n_CDSFrame)
 public:
  TAccDet_n_CDSFrame() : TAccDetNBaseCDSFrame(false) {}

  TToolButton* btn_Chart = nullptr;
  TPopupMenu* menu_Display = nullptr;
  TMenuItem *mi_DetTrans = nullptr, *mi_DetDateLedger = nullptr, *mi_DetDet_n = nullptr, *mi_DetTransDet_n = nullptr,
            *mi_AccTrans = nullptr, *mi_AccDateLedger = nullptr, *mi_AccDet_n = nullptr, *mi_AccTransDet_n = nullptr,
            *mi_TagNote = nullptr;

  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  // The drill-down menu's state on the current row: captions of the
  // concepts of the account's pattern, the report's own number hidden.
  void menu_DisplayPopup(TObject* Sender);
  void mi_DetTransClick(TObject* Sender);
  void mi_DetDateLedgerClick(TObject* Sender);
  void mi_AccTransClick(TObject* Sender);
  void mi_AccDateLedgerClick(TObject* Sender);
  void mi_AccDetClick(TObject* Sender);
  void btn_ChartClick(TObject* Sender);

  // The copy of the voucher filter a drill-down starts from (the row's
  // tags added while a mask is set) and the voucher range of the shown
  // account and detail number.
  void DrillFilter(TFilterDef* filter);
  void DrillRange(TArtParams& range);

 protected:
  void afterOpen(TClientDataSet* lines) override;
};

class TAccTransDet_n_CDSFrame : public TAccDetNBaseCDSFrame {
  VIVUR_CLASS(TAccTransDet_n_CDSFrame)
 public:
  TAccTransDet_n_CDSFrame();
  ~TAccTransDet_n_CDSFrame() override;

  // True when the server stopped at the line limit.
  bool Truncated = false;
  // The lines grid's drag source (kind 101); none before the grid is made.
  std::unique_ptr<TOrvaDragDBGridObject> LinesDrag;

  void DoCreate() override;
  // 0x8073, 0x8074, 0x8077, 0x8078: the current line's account with its
  // details (and tags) in the ledgers' reports; answered 1 when opened.
  void WndProc(TMessage& message) override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) override;
  void LinesDrawColumnCell(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, unsigned State);
  // The marker kind of the current line (bmSumRow ...), 0 for a line.
  int CurrentMarker();
  void btn_DetViewClick(TObject* Sender);
  // Debit and credit of all the report's lines (and the condition), read
  // apart from the limited request.
  std::pair<Currency, Currency> ServerSums(const QString& cond);
  void LinesCalcFields(TDataSet* DataSet);

 protected:
  void afterOpen(TClientDataSet* lines) override;
};

// ---- openers ----
TAccDet_n_CDSFrame* ShowAccDetNReport(int accKey, int detNum, const TArtParams* range, const TFilterDef* filter,
                                      bool floating);
TAccTransDet_n_CDSFrame* ShowAccTransDetNReport(int accKey, int detNum, const TArtParams* range,
                                                const TFilterDef* filter, bool floating, bool noDetailOnly);
// The menu commands: the dialog on the active frame's account, docked;
// null when the dialog was cancelled.
TAccDet_n_CDSFrame* RunAccDetNReport();
TAccTransDet_n_CDSFrame* RunAccTransDetNReport();

// The menu commands, the openers of the balance menus and the definitions.
void RegisterAccDetNReports();
