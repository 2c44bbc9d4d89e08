/*
 * Adapts the general sheet definitions to opening sheets. The base class gets its settings from
 * openningSetup, and the overrides then change the header, the line fields and the batch choice.
 * The header keeps its shared warehouse check behind one of its own, and fields that have no use
 * on these lines are hidden. One instance is reachable through a global pointer, set by the
 * constructor and cleared by the destructor.
 */
#include "inventory/documents/ui/OpenningInvArtsDD_DM.h"

#include "client/AccHU.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"

#include <mutex>

TOpenningInvArtsDD_DM* OpenningInvArtsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TOpenningInvArtsDD_DM, TInvArtKindDD_DM, nullptr, [](TClassBuilder<TOpenningInvArtsDD_DM>& b) {
  b.Method("st_KeyValidate", &TOpenningInvArtsDD_DM::st_KeyValidate);
})

namespace {

TInvArtKindSetup openningSetup() {
  return TInvArtKindSetup{OpenningInvArtsDDId, u8(SOpenningInvArtCaption), TSheetCenter::Hidden, false, false};
}

// Every line takes the sheet's warehouse and has no centre, request or
// price reference.
constexpr const char* kOpenningHidden[] = {"itr_OppKind",
                                           "itr_InvCenterCode",
                                           "itr_InvCenterName",
                                           "itr_InvCenterOName",
                                           "itr_InvPreTransSeriesNum",
                                           "itr_InvPreTransReserved",
                                           "itr_InvPreTransDate",
                                           "itr_InvPreTransAmount",
                                           "itr_PriceRefSeriesNum",
                                           "itr_PriceRefDate",
                                           "itr_PriceRefArtNum",
                                           "itr_PriceRefArtNumInDept",
                                           "itr_PriceRefTransKind",
                                           "itr_StockCode",
                                           "itr_StockName",
                                           "itr_StockOName",
                                           "itr_StockLUName"};

}  // namespace

TOpenningInvArtsDD_DM::TOpenningInvArtsDD_DM(TComponent* owner) : TInvArtKindDD_DM(owner, openningSetup()) {
  // The name the forms' references to its definitions give.
  SetName(QStringLiteral("OpenningInvArtsDD_DM"));
  // The first instance keeps the global pointer; a later one does not replace it, and the
  // destructor clears it only for the instance it points to.
  if (!OpenningInvArtsDD_DM)
    OpenningInvArtsDD_DM = this;
}

TOpenningInvArtsDD_DM::~TOpenningInvArtsDD_DM() {
  if (OpenningInvArtsDD_DM == this)
    OpenningInvArtsDD_DM = nullptr;
}

void TOpenningInvArtsDD_DM::AfterConstruction() {
  TInvArtKindDD_DM::AfterConstruction();
  // Assigns the whole option set, so options the base class gave this dataset are not kept unless
  // listed here.
  dd_InvArts->ProviderOptions = poCascadeDeletes | poCascadeUpdates | poNoReset | poPropogateChanges | poIncFieldProps;
  dd_InvArts->SendProviderOptions = true;
  dsd_InvArts->Desc = u8(SOpenningInvArtHeaderCaption);
  TDDField* stock = SheetDefField(dsd_InvArts, "iart_StockKey");
  // The handler is copied first because Bind replaces it. The own check runs before the shared
  // one, so if it raises, the shared handler is not reached.
  auto shared = stock->OnValidate;
  stock->OnValidate.Bind(
      [this, shared](TField* f) {
        st_KeyValidate(f);
        if (shared)
          shared(f);
      },
      QStringLiteral("st_KeyValidate"));
}

void TOpenningInvArtsDD_DM::ShapeLines(TDataSetDef* lines) {
  BindBatchEvents(lines);
  TDDField* estimated = SheetDefField(lines, "itr_EstimatedPrice");
  estimated->Visible = false;
  // Texts and values are separate lists, so both are emptied before the single remaining choice is
  // added; clearing one alone would leave them out of step.
  estimated->PickList()->Clear();
  estimated->ValueList()->Clear();
  estimated->AddPickItem(0, QString::fromUtf8("واقعي"));
  TDDField* kind = SheetDefField(lines, "itr_TransKind");
  kind->Visible = false;
  kind->PickList()->Clear();
  kind->ValueList()->Clear();
  // The line kind is likewise reduced to one value, 37, with its text taken from the common kind
  // names.
  kind->AddPickItem(37, InvArtKindName(37, true));
  SheetDefField(lines, "itr_Price")->RangeInf()->RangeCtrl = drcMin;
  for (const char* name : kOpenningHidden)
    if (TDDField* f = lines->FindField(QString::fromLatin1(name)))
      f->Visible = false;
}

// Any batch of the goods item, new or with a remainder, in any warehouse.
void TOpenningInvArtsDD_DM::LineBatchParams(TDataSet* line, TBatchParams& p) {
  // The base fills the parameters first; called later, it could overwrite the two values set here.
  TInvArtKindDD_DM::LineBatchParams(line, p);
  p.States = bsNew | bsHasRem;
  p.StockKey = 0;
}

void TOpenningInvArtsDD_DM::st_KeyValidate(TField* Sender) { SheetRefuseStockChangeWithLines(Sender); }

TOpenningInvArtsDD_DM& RequireOpenningInvArtsDD() {
  // For callers that cannot work without the definitions: a clear error instead of a null pointer.
  if (!OpenningInvArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TOpenningInvArtsDD_DM is not made"));
  return *OpenningInvArtsDD_DM;
}

void RegisterOpenningInvArtsDDModule() {
  static std::once_flag once;
  // Repeated calls register the module only once, also when they come from several threads.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TOpenningInvArtsDD_DM>(owner); });
  });
}
