// The registry of designable classes: stored form parts, pasted components
// and exchanged form definitions are DFM texts that name the classes of
// their components, and the reader creates only registered classes. The
// whole designable set is registered once when the program starts, before
// any definition is read, so that every such text can be read anywhere
// (screens applying stored parts, the designer, the definition dialogs).
//
// TDataDef and TDataSetDef are registered so that references to data
// definitions can be named; stored text never creates them (the readers of
// stored definitions admit only the designable controls).
#pragma once

#include <vector>

class TClassInfo;

// The 35 classes, in the order they are registered.
const std::vector<const TClassInfo*>& DesignableClasses();

// Registers them with the classes of their sub-objects; calling it again
// does nothing.
void RegisterDesignableClasses();
