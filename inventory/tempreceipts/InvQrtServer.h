// The temporary receipts' module of the server: the rules of their tables
// and of the tables they lean on, and the screen forms shipped for the
// sheet editor.
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterInvQrtServer();
// The module's shipped definitions (its screen forms).
TShippedDefinitions InvQrtShippedDefinitions();
