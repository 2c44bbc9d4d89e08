#include "accounting/balances/BalancesServer.h"

#include "accounting/balances/BalanceShippedForms.h"
#include "server/ModuleSeam.h"

void RegisterBalancesServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("balances");
  d.Shipped = BalanceShippedForms;
  AddServerModule(std::move(d));
}
