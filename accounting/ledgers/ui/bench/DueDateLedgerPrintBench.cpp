// The account due-date status printed to a PDF file over a code range of
// 1,000 accounts with 1,000,000 lines (a thousand each on 10,000 vouchers
// of a year; nine in ten with the voucher's date as due date, the rest
// without), solar months over the middle eight months of the year with the
// lines due before and after them summed apart, in process and over HTTP,
// on both backends. Goal: the print's nested reads (each account's day sums
// with its opening rows) take no statement per account: the figures give
// the statements the server's providers ran for the print and the requests
// the print made. Each time is the median of the runs after a warm-up.
#include "ui/framework/bench/BenchRoads.h"
#include "ui/framework/bench/ReportBench.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/Settings.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ProviderStatements.h"
#include "platform/print/Printers.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PageAnalyzer.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

constexpr int kAccounts = 1000, kVouchers = 10000, kLinesPerVoucher = 100;
constexpr int kWarmUps = 1, kRuns = 3;

QString accCode(int i) { return QString::number(10000 + i); }

// Accounts 10001 ... 11000; line i of voucher v goes to account i % 1000,
// so that each account has a line on every tenth voucher.
void seed(DbConnection& c, TDateTime start) {
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                           "SELECT 10000 + i, CAST(10000 + i AS VARCHAR(10)), 1, 'account ' || i, 0 FROM n"),
            {DbValue(kAccounts)});
  const int firstArt = SeedVouchers(c, start, kVouchers);
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                           "SELECT ? + n.i / ?, 1024 * (1 + n.i % ?), a.acc_Key, "
                           "CASE WHEN n.i % 3 = 0 THEN 0 ELSE 10000 + n.i % 97 END, "
                           "CASE WHEN n.i % 3 = 0 THEN 7000 ELSE 0 END FROM n "
                           "INNER JOIN _Accs a ON a.acc_Code = CAST(10001 + n.i % ? AS VARCHAR(10))"),
            {DbValue(kVouchers * kLinesPerVoucher - 1), DbValue(firstArt), DbValue(kLinesPerVoucher),
             DbValue(kLinesPerVoucher), DbValue(kAccounts)});
  c.execute(QStringLiteral("update _Transes set tr_DueDate = (select art_Date from _Arts where art_Key = "
                           "tr_ArtKey) where tr_Key % 10 <> 0"));
}

struct TRun {
  double Total = 0;
  int64_t Statements = 0;
  int Requests = 0, Pages = 0;
};

TRun runPrint(TDateTime start, const QString& pdf) {
  auto* t = Create<TAccDueDateLedgerPrnTmpl>(nullptr);
  TDueDateLedgerParams& p = t->DueParams();
  p.ArtParams().SetupForSW(0, false, 15, 15, 0, true, 0, 0, 0, 0);
  p.ArtParams().PeriodKind = 4;
  p.ArtParams().FromDate = start;
  p.ArtParams().ToDate = start + 364;
  p.DateLedgerKind = dlkSolarMonths;
  p.DateLedgerAppCtrl = dlaWithMovement;
  p.StDueDate = start + 62;
  p.EndDueDate = start + 304;
  p.HideNoDue = p.HideOldDue = p.HideWillDue = false;
  auto& m = static_cast<TMstAccParams&>(p.MasterParams());
  m.FromCode = accCode(1);
  m.ToCode = accCode(kAccounts);
  p.SetEachMasterInNewPage(false);
  p.SetPrintEmptyMasters(false);
  t->PrepareQuery();
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TRun r;
  t->DynCDS->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument&) { ++r.Requests; };
  const int64_t before = ProviderReadStatements();
  const auto began = std::chrono::steady_clock::now();
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  r.Total = MsSince(began);
  r.Statements = ProviderReadStatements() - before;
  r.Pages = t->Report->PageCount;
  t->Free();
  if (!QFileInfo::exists(pdf))
    throw Exception(QStringLiteral("the print wrote no file"));
  return r;
}

// The column set of the print, stored once the definitions are loaded:
// each account's name and code over its rows' texts and debits.
int storeColumnSet(DbConnection& c) {
  return StoreColumnSet(c, AccDueDateLedgerKind, "TMDTemplate",
                        MasterDetailColumnSetDfm({90, 40}, AccDueDateLedgerDD_DM->dsd_AccDueDateLedger,
                                                 {"acc_Name", "acc_Code"}, AccDueDateLedgerDD_DM->dsd_Ledger,
                                                 {"tr_Desc", "bal_Deb"}));
}

TRun measureRoad(TBenchRoads& roads, TBenchRoad road, int& columnSet, TDateTime start) {
  TAccCltApp* app = roads.Login(road);
  if (columnSet == 0)
    columnSet = storeColumnSet(roads.Conn());
  app->GetSettings()->SetUserMDDef(AccDueDateLedgerKind, columnSet, false);
  const QString pdf = QDir::tempPath() + QStringLiteral("/vivur-bench-dueprint.pdf");
  std::vector<TRun> runs;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    TRun r = runPrint(start, pdf);
    if (i >= kWarmUps)
      runs.push_back(r);
  }
  std::vector<double> times;
  for (const TRun& r : runs)
    times.push_back(r.Total);
  TRun out = runs.back();
  out.Total = Median(times);
  roads.Logout();
  return out;
}

void measure(const DbServerConfig& cfg, DbBackend backend, const QString& name) {
  if (!PrintersPresent()) {
    std::printf("%-10s skipped (no printer: scripts/test-services.sh)\n", qPrintable(name));
    return;
  }
  TBenchRoads roads(cfg);
  DbConnection& c = roads.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { seed(c, start); });
  int columnSet = 0;
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  for (TBenchRoad road : {TBenchRoad::Local, TBenchRoad::Http}) {
    const TRun r = measureRoad(roads, road, columnSet, start);
    std::printf("%-10s %-10s print of %d accounts over %d lines: %8.0f ms, %d pages, %d request(s), %lld "
                "statement(s) (goal: fewer than one per account) %s\n",
                qPrintable(name), BenchRoadName(road), kAccounts, kVouchers * kLinesPerVoucher, r.Total, r.Pages,
                r.Requests, static_cast<long long>(r.Statements), r.Statements < kAccounts ? "met" : "MISSED");
    std::fflush(stdout);
  }
  SetPrnPageAnalyzer(nullptr);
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
      measure);
}
