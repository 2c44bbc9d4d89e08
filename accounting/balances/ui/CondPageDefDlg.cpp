/*
 * Holds the parts of the condition-page dialogs that need no template argument: which designer
 * controls take the page, how the page is switched on or off, and where a new dialog gets its
 * broker and templates. The dialog template calls the TakesCondPage overload chosen by its base
 * class, and RegisterKindDefDlgs ties a report kind to three opener callbacks.
 */
#include "accounting/balances/ui/CondPageDefDlg.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "core/DataDef.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Registry.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdMemoVars.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/main/DefKinds.h"

#include <utility>

namespace {

// Matches the exact class name, so a descendant with another name fails; null gives false.
bool isClass(const TPersistent* c, const char* name) { return c && c->ClassName() == QLatin1String(name); }

}  // namespace

QString DDFieldName(const TDDField* field) { return field ? field->FieldName : QString(); }

// Parent first, then its children recursively. Enabling switches on the whole subtree, including
// children that were disabled on their own before.
void EnableControlTree(TControl* control, bool enabled) {
  control->SetEnabled(enabled);
  if (auto* w = dynamic_cast<TWinControl*>(control))
    for (int i = 0; i < w->ControlCount(); ++i)
      EnableControlTree(w->Controls(i), enabled);
}

bool TakesCondPage(const TZfdDefDlg*, TPersistent* c) {
  return dynamic_cast<TZfdColumn*>(c) || dynamic_cast<TZFGField*>(c) || isClass(c, "TZfdDBText") ||
         isClass(c, "TZfdDBEdit");
}

bool TakesCondPage(const TMDDefDlg*, TPersistent* c) {
  return dynamic_cast<TZpdCell*>(c) || dynamic_cast<TZpdExprVar*>(c) || dynamic_cast<TZpdMemoVar*>(c);
}

bool TakesCondPage(const TZpdDefDlg*, TPersistent* c) {
  return isClass(c, "TZpdDBText") || dynamic_cast<TZpdExpr*>(c) || dynamic_cast<TZpdExprVar*>(c) ||
         dynamic_cast<TZpdMemoVar*>(c) || dynamic_cast<TZPFGField*>(c);
}

IAppServer* DefDlgBroker() {
  TOrvaCltApp* app = OrvaCltApp();
  return app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr;
}

TOrvaCDS* DefDlgTemplates() {
  TOrvaCltApp* app = OrvaCltApp();
  return app ? app->SingleZpdCDS() : nullptr;
}

void RegisterKindDefDlgs(int kind, std::function<void()> forms, std::function<void()> prints,
                         std::function<void()> columnSets) {
  std::pair<TDefDispatcher, std::function<void()>> dispatchers[] = {{TDefDispatcher::FormDefs, std::move(forms)},
                                                                    {TDefDispatcher::PrnTemplates, std::move(prints)},
                                                                    {TDefDispatcher::MDDefs, std::move(columnSets)}};
  for (auto& [dispatcher, open] : dispatchers) {
    // The two integers the dispatcher passes are ignored, as the opener already carries its kind.
    // Each callback is moved into its row, so the handler owns it after this function returns.
    TDefKindRow r;
    r.Open = [open = std::move(open)](int, int) { open(); };
    TDefKindHandlers::Register(dispatcher, kind, r);
  }
}
