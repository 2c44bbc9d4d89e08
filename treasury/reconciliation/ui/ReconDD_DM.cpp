/*
 * Holds the data definitions of bank reconciliation and the behaviour attached to them. The
 * constructor publishes the first instance as ReconDD_DM, and DataModuleCreate completes the
 * definitions: field groups are merged first, then flags and joins are set on the merged result.
 * Field events handle amount typing, currency names and units, and static helpers switch amount
 * fields between the main currency and another. Virtual fields are not computed here: their
 * handlers pass through ForwardReconVData to an answer registered for the class of the frame or
 * print template that asks.
 */
#include "treasury/reconciliation/ui/ReconDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Registry.h"
#include "platform/ui/Strings.h"

#include <algorithm>
#include <map>
#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initReconDDResources() { Q_INIT_RESOURCE(recondd); }

// Fields and handlers are published here under hand-written names. Renaming a member does not
// rename its string, so the two must be kept in step, and so must the handler names in
// kVDataOwners.
VIVUR_DEFINE_CLASS(TReconDD_DM, TDataModule, CreatableFactory<TReconDD_DM>(), [](TClassBuilder<TReconDD_DM>& b) {
  using M = TReconDD_DM;
  b.MemberField("dd_Transes", &M::dd_Transes);
  b.MemberField("dd_ExtBatches", &M::dd_ExtBatches);
  b.MemberField("dd_ExtTranses", &M::dd_ExtTranses);
  b.MemberField("dd_ReconList", &M::dd_ReconList);
  b.MemberField("dd_ReconBrf", &M::dd_ReconBrf);
  b.MemberField("dd_ReconRep", &M::dd_ReconRep);
  b.MemberField("dd_CLRTranses", &M::dd_CLRTranses);
  b.MemberField("dd_CLRFNums", &M::dd_CLRFNums);
  b.MemberField("dsd_ExtBatches", &M::dsd_ExtBatches);
  b.MemberField("dsd_ExtTranses", &M::dsd_ExtTranses);
  b.MemberField("dsd_Transes", &M::dsd_Transes);
  b.MemberField("dsd_ReconList", &M::dsd_ReconList);
  b.MemberField("dsd_ReconBrf", &M::dsd_ReconBrf);
  b.MemberField("dsd_ReconInf", &M::dsd_ReconInf);
  b.MemberField("dsd_ReconTransList", &M::dsd_ReconTransList);
  b.MemberField("dsd_CLRTranses", &M::dsd_CLRTranses);
  b.MemberField("dsd_CLRFNums", &M::dsd_CLRFNums);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("etr_DebCreSetText", &M::etr_DebCreSetText);
  b.Method("rc_CurrNameGetText", &M::rc_CurrNameGetText);
  b.Method("dsd_ReconListGetUnitInf", &M::dsd_ReconListGetUnitInf);
  b.Method("dd_TransesGetVDataInFrame", &M::dd_TransesGetVDataInFrame);
  b.Method("dd_TransesGetVDataInTmpl", &M::dd_TransesGetVDataInTmpl);
  b.Method("dd_ExtTransesGetVDataInFrame", &M::dd_ExtTransesGetVDataInFrame);
  b.Method("dd_ExtTransesGetVDataInTmpl", &M::dd_ExtTransesGetVDataInTmpl);
  b.Method("dd_CLRTransesGetVDataInFrame", &M::dd_CLRTransesGetVDataInFrame);
  b.Method("dd_CLRTransesGetVDataInTmpl", &M::dd_CLRTransesGetVDataInTmpl);
  b.Method("dd_CLRFNumsGetVDataInFrame", &M::dd_CLRFNumsGetVDataInFrame);
  b.Method("dd_CLRFNumsGetVDataInTmpl", &M::dd_CLRFNumsGetVDataInTmpl);
  b.Method("dd_ReconListGetVDataInFrame", &M::dd_ReconListGetVDataInFrame);
  b.Method("dd_ReconListGetVDataInTmpl", &M::dd_ReconListGetVDataInTmpl);
  b.Method("dd_ReconBrfGetVDataInFrame", &M::dd_ReconBrfGetVDataInFrame);
  b.Method("dd_ReconBrfGetVDataInTmpl", &M::dd_ReconBrfGetVDataInTmpl);
  b.Method("dd_ReconRepGetVDataInFrame", &M::dd_ReconRepGetVDataInFrame);
  b.Method("dd_ReconRepGetVDataInTmpl", &M::dd_ReconRepGetVDataInTmpl);
})

TReconDD_DM* ReconDD_DM = nullptr;

namespace {

// Every field whose name holds one of the names (any case) gets the unit.
void setAmountUnits(TDataSetDef* dsd, bool mainCurrency, const char* unitField,
                    std::initializer_list<const char*> names) {
  if (!dsd)
    return;
  const QString unit = QString::fromLatin1(unitField);
  TDDFields* fields = dsd->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    TDDField* f = fields->GetItem(i);
    // The test is for a part of the name, not the whole: "tr_CheckedDeb" also catches
    // tr_CheckedDebPos. The break sets a field once even when several names fit, so the order of
    // the names doesn't matter.
    for (const char* n : names)
      if (f->FieldName.contains(QLatin1String(n), Qt::CaseInsensitive)) {
        TReconDD_DM::SetAmountUnit(f, mainCurrency, unit);
        break;
      }
  }
}

// The typed text moves the amount to the other side: empty, or made only of
// these characters.
bool movesToOtherSide(const QString& text) {
  // An empty text passes because the loop finds nothing to object to. "0.00" and "-" pass too,
  // while "05" fails at the 5 and is taken as an amount.
  for (QChar c : text)
    if (!QStringLiteral("+-./0").contains(c))
      return false;
  return true;
}

}  // namespace

TReconDD_DM::TReconDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // Q_INIT_RESOURCE is what makes Qt resources linked from a static library available; the once
  // flag keeps it to the first module made. It has to come before DfmResources reads the :/recondd
  // path.
  std::call_once(once, initReconDDResources);
  // The first instance stays the shared one; a second module made while it lives does not replace
  // it.
  if (!ReconDD_DM)
    ReconDD_DM = this;
}

TReconDD_DM::~TReconDD_DM() {
  // The hook added in DataModuleCreate captures this, so it must go before the module does, or it
  // could be called on a destroyed object.
  RemoveAccCltAppHook(this);
  // Only the shared instance clears the pointer; destroying a second module leaves the first one
  // reachable.
  if (ReconDD_DM == this)
    ReconDD_DM = nullptr;
}

QStringList TReconDD_DM::DfmResources() const { return {DfmResourceText(QStringLiteral(":/recondd/TReconDD_DM.dfm"))}; }

namespace {

// A name the definition doesn't have is passed over silently, so a misspelt one shows up only as a
// flag that was not set.
void setFlag(TDataSetDef* dsd, std::initializer_list<const char*> names, bool TDDField::*flag) {
  for (const char* n : names)
    if (TDDField* f = dsd->FindField(QString::fromLatin1(n)))
      f->*flag = true;
}

// Every field read-only but the named ones.
void readOnlyBut(TDataSetDef* dsd, std::initializer_list<const char*> writable) {
  TDDFields* fields = dsd->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    TDDField* f = fields->GetItem(i);
    // ReadOnly is assigned both ways: a named field becomes writable even if its definition had it
    // read-only. Fields merged in later are not touched, so this has to follow MergeGroup.
    f->ReadOnly = std::none_of(writable.begin(), writable.end(), [f](const char* n) {
      return f->FieldName.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    });
  }
}

// The two callers differ in the kind: the reconciliation's voucher lines take art_CalcNum as a
// client-side calculated field, the clearing worksheet as plain data. In both it can't be sorted
// by.
void calcNumAlwaysUsed(TDataSetDef* dsd, TDDFieldKind kind) {
  if (TDDField* f = dsd->FindField(QStringLiteral("art_CalcNum"))) {
    f->AlwaysUsed = true;
    f->SetKind(kind);
    f->Sortability = dsNever;
  }
}

}  // namespace

void TReconDD_DM::DataModuleCreate(TObject*) {
  // The shared voucher-line group merged below belongs to CommonDD_DM, so that module has to exist
  // first; without it the call stops before any definition is changed.
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the reconciliation's definitions"));
  TCommonDD_DM& c = *CommonDD_DM;
  dsd_ReconBrf->MergeGroup(dsd_ReconList, false);
  dsd_ReconInf->MergeGroup(dsd_ReconList, false);
  // The voucher lines' own joins already cover the group's fields.
  dsd_Transes->MergeGroup(c.dsd_TransComplete, false);
  // Comes after the merge so that the shared group's fields are locked too; only these three stay
  // open to editing.
  readOnlyBut(dsd_Transes, {"tr_FocusedNum", "tr_CheckRef", "tr_OrgOrder"});
  setFlag(dsd_Transes,
          {"tr_CheckRef", "tr_DueNum", "tr_RefNum", "tr_OtherNum", "tr_CheckMarks", "tr_Curr", "tr_Deb", "tr_Cre",
           "tr_CurrDeb", "tr_CurrCre", "art_Date"},
          &TDDField::AlwaysUsed);
  calcNumAlwaysUsed(dsd_Transes, dfkCltIntCalc);
  dsd_CLRTranses->MergeGroup(c.dsd_TransComplete, true);
  // Payroll's vouchers are not kept here: their wage kind has no column.
  for (TDataSetDef* d : {dsd_Transes, dsd_CLRTranses})
    if (TDDField* f = d->FindField(QStringLiteral("art_WageKind_CL")))
      f->UsageCtrl = ducNone;
  // The numbers' totals: a join the worksheet's parameters fill before
  // every read (TCLRTransParams::Apply); the fields reading it bind to it.
  if (!dsd_CLRTranses->FindJoinTable(QStringLiteral("_FNSQ"))) {
    // Added only when no _FNSQ join exists yet, so the definition never gets a second one from
    // here.
    TDSDJoinTable* jt = dsd_CLRTranses->JoinTables()->Add();
    jt->TableName = QStringLiteral("_FNSQ");
    jt->TableSQL = QStringLiteral("(select 0 as FN, 0 as FND, 0 as FNC) _FNSQ");
    jt->JoinKind = jkInner;
    jt->JoinExp = QStringLiteral("coalesce(tr_DueNum, 0) = _FNSQ.FN");
    jt->AlwaysJoint = true;
  }
  readOnlyBut(dsd_CLRTranses, {"tr_CLRNum", "tr_CLRChecked"});
  setFlag(dsd_CLRTranses, {"tr_DueNum", "tr_RefNum", "tr_OtherNum", "tr_CheckMarks", "tr_Curr", "tr_Order"},
          &TDDField::AlwaysUsed);
  // The ledgers the worksheet opens read the line's details and tags.
  QStringList lineKeys;
  // The two loops give tr_Det1Key to tr_Det5Key and tr_Tag1 to tr_Tag15, twenty names; those the
  // definition lacks are skipped below.
  for (int i = 1; i <= 5; ++i)
    lineKeys << QStringLiteral("tr_Det%1Key").arg(i);
  for (int i = 1; i <= 15; ++i)
    lineKeys << QStringLiteral("tr_Tag%1").arg(i);
  for (const QString& n : lineKeys)
    if (TDDField* f = dsd_CLRTranses->FindField(n))
      f->AlwaysUsed = true;
  calcNumAlwaysUsed(dsd_CLRTranses, dfkData);
  // The currency names of the saved statements come from the program's
  // list once it is made.
  AddAccCltAppHook(this, [this](TAccCltApp& app) {
    for (TDataSetDef* d : {dsd_ReconList, dsd_ReconBrf, dsd_ReconInf})
      if (TDDField* f = d->FindField(QStringLiteral("rc_CurrName")))
        f->LookupDataSet = app.CurrUnitsDS();
  });
}

// Values and choices are paired by position and the loop stops at the shorter list. A value "3" at
// position 0 makes choice 0 the name of kind 3; a value that is not a number reads as 0. Without
// the field nothing happens.
void TReconDD_DM::FillClearingKindNames(TDataSetDef* dsd, TAccCltApp& app) {
  TDDField* f = dsd ? dsd->FindField(QStringLiteral("rc_BitName")) : nullptr;
  if (!f)
    return;
  TStrings* values = f->ValueList();
  TStrings* picks = f->PickList();
  for (int i = 0; i < values->Count() && i < picks->Count(); ++i)
    picks->SetString(i, app.GetClearingKindName(values->Strings(i).toInt()));
}

void TReconDD_DM::rc_CurrNameGetText(TField* Sender, QString& Text, bool) {
  TDataSet* ds = Sender->DataSet();
  // With no record to show, Text is left as the caller passed it; the main currency's name appears
  // only for a record whose currency name is empty.
  if (!ds || ds->IsEmpty())
    return;
  Text = Sender->AsString();
  if (Text.isEmpty())
    Text = QString::fromUtf8(SReconMainCurrency);
}

void TReconDD_DM::dsd_ReconListGetUnitInf(TDataSetDef*, TDataSet* ADataSet, TField*, TUnitRelation& ARelation,
                                          int& AUnitId, const QString&, int&, QString&, bool&) {
  TField* unit = ADataSet ? ADataSet->FindField(QStringLiteral("rc_CurrUnit")) : nullptr;
  // A missing dataset or field gives unit 0. So rc_CurrUnit 3 means amounts in currency 3, and 0
  // means the main currency; the remaining output parameters, Handled among them, are left
  // untouched.
  AUnitId = unit ? unit->AsInteger() : 0;
  ARelation = AUnitId > 0 ? urOtherCurrBased : urMainCurrBased;
}

void TReconDD_DM::etr_DebCreSetText(TField* Sender, const QString& Text) {
  // Returns with neither field written, both during an import and when a write further down leads
  // back into this handler.
  if (importing_ || inDebCreSetText_)
    return;
  TDataSet* ds = Sender->DataSet();
  // Any sender not named etr_Deb is treated as the credit side, so the handler suits these two
  // fields only.
  const bool isDeb = Sender->FieldName.compare(QLatin1String("etr_Deb"), Qt::CaseInsensitive) == 0;
  TField* other = ds ? ds->FindField(QLatin1String(isDeb ? "etr_Cre" : "etr_Deb")) : nullptr;
  if (!other)
    return;
  inDebCreSetText_ = true;
  // Lowers the flag on each way out, also when a field write throws; if it stayed up, later typing
  // would be ignored.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{inDebCreSetText_};
  if (movesToOtherSide(Text)) {
    // The amount is read before the sender is zeroed. With 500 in etr_Deb, typing "+" leaves
    // etr_Cre at 500, etr_Deb at 0 and the focus in etr_Cre. If the sender held 0, the other side
    // keeps what it had and only the focus moves.
    const Currency current = Sender->AsCurrency();
    if (current.raw() != 0)
      other->SetAsCurrency(current);
    Sender->SetAsCurrency(Currency());
    other->FocusControl();
    return;
  }
  // Keeps at most one side filled: typing 700 into etr_Cre first sets etr_Deb to 0, then stores
  // the 700.
  other->SetAsCurrency(Currency());
  Sender->SetAsString(Text);
}

void TReconDD_DM::SetAmountUnit(TDDField* field, bool mainCurrency, const QString& unitFieldName) {
  if (mainCurrency) {
    field->SetUnitRelation(urMainCurrBased);
    // Clearing the name matters when a definition goes back from another currency to the main one:
    // no unit field is left over from before.
    field->SetUnitIdFieldName(QString());
  } else {
    field->SetUnitRelation(urOtherCurrBased);
    field->SetUnitIdFieldName(unitFieldName);
  }
}

// These four differ only in their unit field and name parts, and can be called again whenever the
// currency changes, since both branches of SetAmountUnit overwrite relation and unit field.
void TReconDD_DM::SetTransAmountUnits(TDataSetDef* dsd, bool mainCurrency) {
  setAmountUnits(
      dsd, mainCurrency, "tr_Curr",
      {"tr_EffDeb", "tr_EffCre", "tr_EffAbsAmount", "tr_CheckedDeb", "tr_CheckedCre", "tr_CheckedDebPos",
       "tr_CheckedCrePos", "tr_UncheckedDeb", "tr_UnCheckedCre", "tr_UncheckedDebPos", "tr_UnCheckedCrePos"});
}

void TReconDD_DM::SetExtTransAmountUnits(TDataSetDef* dsd, bool mainCurrency) {
  setAmountUnits(
      dsd, mainCurrency, "eb_CurrUnit",
      {"etr_Deb", "etr_Cre", "etr_Amount", "etr_CheckedDeb", "etr_CheckedCre", "etr_CheckedDebPos", "etr_CheckedCrePos",
       "etr_UncheckedDeb", "etr_UnCheckedCre", "etr_UncheckedDebPos", "etr_UnCheckedCrePos"});
}

void TReconDD_DM::SetCLRFNumAmountUnits(TDataSetDef* dsd, bool mainCurrency) {
  setAmountUnits(dsd, mainCurrency, "clr_CurrUnit",
                 {"clr_EffDeb", "clr_EffCre", "clr_RemDeb", "clr_RemCre", "clr_RemDebPos", "clr_RemCrePos"});
}

void TReconDD_DM::SetCLRTransAmountUnits(TDataSetDef* dsd, bool mainCurrency) {
  setAmountUnits(dsd, mainCurrency, "tr_Curr",
                 {"tr_CLREffDeb", "tr_CLREffCre", "tr_CLRDeb", "tr_CLRCre", "tr_CLRRemDebPos", "tr_CLRRemCrePos"});
}

namespace {

// Pairs each virtual-data handler with the class that answers it: InFrame handlers with a screen
// frame, InTmpl ones with a print template. The handlers below spell the same class names again,
// so a renamed class has to change in both places.
constexpr std::pair<const char*, const char*> kVDataOwners[] = {
    {"dd_TransesGetVDataInFrame", "TReconTransesCDSFrame"},    {"dd_TransesGetVDataInTmpl", "TReconTransesPrnTmpl"},
    {"dd_ExtTransesGetVDataInFrame", "TExtTransesCDSFrame"},   {"dd_ExtTransesGetVDataInTmpl", "TExtTransesPrnTmpl"},
    {"dd_CLRTransesGetVDataInFrame", "TCLRTransesCDSFrame"},   {"dd_CLRTransesGetVDataInTmpl", "TCLRTransesPrnTmpl"},
    {"dd_CLRFNumsGetVDataInFrame", "TCLRFocusedNumsCDSFrame"}, {"dd_CLRFNumsGetVDataInTmpl", "TCLRFocusedNumsPrnTmpl"},
    {"dd_ReconListGetVDataInFrame", "TReconListCDSFrame"},     {"dd_ReconListGetVDataInTmpl", "TReconListPrnTmpl"},
    {"dd_ReconBrfGetVDataInFrame", "TReconBrfCDSFrame"},       {"dd_ReconBrfGetVDataInTmpl", "TReconBrfPrnTmpl"},
    {"dd_ReconRepGetVDataInFrame", "TReconTransListCDSFrame"}, {"dd_ReconRepGetVDataInTmpl", "TReconTransListPrnTmpl"},
};

std::map<QString, TReconVDataAnswer>& vdataOwners() {
  // A static inside the function is built on first use, so registration works even from another
  // file's static initializer.
  static std::map<QString, TReconVDataAnswer> owners;
  return owners;
}

}  // namespace

namespace {

// A print's cell is asked with no form around it (the report's bands are
// not parented to the template): its owners lead to the template.
TComponent* printOwner(TObject* sender, TComponent* comp) { return comp ? comp : dynamic_cast<TComponent*>(sender); }

// Whether the component's class is the named one or derives from it (the
// screens' classes need not be in the streaming registry).
bool isOfClass(const TComponent* c, const QString& className) {
  // Climbs from the object's own class to its ancestors, so a frame derived from the named class
  // is accepted too.
  for (const TClassInfo* k = c->ClassInfo(); k; k = k->Parent)
    if (k->Name.compare(className, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

}  // namespace

void ForwardReconVData(const QString& ownerClass, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return;
  // The lookup is exact in case, unlike the class test below, so ownerClass must be spelt as it
  // was registered.
  const auto it = vdataOwners().find(ownerClass);
  if (it == vdataOwners().end())
    return;
  // Starts at the asking control itself and goes up through its owners; the nearest match answers
  // and the search ends. For a label owned by a frame of the class, the answer receives the frame,
  // not the label, together with the field's content id.
  for (TComponent* c = comp; c; c = c->Owner())
    if (isOfClass(c, ownerClass)) {
      it->second(c, field->ContentId, value);
      return;
    }
}

void RegisterReconVDataOwner(const QString& className, TReconVDataAnswer answer) {
  // Registering a class name again replaces its earlier answer.
  vdataOwners()[className] = std::move(answer);
}

// Compares the handler name with case and returns an empty string for one not in the table.
QString ReconVDataOwnerClass(const QString& handler) {
  for (const auto& [h, cls] : kVDataOwners)
    if (handler == QLatin1String(h))
      return QString::fromLatin1(cls);
  return QString();
}

// The screen handlers use the asking control alone; with a null AComp there is no owner to climb
// and the value stays as it was.
void TReconDD_DM::dd_TransesGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  ForwardReconVData(QStringLiteral("TReconTransesCDSFrame"), AComp, VField, VData);
}

// Unlike the screen handlers, the template ones fall back on the sender when no control is given.
// If the sender is not a component either, nothing is answered.
void TReconDD_DM::dd_TransesGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                           QVariant& VData) {
  ForwardReconVData(QStringLiteral("TReconTransesPrnTmpl"), printOwner(ASender, AComp), VField, VData);
}

void TReconDD_DM::dd_ExtTransesGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  ForwardReconVData(QStringLiteral("TExtTransesCDSFrame"), AComp, VField, VData);
}

void TReconDD_DM::dd_ExtTransesGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                              QVariant& VData) {
  ForwardReconVData(QStringLiteral("TExtTransesPrnTmpl"), printOwner(ASender, AComp), VField, VData);
}

void TReconDD_DM::dd_CLRTransesGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  ForwardReconVData(QStringLiteral("TCLRTransesCDSFrame"), AComp, VField, VData);
}

void TReconDD_DM::dd_CLRTransesGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                              QVariant& VData) {
  ForwardReconVData(QStringLiteral("TCLRTransesPrnTmpl"), printOwner(ASender, AComp), VField, VData);
}

void TReconDD_DM::dd_CLRFNumsGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  ForwardReconVData(QStringLiteral("TCLRFocusedNumsCDSFrame"), AComp, VField, VData);
}

void TReconDD_DM::dd_CLRFNumsGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                            QVariant& VData) {
  ForwardReconVData(QStringLiteral("TCLRFocusedNumsPrnTmpl"), printOwner(ASender, AComp), VField, VData);
}

void TReconDD_DM::dd_ReconListGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  ForwardReconVData(QStringLiteral("TReconListCDSFrame"), AComp, VField, VData);
}

void TReconDD_DM::dd_ReconListGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                             QVariant& VData) {
  ForwardReconVData(QStringLiteral("TReconListPrnTmpl"), printOwner(ASender, AComp), VField, VData);
}

void TReconDD_DM::dd_ReconBrfGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  ForwardReconVData(QStringLiteral("TReconBrfCDSFrame"), AComp, VField, VData);
}

void TReconDD_DM::dd_ReconBrfGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                            QVariant& VData) {
  ForwardReconVData(QStringLiteral("TReconBrfPrnTmpl"), printOwner(ASender, AComp), VField, VData);
}

void TReconDD_DM::dd_ReconRepGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  ForwardReconVData(QStringLiteral("TReconTransListCDSFrame"), AComp, VField, VData);
}

// The print's header variables answer from the template's parameters as the
// screen's do.
void TReconDD_DM::dd_ReconRepGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                            QVariant& VData) {
  ForwardReconVData(QStringLiteral("TReconTransListPrnTmpl"), printOwner(ASender, AComp), VField, VData);
}

TReconDD_DM& RequireReconDD(TComponent* owner) {
  // The result of Create is not needed because the constructor sets ReconDD_DM itself. The owner
  // counts only for the call that makes the module; later calls return the same one whatever they
  // pass.
  if (!ReconDD_DM)
    Create<TReconDD_DM>(owner);
  return *ReconDD_DM;
}
