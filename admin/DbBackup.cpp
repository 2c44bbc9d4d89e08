// Backups of an information system and their restore (DbAdmin.h, the file
// itself in BackupFile.h). SQLite: the engine's online backup of the file,
// compressed; PostgreSQL: pg_dump's custom archive, restored by pg_restore.
// The tools run from an argument vector, never a shell; a password reaches
// them only through a password file of their own.
#include "admin/DbAdmin.h"

#include "client/OrvaUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/DateTime.h"
#include "server/ServerSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <sqlite3.h>

namespace {

// These texts are UTF-8 bytes, so each use decodes them with QString::fromUtf8 before arg() fills
// the places. Here %1 is the engine named in the backup and %2 the engine of this server; swapping
// the arguments would still compile and tell the user the opposite.
inline constexpr char SOtherEngine[] =
    "اين پشتيبان بر روي %1 تهيه شده و بر روي %2 قابل بازيابي نميباشد: هر پشتيبان فقط بر روي نوع پايگاه خود بازيابي "
    "ميشود.";
inline constexpr char SDbOtherProgram[] = "اين پشتيبان مربوط به نرم افزار ديگري است و قابل بازيابي نميباشد.";
inline constexpr char SNewerBackup[] =
    "اين پشتيبان نسخه %1 پايگاه اطلاعاتي را دارد که از نسخه %2 اين برنامه جديدتر است: ابتدا برنامه جديد را نصب کنيد.";
inline constexpr char SOtherServer[] =
    "اين پشتيبان مربوط به رايانه سرور ديگري (%1) است و برروي اين سرور قابل بازيابي نميباشد.";
inline constexpr char SCannotRead[] = "فايل \"%1\" خوانده نميشود: %2";
inline constexpr char SCannotWrite[] = "در فايل \"%1\" نوشته نميشود: %2";
inline constexpr char SNoTempFolder[] = "پوشه موقت براي پشتيبان ساخته نميشود.";

// Callers test for "no date" first: 0 stands for none in the row's fields and has no form of its
// own here.
QString isoDate(TDateTime d) {
  int y = 0, m = 0, day = 0;
  DecodeDate(d, y, m, day);
  return QDate(y, m, day).toString(Qt::ISODate);
}

// The connection of the engine's tools: host, port and account as the
// server has them; a password only through a password file.
class TPgTool {
 public:
  // Only a reference to the configuration is kept, so it must outlive the tool. Without a password
  // no file is written and passFile_ stays empty, which run() takes as "set no PGPASSFILE".
  explicit TPgTool(const DbServerConfig& cfg) : cfg_(cfg) {
    if (!cfg.Password.isEmpty()) {
      if (!dir_.isValid())
        throw Exception(QString::fromUtf8(SNoTempFolder));
      QFile f(dir_.filePath(QStringLiteral("pgpass")));
      // Colon separates the fields of a password file and backslash escapes. Backslashes are
      // doubled first; the other order would double those just put before the colons. Example:
      // a:b\c becomes a:b\\c, then a\:b\\c.
      const auto esc = [](QString s) {
        return s.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char(':'), QLatin1String("\\:"));
      };
      if (!f.open(QIODevice::WriteOnly))
        throw Exception(QString::fromUtf8("فايل کلمه عبور براي ابزارهاي پايگاه اطلاعاتي ساخته نميشود."));
      // Set before the password is written, so the secret is not put into a file with wider
      // rights. On Unix libpq also ignores a password file that group or others can access.
      f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
      // The wildcards match any host, port and database, since the file serves this one
      // configuration. The file object goes out of scope at the end of this block, which flushes
      // and closes it before a tool can read it.
      f.write(QStringLiteral("*:*:*:%1:%2\n").arg(esc(cfg.User), esc(cfg.Password)).toUtf8());
      passFile_ = f.fileName();
    }
  }
  QStringList connection() const {
    QStringList args;
    // An empty host or user is left out rather than passed empty, and the tool then applies its
    // own default.
    if (!cfg_.Host.isEmpty())
      args << QStringLiteral("--host=") + cfg_.Host;
    args << QStringLiteral("--port=%1").arg(cfg_.Port);
    if (!cfg_.User.isEmpty())
      args << QStringLiteral("--username=") + cfg_.User;
    // Nobody can answer a prompt from a child process: with this option a missing password makes
    // the tool fail instead of waiting for input.
    args << QStringLiteral("--no-password");
    return args;
  }
  // Runs the tool; raises its error output when it fails.
  QByteArray run(const QString& program, const QStringList& args, bool keepOutput = false) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // libpq prefers PGPASSWORD to the password file, so a value inherited from this program's
    // environment would override the configured password.
    env.remove(QStringLiteral("PGPASSWORD"));
    if (!passFile_.isEmpty())
      env.insert(QStringLiteral("PGPASSFILE"), passFile_);
    // The waiting below sets no limit to the tool's total run time, as a large dump may take long;
    // only the connection attempt is bounded, by this value.
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QString::number(cfg_.ConnectTimeout));
    p.setProcessEnvironment(env);
    // Unwanted output goes to the null device; otherwise QProcess would collect it in memory.
    if (!keepOutput)
      p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForStarted(-1))
      throw Exception(QString::fromUtf8("برنامه %1 اجرا نميشود: %2").arg(program, p.errorString()));
    QByteArray out;
    while (!p.waitForFinished(200))
      if (keepOutput)
        out += p.readAllStandardOutput();
    // Takes what arrived after the last pass of the loop, or the whole output when the tool ended
    // within the first 200 ms.
    out += keepOutput ? p.readAllStandardOutput() : QByteArray();
    // The exit code means nothing after a crash, so the exit status is tested first. The tool's
    // error text is cut to its first 2000 characters to keep the message readable.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
      throw Exception(QString::fromUtf8("اجراي برنامه %1 با خطا مواجه شد: %2")
                          .arg(program, QString::fromLocal8Bit(p.readAllStandardError()).trimmed().left(2000)));
    return out;
  }

 private:
  const DbServerConfig& cfg_;
  // Its destructor deletes the folder with the password file, so the file lasts as long as the
  // tool object and every run must fall within that time.
  QTemporaryDir dir_;
  QString passFile_;
};

// Copies a file into a sink in large pieces.
void readFileInto(const QString& path, const std::function<void(const char*, qint64)>& sink) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    throw Exception(QString::fromUtf8(SCannotRead).arg(path, f.errorString()));
  // The sink gets only the n bytes just read, so the buffer needs no initial value. A file of 2.5
  // MiB goes on as pieces of 1, 1 and 0.5 MiB.
  QByteArray buf(1024 * 1024, Qt::Uninitialized);
  for (qint64 n; (n = f.read(buf.data(), buf.size())) > 0;)
    sink(buf.constData(), n);
}

// A file as the end of a chain of pieces. Whoever uses it must call close() after the last piece:
// the destructor closes the file too, but cannot report a failed write.
class TFileSink {
 public:
  explicit TFileSink(const QString& path) : f_(path) {
    if (!f_.open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw Exception(QString::fromUtf8(SCannotWrite).arg(path, f_.errorString()));
  }
  void operator()(const char* p, qint64 n) {
    // A short write counts as a failure. QFile buffers, so a full disk may show only at a later
    // piece or in close().
    if (f_.write(p, n) != n)
      throw Exception(QString::fromUtf8(SCannotWrite).arg(f_.fileName(), f_.errorString()));
  }
  void close() {
    // Pushes out the buffered rest while an error can still be raised; closing alone would lose
    // it.
    if (!f_.flush())
      throw Exception(QString::fromUtf8(SCannotWrite).arg(f_.fileName(), f_.errorString()));
    f_.close();
  }

 private:
  QFile f_;
};

// The payload of an SQLite backup expanded into a file.
void extractSqlite(const QString& file, const QString& password, const QString& to) {
  TFileSink out(to);
  TInflater inflater([&](const char* p, qint64 n) { out(p, n); });
  // Each piece read from the backup passes through the inflater into the file. An exception midway
  // leaves a partial file at the target path; verify() has it in a temporary folder and restore()
  // drops its target, so neither keeps it.
  ReadBackupPayload(file, password, [&](const char* p, qint64 n) { inflater.write(p, n); });
  // The inflater ends before the file is closed, so that anything it still hands over is written.
  inflater.finish();
  out.close();
}

// The archive of a PostgreSQL backup, in a private temporary folder.
QString extractArchive(const QString& file, const QString& password, const QTemporaryDir& dir) {
  // The folder belongs to the caller and must live until the tool has finished with the archive
  // whose path is returned.
  if (!dir.isValid())
    throw Exception(QString::fromUtf8(SNoTempFolder));
  const QString archive = dir.filePath(QStringLiteral("archive"));
  TFileSink out(archive);
  // No inflater here: backup() stores pg_dump's archive as it is, since the custom format is
  // compressed by default.
  ReadBackupPayload(file, password, [&](const char* p, qint64 n) { out(p, n); });
  out.close();
  return archive;
}

// An extracted SQLite database: sound, and an information system of this
// program at the version its backup names.
void checkSqliteFile(const QString& path, int version) {
  // Faults are collected instead of thrown at once, so that every path reaches the finalize and
  // close calls before an exception leaves the function.
  sqlite3* db = nullptr;
  QStringList faults;
  bool ours = false;
  int found = -1;
  // Read-only, so the check neither creates a missing file nor changes the one it judges. A failed
  // open can still yield a handle, which is why the error text is read from it and it is closed
  // below.
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    faults << QString::fromUtf8(sqlite3_errmsg(db));
  } else {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
      int rc;
      // A sound database gives the single row "ok"; otherwise each row describes a fault.
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const QString line = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (line != QLatin1String("ok"))
          faults << line;
      }
      // Damage can also stop the check itself: any end other than SQLITE_DONE is a fault, even if
      // no row reported one.
      if (rc != SQLITE_DONE)
        faults << QString::fromUtf8(sqlite3_errmsg(db));
    } else {
      faults << QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(st);
    // The condition below skips the second prepare when there are faults; without this reset the
    // last finalize would then free the same statement twice. Finalizing null does nothing.
    st = nullptr;
    // Id 1 is the value of AdminAppKind. A missing table makes the prepare fail and leaves ours
    // false, so the file is reported as not this program's rather than as damaged.
    if (faults.isEmpty() &&
        sqlite3_prepare_v2(db, "select orvsys_Version from _orva_SysInf where orvsys_Id = 1", -1, &st, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      ours = true;
      found = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  if (!faults.isEmpty())
    throw EBackupFile(QString::fromUtf8("پايگاه اطلاعاتي پشتيبان آسيب ديده است: %1").arg(faults.mid(0, 5).join(QStringLiteral("; "))));
  if (!ours)
    throw EBackupFile(QString::fromUtf8("پايگاه اطلاعاتي پشتيبان شامل سيستم اطلاعاتي اين نرمافزار نيست."));
  // A version of -1 means the backup names none, and then the row's presence is enough. With DV=7
  // and a stored 6 the backup is refused.
  if (version >= 0 && found != version)
    throw EBackupFile(QString::fromUtf8("نسخه پايگاه اطلاعاتي پشتيبان %1 است ولي پشتيبان نسخه %2 را نام ميبرد.").arg(found).arg(version));
}

// A missing key and a value that is no number both give -1, which callers treat as "not named".
int descriptionInt(const QString& description, const char* key) {
  bool ok = false;
  const int n = BackupDescriptionValue(description, QString::fromLatin1(key)).toInt(&ok);
  return ok ? n : -1;
}

}  // namespace

QString DbAdmin::serverName() { return QSysInfo::machineHostName(); }

QString DbAdmin::backupDescription(const QString& name, bool sameServerOnly, bool passwordProtected) const {
  const std::optional<TDBListRow> row = describe(name);
  // describe() gives nothing for another program's database and an unreadable row for one without
  // system information; both end in the same exception here.
  if (!row || !row->Readable)
    throw EAdminNoSysInf(QStringLiteral("Could not read SysInf for %1").arg(name));
  QStringList lines;
  if (sameServerOnly)
    lines << QStringLiteral("SNS=1");
  if (passwordProtected)
    lines << QStringLiteral("PWP=1");
  lines << QStringLiteral("CN=") + row->CompanyName << QStringLiteral("DV=%1").arg(row->Version)
        << QStringLiteral("PN=%1").arg(TProgSpec::Current().ProgId);
  // SD is written even without a start date, then with an empty value, while FS appears only for a
  // calendar that is not Farsi; its absence means Farsi.
  lines << QStringLiteral("SD=") + (row->StartDate != 0 ? isoDate(row->StartDate) : QString());
  if (!row->StartDateIsFarsi)
    lines << QStringLiteral("FS=0");
  auto conn = open(name);
  for (int owner = 0; owner <= 4; ++owner) {
    auto cur = conn->query(QStringLiteral("select max(art_Date), count(art_Key) from _Arts where art_OwnerSW = ?"),
                           {DbValue(owner)});
    // An aggregate without grouping gives one row even for an empty table, so the result of next()
    // needs no test; the count tells whether the owner has vouchers.
    cur->next();
    const qint64 count = cur->value(1).toInt64();
    if (count <= 0)
      continue;
    const DbValue last = cur->value(0);
    // The date was copied out above because the cursor ends here, before the next query runs on
    // the same connection.
    cur.reset();
    // The highest number of the last day, not of all days. An owner 2 with 40 vouchers, the last
    // on 2024-03-20 with highest number 57, gives AC2=40, LN2=57 and LD2=2024-03-20, even if an
    // earlier day has number 90.
    const qint64 num = conn->scalar(QStringLiteral("select max(art_Num) from _Arts where art_OwnerSW = ? and art_Date = ?"),
                                    {DbValue(owner), last})
                           .toInt64();
    lines << QStringLiteral("AC%1=%2").arg(owner).arg(count);
    if (num > 0)
      lines << QStringLiteral("LN%1=%2").arg(owner).arg(num);
    if (!last.isNull())
      lines << QStringLiteral("LD%1=%2").arg(owner).arg(isoDate(last.toDateTime()));
  }
  if (row->PostedDate != 0)
    lines << QStringLiteral("PD=") + isoDate(row->PostedDate);
  return lines.join(QLatin1Char('\r'));
}

void DbAdmin::backup(const QString& name, const QString& file, const TBackupRequest& request) const {
  TBackupHeader h;
  h.Title = request.Title;
  // Raises for a database without readable system information, before a writer exists for the
  // target file. Only the fact that there is a password goes into the description.
  h.Description = backupDescription(name, request.SameServerOnly, !request.Password.isEmpty());
  h.DBName = name;
  h.ServerName = serverName();
  h.Taken = QDateTime::currentDateTimeUtc();
  const TEngineInfo e = engine();
  h.Engine = e.Name;
  h.EngineMajor = e.Major;
  // The engines keep no creation date of a database: an SQLite file's
  // birth is the nearest there is.
  if (server().backend() == DbBackend::SQLite) {
    const QFileInfo fi(QDir(server().config().DataFolder).filePath(name + QStringLiteral(".db")));
    // Not every file system records a birth time; the last change then stands in for it.
    h.Created = (fi.birthTime().isValid() ? fi.birthTime() : fi.lastModified()).date();
  }
  if (server().backend() == DbBackend::SQLite) {
    TBackupWriter writer(file, h, request.Password);
    TDeflater deflater([&](const char* p, qint64 n) { writer.write(p, n); });
    // The copy flows from the server through the deflater into the writer. The two finish calls
    // keep that order: the deflater's last bytes must reach the writer before it ends the file.
    server().copyInto(name, [&](const char* p, qint64 n) { deflater.write(p, n); });
    deflater.finish();
    writer.finish();
    return;
  }
  TPgTool tool(server().config());
  QTemporaryDir dir;
  if (!dir.isValid())
    throw Exception(QString::fromUtf8(SNoTempFolder));
  const QString archive = dir.filePath(QStringLiteral("archive"));
  // The dump goes to a temporary archive first, so a failing pg_dump ends the backup before the
  // target file is opened. Owners and rights are left out, so that a restore does not depend on
  // the roles of the server it came from.
  tool.run(QStringLiteral("pg_dump"), tool.connection() << QStringLiteral("--format=custom") << QStringLiteral("--no-owner")
                                                         << QStringLiteral("--no-acl") << QStringLiteral("--file=") + archive
                                                         << QStringLiteral("--dbname=") + name);
  TBackupWriter writer(file, h, request.Password);
  readFileInto(archive, [&](const char* p, qint64 n) { writer.write(p, n); });
  writer.finish();
}

TBackupIdentity DbAdmin::identify(const QString& file, const QString& currentDB) const {
  TBackupIdentity id;
  // Reads the header alone, so a protected backup can be identified without its password.
  id.Header = ReadBackupHeader(file);
  id.ServerDiffers = id.Header.ServerName != serverName();
  // Database names are compared without regard to case, the server's name exactly.
  id.DatabaseDiffers = id.Header.DBName.compare(currentDB, Qt::CaseInsensitive) != 0;
  return id;
}

void DbAdmin::verify(const QString& file, const QString& password) const {
  const TBackupHeader h = ReadBackupHeader(file);
  const int version = descriptionInt(h.Description, "DV");
  // The backup's own engine decides, not this server's, so a backup of one engine can be verified
  // on a server of the other.
  if (h.Engine == QLatin1String("SQLite")) {
    QTemporaryDir dir;
    if (!dir.isValid())
      throw Exception(QString::fromUtf8(SNoTempFolder));
    const QString db = dir.filePath(QStringLiteral("check.db"));
    extractSqlite(file, password, db);
    checkSqliteFile(db, version);
    return;
  }
  if (h.Engine != QLatin1String("PostgreSQL"))
    throw EBackupFile(QString::fromUtf8("نوع پايگاه اطلاعاتي پشتيبان (%1) شناخته شده نيست.").arg(h.Engine));
  QTemporaryDir dir;
  const QString archive = extractArchive(file, password, dir);
  // The tools need no server for this.
  DbServerConfig none;
  // The tool keeps a reference to the configuration, so it has to be a named variable; a temporary
  // would be gone before the first run.
  TPgTool tool(none);
  try {
    // The list reads only the archive's table of contents. The second run turns the whole archive
    // into SQL that is thrown away, which makes the tool read the data too.
    tool.run(QStringLiteral("pg_restore"), {QStringLiteral("--list"), archive});
    tool.run(QStringLiteral("pg_restore"), {QStringLiteral("--file=") + QProcess::nullDevice(), archive});
  } catch (const Exception& e) {
    throw EBackupFile(QString::fromUtf8("محتواي فايل پشتيبان قابل خواندن نيست: %1").arg(e.message()));
  }
}

void DbAdmin::restore(const QString& name, const QString& file, const QString& password) const {
  const TBackupIdentity id = identify(file, name);
  const TBackupHeader& h = id.Header;
  // The tests up to the creation of the target need only the header, so a refused backup costs no
  // extraction and leaves nothing to remove.
  if (h.Engine != engineName())
    throw EBackupFile(QString::fromUtf8(SOtherEngine).arg(h.Engine, engineName()));
  if (descriptionInt(h.Description, "PN") != TProgSpec::Current().ProgId)
    throw EBackupFile(QString::fromUtf8(SDbOtherProgram));
  const int version = descriptionInt(h.Description, "DV");
  if (version > ServerSchema::DatabaseVersion)
    throw EBackupFile(QString::fromUtf8(SNewerBackup).arg(version).arg(ServerSchema::DatabaseVersion));
  // Only a backup marked SNS=1 is bound to its server; others may come from any machine.
  if (BackupDescriptionValue(h.Description, QStringLiteral("SNS")) == QLatin1String("1") && id.ServerDiffers)
    throw EBackupFile(QString::fromUtf8(SOtherServer).arg(h.ServerName));
  // Catches a missing password early. A wrong one shows only when the payload is read, after the
  // target exists, and then the handler below removes the target.
  if (h.Protected && password.isEmpty())
    throw EBackupPassword(QString::fromUtf8(SBackupWrongPassword));
  // The backup is unpacked into a separate target, so the listed database stays as it is until the
  // replacement at the end.
  const QString target = server().createRestoreTarget(name);
  try {
    if (server().backend() == DbBackend::SQLite) {
      extractSqlite(file, password, target);
      checkSqliteFile(target, version);
    } else {
      QTemporaryDir dir;
      const QString archive = extractArchive(file, password, dir);
      TPgTool tool(server().config());
      // By default pg_restore goes on after an error and could leave half a database; these
      // options stop it at the first one and undo everything.
      tool.run(QStringLiteral("pg_restore"), tool.connection() << QStringLiteral("--no-owner") << QStringLiteral("--no-acl")
                                                                << QStringLiteral("--exit-on-error")
                                                                << QStringLiteral("--single-transaction")
                                                                << QStringLiteral("--dbname=") + target << archive);
      // The connection closes with this block, before the replacement: PostgreSQL does not rename
      // or drop a database that still has sessions.
      auto conn = server().openRestoreTarget(target);
      // Must count exactly one: a missing row and a version other than the one the backup names
      // both give 0.
      if (conn->scalar(QStringLiteral("select count(*) from _orva_SysInf where orvsys_Id = ? and orvsys_Version = ?"),
                       {DbValue(AdminAppKind), DbValue(version)})
              .toInt64() != 1)
        throw EBackupFile(QString::fromUtf8("پايگاه اطلاعاتي بازيابي شده شامل سيستم اطلاعاتي اين نرمافزار با نسخه %1 نيست.").arg(version));
    }
    server().replaceDatabase(name, target);
  } catch (...) {
    try {
      // A failure to remove the target is swallowed, so that the caller gets the error that
      // stopped the restore, which the throw below passes on.
      server().dropRestoreTarget(target);
    } catch (const Exception&) {
    }
    throw;
  }
}
