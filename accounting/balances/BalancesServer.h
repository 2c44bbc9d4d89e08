// The trial balances' part of the server modules (server/ModuleSeam.h):
// the forms the balance reports ship.
#pragma once

void RegisterBalancesServer();
