// The definitions the stored programs' screens ship: the record dialogs of
// the two lists (shipped/), the forms the generator made for the lists and
// the symbols window (shipped/generated/), and the prints of the two lists and of a
// program's symbols, each a template under the general one with its column
// set (shipped/prints/, the maker ids the settings preset for the kinds).
// The module's server registration hands them to the shipped definitions
// (server/ShippedDefinitions.h).
#pragma once

#include "server/ShippedDefinitions.h"

TShippedDefinitions WPrgsShippedForms();
