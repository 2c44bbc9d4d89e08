// The print designer's part of the server modules (server/ModuleSeam.h):
// the rules the write path keeps on the stored print templates and column
// sets, whatever provider writes them.
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterPrnDefServer();
// The print templates and column sets of the module's shipped/prints/.
TShippedDefinitions PrnDefShippedPrints();
