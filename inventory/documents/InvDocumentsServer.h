// The inventory sheets' part of the server modules (server/ModuleSeam.h):
// the write path of the sheet views and the stock rules.
#pragma once

void RegisterInvDocumentsServer();
