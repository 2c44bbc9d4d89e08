/*
 * Shapes the goods lines of price correction sheets so that a change goes in through a dialog and
 * shows up split into an increase and a decrease. ShapeLines gives the price and both side columns
 * one click handler; it runs the dialog and writes itr_Price, whose validation then fills the side
 * columns. The kind field's handler switches the counterparty's controls on or off in the editor
 * that owns the field. The constructor publishes the instance in a global, which
 * RequireAdjPriceInvArtsDD() hands to the rest of the program.
 */
#include "inventory/documents/ui/AdjPriceInvArtsDD_DM.h"

#include "client/AccHU.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/AdjPriceDlg.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"

#include <mutex>

TAdjPriceInvArtsDD_DM* AdjPriceInvArtsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TAdjPriceInvArtsDD_DM, TInvArtKindDD_DM, nullptr, [](TClassBuilder<TAdjPriceInvArtsDD_DM>& b) {
  using M = TAdjPriceInvArtsDD_DM;
  // These strings are the same handler names that apDialogButton and ShapeLines pass when they
  // bind, so a renamed method has to be changed in both places.
  b.Method("itr_PriceEditBtnClick", &M::itr_PriceEditBtnClick);
  b.Method("itr_PriceValidate", &M::itr_PriceValidate);
  b.Method("itr_TransKindDecideByValue", &M::itr_TransKindDecideByValue);
})

namespace {

// The tag of monetary definitions and fields, which the reports hide from a
// user without the facility of amounts.
constexpr int kApMonetaryTag = 65536;
// The description rules of an estimated-to-actual line's counterparty
// (TBaseInvArtCDSFrame::GetDescTemplates).
constexpr int kEstToRealDescKind = 6;

TInvArtKindSetup apSetup() {
  return TInvArtKindSetup{AdjPriceInvArtsDDId, u8(SAdjPriceInvArtCaption), TSheetCenter::WithAddress, false, false};
}

constexpr const char* kApShown[] = {"itr_DiffRefSeriesNum", "itr_DiffRefDate", "itr_DiffRefArtNum",
                                    "itr_DiffRefArtNumInDept", "itr_DiffRefTransKind"};
constexpr const char* kApHidden[] = {"itr_StockLUName",
                                     "itr_InvPreTransSeriesNum",
                                     "itr_InvPreTransReserved",
                                     "itr_InvPreTransDate",
                                     "itr_InvPreTransAmount",
                                     "itr_PriceRefSeriesNum",
                                     "itr_PriceRefDate",
                                     "itr_PriceRefArtNum",
                                     "itr_PriceRefArtNumInDept",
                                     "itr_PriceRefTransKind",
                                     "itr_MinorUnit",
                                     "itr_MinorUnitCode",
                                     "itr_MinorUnitName",
                                     "itr_MinorUnitOName",
                                     "itr_MinorUnitAbbrev",
                                     "itr_MinorAmount",
                                     "itr_Amount",
                                     "itr_Fee",
                                     "itr_EstimatedPrice"};

// The increase or the decrease of the reference's price: the part of the
// signed change on its side, the server's split of the stored change, which
// the price's validation keeps in step. Kinds 43, 48 and 51 carry the
// reference's own sign, the others a positive change for a decrease.
TDDField* apSideField(TDataSetDef* lines, const char* name, const char* desc, const char* expr) {
  // The expression is computed in the query. The join named next belongs to the reference line,
  // whose price the expressions compare with for kinds 43, 48 and 51.
  TDDField* f = TInvArtKindDD_DM::AddComputedMoneyField(lines, name, desc, expr);
  f->SetJoinTableName(QStringLiteral("_PriceRefTransesArts"));
  f->SetUnitRelation(urMainCurrBased);
  f->Tag = kApMonetaryTag;
  return f;
}

// Only the price dialog enters the change.
void apDialogButton(TDDField* f, const std::function<void(TObject*)>& click) {
  TInvArtKindDD_DM::DialogOnlyField(f, u8(SAdjPriceBtnText), click, "itr_PriceEditBtnClick");
}

}  // namespace

TAdjPriceInvArtsDD_DM::TAdjPriceInvArtsDD_DM(TComponent* owner) : TInvArtKindDD_DM(owner, apSetup()) {
  // The name the forms' references to its definitions give.
  SetName(QStringLiteral("AdjPriceInvArtsDD_DM"));
  // The first instance made is the published one; a later instance leaves the global alone, and
  // the destructor clears it only for the instance it points to.
  if (!AdjPriceInvArtsDD_DM)
    AdjPriceInvArtsDD_DM = this;
}

TAdjPriceInvArtsDD_DM::~TAdjPriceInvArtsDD_DM() {
  if (AdjPriceInvArtsDD_DM == this)
    AdjPriceInvArtsDD_DM = nullptr;
}

void TAdjPriceInvArtsDD_DM::AfterConstruction() {
  // The definitions adjusted below are the base's own, so its step has to run first.
  TInvArtKindDD_DM::AfterConstruction();
  dd_InvArts->ProviderOptions = poCascadeDeletes | poCascadeUpdates | poNoReset | poPropogateChanges | poIncFieldProps;
  dd_InvArts->SendProviderOptions = true;
  dsd_InvArts->Desc = u8(SAdjPriceInvArtHeaderCaption);
  // The estimated-to-actual line's counterparty, read-only as the posting
  // writes it, hung on the line like the dedicated counterparty.
  TInvArtsDD_DM& t = RequireInvArtsDD();
  // The filter ties the rows to the current line by key: a line with tr_Key 120 gets the rows of
  // kind 5 whose tr_OppTransKey is 120.
  dsd_EstToRealOppTrans =
      addDef("dsd_EstToRealOppTrans", "EstToRealOppTransDS", "_Transes",
             "(tr_OppTransKey = :tr_Key) and (tr_InvKind = 5)", dsd_InHandTranses, "dsd_ReadOnlyTransTmpl", true);
  dsd_EstToRealOppTrans->Desc = QString::fromUtf8("برگشت معلق خريد");
  MergeTemplate(dsd_EstToRealOppTrans, t.dsd_ReadOnlyTransTmpl);
  // The master fields repeat the link of the filter above on the client side, so a nested row
  // takes its keys from its line. They are set after the template is merged, on the merged
  // definition.
  SheetDefField(dsd_EstToRealOppTrans, "tr_OppTransKey")->MasterFieldName = QStringLiteral("tr_Key");
  SheetDefField(dsd_EstToRealOppTrans, "tr_ArtKey")->MasterFieldName = QStringLiteral("tr_ArtKey");
  t.SetDescKind(SheetDefField(dsd_EstToRealOppTrans, "tr_Desc"), kEstToRealDescKind);
}

// Works through the batch fields, the kind list, the price with its side columns, and last the
// visible columns. Where a field may already have a handler that must go on working, the new one
// wraps it; where the handler makes no sense here, it is cleared.
void TAdjPriceInvArtsDD_DM::ShapeLines(TDataSetDef* lines) {
  // The batch comes from the reference: its key is checked, its code and
  // the estimated mark are plain edits.
  SheetDefField(lines, "itr_InvBatchKey")
      ->OnValidate.Bind([this](TField* f) { itr_BatchKeyValidate(f); }, QStringLiteral("itr_BatchKeyValidate"));
  for (const char* name : {"itr_InvBatchCode", "itr_EstimatedPrice"}) {
    TDDField* f = SheetDefField(lines, name);
    f->SetEditStyle(desSimple);
    f->OnEditBtnClick.Clear();
  }
  TDDField* kind = SheetDefField(lines, "itr_TransKind");
  // Emptied first, so that the pick list ends up with just the four kinds added below.
  kind->PickList()->Clear();
  kind->ValueList()->Clear();
  for (int k : {40, 41, 42, 43})
    kind->AddPickItem(k, InvArtKindName(k, true));
  {
    // The copy has to be taken before Bind replaces the handler, or the sheets' own reaction to
    // the kind would be lost. The lambda keeps it by value, and it may be empty.
    auto shared = kind->OnDecideByValue;
    kind->OnDecideByValue.Bind(
        [this, shared](TDDField* d, TClientDataSet* ds, TField* f, bool changed) {
          if (shared)
            shared(d, ds, f, changed);
          itr_TransKindDecideByValue(d, ds, f, changed);
        },
        QStringLiteral("itr_TransKindDecideByValue"));
  }

  // One handler serves the price and both side columns. It holds this, so the definitions must not
  // fire it after the module is gone.
  const auto click = [this](TObject* s) { itr_PriceEditBtnClick(s); };
  TDDField* price = SheetDefField(lines, "itr_Price");
  apDialogButton(price, click);
  {
    // Wrapped like the kind's handler. The shared check runs first: if it raises, the split is not
    // made and the side columns keep their former values.
    auto shared = price->OnValidate;
    price->OnValidate.Bind(
        [this, shared](TField* f) {
          if (shared)
            shared(f);
          itr_PriceValidate(f);
        },
        QStringLiteral("itr_PriceValidate"));
  }
  // For kind 40 a stored -500 gives an increase of 500 and a stored 500 gives 0. For kind 43 the
  // signs are compared: -300 against a reference price of 1000 gives 300, while 300 gives 0. If
  // either price is null, the comparison is not true and the result is 0.
  TDDField* inc = apSideField(
      lines, "itr_IncPrice", "افزايش بهاي مرجع",
      "(case when itr_TransKind in (43, 48, 51) then (case when Sign(itr_Price) <> Sign(itr_PriceRefPrice) then "
      "Abs(itr_Price) else cast(0 as money) end) else (case when itr_Price < 0 then -itr_Price else cast(0 as money) "
      "end) end)");
  // The mirror of the increase: for kind 40 a stored 500 gives 500 and -500 gives 0; for kind 43 a
  // change of 300 against a reference price of 1000 gives 300. At most one of the two columns is
  // non-zero.
  TDDField* dec = apSideField(
      lines, "itr_DecPrice", "كاهش بهاي مرجع",
      "(case when itr_TransKind in (43, 48, 51) then (case when Sign(itr_Price) = Sign(itr_PriceRefPrice) then "
      "Abs(itr_Price) else cast(0 as money) end) else (case when itr_Price > 0 then itr_Price else cast(0 as money) "
      "end) end)");
  for (TDDField* f : {inc, dec})
    apDialogButton(f, click);
  // Increase, decrease, then the signed change.
  dec->SetIndex(price->Index());
  // Each move pushes the others back. With the price at index 7, the decrease takes 7 and the
  // price goes to 8; then the increase takes 7, leaving the decrease at 8 and the price at 9.
  inc->SetIndex(dec->Index());

  // Both side expressions read this field, so it has to stay in the query even when no column
  // shows it.
  SheetDefField(lines, "itr_PriceRefPrice")->AlwaysUsed = true;
  for (const char* name : kApShown)
    if (TDDField* f = lines->FindField(QString::fromLatin1(name)))
      f->Visible = true;
  for (const char* name : kApHidden)
    if (TDDField* f = lines->FindField(QString::fromLatin1(name)))
      f->Visible = false;
  if (TDDField* batched = lines->FindField(QStringLiteral("itr_MatBatchBased")))
    batched->OnDecideByValue.Clear();
}

// Opens the dialog on the line of the clicked field, with a null price passed as zero. A cancelled
// dialog returns before anything is written.
void TAdjPriceInvArtsDD_DM::itr_PriceEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  if (!f)
    return;
  TDataSet* ds = f->DataSet();
  TField* priceField = SheetField(ds, "itr_Price");
  Currency price = priceField && !priceField->IsNull() ? priceField->AsCurrency() : Currency();
  if (!ExecAdjPriceDlg(ds, price))
    return;
  // Editing starts after OK, so a cancelled dialog does not put a browsed line into edit state. A
  // line already being edited or inserted is written as it stands.
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
  priceField->SetValue(QVariant::fromValue(price));
}

// Splits by sign: 250 writes a decrease of 250 and an increase of 0, and -250 writes the reverse.
// Null and zero write 0 to both columns, so no old amount is left behind.
void TAdjPriceInvArtsDD_DM::itr_PriceValidate(TField* Sender) {
  TDataSet* ds = Sender->DataSet();
  const Currency price = Sender->IsNull() ? Currency() : Sender->AsCurrency();
  const bool decrease = price > Currency();
  SheetWriteField(SheetField(ds, "itr_DecPrice"), QVariant::fromValue(decrease ? price : Currency()));
  SheetWriteField(SheetField(ds, "itr_IncPrice"), QVariant::fromValue(decrease ? Currency() : -price));
}

// Acts on the editor's own copy of the counterparty definition, found through the module's. The
// changed flag is ignored, so the controls are set on each call, whether or not the kind was just
// edited. Without an editor around the field there is nothing to do.
void TAdjPriceInvArtsDD_DM::itr_TransKindDecideByValue(TDDField*, TClientDataSet*, TField* AField, bool) {
  TBaseInvArtCDSFrame* editor = SheetEditorOf(AField);
  if (!editor || !editor->DynCDS)
    return;
  TDataSetDef* estToReal = editor->DynCDS->GetDataSetDef(dsd_EstToRealOppTrans);
  if (!estToReal)
    return;
  // A null kind counts as off, like each kind other than 42.
  const bool on = !AField->IsNull() && AField->AsInteger() == InvKindAdjEstToReal;
  TDDFields* fields = estToReal->Fields();
  for (int i = 0; i < fields->Count(); ++i)
    editor->DynCDS->EnableFieldCtrls(fields->GetItem(i)->FieldName, on, estToReal, true);
}

TAdjPriceInvArtsDD_DM& RequireAdjPriceInvArtsDD() {
  if (!AdjPriceInvArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TAdjPriceInvArtsDD_DM is not made"));
  return *AdjPriceInvArtsDD_DM;
}

// What is registered is a maker, not an instance: until it has been run,
// RequireAdjPriceInvArtsDD() still raises. A second call adds no second entry.
void RegisterAdjPriceInvArtsDDModule() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAdjPriceInvArtsDD_DM>(owner); });
  });
}
