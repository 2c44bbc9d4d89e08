/*
 * Supplies both run-log lists with their definitions from one shared data module.
 * RegisterWLogsDDModules enters a factory; the module's constructor publishes the instance in
 * WLogsDD_DM, and WLogsDD() hands it out or throws if there is none. The module also fills in
 * month texts and routes print variables to the object that holds their values.
 */
#include "payroll/logs/ui/WLogsDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/TreePrnIndent.h"

#include <mutex>

TWLogsDD_DM* WLogsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TWLogsDD_DM, TDataModule, CreatableFactory<TWLogsDD_DM>(), [](TClassBuilder<TWLogsDD_DM>& b) {
  using M = TWLogsDD_DM;
  b.MemberField("dd_WMainLog", &M::dd_WMainLog);
  b.MemberField("dsd_WMainLog", &M::dsd_WMainLog);
  b.MemberField("dd_WBPLog", &M::dd_WBPLog);
  b.MemberField("dsd_WBPLog", &M::dsd_WBPLog);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("MonthStrCalc", &M::MonthStrCalc);
  b.Method("dd_WLogsGetVData", &M::dd_WLogsGetVData);
})

static void initWLogsDDResources() { Q_INIT_RESOURCE(wlogsdd); }

TWLogsDD_DM::TWLogsDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // Qt resources linked in from a static library need this explicit initialisation, or the
  // :/wlogsdd path is not found.
  std::call_once(once, initWLogsDDResources);
  if (!WLogsDD_DM)
    WLogsDD_DM = this;
}

TWLogsDD_DM::~TWLogsDD_DM() {
  // Only the published instance clears the pointer, so freeing a second one leaves the first in
  // use.
  if (WLogsDD_DM == this)
    WLogsDD_DM = nullptr;
}

QStringList TWLogsDD_DM::DfmResources() const { return {DfmResourceText(QStringLiteral(":/wlogsdd/TWLogsDD_DM.dfm"))}; }

TWLogsDD_DM& WLogsDD() {
  if (!WLogsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TWLogsDD_DM is not made"));
  return *WLogsDD_DM;
}

void RegisterWLogsDDModules() {
  static std::once_flag once;
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TWLogsDD_DM>(owner); }); });
}

void TWLogsDD_DM::DataModuleCreate(TObject*) {}

void TWLogsDD_DM::MonthStrCalc(TField* AField, TDDField*) {
  TDataSet* ds = AField->DataSet();
  const QString name = AField->FieldName;
  // Dropping the last three characters names the source field: ml_MonthStr reads ml_Month,
  // bpl_MonthStr reads bpl_Month.
  TField* month = ds ? ds->FindField(name.left(name.size() - 3)) : nullptr;
  TAccCltApp* a = AccCltApp();
  if (!a || !month || month->IsNull() || month->AsInteger() <= 0)
    return;
  const bool readOnly = AField->ReadOnly;
  AField->ReadOnly = false;
  // The destructor puts the read-only flag back even if the month text lookup or SetValue throws.
  struct Restore {
    TField* f;
    bool ro;
    ~Restore() { f->ReadOnly = ro; }
  } restore{AField, readOnly};
  AField->SetValue(a->GetWageMonthText(month->AsInteger()));
}

// AComp is asked before ASender; a null or unrelated object fails its cast and falls through to
// the general template lookup.
void TWLogsDD_DM::dd_WLogsGetVData(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* source = dynamic_cast<IWLogsVDataSource*>(AComp))
    VData = source->GetWLogsVData(VField->ContentId);
  else if (auto* s = dynamic_cast<IWLogsVDataSource*>(ASender))
    VData = s->GetWLogsVData(VField->ContentId);
  else
    GetPrnVarFromTemplate(ASender, AComp, VField, VData);
}
