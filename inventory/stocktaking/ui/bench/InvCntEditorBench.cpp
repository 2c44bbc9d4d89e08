// The final-count editor of a 20,000-line stock-taking sheet over a year of
// 200,000 inventory lines of its warehouse, on each backend, through the
// in-process server: the editor made and its sheet and lines read (the
// stock in the system joined to every line) against the bare grouped stock
// sum of the same warehouse and period, sent the same way, with the same
// indexes. Goal: the editor within 1.3 times the bare sum (each the median
// of the rounds). The editor's own statement for its lines, caught as the
// server runs it and run bare on the same database with every cell read,
// is the floor any editor over that statement has: when it alone takes
// more than 1.3 times the bare sum, the goal lies below the statement the
// lines need. Then the check before registration (request 181) of the
// sheet with every final count entered, against the same bare sum: goal
// within 1.5 times.
// Usage: inventory_stocktaking_ui_bench_InvCntEditorBench [lines] [goods]
// [rounds] (default 200000 20000 3). PostgreSQL runs when VIVUR_PG_HOST
// names a server (scripts/test-services.sh start).
#include "accounting/accounts/ui/AccountsModules.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/stocktaking/InvCntCheck.h"
#include "inventory/stocktaking/ui/InvCntArtCDSFrame.h"
#include "inventory/stocktaking/ui/InvCntArtsDD_DM.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/BenchSettings.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/bench/BenchApp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int kLinesPerVoucher = 100;

struct TSeed {
  int Stock = 0, Sheet = 0, Rows = 0, SheetLines = 0;
};

// A warehouse and a centre, the goods, a year of the warehouse's lines (one
// in four an issue, a tenth of them in another warehouse), and one sheet of
// the warehouse at the year's end counting every goods item.
TSeed seed(DbConnection& c, int lines, int goods) {
  TSeed s;
  const auto key = [&](const QString& sql) { return int(c.scalar(sql).toInt64()); };
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (3, 'stock')"));
  c.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (5, 'kilo')"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (12, 'central')"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (13, 'east')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3', 3, 'shop')"));
  s.Stock = key(QStringLiteral("select min(st_Key) from _Stocks"));
  const int other = key(QStringLiteral("select max(st_Key) from _Stocks"));
  const int center = key(QStringLiteral("select min(ic_Key) from _InvCenters"));
  const int acc = key(QStringLiteral("select min(acc_Key) from _Accs"));
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Mats (mat_Code, mat_Name, mat_Unit, mat_IsService) SELECT %1, 'good', "
                           "(select min(ut_Num) from _Units), 0 FROM n")
                .arg(c.dialect().castToText(QStringLiteral("100000 + i"))),
            {DbValue(goods - 1)});
  const int firstMat = key(QStringLiteral("select min(mat_Key) from _Mats"));
  const int vouchers = (lines + kLinesPerVoucher - 1) / kLinesPerVoucher;
  for (int i = 0; i < vouchers; ++i)
    c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Desc, art_OwnerSW, "
                             "art_State, art_Version) values (?, ?, ?, (select min(dpt_Num) from _Depts), 'bench', "
                             "2, 1, 1)"),
              {DbValue(i + 1), DbValue(i + 1), DbValue::fromDateTime(EncodeDate(2024, 1 + i % 12, 1 + i % 28))});
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, "
                           "tr_InvKind, tr_OrgArtKey, tr_Desc) SELECT art_Key, i, ?, 0, 0, 2, 1, art_Key, 'line' "
                           "FROM _Arts CROSS JOIN n WHERE art_Desc = 'bench'"),
            {DbValue(kLinesPerVoucher), DbValue(acc)});
  c.execute(QStringLiteral("INSERT INTO _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, "
                           "itr_InvCenterKey, itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind) SELECT "
                           "tr_Key, tr_ArtKey, art_Date, case when tr_Order % 4 = 0 then 6 else 0 end, case when "
                           "tr_Key % 10 = 0 then cast(? as integer) else cast(? as integer) end, ?, ? + tr_Key % ?, "
                           "tr_Order * 1024, 10000 * (1 + "
                           "tr_Key % 5), 500000, 1 FROM _Transes INNER JOIN _Arts ON tr_ArtKey = art_Key WHERE "
                           "tr_Desc = 'line'"),
            {DbValue(other), DbValue(s.Stock), DbValue(center), DbValue(firstMat), DbValue(goods)});
  c.execute(QStringLiteral("insert into _InvCntArts (icart_Code, icart_StockKey, icart_Date) values (1, ?, ?)"),
            {DbValue(s.Stock), DbValue::fromDateTime(EncodeDate(2024, 12, 31))});
  s.Sheet = key(QStringLiteral("select min(icart_Key) from _InvCntArts"));
  c.execute(QStringLiteral("insert into _InvCntTranses (ictr_InvCntArtKey, ictr_MatKey, ictr_Cnt1) select ?, mat_Key, "
                           "10000 from _Mats"),
            {DbValue(s.Sheet)});
  c.execute(QStringLiteral("update _Users set u_SWCtrl2 = 3, u_Dept = (select min(dpt_Num) from _Depts)"));
  c.execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  c.commit();
  if (c.dialect().isPostgreSQL())
    c.execute(QStringLiteral("vacuum analyze"));
  else
    c.execute(QStringLiteral("analyze"));
  s.Rows = int(c.scalar(QStringLiteral("select count(*) from _InvTranses")).toInt64());
  s.SheetLines = int(c.scalar(QStringLiteral("select count(*) from _InvCntTranses")).toInt64());
  return s;
}

// The editor in mode 1 made on the sheet and read, without its dialog; its
// time and line count. Without the stock column (withStock false) the
// lines alone are read: the share of the grouped stock subquery shows.
double editorOpen(int sheet, int& lines, bool withStock = true) {
  QElapsedTimer t;
  t.start();
  auto* f = Create<TInvCntArtCDSFrame>(1);
  // What the shipped final-count form shows of a line.
  for (const char* name :
       {"ictr_MatCode", "ictr_MatName", "ictr_MatUnitName", "mst_Location", "ictr_InvBatchCode",
        "ictr_PriceRefSeriesNum", "ictr_Cnt1", "ictr_Cnt2", "ictr_Cnt3", "ictr_CntFinal", "ictr_DescFinal"})
    f->DetDSD->UseFieldByName(QString::fromLatin1(name), true);
  f->DetDSD->UseFieldByName(QStringLiteral("ictr_MatAmount"), withStock);
  f->CntParams().SetSheetKey(sheet);
  f->PrepareReport(false);
  TOrvaCDS* l = f->LinesCDS();
  lines = l ? l->RecordCount() : 0;
  if (withStock && (!l || !l->FindField(QStringLiteral("ictr_MatAmount"))))
    throw Exception(QStringLiteral("the editor read no stock in the system"));
  const double ms = t.nsecsElapsed() / 1e6;
  f->Free();
  return ms;
}

// The registration check of the sheet as the editor asks it; its time and
// the number of errors answered.
double registrationCheck(TAccCltApp& app, int sheet, int& errors) {
  QElapsedTimer t;
  t.start();
  auto doc = app.CreateRequestDoc();
  doc->documentElement().setAttribute(QStringLiteral("InvCntArtKey"), sheet);
  app.SendRequest(InvCntCheckReqNo, *doc);
  errors = 0;
  for (TDOMNode e = doc->documentElement().firstChild(); !e.isNull(); e = e.nextSibling())
    ++errors;
  return t.nsecsElapsed() / 1e6;
}

double bareSum(TAccCltApp& app, const TInvCntArtParams& p, int& rows) {
  QElapsedTimer t;
  t.start();
  TReqQuery q(app,
              QStringLiteral("itr_MatKey, sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) as MatEffAmnt from "
                             "_InvTranses where (itr_Date >= ?) and (itr_Date <= ?) and (itr_StockKey = ?) group by "
                             "itr_MatKey"),
              {qpDate(p.FYStartDate), qpDate(p.SheetDate), qpInt(p.StockKey)});
  rows = 0;
  for (; q.HasRow() && !q.Eof(); q.Next())
    ++rows;
  return t.nsecsElapsed() / 1e6;
}

// The statement run bare on the connection, every cell read.
double bareStatement(DbConnection& c, const QString& sql, const QVector<DbValue>& values, int& rows) {
  QElapsedTimer t;
  t.start();
  auto cur = c.query(sql, values);
  const int columns = cur->fieldCount();
  rows = 0;
  while (cur->next()) {
    ++rows;
    for (int i = 0; i < columns; ++i)
      (void)cur->value(i);
  }
  cur.reset();
  return t.nsecsElapsed() / 1e6;
}

void measure(const DbServerConfig& cfg, const QString& name, int lines, int goods, int rounds) {
  TBenchApp bench(cfg);
  DbConnection& conn = bench.Conn();
  conn.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
               {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
  QElapsedTimer seeding;
  seeding.start();
  const TSeed s = seed(conn, lines, goods);
  std::printf("%-10s %d lines of a year and a sheet of %d lines written in %.1f s\n", qPrintable(name), s.Rows,
              s.SheetLines, seeding.nsecsElapsed() / 1e9);
  TAccCltApp* app = bench.Login();
  app->SysInf().SetCurrentFiscalYear(EncodeDate(2024, 1, 1));
  CreateDDModules(nullptr);
  TInvCntArtParams p(1);
  p.SetSheetKey(s.Sheet);
  int editorLines = 0, sumRows = 0;
  // A warm-up of each, catching the editor's statement for its lines (the
  // longest one over the sheet's lines), then the rounds.
  QString linesSql;
  QVector<DbValue> linesValues;
  SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) {
    if (sql.contains(QLatin1String("_InvCntTranses")) && sql.size() > linesSql.size()) {
      linesSql = sql;
      linesValues = values;
    }
  });
  editorOpen(s.Sheet, editorLines);
  SetDbStatementWatch({});
  if (linesSql.isEmpty())
    throw Exception(QStringLiteral("the editor's statement for its lines was not seen"));
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_SQL"))
    std::printf("%s\n", qPrintable(linesSql));
  bareSum(*app, p, sumRows);
  int statementRows = 0;
  bareStatement(conn, linesSql, linesValues, statementRows);
  std::vector<double> editor, bare, linesOnly, statement;
  for (int i = 0; i < rounds; ++i) {
    editor.push_back(editorOpen(s.Sheet, editorLines));
    bare.push_back(bareSum(*app, p, sumRows));
    linesOnly.push_back(editorOpen(s.Sheet, editorLines, false));
    statement.push_back(bareStatement(conn, linesSql, linesValues, statementRows));
  }
  if (statementRows != editorLines)
    std::printf("%-10s the editor shows %d lines, its statement bare %d rows\n", qPrintable(name), editorLines,
                statementRows);
  const double E = Median(editor), B = Median(bare), S = Median(statement);
  std::printf(
      "%-10s %d lines: the final-count editor %9.2f ms (%d lines), the bare grouped stock sum %9.2f ms (%d rows): "
      "ratio %.2f (goal <= 1.3) %s\n",
      qPrintable(name), s.Rows, E, editorLines, B, sumRows, E / B, E / B <= 1.3 ? "met" : "MISSED");
  std::printf("%-10s   the editor without the stock column %9.2f ms\n", qPrintable(name), Median(linesOnly));
  std::printf(
      "%-10s   the editor's own statement bare %9.2f ms: the floor %.2f times the bare sum, the editor "
      "%.2f times its statement\n",
      qPrintable(name), S, S / B, E / S);

  conn.execute(QStringLiteral("update _InvCntTranses set ictr_CntFinal = ictr_Cnt1"));
  int errors = 0;
  registrationCheck(*app, s.Sheet, errors);
  std::vector<double> check;
  bare.clear();
  for (int i = 0; i < rounds; ++i) {
    check.push_back(registrationCheck(*app, s.Sheet, errors));
    bare.push_back(bareSum(*app, p, sumRows));
  }
  const double C = Median(check), B2 = Median(bare);
  std::printf(
      "%-10s %d lines: the registration check %9.2f ms (%d errors), the bare grouped stock sum %9.2f ms: "
      "ratio %.2f (goal <= 1.5) %s\n",
      qPrintable(name), s.Rows, C, errors, B2, C / B2, C / B2 <= 1.5 ? "met" : "MISSED");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  ServerSchema::registerFunctions();
  QApplication qapp(argc, argv);
  RegisterAccountsDDModules();
  RegisterInvBaseDDModules();
  RegisterInvCntArtsDDModule();
  const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int goods = argc > 2 ? std::atoi(argv[2]) : 20000;
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
  for (DbBackend backend : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(backend);
    if (!cfg)
      continue;
    const QString name = DbTesting::backendName(backend);
    try {
      measure(*cfg, name, lines, goods, rounds);
    } catch (const Exception& e) {
      std::printf("%-10s not measured: %s\n", qPrintable(name), qPrintable(e.message()));
    }
    std::fflush(stdout);
  }
  return 0;
}
