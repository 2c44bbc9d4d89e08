/*
 * Hands AddClientModule one definition, vouchers, that names accounts as required; its
 * registrations wait in two callbacks, data definitions apart from commands, so calling
 * RegisterVouchersClient runs none of them before that hand-over.
 */
#include "accounting/vouchers/ui/VouchersClient.h"

#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "accounting/vouchers/ui/ProtectArts.h"
#include "ui/main/ClientModule.h"

void RegisterVouchersClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("vouchers");
  d.Requires = {QStringLiteral("accounts")};
  d.Definitions = [] {
    RegisterVouchersDDModules();
    RegisterSheetArtModules();
  };
  d.Commands = [](TMainForm*) {
    RegisterArtDateCommands();
    RegisterAccArtEditor();
    RegisterArtListCommands();
  };
  AddClientModule(std::move(d));
}
