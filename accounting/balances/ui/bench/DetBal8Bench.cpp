// The eight-column detail trial balance of 1,000,000 voucher lines over
// 10,000 details in three detail numbers, read through the in-process
// server into the detail balance window's dataset (request, server, data
// packet, client dataset, money rows), against the same statement read
// straight from the database, on both backends. Goal: within 1.3 times. Each figure is the median of several
// runs after a warm-up.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/balances/ui/DBalCenterFrame.h"
#include "accounting/balances/ui/DetBalanceQueries.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/SolarDate.h"
#include "platform/data/ClientDataSet.h"
#include "server/TransesBySW.h"
#include "ui/framework/ArtParams.h"

#include <cstdio>
#include <tuple>

namespace {

constexpr int kDetails = 10000, kAccounts = 100, kVouchers = 10000, kLinesPerVoucher = 100;
constexpr int kWarmUps = 1, kRuns = 5;

void seed(DbConnection& c, TDateTime start) {
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                           "SELECT i, CAST(100 + i AS VARCHAR(10)), 1, 'acc', 0 FROM n"),
            {DbValue(kAccounts)});
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                           "SELECT i, CAST(100000 + i AS VARCHAR(10)), 1, 'det', 0 FROM n"),
            {DbValue(kDetails)});
  const int firstArt = SeedVouchers(c, start, kVouchers);
  const int firstAcc = c.scalar(QStringLiteral("select min(acc_Key) from _Accs")).toInt();
  const int firstDet = c.scalar(QStringLiteral("select min(det_Key) from _Dets")).toInt();
  // Details in numbers 1 to 3; every seventh line holds its first detail
  // in number 3 too, which counts once.
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                           "tr_Det2Key, tr_Det3Key) "
                           "SELECT ? + i / ?, 1024 * (1 + i % ?), ? + (i * 7) % ?, "
                           "CASE WHEN i % 2 = 0 THEN 10000 + i % 97 ELSE 0 END, "
                           "CASE WHEN i % 2 = 1 THEN 10000 + (i - 1) % 97 ELSE 0 END, "
                           "? + (i * 13) % ?, ? + (i * 17) % ?, "
                           "CASE WHEN i % 7 = 0 THEN ? + (i * 13) % ? ELSE ? + (i * 19) % ? END FROM n"),
            {DbValue(kVouchers * kLinesPerVoucher - 1), DbValue(firstArt), DbValue(kLinesPerVoucher),
             DbValue(kLinesPerVoucher), DbValue(firstAcc), DbValue(kAccounts), DbValue(firstDet), DbValue(kDetails),
             DbValue(firstDet), DbValue(kDetails), DbValue(firstDet), DbValue(kDetails), DbValue(firstDet),
             DbValue(kDetails)});
}

struct TFigures {
  double Balance = 0, Bare = 0;
  int Rows = 0, BareRows = 0;
};

// The window's own statement, run straight on the database: no server,
// packet or dataset.
QString bareAggregate(DbConnection& c, TArtParams& p) {
  const QString sql = QStringLiteral("select ") + DetBalanceCommand(p, nullptr, true);
  return c.dialect().translate(sql, {}, TransesBySWFunctions(c));
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { seed(c, start); });
  bench.Login();
  // The window without its dialog: the sixth month, numbers 1 to 3.
  auto* w = new TDBalCenterFrame(nullptr, nullptr, nullptr, 1);
  w->AfterConstruction();
  TArtParams& p = w->ArtParams();
  p.SetupForSW(0, true, 15, 3, 0, true, start, start + 365, 0, 0);
  p.PeriodKind = 2;
  p.Month = 5;
  p.OpeningSpecial = true;
  p.DetLevels = 7;
  TFigures out;
  std::tie(out.Balance, out.Bare) = MedianTimesOf(
      kWarmUps, kRuns,
      [&] {
        w->LoadBalances();
        QCoreApplication::processEvents();
        out.Rows = w->BalCDS()->RecordCount();
      },
      [&] {
        auto cur = c.query(bareAggregate(c, p));
        out.BareRows = 0;
        while (cur->next())
          ++out.BareRows;
      });
  w->Free();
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
            "%-10s 1,000,000 lines, 10,000 details, 3 numbers: eight-column detail balance window %8.2f ms (%d "
            "rows), bare grouped union %8.2f ms (%d rows), ratio %.2f (goal <= 1.3) %s\n",
            qPrintable(name), f.Balance, f.Rows, f.Bare, f.BareRows, f.Balance / f.Bare,
            f.Balance / f.Bare <= 1.3 ? "met" : "MISSED");
      });
}
