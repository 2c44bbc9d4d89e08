#include "accounting/accounts/AccountsServer.h"

#include "accounting/accounts/AccountsShippedForms.h"
#include "accounting/accounts/CodeSetRules.h"
#include "accounting/accounts/DetsProjectsRule.h"
#include "server/AccTreeProcs.h"
#include "server/ModuleSeam.h"

#include <mutex>

// The print templates and column sets of shipped/prints/. Outside any
// namespace: the resource's initializer is a global function.
static void initAccountsprintsResources() { Q_INIT_RESOURCE(accountsprints); }

TShippedDefinitions AccountsShippedPrints() {
  static std::once_flag once;
  std::call_once(once, initAccountsprintsResources);
  return ShippedPrints(QStringLiteral(":/accountsprints"));
}

void RegisterAccountsServer() {
  TServerModuleDef d;
  d.Name = QStringLiteral("accounts");
  d.Shipped = [] {
    TShippedDefinitions shipped = AccountsShippedForms();
    AppendShippedDefinitions(shipped, AccountsShippedPrints());
    return shipped;
  };
  d.Accounting = [](TModuleSeam& seam) {
    // A new set or code-pattern set is placed by its key.
    CodeSets::AddRules(seam.RowRules());
    // A project detail keeps its class while it has supplementary information.
    AccTrees::AddClassData({ProjectDetKind, QString::fromLatin1(ProjectsTable), QStringLiteral("prj_DetKey"),
                            QString::fromLatin1(SProjectDetClassChange)});
    DetsProjects::AddRules(seam.RowRules(), [](DbConnection& c, const std::map<QString, QVariant>& values) {
      return AccTrees::InsertRow(c, AccTrees::Dets(), values);
    });
  };
  AddServerModule(std::move(d));
}
