// The batch modification (request 153) giving 100,000 lines of 5,000
// operational vouchers a fixed detail at level 2, against one bare UPDATE
// of the same rows, each in a transaction rolled back after it, on each
// backend. Each round times the request, then the UPDATE; the figures are
// the medians of five rounds after a warm-up. Goal: within twice the bare
// UPDATE.
// Usage: accounting_vouchers_bench_ArtsBatchModifyBench [vouchers] (default
// 5000, 20 lines each). PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "accounting/vouchers/ArtsBatchModifier.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/BenchFigures.h"
#include "platform/testkit/BenchServer.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/AccTreeProcs.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

// Each voucher needs an even number of lines, since debit and credit alternate: 20 lines give ten
// of each and a balance of zero.
constexpr int kLinesPerArt = 20, kAccounts = 20, kDets = 10;

// Gives back the children's keys only, as voucher lines may name leaves but not the group above
// them. Children are numbered from 1 and have to fit the two digits the parent sets for them,
// which 20 accounts and 10 details do.
std::vector<int> tree(DbConnection& c, const TAccTreeSpec& spec, const char* prefix, int children) {
  const QString p = QString::fromLatin1(prefix);
  const int parent = AccTrees::InsertRow(c, spec, {{p + QStringLiteral("_num"), 1}, {p + QStringLiteral("_name"), QStringLiteral("parent")},
                                                   {p + QStringLiteral("_childrendigitcount"), 2}});
  std::vector<int> keys;
  for (int i = 1; i <= children; ++i)
    keys.push_back(AccTrees::InsertRow(c, spec, {{p + QStringLiteral("_parentkey"), parent}, {p + QStringLiteral("_num"), i},
                                                 {p + QStringLiteral("_name"), QStringLiteral("n%1").arg(i)}}));
  return keys;
}

// The vouchers with their lines; the key of the detail the run writes.
int fill(DbConnection& c, int vouchers) {
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0) values ('S-1-22-1-999999', 'bench', 0, 3)"));
  // The books start before the earliest voucher: with i % 200 added to 1 March, the dates run from
  // 1 March to 16 September 2024.
  c.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
            {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
  const std::vector<int> accs = tree(c, AccTrees::Accs(), "acc", kAccounts);
  const std::vector<int> dets = tree(c, AccTrees::Dets(), "det", kDets);
  DbBulkRows arts({QStringLiteral("art_Num"), QStringLiteral("art_NumInDept"), QStringLiteral("art_Date"), QStringLiteral("art_Dept"),
                   QStringLiteral("art_State"), QStringLiteral("art_OwnerSW"), QStringLiteral("art_Version")});
  for (int i = 1; i <= vouchers; ++i)
    arts.append({DbValue(i), DbValue(i), DbValue::fromDateTime(EncodeDate(2024, 3, 1) + i % 200), DbValue(1), DbValue(1), DbValue(0),
                 DbValue(1)});
  c.bulkInsert(QStringLiteral("_Arts"), arts);
  // tr_Det2Key and tr_ParentKey are left out of the columns: the run has level 2 to fill, and the
  // filter on a null parent takes in these lines.
  DbBulkRows lines({QStringLiteral("tr_ArtKey"), QStringLiteral("tr_AccKey"), QStringLiteral("tr_Det1Key"), QStringLiteral("tr_Order"),
                    QStringLiteral("tr_Deb"), QStringLiteral("tr_Cre")});
  auto cur = c.query(QStringLiteral("select art_Key from _Arts order by art_Key"));
  int n = 0;
  while (cur->next()) {
    const int art = cur->value(0).toInt();
    // n runs on across vouchers while k restarts. The second line of the second voucher has k = 1
    // and n = 21, so it gets account 21 % 20 = 1, detail 21 % 10 = 1, order 2048 and a credit.
    for (int k = 0; k < kLinesPerArt; ++k, ++n) {
      const bool credit = k % 2 == 1;
      lines.append({DbValue(art), DbValue(accs[size_t(n % kAccounts)]), DbValue(dets[size_t(n % kDets)]), DbValue(1024 * (k + 1)),
                    DbValue(Currency::fromRaw(credit ? 0 : 10000)), DbValue(Currency::fromRaw(credit ? 10000 : 0))});
    }
  }
  // The cursor is closed before the same connection writes the lines gathered from it.
  cur.reset();
  c.bulkInsert(QStringLiteral("_Transes"), lines);
  return dets.back();
}

// Times building the modifier as well as running it. The caller's checks are stubbed to let
// everything through, so the figure holds no cost of real rights lookups.
double request(DbConnection& c, DbConnection& read, int det, int& changed) {
  TDOMDocument req;
  req.loadXML(QStringLiteral("<_RQST OP=\"1\" DN=\"2\" DKey=\"%1\" "
                             "SQL=\"from _Transes inner join _Arts on tr_ArtKey = art_Key where tr_ParentKey is null\"/>")
                  .arg(det));
  TArtsBatchCaller caller;
  caller.UserNum = c.scalar(QStringLiteral("select max(u_Num) from _Users")).toInt();
  caller.Need = [](int) {};
  caller.DeptAllowed = [](int) { return true; };
  QElapsedTimer t;
  // Both transactions are opened before the clock starts, and the time is taken before the
  // rollbacks, so neither end is counted.
  c.beginTransaction();
  read.beginTransaction(DbTransactionMode::ReadOnly);
  t.start();
  TArtsBatchModifier m(c, read, caller, req.documentElement());
  changed = m.Run();
  const double s = t.nsecsElapsed() / 1e9;
  read.rollback();
  c.rollback();
  return s;
}

// The yardstick: it sets the same column on the same rows as the request, whose join to _Arts
// drops no line because each has its voucher.
double bareUpdate(DbConnection& c, int det) {
  QElapsedTimer t;
  c.beginTransaction();
  t.start();
  c.execute(QStringLiteral("update _Transes set tr_Det2Key = ? where tr_ParentKey is null"), {DbValue(det)});
  const double s = t.nsecsElapsed() / 1e9;
  c.rollback();
  return s;
}

struct TRound {
  double Request = 0, Bare = 0;
  int Changed = 0;
};

// Returns 0 within the goal and also for a backend that is not configured, 1 beyond it.
int run(DbBackend backend, int vouchers) {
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
  const int det = fill(*conn, vouchers);
  // Committed so that the second connection sees the rows and the rollback after each measurement
  // leaves them in place.
  conn->commit();
  // Refreshes the planner's statistics after the bulk load, before anything is timed.
  conn->execute(QStringLiteral("analyze"));
  const TRound r = MedianRunOf<TRound>(1, 5,
                                       [&] {
                                         TRound one;
                                         one.Request = request(*conn, *read, det, one.Changed);
                                         one.Bare = bareUpdate(*conn, det);
                                         return one;
                                       },
                                       {&TRound::Request, &TRound::Bare});
  const double ratio = r.Request / r.Bare;
  std::printf(
      "%-10s %d vouchers, %d lines changed: request 153 %.2f s, bare UPDATE %.2f s, ratio %.2f (goal 2.00; medians of "
      "5)\n",
      qPrintable(name), vouchers, r.Changed, r.Request, r.Bare, ratio);
  // For example 1.5 s against 0.8 s is 1.875 and passes; 1.7 s against 0.8 s is 2.125 and fails.
  return ratio <= 2.0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Text that is not a number becomes 0 here and ends the program with code 2.
  const int vouchers = argc > 1 ? std::atoi(argv[1]) : 5000;
  if (vouchers <= 0)
    return 2;
  ServerSchema::registerFunctions();
  AccTrees::RegisterProcedures();
  AccArts::RegisterProcedures();
  int rc = 0;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, vouchers);
  return rc;
}
