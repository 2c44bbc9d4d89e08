#include "inventory/stocktaking/InvCntServer.h"

#include "client/UserSessions.h"
#include "inventory/stocktaking/InvCntCheck.h"
#include "inventory/stocktaking/InvCntRegister.h"
#include "inventory/stocktaking/InvCntRequests.h"
#include "inventory/stocktaking/InvCntRules.h"
#include "server/ModuleSeam.h"
#include "server/ShippedResourceForms.h"
#include "server/VivURSrvDM.h"

#include <QVariant>
#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initInvCntShippedResources() {
  Q_INIT_RESOURCE(invcntshipped);
  Q_INIT_RESOURCE(invcntprints);
}

TShippedDefinitions InvCntShippedDefinitions() {
  static std::once_flag once;
  std::call_once(once, initInvCntShippedResources);
  TShippedDefinitions shipped = ShippedResourceForms({}, QStringLiteral(":/invcntshipped"));
  AppendShippedDefinitions(shipped, ShippedPrints(QStringLiteral(":/invcntprints")));
  return shipped;
}

void RegisterInvCntServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("inventory/stocktaking");
  // The screen forms the generator made for the sheet list and its header
  // dialog, and the list print's column set.
  d.Shipped = InvCntShippedDefinitions;
  // Its requests are the accounting server module's alone: they stay on
  // the general module's waiting list, as the sheets' do.
  d.Reads = {InvCntCheckReqNo};
  d.Accounting = [](TModuleSeam& seam) {
    TVivURSrvDM& dm = seam.Accounting();
    TCntCaller caller;
    caller.HasSession = [&dm] { return dm.CurrentSid() > 0; };
    // The locks are exclusive: the caller holds the sheet's when someone
    // does and no other session is that one.
    caller.HoldsLock = [&dm](int key) {
      const QVariant k(QString::number(key));
      return dm.Sessions().IsActLocked(dm.CurrentSid(), InvCntArtEditLockKind, k).Found &&
             !dm.Sessions().OthersActLock(dm.CurrentSid(), InvCntArtEditLockKind, k).Found;
    };
    caller.LockedByOther = [&dm](int key, QString& holder) {
      return dm.otherHoldsLock(InvCntArtEditLockKind, key, holder);
    };
    AddInvCntCountRequests(seam, caller);
    AddInvCntCheckRequest(seam);
    AddInvCntRegisterRequest(seam, caller);
    InvCntRules::AddRules(seam.RowRules(), std::move(caller));
  };
  AddServerModule(std::move(d));
}
