// What the benchmarks of the breakdown screens against a bare aggregate
// share: on books seeded once, the totals report of an account (the
// server's aggregate over the lines' definition, the client's passes and
// index) and the bare grouped aggregate of the same lines read through the
// same in-process server, each the median of several runs after a warm-up,
// and the line that reports them against the goal (within 1.3 times).
// Header only, beside the benchmarks that use it:
//
//   const TBareFigures f = MeasureAgainstBare<TAccDet_n_CDSFrame>(
//       cfg, backend, 1, 3, seed, [](auto& p, int acc, TDateTime start) { ... }, bareSql);
//   PrintBareFigures(name, "200,000 lines by detail 2", f);
#pragma once

#include "ui/framework/bench/ReportBench.h"

#include "client/ui/AccCltApp.h"
#include "core/SolarDate.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Exception.h"

#include <cstdio>
#include <functional>

struct TBareFigures {
  double Report = 0, Bare = 0;
  int Rows = 0, BareRows = 0;
};

// Seeds the books (`seed` answers the measured account's key), then times
// the report of `Frame` with the choices `choose` sets against the bare
// statement `bare(start, acc)` (the account bound to its one parameter).
template <class Frame, class Choose>
TBareFigures MeasureAgainstBare(const DbServerConfig& cfg, DbBackend backend, int warmUps, int runs,
                                const std::function<int(DbConnection&, TDateTime start)>& seed, const Choose& choose,
                                const std::function<QString(TDateTime start, int acc)>& bare) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  const TDateTime start = SolarToDateTime(EncodeSolarDate(1403, 1, 1));
  int acc = 0;
  SeedInOneGo(c, backend, [&] { acc = seed(c, start); });
  TAccCltApp* app = bench.Login();
  const QString sql = bare(start, acc);

  TBareFigures out;
  const auto [report, direct] = MedianTimesOf(
      warmUps, runs,
      [&] {
        auto* f = Create<Frame>();
        choose(f->GetParams(), acc, start);
        if (!f->PrepareReport(false))
          throw Exception(QStringLiteral("the report did not open"));
        out.Rows = f->GetDetCDS()->RecordCount();
        f->Free();
      },
      [&] {
        app->OpenReqSQL(sql, {acc});
        TOrvaCDS* rows = app->ReqCDS();
        out.BareRows = 0;
        for (rows->First(); !rows->Eof(); rows->Next())
          ++out.BareRows;
        rows->Close();
      });
  out.Report = report;
  out.Bare = direct;
  return out;
}

inline void PrintBareFigures(const QString& backend, const char* what, const TBareFigures& f) {
  const double ratio = f.Report / f.Bare;
  std::printf("%-10s %s: report %9.2f ms  bare aggregate %9.2f ms  ratio %.2f (goal <= 1.3) %s  rows %d (bare %d)\n",
              qPrintable(backend), what, f.Report, f.Bare, ratio, ratio <= 1.3 ? "met" : "MISSED", f.Rows, f.BareRows);
}
