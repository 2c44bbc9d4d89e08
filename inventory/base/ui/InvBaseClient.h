// The inventory base information's part of the program (ui/main/ClientModule.h):
// its definition modules, the warehouse picker and the issue-kind map of the
// settings pages, the warehouse picker of the users' lists, and the menu
// command of the warehouse list.
#pragma once

void RegisterInvBaseClient();
