// The wage machine's client environment against the application server on
// both backends, in process and over vivur-server: the last posted month as
// it was when the environment was made, event kinds by code, and an event
// record a program changed saved through request 272.
#include "client/tests/AccAppServerFixture.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace {

class WCltCPUEnvTest : public AccAppServerTest {
 protected:
  void prepareDatabase() override {
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (3, 'overtime')");
    kind = conn->scalar("select trk_Key from _WTransKinds").toInt();
    conn->beginTransaction();
    WDataTables::CreateTransInfTable(*conn, kind);
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) values (1, 5, 'h', 0, "
        "?)",
        {DbValue(kind)});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Trans, 5, wdtAmount, 0, false, kind});
    conn->commit();
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "select 1, 1, 'p', 'n', ?, ou_Key from _WOrgUnits",
        {DbValue(kUserDept)});
    person = conn->scalar("select fi_Key from _WFixInf").toInt();
  }
  // An event of the person (its inserter a user, made after the database),
  // and the field managers loaded at the login.
  void prepareUsers() override {
    AccAppServerTest::prepareUsers();
    conn->execute(
        QStringLiteral(
            "insert into _WTransInf%1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime, wtr_Inserter, wtr_TR5) "
            "select ?, 1, ?, ?, min(u_Num), 20000 from _Users")
            .arg(kind),
        {DbValue(person), DbValue::fromDateTime(46000), DbValue::fromDateTime(46000)});
  }
  void prepareApp(TTestAccApp& a) override {
    AccAppServerTest::prepareApp(a);
    WCltFieldMngrs().Clear();
    RegisterWCltFieldMngrTasks(a);
  }
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsLoggedIn());
  }
  void TearDown() override {
    if (app && app->IsLoggedIn())
      app->LogoutCurrent();
    AccAppServerTest::TearDown();
  }
  void post(int month) {
    conn->execute(
        "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
        "select ?, min(u_Num), ?, 'r' from _Users",
        {DbValue::fromDateTime(46000), DbValue(month)});
  }
  int kind = 0, person = 0;
};

}  // namespace

TEST_P(WCltCPUEnvTest, TheLastPostedMonthIsTheOneOfTheEnvironmentsMaking) {
  TWCltCPUEnv empty;
  EXPECT_EQ(empty.GetLastPostedMonth(), 0);
  post(4);
  TWCltCPUEnv before;
  post(6);
  EXPECT_EQ(before.GetLastPostedMonth(), 4);
  EXPECT_EQ(TWCltCPUEnv::ReadLastPostedMonth(), 6);
  EXPECT_EQ(TWCltCPUEnv().GetLastPostedMonth(), 6);
}

TEST_P(WCltCPUEnvTest, AnEventKindIsFoundByItsCode) {
  TWCltCPUEnv env;
  EXPECT_EQ(env.CreateAuxTRRecMngr(99, nullptr), nullptr);
  auto m = env.CreateAuxTRRecMngr(3, nullptr);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->TransKindKey, kind);
  // No system programs with constants up to the month.
  try {
    env.CreateConstMngr(5);
    ADD_FAILURE() << "constants without a table";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SWNoConstsForMonth));
  }
  // The latest table up to the month applies; month 0 stands for the last.
  conn->execute("insert into _WSysPrgs (sp_Month, sp_TC) values (3, '<WCONSTS/>')");
  conn->execute("insert into _WSysPrgs (sp_Month, sp_TC) values (4, '<WCONSTS/>')");
  conn->execute("insert into _WSysPrgs (sp_Month, sp_TC) values (9, '<WCONSTS/>')");
  EXPECT_EQ(env.CreateConstMngr(5)->EffMonth, 4);
  EXPECT_EQ(env.CreateConstMngr(0)->EffMonth, 9);
}

TEST_P(WCltCPUEnvTest, AProgramsChangedEventIsSavedThroughTheServer) {
  TWCltCPUEnv env;
  auto m = env.CreateAuxTRRecMngr(3, nullptr);
  ASSERT_NE(m, nullptr);
  m->Open(person, 45000, 47000);
  ASSERT_FALSE(m->Eof());
  // Nothing changed: the request goes out and changes nothing.
  m->Save();
  const QString table = QStringLiteral("_WTransInf%1").arg(kind);
  EXPECT_TRUE(conn->scalar(QStringLiteral("select wtr_Modifier from %1").arg(table)).isNull());
  // The machine's scale: amounts at 100 times their value.
  ASSERT_TRUE(m->SetValue(5, 350));
  m->Save();
  EXPECT_EQ(conn->scalar(QStringLiteral("select wtr_TR5 from %1").arg(table)).toInt64(), 35000);
  EXPECT_FALSE(conn->scalar(QStringLiteral("select wtr_Modifier from %1").arg(table)).isNull());
}

TEST_P(WCltCPUEnvTest, AUserWithoutTheEventFacilitySavesNothing) {
  conn->execute("update _Users set u_GrantSet = ?", {DbValue(grantSet({WModifyTRFacility}))});
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  app->LogoutCurrent();
  app->LoginToServer(db->name());
  ASSERT_TRUE(app->IsLoggedIn());
  TWCltCPUEnv env;
  auto m = env.CreateAuxTRRecMngr(3, nullptr);
  ASSERT_NE(m, nullptr);
  m->Open(person, 45000, 47000);
  ASSERT_TRUE(m->SetValue(5, 350));
  QString refused;
  try {
    m->Save();
  } catch (const Exception& e) {
    refused = e.message();
  }
  EXPECT_EQ(refused, app->GetNoRightText(WModifyTRFacility));
  EXPECT_FALSE(refused.isEmpty());
  EXPECT_EQ(conn->scalar(QStringLiteral("select wtr_TR5 from _WTransInf%1").arg(kind)).toInt64(), 20000);
}

VIVUR_ACC_ROADS(WCltCPUEnvTest);
