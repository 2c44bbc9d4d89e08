/*
 * Carries the nested counterparty data set of a price correction line through the work of the base
 * sheet editor. EstToRealOppTransCDS() looks that set up afresh from the lines'
 * EstToRealOppTransDS field; read-only switching, settling of edits, the pending-change test and
 * the redisplay each run the base step first and then cover this set. HookClassDataSets attaches
 * the two handlers that stop inserts and deletes. The correction module must exist before a frame
 * is constructed, since the constructor already asks for its definitions.
 */
#include "inventory/documents/ui/AdjPriceInvArtCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/AdjPriceInvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"

VIVUR_DEFINE_CLASS(TAdjPriceInvArtCDSFrame, TBaseInvArtCDSFrame, nullptr,
                   [](TClassBuilder<TAdjPriceInvArtCDSFrame>& b) {
                     using F = TAdjPriceInvArtCDSFrame;
                     b.Method("EstToRealOppTransCDSBeforeInsert", &F::EstToRealOppTransCDSBeforeInsert);
                     b.Method("EstToRealOppTransCDSBeforeDelete", &F::EstToRealOppTransCDSBeforeDelete);
                   })

TAdjPriceInvArtCDSFrame::TAdjPriceInvArtCDSFrame()
    : TBaseInvArtCDSFrame(CreateParams(), RequireAdjPriceInvArtsDD().dsd_FreeOppTranses) {}

// Runs while the base constructor's arguments are built, when this object has no members yet, so
// it must stay static and take what it needs from the module.
std::unique_ptr<TBaseInvArtParams> TAdjPriceInvArtCDSFrame::CreateParams() {
  const auto& dm = RequireAdjPriceInvArtsDD();
  return MakeClassSheetParams(dm.dd_InvArts, dm.dsd_InHandTranses,
                              {AdjPriceInvArtFormKind, AdjPriceInvArtDlgFormKind, AdjPriceInvTransDlgFormKind},
                              {AdjPriceInvArtNFFormKind, AdjPriceInvArtNFDlgFormKind, AdjPriceInvTransNFDlgFormKind});
}

TBaseInvArtCDSFrame* TAdjPriceInvArtCDSFrame::CreateByClass() { return Create<TAdjPriceInvArtCDSFrame>(); }

QStringList TAdjPriceInvArtCDSFrame::DfmResources() const {
  return TBaseInvArtCDSFrame::DfmResources() << InvArtFormText("TAdjPriceInvArtCDSFrame");
}

void TAdjPriceInvArtCDSFrame::AfterConstruction() {
  TBaseInvArtCDSFrame::AfterConstruction();
  SetCaption(u8(SAdjPriceInvArtCaption));
  // A design instance leaves the three definition pointers unset, so code that uses them has to
  // allow for that.
  if (DesignInstance)
    return;
  TAdjPriceInvArtsDD_DM& dm = RequireAdjPriceInvArtsDD();
  DedOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_DedOppTrans);
  GenOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_GenOppTrans);
  EstToRealOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_EstToRealOppTrans);
}

// Null when the lines are missing or closed, or when they lack the nested field. Callers test the
// result each time, and the pointer may change between calls.
TClientDataSet* TAdjPriceInvArtCDSFrame::EstToRealOppTransCDS() const {
  TClientDataSet* lines = const_cast<TAdjPriceInvArtCDSFrame*>(this)->InHandTransesCDS();
  if (!lines || !lines->Active())
    return nullptr;
  auto* f = dynamic_cast<TDataSetField*>(lines->FindField(QStringLiteral("EstToRealOppTransDS")));
  return f ? f->NestedDataSet() : nullptr;
}

void TAdjPriceInvArtCDSFrame::DoCreate() {
  TBaseInvArtCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  DisableRefTakenLineCtrls(this, RequireAdjPriceInvArtsDD().dsd_InHandTranses);
  for (TMenuItem* m : {mi_ImportMatSet, mi_AddMultiMat})
    if (m)
      m->SetVisible(false);
}

void TAdjPriceInvArtCDSFrame::HookClassDataSets() {
  TClientDataSet* estToReal = EstToRealOppTransCDS();
  if (!estToReal || estToReal == hookedEstToReal_)
    return;
  // The remembered pointer is only compared, not dereferenced. Repeated calls for the same set
  // return early, and a newly created nested set gets its handlers.
  hookedEstToReal_ = estToReal;
  estToReal->BeforeInsert = [this](TDataSet* d) { EstToRealOppTransCDSBeforeInsert(d); };
  estToReal->BeforeDelete = [this](TDataSet* d) { EstToRealOppTransCDSBeforeDelete(d); };
}

void TAdjPriceInvArtCDSFrame::SetDataSetsReadOnly(bool readOnly) {
  TBaseInvArtCDSFrame::SetDataSetsReadOnly(readOnly);
  // The cast gives null both for no set and for a set of another class, so one test covers the two
  // cases.
  if (auto* estToReal = dynamic_cast<TOrvaCDS*>(EstToRealOppTransCDS()))
    estToReal->ReadOnly = readOnly;
}

void TAdjPriceInvArtCDSFrame::CheckDataSetsBrowseMode() {
  TBaseInvArtCDSFrame::CheckDataSetsBrowseMode();
  if (TClientDataSet* estToReal = EstToRealOppTransCDS(); estToReal && estToReal->Active())
    estToReal->CheckBrowseMode();
}

bool TAdjPriceInvArtCDSFrame::HasNoPendingChanges() {
  if (!TBaseInvArtCDSFrame::HasNoPendingChanges())
    return false;
  TClientDataSet* estToReal = EstToRealOppTransCDS();
  // A missing or closed counterparty counts as unchanged; the base's answer then stands.
  return !(estToReal && estToReal->Active() && estToReal->ChangeCount() > 0);
}

void TAdjPriceInvArtCDSFrame::RefreshDisplayFields() {
  TBaseInvArtCDSFrame::RefreshDisplayFields();
  // Resync waits for browse state so that a row being edited is not disturbed, and an empty set
  // has nothing to show again.
  if (TClientDataSet* estToReal = EstToRealOppTransCDS();
      estToReal && estToReal->Active() && !estToReal->IsEmpty() && estToReal->State() == TDataSetState::dsBrowse)
    estToReal->Resync();
}

void TAdjPriceInvArtCDSFrame::EstToRealOppTransCDSBeforeInsert(TDataSet*) { Abort(); }

void TAdjPriceInvArtCDSFrame::EstToRealOppTransCDSBeforeDelete(TDataSet*) { Abort(); }

void RegisterAdjPriceInvArtFrame() {
  RegisterInvArtFrameClass(AdjPriceInvArtClass, TInvArtFrameClass{&TAdjPriceInvArtCDSFrame::StaticClassInfo(),
                                                                  &TAdjPriceInvArtCDSFrame::CreateByClass});
}
