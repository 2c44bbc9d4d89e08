#include "ui/framework/PrintConnection.h"

#include "platform/data/ConnectionBroker.h"
#include "platform/data/LocalBroker.h"
#include "platform/data/ServerModule.h"
#include "platform/net/HttpConnection.h"
#include "platform/rtl/SysUtils.h"

#include <mutex>

namespace {

std::mutex g_makerLock;
TLocalModuleMaker g_localMaker;

// Over HTTP the server binds the user's session to the one transport
// connection that logged in, so the print reads through that connection's
// server object, whose calls are serialised under its own lock.
class THttpPrintConnection : public TPrintConnection {
 public:
  explicit THttpPrintConnection(IAppServer& shared) : server_(shared) {}
  IAppServer& Server() override { return server_; }

 private:
  IAppServer& server_;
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
    // Opened here, on the user-interface thread, never from the worker.
    if (!http->Connected())
      noConnection();
    return std::make_unique<THttpPrintConnection>(http->AppServer());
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
