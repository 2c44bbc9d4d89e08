/*
 * Defines the two modules that hold the report definitions of the set brief ledgers, one for
 * account sets and one for detail sets. Registration hands a factory for both to the program's
 * definition modules. A module made that way loads its layout from a resource text and publishes
 * itself in a global pointer. SetBrfLedgerDD then picks the pointer by ledger kind, so the modules
 * must have been created before a dialog or report asks for its definitions.
 */
#include "accounting/ledgers/ui/SetBrfLedgerDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TAccSetBrfLedgerDD_DM* AccSetBrfLedgerDD_DM = nullptr;
TDetSetBrfLedgerDD_DM* DetSetBrfLedgerDD_DM = nullptr;

// The period rows and the day totals go to the date ledger module's
// members under their own names.
VIVUR_DEFINE_CLASS(TAccSetBrfLedgerDD_DM, TDateLedgerDD_DM, CreatableFactory<TAccSetBrfLedgerDD_DM>(),
                   [](TClassBuilder<TAccSetBrfLedgerDD_DM>& b) {
                     b.MemberField("dd_AccSetBrfLedger", &TAccSetBrfLedgerDD_DM::dd_AccSetBrfLedger);
                     b.MemberField("dsd_AccInf", &TAccSetBrfLedgerDD_DM::dsd_AccInf);
                     // This member is declared in the base class, so code holding only a
                     // TDateLedgerDD_DM reaches the definition of either ledger through the same
                     // pointer.
                     b.MemberField<TDataSetDef>("dsd_LedgerInf", &TDateLedgerDD_DM::dsd_Ledger);
                     b.MemberField<TDataSetDef>("dsd_DayLedgerInf", &TDateLedgerDD_DM::dsd_DayLedger);
                   })

TAccSetBrfLedgerDD_DM::TAccSetBrfLedgerDD_DM(TComponent* owner) : TDateLedgerDD_DM(owner) {
  RegisterClass(StaticClassInfo());
  // The first instance wins: a second one made while it lives leaves the global pointer alone.
  if (!AccSetBrfLedgerDD_DM)
    AccSetBrfLedgerDD_DM = this;
}

TAccSetBrfLedgerDD_DM::~TAccSetBrfLedgerDD_DM() {
  // Only the published instance clears the pointer, so destroying a second one does not take the
  // module away from its users.
  if (AccSetBrfLedgerDD_DM == this)
    AccSetBrfLedgerDD_DM = nullptr;
}

QStringList TAccSetBrfLedgerDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TAccSetBrfLedgerDD_DM.dfm"))};
}

VIVUR_DEFINE_CLASS(TDetSetBrfLedgerDD_DM, TDateLedgerDD_DM, CreatableFactory<TDetSetBrfLedgerDD_DM>(),
                   [](TClassBuilder<TDetSetBrfLedgerDD_DM>& b) {
                     b.MemberField("dd_DetSetBrfLedger", &TDetSetBrfLedgerDD_DM::dd_DetSetBrfLedger);
                     b.MemberField("dsd_DetInf", &TDetSetBrfLedgerDD_DM::dsd_DetInf);
                     b.MemberField<TDataSetDef>("dsd_LedgerInf", &TDateLedgerDD_DM::dsd_Ledger);
                     b.MemberField<TDataSetDef>("dsd_DayLedgerInf", &TDateLedgerDD_DM::dsd_DayLedger);
                   })

TDetSetBrfLedgerDD_DM::TDetSetBrfLedgerDD_DM(TComponent* owner) : TDateLedgerDD_DM(owner) {
  RegisterClass(StaticClassInfo());
  if (!DetSetBrfLedgerDD_DM)
    DetSetBrfLedgerDD_DM = this;
}

TDetSetBrfLedgerDD_DM::~TDetSetBrfLedgerDD_DM() {
  if (DetSetBrfLedgerDD_DM == this)
    DetSetBrfLedgerDD_DM = nullptr;
}

QStringList TDetSetBrfLedgerDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TDetSetBrfLedgerDD_DM.dfm"))};
}

TDateLedgerDD_DM& SetBrfLedgerDD(bool detail) {
  // The cast gives both branches the common base type; the account pointer converts by itself.
  TDateLedgerDD_DM* m = detail ? static_cast<TDateLedgerDD_DM*>(DetSetBrfLedgerDD_DM) : AccSetBrfLedgerDD_DM;
  if (!m)
    throw Exception(QStringLiteral("Sys Error: the set brief ledgers' definition modules are not created"));
  return *m;
}

void RegisterSetBrfLedgerDDModules() {
  static std::once_flag once;
  // Further calls do nothing, so the two factories are not registered twice.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccSetBrfLedgerDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetSetBrfLedgerDD_DM>(owner); });
  });
}
