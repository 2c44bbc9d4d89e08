#include "inventory/documents/ui/InvDocumentsClient.h"

#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"

namespace {

void registerInvDocumentsCommands(TMainForm*) {
  // The classes whose editors this program has; the others' items wait
  // for their editors.
  RegisterKindBySender({"mi_NewInvExtArt_Custom"}, [](int cls) { NewInvArtOfPickedKind(cls); });
}

}  // namespace

void RegisterInvDocumentsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/documents");
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("vouchers")};
  d.Definitions = [] {
    RegisterInvArtsDDModule();
    RegisterExtInvArtsDDModule();
    RegisterExtInvArtFrame();
    RegisterInvArtOpeners();
  };
  d.Commands = registerInvDocumentsCommands;
  AddClientModule(std::move(d));
}
