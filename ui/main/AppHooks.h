// What the screen controls and the report engine ask of the application
// object, answered by the running program's one: the system contents that
// designs may show (their virtual fields and values) and the company logo.
// Start-up installs them once the application object exists and removes
// them before it goes.
//
//   InstallAppHooks(app);
//   ...
//   RemoveAppHooks();
#pragma once

class TAccCltApp;

void InstallAppHooks(TAccCltApp* app);
void RemoveAppHooks();
