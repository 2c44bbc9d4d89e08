// The write path's rules of the per-module user lists: a centre row that
// marks a default consumption or service centre must belong to a user (not
// a group) and name an operational centre with the default's role
// (client/UserLists.h). Checked on every insert and change of
// `_UserInvCenter`, whatever provider or request writes it.
#pragma once

class TRowRules;

void AddUserListRules(TRowRules& rules);
