// The chart of accounts' screens in the program (ui/main/ClientModule.h):
// the account and detail definitions, their pickers and definition kinds,
// and the main window's commands of the trees, lists, sets, notes,
// summaries, tags, operation patterns, projects, units, currency units and
// departments.
#pragma once

void RegisterAccountsClient();
