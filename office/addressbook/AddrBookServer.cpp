#include "office/addressbook/AddrBookServer.h"

#include "office/addressbook/AddrBookShippedForms.h"
#include "server/ModuleSeam.h"

void RegisterAddrBookServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("addressbook");
  d.Shipped = AddrBookShippedForms;
  AddServerModule(std::move(d));
}
