/*
 * Owns the data definitions of the set transactions and completes them after creation. The
 * constructor registers the classes, readies the resource with the form text and publishes the
 * first instance as the global one; the create handler then merges the common voucher-line groups
 * into both lines definitions and hooks up the header values. CommonDD_DM must exist before that
 * handler runs, and this module before SetTransDD is called.
 */
#include "accounting/ledgers/ui/SetTransDD_DM.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TSetTransDD_DM* SetTransDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TSetTransDD_DM, TDataModule, CreatableFactory<TSetTransDD_DM>(),
                   [](TClassBuilder<TSetTransDD_DM>& b) {
                     b.MemberField("dd_AccSetTrans", &TSetTransDD_DM::dd_AccSetTrans);
                     b.MemberField("dsd_AccSet", &TSetTransDD_DM::dsd_AccSet);
                     b.MemberField("dsd_AccSetTranses", &TSetTransDD_DM::dsd_AccSetTranses);
                     b.MemberField("dd_DetSetTrans", &TSetTransDD_DM::dd_DetSetTrans);
                     b.MemberField("dsd_DetSet", &TSetTransDD_DM::dsd_DetSet);
                     b.MemberField("dsd_DetSetTranses", &TSetTransDD_DM::dsd_DetSetTranses);
                     b.Method("DataModuleCreate", &TSetTransDD_DM::DataModuleCreate);
                   })

// Outside any namespace: the resource's initializer is a global function.
static void initSetTransDDResources() { Q_INIT_RESOURCE(ledgersdd); }

TSetTransDD_DM::TSetTransDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // When the resource is linked from a static library, its path cannot be found until this
  // initializer has run.
  std::call_once(once, initSetTransDDResources);
  // The first instance keeps the global pointer; a later one leaves it alone, and the destructor
  // clears it only for the instance it points to.
  if (!SetTransDD_DM)
    SetTransDD_DM = this;
}

TSetTransDD_DM::~TSetTransDD_DM() {
  if (SetTransDD_DM == this)
    SetTransDD_DM = nullptr;
}

QStringList TSetTransDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TSetTransDD_DM.dfm"))};
}

void TSetTransDD_DM::DataModuleCreate(TObject*) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the set transactions' definitions"));
  // Both lines definitions get the same groups, so a field added to a common group reaches both
  // twins.
  for (TDataSetDef* lines : {dsd_AccSetTranses, dsd_DetSetTranses}) {
    lines->MergeGroup(CommonDD_DM->dsd_TransComplete, true);
    lines->MergeGroup(CommonDD_DM->dsd_TransListAux, true);
  }
  for (TDataDef* dd : {dd_AccSetTrans, dd_DetSetTrans}) {
    dd->OnGetVDataInFrame = TransMDRepGetVData;
    dd->OnGetVDataInTmpl = TransMDRepGetVData;
  }
}

TSetTransDD_DM& SetTransDD() {
  if (!SetTransDD_DM)
    throw Exception(QStringLiteral("Sys Error: TSetTransDD_DM is not created"));
  return *SetTransDD_DM;
}

void RegisterSetTransDDModule() {
  // Repeated calls register the module once, so it is not created twice.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TSetTransDD_DM>(owner); });
  });
}
