// The form definitions the chart of accounts ships: the layouts its screens
// read from a stored definition and have none of their own, such as the
// edit dialogs of the accounts and detail trees, and the generated forms of
// its other screens (shipped/generated/). Each row's parts are resource
// files read by ShippedResourceForms (server/ShippedResourceForms.h); the
// module's server registration hands them to the shipped definitions
// under the module name "accounts".
#pragma once

#include "server/ShippedResourceForms.h"

TShippedDefinitions AccountsShippedForms();
