// vivur-server: the remote application server, with the parameters of the
// machine's server settings; every call runs as the account that
// authenticated. Its modules answer the accounting requests and the
// administration tool's. "vivur-server service ..." is the privileged
// subcommand that installs and drives it as a systemd service.
#include "accounting/accounts/AccountsShippedForms.h"
#include "accounting/breakdowns/BreakdownShippedForms.h"
#include "accounting/ledgers/LedgerShippedForms.h"
#include "accounting/vouchers/VoucherShippedForms.h"
#include "admin/AdminRequests.h"
#include "admin/ServerService.h"
#include "client/OrvaSecurity.h"
#include "platform/net/ServerMain.h"
#include "platform/net/ServerSettings.h"
#include "server/OrvaServerHost.h"
#include "server/OrvaVQSrvDM.h"
#include "server-app/ServiceCommand.h"

#include <QCoreApplication>
#include <csignal>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::signal(SIGPIPE, SIG_IGN);
  const QStringList args = app.arguments();
  if (args.size() > 1 && args[1] == QLatin1String(ServiceCommandWord))
    return RunServiceCommand(args.mid(2));
  InstallOrvaServerModules();
  // The forms the modules ship, for the base database it builds and the
  // upgrade of older ones.
  RegisterShippedDefinitions(QStringLiteral("accounts"), AccountsShippedForms);
  RegisterShippedDefinitions(QStringLiteral("vouchers"), VoucherShippedForms);
  RegisterShippedDefinitions(QStringLiteral("ledgers"), LedgerShippedForms);
  RegisterShippedDefinitions(QStringLiteral("breakdowns"), BreakdownShippedForms);
  // Every module also answers the administration tool's requests.
  SetServerModuleMaker([accounting = ServerModuleMaker()](DbServer& server, const QString& defaultDb) {
    auto module = accounting(server, defaultDb);
    RegisterAdminRequests(dynamic_cast<TOrvaVQSrvDM&>(*module));
    return module;
  });
  const TServerSettings settings = TServerSettings::Load();
  // Backups are plain names in the server's own folder.
  SetAdminBackupFolder(settings.BackupFolder);
  return RunAppServer(settings, ServerModuleMaker(),
                      [](const TServerCaller& caller, const std::function<void()>& call) {
                        TCallerToken token;
                        token.Uid = caller.Uid;
                        token.UserName = caller.UserName;
                        token.GroupIds = caller.GroupIds;
                        TCallerImpersonation as(token);
                        call();
                      });
}
