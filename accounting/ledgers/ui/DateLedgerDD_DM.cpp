/*
 * Two data modules, one for accounts and one for detail accounts, take their definitions from form
 * resources and share a base that wires them together. The base's create handler picks the data
 * definition and the master definition out of the components by type, merges the common master
 * fields and hooks the header value callbacks. Each derived module publishes itself in a global
 * pointer, which DateLedgerDD turns into a reference. CommonDD_DM must exist before the create
 * handler runs, and both modules before DateLedgerDD is called.
 */
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

VIVUR_DEFINE_CLASS(TDateLedgerDD_DM, TDataModule, nullptr, [](TClassBuilder<TDateLedgerDD_DM>& b) {
  b.MemberField("dsd_Ledger", &TDateLedgerDD_DM::dsd_Ledger);
  b.MemberField("dsd_DayLedger", &TDateLedgerDD_DM::dsd_DayLedger);
  b.Method("DataModuleCreate", &TDateLedgerDD_DM::DataModuleCreate);
})

// Outside any namespace: the resource's initializer is a global function.
static void initDateLedgerDDResources() { Q_INIT_RESOURCE(ledgersdd); }

TAccDateLedgerDD_DM* AccDateLedgerDD_DM = nullptr;
TDetDateLedgerDD_DM* DetDateLedgerDD_DM = nullptr;

// The base constructor ends before a derived module's DfmResources can be called, so the classes
// and the resource are registered by the time the form text is read. Both modules pass here, hence
// the call_once.
TDateLedgerDD_DM::TDateLedgerDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  static std::once_flag once;
  std::call_once(once, initDateLedgerDDResources);
}

void TDateLedgerDD_DM::DataModuleCreate(TObject*) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the date ledgers' definitions"));
  // Definitions are told apart by type: a set definition that is neither the period rows nor the
  // day totals is the master. If several qualify, the last one wins. The two member pointers must
  // be bound by now.
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* dd = dynamic_cast<TDataDef*>(Components(i)))
      DataDef = dd;
    else if (auto* dsd = dynamic_cast<TDataSetDef*>(Components(i)); dsd && dsd != dsd_Ledger && dsd != dsd_DayLedger)
      MasterDef = dsd;
  }
  if (!DataDef || !MasterDef || !dsd_Ledger || !dsd_DayLedger)
    throw Exception(QStringLiteral("Sys Error: a date ledger definition module lacks its definitions"));
  // The master's table decides which common fields are merged, so the base needs no hint from the
  // derived class.
  const bool detail = MasterDef->TableName.compare(QLatin1String("_Dets"), Qt::CaseInsensitive) == 0;
  MasterDef->MergeGroup(detail ? CommonDD_DM->dsd_DetComplete : CommonDD_DM->dsd_AccComplete, true);
  DataDef->OnGetVDataInFrame = TransMDRepGetVData;
  DataDef->OnGetVDataInTmpl = TransMDRepGetVData;
}

VIVUR_DEFINE_CLASS(TAccDateLedgerDD_DM, TDateLedgerDD_DM, CreatableFactory<TAccDateLedgerDD_DM>(),
                   [](TClassBuilder<TAccDateLedgerDD_DM>& b) {
                     b.MemberField("dd_AccDateLedger", &TAccDateLedgerDD_DM::dd_AccDateLedger);
                     b.MemberField("dsd_Acc", &TAccDateLedgerDD_DM::dsd_Acc);
                   })

TAccDateLedgerDD_DM::TAccDateLedgerDD_DM(TComponent* owner) : TDateLedgerDD_DM(owner) {
  RegisterClass(StaticClassInfo());
  // The first instance owns the global; a later one leaves it alone, and the destructor clears it
  // only for its owner.
  if (!AccDateLedgerDD_DM)
    AccDateLedgerDD_DM = this;
}

TAccDateLedgerDD_DM::~TAccDateLedgerDD_DM() {
  if (AccDateLedgerDD_DM == this)
    AccDateLedgerDD_DM = nullptr;
}

QStringList TAccDateLedgerDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TAccDateLedgerDD_DM.dfm"))};
}

VIVUR_DEFINE_CLASS(TDetDateLedgerDD_DM, TDateLedgerDD_DM, CreatableFactory<TDetDateLedgerDD_DM>(),
                   [](TClassBuilder<TDetDateLedgerDD_DM>& b) {
                     b.MemberField("dd_DetDateLedger", &TDetDateLedgerDD_DM::dd_DetDateLedger);
                     b.MemberField("dsd_Det", &TDetDateLedgerDD_DM::dsd_Det);
                   })

TDetDateLedgerDD_DM::TDetDateLedgerDD_DM(TComponent* owner) : TDateLedgerDD_DM(owner) {
  RegisterClass(StaticClassInfo());
  if (!DetDateLedgerDD_DM)
    DetDateLedgerDD_DM = this;
}

TDetDateLedgerDD_DM::~TDetDateLedgerDD_DM() {
  if (DetDateLedgerDD_DM == this)
    DetDateLedgerDD_DM = nullptr;
}

QStringList TDetDateLedgerDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TDetDateLedgerDD_DM.dfm"))};
}

TDateLedgerDD_DM& DateLedgerDD(bool detail) {
  // The cast gives both arms a common base type, without which the conditional would not compile.
  TDateLedgerDD_DM* m = detail ? static_cast<TDateLedgerDD_DM*>(DetDateLedgerDD_DM) : AccDateLedgerDD_DM;
  if (!m)
    throw Exception(QStringLiteral("Sys Error: the date ledgers' definition modules are not created"));
  return *m;
}

void RegisterDateLedgerDDModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccDateLedgerDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetDateLedgerDD_DM>(owner); });
  });
}
