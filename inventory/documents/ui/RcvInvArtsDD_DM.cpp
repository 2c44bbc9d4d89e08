/*
 * Defines the datasets of receipt sheets and keeps each line's price consistent with its price
 * parts. The shared sheet-kind base builds the common definitions; this module adds a nested
 * price-parts dataset under the goods lines and chains its own validators after the shared ones.
 * An edit of a part or of the net price flows up into the line price, and an edit of the line
 * price flows down into the net price. The flag pricing_ stops one direction from setting off the
 * other. A change of the line's kind drops or disables the parts through the open receipt editor.
 */
#include "inventory/documents/ui/RcvInvArtsDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/RcvInvArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"

#include <mutex>

TRcvInvArtsDD_DM* RcvInvArtsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TRcvInvArtsDD_DM, TInvArtKindDD_DM, nullptr, [](TClassBuilder<TRcvInvArtsDD_DM>& b) {
  using M = TRcvInvArtsDD_DM;
  b.Method("itr_TransKindValidate", &M::itr_TransKindValidate);
  b.Method("itrpp_PricePartValidate", &M::itrpp_PricePartValidate);
  b.Method("itr_PriceValidate", &M::itr_PriceValidate);
})

namespace {

// The parts that raise the price. The discount is left out because it is subtracted, and callers
// handle it separately.
constexpr const char* kPriceParts[] = {"itrpp_Transport", "itrpp_Release", "itrpp_Custom", "itrpp_Other"};

Currency rcvMoney(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// The side costs less the discount of a parts row.
Currency rcvPartsSum(TDataSet* parts) {
  Currency sum;
  for (const char* name : kPriceParts)
    sum += rcvMoney(parts, name);
  // Transport 50, release 30, customs 20 and a discount of 40 give 60. A discount larger than the
  // costs makes the sum negative.
  return sum - rcvMoney(parts, "itrpp_Discount");
}

// Goes from the nested parts dataset up to the line that holds it. Null when the dataset is not
// nested, in which case the part validator does nothing.
TDataSet* rcvLineOf(TDataSet* parts) {
  auto* cds = dynamic_cast<TClientDataSet*>(parts);
  return cds && cds->DataSetField() ? cds->DataSetField()->DataSet() : nullptr;
}

TClientDataSet* rcvPartsOf(TDataSet* line) {
  auto* f = line ? dynamic_cast<TDataSetField*>(line->FindField(QString::fromLatin1(SPricePartsDS))) : nullptr;
  return f ? f->NestedDataSet() : nullptr;
}

void rcvEdit(TDataSet* ds) {
  // A dataset already in edit or insert is left as it is, so the user's open changes go on.
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
}

TDDField* rcvAddField(TDataSetDef* def, const char* name, const char* desc, TDDFieldDataType type) {
  TDDField* f = def->Fields()->Add();
  f->FieldName = QString::fromLatin1(name);
  f->Desc = QString::fromUtf8(desc);
  f->SetDataType(type);
  // Money fields hold 19 digits, four of them decimals.
  if (type == dftCurrency) {
    f->Size = 4;
    f->Precision = 19;
    f->SetUnitRelation(urMainCurrBased);
  }
  return f;
}

TInvArtKindSetup rcvSetup() {
  return TInvArtKindSetup{RcvInvArtsDDId, u8(SRcvInvArtCaption), TSheetCenter::WithAddressAndDelivery, true, true};
}

}  // namespace

// The inverse of the sum in itrpp_PricePartValidate. A price of 1000 with parts summing to 60
// gives a net of 940, and 940 plus 60 gives 1000 again.
Currency PricePartsNet(Currency price, TDataSet* parts) { return price - rcvPartsSum(parts); }

// The net price is not looked at: with all costs and the discount at zero it only repeats the line
// price, so such a row carries nothing of its own.
bool PricePartsEmpty(TDataSet* parts) {
  if (!parts || parts->IsEmpty())
    return true;
  for (const char* name : kPriceParts)
    if (rcvMoney(parts, name).raw() != 0)
      return false;
  return rcvMoney(parts, "itrpp_Discount").raw() == 0;
}

TRcvInvArtsDD_DM::TRcvInvArtsDD_DM(TComponent* owner) : TInvArtKindDD_DM(owner, rcvSetup()) {
  // The name the forms' references to its definitions give.
  SetName(QStringLiteral("RcvInvArtsDD_DM"));
  // Only the first instance becomes the global one, and the destructor clears the pointer only for
  // that instance, so a second module cannot disturb it.
  if (!RcvInvArtsDD_DM)
    RcvInvArtsDD_DM = this;
}

TRcvInvArtsDD_DM::~TRcvInvArtsDD_DM() {
  if (RcvInvArtsDD_DM == this)
    RcvInvArtsDD_DM = nullptr;
}

void TRcvInvArtsDD_DM::AfterConstruction() {
  TInvArtKindDD_DM::AfterConstruction();
  dd_InvArts->ProviderOptions = poCascadeDeletes | poCascadeUpdates | poNoReset | poPropogateChanges | poIncFieldProps;
  dd_InvArts->SendProviderOptions = true;
  dsd_InvArts->Desc = u8(SRcvInvArtHeaderCaption);
  // Comes after the base's work because the parts definition takes dsd_InHandTranses as its
  // master.
  buildPriceParts();
}

void TRcvInvArtsDD_DM::buildPriceParts() {
  auto* def = Create<TDataSetDef>(this);
  def->SetName(QStringLiteral("dsd_InvTransPriceParts"));
  def->Desc = QString::fromUtf8("اجزاء بهاي وارده");
  // rcvPartsOf and the editor's InvTransPricePartsCDS find the nested dataset by this same name,
  // so the constant must stay shared.
  def->DSName = QString::fromLatin1(SPricePartsDS);
  def->TableName = QStringLiteral("_InvTransPriceParts");
  // Linked to its line by itrpp_InvTransKey (below): the read takes the
  // automatic master condition, without which every line read every row.
  def->Tag = 65536;
  TDSDJoinTable* jt = def->JoinTables()->Add();
  jt->TableName = QStringLiteral("_InvTranses");
  jt->JoinExp = QStringLiteral("itrpp_InvTransKey = itr_Key");
  // The join is always made, because the net price below is computed from itr_Price, which lives
  // in the lines' table.
  jt->AlwaysJoint = true;
  def->SetMasterDataSetDef(dsd_InHandTranses);
  TDDField* key = rcvAddField(def, "itrpp_Key", "كليد اجزاء بها", dftInteger);
  key->AlwaysUsed = true;
  key->Visible = false;
  key->SetAutoGenerateValue(TAutoRefreshFlag::arDefault);
  TDDField* line = rcvAddField(def, "itrpp_InvTransKey", "كليد رخداد", dftInteger);
  line->AlwaysUsed = true;
  line->Visible = false;
  line->SetRequired(true);
  line->MasterFieldName = QStringLiteral("itr_Key");
  const std::pair<const char*, const char*> parts[] = {{"itrpp_Transport", "هزينه حمل"},
                                                       {"itrpp_Release", "هزينه ترخيص"},
                                                       {"itrpp_Custom", "هزينههاي گمركي"},
                                                       {"itrpp_Other", "ساير هزينهها"},
                                                       {"itrpp_Discount", "تخفيف"}};
  // One handler serves the four costs, the discount and the net price, since a change in any of
  // them leads to the same new line price.
  const auto onPart = [this](TField* f) { itrpp_PricePartValidate(f); };
  for (const auto& [name, desc] : parts) {
    TDDField* f = rcvAddField(def, name, desc, dftCurrency);
    f->AlwaysUsed = true;
    f->SetRequired(true);
    f->RangeInf()->RangeCtrl = drcMin;
    f->OnValidate.Bind(onPart, QStringLiteral("itrpp_PricePartValidate"));
  }
  // The net price: the server's difference, typed on the client only.
  TDDField* net = rcvAddField(def, "itrpp_FactorPrice", "بهاي خالص كالا", dftCurrency);
  // Must stay the same formula as PricePartsNet, with the discount added back; otherwise the net
  // would change between typing and reloading.
  net->SQLExpr =
      QStringLiteral("itr_Price - itrpp_Transport - itrpp_Release - itrpp_Custom - itrpp_Other + itrpp_Discount");
  net->SetJoinTableName(QStringLiteral("_InvTranses"));
  net->AlwaysUsed = true;
  // A computed column has nothing to store, so it takes no part in updates.
  net->ProviderFlags = 0;
  net->OnValidate.Bind(onPart, QStringLiteral("itrpp_PricePartValidate"));
  dsd_InvTransPriceParts = def;
}

void TRcvInvArtsDD_DM::ShapeLines(TDataSetDef* lines) {
  BindBatchEvents(lines);
  TDDField* kind = SheetDefField(lines, "itr_TransKind");
  {
    // The shared handler is copied before Bind replaces it, and the new one calls it first.
    // Without the copy the common checks on the kind would be lost.
    auto shared = kind->OnValidate;
    kind->OnValidate.Bind(
        [this, shared](TField* f) {
          if (shared)
            shared(f);
          itr_TransKindValidate(f);
        },
        QStringLiteral("itr_TransKindValidate"));
    auto decided = kind->OnDecideByValue;
    kind->OnDecideByValue.Bind(
        [this, decided](TDDField* d, TClientDataSet* ds, TField* f, bool changed) {
          if (decided)
            decided(d, ds, f, changed);
          itr_TransKindDecideByValue(d, ds, f, changed);
        },
        QStringLiteral("itr_TransKindDecideByValue"));
  }
  TDDField* price = SheetDefField(lines, "itr_Price");
  {
    // Chained like the kind's handler, so the net price is adjusted only after the shared price
    // check has let the value through.
    auto shared = price->OnValidate;
    price->OnValidate.Bind(
        [this, shared](TField* f) {
          if (shared)
            shared(f);
          itr_PriceValidate(f);
        },
        QStringLiteral("itr_PriceValidate"));
    price->RangeInf()->RangeCtrl = drcMin;
  }
  TDDField* estimated = SheetDefField(lines, "itr_EstimatedPrice");
  // Both lists are emptied first, so the two choices added here are the only ones: 0 for a real
  // price and -1 for an estimated one.
  estimated->PickList()->Clear();
  estimated->ValueList()->Clear();
  estimated->AddPickItem(0, QString::fromUtf8("واقعي"));
  estimated->AddPickItem(-1, u8(SEstimatedPrice));
  SheetDefField(lines, "itr_InvPreTransReserved")->AlwaysUsed = true;
  for (const char* name : {"itr_InvQrtTransSeriesNum", "itr_InvQrtTransDate", "itr_InvQrtTransAmount"})
    if (TDDField* f = lines->FindField(QString::fromLatin1(name)))
      f->UsageCtrl = ducFree;
}

// New batches and batches with a remainder in any warehouse.
void TRcvInvArtsDD_DM::LineBatchParams(TDataSet* line, TBatchParams& p) {
  // The base fills in the parameters first; the two values below then override it, so the order
  // matters.
  TInvArtKindDD_DM::LineBatchParams(line, p);
  p.States = bsNew | bsHasRem;
  p.StockKey = 0;
}

void TRcvInvArtsDD_DM::itr_TransKindValidate(TField* Sender) {
  // No question is asked here, so parts the new kind cannot take are dropped at once. Lines shown
  // outside a receipt editor are left alone.
  if (auto* editor = dynamic_cast<TRcvInvArtCDSFrame*>(SheetEditorOf(Sender)))
    editor->CheckPriceParts(false);
}

void TRcvInvArtsDD_DM::itr_TransKindDecideByValue(TDDField*, TClientDataSet*, TField* AField, bool) {
  auto* editor = dynamic_cast<TRcvInvArtCDSFrame*>(SheetEditorOf(AField));
  if (!editor || !editor->PricePartsDSD)
    return;
  // A null kind becomes -1, which lies outside the range and keeps the fields enabled. Kinds 18 to
  // 23 disable them, while 17 and 24 do not.
  const int kind = AField->IsNull() ? -1 : AField->AsInteger();
  const bool enabled = !(kind >= 18 && kind <= 23);
  TDDFields* fields = editor->PricePartsDSD->Fields();
  for (int i = 0; i < fields->Count(); ++i)
    editor->DynCDS->EnableFieldCtrls(fields->GetItem(i)->FieldName, enabled, editor->PricePartsDSD, true);
}

void TRcvInvArtsDD_DM::itrpp_PricePartValidate(TField* Sender) {
  // Set while the module itself writes a price or the editor fills a new parts row; reacting then
  // would overwrite values halfway through.
  if (pricing_)
    return;
  TDataSet* parts = Sender->DataSet();
  TDataSet* line = rcvLineOf(parts);
  if (!line)
    return;
  TSheetFlag flag(pricing_);
  TBaseInvArtCDSFrame* editor = SheetEditorOf(Sender);
  TField* net = SheetField(parts, "itrpp_FactorPrice");
  TField* price = SheetField(line, "itr_Price");
  if (!net || !price)
    return;
  // While lines are copied the line price is the given value, so the net is derived from it and
  // the line is not touched.
  if (editor && editor->CopyingLines) {
    net->SetAsCurrency(PricePartsNet(rcvMoney(line, "itr_Price"), parts));
    return;
  }
  rcvEdit(line);
  // The net is kept and the line price follows. With a net of 940 and parts summing to 60 the
  // price is 1000; raising transport by 10 makes it 1010.
  price->SetAsCurrency(rcvMoney(parts, "itrpp_FactorPrice") + rcvPartsSum(parts));
}

void TRcvInvArtsDD_DM::itr_PriceValidate(TField* Sender) {
  if (pricing_)
    return;
  TClientDataSet* parts = rcvPartsOf(Sender->DataSet());
  if (!parts || !parts->Active() || parts->IsEmpty())
    return;
  TField* net = SheetField(parts, "itrpp_FactorPrice");
  // A null net means it was never given, so a new line price does not fill it in.
  if (!net || net->IsNull())
    return;
  // Without the flag, writing the net would call itrpp_PricePartValidate, which would write the
  // line price again from inside its own validation.
  TSheetFlag flag(pricing_);
  rcvEdit(parts);
  // The parts are kept and the net takes the whole difference: with parts of 60, a price changed
  // from 1000 to 1200 moves the net from 940 to 1140. A cleared price counts as zero and gives
  // -60, which the editor refuses when the parts row is posted.
  net->SetAsCurrency(PricePartsNet(Sender->IsNull() ? Currency() : Sender->AsCurrency(), parts));
}

TRcvInvArtsDD_DM& RequireRcvInvArtsDD() {
  if (!RcvInvArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TRcvInvArtsDD_DM is not made"));
  return *RcvInvArtsDD_DM;
}

void RegisterRcvInvArtsDDModule() {
  static std::once_flag once;
  // Repeated calls register the factory once, so the module is not listed twice.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TRcvInvArtsDD_DM>(owner); });
  });
}
