// SQLite backend: one file per database, WAL, foreign keys on, a busy
// time-out for concurrent writers, command time-outs through the progress
// handler, the definition marker and the registered zsf_ functions as SQL
// functions of the connection.
#include "platform/db/DbBackends.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbDateText.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/DbServer.h"
#include "platform/db/DbSql.h"
#include "platform/db/DbWriterQueue.h"

#include "platform/rtl/AnsiString.h"

#include <sqlite3.h>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

QString dsFromUtf8(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

DbType typeFromDecl(const char* decl) {
  if (!decl || !*decl)
    return DbType::Null;
  QString d = QString::fromUtf8(decl).toUpper();
  if (d.contains(QLatin1String("BIGINT")))
    return DbType::LargeInt;
  if (d.contains(QLatin1String("INT")))
    return DbType::Integer;
  if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("CLOB")) ||
      d.contains(QLatin1String("TEXT")))
    return DbType::Text;
  if (d.contains(QLatin1String("BLOB")))
    return DbType::Blob;
  if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) ||
      d.contains(QLatin1String("DOUB")))
    return DbType::Float;
  if (d.contains(QLatin1String("DATE")) || d.contains(QLatin1String("TIME")))
    return DbType::DateTime;
  return DbType::Null;
}

DbType typeFromStorage(int t) {
  switch (t) {
    case SQLITE_INTEGER: return DbType::LargeInt;
    case SQLITE_FLOAT: return DbType::Float;
    case SQLITE_TEXT: return DbType::Text;
    case SQLITE_BLOB: return DbType::Blob;
    default: return DbType::Null;
  }
}

DbValue dsValueOf(sqlite3_value* v, bool isDate) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return DbValue(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
      return DbValue(sqlite3_value_double(v));
    case SQLITE_TEXT: {
      const char* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
      const int len = sqlite3_value_bytes(v);
      TDateTime d;
      // The dates the system writes are read in place; the rarer forms
      // through the text.
      if (isDate && ParseServerDateTime(text, len, d))
        return DbValue::fromDateTime(d);
      QString s = QString::fromUtf8(text, len);
      if (isDate && TryISOToDateTime(s, d))
        return DbValue::fromDateTime(d);
      return DbValue(s);
    }
    case SQLITE_BLOB: {
      const void* p = sqlite3_value_blob(v);
      int n = sqlite3_value_bytes(v);
      return DbValue::fromBlob(QByteArray(static_cast<const char*>(p), n));
    }
    default:
      return DbValue();
  }
}

// The functions of SQLite a client's statement may call, besides the
// system's own: pure functions of their arguments, the ones the system's SQL
// uses and their kin. Not among them: those that reach into the library or
// the connection (fts3_tokenizer, load_extension, sqlite_*), that report on
// the connection (changes, last_insert_rowid), or that allocate what their
// argument asks for (zeroblob, randomblob).
constexpr const char* kClientFunctions[] = {
    // text and values
    "abs", "char", "coalesce", "concat", "concat_ws", "format", "glob", "hex", "ifnull", "iif", "instr", "length",
    "like", "likelihood", "likely", "lower", "ltrim", "max", "min", "nullif", "octet_length", "printf", "quote",
    "random", "replace", "round", "rtrim", "sign", "substr", "substring", "trim", "typeof", "unhex", "unicode",
    "unlikely", "upper",
    // dates
    "date", "datetime", "julianday", "strftime", "time", "timediff", "unixepoch",
    // aggregates and windows
    "avg", "count", "group_concat", "string_agg", "sum", "total", "row_number", "rank", "dense_rank",
    "percent_rank", "cume_dist", "ntile", "lag", "lead", "first_value", "last_value", "nth_value",
    // arithmetic
    "acos", "acosh", "asin", "asinh", "atan", "atan2", "atanh", "ceil", "ceiling", "cos", "cosh", "degrees", "exp",
    "floor", "ln", "log", "log10", "log2", "mod", "pi", "pow", "power", "radians", "sin", "sinh", "sqrt", "tan",
    "tanh", "trunc",
    // a value of a JSON text: rows a server call binds as one parameter
    // (json_each, a table of no file, reads them)
    "->>"};

// Money arithmetic on the stored counts of ten-thousandths, exact in 128
// bits, as the translated SQL Server text and the free statements use it
// (PostgreSQL has the same as SQL functions of the schema, the translation
// writes them out in NUMERIC):
//   zsf_MoneyMul(a, b)        the product a x b of two amounts, rounded to a
//                             whole count half away from zero;
//   zsf_MoneyDiv(a, b)        the quotient a / b of two amounts as an amount,
//                             the fraction beyond four decimals cut off;
//   zsf_MoneyMulDiv(a, b, c)  a x b / c, a an amount and b, c numbers,
//                             rounded half away from zero (exact for whole
//                             numbers, in extended precision otherwise).
// A null argument gives null; a zero divisor and a result outside the range
// of money are errors, as on SQL Server.
enum class MoneyOp { Mul, Div, MulDiv };

struct MoneyArg {
  bool whole = true;
  __int128 n = 0;
  long double x = 0;
};

bool moneyArg(sqlite3_value* v, MoneyArg& out) {
  switch (sqlite3_value_numeric_type(v)) {
    case SQLITE_INTEGER:
      out.n = sqlite3_value_int64(v);
      out.x = (long double)out.n;
      return true;
    case SQLITE_FLOAT: {
      const double d = sqlite3_value_double(v);
      if (!std::isfinite(d))
        return false;
      out.x = d;
      out.whole = std::floor(d) == d && std::fabs(d) < 9.2e18;
      out.n = out.whole ? __int128(int64_t(d)) : 0;
      return true;
    }
    default: return false;
  }
}

// n / d rounded half away from zero; d is not 0.
__int128 roundedQuotient(__int128 n, __int128 d) {
  __int128 q = n / d;
  const __int128 r = n % d;
  if (2 * (r < 0 ? -r : r) >= (d < 0 ? -d : d))
    q += ((n < 0) != (d < 0)) ? -1 : 1;
  return q;
}

template <MoneyOp Op>
void moneyFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  MoneyArg a[3];
  for (int i = 0; i < argc; ++i) {
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
      sqlite3_result_null(ctx);
      return;
    }
    if (!moneyArg(argv[i], a[i])) {
      sqlite3_result_error(ctx, "The money arithmetic takes numbers only.", -1);
      return;
    }
  }
  if (Op == MoneyOp::Mul) {
    a[2].n = 10000;
    a[2].x = 10000;
  } else if (Op == MoneyOp::Div) {
    a[2] = a[1];
    a[1].n = 10000;
    a[1].x = 10000;
    a[1].whole = true;
  }
  if (a[2].x == 0) {
    sqlite3_result_error(ctx, "Divide by zero error encountered.", -1);
    return;
  }
  bool fits = false;
  int64_t result = 0;
  if (a[0].whole && a[1].whole && a[2].whole) {
    const __int128 n = a[0].n * a[1].n;
    const __int128 q = Op == MoneyOp::Div ? n / a[2].n : roundedQuotient(n, a[2].n);
    fits = q >= INT64_MIN && q <= INT64_MAX;
    result = fits ? int64_t(q) : 0;
  } else {
    const long double v = a[0].x * a[1].x / a[2].x;
    const long double q = Op == MoneyOp::Div ? std::trunc(v) : std::round(v);
    fits = std::isfinite(q) && q >= -9223372036854775808.0L && q < 9223372036854775808.0L;
    result = fits ? int64_t(q) : 0;
  }
  if (!fits) {
    sqlite3_result_error(ctx, "Arithmetic overflow error converting expression to data type money.", -1);
    return;
  }
  sqlite3_result_int64(ctx, result);
}

struct MoneyFunction {
  const char* name;
  int argc;
  void (*fn)(sqlite3_context*, int, sqlite3_value**);
};
constexpr MoneyFunction kMoneyFunctions[] = {{"zsf_MoneyMul", 2, &moneyFn<MoneyOp::Mul>},
                                             {"zsf_MoneyDiv", 2, &moneyFn<MoneyOp::Div>},
                                             {"zsf_MoneyMulDiv", 3, &moneyFn<MoneyOp::MulDiv>}};

class SqliteConnection;

// Statement shared by a command and the cursors it opened.
struct StmtHolder {
  sqlite3_stmt* st = nullptr;
  quint64 generation = 0;
  ~StmtHolder() {
    if (st)
      sqlite3_finalize(st);
  }
};

class SqliteConnection final : public DbConnection {
 public:
  SqliteConnection(const QString& name, DbAccess access) : DbConnection(DbBackend::SQLite, name, access) {}
  ~SqliteConnection() override {
    clearStatementCache();
    for (sqlite3_stmt*& st : control_) {
      sqlite3_finalize(st);
      st = nullptr;
    }
    if (db_)
      sqlite3_close_v2(db_);
    giveTurn();
  }

  void open(const QString& path, const DbServerConfig& cfg, bool create);
  sqlite3* db() const { return db_; }

  // Command time-out: armed before a step, checked by the progress handler.
  // The clock is first read by the handler's first call in the step (or
  // the busy handler's, where the step waits for a lock first): a step of
  // a short row ends before either runs, and reading the clock for every
  // row of a long result cost more than the row's own reading. The time
  // before that first call is at most the handler's interval of machine
  // steps.
  void arm() {
    timedOut_ = false;
    busyTimedOut_ = false;
    armedMs_ = pendingTimeoutMs();
    hasDeadline_ = armedMs_ > 0;
    deadlineSet_ = false;
  }
  void disarm() { hasDeadline_ = false; }
  // The deadline of the armed step, from `now` when the step has none yet.
  void startDeadline(Clock::time_point now) {
    if (hasDeadline_ && !deadlineSet_) {
      deadline_ = now + std::chrono::milliseconds(armedMs_);
      deadlineSet_ = true;
    }
  }

  int64_t setMaxValueBytes(int64_t bytes) override {
    if (builtInMaxLength_ < 0)
      builtInMaxLength_ = sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, -1);
    const int wanted = bytes > 0 && bytes < builtInMaxLength_ ? int(bytes) : builtInMaxLength_;
    const int previous = sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, wanted);
    return previous >= builtInMaxLength_ ? 0 : previous;
  }

  [[noreturn]] void raise(int rc, const QString& verb);
  void exec(const QString& sql);
  // The statements that begin and end a transaction, each prepared once for
  // the connection: every call runs two of them, and preparing one anew
  // cost about as much as running it.
  enum class Control { BeginDeferred, BeginImmediate, Commit, Rollback };
  void runControl(Control which);

  std::unique_ptr<DbStatementImpl> prepareStatement(const DbParsedSql& parsed,
                                                    const QString& sql) override;

 protected:
  void executeBatchImpl(const QString& sql) override;
  void beginImpl(bool readOnly) override;
  void commitImpl() override;
  void rollbackImpl() override;
  void applyContextInfo(int32_t value) override { ctx_ = value; }
  // An insert into a table whose references triggers check is a statement
  // SQLite may have to undo alone: it copies every page the statement
  // changes to the sub-journal first. One row a statement copies a page of
  // the table and of each index for every row; many rows a statement copy
  // each page once for them all: a bulk insert into _Transes takes about
  // half the time.
  int64_t bulkInsertImpl(const QString& table, const DbBulkRows& rows) override {
    // Past a few dozen rows a statement the statement's own cost grows
    // faster than the sub-journal's falls.
    constexpr int kMostRows = 32;
    const int variables = sqlite3_limit(db_, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    return DbInsertRows(*this, table, rows, std::clamp(variables / std::max(1, rows.columnCount()), 1, kMostRows));
  }

 private:
  static int progress(void* self);
  static int busy(void* self, int count);
  static int authorize(void* self, int action, const char* a, const char* b, const char* schema, const char* innermost);
  static void contextInfoFn(sqlite3_context* c, int, sqlite3_value**);
  static void callRegistered(sqlite3_context* c, int argc, sqlite3_value** argv);
  static DbRows queryRows(sqlite3* db, const QString& query, int argc, sqlite3_value** argv);
  bool functionAllowed(const char* name) const;
  QString uniqueIndexName(const QString& table, const QStringList& cols, bool& isPrimary);
  // The table of an index, by its name (empty when there is none).
  QString indexTable(const QString& index);
  QString tableSql(const QString& table);
  void endReadOnly();
  // Raises EDbError (ReadOnly) for a statement that would write while the
  // transaction is read-only.
  void refuseWriteInReadOnly(sqlite3_stmt* st);
  // The turn among this process's writers of the file (DbWriterQueue.h),
  // held from the begin of a write transaction to its end.
  void takeTurn();
  void giveTurn();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* control_[4] = {};
  bool hasDeadline_ = false;
  bool deadlineSet_ = false;
  int armedMs_ = 0;
  bool timedOut_ = false;
  Clock::time_point deadline_;
  std::chrono::milliseconds busyTimeout_{0};
  Clock::time_point busySince_;
  bool busyTimedOut_ = false;
  int32_t ctx_ = 0;
  int builtInMaxLength_ = -1;
  bool readOnlyTx_ = false;
  // Whether bound_rows was set up on the connection (setUpBoundRows).
  bool boundRowsReady_ = false;
  void setUpBoundRows();
  std::shared_ptr<DbWriterQueue> writers_;
  bool holdsTurn_ = false;
  // sqlite3_total_changes64 when the statistics were last refreshed.
  sqlite3_int64 analyzedAt_ = 0;
  void refreshStatistics();
  // Corrects what the statistics say of indexes led by mostly-NULL columns
  // (above refreshStatistics): after every ANALYZE, and once for a file in
  // a process at its open, for the statistics an earlier program left.
  void correctNullStatistics();
  void correctNullStatisticsOnce(const QString& file);
  void correctNullStatisticsOrWarn();
  // "table.column" of the secret column the authorizer last refused, or
  // the function.
  QString refusedRead_;
  // The protected table whose read the authorizer last refused (DbReadScope.h).
  QString refusedTable_;
  QString refusedFunction_;
  // Lower case: the functions a client's statement may call.
  QSet<QString> clientFunctions_;

  friend class SqliteStatement;
};

class SqliteCursor final : public DbCursor {
 public:
  SqliteCursor(SqliteConnection& c, std::shared_ptr<StmtHolder> h, bool hasRow)
      : c_(c), h_(std::move(h)), gen_(h_->generation), pending_(hasRow), atEnd_(!hasRow),
        timeoutMs_(c.pendingTimeoutMs()) {
    int n = sqlite3_column_count(h_->st);
    for (int i = 0; i < n; ++i) {
      names_.append(dsFromUtf8(sqlite3_column_name(h_->st, i)));
      DbType t = typeFromDecl(sqlite3_column_decltype(h_->st, i));
      isDate_.append(t == DbType::DateTime);
      if (t == DbType::Null && hasRow)
        t = typeFromStorage(sqlite3_column_type(h_->st, i));
      types_.append(t);
    }
  }
  ~SqliteCursor() override {
    if (h_->generation == gen_ && h_->st)
      sqlite3_reset(h_->st);
  }

  bool next() override {
    checkCurrent();
    if (pending_) {
      pending_ = false;
      onRow_ = true;
      return true;
    }
    if (atEnd_)
      return false;
    c_.setPendingTimeoutMs(timeoutMs_);
    c_.arm();
    int rc = sqlite3_step(h_->st);
    c_.disarm();
    if (rc == SQLITE_ROW) {
      onRow_ = true;
      return true;
    }
    onRow_ = false;
    atEnd_ = true;
    if (rc != SQLITE_DONE) {
      c_.statementFailed();
      sqlite3_reset(h_->st);
      c_.raise(rc, DbStatementVerb(dsFromUtf8(sqlite3_sql(h_->st)), DbBackend::SQLite));
    }
    sqlite3_reset(h_->st);
    return false;
  }
  int fieldCount() const override { return int(names_.size()); }
  QString fieldName(int i) const override { return names_.value(i); }
  DbType fieldType(int i) const override { return types_.value(i, DbType::Null); }
  DbValue value(int i) const override {
    checkCurrent();
    if (!onRow_)
      throw EDbError(QStringLiteral("Sys Error: The cursor is not on a row"));
    if (i < 0 || i >= names_.size())
      throw EDbError(QStringLiteral("Sys Error: Field index %1 out of range").arg(i));
    return dsValueOf(sqlite3_column_value(h_->st, i), isDate_[i]);
  }
  bool wholeValue(int i, int64_t& v, bool& isNull) const override {
    if (h_->generation != gen_ || !onRow_ || i < 0 || i >= names_.size())
      return false;  // value() raises
    // One call into the statement for the value (each takes the
    // connection's lock), then the value read as it is.
    sqlite3_value* value = sqlite3_column_value(h_->st, i);
    switch (sqlite3_value_type(value)) {
      case SQLITE_INTEGER:
        v = sqlite3_value_int64(value);
        isNull = false;
        return true;
      case SQLITE_NULL: isNull = true; return true;
      default: return false;
    }
  }
  // A date column's text is read as a date (dsValueOf): never here.
  bool utf8Text(int i, QByteArrayView& text, bool& isNull) const override {
    if (h_->generation != gen_ || !onRow_ || i < 0 || i >= names_.size() || isDate_[i])
      return false;
    sqlite3_value* value = sqlite3_column_value(h_->st, i);
    switch (sqlite3_value_type(value)) {
      case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(value));
        text = QByteArrayView(p, sqlite3_value_bytes(value));
        isNull = false;
        return true;
      }
      case SQLITE_NULL: isNull = true; return true;
      default: return false;
    }
  }

 private:
  void checkCurrent() const {
    if (h_->generation != gen_)
      throw EDbError(QStringLiteral("Sys Error: The cursor's command was run again"));
  }
  SqliteConnection& c_;
  std::shared_ptr<StmtHolder> h_;
  quint64 gen_;
  bool pending_;
  bool atEnd_;
  bool onRow_ = false;
  int timeoutMs_;
  QStringList names_;
  QVector<DbType> types_;
  QVector<bool> isDate_;
};

class SqliteStatement final : public DbStatementImpl {
 public:
  SqliteStatement(SqliteConnection& c, std::shared_ptr<StmtHolder> h, int params, QString verb)
      : c_(c), h_(std::move(h)), params_(params), verb_(std::move(verb)) {
    dml_ = verb_ == QLatin1String("INSERT") || verb_ == QLatin1String("UPDATE") ||
           verb_ == QLatin1String("DELETE") || verb_ == QLatin1String("REPLACE");
  }

  int64_t execute(const QVector<DbValue>& params) override {
    start(params);
    c_.refuseWriteInReadOnly(h_->st);
    c_.arm();
    int rc;
    while ((rc = sqlite3_step(h_->st)) == SQLITE_ROW) {
    }
    c_.disarm();
    if (rc != SQLITE_DONE) {
      sqlite3_reset(h_->st);
      c_.raise(rc, verb_);
    }
    int64_t n = dml_ ? sqlite3_changes64(c_.db()) : 0;
    sqlite3_reset(h_->st);
    if (verb_ == QLatin1String("ANALYZE"))
      c_.correctNullStatisticsOrWarn();
    return n;
  }

  std::unique_ptr<DbCursor> open(const QVector<DbValue>& params) override {
    start(params);
    c_.refuseWriteInReadOnly(h_->st);
    c_.arm();
    int rc = sqlite3_step(h_->st);
    c_.disarm();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      sqlite3_reset(h_->st);
      c_.raise(rc, verb_);
    }
    return std::make_unique<SqliteCursor>(c_, h_, rc == SQLITE_ROW);
  }

  // The prepared statement knows its columns and their declared types: no
  // step, so none of its inner tables is built.
  std::unique_ptr<DbCursor> describe(const QVector<DbValue>& params) override {
    start(params);
    return std::make_unique<SqliteCursor>(c_, h_, false);
  }

  // A cursor shares the statement while it lives.
  bool idle() const override { return h_.use_count() == 1; }

 private:
  void start(const QVector<DbValue>& params) {
    ++h_->generation;
    sqlite3_stmt* st = h_->st;
    sqlite3_reset(st);
    for (int i = 0; i < params_ && i < params.size(); ++i)
      bind(st, i + 1, params[i]);
  }

  void bind(sqlite3_stmt* st, int i, const DbValue& v) {
    int rc = SQLITE_OK;
    switch (v.type()) {
      case DbType::Null:
        rc = sqlite3_bind_null(st, i);
        break;
      case DbType::Boolean:
      case DbType::Integer:
      case DbType::LargeInt:
        rc = sqlite3_bind_int64(st, i, v.toInt64());
        break;
      case DbType::Currency:
        rc = sqlite3_bind_int64(st, i, v.toCurrency().raw());
        break;
      case DbType::Float:
        rc = sqlite3_bind_double(st, i, v.toDouble());
        break;
      case DbType::DateTime:
      case DbType::Text:
      case DbType::AnsiText: {
        QByteArray u = v.toString().toUtf8();
        rc = sqlite3_bind_text64(st, i, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
        break;
      }
      case DbType::Blob: {
        QByteArray b = v.toBytes();
        rc = b.isEmpty() ? sqlite3_bind_zeroblob(st, i, 0)
                         : sqlite3_bind_blob64(st, i, b.constData(), sqlite3_uint64(b.size()),
                                               SQLITE_TRANSIENT);
        break;
      }
    }
    if (rc != SQLITE_OK)
      c_.raise(rc, verb_);
  }

  SqliteConnection& c_;
  std::shared_ptr<StmtHolder> h_;
  int params_;
  QString verb_;
  bool dml_ = false;
};

// ------------------------------------------------------------ connection

void SqliteConnection::open(const QString& path, const DbServerConfig& cfg, bool create) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, DbSqliteVfsName());
  if (rc != SQLITE_OK) {
    QString msg = db_ ? dsFromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
    throw DbUnreachableError(QStringLiteral("Cannot open database \"%1\": %2").arg(databaseName(), msg));
  }
  sqlite3_extended_result_codes(db_, 1);
  const QString canonical = QFileInfo(path).canonicalFilePath();
  writers_ = DbWriterQueue::forFile(canonical.isEmpty() ? path : canonical);
  busyTimeout_ = std::chrono::milliseconds(std::max(cfg.BusyTimeoutMs, 0));
  sqlite3_busy_handler(db_, &SqliteConnection::busy, this);
  sqlite3_progress_handler(db_, 1000, &SqliteConnection::progress, this);
  // json_each is a table SQLite makes on a connection's first reading of
  // it, by statements of its own that write the schema, which the
  // authorizer refuses a read-only transaction (a client's, or the server's
  // own reads that bind key lists or rows as JSON): it is made here, before
  // the authorizer, and stays for the connection's life.
  exec(QStringLiteral("SELECT 1 FROM json_each('[]')"));
  if (!DbSqliteRegisterBoundRows(db_))
    throw EDbError(QStringLiteral("Sys Error: the table of bound rows could not be made: ") +
                   dsFromUtf8(sqlite3_errmsg(db_)));
  sqlite3_set_authorizer(db_, &SqliteConnection::authorize, this);
  setPendingTimeoutMs(0);
  exec(QStringLiteral("PRAGMA journal_mode = WAL"));
  exec(QStringLiteral("PRAGMA foreign_keys = ON"));
  // Books must survive a power cut: every commit reaches the disk.
  exec(QStringLiteral("PRAGMA synchronous = FULL"));
  // LIKE compares case-sensitively as on PostgreSQL; the dialect has the
  // case-insensitive form.
  exec(QStringLiteral("PRAGMA case_sensitive_like = ON"));
  sqlite3_create_function_v2(db_, "context_info", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, this,
                             &SqliteConnection::contextInfoFn, nullptr, nullptr, nullptr);
  if (access() == DbAccess::Client) {
    for (const char* f : kClientFunctions)
      clientFunctions_.insert(QString::fromLatin1(f));
    clientFunctions_.insert(QStringLiteral("context_info"));
  }
  for (const MoneyFunction& f : kMoneyFunctions) {
    sqlite3_create_function_v2(db_, f.name, f.argc, SQLITE_UTF8 | SQLITE_INNOCUOUS | SQLITE_DETERMINISTIC, nullptr,
                               f.fn, nullptr, nullptr, nullptr);
    clientFunctions_.insert(QString::fromLatin1(f.name).toLower());
  }
  for (const auto& f : DbProcedures::functions()) {
    clientFunctions_.insert(f.Name.toLower());
    auto* entry = new DbProcedures::FunctionEntry(f);
    int fl = SQLITE_UTF8 | SQLITE_INNOCUOUS | (f.Deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(
        db_, f.Name.toUtf8().constData(), f.ArgCount, fl, entry, &SqliteConnection::callRegistered,
        nullptr, nullptr, [](void* p) { delete static_cast<DbProcedures::FunctionEntry*>(p); });
  }
  correctNullStatisticsOnce(canonical.isEmpty() ? path : canonical);
}

int SqliteConnection::progress(void* self) {
  auto* c = static_cast<SqliteConnection*>(self);
  if (!c->hasDeadline_)
    return 0;
  const auto now = Clock::now();
  c->startDeadline(now);
  if (now >= c->deadline_) {
    c->timedOut_ = true;
    return 1;
  }
  return 0;
}

// Waits for another connection's lock until the busy time-out has passed,
// then gives up and notes it: the error then reads as a lock time-out. SQLite
// does not call the handler where waiting could only deadlock; that BUSY
// stays a deadlock.
int SqliteConnection::busy(void* self, int count) {
  static constexpr int kDelaysMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
  auto* c = static_cast<SqliteConnection*>(self);
  const auto now = Clock::now();
  c->startDeadline(now);
  if (count == 0)
    c->busySince_ = now;
  const auto left = c->busyTimeout_ - std::chrono::duration_cast<std::chrono::milliseconds>(now - c->busySince_);
  if (left <= std::chrono::milliseconds(0)) {
    c->busyTimedOut_ = true;
    return 0;
  }
  const int step = kDelaysMs[std::min<size_t>(size_t(count), std::size(kDelaysMs) - 1)];
  std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(step)));
  return 1;
}

bool SqliteConnection::functionAllowed(const char* name) const {
  return name && clientFunctions_.contains(QString::fromUtf8(name).toLower());
}

// A client connection never reads a secret column, in any statement: the
// authorizer is asked for every column a statement reads, through a view
// or a subquery too, and calls only the functions of kClientFunctions and
// the system's own. In a read-only transaction only reading is allowed: no
// ATTACH, no PRAGMA (settings such as journal_mode or query_only itself), no
// writes; the statements may come from a client.
int SqliteConnection::authorize(void* self, int action, const char* a, const char* b, const char* schema,
                                const char* innermost) {
  auto* c = static_cast<SqliteConnection*>(self);
  if (action == SQLITE_FUNCTION && c->access() == DbAccess::Client && !c->functionAllowed(b)) {
    c->refusedFunction_ = QString::fromUtf8(b);
    return SQLITE_DENY;
  }
  if (action == SQLITE_READ && c->access() == DbAccess::Client && a && b &&
      DbSecretColumns::contains(QString::fromUtf8(a), QString::fromUtf8(b))) {
    c->refusedRead_ = QString::fromUtf8(a) + QLatin1Char('.') + QString::fromUtf8(b);
    return SQLITE_DENY;
  }
  if (c->access() == DbAccess::Client && !DbSqliteConfinementAllows(*c, action, a, schema, innermost, c->refusedTable_))
    return SQLITE_DENY;
  if (!c->readOnlyTx_)
    return SQLITE_OK;
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
      return SQLITE_OK;
    default:
      return SQLITE_DENY;
  }
}

void SqliteConnection::contextInfoFn(sqlite3_context* ctx, int, sqlite3_value**) {
  auto* c = static_cast<SqliteConnection*>(sqlite3_user_data(ctx));
  sqlite3_result_int(ctx, c->ctx_);
}

// The rows of a query function's query, read on the connection of the
// statement that called it (SQLite lets a function step a statement of its
// own meanwhile); its ?1 ... ?n are the function's arguments.
DbRows SqliteConnection::queryRows(sqlite3* db, const QString& query, int argc, sqlite3_value** argv) {
  sqlite3_stmt* st = nullptr;
  const QByteArray text = query.toUtf8();
  auto fail = [db](sqlite3_stmt* s) {
    const QString msg = dsFromUtf8(sqlite3_errmsg(db));
    if (s)
      sqlite3_finalize(s);
    throw EDbError(msg);
  };
  if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK || !st)
    fail(st);
  // The functions are innocuous: their queries only read.
  if (!sqlite3_stmt_readonly(st)) {
    sqlite3_finalize(st);
    throw EDbError(QStringLiteral("Sys Error: a function's query may only read"), DbErrorKind::ReadOnly);
  }
  for (int i = 0; i < argc && i < sqlite3_bind_parameter_count(st); ++i)
    if (sqlite3_bind_value(st, i + 1, argv[i]) != SQLITE_OK)
      fail(st);
  DbRows rows;
  const int columns = sqlite3_column_count(st);
  for (;;) {
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE)
      break;
    if (rc != SQLITE_ROW)
      fail(st);
    QVector<DbValue> row;
    row.reserve(columns);
    for (int c = 0; c < columns; ++c)
      row.append(dsValueOf(sqlite3_column_value(st, c), false));
    rows.append(std::move(row));
  }
  sqlite3_finalize(st);
  return rows;
}

void SqliteConnection::callRegistered(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto* f = static_cast<DbProcedures::FunctionEntry*>(sqlite3_user_data(ctx));
  QVector<DbValue> args;
  args.reserve(argc);
  for (int i = 0; i < argc; ++i)
    args.append(dsValueOf(argv[i], false));
  try {
    DbValue r = f->Query.isEmpty() ? f->Fn(args) : f->Fold(args, queryRows(sqlite3_context_db_handle(ctx), f->Query, argc, argv));
    switch (r.type()) {
      case DbType::Null:
        sqlite3_result_null(ctx);
        break;
      case DbType::Boolean:
      case DbType::Integer:
      case DbType::LargeInt:
        sqlite3_result_int64(ctx, r.toInt64());
        break;
      case DbType::Currency:
        sqlite3_result_int64(ctx, r.toCurrency().raw());
        break;
      case DbType::Float:
        sqlite3_result_double(ctx, r.toDouble());
        break;
      case DbType::Blob: {
        QByteArray b = r.toBytes();
        sqlite3_result_blob64(ctx, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
        break;
      }
      default: {
        QByteArray u = r.toString().toUtf8();
        sqlite3_result_text64(ctx, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT,
                              SQLITE_UTF8);
      }
    }
  } catch (const Exception& e) {
    QByteArray m = e.Message.toUtf8();
    sqlite3_result_error(ctx, m.constData(), int(m.size()));
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

void SqliteConnection::exec(const QString& sql) {
  QByteArray u = sql.toUtf8();
  const char* p = u.constData();
  const char* end = p + u.size();
  arm();
  while (p < end) {
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db_, p, int(end - p), &st, &tail);
    if (rc != SQLITE_OK) {
      disarm();
      raise(rc, DbStatementVerb(QString::fromUtf8(p, int(end - p)), DbBackend::SQLite));
    }
    if (!st)
      break;  // only blanks or comments left
    try {
      refuseWriteInReadOnly(st);
    } catch (...) {
      sqlite3_finalize(st);
      disarm();
      throw;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    QString verb = rc == SQLITE_DONE ? QString() : DbStatementVerb(dsFromUtf8(sqlite3_sql(st)), DbBackend::SQLite);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
      disarm();
      raise(rc, verb);
    }
    p = tail;
  }
  disarm();
}

void SqliteConnection::runControl(Control which) {
  static constexpr const char* kText[] = {"BEGIN DEFERRED", "BEGIN IMMEDIATE", "COMMIT", "ROLLBACK"};
  const int i = int(which);
  if (!control_[i]) {
    // Kept for the connection's life; SQLite prepares it again by itself
    // where the schema or the authorizer changed under it.
    const int rc = sqlite3_prepare_v3(db_, kText[i], -1, SQLITE_PREPARE_PERSISTENT, &control_[i], nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(control_[i]);
      control_[i] = nullptr;
      raise(rc, DbStatementVerb(QString::fromLatin1(kText[i]), DbBackend::SQLite));
    }
  }
  arm();
  int rc = sqlite3_step(control_[i]);
  // The reset hands the step's error message to the connection, where
  // raise reads it, and leaves the statement ready for the next run.
  sqlite3_reset(control_[i]);
  disarm();
  if (rc != SQLITE_DONE)
    raise(rc, DbStatementVerb(QString::fromLatin1(kText[i]), DbBackend::SQLite));
}

// An ANALYZE of a caller's (the administrator's reindex) leaves the same
// figures as the refresh's, and gets the same correction.
void SqliteConnection::executeBatchImpl(const QString& sql) {
  exec(sql);
  static const QRegularExpression analyze(QStringLiteral("(^|;)\\s*ANALYZE\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
  if (analyze.match(sql).hasMatch())
    correctNullStatisticsOrWarn();
}

std::unique_ptr<DbStatementImpl> SqliteConnection::prepareStatement(const DbParsedSql& parsed,
                                                                    const QString& sql) {
  QByteArray u = parsed.Text.toUtf8();
  auto h = std::make_shared<StmtHolder>();
  refusedRead_.clear();
  refusedTable_.clear();
  DbSqliteCheckConfinedStatement(*this, parsed.Text);
  if (!boundRowsReady_ && parsed.Text.contains(QLatin1String("bound_rows"), Qt::CaseInsensitive))
    setUpBoundRows();
  refusedFunction_.clear();
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v3(db_, u.constData(), int(u.size()), SQLITE_PREPARE_PERSISTENT, &h->st,
                              &tail);
  QString verb = DbStatementVerb(sql, DbBackend::SQLite);
  if (rc != SQLITE_OK)
    raise(rc, verb);
  if (!h->st)
    throw EDbError(QStringLiteral("Sys Error: The command has no statement"), DbErrorKind::Syntax);
  if (tail && *tail) {
    sqlite3_stmt* more = nullptr;
    sqlite3_prepare_v2(db_, tail, -1, &more, nullptr);
    if (more) {
      sqlite3_finalize(more);
      throw EDbError(QStringLiteral("Sys Error: A command runs one statement only"),
                           DbErrorKind::Syntax);
    }
  }
  return std::make_unique<SqliteStatement>(*this, h, int(parsed.ParamNames.size()), verb);
}

// SQLite sets an eponymous table up on its first use in a connection, with
// statements of its own that the authorizer would refuse; bound_rows, whose
// setting up costs a connection more than its opening (its many columns),
// is set up when a statement first names it, by our own statement alone.
void SqliteConnection::setUpBoundRows() {
  struct Authorizer {
    SqliteConnection* c;
    ~Authorizer() { sqlite3_set_authorizer(c->db_, &SqliteConnection::authorize, c); }
  } authorizer{this};
  sqlite3_set_authorizer(db_, nullptr, nullptr);
  if (!DbSqliteSetUpBoundRows(db_))
    throw EDbError(QStringLiteral("Sys Error: the table of bound rows could not be set up: ") +
                   dsFromUtf8(sqlite3_errmsg(db_)));
  boundRowsReady_ = true;
}

// A read-only transaction refuses every statement that would write, twice:
// the authorizer refuses to prepare one inside it, and a statement
// prepared before it (a command kept by its caller) is refused before its
// first step (refuseWriteInReadOnly). Not PRAGMA query_only: setting it
// expires every statement the connection prepared, so each read call
// prepared all its statements again (through the read scope's views).
void SqliteConnection::beginImpl(bool readOnly) {
  if (readOnly) {
    readOnlyTx_ = true;
    try {
      runControl(Control::BeginDeferred);
    } catch (...) {
      endReadOnly();
      throw;
    }
  } else {
    // Takes the write lock at once, in its turn among the file's writers:
    // a later upgrade from reading could only fail.
    takeTurn();
    try {
      runControl(Control::BeginImmediate);
    } catch (...) {
      giveTurn();
      throw;
    }
  }
}

void SqliteConnection::takeTurn() {
  const int ms = writeWaitMs() >= 0 ? writeWaitMs() : int(busyTimeout_.count());
  if (!writers_->acquire(Clock::now() + std::chrono::milliseconds(ms))) {
    EDbError e(DbErrorText::lockTimeout(), DbErrorKind::LockTimeout);
    e.NativeMessage = QStringLiteral("waited %1 ms for the writers before it").arg(ms);
    throw e;
  }
  holdsTurn_ = true;
}

void SqliteConnection::giveTurn() {
  if (holdsTurn_) {
    holdsTurn_ = false;
    writers_->release();
  }
}

void SqliteConnection::endReadOnly() { readOnlyTx_ = false; }

void SqliteConnection::refuseWriteInReadOnly(sqlite3_stmt* st) {
  if (!readOnlyTx_ || !st || sqlite3_stmt_readonly(st))
    return;
  EDbError e(DbErrorText::readOnly(), DbErrorKind::ReadOnly);
  e.NativeMessage = QStringLiteral("a statement that writes, in a read-only transaction");
  throw e;
}

void SqliteConnection::commitImpl() {
  // SQLite ends a transaction by itself on some errors (a full disk, a
  // conflict clause of ROLLBACK), and a ROLLBACK in a batch ends it too:
  // nothing of it was saved.
  if (sqlite3_get_autocommit(db_))
    throw EDbError(DbErrorText::transactionAborted(), DbErrorKind::TransactionAborted);
  runControl(Control::Commit);
  if (holdsTurn_)
    refreshStatistics();
  giveTurn();
  endReadOnly();
}

// SQLite plans from the statistics ANALYZE leaves, and without them takes
// every table for a small one: a join then walks the wrong side (every
// voucher of a range against a page's few, say). Once this connection has
// changed many rows, the statistics are taken again, each index sampled
// (analysis_limit) so that it costs milliseconds whatever the tables hold.
// It runs in this writer's turn, after its commit; a failure leaves the
// earlier statistics, which the next commit may refresh.
void SqliteConnection::refreshStatistics() {
  constexpr sqlite3_int64 kChangesBetween = 10000;
  const sqlite3_int64 changes = sqlite3_total_changes64(db_);
  if (changes - analyzedAt_ < kChangesBetween)
    return;
  analyzedAt_ = changes;
  try {
    exec(QStringLiteral("PRAGMA analysis_limit = 1000"));
    exec(QStringLiteral("ANALYZE"));
    correctNullStatistics();
  } catch (const EDbError& e) {
    qWarning("SQLite statistics not refreshed: %s", qPrintable(e.message()));
  }
}

namespace {

QString sqliteQuotedName(QString name) {
  return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The rows of one of our own statements on the statistics and the schema,
// each value as text (NULL as a null string); nothing when it cannot be
// prepared or run.
std::optional<QList<QStringList>> sqliteTextRows(sqlite3* db, const QString& sql, const QStringList& binds = {}) {
  const QByteArray u = sql.toUtf8();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, u.constData(), int(u.size()), &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    return std::nullopt;
  }
  for (int i = 0; i < binds.size(); ++i) {
    const QByteArray b = binds[i].toUtf8();
    sqlite3_bind_text(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
  }
  QList<QStringList> rows;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    QStringList row;
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
      const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
      row.append(v ? QString::fromUtf8(v) : QString());
    }
    rows.append(row);
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE)
    return std::nullopt;
  return rows;
}

// Files whose statistics this process has looked at on opening them.
QMutex gNullStatisticsMutex;
QSet<QString> gNullStatisticsChecked;

}  // namespace

// ANALYZE counts the NULLs of an index's first column as one value that
// many rows share, so an index on a column that is mostly NULL (the
// opposite line of a goods voucher's accounting line, the reference of a
// price difference) reads as matching thousands of rows, or every row
// when the column holds no value yet. Yet "col = ?" never matches a NULL:
// SQLite then scans the table for every row of a join instead of looking
// the few matches up. The analysis limit makes it worse: its sample is the
// head of the index, where the NULLs sort. For such an index the figure of
// the first column is taken again from the head of its values that are not
// NULL (as many entries as the analysis limit), and the figures of the
// longer prefixes are kept no larger. "col IS NULL" then reads as selective
// too; SQLite prices it at twice an equality, a trade for the joins'
// sake.
void SqliteConnection::correctNullStatistics() {
  constexpr int kSample = 1000;
  // Our own statements: a client connection's authorizer would refuse the
  // tables it may not read.
  struct Authorizer {
    SqliteConnection* c;
    ~Authorizer() { sqlite3_set_authorizer(c->db_, &SqliteConnection::authorize, c); }
  } authorizer{this};
  sqlite3_set_authorizer(db_, nullptr, nullptr);
  const auto have = sqliteTextRows(db_, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_stat1'"));
  if (!have || have->isEmpty())
    return;
  const auto stats =
      sqliteTextRows(db_, QStringLiteral("SELECT tbl, idx, stat FROM sqlite_stat1 WHERE idx IS NOT NULL"));
  if (!stats)
    return;
  struct Change {
    QString table, index, stat;
  };
  QList<Change> changes;
  for (const QStringList& r : *stats) {
    const QString& table = r[0];
    const QString& index = r[1];
    QStringList tokens = r[2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int figures = 0;
    bool ok = true;
    while (figures < tokens.size() && (tokens[figures].toLongLong(&ok), ok))
      ++figures;
    if (figures < 2)
      continue;
    const auto lead =
        sqliteTextRows(db_, QStringLiteral("SELECT name FROM pragma_index_info(?) WHERE seqno = 0"), {index});
    if (!lead || lead->isEmpty() || lead->first()[0].isNull())
      continue;  // an expression leads it
    const QString column = lead->first()[0];
    const auto nullable = sqliteTextRows(
        db_,
        QStringLiteral(
            "SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE AND \"notnull\" = 0 AND pk = 0"),
        {table, column});
    if (!nullable || nullable->isEmpty())
      continue;
    const QString from = QStringLiteral("%1 INDEXED BY %2").arg(sqliteQuotedName(table), sqliteQuotedName(index));
    const QString col = sqliteQuotedName(column);
    const auto nulls = sqliteTextRows(db_, QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL LIMIT 1").arg(from, col));
    if (!nulls || nulls->isEmpty())
      continue;  // no NULL, or an index of the values only
    const auto sample = sqliteTextRows(
        db_,
        QStringLiteral("SELECT count(*), count(DISTINCT v) FROM (SELECT %2 AS v FROM %1 WHERE %2 IS NOT NULL LIMIT %3)")
            .arg(from, col)
            .arg(kSample));
    if (!sample || sample->isEmpty())
      continue;
    const qint64 rows = sample->first()[0].toLongLong();
    const qint64 values = sample->first()[1].toLongLong();
    const qint64 perValue = values == 0 ? 1 : (rows + values - 1) / values;
    if (tokens[1].toLongLong() <= perValue)
      continue;
    for (int i = 1; i < figures; ++i)
      tokens[i] = QString::number(std::min(tokens[i].toLongLong(), perValue));
    changes.append({table, index, tokens.join(QLatin1Char(' '))});
  }
  if (changes.isEmpty())
    return;
  // The writer's turn when it is not held already (on opening a file).
  struct Turn {
    SqliteConnection* c;
    bool taken;
    ~Turn() {
      if (taken)
        c->giveTurn();
    }
  } turn{this, !holdsTurn_};
  if (turn.taken)
    takeTurn();
  exec(QStringLiteral("SAVEPOINT null_statistics"));
  try {
    for (const Change& c : changes)
      if (!sqliteTextRows(db_, QStringLiteral("UPDATE sqlite_stat1 SET stat = ? WHERE tbl = ? AND idx = ?"),
                          {c.stat, c.table, c.index}))
        throw EDbError(dsFromUtf8(sqlite3_errmsg(db_)));
    exec(QStringLiteral("RELEASE null_statistics"));
  } catch (...) {
    exec(QStringLiteral("ROLLBACK TO null_statistics; RELEASE null_statistics"));
    throw;
  }
  // The planner takes the statistics again.
  exec(QStringLiteral("ANALYZE sqlite_schema"));
}

void SqliteConnection::correctNullStatisticsOnce(const QString& file) {
  {
    QMutexLocker lock(&gNullStatisticsMutex);
    if (gNullStatisticsChecked.contains(file))
      return;
    gNullStatisticsChecked.insert(file);
  }
  correctNullStatisticsOrWarn();
}

void SqliteConnection::correctNullStatisticsOrWarn() {
  try {
    correctNullStatistics();
  } catch (const EDbError& e) {
    qWarning("SQLite statistics not corrected: %s", qPrintable(e.message()));
  }
}

void SqliteConnection::rollbackImpl() {
  setPendingTimeoutMs(0);
  struct Give {
    SqliteConnection* c;
    ~Give() { c->giveTurn(); }
  } give{this};
  if (!sqlite3_get_autocommit(db_))
    runControl(Control::Rollback);
  endReadOnly();
}

QString SqliteConnection::tableSql(const QString& table) {
  sqlite3_stmt* st = nullptr;
  QString r;
  if (sqlite3_prepare_v2(db_, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                         -1, &st, nullptr) == SQLITE_OK) {
    QByteArray t = table.toUtf8();
    sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW)
      r = dsFromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
  }
  return r;
}

namespace {
QStringList splitColumns(const QString& s) {
  QStringList out;
  for (QString c : s.split(QLatin1Char(','))) {
    c = c.trimmed();
    c.remove(QLatin1Char('"'));
    c = c.section(QLatin1Char(' '), 0, 0);
    if (!c.isEmpty())
      out.append(c.toLower());
  }
  out.sort();
  return out;
}
}  // namespace

// The name of the unique index (or constraint) over exactly these columns:
// SQLite's message names the table and columns only.
QString SqliteConnection::uniqueIndexName(const QString& table, const QStringList& cols,
                                          bool& isPrimary) {
  QStringList want;
  for (const QString& c : cols)
    want.append(c.toLower());
  want.sort();
  isPrimary = false;
  QString tsql = tableSql(table);
  // Named constraints of the table text: CONSTRAINT name UNIQUE|PRIMARY KEY (cols).
  static const QRegularExpression named(
      QStringLiteral("CONSTRAINT\\s+\"?(\\w+)\"?\\s+(UNIQUE|PRIMARY\\s+KEY)\\s*\\(([^)]*)\\)"),
      QRegularExpression::CaseInsensitiveOption);
  auto it = named.globalMatch(tsql);
  while (it.hasNext()) {
    auto m = it.next();
    if (splitColumns(m.captured(3)) == want) {
      isPrimary = m.captured(2).toUpper().startsWith(QLatin1String("PRIMARY"));
      return m.captured(1);
    }
  }
  // Unique indexes created on their own.
  QByteArray t = table.toUtf8();
  sqlite3_stmt* st = nullptr;
  QString found;
  if (sqlite3_prepare_v2(db_,
                         "SELECT il.name, il.origin FROM pragma_index_list(?1) il WHERE il.\"unique\" = 1",
                         -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    while (found.isEmpty() && sqlite3_step(st) == SQLITE_ROW) {
      QString idx = dsFromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
      QString origin = dsFromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
      sqlite3_stmt* ii = nullptr;
      QStringList have;
      if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_index_info(?1)", -1, &ii, nullptr) == SQLITE_OK) {
        QByteArray iu = idx.toUtf8();
        sqlite3_bind_text(ii, 1, iu.constData(), int(iu.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(ii) == SQLITE_ROW)
          have.append(dsFromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(ii, 0))).toLower());
        sqlite3_finalize(ii);
      }
      have.sort();
      if (have == want && !idx.startsWith(QLatin1String("sqlite_autoindex"))) {
        found = idx;
        isPrimary = origin == QLatin1String("pk");
      } else if (have == want && origin == QLatin1String("pk")) {
        isPrimary = true;
      }
    }
    sqlite3_finalize(st);
  }
  if (found.isEmpty() && (isPrimary || want.size() == 1)) {
    // An unnamed primary key (or the rowid key).
    isPrimary = true;
    QString bare = table.startsWith(QLatin1Char('_')) ? table.mid(1) : table;
    found = QStringLiteral("PK__") + bare;
  }
  return found;
}

QString SqliteConnection::indexTable(const QString& index) {
  QString table;
  sqlite3_stmt* st = nullptr;
  const QByteArray name = index.toUtf8();
  if (sqlite3_prepare_v2(db_, "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?1", -1, &st,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW)
      table = dsFromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
  }
  return table;
}

void SqliteConnection::raise(int rc, const QString& verbIn) {
  const QString native = dsFromUtf8(sqlite3_errmsg(db_));
  const QString verb = verbIn.isEmpty() ? QStringLiteral("INSERT") : verbIn;
  EDbError e(native);
  e.NativeMessage = native;
  e.SqlState = QString::number(rc);
  auto afterColon = [&]() { return native.section(QLatin1String(": "), 1).trimmed(); };
  // The authorizer refused a function (SQLite tells it as a plain error):
  // worded as PostgreSQL words its refusal.
  if (!refusedFunction_.isEmpty()) {
    e.Kind = DbErrorKind::Permission;
    e.Message = QStringLiteral("permission denied for function %1").arg(refusedFunction_);
    refusedFunction_.clear();
    throw e;
  }
  switch (rc) {
    case SQLITE_CONSTRAINT_CHECK: {
      e.Kind = DbErrorKind::Check;
      e.Constraint = afterColon();
      e.Message = DbErrorText::check(verb, e.Constraint);
      break;
    }
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: {
      // "UNIQUE constraint failed: t.a, t.b"; an index over expressions is
      // named instead: "UNIQUE constraint failed: index 'name'".
      const QString failed = afterColon();
      if (failed.startsWith(QLatin1String("index '")) && failed.endsWith(QLatin1Char('\''))) {
        e.Constraint = failed.mid(7, failed.size() - 8);
        e.Table = indexTable(e.Constraint);
        e.Kind = DbErrorKind::Unique;
        e.Message = DbErrorText::unique(e.Table, e.Constraint);
        break;
      }
      QStringList cols;
      QString table;
      for (const QString& tc : failed.split(QLatin1Char(','))) {
        QString x = tc.trimmed();
        table = x.section(QLatin1Char('.'), 0, 0);
        cols.append(x.section(QLatin1Char('.'), 1));
      }
      bool isPrimary = rc == SQLITE_CONSTRAINT_PRIMARYKEY;
      QString name = uniqueIndexName(table, cols, isPrimary);
      e.Table = table;
      e.Constraint = name;
      if (isPrimary || rc == SQLITE_CONSTRAINT_PRIMARYKEY) {
        e.Kind = DbErrorKind::PrimaryKey;
        e.Message = DbErrorText::primaryKey(table, name);
      } else {
        e.Kind = DbErrorKind::Unique;
        e.Message = DbErrorText::unique(table, name);
      }
      break;
    }
    case SQLITE_CONSTRAINT_NOTNULL: {
      QString tc = afterColon();
      e.Kind = DbErrorKind::NotNull;
      e.Table = tc.section(QLatin1Char('.'), 0, 0);
      e.Message = DbErrorText::notNull(tc.section(QLatin1Char('.'), 1), e.Table, verb);
      break;
    }
    case SQLITE_CONSTRAINT_FOREIGNKEY:
      e.Kind = DbErrorKind::ForeignKey;
      break;
    case SQLITE_CONSTRAINT_TRIGGER:
    case SQLITE_CONSTRAINT_FUNCTION:
    case SQLITE_CONSTRAINT: {
      // RAISE(ABORT, text) of a trigger: the text is the message. The
      // generated foreign-key triggers raise the normalised texts.
      static const QRegularExpression fk(QStringLiteral("(FOREIGN KEY|REFERENCE) constraint \"([^\"]+)\""));
      auto m = fk.match(native);
      if (m.hasMatch()) {
        e.Kind = m.captured(1) == QLatin1String("REFERENCE") ? DbErrorKind::Reference
                                                             : DbErrorKind::ForeignKey;
        e.Constraint = m.captured(2);
      } else {
        e.Kind = DbErrorKind::Raised;
      }
      break;
    }
    case SQLITE_BUSY:
    case SQLITE_BUSY_SNAPSHOT:
    case SQLITE_BUSY_RECOVERY:
    case SQLITE_BUSY_TIMEOUT:
    case SQLITE_LOCKED:
    case SQLITE_LOCKED_SHAREDCACHE:
      if (busyTimedOut_) {
        e.Kind = DbErrorKind::LockTimeout;
        e.Message = DbErrorText::lockTimeout();
      } else {
        e.Kind = DbErrorKind::Deadlock;
        e.Message = DbErrorText::deadlock();
      }
      break;
    case SQLITE_TOOBIG:
      e.Kind = DbErrorKind::TooBig;
      break;
    case SQLITE_INTERRUPT:
      if (timedOut_) {
        e.Kind = DbErrorKind::Timeout;
        e.Message = DbErrorText::timeout();
      }
      break;
    case SQLITE_AUTH:
      if (!refusedRead_.isEmpty()) {
        e.Kind = DbErrorKind::Permission;
        refusedRead_.clear();
        break;
      }
      if (!refusedTable_.isEmpty()) {
        e.Kind = DbErrorKind::Permission;
        e.Message = DbUnconfinedReadText(refusedTable_);
        refusedTable_.clear();
        break;
      }
      [[fallthrough]];
    case SQLITE_READONLY:
    case SQLITE_READONLY_DBMOVED:
      e.Kind = DbErrorKind::ReadOnly;
      e.Message = DbErrorText::readOnly();
      break;
    case SQLITE_ERROR:
      if (native.startsWith(QLatin1String("no such")))
        e.Kind = DbErrorKind::Missing;
      else if (native.contains(QLatin1String("syntax")))
        e.Kind = DbErrorKind::Syntax;
      if (readOnlyTx_ && native.contains(QLatin1String("readonly")))
        e.Kind = DbErrorKind::ReadOnly;
      break;
    default:
      if ((rc & 0xff) == SQLITE_READONLY) {
        e.Kind = DbErrorKind::ReadOnly;
        e.Message = DbErrorText::readOnly();
      }
      break;
  }
  throw e;
}

}  // namespace

std::unique_ptr<DbConnection> DbOpenSqlite(const QString& path, const QString& name,
                                           const DbServerConfig& config, bool create, DbAccess access) {
  auto c = std::make_unique<SqliteConnection>(name, access);
  c->open(path, config, create);
  c->setCommandTimeout(config.CommandTimeout);
  return c;
}
