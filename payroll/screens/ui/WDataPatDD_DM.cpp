#include "payroll/screens/ui/WDataPatDD_DM.h"

#include "accounting/accounts/ui/DetAddressFields.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TWDataPatDD_DM* WDataPatDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TWDataPatDD_DM, TDataModule, CreatableFactory<TWDataPatDD_DM>(),
                   [](TClassBuilder<TWDataPatDD_DM>& b) {
                     using M = TWDataPatDD_DM;
                     b.MemberField("dsd_WFixInfPat", &M::dsd_WFixInfPat);
                     b.MemberField("dsd_WMainInfPatRO", &M::dsd_WMainInfPatRO);
                     b.MemberField("dsd_WBPInfPatRO", &M::dsd_WBPInfPatRO);
                     b.MemberField("dsd_WBPWRInfPatRO", &M::dsd_WBPWRInfPatRO);
                     b.MemberField("dsd_WTransInfPat", &M::dsd_WTransInfPat);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                   })

static void initWDataPatDDResources() { Q_INIT_RESOURCE(wdatapatdd); }

namespace {

// A read-only copy of a designed pattern: its join tables, then its fields,
// each of which can no longer be edited nor sent back to the server.
TDataSetDef* readOnlyCopy(TComponent* owner, const TDataSetDef* from, const char* name, bool dropValidation) {
  auto* copy = Create<TDataSetDef>(owner);
  copy->SetName(QString::fromLatin1(name));
  copy->Desc = from->Desc;
  copy->TableName = from->TableName;
  copy->MergeJoinTables(from);
  copy->MergeFields(from);
  for (int i = 0; i < copy->Fields()->Count(); ++i) {
    TDDField* f = copy->Fields()->GetItem(i);
    f->SetAutoGenerateValue(TAutoRefreshFlag::arNone);
    f->ProviderFlags = TProviderFlags();
    f->ReadOnly = true;
    f->SetRequired(false);
    f->OnSetText.Clear();
    if (dropValidation)
      f->OnValidate.Clear();
    // A chooser is no use on a column that cannot change; the search form
    // still offers it where nothing else was said.
    if (f->GetEditStyle() == desEllipsis || f->GetEditStyle() == desEllipsisOnly) {
      f->SetEditStyle(desSimple);
      if (f->GetSrchEditStyle() == desNeutral)
        f->SetSrchEditStyle(desEllipsis);
    }
  }
  return copy;
}

// The lookup columns of departments read the application's list.
void bindDeptLookups(TDataSetDef* def) {
  TAccCltApp* app = AccCltApp();
  if (!def || !app)
    return;
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    TDDField* f = def->Fields()->GetItem(i);
    if (f->Kind() == dfkLookUp && f->LookupKeyFields == QLatin1String("dpt_Num"))
      f->LookupDataSet = app->DeptsDS();
  }
}

}  // namespace

TWDataPatDD_DM::TWDataPatDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initWDataPatDDResources);
  if (!WDataPatDD_DM)
    WDataPatDD_DM = this;
}

TWDataPatDD_DM::~TWDataPatDD_DM() {
  if (WDataPatDD_DM == this) {
    WDataPatDD_DM = nullptr;
    SetWDDPatternSource({});
  }
}

QStringList TWDataPatDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/wdatapatdd/TWDataPatDD_DM.dfm"))};
}

TWDataPatDD_DM& WDataPatDD() {
  if (!WDataPatDD_DM)
    throw Exception(QStringLiteral("Sys Error: TWDataPatDD_DM is not made"));
  return *WDataPatDD_DM;
}

void RegisterWDataPatDDModule() {
  static std::once_flag once;
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TWDataPatDD_DM>(owner); }); });
}

void TWDataPatDD_DM::DataModuleCreate(TObject*) {
  if (!dsd_WFixInfPat || !dsd_WTransInfPat)
    throw Exception(QStringLiteral("Sys Error: the payroll patterns are not loaded (TWDataPatDD_DM)."));
  AddDetAddressFields(dsd_WFixInfPat, QStringLiteral("_Fix"), QString(), false, QStringLiteral("fi_DetKey"),
                      QStringLiteral("FI"), QString());
  for (TDataSetDef* def : {dsd_WFixInfPat, dsd_WMainInfPatRO, dsd_WBPInfPatRO, dsd_WBPWRInfPatRO})
    bindDeptLookups(def);
  dsd_WFixInfPatRO = readOnlyCopy(this, dsd_WFixInfPat, "dsd_WFixInfPatRO", false);
  if (TDDField* lu = dsd_WFixInfPatRO->FindField(QStringLiteral("fi_DeptNameLU")))
    lu->UsageCtrl = ducNone;
  dsd_WTransInfPatRO = readOnlyCopy(this, dsd_WTransInfPat, "dsd_WTransInfPatRO", true);
  // The payroll data definitions copy their fixed columns from here.
  if (WDataPatDD_DM == this)
    SetWDDPatternSource([this](const QString& name) -> const TDataSetDef* {
      for (TDataSetDef* def : {dsd_WFixInfPat, dsd_WFixInfPatRO, dsd_WMainInfPatRO, dsd_WBPInfPatRO, dsd_WBPWRInfPatRO,
                               dsd_WTransInfPat, dsd_WTransInfPatRO})
        if (def && def->Name().compare(name, Qt::CaseInsensitive) == 0)
          return def;
      return nullptr;
    });
}
