// Request 207's carry-over on each backend: a year of 200,000 goods-request
// lines of which 20,000 are open, each partly delivered by an inventory
// line, carried into the next year's requests of 1,000 lines with the old
// ones finished (InvPreTransCarryOver::MakeCarryOverSheets), against the
// bare aggregate that reads the same open remainders plus the table's own
// bulk insert of the same new headers and lines. Goal: within 1.5 times the
// bare statements (each the median of the rounds, rolled back).
// Usage: inventory_documents_bench_CarryOverBench [lines] [every nth open]
// [goods] [rounds] (default 200000 10 2000 3). PostgreSQL runs when
// VIVUR_PG_HOST names a server (scripts/test-services.sh start).
#include "inventory/documents/InvPreTransCarryOver.h"
#include "inventory/documents/InvSheetRules.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbBulkRows.h"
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

constexpr int kPerSheet = 1000;

struct TCoSeed {
  int Kind = 0, Dept = 0, User = 0;
  TDateTime PrevStart = 0, CurStart = 0;
};

int coKey(DbConnection& c, const QString& sql) { return int(c.scalar(sql).toInt64()); }

// Requests of 2022 (the books' first year) in sheets of 1,000 lines of 3
// each, the goods in turn; every nth line open and delivered 1 by an
// inventory line, the others finished.
TCoSeed coSeed(DbConnection& c, int lines, int nth, int goods) {
  TCoSeed s;
  s.PrevStart = EncodeDate(2022, 1, 1);
  s.CurStart = EncodeDate(2023, 1, 1);
  c.beginTransaction();
  c.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
            {DbValue::fromDateTime(s.PrevStart)});
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_Dept) values ('S-1-22-1-9', 'u', 0, 1)"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (1, 'stock')"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'receipt', 0)"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'centre')"));
  c.execute(
      QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds, ipak_DefaultSeries) values "
                     "(7, 'purchase', 255, 1)"));
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Mats (mat_Code, mat_Name) SELECT %1, 'good' FROM n")
                .arg(c.dialect().castToText(QStringLiteral("100000 + i"))),
            {DbValue(goods - 1)});
  s.Dept = coKey(c, QStringLiteral("select min(dpt_Num) from _Depts"));
  s.User = coKey(c, QStringLiteral("select max(u_Num) from _Users"));
  s.Kind = coKey(c, QStringLiteral("select min(ipak_Key) from _InvPreArtKinds"));
  const int acc = coKey(c, QStringLiteral("select min(acc_Key) from _Accs"));
  const int stock = coKey(c, QStringLiteral("select min(st_Key) from _Stocks"));
  const int sheetKind = coKey(c, QStringLiteral("select min(iak_Key) from _InvArtKinds"));
  const int firstMat = coKey(c, QStringLiteral("select min(mat_Key) from _Mats"));
  const int center = coKey(c, QStringLiteral("select min(ic_Key) from _InvCenters"));
  const int sheets = (lines + kPerSheet - 1) / kPerSheet;
  c.execute(
      QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
                     "_InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
                     "ipart_Desc) SELECT ?, 1, i, ?, ?, 'old' FROM n"),
      {DbValue(sheets), DbValue(s.Kind), DbValue::fromDateTime(TDateTime(int(s.PrevStart) + 10)), DbValue(s.Dept)});
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
                           "_InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
                           "iptr_State, iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_Reserved) SELECT "
                           "ipart_Key, 0, (i % ?) + 1, ? + i % ?, ?, CASE WHEN i % ? = 0 THEN 0 ELSE 2 END, ?, ?, ?, ? "
                           "FROM n INNER JOIN _InvPreArts ON ipart_Num = i / ? + 1"),
            {DbValue(lines - 1), DbValue(kPerSheet), DbValue(firstMat), DbValue(goods), DbValue(Currency(3)),
             DbValue(nth), DbValue(s.User), DbValue(true), DbValue(s.User), DbValue(false), DbValue(kPerSheet)});
  // One inventory voucher of the deliveries, a line for each open request.
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, art_Kind, "
                           "art_State, art_Version) values (1, 1, ?, ?, 2, 0, 1, 1)"),
            {DbValue::fromDateTime(TDateTime(int(s.PrevStart) + 20)), DbValue(s.Dept)});
  const int art = coKey(c, QStringLiteral("select max(art_Key) from _Arts"));
  c.execute(QStringLiteral("insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_Series, "
                           "iart_Num) values (?, ?, ?, 1, 1)"),
            {DbValue(art), DbValue(sheetKind), DbValue(stock)});
  c.execute(QStringLiteral("INSERT INTO _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_Cre, tr_OwnerSW, "
                           "tr_InvKind) SELECT ?, ?, iptr_Key, 0, 0, 2, 1 FROM _InvPreTranses WHERE iptr_State = 0"),
            {DbValue(art), DbValue(acc)});
  c.execute(QStringLiteral("INSERT INTO _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, "
                           "itr_InvCenterKey, itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, "
                           "itr_InvPreTransKey) SELECT tr_Key, ?, ?, 0, ?, ?, iptr_MatKey, tr_Order, ?, 0, 1, iptr_Key "
                           "FROM _Transes INNER JOIN _InvPreTranses ON iptr_Key = tr_Order WHERE tr_ArtKey = ?"),
            {DbValue(art), DbValue::fromDateTime(TDateTime(int(s.PrevStart) + 20)), DbValue(stock), DbValue(center),
             DbValue(Currency(1)), DbValue(art)});
  c.commit();
  return s;
}

// The bare statements: the open remainders, then the new headers and the
// table's bulk insert of the same lines.
double coBare(DbConnection& c, const TCoSeed& s, int& lines) {
  QElapsedTimer t;
  t.start();
  c.beginTransaction();
  std::vector<std::pair<int, Currency>> open;
  std::vector<int> mats;
  auto cur = c.query(
      QStringLiteral("select p.iptr_Key, p.iptr_MatKey, p.iptr_Amount - coalesce(d.Taken, 0) from _InvPreTranses p "
                     "inner join _InvPreArts a on a.ipart_Key = p.iptr_InvPreArtKey left outer join (select "
                     "itr_InvPreTransKey as K, sum(itr_Amount) as Taken from _InvTranses where itr_InvPreTransKey is "
                     "not null group by itr_InvPreTransKey) d on d.K = p.iptr_Key where a.ipart_Date >= ? and "
                     "a.ipart_Date < ? and p.iptr_State = 0 and p.iptr_Amount > coalesce(d.Taken, 0) order by "
                     "a.ipart_Date, a.ipart_Key, p.iptr_Order, p.iptr_Key"),
      {DbValue::fromDateTime(s.PrevStart), DbValue::fromDateTime(s.CurStart)});
  while (cur->next()) {
    open.emplace_back(cur->value(0).toInt(), cur->value(2).toCurrency());
    mats.push_back(cur->value(1).toInt());
  }
  cur.reset();
  DbBulkRows rows({"iptr_InvPreArtKey", "iptr_TransKind", "iptr_Order",     "iptr_MatKey",   "iptr_InvCenterKey",
                   "iptr_InvBatchKey",  "iptr_Amount",    "iptr_State",     "iptr_Inserter", "iptr_Confirmed",
                   "iptr_Confirmer",    "iptr_Reserved",  "iptr_Desc",      "iptr_ODesc",    "iptr_RefNum",
                   "iptr_OtherNum",     "iptr_RefDate",   "iptr_OtherDate", "iptr_StockKey", "iptr_MinorUnit",
                   "iptr_MinorAmount",  "iptr_MatSpec",   "iptr_SrcKey"});
  int sheet = 0;
  for (size_t i = 0; i < open.size(); ++i) {
    if (i % kPerSheet == 0) {
      DbCommand head(c, QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, "
                                       "ipart_Date, ipart_Dept, ipart_Desc) values (?, 1, ?, ?, ?, 'new') returning "
                                       "ipart_Key"));
      head.bindAll(
          {DbValue(s.Kind), DbValue(int(i / kPerSheet) + 1), DbValue::fromDateTime(s.CurStart), DbValue(s.Dept)});
      sheet = int(head.executeReturningKey());
    }
    rows.append({DbValue(sheet),
                 DbValue(0),
                 DbValue(int(i % kPerSheet + 1) * 1024),
                 DbValue(mats[i]),
                 DbValue(),
                 DbValue(),
                 DbValue(open[i].second),
                 DbValue(0),
                 DbValue(s.User),
                 DbValue(true),
                 DbValue(s.User),
                 DbValue(false),
                 DbValue(),
                 DbValue(),
                 DbValue(),
                 DbValue(),
                 DbValue(),
                 DbValue(),
                 DbValue(),
                 DbValue(),
                 DbValue(),
                 DbValue(),
                 DbValue(open[i].first)});
  }
  c.bulkInsert(QStringLiteral("_InvPreTranses"), rows);
  lines = int(open.size());
  const double took = t.nsecsElapsed() / 1e9;
  c.rollback();
  return took;
}

double coMake(DbConnection& c, const TCoSeed& s, int& lines, int& sheets) {
  TDOMDocument req, rep;
  req.loadXML(QStringLiteral("<Req/>"));
  rep.loadXML(QStringLiteral("<Rep/>"));
  const TDOMNode r = req.documentElement();
  const auto day = [](TDateTime d) { return QString::number(int(d)); };
  r.setAttribute(QStringLiteral("PreDate"), day(s.CurStart));
  r.setAttribute(QStringLiteral("QrtDate"), day(s.CurStart));
  r.setAttribute(QStringLiteral("QrtSeries"), 1);
  r.setAttribute(QStringLiteral("PreDesc"), QStringLiteral("new"));
  r.setAttribute(QStringLiteral("Close"), QStringLiteral("-1"));
  r.setAttribute(QStringLiteral("Limit"), kPerSheet);
  r.setAttribute(QStringLiteral("KeepPreDept"), QStringLiteral("-1"));
  r.setAttribute(QStringLiteral("KeepQrtDept"), QStringLiteral("-1"));
  TRowRules rules;
  InvSheetRules::AddRules(rules);
  QElapsedTimer t;
  t.start();
  c.beginTransaction();
  InvPreTransCarryOver::MakeCarryOverSheets(c, rules, r, s.User, rep.documentElement());
  const double took = t.nsecsElapsed() / 1e9;
  sheets = int(rep.documentElement().childElements("_PAI").size());
  lines = c.scalar(QStringLiteral("select count(*) from _InvPreTranses where iptr_SrcKey is not null")).toInt();
  c.rollback();
  return took;
}

double coMedian(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int coRun(DbBackend backend, int lines, int nth, int goods, int rounds) {
  auto cfg = BenchServer(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg)
    return 0;
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  const TCoSeed s = coSeed(*conn, lines, nth, goods);
  if (backend == DbBackend::PostgreSQL)
    conn->executeBatch(QStringLiteral("ANALYZE"));
  std::vector<double> makeRuns, bareRuns;
  int made = 0, sheets = 0, bareLines = 0;
  for (int r = 0; r < rounds; ++r) {
    makeRuns.push_back(coMake(*conn, s, made, sheets));
    bareRuns.push_back(coBare(*conn, s, bareLines));
  }
  if (made != bareLines || made == 0) {
    std::printf("%-10s the carry-over made %d lines, the aggregate has %d\n", qPrintable(name), made, bareLines);
    return 1;
  }
  const double m = coMedian(makeRuns), b = coMedian(bareRuns);
  std::printf(
      "%-10s %d request lines, %d open: %d requests of %d lines %.2f s, bare aggregate and bulk insert "
      "%.2f s, ratio %.2f (goal 1.50)\n",
      qPrintable(name), lines, bareLines, sheets, made, m, b, m / b);
  return m / b <= 1.5 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int nth = argc > 2 ? std::atoi(argv[2]) : 10;
  const int goods = argc > 3 ? std::atoi(argv[3]) : 2000;
  const int rounds = argc > 4 ? std::atoi(argv[4]) : 3;
  if (lines <= 0 || nth <= 0 || goods <= 0 || rounds <= 0)
    return 2;
  ServerSchema::registerFunctions();
  AccArts::RegisterProcedures();
  int rc = 0;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= coRun(b, lines, nth, goods, rounds);
  return rc;
}
