// The geographic locations' screens in the program
// (ui/main/ClientModule.h): their definitions and definition kinds, the
// location tree's command and the map coordinate picker the settings
// dialog opens.
#pragma once

void RegisterGeoClient();
