// The account set brief ledger of a set of 1,000 members over 1,000,000
// lines and 10,000 accounts (1,000 groups of four digits, nine leaves of
// five under each; a member is a group, the lines are on the leaves) by
// solar months over a year, from the dialog's choices to the filled grid:
// the members, the day totals of all of them in one grouped statement, the
// calculator's period rows and the pivot into 12 column pairs. Against the
// bare grouped statement (member, line kind, date) on the same database, on
// both backends. Goal: the report within 1.5 times the bare statement.
// Each figure is the median of several rounds after a warm-up, the report
// and the bare statement taking turns in each round.
#include "SetGroupsSeed.h"
#include "../tests/SetBrfMembersForm.h"

#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetBrfLedger.h"
#include "accounting/ledgers/ui/SetBrfLedgerDD_DM.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/DBGrids.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

#include <cstdio>
#include <tuple>

namespace {

constexpr int kWarmUps = 1, kRuns = 5;

struct TFigures {
  double Report = 0, Bare = 0;
  int Members = 0, Columns = 0, BareRows = 0;
};

// The books and the screen form; returns the set's key.
int seed(DbConnection& c, TDateTime start) {
  const int set = SeedSetGroups(c, start);
  c.execute(QStringLiteral("insert into _FormDef (fd_Order, fd_Name, fd_Kind, fd_DetDfm) values (1, 'members', ?, ?)"),
            {DbValue(AccSetBrfLedgerKind), DbValue(QString::fromUtf8(kSetBrfMembersForm))});
  return set;
}

// What the dialog's OK leaves in the parameters: the set, solar months,
// the year from the start, the stored form.
TSetBrfLedgerCDSFrame* openOn(int setKey, int form, TDateTime start) {
  auto* f = Create<TAccSetBrfLedgerCDSFrame>();
  TSetBrfLedgerCDSParams& p = f->BrfParams();
  p.ArtParams().SetupForSW(0, false, 15, 15, 0, true, start, start + 364, 0, 0);
  p.ZfdNum = form;
  TSetBrfLedgerParams& s = p.SetParams();
  s.SetKey = setKey;
  s.GroupKind = dlkSolarMonths;
  s.OmitEmptyCols = s.OmitEmptyRows = false;
  f->RunReport(false, false);
  QCoreApplication::processEvents();
  return f;
}

// The members' day totals read straight from the tables: member, line kind
// and date, each member over its code prefix. On SQLite the voucher is
// looked up by its key only, as in the report's row source, so that SQLite
// reaches the lines through the members.
int bare(DbConnection& c, int setKey, TDateTime start) {
  const QString range = QStringLiteral("(ac.acc_Code >= m.acc_Code and ac.acc_Code < m.acc_Code + '%1' and "
                                       "left(ac.acc_Code, len(m.acc_Code)) = m.acc_Code)")
                            .arg(QString::fromUcs4(U"\U0010FFFF", 1));
  auto rows = c.query(
      c.dialect().translate(
          QStringLiteral("select m.acc_Key, (case art_Kind when 1 then 0 else 1 end), art_Date, sum(tr_Deb), "
                         "sum(tr_Cre) from _AccSetLines inner join _Accs m on asl_AccKey = m.acc_Key inner join _Accs "
                         "ac on %1 inner join _Transes on tr_AccKey = ac.acc_Key inner join _Arts on %2tr_ArtKey = "
                         "art_Key where asl_SetKey = ? and art_Date >= ? and art_Date <= ? group by m.acc_Key, "
                         "(case art_Kind when 1 then 0 else 1 end), art_Date order by m.acc_Key, art_Date")
              .arg(range, c.dialect().isSQLite() ? QStringLiteral("+") : QString())),
      {DbValue(setKey), DbValue::fromDateTime(start), DbValue::fromDateTime(start + 364)});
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
  SeedInOneGo(c, backend, [&] { set = seed(c, start); });
  if (backend == DbBackend::SQLite)
    c.executeBatch(QStringLiteral("PRAGMA analysis_limit = 1000; ANALYZE"));
  const int form =
      c.scalar(QStringLiteral("select max(fd_Num) from _FormDef where fd_Kind = ?"), {DbValue(AccSetBrfLedgerKind)})
          .toInt();
  bench.Login();
  TFigures out;
  std::tie(out.Report, out.Bare) = MedianTimesOf(
      kWarmUps, kRuns,
      [&] {
        TSetBrfLedgerCDSFrame* f = openOn(set, form, start);
        out.Members = f->DynCDS->RecordCount();
        out.Columns = 0;
        if (TZfdDBGrid* g = f->GetMstGrid())
          for (int i = 0; i < g->Columns()->Count(); ++i)
            if (g->Columns()->Items(i)->Visible() && SetBrfPeriodIndex(g->Columns()->Items(i)->FieldName()) >= 0)
              ++out.Columns;
        f->Free();
      },
      [&] { out.BareRows = bare(c, set, start); });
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
        RegisterDateLedgerDDModules();
        RegisterSetBrfLedgerDDModules();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        const double ratio = f.Report / f.Bare;
        std::printf("%-10s set brief ledger of 1,000 members over 1,000,000 lines by solar months %9.2f ms  bare "
                    "grouped statement %9.2f ms  ratio %.2f (goal <= 1.5) %s\n",
                    qPrintable(name), f.Report, f.Bare, ratio, ratio <= 1.5 ? "met" : "MISSED");
        std::printf("%-10s members shown %d, period columns %d, bare day totals %d\n", qPrintable(name), f.Members,
                    f.Columns, f.BareRows);
      });
}
