// The trace tree of a receipt with a thousand returns and adjustments, in a
// year of 200,000 inventory lines: the window opened on the receipt (its
// climb, the main statement, one effect statement per return or adjustment
// and the nodes) against the bare main statement plus the bare effect
// statements on the same database (goal: within 1.5 times). Each figure is
// the median of several runs after a warm-up.
// Usage: inventory_reports_ui_bench_InvTransTreeBench [lines] [diffs]
// (default 200000 1000). PostgreSQL runs when VIVUR_PG_HOST names a server.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "core/ui/OrvaCDS.h"
#include "inventory/reports/ui/InvTransTreeFrame.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

// Times the opening of the trace tree on one heavily referenced receipt against the plain
// statements for the same keys, on a freshly seeded database for either backend. The seeding
// returns the receipt's key and collects the keys of its differences; the measuring step opens the
// tree from the first and runs the bare effect statements from the others. The main function
// repeats this for the backends that have a server configured and prints the two medians with
// their ratio.
constexpr int kLinesPerSheet = 50, kWarmUps = 1, kRuns = 5;
// Receipts are dated 45000 to 45364 and the differences all on 45365, so no difference comes
// before the receipt it refers to.
constexpr int kYearStart = 45000;

// A year of receipts of one goods item, then the differences of the first
// receipt: returns and adjustments in turn, each on a sheet of its own.
int seed(DbConnection& c, int lines, int diffs, std::vector<int>& diffKeys) {
  // By default 200000 lines make 4000 sheets; the sheet loop then adds 1000 more, so receipts hold
  // the first 4000 sheet keys and differences the next 1000.
  const int sheets = lines / kLinesPerSheet;
  const int timeout = c.commandTimeout();
  c.setCommandTimeout(0);
  // One transaction around thousands of single-row inserts; SQLite would otherwise commit to disk
  // after every statement.
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)"));
  c.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'u')"));
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  c.execute(
      QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values ('1', 'm', (select "
                     "max(ut_Num) from _Units), (select max(mfp_Key) from _MatFinPats))"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
  c.execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name) values (1, 'k')"));
  const QString series =
      QStringLiteral("with recursive n(x) as (select cast(0 as integer) union all select x + 1 from n where x < %1) ");
  // The sheets spread over the year, the differences' sheets after them.
  for (int i = 0; i < sheets + diffs; ++i)
    c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, art_State) "
                             "values (?, ?, ?, (select min(dpt_Num) from _Depts), 2, 1)"),
              {DbValue(i + 1), DbValue(i + 1), DbValue::fromDateTime(kYearStart + (i < sheets ? i % 365 : 365))});
  c.execute(
      QStringLiteral("insert into _InvArts (iart_InvArtKindKey, iart_StockKey, iart_InvCenterKey, iart_ArtKey, "
                     "iart_Series, iart_Num) select (select min(iak_Key) from _InvArtKinds), (select min(st_Key) "
                     "from _Stocks), (select min(ic_Key) from _InvCenters), art_Key, 1, art_Num from _Arts"));
  const int firstArt = int(c.scalar(QStringLiteral("select min(art_Key) from _Arts")).toInt64());
  // Sheet keys are computed from firstArt, not looked up, so they must be consecutive: x = 123
  // goes to firstArt + 2 as tr_Order 23. Lines should be a multiple of 50, or the last ones would
  // run on into the differences' sheets.
  c.execute(series.arg(lines - 1) +
            QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_InvKind, tr_OrgArtKey) "
                           "select %1 + x / %2, (select min(acc_Key) from _Accs), x % %2, 10000, 1, %1 + x / %2 "
                           "from n order by x")
                .arg(firstArt)
                .arg(kLinesPerSheet));
  // The receipt's amount dwarfs its differences: 1000 of them at 10000 come to 10000000, a
  // hundredth of 1000000000. This runs before the differences' lines exist, so the select picks up
  // receipts only.
  c.execute(QStringLiteral(
      "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, itr_MatKey, "
      "itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind) select tr_Key, tr_ArtKey, art_Date, "
      "tr_Order, 0, (select min(mat_Key) from _Mats), (select min(st_Key) from _Stocks), (select min(ic_Key) from "
      "_InvCenters), 1000000000, 10000000, 1 from _Transes inner join _Arts on art_Key = tr_ArtKey order by tr_Key"));
  // The insert above goes in tr_Key order, so the smallest key is the first line of the first
  // sheet, on the first day of the year.
  const int root = int(c.scalar(QStringLiteral("select min(itr_Key) from _InvTranses")).toInt64());
  for (int i = 0; i < diffs; ++i) {
    // Skips the receipts' sheets: by default difference 0 is on firstArt + 4000 and difference 999
    // on firstArt + 4999.
    const int art = firstArt + sheets + i;
    DbCommand tr(c, QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_InvKind, "
                                   "tr_OrgArtKey) values (?, (select min(acc_Key) from _Accs), 1, 0, 1, ?) returning "
                                   "tr_Key"));
    tr.bindAll({DbValue(art), DbValue(art)});
    const int trans = int(tr.executeReturningKey());
    // Selects from _Arts instead of listing values so that itr_Date is copied from the sheet's own
    // row. The returned key is what the bare effect statement is later opened with.
    DbCommand line(
        c, QStringLiteral("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, itr_TransKind, "
                          "itr_MatKey, itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind, "
                          "itr_DiffRefKey) select ?, ?, art_Date, 1, ?, (select min(mat_Key) from _Mats), (select "
                          "min(st_Key) from _Stocks), (select min(ic_Key) from _InvCenters), 10000, 100, 1, ? from "
                          "_Arts where art_Key = ? returning itr_Key"));
    // The sheet is bound twice, as itr_ArtKey and in the where clause. Even i gives kind 12 and
    // odd i kind 49, and every line points back to the receipt through itr_DiffRefKey.
    line.bindAll({DbValue(trans), DbValue(art), DbValue(i % 2 ? 49 : 12), DbValue(root), DbValue(art)});
    diffKeys.push_back(int(line.executeReturningKey()));
  }
  c.commit();
  if (c.backend() == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  c.setCommandTimeout(timeout);
  return root;
}

// Tree and Bare are median milliseconds; Nodes is the count left by the last tree run.
struct TFigures {
  double Tree = 0, Bare = 0;
  int Nodes = 0;
};

TFigures measure(const DbServerConfig& cfg, int lines, int diffs) {
  TBenchApp bench(cfg);
  std::vector<int> diffKeys;
  const int root = seed(bench.Conn(), lines, diffs, diffKeys);
  TAccCltApp* app = bench.Login();
  TParentForm* host = Create<TParentForm>(nullptr);
  // The form stands as the reports' main window while trees are opened; the pointer is cleared
  // before the form is freed, so it never dangles.
  TReportParams::MainWindow = host;
  // Takes provider, server and host from the application's own request dataset, so the bare
  // statements travel the same road as the application's requests.
  auto q = std::make_unique<TOrvaCDS>();
  q->ProviderName = app->ReqCDS()->ProviderName;
  q->AppServer = app->ReqCDS()->AppServer;
  q->Host = app->ReqCDS()->Host;
  TFigures f;
  const auto t = MedianTimesOf(
      kWarmUps, kRuns,
      [&] {
        TInvTransTreeFrame* tree = ShowInvTransTree(root, false);
        f.Nodes = tree->trv_Main->Items()->Count();
        // Freed inside the timed part, so the figure includes tearing the tree down and the next
        // run builds a new one; the nodes have to be counted before this.
        tree->Free();
      },
      [&] {
        TTreeReader::OpenMain(q.get(), root, 0, 0, false, false);
        q->Close();
        // One statement per difference, so a default run opens the dataset 1001 times, the main
        // statement included.
        for (int key : diffKeys) {
          TTreeReader::OpenEffects(q.get(), key);
          q->Close();
        }
      });
  f.Tree = t.first;
  f.Bare = t.second;
  TReportParams::MainWindow = nullptr;
  host->Free();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int diffs = argc > 2 ? std::atoi(argv[2]) : 1000;
  ServerSchema::registerFunctions();
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    // A backend without a configuration is passed over, and the exit code stays 0.
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const TFigures f = measure(*cfg, lines, diffs);
    // The goal is only printed, not enforced: 300 ms against 200 ms shows as ratio 1.50.
    std::printf(
        "%-10s trace tree of a receipt with %d returns and adjustments over %d lines (median of %d): the tree %8.1f "
        "ms (%d nodes), bare main and effect statements %8.1f ms, ratio %.2f (goal: at most 1.5)\n",
        qPrintable(DbTesting::backendName(b)), diffs, lines, kRuns, f.Tree, f.Nodes, f.Bare, f.Tree / f.Bare);
    std::fflush(stdout);
  }
  return 0;
}
