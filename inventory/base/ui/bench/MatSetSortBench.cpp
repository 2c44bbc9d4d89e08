// A stored goods set sorted by name on the server (the sort request and the
// editor's re-read of the set) with 20,000 lines against one of 2,000:
// goal within 12 times, the growth of the lines' count and no worse. Then a
// bulk append of 5,000 goods lines into a new set and its save, which must
// go out as one apply. Each sort figure is the median of several rounds
// after a warm-up, each round starting from the set in code order; one
// run per backend. PostgreSQL runs when VIVUR_PG_HOST names a server.
// Usage: inventory_base_ui_bench_MatSetSortBench [small] [large] [append]
// (default 2000 20000 5000).
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/ui/AccountsModules.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbBulkRows.h"
#include "platform/xml/DOMDocument.h"

#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUps = 1, kRuns = 5;

// `count` goods whose names run against their codes, and a set of them in
// code order; the set's key.
int seed(DbConnection& c, int count, const QString& codePrefix) {
  if (c.scalar(QStringLiteral("select count(*) from _Units")).toInt() == 0)
    c.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'u')"));
  const int unit = c.scalar(QStringLiteral("select max(ut_Num) from _Units")).toInt();
  c.beginTransaction();
  DbBulkRows goods({"mat_Code", "mat_Name", "mat_Unit"});
  for (int i = 0; i < count; ++i)
    goods.append({DbValue(QStringLiteral("%1%2").arg(codePrefix).arg(i, 6, 10, QLatin1Char('0'))),
                  DbValue(QStringLiteral("n%1").arg(count - i, 6, 10, QLatin1Char('0'))), DbValue(unit)});
  c.bulkInsert(QStringLiteral("_Mats"), goods);
  c.execute(QStringLiteral("insert into _MatSets (ms_Name, ms_Order) values (?, 1)"), {DbValue(codePrefix)});
  const int set = c.scalar(QStringLiteral("select max(ms_Key) from _MatSets")).toInt();
  c.execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey, msl_Order) select ?, mat_Key, "
                           "1024 * (row_number() over (order by mat_Code)) from _Mats where mat_Code like ?"),
            {DbValue(set), DbValue(codePrefix + QLatin1Char('%'))});
  c.commit();
  if (c.backend() == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  return set;
}

struct TSortFigure {
  double Ms = 0;
  int Lines = 0;
  bool ByName = false;
};

// The set sorted by name on the server and read again, as the editor does
// over 1,000 lines; each round from code order (the reset untimed).
TSortFigure sortMedian(int set) {
  TSortFigure out;
  auto* editor = Create<TMatSetLinesCDSFrame>(false);
  editor->LoadSet(set);
  std::vector<double> times;
  for (int run = 0; run < kWarmUps + kRuns; ++run) {
    editor->ReorderOnServer(QStringLiteral("msl_MatCode,msl_Order"));
    editor->LoadSet(set);
    const auto t0 = std::chrono::steady_clock::now();
    editor->ReorderOnServer(QStringLiteral("msl_MatName,msl_Order"));
    editor->LoadSet(set);
    if (run >= kWarmUps)
      times.push_back(MsSince(t0));
  }
  TClientDataSet* lines = editor->LinesCDS();
  out.Lines = lines->RecordCount();
  // In name order the codes run backwards.
  QString previous;
  out.ByName = true;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    const QString code = lines->FieldByName(QStringLiteral("msl_MatCode"))->AsString();
    if (!previous.isEmpty() && code > previous)
      out.ByName = false;
    previous = code;
  }
  editor->Free();
  out.Ms = Median(times);
  return out;
}

struct TAppendFigure {
  double AppendMs = 0, SaveMs = 0;
  int Applies = 0, Stored = 0;
};

// Another set's lines appended into a new set and saved.
TAppendFigure appendAndSave(DbConnection& c, int source) {
  TAppendFigure out;
  auto* editor = Create<TMatSetLinesCDSFrame>(true);
  editor->NewSet();
  auto own = editor->DynCDS->OrvaBeforeApplyUpdates;
  editor->DynCDS->OrvaBeforeApplyUpdates = [&out, own](TOrvaCDS* ds, TDOMDocument& req) {
    if (own)
      own(ds, req);
    ++out.Applies;
  };
  auto t0 = std::chrono::steady_clock::now();
  editor->AppendAnotherSet(source);
  out.AppendMs = MsSince(t0);
  t0 = std::chrono::steady_clock::now();
  const bool saved = editor->ApplyUpdates();
  out.SaveMs = MsSince(t0);
  const int key = saved ? editor->SetKey() : 0;
  editor->Free();
  out.Stored =
      c.scalar(QStringLiteral("select count(*) from _MatSetLines where msl_SetKey = ?"), {DbValue(key)}).toInt();
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  const int small = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int large = argc > 2 ? std::atoi(argv[2]) : 20000;
  const int append = argc > 3 ? std::atoi(argv[3]) : 5000;
  ServerSchema::registerFunctions();
  RegisterAccountsDDModules();
  RegisterInvBaseDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const QString name = DbTesting::backendName(b);
    try {
      TBenchApp bench(*cfg);
      const int smallSet = seed(bench.Conn(), small, QStringLiteral("S"));
      const int largeSet = seed(bench.Conn(), large, QStringLiteral("L"));
      const int appendSet = seed(bench.Conn(), append, QStringLiteral("A"));
      bench.Login();
      const TSortFigure s = sortMedian(smallSet);
      const TSortFigure l = sortMedian(largeSet);
      const double ratio = s.Ms > 0 ? l.Ms / s.Ms : 0;
      std::printf(
          "%-10s sorting a stored set by name on the server and reading it again (median of %d): %d lines %8.2f ms%s, "
          "%d lines %8.2f ms%s; ratio %.2f for %.0f times the lines (goal: at most 12) %s\n",
          qPrintable(name), kRuns, s.Lines, s.Ms, s.ByName ? "" : " (NOT IN NAME ORDER)", l.Lines, l.Ms,
          l.ByName ? "" : " (NOT IN NAME ORDER)", ratio, double(large) / double(small), ratio <= 12 ? "met" : "MISSED");
      const TAppendFigure a = appendAndSave(bench.Conn(), appendSet);
      std::printf(
          "%-10s appending %d goods lines %8.2f ms, saving them %8.2f ms in %d apply (goal: one) %s; %d stored\n",
          qPrintable(name), append, a.AppendMs, a.SaveMs, a.Applies, a.Applies == 1 ? "met" : "MISSED", a.Stored);
    } catch (const Exception& e) {
      std::printf("%-10s not measured: %s\n", qPrintable(name), qPrintable(e.message()));
    }
    std::fflush(stdout);
  }
  return 0;
}
