#include "inventory/base/ui/InvBaseModules.h"

#include "client/ui/AccCltApp.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatFinPatsDD_DM.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "controls/ZfdDBEdit.h"
#include "platform/data/DataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "ui/framework/FrameworkForms.h"

#include <mutex>

static void initInvBaseDDResources() { Q_INIT_RESOURCE(invbasedd); }
static void initInvBaseFormResources() { Q_INIT_RESOURCE(invbaseforms); }

TAccCltApp& RequireInvApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

void PrepareInvBaseModule(const TClassInfo& moduleClass) {
  RegisterDataDefClasses();
  RegisterClass(moduleClass);
  static std::once_flag once;
  std::call_once(once, initInvBaseDDResources);
}

void InitInvBaseForms() {
  static std::once_flag once;
  std::call_once(once, initInvBaseFormResources);
}

QString InvBaseModuleText(const char* className) {
  return DfmResourceText(QStringLiteral(":/invbasedd/%1.dfm").arg(QString::fromLatin1(className)));
}

QString InvBaseFormText(const char* className) {
  InitInvBaseForms();
  return DfmResourceText(QStringLiteral(":/invbaseforms/%1.dfm").arg(QString::fromLatin1(className)));
}

void RegisterInvBaseDDModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TStocksDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvArtKindsDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TMatFinPatsDD_DM>(owner); });
  });
}

TField* ControlField(TObject* sender) {
  if (auto* column = dynamic_cast<TColumn*>(sender))
    return column->Field();
  if (auto* edit = dynamic_cast<TZfdDBEdit*>(sender))
    return edit->Field();
  return nullptr;
}

void EnsureEditing(TDataSet* ds) {
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
}

bool OnlyModifier(unsigned shift, int state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == (state < 0 ? 0u : (1u << state));
}
