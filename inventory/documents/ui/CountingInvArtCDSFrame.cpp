/*
 * Adapts the general sheet editor to stock counts, using the definitions of the count data module.
 * FixedStock is the state that ties the new-sheet path together: PrepareNewCountSheet sets it,
 * HasArtDlg consults it, and NewArt writes it to the header and locks the field. File import goes
 * through one importer shared by all editors, which also decides whether the menu item is shown.
 */
#include "inventory/documents/ui/CountingInvArtCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/CountingInvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/OpenningInvArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"

// No factory is given here; editors are made through CreateByClass, which
// RegisterCountingInvArtFrame puts in the class table.
VIVUR_DEFINE_CLASS(TCountingInvArtCDSFrame, TBaseInvArtCDSFrame, nullptr,
                   [](TClassBuilder<TCountingInvArtCDSFrame>& b) {
                     b.MemberField("mi_ImportMatsAmntPrcExportedXML",
                                   &TCountingInvArtCDSFrame::mi_ImportMatsAmntPrcExportedXML);
                   })

namespace {

// The function-local static is built on first use, so registration works however early it comes.
// An empty function means that no importer is registered.
TCountingXMLImporter& countingImporter() {
  static TCountingXMLImporter importer;
  return importer;
}

}  // namespace

// A later registration replaces the earlier one; open editors show the effect at their next
// UpdateEditButtons.
void RegisterCountingXMLImporter(TCountingXMLImporter importer) { countingImporter() = std::move(importer); }

TCountingInvArtCDSFrame::TCountingInvArtCDSFrame()
    : TBaseInvArtCDSFrame(CreateParams(), RequireCountingInvArtsDD().dsd_FreeOppTranses) {}

std::unique_ptr<TBaseInvArtParams> TCountingInvArtCDSFrame::CreateParams() {
  const auto& dm = RequireCountingInvArtsDD();
  return MakeClassSheetParams(dm.dd_InvArts, dm.dsd_InHandTranses,
                              {CountingInvArtFormKind, CountingInvArtDlgFormKind, CountingInvTransDlgFormKind},
                              {CountingInvArtNFFormKind, CountingInvArtNFDlgFormKind, CountingInvTransNFDlgFormKind});
}

TBaseInvArtCDSFrame* TCountingInvArtCDSFrame::CreateByClass() { return Create<TCountingInvArtCDSFrame>(); }

QStringList TCountingInvArtCDSFrame::DfmResources() const {
  return TBaseInvArtCDSFrame::DfmResources() << InvArtFormText("TCountingInvArtCDSFrame");
}

void TCountingInvArtCDSFrame::AfterConstruction() {
  TBaseInvArtCDSFrame::AfterConstruction();
  SetCaption(u8(SCountingInvArtCaption));
  if (DesignInstance)
    return;
  TCountingInvArtsDD_DM& dm = RequireCountingInvArtsDD();
  DedOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_DedOppTrans);
  InDevTransDSD = DynCDS->GetDataSetDef(dm.dsd_InDevTrans);
  GenOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_GenOppTrans);
}

void TCountingInvArtCDSFrame::DoCreate() {
  TBaseInvArtCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  if (mi_ImportMatsAmntPrcExportedXML)
    mi_ImportMatsAmntPrcExportedXML->OnClick = [this](TObject* s) { mi_ImportMatsAmntPrcExportedXMLClick(s); };
  // Run again here so that the menu item gets its first visible and enabled state.
  UpdateEditButtons();
}

void TCountingInvArtCDSFrame::UpdateEditButtons() {
  TBaseInvArtCDSFrame::UpdateEditButtons();
  if (DesignInstance || !mi_ImportMatsAmntPrcExportedXML)
    return;
  mi_ImportMatsAmntPrcExportedXML->SetVisible(bool(countingImporter()));
  mi_ImportMatsAmntPrcExportedXML->SetEnabled(!IsReadOnly());
}

void TCountingInvArtCDSFrame::NewArt(TDateTime date) {
  TBaseInvArtCDSFrame::NewArt(date);
  // Zero or less means no fixed warehouse, and the header stays as the base made it.
  if (FixedStock <= 0)
    return;
  TField* stock = DynCDS->FieldByName(QStringLiteral("iart_StockKey"));
  if (stock->IsNull() || stock->AsInteger() != FixedStock) {
    // Only a browsing dataset needs Edit; one already inserting or editing is left in that state.
    if (DynCDS->State() == TDataSetState::dsBrowse)
      DynCDS->Edit();
    // PrepareNewCountSheet may have locked the field already, so the lock is lifted for the write
    // and set again below. With FixedStock 12 and an empty field, 12 is written and then locked; a
    // field already holding 12 is only locked.
    stock->ReadOnly = false;
    stock->SetValue(FixedStock);
  }
  stock->ReadOnly = true;
}

// A positive form number always gives the dialog, and 0 never does. A negative one gives it only
// with a fixed warehouse: -1 is true with FixedStock 12 but false with FixedStock 0.
bool TCountingInvArtCDSFrame::HasArtDlg() const {
  const int form = InvArtParams().ArtDlgZfdNum;
  return form > 0 || (FixedStock > 0 && form != 0);
}

void TCountingInvArtCDSFrame::PrepareNewCountSheet(int kindKey, int stockKey, TDateTime date) {
  // Set before anything else because NewArt and HasArtDlg read it.
  FixedStock = stockKey;
  TBaseInvArtParams& p = InvArtParams();
  p.LoadKind(kindKey);
  p.SetFYRange(date);
  SetArtKey(-1);
  p.FillKindPickLists(DetDSD);
  RunReport(false, false);
  for (const char* name : {"iart_StockCode", "iart_StockLUName"})
    SheetEnableFieldEdits(this, name, false);
  // The header dialog runs inside NewArt: it shows the warehouse already,
  // read-only, and its checks find it.
  p.DefaultStockKey = stockKey;
  if (TField* stock = DynCDS->FindField(QStringLiteral("iart_StockKey")))
    stock->ReadOnly = true;
  NewArt(date);
}

void TCountingInvArtCDSFrame::mi_ImportMatsAmntPrcExportedXMLClick(TObject*) {
  // Calling an empty std::function would throw, so the handler checks for itself and does not rely
  // on the item being hidden.
  if (!countingImporter())
    return;
  // The importer compares the file with the saved sheet, so pending edits must be stored first.
  // The refresh follows only when it reports a change.
  SheetSaveBeforeImport(this, FacInvArtAmountImports);
  if (countingImporter()(this))
    RefreshData(true);
}

void RegisterCountingInvArtFrame() {
  RegisterInvArtFrameClass(CountingInvArtClass, TInvArtFrameClass{&TCountingInvArtCDSFrame::StaticClassInfo(),
                                                                  &TCountingInvArtCDSFrame::CreateByClass});
}
