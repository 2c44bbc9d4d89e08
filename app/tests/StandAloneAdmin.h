// The window of "vivur --admin" as a test opens it: on the server at `host`,
// giving the account and password when the connection asks (and nothing
// after a refusal), shown, with its start-up checks run.
#pragma once

#include "admin/ui/VivURAdminMainForm.h"
#include "platform/net/HttpConnection.h"
#include "platform/ui/Forms.h"

inline TVivURAdminMainForm* OpenStandAloneAdmin(const QString& host, const QString& user, const QString& password) {
  auto* window = Create<TVivURAdminMainForm>(nullptr, TAdminMode::StandAlone);
  window->DCOMConn()->SetComputerName(host);
  window->DCOMConn()->OnGetCredentials = [user, password](const QString&, const QString& refusal, QString& u,
                                                          QString& pw) {
    if (!refusal.isEmpty())
      return false;
    u = user;
    pw = password;
    return true;
  };
  window->Show();
  ProcessMessages();
  return window;
}
