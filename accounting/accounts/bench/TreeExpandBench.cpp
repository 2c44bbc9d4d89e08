// Expanding an account node of 1,000 children in a chart of 10,000 and of
// 100,000 accounts, on both backends through the in-process server. The
// children query finds a node's children (and counts theirs) through the
// parent index, so the larger chart may cost little more than the smaller.
// Goal: the larger within 1.5 times the smaller. Each figure is the best of
// a few runs.
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/ui/AccTreeFrame.h"

#include <QApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kChildren = 1000;

// A chart of `tops` top-level accounts of kChildren leaves each; the
// expanded node is the last top.
void seed(DbConnection& conn, int tops) {
  conn.execute(QStringLiteral("update _orva_SysInf set orvsys_AccRootDigitCount = 3"));
  conn.beginTransaction();
  for (int t = 1; t <= tops; ++t) {
    const QString code = QStringLiteral("%1").arg(t, 3, 10, QLatin1Char('0'));
    conn.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                                "values (?, ?, 1, ?, 4)"),
                 {DbValue(t), DbValue(code), DbValue(QStringLiteral("گروه ") + code)});
    const int parent = conn.scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
    conn.execute(QStringLiteral("insert into _Accs (acc_ParentKey, acc_Num, acc_Code, acc_Level, acc_Name) "
                                "with recursive c(x) as (select cast(1 as integer) union all select x + 1 from c "
                                "where x < ?) select ?, x, ? || '/' || cast(x as varchar(10)), 2, 'حساب ' || "
                                "cast(x as varchar(10)) from c"),
                 {DbValue(kChildren), DbValue(parent), DbValue(code)});
  }
  conn.commit();
}

// The best time of expanding the last top-level node, in milliseconds.
double expandTime(DbBackend backend, int tops, int& nodes) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return -1;
  TBenchApp bench(*cfg);
  seed(bench.Conn(), tops);
  bench.Login();
  auto* tree = Create<TAccTreeFrame>(nullptr);
  tree->LoadTree(-1);
  auto* node = static_cast<TItemNode*>(tree->RootNode()->Item(tree->RootNode()->Count() - 1));
  double best = 1e300;
  for (int run = 0; run < 5; ++run) {
    const auto t0 = std::chrono::steady_clock::now();
    tree->ReloadChildren(node);
    best = std::min(best, MsSince(t0));
  }
  nodes = node->Count();
  tree->Free();
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir::tempPath() + QStringLiteral("/vivur-bench-cfg")));
  QApplication qapp(argc, argv);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    const QString name = DbTesting::backendName(b);
    int smallNodes = 0, largeNodes = 0;
    const double small = expandTime(b, 10, smallNodes);
    if (small < 0)
      continue;
    const double large = expandTime(b, 100, largeNodes);
    std::printf("%-10s node of %d children: in 10,000 accounts %8.1f ms, in 100,000 %8.1f ms (%d children); "
                "ratio %.2f (goal: at most 1.5)\n",
                qPrintable(name), smallNodes, small, large, largeNodes, large / small);
    std::fflush(stdout);
  }
  return 0;
}
