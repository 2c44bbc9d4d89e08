#include "ui/framework/FrameworkForms.h"

#include "controls/ZfdControls.h"
#include "platform/ui/Forms.h"

static void initFrameworkFormResources() {
  Q_INIT_RESOURCE(frameworkforms);
  Q_INIT_RESOURCE(printforms);
}

QString FrameworkFormText(const char* className) {
  initFrameworkFormResources();
  // The built-in forms use designable containers (title panels, form specs).
  RegisterZfdControls();
  return DfmResourceText(QStringLiteral(":/frameworkforms/%1.dfm").arg(QLatin1String(className)));
}
