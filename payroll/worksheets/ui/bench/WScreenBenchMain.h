// The frame of the payroll screens' benchmark programs: the application in
// its own direction with settings of its own, the payroll server and the
// patterns' module, a shown host window the screens open on, and one run
// per backend. Header only.
//
//   int main(int argc, char** argv) { return RunWScreenBench(argc, argv, runOn); }
#pragma once

#include "core/DataDef.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/BenchSettings.h"
#include "server/ServerSchema.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <functional>

// runOn measures one backend for the persons (the first argument, default
// 2000) and answers false when the run could not be made.
inline int RunWScreenBench(int argc, char** argv, const std::function<bool(DbBackend, int persons)>& runOn) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  // The application's own direction: its messages are its own dialogs.
  qapp.setLayoutDirection(Qt::RightToLeft);
  const int persons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  ServerSchema::registerFunctions();
  RegisterPayrollServer();
  RegisterWDataSetDefClasses();
  CreateDDModules(nullptr);
  if (!WDataPatDD_DM)
    Create<TWDataPatDD_DM>(nullptr);
  auto* host = Create<TParentForm>(nullptr);
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  TReportParams::MainWindow = host;
  bool ok = true;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    ok = runOn(b, persons) && ok;
  TReportParams::MainWindow = nullptr;
  host->Free();
  return ok ? 0 : 1;
}
