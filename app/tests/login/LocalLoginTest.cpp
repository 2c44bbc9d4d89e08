// Local mode's edges in the main window: a local login that fails returns
// the client to the networked connection, logged out; the change of
// database is neither offered nor reachable by its keys in local mode.
#include "app/LocalServer.h"
#include "app/tests/ModalResponder.h"
#include "app/tests/login/LoginFixture.h"
#include "client/LocalSystemName.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/db/DbServer.h"
#include "platform/net/HttpConnection.h"
#include "platform/ui/ToolBar.h"
#include "server/LocalVivURSrvDM.h"
#include "server/SessionRequests.h"

namespace {

class LocalLoginTest : public ::testing::Test, protected TMainWindowFixture {
 protected:
  void SetUp() override {
    server = std::make_unique<TLocalServer>(testkit::tempDir() + QStringLiteral("/vivur-local"));
    MakeWindow(&server->Module());
  }
  void TearDown() override { FreeWindow(); }
  void setLocalVersion(const QString& change) {
    auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Version = orvsys_Version ") + change);
  }
  std::unique_ptr<TLocalServer> server;
};

}  // namespace

TEST_F(LocalLoginTest, AFailedLocalLoginReturnsToTheNetworkedConnection) {
  app->SetServerHost(QStringLiteral("192.0.2.7"));
  // A local system newer than the program refuses every login.
  setLocalVersion(QStringLiteral("+ 1"));
  {
    TModalResponder* self = nullptr;
    TModalResponder r([&self](TCustomForm* f) { self->Message(f); });
    self = &r;
    form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
    // Shown once: local mode offers no second try.
    EXPECT_EQ(r.Seen, QStringList{QStringLiteral("TMessageForm")});
    ASSERT_EQ(r.Messages.size(), 1);
    EXPECT_TRUE(r.Messages[0].startsWith(QString::fromUtf8(SDBNewer))) << r.Messages[0].toStdString();
  }
  EXPECT_FALSE(app->IsLoggedIn());
  EXPECT_FALSE(app->IsLocalMode());
  EXPECT_EQ(app->DCOMConn()->Connection(), app->TheDCOMConn());
  EXPECT_EQ(app->GetServerName(), QStringLiteral("192.0.2.7"));
  EXPECT_EQ(form->Menu(), form->mm_NotLogin);
  EXPECT_EQ(form->Caption(), QString::fromUtf8(SMainCaption));

  // The same command logs in once the system is the program's again.
  setLocalVersion(QStringLiteral("- 1"));
  {
    TModalResponder r([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
    EXPECT_TRUE(r.Seen.isEmpty()) << r.Seen.join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_TRUE(app->IsLoggedIn());
  EXPECT_TRUE(app->IsLocalMode());
  EXPECT_EQ(app->DCOMConn()->Connection(), app->LocalConn());
  // Logged out, the networked server is the user's as before.
  form->MenuItem(QStringLiteral("mi_Logout"))->Click();
  EXPECT_FALSE(app->IsLocalMode());
  EXPECT_EQ(app->DCOMConn()->Connection(), app->TheDCOMConn());
  EXPECT_EQ(app->GetServerName(), QStringLiteral("192.0.2.7"));
}

TEST_F(LocalLoginTest, ChangeOfDatabaseIsHiddenAndUnreachableInLocalMode) {
  form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
  ASSERT_TRUE(app->IsLocalMode());
  const int sid = app->Sid;
  EXPECT_FALSE(form->MenuItem(QStringLiteral("mi_ChangeDB"))->Visible());
  auto* button = dynamic_cast<TToolButton*>(form->ToolButton(QStringLiteral("btn_TBChangeDB")));
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->Visible());
  {
    TModalResponder r([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    PressKeys(Qt::Key_Equal, Qt::AltModifier, QStringLiteral("="));
    form->mi_ChangeDBClick(nullptr);
    EXPECT_TRUE(r.Seen.isEmpty()) << r.Seen.join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_TRUE(app->IsLoggedIn());
  EXPECT_EQ(app->Sid, sid);
  EXPECT_EQ(app->DBName, QString::fromLatin1(LocalDatabaseName));
}

TEST_F(LocalLoginTest, ClosingInLocalModeKeepsTheNetworkedServerForTheNextStart) {
  app->SetServerHost(QStringLiteral("192.0.2.7"));
  form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
  ASSERT_TRUE(app->IsLocalMode());
  form->Close();
  EXPECT_FALSE(app->IsLoggedIn());
  TAccCltApp* again = Create<TAccCltApp>(nullptr);
  again->ReadRegSettings();
  EXPECT_EQ(again->GetServerName(), QStringLiteral("192.0.2.7"));
  EXPECT_TRUE(again->DBName.isEmpty());
  again->Free();
}
