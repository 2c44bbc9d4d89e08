// The reconciliation workspace on both backends through the in-process
// server: opening it on an account with 20,000 voucher lines and 20,000
// statement lines (the three lists read, their data packets, both lists
// tiled and painted with their calculated columns) against the lists' own
// selects run bare, every cell of every row read, timed in alternation
// (goal: within 1.5 times); and the automatic clearing by number, one
// group a voucher line and its statement line, over 20,000 and 20,000
// lines against 2,000 and 2,000 in the same run (goal: within 12 times).
// Beside the opening: the lists' selects on a client connection confined
// to the caller's read scope against the same selects bare, the server's
// confinement of those rows.
// Figures are medians of the rounds after a warm-up.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "admin/ShippedDefinitions.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/Field.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/ui/Forms.h"
#include "treasury/reconciliation/ReconShippedForms.h"
#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"
#include "treasury/reconciliation/ui/ReconClient.h"
#include "treasury/reconciliation/ui/ReconFrame.h"
#include "treasury/reconciliation/ui/ReconPrn.h"
#include "treasury/reconciliation/ui/ReconTransesCDSFrame.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ReconParams.h"
#include "ui/main/ClientModule.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kWarmUps = 1, kRuns = 3;
// One group a request: the clearing runs once a size after a small warm-up.
constexpr int kClearRuns = 1;
constexpr int kLarge = 20000, kSmall = 2000, kLinesPerVoucher = 50;

struct TAccountSeed {
  QString Code;
  int Key = 0;
};

// An account with `lines` voucher lines (debits, due numbers 1 to lines)
// and one statement over the year whose lines credit the same amounts
// with the same numbers: with reversed amounts every number is a group
// of one line each.
TAccountSeed seedAccount(DbConnection& c, const QString& code, int lines, int firstArt, TDateTime start) {
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (?, ?, 1, ?)"),
            {DbValue(code.toInt()), DbValue(code), DbValue(QStringLiteral("bank ") + code)});
  TAccountSeed a{code,
                 c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = ?"), {DbValue(code)}).toInt()};
  DbCommand tr(c,
               QStringLiteral("insert into _Transes (tr_ArtKey, tr_EffArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, "
                              "tr_DueNum, tr_Desc, tr_CheckMarks, tr_OwnerSW) values (?, ?, ?, ?, ?, 0, ?, ?, 0, 0)"));
  for (int i = 0; i < lines; ++i) {
    const int art = firstArt + i / kLinesPerVoucher;
    tr.bindAll({DbValue(art), DbValue(art), DbValue(i % kLinesPerVoucher + 1), DbValue(a.Key),
                DbValue(qint64(1000 + i) * 10000), DbValue(i + 1), DbValue(QStringLiteral("line %1").arg(i + 1))});
    tr.execute();
  }
  c.execute(QStringLiteral("insert into _ExtBatches (eb_AccKey, eb_StDate, eb_EndDate, eb_Num) values (?, ?, ?, 1)"),
            {DbValue(a.Key), DbValue::fromDateTime(start), DbValue::fromDateTime(start + 364)});
  const int batch = c.scalar(QStringLiteral("select max(eb_Key) from _ExtBatches")).toInt();
  DbCommand etr(c, QStringLiteral("insert into _ExtTranses (etr_BatchKey, etr_OrderNum, etr_Num, etr_Date, etr_Deb, "
                                  "etr_Cre, etr_Desc, etr_Checked) values (?, ?, ?, ?, 0, ?, ?, 0)"));
  for (int i = 0; i < lines; ++i) {
    etr.bindAll({DbValue(batch), DbValue(i + 1), DbValue(i + 1), DbValue::fromDateTime(start + i * 360 / lines),
                 DbValue(qint64(1000 + i) * 10000), DbValue(QStringLiteral("statement line %1").arg(i + 1))});
    etr.execute();
  }
  return a;
}

// The workspace on the account, tiled, shown and painted.
TReconFrame* openOn(const TAccountSeed& a, TDateTime start) {
  auto* w = new TReconFrame(nullptr, nullptr, nullptr);
  w->AfterConstruction();
  w->RunDeferredCreate();
  TReconParams& p = w->Params();
  p.AccKey = a.Key;
  p.AccCode = a.Code;
  p.AccName = QStringLiteral("bank");
  p.TransClearState = 1;
  p.ExtClearState = 1;
  TArtParams& r = p.ArtParams();
  r.SetupForSW(0, true, 15, 15, 0, true, 0, 0, 0, 0);
  r.PeriodKind = 4;
  r.FromDate = start;
  r.ToDate = start + 364;
  w->SetTiled(true);
  w->SetBounds(0, 0, 1000, 700);
  w->Show();
  w->ApplyParams();
  QCoreApplication::processEvents();
  w->repaint();
  QCoreApplication::processEvents();
  return w;
}

// A statement the opening ran, with its values.
struct TCaught {
  QString Sql;
  QVector<DbValue> Values;
};

// The opening's selects of the three lists: the longest of each list's
// table (a list's count or key statements are shorter).
struct TListStatements {
  TCaught Transes, Lines, Batches;
  bool Complete() const { return !Transes.Sql.isEmpty() && !Lines.Sql.isEmpty() && !Batches.Sql.isEmpty(); }
};

void keepLongest(TCaught& kept, const QString& sql, const QVector<DbValue>& values) {
  if (sql.size() > kept.Sql.size())
    kept = {sql, values};
}

void catchListStatement(TListStatements& out, const QString& sql, const QVector<DbValue>& values) {
  if (!sql.startsWith(QLatin1String("select "), Qt::CaseInsensitive) ||
      sql.startsWith(QLatin1String("select count("), Qt::CaseInsensitive))
    return;
  if (sql.contains(QLatin1String("tr_CheckMarks")) && sql.contains(QLatin1String("_Arts")))
    keepLongest(out.Transes, sql, values);
  else if (sql.contains(QLatin1String("from _ExtTranses")))
    keepLongest(out.Lines, sql, values);
  else if (sql.contains(QLatin1String("from _ExtBatches where")))
    keepLongest(out.Batches, sql, values);
}

// Every cell of every row of a statement read in a read transaction: what
// the statement costs the database and the reading of its values.
int readAllCells(DbConnection& c, const TCaught& s) {
  c.beginTransaction(DbTransactionMode::ReadOnly);
  auto rows = c.query(s.Sql, s.Values);
  int n = 0, cells = 0;
  while (rows->next()) {
    ++n;
    for (int i = 0; i < rows->fieldCount(); ++i)
      if (!rows->value(i).isNull())
        ++cells;
  }
  rows.reset();
  c.rollback();
  return cells > 0 ? n : 0;
}

// Answers every modal question of the automatic clearing with Yes.
class TYesAnswerer {
 public:
  TYesAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (auto* f = dynamic_cast<TCustomForm*>(QApplication::activeModalWidget()))
        f->SetModalResult(mrYes);
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

struct TFigures {
  double Open = 0, Bare = 0, Ratio = 0, Floor = 0, FloorRatio = 0;
  int FloorRows[2] = {};
  double Clear[2] = {};  // small, large
  int Transes = 0, Lines = 0, Cleared = 0;
  int BareRows[3] = {};
};

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  TAccountSeed large, small;
  SeedInOneGo(c, backend, [&] {
    const int first = SeedVouchers(c, start, (kLarge + kSmall) / kLinesPerVoucher);
    large = seedAccount(c, QStringLiteral("1"), kLarge, first, start);
    small = seedAccount(c, QStringLiteral("2"), kSmall, first + kLarge / kLinesPerVoucher, start);
    WriteShippedDefinitions(c, PrnDefShippedPrints());
    WriteShippedDefinitions(c, ReconShippedForms());
  });
  bench.Login();
  TFigures out;

  // The bare selects: the lists' own statements, caught from an opening
  // of the account.
  TListStatements own;
  {
    SetDbStatementWatch(
        [&](const QString& sql, const QVector<DbValue>& values) { catchListStatement(own, sql, values); });
    TReconFrame* w = openOn(large, start);
    SetDbStatementWatch({});
    w->Free();
  }
  if (!own.Complete())
    throw Exception(QStringLiteral("the opening's selects of the three lists were not seen"));
  const TAlternatedTimes open = AlternatedTimesOf(
      kWarmUps, kRuns,
      [&] {
        TReconFrame* w = openOn(large, start);
        out.Transes = w->TransesFrame()->DynCDS->RecordCount();
        out.Lines = w->ExtTransesFrame()->DynCDS->RecordCount();
        w->Free();
      },
      [&] {
        out.BareRows[0] = readAllCells(c, own.Transes);
        out.BareRows[1] = readAllCells(c, own.Lines);
        out.BareRows[2] = readAllCells(c, own.Batches);
      });
  // What the server's confinement of the client's statements costs these
  // rows: the same selects on a client connection under the caller's read
  // scope, against the bare ones in alternation.
  {
    std::unique_ptr<DbConnection> confined = bench.ConfinedConn();
    int rows[2] = {};
    const TAlternatedTimes t = AlternatedTimesOf(
        kWarmUps, kRuns,
        [&] {
          rows[0] = readAllCells(*confined, own.Transes);
          rows[1] = readAllCells(*confined, own.Lines);
        },
        [&] {
          readAllCells(c, own.Transes);
          readAllCells(c, own.Lines);
        });
    if (rows[0] != out.BareRows[0] || rows[1] != out.BareRows[1])
      throw Exception(QStringLiteral("the confined connection read %1 and %2 rows, the bare selects %3 and %4")
                          .arg(rows[0])
                          .arg(rows[1])
                          .arg(out.BareRows[0])
                          .arg(out.BareRows[1]));
    std::printf(
        "%-10s confinement: both lists' selects on a client connection under the caller's read scope %9.2f ms, "
        "bare %9.2f ms, ratio %.2f\n",
        qPrintable(DbTesting::backendName(backend)), Median(t.First), Median(t.Second), t.MedianRatio());
  }
  out.Open = Median(open.First);
  out.Bare = Median(open.Second);
  out.Ratio = open.MedianRatio();
  // The floor of the server's part: the same rows of both lists read
  // through the server into data packets by the lists' prints (the lists'
  // clauses and row source, no grid, no recalculation), against the
  // workspace in alternation.
  TReconParams floorParams;
  floorParams.AccKey = large.Key;
  floorParams.TransClearState = 1;
  floorParams.ExtClearState = 1;
  floorParams.ArtParams().SetupForSW(0, true, 15, 15, 0, true, 0, 0, 0, 0);
  floorParams.ArtParams().PeriodKind = 4;
  floorParams.ArtParams().FromDate = start;
  floorParams.ArtParams().ToDate = start + 364;
  const TAlternatedTimes floor = AlternatedTimesOf(
      kWarmUps, kRuns,
      [&] {
        TReconFrame* w = openOn(large, start);
        w->Free();
      },
      [&] {
        for (int k = 0; k < 2; ++k) {
          TReconLinesPrnTmpl* t = k == 0 ? static_cast<TReconLinesPrnTmpl*>(Create<TReconTransesPrnTmpl>(nullptr))
                                         : Create<TExtTransesPrnTmpl>(nullptr);
          if (auto* tt = dynamic_cast<TReconTransesPrnTmpl*>(t))
            tt->Prepare(floorParams, 0);
          else
            static_cast<TExtTransesPrnTmpl*>(t)->Prepare(floorParams, 0);
          t->DynCDS->AppServer = t->Broker;
          t->DynCDS->OpenOrCreate();
          out.FloorRows[k] = t->DynCDS->RecordCount();
          t->Free();
        }
      });
  out.Floor = Median(floor.Second);
  out.FloorRatio = floor.MedianRatio();
  std::printf(
      "%-10s floor: both lists' rows as data packets through the server %9.2f ms (%d and %d rows); the "
      "workspace over it %.2f\n",
      qPrintable(DbTesting::backendName(backend)), out.Floor, out.FloorRows[0], out.FloorRows[1], out.FloorRatio);
  std::printf(
      "%-10s workspace on %d voucher lines and %d statement lines %9.2f ms  the lists' selects bare (%d, %d and "
      "%d rows, every cell read) %9.2f ms  ratio %.2f (median of rounds' ratios; goal <= 1.5) %s\n",
      qPrintable(DbTesting::backendName(backend)), out.Transes, out.Lines, out.Open, out.BareRows[0],
      out.BareRows[1], out.BareRows[2], out.Bare, out.Ratio, out.Ratio <= 1.5 ? "met" : "MISSED");
  std::fflush(stdout);

  // The automatic clearing: the marks undone between rounds.
  TYesAnswerer yes;
  std::vector<double> clear[2];
  for (int i = 0; i < kWarmUps + kClearRuns; ++i)
    for (int big = 0; big < 2; ++big) {
      if (i < kWarmUps && big)
        continue;
      const TAccountSeed& a = big ? large : small;
      c.execute(QStringLiteral("update _Transes set tr_CheckMarks = 0, tr_CheckRef = null where tr_AccKey = ?"),
                {DbValue(a.Key)});
      c.execute(QStringLiteral("update _ExtTranses set etr_Checked = 0 where etr_BatchKey in (select eb_Key from "
                               "_ExtBatches where eb_AccKey = ?)"),
                {DbValue(a.Key)});
      TReconFrame* w = openOn(a, start);
      const auto t = std::chrono::steady_clock::now();
      w->AutoClearByNumber(true);
      const double ms = MsSince(t);
      w->Free();
      if (i >= kWarmUps)
        clear[big].push_back(ms);
      if (big)
        out.Cleared =
            c.scalar(QStringLiteral("select count(*) from _Transes where tr_AccKey = ? and tr_CheckMarks = 1"),
                     {DbValue(a.Key)})
                .toInt();
    }
  out.Clear[0] = Median(clear[0]);
  out.Clear[1] = Median(clear[1]);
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
        const double cr = f.Clear[1] / f.Clear[0];
        std::printf(
            "%-10s automatic clearing by number %d+%d lines %9.2f ms  %d+%d lines %9.2f ms  ratio %.2f (goal <= "
            "12) %s; voucher lines cleared %d\n",
            qPrintable(name), kSmall, kSmall, f.Clear[0], kLarge, kLarge, f.Clear[1], cr, cr <= 12 ? "met" : "MISSED",
            f.Cleared);
      });
}
