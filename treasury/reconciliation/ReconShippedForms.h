// The screen forms bank reconciliation ships: the voucher lines' form
// (shipped/) and those the generator made for the statements and their
// lines (shipped/generated/). The module's server
// registration hands them to the shipped definitions
// (server/ShippedDefinitions.h).
#pragma once

#include "server/ShippedDefinitions.h"

TShippedDefinitions ReconShippedForms();
