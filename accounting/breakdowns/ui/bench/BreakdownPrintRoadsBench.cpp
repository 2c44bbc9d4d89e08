// The print of 2,000 detail accounts broken down by accounts (the totals
// print, one block a detail, each with its nested rows of accounts) to a
// PDF file, on the same books read in process and over HTTP through the
// endpoint vivur-server serves, on both backends. Goal: HTTP within 1.5
// times of in process. The breakdown prints bind the master's key inside
// their nested statement, so the nested rows come with the masters of each
// packet; the figures say how many requests the print made and how long
// their answers took. Each figure is the median of the runs after a
// warm-up.
#include "ui/framework/bench/BenchRoads.h"
#include "ui/framework/bench/ReportBench.h"

#include "accounting/breakdowns/ui/DetAccDD_DM.h"
#include "accounting/breakdowns/ui/DetAccPrn.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/Settings.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "platform/print/Printers.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/PrnTemplate.h"

#include <QDir>
#include <cstdio>

namespace {

constexpr int kMasters = 2000, kAccounts = 20, kLinesPerMaster = 10, kVouchers = 100;
constexpr int kWarmUps = 1, kRuns = 3;

// Details 10001 ... 12000, operational; accounts 301 ... 320, operational;
// each detail on ten lines in number 1 over ten of the accounts.
void seed(DbConnection& c, TDateTime start) {
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                           "SELECT 10000 + i, CAST(10000 + i AS VARCHAR(10)), 1, 'detail ' || i, 0 FROM n"),
            {DbValue(kMasters)});
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                           "SELECT 300 + i, CAST(300 + i AS VARCHAR(10)), 1, 'account ' || i, 0 FROM n"),
            {DbValue(kAccounts)});
  const int firstArt = SeedVouchers(c, start, kVouchers);
  const int lines = kMasters * kLinesPerMaster;
  // Line i: detail i / 10, account 301 + (i / 10 + i % 10) % 20, a debit or
  // a credit.
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Deb, tr_Cre, tr_Desc) "
                           "SELECT ? + n.i % ?, 1024 * (1 + n.i), a.acc_Key, d.det_Key, "
                           "CASE WHEN n.i % 2 = 0 THEN 10000 * (1 + n.i % 7) ELSE 0 END, "
                           "CASE WHEN n.i % 2 = 1 THEN 10000 * (1 + n.i % 5) ELSE 0 END, 'x' FROM n "
                           "INNER JOIN _Dets d ON d.det_Code = CAST(10001 + n.i / ? AS VARCHAR(10)) "
                           "INNER JOIN _Accs a ON a.acc_Code = CAST(301 + (n.i / ? + n.i % ?) % ? AS VARCHAR(10))"),
            {DbValue(lines - 1), DbValue(firstArt), DbValue(kVouchers), DbValue(kLinesPerMaster),
             DbValue(kLinesPerMaster), DbValue(kLinesPerMaster), DbValue(kAccounts)});
}

int storeColumnSet(DbConnection& c) {
  const QString dfm = MasterDetailColumnSetDfm(
      {40, 60, 40, 40}, DetAccDD_DM->dsd_Det,
      {QStringLiteral("det_Code"), QStringLiteral("det_Name"), QString(), QString()}, DetAccDD_DM->dsd_Acc,
      {QStringLiteral("ad_AccCode"), QStringLiteral("ad_AccName"), QStringLiteral("ad_Deb"), QStringLiteral("ad_Cre")});
  return StoreColumnSet(c, DetAccKind, "TMDTemplate", dfm);
}

struct TRun {
  double Total = 0, Answer = 0;
  int Requests = 0, Pages = 0;
};

TRun runPrint(TDateTime start, const QString& pdf) {
  auto* t = Create<TDetAccPrnTmpl>(nullptr);
  TDetAccParams& p = *t->Params;
  p.Mst.Mode = 0;
  p.Mst.PrintEmpty = false;
  p.Mst.ForceNewPage = false;
  p.Art().SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
  p.Art().DetLevels = 1;
  t->PrepareQuery();
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TRun r;
  std::chrono::steady_clock::time_point asked;
  t->DynCDS->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument&) {
    ++r.Requests;
    asked = std::chrono::steady_clock::now();
  };
  t->DynCDS->OrvaAfterGetRecords = [&](TOrvaCDS*, TDOMDocument&) { r.Answer += MsSince(asked); };
  const auto begun = std::chrono::steady_clock::now();
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  r.Total = MsSince(begun);
  r.Pages = t->Report->PageCount;
  t->Free();
  return r;
}

TRun medianRun(const std::function<TRun()>& once) {
  std::vector<TRun> runs;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    TRun r = once();
    if (i >= kWarmUps)
      runs.push_back(r);
  }
  auto median = [&](double TRun::*f) {
    std::vector<double> v;
    for (const TRun& r : runs)
      v.push_back(r.*f);
    return Median(v);
  };
  TRun out = runs.back();
  out.Total = median(&TRun::Total);
  out.Answer = median(&TRun::Answer);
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
  const int columnSet = storeColumnSet(c);
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  const QString pdf = QDir::tempPath() + QStringLiteral("/vivur-bench-breakdown.pdf");
  TRun by[2];
  for (TBenchRoad road : {TBenchRoad::Local, TBenchRoad::Http}) {
    TAccCltApp* app = roads.Login(road);
    app->GetSettings()->SetUserMDDef(DetAccKind, columnSet, false);
    by[road == TBenchRoad::Http] = medianRun([&] { return runPrint(start, pdf); });
    roads.Logout();
  }
  SetPrnPageAnalyzer({});
  for (TBenchRoad road : {TBenchRoad::Local, TBenchRoad::Http}) {
    const TRun& r = by[road == TBenchRoad::Http];
    std::printf("%-10s %-10s print of %d details to PDF: %9.1f ms  (%d requests, answers %8.1f ms, %d pages)\n",
                qPrintable(name), BenchRoadName(road), kMasters, r.Total, r.Requests, r.Answer, r.Pages);
  }
  const double ratio = by[1].Total / by[0].Total;
  std::printf("%-10s HTTP against in process: %.2f (goal <= 1.5) %s\n", qPrintable(name), ratio,
              ratio <= 1.5 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterTransListDDModule();
        RegisterDetAccDDModules();
      },
      measure);
}
