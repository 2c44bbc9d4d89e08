#include "payroll/reports/ui/WReportsClient.h"

#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"

void RegisterPayrollReportsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/reports");
  d.Requires = {QStringLiteral("payroll/logs")};
  d.Definitions = [] { TWMainRepCDSFrame::RegisterLogLinks(); };
  d.Commands = [](TMainForm*) {
    RegisterMainCommand(QStringLiteral("mi_WMainRep"), [] { TWMainRepCDSFrame::ShowReport(wmrmMain); });
    RegisterMainCommand(QStringLiteral("mi_Depost"), [] { TWMainRepCDSFrame::ShowReport(wmrmDepost); });
    RegisterMainCommand(QStringLiteral("mi_WBPRep"), [] { TWMainRepCDSFrame::ShowReport(wmrmBP); });
  };
  AddClientModule(std::move(d));
}
