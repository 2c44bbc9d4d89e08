// The trial balances' server module: what the balances ship into the base
// database (their screen forms, print templates and column sets).
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterBalancesServer();
// The print templates and column sets of the module's shipped/prints/.
TShippedDefinitions BalanceShippedPrints();
