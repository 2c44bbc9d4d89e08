/*
 * Adapts the shared sheet definitions to the differences found by a stock count. AfterConstruction
 * sets up the header part and guards its warehouse field, while ShapeLines narrows the line fields
 * and adds a computed surplus and shortage column. SQL gives those columns their values on
 * reading; afterwards the kind and amount validators hand the line to countingSplit, which applies
 * the same rule in memory. The first instance made is published in a global pointer, so the module
 * must exist before RequireCountingInvArtsDD is called.
 */
#include "inventory/documents/ui/CountingInvArtsDD_DM.h"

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

TCountingInvArtsDD_DM* CountingInvArtsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TCountingInvArtsDD_DM, TInvArtKindDD_DM, nullptr, [](TClassBuilder<TCountingInvArtsDD_DM>& b) {
  using M = TCountingInvArtsDD_DM;
  b.Method("st_KeyValidate", &M::st_KeyValidate);
  b.Method("itr_TransKindValidate", &M::itr_TransKindValidate);
  b.Method("itr_AmountValidate", &M::itr_AmountValidate);
})

namespace {

TInvArtKindSetup countingSetup() {
  return TInvArtKindSetup{CountingInvArtsDDId, u8(SCountingInvArtCaption), TSheetCenter::Hidden, true, false};
}

constexpr const char* kCountingHidden[] = {"itr_InvCenterCode",        "itr_InvCenterName",       "itr_InvCenterOName",
                                           "itr_InvPreTransSeriesNum", "itr_InvPreTransReserved", "itr_InvPreTransDate",
                                           "itr_InvPreTransAmount",    "itr_StockCode",           "itr_StockName",
                                           "itr_StockOName",           "itr_StockLUName"};

// Adds a column that is computed by expr and has no stored field behind it. Provider flags of 0
// keep it out of the updates, and ReadOnly keeps the user from typing into it; new values come
// from countingSplit. The unit field ties the quantity to the line's own unit.
TDDField* countingColumn(TDataSetDef* lines, const char* name, const char* desc, const char* expr) {
  TDDField* f = lines->Fields()->Add();
  f->FieldName = QString::fromLatin1(name);
  f->Desc = QString::fromUtf8(desc);
  f->SetDataType(dftCurrency);
  f->Size = 4;
  f->Precision = 19;
  f->SQLExpr = QString::fromLatin1(expr);
  f->AlwaysUsed = true;
  f->ReadOnly = true;
  f->ProviderFlags = 0;
  f->SetUnitRelation(urUnitBased);
  f->SetUnitIdFieldName(QStringLiteral("itr_MatUnit"));
  return f;
}

// Kind 38 is a shortage, 39 a surplus; any other kind has neither.
void countingSplit(TDataSet* line) {
  // Follows the same rule as the two SQL case expressions in ShapeLines, so change them together.
  // An amount of 12.5 with kind 39 gives 12.5 and 0; switching the kind to 38 gives 0 and 12.5.
  // Both columns are written each time, which resets the side that no longer applies. A null
  // amount counts as zero.
  const int kind = SheetFieldInt(line, "itr_TransKind");
  TField* amountField = SheetField(line, "itr_Amount");
  const Currency amount = amountField && !amountField->IsNull() ? amountField->AsCurrency() : Currency();
  SheetWriteField(SheetField(line, "itr_IncAmount"), QVariant::fromValue(kind == 39 ? amount : Currency()));
  SheetWriteField(SheetField(line, "itr_DecAmount"), QVariant::fromValue(kind == 38 ? amount : Currency()));
}

// Puts own behind the handler the field already has. The old handler is copied first because Bind
// replaces it, and the copy may be empty, hence the test. If it throws, own does not run and the
// split columns keep their values.
template <class F>
void countingChain(TDDField* field, const char* name, F own) {
  auto shared = field->OnValidate;
  field->OnValidate.Bind(
      [shared, own](TField* f) {
        if (shared)
          shared(f);
        own(f);
      },
      QString::fromLatin1(name));
}

}  // namespace

TCountingInvArtsDD_DM::TCountingInvArtsDD_DM(TComponent* owner) : TInvArtKindDD_DM(owner, countingSetup()) {
  SetName(QStringLiteral("CountingInvArtsDD_DM"));
  // Only the first instance takes the global pointer, and the destructor clears it only for that
  // instance, so a second one can come and go without disturbing it.
  if (!CountingInvArtsDD_DM)
    CountingInvArtsDD_DM = this;
}

TCountingInvArtsDD_DM::~TCountingInvArtsDD_DM() {
  if (CountingInvArtsDD_DM == this)
    CountingInvArtsDD_DM = nullptr;
}

void TCountingInvArtsDD_DM::AfterConstruction() {
  TInvArtKindDD_DM::AfterConstruction();
  dd_InvArts->ProviderOptions = poCascadeDeletes | poCascadeUpdates | poNoReset | poPropogateChanges | poIncFieldProps;
  dd_InvArts->SendProviderOptions = true;
  dsd_InvArts->Desc = u8(SCountingInvArtHeaderCaption);
  TDDField* stock = SheetDefField(dsd_InvArts, "iart_StockKey");
  auto shared = stock->OnValidate;
  stock->OnValidate.Bind(
      [this, shared](TField* f) {
        // Unlike in countingChain, the module's own check comes first here: if it refuses the
        // change by throwing, the shared handler never sees the new warehouse.
        st_KeyValidate(f);
        if (shared)
          shared(f);
      },
      QStringLiteral("st_KeyValidate"));
}

void TCountingInvArtsDD_DM::ShapeLines(TDataSetDef* lines) {
  BindBatchEvents(lines);
  TDDField* estimated = SheetDefField(lines, "itr_EstimatedPrice");
  estimated->Visible = false;
  estimated->PickList()->Clear();
  estimated->ValueList()->Clear();
  estimated->AddPickItem(0, QString::fromUtf8("واقعي"));
  TDDField* kind = SheetDefField(lines, "itr_TransKind");
  kind->PickList()->Clear();
  kind->ValueList()->Clear();
  for (int k : {39, 38})
    kind->AddPickItem(k, InvArtKindName(k, true));
  countingChain(kind, "itr_TransKindValidate", [this](TField* f) { itr_TransKindValidate(f); });
  TDDField* amount = SheetDefField(lines, "itr_Amount");
  countingChain(amount, "itr_AmountValidate", [this](TField* f) { itr_AmountValidate(f); });
  SheetDefField(lines, "itr_Price")->RangeInf()->RangeCtrl = drcMin;
  TDDField* inc = countingColumn(lines, "itr_IncAmount", "مقدار مازاد",
                                 "(case when itr_TransKind = 39 then itr_Amount else cast(0 as money) end)");
  TDDField* dec = countingColumn(lines, "itr_DecAmount", "مقدار كسري",
                                 "(case when itr_TransKind = 38 then itr_Amount else cast(0 as money) end)");
  // Right after the amount: surplus, then shortage.
  inc->SetIndex(amount->Index() + 1);
  dec->SetIndex(inc->Index() + 1);
  TDDField* opp = SheetDefField(lines, "itr_OppKind");
  // Value and pick lists are parallel, so an entry is deleted from both at the same index. The
  // loop runs downwards because a deletion shifts the later entries. Text that is not a number
  // also converts to 0 and is removed.
  for (int i = opp->ValueList()->Count() - 1; i >= 0; --i)
    if (opp->ValueList()->Strings(i).toInt() == 0) {
      opp->ValueList()->Delete(i);
      opp->PickList()->Delete(i);
    }
  for (const char* name : kCountingHidden)
    if (TDDField* f = lines->FindField(QString::fromLatin1(name)))
      f->Visible = false;
}

void TCountingInvArtsDD_DM::LineBatchParams(TDataSet* line, TBatchParams& p) {
  TInvArtKindDD_DM::LineBatchParams(line, p);
  // Set after the inherited call so that these values win. Kind 38 is tied to the line's
  // warehouse; every other kind, not only 39, takes the second branch with a warehouse key of 0.
  if (SheetFieldInt(line, "itr_TransKind") == 38) {
    p.States = bsHasRem;
    p.StockKey = SheetFieldInt(line, "itr_StockKey");
  } else {
    p.States = bsNew | bsHasRem;
    p.StockKey = 0;
  }
}

void TCountingInvArtsDD_DM::st_KeyValidate(TField* Sender) { SheetRefuseStockChangeWithLines(Sender); }

void TCountingInvArtsDD_DM::itr_TransKindValidate(TField* Sender) { countingSplit(Sender->DataSet()); }

void TCountingInvArtsDD_DM::itr_AmountValidate(TField* Sender) { countingSplit(Sender->DataSet()); }

TCountingInvArtsDD_DM& RequireCountingInvArtsDD() {
  if (!CountingInvArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCountingInvArtsDD_DM is not made"));
  return *CountingInvArtsDD_DM;
}

void RegisterCountingInvArtsDDModule() {
  static std::once_flag once;
  // Repeated calls register the factory once; the module itself is made only when the factory
  // runs.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCountingInvArtsDD_DM>(owner); });
  });
}
