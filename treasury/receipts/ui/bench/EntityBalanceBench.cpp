// The entity balance of 1,000 entities over 1,000,000 voucher lines with
// due dates (a hundred lines on each of 10,000 vouchers, the accounts of
// the entities in turn, one line in seven without a due date), on both
// backends through the in-process server: the report through the server,
// the packet, the row calculation and the grid, against the bare two-level
// aggregate (the lines by codes, then by entity) on the same database.
// Goal: within 1.3 times. The median of five rounds after a warm-up; the
// floor is the bare aggregate joined to the entities by code ranges, as the
// report must.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/ledgers/ui/LedgerDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "treasury/receipts/ui/CFCAccPacksBal.h"
#include "treasury/receipts/ui/ReceiptsModules.h"
#include "ui/framework/ArtParams.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEntities = 1000, kBalVouchers = 10000, kLinesPerVoucher = 100;

struct TBalFigures {
  double Report = 0, Bare = 0, Floor = 0;
  int Rows = 0, BareRows = 0, FloorRows = 0;
};

void seedBalanceBooks(DbConnection& c, TDateTime start) {
  const int firstArt = SeedVouchers(c, start, kBalVouchers);
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                           "SELECT 100 + i, cast(51000 + i as varchar(10)), 1, 'acc', 0 FROM n"),
            {DbValue(kEntities - 1)});
  c.execute(QStringLiteral("insert into _OpCenters (op_Code, op_Kind, op_Name) values ('9', 2, 'c')"));
  c.execute(QStringLiteral(
      "INSERT INTO _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, cfcap_Type, cfcap_DocStates) "
      "SELECT acc_Code, acc_Code, (select max(op_Key) from _OpCenters), acc_Key, 0, 1 FROM _Accs WHERE acc_Num >= "
      "100"));
  const int firstAcc = c.scalar(QStringLiteral("select min(acc_Key) from _Accs where acc_Num >= 100")).toInt();
  // The due date of a line: a day of the year, none for one in seven.
  c.execute(
      QStringLiteral(
          "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
          "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_DueDate) "
          "SELECT ? + i / ?, 1 + i % ?, ? + i % ?, "
          "CASE WHEN i % 3 = 0 THEN 0 ELSE 10000 + i % 97 END, CASE WHEN i % 3 = 0 THEN 7000 ELSE 0 END, "
          "CASE WHEN i % 7 = 0 THEN NULL ELSE (SELECT art_Date FROM _Arts WHERE art_Key = ? + (i * 7) % ?) END "
          "FROM n"),
      {DbValue(kBalVouchers * kLinesPerVoucher - 1), DbValue(firstArt), DbValue(kLinesPerVoucher),
       DbValue(kLinesPerVoucher), DbValue(firstAcc), DbValue(kEntities), DbValue(firstArt), DbValue(kBalVouchers)});
}

TCFCAccPacksBalCDSFrame* balanceOn(TDateTime start) {
  auto* f = Create<TCFCAccPacksBalCDSFrame>();
  TCFCAccPacksBalParams& p = f->BalParams();
  p.ArtParams().SetupForSW(0, true, 15, 15, 0, true, 0, 0, 0, 0);
  p.ArtParams().OpeningSpecial = true;
  p.ArtParams().Untotalize = true;
  p.StDueDate = start + 90;
  p.EndDueDate = start + 270;
  p.AppCtrl = apbAllWithTurnover;
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

// The same sums straight from the tables: the lines by account, then by
// entity, with the same range conditions; prefixJoin: each entity takes the
// sums of every account under its code (the report's rule), else only its
// own account's. The first is the floor of what the report needs.
int bare(DbConnection& c, TDateTime st, TDateTime end, bool prefixJoin) {
  const QString in = QStringLiteral("tr_DueDate >= ? and tr_DueDate <= ?");
  const QString join = prefixJoin ? QStringLiteral("X.code >= ac.acc_Code and X.code < ac.acc_Code + '%1'")
                                        .arg(QString::fromUcs4(U"\U0010FFFF", 1))
                                  : QStringLiteral("X.code = ac.acc_Code");
  auto rows = c.query(
      c.dialect().translate(
          QStringLiteral(
              "select cfcap_Key, sum(X.b1), sum(X.c1), sum(X.b2), sum(X.c2), sum(X.b3), sum(X.c3), sum(X.b4), "
              "sum(X.c4), "
              "sum(X.b), sum(X.c) from _CFCAccPacks inner join _Accs ac on cfcap_AccKey = ac.acc_Key inner join "
              "(select a.acc_Code as code, "
              "sum(case when tr_DueDate is null then tr_Deb else 0 end) as b1, "
              "sum(case when tr_DueDate is null then tr_Cre else 0 end) as c1, "
              "sum(case when tr_DueDate < ? then tr_Deb else 0 end) as b2, "
              "sum(case when tr_DueDate < ? then tr_Cre else 0 end) as c2, "
              "sum(case when %1 then tr_Deb else 0 end) as b3, sum(case when %1 then tr_Cre else 0 end) as c3, "
              "sum(case when tr_DueDate > ? then tr_Deb else 0 end) as b4, "
              "sum(case when tr_DueDate > ? then tr_Cre else 0 end) as c4, sum(tr_Deb) as b, sum(tr_Cre) as c "
              "from _Transes inner join _Arts on tr_ArtKey = art_Key inner join _Accs a on tr_AccKey = a.acc_Key "
              "group by a.acc_Code) X on %2 group by cfcap_Key")
              .arg(in, join)),
      {DbValue::fromDateTime(st), DbValue::fromDateTime(st), DbValue::fromDateTime(st), DbValue::fromDateTime(end),
       DbValue::fromDateTime(st), DbValue::fromDateTime(end), DbValue::fromDateTime(end), DbValue::fromDateTime(end)});
  int n = 0;
  while (rows->next())
    ++n;
  return n;
}

TBalFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend, [&] { seedBalanceBooks(c, start); });
  bench.Login();
  RequireCFCAccPacksBalDD();
  TBalFigures out;
  // A warm-up, then the median of five rounds of each.
  std::vector<double> report, bareMs, floorMs;
  for (int i = 0; i < 6; ++i) {
    auto t = std::chrono::steady_clock::now();
    TCFCAccPacksBalCDSFrame* f = balanceOn(start);
    const double r = MsSince(t);
    out.Rows = f->DynCDS->RecordCount();
    f->Free();
    t = std::chrono::steady_clock::now();
    out.BareRows = bare(c, start + 90, start + 270, false);
    const double b = MsSince(t);
    t = std::chrono::steady_clock::now();
    out.FloorRows = bare(c, start + 90, start + 270, true);
    const double fl = MsSince(t);
    if (i == 0)
      continue;
    report.push_back(r);
    bareMs.push_back(b);
    floorMs.push_back(fl);
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  out.Report = median(report);
  out.Bare = median(bareMs);
  out.Floor = median(floorMs);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterLedgerDDModules();
        RegisterTransListDDModule();
        RegisterReceiptsDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TBalFigures f = measure(cfg, b);
        const double r = f.Report / f.Bare;
        std::printf(
            "%-10s entity balance of %d entities over 1,000,000 lines %8.2f ms  bare two-level aggregate %8.2f ms  "
            "ratio %.2f (goal <= 1.3) %s\n",
            qPrintable(name), f.Rows, f.Report, f.Bare, r, r <= 1.3 ? "met" : "MISSED");
        std::printf(
            "%-10s floor: the same sums joined to each entity by code ranges %8.2f ms  report against it %.2f\n",
            qPrintable(name), f.Floor, f.Report / f.Floor);
        std::printf("%-10s entities: report %d, bare %d, floor %d\n", qPrintable(name), f.Rows, f.BareRows,
                    f.FloorRows);
      });
}
