// The operations of one detail account broken down by the accounts its
// lines post to: the totals ("سرجمع", one row per account, summed by the
// server) and the grouped lines ("گروه بندي شده", the detail's lines with
// a sum, a remainder and a separator row after each account). Accounts
// are taken as the lines' own, as general accounts or as the accounts of
// one level. Both open from the main window's analysis menu (facility
// 246) and, without their dialog, from the drill-down menus:
//
//   ShowDetAccReport(detKey, &artParams, filter, false);       // totals, docked
//   ShowDetTransAccReport(detKey, &artParams, nullptr, true);  // grouped, floating
//
// The report SQL is built on the client (DetTransAccDD_DM.h) and runs on
// the server as the definition's read-only select. User-interface thread.
#pragma once

#include "accounting/breakdowns/ui/DetAccDD_DM.h"
#include "accounting/breakdowns/ui/DetTransAccDD_DM.h"
#include "ui/framework/ReportCDSFrame.h"

#include <memory>

class TArtParams;
class TFilterDef;
class TSortDef;
class TMenuItem;
class TPopupMenu;
class TToolButton;
class TLabel;

inline constexpr int FacDetAccBreakdown = 246;
// The grouped screen asks for at most this many lines.
inline constexpr int DetTransAccTopRecCount = 32000;

inline constexpr char SDetAccTitle[] = "گزارش تفكيك عمليات يك تفصيلي به حسابها (سرجمع)";
inline constexpr char SDetTransAccTitle[] = "گزارش تفكيك عمليات يك تفصيلي به حسابها (گروه بندي شده)";
inline constexpr char SDetAccTagNote[] =
    "توجه: گزارشهای فوق (به جز دفتر) با توجه به برچسبهای حساب و رخداد ارائه خواهند شد";

// The choices of one report (frame or template).
class TDetAccParams : public TReportParams {
 public:
  explicit TDetAccParams(bool grouped);
  ~TDetAccParams() override;
  TDetAccParams(const TDetAccParams&) = delete;
  TDetAccParams& operator=(const TDetAccParams&) = delete;

  const bool Grouped;
  TMstDetDefRec Mst;
  TAccLevelDefRec Lvl;
  int TransMask = 0, AccMask = 0;  // totals only
  // The most lines the grouped screen asks for.
  int LineLimit = DetTransAccTopRecCount;
  TA_StatusRec Status;

  TArtParams& Art() const { return *art_; }
  TFilterDef* TransFilter() const { return transFilter_; }
  TFilterDef* AccFilter() const { return accFilter_; }  // totals only
  TSortDef* AccSort() const { return accSort_; }
  TSortDef* TransSort() const { return transSort_; }  // grouped only
  int DDId() const { return Grouped ? DetTransAccDDId : DetAccDDId; }

  // The clauses of the two definitions of a run, and the caption record.
  void Apply(TDataSetDef* master, TDataSetDef* lines);

 private:
  void applyTotals(TDataSetDef* lines);
  void applyGrouped(TDataSetDef* lines);

  std::unique_ptr<TArtParams> art_;
  TComponent* holder_ = nullptr;
  TFilterDef *transFilter_ = nullptr, *accFilter_ = nullptr;
  TSortDef *accSort_ = nullptr, *transSort_ = nullptr;
};

class TDetAccBaseCDSFrame : public TReportCDSFrame, public IBreakdownStatusHolder {
  VIVUR_CLASS(TDetAccBaseCDSFrame)
 public:
  explicit TDetAccBaseCDSFrame(bool grouped);
  TDetAccParams& GetParams() const { return static_cast<TDetAccParams&>(*Params); }

  int BreakdownDDId() const override { return GetParams().DDId(); }
  const TA_StatusRec& BreakdownStatus() const override { return GetParams().Status; }

  TLabel* lbl_Truncated = nullptr;

  void AfterConstruction() override;
  void DoCreate() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void WndProc(TMessage& message) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  // The account of the current row; 0 without rows and on marker rows.
  int CurrentAccKey();
  void btn_NextPrevClick(TObject* Sender);
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSBeforeClose(TDataSet* DataSet);

 protected:
  virtual void afterOpen(TClientDataSet* lines) = 0;
};

class TDetAccCDSFrame : public TDetAccBaseCDSFrame {
  VIVUR_CLASS(TDetAccCDSFrame)
 public:
  TDetAccCDSFrame() : TDetAccBaseCDSFrame(false) {}

  TToolButton* btn_Chart = nullptr;
  TPopupMenu* menu_Display = nullptr;
  TMenuItem *mi_DetLedger = nullptr, *mi_DetTrans = nullptr, *mi_DetDateLedger = nullptr, *mi_TagNote = nullptr,
            *mi_Chart = nullptr;

  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  void menu_DisplayPopup(TObject* Sender);
  // The detail's ledger, operations and date ledger with regard to the
  // row's account; nothing without rows.
  void mi_DetLedgerClick(TObject* Sender);
  void mi_DetTransClick(TObject* Sender);
  void mi_DetDateLedgerClick(TObject* Sender);
  void btn_ChartClick(TObject* Sender);
  // The voucher range of the row's account.
  void RowRange(TArtParams& range);

 protected:
  void afterOpen(TClientDataSet* lines) override;
};

class TDetTransAccCDSFrame : public TDetAccBaseCDSFrame {
  VIVUR_CLASS(TDetTransAccCDSFrame)
 public:
  TDetTransAccCDSFrame() : TDetAccBaseCDSFrame(true) {}

  // True when the server stopped at the line limit.
  bool Truncated = false;

  void DoCreate() override;
  void WndProc(TMessage& message) override;
  void btn_DetViewClick(TObject* Sender);

 protected:
  void afterOpen(TClientDataSet* lines) override;
};

// ---- openers ----
TDetAccCDSFrame* ShowDetAccReport(int detKey, const TArtParams* range, const TFilterDef* filter, bool floating);
TDetTransAccCDSFrame* ShowDetTransAccReport(int detKey, const TArtParams* range, const TFilterDef* filter,
                                            bool floating);
// The menu commands: the dialog on the active frame's detail, docked; null
// when the dialog was cancelled.
TDetAccCDSFrame* ShowDetAccReportFromMenu();
TDetTransAccCDSFrame* ShowDetTransAccReportFromMenu();

// The menu commands and the definitions.
void RegisterDetAccReports();
