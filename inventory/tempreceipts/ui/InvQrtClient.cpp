/*
 * Plugs the temporary receipts screens into the client as one module definition, built here and
 * handed over by AddClientModule. The definition carries two callbacks: Definitions registers the
 * definition module, the importer and the form and print rows, while Commands sets the editor,
 * viewer and picker hooks and the menu commands. Hooks and rows hold lambdas without captures, so
 * they keep no state of their own and reach the data definitions through RequireInvQrtArtsDD when
 * they are called.
 */
#include "inventory/tempreceipts/ui/InvQrtClient.h"

#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/documents/ui/DispatchInvPreDlg.h"
#include "inventory/tempreceipts/ui/InvArtQrtArtImporter.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtPrn.h"
#include "inventory/tempreceipts/ui/InvQrtArtSelectDlg.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "inventory/tempreceipts/ui/InvQrtListCDSFrames.h"
#include "inventory/tempreceipts/ui/InvQrtListParams.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

void RegisterInvQrtClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/tempreceipts");
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("inventory/documents")};
  d.Definitions = [] {
    RegisterInvQrtArtsDDModule();
    RegisterInvArtQrtArtImporter();
    // The sheet editor's screen for the form designer and the settings'
    // choices.
    TDefKindRow row;
    // The lookup stays inside the lambda because RequireInvQrtArtsDD raises while the module is
    // not made; calling it here directly would demand the module already during registration.
    row.DataDef = [] { return RequireInvQrtArtsDD().dd_InvQrtArts; };
    row.FrameClass.Class = &TInvQrtArtCDSFrame::StaticClassInfo();
    row.FrameClass.Construct = []() -> TBaseCDSFrame* { return new TInvQrtArtCDSFrame(); };
    row.HasDetail = true;
    // The row is moved away here, so the prints below each fill a fresh row instead of reusing
    // this one.
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, QrtArtFormKind, std::move(row));
    // The sheet print's templates and column sets.
    TDefKindRow print;
    print.DataDef = [] { return RequireInvQrtArtsDD().dd_InvQrtArts; };
    print.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* {
      return Create<TInvQrtArtPrnTmpl>(owner);
    };
    TDefKindHandlers::RegisterPrint(InvQrtArtPrnKind, print);
    // The two lists' prints.
    TDefKindRow sheetList;
    sheetList.DataDef = [] { return RequireInvQrtArtsDD().dd_InvQrtArtList; };
    sheetList.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* {
      return Create<TInvQrtArtListPrnTmpl>(owner);
    };
    TDefKindHandlers::RegisterPrint(InvQrtArtListKind, sheetList);
    TDefKindRow lineList;
    lineList.DataDef = [] { return RequireInvQrtArtsDD().dd_InvQrtTransList; };
    lineList.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* {
      return Create<TInvQrtTransListPrnTmpl>(owner);
    };
    TDefKindHandlers::RegisterPrint(InvQrtTransListKind, lineList);
  };
  d.Commands = [](TMainForm*) {
    // The lists open the editor on a sheet and make a new one.
    SetInvQrtArtEditors(
        [](int sheetKey, int dept, int lineKey, bool floating) { OpenInvQrtArt(sheetKey, dept, lineKey, floating); },
        [](TDateTime date) { NewInvQrtArt(false, date); });
    // This hook receives the key of a line, not of a sheet, hence the separate opener.
    SetDispatchInvQrtArtViewer([](int lineKey) { OpenInvQrtArtOfTrans(lineKey, false); });
    SetInvQrtTransPicker([](const TInvQrtTransParams& filter, const QString& seriesNum, int& key) {
      // The caller's filter replaces only the line part of the parameters; the rest keeps the
      // defaults of a new object.
      TInvQrtTransListParams params;
      params.Lines().Assign(filter);
      // The line's "series/number" positions the picker.
      QString at = seriesNum;
      // Works on a copy, as seriesNum is const: "12/5" becomes "12;5", and text without a slash
      // passes unchanged.
      at.replace(QLatin1Char('/'), QLatin1Char(';'));
      return SelectInvQrtTransFromList(params, false, at, key);
    });
    RegisterInvQrtListCommands();
    RegisterMainCommand(QStringLiteral("mi_NewInvQrtArt"), [] { NewInvQrtArt(false, 0); });
    // The existing sheets: the picker, then the chosen one in the editor.
    RegisterMainCommand(QStringLiteral("mi_InvQrtArts"), [] { PickAndOpenInvQrtArt(); });
  };
  AddClientModule(std::move(d));
}
