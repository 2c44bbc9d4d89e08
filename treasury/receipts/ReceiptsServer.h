// The server side of receipts and payments (server/ModuleSeam.h): the
// definitions the module ships. Its tables, rights rows and read scopes are
// those of the version scripts and of the server's own registries.
#pragma once

void RegisterReceiptsServer();
