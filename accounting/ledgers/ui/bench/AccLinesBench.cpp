// The detailed operations of an account: the first page of lines with its
// running columns, for an account of 1,000,000 lines against one of 10,000
// in the same database, and stepping to the next account (onto the large
// one, and onto a small one), on both backends through the in-process
// server. Goal: the large within 1.5 times the small. The master's count
// and totals, read when first asked for (paging, footers), are timed apart
// after the first page: an aggregate over every line, with no goal. Each figure is the median of
// several runs after a warm-up.
#include "ui/framework/bench/ReportBench.h"

#include "LedgerBooksSeed.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/TransMDRep.h"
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

class TAccParams : public TTransMDRepParams {
 public:
  TAccParams() : TTransMDRepParams(AccTransDD_DM->dd_AccBase, AccTransDD_DM->dsd_Transes, false, 30, 110) {}
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override { return std::make_unique<TMstAccParams>(); }
};

class TAccReport : public TTransMDRepCDSFrame {
 public:
  TAccReport() : TTransMDRepCDSFrame(std::make_unique<TAccParams>()) {}
  TReportDlg* CreateReportDlg() override { throw Exception(QStringLiteral("the benchmark runs without a dialog")); }
};

struct TFigures {
  double Open[2] = {};  // small, large
  double Step[2] = {};  // onto the large from the small, onto a small from the large
  double Totals[2] = {};
  int Shown = 0;
};

TAccReport* openOn(int accKey, TDateTime start) {
  auto* f = Create<TAccReport>();
  // The columns of the screen's form: the line, its voucher and the running sums.
  for (QString name : {"tr_AccCode", "tr_Desc", "art_Num", "art_Date", "tr_Deb", "tr_Cre", "tr_FloatDeb", "tr_FloatCre",
                       "tr_RemDebPos", "tr_RemCrePos"})
    f->DetDSD->UseField(name, nullptr, QString());
  TAccParams& p = static_cast<TAccParams&>(f->GetParams());
  p.ArtParams().SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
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
  int keys[3];
  for (int n = 0; n < 3; ++n)
    keys[n] =
        c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = ?"), {DbValue(QString::number(n + 1))})
            .toInt();
  bench.Login();
  TFigures out;
  std::vector<double> open[2], step[2], totals[2];
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    for (int big = 0; big < 2; ++big) {
      auto t = std::chrono::steady_clock::now();
      TAccReport* f = openOn(keys[big], start);
      const double o = MsSince(t);
      if (big)
        out.Shown = f->LinesCDS()->RecordCount();
      t = std::chrono::steady_clock::now();
      f->LinesCount();
      const double n = MsSince(t);
      f->Free();
      // Stepping from "1" onto "2", and from "2" onto "3".
      f = openOn(keys[big], start);
      t = std::chrono::steady_clock::now();
      f->btn_NextPage->Click();
      QCoreApplication::processEvents();
      const double s = MsSince(t);
      f->Free();
      if (i >= kWarmUps) {
        open[big].push_back(o);
        totals[big].push_back(n);
        step[1 - big].push_back(s);
      }
    }
  }
  for (int k = 0; k < 2; ++k) {
    out.Open[k] = Median(open[k]);
    out.Step[k] = Median(step[k]);
    out.Totals[k] = Median(totals[k]);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterLedgersDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        std::printf(
            "%-10s first page       10,000 lines %8.2f ms  1,000,000 lines %8.2f ms  ratio %.2f (goal <= 1.5) %s\n",
            qPrintable(name), f.Open[0], f.Open[1], f.Open[1] / f.Open[0],
            f.Open[1] / f.Open[0] <= 1.5 ? "met" : "MISSED");
        std::printf(
            "%-10s step onto        10,000 lines %8.2f ms  1,000,000 lines %8.2f ms  ratio %.2f (goal <= 1.5) %s\n",
            qPrintable(name), f.Step[0], f.Step[1], f.Step[1] / f.Step[0],
            f.Step[1] / f.Step[0] <= 1.5 ? "met" : "MISSED");
        // A short first window has the small account's totals read already.
        std::printf("%-10s totals on demand 10,000 lines %8.2f ms  1,000,000 lines %8.2f ms  (no goal)\n",
                    qPrintable(name), f.Totals[0], f.Totals[1]);
        std::printf("%-10s lines on the first page of the large account: %d\n", qPrintable(name), f.Shown);
      });
}
