/*
 * Builds the definitions of the events report from the field groups CommonDD_DM shares, and keeps
 * one instance of the module behind a global pointer. The constructor registers the classes and
 * the form's resource and claims that pointer. DataModuleCreate then merges the groups, marks the
 * fields to be read always and hooks the header values. It raises an error when CommonDD_DM does
 * not exist yet, so that module has to be made first.
 */
#include "treasury/receipts/ui/CFCDocTransDD_DM.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initCFCDocTransDDResources() { Q_INIT_RESOURCE(receiptsdd); }

VIVUR_DEFINE_CLASS(TCFCDocTransDD_DM, TDataModule, CreatableFactory<TCFCDocTransDD_DM>(),
                   [](TClassBuilder<TCFCDocTransDD_DM>& b) {
                     b.MemberField("dd_CFCDocTrans", &TCFCDocTransDD_DM::dd_CFCDocTrans);
                     b.MemberField("dsd_CFCDoc", &TCFCDocTransDD_DM::dsd_CFCDoc);
                     b.MemberField("dsd_Transes", &TCFCDocTransDD_DM::dsd_Transes);
                     b.Method("DataModuleCreate", &TCFCDocTransDD_DM::DataModuleCreate);
                   })

TCFCDocTransDD_DM* CFCDocTransDD_DM = nullptr;

TCFCDocTransDD_DM::TCFCDocTransDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initCFCDocTransDDResources);
  // The first instance claims the pointer and a later one leaves it alone; the destructor clears
  // it only for the instance that holds it.
  if (!CFCDocTransDD_DM)
    CFCDocTransDD_DM = this;
}

TCFCDocTransDD_DM::~TCFCDocTransDD_DM() {
  if (CFCDocTransDD_DM == this)
    CFCDocTransDD_DM = nullptr;
}

QStringList TCFCDocTransDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/receiptsdd/TCFCDocTransDD_DM.dfm"))};
}

void TCFCDocTransDD_DM::DataModuleCreate(TObject*) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the instrument events' definitions"));
  TCommonDD_DM& c = *CommonDD_DM;
  dsd_CFCDoc->MergeGroup(c.dsd_CFCDocInfComplete, true);
  if (TDDField* key = dsd_CFCDoc->FindField(QStringLiteral("cfcd_Key")))
    key->AlwaysUsed = true;
  dsd_Transes->MergeGroup(c.dsd_TransComplete, true);
  // The line's relation to its instrument decides its colour: always read.
  if (const TDDField* rel = c.dsd_TransCFCDocInf->FindField(QStringLiteral("tr_CFCDocRel"));
      rel && !dsd_Transes->FindField(rel->FieldName)) {
    // Added only when the merge did not bring the field already, so the name is not defined twice.
    TDDField* copy = dsd_Transes->Fields()->Add();
    copy->Assign(rel);
    copy->AlwaysUsed = true;
  }
  for (const char* name :
       {"tr_Key", "tr_EffArtKey", "tr_AccKey", "tr_Deb", "tr_Cre", "art_OwnerSW", "art_Num", "art_NumInDept"})
    if (TDDField* f = dsd_Transes->FindField(QString::fromLatin1(name)))
      f->AlwaysUsed = true;
  // The number is turned into a client-side calculated field, so sorting by it is ruled out as
  // well.
  if (TDDField* calcNum = dsd_Transes->FindField(QStringLiteral("art_CalcNum"))) {
    calcNum->SetKind(dfkCltIntCalc);
    calcNum->Sortability = dsNever;
  }
  dd_CFCDocTrans->OnGetVDataInFrame = TransMDRepGetVData;
  dd_CFCDocTrans->OnGetVDataInTmpl = TransMDRepGetVData;
}

TCFCDocTransDD_DM& RequireCFCDocTransDD(TComponent* owner) {
  // The constructor sets the pointer, so Create's result is not needed. An owner passed after the
  // first call has no effect.
  if (!CFCDocTransDD_DM)
    Create<TCFCDocTransDD_DM>(owner);
  return *CFCDocTransDD_DM;
}
