// Linked into the test programs whose servers answer as the programs'
// do: the list is registered before their tests run. The modules' shipped
// definitions are left out (their sources emptied): a test program
// registers those it tests, so that the databases the others make stay
// current.
#include "server-app/ServerModules.h"
#include "server/ShippedDefinitions.h"

namespace {

bool registerForTests() {
  RegisterServerModules();
  for (const QString& module : ShippedDefinitionModules())
    RegisterShippedDefinitions(module, [] { return TShippedDefinitions(); });
  return true;
}

const bool registered = registerForTests();

}  // namespace
