#include "inventory/documents/InvDocumentsServer.h"

#include "inventory/documents/InvSheetRules.h"
#include "server/ModuleSeam.h"

void RegisterInvDocumentsServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("inventory/documents");
  d.Accounting = [](TModuleSeam& seam) { InvSheetRules::AddRules(seam.RowRules()); };
  AddServerModule(std::move(d));
}
