// A two-word search by name over 100,000 details, on both backends through
// the in-process server: the detail search window's search, timed until its
// 100 rows are in the dataset, against the bare query with the same
// conditions, order and limit on the benchmark's own connection. Goal: the
// window within 1.3 times the bare query. Each figure is the median of
// several searches after a warm-up.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/accounts/ui/SelectByName.h"
#include "client/NameSearch.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDetails = 100000;
constexpr int kWarmUps = 3, kRuns = 21;
const QString kText = QStringLiteral("بانک شعبه");

// 100 groups of 1,000 details; one name in five holds both words.
void seed(DbConnection& conn) {
  conn.execute(QStringLiteral("update _orva_SysInf set orvsys_DetRootDigitCount = 3"));
  conn.beginTransaction();
  for (int g = 1; g <= kDetails / 1000; ++g) {
    const QString code = QStringLiteral("%1").arg(g, 3, 10, QLatin1Char('0'));
    conn.execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                                "values (?, ?, 1, ?, 4)"),
                 {DbValue(g), DbValue(code), DbValue(QStringLiteral("گروه ") + code)});
    const int parent = conn.scalar(QStringLiteral("select max(det_Key) from _Dets")).toInt();
    conn.execute(QStringLiteral("insert into _Dets (det_ParentKey, det_Num, det_Code, det_Level, det_Name) "
                                "with recursive c(x) as (select cast(1 as integer) union all select x + 1 from c "
                                "where x < 999) select ?, x, ? || cast(1000 + x as varchar(10)), 2, "
                                "(case when x % 5 = 0 then 'بانک ملي شعبه ' else 'حساب ' end) || "
                                "cast(x as varchar(10)) from c"),
                 {DbValue(parent), DbValue(code)});
  }
  conn.commit();
  // Fresh statistics, as a database in use has them: otherwise the engine's
  // background analysis may come in the middle of the runs and change the
  // plans of one side only.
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
  RegisterAccountsDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    TBenchApp bench(*cfg);
    seed(bench.Conn());
    bench.Login();
    auto* f = Create<TSelectDetByNameFrame>();
    f->Prepare(0, -1);
    f->edt_Name->SetText(kText);
    // The bare query: the same words, order and limit, bound alike.
    const TSqlCond where = NameWordsCond(QStringLiteral("det_Name"), kText);
    const TSqlCond order = NameRelevanceOrder(QStringLiteral("det_Name"), QStringLiteral("det_Code"), kText);
    QVector<DbValue> params;
    for (const std::vector<TSqlParam>* list : {&where.Params, &order.Params})
      for (const TSqlParam& p : *list)
        params << DbValue(p.Value.toString());
    const QString bare = QStringLiteral("select det_Key, det_Code, det_Name from _Dets where %1 order by %2 limit %3")
                             .arg(where.Text, order.Text)
                             .arg(NameSearchMaxRows);
    auto bareRun = [&] {
      auto cur = bench.Conn().query(bare, params);
      int rows = 0;
      while (cur->next())
        ++rows;
      return rows;
    };
    std::vector<double> window, direct;
    int rows = 0, bareRows = 0;
    for (int run = 0; run < kWarmUps + kRuns; ++run) {
      auto t0 = std::chrono::steady_clock::now();
      f->btn_SearchClick(f->btn_Search);
      const double w = MsSince(t0);
      rows = f->DynCDS->RecordCount();
      t0 = std::chrono::steady_clock::now();
      bareRows = bareRun();
      const double d = MsSince(t0);
      if (run >= kWarmUps) {
        window.push_back(w);
        direct.push_back(d);
      }
    }
    f->Free();
    std::printf("%-10s two-word search over %d details (median of %d): window %7.2f ms (%d rows), bare query "
                "%7.2f ms (%d rows); ratio %.2f (goal: at most 1.3)\n",
                qPrintable(DbTesting::backendName(b)), kDetails, kRuns, median(window), rows, median(direct), bareRows,
                median(window) / median(direct));
    std::fflush(stdout);
  }
  return 0;
}
