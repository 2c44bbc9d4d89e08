// The breakdowns' screens in the program (ui/main/ClientModule.h): the
// definitions of the breakdowns by one detail number and by accounts and of
// the voucher split; the main window's commands of those, of the breakdowns
// by detail levels and of the concept definitions; and what the lower
// reports take from here: the pie chart of the balances and set balances,
// the tags page of the grouped balance's dialogs, the concepts of the
// balance windows' menus.
#pragma once

void RegisterBreakdownsClient();
