#include "client/ui/AppHooks.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdHooks.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/ExtCtrls.h"

#include <QImage>
#include <QVariant>

namespace {
TAccCltApp* g_hookedApp = nullptr;
}

TAccCltApp* HookedApp() { return g_hookedApp; }

void InstallAppHooks(TAccCltApp* app) {
  g_hookedApp = app;
  SetAppVirtualFieldLookup([app](int contentId, bool forPrint) -> TVirtualField* {
    TVirtualFields* fields = forPrint ? app->PrnVirtualFields() : app->FormVirtualFields();
    return fields ? fields->FindByContentId(contentId) : nullptr;
  });
  // A screen label asks with the field alone: no frame, no print.
  SetAppVirtualDataHook([app](TVirtualField* field, QVariant& value) {
    app->GetFormVirtualFieldValue(field, nullptr, nullptr, value);
    return value.isValid();
  });
  // The logo lives in the information system: there is none before login.
  SetCompanyLogoHook([app](TPicture* picture) {
    if (!app->IsLoggedIn())
      return false;
    QImage logo;
    app->GetCompanyLogo(logo);
    if (logo.isNull())
      return false;
    picture->SetImage(logo);
    return true;
  });
}

void RemoveAppHooks() {
  g_hookedApp = nullptr;
  SetAppVirtualFieldLookup({});
  SetAppVirtualDataHook({});
  SetCompanyLogoHook({});
}
