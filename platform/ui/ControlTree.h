// The serial of the process's control trees: it grows with every control
// put into or taken out of a windowed control, so that what a walk over
// control trees found holds while the serial stays the same.
#pragma once

#include <cstdint>

uint64_t ControlTreeSerial();
