// The export methods' screens in the program (ui/main/ClientModule.h): the
// command of the sales export methods.
#pragma once

void RegisterFileIOClient();
