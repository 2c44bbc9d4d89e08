// The payroll worksheets' commands joining the program: the record editors
// behind the worksheet base's multi-record and default-value commands, the
// person chooser behind the person look-ups and the run lists, and the
// record views' definition module.
#pragma once

void RegisterPayrollWorksheetsClient();
// The person chooser behind TWDataPatDD_DM's look-ups and the run lists.
void RegisterWFixChoosers();
