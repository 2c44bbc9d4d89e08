// Stepping through 50 rows of the users window, on both backends through
// the in-process server: the accounting window with its rights tree shown
// (1,163 leaves re-marked on every row) against the same window without a
// tree, in one run, the grid of the same height in both. Each figure is the median of five walks from the first
// row to the last, each step painted. The goal: with the tree within 2
// times the steps without it.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "client/OrvaUtils.h"
#include "core/ui/DynamicCDS.h"
#include "platform/os/Account.h"
#include "platform/ui/Screenshot.h"
#include "ui/main/users/UsersFrame.h"

#include <unistd.h>
#include <QApplication>

namespace {

constexpr int kRows = 50, kWalks = 5, kTreeAndSplitter = 303;

// A set of `count` facilities spread by `seed` over the 1,249 elements.
QString spread(int seed, int count) {
  TExtSet s(FacilitySetCount);
  for (int i = 0; i < count; ++i)
    s.Include((seed * 37 + i * 53) % FacilitySetCount);
  return s.ToHex();
}

double walk(TUsersFrame* f) {
  std::vector<double> times;
  for (int w = 0; w < kWalks; ++w) {
    f->DynCDS->First();
    QCoreApplication::sendPostedEvents();
    const auto t0 = std::chrono::steady_clock::now();
    while (!f->DynCDS->Eof()) {
      f->DynCDS->Next();
      QCoreApplication::sendPostedEvents();
      GrabControl(f);
    }
    times.push_back(MsSince(t0));
  }
  return Median(times);
}

TUsersFrame* openWindow(bool withTree) {
  TUsersFrame* f = withTree
                       ? static_cast<TUsersFrame*>(Create<TAccUsersFrame>(nullptr, nullptr, nullptr))
                       : Create<TUsersFrame>(nullptr, FacilitySetCount, TUserFascFrameClass(), 23, nullptr, nullptr);
  // The grid keeps the same height: the tree and its splitter are added below.
  f->SetBounds(0, 0, 900, withTree ? 700 : 700 - kTreeAndSplitter);
  f->OpenData();
  return f;
}

void run(DbBackend backend) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return;
  TBenchApp bench(*cfg);
  DbConnection& conn = bench.Conn();
  conn.beginTransaction();
  for (int i = 1; i < kRows; ++i)
    conn.execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet, u_DenySet) "
                                "values (?, ?, 0, 2, ?, ?)"),
                 {DbValue(TSid::ForUid(getuid() + 1000 + i).ToHexText()), DbValue(QStringLiteral("user %1").arg(i)),
                  DbValue(spread(i, 400)), DbValue(spread(i + 7, 40))});
  conn.commit();
  bench.Login();
  double ms[2] = {0, 0};
  for (bool withTree : {false, true}) {
    TUsersFrame* f = openWindow(withTree);
    ms[withTree] = walk(f);
    std::printf("%-10s %d rows, %-12s %8.1f ms (%.2f ms a row)\n", qPrintable(DbTesting::backendName(backend)),
                int(f->DynCDS->RecordCount()), withTree ? "with tree" : "without tree", ms[withTree],
                ms[withTree] / (kRows - 1));
    f->Free();
  }
  std::printf("%-10s ratio %.2fx (goal 2x): %s\n", qPrintable(DbTesting::backendName(backend)), ms[1] / ms[0],
              ms[1] <= 2 * ms[0] ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    run(b);
  return 0;
}
