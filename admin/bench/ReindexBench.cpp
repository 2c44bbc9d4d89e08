// The reindex of the administration tool over a database with a million
// voucher lines, on each backend: the rebuild of every index and its
// statistics in one transaction, then the compaction. Goal: it finishes
// (the time is printed for comparison between builds).
// Usage: admin_bench_ReindexBench [lines] (default 1000000).
// PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "admin/DbAdmin.h"
#include "core/SolarDate.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int kLinesPerVoucher = 100;

// One department and account, a voucher per hundred lines over a year.
void fill(DbConnection& c, int lines) {
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1402, 1, 1));
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'cash')"));
  const QString counting = QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) ");
  const int vouchers = (lines + kLinesPerVoucher - 1) / kLinesPerVoucher;
  DbCommand art(c, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                  "values (?, ?, ?, (select min(dpt_Num) from _Depts), 1)"));
  for (int v = 0; v < vouchers; ++v) {
    art.bindAll({DbValue(v + 1), DbValue(v + 1), DbValue::fromDateTime(start + v * 360 / vouchers)});
    art.execute();
  }
  const int firstArt = c.scalar(QStringLiteral("select min(art_Key) from _Arts")).toInt();
  const int acc = c.scalar(QStringLiteral("select min(acc_Key) from _Accs")).toInt();
  c.execute(counting + QStringLiteral("INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                                      "SELECT ? + i / ?, 1024 * (1 + i % ?), ?, "
                                      "CASE WHEN i % 2 = 0 THEN 10000 ELSE 0 END, "
                                      "CASE WHEN i % 2 = 0 THEN 0 ELSE 10000 END FROM n"),
            {DbValue(lines - 1), DbValue(firstArt), DbValue(kLinesPerVoucher), DbValue(kLinesPerVoucher), DbValue(acc)});
}

double timed(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return t.nsecsElapsed() / 1e9;
}

int run(DbBackend backend, int lines) {
  auto cfg = DbTesting::serverConfig(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg) {
    std::printf("%-10s skipped: no server (VIVUR_PG_HOST)\n", qPrintable(name));
    return 0;
  }
  DbTesting::TestDatabase db(*cfg);
  int count = 0;
  double filled = 0;
  {
    auto conn = db.open();
    conn->setCommandTimeout(0);
    ServerSchema::upgrade(*conn);
    filled = timed([&] {
      conn->beginTransaction();
      fill(*conn, lines);
      conn->commit();
    });
    count = conn->scalar(QStringLiteral("select count(*) from _Transes")).toInt();
  }
  auto admin = DbAdmin::For(db.server());
  const double reindex = timed([&] { admin->reindex(db.name()); });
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
