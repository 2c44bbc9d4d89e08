// The aggregated salary report over twelve posted months of 2,000 persons
// (24,000 salary records) in two departments and ten units, with the
// levels department, unit and month and two columns (a sum and a count of
// one main field), from the request to the filled report dataset, against
// the bare select of the same source rows with the same joins, condition
// and order, read to the end.
// Goal: 1.5 times the bare select (one pass; upper levels from closed
// groups, never a re-read). Medians of five rounds after a warm-up, the
// report and the select timed in alternation.
// SQLite, then PostgreSQL when scripts/test-services.sh runs one
// (VIVUR_BENCH_BACKENDS names one backend alone).
// Usage: payroll_reports_ui_bench_WAggedRepBench [persons] (default 2000).
#include "client/OrvaSecurity.h"
#include "client/RequestEval.h"
#include "client/UserSessions.h"
#include "client/WARLevels.h"
#include "client/ui/AccCltApp.h"
#include "payroll/reports/ui/WARCalcer.h"
#include "payroll/reports/ui/WARSourceParams.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/bench/WScreenBenchMain.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/BenchFigures.h"
#include "platform/testkit/BenchServer.h"
#include "server/LocalVivURSrvDM.h"

#include <cstdio>

namespace {

constexpr int kWarMonths = 12;
constexpr int kWarUnits = 10;

void warSeed(DbConnection& conn, int persons) {
  SeedWBenchBooks(conn);
  conn.beginTransaction();
  conn.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (2, 'two')"));
  for (int u = 2; u <= kWarUnits; ++u)
    conn.execute(QStringLiteral("insert into _WOrgUnits (ou_Num, ou_Code, ou_Name) values (?, ?, 'u')"),
                 {DbValue(u), DbValue(QStringLiteral("%1").arg(u, 2, 10, QLatin1Char('0')))});
  conn.execute(QStringLiteral("update _WOrgUnits set ou_Code = '01' where ou_Num = 1"));
  conn.execute(
      QStringLiteral("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, 20, 'pay', 0)"));
  WDataTables::AddFieldColumns(conn, {WDataTables::TWFieldOwner::Main, 20, wdtAmount});
  for (int n = 1; n <= persons; ++n)
    conn.execute(QStringLiteral("insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, "
                                "fi_OrgUnitKey) select ?, ?, 's', 'n', ?, ou_Key from _WOrgUnits where ou_Num = ?"),
                 {DbValue(n), DbValue(n), DbValue(1 + n % 2), DbValue(1 + n % kWarUnits)});
  for (int m = 1; m <= kWarMonths; ++m)
    conn.execute(QStringLiteral("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
                                "select ?, min(u_Num), ?, 'run' from _Users"),
                 {DbValue::fromDateTime(Now()), DbValue(m)});
  conn.execute(
      QStringLiteral("insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, "
                     "mi_DateTime, mi_IsClear, mi_MA20) select ml_Key, fi_Key, fi_Dept, fi_OrgUnitKey, "
                     "ml_Month, ml_DateTime, 0, (fi_Num * 100 + ml_Month) * 10000 from _WFixInf, _WMainLog"));
  conn.commit();
  conn.execute(QStringLiteral("analyze"));
}

// The source rows as the report reads them: each person by the months of
// the range with his record of the month, its department and unit and
// the person's, ordered by department, unit and month.
constexpr char kWarBare[] =
    "select fi_Key, mi_Key, mi_Month, mi_Dept, fi_Dept, DptMA.dpt_Code, DptMA.dpt_Name, "
    "DptFI.dpt_Code, DptFI.dpt_Name, mi_OrgUnitKey, fi_OrgUnitKey, OUMA.ou_Code, OUMA.ou_Name, "
    "OUMA.ou_OName, OUFI.ou_Code, OUFI.ou_Name, OUFI.ou_OName, mi_MA20 from _WFixInf inner join (select 1 as "
    "wm_Month union all select 2 union all select 3 union all select 4 union all select 5 union all select 6 union "
    "all select 7 union all select 8 union all select 9 union all select 10 union all select 11 union all select 12) "
    "WMonths on 1 = 1 left outer join _WMainInf on (mi_FixKey = fi_Key) and (mi_Month = wm_Month) left outer join "
    "_Depts DptMA on DptMA.dpt_Num = mi_Dept left outer join _Depts DptFI on DptFI.dpt_Num = fi_Dept left outer join "
    "_WOrgUnits OUMA on OUMA.ou_Key = mi_OrgUnitKey left outer join _WOrgUnits OUFI on OUFI.ou_Key = fi_OrgUnitKey "
    "where mi_Key is not null order by coalesce(DptMA.dpt_Code, DptFI.dpt_Code), coalesce(OUMA.ou_Code, "
    "OUFI.ou_Code), wm_Month";

bool warRunOn(DbBackend backend, int persons) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return true;
  const QString name = DbTesting::backendName(backend);
  DbTesting::TestDatabase db(*cfg);
  {
    auto seed = db.open();
    seed->setCommandTimeout(0);
    warSeed(*seed, persons);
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
  if (!app->IsLoggedIn() || WCltFieldMngrs().Main.Count() != 1) {
    std::fprintf(stderr, "no payroll session\n");
    app->Free();
    return false;
  }
  int groups = 0;
  double total = 0;
  auto report = [&] {
    TWARSourceParams p(0);
    p.StMonth = 1;
    p.EndMonth = kWarMonths;
    p.AddNamePathTitle = false;
    p.DeptOUParams->DeptNums = QStringLiteral("AA");
    p.MainParams->HasMainDataMode = 0;
    for (int kind : {walDept, walOrgUnit, walMonth})
      p.Levels->Add()->Kind = kind;
    p.Conds->Use(QStringLiteral("mi_MA20"), QString());
    p.Conds->Use(QStringLiteral("mi_MA20"), QStringLiteral("<_VQXML AggOp=\"1\"/>"));
    TClientDataSet ds;
    for (const char* n : {"agr_Kind", "agr_LevelNum", "agr_LevelData0", "agr_LevelData1", "agr_LevelData2"})
      ds.FieldDefs().Add(QLatin1String(n), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("agr_Name"), TFieldType::ftWideString, 255);
    for (const char* n : {"agr_LineSum", "afld_0", "afld_1"})
      ds.FieldDefs().Add(QLatin1String(n), TFieldType::ftFloat);
    ds.CreateDataSet();
    TWARCalcer::Execute(p, ds, nullptr);
    groups = 0;
    total = 0;
    for (ds.First(); !ds.Eof(); ds.Next())
      if ((ds.FieldByName(QStringLiteral("agr_Kind"))->AsInteger() & ~0xff) == warkGroup) {
        ++groups;
        total += ds.FieldByName(QStringLiteral("afld_1"))->AsFloat();
      }
  };
  // The warm-up catches the report's own statement for its source (the
  // longest one over the salary records), run bare below with every cell
  // read: the floor of what the report asks of the database.
  QString sourceSql;
  QVector<DbValue> sourceValues;
  SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) {
    if (sql.contains(QLatin1String("_WMainInf")) && sql.size() > sourceSql.size()) {
      sourceSql = sql;
      sourceValues = values;
    }
  });
  report();
  SetDbStatementWatch({});
  if (sourceSql.isEmpty()) {
    std::fprintf(stderr, "the report's statement for its source was not seen\n");
    app->Free();
    return false;
  }
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_SQL"))
    std::printf("%s\n", qPrintable(sourceSql));
  int statementRows = 0, statementCells = 0;
  auto statement = [&] {
    conn->beginTransaction(DbTransactionMode::ReadOnly);
    auto cur = conn->query(sourceSql, sourceValues);
    statementRows = 0;
    statementCells = 0;
    while (cur->next()) {
      ++statementRows;
      for (int i = 0; i < cur->fieldCount(); ++i)
        if (!cur->value(i).isNull())
          ++statementCells;
    }
    cur.reset();
    conn->rollback();
  };
  int bareRows = 0;
  const TAlternatedTimes t = AlternatedTimesOf(1, 5, report, [&] {
    conn->beginTransaction(DbTransactionMode::ReadOnly);
    auto cur = conn->query(QLatin1String(kWarBare));
    bareRows = 0;
    while (cur->next())
      ++bareRows;
    cur.reset();
    conn->rollback();
  });
  const TAlternatedTimes st = AlternatedTimesOf(1, 5, report, statement);
  app->LogoutCurrent();
  app->Free();
  // Every source row counted once in the month groups.
  if (bareRows != persons * kWarMonths || int(total) != bareRows) {
    std::fprintf(stderr, "the report counts %d rows in %d groups, the bare select %d, of %d\n", int(total), groups,
                 bareRows, persons * kWarMonths);
    return false;
  }
  std::printf(
      "%-10s aggregated report of months 1 to %d over department, unit and month, %d source rows in %d month "
      "groups: %.1f ms; bare select of the source rows %.1f ms; ratio %.2f (goal 1.50); medians of 5\n",
      qPrintable(name), kWarMonths, bareRows, groups, Median(t.First), Median(t.Second), t.MedianRatio());
  std::printf(
      "%-10s   the report's own source statement bare, every cell read: %.1f ms (%d rows, %d cells): the floor "
      "%.2f times the bare select; the report %.2f times its statement\n",
      qPrintable(name), Median(st.Second), statementRows, statementCells, Median(st.Second) / Median(t.Second),
      st.MedianRatio());
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) { return RunWScreenBench(argc, argv, warRunOn); }
