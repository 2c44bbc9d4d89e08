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

#include "accounting/breakdowns/ui/BreakdownCDSFrame.h"

class TMenuItem;

inline constexpr int FacAccBreakdown = 245;
inline constexpr int AccTransDetNTopRecCount = BreakdownTopRecCount;
inline constexpr int AccTransDetNDragKind = BreakdownDragKind;

inline constexpr char SAccDetNTitle[] = "گزارش تفكيك عمليات يك حساب به يك شماره تفصيلي (سرجمع)";
inline constexpr char SAccTransDetNTitle[] = "گزارش تفكيك عمليات يك حساب به يك شماره تفصيلي (گروهبندي شده)";
inline constexpr auto& SAccTransDetNTruncated = SBreakdownAccTruncated;

// The family's data definition and lines' definition, totals or
// grouped; raise when their modules are not made.
TDataDef* AccDetNDataDef(bool grouped);
TDataSetDef* AccDetNLinesDef(bool grouped);

// The choices of one report (frame or template).
class TAccDetNParams : public TDetNBreakdownParams {
 public:
  explicit TAccDetNParams(bool grouped);

  TDataSetDef* ItemBriefDef() const override;
  void Apply(TDataSetDef* master, TDataSetDef* lines) override;
};

class TAccDetNBaseCDSFrame : public TBreakdownCDSFrame {
  VIVUR_CLASS(TAccDetNBaseCDSFrame)
 public:
  explicit TAccDetNBaseCDSFrame(bool grouped);
  TAccDetNParams& GetParams() const { return static_cast<TAccDetNParams&>(*Params); }

  TReportDlg* CreateReportDlg() override;
  // The print of the family (AccDet_nPrn.h) starts from the shown choices.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // The main window's questions: the shown account, the row's detail.
  void WndProc(TMessage& message) override;

  // The detail key of the current row; 0 on the row without detail.
  int CurrentDetKey() { return CurrentItemKey(); }

 protected:
  QString title() const override;
};

class TAccDet_n_CDSFrame : public TAccDetNBaseCDSFrame {
  VIVUR_CLASS(TAccDet_n_CDSFrame)
 public:
  TAccDet_n_CDSFrame() : TAccDetNBaseCDSFrame(false) {}

  TMenuItem *mi_DetTrans = nullptr, *mi_DetDateLedger = nullptr, *mi_DetDet_n = nullptr, *mi_DetTransDet_n = nullptr,
            *mi_AccTrans = nullptr, *mi_AccDateLedger = nullptr, *mi_AccDet_n = nullptr, *mi_AccTransDet_n = nullptr,
            *mi_TagNote = nullptr;

  void DoCreate() override;

  // The drill-down menu's state on the current row: captions of the
  // concepts of the account's pattern, the report's own number hidden.
  void menu_DisplayPopup(TObject* Sender);
  void mi_DetTransClick(TObject* Sender);
  void mi_DetDateLedgerClick(TObject* Sender);
  void mi_AccTransClick(TObject* Sender);
  void mi_AccDateLedgerClick(TObject* Sender);
  void mi_AccDetClick(TObject* Sender);

  // The voucher range of the shown account and detail number.
  void DrillRange(TArtParams& range);

 protected:
  void afterOpen(TClientDataSet* lines) override;
  void openRow() override { mi_DetTransClick(nullptr); }
};

class TAccTransDet_n_CDSFrame : public TAccDetNBaseCDSFrame {
  VIVUR_CLASS(TAccTransDet_n_CDSFrame)
 public:
  TAccTransDet_n_CDSFrame() : TAccDetNBaseCDSFrame(true) {}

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
