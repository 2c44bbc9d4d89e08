// The account-range print of 2,000 accounts broken down by detail 2 (the
// totals print, one block an account, each with its nested rows of
// details) to a PDF file, on the same books read in process and over HTTP,
// on both backends (BreakdownPrintRoads.h). Goal: HTTP within 1.5 times of
// in process, the nested rows fetched with the accounts of each packet and
// not by a request per account; the figures say how many requests the
// print made.
#include "accounting/breakdowns/ui/bench/BreakdownPrintRoads.h"

#include "accounting/breakdowns/ui/AccDet_nPrn.h"
#include "accounting/breakdowns/ui/AccDet_n_DD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "ui/framework/ArtParams.h"

namespace {

// Accounts 10001 ... 12000, each on ten lines over ten of the details
// 301 ... 320 in number 2.
constexpr int kMasters = 2000, kDetails = 20, kLinesPerMaster = 10, kVouchers = 100;
constexpr int kWarmUps = 1, kRuns = 3;

QString columnSetDfm() {
  return MasterDetailColumnSetDfm(
      {40, 60, 40, 40}, AccDet_n_DD_DM->dsd_Acc,
      {QStringLiteral("acc_Code"), QStringLiteral("acc_Name"), QString(), QString()}, AccDet_n_DD_DM->dsd_Det,
      {QStringLiteral("ad_DetCode"), QStringLiteral("ad_DetName"), QStringLiteral("ad_Deb"), QStringLiteral("ad_Cre")});
}

// Every operational account by detail 2, accounts without lines left out,
// one after the other.
TBreakdownPrnTmpl* prepare(TDateTime start) {
  auto* t = Create<TAccDet_n_PrnTmpl>(nullptr);
  TAccDetNParams& p = *t->Params;
  p.Mst.Mode = 0;
  p.Mst.PrintEmpty = false;
  p.Mst.ForceNewPage = false;
  p.Lvl.DetNum = 2;
  p.Art().SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
  t->PrepareQuery();
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterTransListDDModule();
        RegisterAccDetNDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        MeasurePrintRoads({TBreakdownSubject::Account, kMasters, kDetails, kLinesPerMaster, kVouchers, AccDetNKind,
                           columnSetDfm, prepare, kWarmUps, kRuns},
                          cfg, b, name);
      });
}
