#include "inventory/tempreceipts/InvQrtServer.h"

#include "inventory/tempreceipts/InvQrtRules.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

void RegisterInvQrtServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("inventory/tempreceipts");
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
