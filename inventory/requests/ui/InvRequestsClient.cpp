#include "inventory/requests/ui/InvRequestsClient.h"

#include "inventory/documents/ui/InvMenuMngr.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"

namespace {

void registerInvRequestsCommands(TMainForm*) {
  RegisterMainCommand(QStringLiteral("mi_NewInvPreArt_Custom"), [] { NewInvPreArtOfPickedKind(); });
  RegisterMainCommand(QStringLiteral("mi_InvPreArt_Custom"), [] { OpenInvPreArtOfPickedKind(); });
}

}  // namespace

void RegisterInvRequestsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/requests");
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("inventory/documents")};
  d.Definitions = [] {
    SetInvPreArtMenuOpener(true, [](int kindKey) {
      // A header dialog left without OK ends the new sheet quietly.
      try {
        NewInvPreArt(kindKey, 0, false);
      } catch (const EAbort&) {
      }
    });
    SetInvPreArtMenuOpener(false, [](int kindKey) { SelectAndOpenInvPreArt(kindKey); });
  };
  d.Commands = registerInvRequestsCommands;
  AddClientModule(std::move(d));
}
