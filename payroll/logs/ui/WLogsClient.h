// The run-log lists' registration with the main window: their definitions,
// forms and prints (kinds 840 and 841), the menu commands and the salary
// parameters' run chooser.
#pragma once

void RegisterPayrollLogsClient();
// The screens the lists lead to that are built by now: the payroll
// voucher list of the chosen runs.
void LinkWLogsScreens();
