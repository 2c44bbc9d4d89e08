// The stock-taking module of the server: the rules of the sheets' tables
// and of the tables they lean on, with the caller's edit lock, and the
// screen forms and print column set it ships.
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterInvCntServer();
// The module's shipped definitions (its screen forms and print column set).
TShippedDefinitions InvCntShippedDefinitions();
