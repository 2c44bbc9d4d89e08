// The vouchers' part of the server modules (server/ModuleSeam.h): the rule
// over voucher lines written through a definition, the re-check of an
// apply of a voucher definition in its transaction, the caller's date
// rights the server module asks for, the batch modification (153) and the
// completion of a voucher exchange document (234, on both roads).
#pragma once

#include "server/ShippedDefinitions.h"

void RegisterVouchersServer();
// The print templates and column sets of the module's shipped/prints/.
TShippedDefinitions VoucherShippedPrints();
