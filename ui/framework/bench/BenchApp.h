// The in-process application the screen benchmarks run against: a fresh
// database of one backend with the schema and the calling account as a user
// with every right; then, once the benchmark has seeded what must be there
// before the first login, the sessions, the server module over the database
// and a client logged in through the local broker. Logging out and taking it
// all down is the destructor's. Header only: each .cpp of this folder is a
// benchmark program of its own.
//
//   auto cfg = BenchServer(DbBackend::SQLite);
//   if (!cfg) return;                 // the skip line is printed
//   TBenchApp b(*cfg);
//   b.Conn().execute(...);            // rows the login already sees
//   TAccCltApp* app = b.Login();
#pragma once

#include "client/OrvaSecurity.h"
#include "client/RequestEval.h"
#include "client/UserSessions.h"
#include "client/ui/AccCltApp.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/BenchFigures.h"
#include "platform/testkit/BenchServer.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvDM.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <initializer_list>
#include <vector>

class TBenchApp {
 public:
  explicit TBenchApp(const DbServerConfig& config) : db_(config), conn_(db_.open()) {
    // The server opens the client's connections without just-in-time
    // compilation; a bare statement timed here against a report runs the
    // same way, or its compiling would count against the bare side.
    if (conn_->dialect().isPostgreSQL())
      conn_->execute(QStringLiteral("set jit = off"));
    ServerSchema::upgrade(*conn_);
    conn_->execute(
        QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, 'b', 0, 3, ?)"),
        {DbValue(TCallerIdentity::Current().SidText), DbValue(QString(400, QLatin1Char('f')))});
    conn_->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  ~TBenchApp() {
    if (!app_) return;
    app_->LogoutCurrent();
    app_->SetLocalBroker(nullptr);
    app_->Free();
  }
  TBenchApp(const TBenchApp&) = delete;
  TBenchApp& operator=(const TBenchApp&) = delete;

  // The benchmark's own connection to the database, for seeding rows.
  DbConnection& Conn() { return *conn_; }
  // A client connection to the database, confined to the read scope the
  // server module gives the logged-in caller, as the server opens and
  // confines the one that runs a client's statements (after Login).
  std::unique_ptr<DbConnection> ConfinedConn() {
    DbReadScope scope;
    module_->FillReadScope(scope);
    auto c = db_.server().open(db_.name(), DbAccess::Client);
    DbApplyReadScope(*c, scope);
    return c;
  }
  // Starts the server side and logs the client in; once.
  TAccCltApp* Login() {
    sessions_ = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions_->Init();
    TVivURSrvDM::RegisterSoftwareKinds(*sessions_);
    module_ = std::make_unique<TVivURSrvDM>(db_.server(), db_.name(), *sessions_);
    app_ = Create<TAccCltApp>(nullptr);
    app_->SetLocalBroker(module_.get());
    app_->LoginToServer(db_.name());
    return app_;
  }

 private:
  // Declared in the order of building: taken down the other way round.
  DbTesting::TestDatabase db_;
  std::unique_ptr<DbConnection> conn_;
  std::unique_ptr<TUserSessions> sessions_;
  std::unique_ptr<TVivURSrvDM> module_;
  TAccCltApp* app_ = nullptr;
};
