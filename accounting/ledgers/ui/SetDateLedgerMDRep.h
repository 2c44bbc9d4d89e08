// The set date ledgers ("خلاصه عمليات يك مجموعه حساب", facility 242, and
// "خلاصه عمليات يك مجموعه تفصيلي", 243): the date ledger of a whole set.
// The server sums the day totals of every line of the set's members (a
// line once for each member that covers it); the date ledger calculator
// turns them into the period rows. From a period row the set's operations
// (Enter, a double click) or its members' balances open for that period,
// without their dialogs.
//
//   ShowAccSetDateLedger(nullptr, -1);        // the dialog, docked
//   RegisterSetDateLedgerReports();           // the main window's commands
#pragma once

#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/SetLedgerParams.h"


inline constexpr int FacAccSetDateLedger = 242, FacDetSetDateLedger = 243;
inline constexpr int AccSetDateLedgerKind = 164, DetSetDateLedgerKind = 165;

inline constexpr char SAccSetDateLedgerCaption[] = "خلاصه عمليات يك مجموعه حساب";
inline constexpr char SDetSetDateLedgerCaption[] = "خلاصه عمليات يك مجموعه تفصيلي";

class TSetDateLedgerMDRepParams : public TSetLedgerParams<TDateLedgerMDRepParams> {
 public:
  explicit TSetDateLedgerMDRepParams(bool detail);

  TDataSetDef* LedgerDataSetDef() const override;
  // The row source, then the joins: each as the lines filter needs it, the
  // detail twin's accounts for a group-account restriction and its details
  // on the chosen levels, and the member join.
  void SetDetailTableSQL(TDataSetDef* dayDef) override;
};

class TAccSetDateLedgerMDRepParams : public TSetDateLedgerMDRepParams {
 public:
  TAccSetDateLedgerMDRepParams() : TSetDateLedgerMDRepParams(false) {}
};

class TDetSetDateLedgerMDRepParams : public TSetDateLedgerMDRepParams {
 public:
  TDetSetDateLedgerMDRepParams() : TSetDateLedgerMDRepParams(true) {}
};

class TSetDateLedgerMDRepCDSFrame : public TDateLedgerMDRepCDSFrame {
  VIVUR_CLASS(TSetDateLedgerMDRepCDSFrame)
 public:
  explicit TSetDateLedgerMDRepCDSFrame(std::unique_ptr<TSetDateLedgerMDRepParams> params);
  TSetDateLedgerMDRepParams& SetParams() const { return static_cast<TSetDateLedgerMDRepParams&>(GetParams()); }

  void DoCreate() override;
  // The inherited clauses, then the check of the set.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  int GetCurrentAccKey() override { return 0; }
  int GetCurrentDetKey() override { return 0; }
  // The set's operations, and its members' balances, of the period.
  void ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) override;
  void ShowPeriodSetBalances(const TArtParams& period, const TFilterDef* filter) override;
  QString MasterName() override;
};

class TAccSetDateLedgerMDRepCDSFrame : public TSetDateLedgerMDRepCDSFrame {
  VIVUR_CLASS(TAccSetDateLedgerMDRepCDSFrame)
 public:
  TAccSetDateLedgerMDRepCDSFrame();
};

class TDetSetDateLedgerMDRepCDSFrame : public TSetDateLedgerMDRepCDSFrame {
  VIVUR_CLASS(TDetSetDateLedgerMDRepCDSFrame)
 public:
  TDetSetDateLedgerMDRepCDSFrame();
};

using TSetDateLedgerFrameMaker = std::function<TSetDateLedgerMDRepCDSFrame*()>;
// With the dialog; a set key above 0 is chosen in it. A failure frees the
// frame and passes on; a missing right stops after the refusal message.
TSetDateLedgerMDRepCDSFrame* ShowAccSetDateLedger(const TSetDateLedgerFrameMaker& make, int setKey);
TSetDateLedgerMDRepCDSFrame* ShowDetSetDateLedger(const TSetDateLedgerFrameMaker& make, int setKey);

class TSetDateLedgerMDRepPrnTmpl : public TDateLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TSetDateLedgerMDRepPrnTmpl)
 public:
  // Needs facility 242 (243) and 244 (the refusal message and a silent abort).
  TSetDateLedgerMDRepPrnTmpl(TComponent* owner, bool detail);
  using TDateLedgerMDRepPrnTmpl::CreateParams;
  // The spreadsheet path: the rights as an exception, then the parameters.
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TSetDateLedgerMDRepParams& SetParams() const { return static_cast<TSetDateLedgerMDRepParams&>(*Params); }

 protected:
  // The progress text is the set's name.
  void BindDataDef(TDataDef* dataDef) override;
};

class TAccSetDateLedgerMDRepPrnTmpl : public TSetDateLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TAccSetDateLedgerMDRepPrnTmpl)
 public:
  explicit TAccSetDateLedgerMDRepPrnTmpl(TComponent* owner) : TSetDateLedgerMDRepPrnTmpl(owner, false) {}
};

class TDetSetDateLedgerMDRepPrnTmpl : public TSetDateLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TDetSetDateLedgerMDRepPrnTmpl)
 public:
  explicit TDetSetDateLedgerMDRepPrnTmpl(TComponent* owner) : TSetDateLedgerMDRepPrnTmpl(owner, true) {}
};

// The main window's commands mi_AccSetDateLedger and mi_DetSetDateLedger.
void RegisterSetDateLedgerReports();
