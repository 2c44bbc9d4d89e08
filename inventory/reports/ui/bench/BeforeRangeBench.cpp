// The rows before the range of a goods report over every goods item: a year
// of 200,000 inventory lines over 20,000 goods, the report starting in the
// middle of the year. One statement grouped by goods against the bare
// grouped sum of the same lines (goal: within 1.3 times), and a sample of
// the statements of one goods item each, whose sum over every item is what
// a statement per master would cost. Each figure is the median of several
// runs after a warm-up. Then the running remainders of the goods cards of
// a hundredth of the goods and of a tenth, whose time per row should not
// grow. Also the statement the print sends, its masters' keys a statement
// of their own, and the bare sum over the joins the statement reads.
// Usage: inventory_reports_ui_bench_BeforeRangeBench [lines] [goods]
// (default 200000 20000). PostgreSQL runs when VIVUR_PG_HOST names a server.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/ui/AccountsModules.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/reports/ui/InvTransMDCalcers.h"
#include "inventory/reports/ui/InvTransRepDD_DM.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "inventory/reports/ui/bench/InvRepBenchSeed.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUps = 1, kRuns = 5, kSampled = 20;
using invrepbench::kYearStart;
using invrepbench::seed;

struct TFigures {
  double Grouped = 0, Bare = 0, One = 0, Floor = 0, Keyed = 0, Joined = 0, Twelve = 0;
  int Rows = 0, BareRows = 0;
  // The remainders of the goods cards of a hundredth of the goods and of a
  // tenth.
  double RemSmall = 0, RemLarge = 0;
  int RemSmallRows = 0, RemLargeRows = 0;
};

// The remainders of the cards of the first `count` goods: the cards read,
// then the calculator timed alone.
double remainders(TAccCltApp* app, const QStringList& keys, int count, int& rows) {
  TInvTransRepDD_DM& dm = RequireInvTransRepDD();
  TDynamicCDS ds;
  ds.SetDataDef(dm.dd_MatTranses);
  ds.ProviderName = QString::fromLatin1(TheDSPName);
  ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  ds.Host = app;
  ds.GetDataSetDef()->WhereClause = QStringLiteral("mat_Key <= %1").arg(keys[count - 1]);
  TDataSetDef* lines = ds.GetDataSetDef(dm.dsd_MTTranses);
  TInvTransParams plain;
  plain.AddJoins(lines, false);
  lines->WhereClause = QStringLiteral("(tr_InvKind = 1) and (itr_MatKey = :mat_Key)");
  for (QString n : {QStringLiteral("itr_DebRemAmount"), QStringLiteral("itr_DebRemPrice")})
    lines->UseField(n, nullptr, QString());
  ds.OpenOrCreate();
  auto* field = dynamic_cast<TDataSetField*>(ds.FindField(dm.dsd_MTTranses->DSName));
  TClientDataSet* nestedRows = field ? field->NestedDataSet() : nullptr;
  if (!nestedRows)
    return 0;
  TInvAggedTransParams p;
  TInvTransMDCalcParams cp{&p, [](TDataSet*) { return true; }};
  rows = 0;
  for (ds.First(); !ds.Eof(); ds.Next())
    rows += nestedRows->RecordCount();
  const auto t0 = std::chrono::steady_clock::now();
  TRemFieldsCalcer::Execute(cp, &ds, nullptr, nestedRows);
  return MsSince(t0);
}

TFigures measure(const DbServerConfig& cfg, int lines, int goods) {
  TBenchApp bench(cfg);
  seed(bench.Conn(), lines, goods);
  QStringList keys;
  {
    auto cur = bench.Conn().query(QStringLiteral("select mat_Key from _Mats order by mat_Key"));
    while (cur->next())
      keys << QString::number(cur->value(0).toInt());
  }
  TAccCltApp* app = bench.Login();
  TDynamicCDS host;
  host.SetDataDef(RequireInvTransRepDD().dd_MatTranses);
  host.ProviderName = QString::fromLatin1(TheDSPName);
  host.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  host.Host = app;
  TInvAggedTransParams p;
  p.AllDepts = true;
  p.SingleFY = false;
  p.ProcessOpenning = false;
  p.HideNoRemains = p.HideSolds = false;
  p.MergeRets = p.MergeAdjPrices = p.MergeAdjAmounts = p.UseArtRangeInDiffs = false;
  p.EstPriceCtrl = 15;
  p.StDate = kYearStart + 183;
  // The statement, and the joins it reads the lines through.
  QString joins;
  auto statement = [&](const QString& link, const QString& group) {
    TDataSetDef* copy = RequireInvCommonDD().dsd_InvTransesComplete->NewDataSetDef(nullptr);
    copy->Assign(RequireInvCommonDD().dsd_InvTransesComplete);
    const QString sql = THistoryRecCalcer::BeforeRangeSQL(p, nullptr, copy, link, true, group);
    joins = copy->GetFromClause();
    copy->Free();
    return sql;
  };
  const QStringList amounts = {"DebAmount", "CreAmount", "DebPrice", "CrePrice", "DebSUAmount", "CreSUAmount",
                               "DebInHand", "CreInHand", "DebInDev", "CreInDev", "RcvInDev",    "ExtInDev"};
  const QString grouped = statement(QStringLiteral("itr_MatKey in (%1)").arg(keys.join(QStringLiteral(", "))),
                                    QStringLiteral("itr_MatKey"));
  const QString bare = QStringLiteral(
                           "select MstKey = itr_MatKey, EffUnit = mat_Unit, DebAmount = Sum(itr_Amount), DebPrice = "
                           "Sum(itr_Price) from _InvTranses inner join _Arts on art_Key = itr_ArtKey inner join _Mats "
                           "on mat_Key = itr_MatKey where art_Date < %1 group by itr_MatKey, mat_Unit")
                           .arg(TVivURParams::SqlDate(p.StDate));
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_SQL"))
    std::printf("%s\n", qPrintable(QString(grouped).replace(QRegularExpression(QStringLiteral("in \\([0-9, ]+\\)")),
                                                            QStringLiteral("in (...)"))));
  TFigures f;
  TClientDataSet a, b;
  const auto t = MedianTimesOf(
      kWarmUps, kRuns, [&] { host.ExecStaticSQL(grouped, &a, nullptr, amounts); },
      [&] {
        host.ExecStaticSQL(bare, &b, nullptr, {QStringLiteral("DebAmount"), QStringLiteral("DebPrice")});
      });
  f.Grouped = t.first;
  f.Bare = t.second;
  f.Rows = a.RecordCount();
  f.BareRows = b.RecordCount();
  // The floor: the same statement over the same lines without the list of
  // the masters' keys (every goods item is a master here), measured the
  // same way: the sums the before-range row is made of, over the joins
  // they read.
  const QString unlinked = statement(QStringLiteral("(1 = 1)"), QStringLiteral("itr_MatKey"));
  TClientDataSet u;
  f.Floor = MedianTimesOf(
                kWarmUps, kRuns, [&] { host.ExecStaticSQL(unlinked, &u, nullptr, amounts); }, [] {})
                .first;
  if (u.RecordCount() != f.Rows)
    std::printf("the statement without the keys gives %d rows, with them %d\n", u.RecordCount(), f.Rows);
  // The print's statement: the keys of its masters as the statement of
  // the goods it goes through (every operational item here).
  const QString keyed = statement(QStringLiteral("itr_MatKey in (select mat_Key from _Mats where (mat_CDC = 0))"),
                                  QStringLiteral("itr_MatKey"));
  // The bare grouped sum over the joins the statement reads: what the
  // twelve sums add to the joins the lines' amounts need.
  const QString joined = QStringLiteral(
                             "select MstKey = itr_MatKey, EffUnit = mat_Unit, DebAmount = Sum(itr_Amount), DebPrice = "
                             "Sum(itr_Price) %1 where art_Date < %2 group by itr_MatKey, mat_Unit")
                             .arg(joins, TVivURParams::SqlDate(p.StDate));
  // The floor of the twelve sums: twelve sums of the columns the amounts
  // are worked out from, over the same joins and lines, grouped the same
  // way; what the statement adds to it is its amounts' expressions.
  const QStringList inputs = {"itr_Amount",           "itr_Price",           "tr_Deb",           "tr_Cre",
                              "itr_DiffAmount",       "itr_DiffRetAmount",   "itr_DiffAdjAmount", "itr_DiffPrice",
                              "itr_DiffInHandDebPos", "itr_DiffInDevDebPos", "itr_PriceChanges", "itr_DiffEstPrice"};
  QString twelveSums;
  for (int i = 0; i < inputs.size(); ++i)
    twelveSums += QStringLiteral(", %1 = Sum(%2)").arg(amounts[i], inputs[i]);
  const QString twelve = QStringLiteral("select MstKey = itr_MatKey, EffUnit = mat_Unit%1 %2 where art_Date < %3 group by "
                                        "itr_MatKey, mat_Unit")
                             .arg(twelveSums, joins, TVivURParams::SqlDate(p.StDate));
  TClientDataSet w;
  f.Twelve = MedianTimesOf(
                 kWarmUps, kRuns, [&] { host.ExecStaticSQL(twelve, &w, nullptr, amounts); }, [] {})
                 .first;
  if (w.RecordCount() != f.BareRows)
    std::printf("the twelve sums over the joins give %d rows, the bare sum %d\n", w.RecordCount(), f.BareRows);
  TClientDataSet k, j;
  const auto kj = MedianTimesOf(
      kWarmUps, kRuns, [&] { host.ExecStaticSQL(keyed, &k, nullptr, amounts); },
      [&] {
        host.ExecStaticSQL(joined, &j, nullptr, {QStringLiteral("DebAmount"), QStringLiteral("DebPrice")});
      });
  f.Keyed = kj.first;
  f.Joined = kj.second;
  if (k.RecordCount() != f.Rows || j.RecordCount() != f.BareRows)
    std::printf("the keyed statement gives %d rows, the sum over the joins %d\n", k.RecordCount(), j.RecordCount());
  // A sample of the statements of one item each.
  std::vector<double> one;
  for (int i = 0; i < kSampled; ++i) {
    const QString sql = statement(QStringLiteral("itr_MatKey = %1").arg(keys[i * (keys.size() / kSampled)]), QString());
    const auto t0 = std::chrono::steady_clock::now();
    TClientDataSet c;
    host.ExecStaticSQL(sql, &c, nullptr, amounts);
    one.push_back(MsSince(t0));
  }
  f.One = Median(one);
  f.RemSmall = remainders(app, keys, std::max(1, goods / 100), f.RemSmallRows);
  f.RemLarge = remainders(app, keys, std::max(1, goods / 10), f.RemLargeRows);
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
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const TFigures f = measure(*cfg, lines, goods);
    std::printf(
        "%-10s rows before the range of %d goods over %d lines (median of %d): one grouped statement %8.1f ms (%d "
        "rows), bare grouped sum %8.1f ms (%d rows), ratio %.2f (goal: at most 1.3); floor, the statement without "
        "the keys' list, %8.1f ms, ratio to it %.2f; the print's statement keyed by its masters' statement %8.1f ms, "
        "ratio %.2f; the bare grouped sum over the statement's joins %8.1f ms, ratio %.2f; the twelve sums of the "
        "amounts' columns over them (the floor of the twelve sums) %8.1f ms, ratio %.2f, the statement to it %.2f; one "
        "item's statement %.1f "
        "ms, "
        "times %d items %.0f ms; remainders of %d rows %.1f ms, of %d rows %.1f ms, per row ratio %.2f (goal: "
        "linear, about 1)\n",
        qPrintable(DbTesting::backendName(b)), goods, lines, kRuns, f.Grouped, f.Rows, f.Bare, f.BareRows,
        f.Grouped / f.Bare, f.Floor, f.Grouped / f.Floor, f.Keyed, f.Keyed / f.Bare, f.Joined, f.Joined / f.Bare, f.Twelve, f.Twelve / f.Bare, f.Grouped / f.Twelve, f.One,
        goods, f.One * goods, f.RemSmallRows, f.RemSmall, f.RemLargeRows, f.RemLarge,
        f.RemSmallRows && f.RemSmall > 0 ? (f.RemLarge / f.RemLargeRows) / (f.RemSmall / f.RemSmallRows) : 0.0);
    std::fflush(stdout);
  }
  return 0;
}
