// The payroll screens' part of the program: their definition modules.
#pragma once

void RegisterPayrollScreensClient();
