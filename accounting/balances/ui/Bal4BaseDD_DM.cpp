/*
 * Builds the data definitions behind the four- and eight-column account balances and the summary
 * of receipts, payments and balance. Constructing a module runs the shared registration and claims
 * that module's global pointer if it is still free. DataModuleCreate merges the common module's
 * account fields into the definitions and attaches the callbacks for header values, so the common
 * module has to exist before it runs. The accessors at the end read the global pointers and raise
 * while they are null.
 */
#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/RcvPayInhCDSFrame.h"

#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/balances/ui/Rep4PrnTmpl.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TBal4BaseDD_DM* Bal4BaseDD_DM = nullptr;
TBal8BaseDD_DM* Bal8BaseDD_DM = nullptr;

// Outside any namespace: the resource's initializer is a global function.
static void initBalanceDDResources() { Q_INIT_RESOURCE(balancesdd); }

namespace {

// Both constructors come through here. The resource is initialized once per process, while the
// class registration is repeated on each call.
void prepare() {
  RegisterDataDefClasses();
  static std::once_flag once;
  std::call_once(once, initBalanceDDResources);
}

// The global is looked up at each call, so a common module made after this code was loaded is
// still found.
TCommonDD_DM& common() {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the balances' definitions"));
  return *CommonDD_DM;
}

// A header value asked by a control: the balance report frame around it
// answers, or in a print the flat print template.
void routeVData(TDataDef* dd) {
  dd->OnGetVDataInFrame = BalanceRepGetVData;
  dd->OnGetVDataInTmpl = BalFlatPrnGetVData;
}

}  // namespace

VIVUR_DEFINE_CLASS(TBal4BaseDD_DM, TDataModule, CreatableFactory<TBal4BaseDD_DM>(),
                   [](TClassBuilder<TBal4BaseDD_DM>& b) {
                     // The runtime knows the members by these strings. Renaming a C++ member does
                     // not change its registered name.
                     b.MemberField("dd_AccBase", &TBal4BaseDD_DM::dd_AccBase);
                     b.MemberField("dsd_AccBase", &TBal4BaseDD_DM::dsd_AccBase);
                     b.Method("DataModuleCreate", &TBal4BaseDD_DM::DataModuleCreate);
                   })

VIVUR_DEFINE_CLASS(TBal8BaseDD_DM, TDataModule, CreatableFactory<TBal8BaseDD_DM>(),
                   [](TClassBuilder<TBal8BaseDD_DM>& b) {
                     b.MemberField("dd_AccBase", &TBal8BaseDD_DM::dd_AccBase);
                     b.MemberField("dsd_AccBase", &TBal8BaseDD_DM::dsd_AccBase);
                     b.MemberField("dd_RcvPayInh", &TBal8BaseDD_DM::dd_RcvPayInh);
                     b.MemberField("dsd_RcvPayInh", &TBal8BaseDD_DM::dsd_RcvPayInh);
                     b.Method("DataModuleCreate", &TBal8BaseDD_DM::DataModuleCreate);
                   })

TBal4BaseDD_DM::TBal4BaseDD_DM(TComponent* owner) : TDataModule(owner) {
  prepare();
  RegisterClass(StaticClassInfo());
  // The first instance keeps the global; a later one leaves it alone.
  if (!Bal4BaseDD_DM)
    Bal4BaseDD_DM = this;
}

TBal4BaseDD_DM::~TBal4BaseDD_DM() {
  // An instance that never held the global must not clear it, or the accessor would start raising
  // while the holder is still alive.
  if (Bal4BaseDD_DM == this)
    Bal4BaseDD_DM = nullptr;
}

QStringList TBal4BaseDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/balancesdd/TBal4BaseDD_DM.dfm"))};
}

void TBal4BaseDD_DM::DataModuleCreate(TObject*) {
  dsd_AccBase->MergeGroup(common().dsd_AccComplete, true);
  routeVData(dd_AccBase);
}

TBal8BaseDD_DM::TBal8BaseDD_DM(TComponent* owner) : TDataModule(owner) {
  prepare();
  RegisterClass(StaticClassInfo());
  if (!Bal8BaseDD_DM)
    Bal8BaseDD_DM = this;
}

TBal8BaseDD_DM::~TBal8BaseDD_DM() {
  if (Bal8BaseDD_DM == this)
    Bal8BaseDD_DM = nullptr;
}

QStringList TBal8BaseDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/balancesdd/TBal8BaseDD_DM.dfm"))};
}

void TBal8BaseDD_DM::DataModuleCreate(TObject*) {
  // Fetched before anything is merged, so a missing common module raises with the definitions
  // unchanged.
  TCommonDD_DM& c = common();
  dsd_AccBase->MergeGroup(c.dsd_AccComplete, true);
  // The summary's three blocks of account fields: made on the client, so
  // each is computed there, with neither SQL nor join.
  const auto clientComputed = [](TDDField* f) {
    // The kind alone is not enough: an SQL expression, join table or provider flag left from the
    // source field would still tie the copy to the server.
    f->SetKind(dfkCltIntCalc);
    f->SQLExpr.clear();
    f->SetJoinTableName(QString());
    f->ProviderFlags = 0;
  };
  struct Block {
    const char *prefix, *suffix;
  };
  // The three passes expand the same account fields into one dataset definition, so the prefix is
  // what keeps their names apart. The suffixes are not Latin-1 and need fromUtf8.
  for (const Block& b : {Block{"rcv_", " دريافتي"}, Block{"pay_", " پرداختي"}, Block{"inh_", " موجودي"}}) {
    const QString prefix = QString::fromLatin1(b.prefix);
    c.ExpandAccGovFields(dsd_RcvPayInh, true, false, prefix, QString::fromUtf8(b.suffix), QString(), 0, false,
                         clientComputed);
    c.ExpandAccTags(dsd_RcvPayInh, true, false, prefix, QString(), clientComputed);
  }
  routeVData(dd_AccBase);
  // The summary has its own pair of callbacks; routeVData would attach those of the balance
  // reports.
  dd_RcvPayInh->OnGetVDataInFrame = RcvPayInhGetVData;
  dd_RcvPayInh->OnGetVDataInTmpl = RcvPayInhPrnGetVData;
}

TBal4BaseDD_DM& Bal4BaseDD() {
  if (!Bal4BaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: TBal4BaseDD_DM is not made"));
  return *Bal4BaseDD_DM;
}

TBal8BaseDD_DM& Bal8BaseDD() {
  if (!Bal8BaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: TBal8BaseDD_DM is not made"));
  return *Bal8BaseDD_DM;
}

// Any non-zero cols8 selects the eight-column module. Just the selected module needs to exist,
// otherwise its accessor raises.
TDataDef* BalanceAccBaseDef(int cols8) { return cols8 ? Bal8BaseDD().dd_AccBase : Bal4BaseDD().dd_AccBase; }

// A repeated call does nothing, so neither factory is registered twice. The modules themselves are
// made when the factories are called, with the owner passed then.
void RegisterBalanceDDModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TBal4BaseDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TBal8BaseDD_DM>(owner); });
  });
}
