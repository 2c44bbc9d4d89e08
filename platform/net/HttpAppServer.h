// The client's road to the remote application server: IAppServer over HTTP
// to the SOAP path of the connection settings. The server's host comes from
// the client settings ("name" or "name:port"; empty: localhost). Loopback
// addresses are spoken to in plain HTTP; every other address in TLS with
// the server's certificate checked. The first call logs in with the account
// and password given. The token serves the session from any connection of
// this machine, so a connection the server closed while idle is simply
// opened again; a session the server no longer knows (it ended while the
// client was away longer than the server's grace time, the server
// restarted) is renewed once by logging in again. A logged-in connection
// tells the server it is alive when it has had nothing to ask for a while,
// so that an idle client keeps its session. JoinSession gives a worker
// thread a connection of its own on the same session.
#pragma once

#include "platform/data/AppServer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Texts the user sees.
inline constexpr char SServerUnreachable[] =
    "ارتباط با سرور برنامه در نشاني %s برقرار نشد. لطفا از اجراي سرور و درستي نشاني آن اطمينان حاصل كنيد.";
inline constexpr char SRequestTooLarge[] = "حجم اطلاعات ارسالي بيش از حد مجاز سرور برنامه است.";
inline constexpr char SNotAppServer[] =
    "در نشاني %s برنامه ديگري پاسخ داد، نه سرور برنامه. لطفا از درستي نشاني و شماره درگاه آن اطمينان حاصل كنيد.";

class THttpAppServer : public IAppServer {
 public:
  // caFile: PEM certificates to trust for the server's certificate; empty:
  // the system's.
  THttpAppServer(const QString& host, const QString& user, const QString& password,
                 const QString& caFile = QString());
  ~THttpAppServer() override;

  // The URL the calls go to (the template with the host filled in).
  QString Url() const;
  bool UsesTls() const { return tls_; }
  // Seconds to wait for an answer.
  void SetTimeOut(int seconds);
  // Seconds without a call after which a logged-in connection tells the
  // server it is alive (0: never); by default a minute, well within the
  // server's grace time.
  void SetKeepAliveSeconds(int seconds);

  // Asks, with no account, whether the application server answers at the
  // address; raises (SServerUnreachable with the reason, or SNotAppServer)
  // when it does not. Nothing is logged in.
  void Probe();
  // Logs in now (otherwise the first call does); raises with the server's
  // text when refused.
  void Login();
  void Logout();
  // Another connection to the same server, joined to this one's session
  // (this one logs in first when it has not yet); raises with the server's
  // text when refused. It keeps no password: once the server drops it
  // (logout, idle) its calls are refused rather than logging in anew.
  std::unique_ptr<THttpAppServer> JoinSession();

  QByteArray AS_GetRecords(const QString& ProviderName, int Count, int& RecsOut, int Options,
                           const QString& CommandText, QByteArray& Params, QString& OwnerData) override;
  QByteArray AS_ApplyUpdates(const QString& ProviderName, const QByteArray& Delta, int MaxErrors, int& ErrorCount,
                             QString& OwnerData) override;
  QVariant AS_DataRequest(const QString& ProviderName, const QVariant& Data) override;
  QByteArray AS_RowRequest(const QString& ProviderName, const QByteArray& Row, int RequestType,
                           QString& OwnerData) override;
  QByteArray AS_GetParams(const QString& ProviderName, QString& OwnerData) override;
  void AS_Execute(const QString& ProviderName, const QString& CommandText, QByteArray& Params,
                  QString& OwnerData) override;
  QStringList AS_GetProviderNames() override;

  // The session token, for tests of the server's checks.
  QByteArray SessionToken() const { return token_; }
  void SetSessionToken(const QByteArray& token) { token_ = token; }

 private:
  struct Impl;
  // Runs on a thread of its own while the connection is logged in.
  void keepAliveLoop();
  void startKeepAlive();
  void stopKeepAlive();
  std::unique_ptr<Impl> d;
  QString host_, caFile_;
  bool tls_ = false;
  bool joined_ = false;
  int timeOut_ = 120;
  QString user_, password_;
  QByteArray token_;
  std::mutex lock_;
  // When the last call or sign went out (steady clock ticks).
  std::atomic<std::chrono::steady_clock::rep> lastPost_{0};
  int keepAliveSeconds_ = 60;
  std::thread keepAlive_;
  std::mutex keepAliveLock_;
  std::condition_variable keepAliveWake_;
  bool stopping_ = false;
  bool rearm_ = false;
  friend struct Impl;
};
