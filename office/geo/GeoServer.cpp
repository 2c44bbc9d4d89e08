#include "office/geo/GeoServer.h"

#include "office/geo/GeoShippedForms.h"
#include "server/ModuleSeam.h"

void RegisterGeoServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("geo");
  d.Shipped = GeoShippedForms;
  AddServerModule(std::move(d));
}
