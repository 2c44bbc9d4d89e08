// The administration tool's side of its requests (admin/AdminRequests.h):
// each request built, sent over the road the window works on (the local
// broker of the program's in-process server, or the HTTP connection to
// vivur-server) and its answer read. No screen: the windows call it and
// show what it raises.
//
//   TAdminClient admin([&]() -> IAppServer& { return broker; });
//   for (const TDBListRow& row : admin.Databases()) ...
//
// A refusal of the server is raised as EXMLError with the server's number
// and text (its error numbers are in AdminRequests.h).
#pragma once

#include "admin/DbAdmin.h"
#include "admin/SysInfRec.h"
#include "server/upgrade/UpgraderSteps.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>

class IAppServer;
class TDOMDocument;

// What the server answered to an upgrade request (AdminReqUpgrade).
struct TUpgradeAnswer {
  int FromVersion = 0;
  int Version = 0;
  // The state: the schema lacks what this program's scripts make.
  bool Stale = false;
  // Nothing was done: a convertor failed and the user is asked whether to
  // go on (Question, Convertor), the free space is short (SpaceWarning), or
  // a check refused (Aborted, its memo in Memos).
  QString Question;
  int Convertor = -1;
  QString SpaceWarning;
  bool Aborted = false;
  QVector<TUpgradeMemo> Memos;
  // After a committed upgrade: a warning (the shrink failed) and what
  // completed the schema, one a line.
  QString Warning;
  QString Added;
};

struct TSchemaCheckAnswer {
  // What the database lacks of its version's schema, one a line.
  QString Missing;
  QVector<TUpgradeMemo> Memos;
};

// The caller as the server sees him.
struct TAdminCaller {
  bool IsAdmin = false;
  QString UserName;
  QString Engine;  // empty for one who is not an administrator
};

class TAdminClient {
 public:
  // server: the road of the requests, asked for at each request (opening a
  // connection may ask the user for an account).
  explicit TAdminClient(std::function<IAppServer&()> server);

  TAdminCaller Caller();
  TEngineInfo Engine();
  // The databases of the server but the base ones; only: that one alone
  // (an empty list when the server does not list it).
  QVector<TDBListRow> Databases(const QString& only = QString());
  int DatabaseVersion(const QString& dbName);
  TSysInfRec ReadSysInf(const QString& dbName);
  void WriteSysInf(const QString& dbName, const TSysInfRec& rec);
  // False when the database has no system information row.
  bool ReadLogo(const QString& dbName, QByteArray& logo);
  void WriteLogo(const QString& dbName, const QByteArray& logo);
  QVector<TCurrencyItem> Currencies(const QString& dbName);
  // The database's version and whether an upgrade would change it.
  TUpgradeAnswer UpgradeState(const QString& dbName);
  // goOnAfter: one bit (1 << TUpgradeConvertor) for each convertor whose
  // failure the user passes over.
  TUpgradeAnswer Upgrade(const QString& dbName, int goOnAfter, bool ignoreSpace);
  TSchemaCheckAnswer CheckSchema(const QString& dbName);

  // ---- which databases exist ----
  void InstallBase();
  // Whether a new database can take the name: dup when the server lists it,
  // conflict the file (or database) in its way.
  void CheckNewDatabase(const QString& dbName, bool& dup, QString& conflict);
  void NewDatabase(const QString& dbName, const TSysInfRec& rec);
  // Where the data went.
  QString Detach(const QString& dbName);
  QStringList Detached();
  void AttachDetached(const QString& detached, const QString& dbName);
  void AttachFile(const QString& dbName, const QByteArray& data, const QByteArray& wal);
  void Drop(const QString& dbName);
  void Rename(const QString& dbName, const QString& newName);
  TDBCheckReport Check(const QString& dbName, QVector<TUpgradeMemo>& memos);
  void Reindex(const QString& dbName);

  // ---- backups ----
  // file: a plain name in the server's backup folder, or, in process, a
  // full path. Returns when the backup was taken (UTC).
  QDateTime Backup(const QString& dbName, const QString& file, const TBackupRequest& request);
  // currentDB: the database a restore would replace (may be empty).
  TBackupIdentity IdentifyBackup(const QString& file, const QString& currentDB);
  void VerifyBackup(const QString& file, const QString& password);
  void Restore(const QString& dbName, const QString& file, const QString& password);
  // options: the bits of DbAdmin::refreshDefinitions.
  void RefreshDefinitions(const QString& dbName, int options, bool instancesToo, bool shadow);

  // ---- statistics and document deletion ----
  TDBStatistics Statistics(const QString& dbName);
  TDocumentYears DocumentYears(const QString& dbName);
  // yearIndex: an index into DocumentYears' list, or -1 for all years.
  // The range the server worked out and the counts of DocumentTables().
  QVector<qint64> CountDocuments(const QString& dbName, int yearIndex, TDocumentRange& range);
  QVector<qint64> DeleteDocuments(const QString& dbName, int yearIndex, TDocumentRange& range);

  // Sends a request of any number; raises EXMLError when ErrNo is not 0.
  // The answer's attributes are then read from the document's root.
  void Send(int reqNo, TDOMDocument& doc);

 private:
  std::function<IAppServer&()> server_;
};
