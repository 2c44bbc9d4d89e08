// The administration tool's part of the server modules
// (server/ModuleSeam.h): its requests (601 to 649), answered by the
// accounting server module in process and by vivur-server.
#pragma once

void RegisterAdminServer();
