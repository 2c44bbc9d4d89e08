// The payroll reports' screens module: the main salary report's commands
// and the run lists' view of their runs' salaries.
#pragma once

void RegisterPayrollReportsClient();
