/*
 * Registers the chart's definition modules and gives them and the account screens their common
 * helpers: resources, application lookup, rights checks and small queries. PrepareAccountsModule
 * has to run before AccountsModuleText, because it makes the resource files reachable. The lookups
 * raise when an object is missing, so callers get a reference and need no null test. The queries
 * share the application's one request dataset.
 */
#include "accounting/accounts/ui/AccountsModules.h"

#include "accounting/accounts/ui/AccAuxDD_DM.h"
#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/AccDetRelDD_DM.h"
#include "accounting/accounts/ui/AccMD_DD_DM.h"
#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/accounts/ui/AccTreeDD_DM.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/CodeSetDD_DM.h"
#include "accounting/accounts/ui/DetAuxDD_DM.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/DetMD_DD_DM.h"
#include "accounting/accounts/ui/DetTreeDD_DM.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/FreeQuery.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <mutex>

// A function of its own at global scope, because Q_INIT_RESOURCE cannot be used inside a
// namespace. The call matters when the resources come from a static library, where nothing else
// would pull them in.
static void initAccountsDDResources() { Q_INIT_RESOURCE(accountsdd); }

void PrepareAccountsModule(const TClassInfo& moduleClass) {
  RegisterDataDefClasses();
  RegisterClass(moduleClass);
  static std::once_flag once;
  // Only the resources are guarded; the two registrations above run on each call, the second for
  // the class given.
  std::call_once(once, initAccountsDDResources);
}

QString AccountsModuleText(const char* className) {
  // For example, "TAccTreeDD_DM" is read from :/accountsdd/TAccTreeDD_DM.dfm.
  return DfmResourceText(QStringLiteral(":/accountsdd/%1.dfm").arg(QString::fromLatin1(className)));
}

TCommonDD_DM& RequireCommonDD() {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the modules of the chart of accounts"));
  return *CommonDD_DM;
}

void LinkTreeDetailDef(TDataSetDef* def, const TDataSetDef* group, const char* parentKey, const char* masterKey,
                       const char* missing) {
  // The merge comes first because the parent key may be one of the fields it brings in; a search
  // before it could miss the key and raise.
  def->MergeGroup(group, true);
  TDDField* parent = def->FindField(QString::fromLatin1(parentKey));
  if (!parent)
    throw Exception(QString::fromLatin1(missing));
  parent->MasterFieldName = QString::fromLatin1(masterKey);
}

TAccCltApp& RequireAccApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

void RegisterAccountsDDModules() {
  static std::once_flag once;
  // A second call must not register the modules again. The lambdas hold no state and make a module
  // only when run, for the owner they are given.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccTreeDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccBaseDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetTreeDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetAuxDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccAuxDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetBaseDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccDetRelDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetMD_DD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetMDD_DD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccMD_DD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccMDD_DD_DM>(owner); });
    // The code-pattern sets.
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCodeSetDD_DM>(owner); });
    // The account and detail sets.
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccSetDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetSetDD_DM>(owner); });
  });
}

void RequireAccEditRights(int level, bool deptFree, int dept) {
  TAccCltApp& a = RequireAccApp();
  // With a main level of 2, an account of level 2 is general and needs both rights of a pair,
  // while one of level 3 needs only the first.
  const bool general = level <= a.SysInf().AccMainLevel;
  auto require = [&](int facility, int generalFacility) {
    a.RequireRight(facility);
    if (general)
      a.RequireRight(generalFacility);
  };
  require(144, 145);
  // The department-free flag is tested first, and dept is then not looked at. An account of the
  // user's own department needs no more than the first pair.
  if (deptFree)
    require(152, 153);
  else if (dept != a.GetUserInf().Dept)
    require(162, 163);
}

void RequireAccViewRights(bool deptFree, int dept) {
  TAccCltApp& a = RequireAccApp();
  // An account of the user's own department passes with no right asked, and the level plays no
  // part in viewing.
  if (deptFree)
    a.RequireRight(151);
  else if (dept != a.GetUserInf().Dept)
    a.RequireRight(161);
}

void ReadFreeQuery(const QString& sql, const QVariantList& params, const std::function<void(TOrvaCDS&)>& read) {
  RunFreeQuery(*RequireAccApp().ReqCDS(), sql, params, read);
}

QVariantList LookupFreeRow(const QString& sql, const QVariantList& params) {
  QVariantList row;
  ReadFreeQuery(sql, params, [&](TOrvaCDS& ds) {
    // Only the first row is copied, and it is copied because the dataset is closed once the read
    // ends. A row of nulls still gives one value per column, so an empty list means that no row
    // was found.
    if (!ds.Eof())
      for (int i = 0; i < ds.Fields().Count(); ++i)
        row << ds.Fields()[i]->Value();
  });
  return row;
}
