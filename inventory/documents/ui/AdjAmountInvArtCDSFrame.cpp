#include "inventory/documents/ui/AdjAmountInvArtCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/AdjAmountInvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"

VIVUR_DEFINE_CLASS(TAdjAmountInvArtCDSFrame, TBaseInvArtCDSFrame, nullptr,
                   [](TClassBuilder<TAdjAmountInvArtCDSFrame>&) {})

TAdjAmountInvArtCDSFrame::TAdjAmountInvArtCDSFrame()
    : TBaseInvArtCDSFrame(CreateParams(), RequireAdjAmountInvArtsDD().dsd_FreeOppTranses) {}

std::unique_ptr<TBaseInvArtParams> TAdjAmountInvArtCDSFrame::CreateParams() {
  const auto& dm = RequireAdjAmountInvArtsDD();
  return MakeClassSheetParams(
      dm.dd_InvArts, dm.dsd_InHandTranses,
      {AdjAmountInvArtFormKind, AdjAmountInvArtDlgFormKind, AdjAmountInvTransDlgFormKind},
      {AdjAmountInvArtNFFormKind, AdjAmountInvArtNFDlgFormKind, AdjAmountInvTransNFDlgFormKind});
}

TBaseInvArtCDSFrame* TAdjAmountInvArtCDSFrame::CreateByClass() { return Create<TAdjAmountInvArtCDSFrame>(); }

QStringList TAdjAmountInvArtCDSFrame::DfmResources() const {
  return TBaseInvArtCDSFrame::DfmResources() << InvArtFormText("TAdjAmountInvArtCDSFrame");
}

void TAdjAmountInvArtCDSFrame::AfterConstruction() {
  TBaseInvArtCDSFrame::AfterConstruction();
  SetCaption(u8(SAdjAmountInvArtCaption));
  if (DesignInstance)
    return;
  TAdjAmountInvArtsDD_DM& dm = RequireAdjAmountInvArtsDD();
  DedOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_DedOppTrans);
  InDevTransDSD = DynCDS->GetDataSetDef(dm.dsd_InDevTrans);
  OutDevTransDSD = DynCDS->GetDataSetDef(dm.dsd_OutDevTrans);
  GenOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_GenOppTrans);
}

void TAdjAmountInvArtCDSFrame::DoCreate() {
  TBaseInvArtCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  DisableRefTakenLineCtrls(this, RequireAdjAmountInvArtsDD().dsd_InHandTranses);
}

int TAdjAmountInvArtCDSFrame::GetPriceRefTransKind(TDataSet* dataSet) {
  TField* f = SheetField(dataSet, "itr_PriceRefTransKind");
  return f && !f->IsNull() ? f->AsInteger() : -1;
}

void RegisterAdjAmountInvArtFrame() {
  RegisterInvArtFrameClass(AdjAmountInvArtClass, TInvArtFrameClass{&TAdjAmountInvArtCDSFrame::StaticClassInfo(),
                                                                   &TAdjAmountInvArtCDSFrame::CreateByClass});
}
