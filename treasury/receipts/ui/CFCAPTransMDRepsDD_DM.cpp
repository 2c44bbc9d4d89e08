/*
 * Sets up the one shared data module whose definitions the entity reports draw on. Its constructor
 * registers the classes and the embedded resource, and DfmResources then supplies the form text
 * from that resource. DataModuleCreate completes the loaded definitions with field groups borrowed
 * from the common module and the entities' module, then routes the header value events to
 * TransMDRepGetVData. The common module must therefore exist before this one is made. Callers
 * reach the module through RequireCFCAPTransMDRepsDD, which creates it when the global pointer is
 * null.
 */
#include "treasury/receipts/ui/CFCAPTransMDRepsDD_DM.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initCFCAPTransMDRepsDDResources() { Q_INIT_RESOURCE(receiptsdd); }

VIVUR_DEFINE_CLASS(TCFCAPTransMDRepsDD_DM, TDataModule, CreatableFactory<TCFCAPTransMDRepsDD_DM>(),
                   [](TClassBuilder<TCFCAPTransMDRepsDD_DM>& b) {
                     using M = TCFCAPTransMDRepsDD_DM;
                     // DataModuleCreate dereferences the masters, the line definitions and the dd_
                     // members without a null test, so they must be filled before it runs.
                     b.MemberField("dd_CFCAPTrans", &M::dd_CFCAPTrans);
                     b.MemberField("dd_CFCAPLedger", &M::dd_CFCAPLedger);
                     b.MemberField("dd_CFCAPArtLedger", &M::dd_CFCAPArtLedger);
                     b.MemberField("dd_CFCAPDateLedger", &M::dd_CFCAPDateLedger);
                     b.MemberField("dsd_APTrans", &M::dsd_APTrans);
                     b.MemberField("dsd_APLedger", &M::dsd_APLedger);
                     b.MemberField("dsd_APArtLedger", &M::dsd_APArtLedger);
                     b.MemberField("dsd_APDateLedger", &M::dsd_APDateLedger);
                     b.MemberField("dsd_Transes", &M::dsd_Transes);
                     b.MemberField("dsd_LedgerLines", &M::dsd_LedgerLines);
                     b.MemberField("dsd_ArtLedgerLines", &M::dsd_ArtLedgerLines);
                     b.MemberField("dsd_Ledger", &M::dsd_Ledger);
                     b.MemberField("dsd_DayLedger", &M::dsd_DayLedger);
                     b.MemberField("dd_CFCAPDueDateLedger", &M::dd_CFCAPDueDateLedger);
                     b.MemberField("dsd_APDueDateLedger", &M::dsd_APDueDateLedger);
                     b.MemberField("dsd_DueLedger", &M::dsd_DueLedger);
                     b.MemberField("dsd_DayDueLedger", &M::dsd_DayDueLedger);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                   })

TCFCAPTransMDRepsDD_DM* CFCAPTransMDRepsDD_DM = nullptr;

TCFCAPTransMDRepsDD_DM::TCFCAPTransMDRepsDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // The resource must be initialised before DfmResources reads from it; the once flag keeps this
  // to one run per process, however many instances are made.
  std::call_once(once, initCFCAPTransMDRepsDDResources);
  // The first living instance becomes the shared one; a further instance leaves the pointer alone.
  if (!CFCAPTransMDRepsDD_DM)
    CFCAPTransMDRepsDD_DM = this;
}

TCFCAPTransMDRepsDD_DM::~TCFCAPTransMDRepsDD_DM() {
  // Only the shared instance clears the pointer, so destroying another one does not cut callers
  // off. After this, the next Require call makes a new module.
  if (CFCAPTransMDRepsDD_DM == this)
    CFCAPTransMDRepsDD_DM = nullptr;
}

QStringList TCFCAPTransMDRepsDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/receiptsdd/TCFCAPTransMDRepsDD_DM.dfm"))};
}

void TCFCAPTransMDRepsDD_DM::DataModuleCreate(TObject*) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the entity reports' definitions"));
  TCommonDD_DM& c = *CommonDD_DM;
  const TDataSetDef* group = RequireCFCAccPacksDD(Owner()).dsd_AccPackInfComplete;
  // The line condition, the sums before the range and the drill-down read
  // these whatever a form shows.
  for (TDataSetDef* master : {dsd_APTrans, dsd_APLedger, dsd_APArtLedger, dsd_APDateLedger, dsd_APDueDateLedger}) {
    master->MergeGroup(group, true);
    KeepEntityMasterFields(master);
  }
  dsd_Transes->MergeGroup(c.dsd_TransComplete, true);
  dsd_Transes->MergeGroup(c.dsd_TransListAux, true);
  // The three further groups are optional: each is merged only if it exists and the line
  // definition already has a field bearing the group's name.
  for (TDataSetDef* lines : {dsd_LedgerLines, dsd_ArtLedgerLines}) {
    lines->MergeGroup(c.dsd_ArtInTransBase, true);
    for (TDataSetDef* g : {c.dsd_TransBase, c.dsd_TransCurrUnit, c.dsd_TransOtherInf})
      if (g && lines->FindField(g->Name()))
        lines->MergeGroup(g, true);
  }
  for (TDataDef* dd : {dd_CFCAPTrans, dd_CFCAPLedger, dd_CFCAPArtLedger, dd_CFCAPDateLedger, dd_CFCAPDueDateLedger}) {
    // The handlers capture this module, so they may fire only while it lives.
    dd->OnGetVDataInFrame = [this](TObject* s, TComponent* comp, TVirtualField* f, QVariant& v) {
      dd_CFCAPGetVDataInFrame(s, comp, f, v);
    };
    dd->OnGetVDataInTmpl = [this](TObject* s, TComponent* comp, TVirtualField* f, QVariant& v) {
      dd_CFCAPGetVDataInTmpl(s, comp, f, v);
    };
  }
}

void TCFCAPTransMDRepsDD_DM::dd_CFCAPGetVDataInFrame(TObject* Sender, TComponent* Comp, TVirtualField* VField,
                                                     QVariant& VData) {
  TransMDRepGetVData(Sender, Comp, VField, VData);
}

void TCFCAPTransMDRepsDD_DM::dd_CFCAPGetVDataInTmpl(TObject* Sender, TComponent* Comp, TVirtualField* VField,
                                                    QVariant& VData) {
  TransMDRepGetVData(Sender, Comp, VField, VData);
}

TCFCAPTransMDRepsDD_DM& RequireCFCAPTransMDRepsDD(TComponent* owner) {
  // The constructor sets the global, which is why the result of Create is not kept. The owner
  // counts only in the call that makes the module; later calls ignore it.
  if (!CFCAPTransMDRepsDD_DM)
    Create<TCFCAPTransMDRepsDD_DM>(owner);
  return *CFCAPTransMDRepsDD_DM;
}
