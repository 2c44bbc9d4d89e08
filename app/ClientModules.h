// The one list of the modules whose screens the program shows
// (ui/main/ClientModule.h), in the order the modules depend on each other:
// a module's Requires stand before it. A module joins with its ui/ library
// on the link line of vivur_app and its registration here.
#pragma once

// Adds every module of the list; adding them again changes nothing.
void RegisterClientModules();
