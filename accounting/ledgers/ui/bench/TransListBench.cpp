// The voucher summary filtered on a level-2 detail: the first page of a
// detail with 1,000,000 lines against one with 10,000 in the same database,
// on both backends through the in-process server. Goal: the large within
// 1.5 times the small. Each figure is the median of several runs after a
// warm-up.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"

#include <cstdio>

namespace {

// The S detail gets one line on each voucher and L a hundred, so this also fixes the two sizes at
// 10,000 and 1,000,000 lines.
constexpr int kVouchers = 10000;
constexpr int kWarmUps = 1, kRuns = 5;

// Details "S" (small: a line on each voucher) and "L" (large: a hundred on
// each) at level 2, on one account.
void seed(DbConnection& c, TDateTime start) {
  c.execute(
      QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                     "values (1, '1', 1, 'acc', 0)"));
  for (const char* code : {"S", "L"})
    c.execute(
        QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                       "values (?, ?, 1, ?, 0)"),
        {DbValue(code[0] == 'S' ? 1 : 2), DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code))});
  const int firstArt = SeedVouchers(c, start, kVouchers);
  // One statement serves both details: row i goes to voucher firstArt + i / perVoucher, which
  // relies on the seeded vouchers having consecutive keys. For L, i = 250 lands on voucher
  // firstArt + 2 with order 1 + 1024 * 51 = 52225.
  const QString insert = QStringLiteral(
      "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
      "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det2Key, tr_Deb, tr_Cre, tr_Desc) "
      "SELECT ? + i / ?, ? + 1024 * (1 + i % ?), (select min(acc_Key) from _Accs), "
      "(select det_Key from _Dets where det_Code = ?), 10000 + i % 97, 0, 'line' FROM n");
  // The order base keeps the two details' orders apart on a shared voucher: S takes 1024, while L
  // starts at 1025.
  for (const auto& [code, perVoucher, orderBase] : {std::tuple{"S", 1, 0}, std::tuple{"L", 100, 1}})
    c.execute(insert, {DbValue(kVouchers * perVoucher - 1), DbValue(firstArt), DbValue(perVoucher), DbValue(orderBase),
                       DbValue(perVoucher), DbValue(QString::fromLatin1(code))});
}

// Filters, opens and shows one report on the given detail. The caller frees the returned frame;
// the filter belongs to holder, so one more gathers there with each call.
TTransListCDSFrame* openOn(const char* detCode, TDateTime start, TComponent* holder) {
  auto* filter = Create<TFilterDef>(holder);
  filter->Kind = TransFilterGroup;
  TFilterCond* c = filter->Conds()->Add();
  c->FieldName = QStringLiteral("tr_Det2Code");
  c->Operator = foEQ;
  c->CondStr = QString::fromLatin1(detCode);
  auto* f = Create<TTransListCDSFrame>(TransListBaseDD_DM->dd_TransList, 3, TransListKind);
  f->GetParams().Filter()->Assign(filter);
  // The columns of a summary's form.
  for (const char* name : {"art_Num", "art_Date", "tr_AccCode", "tr_Det2Code", "tr_Desc", "tr_Deb", "tr_Cre"})
    f->MainDSD->UseFieldByName(QString::fromLatin1(name), true);
  // 1403 is a leap year of 366 days, so start + 365 is its last day.
  f->GetParams().ArtParams().SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
  f->RunReport(false, false);
  // Runs the events the opening has queued, so that their work falls within the caller's timing.
  QCoreApplication::processEvents();
  return f;
}

// Medians in milliseconds, and the record count of the last large opening.
struct TFigures {
  double Open[2] = {};  // small, large
  int Shown = 0;
};

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { seed(c, start); });
  bench.Login();
  auto* holder = Create<TComponent>(nullptr);
  TFigures out;
  std::vector<double> open[2];
  // Six rounds run and the first is dropped, leaving five figures per size. Small and large
  // alternate, so a slow drift of the machine weighs on both alike.
  for (int i = 0; i < kWarmUps + kRuns; ++i)
    for (int big = 0; big < 2; ++big) {
      const auto t = std::chrono::steady_clock::now();
      TTransListCDSFrame* f = openOn(big ? "L" : "S", start, holder);
      // Taken before the record count and the freeing of the frame, to keep both out of the
      // figure.
      const double o = MsSince(t);
      if (big)
        out.Shown = f->DynCDS->RecordCount();
      f->Free();
      if (i >= kWarmUps)
        open[big].push_back(o);
    }
  holder->Free();
  for (int k = 0; k < 2; ++k)
    out.Open[k] = Median(open[k]);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterTransListDDModule();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        // The line counts in this text are literals and must follow kVouchers and the seed's lines
        // per voucher. A miss is only printed: 20 ms against 32 ms gives ratio 1.60 and MISSED.
        std::printf(
            "%-10s first page       10,000 lines %8.2f ms  1,000,000 lines %8.2f ms  ratio %.2f (goal <= 1.5) %s\n",
            qPrintable(name), f.Open[0], f.Open[1], f.Open[1] / f.Open[0],
            f.Open[1] / f.Open[0] <= 1.5 ? "met" : "MISSED");
        std::printf("%-10s lines on the first page of the large detail: %d\n", qPrintable(name), f.Shown);
        std::fflush(stdout);
      });
}
