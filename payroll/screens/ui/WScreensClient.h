// The payroll screens' part of the program: their definition modules, with
// the field-definition module of the payroll runtime they build on.
#pragma once

void RegisterPayrollScreensClient();
