/*
 * Runs statements for either backend: the rules on kept statements, time-outs and failures are
 * held here, and the database work is left to the backend's virtual methods. A DbCommand parses
 * its text or takes a kept statement, collects values, and runs through one wrapper that checks
 * the connection, hands it the time-out, prepares once and marks an open transaction aborted on
 * EDbError. That mark blocks further commands until a rollback clears it. The scope classes drive
 * the same connection calls from their constructors and destructors. The statement watch and the
 * identifier spellings are shared by the whole process, each under its own lock.
 */
#include "platform/db/DbConnection.h"

#include "platform/db/DbBeginReading.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/db/DbSql.h"
#include "platform/db/DbSqlScanner.h"
#include "platform/db/DbStatementWatch.h"

#include <QHash>
#include <QReadWriteLock>
#include <atomic>
#include <mutex>

// ---------------------------------------------------------------- cursor

DbCursor::~DbCursor() = default;
DbStatementImpl::~DbStatementImpl() = default;

// Searches from the left, so of two columns with the same name the first one wins.
int DbCursor::fieldIndex(const QString& name) const {
  for (int i = 0; i < fieldCount(); ++i)
    if (fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

// Searches the names again at each call; a loop over many rows does better to take fieldIndex once
// and read by number.
DbValue DbCursor::value(const QString& name) const {
  int i = fieldIndex(name);
  if (i < 0)
    throw EDbError(QStringLiteral("Field '%1' not found").arg(name));
  return value(i);
}

// ---------------------------------------------------------------- command

DbCommand::DbCommand(DbConnection& connection, const QString& sql) : conn_(connection), sql_(sql) {
  // A kept statement brings its parse with it, so the text is parsed only when none can be taken;
  // impl_ then stays null until prepare.
  if (!conn_.takeCachedStatement(sql_, parsed_, impl_))
    parsed_ = std::make_shared<const DbParsedSql>(DbParseParameters(sql, connection.backend()));
  // Every parameter starts as a null value, so one that is never bound is passed to the backend as
  // null.
  values_.resize(parsed_->ParamNames.size());
}

DbCommand::~DbCommand() = default;

int DbCommand::paramCount() const { return int(parsed_->ParamNames.size()); }

QString DbCommand::paramName(int index) const { return parsed_->ParamNames.value(index); }

// Strips one leading mark at most: ":x", "@x" and "x" all look up "x".
int DbCommand::paramIndex(const QString& name) const {
  if (name.startsWith(QLatin1Char(':')) || name.startsWith(QLatin1Char('@')))
    return parsed_->indexOf(name.mid(1));
  return parsed_->indexOf(name);
}

void DbCommand::bind(int index, const DbValue& value) {
  if (index < 0 || index >= values_.size())
    throw EDbError(QStringLiteral("Sys Error: DbCommand.bind: parameter index %1 out of range (%2 parameters)")
                             .arg(index)
                             .arg(values_.size()));
  values_[index] = value;
}

void DbCommand::bind(const QString& name, const DbValue& value) {
  int i = paramIndex(name);
  if (i < 0)
    throw EDbError(QStringLiteral("Sys Error: DbCommand.bind: no parameter named '%1'").arg(name));
  values_[i] = value;
}

void DbCommand::bindAll(const QVector<DbValue>& values) {
  if (values.size() != values_.size())
    throw EDbError(QStringLiteral("Sys Error: DbCommand.bindAll: %1 values for %2 parameters")
                             .arg(values.size())
                             .arg(values_.size()));
  values_ = values;
}

void DbCommand::clearBindings() {
  for (auto& v : values_)
    v = DbValue();
}

// A negative time becomes 0, which means no limit. It does not go back to the connection's
// time-out: only the initial -1 stands for that.
void DbCommand::setTimeout(int seconds) { timeoutMs_ = seconds < 0 ? 0 : seconds * 1000; }

void DbCommand::setTimeoutPercent(int percent) {
  setTimeout(conn_.commandTimeout() * percent / 100);
}

void DbCommand::setTimeoutMs(int milliseconds) { timeoutMs_ = milliseconds < 0 ? 0 : milliseconds; }

// Looked up at each run, so a command without a time-out of its own follows later changes of the
// connection's: 30 s there gives 30000 here.
int DbCommand::timeoutMs() const { return timeoutMs_ < 0 ? conn_.defaultTimeoutMs() : timeoutMs_; }

// Does nothing when the constructor took a kept statement or an earlier run prepared one. In the
// first case schemaStatement_ stays false, which is right because schema statements are never
// kept.
void DbCommand::prepare() {
  if (impl_)
    return;
  impl_ = conn_.prepareStatement(*parsed_, sql_);
  ++conn_.preparedCount_;
  const QString verb = DbStatementVerb(sql_, conn_.backend());
  schemaStatement_ = verb == QLatin1String("CREATE") || verb == QLatin1String("ALTER") || verb == QLatin1String("DROP");
  if (!schemaStatement_)
    conn_.keepStatement(sql_, parsed_, impl_);
}

namespace {

// Lets a run skip the mutex while no watch is set. The flag is only a hint: the watch itself is
// read under dbStatementWatchMutex.
std::atomic<bool> dbStatementsWatched{false};
std::mutex dbStatementWatchMutex;

DbStatementWatch& dbStatementWatch() {
  static DbStatementWatch watch;
  return watch;
}

}  // namespace

void SetDbStatementWatch(DbStatementWatch watch) {
  std::lock_guard<std::mutex> lock(dbStatementWatchMutex);
  dbStatementsWatched = bool(watch);
  dbStatementWatch() = std::move(watch);
}

// The watch is called with the mutex held, so calls from several threads come one at a time. It
// must not run a command or call SetDbStatementWatch itself, as the mutex is not recursive and the
// thread would wait for itself.
void DbConnection::watchStatement(const QString& sql, const QVector<DbValue>& values) {
  if (dbStatementsWatched.load(std::memory_order_relaxed)) {
    std::lock_guard<std::mutex> lock(dbStatementWatchMutex);
    // Tested again under the lock, because the watch may have been removed since the flag was
    // read.
    if (const auto& watch = dbStatementWatch())
      watch(sql, values);
  }
}

template <typename F>
auto DbCommand::run(F&& f) -> decltype(f()) {
  // Stands outside the try: a refused command never reached the database and is no new failure.
  conn_.checkUsable();
  // The time-out and the plan choice are left on the connection for the backend to read, so they
  // must be set before prepare and the run. They are set at every run, or the values of the
  // previous statement would still hold.
  conn_.setPendingTimeoutMs(timeoutMs());
  conn_.setPendingOnePlan(onePlan_);
  ++conn_.runCount_;
  DbConnection::watchStatement(sql_, values_);
  // A schema statement may change what the kept statements read and
  // write, whether it succeeds or fails half-way.
  struct Forget {
    DbCommand& cmd;
    ~Forget() {
      if (cmd.schemaStatement_)
        cmd.conn_.clearStatementCache();
    }
  };
  try {
    prepare();
    // The guard's destructor runs after f has given its result or thrown, and reads
    // schemaStatement_, which prepare has set by then. On an error the kept statements are thus
    // forgotten before the catch below marks the transaction.
    Forget forget{*this};
    return f();
  } catch (const EDbError&) {
    conn_.statementFailed();
    throw;
  }
}

int64_t DbCommand::execute() {
  return run([&] { return impl_->execute(values_); });
}

std::unique_ptr<DbCursor> DbCommand::open() {
  return run([&] { return impl_->open(values_); });
}

std::unique_ptr<DbCursor> DbCommand::describe() {
  return run([&] { return impl_->describe(values_); });
}

// Goes through open, since the key comes back as a row. Only the first column of the first row is
// read; no row, no column and a null key all raise the same error.
int64_t DbCommand::executeReturningKey() {
  auto c = open();
  if (!c->next() || c->fieldCount() < 1)
    throw EDbError(QStringLiteral("Sys Error: The insert returned no key"));
  DbValue v = c->value(0);
  if (v.isNull())
    throw EDbError(QStringLiteral("Sys Error: The insert returned no key"));
  return v.toInt64();
}

// ---------------------------------------------------------------- connection

DbConnection::DbConnection(DbBackend backend, const QString& name, DbAccess access)
    : dialect_(DbDialect::forBackend(backend)), name_(name), access_(access) {}

DbConnection::~DbConnection() = default;

// ---------------------------------------------------------------- kept statements

bool DbConnection::cachesStatements() const { return access_ == DbAccess::Server || isReadOnlyTransaction(); }

// Drops only the connection's own references: a command that holds one of these statements keeps
// it alive through its shared pointer.
void DbConnection::clearStatementCache() {
  statements_[0].clear();
  statements_[1].clear();
}

void DbConnection::discardSessionState() {
  clearStatementCache();
  discardServerSession();
}

// Looks only among the statements of the present transaction mode. The map's own reference counts
// as one, so a count of 2 means that some command holds the statement as well.
bool DbConnection::takeCachedStatement(const QString& sql, std::shared_ptr<const DbParsedSql>& parsed,
                                       std::shared_ptr<DbStatementImpl>& impl) {
  if (!cachesStatements())
    return false;
  auto& statements = keptForMode();
  auto it = statements.find(sql);
  // In use: another command holds it, or a cursor of its last run is open.
  if (it == statements.end() || it->Impl.use_count() > 1 || !it->Impl->idle())
    return false;
  // Uses are numbered from a counter, not a clock; the lowest LastUse marks the statement unused
  // the longest.
  it->LastUse = ++statementUses_;
  parsed = it->Parsed;
  impl = it->Impl;
  return true;
}

void DbConnection::keepStatement(const QString& sql, const std::shared_ptr<const DbParsedSql>& parsed,
                                 const std::shared_ptr<DbStatementImpl>& impl) {
  if (!cachesStatements())
    return;
  // One kept statement a text: one that another command or a cursor still
  // uses gives way to the newer, which the next command will find idle.
  auto& statements = keptForMode();
  const auto kept = statements.find(sql);
  if (kept != statements.end()) {
    // An idle kept statement stays, and the newer one lives only as long as its command. Replacing
    // a busy one drops just the map's reference to it.
    if (kept->Impl.use_count() > 1 || !kept->Impl->idle())
      *kept = CachedStatement{parsed, impl, ++statementUses_};
    return;
  }
  // The limit holds for each mode by itself. With LastUse 5, 9 and 12 in a full map and a command
  // holding the first, the one with 9 goes.
  if (statements.size() >= kMaxCachedStatements) {
    auto oldest = statements.end();
    for (auto it = statements.begin(); it != statements.end(); ++it)
      if (it->Impl.use_count() == 1 && (oldest == statements.end() || it->LastUse < oldest->LastUse))
        oldest = it;
    if (oldest == statements.end())
      return;  // every kept statement is in use
    statements.erase(oldest);
  }
  statements.insert(sql, CachedStatement{parsed, impl, ++statementUses_});
}

void DbConnection::setCommandTimeout(int seconds) { commandTimeout_ = seconds < 0 ? 0 : seconds; }

void DbConnection::checkUsable() const {
  if (aborted_)
    throw EDbError(DbErrorText::transactionAborted(), DbErrorKind::TransactionAborted);
}

// Outside a transaction there is nothing to abort, and the next statement may run.
void DbConnection::statementFailed() {
  if (inTransaction_)
    aborted_ = true;
}

void DbConnection::beginTransaction(DbTransactionMode mode) {
  if (inTransaction_)
    throw EDbError(QStringLiteral("Sys Error: A transaction is already active"));
  setPendingTimeoutMs(defaultTimeoutMs());
  setPendingOnePlan(false);
  // The state below changes only once the backend has begun: if this throws, the connection still
  // counts as outside a transaction.
  beginImpl(mode == DbTransactionMode::ReadOnly);
  // One counter for all connections, atomic because they may begin on different threads. The first
  // transaction gets 1, which leaves 0 to mean none yet.
  static std::atomic<uint64_t> serials{0};
  transactionSerial_ = ++serials;
  inTransaction_ = true;
  readOnly_ = mode == DbTransactionMode::ReadOnly;
  aborted_ = false;
}

bool DbConnection::beginTransactionReading(const QString&, DbTransactionMode, DbValue&) { return false; }

bool DbConnection::readFirstRowsTogether(const QVector<DbRead>&, const QVector<const DbParsedSql*>&,
                                         QVector<DbFirstRow>&) {
  return false;
}

// Tries the backend's single round trip first and otherwise begins and reads in two steps. Either
// way a normal return leaves the transaction open for the caller to end.
DbValue DbBeginTransactionReading(DbConnection& conn, const QString& sql, DbTransactionMode mode) {
  if (conn.access() != DbAccess::Server)
    throw EDbError(QStringLiteral("Sys Error: DbBeginTransactionReading - a server connection's read only"));
  if (DbCheckOneStatement(sql, DbSqlRulesOf(conn.backend())) != DbStatementCheck::OneStatement ||
      DbParseParameters(sql, conn.backend()).Uses.size() > 0)
    throw EDbError(QStringLiteral("Sys Error: DbBeginTransactionReading - one statement without parameters"));
  if (conn.inTransaction())
    throw EDbError(QStringLiteral("Sys Error: A transaction is already active"));
  DbValue value;
  if (conn.beginTransactionReading(sql, mode, value))
    return value;
  conn.beginTransaction(mode);
  try {
    return conn.scalar(sql);
  } catch (const EDbError&) {
    // The caller gets an error and no value, so the transaction begun here must not stay open
    // behind it.
    conn.rollback();
    throw;
  }
}

void DbConnection::commit() {
  if (!inTransaction_)
    throw EDbError(QStringLiteral("Sys Error: No transaction is active"));
  // Rolls back before raising, so the caller is out of the transaction even though commit failed.
  if (aborted_) {
    rollback();
    throw EDbError(DbErrorText::transactionAborted(), DbErrorKind::TransactionAborted);
  }
  try {
    setPendingTimeoutMs(defaultTimeoutMs());
    setPendingOnePlan(false);
    commitImpl();
  } catch (const EDbError&) {
    // A commit that fails leaves nothing half done.
    try {
      // An error of this rollback is swallowed so that the caller sees why the commit failed. The
      // flags are reset either way, and the connection can begin again.
      rollbackImpl();
      afterRollback();
    } catch (const EDbError&) {
    }
    inTransaction_ = false;
    aborted_ = false;
    throw;
  }
  inTransaction_ = false;
  aborted_ = false;
}

void DbConnection::rollback() {
  if (!inTransaction_)
    return;
  // Cleared before the backend is called: should its rollback throw, the connection no longer
  // counts as inside a transaction.
  inTransaction_ = false;
  aborted_ = false;
  // What the transaction did to the schema is undone with it; a read-only
  // one changed nothing.
  if (!readOnly_)
    clearStatementCache();
  rollbackImpl();
  afterRollback();
}

void DbConnection::setContextInfo(int32_t definitionId) {
  checkUsable();
  // Saves a call to the backend when the marker is already set. It is remembered only after
  // applyContextInfo succeeds, so a failed change is tried again next time.
  if (definitionId == contextInfo_)
    return;
  applyContextInfo(definitionId);
  contextInfo_ = definitionId;
}

int64_t DbConnection::execute(const QString& sql, const QVector<DbValue>& params) {
  DbCommand c(*this, sql);
  c.bindAll(params);
  return c.execute();
}

std::unique_ptr<DbCursor> DbConnection::query(const QString& sql, const QVector<DbValue>& params) {
  DbCommand c(*this, sql);
  c.bindAll(params);
  // The command is destroyed on return while its cursor lives on, so a backend's cursor must not
  // keep a reference to the command or its values.
  return c.open();
}

DbValue DbConnection::scalar(const QString& sql, const QVector<DbValue>& params) {
  auto c = query(sql, params);
  if (!c->next() || c->fieldCount() == 0)
    return DbValue();
  return c->value(0);
}

void DbConnection::executeBatch(const QString& sql) {
  // Batches are where the schema changes.
  clearStatementCache();
  executeRowsBatch(sql);
}

void DbConnection::executeRowsBatch(const QString& sql) {
  checkUsable();
  setPendingTimeoutMs(defaultTimeoutMs());
  setPendingOnePlan(false);
  try {
    executeBatchImpl(sql);
  } catch (const EDbError&) {
    statementFailed();
    throw;
  }
}

// Opens no transaction of its own. A batch that fails ends the script, and nothing here undoes the
// batches before it.
void DbConnection::executeScript(const QString& script) {
  for (const QString& batch : DbSplitScript(script))
    executeBatch(batch);
}

void DbConnection::callProcedure(const QString& name, DbProcParams& params) {
  DbProcedure proc = DbProcedures::find(name);
  if (!proc)
    throw EDbError(
        QStringLiteral("Could not find stored procedure '%1'.").arg(DbProcedures::normalizeName(name)));
  checkUsable();
  // Without a transaction the procedure gets its own; inside one it gets a savepoint, so its
  // failure undoes only its own work. In both cases an exception from proc reaches the scope's
  // destructor, which rolls back.
  if (!inTransaction_) {
    DbTransaction t(*this);
    proc(*this, params);
    t.commit();
    return;
  }
  DbSavepoint sp(*this);
  proc(*this, params);
  sp.release();
}

QStringList DbConnection::takeInfoMessages() {
  QStringList r;
  r.swap(infoMessages_);
  return r;
}

void DbConnection::savepoint(const QString& name) {
  if (!inTransaction_)
    throw EDbError(QStringLiteral("Sys Error: A savepoint needs a transaction"));
  checkUsable();
  executeBatchImpl(QStringLiteral("SAVEPOINT ") + name);
}

void DbConnection::releaseSavepoint(const QString& name) {
  checkUsable();
  executeBatchImpl(QStringLiteral("RELEASE SAVEPOINT ") + name);
}

// Does not call checkUsable, because this is the way out of an aborted transaction. With no
// transaction open it returns quietly, as the savepoint went with the transaction.
void DbConnection::rollbackToSavepoint(const QString& name) {
  if (!inTransaction_)
    return;
  // A rollback that fails leaves the transaction as nobody wanted it:
  // SQLite goes on with the work since the savepoint, PostgreSQL has failed
  // the transaction. Nothing more of it may run or be committed.
  try {
    executeBatchImpl(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
    // ROLLBACK TO undoes the work but leaves the savepoint itself in place; the release removes
    // it.
    executeBatchImpl(QStringLiteral("RELEASE SAVEPOINT ") + name);
  } catch (const EDbError&) {
    aborted_ = true;
    throw;
  }
  aborted_ = false;
  afterRollback();
}

// ---------------------------------------------------------------- scopes

DbTransaction::DbTransaction(DbConnection& c, DbTransactionMode mode) : conn_(c) {
  conn_.beginTransaction(mode);
}

// May run while another exception unwinds, so nothing may leave it: a second exception would end
// the process.
DbTransaction::~DbTransaction() {
  if (active_) {
    try {
      conn_.rollback();
    } catch (...) {
    }
  }
}

void DbTransaction::commit() {
  // Set first because DbConnection::commit rolls back by itself when it fails, which leaves the
  // destructor nothing to do.
  active_ = false;
  conn_.commit();
}

void DbTransaction::rollback() {
  active_ = false;
  conn_.rollback();
}

DbSavepoint::DbSavepoint(DbConnection& c) : conn_(c) {
  // The counter belongs to the connection and only goes up, so nested savepoints get different
  // names, such as vsp_1 and vsp_2 inside it.
  name_ = QStringLiteral("vsp_%1").arg(++conn_.savepointCounter_);
  conn_.savepoint(name_);
}

DbSavepoint::~DbSavepoint() {
  if (active_) {
    try {
      conn_.rollbackToSavepoint(name_);
    } catch (...) {
    }
  }
}

void DbSavepoint::release() {
  active_ = false;
  conn_.releaseSavepoint(name_);
}

void DbSavepoint::rollback() {
  active_ = false;
  conn_.rollbackToSavepoint(name_);
}

// ---------------------------------------------------------------- identifiers

namespace {
// Lower-case name to written spelling, shared by connections on different threads: many may read
// at once, while registering takes the lock alone.
struct IdentifierCase {
  QReadWriteLock lock;
  QHash<QString, QString> byLower;
};
IdentifierCase& identifierCase() {
  static IdentifierCase c;
  return c;
}
}  // namespace

// The text is scanned before the lock is taken, to hold up readers only for the inserts. A name
// registered again in another spelling replaces the earlier one.
void DbRegisterIdentifiers(const QString& sqlText) {
  const QStringList ids = DbMixedCaseIdentifiers(sqlText, DbBackend::PostgreSQL);
  IdentifierCase& c = identifierCase();
  QWriteLocker lock(&c.lock);
  for (const QString& id : ids)
    c.byLower.insert(id.toLower(), id);
}

// The statement's own spelling comes first, then the registered one, then the name unchanged. For
// "dp_code", a statement that wrote "dp_Code" gives "dp_Code" without taking the lock.
QString DbRestoreIdentifierCase(const QString& lowerName, const QStringList& statementIdentifiers) {
  for (const QString& id : statementIdentifiers)
    if (id.size() == lowerName.size() && id.compare(lowerName, Qt::CaseInsensitive) == 0)
      return id;
  IdentifierCase& c = identifierCase();
  QReadLocker lock(&c.lock);
  return c.byLower.value(lowerName, lowerName);
}
