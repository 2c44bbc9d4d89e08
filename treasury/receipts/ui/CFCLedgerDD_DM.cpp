/*
 * Defines the data behind the due-date ledgers of an account, a detail account and a receipt and
 * payment entity. The first module constructed publishes itself in a global pointer, and
 * RequireCFCLedgerDD creates one only while that pointer is null. DataModuleCreate fills the sets
 * by merging complete groups from the common module and the entities' module, so the common module
 * has to exist first. The lines go into one shared set, which is then merged into a set per
 * master. Header values of all three ledgers are passed on to the report code in BaseTransMDRep.
 */
#include "treasury/receipts/ui/CFCLedgerDD_DM.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initCFCLedgerDDResources() { Q_INIT_RESOURCE(receiptsdd); }

// Nothing in this class assigns these pointers, yet DataModuleCreate dereferences them. The names
// given here therefore have to stay in step with the components and the event named in the form
// resource.
VIVUR_DEFINE_CLASS(TCFCLedgerDD_DM, TDataModule, CreatableFactory<TCFCLedgerDD_DM>(),
                   [](TClassBuilder<TCFCLedgerDD_DM>& b) {
                     using M = TCFCLedgerDD_DM;
                     b.MemberField("dd_CFCAccLedger", &M::dd_CFCAccLedger);
                     b.MemberField("dd_CFCDetLedger", &M::dd_CFCDetLedger);
                     b.MemberField("dd_CFCAccPackLedger", &M::dd_CFCAccPackLedger);
                     b.MemberField("dsd_Acc", &M::dsd_Acc);
                     b.MemberField("dsd_Det", &M::dsd_Det);
                     b.MemberField("dsd_AccPack", &M::dsd_AccPack);
                     b.MemberField("dsd_LedgerTranses", &M::dsd_LedgerTranses);
                     b.MemberField("dsd_AccLedgerTranses", &M::dsd_AccLedgerTranses);
                     b.MemberField("dsd_DetLedgerTranses", &M::dsd_DetLedgerTranses);
                     b.MemberField("dsd_AccPackLedgerTranses", &M::dsd_AccPackLedgerTranses);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                   })

TCFCLedgerDD_DM* CFCLedgerDD_DM = nullptr;

TCFCLedgerDD_DM::TCFCLedgerDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // The resource initializer is a global matter, not one of the instance, so the once flag runs it
  // a single time however many modules are constructed.
  static std::once_flag once;
  std::call_once(once, initCFCLedgerDDResources);
  // A second instance leaves the pointer with the first one, so references already handed out by
  // RequireCFCLedgerDD keep their meaning.
  if (!CFCLedgerDD_DM)
    CFCLedgerDD_DM = this;
}

// The comparison keeps a later, unpublished instance from clearing the pointer of the one in use.
TCFCLedgerDD_DM::~TCFCLedgerDD_DM() {
  if (CFCLedgerDD_DM == this)
    CFCLedgerDD_DM = nullptr;
}

QStringList TCFCLedgerDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/receiptsdd/TCFCLedgerDD_DM.dfm"))};
}

void TCFCLedgerDD_DM::DataModuleCreate(TObject*) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the due-date ledgers' definitions"));
  TCommonDD_DM& c = *CommonDD_DM;
  dsd_Acc->MergeGroup(c.dsd_AccComplete, true);
  dsd_Det->MergeGroup(c.dsd_DetComplete, true);
  dsd_AccPack->MergeGroup(RequireCFCAccPacksDD(Owner()).dsd_AccPackInfComplete, true);
  // A name the set does not have is skipped silently, so a mistyped field name gives no error
  // here; the field just stays unmarked.
  auto always = [](TDataSetDef* def, const QStringList& names) {
    for (const QString& name : names)
      if (TDDField* f = def->FindField(name))
        f->AlwaysUsed = true;
  };
  // The masters' keys and codes bind the lines and their sums; the entity's
  // name and detail codes too, whatever a form shows.
  always(dsd_Acc, {QStringLiteral("acc_Key"), QStringLiteral("acc_Code"), QStringLiteral("acc_Name")});
  always(dsd_Det, {QStringLiteral("det_Key"), QStringLiteral("det_Code"), QStringLiteral("det_Name")});
  QStringList pack{QStringLiteral("cfcap_Key"), QStringLiteral("cfcap_Code"), QStringLiteral("cfcap_AccKey"),
                   QStringLiteral("acc_Code"), QStringLiteral("cfcap_Name")};
  // Adds a key and a code for each of five detail levels: n = 1 gives cfcap_Det1Key and
  // cfcap_Det1Code, ten names in all.
  for (int n = 1; n <= 5; ++n)
    pack << QStringLiteral("cfcap_Det%1Key").arg(n) << QStringLiteral("cfcap_Det%1Code").arg(n);
  always(dsd_AccPack, pack);
  // The calculator and the order read these of every line.
  dsd_LedgerTranses->MergeGroup(c.dsd_TransComplete, true);
  always(dsd_LedgerTranses,
         {QStringLiteral("tr_Key"),       QStringLiteral("tr_EffArtKey"),  QStringLiteral("tr_AccKey"),
          QStringLiteral("tr_Deb"),       QStringLiteral("tr_Cre"),        QStringLiteral("tr_LineKind"),
          QStringLiteral("tr_DueDate"),   QStringLiteral("art_Date"),      QStringLiteral("art_OwnerSW"),
          QStringLiteral("art_Num"),      QStringLiteral("art_NumInDept"), QStringLiteral("tr_Order"),
          QStringLiteral("tr_Desc"),      QStringLiteral("tr_OtherDesc"),  QStringLiteral("tr_Amount"),
          QStringLiteral("tr_AmountNeg"), QStringLiteral("art_CalcNum"),   QStringLiteral("tr_Det1Key"),
          QStringLiteral("tr_Det2Key"),   QStringLiteral("tr_Det3Key"),    QStringLiteral("tr_Det4Key"),
          QStringLiteral("tr_Det5Key")});
  // Runs after the shared set is filled and flagged, so each master's lines are merged from the
  // finished group.
  for (TDataSetDef* lines : {dsd_AccLedgerTranses, dsd_DetLedgerTranses, dsd_AccPackLedgerTranses})
    lines->MergeGroup(dsd_LedgerTranses, true);
  for (TDataDef* dd : {dd_CFCAccLedger, dd_CFCDetLedger, dd_CFCAccPackLedger}) {
    // The handlers capture this module by pointer, so the definitions must not call them once the
    // module is destroyed.
    dd->OnGetVDataInFrame = [this](TObject* s, TComponent* comp, TVirtualField* f, QVariant& v) {
      dd_CFCLedgerGetVDataInFrame(s, comp, f, v);
    };
    dd->OnGetVDataInTmpl = [this](TObject* s, TComponent* comp, TVirtualField* f, QVariant& v) {
      dd_CFCLedgerGetVDataInTmpl(s, comp, f, v);
    };
  }
}

void TCFCLedgerDD_DM::dd_CFCLedgerGetVDataInFrame(TObject* Sender, TComponent* Comp, TVirtualField* VField,
                                                  QVariant& VData) {
  TransMDRepGetVData(Sender, Comp, VField, VData);
}

void TCFCLedgerDD_DM::dd_CFCLedgerGetVDataInTmpl(TObject* Sender, TComponent* Comp, TVirtualField* VField,
                                                 QVariant& VData) {
  TransMDRepGetVData(Sender, Comp, VField, VData);
}

// The result of Create is dropped because the constructor publishes the module in the global
// pointer. When the module already exists, the owner argument has no effect.
TCFCLedgerDD_DM& RequireCFCLedgerDD(TComponent* owner) {
  if (!CFCLedgerDD_DM)
    Create<TCFCLedgerDD_DM>(owner);
  return *CFCLedgerDD_DM;
}
