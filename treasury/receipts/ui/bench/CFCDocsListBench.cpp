// The instrument list's first page with its remainders over 100,000
// instruments and 1,000,000 voucher lines (ten lines each, eight of them
// due-dated), on each backend, against the bare grouped sum of due-dated
// amounts per instrument over the same lines and conditions (this fiscal
// year's window, normal vouchers and the opening ones in it). The list's
// statement is the one its parameters write (new and held instruments, not
// voided), as the server translates it. Goal: within 1.5x. Medians of 7
// rounds, each of which runs the bare statement and then the list's.
// Usage: treasury_receipts_ui_bench_CFCDocsListBench [instruments] (default
// 100000). PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start); with VIVUR_BENCH_PLANS set the
// statements and their plans are printed too.
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/BenchServer.h"
#include "server/ServerSchema.h"
#include "server/TransesBySW.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/CFCDocsParams.h"
#include "treasury/receipts/ui/ReceiptsModules.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPage = 100;

void fill(DbConnection& c, int docs) {
  const bool pg = c.dialect().isPostgreSQL();
  auto series = [&](int n) {
    return pg ? QStringLiteral("generate_series(1, %1) as n(i)").arg(n)
              : QStringLiteral(
                    "(with recursive s(i) as (select 1 union all select i + 1 from s where i < %1) "
                    "select i from s) n")
                    .arg(n);
  };
  const QString day = c.dialect().dateTimeLiteral(EncodeDate(2024, 5, 1));
  DbTransaction tx(c);
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'd')"));
  const int dept = c.scalar(QStringLiteral("select max(dpt_Num) from _Depts")).toInt();
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'a')"));
  const int acc = c.scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
  c.executeBatch(QStringLiteral("insert into _CFCDocs (cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount) "
                                "select i % 2, 3, i, %1, 10000 from %2")
                     .arg(day, series(docs)));
  // One voucher of ten lines per instrument: five due-dated debits, three
  // due-dated credits and two cash events, so that every one is held.
  c.executeBatch(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, art_OwnerSW) "
                                "select i, i, %1, %2, 0, 1 from %3")
                     .arg(day, QString::number(dept), series(docs)));
  c.executeBatch(
      QStringLiteral("insert into _Transes (tr_ArtKey, tr_EffArtKey, tr_AccKey, tr_OwnerSW, tr_Order, "
                     "tr_Deb, tr_Cre, tr_DueDate, tr_CFCDocKey, tr_CFCDocRel) "
                     "select (i - 1) / 10 + 1, (i - 1) / 10 + 1, %1, 1, i % 10, "
                     "case when i % 10 < 5 then 10000 else 0 end, case when i % 10 >= 5 then 10000 else 0 end, "
                     "case when i % 10 < 8 then %2 else null end, (i - 1) / 10 + 1, "
                     "case when i % 10 < 8 then 2 else 1 end from %3")
          .arg(QString::number(acc), day, series(docs * 10)));
  tx.commit();
  c.executeBatch(QStringLiteral("analyze _CFCDocs; analyze _Arts; analyze _Transes"));
}

int readAll(DbConnection& c, const QString& sql, int limit) {
  int rows = 0;
  auto cur = c.query(sql);
  while ((limit <= 0 || rows < limit) && cur->next())
    ++rows;
  return rows;
}

double timedMs(DbConnection& c, const QString& sql, int limit) {
  QElapsedTimer t;
  t.start();
  readAll(c, sql, limit);
  return double(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

bool bench(DbBackend backend, int docs) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return true;
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  QElapsedTimer t;
  t.start();
  fill(*conn, docs);
  std::printf("%s: %d instruments and %d lines made in %.1f s\n", qPrintable(DbTesting::backendName(backend)), docs,
              docs * 10, t.elapsed() / 1000.0);

  // The list as it opens: new and held, this year's window, every
  // department.
  TCFCDocsParams p(RequireCFCDocsDD().dd_CFCDocs);
  p.States = (1 << CFCStateNew) | (1 << CFCStateHeld);
  p.AllDepts = true;
  p.AllFYs = false;
  p.FYStDate = EncodeDate(2024, 1, 1);
  p.FYEndDate = EncodeDate(2024, 12, 31);
  QString where;
  p.BuildWhere(RequireCFCDocsDD().dsd_CFCDocs, false, where);
  const QString list =
      conn->dialect().translate(
          QStringLiteral("select cfcd_Key, cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Date, cfcd_Amount, cfcdr_Rem, "
                         "(case when cfcd_Void = 1 then 3 when cfcdr_Rem <> 0 then 1 when cfcdr_Rem = 0 then 2 "
                         "else 0 end) from _CFCDocs left outer join _CFCChequeBooks on cfcd_ChequeBookKey = cfccb_Key "
                         "left outer join _OpCenters on cfccb_CenterKey = op_Key left outer join %1 on cfcd_Key = "
                         "cfcdr_Key left outer join _Dets cfcdd on cfcd_DetKey = cfcdd.det_Key where %2 "
                         "order by cfcd_Date, cfcd_Type, cfcd_Kind, cfcd_Num, cfcd_Key")
              .arg(p.RemainderSource(), where),
          {}, TransesBySWFunctions(*conn)) +
      QStringLiteral(" limit %1").arg(kPage);
  const QString from = conn->dialect().dateTimeLiteral(p.FYStDate);
  const QString to = conn->dialect().dateTimeLiteral(p.FYEndDate + 0.99999);
  const QString bare = QStringLiteral(
                           "select tr_CFCDocKey, sum(case when tr_CFCDocRel = 2 then tr_Cre - tr_Deb else 0 end) "
                           "from _Transes join _Arts on tr_EffArtKey = art_Key where tr_CFCDocKey is not null and "
                           "art_Date >= %1 and art_Date <= %2 and art_Kind in (0, 1) group by tr_CFCDocKey")
                           .arg(from, to);
  // With VIVUR_BENCH_PLANS set: both statements and their plans.
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_PLANS"))
    for (const QString& sql : {bare, list}) {
      std::printf("  %s\n", qPrintable(sql));
      auto plan = conn->query(
          (conn->dialect().isPostgreSQL() ? QStringLiteral("explain ") : QStringLiteral("explain query plan ")) + sql);
      while (plan->next())
        std::printf("    %s\n", qPrintable(plan->value(conn->dialect().isPostgreSQL() ? 0 : 3).toString()));
    }
  const int pageRows = readAll(*conn, list, kPage), groups = readAll(*conn, bare, 0);
  std::vector<double> b, l;
  for (int i = 0; i < 7; ++i) {
    b.push_back(timedMs(*conn, bare, 0));
    l.push_back(timedMs(*conn, list, kPage));
  }
  const double mb = median(b), ml = median(l), r = ml / mb;
  std::printf(
      "  bare grouped sum of %d instruments %.1f ms; the list's first page (%d rows) %.1f ms: %.2fx (goal 1.50x) %s\n",
      groups, mb, pageRows, ml, r, r <= 1.5 ? "met" : "MISSED");
  return pageRows == std::min(kPage, docs) && groups == docs;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int docs = argc > 1 ? std::max(10, atoi(argv[1])) : 100000;
  ServerSchema::registerFunctions();
  RegisterReceiptsDDModules();
  bool ok = bench(DbBackend::SQLite, docs);
  ok = bench(DbBackend::PostgreSQL, docs) && ok;
  return ok ? 0 : 1;
}
