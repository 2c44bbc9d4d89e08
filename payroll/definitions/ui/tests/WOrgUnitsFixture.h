// The organisation-unit screens against one server on both backends, in
// process and over vivur-server: a small tree whose codes follow the
// server's rule (first-level numbers of one digit), the unit definitions
// made once, the name search's workers on connections of their own.
//
//   1 اداره مركزي (2 digits, "/")  > 1/01 مالي, 1/05 اداري (1 digit) > 1/051 كارگزيني
//   2 كارخانه (2 digits)           > 201 توليد, 202 انبار
//   3 فروش (operational)
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "core/ui/CommonDD_DM.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/ui/SelectWOrgUnitByNameFrame.h"
#include "payroll/definitions/ui/WOrgUnitTreeFrame.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/db/DbConnection.h"
#include "server/tests/CallerModule.h"

class WOrgUnitsTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWOrgUnitsDDModule();
    // The unit reports' details take their fixed columns from the patterns.
    RegisterWDataPatDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    RegisterPayrollServer();
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsSWFullUse(4));
    ClearWOrgUnitSearchMemory();
    conn->execute(
        QStringLiteral("update _orva_SysInf set orvsys_OrgUnitRootDigitCount = 1, "
                       "orvsys_OrgUnitDefaultDigitCount = 2, orvsys_OrgUnitDefaultLevelCount = 3"));
    app->RefreshSysInf();
    const int u1 = unit(QVariant(), "1", 1, 1, 2, true, "اداره مركزي");
    unit(u1, "1/01", 1, 2, 0, false, "مالي");
    const int u105 = unit(u1, "1/05", 5, 2, 1, false, "اداري");
    unit(u105, "1/051", 1, 3, 0, false, "كارگزيني");
    const int u2 = unit(QVariant(), "2", 2, 1, 2, false, "كارخانه");
    unit(u2, "201", 1, 2, 0, false, "توليد");
    unit(u2, "202", 2, 2, 0, false, "انبار");
    unit(QVariant(), "3", 3, 1, 0, false, "فروش");
  }
  void TearDown() override {
    if (app)
      app->LocalModuleFactory = nullptr;
    AccAppServerTest::TearDown();
  }
  int unit(QVariant parent, const char* code, int num, int level, int cdc, bool dcc, const char* name) {
    conn->execute(QStringLiteral("insert into _WOrgUnits (ou_ParentKey, ou_Num, ou_Code, ou_Level, ou_CDC, ou_DCC, "
                                 "ou_Name) values (?, ?, ?, ?, ?, ?, ?)"),
                  {DbValue::fromVariant(parent), DbValue(num), DbValue(QString::fromLatin1(code)), DbValue(level),
                   DbValue(cdc), DbValue(dcc ? 1 : 0), DbValue(QString::fromUtf8(name))});
    return keyOf(code);
  }
  int keyOf(const char* code) {
    return number(QStringLiteral("select ou_Key from _WOrgUnits where ou_Code = ?"),
                  {DbValue(QString::fromLatin1(code))});
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // Every unit as "code level" in code order.
  QStringList stored() {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select ou_Code, ou_Level from _WOrgUnits order by ou_Code"));
    while (cur->next())
      out << cur->value(0).toString() + QLatin1Char(' ') + cur->value(1).toString();
    return out;
  }
  // The name searches' workers get a module of their own in process too.
  template <class Module = TCallerModule>
  void giveWorkersTheirModule() {
    if (!isHttp())
      app->LocalModuleFactory = [this]() -> std::unique_ptr<TServerModule> {
        return std::make_unique<Module>(db->server(), db->name(), *sessions, tokens[0]);
      };
  }
  // Every node's code under the root, depth first, every group loaded.
  static QString treeCodes(TBaseTreeFrame* t) {
    QStringList out;
    walkTree(t, t->RootNode(), out);
    return out.join(QLatin1Char(' '));
  }

 private:
  static void walkTree(TBaseTreeFrame* t, TItemNode* n, QStringList& out) {
    if (n->ItemKey != -1)
      out << n->Code;
    if (n->ChildDigitCount > 0 && !n->Loaded)
      t->ReloadChildren(n);
    for (int i = 0; i < n->Count(); ++i)
      walkTree(t, static_cast<TItemNode*>(n->Item(i)), out);
  }
};
