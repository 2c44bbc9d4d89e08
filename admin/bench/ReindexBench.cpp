// The reindex of the administration tool over a database with a million
// voucher lines, on each backend: the rebuild of every index and its
// statistics in one transaction, then the compaction. Goal: it finishes
// (the time is printed for comparison between builds).
// Usage: admin_bench_ReindexBench [lines] (default 1000000).
// PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "admin/DbAdmin.h"
#include "admin/bench/VoucherFill.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

int run(DbBackend backend, int lines) {
  auto cfg = DbTesting::serverConfig(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg) {
    std::printf("%-10s skipped: no server (VIVUR_PG_HOST)\n", qPrintable(name));
    return 0;
  }
  DbTesting::TestDatabase db(*cfg);
  const TVoucherFill fill = FillVoucherDatabase(db, lines);
  const int count = fill.Lines;
  const double filled = fill.Seconds;
  auto admin = DbAdmin::For(db.server());
  const double reindex = Timed([&] { admin->reindex(db.name()); });
  const int after = db.open()->scalar(QStringLiteral("select count(*) from _Transes")).toInt();
  std::printf("%-10s %d voucher lines (filled in %.1f s): reindex and compaction %.1f s%s\n", qPrintable(name), count,
              filled, reindex, after == count ? "" : " [lines lost]");
  return after == count ? 0 : 1;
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
