// Registers every designable control class for streaming (stored forms,
// built-in screens, the designer's palette), with their sub-objects' classes.
// Start-up and tests call it once; calling it again does nothing.
#pragma once

void RegisterZfdControls();
