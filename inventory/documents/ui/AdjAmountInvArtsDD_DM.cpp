#include "inventory/documents/ui/AdjAmountInvArtsDD_DM.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/AdjAmountDlg.h"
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

TAdjAmountInvArtsDD_DM* AdjAmountInvArtsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TAdjAmountInvArtsDD_DM, TInvArtKindDD_DM, nullptr, [](TClassBuilder<TAdjAmountInvArtsDD_DM>& b) {
  using M = TAdjAmountInvArtsDD_DM;
  b.Method("itr_AmountEditBtnClick", &M::itr_AmountEditBtnClick);
  b.Method("itr_AmountValidate", &M::itr_AmountValidate);
  b.Method("itr_PriceRefTransKindDecideByValue", &M::itr_PriceRefTransKindDecideByValue);
})

namespace {

TInvArtKindSetup adjSetup() {
  return TInvArtKindSetup{AdjAmountInvArtsDDId, u8(SAdjAmountInvArtCaption), TSheetCenter::WithAddress, true, true};
}

constexpr const char* kAdjHidden[] = {"itr_StockLUName", "itr_InvPreTransSeriesNum", "itr_InvPreTransReserved",
                                      "itr_InvPreTransDate", "itr_InvPreTransAmount"};

// The increase or the decrease of the reference: the part of the signed
// amount on its side, the server's split of the stored amount, which the
// client keeps in step.
TDDField* adjSideField(TDataSetDef* lines, const char* name, const char* desc, const char* expr) {
  TDDField* f = TInvArtKindDD_DM::AddComputedMoneyField(lines, name, desc, expr);
  f->SetUnitRelation(urUnitBased);
  f->SetUnitIdFieldName(QStringLiteral("itr_MatUnit"));
  return f;
}

// Only the adjustment dialog enters the amount.
void adjDialogButton(TDDField* f, const std::function<void(TObject*)>& click) {
  TInvArtKindDD_DM::DialogOnlyField(f, u8(SAdjAmountBtnText), click, "itr_AmountEditBtnClick");
}

Currency adjMoney(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

}  // namespace

TAdjAmountInvArtsDD_DM::TAdjAmountInvArtsDD_DM(TComponent* owner) : TInvArtKindDD_DM(owner, adjSetup()) {
  // The name the forms' references to its definitions give.
  SetName(QStringLiteral("AdjAmountInvArtsDD_DM"));
  if (!AdjAmountInvArtsDD_DM)
    AdjAmountInvArtsDD_DM = this;
}

TAdjAmountInvArtsDD_DM::~TAdjAmountInvArtsDD_DM() {
  if (AdjAmountInvArtsDD_DM == this)
    AdjAmountInvArtsDD_DM = nullptr;
}

void TAdjAmountInvArtsDD_DM::AfterConstruction() {
  TInvArtKindDD_DM::AfterConstruction();
  dd_InvArts->ProviderOptions = poCascadeDeletes | poCascadeUpdates | poNoReset | poPropogateChanges | poIncFieldProps;
  dd_InvArts->SendProviderOptions = true;
  dsd_InvArts->Desc = u8(SAdjAmountInvArtHeaderCaption);
}

void TAdjAmountInvArtsDD_DM::ShapeLines(TDataSetDef* lines) {
  // The batch comes from the reference: its key is checked, its code is
  // plain text.
  SheetDefField(lines, "itr_InvBatchKey")
      ->OnValidate.Bind([this](TField* f) { itr_BatchKeyValidate(f); }, QStringLiteral("itr_BatchKeyValidate"));
  TDDField* batchCode = SheetDefField(lines, "itr_InvBatchCode");
  batchCode->SetEditStyle(desSimple);
  batchCode->OnEditBtnClick.Clear();
  TDDField* estimated = SheetDefField(lines, "itr_EstimatedPrice");
  estimated->Visible = false;
  estimated->PickList()->Clear();
  estimated->ValueList()->Clear();
  estimated->AddPickItem(0, QString::fromUtf8("واقعي"));
  TDDField* kind = SheetDefField(lines, "itr_TransKind");
  kind->PickList()->Clear();
  kind->ValueList()->Clear();
  for (int k : {49, 50, 51})
    kind->AddPickItem(k, InvArtKindName(k, true));
  // General and dedicated counterparties only.
  TDDField* opp = SheetDefField(lines, "itr_OppKind");
  for (int i = opp->ValueList()->Count() - 1; i >= 0; --i)
    if (opp->ValueList()->Strings(i).toInt() == 0) {
      opp->ValueList()->Delete(i);
      opp->PickList()->Delete(i);
    }

  const auto click = [this](TObject* s) { itr_AmountEditBtnClick(s); };
  TDDField* amount = SheetDefField(lines, "itr_Amount");
  adjDialogButton(amount, click);
  {
    auto shared = amount->OnValidate;
    amount->OnValidate.Bind(
        [this, shared](TField* f) {
          if (shared)
            shared(f);
          itr_AmountValidate(f);
        },
        QStringLiteral("itr_AmountValidate"));
  }
  TDDField* inc = adjSideField(lines, "itr_IncAmount", "افزايش مقدار مرجع",
                               "(case when itr_Amount < 0 then -itr_Amount else cast(0 as money) end)");
  TDDField* dec = adjSideField(lines, "itr_DecAmount", "كاهش مقدار مرجع",
                               "(case when itr_Amount > 0 then itr_Amount else cast(0 as money) end)");
  for (TDDField* f : {inc, dec})
    adjDialogButton(f, click);
  // Increase, decrease, then the signed amount.
  dec->SetIndex(amount->Index());
  inc->SetIndex(dec->Index());
  for (const char* name : {"itr_MinorAmount", "itr_MinorUnitName"}) {
    TDDField* f = SheetDefField(lines, name);
    adjDialogButton(f, click);
  }

  TDDField* refKind = SheetDefField(lines, "itr_PriceRefTransKind");
  refKind->AlwaysUsed = true;
  refKind->OnDecideByValue.Bind([this](TDDField* d, TClientDataSet* ds, TField* f,
                                       bool changed) { itr_PriceRefTransKindDecideByValue(d, ds, f, changed); },
                                QStringLiteral("itr_PriceRefTransKindDecideByValue"));
  for (const char* name : kAdjHidden)
    if (TDDField* f = lines->FindField(QString::fromLatin1(name)))
      f->Visible = false;
  if (TDDField* batched = lines->FindField(QStringLiteral("itr_MatBatchBased")))
    batched->OnDecideByValue.Clear();
}

void TAdjAmountInvArtsDD_DM::itr_AmountEditBtnClick(TObject* Sender) {
  TField* f = SheetSenderField(Sender);
  if (!f)
    return;
  TDataSet* ds = f->DataSet();
  const int ref = SheetFieldInt(ds, "itr_PriceRefKey");
  if (ref <= 0)
    throw Exception(u8(SAdjNoReference));
  Currency amount = adjMoney(ds, "itr_Amount"), minor = adjMoney(ds, "itr_MinorAmount");
  int minorUnit = 0;
  QString formula;
  if (!EditAdjAmountByDlg(ref, SheetFieldInt(ds, "itr_Key"), AppendMatSpec, formula, minorUnit, minor, amount))
    return;
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
  // The minor amount goes first, so that the amount's validator finds
  // none to question.
  SheetClearField(ds, "itr_MinorUnit");
  SheetClearField(ds, "itr_MinorAmount");
  SheetField(ds, "itr_Amount")->SetValue(QVariant::fromValue(amount));
  if (TField* spec = SheetField(ds, "itr_MatSpec"); spec && !formula.isEmpty()) {
    const QString old = spec->AsString();
    spec->SetAsString(AppendMatSpec && !old.isEmpty() ? old + QLatin1Char(' ') + formula : formula);
  }
  if (minorUnit > 0) {
    SheetWriteField(SheetField(ds, "itr_MinorUnit"), minorUnit);
    SheetWriteField(SheetField(ds, "itr_MinorAmount"), QVariant::fromValue(minor));
  }
}

void TAdjAmountInvArtsDD_DM::itr_AmountValidate(TField* Sender) {
  TDataSet* ds = Sender->DataSet();
  const Currency amount = Sender->IsNull() ? Currency() : Sender->AsCurrency();
  const bool decrease = amount > Currency();
  SheetWriteField(SheetField(ds, "itr_DecAmount"), QVariant::fromValue(decrease ? amount : Currency()));
  SheetWriteField(SheetField(ds, "itr_IncAmount"), QVariant::fromValue(decrease ? Currency() : -amount));
}

void TAdjAmountInvArtsDD_DM::itr_PriceRefTransKindDecideByValue(TDDField*, TClientDataSet*, TField* AField, bool) {
  TBaseInvArtCDSFrame* editor = SheetEditorOf(AField);
  if (!editor || !editor->OutDevTransDSD)
    return;
  const bool on = editor->NeedsRateDeviation();
  TDDFields* fields = editor->OutDevTransDSD->Fields();
  for (int i = 0; i < fields->Count(); ++i)
    editor->DynCDS->EnableFieldCtrls(fields->GetItem(i)->FieldName, on, editor->OutDevTransDSD, true);
}

TAdjAmountInvArtsDD_DM& RequireAdjAmountInvArtsDD() {
  if (!AdjAmountInvArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TAdjAmountInvArtsDD_DM is not made"));
  return *AdjAmountInvArtsDD_DM;
}

void RegisterAdjAmountInvArtsDDModule() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAdjAmountInvArtsDD_DM>(owner); });
  });
}
