// The chart of accounts' part of the server modules (server/ModuleSeam.h):
// the placing of new sets and code-pattern sets, and the projects' details.
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterAccountsServer();
// The print templates and column sets of the module's shipped/prints/.
TShippedDefinitions AccountsShippedPrints();
