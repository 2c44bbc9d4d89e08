// The inventory base information's part of the server modules
// (server/ModuleSeam.h): the rules on sheet kinds and posting patterns,
// and the code trees of goods and centres.
#pragma once

void RegisterInvBaseServer();
