#include "inventory/base/InvBaseServer.h"

#include "inventory/base/AutoDevArtRequests.h"
#include "inventory/base/InvBaseRules.h"
#include "inventory/base/InvCenterRequests.h"
#include "inventory/base/InvKindRequests.h"
#include "inventory/base/InvTreeRules.h"
#include "inventory/base/MatTreeRequests.h"
#include "server/ModuleSeam.h"
#include "server/ShippedResourceForms.h"

#include <mutex>

// Outside any namespace: the resources' initializers are global functions.
static void initInvBaseShippedResources() {
  Q_INIT_RESOURCE(invbaseshipped);
  Q_INIT_RESOURCE(invbaseprints);
}

TShippedDefinitions InvBaseShippedDefinitions() {
  static std::once_flag once;
  std::call_once(once, initInvBaseShippedResources);
  TShippedDefinitions shipped = ShippedResourceForms({}, QStringLiteral(":/invbaseshipped"));
  AppendShippedDefinitions(shipped, ShippedPrints(QStringLiteral(":/invbaseprints")));
  return shipped;
}

void RegisterInvBaseServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("inventory/base");
  // The screen forms the generator made for the module's kinds, and its
  // print templates and column sets.
  d.Shipped = InvBaseShippedDefinitions;
  // The centre and goods trees' requests are the accounting server's
  // alone: the general module (the table of waiting numbers reads it)
  // leaves them.
  d.Accounting = [](TModuleSeam& seam) {
    InvBaseRules::AddRules(seam.RowRules());
    InvTrees::AddRules(seam.RowRules());
    InvCenterRequests::Register(seam);
    InvKindRequests::Register(seam);
    AutoDevArtRequests::Register(seam);
    MatTreeRequests::Register(seam);
  };
  AddServerModule(std::move(d));
}
