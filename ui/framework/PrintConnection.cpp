/*
 * Makes the separate server connection and request host that a background print uses, and refuses
 * a broker that is not the application's own.
 */
#include "ui/framework/PrintConnection.h"

#include "client/ui/OrvaCltApp.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/SysUtils.h"

TPrintConnection::TPrintConnection(std::shared_ptr<IAppServer> server, std::unique_ptr<IOrvaCDSHost> host)
    : server_(std::move(server)), host_(std::move(host)) {}

TPrintConnection::~TPrintConnection() = default;

std::unique_ptr<TPrintConnection> TPrintConnection::Make(IAppServer* broker) {
  TOrvaCltApp* app = OrvaCltApp();
  // The application joins only its own connection's session.
  auto* b = dynamic_cast<TConnectionBroker*>(broker);
  // A broker counts as the application's when it is the same object or shares the same non-null
  // Connection(); a null broker or one of another type fails the cast and so ends in the
  // exception.
  const bool own = app && b && (b == app->DCOMConn() || (b->Connection() && b->Connection() == app->DCOMConn()->Connection()));
  std::shared_ptr<IAppServer> server = own ? app->OpenOwnConnection() : nullptr;
  if (!server)
    throw Exception(QString::fromLatin1(SNoOwnConnection));
  return std::unique_ptr<TPrintConnection>(new TPrintConnection(std::move(server), app->ThreadRequestHost()));
}
