// A grouped sum over 1,000,000 voucher lines by account (100,000 vouchers in
// ten departments, 100 accounts) on each backend: as a client confined to
// two departments against the bare statement filtered by hand to the same
// departments (goal: within 1.2x), and as an unconfined client, one whose
// rights grant the whole of every scope the server's rules name, against
// the bare statement (goal: within 1.05x; on PostgreSQL through the
// all-rows role when one is configured). A client who reads every
// department but holds some other scope only in part (the reconciliations,
// say) reads the lines under their rules: that figure is printed too. The bare
// statements run on the server's own connection; on PostgreSQL both sides
// also without parallel workers (a loaded machine may run them faster so),
// and the workers each plan launched are counted. Medians of 7 rounds, each of
// which runs the bare statement and then the confined one.
// Usage: server_bench_ReadScopeBench [lines] (default 1000000). PostgreSQL
// runs when VIVUR_PG_HOST names a server (scripts/test-services.sh start);
// with VIVUR_BENCH_PLANS set the plans counted are printed too.
#include "client/AccRequestEval.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/BenchServer.h"
#include "server/ReadScopes.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kSum = QStringLiteral("select tr_AccKey, sum(tr_Deb), sum(tr_Cre) from _Transes group by tr_AccKey order by tr_AccKey");
const QString kHandFiltered =
    QStringLiteral("select tr_AccKey, sum(tr_Deb), sum(tr_Cre) from _Transes join _Arts on art_Key = tr_ArtKey "
                   "where art_Dept in (1, 2) group by tr_AccKey order by tr_AccKey");

void fill(DbConnection& c, int lines) {
  const bool pg = c.dialect().isPostgreSQL();
  const int vouchers = std::max(1, lines / 10);
  // The rows of 1..n: a series on PostgreSQL, a recursive CTE on SQLite.
  auto series = [&](int n) {
    return pg ? QStringLiteral("generate_series(1, %1) as n(i)").arg(n)
              : QStringLiteral("(with recursive s(i) as (select 1 union all select i + 1 from s where i < %1) select i from s) n").arg(n);
  };
  DbTransaction tx(c);
  for (int d = 1; d <= 10; ++d)
    c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (?, ?)"), {DbValue(d), DbValue(QStringLiteral("d%1").arg(d))});
  for (int a = 1; a <= 100; ++a)
    c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (?, ?)"), {DbValue(a), DbValue(QStringLiteral("a%1").arg(a))});
  c.executeBatch(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                "select i, i, %1, (i % 10) + 1, 1 from %2")
                     .arg(c.dialect().dateTimeLiteral(EncodeDate(2024, 5, 1)), series(vouchers)));
  c.executeBatch(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                                "select (i - 1) / 10 + 1, i % 10, (i % 100) + 1, "
                                "case when i % 2 = 0 then i else 0 end, case when i % 2 = 1 then i else 0 end from %1")
                     .arg(series(vouchers * 10)));
  tx.commit();
  c.executeBatch(QStringLiteral("analyze _Arts; analyze _Transes"));
}

// The statement's rows, read to the end, as text (to compare answers).
QString run(DbConnection& c, const QString& sql, bool readOnly) {
  std::unique_ptr<DbTransaction> tx;
  if (readOnly)
    tx = std::make_unique<DbTransaction>(c, DbTransactionMode::ReadOnly);
  QString out;
  auto cur = c.query(sql);
  while (cur->next())
    out += QStringLiteral("%1 %2 %3;").arg(cur->value(0).toString(), QString::number(cur->value(1).toInt64()),
                                          QString::number(cur->value(2).toInt64()));
  cur.reset();
  if (tx)
    tx->commit();
  return out;
}

double timedMs(DbConnection& c, const QString& sql, bool readOnly) {
  QElapsedTimer t;
  t.start();
  run(c, sql, readOnly);
  return double(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

// The medians of 7 rounds, each of which times the server's statement and
// then the client's: a load that changes during the run weighs on both
// alike.
std::pair<double, double> pairedMedianMs(DbConnection& server, const QString& serverSql, DbConnection& client,
                                         const QString& clientSql) {
  run(server, serverSql, false);  // warm the caches
  run(client, clientSql, true);
  std::vector<double> first, second;
  for (int i = 0; i < 7; ++i) {
    first.push_back(timedMs(server, serverSql, false));
    second.push_back(timedMs(client, clientSql, true));
  }
  return {median(first), median(second)};
}

// PostgreSQL: the parallel workers the statement's plan launched, from
// EXPLAIN (ANALYZE).
int launchedWorkers(DbConnection& c, const QString& sql, bool readOnly) {
  std::unique_ptr<DbTransaction> tx;
  if (readOnly)
    tx = std::make_unique<DbTransaction>(c, DbTransactionMode::ReadOnly);
  static const QRegularExpression launched(QStringLiteral("Workers Launched: (\\d+)"));
  int workers = 0;
  auto cur = c.query(QStringLiteral("EXPLAIN (ANALYZE) ") + sql);
  while (cur->next()) {
    if (qEnvironmentVariableIsSet("VIVUR_BENCH_PLANS"))
      std::printf("    %s\n", qPrintable(cur->value(0).toString()));
    const auto m = launched.match(cur->value(0).toString());
    if (m.hasMatch())
      workers += m.captured(1).toInt();
  }
  cur.reset();
  if (tx)
    tx->commit();
  return workers;
}

DbReadScope scopeOf(bool everyDept) {
  DbReadScope s;
  s.allowAll(QString::fromLatin1(AccReadScopes::Vouchers));
  s.allowAll(QString::fromLatin1(AccReadScopes::Years));
  if (everyDept)
    s.allowAll(QString::fromLatin1(AccReadScopes::Depts));
  else
    s.setValues(QString::fromLatin1(AccReadScopes::Depts), {1, 2});
  return s;
}

// The whole of every scope the registered rules name.
DbReadScope unconfinedScope() {
  DbReadScope s;
  for (const QString& table : DbReadScopes::protectedTables())
    for (const DbReadCondition& c : DbReadScopes::ruleOf(table))
      if (!c.Scope.isEmpty())
        s.allowAll(c.Scope);
  return s;
}

bool bench(DbBackend backend, int lines) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return true;
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  QElapsedTimer t;
  t.start();
  fill(*conn, lines);
  std::printf("%s: %d lines made in %.1f s\n", qPrintable(DbTesting::backendName(backend)), lines, t.elapsed() / 1000.0);
  auto client = db.server().open(db.name(), DbAccess::Client);
  client->setCommandTimeout(0);

  DbApplyReadScope(*client, scopeOf(false));
  const bool same = run(*client, kSum, true) == run(*conn, kHandFiltered, false);
  const auto [hand, confined] = pairedMedianMs(*conn, kHandFiltered, *client, kSum);
  const bool pg = backend == DbBackend::PostgreSQL;
  const int confinedWorkers = pg ? launchedWorkers(*client, kSum, true) : 0;
  DbApplyReadScope(*client, unconfinedScope());
  const bool allRowsRole = client->readsAllRows();
  const bool whole = run(*client, kSum, true) == run(*conn, kSum, false);
  const auto [bare, unconfined] = pairedMedianMs(*conn, kSum, *client, kSum);
  const int unconfinedWorkers = pg ? launchedWorkers(*client, kSum, true) : 0;
  DbApplyReadScope(*client, scopeOf(true));
  const bool deptsRole = client->readsAllRows();
  const bool deptsWhole = run(*client, kSum, true) == run(*conn, kSum, false);
  const auto [bare2, everyDept] = pairedMedianMs(*conn, kSum, *client, kSum);
  DbClearReadScope(*client);

  const double r1 = confined / hand, r2 = unconfined / bare, r3 = everyDept / bare2;
  auto role = [&](bool allRows) { return pg ? (allRows ? "; read as the all-rows role" : "; read as the client role") : ""; };
  std::printf("  bare %.1f ms, filtered by hand to 2 of 10 departments %.1f ms\n", bare, hand);
  std::printf("  confined to 2 departments %.1f ms: %.2fx the hand-filtered one (goal 1.20x) %s; same sums: %s\n", confined,
              r1, r1 <= 1.2 ? "met" : "MISSED", same ? "yes" : "NO");
  std::printf("  unconfined (every scope whole) %.1f ms: %.2fx the bare one (goal 1.05x) %s; same sums: %s%s\n", unconfined,
              r2, r2 <= 1.05 ? "met" : "MISSED", whole ? "yes" : "NO", role(allRowsRole));
  std::printf("  every department, the other scopes withheld %.1f ms: %.2fx the bare one (%.1f ms); same sums: %s%s\n",
              everyDept, r3, bare2, deptsWhole ? "yes" : "NO", role(deptsRole));
  if (pg) {
    std::printf("  parallel workers launched: bare %d, by hand %d, confined %d, unconfined %d\n",
                launchedWorkers(*conn, kSum, false), launchedWorkers(*conn, kHandFiltered, false), confinedWorkers,
                unconfinedWorkers);
    // Without parallel workers on either side the cost of the confinement
    // shows apart from the start of the workers, which a busy machine
    // delays by more than the statements' whole work.
    // The setting goes to the session the scope chose (the client role's
    // or the all-rows role's).
    const QString noWorkers = QStringLiteral("SET max_parallel_workers_per_gather = 0");
    conn->executeBatch(noWorkers);
    DbApplyReadScope(*client, scopeOf(false));
    client->executeBatch(noWorkers);
    const auto [hand1, confined1] = pairedMedianMs(*conn, kHandFiltered, *client, kSum);
    DbApplyReadScope(*client, unconfinedScope());
    client->executeBatch(noWorkers);
    const auto [bare1, unconfined1] = pairedMedianMs(*conn, kSum, *client, kSum);
    DbClearReadScope(*client);
    std::printf(
        "  without parallel workers: bare %.1f ms, by hand %.1f ms; confined %.1f ms: %.2fx the hand-filtered one; "
        "unconfined %.1f ms: %.2fx the bare one\n",
        bare1, hand1, confined1, confined1 / hand1, unconfined1, unconfined1 / bare1);
  }
  return same && whole && deptsWhole;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int lines = argc > 1 ? std::max(10, atoi(argv[1])) : 1000000;
  ServerSchema::registerFunctions();
  ServerReadScopes::registerTables();
  bool ok = bench(DbBackend::SQLite, lines);
  ok = bench(DbBackend::PostgreSQL, lines) && ok;
  return ok ? 0 : 1;
}
