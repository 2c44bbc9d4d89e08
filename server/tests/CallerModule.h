// The server module a worker thread's own connection gets in process: it
// calls as the test's user, since the test's caller is its own thread's and
// the worker runs on another.
#pragma once

#include "client/OrvaSecurity.h"
#include "server/VivURSrvDM.h"

#include <optional>

class TCallerModule : public TVivURSrvDM {
 public:
  TCallerModule(DbServer& server, const QString& db, TUserSessions& sessions, const TCallerToken& caller)
      : TVivURSrvDM(server, db, sessions), caller_(caller) {}
  void Activate() override {
    as_.emplace(caller_);
    TVivURSrvDM::Activate();
  }
  void Deactivate() override {
    TVivURSrvDM::Deactivate();
    as_.reset();
  }

 private:
  TCallerToken caller_;
  std::optional<TCallerImpersonation> as_;
};
