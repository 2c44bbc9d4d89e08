/*
 * Adapts the shared sheet definitions to issue sheets. AfterConstruction sets the provider options
 * and header caption, ShapeLines adjusts the line fields, and LineBatchParams limits the batches
 * offered for a line. The first instance made is reachable through RequireExtInvArtsDD, which
 * throws until the registered factory has created one.
 */
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"

#include <mutex>

TExtInvArtsDD_DM* ExtInvArtsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TExtInvArtsDD_DM, TInvArtKindDD_DM, nullptr, [](TClassBuilder<TExtInvArtsDD_DM>&) {})

namespace {

TInvArtKindSetup extSetup() {
  return TInvArtKindSetup{ExtInvArtsDDId, u8(SExtInvArtCaption), TSheetCenter::WithAddressAndDelivery, true, true};
}

}  // namespace

TExtInvArtsDD_DM::TExtInvArtsDD_DM(TComponent* owner) : TInvArtKindDD_DM(owner, extSetup()) {
  // The name the forms' references to its definitions give.
  SetName(QStringLiteral("ExtInvArtsDD_DM"));
  // A further instance leaves the pointer alone, and the destructor clears it only when it points
  // to the instance being destroyed.
  if (!ExtInvArtsDD_DM)
    ExtInvArtsDD_DM = this;
}

TExtInvArtsDD_DM::~TExtInvArtsDD_DM() {
  if (ExtInvArtsDD_DM == this)
    ExtInvArtsDD_DM = nullptr;
}

void TExtInvArtsDD_DM::AfterConstruction() {
  TInvArtKindDD_DM::AfterConstruction();
  dd_InvArts->ProviderOptions = poCascadeDeletes | poCascadeUpdates | poNoReset | poPropogateChanges | poIncFieldProps;
  dd_InvArts->SendProviderOptions = true;
  dsd_InvArts->Desc = u8(SExtInvArtHeaderCaption);
}

// The batches a line of an issue may take: those with a remainder (filter
// 2) in the line's warehouse, the line's own request reservation aside.
void TExtInvArtsDD_DM::LineBatchParams(TDataSet* line, TBatchParams& p) {
  TInvArtKindDD_DM::LineBatchParams(line, p);
  // These follow the inherited call so that they override what it set. Reservations count in the
  // remainder, except the one of the request line this line delivers; otherwise its own
  // reservation could hide the batch it is meant to take.
  p.States = bsHasRem;
  p.UseResInState = true;
  p.StockKey = SheetFieldInt(line, "itr_StockKey");
  p.ExcludedPreTransKey = SheetFieldInt(line, "itr_InvPreTransKey");
}

void TExtInvArtsDD_DM::ShapeLines(TDataSetDef* lines) {
  BindBatchEvents(lines);
  TDDField* estimated = SheetDefField(lines, "itr_EstimatedPrice");
  estimated->Visible = false;
  // Both lists are emptied together because they run in parallel; the real price, value 0, is then
  // the only choice left.
  estimated->PickList()->Clear();
  estimated->ValueList()->Clear();
  estimated->AddPickItem(0, u8(SRealPrice));
  SheetDefField(lines, "itr_InvPreTransReserved")->AlwaysUsed = true;
}

TExtInvArtsDD_DM& RequireExtInvArtsDD() {
  if (!ExtInvArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TExtInvArtsDD_DM is not made"));
  return *ExtInvArtsDD_DM;
}

void RegisterExtInvArtsDDModule() {
  static std::once_flag once;
  // Later calls do nothing, so the factory cannot be registered twice.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TExtInvArtsDD_DM>(owner); });
  });
}
