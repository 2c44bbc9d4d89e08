// The definitions receipts and payments ship: the screen forms the
// generator made for the module's kinds (shipped/generated/) and the prints
// of the operation centre list and of the entity list, each a template
// under the general one with its column set (shipped/prints/, the maker
// ids the settings preset for the lists' print kinds). The module's server
// registration hands them to the shipped definitions
// (server/ShippedDefinitions.h).
#pragma once

#include "server/ShippedDefinitions.h"

TShippedDefinitions ReceiptsShippedForms();
