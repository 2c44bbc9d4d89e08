// A test root for vivur-server's service (admin/ServerService.h): a folder
// standing for the system's root, with recording stand-ins for systemctl,
// useradd and chown, the machine settings in a folder of its own, and the
// server's data and backup folders. The stand-in systemctl keeps the
// unit's state as systemd would answer it: loaded while the unit file is
// there, active from enable --now, start or restart until stop or
// disable --now; its show answers are not recorded. A call whose first
// word is listed in the root's "fail" file fails.
#pragma once

#include "admin/ServerService.h"
#include "platform/net/ServerSettings.h"
#include "platform/os/Registry.h"
#include "platform/testkit/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class TServiceTestRoot {
 public:
  TServiceTestRoot() {
    savedRoot_ = qgetenv("VIVUR_SERVICE_ROOT");
    savedMachine_ = qgetenv("VIVUR_MACHINE_CONFIG_DIR");
    Root = QFileInfo(testkit::tempDir()).canonicalFilePath();
    MachineDir = testkit::tempDir();
    DataDir = testkit::tempDir() + QStringLiteral("/data");
    BackupDir = testkit::tempDir() + QStringLiteral("/backup");
    qputenv("VIVUR_SERVICE_ROOT", Root.toUtf8());
    qputenv("VIVUR_MACHINE_CONFIG_DIR", MachineDir.toUtf8());
    TRegistry reg(HKEY_LOCAL_MACHINE);
    if (reg.OpenKey(QString::fromLatin1(ServerSettingsKey), true)) {
      reg.WriteString(QStringLiteral("DataFolder"), DataDir);
      reg.WriteString(QString::fromLatin1(ServiceBackupFolderValue), BackupDir);
    }
    const QString record = QStringLiteral(
        "#!/bin/sh\n"
        "root=\"$VIVUR_SERVICE_ROOT\"\n"
        "if [ -f \"$root/fail\" ] && grep -qx \"$(basename \"$0\") $1\" \"$root/fail\"; then\n"
        "  echo \"$(basename \"$0\") $1: refused by the test\" >&2; exit 1\n"
        "fi\n");
    writeScript(QStringLiteral("/usr/sbin/useradd"), record + QStringLiteral("echo \"useradd $*\" >> \"$root/calls\"\n"));
    writeScript(QStringLiteral("/usr/bin/chown"), record + QStringLiteral("echo \"chown $*\" >> \"$root/calls\"\n"));
    writeScript(QStringLiteral("/usr/bin/systemctl"),
                record + QStringLiteral(
                             "unit=\"$root/etc/systemd/system/vivur-server.service\"\n"
                             "case \"$1\" in\n"
                             "show)\n"
                             "  if [ -f \"$unit\" ]; then echo LoadState=loaded; else echo LoadState=not-found; fi\n"
                             "  if [ -f \"$unit\" ] && [ -f \"$root/active\" ]; then echo ActiveState=active;"
                             " else echo ActiveState=inactive; fi\n"
                             "  user=; [ -f \"$unit\" ] && user=$(sed -n 's/^User=//p' \"$unit\" \"$unit.d/\"*.conf"
                             " 2>/dev/null | tail -1)\n"
                             "  echo \"User=$user\"; exit 0;;\n"
                             "start|restart) touch \"$root/active\";;\n"
                             "stop) rm -f \"$root/active\";;\n"
                             "enable) [ \"$2\" = --now ] && touch \"$root/active\";;\n"
                             "disable) [ \"$2\" = --now ] && rm -f \"$root/active\";;\n"
                             "esac\n"
                             "echo \"systemctl $*\" >> \"$root/calls\"\n"));
  }
  ~TServiceTestRoot() {
    restore("VIVUR_SERVICE_ROOT", savedRoot_);
    restore("VIVUR_MACHINE_CONFIG_DIR", savedMachine_);
  }
  TServiceTestRoot(const TServiceTestRoot&) = delete;
  TServiceTestRoot& operator=(const TServiceTestRoot&) = delete;

  // The calls since the last ClearCalls, one a line.
  QStringList Calls() const {
    QFile f(Root + QStringLiteral("/calls"));
    if (!f.open(QIODevice::ReadOnly))
      return {};
    return QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  void ClearCalls() const { QFile::remove(Root + QStringLiteral("/calls")); }
  // Calls of the programs whose first word is given fail from now on.
  void Fail(const QStringList& calls) const {
    QFile f(Root + QStringLiteral("/fail"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      f.write((calls.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLocal8Bit());
  }
  bool Active() const { return QFileInfo::exists(Root + QStringLiteral("/active")); }
  QString UnitPath() const { return Root + QStringLiteral("/etc/systemd/system/vivur-server.service"); }
  QString DropInPath() const { return UnitPath() + QStringLiteral(".d/account.conf"); }
  static QString ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  QString Root, MachineDir, DataDir, BackupDir;

 private:
  void writeScript(const QString& path, const QString& text) const {
    const QString full = Root + path;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      f.write(text.toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  static void restore(const char* name, const QByteArray& saved) {
    if (saved.isEmpty())
      qunsetenv(name);
    else
      qputenv(name, saved);
  }
  QByteArray savedRoot_, savedMachine_;
};
