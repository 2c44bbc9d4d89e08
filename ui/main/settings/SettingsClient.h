// The settings dialog in the program (ui/main/ClientModule.h): the pages of
// every module that the settings library holds (report prints, mandatory
// details, balances, inventory, sales, sales reports, payroll, cost,
// e-mail) and the main window's commands of the dialog.
#pragma once

void RegisterSettingsClient();
