// Expanding an account node of 1,000 children in a chart of 10,000 and of
// 100,000 accounts, on both backends through the in-process server. The
// children query finds a node's children (and counts theirs) through the
// parent index, so the larger chart may cost little more than the smaller.
// Goal: the larger within 1.5 times the smaller. Each figure is the median
// of many expansions after a warm-up, the lower of two rounds, the sizes
// measured in turns; the best single times are printed beside.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/ui/bench/AccountChartSeed.h"

#include "accounting/accounts/ui/AccTreeFrame.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kChildren = 1000;
constexpr int kWarmUps = 3, kRuns = 21, kRounds = 2;

// A chart of `tops` top-level accounts of kChildren leaves each; the
// expanded node is the last top.
void seed(DbConnection& conn, int tops) { SeedAccountChart(conn, tops, kChildren); }

// Times of expanding the last top-level node, in milliseconds: a few
// expansions first warm the caches and the server's prepared statements,
// then each of kRuns is timed.
std::vector<double> expandTimes(DbBackend backend, int tops, int& nodes) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return {};
  TBenchApp bench(*cfg);
  seed(bench.Conn(), tops);
  bench.Login();
  auto* tree = Create<TAccTreeFrame>(nullptr);
  tree->LoadTree(-1);
  auto* node = static_cast<TItemNode*>(tree->RootNode()->Item(tree->RootNode()->Count() - 1));
  for (int run = 0; run < kWarmUps; ++run) tree->ReloadChildren(node);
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
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Figures {
  double median = 1e300, best = 1e300;
};

// The lower median and best over kRounds charts of the size: each round
// seeds a chart of its own, so a busy moment of the machine spoils one
// round, not the figure.
void measure(DbBackend backend, int tops, Figures& f, int& nodes) {
  const std::vector<double> t = expandTimes(backend, tops, nodes);
  if (t.empty())
    return;
  f.median = std::min(f.median, median(t));
  f.best = std::min(f.best, *std::min_element(t.begin(), t.end()));
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    const QString name = DbTesting::backendName(b);
    if (!DbTesting::serverConfig(b)) {
      BenchServer(b);
      continue;
    }
    Figures small, large;
    int smallNodes = 0, largeNodes = 0;
    // The sizes take turns, so both see the machine alike.
    for (int round = 0; round < kRounds; ++round) {
      measure(b, 10, small, smallNodes);
      measure(b, 100, large, largeNodes);
    }
    std::printf("%-10s node of %d children (median of %d expansions, lower of %d rounds): in 10,000 accounts "
                "%6.2f ms, in 100,000 %6.2f ms (%d children); ratio %.2f (goal: at most 1.5); best times %.2f and "
                "%.2f ms, ratio %.2f\n",
                qPrintable(name), smallNodes, kRuns, kRounds, small.median, large.median, largeNodes,
                large.median / small.median, small.best, large.best, large.best / small.best);
    std::fflush(stdout);
  }
  return 0;
}
