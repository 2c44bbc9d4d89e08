#include "platform/net/HttpConnection.h"

#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"

#include <sodium.h>

THttpConnection::THttpConnection(const QString& name) : TRemoteConnection(name) {}

THttpConnection::~THttpConnection() {
  Close();
  forgetCredentials();
}

void THttpConnection::forgetCredentials() {
  if (!password_.isEmpty())
    sodium_memzero(password_.data(), size_t(password_.size()) * sizeof(QChar));
  password_.clear();
  user_.clear();
}

void THttpConnection::SetComputerName(const QString& host) {
  if (host.trimmed().compare(computerName_.trimmed(), Qt::CaseInsensitive) == 0)
    return;
  Close();
  forgetCredentials();
  computerName_ = host.trimmed();
}

QString THttpConnection::URL() const {
  if (!url_.isEmpty())
    return url_;
  const QString host = computerName_.isEmpty() ? QStringLiteral("localhost") : computerName_;
  return QString::fromLatin1(AppServerUrlTemplate).replace(QLatin1String("%s"), host);
}

void THttpConnection::Open() {
  if (server_)
    return;
  QString refusal;
  // The address first: no password is asked of a server that does not
  // answer, or of something else that does.
  if (password_.isEmpty()) {
    THttpAppServer probe(computerName_, QString(), QString(), CaFile);
    probe.SetTimeOut(TimeOutSeconds);
    probe.Probe();
  }
  for (;;) {
    if (password_.isEmpty() || !refusal.isEmpty()) {
      QString user = user_, password;
      if (!OnGetCredentials || !OnGetCredentials(computerName_, refusal, user, password))
        Abort();
      forgetCredentials();
      user_ = user;
      password_ = password;
    }
    auto server = std::make_unique<THttpAppServer>(computerName_, user_, password_, CaFile);
    server->SetTimeOut(TimeOutSeconds);
    try {
      server->Login();
    } catch (const EAppServerError& e) {
      // Only the server's refusal of the pair is asked again; an
      // unreachable server or a busy one goes to the caller.
      if (e.message() != QString::fromUtf8(SAuthRefused))
        throw;
      refusal = e.message();
      continue;
    }
    server_ = std::move(server);
    return;
  }
}

void THttpConnection::Close() {
  if (!server_)
    return;
  try {
    server_->Logout();
  } catch (const Exception&) {
    // The server is gone: its session ends with the connection anyway.
  }
  server_.reset();
}

std::unique_ptr<THttpAppServer> THttpConnection::JoinSession() {
  if (!server_)
    throw EAppServerError(QString::fromLatin1(SNoBrokerConnection).replace(QLatin1String("%s"), Name()));
  return server_->JoinSession();
}

IAppServer& THttpConnection::AppServer() {
  if (!server_)
    throw EAppServerError(QString::fromLatin1(SNoBrokerConnection).replace(QLatin1String("%s"), Name()));
  return *server_;
}
