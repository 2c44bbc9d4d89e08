// The main window's session commands against the built vivur-server on
// loopback, on both database backends, with a throwaway PAM account: the
// login dialog, a wrong password refused with the server's text and asked
// again, the logged-in window; the change of database to a system where the
// user lacks the fiscal-year facility; the refresh of user and system.
#include "app/tests/ModalResponder.h"
#include "app/tests/ServerProcess.h"
#include "app/tests/login/LoginFixture.h"
#include "client/OrvaSecurity.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "client/UserSessions.h"
#include "client/ui/LoginDlgs.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/PamAccount.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "server/ServerSchema.h"
#include "server/tests/SchemaDatabase.h"
#include "ui/main/AccMainFrame.h"
#include "ui/main/SelFYDlg.h"

#include <unistd.h>

namespace {

// The two systems bear names of which neither contains the other, so a caption check tells which
// system the window is showing.
const QString kFullCompany = QString::fromUtf8("شركت البرز");
const QString kLimitedCompany = QString::fromUtf8("شركت دماوند");
// Stored in _Users as the display name. It differs from the account name typed into the login
// dialog, so finding it in a caption shows that the user's row was read.
const QString kUserName = QString::fromUtf8("كاربر دور");

// Each test gets its own account, two databases and one server process started on the full one.
// The limited database is reached only by a change of system within a session. The dialogs run
// modally inside the menu clicks and key presses, so their answers are prepared beforehand through
// answers().
class NetworkLoginTest : public ::testing::TestWithParam<DbBackend>, protected TMainWindowFixture {
 protected:
  void SetUp() override {
    auto cfg = DbTesting::serverConfig(GetParam());
    VIVUR_REQUIRE(cfg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
    VIVUR_REQUIRE(geteuid() == 0, "root, to make a throwaway PAM account");
    account = std::make_unique<testkit::ThrowawayAccount>(QStringLiteral("vvl"));
    ASSERT_TRUE(account->Made());
    // Both databases are made and filled before the server starts, so it finds the account's row
    // and grants already in place.
    full = SchemaTesting::newDatabase(*cfg);
    limited = SchemaTesting::newDatabase(*cfg);
    prepare(*full, kFullCompany, true);
    prepare(*limited, kLimitedCompany, false);
    server = std::make_unique<TServerProcess>(*cfg, full->name());
    ASSERT_TRUE(server->Started()) << server->Log().toStdString();
    // No local module is given, so these tests have only the networked connection. The host is set
    // afterwards because MakeWindow is what creates app.
    MakeWindow(nullptr);
    app->SetServerHost(server->Host());
  }
  void TearDown() override {
    // The window goes first, while its server still runs, then the server before the databases it
    // works on, and the account last. This also runs when SetUp stopped early, when some of these
    // pointers are still empty.
    FreeWindow();
    server.reset();
    full.reset();
    limited.reset();
    account.reset();
  }
  // The system's name and the account as a user of accounting for data
  // entry, with every facility or every one but the fiscal-year choice.
  void prepare(DbTesting::TestDatabase& db, const QString& company, bool fiscalYearFacility) {
    auto conn = db.open();
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?"), {DbValue(company)});
    // Starting from the full set and taking out one facility leaves the two systems differing in
    // that right alone, so a refusal in the limited one can only come from it.
    TExtSet grants(FacilitySetCount);
    grants.Fill();
    if (!fiscalYearFacility)
      grants.Exclude(FacChangeFiscalYear);
    // While this object lives, the current caller is the throwaway account, so SidText below gives
    // that account's identity and not that of the root user running the test. It has to stay in
    // scope until the insert has read it.
    TCallerImpersonation as(TCallerToken{account->Uid(), account->Name(), {}});
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) "
                                 "values (?, ?, 0, 3, ?)"),
                  {DbValue(TCallerIdentity::Current().SidText), DbValue(kUserName), DbValue(grants.ToHex())});
  }
  QString backend() const { return DbTesting::backendName(GetParam()); }
  // Answers the server's account question with the passwords in turn, the
  // messages with OK and the login dialog with `database`.
  TModalResponder::Handler answers(QStringList& passwords, const QString& database, TModalResponder*& self) {
    // The handler is built before the responder that owns it, so it takes self by reference and
    // reads it only when a form appears. The caller must point self at the responder before
    // opening anything, and must keep passwords alive as long as the responder.
    return [this, &passwords, database, &self](TCustomForm* f) {
      if (auto* ask = dynamic_cast<TServerLoginDlg*>(f)) {
        // With no password left the question is cancelled, so a server that keeps refusing cannot
        // make the test ask forever.
        if (passwords.isEmpty()) {
          ask->SetModalResult(mrCancel);
          return;
        }
        ask->edt_UserName->SetText(account->Name());
        // Each question uses up one password: with a wrong one and then the right one in the list,
        // the second question gets the right one.
        ask->edt_Password->SetText(passwords.takeFirst());
        ask->SetModalResult(mrOk);
      } else if (dynamic_cast<TMessageForm*>(f)) {
        self->Message(f);
      } else if (auto* login = dynamic_cast<TAccLoginForm*>(f)) {
        // The dialog's state is noted before it is accepted, as the tests look at it only after
        // the dialog has closed.
        loginServerEnabled << login->edt_Server->Enabled();
        loginHints << login->lbl_PeloHint->Caption();
        // The hint has just been added, so the number in the file name starts at 1.
        SaveScreenshot(login, Shot(QStringLiteral("LoginDialog") + backend() + QString::number(loginHints.size())));
        login->SetDBName(database);
        login->SetModalResult(mrOk);
      } else {
        // An unexpected form is cancelled rather than left waiting; the tests notice it by its
        // class name in Seen.
        f->SetModalResult(mrCancel);
      }
    };
  }
  // Logs in to `database` through the menu with the right password.
  void logIn(const QString& database) {
    // A single password allows a single question. If it is refused, the next question is cancelled
    // and the assertion prints the forms and messages seen.
    QStringList passwords{account->Password()};
    TModalResponder* self = nullptr;
    TModalResponder r(answers(passwords, database, self));
    self = &r;
    form->MenuItem(QStringLiteral("mi_Login"))->Click();
    ASSERT_TRUE(app->IsLoggedIn()) << r.Seen.join(QLatin1Char(' ')).toStdString() << " "
                                   << r.Messages.join(QLatin1Char('\n')).toStdString();
  }

  std::unique_ptr<testkit::ThrowawayAccount> account;
  std::unique_ptr<DbTesting::TestDatabase> full, limited;
  std::unique_ptr<TServerProcess> server;
  // One entry is added for each login dialog answered, so comparing the whole list also checks how
  // many dialogs came.
  QList<bool> loginServerEnabled;
  QStringList loginHints;
};

}  // namespace

TEST_P(NetworkLoginTest, AWrongPasswordShowsTheServersMessageAndAsksAgainThenTheSessionShows) {
  QStringList passwords{QStringLiteral("not-the-password"), account->Password()};
  TModalResponder* self = nullptr;
  TModalResponder r(answers(passwords, full->name(), self));
  self = &r;
  form->MenuItem(QStringLiteral("mi_Login"))->Click();

  EXPECT_EQ(r.Messages, QStringList{QString::fromUtf8(SAuthRefused)});
  // The refusal comes between the two questions; the login dialog follows.
  EXPECT_EQ(r.Seen, (QStringList{QStringLiteral("TServerLoginDlg"), QStringLiteral("TMessageForm"),
                                 QStringLiteral("TServerLoginDlg"), QStringLiteral("TAccLoginForm")}));
  EXPECT_EQ(loginServerEnabled, QList<bool>{true});
  EXPECT_EQ(loginHints, QStringList{QString::fromUtf8(SPeloHintFirst)});
  ASSERT_TRUE(app->IsLoggedIn());
  EXPECT_FALSE(app->IsLocalMode());
  EXPECT_EQ(app->DBName, full->name());
  EXPECT_EQ(form->Menu(), form->mm_Login);
  EXPECT_EQ(form->Caption(), QString::fromUtf8("اروا VQ (حسابداري)"));
  EXPECT_TRUE(form->MenuItem(QStringLiteral("mi_ChangeDB"))->Visible());
  EXPECT_EQ(form->MenuItem(QStringLiteral("mi_Logout"))->Caption(), QString::fromUtf8(SLogoutCaption));
  EXPECT_TRUE(form->st_Server->Caption().contains(app->GetServerText())) << form->st_Server->Caption().toStdString();
  EXPECT_TRUE(form->st_DataBase->Caption().contains(kFullCompany));
  EXPECT_TRUE(form->st_User->Caption().contains(kUserName));
  // The same frame is read again after the logout below, so it has to outlive the session and be
  // emptied, not replaced.
  TAccMainFrame* home = form->GetAccMainFrame();
  EXPECT_EQ(home->lbl_DB->Caption(), kFullCompany);
  EXPECT_EQ(home->lbl_Server->Caption(), app->GetServerText());
  EXPECT_TRUE(home->lbl_User->Caption().contains(kUserName));
  SaveScreenshot(form, Shot(QStringLiteral("NetworkLoggedIn") + backend()));

  // Logged out, nothing of the session stays on the window.
  form->MenuItem(QStringLiteral("mi_Logout"))->Click();
  EXPECT_FALSE(app->IsLoggedIn());
  EXPECT_EQ(form->Caption(), QString::fromUtf8(SMainCaption));
  EXPECT_TRUE(home->lbl_DB->Caption().isEmpty());
}

TEST_P(NetworkLoginTest, ChangeOfDatabaseShowsTheNewSessionWhereTheFiscalYearIsRefused) {
  logIn(full->name());
  // Kept to show later that the change of database opened a new session instead of renaming this
  // one.
  const int firstSid = app->Sid;
  // Here the user holds the facility: Ctrl+= opens the fiscal-year choice.
  {
    TModalResponder r([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    PressKeys(Qt::Key_Equal, Qt::ControlModifier, QStringLiteral("="));
    EXPECT_EQ(r.Seen, QStringList{QStringLiteral("TSelFYDlg")});
  }

  // Alt+= asks for the system in the login dialog, the server fixed.
  loginServerEnabled.clear();
  loginHints.clear();
  {
    // The list is empty on purpose: the change must not ask for the account again. A question
    // would be cancelled and would show up in Seen.
    QStringList passwords;
    TModalResponder* self = nullptr;
    TModalResponder r(answers(passwords, limited->name(), self));
    self = &r;
    PressKeys(Qt::Key_Equal, Qt::AltModifier, QStringLiteral("="));
    EXPECT_EQ(r.Seen, QStringList{QStringLiteral("TAccLoginForm")}) << r.Messages.join(QLatin1Char('\n')).toStdString();
  }
  // The lists were emptied after the first login, so the one entry belongs to the change of
  // database; false means the server box was disabled.
  EXPECT_EQ(loginServerEnabled, QList<bool>{false});
  EXPECT_EQ(loginHints, QStringList{QString::fromUtf8(SPeloHintChangeDB)});
  ASSERT_TRUE(app->IsLoggedIn());
  EXPECT_EQ(app->DBName, limited->name());
  EXPECT_NE(app->Sid, firstSid);
  EXPECT_TRUE(form->st_DataBase->Caption().contains(kLimitedCompany)) << form->st_DataBase->Caption().toStdString();
  EXPECT_FALSE(form->st_DataBase->Caption().contains(kFullCompany));
  EXPECT_EQ(form->GetAccMainFrame()->lbl_DB->Caption(), kLimitedCompany);
  EXPECT_EQ(form->Caption(), QString::fromUtf8("اروا VQ (حسابداري)"));

  // Without facility 217, Ctrl+= shows the refusal and opens nothing else.
  ASSERT_FALSE(app->HasRight(FacChangeFiscalYear));
  // Read in the new session, so the comparison at the end shows that the refused command left the
  // fiscal year alone.
  const TDateTime before = app->SysInf().CurFYStart;
  {
    TModalResponder* self = nullptr;
    TModalResponder r([&self](TCustomForm* f) { self->Message(f); });
    self = &r;
    PressKeys(Qt::Key_Equal, Qt::ControlModifier, QStringLiteral("="));
    EXPECT_EQ(r.Seen, QStringList{QStringLiteral("TMessageForm")});
    ASSERT_EQ(r.Messages.size(), 1);
    EXPECT_EQ(r.Messages[0], app->GetNoRightText(FacChangeFiscalYear));
    EXPECT_TRUE(r.Messages[0].startsWith(QString::fromUtf8(SNoRightText)));
  }
  EXPECT_EQ(app->SysInf().CurFYStart, before);
}

TEST_P(NetworkLoginTest, RefreshReadsTheUserAndTheSystemAgain) {
  logIn(full->name());
  const QString newCompany = QString::fromUtf8("شركت البرز نو");
  const QString newUser = QString::fromUtf8("كاربر تازه");
  {
    // The rows are changed over a separate connection, past the running session, so the window can
    // learn of them only by the refresh.
    auto conn = full->open();
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?"), {DbValue(newCompany)});
    conn->execute(QStringLiteral("update _Users set u_Name = ?"), {DbValue(newUser)});
    // As the users screen does: the server reads its users again.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  // The new company name begins with the old one, so looking for the old name would succeed both
  // before and after the refresh; only the longer name tells them apart.
  EXPECT_FALSE(form->st_DataBase->Caption().contains(newCompany));
  {
    // Any form would be cancelled and recorded, so an empty Seen shows that the refresh asks for
    // neither a password nor a system.
    TModalResponder r([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    form->MenuItem(QStringLiteral("mi_RefreshSystemUserInf"))->Click();
    EXPECT_TRUE(r.Seen.isEmpty()) << r.Seen.join(QLatin1Char(' ')).toStdString();
  }
  EXPECT_EQ(app->CName(), newCompany);
  EXPECT_TRUE(form->st_DataBase->Caption().contains(newCompany)) << form->st_DataBase->Caption().toStdString();
  EXPECT_TRUE(form->st_User->Caption().contains(newUser)) << form->st_User->Caption().toStdString();
  EXPECT_EQ(form->GetAccMainFrame()->lbl_DB->Caption(), newCompany);
  EXPECT_TRUE(form->GetAccMainFrame()->lbl_User->Caption().contains(newUser));
}

// Every test above runs once per backend, three tests making six runs.
INSTANTIATE_TEST_SUITE_P(Backends, NetworkLoginTest, ::testing::Values(DbBackend::SQLite, DbBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<DbBackend>& info) {
                           // The backend's name becomes part of the test's name, where GoogleTest
                           // accepts only letters, digits and underscores and requires each name
                           // to be unique.
                           return DbTesting::backendName(info.param).toStdString();
                         });
