// Linked into the test programs whose servers answer as the programs'
// do: the list is registered before their tests run.
#include "server-app/ServerModules.h"

namespace {

const bool registered = (RegisterServerModules(), true);

}  // namespace
