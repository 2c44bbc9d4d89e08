/*
 * Keeps, per database, the file and UTC time of its last full backup as one B element of an XML
 * document. RecordFullBackup and LastFullBackup hold the same mutex from loading the document
 * until they are done, so a thread of this process never reads between another's load and save.
 * Both find the entry through entryOf, which ignores the case of the database name.
 */
#include "admin/BackupLog.h"

#include "admin/AdminRequests.h"
#include "core/XMLUtils.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QMutex& logLock() {
  static QMutex m;
  return m;
}

// The log's document; an unreadable or missing file is an empty log.
void loadLog(TDOMDocument& doc, const QString& path) {
  // The tests run left to right: the root's name is asked for only after a load that succeeded.
  if (!QFileInfo::exists(path) || !doc.load(path) || doc.documentElement().nodeName() != QLatin1String("BACKUPS"))
    doc.loadXML(QStringLiteral("<BACKUPS/>"));
}

TDOMNode entryOf(const TDOMDocument& doc, const QString& dbName) {
  for (const TDOMNode& e : doc.documentElement().selectNodes(l1("B")))
    if (GetXMLAttrStr(e, l1("DB")).compare(dbName, Qt::CaseInsensitive) == 0)
      return e;
  return TDOMNode();
}

}  // namespace

QString BackupLogPath(const DbServer& server) {
  QString folder = AdminBackupFolder();
  if (folder.isEmpty() && server.backend() == DbBackend::SQLite)
    folder = server.config().DataFolder;
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  return QDir(folder).filePath(QStringLiteral("backup-log.xml"));
}

void RecordFullBackup(const DbServer& server, const QString& dbName, const QString& file, const QDateTime& taken) {
  QMutexLocker lock(&logLock());
  const QString path = BackupLogPath(server);
  TDOMDocument doc;
  loadLog(doc, path);
  TDOMNode e = entryOf(doc, dbName);
  // An existing entry is overwritten, so a second backup of a database replaces the first and the
  // log does not grow with each run.
  if (e.isNull())
    e = doc.documentElement().appendChild(doc.createElement(l1("B")));
  e.setAttribute(l1("DB"), EscapeXMLText(dbName));
  e.setAttribute(l1("File"), EscapeXMLText(file));
  // Converted to UTC first, so the text ends in "Z" and LastFullBackup reads the same instant
  // back: 10:30 at +03:30 is stored as 07:00:00Z.
  e.setAttribute(l1("Taken"), taken.toUTC().toString(Qt::ISODate));
  QDir().mkpath(QFileInfo(path).absolutePath());
  // QSaveFile replaces the log only on commit; a write that fails midway leaves the previous log
  // in place.
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(doc.xml().toUtf8()) < 0 || !out.commit())
    throw Exception(QStringLiteral("The backup log %1 cannot be written: %2").arg(path, out.errorString()));
}

std::optional<TBackupLogEntry> LastFullBackup(const DbServer& server, const QString& dbName) {
  QMutexLocker lock(&logLock());
  TDOMDocument doc;
  loadLog(doc, BackupLogPath(server));
  const TDOMNode e = entryOf(doc, dbName);
  if (e.isNull())
    return std::nullopt;
  TBackupLogEntry out;
  out.File = GetXMLAttrStr(e, l1("File"));
  out.Taken = QDateTime::fromString(GetXMLAttrRawStr(e, l1("Taken")), Qt::ISODate);
  return out;
}
