#include "platform/net/AppServerEndpoint.h"

#include "platform/data/ServerModule.h"
#include "platform/net/AuthPool.h"
#include "platform/net/GuardedHttpServer.h"
#include "platform/net/LoginThrottle.h"
#include "platform/net/ServerLog.h"
#include "platform/net/WireFormat.h"

#include <httplib.h>
#include <sodium.h>

#include <QHostAddress>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <strings.h>
#include <sys/socket.h>
#include <thread>
#include <unordered_map>

namespace {

thread_local const TServerCaller* tCurrentCaller = nullptr;

using Clock = std::chrono::steady_clock;

constexpr size_t TokenBytes = 32;

// One login: the account, shared by every token joined to it. It ends when
// its last token goes, when it was idle, or when its client is gone.
struct Session {
  TServerCaller Caller;
  std::string Addr;  // of the login: its tokens serve from this address only
  Clock::time_point Created;
  Clock::time_point LastCall;  // an application-server call: the idle limit
  Clock::time_point LastSign;  // a call, a keep-alive, a connection closing: the grace
  int Tokens = 0;
  int Open = 0;  // tokens on an open connection
};

// A token of a session: the login's or a joined one. It serves on one
// connection at a time, the last one it came on while that is open.
struct Binding {
  std::shared_ptr<Session> Of;
  uint64_t Connection = 0;  // the open connection it is on; 0: none
  Clock::time_point Used;
};

// The call as read from the wire, before a module is taken.
struct Call {
  TWireCall Kind{};
  QString Provider, CommandText, OwnerData;
  int Count = 0, Options = 0, MaxErrors = 0, RequestType = 0;
  QByteArray Params, Payload;
  QVariant Data;
};

Call readCall(TWireReader& in, TWireCall kind) {
  Call c;
  c.Kind = kind;
  switch (kind) {
    case TWireCall::GetRecords:
      c.Provider = in.str();
      c.Count = in.i32();
      c.Options = in.i32();
      c.CommandText = in.str();
      c.Params = in.bytes();
      c.OwnerData = in.str();
      break;
    case TWireCall::ApplyUpdates:
      c.Provider = in.str();
      c.Payload = in.bytes();
      c.MaxErrors = in.i32();
      c.OwnerData = in.str();
      break;
    case TWireCall::DataRequest:
      c.Provider = in.str();
      c.Data = in.variant();
      break;
    case TWireCall::RowRequest:
      c.Provider = in.str();
      c.Payload = in.bytes();
      c.RequestType = in.i32();
      c.OwnerData = in.str();
      break;
    case TWireCall::GetParams:
      c.Provider = in.str();
      c.OwnerData = in.str();
      break;
    case TWireCall::Execute:
      c.Provider = in.str();
      c.CommandText = in.str();
      c.Params = in.bytes();
      c.OwnerData = in.str();
      break;
    case TWireCall::GetProviderNames:
    case TWireCall::Logout:
    case TWireCall::Join:
    case TWireCall::KeepAlive:
      break;
    default:
      throw EWireError(QStringLiteral("Sys Error: malformed application-server message (call kind)"));
  }
  in.end();
  return c;
}

void serveCall(TServerModule& m, Call& c, TWireWriter& out) {
  switch (c.Kind) {
    case TWireCall::GetRecords: {
      int recs = 0;
      QByteArray data = m.AS_GetRecords(c.Provider, c.Count, recs, c.Options, c.CommandText, c.Params, c.OwnerData);
      out.u8(uint8_t(TWireStatus::Ok));
      out.bytes(data);
      out.i32(recs);
      out.bytes(c.Params);
      out.str(c.OwnerData);
      break;
    }
    case TWireCall::ApplyUpdates: {
      int errors = 0;
      QByteArray res = m.AS_ApplyUpdates(c.Provider, c.Payload, c.MaxErrors, errors, c.OwnerData);
      out.u8(uint8_t(TWireStatus::Ok));
      out.bytes(res);
      out.i32(errors);
      out.str(c.OwnerData);
      break;
    }
    case TWireCall::DataRequest: {
      QVariant v = m.AS_DataRequest(c.Provider, c.Data);
      out.u8(uint8_t(TWireStatus::Ok));
      out.variant(v);
      break;
    }
    case TWireCall::RowRequest: {
      QByteArray res = m.AS_RowRequest(c.Provider, c.Payload, c.RequestType, c.OwnerData);
      out.u8(uint8_t(TWireStatus::Ok));
      out.bytes(res);
      out.str(c.OwnerData);
      break;
    }
    case TWireCall::GetParams: {
      QByteArray res = m.AS_GetParams(c.Provider, c.OwnerData);
      out.u8(uint8_t(TWireStatus::Ok));
      out.bytes(res);
      out.str(c.OwnerData);
      break;
    }
    case TWireCall::Execute:
      m.AS_Execute(c.Provider, c.CommandText, c.Params, c.OwnerData);
      out.u8(uint8_t(TWireStatus::Ok));
      out.bytes(c.Params);
      out.str(c.OwnerData);
      break;
    case TWireCall::GetProviderNames: {
      QStringList names = m.AS_GetProviderNames();
      out.u8(uint8_t(TWireStatus::Ok));
      out.strList(names);
      break;
    }
    default:
      break;
  }
}

QByteArray statusAnswer(TWireStatus status, const QString& message) {
  TWireWriter w(true);
  w.u8(uint8_t(status));
  w.str(message);
  return w.data();
}

void wipe(QString& s) {
  if (!s.isEmpty())
    sodium_memzero(s.data(), size_t(s.size()) * sizeof(QChar));
  s.clear();
}

}  // namespace

// ---- the pool of server modules ----

class TModulePool {
 public:
  void Fill(const TServerModuleFactory& factory, int size) {
    for (int i = 0; i < size; ++i) {
      all_.push_back(factory());
      if (!all_.back())
        throw EAppServerError(QStringLiteral("Sys Error: TAppServerEndpoint - the module factory made no module"));
      free_.push_back(all_.back().get());
    }
  }
  // A free module, waiting at most timeout; null when none became free.
  // Writers leave a quarter of the pool (one module at least) to calls that
  // only read: a writer may wait long for its turn at the database, and the
  // readers must not wait behind it for a module.
  TServerModule* Acquire(std::chrono::seconds timeout, TCallAccess access) {
    std::unique_lock<std::mutex> l(lock_);
    const size_t keep = access == TCallAccess::Writes && all_.size() > 1 ? std::max<size_t>(1, all_.size() / 4) : 0;
    if (!cv_.wait_for(l, timeout, [&] { return free_.size() > keep; }))
      return nullptr;
    TServerModule* m = free_.back();
    free_.pop_back();
    return m;
  }
  void Release(TServerModule* m) {
    {
      std::lock_guard<std::mutex> l(lock_);
      free_.push_back(m);
    }
    cv_.notify_all();  // readers and writers wait on different conditions
  }
  // What a call does, as the pool's modules judge it (alike, whichever).
  TCallAccess AccessOf(const Call& call) const {
    switch (call.Kind) {
      case TWireCall::GetRecords: return CallKindAccess(TCallKind::GetRecords);
      case TWireCall::RowRequest: return CallKindAccess(TCallKind::RowRequest);
      case TWireCall::GetParams: return CallKindAccess(TCallKind::GetParams);
      case TWireCall::GetProviderNames: return CallKindAccess(TCallKind::GetProviderNames);
      case TWireCall::DataRequest:
        return all_.empty() ? TCallAccess::Writes : all_.front()->DataRequestAccess(call.Provider, call.Data);
      default: return TCallAccess::Writes;
    }
  }
  void Clear() {
    std::lock_guard<std::mutex> l(lock_);
    free_.clear();
    all_.clear();
  }

 private:
  std::mutex lock_;
  std::condition_variable cv_;
  std::vector<std::unique_ptr<TServerModule>> all_;
  std::vector<TServerModule*> free_;
};

struct TAppServerEndpoint::Impl {
  TEndpointConfig Config;
  TServerModuleFactory Factory;
  TAuthenticator Authenticator;
  TAppServerEndpoint* Owner = nullptr;
  std::unique_ptr<httplib::Server> Http;
  std::thread Listener;
  int BoundPort = -1;
  int ListenSocket = -1;
  TModulePool Pool;
  mutable std::mutex SessionLock;
  std::unordered_map<std::string, Binding> Bindings;  // by token
  std::unordered_map<uint64_t, std::string> OnConnection;  // open connection: the token it carries
  int LiveSessions = 0;
  std::unique_ptr<TLoginThrottle> Throttle;
  std::unique_ptr<TAuthPool> Auth;
  std::mutex ReportLock;
  Clock::time_point LastHeldBackReport;
  // Ends the sessions whose clients are gone and writes the counts, on a
  // thread of its own.
  std::thread Sweeper;
  std::mutex SweepLock;
  std::condition_variable SweepWake;
  bool Stopping = false;

  QByteArray Serve(const QByteArray& body, const std::string& addr, uint64_t connection);
  QByteArray Login(const QString& user, QString& password, const std::string& addr, uint64_t connection);
  QByteArray Join(const QByteArray& secret, const std::string& addr, uint64_t connection);
  // The caller of a token shown on a connection; false when the token is
  // not a live session's from this address. A call counts as use, a
  // keep-alive only as a sign of life.
  enum class Use { Call, KeepAlive };
  bool CheckSession(const QByteArray& token, const std::string& addr, uint64_t connection, Use use,
                    TServerCaller& caller);
  void ConnectionClosed(uint64_t connection);
  void Sweep();
  void SweepLoop();
  // Tells the connection's gate whether it carries a session's token.
  void MarkAuthenticated(uint64_t connection, bool yes);

  // Under SessionLock; the names of the sessions ended go to ended.
  using Ended = std::vector<QByteArray>;
  using BindingIt = std::unordered_map<std::string, Binding>::iterator;
  void Attach(BindingIt it, uint64_t connection);
  void Detach(Binding& b);
  void Drop(BindingIt it, Ended& ended);
  void DropSession(const Session* session, Ended& ended);
  // The token the connection carries, if any, goes.
  void DropCarried(uint64_t connection, Ended& ended);
  // Sessions idle too long, or whose client is gone for the grace time.
  void PurgeGone(Ended& ended);
  bool Gone(const Session& s, Clock::time_point now) const;
  void MakeRoomFor(const TServerCaller& caller, uint64_t connection, Ended& ended);
  // The token of the session unused longest whose connection has closed,
  // other than keep; Bindings.end() when every other one is on an open
  // connection.
  BindingIt OldestClosed(const Session* session, const std::string& keep);
  // A new random token of the session on the connection (the session has
  // room for it).
  std::string Bind(const std::shared_ptr<Session>& session, uint64_t connection);
  // Outside SessionLock.
  void Report(const Ended& ended);
  // One line per address for the attempts held back since the last one,
  // at most every few seconds (or now, when forced).
  void ReportHeldBack(Clock::time_point now, bool force = false);
};

namespace {

QByteArray tokenAnswer(std::string& token) {
  TWireWriter w(true);
  w.u8(uint8_t(TWireStatus::Ok));
  w.bytes(QByteArray(token.data(), qsizetype(token.size())));
  sodium_memzero(token.data(), token.size());
  return w.data();
}

}  // namespace

void TAppServerEndpoint::Impl::Attach(BindingIt it, uint64_t connection) {
  Binding& b = it->second;
  if (b.Connection == connection)
    return;
  Detach(b);
  // A connection carries one token at a time: the one it carried before
  // stays valid, off this connection.
  auto carried = OnConnection.find(connection);
  if (carried != OnConnection.end()) {
    auto other = Bindings.find(carried->second);
    if (other != Bindings.end())
      Detach(other->second);
  }
  b.Connection = connection;
  OnConnection[connection] = it->first;
  ++b.Of->Open;
  MarkAuthenticated(connection, true);
}

// The gate caps connections without a session only: one that carries a
// token is let through. Not once the server is going (Http is then null,
// and its connections close).
void TAppServerEndpoint::Impl::MarkAuthenticated(uint64_t connection, bool yes) {
  if (Http && connection != 0)
    GuardedSetAuthenticated(*Http, connection, yes);
}

void TAppServerEndpoint::Impl::Detach(Binding& b) {
  if (b.Connection == 0)
    return;
  OnConnection.erase(b.Connection);
  MarkAuthenticated(b.Connection, false);
  b.Connection = 0;
  --b.Of->Open;
  b.Of->LastSign = Clock::now();
}

void TAppServerEndpoint::Impl::Drop(BindingIt it, Ended& ended) {
  Detach(it->second);
  std::shared_ptr<Session> s = std::move(it->second.Of);
  Bindings.erase(it);
  if (--s->Tokens == 0) {
    ended.push_back(s->Caller.SessionId);
    --LiveSessions;
  }
}

void TAppServerEndpoint::Impl::DropSession(const Session* session, Ended& ended) {
  for (auto it = Bindings.begin(); it != Bindings.end();) {
    auto next = std::next(it);
    if (it->second.Of.get() == session)
      Drop(it, ended);
    it = next;
  }
}

void TAppServerEndpoint::Impl::DropCarried(uint64_t connection, Ended& ended) {
  auto carried = OnConnection.find(connection);
  if (carried == OnConnection.end())
    return;
  auto it = Bindings.find(carried->second);
  if (it != Bindings.end())
    Drop(it, ended);
}

bool TAppServerEndpoint::Impl::Gone(const Session& s, Clock::time_point now) const {
  if (s.LastCall < now - std::chrono::minutes(Config.SessionIdleMinutes))
    return true;
  return s.Open == 0 && s.LastSign < now - std::chrono::seconds(std::max(1, Config.SessionGraceSeconds));
}

void TAppServerEndpoint::Impl::PurgeGone(Ended& ended) {
  const auto now = Clock::now();
  std::vector<const Session*> gone;
  for (const auto& [token, b] : Bindings)
    if (Gone(*b.Of, now) && std::find(gone.begin(), gone.end(), b.Of.get()) == gone.end())
      gone.push_back(b.Of.get());
  for (const Session* s : gone)
    DropSession(s, ended);
}

// A new login on a connection ends the token that connection carried; an
// account past its share of sessions loses its oldest, every token of it.
void TAppServerEndpoint::Impl::MakeRoomFor(const TServerCaller& caller, uint64_t connection, Ended& ended) {
  DropCarried(connection, ended);
  std::vector<std::shared_ptr<Session>> own;
  for (const auto& [token, b] : Bindings)
    if (b.Of->Caller.UserName == caller.UserName && std::find(own.begin(), own.end(), b.Of) == own.end())
      own.push_back(b.Of);
  const size_t keep = size_t(std::max(1, Config.MaxSessionsPerAccount)) - 1;
  if (own.size() <= keep)
    return;
  std::sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return a->Created < b->Created; });
  for (size_t i = 0; i + keep < own.size(); ++i)
    DropSession(own[i].get(), ended);
}

TAppServerEndpoint::Impl::BindingIt TAppServerEndpoint::Impl::OldestClosed(const Session* session, const std::string& keep) {
  BindingIt oldest = Bindings.end();
  for (auto it = Bindings.begin(); it != Bindings.end(); ++it)
    if (it->second.Of.get() == session && it->second.Connection == 0 && it->first != keep &&
        (oldest == Bindings.end() || it->second.Used < oldest->second.Used))
      oldest = it;
  return oldest;
}

std::string TAppServerEndpoint::Impl::Bind(const std::shared_ptr<Session>& session, uint64_t connection) {
  std::string token(TokenBytes, '\0');
  randombytes_buf(token.data(), token.size());
  auto it = Bindings.emplace(token, Binding{session, 0, Clock::now()}).first;
  ++session->Tokens;
  Attach(it, connection);
  return token;
}

void TAppServerEndpoint::Impl::Report(const Ended& ended) {
  if (!Owner->OnSessionEnded)
    return;
  for (const QByteArray& id : ended) {
    try {
      Owner->OnSessionEnded(id);
    } catch (const std::exception& e) {
      ServerLog("ending the sessions of a connection failed: %s", e.what());
    }
  }
}

void TAppServerEndpoint::Impl::ReportHeldBack(Clock::time_point now, bool force) {
  {
    std::lock_guard<std::mutex> l(ReportLock);
    if (!force && now - LastHeldBackReport < std::chrono::seconds(10))
      return;
    LastHeldBackReport = now;
  }
  for (const auto& [addr, count] : Throttle->TakeHeldBack())
    ServerLog("%lld login attempts from %s held back after wrong passwords", count, addr.c_str());
}

namespace {

// One check of a password, owned by the check's thread and its waiter
// together: a waiter that gave up leaves it to the thread.
struct AuthJob {
  QString User, Password, Peer, Reason;
  std::optional<TServerCaller> Caller;
  ~AuthJob() { wipe(Password); }
};

}  // namespace

QByteArray TAppServerEndpoint::Impl::Login(const QString& user, QString& password, const std::string& addr,
                                           uint64_t connection) {
  const auto now = Clock::now();
  ReportHeldBack(now);
  const bool plausible = !user.isEmpty() && user.size() <= 64 && password.size() <= 1024 && Authenticator;
  // Held back: refused unchecked, and counted rather than logged.
  if (plausible && !Throttle->Allowed(addr, user, now)) {
    wipe(password);
    return statusAnswer(TWireStatus::AuthRefused, QString::fromUtf8(SAuthRefused));
  }
  QString reason = QStringLiteral("account name or password not acceptable");
  std::optional<TServerCaller> caller;
  if (plausible) {
    auto job = std::make_shared<AuthJob>();
    job->User = user;
    job->Password = password;
    job->Peer = QString::fromStdString(addr);
    const TAuthenticator check = Authenticator;
    const bool done = Auth->Run(
        addr,
        [job, check] {
          job->Caller = check(job->User, job->Password, job->Peer, job->Reason);
          wipe(job->Password);
        },
        std::chrono::seconds(Config.RequestTimeOut));
    wipe(password);
    if (!done) {
      ServerLog("login of \"%s\" from %s not checked: the password checks are busy", ServerLogText(user).constData(),
                addr.c_str());
      return statusAnswer(TWireStatus::Busy, QString::fromUtf8(SServerBusy));
    }
    caller = job->Caller;
    reason = job->Reason;
    if (caller)
      Throttle->Succeeded(addr, user);
    else
      Throttle->Failed(addr, user, Clock::now());
  }
  wipe(password);
  if (!caller) {
    ServerLog("login of \"%s\" from %s refused: %s", ServerLogText(user).constData(), addr.c_str(),
              reason.toUtf8().constData());
    return statusAnswer(TWireStatus::AuthRefused, QString::fromUtf8(SAuthRefused));
  }
  // The session's name is random and apart from its tokens: none of them
  // gives another away.
  caller->SessionId = QByteArray(16, '\0');
  randombytes_buf(caller->SessionId.data(), size_t(caller->SessionId.size()));
  Ended ended;
  std::string token;
  {
    std::lock_guard<std::mutex> l(SessionLock);
    PurgeGone(ended);
    MakeRoomFor(*caller, connection, ended);
    if (LiveSessions < Config.MaxSessions) {
      const auto now = Clock::now();
      auto session = std::make_shared<Session>(Session{*caller, addr, now, now, now, 0, 0});
      token = Bind(session, connection);
      ++LiveSessions;
    }
  }
  Report(ended);
  if (token.empty())
    return statusAnswer(TWireStatus::Busy, QString::fromUtf8(SServerBusy));
  return tokenAnswer(token);
}

// The secret is a token of the session, so only its holder joins; it must
// come from the session's address, on a connection that does not carry the
// secret itself. The new connection gets a token of its own and exactly the
// session's caller. Nothing changes when the join is refused: the token the
// joining connection carried stays.
QByteArray TAppServerEndpoint::Impl::Join(const QByteArray& secret, const std::string& addr, uint64_t connection) {
  Ended ended;
  std::string token;
  bool full = false;
  {
    std::lock_guard<std::mutex> l(SessionLock);
    PurgeGone(ended);
    const std::string key = size_t(secret.size()) == TokenBytes ? std::string(secret.constData(), TokenBytes) : std::string();
    auto it = key.empty() ? Bindings.end() : Bindings.find(key);
    const bool valid = it != Bindings.end() && it->second.Of->Addr == addr && it->second.Connection != connection;
    if (valid) {
      std::shared_ptr<Session> session = it->second.Of;
      // The token this connection carries goes with the join; one of the
      // same session frees its place.
      auto carried = OnConnection.find(connection);
      std::string carriedToken = carried != OnConnection.end() ? carried->second : std::string();
      auto carriedIt = carriedToken.empty() ? Bindings.end() : Bindings.find(carriedToken);
      const bool freesOne = carriedIt != Bindings.end() && carriedIt->second.Of == session;
      BindingIt evict = Bindings.end();
      if (session->Tokens - (freesOne ? 1 : 0) >= std::max(1, Config.MaxConnectionsPerSession)) {
        evict = OldestClosed(session.get(), key);
        full = evict == Bindings.end();
      }
      if (!full) {
        if (evict != Bindings.end())
          Drop(evict, ended);
        DropCarried(connection, ended);
        token = Bind(session, connection);
      }
    }
  }
  Report(ended);
  if (full)
    return statusAnswer(TWireStatus::Busy, QString::fromUtf8(SServerBusy));
  if (token.empty()) {
    ServerLog("a join from %s refused: no such session of that address", addr.c_str());
    return statusAnswer(TWireStatus::AuthRefused, QString::fromUtf8(SJoinRefused));
  }
  return tokenAnswer(token);
}

bool TAppServerEndpoint::Impl::CheckSession(const QByteArray& token, const std::string& addr, uint64_t connection,
                                            Use use, TServerCaller& caller) {
  if (size_t(token.size()) != TokenBytes)
    return false;
  Ended ended;
  struct Later {
    Impl& d;
    Ended& e;
    ~Later() { d.Report(e); }
  } later{*this, ended};
  std::lock_guard<std::mutex> l(SessionLock);
  auto it = Bindings.find(std::string(token.constData(), size_t(token.size())));
  if (it == Bindings.end())
    return false;
  const auto now = Clock::now();
  if (Gone(*it->second.Of, now)) {
    DropSession(it->second.Of.get(), ended);
    return false;
  }
  // The token serves its session's address only, on whichever connection.
  if (it->second.Of->Addr != addr)
    return false;
  Attach(it, connection);
  Binding& b = it->second;
  b.Used = now;
  b.Of->LastSign = now;
  if (use == Use::Call)
    b.Of->LastCall = now;
  caller = b.Of->Caller;
  return true;
}

void TAppServerEndpoint::Impl::ConnectionClosed(uint64_t connection) {
  std::lock_guard<std::mutex> l(SessionLock);
  auto carried = OnConnection.find(connection);
  if (carried == OnConnection.end())
    return;
  auto it = Bindings.find(carried->second);
  if (it != Bindings.end())
    Detach(it->second);
  else
    OnConnection.erase(carried);
}

void TAppServerEndpoint::Impl::Sweep() {
  Ended ended;
  {
    std::lock_guard<std::mutex> l(SessionLock);
    PurgeGone(ended);
  }
  Report(ended);
  if (!ended.empty())
    ServerLog("%zu session(s) ended: idle, or their clients gone", ended.size());
}

// Wakes often enough to end a gone session soon after its grace time, and
// writes the counts at their interval.
void TAppServerEndpoint::Impl::SweepLoop() {
  const auto grace = std::chrono::seconds(std::max(1, Config.SessionGraceSeconds));
  const auto step = std::clamp<Clock::duration>(grace / 8, std::chrono::milliseconds(100), std::chrono::seconds(30));
  auto nextCount = Clock::now() + std::chrono::seconds(Config.CountLogSeconds);
  std::unique_lock<std::mutex> l(SweepLock);
  while (!SweepWake.wait_for(l, step, [&] { return Stopping; })) {
    l.unlock();
    Sweep();
    if (Config.CountLogSeconds > 0 && Clock::now() >= nextCount) {
      ServerLog("%s", Owner->CountsText().toUtf8().constData());
      nextCount = Clock::now() + std::chrono::seconds(Config.CountLogSeconds);
    }
    l.lock();
  }
}

QByteArray TAppServerEndpoint::Impl::Serve(const QByteArray& body, const std::string& addr, uint64_t connection) {
  try {
    TWireReader in(body, false);
    const TWireCall kind = TWireCall(in.u8());
    const QByteArray token = in.bytes();
    if (kind == TWireCall::Login) {
      QString user = in.str();
      QString password = in.str();
      in.end();
      return Login(user, password, addr, connection);
    }
    if (kind == TWireCall::Join) {
      in.end();
      return Join(token, addr, connection);
    }
    Call call = readCall(in, kind);
    TServerCaller caller;
    const Use use = kind == TWireCall::KeepAlive ? Use::KeepAlive : Use::Call;
    if (!CheckSession(token, addr, connection, use, caller))
      return statusAnswer(TWireStatus::AuthRefused, QString::fromUtf8(SSessionRefused));
    if (kind == TWireCall::KeepAlive)
      return statusAnswer(TWireStatus::Ok, QString());
    if (kind == TWireCall::Logout) {
      Ended ended;
      {
        std::lock_guard<std::mutex> l(SessionLock);
        auto it = Bindings.find(std::string(token.constData(), size_t(token.size())));
        if (it != Bindings.end())
          Drop(it, ended);
      }
      Report(ended);
      return statusAnswer(TWireStatus::Ok, QString());
    }
    TServerModule* module = Pool.Acquire(std::chrono::seconds(Config.RequestTimeOut), Pool.AccessOf(call));
    if (!module)
      return statusAnswer(TWireStatus::Busy, QString::fromUtf8(SServerBusy));
    struct Lease {
      TModulePool& p;
      TServerModule* m;
      ~Lease() { p.Release(m); }
    } lease{Pool, module};
    // Held across the call, as every host of a module does.
    std::lock_guard<std::mutex> busy(module->CallLock());
    TWireWriter out(true);
    auto run = [&] {
      TCallBudgetScope budget(Config.Limits, body.size());
      tCurrentCaller = &caller;
      struct Reset {
        ~Reset() { tCurrentCaller = nullptr; }
      } reset;
      module->Serve([&](TServerModule& m) { serveCall(m, call, out); });
    };
    if (Owner->RunAsCaller)
      Owner->RunAsCaller(caller, run);
    else
      run();
    return out.data();
  } catch (const Exception& e) {
    return statusAnswer(TWireStatus::Error, e.message());
  } catch (const std::exception& e) {
    return statusAnswer(TWireStatus::Error, QStringLiteral("Sys Error: %1").arg(QString::fromUtf8(e.what())));
  }
}

TAppServerEndpoint::TAppServerEndpoint(TEndpointConfig config, TServerModuleFactory factory,
                                       TAuthenticator authenticator)
    : d(std::make_unique<Impl>()) {
  d->Config = std::move(config);
  d->Factory = std::move(factory);
  d->Authenticator = std::move(authenticator);
  d->Owner = this;
  if (sodium_init() < 0)
    throw EAppServerError(QStringLiteral("Sys Error: libsodium could not be initialised"));
}

TAppServerEndpoint::~TAppServerEndpoint() { Stop(); }

bool TAppServerEndpoint::IsLoopback(const QString& address) {
  QString a = address.trimmed();
  if (a.startsWith(QLatin1Char('[')) && a.endsWith(QLatin1Char(']')))
    a = a.mid(1, a.size() - 2);
  if (a.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
    return true;
  QHostAddress h;
  return h.setAddress(a) && h.isLoopback();
}

void TAppServerEndpoint::Start() {
  if (d->Http)
    return;
  const TEndpointConfig& c = d->Config;
  if (!IsLoopback(c.ListenAddress) && (c.TlsCertificate.isEmpty() || c.TlsKey.isEmpty()))
    throw EAppServerError(
        QStringLiteral("Sys Error: a TLS certificate and key are required to listen on %1").arg(c.ListenAddress));
  THttpGuardConfig guard;
  guard.Threads = std::max(2, c.Threads);
  guard.RequestHeadSeconds = c.RequestHeadSeconds;
  guard.RequestReadSeconds = c.RequestReadSeconds;
  guard.KeepAliveSeconds = c.KeepAliveSeconds;
  guard.MaxConnectionsPerAddress = c.MaxConnectionsPerAddress;
  guard.MaxUnauthenticatedConnections = c.MaxUnauthenticatedConnections;
  Impl* closing = d.get();
  // A connection that closes gives back its place at once; its token stays
  // for the next connection of its client.
  guard.OnClosed = [closing](uint64_t connection) { closing->ConnectionClosed(connection); };
  d->Http = MakeGuardedHttpServer(guard, c.TlsCertificate, c.TlsKey);
  if (!d->Http->is_valid()) {
    d->Http.reset();
    throw EAppServerError(QStringLiteral("Sys Error: the TLS certificate %1 or key %2 cannot be used")
                              .arg(c.TlsCertificate, c.TlsKey));
  }
  d->Throttle = std::make_unique<TLoginThrottle>(std::chrono::milliseconds(c.LoginFailDelayMs),
                                                 std::chrono::milliseconds(c.LoginFailDelayMaxMs),
                                                 c.LoginFailuresPerAddress);
  // Each connection without a session has at most one check waiting: the
  // connection caps bound the queue, per address and in all.
  d->Auth = std::make_unique<TAuthPool>(std::max(1, c.AuthThreads), c.MaxConnectionsPerAddress,
                                        c.MaxUnauthenticatedConnections);
  try {
    d->Pool.Fill(d->Factory, std::max(1, c.ModulePoolSize));
  } catch (...) {
    d->Http.reset();
    d->Pool.Clear();
    throw;
  }
  httplib::Server& svr = *d->Http;
  svr.set_payload_max_length(size_t(std::max<qint64>(1024, c.MaxRequestBytes)));
  svr.set_read_timeout(c.RequestTimeOut, 0);
  svr.set_write_timeout(c.RequestTimeOut, 0);
  svr.set_keep_alive_max_count(std::numeric_limits<int>::max());
  svr.set_tcp_nodelay(true);
  svr.set_keep_alive_timeout(std::max(1, c.KeepAliveSeconds));
  Impl* impl = d.get();
  // The library listens with a short queue; many clients connecting at once
  // would wait for SYN retries. The socket is kept to widen it after bind.
  svr.set_socket_options([impl](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    impl->ListenSocket = sock;
  });
  // Bodies come as they are: a compressed one would be inflated beyond
  // any limit before a handler saw it, and an unknown transfer coding would
  // be read to the end of the connection.
  const size_t maxBody = size_t(std::max<qint64>(1024, c.MaxRequestBytes));
  svr.set_pre_routing_handler([maxBody](const httplib::Request& req, httplib::Response& res) {
    auto only = [&](const char* header, const char* allowed) {
      const size_t n = req.get_header_value_count(header);
      return n == 0 || (n == 1 && strcasecmp(req.get_header_value(header).c_str(), allowed) == 0);
    };
    int refusal = 0;
    if (!only("Content-Encoding", "identity"))
      refusal = 415;
    else if (!only("Transfer-Encoding", "chunked"))
      refusal = 501;
    else if (req.has_header("Content-Length") && req.get_header_value<uint64_t>("Content-Length") > maxBody)
      refusal = 413;
    if (!refusal)
      return httplib::Server::HandlerResponse::Unhandled;
    res.status = refusal;
    GuardedCloseAfterAnswer(res);
    return httplib::Server::HandlerResponse::Handled;
  });
  svr.Post(AppServerPath, [impl, maxBody](const httplib::Request& req, httplib::Response& res,
                                          const httplib::ContentReader& reader) {
    // A connection without a session may only log in or join: a larger body
    // is refused as any call without a session is, unread, and its client
    // logs in again on a new connection.
    const bool authenticated = GuardedConnectionAuthenticated();
    const size_t limit = authenticated ? maxBody : std::min(maxBody, size_t(UnauthenticatedBodyBytes));
    auto refuseUnauthenticated = [&] {
      const QByteArray answer = statusAnswer(TWireStatus::AuthRefused, QString::fromUtf8(SSessionRefused));
      res.status = 200;  // the library set 400 when the reading stopped
      res.set_content(std::string(answer.constData(), size_t(answer.size())), "application/octet-stream");
      GuardedCloseAfterAnswer(res);
    };
    if (!authenticated && req.has_header("Content-Length") &&
        req.get_header_value<uint64_t>("Content-Length") > limit) {
      refuseUnauthenticated();
      return;
    }
    // Read as it comes, chunked or not, and never past the limit.
    QByteArray body;
    bool tooLarge = false;
    const bool whole = reader([&](const char* data, size_t n) {
      if (size_t(body.size()) + n > limit) {
        tooLarge = true;
        return false;
      }
      body.append(data, qsizetype(n));
      return true;
    });
    if (!whole && tooLarge && !authenticated) {
      refuseUnauthenticated();
      return;
    }
    if (!whole) {
      res.status = tooLarge ? 413 : 400;
      GuardedCloseAfterAnswer(res);
      return;
    }
    GuardedRequestRead();
    QByteArray answer = impl->Serve(body, req.remote_addr, GuardedConnectionId());
    res.set_content(std::string(answer.constData(), size_t(answer.size())), "application/octet-stream");
  });
  const std::string host = c.ListenAddress.toStdString();
  if (c.Port > 0)
    d->BoundPort = svr.bind_to_port(host.c_str(), c.Port) ? c.Port : -1;
  else
    d->BoundPort = svr.bind_to_any_port(host.c_str());
  if (d->BoundPort <= 0) {
    d->Http.reset();
    d->Pool.Clear();
    throw EAppServerError(QStringLiteral("Sys Error: cannot listen on %1 port %2").arg(c.ListenAddress).arg(c.Port));
  }
  ::listen(d->ListenSocket, SOMAXCONN);
  d->Listener = std::thread([impl] { impl->Http->listen_after_bind(); });
  d->Stopping = false;
  d->Sweeper = std::thread([impl] { impl->SweepLoop(); });
  // The library's stop() does nothing before its loop runs: a Stop() right
  // after Start() would wait for ever.
  while (!d->Http->is_running())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int TAppServerEndpoint::Port() const { return d->BoundPort; }

bool TAppServerEndpoint::Running() const { return d->Http && d->Http->is_running(); }

void TAppServerEndpoint::Stop() {
  if (!d->Http)
    return;
  {
    std::lock_guard<std::mutex> l(d->SweepLock);
    d->Stopping = true;
  }
  d->SweepWake.notify_all();
  if (d->Sweeper.joinable())
    d->Sweeper.join();
  d->Http->stop();
  if (d->Listener.joinable())
    d->Listener.join();  // the workers finish the calls being served
  d->Http.reset();
  d->Auth.reset();
  d->Pool.Clear();
  d->ReportHeldBack(Clock::now(), true);
  std::lock_guard<std::mutex> l(d->SessionLock);
  d->Bindings.clear();
  d->OnConnection.clear();
  d->LiveSessions = 0;
}

const TServerCaller* TAppServerEndpoint::CurrentCaller() { return tCurrentCaller; }

int TAppServerEndpoint::ConnectionCount() const {
  std::lock_guard<std::mutex> l(d->SessionLock);
  return int(d->Bindings.size());
}

int TAppServerEndpoint::OpenConnectionCount() const {
  std::lock_guard<std::mutex> l(d->SessionLock);
  return int(d->OnConnection.size());
}

QString TAppServerEndpoint::CountsText() const {
  int sessions = 0, tokens = 0, open = 0, unheld = 0;
  {
    std::lock_guard<std::mutex> l(d->SessionLock);
    sessions = d->LiveSessions;
    tokens = int(d->Bindings.size());
    open = int(d->OnConnection.size());
    std::vector<const Session*> seen;
    for (const auto& [token, b] : d->Bindings)
      if (b.Of->Open == 0 && std::find(seen.begin(), seen.end(), b.Of.get()) == seen.end())
        seen.push_back(b.Of.get());
    unheld = int(seen.size());
  }
  QString text = QStringLiteral("%1 transport sessions (%2 with no open connection)").arg(sessions).arg(unheld);
  if (ProgramSessionCount)
    text += QStringLiteral(", %1 program sessions").arg(ProgramSessionCount());
  text += QStringLiteral(", %1 client connections (%2 open now, %3 connections to the server in all)")
              .arg(tokens)
              .arg(open)
              .arg(d->Http ? GuardedOpenConnections(*d->Http) : 0);
  return text;
}

void TAppServerEndpoint::CutConnections() {
  if (d->Http)
    GuardedCutConnections(*d->Http);
}

int TAppServerEndpoint::SessionCount() const {
  std::lock_guard<std::mutex> l(d->SessionLock);
  return d->LiveSessions;
}
