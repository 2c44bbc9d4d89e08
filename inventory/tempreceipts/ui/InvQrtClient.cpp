#include "inventory/tempreceipts/ui/InvQrtClient.h"

#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "inventory/tempreceipts/ui/InvQrtListCDSFrames.h"
#include "ui/main/ClientModule.h"

void RegisterInvQrtClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/tempreceipts");
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("inventory/documents")};
  d.Definitions = [] { RegisterInvQrtArtsDDModule(); };
  d.Commands = [](TMainForm*) { RegisterInvQrtListCommands(); };
  AddClientModule(std::move(d));
}
