// The client calculators of the inventory transaction reports: after the
// report's datasets are opened they complete each master's rows. The
// date-ledger calculator turns the day totals into one row per period of
// the report range; the remainders calculator writes on every row the
// running remainders of quantity, value, special-unit quantity and the two
// accounting balances, each including the row itself.
//
//   TInvTransMDCalcParams p{&transParams, isSingleGoods};
//   TInvDateLedgerCalcer::Execute(p, masters, wait, ledgerRows, dayTotals);
//   TRemFieldsCalcer::Execute(p, masters, wait, rows);
//
// The row datasets are the masters' nested datasets (they follow the
// master's cursor). Change logging of the datasets is turned off: the
// values written are no changes to send. Amounts are added in the currency
// type's fixed point. A confirmed stop in the wait window raises a silent
// abort.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class TDataSet;
class TField;
class TInvAggedTransParams;
class TWaitForm;

inline constexpr char SInvCalcDateLedgerWait[] = "محاسبه سرجمع بر حسب محدودههاي زماني (تعداد %1)";
inline constexpr char SInvCalcRemainderWait[] = "محاسبه مانده سطرها (تعداد %1)";

// What the calculators read of the report's parameters.
struct TInvTransMDCalcParams {
  const TInvAggedTransParams* Trans = nullptr;
  // Whether the master at the cursor is one goods item (its quantities are
  // of one unit and have a remainder).
  std::function<bool(TDataSet* master)> IsSingleGoodsMaster;
};

class TInvTransMDBaseCalcer {
 public:
  TInvTransMDBaseCalcer(const TInvTransMDCalcParams& params, TDataSet* masters, TDataSet* rows, TWaitForm* wait);
  virtual ~TInvTransMDBaseCalcer() = default;

  // Adds the amount to the row's field when the row dataset has it.
  void AddToField(const QString& fieldName, Currency amount) const;
  // The component base of a column number (0..21): itr_DebAmount_ ...
  static QString DetFieldName(int colNum);
  // The amount into the remainder field, its negation into the other;
  // either may be missing.
  static void SetPair(TField* rem, TField* neg, Currency amount);

 protected:
  // The twelve sums of a source row, in the order DebAmount, CreAmount,
  // DebPrice, CrePrice, DebSUAmount, CreSUAmount, DebInHand, CreInHand,
  // DebInDev, CreInDev, RcvInDev, ExtInDev.
  struct TSums {
    Currency V[12];
    bool IsZero() const;
  };
  // The change fields of the row from the sums: each base's increase and
  // decrease and their two differences; with the condition numbers of the
  // 22 columns (negative: none) the components too.
  void AddSums(const TSums& sums, const int* condNums) const;
  // Polls the stop button; a confirmed stop aborts.
  void CheckStop() const;
  void Progress(int done) const;
  void SecondWaitLine(const QString& text) const;

  TInvTransMDCalcParams params_;
  TDataSet* masters_;
  TDataSet* rows_;
  TWaitForm* wait_;
  int total_ = 0;
};

class TInvDateLedgerCalcer : public TInvTransMDBaseCalcer {
 public:
  TInvDateLedgerCalcer(const TInvTransMDCalcParams& params, TDataSet* masters, TDataSet* rows, TDataSet* dayTotals,
                       TWaitForm* wait);
  static void Execute(const TInvTransMDCalcParams& params, TDataSet* masters, TWaitForm* wait, TDataSet* rows,
                      TDataSet* dayTotals);
  void Run();

  // The range the periods cover: the report's dates within the chosen
  // fiscal year (or from the system's start), never after the last
  // inventory sheet date (which an open end takes).
  static void GetRange(const TInvAggedTransParams& trans, TDateTime lastSheetDate, TDateTime& first, TDateTime& last);

 private:
  void calcMaster();
  void startRow(TDateTime date, int unit);
  void flushRow();

  TDataSet* days_;
  TDateTime rangeFirst_ = 0, rangeLast_ = 0;
  TDateTime periodFirst_ = 0, periodLast_ = 0;
  int periodNumber_ = 1, rowNumber_ = 1, currentUnit_ = -1;
  bool pending_ = false;
  Currency change_;
  int done_ = 0;
  // The pending row.
  struct TPendingRow {
    int Key = 0, Unit = 0;
    TDateTime First = 0, Last = 0;
    QString Desc, ODesc;
    std::vector<std::pair<TSums, std::vector<int>>> Sums;
  } row_;
};

class TRemFieldsCalcer : public TInvTransMDBaseCalcer {
 public:
  using TInvTransMDBaseCalcer::TInvTransMDBaseCalcer;
  static void Execute(const TInvTransMDCalcParams& params, TDataSet* masters, TWaitForm* wait, TDataSet* rows);
  void Run();
};
