/*
 * Builds the data definitions behind the analyses by receipt and payment instrument, by adapting
 * shared field groups from CommonDD_DM to two templates. DataModuleCreate does the work in a fixed
 * order: the masters are completed first, then dsd_Transes and dsd_Docs are merged and adjusted,
 * and only then are these two merged into the definitions per account, detail and entity. The two
 * Calc handlers write the instrument's number as text on each row they are called for. The rest of
 * the program reaches the module through one global pointer, which the first instance sets and
 * clears.
 */
#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/DocAnalysis.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/ForcedField.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <mutex>

VIVUR_DEFINE_CLASS(TCFCDocAnalysisDD_DM, TDataModule, CreatableFactory<TCFCDocAnalysisDD_DM>(),
                   [](TClassBuilder<TCFCDocAnalysisDD_DM>& b) {
                     b.MemberField("dd_CFCAccDoc", &TCFCDocAnalysisDD_DM::dd_CFCAccDoc);
                     b.MemberField("dd_CFCDetDoc", &TCFCDocAnalysisDD_DM::dd_CFCDetDoc);
                     b.MemberField("dd_CFCAccPackDoc", &TCFCDocAnalysisDD_DM::dd_CFCAccPackDoc);
                     b.MemberField("dd_CFCAccTransDoc", &TCFCDocAnalysisDD_DM::dd_CFCAccTransDoc);
                     b.MemberField("dd_CFCDetTransDoc", &TCFCDocAnalysisDD_DM::dd_CFCDetTransDoc);
                     b.MemberField("dd_CFCAccPackTransDoc", &TCFCDocAnalysisDD_DM::dd_CFCAccPackTransDoc);
                     b.MemberField("dsd_Acc", &TCFCDocAnalysisDD_DM::dsd_Acc);
                     b.MemberField("dsd_Det", &TCFCDocAnalysisDD_DM::dsd_Det);
                     b.MemberField("dsd_AccPack", &TCFCDocAnalysisDD_DM::dsd_AccPack);
                     b.MemberField("dsd_AccTr", &TCFCDocAnalysisDD_DM::dsd_AccTr);
                     b.MemberField("dsd_DetTr", &TCFCDocAnalysisDD_DM::dsd_DetTr);
                     b.MemberField("dsd_AccPackTr", &TCFCDocAnalysisDD_DM::dsd_AccPackTr);
                     b.MemberField("dsd_Docs", &TCFCDocAnalysisDD_DM::dsd_Docs);
                     b.MemberField("dsd_Transes", &TCFCDocAnalysisDD_DM::dsd_Transes);
                     b.MemberField("dsd_AccDocs", &TCFCDocAnalysisDD_DM::dsd_AccDocs);
                     b.MemberField("dsd_DetDocs", &TCFCDocAnalysisDD_DM::dsd_DetDocs);
                     b.MemberField("dsd_AccPackDocs", &TCFCDocAnalysisDD_DM::dsd_AccPackDocs);
                     b.MemberField("dsd_AccTranses", &TCFCDocAnalysisDD_DM::dsd_AccTranses);
                     b.MemberField("dsd_DetTranses", &TCFCDocAnalysisDD_DM::dsd_DetTranses);
                     b.MemberField("dsd_AccPackTranses", &TCFCDocAnalysisDD_DM::dsd_AccPackTranses);
                     b.Method("DataModuleCreate", &TCFCDocAnalysisDD_DM::DataModuleCreate);
                     b.Method("tr_CFCDocNumStrCalc", &TCFCDocAnalysisDD_DM::tr_CFCDocNumStrCalc);
                     b.Method("tr_CFCDocNumOtherStrCalc", &TCFCDocAnalysisDD_DM::tr_CFCDocNumOtherStrCalc);
                   })

// Outside any namespace: the resource's initializer is a global function.
static void initCFCDocAnalysisDDResources() { Q_INIT_RESOURCE(ledgersdd); }

// Null until the first instance is constructed and again once that instance is destroyed. Code
// that can do without the module tests the pointer, while code that cannot calls
// CFCDocAnalysisDD(), which raises.
TCFCDocAnalysisDD_DM* CFCDocAnalysisDD_DM = nullptr;

namespace {

// For fields the analyses cannot work without: a missing name raises with the field and the
// definition in the message. Where a field may rightly be absent, the code below calls FindField
// itself and skips a null.
TDDField* field(TDataSetDef* def, const char* name) {
  TDDField* f = def->FindField(QString::fromLatin1(name));
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the field %1 is missing from %2").arg(QLatin1String(name), def->Name()));
  return f;
}

void notSortable(TDataSetDef* def, const char* name) { field(def, name)->Sortability = dsNever; }

// The instrument fields of a template and their adjustments; `dueState`:
// the template's own due-state field.
void mergeDocGroup(TDataSetDef* def, const char* dueState) {
  // The merge has to come first, because the adjustments below look up their fields with field(),
  // which raises for a name the definition does not have yet.
  def->MergeGroup(CommonDD_DM->dsd_CFCJointDocInf, false);
  def->RemoveField(QStringLiteral("cfcd_CurrName"));
  notSortable(def, "cfcd_Date");
  notSortable(def, "cfcd_Kind");
  notSortable(def, "cfcd_Num");
  // setDocNumText reads the number from the row's dataset and writes nothing when the column is
  // not there, so the number is kept even when the user does not show it.
  field(def, "cfcd_Num")->AlwaysUsed = true;
  // The instrument's key and its due state can serve as grouping fields but not as sort fields.
  // The due state's name differs by template: tr_DueState for the lines, cfcd_DueState for the
  // documents.
  for (const char* name : {"cfcd_Key", dueState}) {
    TDDField* f = field(def, name);
    f->AlwaysUsed = true;
    f->CanGroup = true;
    f->GroupOrderDisabled = true;
    f->Sortability = dsNever;
  }
}

// Shared by both Calc handlers, which differ only in the language flag. The number comes from the
// same row through the field's own dataset; without a dataset or a cfcd_Num column the field is
// left as it was.
void setDocNumText(TField* f, bool otherLanguage) {
  TDataSet* ds = f->DataSet();
  TField* num = ds ? ds->FindField(QStringLiteral("cfcd_Num")) : nullptr;
  if (!num)
    return;
  // A null number goes in as an empty string, so a row without an instrument still gets a text
  // from DocNumText.
  ForceFieldValue(f, DocNumText(num->IsNull() ? QString() : num->AsString(), otherLanguage));
}

}  // namespace

TCFCDocAnalysisDD_DM::TCFCDocAnalysisDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // Runs once per process however many instances are made. DfmResources relies on this resource
  // for the definition text.
  std::call_once(once, initCFCDocAnalysisDDResources);
  // Only the first instance becomes the global one; a later instance leaves the pointer alone.
  if (!CFCDocAnalysisDD_DM)
    CFCDocAnalysisDD_DM = this;
}

TCFCDocAnalysisDD_DM::~TCFCDocAnalysisDD_DM() {
  // Destroying a second instance must not clear the pointer while the first is still in use.
  if (CFCDocAnalysisDD_DM == this)
    CFCDocAnalysisDD_DM = nullptr;
}

QStringList TCFCDocAnalysisDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TCFCDocAnalysisDD_DM.dfm"))};
}

// Completes the loaded definitions. CommonDD_DM has to exist already, since its groups are the
// source of the merges, and a field missing from a template raises here rather than when a report
// is opened.
void TCFCDocAnalysisDD_DM::DataModuleCreate(TObject*) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the instrument analyses' definitions"));
  TCommonDD_DM& c = *CommonDD_DM;
  for (TDataSetDef* m : {dsd_Acc, dsd_AccTr})
    m->MergeGroup(c.dsd_AccComplete, true);
  for (TDataSetDef* m : {dsd_Det, dsd_DetTr})
    m->MergeGroup(c.dsd_DetComplete, true);
  // The entity group belongs to the receipts and payments module: the
  // masters stay with their placeholder until that module merges it, then
  // keep the fields their conditions read.
  for (TDataSetDef* m : {dsd_AccPack, dsd_AccPackTr})
    if (m->FindField(QStringLiteral("dsd_AccPackInfComplete")) == nullptr)
      for (const char* name :
           {"acc_Code", "cfcap_Det1Code", "cfcap_Det2Code", "cfcap_Det3Code", "cfcap_Det4Code", "cfcap_Det5Code",
            "cfcap_Name"})
        if (TDDField* f = m->FindField(QString::fromLatin1(name)))
          f->AlwaysUsed = true;

  // The lines template is finished completely before anything is merged from it. Any new
  // adjustment to a merged field belongs after the merge that brings the field and before the loop
  // that merges dsd_Transes into the three line definitions.
  mergeDocGroup(dsd_Transes, "tr_DueState");
  dsd_Transes->MergeGroup(c.dsd_TransComplete, true);
  TDDField* calcNum = field(dsd_Transes, "art_CalcNum");
  // The row number is worked out on the client, so it is also taken out of the sortable fields.
  calcNum->SetKind(dfkCltIntCalc);
  calcNum->Sortability = dsNever;
  // These stay in use whether or not the user shows them. The due state and the number were
  // already marked by mergeDocGroup, and marking them again changes nothing.
  for (const char* name : {"tr_EffArtKey", "tr_Deb", "tr_Cre", "tr_DueState", "tr_CFCDocKey", "cfcd_Num"})
    field(dsd_Transes, name)->AlwaysUsed = true;
  notSortable(dsd_Transes, "tr_DueDate");
  // The other modules' vouchers are not analysed here: their kinds of line
  // have no column.
  for (const char* name : {"art_WageKind_CL", "tr_WageKind_CL", "tr_InvKind_CL", "tr_SalesKind_CL"})
    if (TDDField* f = dsd_Transes->FindField(QString::fromLatin1(name)))
      f->UsageCtrl = ducNone;
  // Comes after all the changes to dsd_Transes, so that the account, detail and entity lines start
  // from the same adjusted fields.
  for (TDataSetDef* d : {dsd_AccTranses, dsd_DetTranses, dsd_AccPackTranses})
    d->MergeGroup(dsd_Transes, true);

  // The same order as for the lines: the template is adjusted first, then merged into its three
  // definitions.
  mergeDocGroup(dsd_Docs, "cfcd_DueState");
  for (TDataSetDef* d : {dsd_AccDocs, dsd_DetDocs, dsd_AccPackDocs})
    d->MergeGroup(dsd_Docs, true);

  // All six definitions answer header values through one handler, on the screen and in print
  // alike. A new definition of this module has to join this list to get its period, filter and
  // other header texts.
  for (TDataDef* dd : {dd_CFCAccDoc, dd_CFCDetDoc, dd_CFCAccPackDoc, dd_CFCAccTransDoc, dd_CFCDetTransDoc,
                       dd_CFCAccPackTransDoc}) {
    dd->OnGetVDataInFrame = TransMDRepGetVData;
    dd->OnGetVDataInTmpl = TransMDRepGetVData;
  }
}

void TCFCDocAnalysisDD_DM::tr_CFCDocNumStrCalc(TField* Field, TDDField*) { setDocNumText(Field, false); }

void TCFCDocAnalysisDD_DM::tr_CFCDocNumOtherStrCalc(TField* Field, TDDField*) { setDocNumText(Field, true); }

// Raises a readable error instead of letting the caller dereference a null pointer.
TCFCDocAnalysisDD_DM& CFCDocAnalysisDD() {
  if (!CFCDocAnalysisDD_DM)
    throw Exception(QStringLiteral("Sys Error: the instrument analyses' definition module is not created"));
  return *CFCDocAnalysisDD_DM;
}

void RegisterCFCDocAnalysisDDModule() {
  static std::once_flag once;
  // A repeated call registers nothing more, so callers need not coordinate.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCFCDocAnalysisDD_DM>(owner); });
  });
}
