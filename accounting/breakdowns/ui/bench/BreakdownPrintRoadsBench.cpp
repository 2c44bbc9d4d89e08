// The print of 2,000 detail accounts broken down by accounts (the totals
// print, one block a detail, each with its nested rows of accounts) to a
// PDF file, on the same books read in process and over HTTP, on both
// backends (BreakdownPrintRoads.h). Goal: HTTP within 1.5 times of in
// process; the figures say how many requests the print made and how long
// their answers took.
#include "accounting/breakdowns/ui/bench/BreakdownPrintRoads.h"

#include "accounting/breakdowns/ui/DetAccDD_DM.h"
#include "accounting/breakdowns/ui/DetAccPrn.h"
#include "accounting/ledgers/ui/TransList.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "ui/framework/ArtParams.h"

namespace {

// Details 10001 ... 12000, each on ten lines in number 1 over ten of the
// accounts 301 ... 320.
constexpr int kMasters = 2000, kAccounts = 20, kLinesPerMaster = 10, kVouchers = 100;
constexpr int kWarmUps = 1, kRuns = 3;

QString columnSetDfm() {
  return MasterDetailColumnSetDfm(
      {40, 60, 40, 40}, DetAccDD_DM->dsd_Det,
      {QStringLiteral("det_Code"), QStringLiteral("det_Name"), QString(), QString()}, DetAccDD_DM->dsd_Acc,
      {QStringLiteral("ad_AccCode"), QStringLiteral("ad_AccName"), QStringLiteral("ad_Deb"), QStringLiteral("ad_Cre")});
}

TBreakdownPrnTmpl* prepare(TDateTime start) {
  auto* t = Create<TDetAccPrnTmpl>(nullptr);
  TDetAccParams& p = *t->Params;
  p.Mst.Mode = 0;
  p.Mst.PrintEmpty = false;
  p.Mst.ForceNewPage = false;
  p.Art().SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
  p.Art().DetLevels = 1;
  t->PrepareQuery();
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterTransListDDModule();
        RegisterDetAccDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        MeasurePrintRoads({TBreakdownSubject::Detail, kMasters, kAccounts, kLinesPerMaster, kVouchers, DetAccKind,
                           columnSetDfm, prepare, kWarmUps, kRuns},
                          cfg, b, name);
      });
}
