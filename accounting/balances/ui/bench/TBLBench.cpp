// The comprehensive trial balance over 1,000,000 voucher lines on 10,000
// operational accounts under 100 groups and 1,000 details in detail 1: a
// definition with the account at level 1, detail 1 operational and two
// rules (one range of accounts kept operational, the details of one code
// pattern dropped), through the in-process server, the calculator's
// conversion, sort and summing into a client dataset, against the bare
// grouped statement of the same definition (BuildSQL) read through the same
// server, on both backends. Goal: within 1.5 times. Each figure is the
// median of several runs after a warm-up.
#include "GroupedBalBooks.h"

#include "accounting/balances/ui/TBLArtParams.h"
#include "accounting/balances/ui/TBLCalcer.h"
#include "accounting/balances/ui/TBLDef.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/ui/AccCltApp.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "ui/framework/FilterDef.h"

#include <cstdio>
#include <tuple>

namespace {

using namespace groupedbalbench;

struct TFigures {
  double Report = 0, Bare = 0;
  int Rows = 0, BareRows = 0;
};

void define(TTBLDef* def) {
  TTBLCnvPack* pack = def->CnvPack();
  pack->AccApp = taaLevel;
  pack->AccLevel = 1;
  pack->Det1App = tdaOperational;
  // Accounts of groups 101 to 120 stay operational.
  TTBLRule* keep = def->Rules()->Add();
  keep->AccStCode = QStringLiteral("1011000");
  keep->AccEndCode = QStringLiteral("1201999");
  keep->CnvPack()->Det1App = tdaOperational;
  // The details 10001..10099 are dropped.
  TTBLRule* drop = def->Rules()->Add();
  drop->Det1CodePat = QStringLiteral("100__");
  drop->CnvPack()->AccApp = taaLevel;
  drop->CnvPack()->AccLevel = 1;
  drop->CnvPack()->Det1App = tdaNone;
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { Seed(c, start); });
  TAccCltApp* app = bench.Login();
  TTBLArtParams p;
  p.SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
  p.HideNoRems = false;
  define(p.Def);
  auto* holder = Create<TComponent>(nullptr);
  auto* filter = Create<TFilterDef>(holder);
  TFigures out;
  std::tie(out.Report, out.Bare) = MedianTimesOf(
      kWarmUps, kRuns,
      [&] {
        TClientDataSet result;
        for (const char* n : {"tbl_AccKey", "tbl_Det1Key"})
          result.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
        for (const char* n : {"tbl_AccCode", "tbl_AccName", "tbl_Det1Code", "tbl_Det1Name", "tbl_RC1"})
          result.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftWideString, 255);
        for (const char* n : {"tbl_Amnt_18", "tbl_Amnt_19", "tbl_Amnt_28", "tbl_Amnt_29"})
          result.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
        result.CreateDataSet();
        TTBLCalcer::Execute(p, filter, &result, nullptr);
        out.Rows = result.RecordCount();
      },
      [&] {
        app->OpenReqSQL(p.BuildSQL(filter));
        out.BareRows = app->ReqCDS()->RecordCount();
        app->ReqCDS()->Close();
      });
  holder->Free();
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
        std::printf(
            "%-10s 1,000,000 lines, 10,000 accounts, 1,000 details, account level 1, detail 1, 2 rules: trial "
            "balance %8.2f ms (%d report rows), bare grouped statement %8.2f ms (%d rows), ratio %.2f (goal <= "
            "1.5) %s\n",
            qPrintable(name), f.Report, f.Rows, f.Bare, f.BareRows, f.Report / f.Bare,
            f.Report / f.Bare <= 1.5 ? "met" : "MISSED");
      });
}
