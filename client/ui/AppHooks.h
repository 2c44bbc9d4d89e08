// What the screen controls and the report engine ask of the application
// object, answered by the running program's one: the system contents that
// designs may show (their virtual fields and values) and the company logo.
// The accounting application object installs them when it is made and
// removes them when it goes, so every program that shows or prints a
// design has them; the last one made answers.
//
//   InstallAppHooks(app);
//   ...
//   RemoveAppHooks();
#pragma once

class TAccCltApp;

void InstallAppHooks(TAccCltApp* app);
void RemoveAppHooks();
// The application object the hooks answer for, or null.
TAccCltApp* HookedApp();
