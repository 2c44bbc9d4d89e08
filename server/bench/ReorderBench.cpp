// Reordering the lines of one voucher (request 103's operation) against a
// bare loop of prepared tr_Order updates over the same rows, each in one
// transaction, on each backend. Goal: within twice the bare loop.
// Usage: server_bench_ReorderBench [lines] (default 100000). PostgreSQL runs
// when VIVUR_PG_HOST names a server (scripts/test-services.sh start).
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/BenchServer.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/AccTreeProcs.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvWorker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

// Leaves one voucher with its lines numbered 1 to lines and returns the voucher's key. It opens no
// transaction of its own, so run wraps the call in one.
int fill(DbConnection& c, int lines) {
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  const int acc = AccTrees::InsertRow(c, AccTrees::Accs(), {{QStringLiteral("acc_num"), 1}, {QStringLiteral("acc_name"), QStringLiteral("a")}});
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (1, 1, ?, 1)"),
            {DbValue::fromDateTime(EncodeDate(2024, 3, 20))});
  const int art = c.scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
  DbCommand ins(c, QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre) values (?, ?, ?, ?, ?)"));
  for (int i = 0; i < lines; ++i) {
    // Credit and debit lines mixed, so the debit-first order moves rows.
    const bool credit = i % 3 == 0;
    // Every third line is a credit. With six lines, numbers 1 and 4 are credits, so sorting debits
    // first gives the old numbers 2, 3, 5, 6, 1, 4.
    ins.bindAll({DbValue(art), DbValue(acc), DbValue(i + 1), DbValue(credit ? 0 : 10), DbValue(credit ? 10 : 0)});
    ins.execute();
  }
  return art;
}

// Parsing the request falls outside the measured time and the commit inside it, as reading the
// keys does in bareLoop, so the two times cover the same kind of work.
double reorder(DbConnection& c, int art) {
  TDOMDocument req;
  // The case expression sorts debits (0) before credits (1), and tr_Order keeps the former order
  // within each group. The parser turns &gt; back into a plain greater-than sign.
  req.loadXML(QStringLiteral("<_RQST Key=\"%1\" Order=\"(case when tr_Cre &gt; 0 then 1 else 0 end), tr_Order\"/>").arg(art));
  QElapsedTimer t;
  c.beginTransaction();
  t.start();
  TVivURSrvWorker::ReorderLines(103, c, req);
  c.commit();
  return t.nsecsElapsed() / 1e9;
}

// Gives the rows the numbers 1 to n in the order they already have, so every row is written but
// the order stays as fill made it.
double bareLoop(DbConnection& c, int art) {
  std::vector<int> keys;
  auto cur = c.query(QStringLiteral("select tr_Key from _Transes where tr_ArtKey = ? order by tr_Order"), {DbValue(art)});
  while (cur->next())
    keys.push_back(cur->value(0).toInt());
  cur.reset();
  QElapsedTimer t;
  c.beginTransaction();
  t.start();
  // Built once and bound anew for each key; building it counts towards the measured time.
  DbCommand upd(c, QStringLiteral("update _Transes set tr_Order = ? where tr_Key = ?"));
  int n = 0;
  for (int k : keys) {
    upd.bindAll({DbValue(++n), DbValue(k)});
    upd.execute();
  }
  c.commit();
  return t.nsecsElapsed() / 1e9;
}

int run(DbBackend backend, int lines) {
  auto cfg = BenchServer(backend);
  const QString name = DbTesting::backendName(backend);
  // A backend without a configured server counts as passed, so it cannot fail the program.
  if (!cfg)
    return 0;
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  conn->beginTransaction();
  const int art = fill(*conn, lines);
  conn->commit();
  // The bare loop goes first because it leaves the order unchanged, so the request still finds
  // debits and credits mixed. The other way round, the request's result would already be in place.
  const double bare = bareLoop(*conn, art);
  const double request = reorder(*conn, art);
  const double ratio = request / bare;
  std::printf("%-10s %d lines: request 103 %.2f s, bare updates %.2f s, ratio %.2f (goal 2.00)\n", qPrintable(name), lines, request, bare,
              ratio);
  return ratio <= 2.0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
  // atoi gives 0 for text that is not a number, so such an argument also ends here, with exit code
  // 2 rather than the 1 of a missed goal.
  if (lines <= 0)
    return 2;
  ServerSchema::registerFunctions();
  AccTrees::RegisterProcedures();
  AccArts::RegisterProcedures();
  int rc = 0;
  // Combining with |= lets the second backend run even when the first missed the goal, and either
  // miss makes the exit code 1.
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, lines);
  return rc;
}
