// The modules whose server side both programs serve: vivur's in-process
// server and vivur-server link the same list (server-app/CMakeLists.txt,
// vivur_server_modules) and call it at start-up, before the first server
// module is made, so the two cannot serve different modules. A new module
// adds its server registration (server/ModuleSeam.h) here and its library
// to the list's link line.
#pragma once

// Registers every module's server side, in the order they depend on each
// other; a second call registers them again in place.
void RegisterServerModules();
