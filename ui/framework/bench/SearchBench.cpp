// Two timings on both backends through the in-process server:
// - the description search over 1,000,000 stored descriptions against a
//   bare LIKE count on the same table (goal: within 1.3 times the count);
// - expanding a tree node with 10,000 children against the bare grouped
//   query it runs (goal: the nodes built within 1.5 times the query).
// Each is the best of a few runs.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/IncrementalSrchDlg.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

// The best of several runs of each, taken in turns so that a busy moment
// of the machine falls on both alike.
std::pair<double, double> bestOfBoth(int runs, const std::function<void()>& a, const std::function<void()>& b) {
  double bestA = 1e300, bestB = 1e300;
  auto time = [](const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  };
  for (int i = 0; i < runs; ++i) {
    bestA = std::min(bestA, time(a));
    bestB = std::min(bestB, time(b));
  }
  return {bestA, bestB};
}

const char kChildrenSQL[] =
    "a1.acc_Key, a1.acc_Code, a1.acc_Name, a1.acc_Level, Count(a2.acc_Key), a1.acc_ChildrenDigitCount, "
    "a1.acc_Num, 0, a1.acc_DeptFree from _Accs a1 left outer join _Accs a2 on (a1.acc_Key = a2.acc_ParentKey) "
    "where (a1.acc_ParentKey %s) group by a1.acc_Key, a1.acc_Code, a1.acc_Name, a1.acc_Level, "
    "a1.acc_ChildrenDigitCount, a1.acc_Num, a1.acc_DeptFree order by a1.acc_Num";

class TBenchTree : public TBaseTreeFrame {
 public:
  using TBaseTreeFrame::TBaseTreeFrame;
  QString GetChildrenSQL() override { return QString::fromLatin1(kChildrenSQL); }
  QString GetRootCaption() override { return QStringLiteral("حسابها"); }
  int GetRootChildDigitCount() override { return 5; }
};

void run(DbBackend backend) {
  const QString name = DbTesting::backendName(backend);
  auto cfg = BenchServer(backend);
  if (!cfg) return;
  TBenchApp bench(*cfg);
  DbConnection& conn = bench.Conn();
  conn.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  const int dept = conn.scalar(QStringLiteral("select max(dpt_Num) from _Depts")).toInt();
  // In batches: one statement of a million rows outlasts the time-out.
  for (int from = 1; from <= 1000000; from += 100000)
    conn.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, "
                                "art_OwnerSW, art_Desc) with recursive c(x) as (select cast(? as integer) union all "
                                "select x + 1 from c where x < cast(? as integer)) select x, x, ?, ?, 0, 0, "
                                "'شرح سند ' || x from c"),
                 {DbValue(from), DbValue(from + 99999), DbValue::fromDateTime(EncodeDate(2024, 1, 1)), DbValue(dept)});
  conn.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                              "values (1, '00001', 1, 'root', 5)"));
  const int parent = conn.scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
  conn.execute(QStringLiteral("insert into _Accs (acc_ParentKey, acc_Num, acc_Code, acc_Level, acc_Name) "
                              "with recursive c(x) as (select cast(1 as integer) union all select x + 1 from c "
                              "where x < 10000) select ?, x, '00001' || x, 2, 'حساب ' || x from c"),
               {DbValue(parent)});

  TAccCltApp* app = bench.Login();

  // Description search against the bare count.
  const QString typed = QStringLiteral("سند 12345");
  auto* dlg = Create<TIncrementalSrchDlg>(nullptr);
  dlg->InitDescSearch(0, typed);
  int found = 0, count = 0;
  const auto [search, bare] = bestOfBoth(
      5,
      [&] {
        dlg->btn_SearchClick(nullptr);
        found = dlg->lb_Res->Items()->Count();
      },
      [&] {
        app->OpenReqSQL(QStringLiteral("Count(*) from _Arts where art_Desc like ?"),
                        {QStringLiteral("%") + typed + QStringLiteral("%")});
        count = app->ReqCDS()->Fields()[0]->AsInteger();
        app->ReqCDS()->Close();
      });
  std::printf("%-10s description search over 1,000,000: %8.1f ms (%d rows); bare LIKE count %8.1f ms (%d); "
              "ratio %.2f (goal: at most 1.3)\n",
              qPrintable(name), search, found, bare, count, search / bare);
  dlg->Free();

  // Expanding a node of 10,000 children against its bare query.
  auto* tree = Create<TBenchTree>(nullptr);
  int nodes = 0;
  tree->LoadTree(-1);
  auto* top = static_cast<TItemNode*>(tree->RootNode()->Item(0));
  const auto [expand, query] = bestOfBoth(
      5,
      [&] {
        tree->ReloadChildren(top);
        nodes = top->Count();
      },
      [&] {
        QString sql = QString::fromLatin1(kChildrenSQL);
        sql.replace(QLatin1String("%s"), QStringLiteral("= ?"));
        app->OpenReqSQL(sql, {parent});
        app->ReqCDS()->Close();
      });
  std::printf("%-10s tree node of %d children: %8.1f ms; bare grouped query %8.1f ms; ratio %.2f (goal: at most 1.5)\n",
              qPrintable(name), nodes, expand, query, expand / query);
  std::fflush(stdout);
  tree->Free();
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    run(b);
  return 0;
}
