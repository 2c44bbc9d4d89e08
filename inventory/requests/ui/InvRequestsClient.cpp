#include "inventory/requests/ui/InvRequestsClient.h"

#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/documents/ui/DispatchInvPreDlg.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvMenuMngr.h"
#include "inventory/requests/ui/InvArtPreArtImporter.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "inventory/requests/ui/InvPreArtListCDSFrame.h"
#include "inventory/requests/ui/InvPreArtPrn.h"
#include "inventory/requests/ui/InvPreTransListCDSFrame.h"
#include "inventory/requests/ui/InvProformaImporters.h"
#include "platform/rtl/Exception.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

namespace {

// A dialog frame over a request editor of its own, as the form designer
// makes the editor's screen; the editor goes with the frame, or at once
// when the frame cannot be made.
template <class Frame>
TBaseCDSFrame* onOwnRequestEditor() {
  auto* editor = new TInvPreArtCDSFrame();
  try {
    editor->AfterConstruction();
    auto* frame = new Frame(editor, 0);
    frame->OwnedEditor = editor;
    return frame;
  } catch (...) {
    editor->Free();
    throw;
  }
}

// The request editor's screen, its header and line dialogs for the form
// designer and the settings' choices, and the request sheet list's print.
void registerInvRequestsDefKinds() {
  const auto requests = [] {
    TInvArtsDD_DM& dm = RequireInvArtsDD();
    HideSalesOnlyRequestFields(dm.dsd_InvPreTranses);
    return dm.dd_InvPreArts;
  };
  TDefKindRow row;
  row.DataDef = requests;
  row.FrameClass.Class = &TInvPreArtCDSFrame::StaticClassInfo();
  row.FrameClass.Construct = []() -> TBaseCDSFrame* { return new TInvPreArtCDSFrame(); };
  row.HasDetail = true;
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, InvPreArtFormKind, std::move(row));
  TDefKindHandlers::RegisterForm(InvPreArtDlgFormKind, requests, &TInvPreArtDlgFrame::StaticClassInfo(),
                                 [] { return onOwnRequestEditor<TInvPreArtDlgFrame>(); });
  TDefKindRow line;
  line.DataDef = requests;
  line.FrameClass.Class = &TInvPreTransDlgFrame::StaticClassInfo();
  line.FrameClass.Construct = [] { return onOwnRequestEditor<TInvPreTransDlgFrame>(); };
  line.DetailDialog = true;
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, InvPreTransDlgFormKind, std::move(line));
  // The request sheet list's print, for the print designers.
  TDefKindRow list;
  list.DataDef = [] { return RequireInvArtsDD().dd_InvPreArtList; };
  list.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* {
    return Create<TInvPreArtListPrnTmpl>(owner);
  };
  TDefKindHandlers::RegisterPrint(InvPreArtListKind, list);
  // The request line list's print.
  TDefKindRow lines;
  lines.DataDef = [] { return RequireInvArtsDD().dd_InvPreTransList; };
  lines.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* {
    return Create<TInvPreTransListPrnTmpl>(owner);
  };
  TDefKindHandlers::RegisterPrint(InvPreTransListKind, lines);
  // The request sheet's print.
  TDefKindRow sheets;
  sheets.DataDef = [] { return RequireInvArtsDD().dd_InvPreArts; };
  sheets.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return Create<TInvPreArtPrnTmpl>(owner); };
  TDefKindHandlers::RegisterPrint(InvPreArtPrnKind, sheets);
}

void registerInvRequestsCommands(TMainForm*) {
  RegisterMainCommand(QStringLiteral("mi_NewInvPreArt_Custom"), [] { NewInvPreArtOfPickedKind(); });
  RegisterMainCommand(QStringLiteral("mi_InvPreArt_Custom"), [] { OpenInvPreArtOfPickedKind(); });
  RegisterInvPreArtListCommands();
  RegisterInvPreTransListCommands();
}

}  // namespace

void RegisterInvRequestsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/requests");
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("inventory/documents")};
  d.Definitions = [] {
    registerInvRequestsDefKinds();
    RegisterInvArtPreArtImporter();
    RegisterInvArtProformaImporter();
    SetInvPreArtMenuOpener(true, [](int kindKey) {
      // A header dialog left without OK ends the new sheet quietly.
      try {
        NewInvPreArt(kindKey, 0, false);
      } catch (const EAbort&) {
      }
    });
    SetInvPreArtMenuOpener(false, [](int kindKey) { SelectAndOpenInvPreArt(kindKey); });
    SetDispatchInvPreArtViewer([](int lineKey) { OpenInvPreArtOfTrans(lineKey, false); });
    SetInvPreTransPicker([](const TInvPreTransParams& filter, const QString& seriesNum, int& key) {
      TInvPreTransListParams params;
      params.Filter->Assign(filter);
      return SelectInvPreTrans(key, &params, false, seriesNum);
    });
  };
  d.Commands = registerInvRequestsCommands;
  AddClientModule(std::move(d));
}
