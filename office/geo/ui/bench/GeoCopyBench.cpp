// Copying a location group with its children through the tree window: a
// group of 1,000 descendants and one of 10,000 in the same database, each
// copied with its subtree under a third group, on both backends through the
// in-process server. Goal: the large within 12 times the small. Each figure
// is the median of several runs after a warm-up.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/GeoLocTreeWnd.h"
#include "office/geo/ui/GeoModules.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 3;

// Group "01" holds 10 children of 99 leaves each (1,000 descendants), "02"
// 100 such children (10,000); "03" is the target.
void seed(DbConnection& c) {
  DbCommand ins(c, QStringLiteral("insert into _GeoLocs (gl_ParentKey, gl_Num, gl_Code, gl_Level, gl_CDC, gl_DCC, "
                                  "gl_Name, gl_StateCat) values (?, ?, ?, ?, ?, 1, ?, 0) returning gl_Key"));
  auto row = [&](const DbValue& parent, int num, const QString& code, int level, int cdc) {
    ins.bindAll({parent, DbValue(num), DbValue(code), DbValue(level), DbValue(cdc), DbValue(code)});
    return int(ins.executeReturningKey());
  };
  for (const auto& [top, children] : {std::pair{1, 10}, std::pair{2, 100}, std::pair{3, 0}}) {
    const QString topCode = QStringLiteral("%1").arg(top, 2, 10, QLatin1Char('0'));
    const int topKey = row(DbValue(), top, topCode, 1, 3);
    for (int ch = 1; ch <= children; ++ch) {
      const QString chCode = topCode + QStringLiteral("/%1").arg(ch, 3, 10, QLatin1Char('0'));
      const int chKey = row(DbValue(topKey), ch, chCode, 2, 3);
      for (int leaf = 1; leaf <= 99; ++leaf)
        row(DbValue(chKey), leaf, chCode + QStringLiteral("/%1").arg(leaf, 3, 10, QLatin1Char('0')), 3, 0);
    }
  }
}

struct TFigures {
  double Copy[2] = {};  // 1,000 and 10,000 descendants
};

// One copy of the group under "03" through the window, then the copy
// deleted again so that each run starts alike.
double copyOnce(TGeoLocTreeCDSFrame* screen, DbConnection& c, const char* code) {
  TItemNode* target = nullptr;
  screen->TreeFrame->JumpToCode(QStringLiteral("03"), false);
  target = screen->TreeFrame->SelectedNode();
  screen->ShowGroup(target);
  screen->TreeFrame->JumpToCode(QString::fromLatin1(code), false);
  std::vector<TItemNode*> nodes{screen->TreeFrame->SelectedNode()};
  const auto t = std::chrono::steady_clock::now();
  screen->MoveOrCopyNodes(nodes, true, true);
  screen->ClearDragMarks(nodes);
  const double ms = MsSince(t);
  const int copied = c.scalar(QStringLiteral("select gl_Key from _GeoLocs where gl_Code = '03/%1'")
                                  .arg(QString::fromLatin1(code).toInt(), 3, 10, QLatin1Char('0')))
                         .toInt();
  if (copied <= 0)
    throw Exception(QStringLiteral("the copy is missing"));
  RequireGeoLocsDD().DeleteGeoLocTree(copied);
  return ms;
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  c.setCommandTimeout(0);
  c.beginTransaction();
  seed(c);
  c.commit();
  if (backend == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  bench.Login();
  TGeoLocTreeCDSFrame* screen = ShowGeoLocTree(nullptr, QString());
  TFigures out;
  std::vector<double> copy[2];
  try {
    for (int i = 0; i < kWarmUps + kRuns; ++i)
      for (int big = 0; big < 2; ++big) {
        const double ms = copyOnce(screen, c, big ? "02" : "01");
        if (i >= kWarmUps)
          copy[big].push_back(ms);
      }
  } catch (...) {
    screen->Free();
    throw;
  }
  screen->Free();
  for (int k = 0; k < 2; ++k)
    out.Copy[k] = Median(copy[k]);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  RegisterGeoDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const QString name = DbTesting::backendName(b);
    TFigures f;
    try {
      f = measure(*cfg, b);
    } catch (const Exception& e) {
      std::printf("%-10s not measured: %s\n", qPrintable(name), qPrintable(e.message()));
      std::fflush(stdout);
      continue;
    }
    std::printf(
        "%-10s group copy   1,000 descendants %9.2f ms  10,000 descendants %9.2f ms  ratio %.2f (goal <= 12) %s\n",
        qPrintable(name), f.Copy[0], f.Copy[1], f.Copy[1] / f.Copy[0], f.Copy[1] / f.Copy[0] <= 12 ? "met" : "MISSED");
    std::fflush(stdout);
  }
  return 0;
}
