// The clearing worksheet on both backends through the in-process server:
// opening it on an account with 50,000 voucher lines under 10,000 clearing
// numbers (the lines read with their numbers' totals, the numbers list built
// from them, both lists shown and painted) against the bare statement of
// the same rows and columns with the same subquery, timed in alternation
// (goal: within 1.5 times; medians of the rounds after a warm-up); the
// worksheet's own statement of the lines run bare with every cell read, the
// floor of what the opening asks of the database; and the
// statements the server runs for one renumbering of 100 lines (its row
// writes only, no read).
#include "ui/framework/bench/ReportBench.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "admin/ShippedDefinitions.h"
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/Field.h"
#include "platform/data/ProviderStatements.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/ui/Forms.h"
#include "treasury/reconciliation/ReconShippedForms.h"
#include "treasury/reconciliation/ui/CLRTranses.h"
#include "treasury/reconciliation/ui/ClearingFrame.h"
#include "treasury/reconciliation/ui/ClearingParams.h"
#include "treasury/reconciliation/ui/ReconClient.h"
#include "ui/framework/ArtParams.h"
#include "ui/main/ClientModule.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 3;
constexpr int kLines = 50000, kNumbers = 10000, kLinesPerVoucher = 50, kRenumbered = 100;

// An account whose lines come five to a number: four debits of 1,000 and
// one credit of 3,000, so every number keeps a debit remainder of 1,000 and
// none is settled.
int seedAccount(DbConnection& c, int firstArt) {
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, 'bank')"));
  const int acc = c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = '1'")).toInt();
  DbCommand tr(c,
               QStringLiteral("insert into _Transes (tr_ArtKey, tr_EffArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                              "tr_DueNum, tr_Desc, tr_CheckMarks, tr_OwnerSW) values (?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"));
  for (int i = 0; i < kLines; ++i) {
    const int art = firstArt + i / kLinesPerVoucher;
    const bool credit = i % 5 == 4;
    tr.bindAll({DbValue(art), DbValue(art), DbValue(i % kLinesPerVoucher + 1), DbValue(acc),
                DbValue(credit ? qint64(0) : qint64(1000) * 10000), DbValue(credit ? qint64(3000) * 10000 : qint64(0)),
                DbValue(i % kNumbers + 1), DbValue(QStringLiteral("line %1").arg(i + 1))});
    tr.execute();
  }
  return acc;
}

void setRange(TCLRTransParams& p, int acc, TDateTime start) {
  p.AccKey = acc;
  p.AccCode = QStringLiteral("1");
  p.AccName = QStringLiteral("bank");
  TArtParams& r = p.ArtParams();
  r.SetupForSW(0, true, 15, 15, 0, true, 0, 0, 0, 0);
  r.PeriodKind = 4;
  r.FromDate = start;
  r.ToDate = start + 364;
}

// Where an opening's time goes: the lines read, the numbers built, shown
// and painted.
struct TPhases {
  double Read = 0, Build = 0, Paint = 0;
};

// The worksheet on the account, shown and painted.
TClearingFrame* openOn(int acc, TDateTime start, TPhases* phases = nullptr) {
  auto* w = new TClearingFrame(nullptr, nullptr, nullptr, false);
  w->AfterConstruction();
  setRange(w->Params(), acc, start);
  w->RunDeferredCreate();
  w->SetBounds(0, 0, 1000, 700);
  w->Show();
  auto t = std::chrono::steady_clock::now();
  w->ApplyParams();
  if (phases) {
    phases->Read = MsSince(t);
    t = std::chrono::steady_clock::now();
    w->FocusedNumsFrame()->BuildNumbers();
    phases->Build = MsSince(t);
    t = std::chrono::steady_clock::now();
  }
  QCoreApplication::processEvents();
  w->repaint();
  QCoreApplication::processEvents();
  if (phases)
    phases->Paint = MsSince(t);
  return w;
}

// The columns of the lines' packet that the bare statement can name.
QStringList columnsOf(DbConnection& c, TDataSet* ds, const QString& from) {
  QStringList out;
  for (int i = 0; i < ds->Fields().Count(); ++i) {
    TField* f = ds->Fields()[i];
    if (f->FieldKind != TFieldKind::fkData)
      continue;
    try {
      c.query(QStringLiteral("select %1 from %2 where 1 = 0").arg(f->FieldName, from));
      out << f->FieldName;
    } catch (const Exception&) {
    }
  }
  return out;
}

int readAll(DbConnection& c, const QString& sql, const QVector<DbValue>& params) {
  auto rows = c.query(sql, params);
  int n = 0;
  while (rows->next())
    ++n;
  return n;
}

// Every cell of every row of a statement read: what the worksheet's own
// statement costs the database and the reading of its values.
int readAllCells(DbConnection& c, const QString& sql, const QVector<DbValue>& params, int& cells) {
  c.beginTransaction(DbTransactionMode::ReadOnly);
  auto rows = c.query(sql, params);
  int n = 0;
  cells = 0;
  while (rows->next()) {
    ++n;
    for (int i = 0; i < rows->fieldCount(); ++i)
      if (!rows->value(i).isNull())
        ++cells;
  }
  rows.reset();
  c.rollback();
  return n;
}

struct TFigures {
  double Open = 0, Bare = 0, Ratio = 0;
  double Own = 0, OwnRatio = 0;  // the worksheet's own statement, every cell read
  int OwnRows = 0, OwnCells = 0;
  int Lines = 0, Numbers = 0, Columns = 0, BareRows = 0;
  qint64 RenumberReads = 0;
  int Renumbered = 0;
};

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  int acc = 0;
  SeedInOneGo(c, backend, [&] {
    const int first = SeedVouchers(c, start, kLines / kLinesPerVoucher);
    acc = seedAccount(c, first);
    WriteShippedDefinitions(c, PrnDefShippedPrints());
    WriteShippedDefinitions(c, ReconShippedForms());
  });
  bench.Login();
  TFigures out;

  // The bare statement: the packet's columns over the lines and the
  // numbers' subquery, the same rows.
  const QString from = QStringLiteral("_Transes inner join _Arts on tr_EffArtKey = art_Key");
  QStringList cols;
  // The opening's statement of the lines (the longest with the numbers'
  // subquery), caught to be run bare below.
  QString ownSql;
  QVector<DbValue> ownValues;
  {
    SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) {
      if (sql.contains(QLatin1String("_FNSQ")) && !sql.startsWith(QLatin1String("select count(")) &&
          sql.size() > ownSql.size()) {
        ownSql = sql;
        ownValues = values;
      }
    });
    TClearingFrame* w = openOn(acc, start);
    SetDbStatementWatch({});
    cols = columnsOf(c, w->TransesFrame()->DynCDS.get(), from);
    w->Free();
  }
  out.Columns = int(cols.size());
  const QString lines = QStringLiteral("tr_AccKey = ? and tr_Curr is null and art_Date >= ? and art_Date <= ?");
  const QString bareSql =
      QStringLiteral(
          "select %1, _FNSQ.FND, _FNSQ.FNC from %2 inner join (select coalesce(tr_DueNum, 0) as FN, "
          "sum(tr_Deb) as FND, sum(tr_Cre) as FNC from %2 where %3 group by coalesce(tr_DueNum, 0) "
          "having sum(tr_Deb) <> sum(tr_Cre)) _FNSQ on coalesce(tr_DueNum, 0) = _FNSQ.FN where %3")
          .arg(cols.join(QStringLiteral(", ")), from, lines);
  const QVector<DbValue> args{DbValue(acc), DbValue::fromDateTime(start), DbValue::fromDateTime(start + 364),
                              DbValue(acc), DbValue::fromDateTime(start), DbValue::fromDateTime(start + 364)};
  const TAlternatedTimes open = AlternatedTimesOf(
      kWarmUps, kRuns,
      [&] {
        TClearingFrame* w = openOn(acc, start);
        out.Lines = w->TransesFrame()->DynCDS->RecordCount();
        out.Numbers = w->FocusedNumsFrame()->DynCDS->RecordCount();
        w->Free();
      },
      [&] { out.BareRows = readAll(c, bareSql, args); });
  out.Open = Median(open.First);
  out.Bare = Median(open.Second);
  out.Ratio = open.MedianRatio();
  if (!ownSql.isEmpty()) {
    const TAlternatedTimes own = AlternatedTimesOf(
        kWarmUps, kRuns,
        [&] {
          TClearingFrame* w = openOn(acc, start);
          w->Free();
        },
        [&] { out.OwnRows = readAllCells(c, ownSql, ownValues, out.OwnCells); });
    out.Own = Median(own.Second);
    out.OwnRatio = own.MedianRatio();
  }

  // One renumbering of the first lines: the server only writes.
  {
    TPhases phases;
    TClearingFrame* w = openOn(acc, start, &phases);
    std::printf("%-10s phases: lines read and numbers built %9.2f ms, numbers built again %9.2f ms, painted %9.2f ms\n",
                qPrintable(DbTesting::backendName(backend)), phases.Read, phases.Build, phases.Paint);
    TCLRTransesCDSFrame* f = w->TransesFrame();
    TZfdDBGrid* g = f->GetMstGrid();
    TDataSet* ds = f->DynCDS.get();
    ds->First();
    for (int i = 0; i < kRenumbered && !ds->Eof(); ++i, ds->Next())
      g->SelectedRows()->SetCurrentRowSelected(true);
    const qint64 before = ProviderReadStatements();
    f->AssignNumber(kNumbers + 1);
    out.RenumberReads = ProviderReadStatements() - before;
    w->Free();
    out.Renumbered =
        c.scalar(QStringLiteral("select count(*) from _Transes where tr_DueNum = ?"), {DbValue(kNumbers + 1)}).toInt();
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv,
      [] {
        RegisterVouchersDDModules();
        RegisterReconClient();
        RunClientDefinitions();
      },
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        std::printf(
            "%-10s worksheet on %d lines and %d numbers %9.2f ms  bare statement (%d columns, %d rows) %9.2f ms  "
            "ratio %.2f (median of rounds' ratios; goal <= 1.5) %s; renumbering %d lines (%d stored): %lld reads\n",
            qPrintable(name), f.Lines, f.Numbers, f.Open, f.Columns, f.BareRows, f.Bare, f.Ratio,
            f.Ratio <= 1.5 ? "met" : "MISSED", kRenumbered, f.Renumbered, static_cast<long long>(f.RenumberReads));
        if (f.OwnRows > 0)
          std::printf(
              "%-10s   the worksheet's own statement of the lines bare, every cell read: %.2f ms (%d rows, %d cells): "
              "the floor %.2f times the bare statement; the worksheet %.2f times its statement\n",
              qPrintable(name), f.Own, f.OwnRows, f.OwnCells, f.Own / f.Bare, f.OwnRatio);
        else
          std::printf("%-10s   the worksheet's own statement of the lines was not seen\n", qPrintable(name));
      });
}
