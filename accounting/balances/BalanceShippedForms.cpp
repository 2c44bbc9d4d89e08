#include "accounting/balances/BalanceShippedForms.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initBalancesShippedResources() { Q_INIT_RESOURCE(balancesshipped); }

const QVector<TShippedResourceForm>& BalanceShippedFormTable() {
  // Kind, the maker id its preset names (client/SettingsPresets.inc), parts.
  static const QVector<TShippedResourceForm> table = {
      {128, 87, "Rep4"},
      {129, 88, "Rep8"},
  };
  return table;
}

TShippedDefinitions BalanceShippedForms() {
  static std::once_flag once;
  std::call_once(once, initBalancesShippedResources);
  return ShippedResourceForms(BalanceShippedFormTable(), QStringLiteral(":/balancesshipped"));
}
