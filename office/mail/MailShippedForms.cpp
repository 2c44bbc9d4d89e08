#include "office/mail/MailShippedForms.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initMailShippedResources() { Q_INIT_RESOURCE(mailshipped); }

TShippedDefinitions MailShippedForms() {
  static std::once_flag once;
  std::call_once(once, initMailShippedResources);
  return ShippedResourceForms({}, QStringLiteral(":/mailshipped"));
}
