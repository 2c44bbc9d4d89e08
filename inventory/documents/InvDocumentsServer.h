// The inventory sheets' part of the server modules (server/ModuleSeam.h):
// the write path of the sheet views and the stock rules.
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterInvDocumentsServer();
// The screen forms and the print templates and column sets the module
// ships (shipped/).
TShippedDefinitions InvDocumentsShippedDefinitions();
