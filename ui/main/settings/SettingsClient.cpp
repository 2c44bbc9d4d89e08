/*
 * Adds the settings dialog to the program as one client module, "settings", with one callback that
 * registers the page factories and another that registers the commands. It creates no page itself:
 * CreateSettingsPage makes one later from what was registered.
 */
#include "ui/main/settings/SettingsClient.h"

#include "ui/main/ClientModule.h"
#include "ui/main/settings/AccSettingsDlg.h"
#include "ui/main/settings/usfAccPrn.h"
#include "ui/main/settings/usfBalPages.h"
#include "ui/main/settings/usfCostPages.h"
#include "ui/main/settings/usfInvPages.h"
#include "ui/main/settings/usfMailPages.h"
#include "ui/main/settings/usfPayrollPages.h"
#include "ui/main/settings/usfSalesPages.h"
#include "ui/main/settings/usfSalesRepPages.h"
#include "ui/main/settings/usfSysMandatoryDets.h"

void RegisterSettingsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("settings");
  // The dialog's tree is its own table of pages; the registering order only
  // says which pages exist.
  d.Definitions = [] {
    // The tree lists registered pages only, so a page group whose call is dropped here disappears
    // from the dialog.
    RegisterAccReportSettingsPages();
    RegisterMandatoryDetsSettingsPages();
    RegisterBalSettingsPages();
    RegisterInvSettingsPages();
    RegisterSalesSettingsPages();
    RegisterSalesRepSettingsPages();
    RegisterPayrollSettingsPages();
    RegisterCostSettingsPages();
    RegisterMailSettingsPages();
  };
  d.Commands = [](TMainForm*) { RegisterSettingsCommands(); };
  AddClientModule(std::move(d));
}
