// Appending 1,000 and 10,000 accounts to a new account set and saving it,
// on both backends through the in-process server: the query of the rows,
// the lines appended in the editor, the apply with the rows sent back, and
// the set read again. Goal: 10,000 within 12 times 1,000. Each figure is
// the lower of two rounds, the sizes taking turns.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "AccountChartSeed.h"
#include "accounting/accounts/ui/AccSetLinesCDSFrame.h"
#include "accounting/accounts/ui/AccountsModules.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kRounds = 2;

struct Figure {
  double Ms = 0;
  int Saved = 0;
};

Figure measure(const DbServerConfig& cfg, int accounts) {
  TBenchApp bench(cfg);
  SeedAccountChart(bench.Conn(), 1, accounts);
  bench.Login();
  auto* editor = Create<TAccSetLinesCDSFrame>(true);
  editor->OpenNewSet();
  const auto t0 = std::chrono::steady_clock::now();
  editor->AppendLinesFromSQL(QStringLiteral("acc_Key, acc_Code, acc_Name, acc_OtherName, acc_Level from _Accs "
                                            "where acc_Level = 2 order by acc_Code"),
                             {});
  editor->ApplyUpdates();
  Figure f;
  f.Ms = MsSince(t0);
  f.Saved = editor->LinesCDS() ? editor->LinesCDS()->RecordCount() : 0;
  editor->Free();
  return f;
}

void lower(Figure& best, const Figure& f) {
  if (best.Ms == 0 || f.Ms < best.Ms)
    best = f;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  RegisterAccountsDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    Figure small, large;
    for (int round = 0; round < kRounds; ++round) {
      lower(small, measure(*cfg, 1000));
      lower(large, measure(*cfg, 10000));
    }
    std::printf(
        "%-10s bulk append to a new set and save (lower of %d rounds): 1,000 accounts %8.1f ms (%d lines read "
        "back), 10,000 accounts %8.1f ms (%d lines read back); ratio %.2f (goal: at most 12)\n",
        qPrintable(DbTesting::backendName(b)), kRounds, small.Ms, small.Saved, large.Ms, large.Saved,
        large.Ms / small.Ms);
    std::fflush(stdout);
  }
  return 0;
}
