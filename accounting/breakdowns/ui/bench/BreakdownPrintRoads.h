// What the benchmarks of the breakdown prints share: a range print of
// many subjects to a PDF file on the same books read in process and over
// HTTP through the endpoint vivur-server serves, with the requests of the
// subjects counted and their answers timed. The breakdown prints bind the
// subject's key inside their nested statement, so the nested rows come
// with the subjects of each packet. Each figure is the median of the runs
// after a warm-up. Header only, beside the benchmarks that use it:
//
//   MeasurePrintRoads({TBreakdownSubject::Detail, 2000, 20, 10, 100, DetAccKind, columnSetDfm, prepare},
//                     cfg, backend, name);
#pragma once

#include "ui/framework/bench/BenchRoads.h"
#include "ui/framework/bench/ReportBench.h"

#include "accounting/breakdowns/ui/BreakdownPrn.h"
#include "client/Settings.h"
#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "platform/print/Printers.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/StoredColumnSet.h"

#include <QDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

struct TPrintRun {
  double Total = 0, Answer = 0;
  int Requests = 0, Pages = 0;
};

// A breakdown print measured on both roads.
struct TPrintRoadsBench {
  // The books (SeedBreakdownPrintBooks).
  TBreakdownSubject Subject;
  int Masters, Items, LinesPerMaster, Vouchers;
  // The kind whose column set the print uses.
  int Kind;
  // The column set's text (the definition modules are made by then).
  std::function<QString()> ColumnSetDfm;
  // A new template with its choices set and its query prepared.
  std::function<TBreakdownPrnTmpl*(TDateTime start)> Prepare;
  int WarmUps = 1, Runs = 3;
};

// Subjects 10001 ... (accounts, or details), operational, and items 301
// ... (details in number 2, or accounts), operational; line i holds
// subject i / linesPerMaster and item (i / linesPerMaster + i %
// linesPerMaster) % items (counted from 301), a debit or a credit, in
// one of `vouchers` vouchers over the year from `start`.
inline void SeedBreakdownPrintBooks(DbConnection& c, TDateTime start, TBreakdownSubject subject, int masters, int items,
                                    int linesPerMaster, int vouchers) {
  const bool accounts = subject == TBreakdownSubject::Account;
  const QString subjectTable = accounts ? QStringLiteral("_Accs") : QStringLiteral("_Dets");
  const QString itemTable = accounts ? QStringLiteral("_Dets") : QStringLiteral("_Accs");
  const QString subjectPre = accounts ? QStringLiteral("acc") : QStringLiteral("det");
  const QString itemPre = accounts ? QStringLiteral("det") : QStringLiteral("acc");
  auto insertCodes = [&c](const QString& table, const QString& pre, int base, int count) {
    c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             "INSERT INTO %1 (%2_Num, %2_Code, %2_Level, %2_Name, %2_ChildrenDigitCount) "
                             "SELECT %3 + i, CAST(%3 + i AS VARCHAR(10)), 1, '%2 ' || i, 0 FROM n")
                  .arg(table, pre)
                  .arg(base),
              {DbValue(count)});
  };
  insertCodes(subjectTable, subjectPre, 10000, masters);
  insertCodes(itemTable, itemPre, 300, items);
  const int firstArt = SeedVouchers(c, start, vouchers);
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Transes (tr_ArtKey, tr_Order, tr_AccKey, %1, tr_Deb, tr_Cre, tr_Desc) "
                           "SELECT ? + n.i % ?, 1024 * (1 + n.i), %2, "
                           "CASE WHEN n.i % 2 = 0 THEN 10000 * (1 + n.i % 7) ELSE 0 END, "
                           "CASE WHEN n.i % 2 = 1 THEN 10000 * (1 + n.i % 5) ELSE 0 END, 'x' FROM n "
                           "INNER JOIN %3 s ON s.%4_Code = CAST(10001 + n.i / ? AS VARCHAR(10)) "
                           "INNER JOIN %5 t ON t.%6_Code = CAST(301 + (n.i / ? + n.i % ?) % ? AS VARCHAR(10))")
                .arg(accounts ? QStringLiteral("tr_Det2Key") : QStringLiteral("tr_Det1Key"),
                     accounts ? QStringLiteral("s.acc_Key, t.det_Key") : QStringLiteral("t.acc_Key, s.det_Key"),
                     subjectTable, subjectPre, itemTable, itemPre),
            {DbValue(masters * linesPerMaster - 1), DbValue(firstArt), DbValue(vouchers), DbValue(linesPerMaster),
             DbValue(linesPerMaster), DbValue(linesPerMaster), DbValue(items)});
}

// Prints the prepared template to `pdf` and frees it.
inline TPrintRun RunBreakdownPrint(TBreakdownPrnTmpl* t, const QString& pdf) {
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  TPrintRun r;
  std::chrono::steady_clock::time_point asked;
  t->DynCDS->OrvaBeforeGetRecords = [&](TOrvaCDS*, TDOMDocument&) {
    ++r.Requests;
    asked = std::chrono::steady_clock::now();
  };
  t->DynCDS->OrvaAfterGetRecords = [&](TOrvaCDS*, TDOMDocument&) { r.Answer += MsSince(asked); };
  const auto begun = std::chrono::steady_clock::now();
  TPrnTemplate* run = t;
  RunPrnTemplate(run, PrnModePrint);
  r.Total = MsSince(begun);
  r.Pages = t->Report->PageCount;
  t->Free();
  return r;
}

// The median times of the runs after the warm-ups; counts of the last.
inline TPrintRun MedianPrintRun(int warmUps, int runs, const std::function<TPrintRun()>& once) {
  return MedianRunOf<TPrintRun>(warmUps, runs, once, {&TPrintRun::Total, &TPrintRun::Answer});
}

// Seeds the books, stores the column set and prints it on both roads;
// the figures and the ratio against the goal (HTTP within 1.5 times of in
// process) go to the standard output.
inline void MeasurePrintRoads(const TPrintRoadsBench& b, const DbServerConfig& cfg, DbBackend backend,
                              const QString& name) {
  if (!PrintersPresent()) {
    std::printf("%-10s skipped (no printer: scripts/test-services.sh)\n", qPrintable(name));
    return;
  }
  TBenchRoads roads(cfg);
  DbConnection& c = roads.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  SeedInOneGo(c, backend,
              [&] { SeedBreakdownPrintBooks(c, start, b.Subject, b.Masters, b.Items, b.LinesPerMaster, b.Vouchers); });
  const int columnSet = StoreColumnSet(c, b.Kind, "TMDTemplate", b.ColumnSetDfm());
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  const QString pdf = QDir::tempPath() + QStringLiteral("/vivur-bench-breakdown.pdf");
  TPrintRun by[2];
  for (TBenchRoad road : {TBenchRoad::Local, TBenchRoad::Http}) {
    TAccCltApp* app = roads.Login(road);
    app->GetSettings()->SetUserMDDef(b.Kind, columnSet, false);
    by[road == TBenchRoad::Http] =
        MedianPrintRun(b.WarmUps, b.Runs, [&] { return RunBreakdownPrint(b.Prepare(start), pdf); });
    roads.Logout();
  }
  SetPrnPageAnalyzer({});
  for (TBenchRoad road : {TBenchRoad::Local, TBenchRoad::Http}) {
    const TPrintRun& r = by[road == TBenchRoad::Http];
    std::printf("%-10s %-10s print of %d %s to PDF: %9.1f ms  (%d requests, answers %8.1f ms, %d pages)\n",
                qPrintable(name), BenchRoadName(road), b.Masters,
                b.Subject == TBreakdownSubject::Account ? "accounts" : "details", r.Total, r.Requests, r.Answer,
                r.Pages);
  }
  const double ratio = by[1].Total / by[0].Total;
  std::printf("%-10s HTTP against in process: %.2f (goal <= 1.5) %s\n", qPrintable(name), ratio,
              ratio <= 1.5 ? "met" : "MISSED");
}
