// One connection to one database of either backend, its commands and forward
// cursors, transactions and savepoints, the definition marker and command
// time-outs. A connection is used by one thread at a time.
//
//   DbCommand cmd(conn, "insert into _Depts (dp_Code, dp_Name) values (?, :name) returning dp_Num");
//   cmd.bind(0, 12);
//   cmd.bind("name", QStringLiteral("مركزي"));
//   int64_t key = cmd.executeReturningKey();
//
// Commands and cursors must not outlive their connection.
// Errors are EDbError with a normalised text (DbError.h). Inside a
// transaction a failed statement leaves the transaction aborted on both
// backends: further statements raise until the transaction, or the savepoint
// taken before the statement, is rolled back.
#pragma once

#include "platform/db/DbDialect.h"
#include "platform/db/DbValue.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

class DbBulkRows;
class DbConnection;
class DbProcParams;
struct DbFirstRow;
struct DbParsedSql;
struct DbRead;
struct DbReadConfinement;

// Forward-only cursor over the rows of one result, read as they are asked
// for on both backends: a reader that stops (the call's budget) holds no
// more than it read. On PostgreSQL a cursor still open when its connection
// runs another statement takes the rest of its rows into memory first.
class DbCursor {
 public:
  virtual ~DbCursor();
  // Moves to the next row (the first on the first call); false at the end.
  virtual bool next() = 0;
  virtual int fieldCount() const = 0;
  virtual QString fieldName(int i) const = 0;
  // Kind of the column: the declared type where the database tells it,
  // otherwise the kind of the first row's value (Null when there is none).
  virtual DbType fieldType(int i) const = 0;
  // Value of the current row.
  virtual DbValue value(int i) const = 0;
  // The current row's value of column i read without building it: true,
  // with isNull set, for a null of any column, and for a value the backend
  // holds as a whole number (of an integer column, of a numeric one
  // without a fraction), v being value(i).toInt64(). False for any other
  // value and off the rows: the caller then reads value(i).
  virtual bool wholeValue(int i, int64_t& v, bool& isNull) const {
    (void)i, (void)v, (void)isNull;
    return false;
  }
  // The current row's text of column i as the database holds it, UTF-8,
  // for a reader that stores texts in its own form (reading it as DbValue
  // builds a string only for the reader to copy it): true, with isNull
  // set, for a null and for a text that value(i) would give as the same
  // text, its bytes in `text` until the cursor moves. False for any other
  // value (a number, a blob, a date column's text), off the rows and on a
  // backend that keeps no UTF-8: the caller then reads value(i).
  virtual bool utf8Text(int i, QByteArrayView& text, bool& isNull) const {
    (void)i, (void)text, (void)isNull;
    return false;
  }

  // Case-insensitive; -1 when there is no such column.
  int fieldIndex(const QString& name) const;
  // EDbError when there is no such column.
  DbValue value(const QString& name) const;
  bool isNull(int i) const { return value(i).isNull(); }
};

// Backend statement behind a command (internal to the layer).
class DbStatementImpl {
 public:
  virtual ~DbStatementImpl();
  virtual int64_t execute(const QVector<DbValue>& params) = 0;
  virtual std::unique_ptr<DbCursor> open(const QVector<DbValue>& params) = 0;
  // The statement's columns on a cursor without rows. A backend that can
  // read them from the prepared statement does not run it; the others run
  // it as open does.
  virtual std::unique_ptr<DbCursor> describe(const QVector<DbValue>& params) { return open(params); }
  // False while a cursor of an earlier run still reads from the statement:
  // another command may not run it then.
  virtual bool idle() const { return true; }
};

// One statement with "?" and ":name" parameters, prepared on first use and
// reused by later runs with new values. One statement only: scripts go
// through DbConnection::executeScript. A connection keeps what its
// commands prepared (DbConnection::cachesStatements): a later command of the
// same text, in the same transaction mode, runs the statement prepared
// before.
class DbCommand {
 public:
  DbCommand(DbConnection& connection, const QString& sql);
  ~DbCommand();
  DbCommand(const DbCommand&) = delete;
  DbCommand& operator=(const DbCommand&) = delete;

  const QString& sql() const { return sql_; }
  DbConnection& connection() const { return conn_; }

  int paramCount() const;
  // Empty for a "?" parameter.
  QString paramName(int index) const;
  // Index of a named parameter (":x", "@x" or "x", any case), -1 when none.
  int paramIndex(const QString& name) const;
  void bind(int index, const DbValue& value);
  void bind(const QString& name, const DbValue& value);
  // Binds values to the parameters in order.
  void bindAll(const QVector<DbValue>& values);
  void clearBindings();

  // Time-out of this command in seconds (0: none). By default the
  // connection's command time-out.
  void setTimeout(int seconds);
  // percent of the connection's command time-out, integer arithmetic:
  // 30 s at 50 % is 15 s, at 33 % 9 s.
  void setTimeoutPercent(int percent);
  void setTimeoutMs(int milliseconds);
  int timeoutMs() const;
  // A statement run many times over values of one kind (a batch of keys,
  // say) may keep one plan for every value: the backend then plans it once
  // instead of at each run, where it would plan each run for its values.
  // Off by default.
  void setOnePlanForAnyValues(bool on) { onePlan_ = on; }

  // Rows changed by an INSERT, UPDATE or DELETE; 0 for other statements.
  int64_t execute();
  std::unique_ptr<DbCursor> open();
  // The columns (names and types) the statement would give, on a cursor
  // whose next() is false, for a caller that wants no row. On SQLite the
  // statement is only prepared, never run: the types are those open()
  // gives for a statement without rows (declared, or Null for an
  // expression). On PostgreSQL it runs; the statement should stop at once
  // there ("limit 0").
  std::unique_ptr<DbCursor> describe();
  // Runs an INSERT ... RETURNING key and gives the returned key; the key is
  // the inserted row's own, whatever triggers insert elsewhere.
  int64_t executeReturningKey();

 private:
  void prepare();
  template <typename F>
  auto run(F&& f) -> decltype(f());

  DbConnection& conn_;
  QString sql_;
  std::shared_ptr<const DbParsedSql> parsed_;
  QVector<DbValue> values_;
  std::shared_ptr<DbStatementImpl> impl_;
  int timeoutMs_ = -1;  // -1: the connection's
  bool schemaStatement_ = false;  // CREATE, ALTER, DROP
  bool onePlan_ = false;
};

enum class DbTransactionMode { ReadWrite, ReadOnly };

// Whose statements a connection runs. A client connection runs what a
// client wrote and reads no secret column (DbClientAccess.h); on PostgreSQL
// it logs in as the server's client role. Server connections are the
// server's own: login, the write path, the schema.
enum class DbAccess { Server, Client };

class DbConnection {
 public:
  virtual ~DbConnection();
  DbConnection(const DbConnection&) = delete;
  DbConnection& operator=(const DbConnection&) = delete;

  DbBackend backend() const { return dialect_.backend(); }
  const DbDialect& dialect() const { return dialect_; }
  // The database's name as the server lists it (never a path).
  const QString& databaseName() const { return name_; }
  DbAccess access() const { return access_; }
  // PostgreSQL: the role client connections to this server log in as
  // (empty when none is configured); DbGrantClientReads gives it its reads.
  const QString& clientRole() const { return clientRole_; }
  void setClientRole(const QString& role) { clientRole_ = role; }
  // PostgreSQL: the role that reads every row of the document tables for a
  // caller entitled to them (DbServerConfig::ClientAllRowsUser; empty when
  // none is configured); DbGrantClientReads gives it the client role's reads.
  const QString& clientAllRowsRole() const { return clientAllRowsRole_; }
  void setClientAllRowsRole(const QString& role) { clientAllRowsRole_ = role; }

  // Base command time-out in seconds (30 at opening; 0: none).
  int commandTimeout() const { return commandTimeout_; }
  void setCommandTimeout(int seconds);
  // How long a write transaction waits to begin, in milliseconds (-1: the
  // server's busy time-out). SQLite: the turn among this process's writers
  // of the file (DbWriterQueue.h); past it beginTransaction raises a lock
  // time-out and begins nothing.
  void setWriteWaitMs(int ms) { writeWaitMs_ = ms < 0 ? -1 : ms; }
  int writeWaitMs() const { return writeWaitMs_; }

  void beginTransaction(DbTransactionMode mode = DbTransactionMode::ReadWrite);
  // Raises (and rolls back) when a statement of the transaction failed.
  void commit();
  void rollback();
  bool inTransaction() const { return inTransaction_; }
  bool isReadOnlyTransaction() const { return inTransaction_ && readOnly_; }
  // True after a failed statement until the rollback.
  bool transactionAborted() const { return aborted_; }
  // A number no other transaction of the process had, given at its begin:
  // work that must be counted per transaction (a write-path rule that
  // looks at all rows of one apply) keys on it. 0 before the first.
  uint64_t transactionSerial() const { return transactionSerial_; }
  // True once the database server is known to have ended the connection
  // (its backend was terminated, the server restarted): the connection can
  // only be dropped. A connection that died while idle is known to be dead
  // only after its next statement failed with an error of kind Connection.
  virtual bool connectionLost() const { return false; }
  // PostgreSQL: the process number of the server backend the connection
  // speaks to now (it changes when the connection is opened afresh); 0 on
  // SQLite and while no backend answers.
  virtual qint64 backendProcess() const { return 0; }
  // PostgreSQL: the key of the read scope of the call (DbReadScope.h), a
  // session setting the connection sends before its next statement and
  // again whenever a statement of the call may have changed it. Nothing on
  // SQLite.
  virtual void setReadScopeKey(const QByteArray& key) { (void)key; }
  // PostgreSQL, a client connection outside a transaction: whether its next
  // statements run as the all-rows role (clientAllRowsRole(), a session of
  // its own opened when first needed) or as the client role. The choice
  // holds while the registry of read scopes keeps the generation given;
  // after a change every statement is refused until the choice is made
  // again. Returns false, reading as the client role, when the all-rows
  // role cannot log in (none configured, or missing from the cluster).
  virtual bool setReadsAllRows(bool on, quint64 generation) {
    (void)generation;
    return !on;
  }
  virtual bool readsAllRows() const { return false; }

  // The definition marker: the identifier of the definition whose write
  // path runs the next statements. Triggers read it with context_info()
  // (0 when none is set) on both backends.
  void setContextInfo(int32_t definitionId);
  int32_t contextInfo() const { return contextInfo_; }

  // A bulk administration job (the deletion of a year's documents) runs
  // on the connection: the write-path rules that check or total single
  // rows of the tables it clears let its statements pass. Set only by the
  // server's own job, never from a request; TAdminJobScope clears it.
  void setAdminJob(bool on) { adminJob_ = on; }
  bool adminJob() const { return adminJob_; }

  // Shorthands over DbCommand.
  int64_t execute(const QString& sql, const QVector<DbValue>& params = {});
  std::unique_ptr<DbCursor> query(const QString& sql, const QVector<DbValue>& params = {});
  // First column of the first row; null when there is no row.
  DbValue scalar(const QString& sql, const QVector<DbValue>& params = {});

  // Several statements without parameters, run as one batch.
  void executeBatch(const QString& sql);
  // A script: batches ended by "GO" lines (DbSplitScript), each run in turn.
  void executeScript(const QString& script);

  // Calls a procedure registered by name (DbProcedures.h). "zsp_CopyAcc;1"
  // and "dbo.zsp_CopyAcc" name "zsp_CopyAcc". It runs inside the caller's
  // transaction (its own when there is none) and, when it fails, leaves the
  // database as it was before the call.
  void callProcedure(const QString& name, DbProcParams& params);

  // Bulk writes: many rows of one table in one call (DbBulkRows.h), inside
  // the caller's transaction (in one of their own when there is none). A
  // row that fails fails the batch, which then leaves nothing behind; the
  // error is the normalised one a single statement raises (the constraint's
  // name with it). PostgreSQL copies the rows (COPY ... FROM STDIN); SQLite
  // runs one prepared statement for all rows. Table and column names are
  // the server's own plain names. The rows written.
  int64_t bulkInsert(const QString& table, const DbBulkRows& rows);
  // Sets the columns that are not keys on the rows whose key columns equal
  // each given row's; a key given twice in one batch is refused. The rows
  // changed.
  int64_t bulkUpdate(const QString& table, const QStringList& keyColumns, const DbBulkRows& rows);

  // Informational messages the database or a procedure left (PostgreSQL's
  // notices and warnings); taking them empties the list.
  QStringList takeInfoMessages();
  void addInfoMessage(const QString& message) { infoMessages_.append(message); }

  // Savepoints (see DbSavepoint); names are the layer's own.
  void savepoint(const QString& name);
  void releaseSavepoint(const QString& name);
  void rollbackToSavepoint(const QString& name);

  // The largest string or blob a statement may build or return, in bytes
  // (0: the backend's own limit); answers the previous setting. SQLite stops
  // such a value as it is made, PostgreSQL as its row arrives, before it is
  // copied (a row larger than this too): DbErrorKind::TooBig.
  virtual int64_t setMaxValueBytes(int64_t) { return 0; }

  // Between calls, on a connection that runs what clients wrote: forgets
  // whatever the session holds on the database server (settings,
  // temporary objects, locks, listeners) and the statements the connection
  // kept, so nothing of one call outlives it. Outside a transaction.
  // SQLite's connection keeps nothing else a client could set (its
  // authorizer allows reads only).
  void discardSessionState();

  // Prepared statements kept for the commands that run their text again
  // (the texts a write repeats for every row, a screen's reads call after
  // call), never a statement that changes the schema. A statement is
  // checked against the transaction's mode as it is prepared, so it is kept
  // for that mode: one prepared in a read-only transaction serves only
  // read-only ones, one prepared outside them only those outside. A server
  // connection keeps them in either mode; a client connection only inside
  // a read-only transaction, where its statements were checked against the
  // call's read scope, and forgets them with its session's state
  // (discardSessionState) before another caller's call. A command takes a
  // kept statement only when no other command or open cursor uses it, else
  // it prepares its own. Forgotten when the schema may have changed (a
  // batch, a script, a schema statement, the rollback of a transaction that
  // could write) and when the connection closes; past kMaxCachedStatements
  // a mode's least recently used go.
  static constexpr int kMaxCachedStatements = 256;
  bool cachesStatements() const;
  void clearStatementCache();
  int cachedStatementCount() const { return int(statements_[0].size() + statements_[1].size()); }
  // A batch of statements that change rows only, never the schema (the
  // read scope's rows of a client connection): the kept statements stay.
  void executeRowsBatch(const QString& sql);
  // Statements the backend prepared, kept or not, and the runs of commands
  // (for tests and benchmarks).
  uint64_t preparedStatementCount() const { return preparedCount_; }
  uint64_t statementRunCount() const { return runCount_; }

  // Internal: the backend's statement and checks around every statement.
  virtual std::unique_ptr<DbStatementImpl> prepareStatement(const DbParsedSql& parsed,
                                                            const QString& sql) = 0;
  void checkUsable() const;
  void statementFailed();
  // Time-out of the statement about to run, in milliseconds (0: none).
  int pendingTimeoutMs() const { return pendingTimeoutMs_; }
  void setPendingTimeoutMs(int ms) { pendingTimeoutMs_ = ms; }
  // Whether the statement about to run may keep one plan for any values
  // (DbCommand::setOnePlanForAnyValues).
  bool pendingOnePlan() const { return pendingOnePlan_; }
  void setPendingOnePlan(bool on) { pendingOnePlan_ = on; }
  int defaultTimeoutMs() const { return commandTimeout_ * 1000; }
  // Keeps an object alive as long as the connection.
  void attach(std::shared_ptr<void> object) { attachments_.push_back(std::move(object)); }
  // The read confinement of a client connection (DbReadScope.h); null when
  // none was prepared.
  DbReadConfinement* readConfinement() const { return readConfinement_.get(); }
  void setReadConfinement(std::shared_ptr<DbReadConfinement> c) { readConfinement_ = std::move(c); }

 protected:
  DbConnection(DbBackend backend, const QString& name, DbAccess access = DbAccess::Server);

  virtual void executeBatchImpl(const QString& sql) = 0;
  virtual void beginImpl(bool readOnly) = 0;
  virtual void commitImpl() = 0;
  virtual void rollbackImpl() = 0;
  virtual void applyContextInfo(int32_t value) = 0;
  // After a rollback of the transaction or to a savepoint: the server may
  // have undone session settings made inside it.
  virtual void afterRollback() {}
  // What discardSessionState forgets on the database server.
  virtual void discardServerSession() {}
  // The backend's bulk writes, inside a transaction and with the names
  // checked; by default one prepared statement run for each row.
  virtual int64_t bulkInsertImpl(const QString& table, const DbBulkRows& rows);
  virtual int64_t bulkUpdateImpl(const QString& table, const QStringList& keyColumns, const DbBulkRows& rows);
  // DbBeginTransactionReading's road on a backend that sends the read to
  // the database with its BEGIN, in one round trip (the text checked, no
  // transaction open): begins, gives the read's value and true; false, with
  // nothing begun, where the backend has no such road.
  virtual bool beginTransactionReading(const QString& sql, DbTransactionMode mode, DbValue& value);
  // DbReadFirstRows' road on a backend that sends the reads (checked, their
  // texts parsed) to the database in one round trip: gives each one's first
  // row and true; false, nothing sent, where the backend has no such road.
  virtual bool readFirstRowsTogether(const QVector<DbRead>& reads, const QVector<const DbParsedSql*>& parsed,
                                     QVector<DbFirstRow>& rows);
  // Tells the statement watch (SetDbStatementWatch) of a statement about to
  // run, as every command's run does.
  static void watchStatement(const QString& sql, const QVector<DbValue>& values);

 private:
  const DbDialect& dialect_;
  QString name_;
  DbAccess access_;
  QString clientRole_;
  QString clientAllRowsRole_;
  int commandTimeout_ = 30;
  int writeWaitMs_ = -1;
  int pendingTimeoutMs_ = 0;
  bool pendingOnePlan_ = false;
  bool inTransaction_ = false;
  bool readOnly_ = false;
  bool aborted_ = false;
  uint64_t transactionSerial_ = 0;
  int32_t contextInfo_ = 0;
  bool adminJob_ = false;
  int savepointCounter_ = 0;
  QStringList infoMessages_;
  std::vector<std::shared_ptr<void>> attachments_;
  std::shared_ptr<DbReadConfinement> readConfinement_;
  struct CachedStatement {
    std::shared_ptr<const DbParsedSql> Parsed;
    std::shared_ptr<DbStatementImpl> Impl;
    uint64_t LastUse = 0;
  };
  // The kept statement of the text when no one else uses it.
  bool takeCachedStatement(const QString& sql, std::shared_ptr<const DbParsedSql>& parsed,
                           std::shared_ptr<DbStatementImpl>& impl);
  void keepStatement(const QString& sql, const std::shared_ptr<const DbParsedSql>& parsed,
                     const std::shared_ptr<DbStatementImpl>& impl);
  // By the mode they were prepared in: [1] inside read-only transactions.
  QHash<QString, CachedStatement> statements_[2];
  QHash<QString, CachedStatement>& keptForMode() { return statements_[isReadOnlyTransaction() ? 1 : 0]; }
  uint64_t statementUses_ = 0;
  uint64_t preparedCount_ = 0;
  uint64_t runCount_ = 0;
  friend class DbSavepoint;
  friend class DbCommand;
  friend DbValue DbBeginTransactionReading(DbConnection& connection, const QString& sql, DbTransactionMode mode);
  friend QVector<DbFirstRow> DbReadFirstRows(DbConnection& connection, const QVector<DbRead>& reads);
};

// Transaction for a scope: rolled back unless committed.
class DbTransaction {
 public:
  explicit DbTransaction(DbConnection& c, DbTransactionMode mode = DbTransactionMode::ReadWrite);
  ~DbTransaction();
  void commit();
  void rollback();

 private:
  DbConnection& conn_;
  bool active_ = true;
};

// Savepoint inside a transaction for a scope: rolled back unless released.
// Rolling back makes an aborted transaction usable again; a rollback that fails aborts it.
class DbSavepoint {
 public:
  explicit DbSavepoint(DbConnection& c);
  ~DbSavepoint();
  void release();
  void rollback();

 private:
  DbConnection& conn_;
  QString name_;
  bool active_ = true;
};

// Process-wide list of identifiers written in mixed case (from the schema
// scripts): PostgreSQL reports unquoted names in lower case and result
// columns get their written case back from this list.
void DbRegisterIdentifiers(const QString& sqlText);
QString DbRestoreIdentifierCase(const QString& lowerName, const QStringList& statementIdentifiers);

// Marks a connection as running a bulk administration job for a scope.
class TAdminJobScope {
 public:
  explicit TAdminJobScope(DbConnection& conn) : conn_(conn) { conn_.setAdminJob(true); }
  ~TAdminJobScope() { conn_.setAdminJob(false); }
  TAdminJobScope(const TAdminJobScope&) = delete;
  TAdminJobScope& operator=(const TAdminJobScope&) = delete;

 private:
  DbConnection& conn_;
};
