// The frame of the payroll screens' benchmark programs: the application in
// its own direction with settings of its own, the payroll server and the
// patterns' module, a shown host window the screens open on, and one run
// per backend; the books every seed starts from. Header only.
//
//   int main(int argc, char** argv) { return RunWScreenBench(argc, argv, runOn); }
#pragma once

#include "client/OrvaSecurity.h"
#include "client/UserSessions.h"
#include "core/DataDef.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/BenchSettings.h"
#include "server/ServerSchema.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <functional>

// The schema, solar payroll months from 1402, department 1, organisational
// unit 1 and the calling account as a user of every right at full use of
// accounting and payroll in department 1.
inline void SeedWBenchBooks(DbConnection& conn) {
  ServerSchema::upgrade(conn);
  conn.execute(
      QStringLiteral("update _orva_SysInf set orvsys_WBaseYear = 1402, orvsys_WBaseMonth = 0, "
                     "orvsys_WDateIsLatin = 0"));
  TExtSet grants(FacilitySetCount);
  grants.Fill();
  conn.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  conn.execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_SWCtrl4, u_GrantSet, "
                              "u_Dept) values (?, 'u', 0, 3, 3, ?, 1)"),
               {DbValue(TCallerIdentity::Current().SidText), DbValue(grants.ToHex())});
  conn.execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  conn.execute(QStringLiteral("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')"));
}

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
