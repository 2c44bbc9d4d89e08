// The frame of a report screen's benchmark program: the application with
// settings of its own, the definition modules the report needs, a shown host
// window the report frames open on, and one measuring run per backend whose
// server is there. Header only, like BenchApp.h.
//
//   int main(int argc, char** argv) {
//     return RunReportBench(argc, argv, [] { RegisterLedgerDDModules(); },
//                           [](const DbServerConfig& cfg, DbBackend b, const QString& name) { ... });
//   }
#pragma once

#include "ui/framework/bench/BenchApp.h"

#include "core/DataDef.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QApplication>
#include <cstdio>
#include <functional>

// Department 1 and `count` posted vouchers spread over the year from
// `start`, a solar year's first day; returns the key of the first. The
// books' fiscal years start on that day, so that the whole seed lies in
// the current year that the reports read (without a start date the years
// would begin on the solar day of the date's zero, splitting the seed).
inline int SeedVouchers(DbConnection& c, TDateTime start, int count) {
  c.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 1"),
            {DbValue::fromDateTime(start)});
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  DbCommand art(c, QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                  "values (?, ?, ?, (select min(dpt_Num) from _Depts), 1)"));
  for (int v = 0; v < count; ++v) {
    art.bindAll({DbValue(v + 1), DbValue(v + 1), DbValue::fromDateTime(start + v * 360 / count)});
    art.execute();
  }
  return c.scalar(QStringLiteral("select min(art_Key) from _Arts")).toInt();
}

// Seeds a fresh database in one transaction; PostgreSQL then vacuums it and
// gathers its statistics, as a working database would have them (autovacuum
// follows inserts too): a sum read from an index alone finds its pages
// marked all-visible, which a fresh seed lacks until autovacuum passes, at a
// moment the runs cannot know.
inline void SeedInOneGo(DbConnection& c, DbBackend backend, const std::function<void()>& seed) {
  c.setCommandTimeout(0);
  c.beginTransaction();
  seed();
  c.commit();
  if (backend == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("vacuum analyze"));
}

// Runs `measure` for SQLite and then PostgreSQL. A run the server stopped
// (its time limit, say) is printed as that backend's result and the next
// backend still runs.
inline int RunReportBench(int argc, char** argv, const std::function<void()>& registerModules,
                          const std::function<void(const DbServerConfig&, DbBackend, const QString& name)>& measure) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  registerModules();
  CreateDDModules(nullptr);
  auto* host = Create<TParentForm>(nullptr);
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  TReportParams::MainWindow = host;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const QString name = DbTesting::backendName(b);
    try {
      measure(*cfg, b, name);
    } catch (const Exception& e) {
      std::printf("%-10s not measured: %s\n", qPrintable(name), qPrintable(e.message()));
    }
    std::fflush(stdout);
  }
  TReportParams::MainWindow = nullptr;
  host->Free();
  return 0;
}
