// The definitions the payroll definitions' screens ship: the record dialog
// of an event kind (shipped/), the form the generator made for the kinds'
// list (shipped/generated/), and the print of the list, a template under the
// general one with its column set (shipped/prints/, the maker ids the
// settings preset for the kinds). The module's server registration hands
// them to the shipped definitions (server/ShippedDefinitions.h).
#pragma once

#include "server/ShippedDefinitions.h"

TShippedDefinitions WDefsShippedForms();
