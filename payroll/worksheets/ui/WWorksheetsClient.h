// The payroll worksheets' commands joining the program: the record editors
// behind the worksheet base's multi-record and default-value commands, the
// person chooser behind the person look-ups and the run lists, the record
// views' definition module, and the events worksheet and list behind their
// event menus.
#pragma once

void RegisterPayrollWorksheetsClient();
// The person chooser behind TWDataPatDD_DM's look-ups and the run lists.
void RegisterWFixChoosers();

// The events worksheet's (830) and list's (858) kinds in the payroll
// definition dialogs.
void RegisterWTransListDefKinds();
