// Opening a voucher of 250 lines in the voucher viewer (its first 200
// lines) and stepping to the next voucher, on databases of 10,000 and
// 1,000,000 lines, on both backends through the in-process server. Goal:
// the large database within 1.5 times the small. Each figure is the median
// of several runs after a warm-up.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/SingleArtFrame.h"
#include "admin/bench/VoucherFill.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Above the viewer's first page of 200 lines, so an opening leaves 50 lines unread. A value of 200
// or less would turn the measurement into a full read.
constexpr int kBigLines = 250;
constexpr int kWarmUps = 2, kRuns = 9;

// Two vouchers of 250 lines after the filled ones, on the last date; the
// first one's key.
int addBigVouchers(DbConnection& c) {
  // Read once before the loop, after the fill: with a highest number of 40 the two vouchers become
  // 41 and 42, the last ones on the last date.
  const int num = c.scalar(QStringLiteral("select max(art_Num) from _Arts")).toInt();
  const DbValue date = c.scalar(QStringLiteral("select max(art_Date) from _Arts"));
  const int acc = c.scalar(QStringLiteral("select min(acc_Key) from _Accs")).toInt();
  int first = 0;
  for (int v = 1; v <= 2; ++v) {
    c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                             "values (?, ?, ?, (select min(dpt_Num) from _Depts), 1)"),
              {DbValue(num + v), DbValue(num + v), date});
    // The new key is read back as the highest one, which holds while keys rise and no other
    // connection inserts vouchers.
    const int art = c.scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
    if (v == 1)
      first = art;
    // i runs from 0 to 249, giving orders 1024 to 256000. Even lines debit 10000 and odd lines
    // credit 10000, 125 of each, so the voucher balances at 1,250,000.
    c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                             "SELECT ?, 1024 * (1 + i), ?, CASE WHEN i % 2 = 0 THEN 10000 ELSE 0 END, "
                             "CASE WHEN i % 2 = 0 THEN 0 ELSE 10000 END FROM n"),
              {DbValue(kBigLines - 1), DbValue(art), DbValue(acc)});
  }
  return first;
}

struct TFigures {
  double OpenMs = 0, NextMs = 0;
  int Shown = 0;
};

TFigures measure(DbBackend backend, const DbServerConfig& cfg, int lines) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  c.setCommandTimeout(0);
  c.beginTransaction();
  FillVoucherLines(c, lines);
  const int art = addBigVouchers(c);
  c.commit();
  // PostgreSQL's planner would otherwise work from statistics older than the bulk fill and could
  // choose a poor plan for the large database.
  if (backend == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  const TDateTime date = c.scalar(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(art)}).toDateTime();
  bench.Login();
  auto* frame = Create<TSingleArtFrame>(nullptr, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, date, true, 1, 0);
  TDataSetDef* def = frame->LinesDef();
  for (QString name : {"tr_AccCode", "tr_AccName", "tr_Desc", "tr_Deb", "tr_Cre"})
    def->UseField(name, nullptr, QString());
  std::vector<double> open, next;
  TFigures f;
  // Eleven runs, the first two dropped. From the second run on, SetArtKey comes back from the
  // voucher that the previous step ended on.
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    auto t = std::chrono::steady_clock::now();
    frame->SetArtKey(art);
    const double o = MsSince(t);
    // Counted between the two timings, while the first voucher is still open, so it adds to
    // neither figure.
    f.Shown = frame->TransCDS()->RecordCount();
    t = std::chrono::steady_clock::now();
    frame->NextPrevPage(true);
    const double n = MsSince(t);
    if (i >= kWarmUps) {
      open.push_back(o);
      next.push_back(n);
    }
  }
  // Freed while bench, the application it works through, is still alive.
  frame->Free();
  f.OpenMs = Median(open);
  f.NextMs = Median(next);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  RegisterVouchersDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    // A backend without a configured server is left out and does not count as a failure.
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const TFigures small = measure(b, *cfg, 10000);
    const TFigures large = measure(b, *cfg, 1000000);
    for (const auto& [what, s, l] : {std::tuple{"open (200 of 250 lines)", small.OpenMs, large.OpenMs},
                                     std::tuple{"next", small.NextMs, large.NextMs}})
      std::printf("%-10s %-24s 10,000 lines %8.2f ms  1,000,000 lines %8.2f ms  ratio %.2f (goal <= 1.5) %s\n",
                  qPrintable(DbTesting::backendName(b)), what, s, l, l / s, l / s <= 1.5 ? "met" : "MISSED");
    std::printf("%-10s lines shown %d and %d\n", qPrintable(DbTesting::backendName(b)), small.Shown, large.Shown);
  }
  // A missed goal shows in the printed text; the exit code stays 0.
  return 0;
}
