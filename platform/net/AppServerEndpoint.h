// The HTTP end of the remote application server: every IAppServer call
// posted to the SOAP path of the connection settings, served by a pool of
// server-module instances (one call each, in its own transaction). Every
// caller authenticates as an account of this machine; the login answers a
// random token bound to the new session and to the caller's address, and
// checked on every later call. A client whose connection dropped (an idle
// connection the server closed, a network that broke it) goes on with the
// same token on a new connection from the same address, without logging in
// again. A worker thread of the same program joins the session on a
// connection of its own by showing that token, and gets a token of its own
// for it. A connection that closes gives back at once what it held; the
// session ends when its last token logs out, when it was idle too long, or
// when its client is gone for good: no call, no sign of life and no open
// connection for the grace time. TLS is required on every address but
// loopback.
#pragma once

#include "platform/data/AppServer.h"
#include "platform/data/CallBudget.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class TServerModule;

// The path of the connection's URL template
// "http://%s/ZorOZEDEV/ZorOZEDEVServer.dll/SOAP".
inline constexpr char AppServerUrlTemplate[] = "http://%s/ZorOZEDEV/ZorOZEDEVServer.dll/SOAP";
inline constexpr char AppServerPath[] = "/ZorOZEDEV/ZorOZEDEVServer.dll/SOAP";

// Texts the client shows.
inline constexpr char SAuthRefused[] = "نام كاربر يا كلمه عبور نادرست است.";
inline constexpr char SSessionRefused[] = "نشست اين ارتباط با سرور معتبر نيست. لطفا دوباره وارد شويد.";
inline constexpr char SJoinRefused[] =
    "پيوستن به نشست سرور برنامه پذيرفته نشد: نشست پايان يافته است يا از آن اين ارتباط نيست.";
inline constexpr char SServerBusy[] = "سرور برنامه مشغول است. لطفا لحظاتي بعد دوباره سعي كنيد.";

// An authenticated account with its groups (which stand for its Windows
// groups).
struct TServerCaller {
  quint32 Uid = 0;
  QString UserName;
  QList<quint32> GroupIds;
  // Names the transport session the call came in (random, apart from the
  // tokens): the same for every call of one login, on every connection
  // joined to it.
  QByteArray SessionId{};
};

// Checks an account and password; the caller, or nothing with the reason
// (for the server's log, never shown to the client).
using TAuthenticator = std::function<std::optional<TServerCaller>(const QString& user, const QString& password,
                                                                  const QString& peer, QString& reason)>;
// Authentication through PAM with the given service name, then the account
// checks of the service; the groups from the account database.
TAuthenticator PamAuthenticator(const QString& service);

using TServerModuleFactory = std::function<std::unique_ptr<TServerModule>()>;

struct TEndpointConfig {
  QString ListenAddress = QStringLiteral("127.0.0.1");
  int Port = 0;  // 0: any free port
  QString TlsCertificate;  // PEM files; both needed on a non-loopback address
  QString TlsKey;
  int ModulePoolSize = 8;
  int Threads = 64;  // requests served at once
  qint64 MaxRequestBytes = 64ll * 1024 * 1024;
  int RequestTimeOut = 120;  // seconds: one read or write, waiting for a free module or a password check
  int RequestHeadSeconds = 10;  // the TLS handshake and a request's head
  int RequestReadSeconds = 30;  // the whole head and body of one request
  // An idle connection ends after this; its client goes on with its token
  // on a new one.
  int KeepAliveSeconds = 10;
  // Connections without a session: from one address at once (more wait
  // their turn unread), and from all addresses.
  int MaxConnectionsPerAddress = 32;
  int MaxUnauthenticatedConnections = 512;
  int SessionIdleMinutes = 480;
  // A session with no call, no sign of life and no open connection for this
  // long has lost its client for good and ends (SessionGraceMinutes).
  int SessionGraceSeconds = 600;
  // The server writes its count of sessions and connections to its log at
  // this interval (0: never).
  int CountLogSeconds = 600;
  int MaxSessions = 10000;
  int MaxSessionsPerAccount = 256;  // the oldest goes when one more logs in
  // Tokens of one session: the login's and those joined to it. A join past
  // it takes the place of the token unused longest whose connection has
  // closed; with every token on an open connection it is refused.
  int MaxConnectionsPerSession = 32;
  // After a wrong password the account takes no login from that address
  // for this long, doubled with each further failure up to the ceiling;
  // an address with more failures than its allowance, across accounts, is
  // held back itself.
  int LoginFailDelayMs = 1000;
  int LoginFailDelayMaxMs = 60000;
  int LoginFailuresPerAddress = 20;
  int AuthThreads = 4;  // password checks at once, apart from the request threads
  TCallLimits Limits;  // what one call may cost
};

class TAppServerEndpoint {
 public:
  TAppServerEndpoint(TEndpointConfig config, TServerModuleFactory factory, TAuthenticator authenticator);
  ~TAppServerEndpoint();
  TAppServerEndpoint(const TAppServerEndpoint&) = delete;
  TAppServerEndpoint& operator=(const TAppServerEndpoint&) = delete;

  // Creates the module pool, binds and serves on threads of its own.
  // Raises when the address cannot be bound, or TLS is needed and its
  // certificate or key is missing or unreadable.
  void Start();
  int Port() const;
  // Stops accepting and waits until the calls being served are answered.
  void Stop();
  bool Running() const;

  // Wraps every call: runs it as the authenticated caller. The default
  // runs it as it is; CurrentCaller tells the caller in both cases.
  std::function<void(const TServerCaller&, const std::function<void()>&)> RunAsCaller;
  static const TServerCaller* CurrentCaller();

  // Told the name (TServerCaller::SessionId) of every transport session
  // that ends: the last of its tokens logged out or was replaced by a new
  // login or join on its connection, the session was idle, its client was
  // gone for the grace time, or it was pushed out by its account's newer
  // ones. Set before Start.
  std::function<void(const QByteArray& sessionId)> OnSessionEnded;
  // The program sessions the server holds, for the count in its log (unset:
  // not counted). Set before Start.
  std::function<int()> ProgramSessionCount;

  // Sessions open now; the tokens that hold them (one for each client
  // connection, the login's and the joined ones), and those of them on an
  // open connection now.
  int SessionCount() const;
  int ConnectionCount() const;
  int OpenConnectionCount() const;
  // The line the server writes to its log at every CountLogSeconds.
  QString CountsText() const;

  // Test hook: closes every open connection at once, as a network that
  // broke them would; the sessions stay.
  void CutConnections();

  static bool IsLoopback(const QString& address);

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};
