#include "admin/ui/AdminForms.h"

#include "controls/ZfdControls.h"
#include "platform/ui/Forms.h"

static void initAdminFormResources() { Q_INIT_RESOURCE(adminforms); }

QString AdminFormText(const char* className) {
  initAdminFormResources();
  // The system information dialog uses the system's date, number and
  // check-list controls.
  RegisterZfdControls();
  return DfmResourceText(QStringLiteral(":/adminforms/%1.dfm").arg(QLatin1String(className)));
}
