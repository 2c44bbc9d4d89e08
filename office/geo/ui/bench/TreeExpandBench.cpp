// Expanding a location of 50 children in trees of 1,000 and of 100,000
// locations, on both backends through the in-process server. The children
// query finds a node's children (and counts theirs) through the parent
// index, so the larger tree may cost little more than the smaller. Goal:
// the larger within 1.5 times the smaller. Each figure is the median of
// many expansions after a warm-up, the lower of two rounds, the sizes
// measured in turns.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "office/geo/ui/GeoLocTreeFrame.h"
#include "office/geo/ui/GeoLocsDD_DM.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kChildren = 50;
constexpr int kWarmUps = 3, kRuns = 21, kRounds = 2;

// `tops` first-level locations of kChildren operational ones each; the
// expanded node is the last top.
void seed(DbConnection& conn, int tops) {
  conn.beginTransaction();
  for (int g = 1; g <= tops; ++g) {
    const QString code = QStringLiteral("%1").arg(g, 4, 10, QLatin1Char('0'));
    conn.execute(QStringLiteral("insert into _GeoLocs (gl_Num, gl_Code, gl_Level, gl_CDC, gl_DCC, gl_Name) "
                                "values (?, ?, 1, 2, 0, ?)"),
                 {DbValue(g), DbValue(code), DbValue(QStringLiteral("استان ") + code)});
    const int parent = conn.scalar(QStringLiteral("select max(gl_Key) from _GeoLocs")).toInt();
    conn.execute(QStringLiteral("insert into _GeoLocs (gl_ParentKey, gl_Num, gl_Code, gl_Level, gl_CDC, gl_DCC, "
                                "gl_Name) with recursive c(x) as (select cast(1 as integer) union all select x + 1 "
                                "from c where x < ?) select ?, x, ? || cast(10 + x as varchar(10)), 2, 0, 0, "
                                "'شهر ' || cast(x as varchar(10)) from c"),
                 {DbValue(kChildren), DbValue(parent), DbValue(code)});
  }
  conn.commit();
  conn.executeBatch(QStringLiteral("analyze"));
}

std::vector<double> expandTimes(DbBackend backend, int tops, int& nodes) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return {};
  TBenchApp bench(*cfg);
  seed(bench.Conn(), tops);
  bench.Login();
  RequireGeoLocsDD();
  auto* tree = Create<TGeoLocTreeFrame>(nullptr);
  tree->LoadTree(-1);
  auto* node = static_cast<TItemNode*>(tree->RootNode()->Item(tree->RootNode()->Count() - 1));
  for (int run = 0; run < kWarmUps; ++run)
    tree->ReloadChildren(node);
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    const auto t0 = std::chrono::steady_clock::now();
    tree->ReloadChildren(node);
    times.push_back(MsSince(t0));
  }
  nodes = node->Count();
  tree->Free();
  return times;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    if (!DbTesting::serverConfig(b)) {
      BenchServer(b);
      continue;
    }
    double small = 1e300, large = 1e300;
    int smallNodes = 0, largeNodes = 0;
    // The sizes take turns, so both see the machine alike.
    for (int round = 0; round < kRounds; ++round) {
      if (auto t = expandTimes(b, 1000 / (kChildren + 1), smallNodes); !t.empty())
        small = std::min(small, median(t));
      if (auto t = expandTimes(b, 100000 / (kChildren + 1), largeNodes); !t.empty())
        large = std::min(large, median(t));
    }
    std::printf(
        "%-10s location of %d children (median of %d expansions, lower of %d rounds): in 1,000 locations "
        "%6.2f ms, in 100,000 %6.2f ms (%d children); ratio %.2f (goal: at most 1.5)\n",
        qPrintable(DbTesting::backendName(b)), smallNodes, kRuns, kRounds, small, large, largeNodes, large / small);
    std::fflush(stdout);
  }
  return 0;
}
