#include "ui/framework/PrintConnection.h"

#include "platform/data/ConnectionBroker.h"
#include "platform/data/LocalBroker.h"
#include "platform/data/ServerModule.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/HttpConnection.h"
#include "platform/rtl/SysUtils.h"

#include <mutex>

namespace {

std::mutex g_makerLock;
TLocalModuleMaker g_localMaker;

class THttpPrintConnection : public TPrintConnection {
 public:
  THttpPrintConnection(const THttpConnection& conn, const QByteArray& token)
      : server_(conn.ComputerName(), QString(), QString(), conn.CaFile) {
    server_.SetTimeOut(conn.TimeOutSeconds);
    server_.SetSessionToken(token);
  }
  // The session is the user's: ending this connection must not log it out.
  ~THttpPrintConnection() override { server_.SetSessionToken(QByteArray()); }
  IAppServer& Server() override { return server_; }

 private:
  THttpAppServer server_;
};

class TLocalPrintConnection : public TPrintConnection {
 public:
  explicit TLocalPrintConnection(std::unique_ptr<TServerModule> module)
      : module_(std::move(module)), broker_(std::make_unique<TLocalBroker>(*module_)) {}
  ~TLocalPrintConnection() override { broker_.reset(); }
  IAppServer& Server() override { return *broker_; }

 private:
  std::unique_ptr<TServerModule> module_;
  std::unique_ptr<TLocalBroker> broker_;
};

[[noreturn]] void noConnection() { throw Exception(QString::fromLatin1(SNoOwnConnection)); }

}  // namespace

void SetLocalModuleMaker(TLocalModuleMaker maker) {
  std::lock_guard g(g_makerLock);
  g_localMaker = std::move(maker);
}

std::unique_ptr<TPrintConnection> TPrintConnection::Make(IAppServer* broker) {
  auto* b = dynamic_cast<TConnectionBroker*>(broker);
  TRemoteConnection* target = b ? b->Connection() : nullptr;
  if (auto* http = dynamic_cast<THttpConnection*>(target)) {
    // Only a logged-in session can be borrowed; opening the user's
    // connection from here would be the sharing this class avoids.
    auto* shared = http->Connected() ? dynamic_cast<THttpAppServer*>(&http->AppServer()) : nullptr;
    if (!shared || shared->SessionToken().isEmpty())
      noConnection();
    return std::make_unique<THttpPrintConnection>(*http, shared->SessionToken());
  }
  if (auto* local = dynamic_cast<TLocalConnection*>(target)) {
    TLocalModuleMaker maker;
    {
      std::lock_guard g(g_makerLock);
      maker = g_localMaker;
    }
    std::unique_ptr<TServerModule> module = maker ? maker(local->Broker().Module()) : nullptr;
    if (!module)
      noConnection();
    return std::make_unique<TLocalPrintConnection>(std::move(module));
  }
  noConnection();
}
