/*
 * Describes the inventory reports as one client module and hands the description to the client's
 * module list. The description holds the module's name, the modules it requires and two callbacks,
 * which are only stored here. The first callback registers the definition modules and the form and
 * print kinds; the second registers the reports, the trees and the definition dialogs.
 */
#include "inventory/reports/ui/InvReportsClient.h"

#include "inventory/reports/ui/BatchTransReport.h"
#include "inventory/reports/ui/ICTransReport.h"
#include "inventory/reports/ui/InvAccDetsTransReport.h"
#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "inventory/reports/ui/InvBalDD_DM.h"
#include "inventory/reports/ui/InvBalPrnTmpl.h"
#include "inventory/reports/ui/InvPreBalCDSFrame.h"
#include "inventory/reports/ui/InvPreBalPrnTmpl.h"
#include "inventory/reports/ui/InvRepDefDlgs.h"
#include "inventory/reports/ui/InvTransFamilyPrn.h"
#include "inventory/reports/ui/InvTransMDRepPrnTmpl.h"
#include "inventory/reports/ui/MatSetTransReport.h"
#include "inventory/reports/ui/InvTransRepDD_DM.h"
#include "inventory/reports/ui/InvTransTreeFrame.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "inventory/reports/ui/SalesTransTreeFrame.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainForm.h"

void RegisterInvReportsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/reports");
  // The reports' definitions copy the inventory base's shared groups.
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("inventory/documents"), QStringLiteral("inventory/requests")};
  d.Definitions = [] {
    RegisterInvTransRepDDModule();
    RegisterInvBalDDModule();
    RegisterMatTransFormKinds();
    RegisterICTransFormKinds();
    RegisterBatchTransFormKinds();
    RegisterMatSetTransFormKinds();
    RegisterInvAccDetsTransFormKinds();
    RegisterMatTransPrintKinds();
    RegisterInvTransFamilyPrintKinds();
    RegisterInvBalFormKinds();
    RegisterInvBalPrintKinds();
    RegisterInvPreBalFormKinds();
    RegisterInvPreBalPrintKinds();
  };
  // The main form exists only as this callback's argument, so the one registration that needs it,
  // that of the definition dialogs, belongs here and not among the definitions.
  d.Commands = [](TMainForm* mainForm) {
    RegisterMatTransReports();
    RegisterICTransReports();
    RegisterBatchTransReports();
    RegisterMatSetTransReports();
    RegisterInvAccDetsTransReports();
    RegisterInvTransTree();
    RegisterInvBalReports();
    RegisterInvPreBalReports();
    RegisterSalesTransTree();
    // Placed after the reports' own registrations, because it leaves a kind alone when that kind's
    // report is not registered.
    RegisterInvRepDefDlgs(mainForm);
  };
  AddClientModule(std::move(d));
}
