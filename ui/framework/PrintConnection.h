// A server connection of its own for work on another thread: the data of a
// background print. The user-interface thread's connection is never shared
// with it. Over HTTP it is a transport connection of its own on the same
// session (it borrows the session and never ends it); in process it is a
// server module of its own over the same database, made by the maker the
// program registers (the in-process server knows how to build one).
//
//   auto c = TPrintConnection::Make(app->DCOMConn());   // on the worker
//   ds->AppServer = &c->Server();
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
  // reaches; raises SNoOwnConnection when none can be made.
  static std::unique_ptr<TPrintConnection> Make(IAppServer* broker);
};

// Makes a module of its own beside the in-process server's module `shared`.
using TLocalModuleMaker = std::function<std::unique_ptr<TServerModule>(TServerModule& shared)>;
void SetLocalModuleMaker(TLocalModuleMaker maker);
