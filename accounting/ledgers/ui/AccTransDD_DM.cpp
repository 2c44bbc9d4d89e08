/*
 * Two data modules, one for a single account and one for a single detail account, take their
 * report definitions from form resources and complete them in code. Each constructor registers the
 * needed classes and resources and publishes the first instance in a global pointer;
 * DataModuleCreate then merges the shared field groups into the master and the lines and hooks the
 * header values. The common module must exist by then, as its groups are read there. Independently
 * of the modules, two functions spread one signed remainder over the remainder fields of a master
 * row.
 */
#include "accounting/ledgers/ui/AccTransDD_DM.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TAccTransDD_DM* AccTransDD_DM = nullptr;
TDetTransDD_DM* DetTransDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TAccTransDD_DM, TDataModule, CreatableFactory<TAccTransDD_DM>(),
                   [](TClassBuilder<TAccTransDD_DM>& b) {
                     // These pointers start as null and expand dereferences them, so they must be
                     // filled from the form resource before DataModuleCreate runs.
                     b.MemberField("dd_AccBase", &TAccTransDD_DM::dd_AccBase);
                     b.MemberField("dsd_AccBase", &TAccTransDD_DM::dsd_AccBase);
                     b.MemberField("dsd_Transes", &TAccTransDD_DM::dsd_Transes);
                     b.Method("DataModuleCreate", &TAccTransDD_DM::DataModuleCreate);
                   })
VIVUR_DEFINE_CLASS(TDetTransDD_DM, TDataModule, CreatableFactory<TDetTransDD_DM>(),
                   [](TClassBuilder<TDetTransDD_DM>& b) {
                     b.MemberField("dd_DetTree", &TDetTransDD_DM::dd_DetTree);
                     b.MemberField("dsd_DetTree", &TDetTransDD_DM::dsd_DetTree);
                     b.MemberField("dsd_Transes", &TDetTransDD_DM::dsd_Transes);
                     b.Method("DataModuleCreate", &TDetTransDD_DM::DataModuleCreate);
                   })

// Outside any namespace: the resource's initializer is a global function.
static void initLedgersDDResources() { Q_INIT_RESOURCE(ledgersdd); }

namespace {

TCommonDD_DM& common() {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the ledgers' definitions"));
  return *CommonDD_DM;
}

// The class registration runs for every instance, while the resource is initialised once for both
// modules together, because they share this function and its flag.
void prepare(const TClassInfo& info) {
  RegisterDataDefClasses();
  RegisterClass(info);
  static std::once_flag once;
  std::call_once(once, initLedgersDDResources);
}

// The master with its group, the lines with theirs, and the header values
// asked of the parameters of whoever shows them.
void expand(TDataDef* dd, TDataSetDef* master, const TDataSetDef* masterGroup, TDataSetDef* lines) {
  TCommonDD_DM& c = common();
  master->MergeGroup(masterGroup, true);
  lines->MergeGroup(c.dsd_TransComplete, true);
  lines->MergeGroup(c.dsd_TransListAux, true);
  dd->OnGetVDataInFrame = TransMDRepGetVData;
  dd->OnGetVDataInTmpl = TransMDRepGetVData;
}

// Example: a remainder of -250 with the prefix "acc_" gives acc_RemDeb 250, acc_RemCre 0, acc_Rem
// 250, acc_RemDebPositive 250, acc_RemCrePositive -250 and kind 2. A zero remainder gives zeros
// and kind 0.
void setRemFields(TDataSet* ds, const QString& p, Currency x) {
  const Currency zero;
  auto field = [&](const char* name) { return ds->FindField(p + QLatin1String(name)); };
  auto money = [&](const char* name, Currency v) {
    if (TField* f = field(name))
      f->SetAsCurrency(v);
  };
  money("RemDeb", x < zero ? zero - x : zero);
  money("RemCre", x > zero ? x : zero);
  money("Rem", x < zero ? zero - x : x);
  // Unlike RemDeb and RemCre these two are not cut off at zero, so for a nonzero remainder one of
  // them is negative.
  money("RemDebPositive", zero - x);
  money("RemCrePositive", x);
  const int kind = x == zero ? 0 : x > zero ? 1 : 2;
  for (const char* name : {"RemKindAbr", "RemKind"})
    if (TField* f = field(name))
      f->SetAsInteger(kind);
}

}  // namespace

TAccTransDD_DM::TAccTransDD_DM(TComponent* owner) : TDataModule(owner) {
  prepare(StaticClassInfo());
  // Only the first instance is published; a further one leaves the pointer alone, and its
  // destructor then does not clear it.
  if (!AccTransDD_DM)
    AccTransDD_DM = this;
}

TAccTransDD_DM::~TAccTransDD_DM() {
  if (AccTransDD_DM == this)
    AccTransDD_DM = nullptr;
}

QStringList TAccTransDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TAccTransDD_DM.dfm"))};
}

void TAccTransDD_DM::DataModuleCreate(TObject*) {
  expand(dd_AccBase, dsd_AccBase, common().dsd_AccComplete, dsd_Transes);
}

TDetTransDD_DM::TDetTransDD_DM(TComponent* owner) : TDataModule(owner) {
  prepare(StaticClassInfo());
  if (!DetTransDD_DM)
    DetTransDD_DM = this;
}

TDetTransDD_DM::~TDetTransDD_DM() {
  if (DetTransDD_DM == this)
    DetTransDD_DM = nullptr;
}

QStringList TDetTransDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TDetTransDD_DM.dfm"))};
}

void TDetTransDD_DM::DataModuleCreate(TObject*) {
  expand(dd_DetTree, dsd_DetTree, common().dsd_DetComplete, dsd_Transes);
}

void RegisterLedgersDDModules() {
  // A repeated call registers nothing more, so neither module is entered twice.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccTransDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetTransDD_DM>(owner); });
  });
}

void SetAccRemFields(TDataSet* dataSet, Currency remainder) {
  setRemFields(dataSet, QStringLiteral("acc_"), remainder);
}

void SetDetRemFields(TDataSet* dataSet, Currency remainder) {
  setRemFields(dataSet, QStringLiteral("det_"), remainder);
}
