/*
 * Registers the balances module for the server and gives it a callback that joins the shipped
 * screen forms with the print templates and column sets.
 */
#include "accounting/balances/BalancesServer.h"

#include "accounting/balances/BalanceShippedForms.h"
#include "server/ModuleSeam.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initBalancesPrintsResources() { Q_INIT_RESOURCE(balancesprints); }

TShippedDefinitions BalanceShippedPrints() {
  static std::once_flag once;
  // The resource must be registered before ShippedPrints reads from its path.
  std::call_once(once, initBalancesPrintsResources);
  return ShippedPrints(QStringLiteral(":/balancesprints"));
}

void RegisterBalancesServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("balances");
  d.Shipped = [] {
    TShippedDefinitions shipped = BalanceShippedForms();
    AppendShippedDefinitions(shipped, BalanceShippedPrints());
    return shipped;
  };
  AddServerModule(std::move(d));
}
