#include "admin/AdminShippedForms.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initAdminShippedResources() { Q_INIT_RESOURCE(adminshipped); }

TShippedDefinitions AdminShippedForms() {
  static std::once_flag once;
  std::call_once(once, initAdminShippedResources);
  return ShippedResourceForms({}, QStringLiteral(":/adminshipped"));
}
