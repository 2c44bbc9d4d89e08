// The due-date status ledgers of a set ("خلاصه وضعيت سررسيد يك مجموعه حساب",
// facility 354, and "خلاصه وضعيت سررسيد يك مجموعه تفصيلي", 355): the due-date
// status of the lines of every account (detail account) whose code begins
// with a member's code, a line once for every member that covers it. The
// report steps from set to set and has no row drill-down; a set prints even
// without rows.
//
//   ShowAccSetDueDateLedger(nullptr);     // the dialog, docked
//   RegisterSetDueDateLedgerReports();    // the main window's commands
#pragma once

#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/SetLedgerParams.h"


inline constexpr int FacAccSetDueDateLedger = 354, FacDetSetDueDateLedger = 355;
inline constexpr int AccSetDueDateLedgerKind = 250, DetSetDueDateLedgerKind = 251;

inline constexpr char SAccSetDueDateLedgerCaption[] = "خلاصه وضعيت سررسيد يك مجموعه حساب";
inline constexpr char SDetSetDueDateLedgerCaption[] = "خلاصه وضعيت سررسيد يك مجموعه تفصيلي";

class TSetDueDateLedgerParams : public TSetLedgerParams<TDueDateLedgerParams> {
 public:
  explicit TSetDueDateLedgerParams(bool detail);

  TDataSetDef* LedgerDataSetDef() const override;
  // The row source, the joins of the lines filter and of the members, then
  // the grouping columns.
  void SetDetailTableSQL(TDataSetDef* dayDef) override;
};

class TAccSetDueDateLedgerParams : public TSetDueDateLedgerParams {
 public:
  TAccSetDueDateLedgerParams() : TSetDueDateLedgerParams(false) {}
};

class TDetSetDueDateLedgerParams : public TSetDueDateLedgerParams {
 public:
  TDetSetDueDateLedgerParams() : TSetDueDateLedgerParams(true) {}
};

class TSetDueDateLedgerCDSFrame : public TDueDateLedgerCDSFrame {
  VIVUR_CLASS(TSetDueDateLedgerCDSFrame)
 public:
  explicit TSetDueDateLedgerCDSFrame(std::unique_ptr<TSetDueDateLedgerParams> params);
  TSetDueDateLedgerParams& SetParams() const { return static_cast<TSetDueDateLedgerParams&>(GetParams()); }

  // No view button, no drill-down from a row.
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  // The inherited clauses, then the set read again.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  int GetCurrentAccKey() override { return 0; }
  int GetCurrentDetKey() override { return 0; }
  void ShowPeriodOperations(const TArtParams&, const TFilterDef*) override {}
  QString MasterName() override;
};

class TAccSetDueDateLedgerCDSFrame : public TSetDueDateLedgerCDSFrame {
  VIVUR_CLASS(TAccSetDueDateLedgerCDSFrame)
 public:
  TAccSetDueDateLedgerCDSFrame();
};

class TDetSetDueDateLedgerCDSFrame : public TSetDueDateLedgerCDSFrame {
  VIVUR_CLASS(TDetSetDueDateLedgerCDSFrame)
 public:
  TDetSetDueDateLedgerCDSFrame();
};

using TSetDueDateLedgerFrameMaker = std::function<TSetDueDateLedgerCDSFrame*()>;
// With the dialog, no set chosen beforehand. A failure frees the frame and
// passes on; a missing right stops after the refusal message.
TSetDueDateLedgerCDSFrame* ShowAccSetDueDateLedger(const TSetDueDateLedgerFrameMaker& make);
TSetDueDateLedgerCDSFrame* ShowDetSetDueDateLedger(const TSetDueDateLedgerFrameMaker& make);

class TSetDueDateLedgerPrnTmpl : public TDateLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TSetDueDateLedgerPrnTmpl)
 public:
  // Needs facility 354 (355) and 365 (the refusal message and a silent abort).
  TSetDueDateLedgerPrnTmpl(TComponent* owner, bool detail);
  using TDateLedgerMDRepPrnTmpl::CreateParams;
  // The spreadsheet path and a changed template: the rights checked again.
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TSetDueDateLedgerParams& SetParams() const { return static_cast<TSetDueDateLedgerParams&>(*Params); }
  // The inherited clauses, then the set read again.
  void PrepareQuery() override;
  // A set prints even without a row (the user's option left as it is).
  bool CheckHasData() override { return true; }

 protected:
  // The progress text is the set's name.
  void BindDataDef(TDataDef* dataDef) override;
};

class TAccSetDueDateLedgerPrnTmpl : public TSetDueDateLedgerPrnTmpl {
  VIVUR_CLASS(TAccSetDueDateLedgerPrnTmpl)
 public:
  explicit TAccSetDueDateLedgerPrnTmpl(TComponent* owner) : TSetDueDateLedgerPrnTmpl(owner, false) {}
};

class TDetSetDueDateLedgerPrnTmpl : public TSetDueDateLedgerPrnTmpl {
  VIVUR_CLASS(TDetSetDueDateLedgerPrnTmpl)
 public:
  explicit TDetSetDueDateLedgerPrnTmpl(TComponent* owner) : TSetDueDateLedgerPrnTmpl(owner, true) {}
};

// The main window's commands mi_AccSetDueDateLedger and mi_DetSetDueDateLedger.
void RegisterSetDueDateLedgerReports();
