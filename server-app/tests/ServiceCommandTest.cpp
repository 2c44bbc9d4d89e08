// "vivur-server service ...", run as the built program below a test root
// with recording stand-ins: the unit it writes (checked by
// systemd-analyze verify), the calls of each word, the account's drop-in,
// the server parameters, and everything it refuses.
#include "ServiceTestRoot.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Code stays -1 for a run that did not end normally, so it can be mistaken neither for the 0 of
// success nor for the 1 of a refusal.
struct Result {
  int Code = -1;
  QString Said;
};

// Runs the real program in a process of its own. The child inherits this process's environment, so
// a TServiceTestRoot must be alive at the call: its variables are what lead the command to the
// test root and its settings.
Result service(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(VIVUR_SERVER_EXE), QStringList{QStringLiteral("service")} + args);
  Result r;
  // False both for a program that could not be started and for one still running after a minute;
  // the untouched result then fails any check of the code.
  if (!p.waitForFinished(60000))
    return r;
  r.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  // Only the error channel is kept, so each check of Said also fixes that the message goes there
  // and not to standard output.
  r.Said = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
  return r;
}

QString self() { return QString::fromLocal8Bit(getpwuid(getuid())->pw_name); }

// Permission bits with setuid, setgid and sticky, without the file type: a folder of 040700 gives
// 0700. A path that cannot be read gives -1, which equals no mode. Links are followed, so the mode
// is that of the target.
int modeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Reads the machine settings in the test's own process, from the same folder the command wrote to.
// A key that cannot be opened gives a null string, which compares equal to an empty one.
QString settingsValue(const char* name) {
  TRegistry reg(HKEY_LOCAL_MACHINE);
  return reg.OpenKeyReadOnly(QString::fromLatin1(ServerSettingsKey)) ? reg.ReadString(QString::fromLatin1(name))
                                                                        : QString();
}

// The two calls in the order the command makes them, data before backup. The colon without a group
// after the account makes chown take the account's login group, and the double dash ends the
// options before the path.
QStringList chownCalls(const QString& account, const TServiceTestRoot& root) {
  return {QStringLiteral("chown -R --no-dereference %1: -- %2").arg(account, root.DataDir),
          QStringLiteral("chown -R --no-dereference %1: -- %2").arg(account, root.BackupDir)};
}

}  // namespace

TEST(ServiceCommand, InstallWritesAUnitThatSystemdAccepts) {
  TServiceTestRoot root;
  const Result r = service({QStringLiteral("install")});
  ASSERT_EQ(r.Code, 0) << r.Said.toStdString();
  QStringList expected;
  if (!getpwnam("vivur"))
    expected << QStringLiteral("useradd --system --user-group --home-dir /var/lib/vivur --no-create-home --shell "
                               "/usr/sbin/nologin vivur");
  // The whole list is compared, so the order counts too: the folders are handed over before
  // systemd rereads its units, and the unit starts last.
  expected << chownCalls(QStringLiteral("vivur"), root) << QStringLiteral("systemctl daemon-reload")
           << QStringLiteral("systemctl enable --now vivur-server.service");
  EXPECT_EQ(root.Calls(), expected);
  EXPECT_TRUE(root.Active());

  const QString unit = TServiceTestRoot::ReadFile(root.UnitPath());
  // The unit names the program by its real path, so the expected text has links resolved as well.
  const QString exe = QFileInfo(QStringLiteral(VIVUR_SERVER_EXE)).canonicalFilePath();
  // Whole lines are compared, not parts of the text: a search for User=vivur would also be content
  // with User=vivur2.
  for (const QString& line :
       {QStringLiteral("ExecStart=\"%1\"").arg(exe), QStringLiteral("User=vivur"), QStringLiteral("StateDirectory=vivur"),
        QStringLiteral("StateDirectoryMode=0700"), QStringLiteral("Restart=on-failure"),
        QStringLiteral("NoNewPrivileges=yes"), QStringLiteral("ProtectSystem=strict"), QStringLiteral("ProtectHome=yes"),
        QStringLiteral("PrivateTmp=yes"),
        QStringLiteral("Environment=VIVUR_MACHINE_CONFIG_DIR=\"%1\"").arg(QFileInfo(root.MachineDir).absoluteFilePath()),
        QStringLiteral("ReadWritePaths=\"%1\" \"%2\"").arg(root.DataDir, root.BackupDir),
        QStringLiteral("WantedBy=multi-user.target")})
    EXPECT_TRUE(unit.split(QLatin1Char('\n')).contains(line)) << line.toStdString() << "\n" << unit.toStdString();
  EXPECT_FALSE(unit.contains(QLatin1Char('@'))) << unit.toStdString();
  EXPECT_EQ(modeOf(root.UnitPath()), 0644);
  // The test root only names these two folders in the settings and does not make them, so the mode
  // shows that install created them closed to other accounts.
  EXPECT_EQ(modeOf(root.DataDir), 0700);
  EXPECT_EQ(modeOf(root.BackupDir), 0700);
  // The PAM service the server names, with the system's password check.
  const QString pam = TServiceTestRoot::ReadFile(root.Root + QStringLiteral("/etc/pam.d/vivur"));
  EXPECT_TRUE(pam.contains(QLatin1String("auth required pam_unix.so"))) << pam.toStdString();
  EXPECT_EQ(modeOf(root.Root + QStringLiteral("/etc/pam.d/vivur")), 0644);
  // No temporary file is left beside what was written.
  EXPECT_EQ(QDir(root.Root + QStringLiteral("/etc/systemd/system")).entryList(QDir::Files),
            QStringList{QStringLiteral("vivur-server.service")});

  // The real systemd-analyze is needed from here on. It comes last, so the checks above have run
  // on a machine without it too.
  const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
  VIVUR_REQUIRE(!analyze.isEmpty(), "systemd-analyze (package systemd)");
  QProcess verify;
  // With both channels in one text, a remark about the unit is found whichever way it was printed.
  verify.setProcessChannelMode(QProcess::MergedChannels);
  verify.start(analyze, {QStringLiteral("verify"), root.UnitPath()});
  ASSERT_TRUE(verify.waitForFinished(60000));
  const QString said = QString::fromLocal8Bit(verify.readAll());
  EXPECT_EQ(verify.exitCode(), 0) << said.toStdString();
  // The tool may also speak of other units of the machine, so only the path of this one is looked
  // for.
  EXPECT_FALSE(said.contains(root.UnitPath())) << said.toStdString();  // nothing said about our unit
}

TEST(ServiceCommand, EachWordMakesItsCallsAndTheAccountGoesIntoADropIn) {
  TServiceTestRoot root;
  // An existing PAM file is left as it is.
  QDir().mkpath(root.Root + QStringLiteral("/etc/pam.d"));
  QFile pam(root.Root + QStringLiteral("/etc/pam.d/vivur"));
  // The file must be there before install runs; its text differs from what install writes in the
  // first test, so an overwrite would show.
  ASSERT_TRUE(pam.open(QIODevice::WriteOnly));
  pam.write("auth required pam_permit.so\n");
  pam.close();
  ASSERT_EQ(service({QStringLiteral("install")}).Code, 0);
  EXPECT_EQ(TServiceTestRoot::ReadFile(pam.fileName()), QStringLiteral("auth required pam_permit.so\n"));

  // An account of the system without a login shell, as the service's own.
  const QString other = QStringLiteral("nobody");
  ASSERT_TRUE(getpwnam("nobody"));
  // The rows run in this order on one root and build on each other: stop removes the active state,
  // start brings it back, and account, which calls neither start nor stop, finds the unit still
  // active from restart.
  const struct {
    QStringList Args;
    QStringList Calls;
    bool Active;
  } cases[] = {
      {{QStringLiteral("stop")}, {QStringLiteral("systemctl stop vivur-server.service")}, false},
      {{QStringLiteral("start")}, {QStringLiteral("systemctl start vivur-server.service")}, true},
      {{QStringLiteral("restart")}, {QStringLiteral("systemctl restart vivur-server.service")}, true},
      {{QStringLiteral("account"), other},
       chownCalls(other, root) << QStringLiteral("systemctl daemon-reload"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args.join(QLatin1Char(' ')).toStdString());
    // Cleared for each row, so the recorded list holds the calls of this one command and can be
    // compared as a whole.
    root.ClearCalls();
    const Result r = service(c.Args);
    ASSERT_EQ(r.Code, 0) << r.Said.toStdString();
    EXPECT_EQ(root.Calls(), c.Calls);
    EXPECT_EQ(root.Active(), c.Active);
  }
  // Exactly one User= line may stand in the drop-in, the one of the new account.
  EXPECT_EQ(TServiceTestRoot::ReadFile(root.DropInPath()).split(QLatin1Char('\n')).filter(QStringLiteral("User=")),
            QStringList{QStringLiteral("User=") + other});
  EXPECT_EQ(modeOf(root.DropInPath()), 0644);

  // Back to the service's own account: the drop-in goes.
  root.ClearCalls();
  // The account must exist on the machine. Where useradd was only recorded there is no vivur, the
  // command answers 1, and the drop-in is not looked at.
  ASSERT_EQ(service({QStringLiteral("account"), QStringLiteral("vivur")}).Code, getpwnam("vivur") ? 0 : 1);
  if (getpwnam("vivur")) {
    EXPECT_FALSE(QFileInfo::exists(root.DropInPath()));
  }

  // Removal keeps the data; a second removal says the service is not there.
  root.ClearCalls();
  ASSERT_EQ(service({QStringLiteral("remove")}).Code, 0);
  // The extra parentheses keep the commas between the braces from being read as further arguments
  // of the macro.
  EXPECT_EQ(root.Calls(), (QStringList{QStringLiteral("systemctl disable --now vivur-server.service"),
                                      QStringLiteral("systemctl daemon-reload")}));
  EXPECT_FALSE(QFileInfo::exists(root.UnitPath()));
  EXPECT_FALSE(QFileInfo::exists(root.DropInPath()));
  EXPECT_TRUE(QFileInfo::exists(root.DataDir));
  EXPECT_FALSE(root.Active());
  const Result again = service({QStringLiteral("remove")});
  EXPECT_EQ(again.Code, 1);
  EXPECT_TRUE(again.Said.contains(QLatin1String("not installed"))) << again.Said.toStdString();
}

// The service never runs as root or as an account one logs in with, and
// takes no folder that is not its own: each refusal comes before any
// program runs or any folder is changed.
TEST(ServiceCommand, RefusesRootLoginAccountsAndFoldersThatAreNotTheServices) {
  TServiceTestRoot root;
  // Installed first, so that there is a good unit which the refused commands below could spoil;
  // its text is compared at the end.
  ASSERT_EQ(service({QStringLiteral("install")}).Code, 0);
  // root is tested on every machine. The other names join only where they exist with a shell other
  // than nologin, as they differ between systems.
  QStringList accounts = {QStringLiteral("root")};
  for (const char* name : {"sync", "postgres"})
    if (const passwd* pw = getpwnam(name);
        pw && QString::fromLatin1(pw->pw_shell) != QLatin1String("/usr/sbin/nologin"))
      accounts << QString::fromLatin1(name);
  for (const QString& name : accounts) {
    SCOPED_TRACE(name.toStdString());
    root.ClearCalls();
    const Result r = service({QStringLiteral("account"), name});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(
        r.Said.contains(name == QLatin1String("root") ? QLatin1String("is root") : QLatin1String("login shell")))
        << r.Said.toStdString();
    // An empty call list shows that the refusal came before chown or systemctl was reached.
    EXPECT_TRUE(root.Calls().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root.DropInPath()));
  }

  // Folders: the system's, their parents, links to them, and folders of
  // others. A folder of the account running the command that holds files
  // is not the service's either.
  const QString scratch = testkit::tempDir();
  // The link leads to the machine's real /etc, so a check that looked at the spelling of the path
  // alone would take it for a folder of the test.
  ASSERT_TRUE(QFile::link(QStringLiteral("/etc"), scratch + QStringLiteral("/to-etc")));
  const QString full = scratch + QStringLiteral("/full");
  QDir().mkpath(full);
  QFile file(full + QStringLiteral("/keep"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  ::chmod(QFile::encodeName(full).constData(), 0755);
  struct Case {
    QString Folder;
    const char* Said;
  };
  // The paths with dots and links need resolving before they are judged. In /to-etc/vivur/backup
  // the link stands in the middle, so resolving must also work where the end of the path may not
  // exist.
  std::vector<Case> cases = {
      {QStringLiteral("/"), "folder of the system"},
      {QStringLiteral("/etc"), "folder of the system"},
      {QStringLiteral("/var"), "folder of the system"},
      {QStringLiteral("/var/lib"), "folder of the system"},
      {QStringLiteral("/home"), "folder of the system"},
      {QStringLiteral("/usr/share/vivur"), "folder of the system"},
      {QStringLiteral("/etc/../etc/vivur"), "folder of the system"},
      {scratch + QStringLiteral("/to-etc"), "folder of the system"},
      {scratch + QStringLiteral("/to-etc/vivur/backup"), "folder of the system"},
      {full, "belongs to"},
  };
  // An empty folder of an account that is neither the one given nor the
  // unit's (changing its owner needs root).
  if (const passwd* daemon = getpwnam("daemon"); daemon && geteuid() == 0) {
    const QString others = scratch + QStringLiteral("/others");
    QDir().mkpath(others);
    ASSERT_EQ(::chown(QFile::encodeName(others).constData(), daemon->pw_uid, daemon->pw_gid), 0);
    cases.push_back({others, "belongs to \"daemon\""});
  }
  const QString unit = TServiceTestRoot::ReadFile(root.UnitPath());
  for (const Case& c : cases) {
    // Each folder is tried in both roles and with two commands: ten folders make 40 refused runs,
    // 44 with the one of daemon.
    for (const char* value : {"DataFolder", ServiceBackupFolderValue}) {
      SCOPED_TRACE(c.Folder.toStdString() + " as " + value);
      TRegistry reg(HKEY_LOCAL_MACHINE);
      ASSERT_TRUE(reg.OpenKey(QString::fromLatin1(ServerSettingsKey), true));
      // Both values are first set back to good folders and then one is overwritten, so a refusal
      // can only come from the folder under test and nothing is left over from the round before.
      reg.WriteString(QStringLiteral("DataFolder"), root.DataDir);
      reg.WriteString(QString::fromLatin1(ServiceBackupFolderValue), root.BackupDir);
      reg.WriteString(QString::fromLatin1(value), c.Folder);
      // Closed before the command starts, since that reads the settings from another process.
      reg.CloseKey();
      for (const QStringList& args :
           {QStringList{QStringLiteral("install")}, QStringList{QStringLiteral("account"), QStringLiteral("nobody")}}) {
        root.ClearCalls();
        const Result r = service(args);
        EXPECT_EQ(r.Code, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.Said.contains(QLatin1String(c.Said))) << r.Said.toStdString();
        EXPECT_TRUE(root.Calls().isEmpty()) << root.Calls().join('\n').toStdString();
      }
    }
  }
  // Modes, unit and drop-in are checked after all the runs: none of the refusals may have left a
  // trace, on the real /etc either.
  EXPECT_EQ(modeOf(full), 0755);
  EXPECT_EQ(modeOf(QStringLiteral("/etc")), 0755);
  EXPECT_EQ(TServiceTestRoot::ReadFile(root.UnitPath()), unit);
  EXPECT_FALSE(QFileInfo::exists(root.DropInPath()));

  // A link to a folder that may be the service's is followed: the folder
  // itself is protected and given, not the link.
  const QString real = QFileInfo(scratch).canonicalFilePath() + QStringLiteral("/real");
  // The expected path starts from the resolved scratch folder, so it matches even where the
  // temporary folder itself lies behind a link.
  ASSERT_TRUE(QDir().mkpath(real));
  ASSERT_TRUE(QFile::link(real, scratch + QStringLiteral("/to-real")));
  {
    // The inner block ends the registry object before the command reads the settings.
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QString::fromLatin1(ServerSettingsKey), true));
    reg.WriteString(QStringLiteral("DataFolder"), scratch + QStringLiteral("/to-real"));
    reg.WriteString(QString::fromLatin1(ServiceBackupFolderValue), root.BackupDir);
  }
  root.ClearCalls();
  const Result linked = service({QStringLiteral("install")});
  ASSERT_EQ(linked.Code, 0) << linked.Said.toStdString();
  EXPECT_TRUE(root.Calls().contains(QStringLiteral("chown -R --no-dereference vivur: -- %1").arg(real)))
      << root.Calls().join('\n').toStdString();
  EXPECT_EQ(modeOf(real), 0700);
}

TEST(ServiceCommand, ParametersAreWrittenAndReadBack) {
  TServiceTestRoot root;
  // Five parameters go in one call. The last has nothing after its equals sign, which is accepted
  // and reads back as empty.
  const Result r = service({QStringLiteral("params"), QStringLiteral("FetchTimeOut=95"),
                            QStringLiteral("DisconnectIdleUsers=1"), QStringLiteral("IdleUserHours=3"),
                            QStringLiteral("MultiLoginControl=2"), QStringLiteral("OwnersAllowedIdle=")});
  ASSERT_EQ(r.Code, 0) << r.Said.toStdString();
  EXPECT_EQ(settingsValue("FetchTimeOut"), QStringLiteral("95"));
  EXPECT_EQ(settingsValue("DisconnectIdleUsers"), QStringLiteral("1"));
  EXPECT_EQ(settingsValue("IdleUserHours"), QStringLiteral("3"));
  EXPECT_EQ(settingsValue("MultiLoginControl"), QStringLiteral("2"));
  EXPECT_EQ(settingsValue("OwnersAllowedIdle"), QString());
  // The server's own values beside them stay.
  EXPECT_EQ(settingsValue("DataFolder"), root.DataDir);
  // The settings file must stay readable for other accounts after the command has rewritten it.
  EXPECT_EQ(modeOf(RegistryHivePath(HKEY_LOCAL_MACHINE)), 0644);
}

TEST(ServiceCommand, RefusesAnythingButItsWordsAccountsAndParameters) {
  TServiceTestRoot root;
  ASSERT_EQ(service({QStringLiteral("install")}).Code, 0);
  // 40 is the mark for the end of the test: a refused command that still wrote its value would
  // replace it, as 50 from the last row would.
  ASSERT_EQ(service({QStringLiteral("params"), QStringLiteral("FetchTimeOut=40")}).Code, 0);
  const QString unit = TServiceTestRoot::ReadFile(root.UnitPath());
  // Each row pairs the arguments with a part of the message that names the reason, so a refusal
  // for another reason does not pass. The account with a line break would otherwise put a second
  // line into the drop-in.
  const struct {
    QStringList Args;
    const char* Said;
  } cases[] = {
      {{}, "install, remove"},
      {{QStringLiteral("enable")}, "install, remove"},
      {{QStringLiteral("start"), QStringLiteral("--now")}, "takes 0"},
      {{QStringLiteral("account")}, "takes 1"},
      {{QStringLiteral("account"), QStringLiteral("no-such-account-x")}, "not an account"},
      {{QStringLiteral("account"), QStringLiteral("../../etc/passwd")}, "not an account"},
      {{QStringLiteral("account"), QStringLiteral("root\nExecStart=/bin/sh")}, "not an account"},
      {{QStringLiteral("params")}, "no parameter"},
      {{QStringLiteral("params"), QStringLiteral("Port=1")}, "not a server parameter"},
      {{QStringLiteral("params"), QStringLiteral("FetchTimeOut")}, "not a server parameter"},
      {{QStringLiteral("params"), QStringLiteral("FetchTimeOut=abc")}, "takes a number"},
      {{QStringLiteral("params"), QStringLiteral("FetchTimeOut=-5")}, "takes a number"},
      {{QStringLiteral("params"), QStringLiteral("MultiLoginControl=3")}, "takes a number from 0 to 2"},
      {{QStringLiteral("params"), QStringLiteral("DisconnectIdleUsers=yes")}, "takes 1 or nothing"},
      // One bad value spoils the whole change.
      {{QStringLiteral("params"), QStringLiteral("FetchTimeOut=50"), QStringLiteral("IdleUserHours=x")}, "takes a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args.join(QLatin1Char(' ')).toStdString());
    root.ClearCalls();
    const Result r = service(c.Args);
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(r.Said.contains(QLatin1String(c.Said))) << r.Said.toStdString();
    EXPECT_TRUE(root.Calls().isEmpty());
  }
  EXPECT_EQ(settingsValue("FetchTimeOut"), QStringLiteral("40"));
  EXPECT_EQ(TServiceTestRoot::ReadFile(root.UnitPath()), unit);
  EXPECT_FALSE(QFileInfo::exists(root.DropInPath()));

  // A failing systemctl is reported, not taken for success.
  root.Fail({QStringLiteral("systemctl stop")});
  const Result stop = service({QStringLiteral("stop")});
  EXPECT_EQ(stop.Code, 1);
  EXPECT_TRUE(stop.Said.contains(QLatin1String("refused by the test"))) << stop.Said.toStdString();
  EXPECT_TRUE(root.Active());
}
