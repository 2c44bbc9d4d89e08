// The set balance of an account set of 1,000 members over 1,000,000 lines
// and 10,000 accounts (1,000 groups of four digits, nine leaves of five
// under each; a member is a group, the lines are on the leaves), through
// the in-process server, the data packet, the datasets and the grid,
// against the bare aggregate with the range predicates and the report's
// voucher conditions on the same database, on both backends; also the bare
// aggregate with the members matched by LIKE. Goal: the report within 1.3
// times the bare aggregate.
// Each figure is the median of several rounds after a warm-up, the report
// and the bare aggregate taking turns in each round; the LIKE form,
// which tests every account against every member, runs once and is stopped
// after kLikeLimit seconds.
#include "SetGroupsSeed.h"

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
#include <tuple>

namespace {

constexpr int kWarmUps = 1, kRuns = 7, kLikeLimit = 60;

struct TFigures {
  double Report = 0, Bare = 0, Like = 0;
  int Members = 0, BareRows = 0, LikeRows = 0;
};

// The report's choices: turnover, the bare aggregate's dates, not cut to
// the application's fiscal year.
void choose(TBaseSetBalMDRepParams& p, TDateTime start) {
  p.AppCtrl = sbaWithTurnover;
  p.ArtParams().SetupForSW(0, false, 15, 15, 0, true, start, start + 364, 0, 0);
}

TBaseSetBalCDSFrame* openOn(int setKey, TDateTime start) {
  auto* f = Create<TAccSetBalCDSFrame>();
  TBaseSetBalMDRepParams& p = f->SetParams();
  choose(p, start);
  p.MasterParams().SetSetKey(setKey);
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

// The members' sums read straight from the tables under the report's own
// voucher conditions, the member matched by `match` (over ac.acc_Code and
// the member's m.acc_Code). On SQLite the voucher is looked up by its key
// only, as in the report, so that SQLite reaches the lines through the
// members rather than through the vouchers of the range; PostgreSQL's
// planner gets the plain join.
int bare(DbConnection& c, int setKey, TDateTime start, const QString& match) {
  TAccSetBalParams p;
  choose(p, start);
  QString art;
  p.AddArtConditions(art);
  auto rows = c.query(
      c.dialect().translate(
          QStringLiteral("select m.acc_Key, m.acc_Code, m.acc_Name, sum(tr_Deb), sum(tr_Cre) from _AccSetLines "
                         "inner join _Accs m on asl_AccKey = m.acc_Key inner join _Accs ac on %1 inner join _Transes "
                         "on tr_AccKey = ac.acc_Key inner join _Arts on %2tr_ArtKey = art_Key where asl_SetKey = ? and "
                         "%3 group by m.acc_Key, m.acc_Code, m.acc_Name, asl_Order "
                         "having (sum(tr_Deb) <> 0) or (sum(tr_Cre) <> 0) order by asl_Order")
              .arg(match, c.dialect().isSQLite() ? QStringLiteral("+") : QString(), art)),
      {DbValue(setKey)});
  int n = 0;
  while (rows->next())
    ++n;
  return n;
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  int set = 0;
  SeedInOneGo(c, backend, [&] { set = SeedSetGroups(c, start); });
  // SQLite's statistics as the server's writer leaves them after many
  // changes (PostgreSQL has gathered its own).
  if (backend == DbBackend::SQLite)
    c.executeBatch(QStringLiteral("PRAGMA analysis_limit = 1000; ANALYZE"));
  bench.Login();
  TFigures out;
  const QString range = QStringLiteral("(ac.acc_Code >= m.acc_Code and ac.acc_Code < m.acc_Code + '%1' and "
                                       "left(ac.acc_Code, len(m.acc_Code)) = m.acc_Code)")
                            .arg(QString::fromUcs4(U"\U0010FFFF", 1));
  // Report and bare statement take turns, so that a machine's changing load
  // weighs on both alike.
  std::tie(out.Report, out.Bare) = MedianTimesOf(
      kWarmUps, kRuns,
      [&] {
        TBaseSetBalCDSFrame* f = openOn(set, start);
        out.Members = f->LinesCDS()->RecordCount();
        f->Free();
      },
      [&] { out.BareRows = bare(c, set, start, range); });
  c.setCommandTimeout(kLikeLimit);
  const auto t = std::chrono::steady_clock::now();
  try {
    out.LikeRows = bare(c, set, start, QStringLiteral("ac.acc_Code like m.acc_Code + '%'"));
    out.Like = MsSince(t);
  } catch (const Exception&) {
    out.Like = -1;  // stopped at the limit
  }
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
        if (f.Like < 0)
          std::printf("%-10s bare aggregate with LIKE: stopped after %d s (one run)\n", qPrintable(name), kLikeLimit);
        else
          std::printf("%-10s bare aggregate with LIKE %9.2f ms (one run); LIKE rows %d\n", qPrintable(name), f.Like,
                      f.LikeRows);
        std::printf("%-10s members shown %d, bare rows %d\n", qPrintable(name), f.Members, f.BareRows);
      });
}
