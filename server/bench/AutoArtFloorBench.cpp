// Request 129's builder writing 100,000 lines (MaxTrans 0) against what the
// backend's own tools take to write the same rows into the same table with
// its indexes, constraints and triggers: on SQLite the sqlite3 shell running
// the rows' insert statements in one transaction on the same database file
// (foreign keys on, as the server's connections have them) and once more
// into the tables with their indexes alone (the triggers dropped in the
// shell's transaction, foreign keys off), on PostgreSQL a bare COPY of the
// rows. Every side is rolled back, so every round starts from the same
// books. Goal: the request within 1.5 times the tables alone on SQLite, the
// COPY on PostgreSQL. Each figure is the median of the rounds after a
// warm-up, the sides taking turns.
// Usage: server_bench_AutoArtFloorBench [groups] (default 100000); the
// SQLite side needs the sqlite3 shell on the PATH. PostgreSQL runs when
// VIVUR_PG_HOST names a server (scripts/test-services.sh start).
#include "AutoArtBooks.h"

#include "platform/db/DbBulkRows.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/BenchFigures.h"
#include "platform/testkit/BenchServer.h"
#include "server/AccArtProcs.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int kWarmUps = 1, kRuns = 3;

// The columns of a table, in its order, but `except`.
QStringList columnsOf(DbConnection& c, const QString& table, const QString& except) {
  QStringList out;
  auto q = c.query(QStringLiteral("select * from %1 where 1 = 0").arg(table));
  for (int i = 0; i < q->fieldCount(); ++i)
    if (q->fieldName(i).compare(except, Qt::CaseInsensitive) != 0)
      out << q->fieldName(i);
  return out;
}

// What the request wrote: its vouchers with their keys, then its lines
// from firstKey on without theirs (the table numbers them again).
struct TWritten {
  QString Table, Where;
  QStringList Columns;
};

QVector<TWritten> writtenOf(DbConnection& c) {
  return {{QStringLiteral("_Arts"), QStringLiteral("art_Key in (select tr_ArtKey from _Transes where tr_Key >= ?)"),
           columnsOf(c, QStringLiteral("_Arts"), QString())},
          {QStringLiteral("_Transes"), QStringLiteral("tr_Key >= ? order by tr_Key"),
           columnsOf(c, QStringLiteral("_Transes"), QStringLiteral("tr_Key"))}};
}

// The shell's script: one insert statement a row with SQLite's own literals
// of its values, in one transaction that is rolled back after the count of
// rows it wrote is printed. Bare: into the tables with their indexes alone,
// the triggers that check references dropped in the transaction and
// foreign keys off.
QByteArray shellScript(DbConnection& c, int firstKey, bool bare, int* count) {
  QByteArray out = bare ? "PRAGMA foreign_keys = OFF;\nBEGIN;\n" : "PRAGMA foreign_keys = ON;\nBEGIN;\n";
  if (bare) {
    auto q = c.query(
        QStringLiteral("select name from sqlite_master where type = 'trigger' and tbl_name in ('_Arts', '_Transes')"));
    while (q->next())
      out += "DROP TRIGGER \"" + q->value(0).toString().toUtf8() + "\";\n";
  }
  for (const TWritten& w : writtenOf(c)) {
    QStringList quoted;
    for (const QString& col : w.Columns)
      quoted << QStringLiteral("quote(%1)").arg(col);
    const QByteArray head =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (").arg(w.Table, w.Columns.join(QLatin1Char(','))).toUtf8();
    auto q = c.query(
        QStringLiteral("select %1 from %2 where %3").arg(quoted.join(QStringLiteral(" || ',' || ")), w.Table, w.Where),
        {DbValue(firstKey)});
    for (; q->next(); *count += 1)
      out += head + q->value(0).toString().toUtf8() + ");\n";
  }
  out += "SELECT total_changes();\nROLLBACK;\n";
  return out;
}

// The same rows for a bulk insert each.
std::vector<std::pair<QString, DbBulkRows>> bulkRowsOf(DbConnection& c, int firstKey) {
  std::vector<std::pair<QString, DbBulkRows>> out;
  for (const TWritten& w : writtenOf(c)) {
    DbBulkRows rows(w.Columns);
    auto q = c.query(
        QStringLiteral("select %1 from %2 where %3").arg(w.Columns.join(QStringLiteral(", ")), w.Table, w.Where),
        {DbValue(firstKey)});
    QVector<DbValue> v(rows.columnCount());
    while (q->next()) {
      for (int i = 0; i < v.size(); ++i)
        v[i] = q->value(i);
      rows.append(v);
    }
    out.emplace_back(w.Table, std::move(rows));
  }
  return out;
}

int run(DbBackend backend, int groups) {
  auto cfg = BenchServer(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg)
    return 0;
  const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
  if (backend == DbBackend::SQLite && shell.isEmpty()) {
    std::printf("%-10s skipped (no sqlite3 shell)\n", qPrintable(name));
    return 0;
  }
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  auto read = db.open();
  conn->setCommandTimeout(0);
  read->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  conn->beginTransaction();
  AutoArtBenchBooks::fill(*conn, groups);
  conn->commit();
  conn->execute(QStringLiteral("analyze"));
  TRowRules rules;
  AccArts::AddRules(rules);

  // The request's own rows, read before its transaction is rolled back.
  QByteArray script, bareScript;
  std::vector<std::pair<QString, DbBulkRows>> rows;
  int lines = 0, written = 0, ignored = 0;
  size_t bytes = 0;
  AutoArtBenchBooks::build(*conn, *read, rules, 0, lines, bytes, [&](int firstKey) {
    if (backend == DbBackend::SQLite) {
      script = shellScript(*conn, firstKey, false, &written);
      bareScript = shellScript(*conn, firstKey, true, &ignored);
      return;
    }
    rows = bulkRowsOf(*conn, firstKey);
    for (const auto& r : rows)
      written += r.second.rowCount();
  });
  QTemporaryDir dir;
  const QString file =
      backend == DbBackend::SQLite
          ? conn->scalar(QStringLiteral("select file from pragma_database_list where name = 'main'")).toString()
          : QString();
  bool sameRows = true;
  // The shell running a script on the database; false when it failed or
  // wrote other than the request's rows.
  auto runShell = [&](const QByteArray& text, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.exists() && (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()))
      return false;
    f.close();
    QProcess p;
    p.start(shell, {QStringLiteral("-bail"), file, QStringLiteral(".read ") + path});
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
      std::printf("sqlite3: %s\n", p.readAllStandardError().constData());
    return p.exitCode() == 0 && p.readAllStandardOutput().trimmed().toInt() == written;
  };
  std::vector<double> request, floor, bare;
  for (int round = 0; round < kWarmUps + kRuns; ++round) {
    auto t = std::chrono::steady_clock::now();
    int n = 0;
    AutoArtBenchBooks::build(*conn, *read, rules, 0, n, bytes);
    const double r = MsSince(t);
    sameRows = sameRows && n == lines;
    t = std::chrono::steady_clock::now();
    if (backend == DbBackend::SQLite) {
      sameRows = runShell(script, "lines.sql") && sameRows;
    } else {
      conn->beginTransaction();
      int64_t copied = 0;
      for (const auto& [table, r] : rows)
        copied += conn->bulkInsert(table, r);
      sameRows = sameRows && copied == written;
      conn->rollback();
    }
    const double f = MsSince(t);
    t = std::chrono::steady_clock::now();
    if (backend == DbBackend::SQLite)
      sameRows = runShell(bareScript, "bare.sql") && sameRows;
    const double b = MsSince(t);
    if (round >= kWarmUps) {
      request.push_back(r);
      floor.push_back(f);
      bare.push_back(b);
    }
  }
  const double req = Median(request), flo = Median(floor);
  // On SQLite the goal is set against the tables with their indexes alone.
  const double goal = backend == DbBackend::SQLite ? Median(bare) : flo;
  if (backend == DbBackend::SQLite)
    std::printf(
        "%-10s %d lines: request 129 %.0f ms, the sqlite3 shell's inserts %.0f ms on the database as it is "
        "(ratio %.2f), %.0f ms into the tables with their indexes alone (ratio %.2f, goal <= 1.5) %s%s\n",
        qPrintable(name), lines, req, flo, req / flo, goal, req / goal, req / goal <= 1.5 ? "met" : "MISSED",
        sameRows ? "" : " (the sides wrote different rows)");
  else
    std::printf("%-10s %d lines: request 129 %.0f ms, bare COPY %.0f ms, ratio %.2f (goal <= 1.5) %s%s\n",
                qPrintable(name), lines, req, flo, req / flo, req / flo <= 1.5 ? "met" : "MISSED",
                sameRows ? "" : " (the sides wrote different rows)");
  return req / goal <= 1.5 && sameRows ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int groups = argc > 1 ? std::atoi(argv[1]) : 100000;
  if (groups <= 0)
    return 2;
  ServerSchema::registerFunctions();
  AccTrees::RegisterProcedures();
  AccArts::RegisterProcedures();
  int rc = 0;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, groups);
  return rc;
}
