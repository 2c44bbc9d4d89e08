// The server module of the address book: what it ships into the base database
// (its screen forms, print templates and column sets).
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterAddrBookServer();
// The print templates and column sets of the module's shipped/prints/.
TShippedDefinitions AddrBookShippedPrints();
