// The base administration window's commands on the server program:
// vivur-server installed as a systemd service (admin/ServerService.h), its
// options and the list of its users.
#include "admin/ServerService.h"
#include "admin/ui/AdminMainForm.h"
#include "admin/ui/ServerSpecDlg.h"
#include "admin/ui/ServerUserListForm.h"
#include "client/OrvaUtils.h"
#include "client/ui/MessageDlg.h"
#include "core/OrvaHU.h"
#include "core/ui/OrvaCDS.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/HttpConnection.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "server/SessionRequests.h"

#include <QThread>

namespace {

bool confirm(const char* question) {
  return ShowMessageDlg(u(question), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// Frees the held dialog when the scope ends, so an early return and an exception out of ShowModal
// or a service step release it just as a normal end does.
template <typename T>
struct FreeOnExit {
  T* object;
  ~FreeOnExit() { object->Free(); }
};

// The subcommand's arguments for the parameters.
QStringList paramArguments(const TServerParams& p) {
  // A flag that is off goes out with nothing after the equals sign, not as 0:
  // DisconnectIdleUsers=1 or DisconnectIdleUsers=. The numbers are written as they are, 0
  // included.
  auto flag = [](bool v) { return v ? QStringLiteral("1") : QString(); };
  return {QString::fromLatin1(ServiceParams),
          QStringLiteral("DisconnectIdleUsers=") + flag(p.DisconnectIdleUsers),
          QStringLiteral("IdleUserHours=%1").arg(p.IdleUserHours),
          QStringLiteral("OwnersAllowedIdle=") + flag(p.OwnersAllowedIdle),
          QStringLiteral("MultiLoginControl=%1").arg(p.MultiLoginControl),
          QStringLiteral("MultiLoginReject=%1").arg(p.MultiLoginReject),
          QStringLiteral("OwnersAllowedMultiLogin=") + flag(p.OwnersAllowedMultiLogin),
          QStringLiteral("ApplyUserAccessInDBList=") + flag(p.ApplyUserAccessInDBList),
          QStringLiteral("FetchTimeOut=%1").arg(p.FetchTimeOut)};
}

}  // namespace

TServerSpecDlg* TAdminMainForm::CreateServerSpecDlg() { return Create<TServerSpecDlg>(nullptr); }

TServerUserListCDSForm* TAdminMainForm::CreateServerUserListForm() { return Create<TServerUserListCDSForm>(nullptr); }

// True only when systemd reports no active service and nothing answers on the server's address
// either. A state that cannot be read gives false, so callers must take false as "not known to be
// stopped", not as "running".
bool TAdminMainForm::ServiceKnownStopped() {
  try {
    const TServiceState state = TServerService::State();
    if (state.Installed && state.Active)
      return false;
  } catch (const Exception&) {
    return false;  // no systemd here: the server runs some other way, or not at all
  }
  // A server run some other way may still answer on its address.
  try {
    THttpAppServer probe(DCOMConn()->ComputerName(), QString(), QString(), DCOMConn()->CaFile);
    probe.SetTimeOut(5);
    probe.Probe();
    return false;
  } catch (const Exception&) {
    // Whatever makes the probe fail, running out of time included, counts as no server there.
    return true;
  }
}

void TAdminMainForm::RunServiceStep(const QStringList& args) {
  BeginWait();
  // The destructor ends the wait state, so it is also ended when Run throws.
  struct End {
    TAdminMainForm* form;
    ~End() { form->EndWait(); }
  } end{this};
  TServerService::Run(args);
}

// A service that has just been started may not answer yet, so the state is read again until it
// succeeds. The 41st failure is passed on, after 40 pauses of 250 ms: ten seconds of waiting, plus
// the time the calls themselves take.
void TAdminMainForm::ReadVersionOfStartedServer() {
  // The connection of the server that ran before is of no use now.
  if (DCOMConn())
    DCOMConn()->Close();
  for (int attempt = 0;; ++attempt) {
    try {
      RefreshServerState(true);
      break;
    } catch (const EAbort&) {
      // Must stand before the general handler, which would otherwise catch an abort too and try
      // again.
      throw;
    } catch (const Exception&) {
      // While ServerEnabled is false there is nothing to wait for, so the error goes out at once.
      if (attempt >= 40 || !ServerEnabled)
        throw;
    }
    QThread::msleep(250);
  }
  // The list of the server that now runs.
  if (ServerEnabled && dbListCDS_->Active())
    LoadDBList();
}

// Asks one thing only: with users connected, the warning that lists them takes the place of the
// plain question. False means the server must be left alone.
bool TAdminMainForm::ConfirmServerStop(const char* caption, const char* question) {
  QString names;
  if (GetServerUsers(names) > 0)
    return ShowUserListWarning(names, u(caption));
  return confirm(question);
}

void TAdminMainForm::mi_InstallServerClick(TObject*) {
  if (Embedded)
    return;
  if (!IsAdmin)
    throw Exception(u(SAdminsOnly) + QStringLiteral("\r") + FormatV(u(SWindowsUserName), WinUserName));
  if (ServerInstalled) {
    // A negative ServerVersion gets the same message as an equal one and so is not mistaken for an
    // older server. If ProgVersion were 10, then 10 and -1 say "already installed", 11 raises, and
    // 9 reports the older server.
    if (ServerVersion < 0 || ServerVersion == ProgSpec.ProgVersion)
      ShowError(u(SServerAlreadyInstalled));
    else if (ServerVersion > ProgSpec.ProgVersion)
      throw Exception(QString::fromLatin1(SServerGreaterThanAdmin));
    else
      ShowError(u(SServerOlderInstalled));
    return;
  }
  if (!confirm(SInstallServerQuestion))
    return;
  RunServiceStep({QString::fromLatin1(ServiceInstall)});
  ReadVersionOfStartedServer();
}

void TAdminMainForm::mi_EnableServerClick(TObject*) {
  if (Embedded)
    return;
  CheckAdministrator();
  if (!ServerInstalled)
    throw Exception(u(SServerNotInstalled));
  if (ServerEnabled)
    throw Exception(u(SServerNotStopped));
  if (!confirm(SEnableServerQuestion))
    return;
  RunServiceStep({QString::fromLatin1(ServiceStart)});
  ReadVersionOfStartedServer();
}

void TAdminMainForm::mi_DisableServerClick(TObject*) {
  if (Embedded)
    return;
  CheckAdministrator();
  if (!ServerInstalled)
    throw Exception(u(SServerNotInstalled));
  if (!ServerEnabled)
    throw Exception(u(SServerAlreadyStopped));
  if (!ConfirmServerStop(SDisableServerCaption, SDisableServerQuestion))
    return;
  // Closed only after the user has agreed and before the service stops, so this window keeps no
  // open connection to a server that is gone.
  if (DCOMConn())
    DCOMConn()->Close();
  RunServiceStep({QString::fromLatin1(ServiceStop)});
  RefreshServerState(true);
}

void TAdminMainForm::mi_ResetServerClick(TObject*) {
  if (Embedded)
    return;
  CheckServer(true);
  CheckAdministrator();
  if (!ConfirmServerStop(SDisableServerCaption, SDisableServerQuestion))
    return;
  // The wait state is opened here and Run is called directly, not through RunServiceStep, because
  // the wait has to last through the reading of the new version as well.
  BeginWait();
  struct End {
    TAdminMainForm* form;
    ~End() { form->EndWait(); }
  } end{this};
  // Set by hand, since the state is not read again until the restart has returned.
  sb_Main->Panels()->Items(0)->SetText(FormatV(u(SServerStateFmt), u(SServerStateDisabled)));
  if (DCOMConn())
    DCOMConn()->Close();
  TServerService::Run({QString::fromLatin1(ServiceRestart)});
  ReadVersionOfStartedServer();
}

void TAdminMainForm::mi_DeleteServerClick(TObject*) {
  if (Embedded)
    return;
  if (!IsAdmin)
    throw Exception(u(SAdminsOnly) + QStringLiteral("\r") + FormatV(u(SWindowsUserName), WinUserName));
  if (!ServerInstalled) {
    ShowError(u(SServerNotInstalled));
    return;
  }
  QString names;
  // The order of the tests matters: GetServerUsers is called only for an enabled server whose
  // version is not -2. Unlike ConfirmServerStop, agreeing to the user list does not replace the
  // question below, which is asked in either case.
  if (ServerEnabled && ServerVersion != -2 && GetServerUsers(names) > 0 &&
      !ShowUserListWarning(names, u(SDeleteServerCaption)))
    return;
  if (!confirm(SDeleteServerQuestion))
    return;
  if (DCOMConn())
    DCOMConn()->Close();
  RunServiceStep({QString::fromLatin1(ServiceRemove)});
  AfterServerDeleted();
  RefreshServerState(true);
}

// Stores the parameters itself but hands the account back for the caller to apply. It returns true
// only after OK and a successful parameter step; an error of that step goes to the caller.
// CreateParams may give null, and then the account alone is edited.
bool TAdminMainForm::ExecServerSpecDlg(QString& account, const QString& key) {
  TServerSpecDlg* dlg = CreateServerSpecDlg();
  FreeOnExit<TServerSpecDlg> free{dlg};
  std::unique_ptr<TServerParams> params = dlg->CreateParams(key);
  if (params)
    params->Load();
  dlg->LoadFrom(account, params.get());
  if (dlg->ShowModal() != mrOk)
    return false;
  dlg->SaveTo(account, params.get());
  if (params)
    RunServiceStep(paramArguments(*params));
  return true;
}

// Asks the connected server to take up the stored parameters; without a connection it does
// nothing, and the reply is not used.
void TAdminMainForm::ReloadServerParams() {
  if (!DCOMConn())
    return;
  auto doc = NewServerRequest();
  SendServerRequest(25, *doc);
}

void TAdminMainForm::mi_ServerOptionsClick(TObject*) {
  if (Embedded)
    return;
  CheckServer(true);
  CheckAdministrator();
  // Where systemd cannot say, the service's own account is assumed; a
  // change then fails with what systemd's absence makes the subcommand say.
  QString old = QString::fromLatin1(ServiceAccountName);
  try {
    old = TServerService::State().Account;
  } catch (const Exception&) {
  }
  QString key;
  GetServerParamsKey(key);
  QString account = old;
  // Each round stores and reloads the parameters before it tries the account, so a refused account
  // does not undo them. The typed account survives into the next round; typing the old name again
  // ends the loop without an account step.
  for (;;) {
    if (!ExecServerSpecDlg(account, key))
      return;
    ReloadServerParams();
    if (account == old)
      return;
    try {
      RunServiceStep({QString::fromLatin1(ServiceAccount), account});
    } catch (const EAbort&) {
      // An abort brings the dialog back without a message.
      continue;
    } catch (const Exception& e) {
      // The dialog again, with the entries kept.
      ShowError(e.message());
      continue;
    }
    // Reached only when the account has really changed; changed parameters alone end the loop
    // earlier, without this message.
    ShowMessageDlg(u(SNeedsRestart), mtInformation, MsgBtn(mbOK));
    return;
  }
}

void TAdminMainForm::mi_ServerUserListClick(TObject*) {
  if (!DCOMConn())
    return;
  CheckServer(true);
  CheckAdministrator();
  TOrvaDBList dbs;
  BuildDBInfList(dbs);
  TServerUserListCDSForm* form = CreateServerUserListForm();
  FreeOnExit<TServerUserListCDSForm> free{form};
  // The form sends its requests through this window's connection. It keeps to the address of dbs,
  // which is declared before the guard and is therefore destroyed after the form is freed.
  form->Execute(&dbs, [this](int reqNo, TDOMDocument& doc) { SendServerRequest(reqNo, doc); });
  form->ShowModal();
}
