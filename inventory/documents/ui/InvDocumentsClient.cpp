/*
 * Hooks the inventory sheets into the client: their data modules, editor frames, definable
 * screens, prints and menu commands. RegisterInvDocumentsClient does none of that work itself; it
 * hands over a module description with two callbacks. The Definitions callback registers data
 * modules and frames and then the tables of screen and print kinds, while the Commands callback
 * needs the main form. Most table rows hold functions instead of objects, so a data definition is
 * looked up when a row is used and not while it is registered.
 */
#include "inventory/documents/ui/InvDocumentsClient.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/documents/ui/AdjAmountInvArtCDSFrame.h"
#include "inventory/documents/ui/AdjAmountInvArtsDD_DM.h"
#include "inventory/documents/ui/AdjPriceInvArtCDSFrame.h"
#include "inventory/documents/ui/AdjPriceInvArtsDD_DM.h"
#include "inventory/documents/ui/InvMultiTransPriceMngr.h"
#include "inventory/documents/ui/AutoDevArtDlg.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/BaseInvArtsPrnTmpl.h"
#include "inventory/documents/ui/ClosingInvArtCDSFrame.h"
#include "inventory/documents/ui/ClosingInvArtGenerator.h"
#include "inventory/documents/ui/ClosingInvArtsDD_DM.h"
#include "inventory/documents/ui/CountingInvArtCDSFrame.h"
#include "inventory/documents/ui/CountingInvArtsDD_DM.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvArtListCDSFrame.h"
#include "inventory/documents/ui/InvArtMultiTransEditor.h"
#include "inventory/documents/ui/InvArtPrnTmpl.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvMenuMngr.h"
#include "inventory/documents/ui/InvPreTransPrevFYImporter.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/documents/ui/MatAmntPrcExpMngr.h"
#include "inventory/documents/ui/MatAmntPrcXMLImporter.h"
#include "inventory/documents/ui/MatAmountFormulaDlg.h"
#include "inventory/documents/ui/OpenningInvArtCDSFrame.h"
#include "inventory/documents/ui/OpenningInvArtImporter.h"
#include "inventory/documents/ui/OpenningInvArtPrevFYAmountImporter.h"
#include "inventory/documents/ui/OpenningInvArtsDD_DM.h"
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"
#include "inventory/documents/ui/RcvInvArtsDD_DM.h"
#include "inventory/documents/ui/RcvInvArtsZfdDefDlg.h"
#include "inventory/documents/ui/XferInvArtsZfdDefDlg.h"
#include "inventory/documents/ui/XferInvArtCDSFrame.h"
#include "inventory/documents/ui/XferInvArtsDD_DM.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

namespace {

// A sheet editor's screens, full and quantity-only, for the form designer
// and the settings' choices. The sheet and line dialogs' kinds come with
// their dialog frames.
template <class Frame>
void registerSheetDefKinds(std::initializer_list<int> kinds, TDataDef* (*dataDef)()) {
  // The row is built inside the loop because Register takes it by move; one row shared by all
  // kinds would be moved from after the first pass.
  for (int kind : kinds) {
    TDefKindRow row;
    // dataDef is a plain function pointer, so a caller can pass a lambda only if it captures
    // nothing. It is stored here and not called.
    row.DataDef = dataDef;
    row.FrameClass.Class = &Frame::StaticClassInfo();
    // The class info above and the object made here both come from the Frame argument, so they
    // cannot name different classes. The frame is made without an owner.
    row.FrameClass.Construct = []() -> TBaseCDSFrame* { return new Frame(); };
    row.HasDetail = true;
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, kind, std::move(row));
  }
}

// The sheet prints of the editors' screen kinds, for the print designers
// and the settings' column sets.
void registerSheetPrintKinds(std::initializer_list<int> kinds) {
  for (int kind : kinds) {
    TDefKindRow row;
    // Every kind in the list prints from the same data definition; what tells them apart is the
    // kind handed to Make below.
    row.DataDef = [] { return RequireInvArtsDD().dd_InvArtsPrn; };
    // The kind is captured by value because the lambda is kept in the row and called after the
    // loop variable is gone; a captured reference would dangle.
    row.TemplateClass = [kind](TComponent* owner, TDataDef*) -> TPrnTemplate* {
      return TBaseInvArtsPrnTmpl::Make(owner, kind);
    };
    TDefKindHandlers::RegisterPrint(kind, row);
  }
}

void registerInvDocumentsDefKinds() {
  // The sheet list's print, for the print designer and the settings.
  TDefKindRow list;
  list.DataDef = [] { return RequireInvArtsDD().dd_InvArtList; };
  list.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return Create<TInvArtListPrnTmpl>(owner); };
  TDefKindHandlers::RegisterPrint(InvArtListKind, list);
  // The event list's print, with prices and quantities only.
  for (int kind : {InvTransListKind, InvTransListNFKind}) {
    // Both kinds get the same definition and the same template, which is not told the kind. A
    // difference between the two prints would need the kind captured, as registerSheetPrintKinds
    // does.
    TDefKindRow lines;
    lines.DataDef = [] { return RequireInvArtsDD().dd_InvTransList; };
    lines.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* {
      return Create<TInvTransListPrnTmpl>(owner);
    };
    TDefKindHandlers::RegisterPrint(kind, lines);
  }
  // The second argument of DefinableFormKind separates two classes that share the name: 1 gives
  // the kind of TExtInvArtCDSFrame here, 0 that of TRcvInvArtCDSFrame below. The print list at the
  // end of this function repeats both calls, so a change to either number has to be made in both
  // places.
  registerSheetDefKinds<TExtInvArtCDSFrame>(
      {TInvArtKindsDD_DM::DefinableFormKind(QStringLiteral("iak_ZfdName"), 1), ExtInvArtNFFormKind},
      [] { return RequireExtInvArtsDD().dd_InvArts; });
  registerSheetDefKinds<TRcvInvArtCDSFrame>(
      {TInvArtKindsDD_DM::DefinableFormKind(QStringLiteral("iak_ZfdName"), 0), RcvInvArtNFFormKind},
      [] { return RequireRcvInvArtsDD().dd_InvArts; });
  registerSheetDefKinds<TXferInvArtCDSFrame>({XferInvArtFormKind, XferInvArtNFFormKind},
                                             [] { return RequireXferInvArtsDD().dd_InvArts; });
  registerSheetDefKinds<TAdjAmountInvArtCDSFrame>({AdjAmountInvArtFormKind, AdjAmountInvArtNFFormKind},
                                                  [] { return RequireAdjAmountInvArtsDD().dd_InvArts; });
  registerSheetDefKinds<TAdjPriceInvArtCDSFrame>({AdjPriceInvArtFormKind, AdjPriceInvArtNFFormKind},
                                                 [] { return RequireAdjPriceInvArtsDD().dd_InvArts; });
  registerSheetDefKinds<TOpenningInvArtCDSFrame>({OpenningInvArtFormKind, OpenningInvArtNFFormKind},
                                                 [] { return RequireOpenningInvArtsDD().dd_InvArts; });
  registerSheetDefKinds<TCountingInvArtCDSFrame>({CountingInvArtFormKind, CountingInvArtNFFormKind},
                                                 [] { return RequireCountingInvArtsDD().dd_InvArts; });
  // One kind only: this editor is registered without a second, NF screen.
  registerSheetDefKinds<TClosingInvArtCDSFrame>({ClosingInvArtFormKind},
                                                [] { return RequireClosingInvArtsDD().dd_InvArts; });
  RegisterSheetDlgDefKinds();
  // The sheets' accounting vouchers: their print, for the voucher editor,
  // the sheets' print dialog, the print designer and the settings.
  TDefKindRow vouchers;
  // The global ArtMD_DD_DM is read each time the lambda runs, so the vouchers' module must exist
  // by the first use of this print, though not yet at registration.
  vouchers.DataDef = [] { return ArtMD_DD_DM->dd_InvArt; };
  vouchers.TemplateClass = [](TComponent* owner, TDataDef*) -> TPrnTemplate* { return TInvArtPrnTmpl::Make(owner); };
  TDefKindHandlers::RegisterPrint(InvArtPrnKind, vouchers);
  // A single static hook through which voucher code can make this template without including this
  // library's headers. It calls the same Make as the row above, so both ways give the same print;
  // a later assignment would replace this one.
  TModuleArtHooks::CreateInvArtPrnTmpl = [](TComponent* owner) -> TBaseArtPrnTmpl* {
    return TInvArtPrnTmpl::Make(owner);
  };
  // These 14 kinds are listed apart from the screen registrations above, so a new screen kind gets
  // no sheet print until it is added here too.
  registerSheetPrintKinds({TInvArtKindsDD_DM::DefinableFormKind(QStringLiteral("iak_ZfdName"), 0), RcvInvArtNFFormKind,
                           TInvArtKindsDD_DM::DefinableFormKind(QStringLiteral("iak_ZfdName"), 1), ExtInvArtNFFormKind,
                           XferInvArtFormKind, XferInvArtNFFormKind, AdjAmountInvArtFormKind, AdjAmountInvArtNFFormKind,
                           AdjPriceInvArtFormKind, OpenningInvArtFormKind, OpenningInvArtNFFormKind,
                           CountingInvArtFormKind, CountingInvArtNFFormKind, ClosingInvArtFormKind});
}

void registerInvDocumentsCommands(TMainForm* form) {
  // The classes whose editors this program has; the others' items wait
  // for their editors.
  RegisterKindBySender({"mi_NewInvRcv_Custom", "mi_NewInvExtArt_Custom", "mi_NewInvXfer", "mi_NewInvAdjAmount",
                        "mi_NewInvAdjustPrice", "mi_NewInvOpenning", "mi_NewInvCounting"},
                       [](int cls) { NewInvArtOfPickedKind(cls); });
  RegisterInvMenuCommands(form);
  RegisterInvArtListCommands();
  RegisterAutoDevArtCommand();
  RegisterClosingInvArtGeneratorCommand();
  RegisterInvPreTransPrevFYImportCommand();
  RegisterInvTransListCommands();
  RegisterInvMultiTransPrice();
  RegisterMatAmntPrcExport();
  RegisterRcvInvArtsZfdDefDlg(form);
  RegisterXferInvArtsZfdDefDlg(form);
}

}  // namespace

void RegisterInvDocumentsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("inventory/documents");
  // Both modules are used by the code above: the form kinds come from TInvArtKindsDD_DM, and the
  // voucher print reads ArtMD_DD_DM and sets a hook in TModuleArtHooks.
  d.Requires = {QStringLiteral("inventory/base"), QStringLiteral("vouchers")};
  // Within each sheet class the data module is registered before the frame that works on it; keep
  // that order when adding a class.
  d.Definitions = [] {
    RegisterInvArtsDDModule();
    RegisterExtInvArtsDDModule();
    RegisterExtInvArtFrame();
    RegisterRcvInvArtsDDModule();
    RegisterRcvInvArtFrame();
    RegisterXferInvArtsDDModule();
    RegisterXferInvArtFrame();
    RegisterAdjAmountInvArtsDDModule();
    RegisterAdjAmountInvArtFrame();
    RegisterAdjPriceInvArtsDDModule();
    RegisterAdjPriceInvArtFrame();
    RegisterOpenningInvArtsDDModule();
    RegisterOpenningInvArtFrame();
    RegisterOpenningInvArtImporters();
    RegisterMatAmntPrcXMLImporter();
    RegisterOpenningInvArtPrevFYAmountImporter();
    RegisterCountingInvArtsDDModule();
    RegisterCountingInvArtFrame();
    RegisterClosingInvArtsDDModule();
    RegisterClosingInvArtFrame();
    // Unlike the DataDef lambdas, the DefinableFormKind calls in here run at once, so those kind
    // numbers are settled during this step.
    registerInvDocumentsDefKinds();
    RegisterInvArtOpeners();
    RegisterInvArtMultiTransEditor();
    RegisterMatAmountFormulaTester();
  };
  d.Commands = registerInvDocumentsCommands;
  // The description is moved away here, so every field has to be filled before this call.
  AddClientModule(std::move(d));
}
