#include "inventory/documents/ui/InvDocumentsClient.h"

#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtMultiTransEditor.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvMenuMngr.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

namespace {

// The issue sheet's screens, full and quantity-only, for the form designer
// and the settings' choices. The sheet and line dialogs' kinds come with
// their dialog frames.
void registerInvDocumentsDefKinds() {
  const int fullKind = TInvArtKindsDD_DM::DefinableFormKind(QStringLiteral("iak_ZfdName"), 1);
  for (int kind : {fullKind, ExtInvArtNFFormKind}) {
    TDefKindRow row;
    row.DataDef = [] { return RequireExtInvArtsDD().dd_InvArts; };
    row.FrameClass.Class = &TExtInvArtCDSFrame::StaticClassInfo();
    row.FrameClass.Construct = []() -> TBaseCDSFrame* { return new TExtInvArtCDSFrame(); };
    row.HasDetail = true;
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, kind, std::move(row));
  }
}

void registerInvDocumentsCommands(TMainForm* form) {
  // The classes whose editors this program has; the others' items wait
  // for their editors.
  RegisterKindBySender({"mi_NewInvExtArt_Custom"}, [](int cls) { NewInvArtOfPickedKind(cls); });
  RegisterInvMenuCommands(form);
}

}  // namespace

void RegisterInvDocumentsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/documents");
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("vouchers")};
  d.Definitions = [] {
    RegisterInvArtsDDModule();
    RegisterExtInvArtsDDModule();
    RegisterExtInvArtFrame();
    registerInvDocumentsDefKinds();
    RegisterInvArtOpeners();
    RegisterInvArtMultiTransEditor();
  };
  d.Commands = registerInvDocumentsCommands;
  AddClientModule(std::move(d));
}
