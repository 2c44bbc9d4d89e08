// vivur-server as a service of this computer (systemd), as the stand-alone
// administration window drives it. Reading the service's state needs no
// privilege (systemctl show); every change goes through the narrow
// subcommand "vivur-server service <word> ..." that runs as root: directly
// when the window runs as root, through pkexec otherwise. The subcommand
// accepts only the words below, an existing account name and the known
// server parameter names.
//
// A test root: with $VIVUR_SERVICE_ROOT set, the fixed system paths (the
// unit, its drop-in, the PAM file) and the programs the subcommand runs
// (systemctl, useradd, chown) are taken below that folder, and the
// subcommand runs without root. The machine settings follow
// $VIVUR_MACHINE_CONFIG_DIR as everywhere.
#pragma once

#include "platform/net/ServerSettings.h"

#include <QString>
#include <QStringList>

inline constexpr char ServiceUnitName[] = "vivur-server.service";
inline constexpr char ServiceAccountName[] = "vivur";
inline constexpr char ServiceCommandWord[] = "service";
// The words of the subcommand.
inline constexpr char ServiceInstall[] = "install";
inline constexpr char ServiceRemove[] = "remove";
inline constexpr char ServiceStart[] = "start";
inline constexpr char ServiceStop[] = "stop";
inline constexpr char ServiceRestart[] = "restart";
inline constexpr char ServiceAccount[] = "account";  // account <name>
inline constexpr char ServiceParams[] = "params";    // params <Name>=<value> ...
// The server's backup folder (machine settings, server key); default below.
inline constexpr char ServiceBackupFolderValue[] = "BackupFolder";
inline constexpr const char* ServiceDefaultBackupFolder = ServerDefaultBackupFolder;

// $VIVUR_SERVICE_ROOT, or empty: the real system.
QString ServiceTestRoot();
// A fixed system path below the test root (as it is without one).
QString ServiceSystemPath(const QString& path);
// The server parameters the subcommand may write, by their value names.
const QStringList& ServiceParamNames();

struct TServiceState {
  bool Installed = false;  // the unit is loaded
  bool Active = false;     // the server runs (or is starting)
  QString Account;         // the account it runs as
};

class TServerService {
 public:
  // The vivur-server beside this program unless a test set another.
  static QString ServerProgram();
  static void SetServerProgram(const QString& path);
  // The unit's state; raises when systemctl cannot be run.
  static TServiceState State();
  // Runs the subcommand with its arguments as root; raises with what the
  // subcommand said when it fails (a refused pkexec included).
  static void Run(const QStringList& args);
};
