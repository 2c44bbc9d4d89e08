// PostgreSQL backend through libpq: prepared statements with text
// parameters (binary for blobs), results read row by row behind a forward
// cursor, command time-outs and the definition marker as session settings.
#include "platform/db/DbBackends.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbDateText.h"
#include "platform/db/DbError.h"
#include "platform/db/DbReadFirstRows.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/DbServer.h"
#include "platform/db/DbSql.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <exception>
#include <libpq-fe.h>
#include <limits>
#include <optional>

namespace {

// Type OIDs of the catalogue.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26,
              kFloat4 = 700, kFloat8 = 701, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184,
              kNumeric = 1700;

QString fromUtf8(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

DbType typeOfOid(Oid t) {
  switch (t) {
    case kBool: return DbType::Boolean;
    case kBytea: return DbType::Blob;
    case kInt8:
    case kOid: return DbType::LargeInt;
    case kInt2:
    case kInt4: return DbType::Integer;
    case kFloat4:
    case kFloat8: return DbType::Float;
    case kNumeric: return DbType::LargeInt;
    case kDate:
    case kTimestamp:
    case kTimestampTz: return DbType::DateTime;
    default: return DbType::Text;
  }
}

double parseFloat(const char* s) {
  QByteArray b(s);
  if (b == "NaN")
    return std::numeric_limits<double>::quiet_NaN();
  if (b == "Infinity")
    return std::numeric_limits<double>::infinity();
  if (b == "-Infinity")
    return -std::numeric_limits<double>::infinity();
  return b.toDouble();
}

// The whole of s[0, len) as a number, as the server writes it (no blanks,
// no plus sign); false for any other text and for a number out of range.
template <class T>
bool parseWhole(const char* s, int len, T& out) {
  const auto [end, ec] = std::from_chars(s, s + len, out);
  return ec == std::errc() && end == s + len;
}

// The whole number of the NUL-terminated s as the server writes one (a
// minus and digits), as parseWhole reads it: the usual short ones digit by
// digit, a longer one through parseWhole, which tells one beyond 64 bits.
bool parseWholeText(const char* s, qlonglong& out) {
  const bool negative = *s == '-';
  const char* digits = s + (negative ? 1 : 0);
  const char* p = digits;
  uint64_t v = 0;
  for (; p - digits < 18 && unsigned(*p - '0') < 10; ++p)
    v = v * 10 + uint64_t(*p - '0');
  if (*p == 0 && p != digits) {
    out = negative ? -qlonglong(v) : qlonglong(v);
    return true;
  }
  return unsigned(*p - '0') < 10 && parseWhole(s, int(std::strlen(s)), out);
}

// A value of a result in the text format: s is its text, NUL-terminated,
// of len bytes. The usual texts are read in place; the rare ones (a year
// beyond four digits, a number beyond 64 bits, NaN) take the longer road.
DbValue valueOf(Oid type, const char* s, int len) {
  switch (type) {
    case kBool:
      return DbValue(s[0] == 't');
    case kInt2:
    case kInt4: {
      int v;
      return DbValue(parseWhole(s, len, v) ? v : QByteArray(s).toInt());
    }
    case kInt8:
    case kOid: {
      qlonglong v;
      return DbValue(parseWhole(s, len, v) ? v : QByteArray(s).toLongLong());
    }
    case kFloat4:
    case kFloat8:
      return DbValue(parseFloat(s));
    case kNumeric: {
      qlonglong whole;
      if (parseWhole(s, len, whole))
        return DbValue(whole);
      double f;
      if (std::memchr(s, '.', size_t(len)) && parseWhole(s, len, f))
        return DbValue(f);
      QByteArray b(s);
      bool ok = false;
      qlonglong v = b.toLongLong(&ok);
      if (ok)
        return DbValue(v);
      if (b == "NaN")
        return DbValue(parseFloat(s));  // QByteArray::toDouble() reads it as 0
      if (!b.contains('.'))
        return DbValue(QString::fromLatin1(b));  // beyond 64 bits: toCurrency() raises
      return DbValue(b.toDouble());
    }
    case kDate:
    case kTimestamp:
    case kTimestampTz: {
      TDateTime d;
      if (type != kTimestampTz && ParseServerDateTime(s, len, d))
        return DbValue::fromDateTime(d);
      QString t = QString::fromLatin1(s);
      if (TryISOToDateTime(t.left(23), d))
        return DbValue::fromDateTime(d);
      return DbValue(t);
    }
    case kBytea: {
      size_t n = 0;
      unsigned char* p = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &n);
      QByteArray b(reinterpret_cast<const char*>(p), qsizetype(n));
      PQfreemem(p);
      return DbValue::fromBlob(b);
    }
    default:
      return DbValue(QString::fromUtf8(s, len));
  }
}

// The text form of a value that is neither null nor a blob, as the server
// reads it; a text with NUL is refused (PostgreSQL stores none).
QByteArray textOf(const DbValue& v) {
  switch (v.type()) {
    case DbType::Currency:
      return QByteArray::number(qlonglong(v.toCurrency().raw()));
    case DbType::Float: {
      const double d = v.toDouble();
      return std::isnan(d)   ? QByteArray("NaN")
             : std::isinf(d) ? QByteArray(d > 0 ? "Infinity" : "-Infinity")
                             : QByteArray::number(d, 'g', 17);
    }
    case DbType::DateTime:
    case DbType::Text:
    case DbType::AnsiText: {
      const QString s = v.toString();
      if (s.contains(QChar(0)))
        throw EDbError(QStringLiteral("A text with a NUL character cannot be stored"));
      return s.toUtf8();
    }
    default:
      return QByteArray::number(qlonglong(v.toInt64()));
  }
}

struct ResultPtr {
  PGresult* r = nullptr;
  explicit ResultPtr(PGresult* p) : r(p) {}
  ~ResultPtr() {
    if (r)
      PQclear(r);
  }
  PGresult* release() {
    PGresult* p = r;
    r = nullptr;
    return p;
  }
  ResultPtr(ResultPtr&& o) noexcept : r(o.release()) {}
  ResultPtr(const ResultPtr&) = delete;
  ResultPtr& operator=(const ResultPtr&) = delete;
};

class PgCursor;

class PgConnection final : public DbConnection {
 public:
  PgConnection(const QString& name, DbAccess access) : DbConnection(DbBackend::PostgreSQL, name, access) {}
  ~PgConnection() override;

  void open(const QString& db, const DbServerConfig& cfg);
  bool setReadsAllRows(bool on, quint64 generation) override;
  bool readsAllRows() const override { return allRows_; }
  PGconn* pg() const { return conn_; }
  bool connectionLost() const override { return !conn_ || PQstatus(conn_) != CONNECTION_OK; }
  qint64 backendProcess() const override { return connectionLost() ? 0 : PQbackendPID(conn_); }

  // Sends the statement `then` (a plain text, its result unused) when
  // given, and the time-out and the marker when they differ from the
  // session's, in the same round trip.
  void ensureSession(const char* then = nullptr);
  // Begins a transaction and reads the first column of the first row of
  // sql (the server's own text, one statement without parameters) in it,
  // in the BEGIN's round trip; a failure leaves no transaction.
  bool beginTransactionReading(const QString& sql, DbTransactionMode mode, DbValue& value) override;
  // DbReadFirstRows' reads sent in one pipeline, with one sync, and the
  // first row of each taken; the first that failed raises its error once
  // all were read.
  bool readFirstRowsTogether(const QVector<DbRead>& reads, const QVector<const DbParsedSql*>& parsed,
                             QVector<DbFirstRow>& rows) override;
  // Raises the normalised error of a failed result.
  void check(const ResultPtr& r, const QString& verb);
  // Prepared statement name for a text, preparing it when needed.
  QByteArray prepared(const QString& text, const QVector<Oid>& types, const QString& verb);
  quint64 cacheEpoch() const { return cacheEpoch_; }
  void schemaChanged() { s_.DeallocatePending = true; }

  std::unique_ptr<DbStatementImpl> prepareStatement(const DbParsedSql& parsed,
                                                    const QString& sql) override;

  // ---- results read row by row ----
  // The cursor whose rows are arriving now; before any other statement the
  // connection makes it take the rest of its rows into memory.
  void startStreaming(PgCursor* c) { streaming_ = c; }
  void stopStreaming(PgCursor* c) {
    if (streaming_ == c)
      streaming_ = nullptr;
  }
  void settle();
  // Asks the server to stop the statement running now.
  void cancelRunning();
  // A statement began a copy with the program (COPY ... TO STDOUT or FROM
  // STDIN, as a client's text may ask): no statement's road carries copy
  // data (bulk writes have a road of their own), so the copy is ended at
  // once, its results read, and the connection takes the next statement.
  // Raises EDbError (Permission).
  [[noreturn]] void refuseCopy(ExecStatusType st, const QString& verb);
  // The largest value, and row, a cursor takes (0: no limit).
  int64_t maxValueBytes() const { return maxValueBytes_; }
  int64_t setMaxValueBytes(int64_t bytes) override {
    const int64_t previous = maxValueBytes_;
    maxValueBytes_ = std::max<int64_t>(0, bytes);
    return previous;
  }
  // A row this large grew libpq's buffers, which keep their size for the
  // connection's life: the connection is opened afresh once its
  // transaction has ended, and the memory goes back.
  void noteRowBytes(int64_t bytes) {
    if (bytes > kLargeRowBytes)
      renewPending_ = true;
  }

  // Forgets every setting, prepared statement, temporary object, lock and
  // notification listener of the session.
  void discardServerSession() override;

 protected:
  void executeBatchImpl(const QString& sql) override;
  void beginImpl(bool readOnly) override;
  void commitImpl() override;
  void rollbackImpl() override;
  void applyContextInfo(int32_t value) override { wantedCtx_ = value; }
  void setReadScopeKey(const QByteArray& key) override { wantedScopeKey_ = key; }
  void afterRollback() override {
    s_.AppliedTimeout = -1;
    s_.CtxKnown = false;
    // Statements prepared against tables the rollback removed start afresh;
    // a read-only transaction removed none.
    if (!rolledBackReadOnly_)
      s_.DeallocatePending = true;
    rolledBackReadOnly_ = false;
  }
  int64_t bulkInsertImpl(const QString& table, const DbBulkRows& rows) override;
  int64_t bulkUpdateImpl(const QString& table, const QStringList& keyColumns, const DbBulkRows& rows) override;

 private:
  void simple(const QString& sql, const QString& verb);
  // A session of the connection's role, or of the all-rows role; raises
  // DbUnreachableError, roleMissing telling a role the cluster lacks.
  PGconn* connect(bool allRows, bool* roleMissing = nullptr);
  // COPY of the rows into the table; the rows copied.
  int64_t copyIn(const QString& table, const DbBulkRows& rows, const QString& verb);
  int bulkTables_ = 0;
  static void notice(void* self, const PGresult* r);
  // What the session holds on the server is gone: sent again when needed.
  void forgetSession();
  void renewIfPending();

  static constexpr int64_t kLargeRowBytes = 16 * 1024 * 1024;

  PGconn* conn_ = nullptr;
  // A client connection's other session: the all-rows role's while the
  // client role's runs the statements, and the other way round; the
  // registry generation the all-rows choice was made for; whether the
  // other session ran statements since its state was last discarded;
  // whether the all-rows role could not log in.
  PGconn* parked_ = nullptr;
  bool allRows_ = false;
  quint64 allRowsGeneration_ = 0;
  bool parkedDirty_ = false;
  bool allRowsMissing_ = false;
  int32_t wantedCtx_ = 0;
  // The read scope's key (hexadecimal digits only).
  QByteArray wantedScopeKey_;
  // What the connection knows of a session's state on the server: the
  // settings sent, the statements prepared (by text). Each session of a
  // client connection keeps its own, so a change of role costs nothing
  // more than the settings that differ.
  struct SessionState {
    int AppliedTimeout = -1;
    int32_t AppliedCtx = 0;
    bool CtxKnown = true;  // a new session has no marker, context_info() gives 0
    QByteArray AppliedScopeKey;
    // plan_cache_mode at one plan for any values, not the session's own
    // (DbCommand::setOnePlanForAnyValues).
    bool AppliedOnePlan = false;
    QHash<QString, QByteArray> Cache;
    bool DeallocatePending = false;
  };
  SessionState s_;        // conn_'s
  SessionState parkedS_;  // parked_'s
  // Counts every change of the prepared statements' names a statement may
  // hold (a cache dropped, the other session taking over).
  quint64 cacheEpoch_ = 0;
  int stmtCounter_ = 0;
  bool readOnlyTx_ = false;
  bool rolledBackReadOnly_ = false;  // the transaction that just ended
  // The read beginTransactionReading sends with the next BEGIN, and its value.
  QByteArray beginRead_;
  DbValue beginReadValue_;
  PgCursor* streaming_ = nullptr;
  int64_t maxValueBytes_ = 0;
  bool renewPending_ = false;
  QString db_;  // what the connection was opened with, to open it afresh
  DbServerConfig cfg_;
};

// One row taken into memory: each value's text followed by a NUL, as libpq
// gives it.
struct PgRow {
  QByteArray Bytes;
  std::vector<int> Start;  // per column; -1: null
  std::vector<int> Length;
};

// The rows of one statement, read one at a time in libpq's single-row mode:
// the connection holds one row of them, not the whole result, so that a
// caller that counts what it reads (the call's budget) stops a large
// result before it fills the memory. Each row is checked against the
// connection's largest value before its values are copied. Should the
// connection run another statement while rows are still arriving, the rest
// are taken into memory first (settle()), as a whole result was before.
// A cursor dropped before its end reads the rest and drops it; when it is
// dropped because its reader failed, outside a transaction that writes,
// the statement is cancelled instead.
class PgCursor final : public DbCursor {
 public:
  // After the statement was sent in single-row mode. Raises its error.
  PgCursor(PgConnection& c, const QStringList& ids, QString verb)
      : c_(c), verb_(std::move(verb)), unwinding_(std::uncaught_exceptions()) {
    ResultPtr first(PQgetResult(c_.pg()));
    const ExecStatusType st = first.r ? PQresultStatus(first.r) : PGRES_FATAL_ERROR;
    if (st == PGRES_COPY_OUT || st == PGRES_COPY_IN || st == PGRES_COPY_BOTH)
      c_.refuseCopy(st, verb_);
    if (st != PGRES_SINGLE_TUPLE && st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
      ResultPtr end = finish();
      c_.check(first, verb_);  // raises
    }
    describe(first.r, ids);
    if (st != PGRES_SINGLE_TUPLE) {
      ResultPtr end = finish();
      return;
    }
    c_.startStreaming(this);
    streaming_ = true;
    admit(first.r);  // may raise: the statement is stopped first
    row_ = first.release();
    pending_ = true;
  }

  ~PgCursor() override {
    if (row_)
      PQclear(row_);
    if (!streaming_)
      return;
    // A reader that failed while a transaction writes keeps the statement's
    // fate to the transaction: the rest is read, not cancelled.
    const bool failing = std::uncaught_exceptions() > unwinding_;
    if (failing && !(c_.inTransaction() && !c_.isReadOnlyTransaction()))
      c_.cancelRunning();
    ResultPtr end = finish();
    if (end.r && PQresultStatus(end.r) != PGRES_TUPLES_OK)
      c_.statementFailed();
  }

  bool next() override {
    if (pending_) {
      pending_ = false;
      onRow_ = true;
      return true;
    }
    if (row_) {
      PQclear(row_);
      row_ = nullptr;
    }
    onRow_ = false;
    if (!held_.empty()) {
      current_ = std::move(held_.front());
      held_.pop_front();
      onRow_ = true;
      return true;
    }
    if (heldError_) {
      EDbError e = *heldError_;
      heldError_.reset();
      throw e;
    }
    if (!streaming_)
      return false;
    ResultPtr r(PQgetResult(c_.pg()));
    const ExecStatusType st = r.r ? PQresultStatus(r.r) : PGRES_FATAL_ERROR;
    if (st == PGRES_SINGLE_TUPLE) {
      admit(r.r);
      row_ = r.release();
      onRow_ = true;
      return true;
    }
    ResultPtr end = finish();
    if (st == PGRES_TUPLES_OK)
      return false;
    c_.statementFailed();
    c_.check(r, verb_);  // raises
    return false;
  }

  int fieldCount() const override { return int(names_.size()); }
  QString fieldName(int i) const override { return names_.value(i); }
  DbType fieldType(int i) const override { return types_.value(i, DbType::Null); }
  DbValue value(int i) const override {
    if (!onRow_)
      throw EDbError(QStringLiteral("Sys Error: The cursor is not on a row"));
    if (i < 0 || i >= names_.size())
      throw EDbError(QStringLiteral("Sys Error: Field index %1 out of range").arg(i));
    if (row_) {
      if (PQgetisnull(row_, 0, i))
        return DbValue();
      return valueOf(oids_[i], PQgetvalue(row_, 0, i), PQgetlength(row_, 0, i));
    }
    const int start = current_.Start[size_t(i)];
    if (start < 0)
      return DbValue();
    return valueOf(oids_[i], current_.Bytes.constData() + start, current_.Length[size_t(i)]);
  }

  bool wholeValue(int i, int64_t& v, bool& isNull) const override {
    if (!onRow_ || i < 0 || i >= oids_.size())
      return false;  // value() raises
    // Only an empty text may be a null (a number's never is); a row taken
    // into memory keeps its texts NUL-terminated.
    const int start = row_ ? 0 : current_.Start[size_t(i)];
    const char* s = row_ ? PQgetvalue(row_, 0, i) : start < 0 ? "" : current_.Bytes.constData() + start;
    isNull = *s == 0 && (row_ ? PQgetisnull(row_, 0, i) : start < 0);
    if (isNull)
      return true;
    switch (oids_[i]) {
      case kInt2:
      case kInt4:
      case kInt8:
      case kOid:
      case kNumeric: break;
      default: return false;
    }
    // An int2 or int4 text that parses as 64 bits is the int value()
    // reads; the rare texts (a fraction, beyond 64 bits) take its road.
    qlonglong whole;
    if (!parseWholeText(s, whole))
      return false;
    v = whole;
    return true;
  }

  // The connection wants to run another statement: the rows still to come
  // are taken into memory, and an error among them is raised when the
  // reader reaches it.
  void takeRest() {
    while (streaming_) {
      ResultPtr r(PQgetResult(c_.pg()));
      const ExecStatusType st = r.r ? PQresultStatus(r.r) : PGRES_FATAL_ERROR;
      if (st == PGRES_SINGLE_TUPLE) {
        try {
          admit(r.r);
        } catch (const EDbError& e) {
          heldError_ = e;
          return;
        }
        held_.push_back(copy(r.r));
        continue;
      }
      ResultPtr end = finish();
      if (st != PGRES_TUPLES_OK) {
        c_.statementFailed();
        try {
          c_.check(r, verb_);
        } catch (const EDbError& e) {
          heldError_ = e;
        }
      }
    }
  }

 private:
  void describe(const PGresult* r, const QStringList& ids) {
    const int n = PQnfields(r);
    const bool hasRow = PQntuples(r) > 0;
    for (int i = 0; i < n; ++i) {
      QString name = fromUtf8(PQfname(r, i));
      if (name == name.toLower())
        name = DbRestoreIdentifierCase(name, ids);
      names_.append(name);
      const Oid oid = PQftype(r, i);
      oids_.append(oid);
      DbType t = typeOfOid(oid);
      if (oid == kNumeric && hasRow && !PQgetisnull(r, 0, i) && QByteArray(PQgetvalue(r, 0, i)).contains('.'))
        t = DbType::Float;
      types_.append(t);
    }
  }

  // A row that arrived: no value, and not the row, larger than the
  // connection allows. A refused row stops the statement, and raises.
  void admit(const PGresult* r) {
    const int64_t max = c_.maxValueBytes();
    int64_t row = 0;
    bool tooBig = false;
    // Every row of the statement has the columns describe() read.
    for (int i = 0; i < oids_.size(); ++i) {
      int64_t len = PQgetlength(r, 0, i);
      row += len;
      if (oids_[i] == kBytea)
        len = (len - 2) / 2;  // "\x" and two hex digits a byte
      tooBig = tooBig || (max > 0 && len > max);
    }
    c_.noteRowBytes(row);
    if (!tooBig && !(max > 0 && row > max))
      return;
    c_.cancelRunning();
    ResultPtr end = finish();
    c_.statementFailed();
    throw EDbError(QStringLiteral("A value of the result is larger than the connection allows"), DbErrorKind::TooBig);
  }

  static PgRow copy(const PGresult* r) {
    PgRow row;
    const int n = PQnfields(r);
    row.Start.assign(size_t(n), -1);
    row.Length.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
      if (PQgetisnull(r, 0, i))
        continue;
      row.Start[size_t(i)] = int(row.Bytes.size());
      row.Length[size_t(i)] = PQgetlength(r, 0, i);
      row.Bytes.append(PQgetvalue(r, 0, i), PQgetlength(r, 0, i));
      row.Bytes.append('\0');
    }
    return row;
  }

  // Reads to the end of the statement's results, dropping rows; the
  // result that ended them (null when none came).
  ResultPtr finish() {
    ResultPtr last(nullptr);
    for (PGresult* r; (r = PQgetResult(c_.pg())) != nullptr;) {
      if (PQresultStatus(r) == PGRES_SINGLE_TUPLE || last.r)
        PQclear(r);
      else
        last.r = r;
    }
    if (streaming_) {
      c_.stopStreaming(this);
      streaming_ = false;
    }
    return last;
  }

  PgConnection& c_;
  QString verb_;
  int unwinding_;
  bool streaming_ = false;
  bool pending_ = false;  // the first row, read when the cursor opened
  bool onRow_ = false;
  PGresult* row_ = nullptr;  // the current row, as it arrived
  PgRow current_;           // or as it was taken into memory
  std::deque<PgRow> held_;
  std::optional<EDbError> heldError_;
  QStringList names_;
  QVector<DbType> types_;
  QVector<Oid> oids_;
};

class PgStatement final : public DbStatementImpl {
 public:
  PgStatement(PgConnection& c, QString text, QVector<int> uses, QString verb, QStringList ids)
      : c_(c), text_(std::move(text)), n_(int(uses.size())), uses_(std::move(uses)),
        verb_(std::move(verb)), ids_(std::move(ids)) {
    dml_ = verb_ == QLatin1String("INSERT") || verb_ == QLatin1String("UPDATE") ||
           verb_ == QLatin1String("DELETE") || verb_ == QLatin1String("MERGE");
    ddl_ = verb_ == QLatin1String("CREATE") || verb_ == QLatin1String("ALTER") ||
           verb_ == QLatin1String("DROP");
  }

  int64_t execute(const QVector<DbValue>& params) override {
    ResultPtr r(run(params));
    if (ddl_)
      c_.schemaChanged();
    if (!dml_)
      return 0;
    return QByteArray(PQcmdTuples(r.r)).toLongLong();
  }

  std::unique_ptr<DbCursor> open(const QVector<DbValue>& params) override {
    Bound b = bind(params);
    if (!PQsendQueryPrepared(c_.pg(), name_.constData(), n_, b.Values.constData(), b.Lengths.constData(),
                             b.Formats.constData(), 0)) {
      ResultPtr none(nullptr);
      c_.check(none, verb_);  // the connection is gone
    }
    PQsetSingleRowMode(c_.pg());
    return std::make_unique<PgCursor>(c_, ids_, verb_);
  }

  // The statement's parameters as libpq takes them.
  struct Bound {
    QVector<QByteArray> Store;
    QVector<const char*> Values;
    QVector<int> Lengths, Formats;
  };
  // For a run sent with others (PgConnection::readFirstRowsTogether): the
  // connection made ready and the statement prepared, before the pipeline.
  Bound ready(const QVector<DbValue>& params) { return bind(params); }
  // Sends a run without waiting for its result; false when the connection
  // is gone.
  bool send(const Bound& b) {
    return PQsendQueryPrepared(c_.pg(), name_.constData(), n_, b.Values.constData(), b.Lengths.constData(),
                               b.Formats.constData(), 0) == 1;
  }
  const QString& verb() const { return verb_; }

 private:
  PGresult* run(const QVector<DbValue>& params) {
    Bound b = bind(params);
    ResultPtr r(PQexecPrepared(c_.pg(), name_.constData(), n_, b.Values.constData(), b.Lengths.constData(),
                               b.Formats.constData(), 0));
    c_.check(r, verb_);
    return r.release();
  }

  // Makes the connection ready for the statement (settled, session set,
  // statement prepared) and puts the parameters into libpq's form.
  Bound bind(const QVector<DbValue>& params) {
    c_.ensureSession();
    // The server deduces a parameter's type from where it stands; one used
    // in two places (":x" twice) gets the type of its value instead.
    QVector<Oid> types(n_, 0);
    for (int i = 0; i < n_ && i < params.size(); ++i)
      if (uses_[i] > 1)
        types[i] = oidOf(params[i].type());
    if (name_.isEmpty() || epoch_ != c_.cacheEpoch() || types != types_) {
      name_ = c_.prepared(text_, types, verb_);
      epoch_ = c_.cacheEpoch();
      types_ = types;
    }
    Bound b;
    b.Store.resize(n_);
    b.Values.fill(nullptr, n_);
    b.Lengths.fill(0, n_);
    b.Formats.fill(0, n_);
    QVector<QByteArray>& store = b.Store;
    QVector<int>& lengths = b.Lengths;
    QVector<int>& formats = b.Formats;
    for (int i = 0; i < n_; ++i) {
      const DbValue v = i < params.size() ? params[i] : DbValue();
      if (v.isNull())
        continue;
      if (v.type() == DbType::Blob) {
        store[i] = v.toBytes();
        formats[i] = 1;
        lengths[i] = int(store[i].size());
      } else {
        store[i] = textOf(v);
      }
      b.Values[i] = store[i].constData();
    }
    return b;
  }

  static Oid oidOf(DbType t) {
    switch (t) {
      case DbType::Boolean:
      case DbType::Integer:
      case DbType::LargeInt:
      case DbType::Currency: return kInt8;
      case DbType::Float: return kFloat8;
      case DbType::DateTime: return kTimestamp;
      case DbType::Text:
      case DbType::AnsiText: return 25;  // text
      case DbType::Blob: return kBytea;
      default: return 0;
    }
  }

  PgConnection& c_;
  QString text_;
  int n_;
  QVector<int> uses_;
  QVector<Oid> types_;
  QString verb_;
  QStringList ids_;
  QByteArray name_;
  quint64 epoch_ = 0;
  bool dml_ = false;
  bool ddl_ = false;
};

void PgConnection::notice(void* self, const PGresult* r) {
  auto* c = static_cast<PgConnection*>(self);
  c->addInfoMessage(fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY)));
}

void PgConnection::open(const QString& db, const DbServerConfig& cfg) {
  db_ = db;
  cfg_ = cfg;
  conn_ = connect(allRows_);
}

PGconn* PgConnection::connect(bool allRows, bool* roleMissing) {
  const DbServerConfig& cfg = cfg_;
  // A client connection logs in as the role of its own (DbClientAccess.h).
  const bool client = access() == DbAccess::Client;
  const QString login = !client ? cfg.User : allRows ? cfg.ClientAllRowsUser : cfg.ClientUser;
  QByteArray host = cfg.Host.toUtf8(), port = QByteArray::number(cfg.Port), user = login.toUtf8(),
             password = (!client   ? cfg.Password
                         : allRows ? cfg.ClientAllRowsPassword
                                   : cfg.ClientPassword)
                            .toUtf8(),
             dbname = db_.toUtf8(), timeout = QByteArray::number(cfg.ConnectTimeout);
  QVector<const char*> keys, vals;
  auto add = [&](const char* k, const QByteArray& v) {
    if (!v.isEmpty()) {
      keys.append(k);
      vals.append(v.constData());
    }
  };
  add("host", host);
  add("port", port);
  add("user", user);
  add("password", password);
  add("dbname", dbname);
  add("connect_timeout", timeout);
  static const QByteArray app("vivur"), enc("UTF8"),
      options(
          "-c DateStyle=ISO -c TimeZone=UTC -c standard_conforming_strings=on "
          "-c client_min_messages=warning -c IntervalStyle=postgres"),
      // The client's report statements carry the read policies' conditions
      // in every scan, and compiling those plans just in time took longer
      // than running them (about 0.9 s of a 1.3 s instrument analysis over
      // a million lines), so they are interpreted. Their prepared statements
      // outlive a call (a caller's next call reuses them) and are planned
      // for the values of each execution, as a statement prepared afresh
      // is: a plan for no value in particular misjudges the skew of the
      // books (one account holding a fifth of the lines).
      clientOptions(options + " -c jit=off -c plan_cache_mode=force_custom_plan");
  add("application_name", app);
  add("client_encoding", enc);
  add("options", client ? clientOptions : options);
  keys.append(nullptr);
  vals.append(nullptr);
  // expand_dbname 0: the database name is a name, never a connection string.
  PGconn* c = PQconnectdbParams(keys.constData(), vals.constData(), 0);
  if (!c || PQstatus(c) != CONNECTION_OK) {
    QString msg = c ? fromUtf8(PQerrorMessage(c)).trimmed() : QStringLiteral("out of memory");
    PQfinish(c);
    if (roleMissing)
      *roleMissing = msg.contains(QStringLiteral("role \"%1\" does not exist").arg(login));
    throw DbUnreachableError(QStringLiteral("Cannot open database \"%1\": %2").arg(databaseName(), msg));
  }
  PQsetNoticeReceiver(c, &PgConnection::notice, this);
  return c;
}

bool PgConnection::setReadsAllRows(bool on, quint64 generation) {
  allRowsGeneration_ = generation;
  if (on == allRows_)
    return true;
  if (access() != DbAccess::Client || inTransaction())
    throw EDbError(
        QStringLiteral("Sys Error: PgConnection - a client connection changes its role between transactions only"));
  if (parked_ && PQstatus(parked_) != CONNECTION_OK) {
    PQfinish(parked_);
    parked_ = nullptr;
  }
  if (!parked_ && !on) {
    // The client role's session was lost: the all-rows one ends, and the
    // client role's opens afresh (connectionLost() tells when it could not).
    settle();
    PQfinish(conn_);
    conn_ = nullptr;
    allRows_ = false;
    forgetSession();
    conn_ = connect(false);
    return true;
  }
  if (!parked_) {
    if (clientAllRowsRole().isEmpty() || allRowsMissing_)
      return false;
    bool missing = false;
    try {
      parked_ = connect(true, &missing);
    } catch (const EDbError&) {
      if (!missing)
        throw;
      allRowsMissing_ = true;
      return false;
    }
    parkedS_ = SessionState();
  }
  settle();
  // The other session keeps its own settings and prepared statements, and
  // what the connection knows of them comes along; the statements look
  // their names up again.
  std::swap(conn_, parked_);
  std::swap(s_, parkedS_);
  ++cacheEpoch_;
  allRows_ = on;
  parkedDirty_ = true;
  return true;
}

void PgConnection::check(const ResultPtr& res, const QString& verbIn) {
  ExecStatusType st = res.r ? PQresultStatus(res.r) : PGRES_FATAL_ERROR;
  if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY ||
      st == PGRES_SINGLE_TUPLE)
    return;
  if (st == PGRES_COPY_OUT || st == PGRES_COPY_IN || st == PGRES_COPY_BOTH)
    refuseCopy(st, verbIn);
  const QString verb = verbIn.isEmpty() ? QStringLiteral("INSERT") : verbIn;
  if (!res.r || PQstatus(conn_) != CONNECTION_OK) {
    EDbError e(DbErrorText::connectionLost(), DbErrorKind::Connection);
    e.NativeMessage = fromUtf8(PQerrorMessage(conn_)).trimmed();
    if (res.r)
      e.SqlState = fromUtf8(PQresultErrorField(res.r, PG_DIAG_SQLSTATE));
    throw e;
  }
  auto field = [&](int code) { return fromUtf8(PQresultErrorField(res.r, code)); };
  const QString state = field(PG_DIAG_SQLSTATE);
  const QString primary = field(PG_DIAG_MESSAGE_PRIMARY);
  EDbError e(primary);
  e.SqlState = state;
  e.NativeMessage = primary;
  e.Constraint = field(PG_DIAG_CONSTRAINT_NAME);
  // Unquoted names come back folded to lower case; give them their case.
  auto named = [](const QString& n) { return n == n.toLower() ? DbRestoreIdentifierCase(n, {}) : n; };
  e.Table = named(field(PG_DIAG_TABLE_NAME));
  if (state == QLatin1String("23514")) {
    e.Kind = DbErrorKind::Check;
    e.Message = DbErrorText::check(verb, e.Constraint);
  } else if (state == QLatin1String("23505")) {
    bool pk = e.Constraint.startsWith(QLatin1String("PK")) || e.Constraint.endsWith(QLatin1String("_pkey"));
    e.Kind = pk ? DbErrorKind::PrimaryKey : DbErrorKind::Unique;
    e.Message = pk ? DbErrorText::primaryKey(e.Table, e.Constraint)
                   : DbErrorText::unique(e.Table, e.Constraint);
  } else if (state == QLatin1String("23503")) {
    if (primary.startsWith(QLatin1String("update or delete on table"))) {
      // The referenced row: the verb of our statement tells delete from a
      // key change (a cascade's own delete counts as a delete).
      e.Kind = DbErrorKind::Reference;
      QString v = verb == QLatin1String("UPDATE") ? verb : QStringLiteral("DELETE");
      static const QRegularExpression onTable(QStringLiteral("on table \"([^\"]+)\"$"));
      auto m = onTable.match(primary);
      e.Message = DbErrorText::reference(v, e.Constraint, m.hasMatch() ? named(m.captured(1)) : QString());
    } else {
      e.Kind = DbErrorKind::ForeignKey;
      e.Message = DbErrorText::foreignKey(verb, e.Constraint);
    }
  } else if (state == QLatin1String("23502")) {
    e.Kind = DbErrorKind::NotNull;
    e.Message = DbErrorText::notNull(named(field(PG_DIAG_COLUMN_NAME)), e.Table, verb);
  } else if (state == QLatin1String("40P01") || state == QLatin1String("40001")) {
    e.Kind = DbErrorKind::Deadlock;
    e.Message = DbErrorText::deadlock();
  } else if (state == QLatin1String("55P03")) {
    // lock_timeout ran out (or NOWAIT found the lock taken): nobody was
    // chosen as a victim, the other transaction simply held on longer.
    e.Kind = DbErrorKind::LockTimeout;
    e.Message = DbErrorText::lockTimeout();
  } else if (state == QLatin1String("57014")) {
    e.Kind = DbErrorKind::Timeout;
    e.Message = DbErrorText::timeout();
  } else if (state == QLatin1String("25006")) {
    e.Kind = DbErrorKind::ReadOnly;
    e.Message = DbErrorText::readOnly();
  } else if (state == QLatin1String("25P02")) {
    e.Kind = DbErrorKind::TransactionAborted;
    e.Message = DbErrorText::transactionAborted();
  } else if (state == QLatin1String("54000")) {
    e.Kind = DbErrorKind::TooBig;
  } else if (state == QLatin1String("P0001")) {
    e.Kind = DbErrorKind::Raised;
  } else if (state == QLatin1String("42501")) {
    e.Kind = DbErrorKind::Permission;
  } else if (state == QLatin1String("42P01") || state == QLatin1String("42703") ||
             state == QLatin1String("42883")) {
    e.Kind = DbErrorKind::Missing;  // undefined table, column, function
  } else if (state.startsWith(QLatin1String("42"))) {
    e.Kind = DbErrorKind::Syntax;
  } else if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P0"))) {
    // Connection failures, and the server ending the session: a terminated
    // backend, a shutdown or crash of the server, a dropped database.
    e.Kind = DbErrorKind::Connection;
    e.Message = DbErrorText::connectionLost();
  }
  throw e;
}

PgConnection::~PgConnection() {
  clearStatementCache();
  // A cursor left open (it must not outlive its connection) reads nothing
  // more from here: its statement is stopped.
  if (streaming_) {
    cancelRunning();
    streaming_->takeRest();
  }
  if (conn_)
    PQfinish(conn_);
  if (parked_)
    PQfinish(parked_);
}

void PgConnection::settle() {
  if (streaming_)
    streaming_->takeRest();
}

void PgConnection::cancelRunning() {
  PGcancel* k = PQgetCancel(conn_);
  if (!k)
    return;
  char error[256];
  PQcancel(k, error, int(sizeof error));
  PQfreeCancel(k);
}

void PgConnection::refuseCopy(ExecStatusType st, const QString& verb) {
  auto copying = [](ExecStatusType t) { return t == PGRES_COPY_OUT || t == PGRES_COPY_IN || t == PGRES_COPY_BOTH; };
  auto end = [&](ExecStatusType t) {
    if (t == PGRES_COPY_IN || t == PGRES_COPY_BOTH)
      PQputCopyEnd(conn_, "not served");
    if (t == PGRES_COPY_OUT || t == PGRES_COPY_BOTH) {
      cancelRunning();
      char* data = nullptr;
      while (PQgetCopyData(conn_, &data, 0) > 0) {
        PQfreemem(data);
        data = nullptr;
      }
    }
  };
  end(st);
  // Every result of the text, another copy in it ended the same way.
  for (PGresult* r; (r = PQgetResult(conn_)) != nullptr;) {
    const ExecStatusType next = PQresultStatus(r);
    PQclear(r);
    if (copying(next))
      end(next);
  }
  EDbError e(QStringLiteral("دستور COPY با برنامه از اين راه اجرا نمي شود."), DbErrorKind::Permission);
  e.NativeMessage = verb;
  throw e;
}

void PgConnection::simple(const QString& sql, const QString& verb) {
  settle();
  ResultPtr r(PQexec(conn_, sql.toUtf8().constData()));
  check(r, verb);
}

void PgConnection::forgetSession() {
  s_ = SessionState();
  ++cacheEpoch_;
}

// Opens the connection afresh after a large row (noteRowBytes), between
// transactions only: libpq gives its buffers back only when the connection
// is finished (a reset keeps them). A failure leaves it lost: its holder
// drops it.
void PgConnection::renewIfPending() {
  if (!renewPending_ || connectionLost() || PQtransactionStatus(conn_) != PQTRANS_IDLE)
    return;
  renewPending_ = false;
  settle();
  PQfinish(conn_);
  conn_ = nullptr;
  clearStatementCache();
  forgetSession();
  try {
    open(db_, cfg_);
  } catch (const EDbError&) {
    // connectionLost() tells it now.
  }
}

void PgConnection::discardServerSession() {
  if (connectionLost())
    return;
  // Not inside a transaction: DISCARD ALL may not run there.
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE)
    simple(QStringLiteral("ROLLBACK"), QString());
  simple(QStringLiteral("DISCARD ALL"), QString());
  forgetSession();
  // The other session's statements of an earlier call leave nothing either.
  if (parked_ && parkedDirty_) {
    parkedDirty_ = false;
    ResultPtr r(PQtransactionStatus(parked_) == PQTRANS_IDLE ? PQexec(parked_, "DISCARD ALL") : nullptr);
    parkedS_ = SessionState();
    if (!r.r || PQresultStatus(r.r) != PGRES_COMMAND_OK) {
      PQfinish(parked_);
      parked_ = nullptr;
    }
  }
  renewIfPending();
}

void PgConnection::ensureSession(const char* then) {
  settle();
  if (transactionAborted()) {
    if (then)
      simple(QString::fromLatin1(then), QString());
    return;
  }
  // The all-rows role was chosen against the read scopes registered then.
  if (allRows_ && DbReadScopes::generation() != allRowsGeneration_)
    throw EDbError(QStringLiteral("Sys Error: PgConnection - the read scopes changed since the call chose its role"),
                   DbErrorKind::Permission);
  if (s_.DeallocatePending) {
    s_.DeallocatePending = false;
    simple(QStringLiteral("DEALLOCATE ALL"), QString());
    s_.Cache.clear();
    ++cacheEpoch_;
  }
  int t = pendingTimeoutMs();
  const bool onePlan = pendingOnePlan();
  const bool settled = t == s_.AppliedTimeout && s_.CtxKnown && s_.AppliedCtx == wantedCtx_ &&
                       s_.AppliedScopeKey == wantedScopeKey_ && onePlan == s_.AppliedOnePlan;
  const bool withRead = then && !beginRead_.isEmpty();
  // The read runs the statement prepared for its text, as its command
  // would; one that cannot be prepared fails before anything begins.
  const QByteArray read =
      withRead ? "EXECUTE " + prepared(QString::fromUtf8(beginRead_), {},
                                       DbStatementVerb(QString::fromUtf8(beginRead_), DbBackend::PostgreSQL))
               : QByteArray();
  if (settled && !withRead) {
    if (then)
      simple(QString::fromLatin1(then), QString());
    return;
  }
  // Statements, not set_config(): the client role may not call that (a
  // client would keep settings past its call). The values are numbers and
  // hexadecimal digits. The statement given (a BEGIN) goes first in the
  // same text, one round trip for all, and the read that came with it
  // (beginTransactionReading) last, by its prepared statement's name
  // (ours: "v" and digits): settings made in a transaction that rolls back
  // are undone with it, which afterRollback() knows.
  QByteArray sql = then ? QByteArray(then) : QByteArray();
  if (!settled) {
    if (!sql.isEmpty())
      sql += "; ";
    sql += "SET statement_timeout = " + QByteArray::number(t) + "; SET vivur.context_info = '" +
           QByteArray::number(wantedCtx_) + "'; SET vivur.read_scope = '" + wantedScopeKey_ + "'";
    // A statement that may keep one plan takes the generic plan, built once
    // for the prepared statement, and without parallel workers: it reads a
    // slice (a batch of keys) many times over, and starting a worker for each
    // run took longer than the worker saved (about a third of a batch of a
    // thousand lines). Every other statement plans as the session was opened
    // to (a client's for the values of each run). The read policies'
    // conditions stay in either plan: the scope key is read as it runs.
    sql += onePlan ? "; SET plan_cache_mode = force_generic_plan; SET max_parallel_workers_per_gather = 0"
                   : "; RESET plan_cache_mode; RESET max_parallel_workers_per_gather";
  }
  if (withRead)
    sql += "; " + read;
  ResultPtr r(PQexec(conn_, sql.constData()));
  // A BEGIN whose settings or read failed leaves no transaction behind.
  const ExecStatusType st = PQresultStatus(r.r);
  if (then && st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && !connectionLost() &&
      PQtransactionStatus(conn_) != PQTRANS_IDLE)
    ResultPtr rolledBack(PQexec(conn_, "ROLLBACK"));
  const QString verb = !then       ? QStringLiteral("SET")
                       : !withRead ? QString()
                                   : DbStatementVerb(QString::fromUtf8(beginRead_), DbBackend::PostgreSQL);
  check(r, verb);
  if (!settled) {
    s_.AppliedTimeout = t;
    s_.AppliedCtx = wantedCtx_;
    s_.CtxKnown = true;
    s_.AppliedScopeKey = wantedScopeKey_;
    s_.AppliedOnePlan = onePlan;
  }
  if (withRead)
    beginReadValue_ = PQntuples(r.r) > 0 && PQnfields(r.r) > 0 && !PQgetisnull(r.r, 0, 0)
                          ? valueOf(PQftype(r.r, 0), PQgetvalue(r.r, 0, 0), PQgetlength(r.r, 0, 0))
                          : DbValue();
}

bool PgConnection::beginTransactionReading(const QString& sql, DbTransactionMode mode, DbValue& value) {
  watchStatement(sql, {});
  struct Clear {
    PgConnection& c;
    ~Clear() {
      c.beginRead_.clear();
      c.beginReadValue_ = DbValue();
    }
  } clear{*this};
  beginRead_ = sql.toUtf8();
  beginTransaction(mode);
  value = beginReadValue_;
  return true;
}

bool PgConnection::readFirstRowsTogether(const QVector<DbRead>& reads, const QVector<const DbParsedSql*>& parsed,
                                         QVector<DbFirstRow>& rows) {
  // The values by place: no column's name is read.
  std::vector<std::unique_ptr<PgStatement>> statements;
  for (int i = 0; i < reads.size(); ++i)
    statements.push_back(std::make_unique<PgStatement>(
        *this, parsed[i]->Text, parsed[i]->Uses, DbStatementVerb(reads[i].Sql, DbBackend::PostgreSQL), QStringList()));
  try {
    // Each run made ready as a command's is, watched, its settings sent
    // and its statement prepared (by text, shared with the commands): the
    // pipeline carries the runs alone.
    setPendingTimeoutMs(defaultTimeoutMs());
    setPendingOnePlan(false);
    std::vector<PgStatement::Bound> bound;
    for (size_t i = 0; i < statements.size(); ++i) {
      watchStatement(reads[int(i)].Sql, reads[int(i)].Params);
      bound.push_back(statements[i]->ready(reads[int(i)].Params));
    }
    bool sent = PQenterPipelineMode(conn_) == 1;
    for (size_t i = 0; sent && i < statements.size(); ++i)
      sent = statements[i]->send(bound[i]);
    sent = sent && PQpipelineSync(conn_) == 1;
    // Each run's result and the end of its results, then the sync's. A run
    // after a failed one is not run (PGRES_PIPELINE_ABORTED).
    ResultPtr failure(nullptr);
    QString failedVerb;
    bool tooBig = false;
    for (size_t i = 0; sent && i < statements.size(); ++i) {
      ResultPtr r(PQgetResult(conn_));
      if (!r.r) {
        sent = false;
        break;
      }
      for (PGresult* more; (more = PQgetResult(conn_)) != nullptr;)
        PQclear(more);
      if (PQresultStatus(r.r) != PGRES_TUPLES_OK) {
        if (!failure.r && PQresultStatus(r.r) != PGRES_PIPELINE_ABORTED) {
          failedVerb = statements[i]->verb();
          failure.r = r.release();
        }
        continue;
      }
      DbFirstRow row;
      row.Found = PQntuples(r.r) > 0;
      int64_t bytes = 0;
      for (int f = 0; row.Found && f < PQnfields(r.r); ++f) {
        const int len = PQgetlength(r.r, 0, f);
        bytes += len;
        // As a cursor admits its rows: a bytea's text is two digits a byte.
        const int64_t valueBytes = PQftype(r.r, f) == kBytea ? (len - 2) / 2 : len;
        tooBig = tooBig || (maxValueBytes_ > 0 && (valueBytes > maxValueBytes_ || bytes > maxValueBytes_));
        row.Values.append(PQgetisnull(r.r, 0, f) ? DbValue() : valueOf(PQftype(r.r, f), PQgetvalue(r.r, 0, f), len));
      }
      noteRowBytes(bytes);
      rows.append(row);
    }
    if (sent)
      for (PGresult* r; (r = PQgetResult(conn_)) != nullptr;) {
        const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (sync)
          break;
      }
    if (!PQexitPipelineMode(conn_) || !sent) {
      ResultPtr none(nullptr);
      check(none, statements.front()->verb());  // the connection is gone
    }
    if (failure.r) {
      rows.clear();
      check(failure, failedVerb);  // raises
    }
    if (tooBig) {
      rows.clear();
      throw EDbError(QStringLiteral("A value of the result is larger than the connection allows"), DbErrorKind::TooBig);
    }
  } catch (const EDbError&) {
    statementFailed();
    throw;
  }
  return true;
}

QByteArray PgConnection::prepared(const QString& text, const QVector<Oid>& types, const QString& verb) {
  QString key = text;
  for (Oid t : types)
    key += QLatin1Char('|') + QString::number(t);
  auto it = s_.Cache.constFind(key);
  if (it != s_.Cache.constEnd())
    return it.value();
  if (s_.Cache.size() >= 500)
    s_.DeallocatePending = true;  // next statement starts a fresh cache
  QByteArray name = "v" + QByteArray::number(++stmtCounter_);
  settle();
  ResultPtr r(PQprepare(conn_, name.constData(), text.toUtf8().constData(), int(types.size()),
                        types.constData()));
  check(r, verb);
  s_.Cache.insert(key, name);
  return name;
}

std::unique_ptr<DbStatementImpl> PgConnection::prepareStatement(const DbParsedSql& parsed,
                                                                const QString& sql) {
  return std::make_unique<PgStatement>(*this, parsed.Text, parsed.Uses,
                                       DbStatementVerb(sql, DbBackend::PostgreSQL),
                                       DbMixedCaseIdentifiers(sql, DbBackend::PostgreSQL));
}

void PgConnection::executeBatchImpl(const QString& sql) {
  ensureSession();
  simple(sql, DbStatementVerb(sql, DbBackend::PostgreSQL));
  QString v = DbStatementVerb(sql, DbBackend::PostgreSQL);
  if (v != QLatin1String("SAVEPOINT") && v != QLatin1String("RELEASE") && v != QLatin1String("ROLLBACK"))
    schemaChanged();
}

void PgConnection::beginImpl(bool readOnly) {
  // A read sees one snapshot from its first statement to its end, as on
  // SQLite: what one statement learnt of the rows holds for the next. A
  // transaction that writes nothing never fails to serialize.
  ensureSession(readOnly ? "BEGIN READ ONLY ISOLATION LEVEL REPEATABLE READ" : "BEGIN");
  readOnlyTx_ = readOnly;
}

void PgConnection::commitImpl() {
  settle();
  // Neither a transaction that a statement of its own ended (a ROLLBACK in
  // a batch) nor one the server had already failed (an error no statement
  // of ours was told of) saved anything: the COMMIT fails as SQLite's does,
  // and the failed commit's rollback (DbConnection::commit) forgets the
  // settings the transaction made.
  const auto aborted = [] { return EDbError(DbErrorText::transactionAborted(), DbErrorKind::TransactionAborted); };
  if (PQtransactionStatus(conn_) == PQTRANS_IDLE)
    throw aborted();
  ResultPtr r(PQexec(conn_, "COMMIT"));
  check(r, QStringLiteral("COMMIT"));
  if (qstrcmp(PQcmdStatus(r.r), "ROLLBACK") == 0)
    throw aborted();
  if (readOnlyTx_) {
    // Statements of a read-only call may come from a client and can change
    // session settings (set_config): the marker and the time-out are sent
    // again before the next statement, so none of it carries over.
    readOnlyTx_ = false;
    s_.AppliedTimeout = -1;
    s_.CtxKnown = false;
  }
  renewIfPending();
}

void PgConnection::rollbackImpl() {
  // A failed COMMIT has already ended the transaction on the server, and so
  // has a server that ended the connection.
  rolledBackReadOnly_ = readOnlyTx_;
  readOnlyTx_ = false;
  if (connectionLost())
    return;
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE)
    simple(QStringLiteral("ROLLBACK"), QString());
  renewIfPending();
}

// ---- bulk writes ----

namespace {

// One value in COPY's text format: \N for null, the special characters of
// the format escaped; a text with NUL is refused as a single statement does.
void appendCopyValue(QByteArray& out, const DbValue& v) {
  auto escaped = [&](const QByteArray& text) {
    for (const char ch : text) {
      switch (ch) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += ch;
      }
    }
  };
  switch (v.type()) {
    case DbType::Null:
      out += "\\N";
      break;
    case DbType::DateTime:
    case DbType::Text:
    case DbType::AnsiText:
      escaped(textOf(v));
      break;
    case DbType::Blob:
      // bytea's hex form; its backslash is escaped for the format.
      out += "\\\\x";
      out += v.toBytes().toHex();
      break;
    default:
      out += textOf(v);
  }
}

}  // namespace

int64_t PgConnection::copyIn(const QString& table, const DbBulkRows& rows, const QString& verb) {
  ensureSession();
  const QByteArray sql =
      QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, rows.columns().join(QStringLiteral(", "))).toUtf8();
  {
    ResultPtr start(PQexec(conn_, sql.constData()));
    if (!start.r || PQresultStatus(start.r) != PGRES_COPY_IN)
      check(start, verb);
  }
  auto lost = [&] {
    EDbError e(DbErrorText::connectionLost(), DbErrorKind::Connection);
    e.NativeMessage = fromUtf8(PQerrorMessage(conn_)).trimmed();
    return e;
  };
  constexpr qsizetype kChunk = 256 * 1024;
  QByteArray buf;
  buf.reserve(kChunk + 4096);
  bool sent = true;
  std::optional<EDbError> refused;
  try {
    const int n = rows.columnCount();
    for (int r = 0; r < rows.rowCount() && sent; ++r) {
      for (int c = 0; c < n; ++c) {
        appendCopyValue(buf, rows.value(r, c));
        buf += c + 1 < n ? '\t' : '\n';
      }
      if (buf.size() >= kChunk) {
        sent = PQputCopyData(conn_, buf.constData(), int(buf.size())) == 1;
        buf.clear();
      }
    }
  } catch (const EDbError& e) {
    refused = e;  // ends the copy below, which then leaves nothing
  }
  if (sent && !refused && !buf.isEmpty())
    sent = PQputCopyData(conn_, buf.constData(), int(buf.size())) == 1;
  if (PQputCopyEnd(conn_, refused ? "a value was refused" : nullptr) != 1 || !sent)
    throw lost();
  // Every result is read, the error among them kept, before the connection
  // takes another statement.
  int64_t copied = 0;
  std::optional<EDbError> failed;
  while (PGresult* p = PQgetResult(conn_)) {
    ResultPtr r(p);
    if (PQresultStatus(p) == PGRES_COMMAND_OK) {
      copied = QByteArray(PQcmdTuples(p)).toLongLong();
      continue;
    }
    try {
      check(r, verb);
    } catch (const EDbError& e) {
      if (!failed)
        failed = e;
    }
  }
  if (refused)
    throw *refused;
  if (failed)
    throw *failed;
  return copied;
}

int64_t PgConnection::bulkInsertImpl(const QString& table, const DbBulkRows& rows) {
  return copyIn(table, rows, QStringLiteral("INSERT"));
}

// A few rows go one statement each; more are copied into a temporary table
// of the same column types and set in one UPDATE ... FROM.
int64_t PgConnection::bulkUpdateImpl(const QString& table, const QStringList& keyColumns, const DbBulkRows& rows) {
  constexpr int kCopyFrom = 64;
  if (rows.rowCount() < kCopyFrom)
    return DbConnection::bulkUpdateImpl(table, keyColumns, rows);
  const QVector<int> keys = DbBulkKeyPositions(keyColumns, rows);
  const QString temp = QStringLiteral("vivur_bulk_%1").arg(++bulkTables_);
  const QString columns = rows.columns().join(QStringLiteral(", "));
  ensureSession();
  simple(QStringLiteral("CREATE TEMP TABLE %1 ON COMMIT DROP AS SELECT %2 FROM %3 WITH NO DATA").arg(temp, columns, table),
         QStringLiteral("CREATE"));
  copyIn(temp, rows, QStringLiteral("INSERT"));
  QStringList sets, where;
  for (int c = 0; c < rows.columnCount(); ++c) {
    const QString& name = rows.columns()[c];
    if (keys.contains(c))
      where << QStringLiteral("t.%1 = s.%1").arg(name);
    else
      sets << QStringLiteral("%1 = s.%1").arg(name);
  }
  ResultPtr r(PQexec(conn_, QStringLiteral("UPDATE %1 AS t SET %2 FROM %3 AS s WHERE %4")
                                .arg(table, sets.join(QStringLiteral(", ")), temp, where.join(QStringLiteral(" AND ")))
                                .toUtf8()
                                .constData()));
  check(r, QStringLiteral("UPDATE"));
  const int64_t changed = QByteArray(PQcmdTuples(r.r)).toLongLong();
  simple(QStringLiteral("DROP TABLE %1").arg(temp), QStringLiteral("DROP"));
  return changed;
}

}  // namespace

std::unique_ptr<DbConnection> DbOpenPostgres(const QString& databaseName, const DbServerConfig& config,
                                             DbAccess access) {
  if (access == DbAccess::Client && config.ClientUser.isEmpty())
    throw DbUnreachableError(QStringLiteral("No PostgreSQL role is configured for the statements of clients"));
  auto c = std::make_unique<PgConnection>(databaseName, access);
  c->setClientRole(config.ClientUser);
  c->setClientAllRowsRole(config.ClientAllRowsUser);
  c->open(databaseName, config);
  c->setCommandTimeout(config.CommandTimeout);
  return c;
}
