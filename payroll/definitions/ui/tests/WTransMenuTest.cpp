// The main window's event menus over a served database on both backends, in
// process and through vivur-server: with openers registered, each of the
// six menus lists the kinds the user may use in code order and opens its
// opener with the chosen kind's key; a menu kind without an opener, a
// database without kinds and a user without payroll get no items; a
// rebuild replaces the manager's own items only.
#include "client/tests/AccAppServerFixture.h"
#include "payroll/definitions/ui/WTransMenuMngr.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Menus.h"
#include "server/AccUserSessions.h"
#include "ui/main/MainForm.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

QString tmFa(const char* s) { return QString::fromUtf8(s); }

class WTransMenuTest : public AccAppServerTest {
 protected:
  // The sessions load each user's event kinds.
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->executeBatch(
        "insert into _WTransKinds (trk_Code, trk_Name) values (20, 'overtime'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (10, 'leave'); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_Restricted) values (30, 'loan', 1); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_Restricted) values (40, 'fine', 1)");
    main = Create<TMainForm>(nullptr);
    main->SetApp(app);
    main->MenuBuilders.push_back([this] { RebuildWTransMenus(*main); });
    for (int k = 0; k < WTransMenuKindCount; ++k)
      RegisterWTransMenuOpener(k, [this, k](int key) { opened.push_back({k, key}); });
  }
  void TearDown() override {
    for (int k = 0; k < WTransMenuKindCount; ++k)
      RegisterWTransMenuOpener(k, nullptr);
    if (main)
      main->Free();
    AccAppServerTest::TearDown();
  }
  int kindKey(int code) {
    return conn->scalar(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = ?"), {DbValue(code)}).toInt();
  }
  // Logs in again at the payroll level given, given the restricted kind of
  // code 30 (the users are ordinary accounts, not the machine's
  // administrator, who is given every kind).
  void logInAs(int payrollLevel) {
    app->LogoutCurrent();
    conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = ? where u_IsGroup = 0"), {DbValue(payrollLevel)});
    conn->execute(QStringLiteral("delete from _UserWTransKind"));
    conn->execute(QStringLiteral("insert into _UserWTransKind (uwtrk_UserNum, uwtrk_WTransKindKey) "
                                 "select u_Num, ? from _Users where u_IsGroup = 0"),
                  {DbValue(kindKey(30))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
    main->RebuildMenus();
  }
  TMenuItem* parent(int menuKind) const { return main->MenuItem(QString::fromLatin1(WTransMenuParentName(menuKind))); }
  // The captions of the parent's items, with "*" before an item that is not
  // the manager's.
  QStringList items(int menuKind) const {
    QStringList out;
    TMenuItem* p = parent(menuKind);
    for (int i = 0; i < p->Count(); ++i) {
      auto* item = dynamic_cast<TWTransMenuItem*>(p->Items(i));
      out << (item ? item->Caption() : QLatin1Char('*') + p->Items(i)->Caption());
    }
    return out;
  }
  TMainForm* main = nullptr;
  std::vector<std::pair<int, int>> opened;  // menu kind, kind key
};

TEST_P(WTransMenuTest, EachMenuListsThePermittedKindsInCodeOrderAndOpensItsOpener) {
  logInAs(3);
  const QStringList permitted = {"leave", "overtime", "loan"};
  for (int k = 0; k < WTransMenuKindCount; ++k) {
    SCOPED_TRACE(WTransMenuParentName(k));
    ASSERT_NE(parent(k), nullptr);
    EXPECT_EQ(items(k), permitted);
    // The items follow their parent's rights.
    EXPECT_EQ(parent(k)->Items(0)->Tag, parent(k)->Tag);
    opened.clear();
    parent(k)->Items(2)->Click();
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{k, kindKey(30)}}));
  }
  // Two more rebuilds leave one item per kind; another item of the parent
  // stays, the kinds' items following it.
  auto* own = new TMenuItem(main);
  own->SetCaption(QStringLiteral("own"));
  parent(wmkList)->Insert(1, own);
  main->RebuildMenus();
  main->RebuildMenus();
  EXPECT_EQ(items(wmkList), (QStringList{"*own", "leave", "overtime", "loan"}));
  EXPECT_EQ(items(wmkWorksheet), permitted);
  // A new kind shows with the next rebuild.
  conn->execute(QStringLiteral("insert into _WTransKinds (trk_Code, trk_Name) values (15, 'bonus')"));
  main->RebuildMenus();
  EXPECT_EQ(items(wmkExport), (QStringList{"leave", "bonus", "overtime", "loan"}));
}

TEST_P(WTransMenuTest, AMenuKindWithoutAnOpenerAndAUserWithoutPayrollGetNoItems) {
  logInAs(3);
  ASSERT_EQ(items(wmkAggedReport).size(), 3);
  RegisterWTransMenuOpener(wmkAggedReport, nullptr);
  main->RebuildMenus();
  EXPECT_EQ(items(wmkAggedReport), QStringList());
  EXPECT_EQ(items(wmkOrgUnitReport).size(), 3);
  // Without payroll no menu has items.
  logInAs(0);
  for (int k = 0; k < WTransMenuKindCount; ++k)
    EXPECT_EQ(items(k), QStringList()) << WTransMenuParentName(k);
}

TEST_P(WTransMenuTest, ADatabaseWithoutKindsGetsNoItems) {
  conn->execute(QStringLiteral("delete from _WTransKinds"));
  logInAs(3);
  for (int k = 0; k < WTransMenuKindCount; ++k)
    EXPECT_EQ(items(k), QStringList()) << WTransMenuParentName(k);
}

TEST_P(WTransMenuTest, PictureOfTheEventsListMenu) {
  logInAs(3);
  conn->executeBatch("update _WTransKinds set trk_Name = '" + tmFa("مرخصي") +
                     "' where trk_Code = 10; update _WTransKinds set "
                     "trk_Name = '" +
                     tmFa("اضافه کاري") + "' where trk_Code = 20; update _WTransKinds set trk_Name = '" + tmFa("وام") +
                     "' where trk_Code = 30");
  main->RebuildMenus();
  QMenu* menu = parent(wmkList)->QtMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(items(wmkList), (QStringList{tmFa("مرخصي"), tmFa("اضافه کاري"), tmFa("وام")}));
  menu->adjustSize();
  const QString path = wdefstest::SavePicture(menu, QStringLiteral("WTransRepMenu.png"));
  ASSERT_FALSE(path.isEmpty());
  EXPECT_GT(QFileInfo(path).size(), 500);
}

}  // namespace

VIVUR_ACC_ROADS(WTransMenuTest);
