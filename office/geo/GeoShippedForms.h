// The screen forms the geo module ships: the forms the generator made
// for its screen kinds (shipped/generated/, ui/main/ShippedFormGenerator.h),
// read by ShippedResourceForms; the module's server registration
// (GeoServer.h) hands them to the shipped definitions.
#pragma once

#include "server/ShippedResourceForms.h"

TShippedDefinitions GeoShippedForms();
