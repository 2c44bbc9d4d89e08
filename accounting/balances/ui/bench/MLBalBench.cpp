// The grouped multi-level balance over 1,000,000 voucher lines on 10,000
// operational accounts under 100 groups and 1,000 details in detail 1:
// three levels (account level 1, operational detail 1, operational
// account) with two debit pivot conditions (verified vouchers, one account
// range), through the in-process server and the calculator's two passes
// into a client dataset, against the bare grouped aggregate of the same
// lines (account, detail 1, the two pivots) read straight from the
// database, on both backends. Goal: within 1.5 times. Each figure is the
// median of several runs after a warm-up.
#include "GroupedBalBooks.h"

#include "accounting/balances/ui/MLBalArtParams.h"
#include "accounting/balances/ui/MLBalCalcer.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "ui/framework/FilterDef.h"

#include <cstdio>
#include <tuple>

namespace {

using namespace groupedbalbench;

// The shared books with a third of the vouchers verified.
void seed(DbConnection& c, TDateTime start) {
  Seed(c, start);
  c.execute(QStringLiteral("update _Arts set art_State = 2 where art_Num % 3 = 0"));
}

struct TFigures {
  double Report = 0, Bare = 0;
  int Rows = 0, BareRows = 0;
};

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { seed(c, start); });
  bench.Login();
  TMLBalArtParams p;
  p.SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
  p.Groups = {1, 256, 0};
  p.AddNamePathTitle = true;
  p.HideNoRems = false;
  for (const char* condition : {"<_VQXML ArtStates=\"4\"/>", "<_VQXML AccStCode=\"1011000\" AccEndCode=\"1501999\"/>"}) {
    QString field = QStringLiteral("mlb_Deb_"), expr;
    bool changed = false;
    p.UseColField(field, expr, QString::fromLatin1(condition), changed);
  }
  auto* holder = Create<TComponent>(nullptr);
  auto* filter = Create<TFilterDef>(holder);
  TFigures out;
  std::tie(out.Report, out.Bare) = MedianTimesOf(
      kWarmUps, kRuns,
      [&] {
        TClientDataSet result;
        for (const char* n : {"mlb_Order", "mlb_LevelNum", "mlb_DataKey", "mlb_CondAccKey", "mlb_CondDet1Key", "mlb_Kind"})
          result.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
        for (const char* n : {"mlb_KindStr", "mlb_Code", "mlb_Name", "mlb_CodeName", "mlb_LvlCodePath", "mlb_LvlNamePath"})
          result.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftWideString, 500);
        for (const char* n : {"mlb_Deb", "mlb_Cre", "mlb_RemDeb", "mlb_RemCre", "mlb_Deb_0", "mlb_Deb_1"})
          result.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
        result.CreateDataSet();
        TMLBalCalcer::Run(p, filter, &result, nullptr);
        out.Rows = result.RecordCount();
      },
      [&] {
        auto cur = c.query(QStringLiteral(
            "select tr_AccKey, tr_Det1Key, sum(tr_Deb), sum(tr_Cre), "
            "sum(case when art_State = 2 then tr_Deb else 0 end), "
            "sum(case when art_State <> 2 and acc_Code >= '1011000' and acc_Code <= '1501999' then tr_Deb else 0 "
            "end) from _Transes inner join _Arts on art_Key = tr_ArtKey inner join _Accs on acc_Key = tr_AccKey "
            "left outer join _Dets on det_Key = tr_Det1Key group by tr_AccKey, tr_Det1Key"));
        out.BareRows = 0;
        while (cur->next())
          ++out.BareRows;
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
            "%-10s 1,000,000 lines, 10,000 accounts, 1,000 details, 3 levels, 2 pivots: grouped balance %8.2f ms "
            "(%d report rows), bare grouped aggregate %8.2f ms (%d rows), ratio %.2f (goal <= 1.5) %s\n",
            qPrintable(name), f.Report, f.Rows, f.Bare, f.BareRows, f.Report / f.Bare,
            f.Report / f.Bare <= 1.5 ? "met" : "MISSED");
      });
}
