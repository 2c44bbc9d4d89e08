/*
 * Holds the report definitions of the account-set and detail-set balances and completes them when
 * the data module is created. The constructor registers the classes and the resource, then
 * publishes the instance in a global. DataModuleCreate adds the members' fields and tags under the
 * bal_ prefix with the help of CommonDD_DM, which must exist by then. Reports reach the
 * definitions through SetBalDD(), which raises an error rather than hand out a null module.
 */
#include "accounting/ledgers/ui/SetBalDD_DM.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TSetBalDD_DM* SetBalDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TSetBalDD_DM, TDataModule, CreatableFactory<TSetBalDD_DM>(), [](TClassBuilder<TSetBalDD_DM>& b) {
  b.MemberField("dd_AccSetBal", &TSetBalDD_DM::dd_AccSetBal);
  b.MemberField("dsd_AccSet", &TSetBalDD_DM::dsd_AccSet);
  b.MemberField("dsd_AccSetBal", &TSetBalDD_DM::dsd_AccSetBal);
  b.MemberField("dd_DetSetBal", &TSetBalDD_DM::dd_DetSetBal);
  b.MemberField("dsd_DetSet", &TSetBalDD_DM::dsd_DetSet);
  b.MemberField("dsd_DetSetBal", &TSetBalDD_DM::dsd_DetSetBal);
  b.Method("DataModuleCreate", &TSetBalDD_DM::DataModuleCreate);
})

// Outside any namespace: the resource's initializer is a global function.
static void initSetBalDDResources() { Q_INIT_RESOURCE(ledgersdd); }

TSetBalDD_DM::TSetBalDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // Q_INIT_RESOURCE runs once per process, however many instances are made.
  static std::once_flag once;
  std::call_once(once, initSetBalDDResources);
  // The first instance keeps the global. Another one made while it lives leaves the pointer alone,
  // and the destructor clears it only when the pointer is its own.
  if (!SetBalDD_DM)
    SetBalDD_DM = this;
}

TSetBalDD_DM::~TSetBalDD_DM() {
  if (SetBalDD_DM == this)
    SetBalDD_DM = nullptr;
}

QStringList TSetBalDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TSetBalDD_DM.dfm"))};
}

void TSetBalDD_DM::DataModuleCreate(TObject*) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the set balances' definitions"));
  TCommonDD_DM& c = *CommonDD_DM;
  const QString prefix = QStringLiteral("bal_");
  c.ExpandAccGovFields(dsd_AccSetBal, true, false, prefix, QString(), QStringLiteral("a"), 0, false);
  c.ExpandAccTags(dsd_AccSetBal, true, false, prefix, QStringLiteral("a"));
  c.ExpandDetGovFields(dsd_DetSetBal, true, false, prefix, QString(), QStringLiteral("d"), 0, 0);
  for (TDataDef* dd : {dd_AccSetBal, dd_DetSetBal}) {
    dd->OnGetVDataInFrame = TransMDRepGetVData;
    dd->OnGetVDataInTmpl = TransMDRepGetVData;
  }
}

TSetBalDD_DM& SetBalDD() {
  if (!SetBalDD_DM)
    throw Exception(QStringLiteral("Sys Error: TSetBalDD_DM is not created"));
  return *SetBalDD_DM;
}

void RegisterSetBalDDModule() {
  // Repeated calls register the module once; the lambda makes an instance only when it is run.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TSetBalDD_DM>(owner); });
  });
}
