#include "inventory/stocktaking/ui/InvCntClient.h"

#include "inventory/stocktaking/ui/InvCntArtsDD_DM.h"
#include "ui/main/ClientModule.h"

void RegisterInvCntClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/stocktaking");
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("inventory/documents")};
  d.Definitions = [] { RegisterInvCntArtsDDModule(); };
  AddClientModule(std::move(d));
}
