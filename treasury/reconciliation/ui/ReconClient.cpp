#include "treasury/reconciliation/ui/ReconClient.h"

#include "core/ui/CommonDD_DM.h"
#include "treasury/reconciliation/ui/AccExTrImpDefCDSFrame.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "ui/main/ClientModule.h"

#include <mutex>

void RegisterReconClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("treasury/reconciliation");
  d.Definitions = [] {
    static std::once_flag once;
    std::call_once(
        once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TReconDD_DM>(owner); }); });
  };
  d.Commands = [](TMainForm*) { RegisterAccExTrImpDefCommands(); };
  AddClientModule(std::move(d));
}
