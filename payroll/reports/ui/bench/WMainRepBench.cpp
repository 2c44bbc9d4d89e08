// The main salary report over twelve posted months of 2,000 persons of 100
// main fields (24,000 salary records), opened in process as its command
// opens it, against the bare select of the columns it can name with the
// same joins (the month list, the record of each person and month through
// the index on (mi_FixKey, mi_Month), the back-pay count of each record),
// the same condition and order, read to the end.
// Goal: 1.5 times the bare select. Medians of five rounds after a warm-up,
// the report and the select timed in alternation. Also the report's own
// statement, caught as the server runs it, timed bare with every cell read:
// the floor of what the report asks of the database.
// SQLite, then PostgreSQL when scripts/test-services.sh runs one
// (VIVUR_BENCH_BACKENDS names one backend alone).
// Usage: payroll_reports_ui_bench_WMainRepBench [persons] (default 2000).
#include "client/OrvaSecurity.h"
#include "client/RequestEval.h"
#include "client/UserSessions.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/worksheets/ui/bench/WScreenBenchMain.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/BenchFigures.h"
#include "platform/testkit/BenchServer.h"
#include "server/LocalVivURSrvDM.h"
#include "server/ServerSchema.h"

#include <unistd.h>
#include <cstdio>

namespace {

constexpr int kWmrFields = 100;
constexpr int kWmrMonths = 12;

// The persons, their twelve months posted, a back-pay record on every
// tenth salary of the last month; the report's list form.
int wmrSeed(DbConnection& conn, int persons) {
  SeedWBenchBooks(conn);
  conn.beginTransaction();
  QStringList cols, values;
  for (int i = 1; i <= kWmrFields; ++i) {
    conn.execute(QStringLiteral("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (?, ?, 'm', 0)"),
                 {DbValue(i), DbValue(2000 + i)});
    WDataTables::AddFieldColumns(conn, {WDataTables::TWFieldOwner::Main, 2000 + i, wdtAmount});
    cols << QStringLiteral("mi_MA%1").arg(2000 + i);
    values << QStringLiteral("fi_Num * %1 + ml_Month").arg(10000 * i);
  }
  for (int n = 1; n <= persons; ++n)
    conn.execute(QStringLiteral("insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, "
                                "fi_OrgUnitKey) select ?, ?, 's', 'n', 1, ou_Key from _WOrgUnits"),
                 {DbValue(n), DbValue(n)});
  for (int m = 1; m <= kWmrMonths; ++m)
    conn.execute(QStringLiteral("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
                                "select ?, min(u_Num), ?, 'run' from _Users"),
                 {DbValue::fromDateTime(Now()), DbValue(m)});
  conn.execute(QStringLiteral("insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, "
                              "mi_DateTime, mi_IsClear, %1) select ml_Key, fi_Key, fi_Dept, fi_OrgUnitKey, ml_Month, "
                              "ml_DateTime, 0, %2 from _WFixInf, _WMainLog")
                   .arg(cols.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
  conn.execute(QStringLiteral("insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) "
                              "select ?, min(u_Num), 12, 'bp' from _Users"),
               {DbValue::fromDateTime(Now())});
  conn.execute(
      QStringLiteral("insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, "
                     "bpi_Month) select bpl_Key, mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month from "
                     "_WMainInf, _WBPLog where mi_Month = bpl_Month and mi_Key % 10 = 0"));
  conn.execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_DetDfm) values (?, 1, 'list', ?)"),
               {DbValue(WMainRepFormKind),
                DbValue(QStringLiteral("object Det: TZfdFrame\n  Width = 600\n  Height = 300\n  object dbg_Stored: "
                                       "TZfdDBGrid\n    Left = 0\n    Top = 0\n    Width = 600\n    Height = 300\n"
                                       "    Align = alClient\n    DataSetDef = WDDMstDSD\n    Columns = <\n"
                                       "      item\n        _FieldName = 'fi_Num'\n      end\n      item\n"
                                       "        _FieldName = 'mi_Month'\n      end\n      item\n"
                                       "        _FieldName = 'mi_MA2001'\n      end>\n  end\nend\n"))});
  conn.commit();
  conn.execute(QStringLiteral("analyze"));
  return conn.scalar(QStringLiteral("select max(fd_Num) from _FormDef")).toInt();
}

// The persons by the months of the range, each with his record of the
// month through the index on (mi_FixKey, mi_Month), and its back-pay count.
constexpr char kWmrFrom[] =
    "_WFixInf inner join (select 1 as wm_Month union all select 2 union all select 3 union all select 4 union all "
    "select 5 union all select 6 union all select 7 union all select 8 union all select 9 union all select 10 "
    "union all select 11 union all select 12) WMonths on 1 = 1 left outer join _WMainInf on (mi_FixKey = fi_Key) and "
    "(mi_Month = wm_Month) left outer join (select bpi_MainKey as BPMK, count(bpi_Key) as mi_BPInfCount from _WBPInf "
    "group by bpi_MainKey) _BPICNT on BPMK = mi_Key";

// The columns of the report's dataset that the bare select can name.
QStringList wmrColumns(DbConnection& c, TDataSet& ds) {
  QStringList out;
  for (int i = 0; i < ds.Fields().Count(); ++i) {
    TField* f = ds.Fields()[i];
    if (f->FieldKind != TFieldKind::fkData)
      continue;
    try {
      c.query(QStringLiteral("select %1 from %2 where 1 = 0").arg(f->FieldName, QLatin1String(kWmrFrom)));
      out << f->FieldName;
    } catch (const Exception&) {
    }
  }
  return out;
}

bool wmrRunOn(DbBackend backend, int persons) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return true;
  const QString name = DbTesting::backendName(backend);
  DbTesting::TestDatabase db(*cfg);
  int form = 0;
  {
    auto seed = db.open();
    seed->setCommandTimeout(0);
    form = wmrSeed(*seed, persons);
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
  if (!app->IsLoggedIn() || WCltFieldMngrs().Main.Count() != kWmrFields) {
    std::fprintf(stderr, "no payroll session\n");
    app->Free();
    return false;
  }
  int rows = 0;
  QStringList columns;
  auto report = [&] {
    auto* f = Create<TWMainRepCDSFrame>(wmrmMain);
    TWMainRepParams* p = f->GetMainRepParams();
    p->Month = 1;
    p->EndMonth = kWmrMonths;
    p->ZfdNum = form;
    if (!f->PrepareReport(false))
      std::fprintf(stderr, "the report did not open\n");
    rows = f->DynCDS->RecordCount();
    if (columns.isEmpty())
      columns = wmrColumns(*conn, *f->DynCDS);
    f->Free();
  };
  // The warm-up catches the report's own statement over the salary records
  // (the longest one), run bare below with every cell read: the floor of
  // what the report asks of the database.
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
    std::fprintf(stderr, "the report's statement over the salary records was not seen\n");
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
  const QString bare = QStringLiteral("select %1 from %2 where coalesce(mi_IsClear, 1) = 0 order by wm_Month, fi_Num")
                           .arg(columns.join(QStringLiteral(", ")), QLatin1String(kWmrFrom));
  const TAlternatedTimes t = AlternatedTimesOf(1, 5, report, [&] {
    conn->beginTransaction(DbTransactionMode::ReadOnly);
    auto cur = conn->query(bare);
    bareRows = 0;
    while (cur->next())
      ++bareRows;
    cur.reset();
    conn->rollback();
  });
  const TAlternatedTimes st = AlternatedTimesOf(1, 5, report, statement);
  app->LogoutCurrent();
  app->Free();
  if (rows != persons * kWmrMonths || bareRows != rows) {
    std::fprintf(stderr, "the report shows %d rows, the bare select %d, of %d\n", rows, bareRows, persons * kWmrMonths);
    return false;
  }
  std::printf(
      "%-10s main report of months 1 to %d, %d rows: %.1f ms; bare select of its %d columns %.1f ms; ratio %.2f "
      "(goal 1.50); medians of 5\n",
      qPrintable(name), kWmrMonths, rows, Median(t.First), int(columns.size()), Median(t.Second), t.MedianRatio());
  std::printf(
      "%-10s   the report's own statement bare, every cell read: %.1f ms (%d rows, %d cells): the floor %.2f "
      "times the bare select; the report %.2f times its statement\n",
      qPrintable(name), Median(st.Second), statementRows, statementCells, Median(st.Second) / Median(t.Second),
      st.MedianRatio());
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) { return RunWScreenBench(argc, argv, wmrRunOn); }
