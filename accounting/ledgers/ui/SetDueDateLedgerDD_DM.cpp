/*
 * Supplies the definitions of the set ledgers as two data modules, one for account sets and one
 * for detail sets, each with its own form resource. Registration hands over two factories; a
 * module publishes itself in a global pointer when constructed, and SetDueDateLedgerDD picks
 * between the pointers. The order is therefore fixed: register, let the modules be created, then
 * ask for definitions.
 */
#include "accounting/ledgers/ui/SetDueDateLedgerDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TAccSetDueDateLedgerDD_DM* AccSetDueDateLedgerDD_DM = nullptr;
TDetSetDueDateLedgerDD_DM* DetSetDueDateLedgerDD_DM = nullptr;

// The period rows and the day totals go to the date ledger module's
// members under their own names.
VIVUR_DEFINE_CLASS(TAccSetDueDateLedgerDD_DM, TDateLedgerDD_DM, CreatableFactory<TAccSetDueDateLedgerDD_DM>(),
                   [](TClassBuilder<TAccSetDueDateLedgerDD_DM>& b) {
                     b.MemberField("dd_AccSetDueDateLedger", &TAccSetDueDateLedgerDD_DM::dd_AccSetDueDateLedger);
                     b.MemberField("dsd_AccSetDueDateLedger", &TAccSetDueDateLedgerDD_DM::dsd_AccSetDueDateLedger);
                     // Filling the inherited members lets code written against TDateLedgerDD_DM
                     // work on either module.
                     b.MemberField<TDataSetDef>("dsd_DueLedger", &TDateLedgerDD_DM::dsd_Ledger);
                     b.MemberField<TDataSetDef>("dsd_DayDueLedger", &TDateLedgerDD_DM::dsd_DayLedger);
                   })

TAccSetDueDateLedgerDD_DM::TAccSetDueDateLedgerDD_DM(TComponent* owner) : TDateLedgerDD_DM(owner) {
  RegisterClass(StaticClassInfo());
  // The first instance claims the global pointer; a further one leaves it alone.
  if (!AccSetDueDateLedgerDD_DM)
    AccSetDueDateLedgerDD_DM = this;
}

TAccSetDueDateLedgerDD_DM::~TAccSetDueDateLedgerDD_DM() {
  // Without this test, destroying a second instance would unset the pointer the reports use.
  if (AccSetDueDateLedgerDD_DM == this)
    AccSetDueDateLedgerDD_DM = nullptr;
}

QStringList TAccSetDueDateLedgerDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TAccSetDueDateLedgerDD_DM.dfm"))};
}

VIVUR_DEFINE_CLASS(TDetSetDueDateLedgerDD_DM, TDateLedgerDD_DM, CreatableFactory<TDetSetDueDateLedgerDD_DM>(),
                   [](TClassBuilder<TDetSetDueDateLedgerDD_DM>& b) {
                     b.MemberField("dd_DetSetDueDateLedger", &TDetSetDueDateLedgerDD_DM::dd_DetSetDueDateLedger);
                     b.MemberField("dsd_DetSetDueDateLedger", &TDetSetDueDateLedgerDD_DM::dsd_DetSetDueDateLedger);
                     b.MemberField<TDataSetDef>("dsd_DueLedger", &TDateLedgerDD_DM::dsd_Ledger);
                     b.MemberField<TDataSetDef>("dsd_DayDueLedger", &TDateLedgerDD_DM::dsd_DayLedger);
                   })

TDetSetDueDateLedgerDD_DM::TDetSetDueDateLedgerDD_DM(TComponent* owner) : TDateLedgerDD_DM(owner) {
  RegisterClass(StaticClassInfo());
  if (!DetSetDueDateLedgerDD_DM)
    DetSetDueDateLedgerDD_DM = this;
}

TDetSetDueDateLedgerDD_DM::~TDetSetDueDateLedgerDD_DM() {
  if (DetSetDueDateLedgerDD_DM == this)
    DetSetDueDateLedgerDD_DM = nullptr;
}

QStringList TDetSetDueDateLedgerDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TDetSetDueDateLedgerDD_DM.dfm"))};
}

TDateLedgerDD_DM& SetDueDateLedgerDD(bool detail) {
  // The two pointers have different class types, so one is cast to the common base to give the
  // conditional a single type. A null pointer raises here rather than being dereferenced.
  TDateLedgerDD_DM* m = detail ? static_cast<TDateLedgerDD_DM*>(DetSetDueDateLedgerDD_DM) : AccSetDueDateLedgerDD_DM;
  if (!m)
    throw Exception(QStringLiteral("Sys Error: the set due-date status ledgers' definition modules are not created"));
  return *m;
}

void RegisterSetDueDateLedgerDDModules() {
  // Repeated calls, even from several threads, register the two factories once.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccSetDueDateLedgerDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetSetDueDateLedgerDD_DM>(owner); });
  });
}
