// The administrator's first road on a fresh data folder: the local login
// makes him the system's first user with every right, and he adds a clerk
// in the users window as a user does, typing the clerk's account and name
// into the grid; the new user is saved with his account's identifier, and
// the rights tree below the grid shows his facilities.
#include "app/tests/road/RoadKit.h"
#include "client/OrvaSecurity.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/os/Account.h"
#include "platform/ui/ComCtrls.h"
#include "ui/main/MainForm.h"
#include "ui/main/users/UserFascFrame.h"
#include "ui/main/users/UsersFrame.h"

#include <pwd.h>

namespace {

class UsersRoadTest : public road::TRoadTest {
 protected:
  // Keys one at a time, each to the control that has the focus then: the
  // first key into a grid cell opens its editor, the rest go into it.
  void TypeKeys(const QString& text) {
    for (QChar c : text)
      Type(QString(c));
  }
};

// An account of the machine that is not the one running the road.
QString otherAccount(quint32& uid) {
  for (const char* name : {"daemon", "nobody", "bin"})
    if (const passwd* p = getpwnam(name); p && p->pw_uid != getuid()) {
      uid = p->pw_uid;
      return QString::fromLatin1(name);
    }
  return QString();
}

}  // namespace

TEST_F(UsersRoadTest, TheAdministratorAddsAUserInTheUsersWindow) {
  quint32 uid = 0;
  const QString account = otherAccount(uid);
  if (account.isEmpty())
    GTEST_SKIP() << "no second account on this machine";

  ROAD_STEP("users: login");
  Choose(QString::fromUtf8("اتصال به سيستم ولکا اروا VQ"));
  ASSERT_TRUE(App()->IsLoggedIn()) << "the local login did not log in";
  TakeSaid();

  ROAD_STEP("users: the window");
  Choose(QStringLiteral("mi_Users"));
  auto* users = Screen<TUsersFrame>("TUsersFrame");
  ASSERT_NE(users, nullptr) << "the users window did not open";
  ASSERT_TRUE(users->dbg_Users->isVisible());
  EXPECT_TRUE(TakeSaid().isEmpty());
  const int before = users->DynCDS->RecordCount();
  ASSERT_GE(before, 1) << "the administrator is no user of his own system";

  ROAD_STEP("users: typing a new user");
  ClickRow(users->dbg_Users, 0);
  Press(Qt::Key_Insert);
  ASSERT_EQ(users->DynCDS->State(), TDataSetState::dsInsert) << VisibleState().toStdString();
  // The account's column, then the name's, as a user moves through the row.
  auto column = [&](const char* field) {
    for (int i = 0; i < users->dbg_Users->Columns()->Count(); ++i)
      if (TField* f = users->dbg_Users->Columns()->Items(i)->Field(); f && f->FieldName == QLatin1String(field))
        return i;
    return -1;
  };
  const int accountColumn = column("u_NTName"), nameColumn = column("u_Name");
  ASSERT_GE(accountColumn, 0);
  ASSERT_GE(nameColumn, 0);
  users->dbg_Users->SetSelectedIndex(accountColumn);
  Focus(users->dbg_Users);
  TypeKeys(account);
  while (users->dbg_Users->SelectedIndex() != nameColumn && users->dbg_Users->SelectedIndex() < nameColumn) {
    const int was = users->dbg_Users->SelectedIndex();
    Press(Qt::Key_Tab);
    if (users->dbg_Users->SelectedIndex() == was)
      break;
  }
  ASSERT_EQ(users->dbg_Users->SelectedIndex(), nameColumn) << VisibleState().toStdString();
  TypeKeys(QString::fromUtf8("حسابدار"));
  Press(Qt::Key_Down);
  EXPECT_TRUE(TakeSaid().isEmpty());
  ASSERT_EQ(users->DynCDS->State(), TDataSetState::dsBrowse) << VisibleState().toStdString();
  EXPECT_EQ(users->DynCDS->RecordCount(), before + 1);

  ROAD_STEP("users: the new user is saved");
  bool found = false;
  for (const QStringList& row : GridRows(users->dbg_Users))
    if (row.contains(SameLetters(QString::fromUtf8("حسابدار"))))
      found = true;
  EXPECT_TRUE(found) << "the grid does not show the new user";
  ASSERT_TRUE(users->DynCDS->Locate(QStringLiteral("u_Name"), SameLetters(QString::fromUtf8("حسابدار")), {}));
  EXPECT_EQ(users->DynCDS->FieldByName(QStringLiteral("u_sid"))->AsString(), TSid::ForUid(uid).ToHexText());
  EXPECT_GT(users->DynCDS->FieldByName(QStringLiteral("u_Num"))->AsInteger(), 0) << "the row was never saved";

  ROAD_STEP("users: the rights tree");
  ASSERT_NE(users->UserFascFrame, nullptr);
  EXPECT_TRUE(users->UserFascFrame->trv_Fasc->isVisible());
  EXPECT_GT(users->UserFascFrame->trv_Fasc->Items()->Count(), 10);
}
