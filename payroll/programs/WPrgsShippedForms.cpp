#include "payroll/programs/WPrgsShippedForms.h"

#include "server/ShippedResourceForms.h"

#include <mutex>

// Outside any namespace: the resources' initializers are global functions.
static void initWPrgsShippedResources() {
  Q_INIT_RESOURCE(wprgsshipped);
  Q_INIT_RESOURCE(programsprints);
}

TShippedDefinitions WPrgsShippedForms() {
  static std::once_flag once;
  std::call_once(once, initWPrgsShippedResources);
  TShippedDefinitions d = ShippedResourceForms({}, QStringLiteral(":/wprgsshipped"));
  AppendShippedDefinitions(d, ShippedPrints(QStringLiteral(":/programsprints")));
  return d;
}
