// PostgreSQL backend through libpq: prepared statements with text
// parameters (binary for blobs), whole results behind a forward cursor,
// command time-outs and the definition marker as session settings.
#include "platform/db/DbBackends.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbError.h"
#include "platform/db/DbServer.h"
#include "platform/db/DbSql.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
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

DbValue valueOf(const PGresult* r, int row, int col) {
  if (PQgetisnull(r, row, col))
    return DbValue();
  const char* s = PQgetvalue(r, row, col);
  switch (PQftype(r, col)) {
    case kBool:
      return DbValue(s[0] == 't');
    case kInt2:
    case kInt4:
      return DbValue(QByteArray(s).toInt());
    case kInt8:
    case kOid:
      return DbValue(QByteArray(s).toLongLong());
    case kFloat4:
    case kFloat8:
      return DbValue(parseFloat(s));
    case kNumeric: {
      QByteArray b(s);
      bool ok = false;
      qlonglong v = b.toLongLong(&ok);
      if (ok)
        return DbValue(v);
      if (!b.contains('.') && b != "NaN")
        return DbValue(QString::fromLatin1(b));  // beyond 64 bits: toCurrency() raises
      return DbValue(b.toDouble());
    }
    case kDate:
    case kTimestamp:
    case kTimestampTz: {
      TDateTime d;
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
      return DbValue(QString::fromUtf8(s, PQgetlength(r, row, col)));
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
  ResultPtr(const ResultPtr&) = delete;
  ResultPtr& operator=(const ResultPtr&) = delete;
};

class PgConnection final : public DbConnection {
 public:
  PgConnection(const QString& name, DbAccess access) : DbConnection(DbBackend::PostgreSQL, name, access) {}
  ~PgConnection() override {
    if (conn_)
      PQfinish(conn_);
  }

  void open(const QString& db, const DbServerConfig& cfg);
  PGconn* pg() const { return conn_; }
  bool connectionLost() const override { return !conn_ || PQstatus(conn_) != CONNECTION_OK; }

  // Sends the time-out and the marker when they differ from the session's.
  void ensureSession();
  // Raises the normalised error of a failed result.
  void check(const ResultPtr& r, const QString& verb);
  // Prepared statement name for a text, preparing it when needed.
  QByteArray prepared(const QString& text, const QVector<Oid>& types, const QString& verb);
  quint64 cacheEpoch() const { return cacheEpoch_; }
  void schemaChanged() { deallocatePending_ = true; }

  std::unique_ptr<DbStatementImpl> prepareStatement(const DbParsedSql& parsed,
                                                    const QString& sql) override;

 protected:
  void executeBatchImpl(const QString& sql) override;
  void beginImpl(bool readOnly) override;
  void commitImpl() override;
  void rollbackImpl() override;
  void applyContextInfo(int32_t value) override { wantedCtx_ = value; }
  void afterRollback() override {
    appliedTimeout_ = -1;
    ctxKnown_ = false;
    // Statements prepared against tables the rollback removed start afresh.
    deallocatePending_ = true;
  }
  int64_t bulkInsertImpl(const QString& table, const DbBulkRows& rows) override;
  int64_t bulkUpdateImpl(const QString& table, const QStringList& keyColumns, const DbBulkRows& rows) override;

 private:
  void simple(const QString& sql, const QString& verb);
  // COPY of the rows into the table; the rows copied.
  int64_t copyIn(const QString& table, const DbBulkRows& rows, const QString& verb);
  int bulkTables_ = 0;
  static void notice(void* self, const PGresult* r);

  PGconn* conn_ = nullptr;
  int appliedTimeout_ = -1;
  int32_t wantedCtx_ = 0;
  int32_t appliedCtx_ = 0;
  bool ctxKnown_ = true;  // a new session has no marker, context_info() gives 0
  QHash<QString, QByteArray> cache_;
  quint64 cacheEpoch_ = 0;
  int stmtCounter_ = 0;
  bool deallocatePending_ = false;
  bool readOnlyTx_ = false;
};

class PgCursor final : public DbCursor {
 public:
  PgCursor(PGresult* r, const QStringList& ids) : r_(r) {
    rows_ = PQntuples(r);
    int n = PQnfields(r);
    for (int i = 0; i < n; ++i) {
      QString name = fromUtf8(PQfname(r, i));
      if (name == name.toLower())
        name = DbRestoreIdentifierCase(name, ids);
      names_.append(name);
      DbType t = typeOfOid(PQftype(r, i));
      if (PQftype(r, i) == kNumeric && rows_ > 0 && !PQgetisnull(r, 0, i) &&
          QByteArray(PQgetvalue(r, 0, i)).contains('.'))
        t = DbType::Float;
      types_.append(t);
    }
  }
  ~PgCursor() override { PQclear(r_); }
  bool next() override {
    if (row_ + 1 >= rows_) {
      row_ = rows_;
      return false;
    }
    ++row_;
    return true;
  }
  int fieldCount() const override { return int(names_.size()); }
  QString fieldName(int i) const override { return names_.value(i); }
  DbType fieldType(int i) const override { return types_.value(i, DbType::Null); }
  DbValue value(int i) const override {
    if (row_ < 0 || row_ >= rows_)
      throw EDbError(QStringLiteral("Sys Error: The cursor is not on a row"));
    if (i < 0 || i >= names_.size())
      throw EDbError(QStringLiteral("Sys Error: Field index %1 out of range").arg(i));
    return valueOf(r_, row_, i);
  }

 private:
  PGresult* r_;
  int rows_ = 0;
  int row_ = -1;
  QStringList names_;
  QVector<DbType> types_;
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
    ResultPtr r(run(params));
    return std::make_unique<PgCursor>(r.release(), ids_);
  }

 private:
  PGresult* run(const QVector<DbValue>& params) {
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
    QVector<QByteArray> store(n_);
    QVector<const char*> values(n_, nullptr);
    QVector<int> lengths(n_, 0), formats(n_, 0);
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
      values[i] = store[i].constData();
    }
    ResultPtr r(PQexecPrepared(c_.pg(), name_.constData(), n_, values.constData(),
                               lengths.constData(), formats.constData(), 0));
    c_.check(r, verb_);
    return r.release();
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
  // A client connection logs in as the role of its own (DbClientAccess.h).
  const bool client = access() == DbAccess::Client;
  QByteArray host = cfg.Host.toUtf8(), port = QByteArray::number(cfg.Port),
             user = (client ? cfg.ClientUser : cfg.User).toUtf8(),
             password = (client ? cfg.ClientPassword : cfg.Password).toUtf8(), dbname = db.toUtf8(),
             timeout = QByteArray::number(cfg.ConnectTimeout);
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
      options("-c DateStyle=ISO -c TimeZone=UTC -c standard_conforming_strings=on "
              "-c client_min_messages=warning -c IntervalStyle=postgres");
  add("application_name", app);
  add("client_encoding", enc);
  add("options", options);
  keys.append(nullptr);
  vals.append(nullptr);
  // expand_dbname 0: the database name is a name, never a connection string.
  conn_ = PQconnectdbParams(keys.constData(), vals.constData(), 0);
  if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
    QString msg = conn_ ? fromUtf8(PQerrorMessage(conn_)).trimmed() : QStringLiteral("out of memory");
    EDbError e(QStringLiteral("Cannot open database \"%1\": %2").arg(databaseName(), msg),
                     DbErrorKind::Connection);
    e.NativeMessage = msg;
    throw e;
  }
  PQsetNoticeReceiver(conn_, &PgConnection::notice, this);
}

void PgConnection::check(const ResultPtr& res, const QString& verbIn) {
  ExecStatusType st = res.r ? PQresultStatus(res.r) : PGRES_FATAL_ERROR;
  if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY ||
      st == PGRES_SINGLE_TUPLE)
    return;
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

void PgConnection::simple(const QString& sql, const QString& verb) {
  ResultPtr r(PQexec(conn_, sql.toUtf8().constData()));
  check(r, verb);
}

void PgConnection::ensureSession() {
  if (transactionAborted())
    return;
  if (deallocatePending_) {
    deallocatePending_ = false;
    simple(QStringLiteral("DEALLOCATE ALL"), QString());
    cache_.clear();
    ++cacheEpoch_;
  }
  int t = pendingTimeoutMs();
  if (t == appliedTimeout_ && ctxKnown_ && appliedCtx_ == wantedCtx_)
    return;
  QByteArray tv = QByteArray::number(t), cv = QByteArray::number(wantedCtx_);
  const char* vals[2] = {tv.constData(), cv.constData()};
  ResultPtr r(PQexecParams(conn_,
                           "SELECT set_config('statement_timeout', $1, false), "
                           "set_config('vivur.context_info', $2, false)",
                           2, nullptr, vals, nullptr, nullptr, 0));
  check(r, QStringLiteral("SET"));
  appliedTimeout_ = t;
  appliedCtx_ = wantedCtx_;
  ctxKnown_ = true;
}

QByteArray PgConnection::prepared(const QString& text, const QVector<Oid>& types, const QString& verb) {
  QString key = text;
  for (Oid t : types)
    key += QLatin1Char('|') + QString::number(t);
  auto it = cache_.constFind(key);
  if (it != cache_.constEnd())
    return it.value();
  if (cache_.size() >= 500)
    deallocatePending_ = true;  // next statement starts a fresh cache
  QByteArray name = "v" + QByteArray::number(++stmtCounter_);
  ResultPtr r(PQprepare(conn_, name.constData(), text.toUtf8().constData(), int(types.size()),
                        types.constData()));
  check(r, verb);
  cache_.insert(key, name);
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
  ensureSession();
  simple(readOnly ? QStringLiteral("BEGIN READ ONLY") : QStringLiteral("BEGIN"), QString());
  readOnlyTx_ = readOnly;
}

void PgConnection::commitImpl() {
  simple(QStringLiteral("COMMIT"), QStringLiteral("COMMIT"));
  if (readOnlyTx_) {
    // Statements of a read-only call may come from a client and can change
    // session settings (set_config): the marker and the time-out are sent
    // again before the next statement, so none of it carries over.
    readOnlyTx_ = false;
    appliedTimeout_ = -1;
    ctxKnown_ = false;
  }
}

void PgConnection::rollbackImpl() {
  // A failed COMMIT has already ended the transaction on the server, and so
  // has a server that ended the connection.
  readOnlyTx_ = false;
  if (connectionLost())
    return;
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE)
    simple(QStringLiteral("ROLLBACK"), QString());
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
    throw EDbError(QStringLiteral("No PostgreSQL role is configured for the statements of clients"),
                   DbErrorKind::Connection);
  auto c = std::make_unique<PgConnection>(databaseName, access);
  c->setClientRole(config.ClientUser);
  c->open(databaseName, config);
  c->setCommandTimeout(config.CommandTimeout);
  return c;
}
