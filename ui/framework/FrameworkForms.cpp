#include "ui/framework/FrameworkForms.h"

#include "platform/ui/Forms.h"

static void initFrameworkFormResources() { Q_INIT_RESOURCE(frameworkforms); }

QString FrameworkFormText(const char* className) {
  initFrameworkFormResources();
  return DfmResourceText(QStringLiteral(":/frameworkforms/%1.dfm").arg(QLatin1String(className)));
}
