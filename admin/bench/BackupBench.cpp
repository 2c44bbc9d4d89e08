// The backup and restore of an information system with a million voucher
// lines, on each backend, against the engine's bare copy and restore in the
// same run: SQLite's online backup against ours (the same copy compressed
// into our file), a file copy with its integrity check against our restore;
// pg_dump -Fc and pg_restore into a new database against ours. Goal: ours
// within 1.5 times the bare one, each way. A protected backup and its
// restore are timed too (the key's derivation adds a fixed cost).
// Usage: admin_bench_BackupBench [lines] (default 1000000).
// PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "admin/DbAdmin.h"
#include "admin/bench/VoucherFill.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"
#include "platform/db/TestDatabases.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

bool runTool(const DbServerConfig& cfg, const QString& program, QStringList args) {
  QStringList conn;
  if (!cfg.Host.isEmpty())
    conn << QStringLiteral("--host=") + cfg.Host;
  conn << QStringLiteral("--port=%1").arg(cfg.Port);
  if (!cfg.User.isEmpty())
    conn << QStringLiteral("--username=") + cfg.User;
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!cfg.Password.isEmpty())
    env.insert(QStringLiteral("PGPASSWORD"), cfg.Password);
  p.setProcessEnvironment(env);
  p.start(program, conn + args);
  p.waitForFinished(-1);
  if (p.exitCode() != 0)
    std::fprintf(stderr, "%s: %s\n", qPrintable(program), p.readAllStandardError().constData());
  return p.exitCode() == 0;
}

// The engine's online backup of a file into another.
void bareCopy(const QString& from, const QString& to) {
  sqlite3 *src = nullptr, *dst = nullptr;
  sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_open_v2(QFile::encodeName(to).constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
  sqlite3_backup_step(b, -1);
  sqlite3_backup_finish(b);
  sqlite3_close_v2(src);
  sqlite3_close_v2(dst);
}

// A file copy and the integrity check of the copy.
bool bareRestore(const QString& from, const QString& to) {
  QFile::remove(to);
  QFile::copy(from, to);
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(to).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
  const bool ok = sqlite3_step(st) == SQLITE_ROW &&
                  QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
  return ok;
}

void line(const char* what, double ours, double bare) {
  std::printf("  %-28s ours %6.2f s, bare %6.2f s: %.2fx %s\n", what, ours, bare, ours / bare,
              ours <= 1.5 * bare ? "(goal 1.5x met)" : "(goal 1.5x MISSED)");
}

int run(DbBackend backend, int lines) {
  auto cfg = DbTesting::serverConfig(backend);
  const QString engine = DbTesting::backendName(backend);
  if (!cfg) {
    std::printf("%-10s skipped: no server (VIVUR_PG_HOST)\n", qPrintable(engine));
    return 0;
  }
  DbTesting::TestDatabase db(*cfg);
  const TVoucherFill fill = FillVoucherDatabase(db, lines);
  const int count = fill.Lines;
  const double filled = fill.Seconds;
  QTemporaryDir dir;
  auto admin = DbAdmin::For(db.server());
  const QString obk = dir.filePath(QStringLiteral("b.obk")), prot = dir.filePath(QStringLiteral("p.obk"));
  const QString bare = dir.filePath(QStringLiteral("bare"));
  bool ok = true;
  double ourBackup = 0, bareBackup = 0, ourRestore = 0, bareRestoreTime = 0, protBackup = 0, protRestore = 0;
  if (backend == DbBackend::SQLite) {
    const QString file = QDir(cfg->DataFolder).filePath(db.name() + QStringLiteral(".db"));
    bareBackup = Timed([&] { bareCopy(file, bare); });
    ourBackup = Timed([&] { admin->backup(db.name(), obk, TBackupRequest{QStringLiteral("bench"), false, QString()}); });
    bareRestoreTime = Timed([&] { ok = bareRestore(bare, dir.filePath(QStringLiteral("bare-restored"))) && ok; });
  } else {
    bareBackup = Timed([&] {
      ok = runTool(*cfg, QStringLiteral("pg_dump"),
                   {QStringLiteral("--format=custom"), QStringLiteral("--no-owner"), QStringLiteral("--no-acl"),
                    QStringLiteral("--file=") + bare, db.name()}) && ok;
    });
    ourBackup = Timed([&] { admin->backup(db.name(), obk, TBackupRequest{QStringLiteral("bench"), false, QString()}); });
    const QString scratch = DbTesting::uniqueDatabaseName();
    bareRestoreTime = Timed([&] {
      // Empty, as a restore's own target is.
      db.server().openMaintenance()->executeBatch(
          QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE template1 ENCODING 'UTF8'").arg(scratch));
      ok = runTool(*cfg, QStringLiteral("pg_restore"),
                   {QStringLiteral("--no-owner"), QStringLiteral("--no-acl"), QStringLiteral("--single-transaction"),
                    QStringLiteral("--dbname=") + scratch, bare}) && ok;
    });
    db.server().openMaintenance()->executeBatch(QStringLiteral("DROP DATABASE \"%1\"").arg(scratch));
  }
  ourRestore = Timed([&] { admin->restore(db.name(), obk, QString()); });
  const QString pw = QStringLiteral("bench-password");
  protBackup = Timed([&] { admin->backup(db.name(), prot, TBackupRequest{QStringLiteral("bench"), false, pw}); });
  protRestore = Timed([&] { admin->restore(db.name(), prot, pw); });
  const int after = db.open()->scalar(QStringLiteral("select count(*) from _Transes")).toInt();
  ok = ok && after == count;
  std::printf("%-10s %d voucher lines (filled in %.1f s), backup file %.1f MB, bare %.1f MB%s\n", qPrintable(engine), count,
              filled, QFileInfo(obk).size() / 1e6, QFileInfo(bare).size() / 1e6, ok ? "" : " [FAILED]");
  line("backup", ourBackup, bareBackup);
  line("restore", ourRestore, bareRestoreTime);
  line("protected backup", protBackup, bareBackup);
  line("protected restore", protRestore, bareRestoreTime);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
  if (lines <= 0)
    return 2;
  ServerSchema::registerFunctions();
  int rc = 0;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, lines);
  return rc;
}
