// The stock-taking module of the program: its definitions module.
#pragma once

void RegisterInvCntClient();
// The main window's commands of the module (the sheet list).
void RegisterInvCntCommands();
