// The users and groups screens in the program (ui/main/ClientModule.h):
// the users window and the per-module user lists.
#pragma once

void RegisterUsersClient();
