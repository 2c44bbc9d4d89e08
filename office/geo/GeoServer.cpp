#include "office/geo/GeoServer.h"

#include "server/ModuleSeam.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initGeoPrintsResources() { Q_INIT_RESOURCE(geoprints); }

void RegisterGeoServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("geo");
  d.Shipped = [] {
    static std::once_flag once;
    std::call_once(once, initGeoPrintsResources);
    return ShippedPrints(QStringLiteral(":/geoprints"));
  };
  AddServerModule(std::move(d));
}
