// A receipt sheet of many goods lines, each with a dedicated counterparty
// line, written through the sheet views' rules as a client's save is (the
// header, every line and counterparty row, the stock rules once at the
// end), against the tables' own bulk insert of the same rows under the same
// indexes and constraints, on each backend. Goal: the views' write within
// 1.5 times the bulk insert (each the median of the rounds, committed).
// Beside them the floor of a write row by row: the same rows one statement
// each, without the rules.
// Usage: inventory_documents_bench_SheetWriteBench [lines] [goods] [rounds]
// (default 10000 1000 3). PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "inventory/documents/InvSheetRules.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Currency.h"
#include "platform/testkit/BenchServer.h"
#include "server/AccArtProcs.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Writes the same receipt sheet in three ways and compares the times: through the row rules, by
// bulk insert, and by single inserts. seed commits the master data once; in each round run calls
// throughViews, bulk and singleRows, with clear after each, because all three commit and would
// otherwise write into a growing table. The rows written through the rules are counted before they
// are cleared, and a wrong count ends the backend with a failure. The exit code depends on the
// ratio of the rules' write to the bulk insert; the single inserts are reported for scale.
constexpr TDateTime kDay = 45000;

// Keys of the master rows shared by the three writers, so that their sheets name the same
// accounts, stock, centre and goods. Goods is the count at which the line index wraps around.
struct TSeed {
  int Dept = 0, Acc = 0, Vendor = 0, Stock = 0, Center = 0, Kind = 0, FirstMat = 0, Goods = 0;
};

// Reads a one-value query as an int, for keys that the database assigned in seed.
int key(DbConnection& c, const QString& sql) { return int(c.scalar(sql).toInt64()); }

TSeed seed(DbConnection& c, int goods) {
  TSeed s;
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'stock'), (2, 'vendor')"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'centre')"));
  c.execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'receipt', 0)"));
  // Gives the codes 0 to goods - 1 as text; the bound is goods - 1 because the series starts at 0.
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Mats (mat_Code, mat_Name) SELECT %1, 'good' FROM n")
                .arg(c.dialect().castToText(QStringLiteral("i"))),
            {DbValue(goods - 1)});
  // The master data is committed once and serves all rounds, as clear deletes from _Arts and not
  // from these tables.
  c.commit();
  s.Dept = key(c, QStringLiteral("select min(dpt_Num) from _Depts"));
  s.Acc = key(c, QStringLiteral("select acc_Key from _Accs where acc_Num = 1"));
  s.Vendor = key(c, QStringLiteral("select acc_Key from _Accs where acc_Num = 2"));
  s.Stock = key(c, QStringLiteral("select min(st_Key) from _Stocks"));
  s.Center = key(c, QStringLiteral("select min(ic_Key) from _InvCenters"));
  s.Kind = key(c, QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 900"));
  // The writers address goods as FirstMat + i % Goods, which needs keys without gaps. With 1,000
  // goods, index 1,005 uses the sixth item.
  s.FirstMat = key(c, QStringLiteral("select min(mat_Key) from _Mats"));
  s.Goods = goods;
  return s;
}

// One row through the rules of its table, as the resolver writes it: the
// rules before, the generated insert unless a rule wrote the row itself,
// the rules after.
void writeRow(DbConnection& c, const TRowRules& rules, const QString& table, TRowRuleValues& row) {
  bool applied = false;
  rules.Before(table, c, row, applied);
  if (!applied) {
    QStringList cols, marks;
    QVector<DbValue> values;
    // Columns with no value or with null are left out, so the table's defaults apply to them. The
    // three lists grow together, which keeps names, marks and values aligned.
    for (const auto& [col, v] : row.Changes()) {
      if (!v.isValid() || v.isNull())
        continue;
      cols << col;
      marks << QStringLiteral("?");
      values << DbValue::fromVariant(v);
    }
    // The returned column is fixed as tr_Key, so a row that no rule has written must be for a
    // table with that column, as _Transes is.
    DbCommand cmd(c, QStringLiteral("insert into %1 (%2) values (%3) returning tr_Key")
                         .arg(table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    cmd.bindAll(values);
    // Puts the assigned key in place of the temporary one before the After rules run, so that they
    // and the caller see the real key.
    row.SetNew(QStringLiteral("tr_Key"), int(cmd.executeReturningKey()));
  }
  rules.After(table, c, row);
}

// Wraps whole units as a Currency in a QVariant, so that amounts reach the rules as Currency and
// not as plain integers.
QVariant money(int units) { return QVariant::fromValue(Currency(units)); }

double throughViews(DbConnection& c, const TRowRules& rules, const TSeed& s, int lines) {
  // The clock runs through the commit, as it does in bulk and singleRows, so the three times
  // include the same kind of ending.
  QElapsedTimer t;
  t.start();
  c.beginTransaction();
  // The header's two keys start as -1, temporary values for keys not yet assigned.
  TRowRuleValues head(TUpdateKind::ukInsert, {},
                      {{QStringLiteral("art_Key"), -1},
                       {QStringLiteral("art_Date"), DbValue::fromDateTime(kDay).toVariant()},
                       {QStringLiteral("art_Dept"), s.Dept},
                       {QStringLiteral("art_Desc"), QStringLiteral("receipt")},
                       {QStringLiteral("iart_Key"), -1},
                       {QStringLiteral("iart_InvArtKindKey"), s.Kind},
                       {QStringLiteral("iart_StockKey"), s.Stock}});
  writeRow(c, rules, QString::fromLatin1(InvArtsView), head);
  // Has to follow writeRow: before it, art_Key is still the -1 given above, and the rows below
  // name their sheet by this value.
  const int art = head.New(QStringLiteral("art_Key")).toInt();
  for (int i = 0; i < lines; ++i) {
    // Temporary keys count down from -1, so no two goods lines share one; the third has -3. The
    // debit of 30 is matched by the credit of 30 in the counterparty row, which keeps the voucher
    // balanced.
    TRowRuleValues line(TUpdateKind::ukInsert, {},
                        {{QStringLiteral("tr_Key"), -1 - i},
                         {QStringLiteral("tr_ArtKey"), art},
                         {QStringLiteral("tr_AccKey"), s.Acc},
                         {QStringLiteral("tr_Deb"), money(30)},
                         {QStringLiteral("itr_Key"), -1 - i},
                         {QStringLiteral("itr_TransKind"), 0},
                         {QStringLiteral("itr_StockKey"), s.Stock},
                         {QStringLiteral("itr_InvCenterKey"), s.Center},
                         {QStringLiteral("itr_MatKey"), s.FirstMat + i % s.Goods},
                         {QStringLiteral("itr_Order"), 1024 * (i + 1)},
                         {QStringLiteral("itr_Amount"), money(3)},
                         {QStringLiteral("itr_Price"), money(30)},
                         {QStringLiteral("itr_OppKind"), 2}});
    writeRow(c, rules, QString::fromLatin1(InvTransesView), line);
    // Built after its goods line is written, because tr_OppTransKey needs that line's final key.
    // Its own -1 can repeat from line to line, as the row is written before the next one is built.
    TRowRuleValues opp(TUpdateKind::ukInsert, {},
                       {{QStringLiteral("tr_Key"), -1},
                        {QStringLiteral("tr_ArtKey"), art},
                        {QStringLiteral("tr_AccKey"), s.Vendor},
                        {QStringLiteral("tr_Cre"), money(30)},
                        {QStringLiteral("tr_Deb"), money(0)},
                        {QStringLiteral("tr_Order"), 0},
                        {QStringLiteral("tr_OwnerSW"), 2},
                        {QStringLiteral("tr_InvKind"), 2},
                        {QStringLiteral("tr_OppTransKey"), line.New(QStringLiteral("tr_Key"))}});
    writeRow(c, rules, QStringLiteral("_Transes"), opp);
  }
  // Comes after the last row, so that the checks see the whole sheet, and before the commit, while
  // the write can still be rolled back. Its time belongs to the save.
  RunWriteChecks(c);
  c.commit();
  return t.nsecsElapsed() / 1e9;
}

// The same rows by the tables' bulk insert, their keys given (far above
// those the views' runs took, so neither run's keys meet the other's).
double bulk(DbConnection& c, const TSeed& s, int lines, int run) {
  // Each run has its own block of ten million keys: run 0 starts at 10,000,000, run 1 at
  // 20,000,000. A line takes two voucher keys, so a block has room for just under five million
  // lines. An int holds the base up to run 213.
  const int base = 10000000 * (run + 1);
  QElapsedTimer t;
  t.start();
  c.beginTransaction();
  const DbValue date = DbValue::fromDateTime(kDay);
  c.execute(
      QStringLiteral("insert into _Arts (art_Key, art_Num, art_NumInDept, art_Date, art_Dept, art_Desc, "
                     "art_OwnerSW, art_Kind, art_State, art_Version) values (?, ?, ?, ?, ?, 'receipt', 2, 0, 0, 1)"),
      {DbValue(base), DbValue(base), DbValue(base), date, DbValue(s.Dept)});
  c.execute(QStringLiteral("insert into _InvArts (iart_Key, iart_ArtKey, iart_InvArtKindKey, iart_StockKey, "
                           "iart_Series, iart_Num) values (?, ?, ?, ?, 0, ?)"),
            {DbValue(base), DbValue(base), DbValue(s.Kind), DbValue(s.Stock), DbValue(base)});
  // The appended values match these names by position, so a column added or moved here needs the
  // same change in both append calls for trans.
  DbBulkRows trans({QStringLiteral("tr_Key"), QStringLiteral("tr_ArtKey"), QStringLiteral("tr_AccKey"),
                    QStringLiteral("tr_Order"), QStringLiteral("tr_Deb"), QStringLiteral("tr_Cre"),
                    QStringLiteral("tr_OwnerSW"), QStringLiteral("tr_InvKind"), QStringLiteral("tr_OppTransKey"),
                    QStringLiteral("tr_OrgArtKey")});
  DbBulkRows inv({QStringLiteral("itr_Key"), QStringLiteral("itr_TransKey"), QStringLiteral("itr_ArtKey"),
                  QStringLiteral("itr_Date"), QStringLiteral("itr_TransKind"), QStringLiteral("itr_StockKey"),
                  QStringLiteral("itr_InvCenterKey"), QStringLiteral("itr_MatKey"), QStringLiteral("itr_Order"),
                  QStringLiteral("itr_Amount"), QStringLiteral("itr_Price"), QStringLiteral("itr_OppKind"),
                  QStringLiteral("itr_EstimatedPrice")});
  for (int i = 0; i < lines; ++i) {
    const int line = base + 2 * i + 1;
    trans.append({DbValue(line), DbValue(base), DbValue(s.Acc), DbValue(1024 * (i + 1)), DbValue(Currency(30)),
                  DbValue(Currency(0)), DbValue(2), DbValue(1), DbValue(), DbValue()});
    inv.append({DbValue(base + i + 1), DbValue(line), DbValue(base), date, DbValue(0), DbValue(s.Stock),
                DbValue(s.Center), DbValue(s.FirstMat + i % s.Goods), DbValue(1024 * (i + 1)), DbValue(Currency(3)),
                DbValue(Currency(30)), DbValue(2), DbValue(Currency(0))});
  }
  // A second pass puts the counterparties behind the goods lines, so that a row comes after the
  // one its tr_OppTransKey names. That key is worked out again from i and must agree with the
  // formula in the first loop.
  for (int i = 0; i < lines; ++i)
    trans.append({DbValue(base + 2 * i + 2), DbValue(base), DbValue(s.Vendor), DbValue(0), DbValue(Currency(0)),
                  DbValue(Currency(30)), DbValue(2), DbValue(2), DbValue(base + 2 * i + 1), DbValue()});
  // Voucher lines go in before the inventory lines that refer to them by itr_TransKey.
  c.bulkInsert(QStringLiteral("_Transes"), trans);
  c.bulkInsert(QStringLiteral("_InvTranses"), inv);
  c.commit();
  return t.nsecsElapsed() / 1e9;
}

// The floor of the views' write: the statements its rules cannot do
// without, one a row as the rows come, each returning the key the next row
// names (the goods line's voucher line, its inventory line, its dedicated
// counterparty), with no rule run.
double singleRows(DbConnection& c, const TSeed& s, int lines) {
  QElapsedTimer t;
  t.start();
  c.beginTransaction();
  const DbValue date = DbValue::fromDateTime(kDay);
  // The fixed sheet number 1 is free because run calls clear before this writer.
  const int art = int(c.scalar(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, "
                                              "art_Desc, art_OwnerSW, art_Kind, art_State, art_Version) values (1, "
                                              "1, ?, ?, 'receipt', 2, 0, 0, 1) returning art_Key"),
                               {date, DbValue(s.Dept)})
                          .toInt64());
  c.execute(QStringLiteral("insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_Series, "
                           "iart_Num) values (?, ?, ?, 0, 1)"),
            {DbValue(art), DbValue(s.Kind), DbValue(s.Stock)});
  // The three commands are built once and bound anew for each line, so the loop mostly measures
  // execution and not the making of statements.
  DbCommand goods(c, QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, "
                                    "tr_OwnerSW, tr_InvKind) values (?, ?, ?, ?, 0, 2, 1) returning tr_Key"));
  DbCommand inv(c, QStringLiteral("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, "
                                  "itr_StockKey, itr_InvCenterKey, itr_MatKey, itr_Order, itr_Amount, itr_Price, "
                                  "itr_OppKind, itr_EstimatedPrice) values (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, 2, 0) "
                                  "returning itr_Key"));
  DbCommand opp(c, QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, "
                                  "tr_OwnerSW, tr_InvKind, tr_OppTransKey) values (?, ?, 0, 0, ?, 2, 2, ?) "
                                  "returning tr_Key"));
  for (int i = 0; i < lines; ++i) {
    goods.bindAll({DbValue(art), DbValue(s.Acc), DbValue(1024 * (i + 1)), DbValue(Currency(30))});
    // The inventory line and the counterparty both need this key, so the line cannot be put off
    // into a batch; that dependence is what makes this a floor for writing row by row.
    const int64_t trans = goods.executeReturningKey();
    inv.bindAll({DbValue(trans), DbValue(art), date, DbValue(s.Stock), DbValue(s.Center),
                 DbValue(s.FirstMat + i % s.Goods), DbValue(1024 * (i + 1)), DbValue(Currency(3)),
                 DbValue(Currency(30))});
    // The key returned here goes unused, as does the counterparty's below; fetching it keeps the
    // cost of a write that reports its key.
    inv.executeReturningKey();
    opp.bindAll({DbValue(art), DbValue(s.Vendor), DbValue(Currency(30)), DbValue(trans)});
    opp.executeReturningKey();
  }
  c.commit();
  return t.nsecsElapsed() / 1e9;
}

// Names _Arts alone and relies on the sheet's other rows going with it. If they stayed, the counts
// in run would fail from the second round on. The delete runs outside the three clocks.
void clear(DbConnection& c) {
  c.beginTransaction();
  c.execute(QStringLiteral("delete from _Arts"));
  c.commit();
}

// Returns the middle of a sorted copy, or the mean of the middle two: 1, 3, 4, 10 gives 3.5. An
// empty list is not allowed; rounds above zero guarantees a value.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Gives 0 for a ratio up to 1.5 and for a backend without a configured server, and 1 for a higher
// ratio or wrong rows.
int run(DbBackend backend, int lines, int goods, int rounds) {
  auto cfg = BenchServer(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg)
    return 0;
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  const TSeed s = seed(*conn, goods);
  // Runs before a sheet is written, so the statistics describe the goods and accounts but not the
  // lines to come.
  if (backend == DbBackend::PostgreSQL)
    conn->executeBatch(QStringLiteral("ANALYZE"));
  // One set holds both groups of rules, so writeRow can pass on a view's name or _Transes without
  // choosing between them.
  TRowRules rules;
  AccArts::AddRules(rules);
  InvSheetRules::AddRules(rules);
  std::vector<double> viewRuns, bareRuns, floorRuns;
  // Compared after the last round, so the prepared count covers the three writers, the checks and
  // the clears. The count of statements run is instead taken around throughViews alone.
  const uint64_t preparedBefore = conn->preparedStatementCount();
  uint64_t viewStatements = 0;
  for (int r = 0; r < rounds; ++r) {
    const uint64_t runsBefore = conn->statementRunCount();
    viewRuns.push_back(throughViews(*conn, rules, s, lines));
    viewStatements += conn->statementRunCount() - runsBefore;
    // Counts whole tables, which works because earlier sheets are gone. 10,000 lines must leave
    // 10,000 inventory lines and 10,000 voucher lines of kind 2. The check lies outside the clock
    // and the statement count.
    if (conn->scalar(QStringLiteral("select count(*) from _InvTranses")).toInt() != lines ||
        conn->scalar(QStringLiteral("select count(*) from _Transes where tr_InvKind = 2")).toInt() != lines) {
      std::printf("%-10s the views' write left the wrong rows\n", qPrintable(name));
      return 1;
    }
    clear(*conn);
    bareRuns.push_back(bulk(*conn, s, lines, r));
    clear(*conn);
    floorRuns.push_back(singleRows(*conn, s, lines));
    clear(*conn);
  }
  const double views = median(viewRuns), bare = median(bareRuns), floor = median(floorRuns);
  const double ratio = views / bare;
  // The counts become double before they are divided, so fractions survive: 90,000 statements over
  // 3 rounds of 10,000 lines print as 3.00. The times are in seconds, which makes lines / views a
  // rate per second.
  std::printf(
      "%-10s %d lines of %d goods with dedicated counterparties: views %.2f s (%.0f lines/s), bulk insert "
      "%.2f s, ratio %.2f (goal 1.50); the rows one statement each %.2f s (%.2f of the bulk insert, the views "
      "%.2f of it); %.2f statements a line, %.1f prepared a round\n",
      qPrintable(name), lines, goods, views, lines / views, bare, ratio, floor, floor / bare, views / floor,
      double(viewStatements) / rounds / lines, double(conn->preparedStatementCount() - preparedBefore) / rounds);
  return ratio <= 1.5 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int goods = argc > 2 ? std::atoi(argv[2]) : 1000;
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
  // Zero in any of the three would lead to a remainder or division by zero or to an empty list for
  // median, so it ends with exit code 2. Text counts as zero through atoi.
  if (lines <= 0 || goods <= 0 || rounds <= 0)
    return 2;
  ServerSchema::registerFunctions();
  AccArts::RegisterProcedures();
  int rc = 0;
  // Both backends are tried whatever the first returns, and a 1 from either stays in the exit
  // code.
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, lines, goods, rounds);
  return rc;
}
