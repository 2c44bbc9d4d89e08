// Reserving the order of a line inserted in the middle of a voucher where
// the neighbours leave no room, and opening the gap, in the voucher editor:
// a 100,000-line voucher (a closing voucher) against a 1,000-line one, on
// both backends through the in-process server. Goal: the large voucher
// within 1.5 times the small, because the gap search never walks more than
// 600 lines. Each figure is the median of several runs after a warm-up;
// each run inserts into a packed stretch of its own.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "server/AccTreeProcs.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWarmUps = 2, kRuns = 9;
// Each run's stretch: kPacked lines one apart, then the usual 1024 steps.
constexpr int kPacked = 30, kStretch = 40;

// An editor that only edits: the rights are the user's own.
class TBenchEditor : public TUpdateArtFrame {
 public:
  using TUpdateArtFrame::TUpdateArtFrame;
  TChildFrame* CreateLineDlgFrame() override { return nullptr; }
  TChildFrame* CreateArtDlgFrame() override { return nullptr; }
  void FocusLineStart() override {}
  void CheckRight(int facility) override { AccCltApp()->CheckRight(facility); }
  bool HasRight(int facility) override { return AccCltApp()->HasRight(facility); }
  void CheckIndependentUser(int facility) override { AccCltApp()->CheckIndependentUser(facility); }
};

// The voucher's lines: 1024 apart, but packed one apart in the stretches
// that start at the middle line.
int addVoucher(DbConnection& c, int lines, TDateTime date) {
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_Version) "
                           "values (1, 1, ?, 1, 0, 1)"),
            {DbValue::fromDateTime(date)});
  const int art = c.scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
  const int acc = AccTrees::InsertRow(c, AccTrees::Accs(), {{QStringLiteral("acc_num"), 1}, {QStringLiteral("acc_name"), QStringLiteral("a")}});
  const int first = lines / 2;
  // Stretch s starts at line first + s * kStretch; its first kPacked
  // lines follow its start's usual order one apart.
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                           "SELECT ?, CASE WHEN i >= ? AND i < ? AND (i - ?) % ? < ? "
                           "THEN 1024 * (i - (i - ?) % ?) + (i - ?) % ? ELSE 1024 * i END, ?, 10000, 0 FROM n"),
            {DbValue(lines), DbValue(art), DbValue(first), DbValue(first + kStretch * (kWarmUps + kRuns)), DbValue(first),
             DbValue(kStretch), DbValue(kPacked), DbValue(first), DbValue(kStretch), DbValue(first), DbValue(kStretch),
             DbValue(acc)});
  return art;
}

struct TFigures {
  double Ms = 0;
  int Moved = 0;
};

TFigures measure(const DbServerConfig& cfg, int lines) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  c.setCommandTimeout(0);
  TAccCltApp* app = bench.Login();
  // The fiscal year of the voucher is the one the user works in.
  const TDateTime date = EncodeDate(2024, 3, 1);
  app->SysInf().CurFYStart = app->SysInf().GetFiscalYearStartOf(date);
  c.beginTransaction();
  const int art = addVoucher(c, lines, date);
  c.commit();
  auto* frame = Create<TBenchEditor>(nullptr, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, date, true, 1, 0);
  for (QString name : {"tr_Deb", "tr_Cre", "tr_Order"})
    frame->LinesDef()->UseField(name, nullptr, QString());
  frame->SetArtKey(art);
  frame->StartEdit();
  TOrvaCDS* l = frame->TransCDS();
  std::vector<double> times;
  TFigures f;
  const int first = lines / 2;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    // Before the second line of the run's packed stretch.
    const int lineNo = first + i * kStretch + 1;
    l->SetRecNo(lineNo);
    const int before = l->FieldByName(QStringLiteral("tr_Order"))->AsInteger();
    const auto t = std::chrono::steady_clock::now();
    int order = frame->ReserveInsertOrder(lineNo, false);
    if (order == 0)
      order = frame->OpenGap(lineNo);
    const double ms = MsSince(t);
    if (order == 0) {
      std::printf("no gap opened at line %d\n", lineNo);
      std::exit(1);
    }
    if (i >= kWarmUps) {
      times.push_back(ms);
      f.Moved = (l->FieldByName(QStringLiteral("tr_Order"))->AsInteger() - before) / 32;
    }
  }
  frame->EndEdit();
  frame->Free();
  f.Ms = Median(times);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  RegisterVouchersDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const TFigures small = measure(*cfg, 1000);
    const TFigures large = measure(*cfg, 100000);
    std::printf("%-10s reserve + open gap (%d packed lines)  1,000 lines %8.3f ms  100,000 lines %8.3f ms  ratio %.2f "
                "(goal <= 1.5) %s\n",
                qPrintable(DbTesting::backendName(b)), kPacked, small.Ms, large.Ms, large.Ms / small.Ms,
                large.Ms / small.Ms <= 1.5 ? "met" : "MISSED");
  }
  return 0;
}
