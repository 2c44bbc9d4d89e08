// The goods-request balance over a year of 100,000 request lines over
// 10,000 goods, each line taken over by one inventory line: the goods rows
// by unit with their requested, delivered, not delivered, invoiced and
// not invoiced amounts, read from the server into the report's dataset,
// against the bare GROUP BY of the same request lines with their
// delivered sums (goal: within 1.3 times). Each figure is the median of
// several runs after a warm-up.
// Usage: inventory_reports_ui_bench_PreBalBench [lines] [goods]
// (default 100000 10000). PostgreSQL runs when VIVUR_PG_HOST names a server.
#include "platform/db/DbStatementWatch.h"
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/ui/AccountsModules.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/reports/ui/InvBalDD_DM.h"
#include "inventory/reports/ui/InvTransRepDD_DM.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "inventory/reports/ui/bench/InvRepBenchSeed.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 5;

// The request sheets of the year, fifty lines a sheet, each line of the
// goods its inventory line names and taken over by it.
void seedRequests(DbConnection& c, int lines) {
  const int timeout = c.commandTimeout();
  c.setCommandTimeout(0);
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'k')"));
  const int sheets = lines / invrepbench::kLinesPerSheet;
  for (int i = 0; i < sheets; ++i)
    c.execute(QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, "
                             "ipart_Dept) values ((select min(ipak_Key) from _InvPreArtKinds), 1, ?, ?, (select "
                             "min(dpt_Num) from _Depts))"),
              {DbValue(i + 1), DbValue::fromDateTime(invrepbench::kYearStart + i % 365)});
  const int firstSheet = int(c.scalar(QStringLiteral("select min(ipart_Key) from _InvPreArts")).toInt64());
  c.execute(QStringLiteral("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, "
                           "iptr_Amount, iptr_Inserter, iptr_Confirmed) select %1 + (itr_Key - m.k) / %2, 6, "
                           "(itr_Key - m.k) % %2, itr_MatKey, 50000, (select min(u_Num) from _Users), 0 from "
                           "_InvTranses, (select min(itr_Key) as k from _InvTranses) m where itr_Key - m.k < %3 order "
                           "by itr_Key")
                .arg(firstSheet)
                .arg(invrepbench::kLinesPerSheet)
                .arg(lines));
  c.execute(QStringLiteral("update _InvTranses set itr_InvPreTransKey = itr_Key - (select min(itr_Key) from "
                           "_InvTranses) + (select min(iptr_Key) from _InvPreTranses) where itr_Key - (select "
                           "min(itr_Key) from _InvTranses) < %1")
                .arg(lines));
  c.commit();
  if (c.backend() == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  c.setCommandTimeout(timeout);
}

// The report read as the screen reads it; its row count.
int readReport(TAccCltApp* app) {
  TInvPreBalParams p(ipbkMat);
  p.AllDepts = true;
  p.SingleFY = false;
  p.StDate = invrepbench::kYearStart + 183;
  p.States = InvPreAllStates;
  p.ReservedCtrl = p.ConfirmedCtrl = 3;
  p.HasRemain = p.NotInvoiced = p.LineIncQrtArts = false;
  TDynamicCDS ds;
  ds.SetDataDef(RequireInvBalDD().dd_MatPreBal);
  ds.ProviderName = QString::fromLatin1(TheDSPName);
  ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  ds.Host = app;
  TDataSetDef* d = ds.GetDataSetDef();
  for (const char* name : {"mat_Code", "mat_Name", "bip_UnitCode", "bip_Amount", "bip_MAmount", "bip_MRemain",
                           "bip_FcAmount", "bip_FcRemain"}) {
    QString n = QString::fromLatin1(name);
    d->UseField(n, nullptr, QString());
  }
  p.BuildPreBalanceQuery(d, nullptr);
  QString where;
  p.BuildMasterWhere(where);
  d->WhereClause = where;
  ds.OpenOrCreate();
  return ds.RecordCount();
}

// A statement run on the benchmark's own connection, every cell of its rows
// read: what the database alone takes. Its row count.
int runAlone(DbConnection& c, const QString& sql, const QVector<DbValue>& values) {
  auto cur = c.query(sql, values);
  const int columns = cur->fieldCount();
  int rows = 0;
  while (cur->next()) {
    ++rows;
    for (int i = 0; i < columns; ++i)
      (void)cur->value(i);
  }
  return rows;
}

struct TFigures {
  double Report = 0, Bare = 0, ReportAlone = 0, BareAlone = 0;
  int Rows = 0, BareRows = 0;
};

TFigures measure(const DbServerConfig& cfg, int lines, int goods) {
  TBenchApp bench(cfg);
  invrepbench::seed(bench.Conn(), lines, goods);
  seedRequests(bench.Conn(), lines);
  TAccCltApp* app = bench.Login();
  TDynamicCDS host;
  host.SetDataDef(RequireInvBalDD().dd_MatPreBal);
  host.ProviderName = QString::fromLatin1(TheDSPName);
  host.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  host.Host = app;
  const QString bare = QStringLiteral(
      "select MatKey = iptr_MatKey, EffUnit = mat_Unit, Amount = Sum(iptr_Amount), MAmount = Sum(PAmount) from "
      "_InvPreTranses inner join _InvPreArts on ipart_Key = iptr_InvPreArtKey inner join _Mats on mat_Key = "
      "iptr_MatKey left outer join (select PKey = itr_InvPreTransKey, PAmount = Sum(itr_Amount) from _InvTranses "
      "where itr_InvPreTransKey is not null group by itr_InvPreTransKey) P on PKey = iptr_Key group by iptr_MatKey, "
      "mat_Unit");
  TFigures f;
  TClientDataSet b;
  const auto t = MedianTimesOf(
      kWarmUps, kRuns, [&] { f.Rows = readReport(app); },
      [&] {
        host.ExecStaticSQL(bare, &b, nullptr, {QStringLiteral("Amount"), QStringLiteral("MAmount")});
      });
  f.Report = t.first;
  f.Bare = t.second;
  f.BareRows = b.RecordCount();
  // The floor: the two statements as the server ran them, each alone on
  // the database.
  QString reportSql, bareSql;
  QVector<DbValue> reportValues, bareValues;
  SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) {
    // The server's look at a static statement's columns reads no row.
    if (sql.endsWith(QLatin1String(" limit 0")))
      return;
    if (sql.contains(QLatin1String("_TSL")) && sql.size() > reportSql.size()) {
      reportSql = sql;
      reportValues = values;
    } else if (sql.contains(QLatin1String("PAmount")) && sql.size() > bareSql.size()) {
      bareSql = sql;
      bareValues = values;
    }
  });
  readReport(app);
  host.ExecStaticSQL(bare, &b, nullptr, {QStringLiteral("Amount"), QStringLiteral("MAmount")});
  SetDbStatementWatch({});
  if (reportSql.isEmpty() || bareSql.isEmpty())
    throw Exception(QStringLiteral("the report's statement was not seen"));
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_SQL"))
    std::printf("%s\n%s\n", qPrintable(reportSql), qPrintable(bareSql));
  int aloneRows = 0;
  const auto a = MedianTimesOf(
      kWarmUps, kRuns, [&] { aloneRows = runAlone(bench.Conn(), reportSql, reportValues); },
      [&] { runAlone(bench.Conn(), bareSql, bareValues); });
  f.ReportAlone = a.first;
  f.BareAlone = a.second;
  if (aloneRows != f.Rows)
    std::printf("the report's statement alone gives %d rows, the report %d\n", aloneRows, f.Rows);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int goods = argc > 2 ? std::atoi(argv[2]) : 10000;
  ServerSchema::registerFunctions();
  RegisterAccountsDDModules();
  RegisterInvBaseDDModules();
  RegisterInvTransRepDDModule();
  RegisterInvBalDDModule();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const TFigures f = measure(*cfg, lines, goods);
    std::printf(
        "%-10s goods-request balance of %d goods over %d request lines (median of %d): by unit %8.1f ms (%d rows), "
        "bare grouped sum %8.1f ms (%d rows), ratio %.2f (goal: at most 1.3)\n",
        qPrintable(DbTesting::backendName(b)), goods, lines, kRuns, f.Report, f.Rows, f.Bare, f.BareRows,
        f.Report / f.Bare);
    std::printf(
        "%-10s   floor, each statement alone on the database: the report's %8.1f ms, the bare grouped sum's %8.1f "
        "ms, ratio %.2f; the road adds %.1f ms to the report, %.1f ms to the bare sum\n",
        qPrintable(DbTesting::backendName(b)), f.ReportAlone, f.BareAlone, f.ReportAlone / f.BareAlone,
        f.Report - f.ReportAlone, f.Bare - f.BareAlone);
    std::fflush(stdout);
  }
  return 0;
}
