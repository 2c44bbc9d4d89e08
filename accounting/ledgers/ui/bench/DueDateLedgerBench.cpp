// The account due-date status of an account with 1,000,000 lines over a
// year (nine in ten with the voucher's date as due date, the rest without),
// solar months over the middle eight months of the year with the lines due
// before and after them summed apart, through the in-process server, the
// data packet, the datasets, the calculator and the grid, against the bare
// grouped statement (line kind and effective due date, the report's voucher
// conditions) on the same database, on both backends. Goal: the report within 1.3 times the bare
// statement. Each figure is the median of several runs after a warm-up.
#include "LedgerBooksSeed.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/SolarDate.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 5;

struct TFigures {
  double Report = 0, Bare = 0;
  int Rows = 0, Groups = 0;
};

void choose(TDueDateLedgerParams& p, TDateTime start) {
  p.DateLedgerKind = dlkSolarMonths;
  p.DateLedgerAppCtrl = dlaWithMovement;
  p.HideNoDue = p.HideOldDue = p.HideWillDue = false;
  p.StDueDate = start + 62;
  p.EndDueDate = start + 304;
  // Every fiscal year of the books: the year's dates alone bound the lines.
  p.ArtParams().SetupForSW(0, false, 15, 15, 0, true, 0, 0, 0, 0);
  p.ArtParams().PeriodKind = 4;
  p.ArtParams().FromDate = start;
  p.ArtParams().ToDate = start + 364;
}

TAccDueDateLedgerCDSFrame* openOn(int accKey, TDateTime start) {
  auto* f = Create<TAccDueDateLedgerCDSFrame>();
  choose(f->DueParams(), start);
  static_cast<TMstAccParams&>(f->DueParams().MasterParams()).SetAccKey(accKey);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

// The same sums read straight from the tables, under the report's own
// voucher conditions.
int bare(DbConnection& c, int accKey, TDateTime start) {
  TAccDueDateLedgerParams p;
  choose(p, start);
  QString art;
  p.ArtCondition(art);
  const QString kind = p.LineKindSQL(), due = p.EffDueDateSQL();
  auto rows = c.query(c.dialect().translate(QStringLiteral("select %1, %2, sum(tr_Deb), sum(tr_Cre) from _Transes "
                                                           "inner join _Arts on tr_ArtKey = art_Key where tr_AccKey = ? "
                                                           "and %3 group by %1, %2 order by 1, 2")
                                                .arg(kind, due, art)),
                      {DbValue(accKey)});
  int n = 0;
  while (rows->next())
    ++n;
  return n;
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] {
    SeedLedgerBooks(c, start);
    c.execute(QStringLiteral("update _Transes set tr_DueDate = (select art_Date from _Arts where art_Key = "
                             "tr_ArtKey) where tr_Key % 10 <> 0"));
  });
  const int key = c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = '2'")).toInt();
  bench.Login();
  TFigures out;
  std::vector<double> report, plain;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    auto t = std::chrono::steady_clock::now();
    TAccDueDateLedgerCDSFrame* f = openOn(key, start);
    const double r = MsSince(t);
    out.Rows = f->LinesCDS()->RecordCount();
    f->Free();
    t = std::chrono::steady_clock::now();
    out.Groups = bare(c, key, start);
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
        RegisterDueDateLedgerDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        const double ratio = f.Report / f.Bare;
        std::printf("%-10s due-date status of 1,000,000 lines %8.2f ms  bare grouped statement %8.2f ms  ratio %.2f "
                    "(goal <= 1.3) %s\n",
                    qPrintable(name), f.Report, f.Bare, ratio, ratio <= 1.3 ? "met" : "MISSED");
        std::printf("%-10s report rows shown: %d, grouped sums: %d\n", qPrintable(name), f.Rows, f.Groups);
      });
}
