#include "payroll/worksheets/ui/WWorksheetsClient.h"

#include "payroll/worksheets/ui/WRecEditors.h"

void RegisterPayrollWorksheetsClient() { RegisterWRecEditors(); }
