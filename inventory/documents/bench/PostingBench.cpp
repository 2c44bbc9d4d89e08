// Request 179's posting of a large issue sheet over a year of operational
// lines, on each backend: the sheet's lines priced by the costing method
// and its voucher written (InvSheetPosting::Post), against the bare
// statements that read the same lines (the sheet's, and the earlier ones of
// its goods through the same indexes) and write the same prices and
// amounts, one update per 500 rows. Goal: the posting within 1.5 times the
// bare statements (each the median of the rounds, rolled back), in a fixed
// number of statements per 500 lines.
// Usage: inventory_documents_bench_PostingBench [sheet lines] [year lines]
// [goods] [method] [rounds] (default 10000 200000 2000 0 3). PostgreSQL runs
// when VIVUR_PG_HOST names a server (scripts/test-services.sh start).
#include "inventory/documents/InvSheetPosting.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Currency.h"
#include "platform/testkit/BenchServer.h"
#include "server/AccArtProcs.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Measures the posting of a draft issue sheet against plain statements that read and write the
// same rows. seed commits a year of priced receipts and one later draft whose lines have price
// zero; run then calls post and bare in turn on one connection, and both roll back, so that each
// posting meets the unpriced draft again. post also reports whether a price was written, and run
// gives up on the backend if none was, since a time for no work would look like success. The ratio
// of the medians sets the exit code, while the statement count is just printed.
constexpr TDateTime kFirstDay = 45000;
constexpr int kPerSheet = 1000;

// Art, ArtNum and Date identify the draft issue sheet. Its date and number together separate
// earlier lines from later ones.
struct TSeed {
  int Art = 0, ArtNum = 0, FirstMat = 0, Goods = 0;
  TDateTime Date = 0;
};

// Reads back a key the database assigned, as an int; the seed mostly finds its rows by the numbers
// it gave them.
int key(DbConnection& c, const QString& sql) { return int(c.scalar(sql).toInt64()); }

// The goods of one pattern, a year of operational receipts of them in
// sheets of 1,000 lines a day, and the draft issue sheet after them: one
// line a goods in turn, each of one unit, to its general counterparty.
TSeed seed(DbConnection& c, int sheetLines, int yearLines, int goods, int method) {
  TSeed s;
  s.Goods = goods;
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'stock'), (2, 'cost')"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'centre')"));
  c.execute(
      QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'receipt', 0), "
                     "(910, 'issue', 1)"));
  // The costing method belongs to the goods' pattern and is not passed to Post, so this row is how
  // the method argument reaches the posting.
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'p', ?)"),
            {DbValue(method)});
  const int pattern = key(c, QStringLiteral("select min(mfp_Key) from _MatFinPats"));
  // The counter runs from 0 to goods - 1, and is cast to text by the connection's dialect to serve
  // as the goods code.
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Mats (mat_Code, mat_Name, mat_FinPatKey) SELECT %1, 'good', ? FROM n")
                .arg(c.dialect().castToText(QStringLiteral("i"))),
            {DbValue(goods - 1), DbValue(pattern)});
  const int dept = key(c, QStringLiteral("select min(dpt_Num) from _Depts"));
  const int stockAcc = key(c, QStringLiteral("select acc_Key from _Accs where acc_Num = 1"));
  const int costAcc = key(c, QStringLiteral("select acc_Key from _Accs where acc_Num = 2"));
  const int stock = key(c, QStringLiteral("select min(st_Key) from _Stocks"));
  const int center = key(c, QStringLiteral("select min(ic_Key) from _InvCenters"));
  const int receipt = key(c, QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 900"));
  const int issue = key(c, QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 910"));
  s.FirstMat = key(c, QStringLiteral("select min(mat_Key) from _Mats"));
  // Rounds up: 200,000 lines make 200 sheets. The draft takes the next number and the day after
  // the last of them, here number 201 on kFirstDay + 200.
  const int sheets = (yearLines + kPerSheet - 1) / kPerSheet;
  s.ArtNum = sheets + 1;
  s.Date = TDateTime(int(kFirstDay) + sheets);
  // The sheets: the year's operational ones by day, then the draft.
  DbCommand art(c, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, "
                                  "art_Kind, art_State, art_Version) values (?, ?, ?, ?, 2, 0, ?, 1)"));
  // The final pass writes the draft with state 0. Its date, kFirstDay + n - 1, comes out equal to
  // s.Date; the two formulas must stay in step, because post and bare take the date from s.
  for (int n = 1; n <= s.ArtNum; ++n) {
    art.bindAll({DbValue(n), DbValue(n), DbValue::fromDateTime(TDateTime(int(kFirstDay) + n - 1)), DbValue(dept),
                 DbValue(n == s.ArtNum ? 0 : 1)});
    art.execute();
  }
  c.execute(QStringLiteral("INSERT INTO _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_Series, "
                           "iart_Num) SELECT art_Key, ?, ?, 1, art_Num FROM _Arts"),
            {DbValue(receipt), DbValue(stock)});
  // The insert above gave the receipt kind to every sheet, so the draft, found by its number, is
  // switched to the issue kind.
  c.execute(QStringLiteral("update _InvArts set iart_InvArtKindKey = ? where iart_Num = ?"),
            {DbValue(issue), DbValue(s.ArtNum)});
  // Exactly one sheet has state 0, so the state alone finds the draft.
  s.Art = key(c, QStringLiteral("select art_Key from _Arts where art_State = 0"));
  // The goods lines' voucher lines.
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
                           "_Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind) SELECT "
                           "art_Key, ?, i, 0, 0, 2, 1 FROM n INNER JOIN _Arts ON art_Num = i / ? + 1"),
            {DbValue(yearLines - 1), DbValue(stockAcc), DbValue(kPerSheet)});
  c.execute(
      QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
                     "_Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind) SELECT ?, "
                     "?, i, 0, 0, 2, 1 FROM n"),
      {DbValue(sheetLines - 1), DbValue(s.Art), DbValue(stockAcc)});
  // Receipts of 10 for 100 to 106; the issues of one, unpriced.
  for (int state : {1, 0})
    c.execute(QStringLiteral("INSERT INTO _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, "
                             "itr_StockKey, itr_InvCenterKey, itr_MatKey, itr_Order, itr_Amount, itr_Price, "
                             "itr_OppKind) SELECT tr_Key, art_Key, art_Date, ?, ?, ?, ? + tr_Order % ?, tr_Order + 1, "
                             "?, ? + (tr_Order % 7) * ?, 1 FROM _Transes INNER JOIN _Arts ON art_Key = tr_ArtKey WHERE "
                             "art_State = ?"),
              {DbValue(state ? 0 : 6), DbValue(stock), DbValue(center), DbValue(s.FirstMat), DbValue(goods),
               DbValue(Currency(state ? 10 : 1)), DbValue(Currency(state ? 100 : 0)), DbValue(Currency(state)),
               DbValue(state)});
  // The line of kind 0 goes in last. The insert above joins the voucher lines of a sheet without
  // looking at tr_InvKind, so this line, had it existed then, would have received a goods line
  // too.
  c.execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, "
                           "tr_InvKind) values (?, ?, ?, 0, 0, 2, 0)"),
            {DbValue(s.Art), DbValue(s.Art), DbValue(costAcc)});
  // From here on the books stay fixed; the timed runs roll back to this commit.
  c.commit();
  return s;
}

// Writes the half-open range from..to as a comma list for an SQL in clause. The keys are ints, so
// they can stand in the text without quoting or binding.
QString keysOf(const std::vector<int>& keys, size_t from, size_t to) {
  QStringList out;
  for (size_t i = from; i < to; ++i)
    out << QString::number(keys[i]);
  return out.join(QLatin1Char(','));
}

// One update of a column by key for each 500 rows, a value bound a row.
void bareWrite(DbConnection& c, const char* table, const char* keyCol, const QStringList& cols,
               const std::vector<int>& keys, const std::vector<Currency>& values) {
  // 10,001 keys take 21 statements, the last for a single row; an empty list takes none.
  for (size_t from = 0; from < keys.size(); from += 500) {
    const size_t to = std::min(keys.size(), from + 500);
    QStringList sets;
    QVector<DbValue> params;
    // Values are bound column by column, and row by row within a column, because the marks appear
    // in that order in the set clauses. cols and values are parallel, so values needs an entry for
    // each column; the rows of a column share it.
    for (int k = 0; k < cols.size(); ++k) {
      const QString& col = cols[k];
      QString e = QStringLiteral("case %1").arg(QLatin1String(keyCol));
      for (size_t i = from; i < to; ++i) {
        // The key goes into the text and the value is bound, so a full batch of two columns binds
        // 1,000 values.
        e += QStringLiteral(" when %1 then ?").arg(keys[i]);
        params << DbValue(values[size_t(k)]);
      }
      // A case without an else yields null when nothing matches; this one falls back to the
      // column's present value.
      sets << col + QStringLiteral(" = ") + e + QStringLiteral(" else ") + col + QStringLiteral(" end");
    }
    // The arg call with several arguments fills the markers in one pass, so text put in for one
    // marker is not searched for the next.
    c.execute(
        QStringLiteral("update %1 set %2 where %3 in (%4)")
            .arg(QLatin1String(table), sets.join(QStringLiteral(", ")), QLatin1String(keyCol), keysOf(keys, from, to)),
        params);
  }
}

// The bare statements: the sheet's lines, the earlier lines of its goods in
// their order, the prices and the voucher amounts written.
double bare(DbConnection& c, const TSeed& s) {
  QElapsedTimer t;
  t.start();
  c.beginTransaction();
  std::vector<int> lines, trans;
  // One read of the sheet fills three lists: the inventory lines' keys, their voucher lines' keys
  // and their goods.
  auto cur = c.query(QStringLiteral("select itr_Key, itr_TransKey, itr_MatKey from _InvTranses where itr_ArtKey = ? "
                                    "order by itr_Order, itr_Key"),
                     {DbValue(s.Art)});
  std::vector<int> goods;
  while (cur->next()) {
    lines.push_back(cur->value(0).toInt());
    trans.push_back(cur->value(1).toInt());
    goods.push_back(cur->value(2).toInt());
  }
  // Sorted first, because unique drops neighbouring duplicates and no others. 10,000 lines over
  // 2,000 goods shrink to 2,000 keys, which take four queries instead of twenty.
  std::sort(goods.begin(), goods.end());
  goods.erase(std::unique(goods.begin(), goods.end()), goods.end());
  Currency sum;
  for (size_t from = 0; from < goods.size(); from += 500) {
    // Earlier means a smaller date, or the same date and a smaller sheet number, so s.Date is
    // bound twice. State 1 or more keeps the draft itself out.
    auto e = c.query(QStringLiteral("select i.itr_Key, i.itr_MatKey, i.itr_StockKey, i.itr_TransKind, "
                                    "i.itr_DiffRefKey, i.itr_Amount, i.itr_Price from _InvTranses i inner join _Arts a "
                                    "on a.art_Key = i.itr_ArtKey where i.itr_MatKey in (%1) and a.art_State >= 1 and "
                                    "i.itr_Date >= ? and (i.itr_Date < ? or (i.itr_Date = ? and a.art_Num < ?)) order "
                                    "by i.itr_Date, a.art_Num, i.itr_Order, i.itr_Key")
                         .arg(keysOf(goods, from, std::min(goods.size(), from + 500))),
                     {DbValue::fromDateTime(kFirstDay), DbValue::fromDateTime(s.Date), DbValue::fromDateTime(s.Date),
                      DbValue(s.ArtNum)});
    // Fetches each row and uses its price, so that the time includes delivering the rows and not
    // just starting the query.
    while (e->next())
      sum += e->value(6).toCurrency();
  }
  // The constant 100 takes the place of a computed price: what counts here is the cost of writing,
  // not the value.
  bareWrite(c, "_InvTranses", "itr_Key", {QStringLiteral("itr_Price")}, lines, {Currency(100)});
  // The voucher's line of kind 0 joins the goods' voucher lines, so 10,000 sheet lines lead to
  // 10,001 voucher rows written.
  trans.push_back(
      key(c, QStringLiteral("select tr_Key from _Transes where tr_ArtKey = %1 and tr_InvKind = 0").arg(s.Art)));
  bareWrite(c, "_Transes", "tr_Key", {QStringLiteral("tr_Deb"), QStringLiteral("tr_Cre")}, trans,
            {Currency(100), Currency()});
  const double took = t.nsecsElapsed() / 1e9;
  c.rollback();
  return sum.isZero() ? -1 : took;
}

// Times one posting and rolls it back. priced is read after the clock stops and before the
// rollback; the seed left the draft's prices at zero, so a price above zero comes from Post.
double post(DbConnection& c, const TSeed& s, int& statements, bool& priced) {
  QElapsedTimer t;
  t.start();
  c.beginTransaction();
  // The counter runs on across postings, so the share of this one is the difference.
  const int before = InvSheetPosting::StatementCount();
  InvSheetPosting::Post(c, s.Art, s.Date, s.ArtNum);
  statements = InvSheetPosting::StatementCount() - before;
  const double took = t.nsecsElapsed() / 1e9;
  priced = c.scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_Price > 0"),
                    {DbValue(s.Art)})
               .toInt() > 0;
  c.rollback();
  return took;
}

// Sorts its own copy and returns the middle value, or for an even count the mean of the middle
// two: 2, 3, 5, 8 gives 4. It needs at least one value, which main's check of rounds provides.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Returns 1 if a posting wrote no price or the ratio is above 1.5. A backend without a configured
// server is passed over with 0.
int run(DbBackend backend, int sheetLines, int yearLines, int goods, int method, int rounds) {
  auto cfg = BenchServer(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg)
    return 0;
  DbTesting::TestDatabase db(*cfg);
  // Declared after db and so destroyed before it: the connection goes out of scope while the test
  // database still exists.
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  const TSeed s = seed(*conn, sheetLines, yearLines, goods, method);
  // Gives PostgreSQL's planner fresh statistics after the load, since both sides depend on its
  // choice of indexes.
  if (backend == DbBackend::PostgreSQL)
    conn->executeBatch(QStringLiteral("ANALYZE"));
  std::vector<double> postRuns, bareRuns;
  int statements = 0;
  for (int r = 0; r < rounds; ++r) {
    bool priced = false;
    postRuns.push_back(post(*conn, s, statements, priced));
    if (!priced) {
      std::printf("%-10s the posting priced nothing\n", qPrintable(name));
      return 1;
    }
    bareRuns.push_back(bare(*conn, s));
  }
  const double p = median(postRuns), b = median(bareRuns);
  std::printf(
      "%-10s method %d, a sheet of %d lines of %d goods over %d earlier lines: posting %.2f s in %d "
      "statements, bare statements %.2f s, ratio %.2f (goal 1.50)\n",
      qPrintable(name), method, sheetLines, goods, yearLines, p, statements, b, p / b);
  return p / b <= 1.5 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int sheetLines = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int yearLines = argc > 2 ? std::atoi(argv[2]) : 200000;
  const int goods = argc > 3 ? std::atoi(argv[3]) : 2000;
  const int method = argc > 4 ? std::atoi(argv[4]) : 0;
  const int rounds = argc > 5 ? std::atoi(argv[5]) : 3;
  // atoi turns text into 0. That is refused for the counts but is a valid method, so a mistyped
  // method runs as method 0.
  if (sheetLines <= 0 || yearLines <= 0 || goods <= 0 || method < 0 || method > 3 || rounds <= 0)
    return 2;
  ServerSchema::registerFunctions();
  AccArts::RegisterProcedures();
  int rc = 0;
  // A failure on one backend does not stop the other; the or keeps it in the exit code.
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, sheetLines, yearLines, goods, method, rounds);
  return rc;
}
