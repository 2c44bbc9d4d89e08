#include "office/addressbook/AddrBookShippedForms.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initAddrBookShippedResources() { Q_INIT_RESOURCE(addrbookshipped); }

TShippedDefinitions AddrBookShippedForms() {
  static std::once_flag once;
  std::call_once(once, initAddrBookShippedResources);
  return ShippedResourceForms({}, QStringLiteral(":/addrbookshipped"));
}
