#include "inventory/tempreceipts/InvQrtServer.h"

#include "inventory/tempreceipts/InvQrtRules.h"
#include "server/ModuleSeam.h"
#include "server/ShippedResourceForms.h"
#include "server/VivURSrvDM.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initInvQrtShippedResources() {
  Q_INIT_RESOURCE(invqrtshipped);
  Q_INIT_RESOURCE(invqrtprints);
}

TShippedDefinitions InvQrtShippedDefinitions() {
  static std::once_flag once;
  std::call_once(once, initInvQrtShippedResources);
  // The sheet editor's form: the header holds what a clerk types and reads
  // (the centre's address-book fields stay for the print), the lines' grid
  // below it.
  static const QVector<TShippedResourceForm> table = {{899, 799, "InvQrtArt"}};
  TShippedDefinitions shipped = ShippedResourceForms(table, QStringLiteral(":/invqrtshipped"));
  AppendShippedDefinitions(shipped, ShippedPrints(QStringLiteral(":/invqrtprints")));
  return shipped;
}

void RegisterInvQrtServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("inventory/tempreceipts");
  // The sheet editor's screen form and the sheet print's column set.
  d.Shipped = InvQrtShippedDefinitions;
  d.Accounting = [](TModuleSeam& seam) {
    TVivURSrvDM& dm = seam.Accounting();
    TQrtCaller caller;
    caller.UserNum = [&dm] { return dm.callerWriter().UserNum; };
    caller.LockedByOther = [&dm](int key, QString& holder) {
      return dm.otherHoldsLock(InvQrtArtEditLockKind, key, holder);
    };
    InvQrtRules::AddRules(seam.RowRules(), std::move(caller));
  };
  AddServerModule(std::move(d));
}
