/*
 * Assembles, once at creation, the field and join definitions behind the fifteen inventory
 * transaction reports, numbered 220 to 234, and routes their virtual-field requests to the screen
 * or print that asks. DataModuleCreate does the assembly in numbered steps that build on one
 * another: first the module's own groups, then the masters, the detail sets, and last the
 * parameters' virtual fields. It also draws on groups of the common inventory module, which must
 * therefore exist first. The one published instance is shared through the InvTransRepDD_DM
 * pointer, which RequireInvTransRepDD checks before handing it out.
 */
#include "inventory/reports/ui/InvTransRepDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "platform/rtl/Exception.h"

#include <mutex>

// The first instance constructed takes this pointer and gives it back in its destructor. It is
// null before and after that, so code that can't accept null goes through RequireInvTransRepDD.
TInvTransRepDD_DM* InvTransRepDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TInvTransRepDD_DM, TDataModule, CreatableFactory<TInvTransRepDD_DM>(),
                   [](TClassBuilder<TInvTransRepDD_DM>& b) {
                     using M = TInvTransRepDD_DM;
                     // The string names tie each definition to its pointer. DataModuleCreate
                     // dereferences the dsd_ members with no null check, so they must be filled
                     // before it runs; a new member needs its line here as well as its
                     // declaration.
                     b.MemberField("dsd_AggFields", &M::dsd_AggFields);
                     b.MemberField("dsd_DebCreFields", &M::dsd_DebCreFields);
                     b.MemberField("dsd_RemFields", &M::dsd_RemFields);
                     b.MemberField("dsd_DateLedgerFields", &M::dsd_DateLedgerFields);
                     b.MemberField("dsd_DayLedgerFields", &M::dsd_DayLedgerFields);
                     b.MemberField("dsd_CICDebCreFields", &M::dsd_CICDebCreFields);
                     b.MemberField("dsd_InvAccDetFields", &M::dsd_InvAccDetFields);
                     b.MemberField("dsd_MTMats", &M::dsd_MTMats);
                     b.MemberField("dsd_MTTranses", &M::dsd_MTTranses);
                     b.MemberField("dsd_MATMats", &M::dsd_MATMats);
                     b.MemberField("dsd_MATTranses", &M::dsd_MATTranses);
                     b.MemberField("dsd_MDLMats", &M::dsd_MDLMats);
                     b.MemberField("dsd_MDLDateLedger", &M::dsd_MDLDateLedger);
                     b.MemberField("dsd_MDLDayLedger", &M::dsd_MDLDayLedger);
                     b.MemberField("dsd_ICTCenters", &M::dsd_ICTCenters);
                     b.MemberField("dsd_ICTTranses", &M::dsd_ICTTranses);
                     b.MemberField("dsd_ICATCenters", &M::dsd_ICATCenters);
                     b.MemberField("dsd_ICATTranses", &M::dsd_ICATTranses);
                     b.MemberField("dsd_ICDLCenters", &M::dsd_ICDLCenters);
                     b.MemberField("dsd_ICDLDateLedger", &M::dsd_ICDLDateLedger);
                     b.MemberField("dsd_ICDLDayLedger", &M::dsd_ICDLDayLedger);
                     b.MemberField("dsd_MSTMatSet", &M::dsd_MSTMatSet);
                     b.MemberField("dsd_MSTTranses", &M::dsd_MSTTranses);
                     b.MemberField("dsd_MSATMatSet", &M::dsd_MSATMatSet);
                     b.MemberField("dsd_MSATTranses", &M::dsd_MSATTranses);
                     b.MemberField("dsd_MSDLMatSet", &M::dsd_MSDLMatSet);
                     b.MemberField("dsd_MSDLDateLedger", &M::dsd_MSDLDateLedger);
                     b.MemberField("dsd_MSDLDayLedger", &M::dsd_MSDLDayLedger);
                     b.MemberField("dsd_IADTAccDets", &M::dsd_IADTAccDets);
                     b.MemberField("dsd_IADTTranses", &M::dsd_IADTTranses);
                     b.MemberField("dsd_IADATAccDets", &M::dsd_IADATAccDets);
                     b.MemberField("dsd_IADATTranses", &M::dsd_IADATTranses);
                     b.MemberField("dsd_IADDLAccDets", &M::dsd_IADDLAccDets);
                     b.MemberField("dsd_IADDLDateLedger", &M::dsd_IADDLDateLedger);
                     b.MemberField("dsd_IADDLDayLedger", &M::dsd_IADDLDayLedger);
                     b.MemberField("dsd_BTBatches", &M::dsd_BTBatches);
                     b.MemberField("dsd_BTTranses", &M::dsd_BTTranses);
                     b.MemberField("dsd_BATBatches", &M::dsd_BATBatches);
                     b.MemberField("dsd_BATTranses", &M::dsd_BATTranses);
                     b.MemberField("dsd_BDLBatches", &M::dsd_BDLBatches);
                     b.MemberField("dsd_BDLDateLedger", &M::dsd_BDLDateLedger);
                     b.MemberField("dsd_BDLDayLedger", &M::dsd_BDLDayLedger);
                     b.MemberField("dd_MatTranses", &M::dd_MatTranses);
                     b.MemberField("dd_MatAggedTranses", &M::dd_MatAggedTranses);
                     b.MemberField("dd_MatDateLedger", &M::dd_MatDateLedger);
                     b.MemberField("dd_InvCenterTranses", &M::dd_InvCenterTranses);
                     b.MemberField("dd_InvCenterAggedTranses", &M::dd_InvCenterAggedTranses);
                     b.MemberField("dd_InvCenterDateLedger", &M::dd_InvCenterDateLedger);
                     b.MemberField("dd_MatSetTranses", &M::dd_MatSetTranses);
                     b.MemberField("dd_MatSetAggedTranses", &M::dd_MatSetAggedTranses);
                     b.MemberField("dd_MatSetDateLedger", &M::dd_MatSetDateLedger);
                     b.MemberField("dd_InvAccDetTranses", &M::dd_InvAccDetTranses);
                     b.MemberField("dd_InvAccDetAggedTranses", &M::dd_InvAccDetAggedTranses);
                     b.MemberField("dd_InvAccDetDateLedger", &M::dd_InvAccDetDateLedger);
                     b.MemberField("dd_BatchTranses", &M::dd_BatchTranses);
                     b.MemberField("dd_BatchAggedTranses", &M::dd_BatchAggedTranses);
                     b.MemberField("dd_BatchDateLedger", &M::dd_BatchDateLedger);
                     b.MemberField("dd_MATIC", &M::dd_MATIC);
                     b.MemberField("dd_MATMat", &M::dd_MATMat);
                     b.MemberField("dd_MATBatch", &M::dd_MATBatch);
                     b.MemberField("dd_MSATIC", &M::dd_MSATIC);
                     b.MemberField("dd_MSATMat", &M::dd_MSATMat);
                     b.MemberField("dd_MSATBatch", &M::dd_MSATBatch);
                     b.MemberField("dd_ICATIC", &M::dd_ICATIC);
                     b.MemberField("dd_ICATMat", &M::dd_ICATMat);
                     b.MemberField("dd_ICATBatch", &M::dd_ICATBatch);
                     b.MemberField("dd_IADATIC", &M::dd_IADATIC);
                     b.MemberField("dd_IADATMat", &M::dd_IADATMat);
                     b.MemberField("dd_IADATBatch", &M::dd_IADATBatch);
                     b.MemberField("dd_BATIC", &M::dd_BATIC);
                     b.MemberField("dd_BATMat", &M::dd_BATMat);
                     b.MemberField("dd_BATBatch", &M::dd_BATBatch);
                     // The three handlers are registered under their method names, so renaming a
                     // method means changing its string here too.
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("dd_GetVDataInFrame", &M::dd_GetVDataInFrame);
                     b.Method("dd_GetVDataInTmpl", &M::dd_GetVDataInTmpl);
                   })

static void initInvTransRepDDResources() { Q_INIT_RESOURCE(invtransrepdd); }

namespace {

// The line group's quantities are of the line's goods unit.
void itrUseMatUnit(TDataSetDef* def) {
  // This sees just the fields present at the time of the call, so it has to follow the merges.
  // Fields whose unit comes from some field other than itr_Unit are left as they are.
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    TDDField* f = def->Fields()->GetItem(i);
    if (f->UnitIdFieldName() == QLatin1String("itr_Unit"))
      f->SetUnitIdFieldName(QStringLiteral("itr_MatUnit"));
  }
}

// A name the definition does not have is passed over silently, so a misspelt entry has no effect
// and raises nothing.
void itrAlwaysUsed(TDataSetDef* def, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (TDDField* f = def->FindField(QString::fromLatin1(n)))
      f->AlwaysUsed = true;
}

// The goods-set lines' table last among the joins, after the line group's.
void itrMSLinesLast(TDataSetDef* def) {
  // Moves the first match and returns at once, because SetIndex reorders the list being walked.
  // With five joins and the lines' table at index 1, it goes to index 4.
  for (int i = 0; i < def->JoinTables()->Count(); ++i) {
    TDSDJoinTable* j = def->JoinTables()->GetItem(i);
    if (j->TableName == QLatin1String(MstMatSetLinesTable)) {
      j->SetIndex(def->JoinTables()->Count() - 1);
      return;
    }
  }
}

// The sender, or the owner it sits on (a print's control), when it is a
// report screen or print.
IInvTransRepVDataSource* itrVDataSource(TObject* sender, TComponent* comp) {
  // The component is asked before the sender, so when both could answer, the component's
  // parameters win.
  if (auto* s = dynamic_cast<IInvTransRepVDataSource*>(comp))
    return s;
  if (auto* s = dynamic_cast<IInvTransRepVDataSource*>(sender))
    return s;
  // A print's control can't answer by itself, but its owner may. An owner that is null or of
  // another kind makes the cast yield null, which the callers treat as no source.
  if (auto* c = dynamic_cast<TComponent*>(sender))
    return dynamic_cast<IInvTransRepVDataSource*>(c->Owner());
  return nullptr;
}

}  // namespace

TInvTransRepDD_DM::TInvTransRepDD_DM(TComponent* owner) : TDataModule(owner) {
  // The definition classes and this class are registered in the constructor, ahead of
  // DataModuleCreate, which works on objects of those classes.
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // The resource holding the form text needs initialising once per process, however many instances
  // are made. The wrapper function stands outside the unnamed namespace because Q_INIT_RESOURCE
  // can't be used inside one.
  static std::once_flag once;
  std::call_once(once, initInvTransRepDDResources);
  // A later instance does not displace the first, so references obtained from RequireInvTransRepDD
  // stay with the same object while that one lives.
  if (!InvTransRepDD_DM)
    InvTransRepDD_DM = this;
}

TInvTransRepDD_DM::~TInvTransRepDD_DM() {
  // Only the published instance clears the pointer; destroying a second one leaves the first
  // reachable.
  if (InvTransRepDD_DM == this)
    InvTransRepDD_DM = nullptr;
}

QStringList TInvTransRepDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/invtransrepdd/TInvTransRepDD_DM.dfm"))};
}

TInvTransRepDD_DM& RequireInvTransRepDD() {
  // Failing here with a clear message replaces a null dereference somewhere in a report.
  if (!InvTransRepDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvTransRepDD_DM is not made"));
  return *InvTransRepDD_DM;
}

void RegisterInvTransRepDDModule() {
  // Repeated calls register the factory once, so the module is not entered twice. The lambda gets
  // its owner from whoever runs the factory.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvTransRepDD_DM>(owner); });
  });
}

TDataDef* TInvTransRepDD_DM::ReportByDDId(int ddId) const {
  // The order is the numbering: a row is a family of masters, a column one of the three shapes.
  // For 227 the index is 227 - 220 = 7, which gives dd_MatSetAggedTranses. The table is built on
  // each call, so it reads the members as they are now, and inserting an entry would shift the
  // reports after it.
  TDataDef* const dds[] = {dd_MatTranses,       dd_MatAggedTranses,       dd_MatDateLedger,
                           dd_InvCenterTranses, dd_InvCenterAggedTranses, dd_InvCenterDateLedger,
                           dd_MatSetTranses,    dd_MatSetAggedTranses,    dd_MatSetDateLedger,
                           dd_InvAccDetTranses, dd_InvAccDetAggedTranses, dd_InvAccDetDateLedger,
                           dd_BatchTranses,     dd_BatchAggedTranses,     dd_BatchDateLedger};
  return ddId >= 220 && ddId <= 234 ? dds[ddId - 220] : nullptr;
}

void TInvTransRepDD_DM::DataModuleCreate(TObject*) {
  // Steps 3 and 4 merge groups from this module, so it is fetched before any definition is
  // changed.
  TInvCommonDD_DM& common = RequireInvCommonDD();
  // 1. The remainders in the change sums.
  dsd_DebCreFields->MergeGroup(dsd_RemFields, true);

  // 2. The client-calculated copy of the change sums, for the date ledger's
  // rows the client fills.
  dsd_CICDebCreFields->MergeGroup(dsd_DebCreFields, true);
  // Turns the merged fields from selected columns into ones the client fills: no SQL expression,
  // no join table, no aggregate, and writable so that values can be stored. Sorting is ruled out
  // because the database never sees these columns.
  for (int i = 0; i < dsd_CICDebCreFields->Fields()->Count(); ++i) {
    TDDField* f = dsd_CICDebCreFields->Fields()->GetItem(i);
    f->SetKind(dfkCltIntCalc);
    f->SQLExpr.clear();
    f->SetJoinTableName(QString());
    f->IsAggregate = false;
    f->ReadOnly = false;
    f->Sortability = dsNever;
    // Wide strings alone change type here; numbers, dates and other kinds keep the type they were
    // merged with.
    if (f->DataType() == dftWideString)
      f->SetDataType(dftString);
  }
  // Takes the entry at index 0 each time because the list shrinks under the loop; an index that
  // advanced would skip entries. The fields were already detached from their join tables above, so
  // none refers to a removed one.
  while (dsd_CICDebCreFields->JoinTables()->Count() > 0)
    dsd_CICDebCreFields->RemoveJoinTable(dsd_CICDebCreFields->JoinTables()->GetItem(0)->TableName);

  // 3. The masters.
  for (TDataSetDef* m : {dsd_MTMats, dsd_MATMats, dsd_MDLMats})
    m->MergeGroup(common.dsd_MatComplete, true);
  for (TDataSetDef* m : {dsd_ICTCenters, dsd_ICATCenters, dsd_ICDLCenters})
    m->MergeGroup(common.dsd_InvCenterComplete, true);
  for (TDataSetDef* m : {dsd_MSTMatSet, dsd_MSATMatSet, dsd_MSDLMatSet})
    m->MergeGroup(common.dsd_MatSetComplete, true);
  for (TDataSetDef* m : {dsd_IADTAccDets, dsd_IADATAccDets, dsd_IADDLAccDets})
    m->MergeGroup(dsd_InvAccDetFields, true);
  for (TDataSetDef* m : {dsd_BTBatches, dsd_BATBatches, dsd_BDLBatches}) {
    m->MergeGroup(common.dsd_InvBatchesComplete, false);
    // The batch state reads the remainders' derived table, which the
    // masters do not join.
    if (TDDField* f = m->FindField(QStringLiteral("ib_State"))) {
      // The field stays in the definition but is switched off on three counts: usage, forced use
      // and visibility. Leaving AlwaysUsed on could still pull it into a query.
      f->UsageCtrl = ducNone;
      f->AlwaysUsed = false;
      f->Visible = false;
    }
  }

  // 4. The lines.
  for (TDataSetDef* d : {dsd_MTTranses, dsd_ICTTranses, dsd_MSTTranses, dsd_IADTTranses, dsd_BTTranses}) {
    // The join tables of both groups go in before the fields of either. The unit change and the
    // two passes over the fields come after, since they act on merged fields.
    d->MergeJoinTables(common.dsd_InvTransesComplete);
    d->MergeJoinTables(dsd_RemFields);
    d->MergeGroup(common.dsd_InvTransesComplete, false);
    d->MergeGroup(dsd_RemFields, false);
    itrUseMatUnit(d);
    // The remainders read them.
    itrAlwaysUsed(d,
                  {"itr_DebPosAmount", "itr_DebPosPrice", "itr_DebPosSUAmount", "itr_DebPosInHand", "itr_DebPosInDev"});
    // The costs absorbed into a line (icc_, itac_, itdc_) read the cost
    // sheets' tables, which come with the cost module; this program has
    // none, so a form may not offer them. Nor the address templates of the
    // sheet's and the line's centres (dsd_...), which only the sheet
    // editors expand into their parts, nor the sales kind of a line, a
    // column of the sales module.
    for (int i = 0; i < d->Fields()->Count(); ++i) {
      // The first four tests match by prefix, so a new field named with one of those prefixes is
      // switched off as well, while the sales kind is matched by its whole name. This follows
      // itrAlwaysUsed, so it has the last word on AlwaysUsed.
      TDDField* f = d->Fields()->GetItem(i);
      if (f->FieldName.startsWith(QLatin1String("icc_")) || f->FieldName.startsWith(QLatin1String("itac_")) ||
          f->FieldName.startsWith(QLatin1String("itdc_")) || f->FieldName.startsWith(QLatin1String("dsd_")) ||
          f->FieldName == QLatin1String("tr_SalesKind_CL")) {
        f->UsageCtrl = ducNone;
        f->AlwaysUsed = false;
        f->Visible = false;
      }
    }
  }
  // Called after the loop so that the joins merged there are already counted when the last
  // position is worked out.
  itrMSLinesLast(dsd_MSTTranses);

  // 5. The summed rows, the date ledgers and their day totals.
  for (TDataSetDef* d : {dsd_MATTranses, dsd_ICATTranses, dsd_MSATTranses, dsd_IADATTranses, dsd_BATTranses}) {
    // dsd_DebCreFields has held the remainders since step 1, so the summed rows receive them
    // through this one merge.
    d->MergeGroup(dsd_AggFields, true);
    d->MergeGroup(dsd_DebCreFields, true);
  }
  for (TDataSetDef* d :
       {dsd_MDLDateLedger, dsd_ICDLDateLedger, dsd_MSDLDateLedger, dsd_IADDLDateLedger, dsd_BDLDateLedger}) {
    // The date ledgers take the client-filled copy where the summed rows take the selected sums.
    // Step 2 must be finished by now, or the ledgers would receive fields that still carry SQL.
    d->MergeGroup(dsd_DateLedgerFields, true);
    d->MergeGroup(dsd_CICDebCreFields, true);
  }
  for (TDataSetDef* d : {dsd_MDLDayLedger, dsd_ICDLDayLedger, dsd_MSDLDayLedger, dsd_IADDLDayLedger, dsd_BDLDayLedger})
    d->MergeGroup(dsd_DayLedgerFields, true);

  // 6. The report parameters' virtual fields: the transaction parameters'
  // and the family's master parameters'.
  const TInvAggedTransParams trans;
  // These parameter objects are left at their defaults, as they serve here only to declare their
  // virtual fields on the reports.
  const TMstMatParams mat;
  const TMstMatSetParams matSet;
  const TMstICParams center;
  const TMstInvAccDetsParams accDets;
  const TMstBatchParams batch;
  // Each pair holds a family's first report number, and the inner loop covers that number and the
  // next two. 226, for example, gives the goods-set parameters to 226, 227 and 228. The five
  // families fill 220 to 234 without a gap, so ReportByDDId does not return null here.
  const std::pair<int, const TBaseInvMstParams*> masters[] = {
      {220, &mat}, {223, &center}, {226, &matSet}, {229, &accDets}, {232, &batch}};
  for (const auto& [first, mst] : masters)
    for (int id = first; id < first + 3; ++id) {
      TDataDef* dd = ReportByDDId(id);
      trans.DeclarePrintVars(dd);
      mst->DeclarePrintVars(dd);
    }
}

void TInvTransRepDD_DM::dd_GetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                           QVariant& VData) {
  // The field is identified by its ContentId, and the source's own parameters give the value. When
  // no source is found, VData keeps what the caller put in it.
  if (IInvTransRepVDataSource* s = itrVDataSource(ASender, AComp))
    s->GetInvTransRepVData(VField->ContentId, VData);
}

// Same lookup as for frames: in a template the asking component is usually a control, so the owner
// step in itrVDataSource matters here.
void TInvTransRepDD_DM::dd_GetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (IInvTransRepVDataSource* s = itrVDataSource(ASender, AComp))
    s->GetInvTransRepVData(VField->ContentId, VData);
}
