/*
 * Registers the module with the BreakdownShippedForms function itself, so no form is loaded here.
 */
#include "accounting/breakdowns/BreakdownsServer.h"

#include "accounting/breakdowns/BreakdownShippedForms.h"
#include "server/ModuleSeam.h"

void RegisterBreakdownsServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("breakdowns");
  d.Shipped = BreakdownShippedForms;
  AddServerModule(std::move(d));
}
