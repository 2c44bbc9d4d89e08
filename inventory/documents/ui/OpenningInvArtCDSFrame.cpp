/*
 * Provides the sheet frame for opening inventory documents on top of the common inventory frame,
 * adding three import commands. Import routines are registered from outside into a map shared by
 * all frames, and each menu item is shown only while its kind has one. A click goes through
 * runImport, which saves the sheet, calls the routine and refreshes when it reports success. Base
 * class steps run first in the overridden methods, and design instances stop before any sheet data
 * or menu wiring is touched.
 */
#include "inventory/documents/ui/OpenningInvArtCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/OpenningInvArtsDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"

#include <map>

VIVUR_DEFINE_CLASS(TOpenningInvArtCDSFrame, TBaseInvArtCDSFrame, nullptr,
                   [](TClassBuilder<TOpenningInvArtCDSFrame>& b) {
                     using F = TOpenningInvArtCDSFrame;
                     // Binds the menu items by name to the frame's members. DoCreate and
                     // UpdateEditButtons accept a null one.
                     b.MemberField("mi_ImportClosing", &F::mi_ImportClosing);
                     b.MemberField("mi_ImportPrevFYAmounts", &F::mi_ImportPrevFYAmounts);
                     b.MemberField("mi_ImportMultiMat", &F::mi_ImportMultiMat);
                   })

namespace {

std::map<TOpenningImport, TOpenningImportRoutine>& openningImporters() {
  // Created on first use, so a routine can be registered even during static initialisation,
  // whatever the order of the source files.
  static std::map<TOpenningImport, TOpenningImportRoutine> importers;
  return importers;
}

const TOpenningImportRoutine* openningImporter(TOpenningImport kind) {
  auto it = openningImporters().find(kind);
  // A kind registered with an empty function counts as having no importer. The pointer stays valid
  // when other kinds are added, since map nodes do not move.
  return it != openningImporters().end() && it->second ? &it->second : nullptr;
}

}  // namespace

void RegisterOpenningInvArtImporter(TOpenningImport kind, TOpenningImportRoutine importer) {
  // A second registration for the same kind replaces the first.
  openningImporters()[kind] = std::move(importer);
}

TOpenningInvArtCDSFrame::TOpenningInvArtCDSFrame()
    : TBaseInvArtCDSFrame(CreateParams(), RequireOpenningInvArtsDD().dsd_FreeOppTranses) {}

// Its result is an argument of the base constructor, so it runs before the base part exists and
// must take everything from the data module, not from frame members.
std::unique_ptr<TBaseInvArtParams> TOpenningInvArtCDSFrame::CreateParams() {
  const auto& dm = RequireOpenningInvArtsDD();
  return MakeClassSheetParams(dm.dd_InvArts, dm.dsd_InHandTranses,
                              {OpenningInvArtFormKind, OpenningInvArtDlgFormKind, OpenningInvTransDlgFormKind},
                              {OpenningInvArtNFFormKind, OpenningInvArtNFDlgFormKind, OpenningInvTransNFDlgFormKind});
}

TBaseInvArtCDSFrame* TOpenningInvArtCDSFrame::CreateByClass() { return Create<TOpenningInvArtCDSFrame>(); }

QStringList TOpenningInvArtCDSFrame::DfmResources() const {
  return TBaseInvArtCDSFrame::DfmResources() << InvArtFormText("TOpenningInvArtCDSFrame");
}

void TOpenningInvArtCDSFrame::AfterConstruction() {
  TBaseInvArtCDSFrame::AfterConstruction();
  SetCaption(u8(SOpenningInvArtCaption));
  if (DesignInstance)
    return;
  // Needs DynCDS to be in place, hence the lookup after the inherited AfterConstruction.
  GenOppTransDSD = DynCDS->GetDataSetDef(RequireOpenningInvArtsDD().dsd_GenOppTrans);
}

void TOpenningInvArtCDSFrame::DoCreate() {
  TBaseInvArtCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  if (btn_DedOpp)
    btn_DedOpp->SetVisible(false);
  if (mi_AddMultiMat)
    mi_AddMultiMat->SetVisible(false);
  if (mi_ImportClosing)
    mi_ImportClosing->OnClick = [this](TObject* s) { mi_ImportClosingClick(s); };
  if (mi_ImportPrevFYAmounts)
    mi_ImportPrevFYAmounts->OnClick = [this](TObject* s) { mi_ImportPrevFYAmountsClick(s); };
  if (mi_ImportMultiMat)
    mi_ImportMultiMat->OnClick = [this](TObject* s) { mi_ImportMultiMatClick(s); };
  // Run again here so that the import items get their visibility and enabled state once they are
  // wired.
  UpdateEditButtons();
}

void TOpenningInvArtCDSFrame::UpdateEditButtons() {
  TBaseInvArtCDSFrame::UpdateEditButtons();
  if (DesignInstance)
    return;
  const std::pair<TMenuItem*, TOpenningImport> items[] = {{mi_ImportClosing, TOpenningImport::Closing},
                                                          {mi_ImportPrevFYAmounts, TOpenningImport::PrevFYAmounts},
                                                          {mi_ImportMultiMat, TOpenningImport::MultiMat}};
  for (const auto& [item, kind] : items)
    if (item) {
      // A missing importer hides the item, while a read-only sheet only disables it.
      item->SetVisible(openningImporter(kind) != nullptr);
      item->SetEnabled(!IsReadOnly());
    }
}

void TOpenningInvArtCDSFrame::runImport(TOpenningImport kind) {
  const TOpenningImportRoutine* importer = openningImporter(kind);
  // Tested before saving, so a command without a routine has no side effects.
  if (!importer)
    return;
  // The pending sheet is saved first, so the routine works on stored data; the refresh afterwards
  // shows what it added and is skipped when it returns false.
  SheetSaveBeforeImport(this, FacInvArtAmountImports);
  if ((*importer)(this))
    RefreshData(true);
}

void TOpenningInvArtCDSFrame::mi_ImportClosingClick(TObject*) { runImport(TOpenningImport::Closing); }

void TOpenningInvArtCDSFrame::mi_ImportMultiMatClick(TObject*) { runImport(TOpenningImport::MultiMat); }

void TOpenningInvArtCDSFrame::mi_ImportPrevFYAmountsClick(TObject*) {
  TAccCltApp* app = AccCltApp();
  // Without an importer it ends here, before the first-year message could be raised for a command
  // that does nothing.
  if (!app || !openningImporter(TOpenningImport::PrevFYAmounts))
    return;
  // There is no year before the system's first: refused before anything
  // is saved.
  const TSysInf& inf = app->SysInf();
  const TDateTime date = DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  // Compares starts of fiscal years, not dates: any document date within the year with index 0 is
  // refused.
  if (inf.GetFiscalYearStartOf(date) == inf.GetFiscalYearStart(0))
    throw Exception(u8(SOpenningFirstFY));
  runImport(TOpenningImport::PrevFYAmounts);
}

void RegisterOpenningInvArtFrame() {
  // Ties the document class to both its class info and its creator function, through which the
  // frame is made, as the class definition above passes no factory.
  RegisterInvArtFrameClass(OpenningInvArtClass, TInvArtFrameClass{&TOpenningInvArtCDSFrame::StaticClassInfo(),
                                                                  &TOpenningInvArtCDSFrame::CreateByClass});
}
