// The client calculators of the inventory transaction reports: after the
// report's datasets are opened they complete each master's rows, in this
// order. The date-ledger calculator turns the day totals into one row per
// period of the report range; the before-range calculator adds the row of
// the operations before the range and numbers the rows; the remainders
// calculator writes on every row the running remainders of quantity,
// value, special-unit quantity and the two accounting balances, each
// including the row itself.
//
//   TInvTransMDCalcParams p{&transParams, isSingleGoods};
//   TInvDateLedgerCalcer::Execute(p, masters, wait, ledgerRows, dayTotals);
//   THistoryRecCalcer::Execute(p, masters, wait, rows);
//   TRemFieldsCalcer::Execute(p, masters, wait, rows);
//
// The row datasets are the masters' nested datasets (they follow the
// master's cursor); the before-range statements go through the masters'
// dataset, the report's own, read-only under the caller's rights. Change
// logging of the datasets is turned off: the values written are no changes
// to send. Amounts are added in the currency type's fixed point. A
// confirmed stop in the wait window raises a silent abort.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class TBaseInvMstParams;
class TDataSet;
class TDataSetDef;
class TField;
class TInvAggedTransParams;
class TWaitForm;

inline constexpr char SInvCalcDateLedgerWait[] = "محاسبه سرجمع بر حسب محدودههاي زماني (تعداد %1)";
inline constexpr char SInvCalcRemainderWait[] = "محاسبه مانده سطرها (تعداد %1)";
inline constexpr char SInvCalcHistoryWait[] = "محاسبه سطر حاصل از عمليات پيش از محدوده گزارش";
inline constexpr char SInvHistoryRowDesc[] = "جمع عمليات پيش از محدوده گزارش";
inline constexpr char SInvHistoryRowODesc[] = "Sum of transactions before start of report";

struct TInvBeforeRangeRows;

// What the calculators read of the report's parameters.
struct TInvTransMDCalcParams {
  TInvAggedTransParams* Trans = nullptr;
  // Whether the master at the cursor is one goods item (its quantities are
  // of one unit and have a remainder).
  std::function<bool(TDataSet* master)> IsSingleGoodsMaster;
  // The before-range row: the master parameters' joins of the lines, and
  // the lines of the master at the cursor as a condition with its values
  // written in.
  const TBaseInvMstParams* Mst = nullptr;
  std::function<QString(TDataSet* master)> MasterLinkCond;
  // Masters that are rows of one key: the lines' column of it and the
  // masters' field. With both, one statement grouped by master answers
  // every master at once.
  QString MasterKeyColumn, MasterKeyField;
  // A report that reads its masters a packet at a time (the print) keeps
  // the rows before the range of all its masters here, read with the
  // first packet: the statement of every master's key names them.
  TInvBeforeRangeRows* AllMasters = nullptr;
};

// The lines' calculated document number (art_CalcNum): the number column's
// value where it is positive. Its fields are looked up again only when the
// rows' field list changes: it runs for every field a calculator writes.
class TInvLinesCalcNum {
 public:
  void Apply(TDataSet* rows, const QString& numCol);

 private:
  const TDataSet* rows_ = nullptr;
  uint64_t version_ = 0;
  QString numCol_;
  TField* calc_ = nullptr;
  const TField* num_ = nullptr;
};

class TInvTransMDBaseCalcer {
 public:
  TInvTransMDBaseCalcer(const TInvTransMDCalcParams& params, TDataSet* masters, TDataSet* rows, TWaitForm* wait);
  virtual ~TInvTransMDBaseCalcer() = default;

  // Adds the amount to the row's field when the row dataset has it.
  void AddToField(const QString& fieldName, Currency amount) const;
  // The component base of a column number (0..21): itr_DebAmount_ ...
  static QString DetFieldName(int colNum);

 protected:
  // The twelve sums of a source row, in the order DebAmount, CreAmount,
  // DebPrice, CrePrice, DebSUAmount, CreSUAmount, DebInHand, CreInHand,
  // DebInDev, CreInDev, RcvInDev, ExtInDev.
  struct TSums {
    Currency V[12];
    // Sums the source left null (the quantities of several goods' lines).
    bool Null[12] = {};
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
  // The percent last shown in the wait window.
  mutable int shownPercent_ = -1;

 private:
  // The change fields AddSums adds to (each base's increase, decrease and
  // their two differences, then the received and the extra deviation;
  // null where the rows lack one), looked up again only when the rows'
  // field list changes: AddSums runs for every row it makes.
  struct TChangeFields {
    bool Found = false;
    uint64_t Version = 0;
    TField* F[22] = {};
  };
  TField* const* changeFields() const;
  mutable TChangeFields change_;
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

// The row of the operations before the report's range, first among each
// master's rows (itr_LineKind -1), and the numbers of the other rows.
class THistoryRecCalcer : public TInvTransMDBaseCalcer {
 public:
  using TInvTransMDBaseCalcer::TInvTransMDBaseCalcer;
  // The masters dataset is the report's own, which sends the statements.
  static void Execute(const TInvTransMDCalcParams& params, TDataSet* masters, TWaitForm* wait, TDataSet* rows);
  void Run();

  // The statement of the before-range sums of the lines the link selects,
  // by unit (and by the column conditions, and by master when grouped);
  // empty when the range has no start. The line definition is a copy the
  // statement's joins are marked on.
  static QString BeforeRangeSQL(TInvAggedTransParams& trans, const TBaseInvMstParams* mst, TDataSetDef* lines,
                                const QString& link, bool withAmounts, const QString& groupColumn);
  // "column begins with code" as a range over the codes, which their index
  // serves and in which "_" and "%" are only characters.
  static QString CodePrefixLink(const QString& column, const QString& code);

  struct TBeforeRow {
    TSums Sums;
    std::vector<int> Conds;
    QVariant Unit;
  };

 private:
  // The rows of the before-range statement of one master or, grouped, of
  // all: by master key.
  std::vector<std::pair<int, TBeforeRow>> read(const QString& link, bool withAmounts, const QString& groupColumn);
  void addRow(const std::vector<const TBeforeRow*>& parts);
  void numberRows(int& done);
};

// The rows before the range of every master of a report, by master key.
struct TInvBeforeRangeRows {
  // The keys of all the report's masters: a statement of one column.
  QString KeySet;
  bool Read = false;
  // Whether they were read with the quantities of one goods item.
  bool WithAmounts = false;
  QHash<int, std::vector<THistoryRecCalcer::TBeforeRow>> ByMaster;
};

class TRemFieldsCalcer : public TInvTransMDBaseCalcer {
 public:
  using TInvTransMDBaseCalcer::TInvTransMDBaseCalcer;
  static void Execute(const TInvTransMDCalcParams& params, TDataSet* masters, TWaitForm* wait, TDataSet* rows);
  void Run();
};
