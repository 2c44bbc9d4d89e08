#include "office/geo/GeoShippedForms.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initGeoShippedResources() { Q_INIT_RESOURCE(geoshipped); }

TShippedDefinitions GeoShippedForms() {
  static std::once_flag once;
  std::call_once(once, initGeoShippedResources);
  return ShippedResourceForms({}, QStringLiteral(":/geoshipped"));
}
