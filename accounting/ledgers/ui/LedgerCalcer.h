// The calculators of the ledgers (books): after a ledger's masters and
// lines are read, a calculator finds each master's sum of the operations
// before the report range, fills the running columns of every line and adds
// the computed rows that carry that sum. Computed rows are told by
// tr_LineKind: -2 the sum before the range, -3 the sum within it, -4 a row
// that shows nothing and only keeps the footers' sums right.
//
//   TAccLedgerCalcer c(wait, lines, master, art, tillSumStDate, tillSumState, levelMode != 0);
//   c.Run();
//   lines->SetIndexFieldNames("tr_SortOrder");
//
// The sums before the range are read through the report's dataset, with one statement per run when the
// run has several masters (a print), grouped by master, else with one
// statement for the master. Codes and dates go into the statements as
// parameters or quoted literals; a code prefix is a range over the code, so
// that the code's index serves it. User-interface thread only.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class TArtParams;
class TClientDataSet;
class TDataSet;
class TOrvaCDS;
class TField;
class TWaitForm;

// Row kinds of the computed rows.
enum TLedgerLineKind : int { llkOperation = 0, llkBeforeRange = -2, llkInRange = -3, llkBalancing = -4 };

// Where the sum before the range goes.
enum TLedgerOpeningMode : int { lomAtStart = 0, lomAtEnd = 1, lomNone = 2 };

inline constexpr char SLedgerBeforeRange[] = "جمع عمليات پيش از محدوده گزارش";
inline constexpr char SLedgerBeforeRangeEn[] = "Sum of transactions before start of report";
inline constexpr char SLedgerFromDate[] = "جمع عمليات از %s تا آغاز محدوده گزارش";
inline constexpr char SLedgerFromDateEn[] = "Sum of transactions from %s till the start of report";
inline constexpr char SLedgerInRange[] = "جمع عمليات در محدوده گزارش";
inline constexpr char SLedgerInRangeEn[] = "Sum of transaction in report";

// The captions of the row of the sum before the range, Persian and
// English: from the start date when one is given, else before the range.
void LedgerOpeningCaptions(TDateTime startDate, QString& name, QString& otherName);
// The names a ledger statement gives its debit and credit sums: the request
// declares them as money, so they arrive at their scale on every database.
const QStringList& LedgerSumColumns();
// A declared amount as read: null, or no such column, is 0.
Currency DeclaredSum(const TField* f);
// A statement's first row's sums SumDeb and SumCre, 0 without a row: `sql`
// without its "select", values as positional parameters, read through the
// free-SQL request of `through`.
void ReadServerSums(TOrvaCDS* through, const QString& sql, const QVariantList& params, Currency& deb, Currency& cre);
// The same statement's whole answer into `target`; amountColumns name the
// columns that hold amounts.
void ReadServerRows(TOrvaCDS* through, const QString& sql, const QVariantList& params, TClientDataSet& target,
                    const QStringList& amountColumns = {});
// The sums of every line before the range of `artParams` (from startDate
// when one is given), as the calculators read a master's: false, and 0,
// when the range has no time before it.
bool ReadLedgerOpeningSums(TOrvaCDS* through, const TArtParams& artParams, TDateTime startDate, Currency& deb,
                           Currency& cre);

// The caption of a summing period kind (its low seven bits) of the brief
// and date ledgers; dayCount names the days of kinds above 7.
QString GetPeriodKindCaption(int kind, int dayCount);

// "column starts with the code" as a range over the column, for the code
// bound to the parameters added: exact whatever the code holds ("%", "_"),
// and served by an index on the column.
QString CodePrefixRange(const QString& column, const QString& code, QVariantList& params);
// The same against another column (a master's code in a grouped statement).
QString CodePrefixOfColumn(const QString& column, const QString& codeColumn);

class TBaseLedgerCalcer {
 public:
  TBaseLedgerCalcer(TWaitForm* wait, TDataSet* lines, TDataSet* master, const TArtParams& artParams,
                    TDateTime startDate, int openingMode);
  virtual ~TBaseLedgerCalcer();
  TBaseLedgerCalcer(const TBaseLedgerCalcer&) = delete;
  TBaseLedgerCalcer& operator=(const TBaseLedgerCalcer&) = delete;

  int OpeningMode;
  TDateTime StartDate;
  // The dataset whose definition the sums are read through (its provider
  // answers the lines' row source); none: the master dataset.
  TOrvaCDS* SumsDataSet = nullptr;
  // A page of one master's lines: the lines before it with their sums, and
  // whether more lines follow. The sum rows stand before the first line
  // and after the last, on whichever page holds it.
  int LinesBefore = 0;
  Currency BeforeDeb, BeforeCre;
  bool LinesAfter = false;

  // Finds the fields; a missing required one raises.
  virtual void BindFields();
  // The current master's statement without its "select", ending in its
  // WHERE; values as positional parameters. Empty: no sum before the range.
  virtual void OpeningSumSQL(QString& sql, QVariantList& params);

  void Run();
  // The current master alone: a print calculates each master as it becomes
  // current, its lines read with it.
  void RunCurrent();
  void CalcMaster();
  void LoadOpening();
  void CalcLine();

  // The current master's sums before the range, as LoadOpening read them.
  Currency OpeningDeb() const { return openDeb_; }
  Currency OpeningCre() const { return openCre_; }
  // Statements Run sent for the sums before the range.
  int OpeningStatements() const { return statements_; }

  // Sums before the range by master key.
  using TOpenings = std::map<int, std::pair<Currency, Currency>>;
  // The sums of every master the statement selects (one column, the
  // masters' keys), in one grouped statement: a print reads its run's sums
  // once, before its masters arrive one by one.
  TOpenings ReadOpenings(const QString& mastersSelect);
  // When set, a master's sums are taken from here (none: zero) instead of
  // being read.
  const TOpenings* RunOpenings = nullptr;

 protected:
  // The statement of every master of the run at once: the master's key
  // first, then the two sums, ending in its WHERE; groupBy: the master's
  // key expression; keysList: the masters' keys ("1, 2, 3") or a select of
  // them. Empty: the calculator reads master by master.
  virtual void GroupedOpeningSumSQL(const QString& keysList, QString& sql, QString& groupBy);
  // The current master's key in the grouped answer.
  virtual int MasterKey() const { return 0; }
  // The condition on the line alone that picks the current master's lines;
  // empty when the master needs a join.
  virtual QString MasterLinesTerm() const { return QString(); }
  // The row source and voucher join every statement begins with.
  QString sumsFrom() const;
  // The start date and the before-range voucher conditions; false when the
  // range has no time before it.
  bool addOpeningConditions(QString& sql) const;

  // The opening statements also bound the lines' voucher key by the least
  // and greatest key of the vouchers before the range (read once), for a
  // master whose lines an index reaches by master and voucher key: an
  // account's opening then reads its lines of that stretch of vouchers,
  // vouchers being keyed about in date order, rather than all of them.
  bool ReadByVoucherKey = false;
  TWaitForm* wait_;
  TDataSet* lines_;
  TDataSet* master_;
  std::unique_ptr<TArtParams> art_;

 private:
  void run(bool allMasters);
  void appendRow(int sort, int kind, Currency deb, Currency cre, Currency runDeb, Currency runCre, const QString& desc,
                 const QString& otherDesc);
  TOrvaCDS* sumsSource() const;
  void loadGroupedOpenings();
  // keyLo_ and keyHi_ of the vouchers `where` admits: 1 and 0 when none
  // is, 0 and 0 when it names no voucher term.
  void readVoucherKeys(const QString& where) const;
  // Reads the key range once; false when no voucher lies before the range.
  bool anyVoucherBefore(const QString& where) const;
  // One master's sum before the range over its lines alone, the vouchers
  // the voucher terms admit named by a sub-query on the key range: each
  // voucher (with its checks) is read once rather than once per line, and
  // the lines come by their (account, voucher) index. Empty: no sum before
  // the range; none: the master or its terms need the joined form.
  std::optional<QString> openingByVoucherSQL() const;
  // Into sums; false when the range has no time before it.
  bool readGrouped(const QString& keys, TOpenings& sums);
  static void setCurr(TField* f, Currency v);

  TField *fSort_ = nullptr, *fDeb_ = nullptr, *fCre_ = nullptr, *fKind_ = nullptr, *fNum_ = nullptr;
  TField *fRepOrder_ = nullptr, *fDesc_ = nullptr, *fOtherDesc_ = nullptr, *fAmount_ = nullptr, *fAmountNeg_ = nullptr,
         *fRemDebPos_ = nullptr, *fRemCrePos_ = nullptr, *fCalcNum_ = nullptr, *fFloatDeb_ = nullptr,
         *fFloatCre_ = nullptr;
  Currency openDeb_, openCre_, rangeDeb_, rangeCre_, runDeb_, runCre_;
  int counter_ = 3;
  QString caption_, captionEn_;
  int total_ = 0, done_ = 0;
  mutable bool keysRead_ = false;
  mutable int keyLo_ = 0, keyHi_ = 0;
  int statements_ = 0;
  bool grouped_ = false;
  TOpenings openings_;
};

class TAccLedgerCalcer : public TBaseLedgerCalcer {
 public:
  TAccLedgerCalcer(TWaitForm* wait, TDataSet* lines, TDataSet* master, const TArtParams& artParams, TDateTime startDate,
                   int openingMode, bool groupMaster);
  bool GroupMaster;
  void BindFields() override;
  void OpeningSumSQL(QString& sql, QVariantList& params) override;

 protected:
  void GroupedOpeningSumSQL(const QString& keysList, QString& sql, QString& groupBy) override;
  int MasterKey() const override;
  QString MasterLinesTerm() const override;

 private:
  TField *fKey_ = nullptr, *fCode_ = nullptr;
};

class TDetLedgerCalcer : public TBaseLedgerCalcer {
 public:
  TDetLedgerCalcer(TWaitForm* wait, TDataSet* lines, TDataSet* master, const TArtParams& artParams, TDateTime startDate,
                   int openingMode, bool groupMaster);
  bool GroupMaster;
  void BindFields() override;
  void OpeningSumSQL(QString& sql, QVariantList& params) override;

 protected:
  void GroupedOpeningSumSQL(const QString& keysList, QString& sql, QString& groupBy) override;
  int MasterKey() const override;

 private:
  // The joins and the condition binding a line to a master whose key and
  // code are the two expressions.
  void detParts(QString& joins, QString& cond, const QString& keyExpr, const QString& codeExpr,
                QVariantList* params) const;
  TField *fKey_ = nullptr, *fCode_ = nullptr;
};

// Receipt and payment entities: an account with up to five detail codes;
// each master's sum is read by itself.
class TCFCAPLedgerCalcer : public TBaseLedgerCalcer {
 public:
  using TBaseLedgerCalcer::TBaseLedgerCalcer;
  // An entity's account and detail codes take the codes under them; false
  // (an entity of leaf codes only) matches each code exactly.
  bool GroupMaster = true;
  void BindFields() override;
  void OpeningSumSQL(QString& sql, QVariantList& params) override;

 private:
  TField *fKey_ = nullptr, *fCode_ = nullptr, *fAccCode_ = nullptr;
  TField* fDetCodes_[5] = {};
};
