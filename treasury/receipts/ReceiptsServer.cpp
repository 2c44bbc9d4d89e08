#include "treasury/receipts/ReceiptsServer.h"

#include "server/ModuleSeam.h"
#include "treasury/receipts/ReceiptsShippedForms.h"

void RegisterReceiptsServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("treasury/receipts");
  d.Shipped = ReceiptsShippedForms;
  AddServerModule(std::move(d));
}
