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

#include "accounting/breakdowns/ui/BreakdownCDSFrame.h"
#include "accounting/breakdowns/ui/DetAccDD_DM.h"

class TMenuItem;

inline constexpr int FacDetAccBreakdown = 246;

inline constexpr char SDetAccTitle[] = "گزارش تفكيك عمليات يك تفصيلي به حسابها (سرجمع)";
inline constexpr char SDetTransAccTitle[] = "گزارش تفكيك عمليات يك تفصيلي به حسابها (گروه بندي شده)";
inline constexpr char SDetAccTagNote[] =
    "توجه: گزارشهای فوق (به جز دفتر) با توجه به برچسبهای حساب و رخداد ارائه خواهند شد";

// The family's data definition and lines' definition, totals or
// grouped; raise when their modules are not made.
TDataDef* DetAccDataDef(bool grouped);
TDataSetDef* DetAccLinesDef(bool grouped);

// The choices of one report (frame or template).
class TDetAccParams : public TBreakdownParams {
 public:
  explicit TDetAccParams(bool grouped);

  TAccLevelDefRec Lvl;
  TFilterDef* AccFilter() const { return ItemFilter(); }  // totals only
  TSortDef* AccSort() const { return ItemSort(); }

  TDataSetDef* ItemBriefDef() const override;
  void Apply(TDataSetDef* master, TDataSetDef* lines) override;
  void AssignChoices(const TBreakdownParams& source) override;
};

class TDetAccBaseCDSFrame : public TBreakdownCDSFrame {
  VIVUR_CLASS(TDetAccBaseCDSFrame)
 public:
  explicit TDetAccBaseCDSFrame(bool grouped);
  TDetAccParams& GetParams() const { return static_cast<TDetAccParams&>(*Params); }

  TReportDlg* CreateReportDlg() override;
  // The print of the family (DetAccPrn.h) starts from the shown choices.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // The main window's questions: the row's account, the shown detail.
  void WndProc(TMessage& message) override;

  // The account of the current row; 0 without rows and on marker rows.
  int CurrentAccKey() { return CurrentItemKey(); }

 protected:
  QString title() const override;
  bool itemsAreAccounts() const override { return true; }
};

class TDetAccCDSFrame : public TDetAccBaseCDSFrame {
  VIVUR_CLASS(TDetAccCDSFrame)
 public:
  TDetAccCDSFrame() : TDetAccBaseCDSFrame(false) {}

  TMenuItem *mi_DetLedger = nullptr, *mi_DetTrans = nullptr, *mi_DetDateLedger = nullptr, *mi_TagNote = nullptr,
            *mi_Chart = nullptr;

  void DoCreate() override;

  void menu_DisplayPopup(TObject* Sender);
  // The detail's ledger, operations and date ledger with regard to the
  // row's account; nothing without rows.
  void mi_DetLedgerClick(TObject* Sender);
  void mi_DetTransClick(TObject* Sender);
  void mi_DetDateLedgerClick(TObject* Sender);
  // The voucher range of the row's account.
  void RowRange(TArtParams& range);

 protected:
  void afterOpen(TClientDataSet* lines) override;
  void openRow() override { mi_DetLedgerClick(nullptr); }
};

class TDetTransAccCDSFrame : public TDetAccBaseCDSFrame {
  VIVUR_CLASS(TDetTransAccCDSFrame)
 public:
  TDetTransAccCDSFrame() : TDetAccBaseCDSFrame(true) {}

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
