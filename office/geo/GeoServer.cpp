#include "office/geo/GeoServer.h"

#include "office/geo/GeoShippedForms.h"
#include "server/ModuleSeam.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initGeoPrintsResources() { Q_INIT_RESOURCE(geoprints); }

TShippedDefinitions GeoShippedPrints() {
  static std::once_flag once;
  std::call_once(once, initGeoPrintsResources);
  return ShippedPrints(QStringLiteral(":/geoprints"));
}

void RegisterGeoServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("geo");
  d.Shipped = [] {
    TShippedDefinitions shipped = GeoShippedForms();
    AppendShippedDefinitions(shipped, GeoShippedPrints());
    return shipped;
  };
  AddServerModule(std::move(d));
}
