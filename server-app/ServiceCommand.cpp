#include "server-app/ServiceCommand.h"

#include "admin/ServerService.h"
#include "client/OrvaUtils.h"
#include "platform/net/ServerSettings.h"
#include "platform/os/Registry.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void fail(const QString& message) { throw Exception(message); }

QString unitPath() { return ServiceSystemPath(QStringLiteral("/etc/systemd/system/%1").arg(QLatin1String(ServiceUnitName))); }
QString dropInDir() { return unitPath() + QStringLiteral(".d"); }
QString dropInPath() { return dropInDir() + QStringLiteral("/account.conf"); }

// Runs one of the system's programs (below the test root in a test) and
// raises with what it said when it fails.
void runProgram(const QString& path, const QStringList& args) {
  const QString program = ServiceSystemPath(path);
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForStarted(30000))
    fail(QStringLiteral("%1 could not be started").arg(program));
  if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    fail(QStringLiteral("%1 %2 failed: %3")
             .arg(program, args.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAll()).trimmed()));
}

void systemctl(const QStringList& args) { runProgram(QStringLiteral("/usr/bin/systemctl"), args); }

QString unitName() { return QString::fromLatin1(ServiceUnitName); }

// Writes a file whole or not at all (a temporary file beside it, synced,
// then renamed over it), owned by the account running the command (root).
void writeFileAtomically(const QString& path, const QByteArray& data, QFileDevice::Permissions mode) {
  const QString dir = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(dir))
    fail(QStringLiteral("Could not create the folder \"%1\"").arg(dir));
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(mode) || f.write(data) != data.size() || !f.commit())
    fail(QStringLiteral("Could not write \"%1\": %2").arg(path, f.errorString()));
}

const QFileDevice::Permissions Mode0644 =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

void removeFile(const QString& path) {
  if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
    fail(QStringLiteral("Could not remove \"%1\": %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
}

bool accountExists(const QString& name) { return ::getpwnam(name.toLocal8Bit().constData()) != nullptr; }

// The shell the service's account is made with, which no one logs in with.
const QString& serviceShell() {
  static const QString shell = QStringLiteral("/usr/sbin/nologin");
  return shell;
}

bool sameFile(const QString& a, const QString& b) {
  if (a == b)
    return true;
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The service runs as an account that cannot log in and is not root: the
// unit's account holds the databases, and any account could be given.
void checkServiceAccount(const QString& name) {
  const passwd* pw = ::getpwnam(name.toLocal8Bit().constData());
  if (!pw)
    fail(QStringLiteral("\"%1\" is not an account of this computer").arg(name));
  if (pw->pw_uid == 0)
    fail(QStringLiteral("\"%1\" is root: the service runs as an account of its own").arg(name));
  const QString shell = QString::fromLocal8Bit(pw->pw_shell ? pw->pw_shell : "");
  if (!sameFile(shell, serviceShell()))
    fail(QStringLiteral("\"%1\" has the login shell \"%2\": the service runs as an account without one (%3)")
             .arg(name, shell, serviceShell()));
}

// An account name as the system makes them; anything else never reaches a
// lookup, a file or a program's arguments.
bool isAccountName(const QString& name) {
  static const QRegularExpression re(QStringLiteral("^[a-z_][a-z0-9_-]{0,31}\\$?$"), QRegularExpression::CaseInsensitiveOption);
  return re.match(name).hasMatch();
}

// A value of a unit file: quoted, with systemd's specifiers escaped.
QString unitValue(const QString& value) {
  QString v = value;
  v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  v.replace(QLatin1Char('"'), QStringLiteral("\\\""));
  v.replace(QLatin1Char('%'), QStringLiteral("%%"));
  return QLatin1Char('"') + v + QLatin1Char('"');
}

// A folder path the unit and the server may use: absolute, one line.
QString checkedFolder(const QString& path, const char* what) {
  if (!path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
    fail(QStringLiteral("The %1 \"%2\" is not an absolute path").arg(QLatin1String(what), path));
  return QDir::cleanPath(path);
}

struct Folders {
  QString Data, Backup;
};

Folders serverFolders() {
  const TServerSettings settings = TServerSettings::Load();
  TRegistry reg(HKEY_LOCAL_MACHINE);
  QString backup = QString::fromLatin1(ServiceDefaultBackupFolder);
  if (reg.OpenKeyReadOnly(QString::fromLatin1(ServerSettingsKey)) &&
      reg.ValueExists(QString::fromLatin1(ServiceBackupFolderValue)) &&
      !reg.ReadString(QString::fromLatin1(ServiceBackupFolderValue)).isEmpty())
    backup = reg.ReadString(QString::fromLatin1(ServiceBackupFolderValue));
  return {checkedFolder(settings.Database.DataFolder, "data folder"), checkedFolder(backup, "backup folder")};
}

// The account the installed unit runs as: its drop-in's, else the service's.
QString currentServiceAccount() {
  QFile f(dropInPath());
  if (f.open(QIODevice::ReadOnly))
    for (const QByteArray& line : f.readAll().split('\n'))
      if (line.startsWith("User="))
        return QString::fromLocal8Bit(line.mid(5)).trimmed();
  return QString::fromLatin1(ServiceAccountName);
}

// The path as the system resolves it: the links of its existing part
// followed, the rest as written.
QString resolvedPath(const QString& path) {
  QString existing = path, rest;
  while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
    rest = QLatin1Char('/') + QFileInfo(existing).fileName() + rest;
    existing = QFileInfo(existing).absolutePath();
  }
  const QString canonical = QFileInfo(existing).canonicalFilePath();
  return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

bool isWithin(const QString& path, const QString& folder) {
  return path == folder || folder == QLatin1String("/") || path.startsWith(folder + QLatin1Char('/'));
}

// A folder the commands may take for the service: not a folder of the
// system nor a parent of one, nothing inside the system's own trees, and
// when it exists, the service's already (the account's, or the one the unit
// runs as) or an empty one of the account running the command. chmod and
// chown -R would take over whatever else it named.
void checkServiceFolder(const QString& dir, const QString& account) {
  static const QStringList systemFolders = {
      QStringLiteral("/home"),      QStringLiteral("/root"),    QStringLiteral("/var"),
      QStringLiteral("/var/lib"),   QStringLiteral("/var/log"), QStringLiteral("/var/cache"),
      QStringLiteral("/var/spool"), QStringLiteral("/var/tmp"), QStringLiteral("/var/backups"),
      QStringLiteral("/var/mail"),  QStringLiteral("/var/opt"), QStringLiteral("/var/local"),
      QStringLiteral("/tmp"),       QStringLiteral("/opt"),     QStringLiteral("/srv"),
      QStringLiteral("/mnt"),       QStringLiteral("/media"),   QStringLiteral("/snap")};
  static const QStringList systemTrees = {QStringLiteral("/bin"),   QStringLiteral("/boot"),   QStringLiteral("/dev"),
                                          QStringLiteral("/etc"),   QStringLiteral("/lib"),    QStringLiteral("/lib32"),
                                          QStringLiteral("/lib64"), QStringLiteral("/libx32"), QStringLiteral("/proc"),
                                          QStringLiteral("/run"),   QStringLiteral("/sbin"),   QStringLiteral("/sys"),
                                          QStringLiteral("/usr")};
  const QString resolved = resolvedPath(dir);
  for (const QString& path : {dir, resolved}) {
    for (const QString& tree : systemTrees)
      if (isWithin(path, tree) || isWithin(tree, path))
        fail(QStringLiteral("\"%1\" is a folder of the system, not the service's").arg(dir));
    for (const QString& folder : systemFolders)
      if (isWithin(folder, path))
        fail(QStringLiteral("\"%1\" is a folder of the system, not the service's").arg(dir));
  }
  struct stat st {};
  if (::stat(QFile::encodeName(resolved).constData(), &st) != 0)
    return;  // made here for the service
  if (!S_ISDIR(st.st_mode))
    fail(QStringLiteral("\"%1\" is not a folder").arg(dir));
  const auto uidOf = [](const QString& name) -> qint64 {
    const passwd* pw = ::getpwnam(name.toLocal8Bit().constData());
    return pw ? qint64(pw->pw_uid) : -1;
  };
  if (qint64(st.st_uid) == uidOf(account) || qint64(st.st_uid) == uidOf(currentServiceAccount()))
    return;
  const bool empty = QDir(resolved).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  if (st.st_uid == ::geteuid() && empty)
    return;
  const passwd* owner = ::getpwuid(st.st_uid);
  fail(QStringLiteral("\"%1\" belongs to \"%2\", not to the service")
           .arg(dir, owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(st.st_uid)));
}

// The data and backup folders exist, readable by their owner only, and
// belong to the account (with everything in them). Both are judged before
// either is touched.
void giveFolders(const Folders& f, const QString& account) {
  for (const QString& dir : {f.Data, f.Backup})
    checkServiceFolder(dir, account);
  // The folder is the one judged: the links of its path followed once,
  // and none put in its place since.
  for (const QString& dir : {resolvedPath(f.Data), resolvedPath(f.Backup)}) {
    if (!QDir().mkpath(dir))
      fail(QStringLiteral("Could not create the folder \"%1\"").arg(dir));
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const bool protectedNow = fd >= 0 && ::fchmod(fd, 0700) == 0;
    const int error = errno;
    if (fd >= 0)
      ::close(fd);
    if (!protectedNow)
      fail(QStringLiteral("Could not protect \"%1\": %2").arg(dir, QString::fromLocal8Bit(std::strerror(error))));
    // chown -R does not follow the links it meets.
    runProgram(QStringLiteral("/usr/bin/chown"), {QStringLiteral("-R"), QStringLiteral("--no-dereference"),
                                                  account + QLatin1Char(':'), QStringLiteral("--"), dir});
  }
}

QByteArray unitText(const Folders& f) {
  QFile res(QStringLiteral(":/service/vivur-server.service"));
  if (!res.open(QIODevice::ReadOnly))
    fail(QStringLiteral("Sys Error: the unit's resource is missing"));
  QString text = QString::fromUtf8(res.readAll());
  const QString server = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
  const QString configDir = QFileInfo(RegistryHivePath(HKEY_LOCAL_MACHINE)).absolutePath();
  // PAM's password check runs a helper that reads the password file
  // through its group; with NoNewPrivileges the server must hold that group
  // itself where the system has one.
  const bool shadowGroup = ::getgrnam("shadow") != nullptr;
  text.replace(QStringLiteral("@SERVER@"), unitValue(server));
  text.replace(QStringLiteral("@GROUPS@"), shadowGroup ? QStringLiteral("SupplementaryGroups=shadow\n") : QString());
  text.replace(QStringLiteral("@CONFIGDIR@"), unitValue(configDir));
  text.replace(QStringLiteral("@FOLDERS@"), unitValue(f.Data) + QLatin1Char(' ') + unitValue(f.Backup));
  return text.toUtf8();
}

// The PAM service the server authenticates through, when the system has
// none of that name: the system's own password check.
void writePamService() {
  const QString service = TServerSettings::Load().PamService;
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
  if (!re.match(service).hasMatch())
    fail(QStringLiteral("The PAM service name \"%1\" is not a plain name").arg(service));
  const QString path = ServiceSystemPath(QStringLiteral("/etc/pam.d/") + service);
  if (QFileInfo::exists(path))
    return;
  QString text = QStringLiteral("# The callers of vivur-server: the accounts of this computer.\n");
  if (QFileInfo::exists(ServiceSystemPath(QStringLiteral("/etc/pam.d/common-auth"))))
    text += QStringLiteral("@include common-auth\n@include common-account\n");
  else if (QFileInfo::exists(ServiceSystemPath(QStringLiteral("/etc/pam.d/system-auth"))))
    text += QStringLiteral("auth include system-auth\naccount include system-auth\n");
  else
    text += QStringLiteral("auth required pam_unix.so\naccount required pam_unix.so\n");
  writeFileAtomically(path, text.toUtf8(), Mode0644);
}

void install() {
  const Folders folders = serverFolders();
  for (const QString& dir : {folders.Data, folders.Backup})
    checkServiceFolder(dir, QString::fromLatin1(ServiceAccountName));
  if (accountExists(QString::fromLatin1(ServiceAccountName)))
    checkServiceAccount(QString::fromLatin1(ServiceAccountName));
  else
    runProgram(QStringLiteral("/usr/sbin/useradd"),
               {QStringLiteral("--system"), QStringLiteral("--user-group"), QStringLiteral("--home-dir"),
                QStringLiteral("/var/lib/vivur"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                serviceShell(), QString::fromLatin1(ServiceAccountName)});
  giveFolders(folders, QString::fromLatin1(ServiceAccountName));
  writePamService();
  writeFileAtomically(unitPath(), unitText(folders), Mode0644);
  systemctl({QStringLiteral("daemon-reload")});
  systemctl({QStringLiteral("enable"), QStringLiteral("--now"), unitName()});
}

// The unit goes; the account, the data and the settings stay.
void remove() {
  if (!QFileInfo::exists(unitPath()))
    fail(QStringLiteral("%1 is not installed").arg(unitName()));
  systemctl({QStringLiteral("disable"), QStringLiteral("--now"), unitName()});
  removeFile(dropInPath());
  QDir().rmdir(dropInDir());
  removeFile(unitPath());
  systemctl({QStringLiteral("daemon-reload")});
}

void account(const QString& name) {
  if (!isAccountName(name) || !accountExists(name))
    fail(QStringLiteral("\"%1\" is not an account of this computer").arg(name));
  checkServiceAccount(name);
  if (!QFileInfo::exists(unitPath()))
    fail(QStringLiteral("%1 is not installed").arg(unitName()));
  giveFolders(serverFolders(), name);
  if (name == QLatin1String(ServiceAccountName)) {
    removeFile(dropInPath());
    QDir().rmdir(dropInDir());
  } else {
    writeFileAtomically(dropInPath(),
                        QStringLiteral("# The account vivur-server runs as, chosen in the administration window.\n"
                                       "[Service]\nUser=%1\n")
                            .arg(name)
                            .toUtf8(),
                        Mode0644);
  }
  systemctl({QStringLiteral("daemon-reload")});
}

bool flagValue(const QString& name, const QString& value) {
  if (value == QLatin1String("1"))
    return true;
  if (value.isEmpty())
    return false;
  fail(QStringLiteral("%1 takes 1 or nothing").arg(name));
  return false;
}

int numberValue(const QString& name, const QString& value, int low, int high) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
  const int n = value.toInt();
  if (!digits.match(value).hasMatch() || n < low || n > high)
    fail(QStringLiteral("%1 takes a number from %2 to %3").arg(name).arg(low).arg(high));
  return n;
}

void params(const QStringList& assignments) {
  if (assignments.isEmpty())
    fail(QStringLiteral("params: no parameter given"));
  TServerParams p(QString::fromLatin1(ServerSettingsKey));
  p.Load();
  for (const QString& a : assignments) {
    const int eq = a.indexOf(QLatin1Char('='));
    const QString name = a.left(eq);
    const QString value = eq < 0 ? QString() : a.mid(eq + 1);
    if (eq < 0 || !ServiceParamNames().contains(name))
      fail(QStringLiteral("params: \"%1\" is not a server parameter").arg(a.left(64)));
    if (name == QLatin1String("DisconnectIdleUsers"))
      p.DisconnectIdleUsers = flagValue(name, value);
    else if (name == QLatin1String("OwnersAllowedIdle"))
      p.OwnersAllowedIdle = flagValue(name, value);
    else if (name == QLatin1String("OwnersAllowedMultiLogin"))
      p.OwnersAllowedMultiLogin = flagValue(name, value);
    else if (name == QLatin1String("ApplyUserAccessInDBList"))
      p.ApplyUserAccessInDBList = flagValue(name, value);
    else if (name == QLatin1String("IdleUserHours"))
      p.IdleUserHours = numberValue(name, value, 0, 100000);
    else if (name == QLatin1String("MultiLoginControl"))
      p.MultiLoginControl = numberValue(name, value, 0, 2);
    else if (name == QLatin1String("MultiLoginReject"))
      p.MultiLoginReject = numberValue(name, value, 0, 1);
    else
      p.FetchTimeOut = numberValue(name, value, 0, 100000);
  }
  p.Save();
}

void expectArguments(const QStringList& args, int count) {
  if (args.size() != count)
    fail(QStringLiteral("%1 takes %2 argument(s)").arg(args.value(0)).arg(count - 1));
}

}  // namespace

int RunServiceCommand(const QStringList& args) {
  try {
    if (::geteuid() != 0 && ServiceTestRoot().isEmpty())
      fail(QStringLiteral("vivur-server service: must be run as root"));
    const QString word = args.value(0);
    if (word == QLatin1String(ServiceInstall)) {
      expectArguments(args, 1);
      install();
    } else if (word == QLatin1String(ServiceRemove)) {
      expectArguments(args, 1);
      remove();
    } else if (word == QLatin1String(ServiceStart) || word == QLatin1String(ServiceStop) ||
               word == QLatin1String(ServiceRestart)) {
      expectArguments(args, 1);
      systemctl({word, unitName()});
    } else if (word == QLatin1String(ServiceAccount)) {
      expectArguments(args, 2);
      account(args[1]);
    } else if (word == QLatin1String(ServiceParams)) {
      params(args.mid(1));
    } else {
      fail(QStringLiteral("vivur-server service: install, remove, start, stop, restart, account <name> or "
                          "params <name>=<value>..."));
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
