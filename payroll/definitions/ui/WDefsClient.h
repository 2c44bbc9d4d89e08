// The payroll definitions' part of the program (ui/main/ClientModule.h): the
// event kinds' list with its forms and print, and the main window's event
// menus, built again with each rebuild of its menus.
#pragma once

void RegisterPayrollDefinitionsClient();
