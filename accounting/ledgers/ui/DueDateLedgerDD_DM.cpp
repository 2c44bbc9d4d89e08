/*
 * Defines the two data modules behind the due-date ledgers, one for accounts and one for details.
 * Each maps the names in its form resource to its members. Registration only hands over the
 * factories; a module's constructor then enters it in its global pointer, and DueDateLedgerDD
 * reads that pointer, so the modules must be created before the first lookup.
 */
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TAccDueDateLedgerDD_DM* AccDueDateLedgerDD_DM = nullptr;
TDetDueDateLedgerDD_DM* DetDueDateLedgerDD_DM = nullptr;

// The report rows and the grouped input go to the date ledger module's
// members under their own names.
VIVUR_DEFINE_CLASS(TAccDueDateLedgerDD_DM, TDateLedgerDD_DM, CreatableFactory<TAccDueDateLedgerDD_DM>(),
                   [](TClassBuilder<TAccDueDateLedgerDD_DM>& b) {
                     b.MemberField("dd_AccDueDateLedger", &TAccDueDateLedgerDD_DM::dd_AccDueDateLedger);
                     b.MemberField("dsd_AccDueDateLedger", &TAccDueDateLedgerDD_DM::dsd_AccDueDateLedger);
                     // Naming TDataSetDef lets the pointer to a base-class member convert to one
                     // of this class, which template deduction would refuse.
                     b.MemberField<TDataSetDef>("dsd_DueLedger", &TDateLedgerDD_DM::dsd_Ledger);
                     b.MemberField<TDataSetDef>("dsd_DayDueLedger", &TDateLedgerDD_DM::dsd_DayLedger);
                   })

TAccDueDateLedgerDD_DM::TAccDueDateLedgerDD_DM(TComponent* owner) : TDateLedgerDD_DM(owner) {
  RegisterClass(StaticClassInfo());
  // The first instance keeps the pointer; a further one leaves it unchanged.
  if (!AccDueDateLedgerDD_DM)
    AccDueDateLedgerDD_DM = this;
}

TAccDueDateLedgerDD_DM::~TAccDueDateLedgerDD_DM() {
  // Only the registered instance clears the pointer, so destroying another one does not unregister
  // it.
  if (AccDueDateLedgerDD_DM == this)
    AccDueDateLedgerDD_DM = nullptr;
}

QStringList TAccDueDateLedgerDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TAccDueDateLedgerDD_DM.dfm"))};
}

VIVUR_DEFINE_CLASS(TDetDueDateLedgerDD_DM, TDateLedgerDD_DM, CreatableFactory<TDetDueDateLedgerDD_DM>(),
                   [](TClassBuilder<TDetDueDateLedgerDD_DM>& b) {
                     b.MemberField("dd_DetDueDateLedger", &TDetDueDateLedgerDD_DM::dd_DetDueDateLedger);
                     b.MemberField("dsd_DetDueDateLedger", &TDetDueDateLedgerDD_DM::dsd_DetDueDateLedger);
                     b.MemberField<TDataSetDef>("dsd_DueLedger", &TDateLedgerDD_DM::dsd_Ledger);
                     b.MemberField<TDataSetDef>("dsd_DayDueLedger", &TDateLedgerDD_DM::dsd_DayLedger);
                   })

TDetDueDateLedgerDD_DM::TDetDueDateLedgerDD_DM(TComponent* owner) : TDateLedgerDD_DM(owner) {
  RegisterClass(StaticClassInfo());
  if (!DetDueDateLedgerDD_DM)
    DetDueDateLedgerDD_DM = this;
}

TDetDueDateLedgerDD_DM::~TDetDueDateLedgerDD_DM() {
  if (DetDueDateLedgerDD_DM == this)
    DetDueDateLedgerDD_DM = nullptr;
}

QStringList TDetDueDateLedgerDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TDetDueDateLedgerDD_DM.dfm"))};
}

// The base type lets callers reach the rows and sums through dsd_Ledger and dsd_DayLedger for
// either kind.
TDateLedgerDD_DM& DueDateLedgerDD(bool detail) {
  // The cast gives both branches a common type; a null pointer stays null, so one check covers
  // both modules.
  TDateLedgerDD_DM* m = detail ? static_cast<TDateLedgerDD_DM*>(DetDueDateLedgerDD_DM) : AccDueDateLedgerDD_DM;
  if (!m)
    throw Exception(QStringLiteral("Sys Error: the due-date ledgers' definition modules are not created"));
  return *m;
}

void RegisterDueDateLedgerDDModules() {
  static std::once_flag once;
  // Repeated calls register the pair once, even from several threads.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccDueDateLedgerDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetDueDateLedgerDD_DM>(owner); });
  });
}
