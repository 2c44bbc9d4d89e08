/*
 * Turns each IAppServer call into one binary message posted over HTTP and turns the reply back
 * into results or an EAppServerError. A public method takes lock_ and hands Impl::Exchange two
 * lambdas, one writing the arguments and one reading the answer; Exchange adds the call kind and
 * token, posts, and retries once where that can help. Each post stamps lastPost_, which the
 * keep-alive thread reads to decide whether a sign of life is due. lock_ guards the token and the
 * HTTP client, while keepAliveLock_ guards only the thread's settings and flags.
 */
#include "platform/net/HttpAppServer.h"

#include "platform/net/AppServerEndpoint.h"
#include "platform/net/GuardedHttpServer.h"
#include "platform/net/WireFormat.h"

#include <httplib.h>
#include <sodium.h>

namespace {

// Why no answer came, in the user's words.
QString reasonText(httplib::Error e) {
  switch (e) {
    case httplib::Error::Connection: return QString::fromUtf8("رايانه سرور در اين نشاني اتصال را نپذيرفت.");
    case httplib::Error::ConnectionTimeout: return QString::fromUtf8("مهلت برقراري اتصال به پايان رسيد.");
    case httplib::Error::Read: return QString::fromUtf8("پاسخ سرور خوانده نشد.");
    case httplib::Error::Write: return QString::fromUtf8("درخواست به سرور فرستاده نشد.");
    case httplib::Error::BindIPAddress: return QString::fromUtf8("نشاني اين رايانه براي اتصال قابل استفاده نيست.");
    case httplib::Error::SSLConnection: return QString::fromUtf8("اتصال رمزنگاري شده با سرور برقرار نشد.");
    case httplib::Error::SSLLoadingCerts: return QString::fromUtf8("گواهيهاي مورد اعتماد اين رايانه خوانده نشد.");
    case httplib::Error::SSLServerVerification: return QString::fromUtf8("گواهي سرور معتبر نيست.");
    case httplib::Error::Canceled: return QString::fromUtf8("درخواست لغو شد.");
    default: return QString::fromUtf8("خطاي ناشناخته در ارتباط با سرور.");
  }
}

}  // namespace

// Takes no lock itself: the owner's methods hold lock_ around it, except where JoinSession uses a
// new object that no other thread can see yet.
struct THttpAppServer::Impl {
  std::unique_ptr<httplib::Client> Client;
  QString Shown;  // host as the message names it

  // Points at the owner's lastPost_, which is atomic because the keep-alive loop reads it before
  // it has lock_.
  std::atomic<std::chrono::steady_clock::rep>* LastPost = nullptr;

  // Raises only when no HTTP response came at all; an error status is still a result and is left
  // to the caller. The time is stamped before that check, so a failed post also counts as the last
  // one and a failing sign of life is tried again a period later, not every second.
  httplib::Result Send(const QByteArray& body) {
    auto res = Client->Post(AppServerPath, body.constData(), size_t(body.size()), "application/octet-stream");
    *LastPost = std::chrono::steady_clock::now().time_since_epoch().count();
    if (!res)
      throw EAppServerError(QString::fromUtf8(SServerUnreachable).replace(QLatin1String("%s"), Shown) +
                            QLatin1Char('\n') + reasonText(res.error()));
    return res;
  }

  QByteArray Post(const QByteArray& body) {
    auto res = Send(body);
    if (res->status == 413)
      throw EAppServerError(QString::fromUtf8(SRequestTooLarge));
    if (res->status != 200)
      throw EAppServerError(QStringLiteral("Sys Error: the application server answered HTTP %1").arg(res->status));
    return QByteArray(res->body.data(), qsizetype(res->body.size()));
  }

  // A new session token for the account, or the server's refusal raised.
  QByteArray Login(const QString& user, const QString& password) {
    TWireWriter w(false);
    w.u8(uint8_t(TWireCall::Login));
    // The token field is written even though there is none yet, so that the kind and a token lead
    // this message as they do the others.
    w.bytes(QByteArray());
    w.str(user);
    w.str(password);
    return TokenOf(Post(w.data()));
  }

  // A token of this connection's own on the session of secret (a token of
  // another connection of it).
  QByteArray Join(const QByteArray& secret) {
    TWireWriter w(false);
    w.u8(uint8_t(TWireCall::Join));
    w.bytes(secret);
    return TokenOf(Post(w.data()));
  }

  // Whether the server still knows the token; it then serves it on this
  // connection.
  bool KeepAlive(const QByteArray& token) {
    TWireWriter w(false);
    w.u8(uint8_t(TWireCall::KeepAlive));
    w.bytes(token);
    TWireReader r(Post(w.data()), true);
    return TWireStatus(r.u8()) == TWireStatus::Ok;
  }

  // Shared by Login and Join, whose answers have the same shape: a status, then the token on Ok or
  // the refusal text otherwise.
  static QByteArray TokenOf(const QByteArray& ans) {
    TWireReader r(ans, true);
    if (TWireStatus(r.u8()) != TWireStatus::Ok)
      throw EAppServerError(r.str());
    QByteArray token = r.bytes();
    r.end();
    return token;
  }

  // Runs one call; read takes the answer after its status.
  template <typename Args, typename Read>
  auto Exchange(THttpAppServer& s, TWireCall kind, Args&& args, Read&& read) {
    // A joined connection has no password to log in with, so once its token is gone, for instance
    // after Logout, it can only refuse.
    if (s.token_.isEmpty() && s.joined_)
      throw EAppServerError(QString::fromUtf8(SSessionRefused));
    if (s.token_.isEmpty()) {
      s.token_ = Login(s.user_, s.password_);
      s.startKeepAlive();
    }
    // Runs at most twice, since both ways to continue require attempt 0. The message is rebuilt
    // each time because the token may have changed, so args can run twice and must only read its
    // inputs. read runs only on Ok, so a parameter that is both sent and returned still holds its
    // original value for the second try. Example: a 200 KB call refused with AuthRefused exceeds
    // 65536 bytes, so KeepAlive is posted; if that is accepted, the same call goes out again with
    // the same token.
    for (int attempt = 0;; ++attempt) {
      TWireWriter w(false);
      w.u8(uint8_t(kind));
      w.bytes(s.token_);
      args(w);
      QByteArray ans = Post(w.data());
      TWireReader r(ans, true);
      TWireStatus status = TWireStatus(r.u8());
      if (status == TWireStatus::Ok)
        return read(r);
      QString message = r.str();
      // A connection the server has not seen the token on takes only a
      // small body: after the server closed the idle one, a large call
      // shows the token with a sign of life first and is sent again.
      if (status == TWireStatus::AuthRefused && attempt == 0 && w.data().size() > UnauthenticatedBodyBytes &&
          KeepAlive(s.token_))
        continue;
      // The session ended meanwhile: log in again.
      if (status == TWireStatus::AuthRefused && attempt == 0 && !s.password_.isEmpty()) {
        // Cleared first so that, if Login raises, the token stays empty and the next call starts
        // with a login.
        s.token_.clear();
        s.token_ = Login(s.user_, s.password_);
        continue;
      }
      throw EAppServerError(message);
    }
  }
};

THttpAppServer::THttpAppServer(const QString& host, const QString& user, const QString& password,
                               const QString& caFile)
    : d(std::make_unique<Impl>()), caFile_(caFile), user_(user), password_(password) {
  // Must be set before anything is posted, as Send writes through this pointer unchecked.
  d->LastPost = &lastPost_;
  QString h = host.trimmed().isEmpty() ? QStringLiteral("localhost") : host.trimmed();
  QString name = h;
  int port = 0;
  // Three forms are told apart: "[::1]:8080" gives name "::1" and port 8080; "app1:8443", with
  // exactly one colon, is split there; a bare IPv6 address has several colons and is taken whole
  // as the name. A port that is not a number becomes 0 and gets the default below.
  if (h.startsWith(QLatin1Char('['))) {
    int close = h.indexOf(QLatin1Char(']'));
    name = h.mid(1, close - 1);
    if (close > 0 && h.mid(close + 1).startsWith(QLatin1Char(':')))
      port = h.mid(close + 2).toInt();
  } else if (h.count(QLatin1Char(':')) == 1) {
    name = h.section(QLatin1Char(':'), 0, 0);
    port = h.section(QLatin1Char(':'), 1).toInt();
  }
  tls_ = !TAppServerEndpoint::IsLoopback(name);
  if (port <= 0 || port > 65535)
    port = tls_ ? 443 : 80;
  // Brackets go back around an IPv6 name so the port stays separable. The result always carries a
  // port, "app1" becoming "app1:443" under TLS, and parses to the same name and port when
  // JoinSession passes it to this constructor again.
  host_ = (name.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(name) : name) +
          QStringLiteral(":%1").arg(port);
  d->Shown = host_;
  const std::string base = (tls_ ? std::string("https://") : std::string("http://")) + host_.toStdString();
  d->Client = std::make_unique<httplib::Client>(base);
  if (tls_) {
    d->Client->enable_server_certificate_verification(true);
    if (!caFile.isEmpty())
      d->Client->set_ca_cert_path(caFile.toLocal8Bit().constData());
  }
  d->Client->set_keep_alive(true);
  d->Client->set_tcp_nodelay(true);
  d->Client->set_connection_timeout(10, 0);
  // Has to follow the creation of Client, which it configures.
  SetTimeOut(120);
}

THttpAppServer::~THttpAppServer() {
  // The thread uses d and token_, so it must have ended before either is torn down.
  stopKeepAlive();
  try {
    // Logout can raise when the server is unreachable, and an exception must not leave a
    // destructor.
    if (!token_.isEmpty())
      Logout();
  } catch (...) {
  }
  if (!password_.isEmpty())
    sodium_memzero(password_.data(), size_t(password_.size()) * sizeof(QChar));
}

QString THttpAppServer::Url() const {
  QString url = QString::fromLatin1(AppServerUrlTemplate).replace(QLatin1String("%s"), host_);
  // Swaps the first four characters, the "http" of the template, for "https".
  if (tls_)
    url.replace(0, 4, QStringLiteral("https"));
  return url;
}

void THttpAppServer::SetTimeOut(int seconds) {
  // Kept so that JoinSession can give the new connection the same limit; the 10-second connection
  // time-out is separate and unaffected.
  timeOut_ = seconds;
  d->Client->set_read_timeout(seconds, 0);
  d->Client->set_write_timeout(seconds, 0);
}

// The lock is held through any retry and until read has filled the out parameters, so calls on one
// object run one at a time. The lambdas are macro arguments: a comma in them outside parentheses,
// as in "int a, b;", would split them, since braces do not protect it.
#define VIVUR_EXCHANGE(kind, args, read)                                             \
  std::lock_guard<std::mutex> hold(lock_);                                           \
  return d->Exchange(*this, kind, args, read)

void THttpAppServer::Probe() {
  std::lock_guard<std::mutex> hold(lock_);
  // A logout with no token: the application server answers it with its
  // refusal of the session, another HTTP server with what it has.
  TWireWriter w(false);
  w.u8(uint8_t(TWireCall::Logout));
  w.bytes(QByteArray());
  // Send is used instead of Post so that any status other than 200 is reported as another program
  // answering, not as an HTTP error.
  auto res = d->Send(w.data());
  const QString other = QString::fromUtf8(SNotAppServer).replace(QLatin1String("%s"), d->Shown);
  if (res->status != 200)
    throw EAppServerError(other);
  // Only the shape is checked, a status byte, a text and the end; the status value itself does not
  // matter.
  try {
    TWireReader r(QByteArray(res->body.data(), qsizetype(res->body.size())), true);
    r.u8();
    r.str();
    r.end();
  } catch (const EWireError&) {
    throw EAppServerError(other);
  }
}

void THttpAppServer::Login() {
  std::lock_guard<std::mutex> hold(lock_);
  // An existing token is dropped first, so a refused login leaves the object logged out.
  token_.clear();
  token_ = d->Login(user_, password_);
  startKeepAlive();
}

void THttpAppServer::SetKeepAliveSeconds(int seconds) {
  {
    std::lock_guard<std::mutex> l(keepAliveLock_);
    keepAliveSeconds_ = std::max(0, seconds);
    // Makes the loop drop its current wait and work out a new one; otherwise a change from 3600 to
    // 5 seconds would take effect only when the old wait ran out.
    rearm_ = true;
  }
  keepAliveWake_.notify_all();
}

// Only the connection that logged in speaks for the client: its session
// lives as long as it does, and so do the tokens joined to it.
void THttpAppServer::startKeepAlive() {
  // Called with lock_ held, so two callers cannot both start a thread. The thread outlives Logout
  // and stays idle while the token is empty.
  if (joined_ || keepAlive_.joinable())
    return;
  keepAlive_ = std::thread([this] { keepAliveLoop(); });
}

void THttpAppServer::stopKeepAlive() {
  {
    // Setting the flag under the lock keeps it from falling between the loop's check and its
    // sleep, where the notification would be lost. The join may still wait for a sign of life in
    // progress.
    std::lock_guard<std::mutex> l(keepAliveLock_);
    stopping_ = true;
  }
  keepAliveWake_.notify_all();
  if (keepAlive_.joinable())
    keepAlive_.join();
}

void THttpAppServer::keepAliveLoop() {
  using Clock = std::chrono::steady_clock;
  std::unique_lock<std::mutex> l(keepAliveLock_);
  for (;;) {
    // A period after the last call or sign, and never sooner than a second.
    const Clock::time_point last{Clock::duration(lastPost_.load())};
    const auto period = std::chrono::seconds(keepAliveSeconds_ > 0 ? keepAliveSeconds_ : 3600);
    // With a period of 60 and a last post 20 seconds ago, the wait is 40 seconds. When the time is
    // already past, as during a long call, the one-second floor keeps the loop from spinning.
    const auto until = std::max(last + period, Clock::now() + std::chrono::seconds(1));
    if (keepAliveWake_.wait_until(l, until, [&] { return stopping_ || rearm_; })) {
      if (stopping_)
        return;
      rearm_ = false;
      continue;
    }
    if (keepAliveSeconds_ <= 0)
      continue;
    // Released before the network is used, so that SetKeepAliveSeconds and stopKeepAlive need not
    // wait for the server to get this lock.
    l.unlock();
    {
      // A call under way says enough.
      std::unique_lock<std::mutex> call(lock_, std::try_to_lock);
      // Read again because a call may have gone out during the wait: if it was 10 seconds ago,
      // nothing is sent and the next round waits the remaining 50. token_ is looked at only once
      // lock_ is owned.
      const Clock::time_point lastNow{Clock::duration(lastPost_.load())};
      if (call.owns_lock() && !token_.isEmpty() && Clock::now() - lastNow >= period) {
        try {
          d->KeepAlive(token_);  // a refusal is met by the next call, which logs in again
        } catch (const Exception&) {
        }
      }
    }
    l.lock();
  }
}

std::unique_ptr<THttpAppServer> THttpAppServer::JoinSession() {
  auto other = std::make_unique<THttpAppServer>(host_, user_, QString(), caFile_);
  other->joined_ = true;
  other->SetTimeOut(timeOut_);
  QByteArray secret;
  {
    // Held only while the token is obtained and copied; the join itself travels over the new
    // object's connection, so calls on this one are not held up by it.
    std::lock_guard<std::mutex> hold(lock_);
    if (token_.isEmpty()) {
      token_ = d->Login(user_, password_);
      startKeepAlive();
    }
    secret = token_;
  }
  other->token_ = other->d->Join(secret);
  sodium_memzero(secret.data(), size_t(secret.size()));
  return other;
}

void THttpAppServer::Logout() {
  std::lock_guard<std::mutex> hold(lock_);
  if (token_.isEmpty())
    return;
  // Posted directly, not through Exchange, which would answer a refused token by logging in again.
  // The token is cleared once it is in the message, so this side is logged out even if the post
  // fails.
  TWireWriter w(false);
  w.u8(uint8_t(TWireCall::Logout));
  w.bytes(token_);
  token_.clear();
  d->Post(w.data());
}

QByteArray THttpAppServer::AS_GetRecords(const QString& ProviderName, int Count, int& RecsOut, int Options,
                                         const QString& CommandText, QByteArray& Params, QString& OwnerData) {
  VIVUR_EXCHANGE(
      TWireCall::GetRecords,
      [&](TWireWriter& w) {
        // The fields carry no names, so their order here and in the reader below is the protocol
        // and must change together with the server. Params and OwnerData travel both ways.
        w.str(ProviderName);
        w.i32(Count);
        w.i32(Options);
        w.str(CommandText);
        w.bytes(Params);
        w.str(OwnerData);
      },
      [&](TWireReader& r) {
        QByteArray data = r.bytes();
        RecsOut = r.i32();
        Params = r.bytes();
        OwnerData = r.str();
        r.end();
        return data;
      });
}

QByteArray THttpAppServer::AS_ApplyUpdates(const QString& ProviderName, const QByteArray& Delta, int MaxErrors,
                                           int& ErrorCount, QString& OwnerData) {
  VIVUR_EXCHANGE(
      TWireCall::ApplyUpdates,
      [&](TWireWriter& w) {
        w.str(ProviderName);
        w.bytes(Delta);
        w.i32(MaxErrors);
        w.str(OwnerData);
      },
      [&](TWireReader& r) {
        // The returned bytes come before the error count, unlike the parameter order of the
        // method.
        QByteArray res = r.bytes();
        ErrorCount = r.i32();
        OwnerData = r.str();
        r.end();
        return res;
      });
}

QVariant THttpAppServer::AS_DataRequest(const QString& ProviderName, const QVariant& Data) {
  VIVUR_EXCHANGE(
      TWireCall::DataRequest,
      [&](TWireWriter& w) {
        w.str(ProviderName);
        w.variant(Data);
      },
      [&](TWireReader& r) {
        QVariant v = r.variant();
        r.end();
        return v;
      });
}

QByteArray THttpAppServer::AS_RowRequest(const QString& ProviderName, const QByteArray& Row, int RequestType,
                                         QString& OwnerData) {
  VIVUR_EXCHANGE(
      TWireCall::RowRequest,
      [&](TWireWriter& w) {
        w.str(ProviderName);
        w.bytes(Row);
        w.i32(RequestType);
        w.str(OwnerData);
      },
      [&](TWireReader& r) {
        QByteArray res = r.bytes();
        OwnerData = r.str();
        r.end();
        return res;
      });
}

QByteArray THttpAppServer::AS_GetParams(const QString& ProviderName, QString& OwnerData) {
  VIVUR_EXCHANGE(
      TWireCall::GetParams,
      [&](TWireWriter& w) {
        w.str(ProviderName);
        w.str(OwnerData);
      },
      [&](TWireReader& r) {
        QByteArray res = r.bytes();
        OwnerData = r.str();
        r.end();
        return res;
      });
}

void THttpAppServer::AS_Execute(const QString& ProviderName, const QString& CommandText, QByteArray& Params,
                                QString& OwnerData) {
  VIVUR_EXCHANGE(
      TWireCall::Execute,
      [&](TWireWriter& w) {
        w.str(ProviderName);
        w.str(CommandText);
        w.bytes(Params);
        w.str(OwnerData);
      },
      [&](TWireReader& r) {
        // Nothing is returned, so Exchange's deduced return type is void here; the results come
        // back through Params and OwnerData.
        Params = r.bytes();
        OwnerData = r.str();
        r.end();
      });
}

QStringList THttpAppServer::AS_GetProviderNames() {
  // The call has no arguments, so its message is just the kind and the token.
  VIVUR_EXCHANGE(
      TWireCall::GetProviderNames, [&](TWireWriter&) {},
      [&](TWireReader& r) {
        QStringList l = r.strList();
        r.end();
        return l;
      });
}
