// The breakdowns' part of the server modules (server/ModuleSeam.h): the
// forms the breakdown reports and the voucher split ship.
#pragma once

void RegisterBreakdownsServer();
