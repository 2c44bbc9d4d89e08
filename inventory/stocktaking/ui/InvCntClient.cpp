/*
 * Describes the stock-taking module in a TClientModuleDef and hands it to AddClientModule. The
 * Definitions callback registers two definition modules, then ties form and print kinds to a
 * definition and to the frame or print template that shows it; the Commands callback adds the main
 * window's command. Definitions are passed as lambdas, because RequireInvCntArtsDD raises until
 * its module has been made. A new screen or print of this module needs its kind registered here.
 */
#include "inventory/stocktaking/ui/InvCntClient.h"

#include "inventory/stocktaking/ui/InvCntArtCDSFrame.h"
#include "inventory/stocktaking/ui/InvCntArtListCDSFrame.h"
#include "inventory/stocktaking/ui/InvCntArtPrn.h"
#include "inventory/stocktaking/ui/InvCntArtsDD_DM.h"
#include "inventory/stocktaking/ui/SingleMatAmountDD_DM.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

void RegisterInvCntCommands() {
  RegisterMainCommand(QStringLiteral("mi_InvCntArtList"), [] { OpenInvCntArtList(1); });
}

void RegisterInvCntClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/stocktaking");
  // The definitions build on these modules: the stock breakdown, for one, merges the shared goods
  // record of the inventory base while it is being created.
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("inventory/documents")};
  d.Definitions = [] {
    RegisterInvCntArtsDDModule();
    RegisterSingleMatAmountDDModule();
    // The sheet list, its header dialog and its print, for the form and
    // print designers and the settings' choices.
    auto sheets = [] { return RequireInvCntArtsDD().dd_InvCntArts; };
    TDefKindHandlers::RegisterForm(InvCntArtListFormKind, sheets, &TInvCntArtListCDSFrame::StaticClassInfo(),
                                   []() -> TBaseCDSFrame* { return new TInvCntArtListCDSFrame(); });
    TDefKindHandlers::RegisterForm(
        InvCntArtListDlgFormKind, sheets, &TInvCntArtListSlvCDSFrame::StaticClassInfo(),
        []() -> TBaseCDSFrame* { return TInvCntArtListSlvCDSFrame::CreateForDefinitions(); });
    // The editor's screens of the two count modes and its header dialog.
    auto sheet = [] { return RequireInvCntArtsDD().dd_InvCntArt; };
    // Each mode gets two rows on the same definition: the editor screen under FormKindOf(mode) and
    // its line dialog under DlgFormKindOf(mode). A further count mode has to be added here and in
    // the print loop below.
    for (int mode : {0, 1}) {
      TDefKindRow row;
      row.DataDef = sheet;
      row.FrameClass.Class = &TInvCntArtCDSFrame::StaticClassInfo();
      // The mode is captured by value: the lambda outlives this pass of the loop, so a reference
      // would dangle.
      row.FrameClass.Construct = [mode]() -> TBaseCDSFrame* { return new TInvCntArtCDSFrame(mode); };
      row.HasDetail = true;
      TDefKindHandlers::Register(TDefDispatcher::FormDefs, TInvCntArtParams::FormKindOf(mode), std::move(row));
      TDefKindRow line;
      line.DataDef = sheet;
      line.FrameClass.Class = &TInvCntTransDlgFrame::StaticClassInfo();
      line.FrameClass.Construct = [mode]() -> TBaseCDSFrame* {
        return TInvCntTransDlgFrame::CreateForDefinitions(mode);
      };
      line.DetailDialog = true;
      TDefKindHandlers::Register(TDefDispatcher::FormDefs, TInvCntArtParams::DlgFormKindOf(mode), std::move(line));
    }
    TDefKindHandlers::RegisterForm(InvCntArtDlgFormKind, sheet, &TInvCntArtDlgFrame::StaticClassInfo(),
                                   []() -> TBaseCDSFrame* { return TInvCntArtDlgFrame::CreateForDefinitions(); });
    TDefKindRow print;
    print.DataDef = sheets;
    print.TemplateClass = [](TComponent* owner, TDataDef* def) -> TPrnTemplate* {
      return Create<TInvCntArtListPrnTmpl>(owner, def);
    };
    // The print goes under the same kind constant as the list's form, told apart by RegisterPrint.
    TDefKindHandlers::RegisterPrint(InvCntArtListFormKind, print);
    // The editor's prints: its lines under the sheet (per mode) and the
    // count tags.
    for (int mode : {0, 1}) {
      // The template lambda captures no mode, so the two registrations differ just in their kind.
      TDefKindRow lines;
      lines.DataDef = sheet;
      lines.TemplateClass = [](TComponent* owner, TDataDef* def) -> TPrnTemplate* {
        return Create<TInvCntArtPrnTmpl>(owner, def);
      };
      TDefKindHandlers::RegisterPrint(TInvCntArtPrnTmpl::KindOf(mode), lines);
    }
    TDefKindRow tags;
    tags.DataDef = sheet;
    tags.TemplateClass = [](TComponent* owner, TDataDef* def) -> TPrnTemplate* {
      return Create<TInvCntTagsPrnTmpl>(owner, def);
    };
    TDefKindHandlers::RegisterPrint(InvCntTagsPrnKind, tags);
  };
  d.Commands = [](TMainForm*) { RegisterInvCntCommands(); };
  // The description is moved away, so anything to be added to d must be set before this call.
  AddClientModule(std::move(d));
}
