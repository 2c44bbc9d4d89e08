// The screen forms the mail module ships: the forms the generator made
// for its screen kinds (shipped/generated/, ui/main/ShippedFormGenerator.h),
// read by ShippedResourceForms; the module's server registration hands
// them to the shipped definitions.
#pragma once

#include "server/ShippedResourceForms.h"

TShippedDefinitions MailShippedForms();
