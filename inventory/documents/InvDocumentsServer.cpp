#include "inventory/documents/InvDocumentsServer.h"

#include "inventory/documents/InvSheetRules.h"
#include "server/ModuleSeam.h"
#include "server/ShippedResourceForms.h"
#include "server/VivURSrvDM.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initInvDocumentsShippedResources() { Q_INIT_RESOURCE(invdocsshipped); }

namespace {

// The edit lock a sheet's editor takes on its voucher's key.
constexpr int kInvArtEditLock = 3;

}  // namespace

void RegisterInvDocumentsServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("inventory/documents");
  // The screen forms the generator made for the sheet editors' kinds.
  d.Shipped = [] {
    static std::once_flag once;
    std::call_once(once, initInvDocumentsShippedResources);
    return ShippedResourceForms({}, QStringLiteral(":/invdocsshipped"));
  };
  d.Accounting = [](TModuleSeam& seam) {
    TVivURSrvDM& dm = seam.Accounting();
    TSheetCaller caller;
    caller.UserNum = [&dm] { return dm.callerWriter().UserNum; };
    caller.LockedByOther = [&dm](int artKey, QString& holder) {
      return dm.otherHoldsLock(kInvArtEditLock, artKey, holder);
    };
    caller.HasFacility = [&dm](int facility) { return dm.callerWriter().HasFacility(facility); };
    InvSheetRules::AddRules(seam.RowRules(), std::move(caller));
  };
  AddServerModule(std::move(d));
}
