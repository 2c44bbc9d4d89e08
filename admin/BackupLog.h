// The server's log of backups: the last full backup of each database, kept
// in a file of the server ("backup-log.xml": in the backup folder when the
// server has one, else in the SQLite data folder or the account's own data
// folder). The statistics read it through LastFullBackup.
//
//   RecordFullBackup(server, QStringLiteral("_VivURPelo"), file, when);
//   if (auto b = LastFullBackup(server, QStringLiteral("_VivURPelo"))) ... b->Taken
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class DbServer;

struct TBackupLogEntry {
  QString File;
  QDateTime Taken;  // UTC
};

// Where the log of the server lies.
QString BackupLogPath(const DbServer& server);
void RecordFullBackup(const DbServer& server, const QString& dbName, const QString& file, const QDateTime& taken);
// None when the database was never backed up on this server.
std::optional<TBackupLogEntry> LastFullBackup(const DbServer& server, const QString& dbName);
