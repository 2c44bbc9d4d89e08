// The goods card and its print over a year of 200,000 inventory lines over
// 20,000 goods, one goods item holding 10,000 of them. The card of that
// item over the whole year with the row before the range, from the request
// to the painted grid with its running remainders, against the bare select
// of the same lines in the card's order (goal: within 1.3 times); and the
// data of the print of every goods item from the middle of the year with
// the rows before it (kind 0: the masters, their lines, the before-range
// rows and the running remainders, as the print template opens them before
// laying out its pages), against the bare statements of the same lines:
// their sums before the range grouped by goods and unit, and the lines of
// the range in goods and date order (goal: within 1.5 times). The pages'
// layout is not timed: it is the print engine's, whatever the report. Each
// figure is the median of several runs after a warm-up (the print's, a
// long run, of the rounds asked for after the card's runs); the bare
// statements go through the same road (client, server, database and back
// into a client dataset).
// Usage: inventory_reports_ui_bench_MatCardBench [lines] [goods] [print rounds]
// (default 200000 20000 3; no rounds: the card alone). VIVUR_BENCH_SQL prints the card's statements,
// each timed alone on the database as the card is (median after a warm-up),
// their sum against the card, and the print's by shape with their
// times alone, and the floor of the print's own statements (its lines
// statement over all lines at once and its before-range statement, each
// alone on the database); VIVUR_BENCH_PLAN with it the plans of the card's
// lines and sums (both backends) and the print's (on PostgreSQL as run, with
// times). VIVUR_BENCH_DUMP names a file to write every master and row of
// the print to, each field as text (to compare two builds' prints).
// PostgreSQL runs when VIVUR_PG_HOST names a server.
#include "ui/framework/bench/ReportBench.h"

#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/reports/ui/InvBalDD_DM.h"
#include "inventory/reports/ui/InvTransMDRepParams.h"
#include "inventory/reports/ui/InvTransMDRepPrnTmpl.h"
#include "inventory/reports/ui/InvTransRepDD_DM.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "inventory/reports/ui/bench/InvRepBenchSeed.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/db/DbStatementWatch.h"
#include "server/ServerSchema.h"
#include "ui/framework/VivURParams.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUps = 1, kRuns = 5, kCardLines = 10000;
using invrepbench::kYearStart;

struct TFigures {
  double Card = 0, CardBare = 0, Print = 0, PrintGrouped = 0, PrintOrdered = 0;
  int CardRows = 0, CardBareRows = 0, PrintMasters = 0, PrintRows = 0, GroupedRows = 0, OrderedRows = 0;
  Currency CardRemainder, BareRemainder;
};

// A statement the report ran, run again alone on the database: its rows
// (-1: it failed).
int runAlone(DbConnection& c, const QString& sql, const QVector<DbValue>& values) {
  int n = 0;
  try {
    auto cur = c.query(sql, values);
    while (cur->next())
      ++n;
  } catch (const Exception&) {
    return -1;
  }
  return n;
}

// Restricts nothing but the range, from `from`, with the row before it.
void range(TInvAggedTransParams& p, TDateTime from) {
  p.AllDepts = true;
  p.SingleFY = false;
  p.ProcessOpenning = false;
  p.HideNoRemains = p.HideSolds = false;
  p.MergeRets = p.MergeAdjPrices = p.MergeAdjAmounts = p.UseArtRangeInDiffs = false;
  p.EstPriceCtrl = 15;
  p.StDate = from;
  p.EndDate = 0;
  p.PrePeriod = true;
  p.PrePeriodStDate = 0;
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend, int lines, int goods, int printRounds) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  invrepbench::seed(c, lines, goods);
  // Every twentieth line becomes one of the first goods item.
  const int item = int(c.scalar(QStringLiteral("select min(mat_Key) from _Mats")).toInt64());
  c.execute(QStringLiteral("update _InvTranses set itr_MatKey = ? where itr_TransKey % ? = 0"),
            {DbValue(item), DbValue(lines / kCardLines)});
  if (backend == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("vacuum analyze"));
  TAccCltApp* app = bench.Login();
  TDynamicCDS host;
  host.SetDataDef(RequireInvTransRepDD().dd_MatTranses);
  host.ProviderName = QString::fromLatin1(TheDSPName);
  host.AppServer = static_cast<IAppServer*>(app->DCOMConn());
  host.Host = app;
  TFigures f;

  // The card, shown and painted.
  TInvAggedTransParams card;
  range(card, TDateTime(kYearStart));
  const QString cardBare =
      QStringLiteral(
          "select itr_Key, art_Date, art_Num, itr_Order, tr_Desc, itr_TransKind, itr_Amount, itr_Price from "
          "_InvTranses inner join _Arts on art_Key = itr_ArtKey inner join _Transes on tr_Key = itr_TransKey where "
          "itr_MatKey = %1 order by art_Date, art_Num, itr_Order")
          .arg(item);
  TClientDataSet cb;
  const auto t = MedianTimesOf(
      kWarmUps, kRuns,
      [&] {
        TMatTransCDSFrame* frame = OpenMatTransReport(item, 0, 0, true, false, nullptr, &card);
        frame->repaint();
        QCoreApplication::processEvents();
        TOrvaCDS* rows = frame->RowsCDS();
        f.CardRows = rows->RecordCount();
        rows->Last();
        f.CardRemainder = rows->FieldByName(QStringLiteral("itr_DebRemAmount"))->AsCurrency();
        frame->Free();
      },
      [&] {
        host.ExecStaticSQL(cardBare, &cb, nullptr, {QStringLiteral("itr_Amount"), QStringLiteral("itr_Price")});
      });
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_SQL")) {
    // The card's statements as the server ran them, each timed alone on
    // the database as the card is timed: the median of its runs after a
    // warm-up (a single run reads its pages cold, which the card's timed
    // runs do not). Their sum is the floor of the card.
    std::vector<std::pair<QString, QVector<DbValue>>> seen;
    SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) { seen.emplace_back(sql, values); });
    OpenMatTransReport(item, 0, 0, true, false, nullptr, &card)->Free();
    SetDbStatementWatch({});
    double alone = 0;
    for (const auto& [sql, values] : seen) {
      int n = 0;
      const double ms = MedianTimesOf(
                            kWarmUps, kRuns, [&] { n = runAlone(c, sql, values); }, [] {})
                            .first;
      if (n >= 0)
        alone += ms;
      std::printf("%8.2f ms %6d rows: %s\n", ms, n, qPrintable(sql));
      // VIVUR_BENCH_PLAN: the plans of the lines' and the sums' statements
      // (not of the reads of their fields).
      if (qEnvironmentVariableIsSet("VIVUR_BENCH_PLAN") && n >= 0 && !sql.endsWith(QLatin1String(" limit 0")) &&
          (n > 100 || sql.contains(QLatin1String("Sum(DebAmount)")))) {
        const bool sqlite = backend == DbBackend::SQLite;
        auto plan =
            c.query((sqlite ? QStringLiteral("explain query plan ") : QStringLiteral("explain analyze ")) + sql, values);
        while (plan->next())
          std::printf("  plan: %s\n", qPrintable(plan->value(sqlite ? 3 : 0).toString()));
      }
    }
    std::printf("the card's statements alone together %8.1f ms; the card %8.1f ms, %.2f times that\n", alone, t.first,
                alone > 0 ? t.first / alone : 0);
  }
  f.Card = t.first;
  f.CardBare = t.second;
  f.CardBareRows = cb.RecordCount();
  for (cb.First(); !cb.Eof(); cb.Next())
    f.BareRemainder += cb.FieldByName(QStringLiteral("itr_Amount"))->AsCurrency();

  // The card's rows: its lines (none before the range of the year).
  const QByteArray name = DbTesting::backendName(backend).toLocal8Bit();
  if (f.CardRows != f.CardBareRows || f.CardRemainder != f.BareRemainder)
    std::printf("%-10s the card shows %d rows ending at %s, the bare select %d lines summing to %s\n", name.constData(),
                f.CardRows, qPrintable(f.CardRemainder.toString()), f.CardBareRows,
                qPrintable(f.BareRemainder.toString()));
  std::printf(
      "%-10s goods card of one item over %d lines (median of %d): %8.1f ms (%d rows), bare ordered select %8.1f ms "
      "(%d rows), ratio %.2f (goal: at most 1.3)\n",
      name.constData(), lines, kRuns, f.Card, f.CardRows, f.CardBare, f.CardBareRows, f.Card / f.CardBare);
  std::fflush(stdout);

  // The print's data: every goods item from the middle of the year (no
  // print rounds: the card alone).
  if (printRounds == 0)
    return f;
  const TDateTime middle(kYearStart + 183);
  f.Print = MedianTimesOf(
                0, printRounds,
                [&] {
                  auto* tmpl = Create<TMatTransPrnTmpl>(nullptr);
                  TMatTransParams& p = tmpl->MatParams();
                  range(p.TransParams, middle);
                  tmpl->OpenData(false);
                  // The masters as the print steps through them, a packet
                  // at a time, each with its rows.
                  TDataSet* masters = tmpl->DynCDS.get();
                  f.PrintMasters = f.PrintRows = 0;
                  for (; !tmpl->DSEof(masters); tmpl->DSNext(masters)) {
                    ++f.PrintMasters;
                    TDataSet* rows = tmpl->LinesDataSet();
                    f.PrintRows += rows ? rows->RecordCount() : 0;
                  }
                  tmpl->Free();
                },
                [] {})
                .first;
  if (const QString dump = qEnvironmentVariable("VIVUR_BENCH_DUMP"); !dump.isEmpty()) {
    // Every master and row of the print as it steps through them, each
    // field as text, one record a line: two builds' prints compared line
    // by line.
    QFile out(dump);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
      std::printf("the print's dump can not be written to %s\n", qPrintable(dump));
    QTextStream text(&out);
    // A line of the fields' names before the first record of a dataset and
    // whenever its fields change.
    uint64_t named[2] = {0, 0};
    auto record = [&](int kind, const TDataSet* ds) {
      const TFields& fields = ds->Fields();
      if (named[kind] != fields.Version()) {
        named[kind] = fields.Version();
        text << (kind ? "RF" : "MF");
        for (int i = 0; i < fields.Count(); ++i)
          text << '|' << fields[i]->FieldName;
        text << '\n';
      }
      text << (kind ? 'R' : 'M');
      for (int i = 0; i < fields.Count(); ++i)
        text << '|' << fields[i]->AsString();
      text << '\n';
    };
    auto* tmpl = Create<TMatTransPrnTmpl>(nullptr);
    range(tmpl->MatParams().TransParams, middle);
    tmpl->OpenData(false);
    for (TDataSet* masters = tmpl->DynCDS.get(); !tmpl->DSEof(masters); tmpl->DSNext(masters)) {
      record(0, masters);
      if (TDataSet* rows = tmpl->LinesDataSet())
        for (rows->First(); !rows->Eof(); rows->Next())
          record(1, rows);
    }
    tmpl->Free();
  }
  if (qEnvironmentVariableIsSet("VIVUR_BENCH_SQL")) {
    // The print's statements as the server ran them, by shape (numbers
    // left out): how many of each, and each of them run again alone on the
    // database, their total and median time.
    std::vector<std::pair<QString, QVector<DbValue>>> seen;
    SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>& values) { seen.emplace_back(sql, values); });
    auto* tmpl = Create<TMatTransPrnTmpl>(nullptr);
    range(tmpl->MatParams().TransParams, middle);
    tmpl->OpenData(false);
    for (TDataSet* masters = tmpl->DynCDS.get(); !tmpl->DSEof(masters); tmpl->DSNext(masters))
      tmpl->LinesDataSet();
    tmpl->Free();
    SetDbStatementWatch({});
    std::vector<QString> shapes;
    std::vector<std::vector<size_t>> of;
    static const QRegularExpression numbers(QStringLiteral("[0-9]+"));
    for (size_t i = 0; i < seen.size(); ++i) {
      const QString shape = QString(seen[i].first).replace(numbers, QStringLiteral("#"));
      const auto at = std::find(shapes.begin(), shapes.end(), shape);
      if (at == shapes.end()) {
        shapes.push_back(shape);
        of.push_back({i});
      } else {
        of[size_t(at - shapes.begin())].push_back(i);
      }
    }
    for (size_t k = 0; k < shapes.size(); ++k) {
      std::vector<double> times;
      int n = 0;
      for (size_t i : of[k]) {
        const auto& [sql, values] = seen[i];
        const auto t0 = std::chrono::steady_clock::now();
        n = runAlone(c, sql, values);
        times.push_back(MsSince(t0));
      }
      double total = 0;
      for (double t : times)
        total += t;
      const auto& [sql, values] = seen[of[k].front()];
      // A statement run many times: the same runs through one command
      // prepared once, which tells its preparation from its execution.
      double once = 0;
      if (of[k].size() > 1 && n >= 0) {
        const auto t0 = std::chrono::steady_clock::now();
        DbCommand cmd(c, sql);
        for (size_t i : of[k]) {
          cmd.bindAll(seen[i].second);
          auto cur = cmd.open();
          while (cur->next()) {
          }
        }
        once = MsSince(t0);
      }
      if (qEnvironmentVariableIsSet("VIVUR_BENCH_PLAN") && n >= 0) {
        // PostgreSQL's plan as it ran, with its times, for the middle one
        // of the shape (the first packet of a print holds the goods item
        // with most lines).
        const bool sqlite = backend == DbBackend::SQLite;
        const auto& [planned, planValues] = seen[of[k][of[k].size() / 2]];
        auto plan = c.query(
            (sqlite ? QStringLiteral("explain query plan ") : QStringLiteral("explain analyze ")) + planned, planValues);
        while (plan->next())
          std::printf("  plan: %s\n", qPrintable(plan->value(sqlite ? 3 : 0).toString()));
      }
      std::printf("print: %6d times, %9.1f ms in all (prepared once %9.1f ms), median %8.2f ms, the last %6d rows: %s\n",
                  int(of[k].size()), total, once, Median(times), n,
                  qPrintable(sql.size() > 1500 ? sql.left(700) + QStringLiteral(" … ") + sql.right(700) : sql));
    }
    // The floor of the print's own statements, each alone on the database
    // (the road translates only statements in the definitions' syntax, and
    // these are the server's translations): a packet's lines statement
    // without its list of keys (every goods item prints), so one run reads
    // all the lines, and the statement of the rows before the range.
    static const QRegularExpression keyList(QStringLiteral("\\(itr_MatKey in \\(:BatchKey0[^)]*\\)\\)"));
    QString allLines, before;
    for (const auto& [sql, values] : seen) {
      if (allLines.isEmpty() && sql.startsWith(QLatin1String("select iart_Key")) && sql.contains(keyList))
        allLines = QString(sql).replace(keyList, QStringLiteral("(1 = 1)"));
      else if (before.isEmpty() && sql.startsWith(QLatin1String("select Sum(DebAmount)")))
        before = sql;
    }
    if (!allLines.isEmpty() && !before.isEmpty()) {
      int linesRows = 0, beforeRows = 0;
      const auto fp = MedianTimesOf(
          0, printRounds, [&] { linesRows = runAlone(c, allLines, {}); }, [&] { beforeRows = runAlone(c, before, {}); });
      std::printf(
          "print floor, alone on the database: its lines statement over all lines at once %8.1f ms (%d rows), its "
          "before-range statement %8.1f ms (%d rows), together %8.1f ms\n",
          fp.first, linesRows, fp.second, beforeRows, fp.first + fp.second);
    }
    std::fflush(stdout);
  }
  const QString grouped =
      QStringLiteral(
          "select MstKey = itr_MatKey, EffUnit = mat_Unit, DebAmount = Sum(itr_Amount), DebPrice = Sum(itr_Price) "
          "from _InvTranses inner join _Arts on art_Key = itr_ArtKey inner join _Mats on mat_Key = itr_MatKey "
          "where art_Date < %1 group by itr_MatKey, mat_Unit")
          .arg(TVivURParams::SqlDate(middle));
  const QString ordered =
      QStringLiteral(
          "select itr_Key, itr_MatKey, art_Date, art_Num, itr_Order, tr_Desc, itr_TransKind, itr_Amount, itr_Price "
          "from _InvTranses inner join _Arts on art_Key = itr_ArtKey inner join _Transes on tr_Key = itr_TransKey "
          "where art_Date >= %1 order by itr_MatKey, art_Date, art_Num, itr_Order")
          .arg(TVivURParams::SqlDate(middle));
  TClientDataSet g, o;
  const auto b = MedianTimesOf(
      kWarmUps, kRuns,
      [&] {
        host.ExecStaticSQL(grouped, &g, nullptr, {QStringLiteral("DebAmount"), QStringLiteral("DebPrice")});
      },
      [&] {
        host.ExecStaticSQL(ordered, &o, nullptr, {QStringLiteral("itr_Amount"), QStringLiteral("itr_Price")});
      });
  f.PrintGrouped = b.first;
  f.PrintOrdered = b.second;
  f.GroupedRows = g.RecordCount();
  f.OrderedRows = o.RecordCount();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  const int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int goods = argc > 2 ? std::atoi(argv[2]) : 20000;
  const int printRounds = argc > 3 ? std::max(0, std::atoi(argv[3])) : 3;
  return RunReportBench(
      argc, argv,
      [] {
        ServerSchema::registerFunctions();
        RegisterAccountsDDModules();
        RegisterInvBaseDDModules();
        RegisterVouchersDDModules();
        RegisterInvArtsDDModule();
        RegisterExtInvArtsDDModule();
        RegisterInvTransRepDDModule();
        RegisterInvBalDDModule();
      },
      [&](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        // VIVUR_BENCH_BACKEND names the one backend to run, when set.
        const QString only = qEnvironmentVariable("VIVUR_BENCH_BACKEND");
        if (!only.isEmpty() && only.compare(name, Qt::CaseInsensitive) != 0) {
          std::printf("%-10s skipped (VIVUR_BENCH_BACKEND)\n", qPrintable(name));
          return;
        }
        const TFigures f = measure(cfg, b, lines, goods, printRounds);
        if (printRounds == 0)
          return;
        const double bare = f.PrintGrouped + f.PrintOrdered;
        std::printf(
            "%-10s print of every goods item from mid-year, its data (median of %d): %8.1f ms (%d goods, %d rows); "
            "bare grouped "
            "sum %8.1f ms (%d rows) and ordered select %8.1f ms (%d rows), together %8.1f ms, ratio %.2f (goal: at "
            "most 1.5)\n",
            qPrintable(name), printRounds, f.Print, f.PrintMasters, f.PrintRows, f.PrintGrouped, f.GroupedRows,
            f.PrintOrdered, f.OrderedRows, bare, f.Print / bare);
      });
}
