// The payroll worksheets' commands joining the program: the record editors
// behind the worksheet base's multi-record and default-value commands.
#pragma once

void RegisterPayrollWorksheetsClient();
