#include "inventory/documents/InvDocumentsServer.h"

#include "inventory/documents/InvSheetRules.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

namespace {

// The edit lock a sheet's editor takes on its voucher's key.
constexpr int kInvArtEditLock = 3;

}  // namespace

void RegisterInvDocumentsServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("inventory/documents");
  d.Accounting = [](TModuleSeam& seam) {
    TVivURSrvDM& dm = seam.Accounting();
    TSheetCaller caller;
    caller.UserNum = [&dm] { return dm.callerWriter().UserNum; };
    caller.LockedByOther = [&dm](int artKey, QString& holder) {
      return dm.otherHoldsLock(kInvArtEditLock, artKey, holder);
    };
    InvSheetRules::AddRules(seam.RowRules(), std::move(caller));
  };
  AddServerModule(std::move(d));
}
