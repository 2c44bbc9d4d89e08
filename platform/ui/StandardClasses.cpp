// The classes this layer streams by name.
#include "platform/ui/Registry.h"

void RegisterStandardClasses() {
}
