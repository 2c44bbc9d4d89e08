// The payroll file exchange screens' registration with the main window:
// the export methods' forms and prints of the four kinds and their menu
// commands.
#pragma once

void RegisterPayrollExchangeClient();
