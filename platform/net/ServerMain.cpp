#include "platform/net/ServerMain.h"

#include "platform/data/ServerModule.h"

#include <csignal>
#include <cstdio>
#include <pthread.h>

int RunAppServer(const TServerSettings& settings, const TServerModuleMaker& maker,
                 const std::function<void(const TServerCaller&, const std::function<void()>&)>& runAsCaller,
                 const std::function<void(TAppServerEndpoint&)>& onStarted) {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &stop, &previous);
  struct Restore {
    sigset_t& mask;
    ~Restore() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
  } restore{previous};
  if (!maker) {
    std::fprintf(stderr, "vivur-server: no server module is linked into this program\n");
    return 1;
  }
  try {
    DbServer databases(settings.Database);
    databases.checkAccounts(settings.DatabaseSuperuserAllowed ? DbSuperuserAccount::Allow
                                                              : DbSuperuserAccount::Refuse);
    TAppServerEndpoint endpoint(
        settings.Endpoint, [&] { return maker(databases, settings.DefaultDatabase); },
        PamAuthenticator(settings.PamService));
    endpoint.RunAsCaller = runAsCaller;
    endpoint.OnSessionEnded = TransportSessionEnded();
    endpoint.ProgramSessionCount = ProgramSessionCounter();
    endpoint.Start();
    std::fprintf(stderr, "vivur-server: serving on %s port %d\n",
                 settings.Endpoint.ListenAddress.toUtf8().constData(), endpoint.Port());
    if (onStarted)
      onStarted(endpoint);
    int sig = 0;
    sigwait(&stop, &sig);
    std::fprintf(stderr, "vivur-server: stopping (signal %d)\n", sig);
    endpoint.Stop();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vivur-server: %s\n", e.what());
    return 1;
  }
}
