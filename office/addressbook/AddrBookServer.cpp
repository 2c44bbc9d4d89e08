/*
 * Registers the address book's server module; its Shipped callback joins the screen forms with the
 * print templates and column sets when it is called.
 */
#include "office/addressbook/AddrBookServer.h"

#include "office/addressbook/AddrBookShippedForms.h"
#include "server/ModuleSeam.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initAddrBookPrintsResources() { Q_INIT_RESOURCE(addressbookprints); }

TShippedDefinitions AddrBookShippedPrints() {
  static std::once_flag once;
  // Makes the compiled-in resource known to Qt before its path is read, once per process.
  std::call_once(once, initAddrBookPrintsResources);
  return ShippedPrints(QStringLiteral(":/addressbookprints"));
}

void RegisterAddrBookServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("addressbook");
  d.Shipped = [] {
    TShippedDefinitions shipped = AddrBookShippedForms();
    AppendShippedDefinitions(shipped, AddrBookShippedPrints());
    return shipped;
  };
  AddServerModule(std::move(d));
}
