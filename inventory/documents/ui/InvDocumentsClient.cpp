#include "inventory/documents/ui/InvDocumentsClient.h"

#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "ui/main/ClientModule.h"

void RegisterInvDocumentsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/documents");
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("vouchers")};
  d.Definitions = [] { RegisterInvArtsDDModule(); };
  AddClientModule(std::move(d));
}
