// The inventory base information's part of the server modules
// (server/ModuleSeam.h): the rules on sheet kinds and posting patterns,
// and the code trees of goods and centres.
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterInvBaseServer();
// The screen forms and the print templates and column sets the module
// ships (shipped/).
TShippedDefinitions InvBaseShippedDefinitions();
