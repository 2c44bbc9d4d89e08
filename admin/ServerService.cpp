/*
 * Asks systemd how the server's unit stands, and changes it by starting the server program with
 * its service subcommand. State runs systemctl show, waits for it and turns the printed properties
 * into a TServiceState. Run builds the command line, puts pkexec in front where elevation is
 * needed, and blocks until the command ends. Both turn a failed process into an exception whose
 * text comes from failureText. The test root and the program override are read anew on each call.
 */
#include "admin/ServerService.h"

#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <unistd.h>

namespace {

// The string is built on first use, so setting it does not depend on the order in which static
// objects are constructed. Empty means no override.
QString& serverProgramOverride() {
  static QString path;
  return path;
}

// What a program said when it failed, for the user: its error output, else
// its standard output, else its exit code.
QString failureText(QProcess& p, const QString& program) {
  // Trimming comes before the test, so output of bare line breaks counts as nothing said and the
  // next source gets its turn.
  QString said = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
  if (said.isEmpty())
    said = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  if (said.isEmpty())
    said = p.error() == QProcess::FailedToStart ? QStringLiteral("%1 could not be started").arg(program)
                                                  : QStringLiteral("%1 ended with %2").arg(program).arg(p.exitCode());
  return said;
}

}  // namespace

QString ServiceTestRoot() { return qEnvironmentVariable("VIVUR_SERVICE_ROOT"); }

// With the root "/tmp/t", "/usr/bin/systemctl" is joined to "/tmp/t//usr/bin/systemctl", which
// cleanPath reduces to "/tmp/t/usr/bin/systemctl".
QString ServiceSystemPath(const QString& path) {
  const QString root = ServiceTestRoot();
  return root.isEmpty() ? path : QDir::cleanPath(root + QLatin1Char('/') + path);
}

const QStringList& ServiceParamNames() {
  static const QStringList names = {
      QStringLiteral("DisconnectIdleUsers"),     QStringLiteral("IdleUserHours"),
      QStringLiteral("OwnersAllowedIdle"),       QStringLiteral("MultiLoginControl"),
      QStringLiteral("MultiLoginReject"),        QStringLiteral("OwnersAllowedMultiLogin"),
      QStringLiteral("ApplyUserAccessInDBList"), QStringLiteral("FetchTimeOut")};
  return names;
}

QString TServerService::ServerProgram() {
  if (!serverProgramOverride().isEmpty())
    return serverProgramOverride();
  return QCoreApplication::applicationDirPath() + QStringLiteral("/vivur-server");
}

// An empty path brings back the default beside this program.
void TServerService::SetServerProgram(const QString& path) { serverProgramOverride() = path; }

TServiceState TServerService::State() {
  const QString systemctl = ServiceSystemPath(QStringLiteral("/usr/bin/systemctl"));
  QProcess p;
  p.start(systemctl, {QStringLiteral("show"), QStringLiteral("--property=LoadState,ActiveState,User"),
                      QString::fromLatin1(ServiceUnitName)});
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    throw Exception(failureText(p, systemctl));
  TServiceState state;
  for (const QString& line : QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const QString name = line.section(QLatin1Char('='), 0, 0).trimmed();
    // Takes everything after the first equals sign, so a value may contain more of them:
    // "User=a=b" gives "a=b".
    const QString value = line.section(QLatin1Char('='), 1).trimmed();
    if (name == QLatin1String("LoadState"))
      state.Installed = value == QLatin1String("loaded");
    else if (name == QLatin1String("ActiveState"))
      state.Active = value == QLatin1String("active") || value == QLatin1String("activating") ||
                     value == QLatin1String("reloading");
    else if (name == QLatin1String("User"))
      state.Account = value;
  }
  // systemd can still report a running process for a unit whose file is gone; callers may rely on
  // Active implying Installed.
  if (!state.Installed)
    state.Active = false;
  // A unit without User= would run as root; ours always names one.
  if (state.Installed && state.Account.isEmpty())
    state.Account = QStringLiteral("root");
  return state;
}

void TServerService::Run(const QStringList& args) {
  QString program = ServerProgram();
  QStringList arguments = QStringList{QString::fromLatin1(ServiceCommandWord)} + args;
  // A test root touches nothing of the system: no elevation then.
  if (::geteuid() != 0 && ServiceTestRoot().isEmpty()) {
    // The path must join the arguments before program is overwritten: "<server> service start"
    // becomes "pkexec <server> service start".
    arguments.prepend(program);
    program = QStringLiteral("pkexec");
  }
  QProcess p;
  p.start(program, arguments);
  // The five minutes also cover the time the user spends in pkexec's password dialog, since pkexec
  // itself is the process waited for.
  if (!p.waitForStarted(30000) || !p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit ||
      p.exitCode() != 0) {
    // pkexec: 126 the user refused to authenticate, 127 not authorised.
    if (program == QLatin1String("pkexec") && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 126)
      throw EAbort(QString());
    throw Exception(failureText(p, program));
  }
}
