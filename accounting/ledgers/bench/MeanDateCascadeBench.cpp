// Deleting a voucher of 10,000 lines while 100,000 mean-date worksheet lines
// exist, against the same delete with no worksheet line, in one run on each
// backend: once with 10,000 of the worksheet lines naming the voucher's
// lines (the cascade deletes them too), once with all of them naming another
// voucher's (only the cascade's look-ups). The cascade finds a deleted
// line's worksheet lines through the index on mdl_TransKey. Goal: within 1.5
// times the delete without worksheets.
// Usage: accounting_ledgers_bench_MeanDateCascadeBench [lines] (default
// 10000; the worksheets hold ten times as many). PostgreSQL runs when
// VIVUR_PG_HOST names a server (scripts/test-services.sh start).
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

namespace {

QString t(const char* s) { return QString::fromLatin1(s); }

// A voucher of n lines on one account; its key.
int voucher(DbConnection& c, int num, int n) {
  DbCommand art(c, t("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                     "values (?, ?, ?, (select min(dpt_Num) from _Depts), 0) returning art_Key"));
  art.bindAll({DbValue(num), DbValue(num), DbValue::fromDateTime(EncodeDate(2024, 3, 20 + num))});
  const int key = int(art.executeReturningKey());
  c.execute(t("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
              "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
              "SELECT ?, 1024 * i, (select min(acc_Key) from _Accs), 10000, 0 FROM n"),
            {DbValue(n), DbValue(key)});
  return key;
}

// Seconds the voucher's delete takes, its lines first as the server
// deletes them; rolled back.
double timeDelete(DbConnection& c, int art) {
  QElapsedTimer timer;
  c.beginTransaction();
  timer.start();
  c.execute(t("delete from _Transes where tr_ArtKey = ?"), {DbValue(art)});
  c.execute(t("delete from _Arts where art_Key = ?"), {DbValue(art)});
  const double s = timer.nsecsElapsed() / 1e9;
  c.rollback();
  return s;
}

int run(DbBackend backend, int lines) {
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
  conn->beginTransaction();
  conn->executeBatch(
      t("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one'); "
        "insert into _Accs (acc_Num, acc_Name) values (1, 'cash')"));
  const int target = voucher(*conn, 1, lines);
  voucher(*conn, 2, lines * 9);
  conn->execute(t("insert into _MeanDateDocs (mdd_Code, mdd_Date, mdd_MstDate) values (1, ?, ?)"),
                {DbValue::fromDateTime(EncodeDate(2024, 6, 1)), DbValue::fromDateTime(EncodeDate(2024, 6, 1))});
  conn->execute(
      t("insert into _MeanDateLines (mdl_MDDocKey, mdl_TransKey, mdl_EffDateKind) "
        "select mdd_Key, tr_Key, 4 from _MeanDateDocs, _Transes"));
  conn->commit();
  conn->execute(t("analyze"));
  const int worksheetLines = conn->scalar(t("select count(*) from _MeanDateLines")).toInt();
  const double named = timeDelete(*conn, target);
  // As many worksheet lines, none of them the voucher's (the keys of the
  // other voucher's lines follow on from its own in a new database).
  conn->execute(t("update _MeanDateLines set mdl_TransKey = mdl_TransKey + ? where mdl_TransKey in "
                  "(select tr_Key from _Transes where tr_ArtKey = ?)"),
                {DbValue(lines), DbValue(target)});
  conn->execute(t("analyze"));
  const double others = timeDelete(*conn, target);
  conn->execute(t("delete from _MeanDateLines"));
  conn->execute(t("analyze"));
  const double without = timeDelete(*conn, target);
  std::printf("%-10s delete of a voucher of %d lines, none in a worksheet: %.3f s\n", qPrintable(name), lines, without);
  std::printf("%-10s   with %d worksheet lines, %d of them the voucher's: %.3f s, ratio %.2f (goal 1.50)\n",
              qPrintable(name), worksheetLines, lines, named, named / without);
  std::printf("%-10s   with %d worksheet lines, none of them the voucher's: %.3f s, ratio %.2f (goal 1.50)\n",
              qPrintable(name), worksheetLines, others, others / without);
  return others / without <= 1.5 && named / without <= 1.5 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (lines <= 0)
    return 2;
  ServerSchema::registerFunctions();
  int rc = 0;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, lines);
  return rc;
}
