// The account date ledger of an account with 1,000,000 lines over a year
// (solar months), through the in-process server, the data packet, the
// datasets, the calculator and the grid, against the bare grouped statement
// (date and line kind) on the same database, on both backends. Goal: the
// report within 1.3 times the bare statement. Each figure is the median of
// several runs after a warm-up.
#include "LedgerBooksSeed.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 5;

struct TFigures {
  double Report = 0, Bare = 0;
  int Rows = 0, Days = 0;
};

TAccDateLedgerMDRepCDSFrame* openOn(int accKey, TDateTime start) {
  auto* f = Create<TAccDateLedgerMDRepCDSFrame>();
  TDateLedgerMDRepParams& p = f->DateParams();
  p.DateLedgerKind = dlkSolarMonths;
  p.DateLedgerAppCtrl = dlaAll;
  p.ArtParams().SetupForSW(0, true, 15, 15, 0, true, 0, 0, 0, 0);
  p.ArtParams().PeriodKind = 4;
  p.ArtParams().FromDate = start;
  p.ArtParams().ToDate = start + 364;
  static_cast<TMstAccParams&>(p.MasterParams()).SetAccKey(accKey);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

// The same day totals read straight from the tables.
int bare(DbConnection& c, int accKey, TDateTime start) {
  auto rows = c.query(c.dialect().translate(QStringLiteral(
                          "select art_Date, (case art_Kind when 1 then 0 else 1 end), sum(tr_Deb), sum(tr_Cre) "
                          "from _Transes inner join _Arts on tr_ArtKey = art_Key where tr_AccKey = ? and "
                          "art_Date >= ? and art_Date <= ? group by art_Date, (case art_Kind when 1 then 0 else 1 end) "
                          "order by art_Date")),
                      {DbValue(accKey), DbValue::fromDateTime(start), DbValue::fromDateTime(start + 364)});
  int n = 0;
  while (rows->next())
    ++n;
  return n;
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { SeedLedgerBooks(c, start); });
  const int key = c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = '2'")).toInt();
  bench.Login();
  TFigures out;
  std::vector<double> report, plain;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    auto t = std::chrono::steady_clock::now();
    TAccDateLedgerMDRepCDSFrame* f = openOn(key, start);
    const double r = MsSince(t);
    out.Rows = f->LinesCDS()->RecordCount();
    f->Free();
    t = std::chrono::steady_clock::now();
    out.Days = bare(c, key, start);
    const double b = MsSince(t);
    if (i >= kWarmUps) {
      report.push_back(r);
      plain.push_back(b);
    }
  }
  out.Report = Median(report);
  out.Bare = Median(plain);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterLedgersDDModules();
        RegisterTransListDDModule();
        RegisterDateLedgerDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        const double ratio = f.Report / f.Bare;
        std::printf("%-10s date ledger of 1,000,000 lines %8.2f ms  bare grouped statement %8.2f ms  ratio %.2f "
                    "(goal <= 1.3) %s\n",
                    qPrintable(name), f.Report, f.Bare, ratio, ratio <= 1.3 ? "met" : "MISSED");
        std::printf("%-10s period rows shown: %d, day totals: %d\n", qPrintable(name), f.Rows, f.Days);
      });
}
