// The ledger of an account: the first page of lines with its running
// columns and the sum before the range at its start, for an account of
// 1,000,000 lines against one of 10,000 in the same database, on both
// backends through the in-process server. Goal: the large within 1.5 times
// the small. The range starts at the year's fourth month, so that the sum
// before it covers a quarter of each account's lines. Each figure is the
// median of several runs after a warm-up.
#include "ui/framework/bench/ReportBench.h"

#include "LedgerBooksSeed.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/LedgerDD_DM.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ReportDlg.h"

#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 5;

struct TFigures {
  double Open[2] = {};  // small, large
  int Shown = 0;
};

TLedgerMDRepCDSFrame* openOn(int accKey, TDateTime start) {
  auto* f = Create<TLedgerMDRepCDSFrame>(std::make_unique<TLedgerMDRepParams>(false, 0));
  // The columns of the screen's form: the line, its voucher and the running sums.
  for (QString name : {"tr_Desc", "art_Num", "art_Date", "bal_Deb", "bal_Cre", "tr_FloatDeb", "tr_FloatCre",
                       "tr_RemDebPos", "tr_RemCrePos"})
    f->DetDSD->UseField(name, nullptr, QString());
  TLedgerMDRepParams& p = f->LedgerParams();
  p.ArtParams().SetupForSW(0, true, 15, 15, 0, true, 0, 0, 0, 0);
  p.ArtParams().PeriodKind = 4;
  p.ArtParams().FromDate = start + 90;
  p.ArtParams().ToDate = start + 364;
  p.SetTillSum(lomAtStart, 0);
  static_cast<TMstAccParams&>(p.MasterParams()).SetAccKey(accKey);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { SeedLedgerBooks(c, start); });
  int keys[2];
  for (int n = 0; n < 2; ++n)
    keys[n] =
        c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = ?"), {DbValue(QString::number(n + 1))})
            .toInt();
  bench.Login();
  TFigures out;
  std::vector<double> open[2];
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    for (int big = 0; big < 2; ++big) {
      const auto t = std::chrono::steady_clock::now();
      TLedgerMDRepCDSFrame* f = openOn(keys[big], start);
      const double o = MsSince(t);
      if (big)
        out.Shown = f->LinesCDS()->RecordCount();
      f->Free();
      if (i >= kWarmUps)
        open[big].push_back(o);
    }
  }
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
        RegisterLedgersDDModules();
        RegisterLedgerDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        std::printf(
            "%-10s ledger first page 10,000 lines %8.2f ms  1,000,000 lines %8.2f ms  ratio %.2f (goal <= 1.5) %s\n",
            qPrintable(name), f.Open[0], f.Open[1], f.Open[1] / f.Open[0],
            f.Open[1] / f.Open[0] <= 1.5 ? "met" : "MISSED");
        std::printf("%-10s lines on the first page of the large account: %d\n", qPrintable(name), f.Shown);
      });
}
