// The server connection of a background print's data, made on the
// user-interface thread before the print thread starts. It is the
// application's connection of its own for a worker
// (TOrvaCltApp::OpenOwnConnection): in process a server module of its own
// over the same database, over HTTP a transport connection joined to the
// user's session, so the print never shares the user's connection. Its
// requests carry the session as it was when it was made.
//
//   auto c = TPrintConnection::Make(app->DCOMConn());   // on the UI thread
//   ds->AppServer = &c->Server();                      // used on the worker
//   ds->Host = c->RequestHost();
#pragma once

#include <memory>

class IAppServer;
class IOrvaCDSHost;

inline constexpr char SNoOwnConnection[] =
    "Sys Error: no server connection of its own can be made for a background print";

class TPrintConnection {
 public:
  ~TPrintConnection();
  IAppServer& Server() { return *server_; }
  IOrvaCDSHost* RequestHost() { return host_.get(); }
  // One for the application whose connection broker is broker; raises
  // SNoOwnConnection when none can be made (another broker, an in-process
  // server without its module maker, an HTTP connection not open), and the
  // server's text when it refuses the join.
  static std::unique_ptr<TPrintConnection> Make(IAppServer* broker);

 private:
  TPrintConnection(std::shared_ptr<IAppServer> server, std::unique_ptr<IOrvaCDSHost> host);
  std::shared_ptr<IAppServer> server_;
  std::unique_ptr<IOrvaCDSHost> host_;
};
