/*
 * Runs the server from start to stop on the calling thread. It blocks the stop signals, raises the
 * descriptor limit, checks the database accounts and starts an endpoint that takes its modules
 * from the maker and its logins from PAM. The thread then sleeps in sigwait until a stop signal
 * arrives. A standard exception on the way is logged and becomes exit code 1.
 */
#include "platform/net/ServerMain.h"

#include "platform/data/ServerModule.h"
#include "platform/net/ServerLog.h"

#include <QtGlobal>
#include <csignal>
#include <pthread.h>
#include <sys/resource.h>

int RunAppServer(const TServerSettings& settings, const TServerModuleMaker& maker,
                 const std::function<void(const TServerCaller&, const std::function<void()>&)>& runAsCaller,
                 const std::function<void(TAppServerEndpoint&)>& onStarted) {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigaddset(&stop, SIGINT);
  sigset_t previous;
  // Blocked before the endpoint starts, so that a stop signal stays pending for sigwait instead of
  // ending the process by its default action.
  pthread_sigmask(SIG_BLOCK, &stop, &previous);
  struct Restore {
    sigset_t& mask;
    ~Restore() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
  } restore{previous};
  // Lines of the server's own modules carry their time as the endpoint's do.
  qSetMessagePattern(QStringLiteral("%{time yyyy-MM-dd hh:mm:ss.zzz} %{message}"));
  // Idle connections hold sockets, not threads: the server may hold as many
  // as the system lets it.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  if (!maker) {
    ServerLog("no server module is linked into this program");
    return 1;
  }
  try {
    DbServer databases(settings.Database);
    databases.checkAccounts(settings.DatabaseSuperuserAllowed ? DbSuperuserAccount::Allow
                                                              : DbSuperuserAccount::Refuse);
    // Declared after databases, which the module lambda holds by reference, so the endpoint is
    // destroyed first.
    TAppServerEndpoint endpoint(
        settings.Endpoint, [&] { return maker(databases, settings.DefaultDatabase); },
        PamAuthenticator(settings.PamService));
    // The hooks are set before Start, since calls can arrive from then on.
    endpoint.RunAsCaller = runAsCaller;
    endpoint.OnSessionEnded = TransportSessionEnded();
    endpoint.ProgramSessionCount = ProgramSessionCounter();
    endpoint.Start();
    ServerLog("serving on %s port %d", settings.Endpoint.ListenAddress.toUtf8().constData(), endpoint.Port());
    if (onStarted)
      onStarted(endpoint);
    int sig = 0;
    sigwait(&stop, &sig);
    ServerLog("stopping (signal %d)", sig);
    endpoint.Stop();
    return 0;
  } catch (const std::exception& e) {
    ServerLog("%s", e.what());
    return 1;
  }
}
