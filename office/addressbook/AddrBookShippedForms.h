// The screen forms the addrbook module ships: the forms the generator made
// for its screen kinds (shipped/generated/, ui/main/ShippedFormGenerator.h),
// read by ShippedResourceForms; the module's server registration
// (AddrBookServer.h) hands them to the shipped definitions.
#pragma once

#include "server/ShippedResourceForms.h"

TShippedDefinitions AddrBookShippedForms();
