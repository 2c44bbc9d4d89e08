// The stored programs' part of the program (ui/main/ClientModule.h): the
// program definition module.
#pragma once

void RegisterPayrollProgramsClient();
