/*
 * Holds the two definition modules of the detail balances, for four and for eight columns, which
 * run the same steps over different form texts. Their constructors prepare classes and resource
 * and claim a global pointer; DataModuleCreate then passes the module's dataset definition and
 * data definition to finish. DBalanceDetTreeDef picks between the modules by the column count.
 * TCommonDD_DM must be made before either of them.
 */
#include "accounting/balances/ui/DBal4BaseDD_DM.h"

#include "accounting/balances/ui/Rep4PrnTmpl.h"

#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TDBal4BaseDD_DM* DBal4BaseDD_DM = nullptr;
TDBal8BaseDD_DM* DBal8BaseDD_DM = nullptr;

// Outside any namespace: the resource's initializer is a global function.
static void initDetBalanceDDResources() { Q_INIT_RESOURCE(balancesdd); }

namespace {

// Both constructors call this; the once flag keeps the resource initializer to a single run
// however many modules are made.
void db4bddPrepare() {
  RegisterDataDefClasses();
  static std::once_flag once;
  std::call_once(once, initDetBalanceDDResources);
}

// The details' shared group, then the header values routed to the frame.
void finish(TDataSetDef* dsd, TDataDef* dd) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the balances' definitions"));
  // The merge reads the common module's dsd_DetComplete, hence the check above: without that
  // module there is no group to take the detail fields from.
  dsd->MergeGroup(CommonDD_DM->dsd_DetComplete, true);
  dd->OnGetVDataInFrame = BalanceRepGetVData;
  dd->OnGetVDataInTmpl = BalFlatPrnGetVData;
}

}  // namespace

VIVUR_DEFINE_CLASS(TDBal4BaseDD_DM, TDataModule, CreatableFactory<TDBal4BaseDD_DM>(),
                   [](TClassBuilder<TDBal4BaseDD_DM>& b) {
                     // Both modules use the same two component names, dd_DetTree and dsd_DetTree;
                     // the class they are bound in keeps them apart.
                     b.MemberField("dd_DetTree", &TDBal4BaseDD_DM::dd_DetTree);
                     b.MemberField("dsd_DetTree", &TDBal4BaseDD_DM::dsd_DetTree);
                     b.Method("DataModuleCreate", &TDBal4BaseDD_DM::DataModuleCreate);
                   })

VIVUR_DEFINE_CLASS(TDBal8BaseDD_DM, TDataModule, CreatableFactory<TDBal8BaseDD_DM>(),
                   [](TClassBuilder<TDBal8BaseDD_DM>& b) {
                     b.MemberField("dd_DetTree", &TDBal8BaseDD_DM::dd_DetTree);
                     b.MemberField("dsd_DetTree", &TDBal8BaseDD_DM::dsd_DetTree);
                     b.Method("DataModuleCreate", &TDBal8BaseDD_DM::DataModuleCreate);
                   })

TDBal4BaseDD_DM::TDBal4BaseDD_DM(TComponent* owner) : TDataModule(owner) {
  db4bddPrepare();
  RegisterClass(StaticClassInfo());
  // The first instance becomes the global one; a later instance works on its own and does not
  // replace it.
  if (!DBal4BaseDD_DM)
    DBal4BaseDD_DM = this;
}

TDBal4BaseDD_DM::~TDBal4BaseDD_DM() {
  // An instance that did not claim the global must leave it, or the lookup would fail while the
  // claiming module still lives.
  if (DBal4BaseDD_DM == this)
    DBal4BaseDD_DM = nullptr;
}

QStringList TDBal4BaseDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/balancesdd/TDBal4BaseDD_DM.dfm"))};
}

void TDBal4BaseDD_DM::DataModuleCreate(TObject*) { finish(dsd_DetTree, dd_DetTree); }

TDBal8BaseDD_DM::TDBal8BaseDD_DM(TComponent* owner) : TDataModule(owner) {
  db4bddPrepare();
  RegisterClass(StaticClassInfo());
  if (!DBal8BaseDD_DM)
    DBal8BaseDD_DM = this;
}

TDBal8BaseDD_DM::~TDBal8BaseDD_DM() {
  if (DBal8BaseDD_DM == this)
    DBal8BaseDD_DM = nullptr;
}

QStringList TDBal8BaseDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/balancesdd/TDBal8BaseDD_DM.dfm"))};
}

void TDBal8BaseDD_DM::DataModuleCreate(TObject*) { finish(dsd_DetTree, dd_DetTree); }

TDataDef* DBalanceDetTreeDef(int cols8) {
  // Only the module asked for has to exist: with cols8 1 the eight-column pointer is tested, and a
  // missing four-column module does not raise.
  if (cols8 ? !DBal8BaseDD_DM : !DBal4BaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: the detail balances' definitions are not made"));
  return cols8 ? DBal8BaseDD_DM->dd_DetTree : DBal4BaseDD_DM->dd_DetTree;
}

void RegisterDetBalanceDDModules() {
  static std::once_flag once;
  // Repeated calls register nothing more, so the factories are not handed over twice.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDBal4BaseDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDBal8BaseDD_DM>(owner); });
  });
}
