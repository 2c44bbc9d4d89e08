// The reconciliation workspace on both backends through the in-process
// server: opening it on an account with 20,000 voucher lines and 20,000
// statement lines (the three lists read, their data packets, both lists
// tiled and painted with their calculated columns) against the bare
// selects of the same rows and columns the two lists read, timed in
// alternation (goal: within 1.5 times); and the automatic clearing by
// number, one group a voucher line and its statement line, over 20,000
// and 20,000 lines against 2,000 and 2,000 in the same run (goal: within
// 12 times). Figures are medians of the rounds after a warm-up.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "admin/ShippedDefinitions.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "platform/data/Field.h"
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

// The columns of the list's data packet that the bare select can name.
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
  int Columns[2] = {};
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

  // The bare selects: the columns the lists' packets carry, the same rows
  // in the same order.
  QStringList transCols, extCols;
  {
    TReconFrame* w = openOn(small, start);
    transCols = columnsOf(c, w->TransesFrame()->DynCDS.get(),
                          QStringLiteral("_Transes inner join _Arts on tr_EffArtKey = art_Key"));
    extCols = columnsOf(c, w->ExtTransesFrame()->DynCDS.get(),
                        QStringLiteral("_ExtTranses inner join _ExtBatches on etr_BatchKey = eb_Key"));
    w->Free();
  }
  out.Columns[0] = int(transCols.size());
  out.Columns[1] = int(extCols.size());
  const QString transSql =
      QStringLiteral(
          "select %1 from _Transes inner join _Arts on tr_EffArtKey = art_Key where tr_AccKey = ? and "
          "art_Date >= ? and art_Date <= ? order by art_Date, art_Num, tr_Order")
          .arg(transCols.join(QStringLiteral(", ")));
  const QString extSql =
      QStringLiteral(
          "select %1 from _ExtTranses inner join _ExtBatches on etr_BatchKey = eb_Key where eb_AccKey = ? "
          "and eb_DetKey is null and eb_CurrUnit is null order by etr_Date, etr_OrderNum, etr_Key")
          .arg(extCols.join(QStringLiteral(", ")));
  const TAlternatedTimes open = AlternatedTimesOf(
      kWarmUps, kRuns,
      [&] {
        TReconFrame* w = openOn(large, start);
        out.Transes = w->TransesFrame()->DynCDS->RecordCount();
        out.Lines = w->ExtTransesFrame()->DynCDS->RecordCount();
        w->Free();
      },
      [&] {
        readAll(c, transSql, {DbValue(large.Key), DbValue::fromDateTime(start), DbValue::fromDateTime(start + 364)});
        readAll(c, extSql, {DbValue(large.Key)});
        readAll(c, QStringLiteral("select * from _ExtBatches where eb_AccKey = ?"), {DbValue(large.Key)});
      });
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
      "%-10s workspace on %d voucher lines and %d statement lines %9.2f ms  bare selects (%d and %d columns) "
      "%9.2f ms  ratio %.2f (median of rounds' ratios; goal <= 1.5) %s\n",
      qPrintable(DbTesting::backendName(backend)), out.Transes, out.Lines, out.Open, out.Columns[0], out.Columns[1],
      out.Bare, out.Ratio, out.Ratio <= 1.5 ? "met" : "MISSED");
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
