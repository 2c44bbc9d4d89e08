#include "designer/print/PrnDefServer.h"

#include "designer/print/PrnDefRules.h"
#include "server/ModuleSeam.h"

#include <mutex>

// The general print template of shipped/prints/. Outside any namespace: the
// resource's initializer is a global function.
static void initPrnDefPrintsResources() { Q_INIT_RESOURCE(prndefprints); }

TShippedDefinitions PrnDefShippedPrints() {
  static std::once_flag once;
  std::call_once(once, initPrnDefPrintsResources);
  return ShippedPrints(QStringLiteral(":/prndefprints"));
}

void RegisterPrnDefServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("print designer");
  // These also give a new row its order.
  d.General = [](TModuleSeam& seam) { AddPrnDefRules(seam.RowRules()); };
  // The general template every module's templates hang under: registered
  // before the accounting modules, so that it is written first.
  d.Shipped = PrnDefShippedPrints;
  AddServerModule(std::move(d));
}
