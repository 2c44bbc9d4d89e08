// The inventory balance over a year of 200,000 inventory lines over 20,000
// goods: the goods balance with its amounts by unit and three designed
// columns (the whole, during the period, before it), read from the server
// into its dataset, against the bare GROUP BY of the same lines by goods
// and unit read the same way (goal: within 1.3 times); and the balance of
// the goods of level 2 (two hundred groups over the goods, each row summing
// its goods by their code) against the same bare sum (goal: within 1.5
// times). Beside it, the same read painted on a grid.
// Beside them, on the benchmark's own connection, each run bare and its
// rows walked: the balance's statements as the server builds and
// translates them, the bare GROUP BY, and the floor: the lines joined to
// what the balance cannot do without (their voucher lines, inventory
// sheets, sheets and goods), their amounts and prices by kind summed by
// goods, unit and the period's part. The floor over the bare GROUP BY is
// what the balance's own joins and sums put under the goal; the read over
// its statement is what the request, the packet and the dataset add.
// Every task runs once a round, in turn, after a warm-up round; each
// figure is the median of the rounds (with their least and most), each
// ratio the median of the rounds' own ratios.
// Usage: inventory_reports_ui_bench_InvBalBench [lines] [goods] [rounds]
// (default 200000 20000 5). PostgreSQL runs when VIVUR_PG_HOST names a server.
// With VIVUR_BENCH_PLANS set, each statement and its plan are printed.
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
#include "platform/db/DbDialect.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/xml/DOMDocument.h"

#include <QApplication>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kWarmUps = 1, kRuns = 5, kGroups = 200;
// The period's first day, from the year's start.
constexpr int kPeriodDay = 183;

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
  p.StDate = invrepbench::kYearStart + kPeriodDay;
}

// A grid on a shown form that a read balance is painted on.
struct TPaintedGrid {
  TForm* Form = Create<TForm>(nullptr);
  TDBGrid* Grid = Create<TDBGrid>(Form);
  TDataSource* Source = Create<TDataSource>(Form);
  TPaintedGrid() {
    Form->SetBiDiMode(bdRightToLeft);
    Form->SetBounds(0, 0, 660, 420);
    Grid->SetParent(Form);
    Grid->SetAlign(alClient);
    Grid->SetDataSource(Source);
    Form->Show();
    ProcessMessages();
  }
  ~TPaintedGrid() { Form->Free(); }
  void Paint(TDataSet* ds) {
    Source->SetDataSet(ds);
    ProcessMessages();
    QPixmap canvas(Grid->size());
    Grid->render(&canvas);
    Source->SetDataSet(nullptr);
  }
};

// The balance read as the report reads it; its row count. `statement`,
// when given, receives the statement the server runs for it on `backend`;
// `grid`, when given, paints it.
int readBalance(TAccCltApp* app, bool byLevel, DbBackend backend = DbBackend::SQLite, QString* statement = nullptr,
                TPaintedGrid* grid = nullptr) {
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
  if (grid)
    grid->Paint(&ds);
  if (statement) {
    TDOMDocument doc;
    if (!doc.loadXML(ds.RuntimeDataDef()->GetXML(false)))
      throw Exception(QStringLiteral("the balance's definition did not read back"));
    TDynamicDSP dsp;
    dsp.SetDialect(DbDialect::forBackend(backend));
    *statement = dsp.BuildStatement(doc.documentElement().selectSingleNode(QStringLiteral("DSD")));
  }
  return ds.RecordCount();
}

// A statement run bare on the connection, inside a read-only transaction
// as the server reads; its rows walked, their number.
int walk(DbConnection& c, const QString& sql, const QVector<DbValue>& params = {}) {
  DbTransaction tr(c, DbTransactionMode::ReadOnly);
  int rows = 0;
  {
    auto cur = c.query(sql, params);
    while (cur->next())
      ++rows;
  }
  tr.commit();
  return rows;
}

// What the balance's statement cannot do without: each line joined to its
// voucher line (the inventory account's amounts, the prices of kinds 43,
// 48 and 51), its inventory sheet, its sheet and its goods, its amounts
// and prices on the side its kind gives, summed by goods, unit and the
// period's part; the period start its one parameter.
const char kFloorSQL[] =
    "select BalKey, EffUnit, BalCur, DebAmount = Sum(DebAmount), CreAmount = Sum(CreAmount), DebPrice = "
    "Sum(DebPrice), CrePrice = Sum(CrePrice) from (select BalKey = itr_MatKey, EffUnit = mat_Unit, BalCur = (case "
    "when art_Date >= ? then 1 else 0 end), DebAmount = (case when zsf_TransKindIsExt(itr_TransKind) = 0 then "
    "itr_Amount else cast(0 as money) end), CreAmount = (case when zsf_TransKindIsExt(itr_TransKind) = 1 then "
    "itr_Amount else cast(0 as money) end), DebPrice = (case when itr_TransKind in (43, 48, 51) then tr_Deb when "
    "zsf_TransKindIsExt(itr_TransKind) = 0 then itr_Price else cast(0 as money) end), CrePrice = (case when "
    "itr_TransKind in (43, 48, 51) then tr_Cre when zsf_TransKindIsExt(itr_TransKind) = 1 then itr_Price else "
    "cast(0 as money) end) from _InvTranses inner join _Transes on tr_Key = itr_TransKey inner join _InvArts on "
    "iart_ArtKey = itr_ArtKey inner join _Arts on art_Key = itr_ArtKey inner join _Mats on mat_Key = itr_MatKey) L "
    "group by BalKey, EffUnit, BalCur";

// The floor with what the balance shows of each row: the same lines and
// sums, grouped once by goods and unit with the period's parts as columns
// (the whole, during the period, before it), and only then joined to the
// goods, their parent and the unit for the codes and names the balance
// lists; the period start its one parameter.
const char kFloorTextsSQL[] =
    "select mat_Key, mat_ParentKey, mat_Num, mat_Code, mat_Level, mat_CDC, mat_Name, mat_Unit, mat_FinPatKey, "
    "mat_SalesFinPatKey, mat_SalesDetKey, EffUnit, ub.ut_Code, PCode, DebAmount, CreAmount, DebPrice, CrePrice, "
    "DebPriceCur, DebPosAmountPre from (select BalKey, EffUnit, DebAmount = Sum(DebAmount), CreAmount = "
    "Sum(CreAmount), DebPrice = Sum(DebPrice), CrePrice = Sum(CrePrice), DebPriceCur = Sum(case when BalCur = 1 then "
    "DebPrice else cast(0 as money) end), DebPosAmountPre = Sum(case when BalCur = 0 then DebAmount - CreAmount else "
    "cast(0 as money) end) from (select BalKey = itr_MatKey, EffUnit = mat_Unit, BalCur = (case when art_Date >= ? "
    "then 1 else 0 end), DebAmount = (case when zsf_TransKindIsExt(itr_TransKind) = 0 then itr_Amount else cast(0 as "
    "money) end), CreAmount = (case when zsf_TransKindIsExt(itr_TransKind) = 1 then itr_Amount else cast(0 as money) "
    "end), DebPrice = (case when itr_TransKind in (43, 48, 51) then tr_Deb when zsf_TransKindIsExt(itr_TransKind) = 0 "
    "then itr_Price else cast(0 as money) end), CrePrice = (case when itr_TransKind in (43, 48, 51) then tr_Cre when "
    "zsf_TransKindIsExt(itr_TransKind) = 1 then itr_Price else cast(0 as money) end) from _InvTranses inner join "
    "_Transes on tr_Key = itr_TransKey inner join _InvArts on iart_ArtKey = itr_ArtKey inner join _Arts on art_Key = "
    "itr_ArtKey inner join _Mats on mat_Key = itr_MatKey) L group by BalKey, EffUnit) G inner join _Mats on mat_Key = "
    "BalKey left outer join (select PKey = mat_Key, PCode = mat_Code from _Mats) P on PKey = mat_ParentKey left outer "
    "join _Units ub on ub.ut_Num = EffUnit";

void printPlan(DbConnection& c, const char* what, const QString& sql, const QVector<DbValue>& params = {}) {
  if (!qEnvironmentVariableIsSet("VIVUR_BENCH_PLANS"))
    return;
  std::printf("  %s:\n    %s\n", what, qPrintable(sql));
  const bool pg = c.backend() == DbBackend::PostgreSQL;
  DbTransaction tr(c, DbTransactionMode::ReadOnly);
  {
    auto cur =
        c.query((pg ? QStringLiteral("EXPLAIN (ANALYZE) ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + sql, params);
    while (cur->next())
      std::printf("    %s\n", qPrintable(pg ? cur->value(0).toString() : cur->value(3).toString()));
  }
  tr.commit();
  std::fflush(stdout);
}

// One timed task's figures over the rounds.
struct TTimes {
  std::vector<double> Ms;
  double Median() const { return ::Median(Ms); }
  double Min() const { return *std::min_element(Ms.begin(), Ms.end()); }
  double Max() const { return *std::max_element(Ms.begin(), Ms.end()); }
};

// The middle of the rounds' own ratios a / b: each round's tasks meet the
// same load.
double medianRatio(const TTimes& a, const TTimes& b) {
  std::vector<double> r;
  for (size_t i = 0; i < a.Ms.size() && i < b.Ms.size(); ++i)
    r.push_back(b.Ms[i] > 0 ? a.Ms[i] / b.Ms[i] : 0);
  return r.empty() ? 0 : Median(r);
}

struct TFigures {
  // Over the server into the dataset; and painted on a grid.
  TTimes Balance, Level, Bare, Painted;
  // Bare on the connection.
  TTimes BalanceSQL, LevelSQL, BareSQL, Floor, FloorTexts;
  int Rows = 0, LevelRows = 0, BareRows = 0, SQLRows = 0, LevelSQLRows = 0, FloorRows = 0, FloorTextsRows = 0;
};

TFigures measure(const DbServerConfig& cfg, DbBackend backend, int lines, int goods, int runs) {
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
  DbConnection& c = bench.Conn();
  const QString bareSQL = DbDialect::forBackend(backend).translate(bare);
  QString balanceSQL, levelSQL;
  readBalance(app, false, backend, &balanceSQL);
  readBalance(app, true, backend, &levelSQL);
  const QString floorSQL = DbDialect::forBackend(backend).translate(QString::fromLatin1(kFloorSQL));
  const QVector<DbValue> floorParams{DbValue::fromDateTime(invrepbench::kYearStart + kPeriodDay)};
  printPlan(c, "bare grouped sum", bareSQL);
  const QString floorTextsSQL = DbDialect::forBackend(backend).translate(QString::fromLatin1(kFloorTextsSQL));
  printPlan(c, "floor", floorSQL, floorParams);
  printPlan(c, "floor with the texts", floorTextsSQL, floorParams);
  printPlan(c, "balance", balanceSQL);
  printPlan(c, "level 2", levelSQL);
  TFigures f;
  TClientDataSet b;
  TPaintedGrid grid;
  // Every task once a round, in turn, so that a load that comes and goes
  // weighs on all of them alike.
  const std::pair<TTimes*, std::function<void()>> tasks[] = {
      {&f.Balance, [&] { f.Rows = readBalance(app, false); }},
      {&f.Painted, [&] { readBalance(app, false, backend, nullptr, &grid); }},
      {&f.Bare,
       [&] {
         host.ExecStaticSQL(bare, &b, nullptr, {QStringLiteral("DebAmount"), QStringLiteral("DebPrice")});
         f.BareRows = b.RecordCount();
       }},
      {&f.Level, [&] { f.LevelRows = readBalance(app, true); }},
      {&f.BalanceSQL, [&] { f.SQLRows = walk(c, balanceSQL); }},
      {&f.LevelSQL, [&] { f.LevelSQLRows = walk(c, levelSQL); }},
      {&f.BareSQL, [&] { walk(c, bareSQL); }},
      {&f.Floor, [&] { f.FloorRows = walk(c, floorSQL, floorParams); }},
      {&f.FloorTexts, [&] { f.FloorTextsRows = walk(c, floorTextsSQL, floorParams); }}};
  for (int round = 0; round < kWarmUps + runs; ++round)
    for (const auto& [times, run] : tasks) {
      const auto t = std::chrono::steady_clock::now();
      run();
      const double ms = MsSince(t);
      if (round >= kWarmUps)
        times->Ms.push_back(ms);
    }
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int goods = argc > 2 ? std::atoi(argv[2]) : 20000;
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : kRuns;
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
    const TFigures f = measure(*cfg, b, lines, goods, runs);
    const QString name = DbTesting::backendName(b);
    std::printf(
        "%-10s inventory balance of %d goods over %d lines (medians of %d rounds, min-max): by unit with three "
        "designed columns %.1f ms (%.0f-%.0f, %d rows), bare grouped sum %.1f ms (%.0f-%.0f, %d rows), ratio %.2f "
        "(goal: at most 1.3); level 2 %.1f ms (%.0f-%.0f, %d rows), ratio %.2f (goal: at most 1.5)\n",
        qPrintable(name), goods, lines, runs, f.Balance.Median(), f.Balance.Min(), f.Balance.Max(), f.Rows,
        f.Bare.Median(), f.Bare.Min(), f.Bare.Max(), f.BareRows, medianRatio(f.Balance, f.Bare), f.Level.Median(),
        f.Level.Min(), f.Level.Max(), f.LevelRows, medianRatio(f.Level, f.Bare));
    std::printf(
        "%-10s   bare on the connection: the balance's statement %.1f ms (%d rows), level 2's %.1f ms (%d rows), "
        "the bare grouped sum %.1f ms; the floor (the lines with their voucher lines, sheets and goods, the amounts "
        "by kind, summed by goods, unit and period) %.1f ms (%.0f-%.0f, %d rows), %.2f times the bare grouped sum; "
        "the balance read %.2f times the floor (level 2 %.2f); its statement %.2f times the floor (level 2 %.2f); "
        "the request, packet and dataset add %.1f ms (level 2 %.1f ms), a painted grid %.1f ms more\n",
        qPrintable(name), f.BalanceSQL.Median(), f.SQLRows, f.LevelSQL.Median(), f.LevelSQLRows, f.BareSQL.Median(),
        f.Floor.Median(), f.Floor.Min(), f.Floor.Max(), f.FloorRows, medianRatio(f.Floor, f.BareSQL),
        medianRatio(f.Balance, f.Floor), medianRatio(f.Level, f.Floor), medianRatio(f.BalanceSQL, f.Floor),
        medianRatio(f.LevelSQL, f.Floor), f.Balance.Median() - f.BalanceSQL.Median(),
        f.Level.Median() - f.LevelSQL.Median(), f.Painted.Median() - f.Balance.Median());
    if (f.FloorTextsRows != f.Rows)
      throw Exception(
          QStringLiteral("the floor with the texts read %1 rows, the balance %2").arg(f.FloorTextsRows).arg(f.Rows));
    std::printf(
        "%-10s   the floor with the texts (the same sums grouped once by goods and unit, the period's parts as "
        "columns, then joined to the goods, their parent and the unit) %.1f ms (%.0f-%.0f, %d rows), %.2f times the "
        "bare grouped sum; the balance read %.2f times it, its statement %.2f times it\n",
        qPrintable(name), f.FloorTexts.Median(), f.FloorTexts.Min(), f.FloorTexts.Max(), f.FloorTextsRows,
        medianRatio(f.FloorTexts, f.BareSQL), medianRatio(f.Balance, f.FloorTexts),
        medianRatio(f.BalanceSQL, f.FloorTexts));
    std::fflush(stdout);
  }
  return 0;
}
