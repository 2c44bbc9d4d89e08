// The geographic locations in the program: their definition module, made
// with the others, and the location kinds of the main window's definition
// dialogs (the row dialog's form, 10).
//
//   RegisterGeoDDModules();   // once, before CreateDDModules
//   RegisterGeoDefKinds();
#pragma once

void RegisterGeoDDModules();
void RegisterGeoDefKinds();
