/*
 * Connects the location screens to the rest of the program: the definition module, the picker
 * behind code edits, the definition and print kinds, and the main window's command. The registered
 * functions run later, when something asks for them.
 */
#include "office/geo/ui/GeoModules.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/CommonDD_DM.h"
#include "office/geo/ui/GeoLocPickers.h"
#include "office/geo/ui/GeoLocPrn.h"
#include "office/geo/ui/GeoLocTreeCDSFrame.h"
#include "office/geo/ui/GeoLocTreeWnd.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

#include <mutex>

void PickGeoLocCodeForEdit(TObject* sender) {
  // A plain code edit, or an editor of a field's code.
  auto* plain = dynamic_cast<TZfdCodeEdit*>(sender);
  auto* editor = plain ? nullptr : dynamic_cast<IZfdCodeEditor*>(sender);
  if (!plain && !editor)
    return;
  QString code = plain ? plain->GetCode() : editor->GetCode();
  int key = 0;
  // A cancelled pick leaves the edit's code untouched. The key is required by the call but not
  // used here.
  if (!PickGeoLocation(nullptr, GeoPickAny, code, key))
    return;
  if (plain)
    plain->SetCode(code);
  else
    editor->SetCode(code);
}

void RegisterGeoDDModules() {
  static std::once_flag once;
  // Calling the registration again does nothing, so the module is not registered twice.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TGeoLocsDD_DM>(owner); });
    SetGeoLocCodeEditPicker(PickGeoLocCodeForEdit);
  });
}

void RegisterGeoDefKinds() {
  TDefKindRow row;
  // A function rather than a pointer, so the module is made when the definition is first asked for
  // and not at registration.
  row.DataDef = [] { return RequireGeoLocsDD().dd_GeoLocs; };
  row.FrameClass.Class = &TGeoLocTreeDlgFrame::StaticClassInfo();
  row.FrameClass.Construct = []() -> TBaseCDSFrame* { return TGeoLocTreeDlgFrame::CreateForDefinitions(); };
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, GeoLocDlgFormKind, std::move(row));
  // The prints of the tree window.
  TDefKindRow prints;
  prints.DataDef = [] { return RequireGeoLocsDD().dd_GeoLocs; };
  prints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
    return Create<TGeoLocTreePrnTmpl>(owner, dataDef);
  };
  TDefKindHandlers::RegisterPrint(GeoLocPrnReportKind, prints);
}

void RegisterGeoTreeCommands(TParentForm* mainForm) {
  // The command keeps the bare form pointer, so the form must live as long as the command can be
  // run. The empty code means no jump.
  RegisterMainCommand(QStringLiteral("mi_GeoLocTree"), [mainForm] { ShowGeoLocTree(mainForm, QString()); });
}
