/*
 * Brings in the definitions of the set date ledgers, for an account set and for a detail set, from
 * form resources and hands them to the reports. Registration gives the framework a factory for
 * each module. A module's constructor makes the resource and the classes available and publishes
 * the module in a global pointer, which SetDateLedgerDefs then reads. A module must therefore
 * exist before parameters or print templates of its twin are built.
 */
#include "accounting/ledgers/ui/SetDateLedgerDD_DM.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TAccSetDateLedgerDD_DM* AccSetDateLedgerDD_DM = nullptr;
TDetSetDateLedgerDD_DM* DetSetDateLedgerDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TAccSetDateLedgerDD_DM, TDataModule, CreatableFactory<TAccSetDateLedgerDD_DM>(),
                   [](TClassBuilder<TAccSetDateLedgerDD_DM>& b) {
                     // No code here assigns these pointers: they are bound by name, so a string
                     // must change together with its component in the form resource.
                     b.MemberField("dd_AccSetDateLedger", &TAccSetDateLedgerDD_DM::dd_AccSetDateLedger);
                     b.MemberField("dsd_AccSet", &TAccSetDateLedgerDD_DM::dsd_AccSet);
                     b.MemberField("dsd_Ledger", &TAccSetDateLedgerDD_DM::dsd_Ledger);
                     b.MemberField("dsd_DayLedger", &TAccSetDateLedgerDD_DM::dsd_DayLedger);
                     b.Method("DataModuleCreate", &TAccSetDateLedgerDD_DM::DataModuleCreate);
                   })
VIVUR_DEFINE_CLASS(TDetSetDateLedgerDD_DM, TDataModule, CreatableFactory<TDetSetDateLedgerDD_DM>(),
                   [](TClassBuilder<TDetSetDateLedgerDD_DM>& b) {
                     b.MemberField("dd_DetSetDateLedger", &TDetSetDateLedgerDD_DM::dd_DetSetDateLedger);
                     b.MemberField("dsd_DetSet", &TDetSetDateLedgerDD_DM::dsd_DetSet);
                     b.MemberField("dsd_Ledger", &TDetSetDateLedgerDD_DM::dsd_Ledger);
                     b.MemberField("dsd_DayLedger", &TDetSetDateLedgerDD_DM::dsd_DayLedger);
                     b.Method("DataModuleCreate", &TDetSetDateLedgerDD_DM::DataModuleCreate);
                   })

// Outside any namespace: the resource's initializer is a global function.
static void initSetDateLedgerDDResources() { Q_INIT_RESOURCE(ledgersdd); }

namespace {

// Runs first in both constructors, because the form text is read from the resource that is set up
// here. The once flag is shared, so whichever module comes first initializes ledgersdd for both;
// Qt needs the explicit call when resources sit in a static library.
void sdlddPrepare(const TClassInfo& info) {
  RegisterDataDefClasses();
  RegisterClass(info);
  static std::once_flag once;
  std::call_once(once, initSetDateLedgerDDResources);
}

// The same function answers on screen and in print, so header values cannot differ between the
// two.
void answerHeaders(TDataDef* dd) {
  dd->OnGetVDataInFrame = TransMDRepGetVData;
  dd->OnGetVDataInTmpl = TransMDRepGetVData;
}

}  // namespace

TAccSetDateLedgerDD_DM::TAccSetDateLedgerDD_DM(TComponent* owner) : TDataModule(owner) {
  sdlddPrepare(StaticClassInfo());
  // The first instance stays the published one; a second leaves the pointer alone.
  if (!AccSetDateLedgerDD_DM)
    AccSetDateLedgerDD_DM = this;
}

TAccSetDateLedgerDD_DM::~TAccSetDateLedgerDD_DM() {
  // Only the published instance clears the pointer, so destroying a second one does not take the
  // definitions away from the reports.
  if (AccSetDateLedgerDD_DM == this)
    AccSetDateLedgerDD_DM = nullptr;
}

QStringList TAccSetDateLedgerDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TAccSetDateLedgerDD_DM.dfm"))};
}

void TAccSetDateLedgerDD_DM::DataModuleCreate(TObject*) { answerHeaders(dd_AccSetDateLedger); }

TDetSetDateLedgerDD_DM::TDetSetDateLedgerDD_DM(TComponent* owner) : TDataModule(owner) {
  sdlddPrepare(StaticClassInfo());
  if (!DetSetDateLedgerDD_DM)
    DetSetDateLedgerDD_DM = this;
}

TDetSetDateLedgerDD_DM::~TDetSetDateLedgerDD_DM() {
  if (DetSetDateLedgerDD_DM == this)
    DetSetDateLedgerDD_DM = nullptr;
}

QStringList TDetSetDateLedgerDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TDetSetDateLedgerDD_DM.dfm"))};
}

void TDetSetDateLedgerDD_DM::DataModuleCreate(TObject*) { answerHeaders(dd_DetSetDateLedger); }

// Needs just the module of the twin asked for. With detail true and only the account module made,
// both conditions fail and the call raises instead of returning the account definitions.
TSetDateLedgerDefs SetDateLedgerDefs(bool detail) {
  if (detail && DetSetDateLedgerDD_DM)
    return {DetSetDateLedgerDD_DM->dd_DetSetDateLedger, DetSetDateLedgerDD_DM->dsd_Ledger,
            DetSetDateLedgerDD_DM->dsd_DayLedger};
  if (!detail && AccSetDateLedgerDD_DM)
    return {AccSetDateLedgerDD_DM->dd_AccSetDateLedger, AccSetDateLedgerDD_DM->dsd_Ledger,
            AccSetDateLedgerDD_DM->dsd_DayLedger};
  throw Exception(QStringLiteral("Sys Error: the set date ledgers' definition modules are not created"));
}

void RegisterSetDateLedgerDDModules() {
  // Repeated calls register nothing more, so each module has one factory.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccSetDateLedgerDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetSetDateLedgerDD_DM>(owner); });
  });
}
