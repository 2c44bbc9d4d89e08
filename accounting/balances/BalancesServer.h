// The trial balances' server module: what the balances ship into the base
// database (their print templates and column sets).
#pragma once

void RegisterBalancesServer();
