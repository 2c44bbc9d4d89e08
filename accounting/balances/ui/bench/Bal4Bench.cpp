// The four-column account trial balance of 1,000,000 voucher lines over
// 10,000 accounts: read through the in-process server into the balance
// window's dataset (request, server, data packet, client dataset, money
// rows), then the operational accounts' report over it (its accounts read,
// the calculator's amounts, the grid painted), against the bare GROUP BY
// acc_Code aggregate of the same lines read straight from the database, on
// both backends. Goal: within 1.3 times. Each figure is the median of
// several runs after a warm-up. Beside them the floor: the window's own
// statement read straight from the database in a read transaction, against
// the bare GROUP BY once more.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalanceQueries.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "server/TransesBySW.h"
#include "ui/framework/ArtParams.h"

#include <cstdio>
#include <tuple>

namespace {

constexpr int kAccounts = 10000, kVouchers = 10000, kLinesPerVoucher = 100;
constexpr int kWarmUps = 1, kRuns = 5;

void seed(DbConnection& c, TDateTime start) {
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                           "SELECT i, CAST(100000 + i AS VARCHAR(10)), 1, 'acc', 0 FROM n"),
            {DbValue(kAccounts)});
  const int firstArt = SeedVouchers(c, start, kVouchers);
  const int firstAcc = c.scalar(QStringLiteral("select min(acc_Key) from _Accs")).toInt();
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                           "SELECT ? + i / ?, 1024 * (1 + i % ?), ? + (i * 7) % ?, "
                           "CASE WHEN i % 2 = 0 THEN 10000 + i % 97 ELSE 0 END, "
                           "CASE WHEN i % 2 = 1 THEN 10000 + (i - 1) % 97 ELSE 0 END FROM n"),
            {DbValue(kVouchers * kLinesPerVoucher - 1), DbValue(firstArt), DbValue(kLinesPerVoucher),
             DbValue(kLinesPerVoucher), DbValue(firstAcc), DbValue(kAccounts)});
}

struct TFigures {
  double Report = 0, Bare = 0, Statement = 0, StatementBare = 0;
  int Rows = 0, ReportRows = 0, BareRows = 0, StatementRows = 0;
};

// The report of every operational account over the window's balances,
// without its conditions dialog, painted.
int openReport(TBalCenterFrame* w) {
  TBalRowConds conds;
  conds.AppCtrl = 2;
  conds.KeepZeroedSum = true;
  conds.Level = 1;
  conds.IncludePrevLeaves = true;
  conds.SetKey = -1;
  auto* f = Create<TRep4CDSFrame>(brkOperational, w, w, 0);
  f->SetCaptions(conds);
  f->SetParams(conds);
  f->OpenData();
  f->Show();
  QCoreApplication::processEvents();
  const int rows = f->DynCDS->RecordCount();
  f->Free();
  return rows;
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { seed(c, start); });
  bench.Login();
  // The window without its dialog: the voucher choice set here.
  auto* w = Create<TBalCenterFrame>(nullptr, nullptr, nullptr, 0);
  w->ArtParams().SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
  TFigures out;
  const auto bare = [&] {
    auto cur =
        c.query(QStringLiteral("select acc_Code, sum(tr_Deb), sum(tr_Cre) from _Transes inner join _Accs "
                               "on acc_Key = tr_AccKey group by acc_Code order by acc_Code"));
    out.BareRows = 0;
    while (cur->next())
      ++out.BareRows;
  };
  std::tie(out.Report, out.Bare) = MedianTimesOf(
      kWarmUps, kRuns,
      [&] {
        w->LoadBalances();
        QCoreApplication::processEvents();
        out.Rows = w->BalCDS()->RecordCount();
        out.ReportRows = openReport(w);
      },
      bare);
  const QString own = QStringLiteral("select ") + BalanceCommand(w->ArtParams(), nullptr, false);
  std::tie(out.Statement, out.StatementBare) = MedianTimesOf(
      kWarmUps, kRuns,
      [&] {
        c.beginTransaction(DbTransactionMode::ReadOnly);
        auto cur = c.query(c.dialect().translate(own, {}, TransesBySWFunctions(c)));
        out.StatementRows = 0;
        while (cur->next())
          ++out.StatementRows;
        cur.reset();
        c.rollback();
      },
      bare);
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
        RegisterBalanceDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        std::printf(
            "%-10s 1,000,000 lines, 10,000 accounts: window and report painted %8.2f ms (%d balances, %d report "
            "rows), bare GROUP BY %8.2f ms (%d rows), ratio %.2f (goal <= 1.3) %s\n",
            qPrintable(name), f.Report, f.Rows, f.ReportRows, f.Bare, f.BareRows, f.Report / f.Bare,
            f.Report / f.Bare <= 1.3 ? "met" : "MISSED");
        std::printf("%-10s the window's statement alone %8.2f ms (%d rows), bare GROUP BY %8.2f ms, ratio %.2f\n",
                    qPrintable(name), f.Statement, f.StatementRows, f.StatementBare, f.Statement / f.StatementBare);
      });
}
