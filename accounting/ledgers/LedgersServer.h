// The ledgers' part of the server modules (server/ModuleSeam.h): the rules
// over the stored mean-date worksheets and the forms the transaction
// reports ship.
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterLedgersServer();
// The print templates and column sets of the module's shipped/prints/.
TShippedDefinitions LedgerShippedPrints();
