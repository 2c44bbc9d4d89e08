// The server module: the object a client's connection talks to through
// IAppServer. It owns named providers and the database connection of the
// call being served. One instance serves one call at a time; the host (the
// local broker, or the remote server's pool) runs every call between
// Activate and Deactivate, and the call's transaction begins when the call
// first uses the connection and ends at completion: commit on success,
// rollback otherwise, as each call kind decides.
//
// Whether a call reads or writes decides its transaction (CallKindAccess,
// DataRequestAccess): a reading call runs in a read transaction, which on
// SQLite reads the last committed state and waits for no writer, and on
// PostgreSQL is READ ONLY; a writing call takes the write lock up front on
// SQLite, in its turn among the file's writers and within the call's time
// (a reader's snapshot could not be upgraded without the risk of failing),
// and its row locks as it writes on PostgreSQL.
#pragma once

#include "platform/data/AppServer.h"
#include "platform/data/RowRules.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class DbConnection;
class DbReadScope;
class DbServer;
class DbValue;
enum class DbTransactionMode;
enum class DbAccess;
class TDataSetProvider;

inline constexpr char SProviderNotExported[] = "Provider not exported: %s";

// The calls of IAppServer.
enum class TCallKind { GetRecords, ApplyUpdates, DataRequest, RowRequest, GetParams, Execute, GetProviderNames };
// What a call does to the database.
enum class TCallAccess { Reads, Writes };
// The rule of each call kind; a data request's is the module's
// (TServerModule::DataRequestAccess), this answers Writes for it.
TCallAccess CallKindAccess(TCallKind kind);

class TServerModule : public IAppServer {
 public:
  // server: where the call's databases are opened; defaultDatabase: the one
  // used when no step selects another.
  TServerModule(DbServer& server, const QString& defaultDatabase);
  ~TServerModule() override;
  TServerModule(const TServerModule&) = delete;
  TServerModule& operator=(const TServerModule&) = delete;

  // ---- providers ----
  TDataSetProvider* AddProvider(std::unique_ptr<TDataSetProvider> provider);
  TDataSetProvider* FindProvider(const QString& name) const;  // case-insensitive
  TDataSetProvider& ProviderByName(const QString& name) const;  // raises SProviderNotExported

  // ---- database of the call ----
  DbServer& Server() const { return server_; }
  const QString& DefaultDatabase() const { return defaultDatabase_; }
  // The database the call works in; empty: the default one. Once the call
  // has used its connection the database can no longer change.
  void SelectDatabase(const QString& name);
  QString CurrentDatabase() const;
  // The call's connection, opened on the call's database inside the call's
  // transaction. A connection the database server ended is dropped and
  // opened again; an error of kind Connection is raised only when that
  // fails too, or when the call had already worked on the lost one.
  DbConnection& Connection();
  // Connection(), and the first column of the first row of sql (one
  // statement of the server's own, without parameters) read on it as the
  // call's next statement. Where the call's transaction begins here, the
  // read goes to the database with its BEGIN (DbBeginReading.h).
  DbConnection& ConnectionReading(const QString& sql, DbValue& value);
  // A connection whose transaction is read-only, for statements a client
  // wrote: a client connection of the database layer, which reads no
  // secret column.
  DbConnection& ReadOnlyConnection();
  // The same connection for a numbered request's own reads (its rights
  // checks decide what it answers): its statements read every row of the
  // protected tables (DbReadScope.h).
  DbConnection& UnconfinedReadOnlyConnection();
  // The rows the client's statements of the call may read: set on the
  // read-only connection before its transaction begins. The base grants
  // nothing.
  virtual void FillReadScope(DbReadScope& scope);
  // Names the caller of the call being served once his session has been
  // checked (a key that no other login session ever gets); until then, and
  // from the next call on, the caller is unknown. The connection that runs
  // what a client wrote keeps its session's state (prepared statements,
  // settings) from one call to the next of the same caller with the same
  // read scope, and forgets it before anyone else's call, or an unknown
  // caller's, uses it.
  void SetCaller(const QByteArray& key) { caller_ = key; }
  bool IsInTransaction() const;
  // Closes the connections kept from earlier calls that the call being
  // served does not use (a restore replaces the database under them).
  void CloseIdleConnections();
  // Closes the connections to the database that the program's other
  // modules keep between their calls (a pool's, another login's); a module
  // serving a call now keeps them, and the database stays in use.
  void CloseOthersIdleConnectionsTo(const QString& database);
  // What the call being served does to the database (Writes between calls).
  TCallAccess CallAccess() const { return access_; }
  // Base command time-out of the call's statements, seconds.
  int CommandTimeout = 30;
  // What the write path does besides the statement of each row, by table.
  TRowRules RowRules;

  // ---- hosting steps ----
  // Before every call: forgets the previous call's database.
  virtual void Activate();
  // After every call: a transaction no completion ended is rolled back,
  // and a connection the database server ended is dropped. The connection
  // that ran what a client wrote forgets its session's state before it
  // serves another caller (dropped when it cannot), at once when the
  // call's caller is unknown.
  virtual void Deactivate();
  // Ends the call's transaction: commit or roll back. Before a commit the
  // checks the write path kept on the transaction run (RunWriteChecks): a
  // refusal rolls the call back and is raised. Later completions of the
  // same call do nothing; a call that never used the database has nothing
  // to complete.
  void CompleteTransaction(bool success);
  bool TransactionCompleted() const { return completed_; }

  // Whether a numbered request reads only; by default every one may write.
  // A module that knows its requests answers Reads for those that only read
  // (a write in a read transaction is refused, never done). A host may ask
  // any module of its pool, from any thread, before it takes one for the
  // call: the answer depends on the call alone, never on the module's state.
  virtual TCallAccess DataRequestAccess(const QString& ProviderName, const QVariant& Data) const;
  // The same for a request handed over as a tree: by default what
  // DataRequestAccess answers for its wire text. A module that reads its
  // requests from the tree answers without writing it.
  virtual TCallAccess XMLRequestAccess(const QString& ProviderName, const TDOMDocument& Request,
                                       const TXMLRequestWriter& WireText) const;

  // Test hook: run before the call's transaction commits, its writes done
  // (a test holds a save open here).
  std::function<void(TServerModule&)> OnBeforeCommit;

  // Held by a host across a whole call (activation to deactivation), so
  // that calls through several brokers of one module never interleave.
  std::mutex& CallLock() { return callLock_; }

  // Runs one call as the host does: Activate, the call, Deactivate (also
  // when the call raises).
  template <typename F>
  auto Serve(F&& call) -> decltype(call(*this)) {
    Activate();
    struct Guard {
      TServerModule& m;
      ~Guard() { m.Deactivate(); }
    } guard{*this};
    return call(*this);
  }

  // ---- IAppServer: the provider's call, then the completion ----
  QByteArray AS_GetRecords(const QString& ProviderName, int Count, int& RecsOut, int Options,
                           const QString& CommandText, QByteArray& Params, QString& OwnerData) override;
  TPacketTable AS_GetRecordsTable(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                  const QString& CommandText, QByteArray& Params, QString& OwnerData) override;
  QByteArray AS_ApplyUpdates(const QString& ProviderName, const QByteArray& Delta, int MaxErrors, int& ErrorCount,
                             QString& OwnerData) override;
  // Not completed here: a numbered request completes its transaction itself.
  QVariant AS_DataRequest(const QString& ProviderName, const QVariant& Data) override;
  // The same call and checks on the request's tree; the provider may take
  // the request and hand its reply over.
  QVariant AS_DataRequestXML(const QString& ProviderName, TDOMDocument& Request, const TXMLRequestWriter& WireText,
                             TDOMDocument& Reply, bool& InReply) override;
  QByteArray AS_RowRequest(const QString& ProviderName, const QByteArray& Row, int RequestType,
                           QString& OwnerData) override;
  QByteArray AS_GetParams(const QString& ProviderName, QString& OwnerData) override;
  void AS_Execute(const QString& ProviderName, const QString& CommandText, QByteArray& Params,
                  QString& OwnerData) override;
  QStringList AS_GetProviderNames() override;

 protected:
  // Closes the connections (the next call opens them again).
  void CloseConnections();
  // A connection kept from an earlier call to this database, not known to be
  // lost: the next call uses it.
  bool KeepsConnectionTo(const QString& database) const;
  // Keeps a connection opened (and proved) before the call as the one its
  // transaction begins on, where the call has not begun one yet; it serves
  // only a call to its own database.
  void KeepConnection(std::unique_ptr<DbConnection> c);

 private:
  template <typename F>
  auto completed(F&& f) -> decltype(f());
  // The access of the call about to be served; its transaction follows it.
  void beginCall(TCallAccess access) { access_ = access; }
  // Connection(), with the read of ConnectionReading when given.
  DbConnection& connection(const QString* read, DbValue* readValue);
  // Opens c when needed (a client connection for DbAccess::Client) and
  // begins its transaction; a lost connection is opened again once. read,
  // when given, is read in the transaction as it begins, into readValue.
  void beginOn(std::unique_ptr<DbConnection>& c, DbTransactionMode mode, DbAccess access, const QString* read = nullptr,
               DbValue* readValue = nullptr);
  DbConnection& readOnly(bool unconfined);
  // The read scope of a client connection about to begin its transaction.
  void applyReadScope(DbConnection& c);
  DbServer& server_;
  QString defaultDatabase_;
  QString database_;
  std::unique_ptr<DbConnection> conn_;
  std::unique_ptr<DbConnection> roConn_;
  // The read-only connection's scope: unconfined, and set for this call.
  bool roUnconfined_ = false;
  bool roScoped_ = false;
  bool roUsed_ = false;  // by the call being served
  // The caller of the call (SetCaller), and the caller and read scope whose
  // state the read-only connection may hold (roHeldOn_: that connection);
  // empty: none.
  QByteArray caller_;
  QByteArray roHeldBy_;
  const DbConnection* roHeldOn_ = nullptr;
  bool connUsed_ = false;
  bool completed_ = false;
  TCallAccess access_ = TCallAccess::Writes;
  std::vector<std::unique_ptr<TDataSetProvider>> providers_;
  std::mutex callLock_;
};
