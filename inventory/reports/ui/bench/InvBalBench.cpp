// The inventory balance over a year of 200,000 inventory lines over 20,000
// goods: the goods balance with its amounts by unit and three designed
// columns (the whole, during the period, before it), read from the server
// into its dataset, against the bare GROUP BY of the same lines by goods
// and unit (goal: within 1.3 times); and the balance of the goods of level
// 2 (two hundred groups over the goods, each row summing its goods by their
// code range) against the same bare sum (goal: within 1.5 times). Each
// figure is the median of several runs after a warm-up; the grid's painting
// is not part of it.
// Usage: inventory_reports_ui_bench_InvBalBench [lines] [goods]
// (default 200000 20000). PostgreSQL runs when VIVUR_PG_HOST names a server.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/ui/AccountsModules.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/reports/ui/InvBalDD_DM.h"
#include "inventory/reports/ui/InvBalParams.h"
#include "inventory/reports/ui/InvTransRepDD_DM.h"
#include "inventory/reports/ui/bench/InvRepBenchSeed.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 5, kGroups = 200;

// Two hundred groups of level 2 under one root, the goods a level below
// them, each group's code the first four digits of its goods' codes.
void makeTree(DbConnection& c) {
  c.beginTransaction();
  c.execute(QStringLiteral("update _Mats set mat_Level = 3"));
  c.execute(
      QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_Level, mat_CDC) "
                     "select '1', 'root', max(mat_Unit), max(mat_FinPatKey), 1, 1 from _Mats"));
  for (int g = 0; g < kGroups; ++g)
    c.execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_Level, mat_CDC) "
                             "select ?, 'group', max(mat_Unit), max(mat_FinPatKey), 2, 1 from _Mats"),
              {DbValue(QString::number(1000 + g))});
  c.commit();
  if (c.backend() == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
}

void restrictNothing(TInvBalParams& p) {
  p.AllDepts = true;
  p.SingleFY = false;
  p.ProcessOpenning = false;
  p.TInvTransParams::HideNoRemains = false;
  p.HideSolds = false;
  p.MergeRets = p.MergeAdjPrices = p.MergeAdjAmounts = p.UseArtRangeInDiffs = false;
  p.EstPriceCtrl = 15;
  p.GroupByUnit = true;
  p.HideNoRemains = false;
  p.ActivityCtrl = p.CritCtrl = 0;
  p.StDate = invrepbench::kYearStart + 183;
}

// The balance read as the report reads it; its row count.
int readBalance(TAccCltApp* app, bool byLevel) {
  TInvBalParams p(ibkMat);
  restrictNothing(p);
  if (byLevel) {
    p.MatLevelMode = 1;
    p.MatLevel = 2;
    p.MatIPL = false;
  }
  TDynamicCDS ds;
  ds.SetDataDef(RequireInvBalDD().dd_MatBal);
  ds.ProviderName = QString::fromLatin1(TheDSPName);
  ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  ds.Host = app;
  TDataSetDef* d = ds.GetDataSetDef();
  d->OnUseField = [&p](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                       bool& changed) { p.UseField(name, sql, xml, changed); };
  for (const char* name : {"mat_Code", "mat_Name", "bal_UnitCode", "bal_DebAmount", "bal_CreAmount", "bal_DebPosAmount",
                           "bal_DebPrice", "bal_CrePrice", "bal_DebPosPrice"}) {
    QString n = QString::fromLatin1(name);
    d->UseField(n, nullptr, QString());
  }
  const std::pair<const char*, const char*> designed[] = {
      {"bal_DebAmountPat", "<_VQXML Category=\"0\" CondsActive=\"1\"/>"},
      {"bal_DebPricePat", "<_VQXML Category=\"1\" CondsActive=\"1\"/>"},
      {"bal_DebPosAmountPat", "<_VQXML Category=\"2\"/>"}};
  for (const auto& [name, xml] : designed) {
    QString n = QString::fromLatin1(name);
    d->UseField(n, nullptr, QString::fromLatin1(xml));
  }
  p.BuildBalanceQuery(d, nullptr);
  QString where, having;
  p.BuildMasterWhere(where);
  p.BuildHaving(having);
  d->WhereClause = where;
  d->HavingClause = having;
  ds.OpenOrCreate();
  return ds.RecordCount();
}

struct TFigures {
  double Balance = 0, Level = 0, Bare = 0;
  int Rows = 0, LevelRows = 0, BareRows = 0;
};

TFigures measure(const DbServerConfig& cfg, int lines, int goods) {
  TBenchApp bench(cfg);
  invrepbench::seed(bench.Conn(), lines, goods);
  makeTree(bench.Conn());
  TAccCltApp* app = bench.Login();
  TDynamicCDS host;
  host.SetDataDef(RequireInvBalDD().dd_MatBal);
  host.ProviderName = QString::fromLatin1(TheDSPName);
  host.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  host.Host = app;
  const QString bare = QStringLiteral(
      "select MatKey = itr_MatKey, EffUnit = mat_Unit, DebAmount = Sum(itr_Amount), DebPrice = Sum(itr_Price) from "
      "_InvTranses inner join _Arts on art_Key = itr_ArtKey inner join _Mats on mat_Key = itr_MatKey group by "
      "itr_MatKey, mat_Unit");
  TFigures f;
  TClientDataSet b;
  const auto t = MedianTimesOf(
      kWarmUps, kRuns, [&] { f.Rows = readBalance(app, false); },
      [&] {
        host.ExecStaticSQL(bare, &b, nullptr, {QStringLiteral("DebAmount"), QStringLiteral("DebPrice")});
      });
  f.Balance = t.first;
  f.Bare = t.second;
  f.BareRows = b.RecordCount();
  const auto l = MedianTimesOf(
      kWarmUps, kRuns, [&] { f.LevelRows = readBalance(app, true); }, [] {});
  f.Level = l.first;
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int goods = argc > 2 ? std::atoi(argv[2]) : 20000;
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
        "%-10s inventory balance of %d goods over %d lines (median of %d): by unit with three designed columns "
        "%8.1f ms (%d rows), bare grouped sum %8.1f ms (%d rows), ratio %.2f (goal: at most 1.3); level 2 %8.1f ms "
        "(%d rows), ratio %.2f (goal: at most 1.5)\n",
        qPrintable(DbTesting::backendName(b)), goods, lines, kRuns, f.Balance, f.Rows, f.Bare, f.BareRows,
        f.Balance / f.Bare, f.Level, f.LevelRows, f.Level / f.Bare);
    std::fflush(stdout);
  }
  return 0;
}
