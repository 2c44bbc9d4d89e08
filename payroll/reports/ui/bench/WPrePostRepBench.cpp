// The control report before posting of 2,000 unposted persons for the next
// month, in process, from its data request to the rows in its client
// dataset (the server picks the persons, runs the month's post program for
// each and answers the report's select over the results), against the bare select of the same personnel
// rows plus the machine running the same post program over them in the
// server process.
// Goal: 1.5 times the bare select and run. Medians of five rounds after a
// warm-up, the report and the bare run timed in alternation.
// SQLite, then PostgreSQL when scripts/test-services.sh runs one
// (VIVUR_BENCH_BACKENDS names one backend alone).
// Usage: payroll_reports_ui_bench_WPrePostRepBench [persons] (default 2000).
#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/language/WCPU.h"
#include "payroll/language/WCompiler.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldValues.h"
#include "payroll/language/WRecMngr.h"
#include "payroll/programs/WPrgStore.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/bench/WScreenBenchMain.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/BenchFigures.h"
#include "platform/testkit/BenchServer.h"
#include "server/LocalVivURSrvDM.h"

#include <cstdio>

namespace {

constexpr int kPprMonth = 2;
constexpr char kPprPost[] = "MA20 = FI1 * 2 ; MA21 = MA20 + FI1 ;";

// The persons with their rate, month 1 posted for them, the post program
// of month 1 (which the next month runs), the report's list form.
int pprSeed(DbConnection& conn, int persons) {
  SeedWBenchBooks(conn);
  conn.beginTransaction();
  conn.execute(
      QStringLiteral("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 1, 'rate', 0)"));
  conn.execute(
      QStringLiteral("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, 20, 'pay', 0)"));
  conn.execute(
      QStringLiteral("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (2, 21, 'sum', 0)"));
  using O = WDataTables::TWFieldOwner;
  for (const auto& f :
       {WDataTables::TWValueField{O::Fix, 1, wdtAmount}, WDataTables::TWValueField{O::Main, 20, wdtAmount},
        WDataTables::TWValueField{O::Main, 21, wdtAmount}})
    WDataTables::AddFieldColumns(conn, f);
  for (int n = 1; n <= persons; ++n)
    conn.execute(QStringLiteral("insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, "
                                "fi_OrgUnitKey, fi_FI1) select ?, ?, 's', 'n', 1, ou_Key, ? from _WOrgUnits"),
                 {DbValue(n), DbValue(n), DbValue(int64_t(n) * 10 * 10000)});
  conn.execute(QStringLiteral("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
                              "select ?, min(u_Num), 1, 'run' from _Users"),
               {DbValue::fromDateTime(Now())});
  conn.execute(
      QStringLiteral("insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, "
                     "mi_DateTime, mi_IsClear, mi_MA20) select ml_Key, fi_Key, fi_Dept, fi_OrgUnitKey, 1, "
                     "ml_DateTime, 0, fi_FI1 * 2 from _WFixInf, _WMainLog"));
  conn.commit();
  const TWPrgCompiled p = WPrgStore::Compile(conn, wpkPost, 1, QString::fromLatin1(kPprPost), nullptr);
  if (!p.Ok)
    std::fprintf(stderr, "the post program: %s\n", qPrintable(p.Error));
  conn.execute(QStringLiteral("insert into _WSysPrgs (sp_Month, sp_PostSrc, sp_PostZex, sp_PostSymbols) "
                              "values (1, ?, ?, ?)"),
               {DbValue(QString::fromLatin1(kPprPost)), DbValue::fromBlob(p.Code), DbValue(p.Symbols)});
  conn.execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_DetDfm) values (?, 1, 'list', ?)"),
               {DbValue(WMainRepFormKind),
                DbValue(QStringLiteral("object Det: TZfdFrame\n  Width = 600\n  Height = 300\n  object dbg_Stored: "
                                       "TZfdDBGrid\n    Left = 0\n    Top = 0\n    Width = 600\n    Height = 300\n"
                                       "    Align = alClient\n    DataSetDef = WDDMstDSD\n    Columns = <\n"
                                       "      item\n        _FieldName = 'fi_Num'\n      end\n      item\n"
                                       "        _FieldName = 'mi_MA21'\n      end>\n  end\nend\n"))});
  conn.execute(QStringLiteral("analyze"));
  return conn.scalar(QStringLiteral("select max(fd_Num) from _FormDef")).toInt();
}

// The personnel rows of the month's post with the value columns, read on
// the server's connection, and the post program run over every row.
int pprBareRun(DbConnection& conn, int64_t& sum) {
  conn.beginTransaction(DbTransactionMode::ReadOnly);
  TWSrvFieldMngrs fields(conn);
  fields.Load();
  TWSrvCPUEnv env(conn, fields, nullptr);
  QString fix, wr, main;
  int nf = 0, nw = 0, nm = 0;
  fields.Fix.BuildColumnList(fix, wrkFix, nf);
  fields.WR.BuildColumnList(wr, wrkWR, nw);
  fields.Main.BuildColumnList(main, wrkMain, nm);
  QStringList lists;
  for (const QString& l : {fix, wr, main})
    if (!l.isEmpty())
      lists << l;
  TWSrvQuery ds(conn);
  ds.SQL = QStringLiteral(
               "fi_Key, fi_Num, fi_CardNum, fi_Surname_Name, fi_Dept, fi_OrgUnitKey, mi_Key, mi_IsClear, mi_Dept, %1 "
               "from _WFixInf left outer join _WMainInf on (mi_FixKey = fi_Key) and (mi_Month = ?) "
               "where mi_Key is null order by fi_Num")
               .arg(lists.join(QStringLiteral(", ")));
  ds.Params = {kPprMonth};
  const DbValue code = conn.scalar(QStringLiteral("select sp_PostZex from _WSysPrgs where sp_Month = 1"));
  ds.Open();
  TWFixRecMngr fixRec(&ds, &fields.Fix, &env);
  TWWRRecMngr wrRec(&ds, &fields.WR, &env);
  TWMainRecMngr maRec(wrkMain, &ds, &fields.Main, &env);
  TWCPU cpu(code.toBytes(), QStringLiteral("post"), kPprMonth, &fixRec, &wrRec, nullptr, nullptr, nullptr, &maRec,
            nullptr, &env, 0);
  int rows = 0;
  TField* total = ds.FieldByName(QStringLiteral("mi_MA21"));
  for (ds.First(); !ds.Eof(); ds.Next()) {
    cpu.Run(ds.FieldByName(QStringLiteral("fi_Key"))->AsInteger());
    sum += WFieldValues::asCurr(*total).raw();
    ds.Cancel();
    ++rows;
  }
  ds.Close();
  conn.rollback();
  return rows;
}

bool pprRunOn(DbBackend backend, int persons) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return true;
  const QString name = DbTesting::backendName(backend);
  DbTesting::TestDatabase db(*cfg);
  int form = 0;
  {
    auto seed = db.open();
    seed->setCommandTimeout(0);
    form = pprSeed(*seed, persons);
  }
  auto conn = db.open();
  if (conn->dialect().isPostgreSQL())
    conn->execute(QStringLiteral("set jit = off"));
  TUserSessions sessions(FacilitySetCount);
  sessions.Init();
  TLocalVivURSrvDM::RegisterSoftwareKinds(sessions);
  TLocalVivURSrvDM module(db.server(), sessions, db.name());
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  app->SetLocalBroker(&module);
  RegisterWCltFieldMngrTasks(*app);
  app->LoginToServer(db.name());
  if (!app->IsLoggedIn()) {
    std::fprintf(stderr, "no payroll session\n");
    app->Free();
    return false;
  }
  // The report opened once as its command opens it; what is timed is its
  // data request, from the request to the rows in the client dataset.
  auto* f = Create<TWMainRepCDSFrame>(wmrmPrePost);
  TWMainRepParams* p = f->GetMainRepParams();
  p->Month = kPprMonth;
  p->EndMonth = kPprMonth;
  p->ZfdNum = form;
  p->DeptOUParams->DeptNums = QStringLiteral("AA");
  if (!f->PrepareReport(false))
    std::fprintf(stderr, "the report did not open\n");
  int rows = 0;
  int64_t reportSum = 0;
  auto report = [&] {
    TDataSet& ds = *f->DynCDS;
    ds.Close();
    ds.Open();
    rows = 0;
    reportSum = 0;
    // The bench's own check of the rows, which the report's grid need not
    // follow row by row.
    ds.DisableControls();
    for (ds.First(); !ds.Eof(); ds.Next(), ++rows)
      reportSum += ds.FieldByName(QStringLiteral("mi_MA21"))->AsCurrency().raw();
    ds.First();
    ds.EnableControls();
  };
  // The warm-up catches the report's final statement (the one over the
  // computed rows), run bare below with every cell read.
  QString finalSql;
  QVector<DbValue> finalValues;
  SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) {
    if (sql.contains(QLatin1String("wpp_rows"))) {
      finalSql = sql;
      finalValues = values;
    }
  });
  report();
  SetDbStatementWatch({});
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_SQL"))
    std::printf("%s\n", qPrintable(finalSql));
  // SQLite makes json_each's table on first use, which a read-only
  // transaction may not.
  if (conn->dialect().isSQLite())
    conn->query(QStringLiteral("select 1 from json_each('[]')"));
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_SQL") && conn->dialect().isSQLite()) {
    auto plan = conn->query(QStringLiteral("explain query plan ") + finalSql, finalValues);
    while (plan->next())
      std::printf("  %s\n", qPrintable(plan->value(3).toString()));
  }
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_SQL") && conn->dialect().isPostgreSQL()) {
    auto plan = conn->query(QStringLiteral("explain (analyze, buffers) ") + finalSql, finalValues);
    while (plan->next())
      std::printf("  %s\n", qPrintable(plan->value(0).toString()));
  }
  int finalCells = 0;
  auto finalStatement = [&] {
    conn->beginTransaction(DbTransactionMode::ReadOnly);
    auto cur = conn->query(finalSql, finalValues);
    finalCells = 0;
    while (cur->next())
      for (int i = 0; i < cur->fieldCount(); ++i)
        finalCells += cur->isNull(i) ? 0 : 1;
    cur.reset();
    conn->rollback();
  };
  // For comparison: the main report's data request over the stored
  // salaries of the posted month (the same persons, rows and columns).
  auto* posted = Create<TWMainRepCDSFrame>(wmrmMain);
  posted->GetMainRepParams()->Month = 1;
  posted->GetMainRepParams()->EndMonth = 1;
  posted->GetMainRepParams()->ZfdNum = form;
  posted->GetMainRepParams()->DeptOUParams->DeptNums = QStringLiteral("AA");
  if (!posted->PrepareReport(false))
    std::fprintf(stderr, "the main report did not open\n");
  const TAlternatedTimes stored = AlternatedTimesOf(
      1, 5,
      [&] {
        posted->DynCDS->Close();
        posted->DynCDS->Open();
      },
      [] {});
  posted->Free();
  // What the path costs with no work: the same request whose filter picks
  // no one (numbers past the last person), so no program runs and the
  // statement reads no computed row; with the bare work it is the floor a
  // request of this path can reach.
  auto* none = Create<TWMainRepCDSFrame>(wmrmPrePost);
  none->GetMainRepParams()->Month = kPprMonth;
  none->GetMainRepParams()->EndMonth = kPprMonth;
  none->GetMainRepParams()->ZfdNum = form;
  none->GetMainRepParams()->DeptOUParams->DeptNums = QStringLiteral("AA");
  none->GetMainRepParams()->FixParams->FromNum = persons + 1;
  if (!none->PrepareReport(false))
    std::fprintf(stderr, "the report of no one did not open\n");
  int noneRows = -1;
  const TAlternatedTimes empty = AlternatedTimesOf(
      1, 5,
      [&] {
        none->DynCDS->Close();
        none->DynCDS->Open();
        noneRows = none->DynCDS->RecordCount();
      },
      [] {});
  none->Free();
  int bareRows = 0;
  int64_t bareSum = 0;
  const TAlternatedTimes t = AlternatedTimesOf(1, 5, report, [&] {
    bareSum = 0;
    bareRows = pprBareRun(*conn, bareSum);
  });
  const TAlternatedTimes st = finalSql.isEmpty() ? TAlternatedTimes() : AlternatedTimesOf(1, 5, report, finalStatement);
  f->Free();
  app->LogoutCurrent();
  app->Free();
  if (noneRows != 0) {
    std::fprintf(stderr, "the report of no one shows %d rows\n", noneRows);
    return false;
  }
  if (rows != persons || bareRows != rows || bareSum != reportSum) {
    std::fprintf(stderr, "the report shows %d rows (sum %lld), the bare run %d (sum %lld), of %d\n", rows,
                 static_cast<long long>(reportSum), bareRows, static_cast<long long>(bareSum), persons);
    return false;
  }
  std::printf(
      "%-10s control report before posting of %d persons: %.1f ms; bare select and post program %.1f ms; ratio "
      "%.2f (goal 1.50); the main report's request over the posted month %.1f ms; medians of 5\n",
      qPrintable(name), rows, Median(t.First), Median(t.Second), t.MedianRatio(), Median(stored.First));
  const double floor = Median(t.Second) + Median(empty.First);
  std::printf(
      "%-10s   the same request picking no one %.1f ms; with the bare select and run the floor %.1f ms, %.2f times "
      "the bare work; the report %.2f times its floor\n",
      qPrintable(name), Median(empty.First), floor, floor / Median(t.Second), Median(t.First) / floor);
  if (!st.Second.empty()) {
    std::printf("%-10s   the report's final statement over the computed rows bare, every cell read (%d): %.1f ms\n",
                qPrintable(name), finalCells, Median(st.Second));
    // The answer is the definition's select over the computed rows, so the
    // least work a report of this path does is the bare work and that
    // statement run bare (the request's own fixed cost left out, as the
    // request picking no one plans the statement too).
    const double needed = Median(t.Second) + Median(st.Second);
    std::printf(
        "%-10s   the bare work with the final statement bare %.1f ms, %.2f times the bare work; the report %.2f "
        "times it (goal 1.50)\n",
        qPrintable(name), needed, needed / Median(t.Second), Median(t.First) / needed);
  }
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) { return RunWScreenBench(argc, argv, pprRunOn); }
