// The negative stock check of version 203 (one ordered pass with running
// sums in the database) over inventory lines of many goods, against a bare
// ordered scan of the same lines read by the program, on each backend.
// Goal: the check within three times the bare scan (each the best of three
// runs).
// Usage: admin_bench_NegRemBench [lines] [goods] (default 1000000 5000).
// PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "server/upgrade/UpgraderSteps.h"
#include "core/SolarDate.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kLinesPerSheet = 100;

// One warehouse, the goods, one sheet voucher per hundred lines over ten
// months of one fiscal year; each good's lines take in and give out in turn,
// so its stock never goes below zero and the check finds nothing.
void fill(DbConnection& c, int lines, int goods) {
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1402, 1, 1));
  c.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 1"),
            {DbValue::fromDateTime(start)});
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'one')"));
  const QString counting = QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) ");
  c.execute(counting + QStringLiteral("INSERT INTO _Mats (mat_Code, mat_Name) SELECT %1, 'good' FROM n")
                           .arg(c.dialect().castToText(QStringLiteral("i"))),
            {DbValue(goods - 1)});
  const int sheets = (lines + kLinesPerSheet - 1) / kLinesPerSheet;
  DbCommand art(c, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, art_State) "
                                  "values (?, ?, ?, 1, 2, 1)"));
  for (int s = 0; s < sheets; ++s) {
    art.bindAll({DbValue(s + 1), DbValue(s + 1), DbValue::fromDateTime(start + s * 300 / sheets)});
    art.execute();
  }
  const int firstArt = c.scalar(QStringLiteral("select min(art_Key) from _Arts")).toInt();
  const int firstMat = c.scalar(QStringLiteral("select min(mat_Key) from _Mats")).toInt();
  const int stock = c.scalar(QStringLiteral("select min(st_Key) from _Stocks")).toInt();
  // Each line on a voucher line of its own, with the centre receipts and
  // issues name.
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'stock')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'centre')"));
  const int acc = c.scalar(QStringLiteral("select min(acc_Key) from _Accs")).toInt();
  const int center = c.scalar(QStringLiteral("select min(ic_Key) from _InvCenters")).toInt();
  c.execute(
      counting + QStringLiteral("INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey) SELECT ? + i / ?, i, ? FROM n"),
      {DbValue(lines - 1), DbValue(firstArt), DbValue(kLinesPerSheet), DbValue(acc)});
  const int firstTrans = c.scalar(QStringLiteral("select min(tr_Key) from _Transes")).toInt();
  // Line i: sheet i / 100, good i % goods; i / goods counts a good's lines,
  // the even ones take in and the odd ones give out.
  c.execute(counting +
                QStringLiteral("INSERT INTO _InvTranses (itr_TransKey, itr_ArtKey, itr_Order, itr_Date, itr_TransKind, "
                               "itr_MatKey, itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind) "
                               "SELECT ? + i, ? + i / ?, 1024 * (1 + i % ?), a.art_Date, "
                               "CASE WHEN (i / ?) % 2 = 0 THEN 0 ELSE 6 END, ? + i % ?, ?, ?, 10000, 0, 1 "
                               "FROM n INNER JOIN _Arts a ON a.art_Key = ? + i / ?"),
            {DbValue(lines - 1), DbValue(firstTrans), DbValue(firstArt), DbValue(kLinesPerSheet),
             DbValue(kLinesPerSheet), DbValue(goods), DbValue(firstMat), DbValue(goods), DbValue(stock),
             DbValue(center), DbValue(firstArt), DbValue(kLinesPerSheet)});
}

double timed(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return t.nsecsElapsed() / 1e9;
}

// The best of three runs: the machine's other work only ever adds time.
double best(const std::function<void()>& f) { return std::min({timed(f), timed(f), timed(f)}); }

int run(DbBackend backend, int lines, int goods) {
  auto cfg = DbTesting::serverConfig(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg) {
    std::printf("%-10s skipped: no server (VIVUR_PG_HOST)\n", qPrintable(name));
    return 0;
  }
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  const double filled = timed([&] {
    conn->beginTransaction();
    fill(*conn, lines, goods);
    conn->commit();
  });
  if (backend == DbBackend::PostgreSQL)
    conn->executeBatch(QStringLiteral("ANALYZE"));
  const int count = conn->scalar(QStringLiteral("select count(*) from _InvTranses")).toInt();
  // The same lines in the same order, summed by the program.
  long long negative = 0;
  const double bare = best([&] {
    auto cur = conn->query(QStringLiteral(
        "SELECT itr_MatKey, itr_StockKey, itr_TransKind, itr_Amount FROM _InvTranses INNER JOIN _Arts ON itr_ArtKey = "
        "art_Key ORDER BY itr_MatKey, itr_StockKey, art_Date, art_Num, itr_Order, itr_Key"));
    long long mat = -1, stock = -1, sum = 0;
    negative = 0;
    while (cur->next()) {
      if (cur->value(0).toInt64() != mat || cur->value(1).toInt64() != stock) {
        mat = cur->value(0).toInt64();
        stock = cur->value(1).toInt64();
        sum = 0;
      }
      sum += cur->value(2).toInt() == 6 ? -cur->value(3).toInt64() : cur->value(3).toInt64();
      negative += sum < 0 ? 1 : 0;
    }
  });
  const QString check = ServerSchema::scriptText(QStringLiteral("sql_NegRem_203"));
  const double step = best([&] { TRemNegChecker203::Run(*conn, check, nullptr); });
  const double ratio = step / bare;
  std::printf("%-10s %d lines of %d goods (filled in %.1f s): check %.2f s, bare ordered scan %.2f s, ratio %.2f "
              "(goal 3.00)%s\n",
              qPrintable(name), count, goods, filled, step, bare, ratio, negative ? " [negative stock found]" : "");
  return ratio <= 3.0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const int goods = argc > 2 ? std::atoi(argv[2]) : 5000;
  if (lines <= 0 || goods <= 0)
    return 2;
  ServerSchema::registerFunctions();
  int rc = 0;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, lines, goods);
  return rc;
}
