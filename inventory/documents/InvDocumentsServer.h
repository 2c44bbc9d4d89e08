// The inventory sheets' part of the server modules (server/ModuleSeam.h):
// the write path of the sheet views and the stock rules, and what the
// module ships: the screen forms the generator made for the sheet editors'
// kinds and the column sets of its lists.
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterInvDocumentsServer();
// The screen forms and print column sets the module ships.
TShippedDefinitions InvDocumentsShippedDefinitions();
