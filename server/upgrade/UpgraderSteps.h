// The programmatic steps of the database upgrade: convertors of the older
// DOS accounting system's data, the adders of the seeded rows, the checkers
// that refuse or report, the repair of line orders and the payroll indexes.
// Each is the work of a schema step at its version (server/ServerSchema), so
// a new database and an upgraded one run the same code. They work on the
// connection they are given, inside the upgrade's transaction; values go in
// as parameters and names are made from integer keys.
//
// Where the upgrade would ask its user (a convertor failed: go on?) or show
// findings, it asks the context it was given; without one a failure is
// raised and findings are dropped.
#pragma once

#include "platform/rtl/Exception.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

class DbCommand;
class DbConnection;
class DbCursor;

// A text the user is shown in the memo dialog: caption, line, text.
struct TUpgradeMemo {
  QString Caption;
  QString Line;
  QString Text;
};

// The three convertors of version 102 that may fail without ending the upgrade.
enum class TUpgradeConvertor { AccCodeSets = 0, DetCodeSets = 1, ReconBits = 2 };

class TUpgradeContext {
 public:
  // The user's answer to "go on?" after a convertor failed; empty: no.
  std::function<bool(TUpgradeConvertor convertor, const QString& question)> AskContinue;
  // The findings and refusals to show, in order.
  QVector<TUpgradeMemo> Memos;
};

// Ends the upgrade without an error message of its own (a checker refused,
// or the user declined to go on); the whole upgrade is rolled back. The
// message says why, for callers that have nobody to show a memo to.
class EUpgradeAbort : public Exception {
 public:
  using Exception::Exception;
  [[noreturn]] void raise() const override { throw *this; }
  Exception* clone() const override { return new EUpgradeAbort(*this); }
};

inline constexpr char SErrCaption[] = "خطا";
inline constexpr char SAccCodeSetsFailed[] =
    "خطا حين تبديل مجموعههاي الگوي كد حساب\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SDetCodeSetsFailed[] =
    "خطا حين تبديل مجموعههاي الگوي كد تفصيلي\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SReconBitsFailed[] = "خطا حين تبديل اسامي انواع تصفيه\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SSetWithNoName[] = "Set with no Name!";
inline constexpr char SSetLineWithNoDesc[] = "Set line with no Desc!";
inline constexpr char SReconBitName[] = "كنترل %d";
inline constexpr char SNegRemLine[] = "موجودي كالاها در %d مورد منفي شده است.";
inline constexpr char SNegRemRow[] = "كالا: %s  %s\rانبار: %d  %s\rتاريخ: %s\r\r";
inline constexpr char SInvArtErrorsLine[] = "برگههاي انبار در موارد زير داراي خطا ميباشند";
inline constexpr char SRepeatedOrdersText[] =
    "در برگههاي زير وجود کالاي تکراري ممکن است منجر به نادرست شدن بهاي کالاهاي صادره در برگه عملياتي شده باشد. "
    "لطفا بهاي سطرها را کنترل کنيد. در صورت وجود خطا برگه مربوط را پيشنويس نماييد و مجددا عملياتي کنيد:\r\r";
inline constexpr char SOtherFYRefsText[] =
    "در برگههاي زير، مرجع تعيين بها يا مرجع تغيير مربوط به سال مالي ديگري است.\rلطفا اين برگهها را کنترل و اصلاح "
    "نماييد:\r\r";
inline constexpr char SRepeatedOrderRow[] = "برگه %s %d/%d\rسند %d (در کل %d) - تاريخ %s\r\r";
inline constexpr char SOtherFYRefRow[] = "برگه %s %d/%d\rسند %d (در کل %d) - تاريخ %s\rكالا: %s  %s\r\r";

// ---- master-detail conversion: one insert per master row returning its
// new key, one insert per detail row ----
class TMstDetConvertor {
 public:
  explicit TMstDetConvertor(DbConnection& connection);
  virtual ~TMstDetConvertor();
  TMstDetConvertor(const TMstDetConvertor&) = delete;
  TMstDetConvertor& operator=(const TMstDetConvertor&) = delete;

  void Execute();

 protected:
  // Sets the four statement texts.
  virtual void Prepare() = 0;
  virtual void AfterPrepare() {}
  virtual void SetDetailQueryParams(const DbCursor& master, DbCommand& detailQuery) = 0;
  virtual void SetMasterParams(const DbCursor& master, DbCommand& masterInsert) = 0;
  virtual void SetDetailParams(const DbCursor& detail, DbCommand& detailInsert) = 0;

  DbConnection& Conn;
  QString MasterSQL, DetailSQL, MasterInsertSQL, DetailInsertSQL;
  // The key the last master insert returned.
  int64_t NewMasterKey = 0;
};

// The code-pattern sets of the older system: names, and lines whose codes
// become LIKE patterns ("x" for one character) ordered 1024 apart.
class TKDMCodeSetConvertor : public TMstDetConvertor {
 public:
  using TMstDetConvertor::TMstDetConvertor;
  // The search text of a code: every "x" (either case) as "_"; "%" when empty.
  static QString SearchText(const QString& code);

 protected:
  virtual QString GetMasterSQL() const = 0;
  virtual QString GetDetailSQL() const = 0;
  virtual QString GetMasterInsertSQL() const = 0;
  virtual QString GetDetailInsertSQL() const = 0;
  void Prepare() override;
  void SetDetailQueryParams(const DbCursor& master, DbCommand& detailQuery) override;
  void SetMasterParams(const DbCursor& master, DbCommand& masterInsert) override;
  void SetDetailParams(const DbCursor& detail, DbCommand& detailInsert) override;

 private:
  int order_ = 0;
};

class TKDMAccCodeSetConvertor : public TKDMCodeSetConvertor {
 public:
  using TKDMCodeSetConvertor::TKDMCodeSetConvertor;
  static void Run(DbConnection& connection);

 protected:
  QString GetMasterSQL() const override;
  QString GetDetailSQL() const override;
  QString GetMasterInsertSQL() const override;
  QString GetDetailInsertSQL() const override;
};

class TKDMDetCodeSetConvertor : public TKDMCodeSetConvertor {
 public:
  using TKDMCodeSetConvertor::TKDMCodeSetConvertor;
  static void Run(DbConnection& connection);

 protected:
  QString GetMasterSQL() const override;
  QString GetDetailSQL() const override;
  QString GetMasterInsertSQL() const override;
  QString GetDetailInsertSQL() const override;
};

// ---- one query; one command per row ----
class TSimpleConvertor {
 public:
  explicit TSimpleConvertor(DbConnection& connection);
  virtual ~TSimpleConvertor();
  TSimpleConvertor(const TSimpleConvertor&) = delete;
  TSimpleConvertor& operator=(const TSimpleConvertor&) = delete;

  void Execute();

 protected:
  // Sets the query and the command.
  virtual void Prepare() = 0;
  virtual void AfterPrepare() {}
  // position: 1 for the first row.
  virtual void SetRowParams(const DbCursor& row, int position, DbCommand& command) = 0;

  DbConnection& Conn;
  QString QuerySQL, CommandSQL;
};

// The names of the eight reconciliation check marks (kind 0) from the older
// system; a mark without a name is called "كنترل %d" by its position.
class TKDMReconBitsConvertor : public TSimpleConvertor {
 public:
  using TSimpleConvertor::TSimpleConvertor;
  static void Run(DbConnection& connection);

 protected:
  void Prepare() override;
  void SetRowParams(const DbCursor& row, int position, DbCommand& command) override;
};

// ---- one command run once per row of a fixed table ----
class TSimpleAdder {
 public:
  explicit TSimpleAdder(DbConnection& connection);
  virtual ~TSimpleAdder();
  TSimpleAdder(const TSimpleAdder&) = delete;
  TSimpleAdder& operator=(const TSimpleAdder&) = delete;

  void Execute();

 protected:
  // Sets the command.
  virtual void Prepare() = 0;
  virtual int GetRowCount() const = 0;
  virtual void SetRowParams(int row, DbCommand& command) = 0;

  DbConnection& Conn;
  QString CommandSQL;
};

// The 15 rules of inventory line descriptions (codes 1 to 15).
class TInvTransDescRuleAdder : public TSimpleAdder {
 public:
  using TSimpleAdder::TSimpleAdder;
  static void Run(DbConnection& connection);

 protected:
  void Prepare() override;
  int GetRowCount() const override;
  void SetRowParams(int row, DbCommand& command) override;
};

// The 12 inventory sheet kinds.
class TInvArtKindAdder : public TSimpleAdder {
 public:
  using TSimpleAdder::TSimpleAdder;
  static void Run(DbConnection& connection);

 protected:
  void Prepare() override;
  int GetRowCount() const override;
  void SetRowParams(int row, DbCommand& command) override;
};

// The 2 inventory request kinds of version 200 (codes 1 and 2).
class TInvPreArtKindAdder : public TSimpleAdder {
 public:
  using TSimpleAdder::TSimpleAdder;
  static void Run(DbConnection& connection);

 protected:
  void Prepare() override;
  int GetRowCount() const override;
  void SetRowParams(int row, DbCommand& command) override;
};

// The 4 request kinds of version 209, each with the next free code.
class TInvPreArtKindAdder209 : public TSimpleAdder {
 public:
  using TSimpleAdder::TSimpleAdder;
  static void Run(DbConnection& connection);

 protected:
  void Prepare() override;
  int GetRowCount() const override;
  void SetRowParams(int row, DbCommand& command) override;
};

// ---- checkers and repairs ----

// Refuses the upgrade (a memo, then EUpgradeAbort) when the query of
// negativeRemainsSql finds stock that went below zero.
class TRemNegChecker203 {
 public:
  static void Run(DbConnection& connection, const QString& negativeRemainsSql, TUpgradeContext* context);
};

// The names of the check marks of kinds 1, 2 and 3.
class TCheckMarkUpdater209 {
 public:
  virtual ~TCheckMarkUpdater209() = default;
  static void Run(DbConnection& connection);

 protected:
  struct Name {
    int Kind;
    int Num;
    const char* Text;
  };
  virtual QVector<Name> Names() const;
  void Execute(DbConnection& connection) const;
};

// The names of the check marks of kind 4.
class TCheckMarkUpdater305 : public TCheckMarkUpdater209 {
 public:
  static void Run(DbConnection& connection);

 protected:
  QVector<Name> Names() const override;
};

// Operational inventory sheets whose sales-reverse lines repeat a line
// order: the text of the findings, empty when there are none.
class TOrderChecker301 {
 public:
  static QString Run(DbConnection& connection);
};

// Renumbers 1024, 2048, ... every line of each request, sheet, service
// request and service performance whose sales-reverse lines repeat an order.
class TOrderRepair301 {
 public:
  static void Run(DbConnection& connection);
};

// Inventory lines whose price or difference reference lies in another
// fiscal year.
class TInvTransFK_PK_FY_Checker {
 public:
  // The text of the findings, empty when there are none.
  static QString Run(DbConnection& connection);
  // The findings as the consistency check shows them; nothing when there
  // are none.
  static std::unique_ptr<TUpgradeMemo> Check(DbConnection& connection);
};

// An index on the date, series and number of every payroll transaction table.
class TWTransIndexer401 {
 public:
  static void Run(DbConnection& connection);
};

// The memo of version 301 from the two findings; nothing when both are empty.
std::unique_ptr<TUpgradeMemo> InvArtFindingsMemo(const QString& repeatedOrders, const QString& otherFYRefs);
