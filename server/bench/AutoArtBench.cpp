// Request 129's builder writing 100,000 lines (300,000 source lines grouped
// by account and two detail levels), with MaxTrans 0 and 1,000, against a
// bare bulk insert of as many rows into _Transes in one transaction, on
// each backend. Goal: within 1.5 times the bare bulk insert (the rate in
// rows a second is printed, with no goal: PostgreSQL's own COPY into the
// table reaches about 20,000). Also prints the memory the buffered rows
// took. AutoArtFloorBench sets the request against the backends' own tools.
// Usage: server_bench_AutoArtBench [groups] (default 100000). PostgreSQL runs
// when VIVUR_PG_HOST names a server (scripts/test-services.sh start).
#include "AutoArtBooks.h"

#include "platform/data/RowRules.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/BenchServer.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/AccTreeProcs.h"
#include "server/AutoArtMngr.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

using AutoArtBenchBooks::build;
using AutoArtBenchBooks::fill;

// The same rows written bare through the bulk path the builder uses: every
// column of its lines, in batches of as many rows as it writes at a time,
// each row with the account and details of one of the request's groups in
// the builder's order, so that both sides fill the indexes alike.
double bareBulk(DbConnection& c, int lines) {
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (99, 99, ?, 1, 1)"),
            {DbValue::fromDateTime(EncodeDate(2024, 12, 29))});
  const int art = c.scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
  struct Keys {
    DbValue acc, det1, det2;
  };
  std::vector<Keys> groups;
  auto q = c.query(QStringLiteral("select tr_AccKey, tr_Det1Key, tr_Det2Key from _Transes "
                                   "group by tr_AccKey, tr_Det1Key, tr_Det2Key order by tr_AccKey, tr_Det1Key, tr_Det2Key"));
  while (q->next())
    groups.push_back({q->value(0), q->value(1), q->value(2)});
  q.reset();
  if (groups.empty())
    return 0;
  QStringList columns;
  for (const char* n : {"tr_Order", "tr_ArtKey", "tr_AccKey", "tr_Det1Key", "tr_Det2Key", "tr_Det3Key", "tr_Det4Key", "tr_Det5Key",
                        "tr_Deb", "tr_Cre", "tr_Desc", "tr_OtherDesc", "tr_Curr", "tr_CurrAmount", "tr_Unit", "tr_UnitAmount",
                        "tr_DueNum", "tr_DueDate", "tr_RefNum", "tr_RefDate", "tr_OtherNum", "tr_OtherDate", "tr_OwnerSW",
                        "tr_CFCDocRel", "tr_CFCDocKey"})
    columns << QString::fromLatin1(n);
  for (int i = 1; i <= 15; ++i)
    columns << QStringLiteral("tr_Tag%1").arg(i);
  DbBulkRows rows(columns);
  QElapsedTimer t;
  c.beginTransaction();
  t.start();
  for (int i = 0; i < lines; ++i) {
    const Keys& k = groups[size_t(i) % groups.size()];
    QVector<DbValue> v{DbValue(1024 * (i + 1)), DbValue(art), k.acc, k.det1, k.det2, DbValue(), DbValue(), DbValue(),
                       DbValue(Currency::fromRaw(30000)), DbValue(Currency()), DbValue(QStringLiteral("closing")), DbValue()};
    v.resize(40);
    v[22] = DbValue(0);
    v[23] = DbValue(0);
    rows.append(v);
    if (rows.rowCount() >= 4096 || i + 1 == lines) {
      c.bulkInsert(QStringLiteral("_Transes"), rows);
      rows.clear();
    }
  }
  const double s = t.nsecsElapsed() / 1e9;
  c.rollback();
  return s;
}

int run(DbBackend backend, int groups) {
  auto cfg = BenchServer(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg)
    return 0;
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  auto read = db.open();
  conn->setCommandTimeout(0);
  read->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  conn->beginTransaction();
  fill(*conn, groups);
  conn->commit();
  conn->execute(QStringLiteral("analyze"));
  TRowRules rules;
  AccArts::AddRules(rules);
  int rc = 0;
  for (int maxTrans : {0, 1000}) {
    int lines = 0;
    size_t bytes = 0;
    const double request = build(*conn, *read, rules, maxTrans, lines, bytes);
    const double bare = bareBulk(*conn, lines);
    const double ratio = request / bare;
    const double rate = lines / request;
    std::printf(
        "%-10s MaxTrans %4d: %d lines, request 129 %.2f s (%.0f rows/s), bare bulk insert %.2f s, ratio %.2f (goal "
        "1.50), "
        "buffered rows %.1f MB\n",
        qPrintable(name), maxTrans, lines, request, rate, bare, ratio, bytes / 1048576.0);
    rc |= ratio <= 1.5 ? 0 : 1;
  }
  return rc;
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
