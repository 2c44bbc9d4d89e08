// The geo module's part of the server modules (server/ModuleSeam.h):
// the screen forms it ships.
#pragma once

void RegisterGeoServer();
