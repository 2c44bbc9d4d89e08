// The rows before the range of a goods report over every goods item: a year
// of 200,000 inventory lines over 20,000 goods, the report starting in the
// middle of the year. One statement grouped by goods against the bare
// grouped sum of the same lines (goal: within 1.3 times), and a sample of
// the statements of one goods item each, whose sum over every item is what
// a statement per master would cost. Each figure is the median of several
// runs after a warm-up. Then the running remainders of the goods cards of
// a hundredth of the goods and of a tenth, whose time per row should not
// grow.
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
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLinesPerSheet = 50, kWarmUps = 1, kRuns = 5, kSampled = 20;
constexpr int kYearStart = 45000;

void seed(DbConnection& c, int lines, int goods) {
  const int sheets = lines / kLinesPerSheet;
  const int timeout = c.commandTimeout();
  c.setCommandTimeout(0);
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)"));
  c.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'u')"));
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  const QString series =
      QStringLiteral("with recursive n(x) as (select cast(0 as integer) union all select x + 1 from n where x < %1) ");
  c.execute(series.arg(goods - 1) +
            QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) select "
                           "cast(100000 + x as varchar(10)), 'm', (select max(ut_Num) from _Units), (select "
                           "max(mfp_Key) from _MatFinPats) from n"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
  c.execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name) values (1, 'k')"));
  // The sheets spread over the year, a day's dates written as the stored
  // form of either backend.
  for (int i = 0; i < sheets; ++i)
    c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, art_State) "
                             "values (?, ?, ?, (select min(dpt_Num) from _Depts), 2, 1)"),
              {DbValue(i + 1), DbValue(i + 1), DbValue::fromDateTime(kYearStart + i % 365)});
  const int firstArt = int(c.scalar(QStringLiteral("select min(art_Key) from _Arts")).toInt64());
  const int firstMat = int(c.scalar(QStringLiteral("select min(mat_Key) from _Mats")).toInt64());
  c.execute(
      QStringLiteral("insert into _InvArts (iart_InvArtKindKey, iart_StockKey, iart_InvCenterKey, iart_ArtKey, "
                     "iart_Series, iart_Num) select (select min(iak_Key) from _InvArtKinds), (select min(st_Key) "
                     "from _Stocks), (select min(ic_Key) from _InvCenters), art_Key, 1, art_Num from _Arts"));
  c.execute(series.arg(lines - 1) +
            QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_InvKind, tr_OrgArtKey) "
                           "select %1 + x / %2, (select min(acc_Key) from _Accs), x % %2, 10000 + x, 1, %1 + x / %2 "
                           "from n order by x")
                .arg(firstArt)
                .arg(kLinesPerSheet));
  c.execute(
      QStringLiteral(
          "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
          "itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind) select tr_Key, tr_ArtKey, art_Date, "
          "tr_Order, 0, %1 + (tr_Key % %2), (select min(st_Key) from _Stocks), (select min(ic_Key) from "
          "_InvCenters), 30000, tr_Deb, 1 from _Transes inner join _Arts on art_Key = tr_ArtKey where tr_InvKind = "
          "1 order by tr_Key")
          .arg(firstMat)
          .arg(goods));
  c.commit();
  if (c.backend() == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  c.setCommandTimeout(timeout);
}

struct TFigures {
  double Grouped = 0, Bare = 0, One = 0;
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
  auto statement = [&](const QString& link, const QString& group) {
    TDataSetDef* copy = RequireInvCommonDD().dsd_InvTransesComplete->NewDataSetDef(nullptr);
    copy->Assign(RequireInvCommonDD().dsd_InvTransesComplete);
    const QString sql = THistoryRecCalcer::BeforeRangeSQL(p, nullptr, copy, link, true, group);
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
        "rows), bare grouped sum %8.1f ms (%d rows), ratio %.2f (goal: at most 1.3); one item's statement %.1f ms, "
        "times %d items %.0f ms; remainders of %d rows %.1f ms, of %d rows %.1f ms, per row ratio %.2f (goal: "
        "linear, about 1)\n",
        qPrintable(DbTesting::backendName(b)), goods, lines, kRuns, f.Grouped, f.Rows, f.Bare, f.BareRows,
        f.Grouped / f.Bare, f.One, goods, f.One * goods, f.RemSmallRows, f.RemSmall, f.RemLargeRows, f.RemLarge,
        f.RemSmallRows && f.RemSmall > 0 ? (f.RemLarge / f.RemLargeRows) / (f.RemSmall / f.RemSmallRows) : 0.0);
    std::fflush(stdout);
  }
  return 0;
}
