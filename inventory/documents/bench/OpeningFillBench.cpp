// The server's fills of a draft opening sheet on each backend, 20,000
// goods kept by the warehouse and a previous year of 200,000 operational
// lines: every goods item at once (request 174,
// InvArtFillRequests::FillMultiMat) against the bare select of the same
// goods plus the bulk insert of their voucher and goods lines, 200 rows a
// statement; the amounts at the previous year's end (206, FillPrevFYAmounts)
// against the bare grouped aggregate of the remaining amounts plus the same
// bulk insert. Goal: within 1.5 times the bare statements (each the median
// of the rounds, rolled back). The statements of 174 for 100 goods and for
// all of them are counted too; goal: equal.
// Usage: inventory_documents_bench_OpeningFillBench [goods] [year lines]
// [rounds] (default 20000 200000 3). PostgreSQL runs when VIVUR_PG_HOST
// names a server (scripts/test-services.sh start).
#include "inventory/documents/InvArtFillRequests.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/BenchServer.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Times two server fills against hand-written SQL that should give the same lines, on SQLite and
// on PostgreSQL. main calls run for a backend; run opens a test database, lets seed commit the
// books, then alternates fill and bare on one connection. Both write to the same draft opening
// sheet, so each rolls back before the other starts, or the second would find lines already there.
// The medians give the ratio and the line counts guard it: a pass that wrote nothing, or a
// different number of lines, counts as a failure. The exit code gathers the failures of both
// backends.
constexpr int kPerSheet = 1000;

// What seed hands to the timed runs. Opening is the draft sheet's key and StockAcc the account of
// its voucher lines; PrevStart and Start bound the previous year as a half-open range.
struct TSeed {
  int Stock = 0, StockAcc = 0, Dept = 0, Opening = 0;
  TDateTime PrevStart = 0, Start = 0;
};

// Reads a one-value query as an int. The seed inserts rows without keys and learns the keys
// through this.
int key(DbConnection& c, const QString& sql) { return int(c.scalar(sql).toInt64()); }

// Books from the start of the previous year; goods of one pattern, all
// kept by the warehouse; the previous year's receipts in sheets of 1,000
// lines a day, each of 10, with every tenth round issues of 3; a draft
// opening sheet on the first day of the year after.
TSeed seed(DbConnection& c, int goods, int yearLines) {
  TSeed s;
  s.PrevStart = EncodeDate(2022, 1, 1);
  s.Start = EncodeDate(2023, 1, 1);
  c.beginTransaction();
  c.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
            {DbValue::fromDateTime(s.PrevStart)});
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'stock')"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'centre')"));
  c.execute(
      QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'receipt', 0), "
                     "(920, 'opening', 2)"));
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'p', 1)"));
  const int pattern = key(c, QStringLiteral("select min(mfp_Key) from _MatFinPats"));
  s.StockAcc = key(c, QStringLiteral("select acc_Key from _Accs where acc_Num = 1"));
  c.execute(
      QStringLiteral("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind) values (?, ?, 0)"),
      {DbValue(pattern), DbValue(s.StockAcc)});
  // The series runs from 0 to goods - 1, hence the bound of goods - 1. Codes start at 100000 and
  // so keep six digits up to 900,000 goods; as text they then sort in numeric order, which a limit
  // by code needs.
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Mats (mat_Code, mat_Name, mat_IsService, mat_FinPatKey) SELECT %1, 'good', "
                           "1, ? FROM n")
                .arg(c.dialect().castToText(QStringLiteral("100000 + i"))),
            {DbValue(goods - 1), DbValue(pattern)});
  s.Dept = key(c, QStringLiteral("select min(dpt_Num) from _Depts"));
  s.Stock = key(c, QStringLiteral("select min(st_Key) from _Stocks"));
  c.execute(QStringLiteral("INSERT INTO _MatStock (mst_MatKey, mst_StockKey) SELECT mat_Key, ? FROM _Mats"),
            {DbValue(s.Stock)});
  const int center = key(c, QStringLiteral("select min(ic_Key) from _InvCenters"));
  const int receipt = key(c, QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 900"));
  const int opening = key(c, QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 920"));
  const int firstMat = key(c, QStringLiteral("select min(mat_Key) from _Mats"));
  // Rounds up, so a remainder gets a sheet of its own: 200,000 lines make 200 sheets, 200,001 make
  // 201.
  const int sheets = (yearLines + kPerSheet - 1) / kPerSheet;
  DbCommand art(c, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, "
                                  "art_Kind, art_State, art_Version) values (?, ?, ?, ?, 2, 0, ?, 1)"));
  // One pass more than there are year sheets. The extra one is the draft, state 0 on Start; the
  // others have state 1 on successive days. With 200 sheets the days run from 1 January to 19 July
  // 2022 and sheet 201 is the draft.
  for (int n = 1; n <= sheets + 1; ++n) {
    const bool last = n == sheets + 1;
    art.bindAll({DbValue(n), DbValue(n), DbValue::fromDateTime(last ? s.Start : TDateTime(int(s.PrevStart) + n - 1)),
                 DbValue(s.Dept), DbValue(last ? 0 : 1)});
    art.execute();
  }
  // The draft was inserted last, so it holds the highest key.
  s.Opening = key(c, QStringLiteral("select max(art_Key) from _Arts"));
  // The draft gets the opening kind and the other sheets the receipt kind. The casts give the two
  // parameters a type, since PostgreSQL would otherwise resolve a case of bare parameters as text.
  c.execute(
      QStringLiteral(
          "INSERT INTO _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_Series, "
          "iart_Num) SELECT art_Key, case when art_Key = ? then cast(? as integer) else cast(? as integer) end, ?, 1, "
          "art_Num FROM "
          "_Arts"),
      {DbValue(s.Opening), DbValue(opening), DbValue(receipt), DbValue(s.Stock)});
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
                           "_Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind) SELECT "
                           "art_Key, ?, i, 0, 0, 2, 1 FROM n INNER JOIN _Arts ON art_Num = i / ? + 1"),
            {DbValue(yearLines - 1), DbValue(s.StockAcc), DbValue(kPerSheet)});
  for (bool issue : {false, true})
    c.execute(QStringLiteral("INSERT INTO _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, "
                             "itr_StockKey, itr_InvCenterKey, itr_MatKey, itr_Order, itr_Amount, itr_Price, "
                             "itr_OppKind) SELECT tr_Key, art_Key, art_Date, ?, ?, ?, ? + tr_Order % ?, tr_Order + 1, "
                             "?, 100, 1 FROM _Transes INNER JOIN _Arts ON art_Key = tr_ArtKey WHERE (tr_Order / ?) % "
                             "10 %1 9")
                  .arg(QLatin1String(issue ? "=" : "<>")),
              {DbValue(issue ? 6 : 0), DbValue(s.Stock), DbValue(center), DbValue(firstMat), DbValue(goods),
               DbValue(Currency(issue ? 3 : 10)), DbValue(goods)});
  // Committed, so that the rollbacks of the timed runs come back to exactly this state.
  c.commit();
  return s;
}

// The bulk insert of the lines of the rows on the opening sheet, 200 rows
// a statement.
void bulkInsert(DbConnection& c, const TSeed& s, const std::vector<std::pair<int, Currency>>& rows) {
  // The rows are cut into half-open ranges: 450 rows make statements of 200, 200 and 50, and an
  // empty list runs none.
  for (size_t from = 0; from < rows.size(); from += 200) {
    const size_t to = std::min(rows.size(), from + 200);
    QStringList tr, itr;
    QVector<DbValue> tp, ip;
    for (size_t i = from; i < to; ++i) {
      // Marks and literals follow the column list of the insert below by position, and the five
      // values bound next follow the marks. A change to one of the three needs the same change in
      // the others.
      tr << QStringLiteral("(?, ?, ?, ?, null, null, null, null, null, 1, 2, 0, 0, ?)");
      tp << DbValue(s.Opening) << DbValue(s.Opening) << DbValue(int(i + 1)) << DbValue(s.StockAcc)
         << DbValue(QStringLiteral("stock"));
      // The goods line finds its voucher line by sheet, kind 1 and tr_Order. The subselect yields
      // one row because i runs over the whole list and not over the batch, so i + 1 never repeats
      // on the sheet.
      itr << QStringLiteral(
          "(?, (select tr_Key from _Transes where tr_ArtKey = ? and tr_InvKind = 1 and tr_Order = ?), ?, ?, 37, ?, ?, "
          "null, ?, 0, 1, 0)");
      // itr_Order is spaced by 1024 while tr_Order counts by one: index 2 gets 3,072 and 3. An int
      // holds the product up to 2,097,151 rows.
      ip << DbValue(s.Opening) << DbValue(s.Opening) << DbValue(int(i + 1)) << DbValue(int(i + 1) * 1024)
         << DbValue::fromDateTime(s.Start) << DbValue(rows[i].first) << DbValue(s.Stock) << DbValue(rows[i].second);
    }
    // The voucher lines go first, because the subselects of the second insert look them up.
    c.execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_Order, tr_AccKey, tr_Det1Key, "
                             "tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre, "
                             "tr_Desc) values ") +
                  tr.join(QStringLiteral(", ")),
              tp);
    c.execute(QStringLiteral("insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, itr_TransKind, "
                             "itr_MatKey, itr_StockKey, itr_InvBatchKey, itr_Amount, itr_Price, itr_OppKind, "
                             "itr_EstimatedPrice) values ") +
                  itr.join(QStringLiteral(", ")),
              ip);
  }
}

// The bare statements of 206 (amounts) or 174 (the goods at one unit).
double bare(DbConnection& c, const TSeed& s, bool amounts, int& lines) {
  // The clock covers the read, the building of the statement texts and the inserts, and stops
  // before the rollback, as it does in fill.
  QElapsedTimer t;
  t.start();
  c.beginTransaction();
  std::vector<std::pair<int, Currency>> rows;
  // State 1 or more leaves the draft out, and the strict upper bound leaves out Start itself.
  // Goods whose sum is not above zero give no row, so they get no line on the opening sheet.
  auto cur = amounts
                 ? c.query(QStringLiteral("select i.itr_MatKey, sum(zsf_SignedAmount(i.itr_TransKind, i.itr_Amount)) "
                                          "from _InvTranses i inner join _Arts a on a.art_Key = i.itr_ArtKey where "
                                          "i.itr_StockKey = ? and a.art_State >= 1 and i.itr_Date >= ? and i.itr_Date "
                                          "< ? group by i.itr_MatKey having sum(zsf_SignedAmount(i.itr_TransKind, "
                                          "i.itr_Amount)) > 0 order by i.itr_MatKey"),
                           {DbValue(s.Stock), DbValue::fromDateTime(s.PrevStart), DbValue::fromDateTime(s.Start)})
                 : c.query(QStringLiteral("select m.mat_Key, 1 from _Mats m inner join _MatStock on mst_MatKey = "
                                          "m.mat_Key where mst_StockKey = ? order by m.mat_Code"),
                           {DbValue(s.Stock)});
  while (cur->next())
    rows.emplace_back(cur->value(0).toInt(), amounts ? cur->value(1).toCurrency() : Currency(1));
  // Releases the finished query before the same connection starts to write.
  cur.reset();
  bulkInsert(c, s, rows);
  lines = int(rows.size());
  const double took = t.nsecsElapsed() / 1e9;
  c.rollback();
  return took;
}

// One fill, rolled back: its time, its lines and its statements.
double fill(DbConnection& c, const TSeed& s, bool amounts, const QString& endCode, int& lines, uint64_t& statements) {
  // Request and reply documents are made before the clock starts, which keeps XML parsing out of
  // the time.
  TDOMDocument req, rep;
  req.loadXML(QStringLiteral("<Req/>"));
  rep.loadXML(QStringLiteral("<Rep/>"));
  const TDOMNode r = req.documentElement();
  r.setAttribute(QStringLiteral("ArtKey"), s.Opening);
  r.setAttribute(QStringLiteral("StockKey"), s.Stock);
  if (amounts) {
    r.setAttribute(QStringLiteral("StDate"), int(s.PrevStart));
    // The last day of the previous year, 31 December 2022. bare states the same limit as a date
    // before Start; the two agree because the seed's dates are whole days.
    r.setAttribute(QStringLiteral("EndDate"), int(s.Start) - 1);
    r.setAttribute(QStringLiteral("CondKind"), 0);
  } else {
    r.setAttribute(QStringLiteral("Kind"), 0);
    if (!endCode.isEmpty())
      r.setAttribute(QStringLiteral("EndCode"), endCode);
  }
  QElapsedTimer t;
  t.start();
  c.beginTransaction();
  // The connection's counter keeps running, so one fill's share is a difference. It is taken
  // before the line count below, whose query would otherwise be included.
  const uint64_t before = c.statementRunCount();
  if (amounts)
    InvArtFillRequests::FillPrevFYAmounts(c, s.Opening, r, rep.documentElement());
  else
    InvArtFillRequests::FillMultiMat(c, s.Opening, r, rep.documentElement());
  statements = c.statementRunCount() - before;
  const double took = t.nsecsElapsed() / 1e9;
  // Counted after the clock has stopped but before the rollback, which removes the lines.
  lines =
      c.scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ?"), {DbValue(s.Opening)}).toInt();
  c.rollback();
  return took;
}

// Sorts its own copy, so the caller's list keeps its order. An even count gives the mean of the
// middle two: 1, 2, 4, 9 gives 3. The list must not be empty, which main ensures by refusing
// rounds below 1.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Returns 0 when the goals are met and 1 otherwise. A backend without a configured server also
// gives 0, so a machine without PostgreSQL can still succeed.
int run(DbBackend backend, int goods, int yearLines, int rounds) {
  auto cfg = BenchServer(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg)
    return 0;
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  const TSeed s = seed(*conn, goods, yearLines);
  // PostgreSQL plans from collected statistics, which may be missing right after a mass load; a
  // poor plan would distort the times.
  if (backend == DbBackend::PostgreSQL)
    conn->executeBatch(QStringLiteral("ANALYZE"));
  int rc = 0;
  uint64_t allStatements = 0;
  for (bool amounts : {false, true}) {
    std::vector<double> fillRuns, bareRuns;
    int lines = 0, bareLines = 0;
    uint64_t statements = 0;
    // Alternating the two within a round lets a slow drift of the machine touch both. lines and
    // statements keep the values of the last round.
    for (int r = 0; r < rounds; ++r) {
      fillRuns.push_back(fill(*conn, s, amounts, QString(), lines, statements));
      bareRuns.push_back(bare(*conn, s, amounts, bareLines));
    }
    // Stored before the line check, which can skip the rest of the pass, because the comparison
    // after the loop needs it.
    if (!amounts)
      allStatements = statements;
    // A ratio means nothing for unequal work, so a mismatch is reported without one, and the loop
    // goes on to the other request.
    if (lines != bareLines || lines == 0) {
      std::printf("%-10s request %d wrote %d lines, the bare statements %d\n", qPrintable(name), amounts ? 206 : 174,
                  lines, bareLines);
      rc = 1;
      continue;
    }
    const double f = median(fillRuns), b = median(bareRuns);
    std::printf(
        "%-10s request %d, %d goods over %d lines: %d lines %.2f s, bare %s and insert %.2f s, ratio %.2f "
        "(goal 1.50)\n",
        qPrintable(name), amounts ? 206 : 174, goods, yearLines, lines, f, amounts ? "aggregate" : "select", b, f / b);
    rc |= f / b <= 1.5 ? 0 : 1;
  }
  int fewLines = 0;
  uint64_t fewStatements = 0;
  // Codes 100000 to 100099 are the first 100 goods. A statement run for each goods item would make
  // the full fill's count larger, so equal counts show that it does not grow with the goods.
  fill(*conn, s, false, QString::number(100000 + 99), fewLines, fewStatements);
  std::printf("%-10s request 174 statements: %llu for %d lines, %llu for %d (goal: equal)\n", qPrintable(name),
              static_cast<unsigned long long>(fewStatements), fewLines, static_cast<unsigned long long>(allStatements),
              goods);
  rc |= fewStatements == allStatements ? 0 : 1;
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int goods = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int yearLines = argc > 2 ? std::atoi(argv[2]) : 200000;
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
  // With 100 goods or fewer the limited fill would be as large as the full one and the comparison
  // of statements would prove nothing. atoi turns text into 0, which is refused here too.
  if (goods <= 100 || yearLines <= 0 || rounds <= 0)
    return 2;
  ServerSchema::registerFunctions();
  AccArts::RegisterProcedures();
  int rc = 0;
  // The second backend runs even if the first failed; the bitwise or keeps a 1 from either.
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, goods, yearLines, rounds);
  return rc;
}
