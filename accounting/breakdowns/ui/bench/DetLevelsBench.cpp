// An account of 1,000,000 lines broken down by three root detail levels
// looked for in three detail numbers: the totals report (the server's
// aggregate over the sub-query, the client's remainders and index) against
// the bare grouped aggregate of the same sub-query in the same run, on both
// backends through the in-process server. Goal: the report within 1.3 times
// the bare aggregate. Each figure is the median of several runs after a
// warm-up.
#include "accounting/breakdowns/ui/bench/BreakdownBareBench.h"

#include "accounting/breakdowns/ui/DetLevelsRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "ui/framework/ArtParams.h"

namespace {

constexpr int kWarmUps = 1, kRuns = 5, kLines = 1000000, kChildren = 100;

int seed(DbConnection& c, TDateTime start) {
  const int firstArt = SeedVouchers(c, start, 1000);
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                           "values (1, '3', 1, 'breakdown', 0)"));
  const int acc = c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = '3'")).toInt();
  // Roots 1, 2 and 3, each over 100 operational details (1001 .. 1100 ...).
  for (int root = 1; root <= 3; ++root) {
    c.execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                             "values (?, ?, 1, 'root', 3)"),
              {DbValue(root * 1000), DbValue(QString::number(root))});
    const int parent =
        c.scalar(QStringLiteral("select det_Key from _Dets where det_Code = ?"), {DbValue(QString::number(root))}).toInt();
    c.execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount, "
                             "det_ParentKey) with recursive n(x) as (select 1 union all select x + 1 from n where x < "
                             "%1) select %2 + x, '%3' || substr(cast(1000 + x as varchar(8)), 2, 3), 2, 'd', 0, ? "
                             "from n")
                  .arg(kChildren)
                  .arg(root * 1000)
                  .arg(root),
              {DbValue(parent)});
  }
  // The keys of the children of root r: base + (r - 1) * 100 + i (i 1..100).
  const int base = c.scalar(QStringLiteral("select min(det_Key) - 1 from _Dets where det_Level = 2")).toInt();
  // A debit or a credit a line. Number 1 holds a detail of root (x mod 3)
  // except every fifth line, numbers 2 and 3 the next roots' details.
  c.execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                           "tr_Det2Key, tr_Det3Key, tr_Desc) with recursive n(x) as (select 1 union all select x + 1 "
                           "from n where x < %1) select %2 + (x % 1000), x, %3, "
                           "case when x % 2 = 0 then (x % 7 + 1) * 10000 else 0 end, "
                           "case when x % 2 = 1 then (x % 5 + 1) * 10000 else 0 end, "
                           "case when x % 5 = 0 then null else %4 + (x % 3) * 101 + (x % 100) + 1 end, "
                           "%4 + ((x + 1) % 3) * 101 + (x % 97) + 1, %4 + ((x + 2) % 3) * 101 + (x % 89) + 1, 'x' "
                           "from n")
                .arg(kLines)
                .arg(firstArt)
                .arg(acc)
                .arg(base));
  return acc;
}

void choose(TDetLevelsParams& p, int acc, TDateTime start) {
  SetBreakdownAccKey(acc, p.Mst);
  p.LevelCodes = QStringLiteral("1\r\n2\r\n3");
  p.Lvl.DetNums = 7;
  p.Lvl.WithNoDetail = true;
  p.Lvl.HideZeroRem = false;
  p.Art().SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
}

// The bare aggregate: the same sub-query, grouped by its key alone.
QString bareAggregate(TDateTime start, int) {
  TArtParams art;
  art.SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
  TDetLevelsDefRec lvl;
  lvl.DetNums = 7;
  const QString sq = BuildAccDetBreakdownSQL(false, lvl, art, nullptr,
                                             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, false, 0, 0);
  return QStringLiteral("sq.dKey, sDeb = Sum(sq.dDeb), sCre = Sum(sq.dCre) from ") +
         QString(sq).replace(QStringLiteral(":acc_Key"), QStringLiteral("?")) + QStringLiteral(" group by sq.dKey");
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterTransListDDModule();
        RegisterDetLevelsDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        PrintBareFigures(name, "1,000,000 lines, 3 roots in 3 numbers",
                         MeasureAgainstBare<TAccDetCDSFrame>(cfg, b, kWarmUps, kRuns, seed, choose, bareAggregate));
      });
}
