// The definitions receipts and payments ship: the print of the operation
// centre list and of the entity list, each a plain list template with its
// column set (the sets the settings preset for the lists' print kinds).
// The parts are resource files (shipped/); the module's server registration
// hands them to the shipped definitions (server/ShippedDefinitions.h).
#pragma once

#include "server/ShippedDefinitions.h"

// The maker ids of the lists' templates (90000 and the print kind) and of
// their column sets (those of the settings presets).
inline constexpr int OpCentersPrnTemplateId = 90219, AccPacksPrnTemplateId = 90221, CFCDocsPrnTemplateId = 90225;
inline constexpr int OpCentersColumnSetId = 101, AccPacksColumnSetId = 102, CFCDocsColumnSetId = 104;

TShippedDefinitions ReceiptsShippedForms();
