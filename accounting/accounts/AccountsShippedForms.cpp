#include "accounting/accounts/AccountsShippedForms.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initAccountsShippedResources() { Q_INIT_RESOURCE(accountsshipped); }

TShippedDefinitions AccountsShippedForms() {
  static std::once_flag once;
  std::call_once(once, initAccountsShippedResources);
  // The trees' edit dialogs, also the pickers' editors; in local mode the
  // settings name the in-process server's own rows (1035, 1036) for them,
  // which hold the same layouts.
  static const QVector<TShippedResourceForm> table = {
      {108, 112, "AccTreeDlg"},
      {108, 1035, "AccTreeDlg"},
      {110, 114, "DetTreeDlg"},
      {110, 1036, "DetTreeDlg"},
  };
  return ShippedResourceForms(table, QStringLiteral(":/accountsshipped"));
}
