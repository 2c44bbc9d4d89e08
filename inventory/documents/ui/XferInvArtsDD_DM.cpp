/*
 * Builds the data definitions of the transfer sheet on top of the general sheet-kind module.
 * AfterConstruction adjusts the header and the transfer lines, then nests the counter lines under
 * each transfer line and a purchase deviation under each counter line, taking both templates from
 * the shared module that RequireInvArtsDD returns. The field events bound on the way keep the two
 * sides' kinds in step, drop a price the counter kind does not carry, and enable the deviation's
 * controls. The rest of the program reaches the module through one global pointer, set by the
 * constructor and cleared by the destructor.
 */
#include "inventory/documents/ui/XferInvArtsDD_DM.h"

#include "client/AccHU.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/XferInvArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"

#include <mutex>

TXferInvArtsDD_DM* XferInvArtsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TXferInvArtsDD_DM, TInvArtKindDD_DM, nullptr, [](TClassBuilder<TXferInvArtsDD_DM>& b) {
  using M = TXferInvArtsDD_DM;
  b.Method("itr_TransKindValidate", &M::itr_TransKindValidate);
  b.Method("itr_XOTransKindValidate", &M::itr_XOTransKindValidate);
})

namespace {

TInvArtKindSetup xferSetup() {
  return TInvArtKindSetup{XferInvArtsDDId, u8(SXferInvArtCaption), TSheetCenter::Hidden, true, false};
}

// The fields a transfer line and a counter line do without.
constexpr const char* kXferUnused[] = {"itr_InvCenterCode",        "itr_InvCenterName",       "itr_InvCenterOName",
                                       "itr_InvPreTransSeriesNum", "itr_InvPreTransReserved", "itr_InvPreTransDate",
                                       "itr_InvPreTransAmount",    "itr_MinorUnit",           "itr_MinorUnitCode",
                                       "itr_MinorUnitName",        "itr_MinorUnitOName",      "itr_MinorUnitAbbrev",
                                       "itr_MinorAmount"};
// Switched off for counter lines only. Transfer lines keep these fields, since a transfer line can
// refer to the line its price comes from.
constexpr const char* kXOUnusedRefs[] = {"itr_PriceRefSeriesNum", "itr_PriceRefDate", "itr_PriceRefArtNum",
                                         "itr_PriceRefArtNumInDept", "itr_PriceRefTransKind"};

// A name the definition does not have is passed over without an error, so a list may name fields
// that only some definitions contain.
void xferUnusable(TDataSetDef* def, const char* name) {
  if (TDDField* f = def->FindField(QString::fromLatin1(name))) {
    f->UsageCtrl = ducNone;
    f->AlwaysUsed = false;
  }
}

// Labels and values live in two parallel lists, so both are emptied before the new pairs go in;
// clearing only one would leave labels against the wrong values.
void xferKinds(TDDField* kind, std::initializer_list<int> kinds) {
  kind->PickList()->Clear();
  kind->ValueList()->Clear();
  for (int k : kinds)
    kind->AddPickItem(k, InvArtKindName(k));
}

// Takes the field out of use and leaves 0 as its single choice, so no estimated price can be
// picked on a transfer sheet.
void xferActualOnly(TDataSetDef* def) {
  TDDField* estimated = SheetDefField(def, "itr_EstimatedPrice");
  estimated->UsageCtrl = ducNone;
  estimated->PickList()->Clear();
  estimated->ValueList()->Clear();
  estimated->AddPickItem(0, QString::fromUtf8("واقعي"));
}

// The current counter line of a transfer line's dataset.
TClientDataSet* xferCounterLines(TDataSet* line) {
  // A null line, a missing field and a field that holds no dataset all give null, so callers need
  // a single test.
  auto* f = line ? dynamic_cast<TDataSetField*>(line->FindField(QString::fromLatin1(SXOTransesDS))) : nullptr;
  return f ? f->NestedDataSet() : nullptr;
}

// Tells a counter line by the dataset field it is nested in, not by its contents; a dataset that
// is not nested has no such field and gives false.
bool xferIsCounterLine(TDataSet* ds) {
  auto* cds = dynamic_cast<TClientDataSet*>(ds);
  return cds && cds->DataSetField() &&
         cds->DataSetField()->FieldName.compare(QLatin1String(SXOTransesDS), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Every other combination is refused, so 44 with 47 is false, and so is a pair given in reverse
// order.
bool XferKindsPair(int transferKind, int counterKind) {
  return (transferKind == 44 && counterKind == 46) || (transferKind == 45 && counterKind == 47);
}

TXferInvArtsDD_DM::TXferInvArtsDD_DM(TComponent* owner) : TInvArtKindDD_DM(owner, xferSetup()) {
  SetName(QStringLiteral("XferInvArtsDD_DM"));
  // The first instance made holds the global pointer; a later one leaves it alone, which is why
  // the destructor compares before clearing.
  if (!XferInvArtsDD_DM)
    XferInvArtsDD_DM = this;
}

TXferInvArtsDD_DM::~TXferInvArtsDD_DM() {
  if (XferInvArtsDD_DM == this)
    XferInvArtsDD_DM = nullptr;
}

// The inherited step runs first, as the lines below change definitions it may have worked on, and
// the counter lines come last because they hang under dsd_InHandTranses.
void TXferInvArtsDD_DM::AfterConstruction() {
  TInvArtKindDD_DM::AfterConstruction();
  // The assignment replaces the whole option set, so an option wanted from the earlier set must be
  // named here.
  dd_InvArts->ProviderOptions = poCascadeDeletes | poCascadeUpdates | poNoReset | poPropogateChanges | poIncFieldProps;
  dd_InvArts->SendProviderOptions = true;
  dsd_InvArts->Desc = u8(SXferInvArtHeaderCaption);
  // The transfer lines are the sheet's lines that name no line.
  dsd_InHandTranses->WhereClause = QStringLiteral("(itr_OppRefKey is null) and (itr_ArtKey = :art_Key)");
  buildCounterLines();
}

void TXferInvArtsDD_DM::ShapeLines(TDataSetDef* lines) {
  xferKinds(SheetDefField(lines, "itr_TransKind"), {44, 45});
  TDDField* kind = SheetDefField(lines, "itr_TransKind");
  // The handler already on the field is copied before the new one is bound, and the lambda keeps
  // that copy. Reading it later from the field would find the new handler and call itself.
  auto shared = kind->OnValidate;
  kind->OnValidate.Bind(
      [this, shared](TField* f) {
        // The pairing check goes first: when it raises, the shared handler does not run for the
        // refused kind.
        itr_TransKindValidate(f);
        if (shared)
          shared(f);
      },
      QStringLiteral("itr_TransKindValidate"));
  TDDField* opp = SheetDefField(lines, "itr_OppKind");
  opp->PickList()->Clear();
  opp->ValueList()->Clear();
  opp->AddPickItem(1, QString::fromUtf8("عمومي"));
  opp->AddPickItem(2, QString::fromUtf8("اختصاصي"));
  xferActualOnly(lines);
  BindBatchEvents(lines);
  for (const char* name : kXferUnused)
    xferUnusable(lines, name);
}

void TXferInvArtsDD_DM::buildCounterLines() {
  TInvArtsDD_DM& t = RequireInvArtsDD();
  // The itr_OppRefKey column divides the rows of nv_InvTranses: it is null on a transfer line and
  // holds the transfer line's itr_Key on a counter line, so no row can appear on both levels.
  dsd_XOTranses = addDef("dsd_XOTranses", SXOTransesDS, "nv_InvTranses", "(itr_OppRefKey = :itr_Key)",
                         dsd_InHandTranses, "dsd_InHandTransesTmpl", false);
  dsd_XOTranses->Desc = QString::fromUtf8("طرف(هاي) نقل و انتقال");
  // The merge stands before the field settings below, so that they act on the merged definition.
  MergeTemplate(dsd_XOTranses, t.dsd_InHandTransesTmpl);
  SheetDefField(dsd_XOTranses, "tr_ArtKey")->MasterFieldName = QStringLiteral("tr_ArtKey");
  // Ties a counter line to its transfer line: under a line whose itr_Key is 500 the value is 500,
  // the same match the where clause makes when reading.
  SheetDefField(dsd_XOTranses, "itr_OppRefKey")->MasterFieldName = QStringLiteral("itr_Key");
  // The counter lines' own description kinds: their rule group, and their
  // purchase deviation's, filled from the counter line.
  t.SetDescKind(SheetDefField(dsd_XOTranses, "tr_Desc"), 7);
  TDDField* kind = SheetDefField(dsd_XOTranses, "itr_TransKind");
  xferKinds(kind, {46, 47});
  // Unlike in ShapeLines, this handler does not call on to one the field already had.
  kind->OnValidate.Bind([this](TField* f) { itr_XOTransKindValidate(f); }, QStringLiteral("itr_XOTransKindValidate"));
  kind->OnDecideByValue.Bind(
      [this](TDDField* d, TClientDataSet* ds, TField* f, bool c) { itr_XOTransKindDecideByValue(d, ds, f, c); },
      QStringLiteral("itr_XOTransKindDecideByValue"));
  SheetDefField(dsd_XOTranses, "itr_Price")->RangeInf()->RangeCtrl = drcMin;
  // Counter lines do without this field, so its handlers are cleared along with its use; otherwise
  // they could still act on a field that is switched off.
  TDDField* opp = SheetDefField(dsd_XOTranses, "itr_OppKind");
  opp->UsageCtrl = ducNone;
  opp->AlwaysUsed = false;
  opp->OnDecideByValue.Clear();
  opp->OnValidate.Clear();
  SheetDefField(dsd_XOTranses, "itr_PriceMethod")->OnDecideByValue.Clear();
  SheetDefField(dsd_XOTranses, "itr_HasStd")
      ->OnDecideByValue.Bind(
          [this](TDDField* d, TClientDataSet* ds, TField* f, bool c) { itr_XOHasStdDecideByValue(d, ds, f, c); },
          QStringLiteral("itr_XOHasStdDecideByValue"));
  xferActualOnly(dsd_XOTranses);
  BindBatchEvents(dsd_XOTranses, "itr_XOBatchCodeValidate", "itr_XOBatchCodeEditBtnClick");
  for (const char* name : kXferUnused)
    xferUnusable(dsd_XOTranses, name);
  for (const char* name : kXOUnusedRefs)
    xferUnusable(dsd_XOTranses, name);

  // The third level, made after dsd_XOTranses because that is its parent. The link runs over
  // tr_OppTransKey to the counter line's tr_Key, and tr_InvKind = 3 picks the purchase deviation.
  dsd_XOInDevTrans =
      addDef("dsd_XOInDevTrans", SXOInDevTransDS, "_Transes", "(tr_OppTransKey = :tr_Key) and (tr_InvKind = 3)",
             dsd_XOTranses, "dsd_ReadOnlyTransTmpl", true);
  dsd_XOInDevTrans->Desc = QString::fromUtf8("انحراف خريد طرف(هاي) نقل و انتقال");
  MergeTemplate(dsd_XOInDevTrans, t.dsd_ReadOnlyTransTmpl);
  SheetDefField(dsd_XOInDevTrans, "tr_OppTransKey")->MasterFieldName = QStringLiteral("tr_Key");
  SheetDefField(dsd_XOInDevTrans, "tr_ArtKey")->MasterFieldName = QStringLiteral("tr_ArtKey");
  t.SetDescKind(SheetDefField(dsd_XOInDevTrans, "tr_Desc"), 8);
}

// Transfer lines take batches with a remainder in their warehouse; counter
// lines new batches or batches with a remainder anywhere.
void TXferInvArtsDD_DM::LineBatchParams(TDataSet* line, TBatchParams& p) {
  // The base fills the parameters first; both branches then overwrite States and StockKey, so
  // values it gave those two do not last.
  TInvArtKindDD_DM::LineBatchParams(line, p);
  if (xferIsCounterLine(line)) {
    p.States = bsNew | bsHasRem;
    // Zero stands for no particular warehouse, because the goods are coming in and their batch may
    // lie elsewhere.
    p.StockKey = 0;
  } else {
    p.States = bsHasRem;
    p.StockKey = SheetFieldInt(line, "itr_StockKey");
  }
}

// Refuses a kind that no longer fits the counter line already entered. With a counter line of kind
// 46, changing the transfer line from 44 to 45 raises; with no counter line, either kind passes.
void TXferInvArtsDD_DM::itr_TransKindValidate(TField* Sender) {
  // A line being inserted has no counter lines yet.
  if (Sender->IsNull() || Sender->DataSet()->State() == TDataSetState::dsInsert)
    return;
  TClientDataSet* counter = xferCounterLines(Sender->DataSet());
  if (!counter || !counter->Active() || counter->IsEmpty())
    return;
  TField* kind = counter->FindField(QStringLiteral("itr_TransKind"));
  if (kind && !kind->IsNull() && !XferKindsPair(Sender->AsInteger(), kind->AsInteger()))
    throw Exception(u8(SXferKindsMismatch));
}

// Only kind 47 carries a price. Choosing another kind while a non-zero price stands asks first: No
// aborts, which refuses the new kind without an error message, and Yes sets the price to 0 and
// lets the kind through.
void TXferInvArtsDD_DM::itr_XOTransKindValidate(TField* Sender) {
  if (Sender->IsNull() || Sender->AsInteger() == 47)
    return;
  TField* price = SheetField(Sender->DataSet(), "itr_Price");
  if (!price || price->IsNull() || price->AsCurrency().raw() == 0)
    return;
  if (ShowMessageDlg(u8(SInvKindDropsPrice), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  price->SetAsInteger(0);
}

// Keeps the price control in step with itr_XOTransKindValidate: it is open for kind 47 and closed
// for any other kind or none.
void TXferInvArtsDD_DM::itr_XOTransKindDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  SheetEnableField(ADataSet, "itr_Price", !AField->IsNull() && AField->AsInteger() == 47, true);
}

void TXferInvArtsDD_DM::itr_XOHasStdDecideByValue(TDDField*, TClientDataSet*, TField* AField, bool) {
  // The deviation's controls belong to the editor frame, so the handler does nothing when the
  // field is shown in another editor or in none.
  auto* editor = dynamic_cast<TXferInvArtCDSFrame*>(SheetEditorOf(AField));
  if (!editor || !editor->XOInDevTransDSD)
    return;
  // A null flag counts as false, so the deviation stays closed until the flag is set.
  const bool enabled = !AField->IsNull() && AField->AsBoolean();
  TDDFields* fields = editor->XOInDevTransDSD->Fields();
  for (int i = 0; i < fields->Count(); ++i)
    editor->DynCDS->EnableFieldCtrls(fields->GetItem(i)->FieldName, enabled, editor->XOInDevTransDSD, true);
}

TXferInvArtsDD_DM& RequireXferInvArtsDD() {
  if (!XferInvArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TXferInvArtsDD_DM is not made"));
  return *XferInvArtsDD_DM;
}

void RegisterXferInvArtsDDModule() {
  static std::once_flag once;
  // Repeated calls register one factory. No module is made here; that happens when the registered
  // function is run with an owner.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TXferInvArtsDD_DM>(owner); });
  });
}
