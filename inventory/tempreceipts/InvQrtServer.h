// The temporary receipts' module of the server: the rules of their tables
// and of the tables they lean on, the screen forms shipped for the sheet
// editor and the column set of the sheet print.
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterInvQrtServer();
// The module's shipped definitions (its screen forms and print column set).
TShippedDefinitions InvQrtShippedDefinitions();
