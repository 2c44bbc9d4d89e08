// The journal summed per voucher and account over 1,000,000 lines: its
// first page through the in-process server, the data packet, the dataset
// and the grid (with the opening row the user's default state puts at the
// top), against the bare grouped statement that gives the same first page,
// run on the same database. Goal: within 1.3 times. Both backends; each
// figure is the median of several runs after a warm-up.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/Jrnl.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "platform/db/DbDialect.h"
#include "ui/framework/ArtParams.h"

#include <cstdio>

namespace {

constexpr int kVouchers = 50000, kLinesPerVoucher = 20, kAccounts = 10;
constexpr int kWarmUps = 1, kRuns = 5;

// Ten leaf accounts under one general account; each voucher has twenty
// lines, a debit and a credit on each of ten accounts (two lines of one
// side fall on the same account, so kind 0 sums them).
void seed(DbConnection& c, TDateTime start) {
  c.execute(
      QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                     "values (1, '1', 1, 'general', 2)"));
  for (int n = 1; n <= kAccounts; ++n)
    c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                             "values (?, ?, 2, ?, 0)"),
              {DbValue(n + 1), DbValue(QStringLiteral("1%1").arg(n, 2, 10, QLatin1Char('0'))),
               DbValue(QStringLiteral("acc %1").arg(n))});
  const int firstArt = SeedVouchers(c, start, kVouchers);
  const int firstAcc = c.scalar(QStringLiteral("select min(acc_Key) from _Accs where acc_Level = 2")).toInt();
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                           "SELECT ? + i / ?, 1024 * (1 + i % ?), ? + (i / 2) % ?, "
                           "CASE WHEN i % 2 = 0 THEN 10000 + i % 97 ELSE 0 END, "
                           "CASE WHEN i % 2 = 1 THEN 10000 + (i - 1) % 97 ELSE 0 END FROM n"),
            {DbValue(kVouchers * kLinesPerVoucher - 1), DbValue(firstArt), DbValue(kLinesPerVoucher),
             DbValue(kLinesPerVoucher), DbValue(firstAcc), DbValue(kAccounts)});
}

// The first page of the journal as one grouped statement, read to its end:
// the lines summed per voucher, account and side, with the voucher's and
// the account's columns joined to the sums.
double bareAggregate(DbConnection& c, TDateTime start, TDateTime end) {
  const QString sql =
      QStringLiteral(
          "select top %1 art_Date, art_Num, a.acc_Code, a.acc_Name, sq.oa_IsCre, sq.Deb as bal_Deb, "
          "sq.Cre as bal_Cre from (select tr_ArtKey, tr_AccKey, (case when tr_Deb > 0 then 0 else 1 end) as "
          "oa_IsCre, "
          "sum(tr_Deb) as Deb, sum(tr_Cre) as Cre from _Transes inner join _Arts on tr_ArtKey = art_Key "
          "where art_Date >= ? and art_Date <= ? group by tr_ArtKey, tr_AccKey, (case when tr_Deb > 0 then 0 else 1 "
          "end)) sq inner join _Accs a on sq.tr_AccKey = a.acc_Key inner join _Arts on sq.tr_ArtKey = art_Key "
          "order by art_Date, art_OwnerSW, art_Num, sq.oa_IsCre, a.acc_Code, sq.tr_ArtKey")
          .arg(TJrnlCDSFrame::PageSize);
  const auto t = std::chrono::steady_clock::now();
  auto rows = c.query(c.dialect().translate(sql), {DbValue::fromDateTime(start), DbValue::fromDateTime(end)});
  int n = 0;
  while (rows->next())
    ++n;
  const double ms = MsSince(t);
  if (n != TJrnlCDSFrame::PageSize)
    std::fprintf(stderr, "the bare statement gave %d rows\n", n);
  return ms;
}

struct TFigures {
  double Journal = 0, Bare = 0, Events = 0;
  int Shown = 0;
};

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { seed(c, start); });
  bench.Login();
  std::vector<double> journal, bare, counts;
  TFigures out;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    auto t = std::chrono::steady_clock::now();
    TJrnlCDSFrame* f = TJrnlCDSFrame::Make(jkAggArt, -1);
    f->GetParams().Rec.LevelKind = 0;
    f->GetParams().Rec.TillSumState = 0;
    f->GetParams().ArtParams().SetupForSW(0, false, 15, 15, 0, true, start + 30, start + 365, 0, 0);
    f->RunReport(false, false);
    // The page is in the grid; the events that follow run the row count
    // the record panel asks for, timed apart.
    const double ms = MsSince(t);
    t = std::chrono::steady_clock::now();
    QCoreApplication::processEvents();
    counts.push_back(MsSince(t));
    out.Shown = f->DynCDS->RecordCount();
    f->Free();
    const double b = bareAggregate(c, start + 30, start + 365);
    if (i >= kWarmUps) {
      journal.push_back(ms);
      bare.push_back(b);
    }
  }
  out.Journal = Median(journal);
  out.Bare = Median(bare);
  out.Events = Median(counts);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterLedgersDDModules();
        RegisterJrnlDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        std::printf(
            "%-10s journal kind 0, 1,000,000 lines: first page %8.2f ms  bare aggregate %8.2f ms  ratio %.2f "
            "(goal <= 1.3) %s; rows shown %d\n",
            qPrintable(name), f.Journal, f.Bare, f.Journal / f.Bare, f.Journal / f.Bare <= 1.3 ? "met" : "MISSED",
            f.Shown);
        std::printf("%-10s then the events after the page (the row count): %8.2f ms (no goal)\n", qPrintable(name),
                    f.Events);
      });
}
