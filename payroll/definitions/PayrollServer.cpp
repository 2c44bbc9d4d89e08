#include "payroll/definitions/PayrollServer.h"

#include "payroll/definitions/WDefsLock.h"
#include "platform/db/DbReadScope.h"
#include "server/ModuleSeam.h"

void RegisterPayrollServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("payroll/definitions");
  d.Answers = {PayrollExclusiveReqNo};
  d.Install = [] {
    // The definitions describe the fields and programs every payroll
    // screen shows; they hold no person's data.
    for (const char* t : {"_WFixDef", "_WWRDef", "_WMainDef", "_WTransDef", "_WTransKinds", "_WEnumGroups", "_WEnums",
                          "_WSysPrgs", "_WProcessDef", "_WOtherPrgs", "_WOrgUnits"})
      DbReadScopes::declareFree(QString::fromLatin1(t));
  };
  d.General = [](TModuleSeam& seam) { WDefsLock::Attach(seam); };
  AddServerModule(std::move(d));
}
