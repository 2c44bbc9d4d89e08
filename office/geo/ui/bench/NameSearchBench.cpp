// The location name search with two words over 10,000 and 100,000
// locations, on both backends through the in-process server: the search
// window's search, timed until its rows are in the dataset. Goal: the larger
// tree within 10 times the smaller one (linear at worst). Each figure is the
// median of several searches after a warm-up.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "core/ui/DynamicCDS.h"
#include "office/geo/ui/GeoLocPickers.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUps = 3, kRuns = 15;
const QString kText = QStringLiteral("شهر ري");

// Groups of 1,000 operational locations; one name in five holds both words.
void seed(DbConnection& conn, int count) {
  conn.beginTransaction();
  for (int g = 1; g <= count / 1000; ++g) {
    const QString code = QStringLiteral("%1").arg(g, 3, 10, QLatin1Char('0'));
    conn.execute(QStringLiteral("insert into _GeoLocs (gl_Num, gl_Code, gl_Level, gl_CDC, gl_DCC, gl_Name) "
                                "values (?, ?, 1, 4, 0, ?)"),
                 {DbValue(g), DbValue(code), DbValue(QStringLiteral("استان ") + code)});
    const int parent = conn.scalar(QStringLiteral("select max(gl_Key) from _GeoLocs")).toInt();
    conn.execute(QStringLiteral("insert into _GeoLocs (gl_ParentKey, gl_Num, gl_Code, gl_Level, gl_CDC, gl_DCC, "
                                "gl_Name) with recursive c(x) as (select cast(1 as integer) union all select x + 1 "
                                "from c where x < 999) select ?, x, ? || cast(1000 + x as varchar(10)), 2, 0, 0, "
                                "(case when x % 5 = 0 then 'ناحيه شهر قديم ري ' else 'روستا ' end) || "
                                "cast(x as varchar(10)) from c"),
                 {DbValue(parent), DbValue(code)});
  }
  conn.commit();
  conn.executeBatch(QStringLiteral("analyze"));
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
    double small = 0;
    for (int count : {10000, 100000}) {
      auto cfg = BenchServer(b);
      if (!cfg)
        break;
      TBenchApp bench(*cfg);
      seed(bench.Conn(), count);
      bench.Login();
      RequireGeoLocsDD();
      auto* f = Create<TSelectGeoLocByNameFrame>(GeoPickAny);
      f->edt_Name->SetText(kText);
      std::vector<double> times;
      int rows = 0;
      for (int run = 0; run < kWarmUps + kRuns; ++run) {
        const auto t0 = std::chrono::steady_clock::now();
        f->btn_SearchClick(f->btn_Search);
        const double ms = MsSince(t0);
        rows = f->DynCDS->RecordCount();
        if (run >= kWarmUps)
          times.push_back(ms);
      }
      f->Free();
      const double m = median(times);
      if (count == 10000)
        small = m;
      std::printf(
          "%-10s two-word name search over %6d locations (median of %d): %8.2f ms (%d rows)%s\n",
          qPrintable(DbTesting::backendName(b)), count, kRuns, m, rows,
          count == 10000 || small <= 0
              ? ""
              : qPrintable(QStringLiteral("; ratio to 10,000: %1 (goal: at most 10)").arg(m / small, 0, 'f', 2)));
      std::fflush(stdout);
    }
  }
  return 0;
}
