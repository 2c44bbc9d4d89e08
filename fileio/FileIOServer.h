// The export methods' part of the server modules (server/ModuleSeam.h):
// the rules over their stored definitions and requests 281 and 314.
#pragma once

void RegisterFileIOServer();
