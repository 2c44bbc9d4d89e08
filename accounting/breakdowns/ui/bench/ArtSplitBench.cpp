// The voucher split report over one year of 50,000 vouchers of four lines
// each (200,000 lines) with four designed columns (the debit of the "1..."
// accounts, the credit of the "2..." accounts, the debit remainder of the
// verified vouchers, the count of the lines with a detail of 1001..1050),
// through the in-process server into the screen frame with its row sums and
// added rows, against the bare grouped aggregate of the report's own line
// sub-query (_MainSQ) read into the client, on both backends. Goal: within
// 1.5 times. Each figure is the median of several runs after a warm-up.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/breakdowns/ui/tests/artsplit/ArtSplitForms.h"
#include "accounting/breakdowns/ui/ArtSplitCDSFrame.h"
#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/ui/AccCltApp.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"

#include <cstdio>

namespace {

using artsplittest::Col;
using artsplittest::vq;

constexpr int kVouchers = 50000, kLinesPerVoucher = 4, kDetails = 100;
constexpr int kWarmUps = 1, kRuns = 7;

void seed(DbConnection& c, TDateTime start) {
  for (const char* code : {"101", "102", "201", "202", "51", "52"})
    c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                             "values (?, ?, 1, 'acc', 0)"),
              {DbValue(QString::fromLatin1(code).toInt()), DbValue(QString::fromLatin1(code))});
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                           "SELECT i, CAST(1000 + i AS VARCHAR(10)), 1, 'det', 0 FROM n"),
            {DbValue(kDetails)});
  const int firstArt = SeedVouchers(c, start, kVouchers);
  c.execute(QStringLiteral("update _Arts set art_State = 2 where art_Num % 3 = 0"));
  const int firstAcc = c.scalar(QStringLiteral("select min(acc_Key) from _Accs")).toInt();
  const int firstDet = c.scalar(QStringLiteral("select min(det_Key) from _Dets")).toInt();
  // Line i of a voucher: account (voucher + i) mod 6, a detail on three
  // lines of four, a debit on the even lines and a credit on the odd.
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Deb, tr_Cre) "
                           "SELECT ? + i / ?, 1024 * (1 + i % ?), ? + (i / ? + i % ?) % 6, "
                           "CASE WHEN i % 4 = 3 THEN NULL ELSE ? + (i * 7) % ? END, "
                           "CASE WHEN i % 2 = 0 THEN 10000 * (1 + i % 97) ELSE 0 END, "
                           "CASE WHEN i % 2 = 1 THEN 10000 * (1 + (i - 1) % 97) ELSE 0 END FROM n"),
            {DbValue(kVouchers * kLinesPerVoucher - 1), DbValue(firstArt), DbValue(kLinesPerVoucher),
             DbValue(kLinesPerVoucher), DbValue(firstAcc), DbValue(kLinesPerVoucher), DbValue(kLinesPerVoucher),
             DbValue(firstDet), DbValue(kDetails)});
}

int storeForm(DbConnection& c) {
  const QString form = artsplittest::gridArea({{"art_Num", {}},
                                               {"art_Desc", {}},
                                               {"art_Deb_", vq(QStringLiteral("AccCodePat=\"1%\" ApplySum=\"1\""))},
                                               {"art_Cre_", vq(QStringLiteral("AccCodePat=\"2%\" ApplySum=\"1\""))},
                                               {"art_RemDebPos_", vq(QStringLiteral("ArtStates=\"4\" ApplySum=\"1\""))},
                                               {"art_Count_", vq(QStringLiteral("Det1StCode=\"1001\" Det1EndCode=\"1050\""))},
                                               {"art_SumDeb", {}},
                                               {"art_TransCount", {}}});
  c.execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_FormDfm, fd_DetDfm) values (?, ?, ?, ?)"),
            {DbValue(QStringLiteral("split")), DbValue(ArtSplitKind),
             DbValue(QStringLiteral("object F: TZfdForm\nend\n")), DbValue(form)});
  return c.scalar(QStringLiteral("select max(fd_Num) from _FormDef")).toInt();
}

struct TFigures {
  double Report = 0, Bare = 0, RoundRatio = 0;
  int Rows = 0, BareRows = 0;
};

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  int form = 0;
  SeedInOneGo(c, backend, [&] {
    seed(c, start);
    form = storeForm(c);
  });
  TAccCltApp* app = bench.Login();
  // The seeded year as a date range, the same as the report's and the bare
  // statement's.
  TArtParams year;
  year.SetupForSW(0, false, 15, 15, 0, true, start, start + 365, 0, 0);
  QString mainSQ;
  TFigures out;
  const TAlternatedTimes times = AlternatedTimesOf(
      kWarmUps, kRuns,
      [&] {
        TArtSplitCDSFrame* f = TArtSplitCDSFrame::Make(form);
        f->GetParams().ArtParams().Assign(year);
        f->RunReport(false, false);
        if (!f->DynCDS->Active())
          throw Exception(QStringLiteral("the report did not open"));
        out.Rows = f->DynCDS->RecordCount();
        mainSQ = f->GetParams().BuildMainSubQuery(false);
        f->Free();
      },
      [&] {
        if (mainSQ.isEmpty())
          throw Exception(QStringLiteral("the report built no line sub-query"));
        // The request adds the "select"; the sums are named, as a backend
        // that names a column by its function would give them one name.
        app->OpenReqSQL(QStringLiteral("_MainSQ.tr_EffArtKey, "
                                       "Sum(case when ColNum0 = 0 then tr_Deb else cast(0 as money) end) as Deb0, "
                                       "Sum(case when ColNum1 = 0 then tr_Cre else cast(0 as money) end) as Cre0, "
                                       "Sum(case when ColNum2 = 0 then tr_Deb - tr_Cre else cast(0 as money) end) "
                                       "as RemDebPos0, Sum(case when ColNum4 = 0 then 1 else 0 end) as Count0 from ") +
                        mainSQ + QStringLiteral(" group by _MainSQ.tr_EffArtKey"));
        out.BareRows = app->ReqCDS()->RecordCount();
        app->ReqCDS()->Close();
      });
  out.Report = Median(times.First);
  out.Bare = Median(times.Second);
  out.RoundRatio = times.MedianRatio();
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterTransListDDModule();
        RegisterArtSplitDDModule();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        std::printf(
            "%-10s 50,000 vouchers, 200,000 lines, 4 designed columns: voucher split %9.2f ms (%d rows)  "
            "bare grouped aggregate of _MainSQ %9.2f ms (%d rows)  ratio %.2f (goal <= 1.5) %s; "
            "median of the rounds' ratios %.2f\n",
            qPrintable(name), f.Report, f.Rows, f.Bare, f.BareRows, f.Report / f.Bare,
            f.Report / f.Bare <= 1.5 ? "met" : "MISSED", f.RoundRatio);
      });
}
