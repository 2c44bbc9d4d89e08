#include "platform/data/ServerModule.h"

#include "platform/data/CallBudget.h"
#include "platform/data/Provider.h"
#include "platform/data/Resolver.h"
#include "platform/db/DbBeginReading.h"
#include "platform/db/DbError.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/DbServer.h"

#include <algorithm>

TCallAccess CallKindAccess(TCallKind kind) {
  switch (kind) {
    case TCallKind::GetRecords:        // the rows of a definition or of free SQL
    case TCallKind::RowRequest:        // rows read again by their keys
    case TCallKind::GetParams:
    case TCallKind::GetProviderNames:
      return TCallAccess::Reads;
    case TCallKind::ApplyUpdates:
    case TCallKind::Execute:
    case TCallKind::DataRequest:       // by the request: DataRequestAccess
      return TCallAccess::Writes;
  }
  return TCallAccess::Writes;
}

namespace {
// Every module of the program, for a sweep of the connections they keep.
std::mutex& liveModulesLock() {
  static std::mutex m;
  return m;
}
std::vector<TServerModule*>& liveModules() {
  static std::vector<TServerModule*> v;
  return v;
}
}  // namespace

TServerModule::TServerModule(DbServer& server, const QString& defaultDatabase)
    : server_(server), defaultDatabase_(defaultDatabase) {
  std::lock_guard<std::mutex> l(liveModulesLock());
  liveModules().push_back(this);
}

TServerModule::~TServerModule() {
  {
    std::lock_guard<std::mutex> l(liveModulesLock());
    auto& v = liveModules();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  try {
    Deactivate();
  } catch (...) {
  }
}

TDataSetProvider* TServerModule::AddProvider(std::unique_ptr<TDataSetProvider> provider) {
  if (!provider || provider->Name.isEmpty())
    throw EAppServerError(QStringLiteral("Sys Error: TServerModule.AddProvider - a provider needs a name"));
  if (FindProvider(provider->Name))
    throw EAppServerError(
        QStringLiteral("Sys Error: TServerModule.AddProvider - duplicate provider %1").arg(provider->Name));
  provider->module_ = this;
  providers_.push_back(std::move(provider));
  return providers_.back().get();
}

TDataSetProvider* TServerModule::FindProvider(const QString& name) const {
  for (auto& p : providers_)
    if (p->Name.compare(name, Qt::CaseInsensitive) == 0)
      return p.get();
  return nullptr;
}

TDataSetProvider& TServerModule::ProviderByName(const QString& name) const {
  TDataSetProvider* p = FindProvider(name);
  if (!p)
    throw EAppServerError(QString::fromLatin1(SProviderNotExported).replace(QLatin1String("%s"), name));
  return *p;
}

void TServerModule::SelectDatabase(const QString& name) {
  if (name.isEmpty() || name == CurrentDatabase())
    return;
  if (connUsed_)
    throw EAppServerError(
        QStringLiteral("Sys Error: TServerModule.SelectDatabase - the call already works in %1").arg(CurrentDatabase()));
  database_ = name;
}

QString TServerModule::CurrentDatabase() const { return database_.isEmpty() ? defaultDatabase_ : database_; }

// Opens c on db where it is missing, lost or on another database, and
// begins its transaction. A connection that died while idle (its session
// ended by the server, the server restarted) shows it only when the BEGIN
// fails; the call has done nothing yet then, so it gets one fresh
// connection. A second failure is the call's error.
void TServerModule::beginOn(std::unique_ptr<DbConnection>& c, DbTransactionMode mode, DbAccess access,
                            const QString* read, DbValue* readValue) {
  const QString db = CurrentDatabase();
  if (c && (c->databaseName() != db || c->connectionLost()))
    c.reset();
  for (int attempt = 0;; ++attempt) {
    if (!c)
      c = server_.open(db, access);
    c->setCommandTimeout(CommandTimeout);
    // A writer waits for its turn through most of the call's time, and
    // keeps the rest to answer with the lock time-out.
    if (CallBudget::Active()) {
      const int left = CallBudget::StatementTimeoutMs(0);
      c->setWriteWaitMs(left - std::min(left / 10, 2000));
    } else {
      c->setWriteWaitMs(-1);
    }
    try {
      if (access == DbAccess::Client)
        applyReadScope(*c);
      if (read)
        *readValue = DbBeginTransactionReading(*c, *read, mode);
      else
        c->beginTransaction(mode);
      return;
    } catch (const EDbError& e) {
      if (e.Kind != DbErrorKind::Connection)
        throw;
      c.reset();
      if (attempt > 0)
        throw;
    }
  }
}

DbConnection& TServerModule::Connection() { return connection(nullptr, nullptr); }

DbConnection& TServerModule::ConnectionReading(const QString& sql, DbValue& value) { return connection(&sql, &value); }

DbConnection& TServerModule::connection(const QString* read, DbValue* readValue) {
  if (conn_ && (conn_->databaseName() != CurrentDatabase() || conn_->inTransaction() != connUsed_))
    conn_.reset();  // another database, or a connection left in a doubtful state
  bool readDone = false;
  if (!connUsed_ || !conn_) {
    beginOn(conn_, access_ == TCallAccess::Reads ? DbTransactionMode::ReadOnly : DbTransactionMode::ReadWrite,
            DbAccess::Server, read, readValue);
    readDone = read != nullptr;
    connUsed_ = true;
    completed_ = false;
  }
  conn_->setCommandTimeout(CommandTimeout);
  if (read && !readDone)
    *readValue = conn_->scalar(*read);
  return *conn_;
}

DbConnection& TServerModule::ReadOnlyConnection() { return readOnly(false); }

DbConnection& TServerModule::UnconfinedReadOnlyConnection() { return readOnly(true); }

DbConnection& TServerModule::readOnly(bool unconfined) {
  if (roConn_ && roConn_->databaseName() != CurrentDatabase())
    roConn_.reset();
  roUsed_ = true;
  // The other scope within the same call: the read transaction starts over
  // (it wrote nothing).
  if (roConn_ && roConn_->inTransaction() && roUnconfined_ != unconfined)
    roConn_->rollback();
  if (!roConn_ || !roConn_->inTransaction()) {
    roUnconfined_ = unconfined;
    beginOn(roConn_, DbTransactionMode::ReadOnly, DbAccess::Client);
  }
  roConn_->setCommandTimeout(CommandTimeout);
  return *roConn_;
}

void TServerModule::FillReadScope(DbReadScope&) {}

namespace {

// The caller and every value of his read scope, as one text.
QByteArray holderOf(const QByteArray& caller, const DbReadScope& scope) {
  if (caller.isEmpty())
    return {};
  QByteArray out = caller;
  out += scope.isUnconfined() ? "|*" : "|";
  const auto& entries = scope.entries();
  for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
    const DbReadScope::Entry& e = it.value();
    out += '|' + it.key().toUtf8() + (e.All ? ":*" : ":");
    for (qint64 v : e.Values)
      out += QByteArray::number(v) + ',';
    if (e.HasRange)
      out += QByteArray::number(e.From, 'g', 17) + '-' + QByteArray::number(e.To, 'g', 17);
  }
  return out;
}

}  // namespace

void TServerModule::applyReadScope(DbConnection& c) {
  DbReadScope scope;
  if (roUnconfined_)
    scope = DbReadScope::unconfined();
  else
    FillReadScope(scope);
  // What an earlier call left on the session is its caller's: kept for the
  // same caller under the same scope, forgotten before anyone else's.
  const QByteArray holder = holderOf(caller_, scope);
  if (roHeldOn_ == &c && !roHeldBy_.isEmpty() && roHeldBy_ != holder)
    c.discardSessionState();
  roHeldBy_ = holder;
  roHeldOn_ = &c;
  roScoped_ = true;
  DbApplyReadScope(c, scope);
}

bool TServerModule::IsInTransaction() const { return conn_ && conn_->inTransaction(); }

void TServerModule::Activate() {
  database_.clear();
  caller_.clear();
  connUsed_ = false;
  completed_ = false;
  access_ = TCallAccess::Writes;
}

TCallAccess TServerModule::DataRequestAccess(const QString&, const QVariant&) const { return TCallAccess::Writes; }

TCallAccess TServerModule::XMLRequestAccess(const QString& ProviderName, const TDOMDocument& Request,
                                            const TXMLRequestWriter& WireText) const {
  return DataRequestAccess(ProviderName, WireText(Request));
}

void TServerModule::Deactivate() {
  auto end = [](std::unique_ptr<DbConnection>& c) {
    if (!c)
      return;
    if (c->inTransaction()) {
      DropWriteChecks(*c);
      try {
        c->rollback();
      } catch (const EDbError&) {
        c.reset();  // unusable: the next call opens a fresh one
        return;
      }
    }
    // A connection the server ended is dropped whatever state it was left
    // in; kept, every later call would fail on it.
    if (c->connectionLost())
      c.reset();
  };
  end(conn_);
  end(roConn_);
  // What the call's scope granted ends with it.
  if (roConn_ && roScoped_) {
    try {
      DbClearReadScope(*roConn_);
    } catch (const EDbError&) {
      roConn_.reset();  // the next call opens a fresh one, which reads nothing until its scope is set
    }
  }
  roScoped_ = false;
  if (roUsed_ && roConn_) {
    // An unknown caller's state goes now; a known one's when another
    // caller comes (applyReadScope).
    if (roHeldBy_.isEmpty() || roHeldOn_ != roConn_.get()) {
      try {
        roConn_->discardSessionState();
      } catch (const EDbError&) {
        roConn_.reset();
      }
      roHeldBy_.clear();
    }
    if (roConn_ && roConn_->connectionLost())
      roConn_.reset();
  }
  if (!roConn_)
    roHeldBy_.clear();
  roUsed_ = false;
  caller_.clear();
  connUsed_ = false;
  database_.clear();
  access_ = TCallAccess::Writes;
}

void TServerModule::CompleteTransaction(bool success) {
  if (!connUsed_) {
    completed_ = true;
    return;
  }
  connUsed_ = false;
  completed_ = true;
  if (!conn_ || !conn_->inTransaction())
    return;
  const auto rollback = [this] {
    DropWriteChecks(*conn_);
    try {
      conn_->rollback();
    } catch (const EDbError&) {
      conn_.reset();
    }
  };
  if (!success) {
    rollback();
    return;
  }
  try {
    // What the call wrote through the rules is judged as a whole before it
    // is kept, whichever step wrote it (a provider's apply has judged its
    // own already; a numbered request's handler leaves its checks here).
    RunWriteChecks(*conn_);
    if (OnBeforeCommit && !conn_->isReadOnlyTransaction())
      OnBeforeCommit(*this);
  } catch (...) {
    rollback();
    throw;
  }
  conn_->commit();
}

void TServerModule::CloseIdleConnections() {
  if (!connUsed_)
    conn_.reset();
  if (!roUsed_)
    roConn_.reset();
}

void TServerModule::CloseOthersIdleConnectionsTo(const QString& database) {
  const auto to = [&](const std::unique_ptr<DbConnection>& c) {
    return c && c->databaseName().compare(database, Qt::CaseInsensitive) == 0;
  };
  std::lock_guard<std::mutex> l(liveModulesLock());
  for (TServerModule* m : liveModules()) {
    if (m == this)
      continue;
    // Its host holds the lock across a whole call: a module it cannot take
    // now is serving one.
    std::unique_lock<std::mutex> idle(m->callLock_, std::try_to_lock);
    if (!idle.owns_lock())
      continue;
    if (to(m->conn_))
      m->conn_.reset();
    if (to(m->roConn_)) {
      m->roConn_.reset();
      m->roHeldBy_.clear();
      m->roHeldOn_ = nullptr;
    }
  }
}

bool TServerModule::KeepsConnectionTo(const QString& database) const {
  return conn_ && conn_->databaseName() == database && !conn_->connectionLost();
}

void TServerModule::KeepConnection(std::unique_ptr<DbConnection> c) {
  if (c && !connUsed_)
    conn_ = std::move(c);
}

void TServerModule::CloseConnections() {
  Deactivate();
  conn_.reset();
  roConn_.reset();
}

template <typename F>
auto TServerModule::completed(F&& f) -> decltype(f()) {
  try {
    if constexpr (std::is_void_v<decltype(f())>) {
      f();
      CompleteTransaction(true);
    } else {
      auto r = f();
      CompleteTransaction(true);
      return r;
    }
  } catch (...) {
    CompleteTransaction(false);
    throw;
  }
}

QByteArray TServerModule::AS_GetRecords(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                        const QString& CommandText, QByteArray& Params, QString& OwnerData) {
  beginCall(CallKindAccess(TCallKind::GetRecords));
  return completed(
      [&] { return ProviderByName(ProviderName).GetRecords(Count, RecsOut, Options, CommandText, Params, OwnerData); });
}

TPacketTable TServerModule::AS_GetRecordsTable(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                               const QString& CommandText, QByteArray& Params, QString& OwnerData) {
  beginCall(CallKindAccess(TCallKind::GetRecords));
  return completed([&] {
    return ProviderByName(ProviderName).GetRecordsTable(Count, RecsOut, Options, CommandText, Params, OwnerData);
  });
}

QByteArray TServerModule::AS_ApplyUpdates(const QString& ProviderName, const QByteArray& Delta, int MaxErrors,
                                          int& ErrorCount, QString& OwnerData) {
  beginCall(CallKindAccess(TCallKind::ApplyUpdates));
  ErrorCount = 0;
  QByteArray result;
  try {
    result = ProviderByName(ProviderName).ApplyUpdates(Delta, MaxErrors, ErrorCount, OwnerData);
  } catch (...) {
    CompleteTransaction(false);
    throw;
  }
  CompleteTransaction(MaxErrors == -1 || ErrorCount <= MaxErrors);
  return result;
}

QVariant TServerModule::AS_DataRequest(const QString& ProviderName, const QVariant& Data) {
  beginCall(DataRequestAccess(ProviderName, Data));
  return ProviderByName(ProviderName).DataRequest(Data);
}

QVariant TServerModule::AS_DataRequestXML(const QString& ProviderName, TDOMDocument& Request,
                                          const TXMLRequestWriter& WireText, TDOMDocument& Reply, bool& InReply) {
  InReply = false;
  beginCall(XMLRequestAccess(ProviderName, Request, WireText));
  return ProviderByName(ProviderName).DataRequestXML(Request, WireText, Reply, InReply);
}

QByteArray TServerModule::AS_RowRequest(const QString& ProviderName, const QByteArray& Row, int RequestType,
                                        QString& OwnerData) {
  beginCall(CallKindAccess(TCallKind::RowRequest));
  return completed([&] { return ProviderByName(ProviderName).RowRequest(Row, RequestType, OwnerData); });
}

QByteArray TServerModule::AS_GetParams(const QString& ProviderName, QString& OwnerData) {
  beginCall(CallKindAccess(TCallKind::GetParams));
  return completed([&] { return ProviderByName(ProviderName).GetParams(OwnerData); });
}

void TServerModule::AS_Execute(const QString& ProviderName, const QString& CommandText, QByteArray& Params,
                               QString& OwnerData) {
  beginCall(CallKindAccess(TCallKind::Execute));
  completed([&] { ProviderByName(ProviderName).Execute(CommandText, Params, OwnerData); });
}

QStringList TServerModule::AS_GetProviderNames() {
  beginCall(CallKindAccess(TCallKind::GetProviderNames));
  QStringList names;
  for (auto& p : providers_)
    names << p->Name;
  return names;
}
