// The detail list's first page over 10,000 and 100,000 details, each with an
// address-book entry and the list asked for natural persons only (a
// condition on the joined entry), on both backends through the in-process
// server: from the frame's creation through the request, the data packet and
// the client dataset to the grid painted. The list is paged, so the larger
// tree may cost little more than the smaller. Goal: the larger within 1.5
// times the smaller. Each figure is the median of several fresh lists after
// a warm-up, the lower of two rounds.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUps = 2, kRuns = 9, kRounds = 2;

int lastKey(DbConnection& conn, const char* table, const char* key) {
  return conn.scalar(QStringLiteral("select max(%1) from %2").arg(QString::fromLatin1(key), QString::fromLatin1(table)))
      .toInt();
}

// One group of `count` leaf details under code 10, every one with its own
// entry; one in four entries is a firm.
void seed(DbConnection& conn, int count) {
  conn.beginTransaction();
  const QString series =
      QStringLiteral("with recursive c(x) as (select cast(1 as integer) union all select x + 1 from c where x < %1) ")
          .arg(count);
  conn.execute(QStringLiteral("insert into _AddressBook (ab_IsFirm, ab_SurnameFirm) ") + series +
               QStringLiteral("select case when x % 4 = 0 then 1 else 0 end, 'نام ' || x from c"));
  const int firstEntry = lastKey(conn, "_AddressBook", "ab_Key") - count + 1;
  conn.execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                              "values (10, '10', 1, 'اشخاص', 6)"));
  const int group = lastKey(conn, "_Dets", "det_Key");
  conn.execute(QStringLiteral("insert into _Dets (det_ParentKey, det_Num, det_Code, det_Level, det_Name, det_Kind, "
                              "det_AddressBookKey) ") +
               series +
               QStringLiteral("select %1, x, '10' || substr('000000' || x, -6, 6), 2, 'تفصيلي ' || x, 1, %2 + x from c")
                   .arg(group)
                   .arg(firstEntry - 1));
  conn.commit();
  // A database in use has its statistics; a freshly filled one not yet.
  if (conn.backend() == DbBackend::PostgreSQL)
    conn.execute(QStringLiteral("analyze"));
}

// A fresh list of natural persons, its first page shown in a painted grid.
double firstPageMedian(int& shownRows, int& totalRows) {
  std::vector<double> times;
  for (int run = 0; run < kWarmUps + kRuns; ++run) {
    const auto t0 = std::chrono::steady_clock::now();
    auto* f = Create<TDetListCDSFrame>(false, false);
    f->DetParams().IsFirm = 1;
    if (!f->PrepareReport(false))
      std::printf("the list did not open\n");
    f->SetBounds(0, 0, 1000, 700);
    if (TZfdDBGrid* g = f->GetMstGrid())
      g->grab();
    if (run >= kWarmUps)
      times.push_back(MsSince(t0));
    shownRows = f->DynCDS->RecordCount();
    totalRows = f->DynCDS->GetTotalRecCount();
    f->Free();
  }
  return Median(times);
}

struct Figure {
  double Ms = 0;
  int Shown = 0, Total = 0;
};

Figure measure(const DbServerConfig& cfg, int count) {
  TBenchApp bench(cfg);
  seed(bench.Conn(), count);
  bench.Login();
  Figure f;
  f.Ms = firstPageMedian(f.Shown, f.Total);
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
    const QString name = DbTesting::backendName(b);
    Figure small, large;
    for (int round = 0; round < kRounds; ++round) {
      lower(small, measure(*cfg, 10000));
      lower(large, measure(*cfg, 100000));
    }
    std::printf("%-10s detail list, first page with the address-book condition (median of %d, lower of %d rounds): "
                "10,000 details %7.2f ms (%d of %d rows loaded), 100,000 details %7.2f ms (%d of %d rows loaded); "
                "ratio %.2f (goal: at most 1.5)\n",
                qPrintable(name), kRuns, kRounds, small.Ms, small.Shown, small.Total, large.Ms, large.Shown,
                large.Total, large.Ms / small.Ms);
    std::fflush(stdout);
  }
  return 0;
}
