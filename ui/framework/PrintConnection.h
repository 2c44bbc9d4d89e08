// The server connection of a background print's data, made on the
// user-interface thread before the print thread starts. In process it is a
// server module of its own over the same database (made by the maker the
// program registers: the in-process server knows how to build one), so the
// print never shares the user's database connection. Over HTTP the server
// binds the user's session to the one transport connection that logged in;
// the print then reads through that connection's server object, whose calls
// are serialised under its own lock.
//
//   auto c = TPrintConnection::Make(app->DCOMConn());   // on the UI thread
//   ds->AppServer = &c->Server();                      // used on the worker
#pragma once

#include <functional>
#include <memory>

class IAppServer;
class TServerModule;

inline constexpr char SNoOwnConnection[] =
    "Sys Error: no server connection of its own can be made for a background print";

class TPrintConnection {
 public:
  virtual ~TPrintConnection() = default;
  virtual IAppServer& Server() = 0;
  // One for the server the broker (the application's connection broker)
  // reaches; raises SNoOwnConnection when none can be made (an in-process
  // server without a module maker, an HTTP connection not open).
  static std::unique_ptr<TPrintConnection> Make(IAppServer* broker);
};

// Makes a module of its own beside the in-process server's module `shared`.
using TLocalModuleMaker = std::function<std::unique_ptr<TServerModule>(TServerModule& shared)>;
void SetLocalModuleMaker(TLocalModuleMaker maker);
