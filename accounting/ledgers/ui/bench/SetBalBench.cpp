// The set balance of an account set of 1,000 members over 1,000,000 lines
// and 10,000 accounts (1,000 groups of four digits, nine leaves of five
// under each; a member is a group, the lines are on the leaves), through
// the in-process server, the data packet, the datasets and the grid,
// against the bare aggregate with the range predicates on the same
// database, on both backends; also the bare aggregate with the members
// matched by LIKE. Goal: the report within 1.3 times the bare aggregate.
// Each figure is the median of several runs after a warm-up.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/SetBalDD_DM.h"
#include "accounting/ledgers/ui/SetBalMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 5;
constexpr int kGroups = 1000, kLeavesPerGroup = 9, kLines = 1000000, kVouchers = 10000;

struct TFigures {
  double Report = 0, Bare = 0, Like = 0;
  int Members = 0, BareRows = 0, LikeRows = 0;
};

// The groups, their leaves, the set of the groups and the lines; returns
// the set's key.
int seed(DbConnection& c, TDateTime start) {
  const int firstArt = SeedVouchers(c, start, kVouchers);
  const QString accs = QStringLiteral(
      "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
      "INSERT INTO _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
      "SELECT ? + i, %1, ?, 'acc', ? FROM n");
  // Groups 1000..1999, then leaves <group><1..9> in group order.
  c.execute(accs.arg(QStringLiteral("CAST(1000 + i AS TEXT)")),
            {DbValue(kGroups - 1), DbValue(1), DbValue(1), DbValue(1)});
  c.execute(accs.arg(QStringLiteral("CAST(1000 + i / 9 AS TEXT) || CAST(1 + i % 9 AS TEXT)")),
            {DbValue(kGroups * kLeavesPerGroup - 1), DbValue(kGroups + 1), DbValue(2), DbValue(0)});
  const int firstLeaf = c.scalar(QStringLiteral("select min(acc_Key) from _Accs where acc_Level = 2")).toInt();
  const int firstGroup = c.scalar(QStringLiteral("select min(acc_Key) from _Accs where acc_Level = 1")).toInt();
  c.execute(QStringLiteral("insert into _AccSets (as_Name, as_Order) values ('bench', 1)"));
  const int set = c.scalar(QStringLiteral("select max(as_Key) from _AccSets")).toInt();
  c.execute(QStringLiteral(
                "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) SELECT ?, ? + i, i + 1 FROM n"),
            {DbValue(kGroups - 1), DbValue(set), DbValue(firstGroup)});
  const int perVoucher = kLines / kVouchers;
  c.execute(QStringLiteral(
                "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) "
                "SELECT ? + i / ?, 1024 * (1 + i % ?), ? + i % ?, "
                "CASE WHEN i % 3 = 0 THEN 0 ELSE 10000 + i % 97 END, CASE WHEN i % 3 = 0 THEN 7000 ELSE 0 END FROM n"),
            {DbValue(kLines - 1), DbValue(firstArt), DbValue(perVoucher), DbValue(perVoucher), DbValue(firstLeaf),
             DbValue(kGroups * kLeavesPerGroup)});
  return set;
}

TBaseSetBalCDSFrame* openOn(int setKey, TDateTime start) {
  auto* f = Create<TAccSetBalCDSFrame>();
  TBaseSetBalMDRepParams& p = f->SetParams();
  p.AppCtrl = sbaWithTurnover;
  p.ArtParams().SetupForSW(0, true, 15, 15, 0, true, 0, 0, 0, 0);
  p.ArtParams().PeriodKind = 4;
  p.ArtParams().FromDate = start;
  p.ArtParams().ToDate = start + 364;
  p.MasterParams().SetSetKey(setKey);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

// The members' sums read straight from the tables, the member matched by
// `match` (over ac.acc_Code and the member's m.acc_Code).
int bare(DbConnection& c, int setKey, TDateTime start, const QString& match) {
  auto rows = c.query(
      c.dialect().translate(
          QStringLiteral("select m.acc_Key, m.acc_Code, m.acc_Name, sum(tr_Deb), sum(tr_Cre) from _AccSetLines "
                         "inner join _Accs m on asl_AccKey = m.acc_Key inner join _Accs ac on %1 inner join _Transes "
                         "on tr_AccKey = ac.acc_Key inner join _Arts on tr_ArtKey = art_Key where asl_SetKey = ? and "
                         "art_Date >= ? and art_Date <= ? group by m.acc_Key, m.acc_Code, m.acc_Name, asl_Order "
                         "having (sum(tr_Deb) <> 0) or (sum(tr_Cre) <> 0) order by asl_Order")
              .arg(match)),
      {DbValue(setKey), DbValue::fromDateTime(start), DbValue::fromDateTime(start + 364)});
  int n = 0;
  while (rows->next())
    ++n;
  return n;
}

template <class Run>
double medianOf(Run run, int& count) {
  std::vector<double> times;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    const auto t = std::chrono::steady_clock::now();
    count = run();
    if (i >= kWarmUps)
      times.push_back(MsSince(t));
  }
  return Median(times);
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  int set = 0;
  SeedInOneGo(c, backend, [&] { set = seed(c, start); });
  // SQLite's statistics as the server's writer leaves them after many
  // changes (PostgreSQL has gathered its own).
  if (backend == DbBackend::SQLite)
    c.executeBatch(QStringLiteral("PRAGMA analysis_limit = 1000; ANALYZE"));
  bench.Login();
  TFigures out;
  const QString range = QStringLiteral("(ac.acc_Code >= m.acc_Code and ac.acc_Code < m.acc_Code + '%1' and "
                                       "left(ac.acc_Code, len(m.acc_Code)) = m.acc_Code)")
                            .arg(QString::fromUcs4(U"\U0010FFFF", 1));
  out.Report = medianOf(
      [&] {
        TBaseSetBalCDSFrame* f = openOn(set, start);
        const int n = f->LinesCDS()->RecordCount();
        f->Free();
        return n;
      },
      out.Members);
  out.Bare = medianOf([&] { return bare(c, set, start, range); }, out.BareRows);
  out.Like = medianOf([&] { return bare(c, set, start, QStringLiteral("ac.acc_Code like m.acc_Code + '%'")); },
                      out.LikeRows);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterLedgersDDModules();
        RegisterTransListDDModule();
        RegisterSetBalDDModule();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        const double ratio = f.Report / f.Bare;
        std::printf("%-10s set balance of 1,000 members over 1,000,000 lines %9.2f ms  bare aggregate (ranges) "
                    "%9.2f ms  ratio %.2f (goal <= 1.3) %s\n",
                    qPrintable(name), f.Report, f.Bare, ratio, ratio <= 1.3 ? "met" : "MISSED");
        std::printf("%-10s bare aggregate with LIKE %9.2f ms; members shown %d, bare rows %d, LIKE rows %d\n",
                    qPrintable(name), f.Like, f.Members, f.BareRows, f.LikeRows);
      });
}
