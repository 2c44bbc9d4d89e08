// The date ledgers ("خلاصه عمليات يك حساب", facility 240, and "خلاصه
// عمليات يك تفصيلي", 241): one master's operations summed by periods. The
// server returns the master's day totals (dsd_DayLedger, grouped by line
// kind and date); the date ledger calculator turns them into the period
// rows of dsd_Ledger, which the server returns empty.
//
//   TAccDateLedgerMDRepParams p;          // the defaults of the user settings
//   p.SetDetailTableSQL(dayDef);          // then the clauses in the order of
//   p.PrepareCaptions(masterDef, dayDef); // the transaction reports, on the
//   p.SetScreenMasterWhere(masterDef);    // day totals
//   p.SetDetailWhere(dayDef);
//   p.SetDetailOrderBy(dayDef);
//   p.Calculate(wait, masters, ledgerRows, dayRows);
//
// The voucher condition is built from a copy of the voucher choice (see
// TArtParams::AddDateLedgerWhere), so the choice stays as the user made it.
// User-interface thread only.
#pragma once

#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/TransMDRep.h"

inline constexpr int FacAccDateLedger = 240, FacDetDateLedger = 241, FacPrintDateLedgers = 244;
// The form-definition kinds.
inline constexpr int AccDateLedgerKind = 162, DetDateLedgerKind = 163;
inline constexpr int AccDateLedgerDDId = 134, DetDateLedgerDDId = 135;

inline constexpr char SAccDateLedgerCaption[] = "خلاصه عمليات يك حساب";
inline constexpr char SDetDateLedgerCaption[] = "خلاصه عمليات يك تفصيلي";
inline constexpr char SDateLedgerRemainderOnly[] = "فقط سطرهاي داراي مانده";

// The date ledgers' own header values.
enum TDateLedgerContent : int {
  dlcPeriod = 101,
  dlcSWKinds = 102,
  dlcSWStates = 103,
  dlcDepts = 104,
  dlcKind = 105,
  dlcDetFilter = 106,
  dlcAcc = 107,
  dlcDetLevels = 108,
  dlcSWSummaryEntry = 109,
  dlcSWDetail = 110,
  dlcSWSummary = 111,
};

class TDateLedgerMDRepParams : public TTransMDRepParams {
 public:
  // detail: the detail date ledger. The four settings from the user's.
  explicit TDateLedgerMDRepParams(bool detail);
  ~TDateLedgerMDRepParams() override;

  const bool Detail;
  // The period kind 0..8, the days of kind 8, the dates in the captions
  // and the row appearance of the calculator.
  int DateLedgerKind = 0;
  int DateLedgerDayCount = 0;
  bool DateLedgerShowDates = false;
  int DateLedgerAppCtrl = 0;
  QString KindCaption;

  // ---- virtual operations, in this order ----
  virtual std::unique_ptr<TBaseMstParams> CreateMstParams();
  // Appends the voucher conditions of the day totals.
  virtual void ArtCondition(QString& where);
  // The period rows of every master of the datasets.
  virtual void Calculate(TWaitForm* wait, TDataSet* masters, TDataSet* ledgerRows, TDataSet* dayRows);
  // The day totals' definition (of the design module).
  virtual TDataSetDef* LedgerDataSetDef() const;

  // The caption of the period kind as the settings name it.
  QString GetKindCaption() const;
  int LevelMode();

  std::unique_ptr<TBaseMstParams> CreateMasterParams() override;
  void AddDetailFilter(QString& where) override;
  // The row source and the joins the lines filter and the master mode need.
  void SetDetailTableSQL(TDataSetDef* dayDef) override;
  void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* dayDef) override;
  // The lines filter over the voucher-line list's fields, the master's
  // lines, the voucher condition.
  void SetDetailWhere(TDataSetDef* dayDef) override;
  // "tr_LineKind, art_Date" with the opening vouchers apart, else "art_Date".
  void SetDetailOrderBy(TDataSetDef* dayDef) override;
  void GetVirtualValue(int contentId, QVariant& value) const override;
  void AssignParams(const TBaseTransMDRepParams& source) override;

 private:
  QString detFilterCaption_;
};

class TAccDateLedgerMDRepParams : public TDateLedgerMDRepParams {
 public:
  TAccDateLedgerMDRepParams() : TDateLedgerMDRepParams(false) {}
};

class TDetDateLedgerMDRepParams : public TDateLedgerMDRepParams {
 public:
  TDetDateLedgerMDRepParams() : TDateLedgerMDRepParams(true) {}
};
