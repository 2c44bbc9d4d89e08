// The client's payroll field managers against one server on both backends,
// in process and over vivur-server: filled after a login with payroll in
// the definition tables' order, references resolved, kept current by the
// maintenance calls, empty after logout and after a login without payroll.
#include "client/tests/AccAppServerFixture.h"
#include "client/ui/AccCltApp.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace {

class WCltFieldMngrsTest : public AccAppServerTest {
 protected:
  void prepareDatabase() override {
    // Numbers and order columns disagree on purpose.
    conn->executeBatch(
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (2, 12, 'twelve', 5); "
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 30, 'thirty', 0); "
        "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (3, 4, 'four', 4); "
        "insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType) values (1, 7, 'variable', 0); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k')");
    conn->execute(
        "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_RefKind, md_RefFixFieldKey) "
        "select 1, 20, 'ref', 0, 1, fd_Key from _WFixDef where fd_Num = 30");
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) "
        "select 1, 5, 'event', 0, trk_Key from _WTransKinds");
  }
  void relogin() {
    if (app->IsLoggedIn())
      app->LogoutCurrent();
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
  }
  static QList<int> nums(const TWFieldMngr& m) {
    QList<int> out;
    for (int i = 0; i < m.Count(); ++i)
      out << m.Items(i)->Num;
    return out;
  }
  int number(const char* sql) { return conn->scalar(QString::fromLatin1(sql)).toInt(); }
};

}  // namespace

TEST_P(WCltFieldMngrsTest, TheManagersFollowTheSession) {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  m.Clear();
  RegisterWCltFieldMngrTasks(*app);
  relogin();
  EXPECT_EQ(nums(m.Fix), (QList<int>{30, 12, 4}));
  EXPECT_EQ(nums(m.WR), QList<int>{7});
  EXPECT_EQ(nums(m.Main), QList<int>{20});
  EXPECT_EQ(nums(m.Trans), QList<int>{5});
  ASSERT_NE(m.Fix.FindByNum(12), nullptr);
  EXPECT_EQ(m.Fix.FindByNum(12)->Name, QStringLiteral("twelve"));
  EXPECT_EQ(m.Fix.FindByKey(number("select fd_Key from _WFixDef where fd_Num = 4")), m.Fix.FindByNum(4));
  // The main field's reference resolves to the personnel manager's field.
  const auto* ref = dynamic_cast<const TWMainFieldDef*>(m.Main.FindByNum(20));
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->RefDef(), m.Fix.FindByNum(30));

  // Field 12 renumbered 15 and reloaded is found under 15 only; a field
  // added and one deleted follow the definitions.
  const int key12 = number("select fd_Key from _WFixDef where fd_Num = 12");
  conn->execute("update _WFixDef set fd_Num = 15 where fd_Key = ?", {DbValue(key12)});
  m.Fix.ReloadField(key12);
  EXPECT_EQ(m.Fix.FindByNum(12), nullptr);
  ASSERT_NE(m.Fix.FindByNum(15), nullptr);
  EXPECT_EQ(m.Fix.FindByNum(15)->Key, key12);
  conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (4, 40, 'forty', 5)");
  m.Fix.AddField(number("select fd_Key from _WFixDef where fd_Num = 40"));
  m.Fix.DeleteField(number("select fd_Key from _WFixDef where fd_Num = 4"));
  EXPECT_EQ(nums(m.Fix), (QList<int>{30, 15, 40}));

  // The next login reads them again, in the order column's order.
  conn->execute("update _WFixDef set fd_Order = 0 where fd_Num = 40");
  relogin();
  EXPECT_EQ(nums(m.Fix), (QList<int>{40, 30, 15, 4}));

  // Logged out, and logged in without payroll: nothing.
  app->LogoutCurrent();
  EXPECT_EQ(m.Fix.Count() + m.WR.Count() + m.Main.Count() + m.Trans.Count(), 0);
  conn->execute("update _Users set u_SWCtrl4 = 0");
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  relogin();
  EXPECT_EQ(m.Fix.Count() + m.WR.Count() + m.Main.Count() + m.Trans.Count(), 0);
  app->LogoutCurrent();
}

// An application the managers were registered with and that is gone
// leaves their queries to the program's own (a freed one was used before).
TEST_P(WCltFieldMngrsTest, AFreedApplicationLeavesTheQueriesToTheProgramsOne) {
  auto* other = Create<TAccCltApp>(nullptr);
  ASSERT_NE(static_cast<TOrvaCltApp*>(other), OrvaCltApp());
  RegisterWCltFieldMngrTasks(*other);
  other->Free();
  auto q = OpenWCltQuery(QStringLiteral("select count(*) from _WFixDef"));
  q->Open();
  EXPECT_EQ(q->Fields()[0]->AsInteger(), 3);
  RegisterWCltFieldMngrTasks(*app);
}

VIVUR_ACC_ROADS(WCltFieldMngrsTest);
