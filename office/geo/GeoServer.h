// The server module of the geographic locations: what it ships into the base database
// (its print templates and column sets).
#pragma once

void RegisterGeoServer();
