// Request 185's closing sheets of one warehouse at the year's end, on each
// backend: 20,000 goods with a year of 200,000 operational lines, every
// goods item's stock taken away in sheets of the line limit and posted
// (ClosingInvArtRequests::MakeClosingSheets), against the bare grouped
// stock aggregate at the date plus the bulk insert of the same voucher and
// goods lines, 200 rows a statement. Goal: within 1.5 times the bare
// statements (each the median of the rounds, rolled back). For LIFO and
// FIFO (methods 2, 3), which walk the year's lines of every goods item in
// order, the bare ordered read of those lines is measured too and the ratio
// to the three given.
// Usage: inventory_documents_bench_ClosingBench [goods] [year lines] [limit]
// [method] [rounds] (default 20000 200000 0 1 3). PostgreSQL runs when
// VIVUR_PG_HOST names a server (scripts/test-services.sh start).
#include "inventory/documents/ClosingInvArtRequests.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Currency.h"
#include "platform/testkit/BenchServer.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/ServerSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr TDateTime kFirstDay = 45000;
constexpr int kPerSheet = 1000;

struct TSeed {
  int Kind = 0, Stock = 0, Opp = 0, StockAcc = 0, Dept = 0;
  TDateTime Date = 0;
};

int key(DbConnection& c, const QString& sql) { return int(c.scalar(sql).toInt64()); }

// The goods of one pattern and a year of operational receipts of them in
// sheets of 1,000 lines a day, each of 10 for 100 to 106, the goods in
// turn, with every tenth round over the goods issues of 3 priced at 30.
TSeed seed(DbConnection& c, int goods, int yearLines, int method) {
  TSeed s;
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'stock'), (2, 'closing')"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'centre')"));
  c.execute(
      QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'receipt', 0), "
                     "(930, 'closing', 3)"));
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (1, 'p', ?)"),
            {DbValue(method)});
  const int pattern = key(c, QStringLiteral("select min(mfp_Key) from _MatFinPats"));
  s.StockAcc = key(c, QStringLiteral("select acc_Key from _Accs where acc_Num = 1"));
  s.Opp = key(c, QStringLiteral("select acc_Key from _Accs where acc_Num = 2"));
  c.execute(
      QStringLiteral("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind) values (?, ?, 0)"),
      {DbValue(pattern), DbValue(s.StockAcc)});
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Mats (mat_Code, mat_Name, mat_FinPatKey) SELECT %1, 'good', ? FROM n")
                .arg(c.dialect().castToText(QStringLiteral("100000 + i"))),
            {DbValue(goods - 1), DbValue(pattern)});
  s.Dept = key(c, QStringLiteral("select min(dpt_Num) from _Depts"));
  s.Stock = key(c, QStringLiteral("select min(st_Key) from _Stocks"));
  const int center = key(c, QStringLiteral("select min(ic_Key) from _InvCenters"));
  const int receipt = key(c, QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 900"));
  s.Kind = key(c, QStringLiteral("select iak_Key from _InvArtKinds where iak_Code = 930"));
  const int firstMat = key(c, QStringLiteral("select min(mat_Key) from _Mats"));
  const int sheets = (yearLines + kPerSheet - 1) / kPerSheet;
  s.Date = TDateTime(int(kFirstDay) + sheets);
  DbCommand art(c, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, "
                                  "art_Kind, art_State, art_Version) values (?, ?, ?, ?, 2, 0, 1, 1)"));
  for (int n = 1; n <= sheets; ++n) {
    art.bindAll({DbValue(n), DbValue(n), DbValue::fromDateTime(TDateTime(int(kFirstDay) + n - 1)), DbValue(s.Dept)});
    art.execute();
  }
  c.execute(QStringLiteral("INSERT INTO _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_Series, "
                           "iart_Num) SELECT art_Key, ?, ?, 1, art_Num FROM _Arts"),
            {DbValue(receipt), DbValue(s.Stock)});
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
                           "_Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind) SELECT "
                           "art_Key, ?, i, 0, 0, 2, 1 FROM n INNER JOIN _Arts ON art_Num = i / ? + 1"),
            {DbValue(yearLines - 1), DbValue(s.StockAcc), DbValue(kPerSheet)});
  for (bool issue : {false, true})
    c.execute(QStringLiteral("INSERT INTO _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, "
                             "itr_StockKey, itr_InvCenterKey, itr_MatKey, itr_Order, itr_Amount, itr_Price, "
                             "itr_OppKind) SELECT tr_Key, art_Key, art_Date, ?, ?, ?, ? + tr_Order % ?, tr_Order + 1, "
                             "?, ? + (tr_Order % 7) * ?, 1 FROM _Transes INNER JOIN _Arts ON art_Key = tr_ArtKey "
                             "WHERE (tr_Order / ?) % 10 %1 9")
                  .arg(QLatin1String(issue ? "=" : "<>")),
              {DbValue(issue ? 6 : 0), DbValue(s.Stock), DbValue(center), DbValue(firstMat), DbValue(goods),
               DbValue(Currency(issue ? 3 : 10)), DbValue(Currency(issue ? 30 : 100)), DbValue(Currency(issue ? 0 : 1)),
               DbValue(goods)});
  c.commit();
  return s;
}

// The bare statements: the grouped stock at the date, then the voucher and
// goods lines of the same rows, 200 a statement.
double bare(DbConnection& c, const TSeed& s, int& lines) {
  QElapsedTimer t;
  t.start();
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, art_Kind, "
                           "art_State, art_Version) values (0, 0, ?, ?, 2, 0, 0, 1)"),
            {DbValue::fromDateTime(s.Date), DbValue(s.Dept)});
  const int artKey = key(c, QStringLiteral("select max(art_Key) from _Arts"));
  std::vector<std::pair<int, Currency>> rows;
  auto cur =
      c.query(QStringLiteral("select i.itr_MatKey, sum(case when i.itr_TransKind = 6 then -i.itr_Amount else "
                             "i.itr_Amount end), sum(i.itr_Price) from _InvTranses i inner join _Arts a on "
                             "a.art_Key = i.itr_ArtKey where i.itr_StockKey = ? and a.art_State >= 1 and "
                             "i.itr_Date >= ? and i.itr_Date < ? group by i.itr_MatKey having sum(case when "
                             "i.itr_TransKind = 6 then -i.itr_Amount else i.itr_Amount end) > 0 order by "
                             "i.itr_MatKey"),
              {DbValue(s.Stock), DbValue::fromDateTime(kFirstDay), DbValue::fromDateTime(TDateTime(int(s.Date) + 1))});
  while (cur->next())
    rows.emplace_back(cur->value(0).toInt(), cur->value(1).toCurrency());
  cur.reset();
  for (size_t from = 0; from < rows.size(); from += 200) {
    const size_t to = std::min(rows.size(), from + 200);
    QStringList tr, itr;
    QVector<DbValue> tp, ip;
    for (size_t i = from; i < to; ++i) {
      tr << QStringLiteral("(?, ?, ?, null, null, null, null, null, 1, 2, 0, 0, ?)");
      tp << DbValue(artKey) << DbValue(int(i + 1)) << DbValue(s.StockAcc) << DbValue(QStringLiteral("stock"));
      itr << QStringLiteral(
          "(?, (select tr_Key from _Transes where tr_ArtKey = ? and tr_InvKind = 1 and tr_Order = ?), ?, ?, 36, ?, ?, "
          "null, ?, 0, 1, 0)");
      ip << DbValue(artKey) << DbValue(artKey) << DbValue(int(i + 1)) << DbValue(int(i + 1))
         << DbValue::fromDateTime(s.Date) << DbValue(rows[i].first) << DbValue(s.Stock) << DbValue(rows[i].second);
    }
    c.execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Det2Key, "
                             "tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre, tr_Desc) "
                             "values ") +
                  tr.join(QStringLiteral(", ")),
              tp);
    c.execute(QStringLiteral("insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, itr_TransKind, "
                             "itr_MatKey, itr_StockKey, itr_InvBatchKey, itr_Amount, itr_Price, itr_OppKind, "
                             "itr_EstimatedPrice) values ") +
                  itr.join(QStringLiteral(", ")),
              ip);
  }
  lines = int(rows.size());
  const double took = t.nsecsElapsed() / 1e9;
  c.rollback();
  return took;
}

// The walk's floor for the goods kept by layers: the ordered read of the
// same year's lines of the goods up to the date, bare, into memory.
double walk(DbConnection& c, const TSeed& s, int& read) {
  struct TRow {
    int Key, Mat, Stock, Kind, Ref;
    Currency Amount, Price;
  };
  std::vector<TRow> rows;
  QElapsedTimer t;
  t.start();
  auto cur = c.query(QStringLiteral("select i.itr_Key, i.itr_MatKey, i.itr_StockKey, i.itr_TransKind, "
                                    "i.itr_DiffRefKey, i.itr_Amount, i.itr_Price from _InvTranses i inner join _Arts a "
                                    "on a.art_Key = i.itr_ArtKey where a.art_State >= 1 and i.itr_Date >= ? and "
                                    "i.itr_Date <= ? order by i.itr_MatKey, i.itr_Date, a.art_Num, i.itr_Order"),
                     {DbValue::fromDateTime(kFirstDay), DbValue::fromDateTime(s.Date)});
  while (cur->next())
    rows.push_back({cur->value(0).toInt(), cur->value(1).toInt(), cur->value(2).toInt(), cur->value(3).toInt(),
                    cur->isNull(4) ? 0 : cur->value(4).toInt(), cur->value(5).toCurrency(),
                    cur->value(6).toCurrency()});
  cur.reset();
  read = int(rows.size());
  return t.nsecsElapsed() / 1e9;
}

double make(DbConnection& c, const TSeed& s, int limit, int& lines, int& sheets) {
  TDOMDocument req, rep;
  req.loadXML(QStringLiteral("<Req/>"));
  rep.loadXML(QStringLiteral("<Rep/>"));
  const TDOMNode r = req.documentElement();
  r.setAttribute(QStringLiteral("InvArtKind"), s.Kind);
  r.setAttribute(QStringLiteral("Stock"), s.Stock);
  r.setAttribute(QStringLiteral("Date"), double(int(s.Date)));
  r.setAttribute(QStringLiteral("Series"), 1);
  r.setAttribute(QStringLiteral("Dept"), s.Dept);
  r.setAttribute(QStringLiteral("OppAccKey"), s.Opp);
  r.setAttribute(QStringLiteral("CondKind"), 0);
  r.setAttribute(QStringLiteral("Limit"), limit);
  r.setAttribute(QStringLiteral("TransDesc"), QStringLiteral("stock"));
  TRowRules rules;
  QElapsedTimer t;
  t.start();
  c.beginTransaction();
  ClosingInvArtRequests::MakeClosingSheets(
      c, rules, r, -1, [](int) { return true; }, rep.documentElement());
  const double took = t.nsecsElapsed() / 1e9;
  sheets = int(rep.documentElement().childElements("ASavedArtInf").size());
  lines =
      c.scalar(QStringLiteral("select count(*) from _InvTranses where itr_TransKind = 36 and itr_Price > 0")).toInt();
  c.rollback();
  return took;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int run(DbBackend backend, int goods, int yearLines, int limit, int method, int rounds) {
  auto cfg = BenchServer(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg)
    return 0;
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  const TSeed s = seed(*conn, goods, yearLines, method);
  if (backend == DbBackend::PostgreSQL)
    conn->executeBatch(QStringLiteral("ANALYZE"));
  std::vector<double> makeRuns, bareRuns, walkRuns;
  int lines = 0, sheets = 0, bareLines = 0, read = 0;
  for (int r = 0; r < rounds; ++r) {
    makeRuns.push_back(make(*conn, s, limit, lines, sheets));
    bareRuns.push_back(bare(*conn, s, bareLines));
    if (method == 2 || method == 3)
      walkRuns.push_back(walk(*conn, s, read));
  }
  if (lines != bareLines || lines == 0) {
    std::printf("%-10s the sheets priced %d lines, the aggregate has %d\n", qPrintable(name), lines, bareLines);
    return 1;
  }
  const auto spread = [](std::vector<double> v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
  };
  const double m = median(makeRuns), b = median(bareRuns);
  std::printf(
      "%-10s method %d, %d goods over %d lines: %d sheets of %d priced lines %.2f s (spread %.2f), bare aggregate "
      "and insert %.2f s (spread %.2f), ratio %.2f (goal 1.50)\n",
      qPrintable(name), method, goods, yearLines, sheets, lines, m, spread(makeRuns), b, spread(bareRuns), m / b);
  // LIFO and FIFO walk every line of the year: with that ordered read
  // added, the floor of the statements they need.
  if (!walkRuns.empty()) {
    const double w = median(walkRuns);
    std::printf(
        "%-10s method %d: the ordered read of the %d lines bare %.2f s (spread %.2f), ratio to aggregate, "
        "insert and read %.2f\n",
        qPrintable(name), method, read, w, spread(walkRuns), m / (b + w));
  }
  return m / b <= 1.5 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int goods = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int yearLines = argc > 2 ? std::atoi(argv[2]) : 200000;
  const int limit = argc > 3 ? std::atoi(argv[3]) : 0;
  const int method = argc > 4 ? std::atoi(argv[4]) : 1;
  const int rounds = argc > 5 ? std::atoi(argv[5]) : 3;
  if (goods <= 0 || yearLines <= 0 || limit < 0 || method < 0 || method > 3 || rounds <= 0)
    return 2;
  ServerSchema::registerFunctions();
  AccArts::RegisterProcedures();
  int rc = 0;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, goods, yearLines, limit, method, rounds);
  return rc;
}
