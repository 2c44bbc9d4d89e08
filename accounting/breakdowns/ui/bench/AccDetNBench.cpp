// An account carrying 200,000 of 1,000,000 voucher lines broken down by
// detail 2 at tree level 1 with transaction tags 1 and 2 chosen: the
// totals report (the server's aggregate of the level's details over the
// lines summed by their detail and tags, the client's remainders and
// index) against the bare grouped aggregate of
// the same lines (grouped by the level-1 detail and the two tags) in the
// same run, on both backends through the in-process server. Goal: the
// report within 1.3 times the bare aggregate. Each figure is the median of
// several runs after a warm-up.
#include "accounting/breakdowns/ui/bench/BreakdownBareBench.h"

#include "accounting/breakdowns/ui/AccDet_nRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "ui/framework/ArtParams.h"

namespace {

constexpr int kWarmUps = 1, kRuns = 3;
constexpr int kLines = 1000000, kAccounts = 5, kRoots = 10, kChildren = 20;
// Transaction tags 1 and 2.
constexpr int kTagMask = (1 << 1) | (1 << 2);

// Accounts 31 ... 35, each on every fifth line; roots 11 ... 20 of detail
// level 1, each over 20 operational details of level 2 (11001 ...). The
// first account's key is answered.
int seed(DbConnection& c, TDateTime start) {
  const int firstArt = SeedVouchers(c, start, 1000);
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                           "SELECT 30 + i, CAST(30 + i AS VARCHAR(10)), 1, 'account ' || i, 0 FROM n"),
            {DbValue(kAccounts)});
  const int acc = c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = '31'")).toInt();
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                           "SELECT 10 + i, CAST(10 + i AS VARCHAR(10)), 1, 'root ' || i, 3 FROM n"),
            {DbValue(kRoots)});
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount, "
                           "det_ParentKey) SELECT 1000 * r.det_Num + n.i, r.det_Code || "
                           "substr(CAST(1000 + n.i AS VARCHAR(8)), 2, 3), 2, 'detail', 0, r.det_Key "
                           "FROM n CROSS JOIN _Dets r WHERE r.det_Level = 1"),
            {DbValue(kChildren)});
  // Line x of an account: k = x / 5; no detail 2 on every tenth k, else
  // detail k mod 200 of the 200 level-2 details, root by root (child
  // 1 + i mod 20 of root 11 + i / 20), found by its number: the order in
  // which a backend made the details' keys decides nothing. Tag 1 of five
  // values, tag 2 of four.
  c.execute(QStringLiteral("INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det2Key, "
                           "tr_Tag1, tr_Tag2, tr_Desc) WITH RECURSIVE n (x) AS (SELECT 0 UNION ALL SELECT x + 1 "
                           "FROM n WHERE x < ?) SELECT ? + x % 1000, x, ? + x % ?, "
                           "CASE WHEN x % 2 = 0 THEN (x % 7 + 1) * 10000 ELSE 0 END, "
                           "CASE WHEN x % 2 = 1 THEN (x % 5 + 1) * 10000 ELSE 0 END, d.det_Key, "
                           "1 + (x / 5) % 5, 1 + (x / 15) % 4, 'x' FROM n LEFT OUTER JOIN _Dets d ON d.det_Level = 2 "
                           "AND (x / 5) % 10 <> 9 AND d.det_Num = 1000 * (11 + ((x / 5) % ?) / ?) + 1 + (x / 5) % ?"),
            {DbValue(kLines - 1), DbValue(firstArt), DbValue(acc), DbValue(kAccounts), DbValue(kRoots * kChildren),
             DbValue(kChildren), DbValue(kChildren)});
  return acc;
}

void choose(TAccDetNParams& p, int acc, TDateTime start) {
  SetBreakdownAccKey(acc, p.Mst);
  p.Lvl.DetNum = 2;
  p.Lvl.ByLevel = true;
  p.Lvl.Level = 1;
  p.Lvl.WithNoDetail = true;
  p.Lvl.HideZeroRem = false;
  p.TransMask = kTagMask;
  p.Art().SetupForSW(0, true, 15, 15, 0, true, start, start + 365, 0, 0);
}

// The bare aggregate of the same lines (the account's, every one in the
// range): summed by their detail 2 and the two tags, and those sums by the
// level-1 detail above the detail by code (the lines without detail 2 in
// their own rows).
QString bareAggregate(TDateTime, int) {
  return QStringLiteral(
      "d.det_Key, g.tr_Tag1, g.tr_Tag2, Sum(g.sDeb) as sDeb, Sum(g.sCre) as sCre from (select tr_Det2Key, tr_Tag1, "
      "tr_Tag2, Sum(tr_Deb) as sDeb, Sum(tr_Cre) as sCre from _Transes where tr_AccKey = ? group by tr_Det2Key, "
      "tr_Tag1, tr_Tag2) g left outer join _Dets dn on g.tr_Det2Key = "
      "dn.det_Key left outer join _Dets d on d.det_Level = 1 and dn.det_Code like d.det_Code || '%' group by "
      "d.det_Key, g.tr_Tag1, g.tr_Tag2");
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
        PrintBareFigures(name, "200,000 of 1,000,000 lines by detail 2 at level 1, tags 1 and 2",
                         MeasureAgainstBare<TAccDet_n_CDSFrame>(cfg, b, kWarmUps, kRuns, seed, choose, bareAggregate));
      });
}
