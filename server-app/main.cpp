// vivur-server: the remote application server, with the parameters of the
// machine's server settings; every call runs as the account that
// authenticated.
#include "admin/UpgradeHandlers.h"
#include "client/OrvaSecurity.h"
#include "platform/net/ServerMain.h"
#include "server/OrvaServerHost.h"

#include <QCoreApplication>
#include <csignal>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::signal(SIGPIPE, SIG_IGN);
  InstallOrvaServerModules(RegisterUpgradeRequests);
  return RunAppServer(TServerSettings::Load(), ServerModuleMaker(),
                      [](const TServerCaller& caller, const std::function<void()>& call) {
                        TCallerToken token;
                        token.Uid = caller.Uid;
                        token.UserName = caller.UserName;
                        token.GroupIds = caller.GroupIds;
                        TCallerImpersonation as(token);
                        call();
                      });
}
