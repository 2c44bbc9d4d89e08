// The deletion of one fiscal year of documents on each backend: a year of
// a million voucher lines (10,000 vouchers of a hundred lines) against a
// year of a hundred thousand. Goal: within 12 times (linear is 10). And
// the statistics of the million-line database against the same counts run
// bare. Goal: within 2 times.
// Usage: admin_bench_DocumentDeleteBench [lines] (default 1000000).
// PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "admin/DbAdmin.h"
#include "admin/bench/VoucherFill.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <vector>
#include <cstdio>

namespace {

// The tables the statistics count that the schema has now.
const char* const kCounted[] = {"_Arts",         "_Transes",       "_Accs",   "_Dets",      "_InvPreTranses",
                                "_InvArts",      "_InvTranses",    "_Mats",   "_InvCenters", "_Stocks",
                                "_SrvPreTranses", "_SrvTranses"};

// Seconds to delete the only fiscal year of a database of that many lines.
double deleteYear(DbTesting::TestDatabase& db, DbAdmin& admin, int lines, double* statistics, double* bare) {
  FillVoucherDatabase(db, lines);
  db.open()->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 1"),
                     {DbValue::fromDateTime(SolarToDateTime(EncodeSolarDate(1402, 1, 1)))});
  if (statistics) {
    *statistics = Timed([&] { admin.statistics(db.name()); });
    // Bare: a connection of its own, as the request has, and the counts.
    *bare = Timed([&] {
      auto conn = db.open();
      for (const char* t : kCounted)
        conn->scalar(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(t)));
    });
  }
  const TDocumentRange range = admin.documentRange(db.name(), 0);
  // The time of each part, to tell the slowest.
  QElapsedTimer part;
  int current = 0;
  std::vector<double> parts(19, 0);
  const auto lap = [&](int next) {
    if (current > 0)
      parts[current] = part.nsecsElapsed() / 1e9;
    current = next;
    part.start();
  };
  const double seconds = Timed([&] {
    admin.deleteDocuments(db.name(), range, lap);
    lap(0);
  });
  const auto slowest = std::max_element(parts.begin(), parts.end());
  std::printf("  %d lines: the slowest part %d took %.2f s of %.2f s\n", lines, int(slowest - parts.begin()), *slowest,
              seconds);
  if (db.open()->scalar(QStringLiteral("select count(*) from _Transes")).toInt() != 0)
    std::printf("  [lines left behind]\n");
  return seconds;
}

int run(DbBackend backend, int lines) {
  auto cfg = DbTesting::serverConfig(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg) {
    std::printf("%-10s skipped: no server (VIVUR_PG_HOST)\n", qPrintable(name));
    return 0;
  }
  double statistics = 0, bare = 0;
  double large = 0, small = 0;
  {
    DbTesting::TestDatabase db(*cfg);
    large = deleteYear(db, *DbAdmin::For(db.server()), lines, &statistics, &bare);
  }
  {
    DbTesting::TestDatabase db(*cfg);
    small = deleteYear(db, *DbAdmin::For(db.server()), lines / 10, nullptr, nullptr);
  }
  const double ratio = large / std::max(small, 1e-6);
  const double statRatio = statistics / std::max(bare, 1e-6);
  std::printf("%-10s delete a year of %d lines %.2f s, of %d lines %.2f s: %.1fx (goal 12x)%s\n", qPrintable(name), lines,
              large, lines / 10, small, ratio, ratio <= 12 ? "" : " [missed]");
  std::printf("%-10s statistics of %d lines %.3f s, the counts bare %.3f s: %.1fx (goal 2x)%s\n", qPrintable(name), lines,
              statistics, bare, statRatio, statRatio <= 2 ? "" : " [missed]");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
  if (lines <= 0)
    return 2;
  ServerSchema::registerFunctions();
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    run(b, lines);
  return 0;
}
