// The administration tool as the program opens it, offscreen: from the
// logged-out main window over a new user's local data folder, and as the
// window of "vivur --admin" against the built vivur-server on SQLite and on
// PostgreSQL, logging in with a throwaway account's PAM password.
// Screenshots go to $VIVUR_SCREENSHOT_DIR (a temporary folder when unset).
#include "admin/AdminRequests.h"
#include "admin/ui/SysInfDlg.h"
#include "admin/ui/VivURAdminMainForm.h"
#include "app/tests/LocalMainWindowFixture.h"
#include "app/tests/ModalResponder.h"
#include "app/tests/ServerProcess.h"
#include "app/tests/StandAloneAdmin.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/db/TestDatabases.h"
#include "platform/net/HttpConnection.h"
#include "platform/testkit/PamAccount.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ShowException.h"
#include "server/ServerSchema.h"
#include "server/tests/SchemaDatabase.h"
#include "ui/framework/AppUtils.h"
#include "ui/main/AccMainFrame.h"
#include "ui/main/MainCommands.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

QString text(const char* s) { return QString::fromUtf8(s); }

class AdminToolTest : public LocalMainWindowFixture {
 protected:
  AdminToolTest() : LocalMainWindowFixture(QStringLiteral("vivur-admin")) {}
  void SetUp() override {
    LocalMainWindowFixture::SetUp();
    appUtils = std::make_unique<TAppUtils>(nullptr);
    RegisterAccAdminWindow([this]() -> IAppServer& { return server->Module().Broker(); });
  }
  void TearDown() override {
    UnregisterMainCommand(QStringLiteral("TVivURAdminMainForm"));
    appUtils.reset();
    LocalMainWindowFixture::TearDown();
  }
  std::unique_ptr<TAppUtils> appUtils;
};

}  // namespace

TEST_F(AdminToolTest, ANewUserSetsTheStartDateAndTheHomeFrameShowsItsYear) {
  TMenuItem* command = form->MenuItem(QStringLiteral("mi_PeloAdmin"));
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->Caption(), text("مديريت سيستم ولکا اروا VQ"));
  EXPECT_TRUE(command->Enabled());

  int windows = 0;
  std::unique_ptr<TModalResponder> responder;
  responder = std::make_unique<TModalResponder>([&](TCustomForm* f) {
    if (auto* m = dynamic_cast<TMessageForm*>(f)) {
      responder->Message(m, m->Message->GetText() == text(SEditSysInfQuestion) ? mrYes : mrOk);
      return;
    }
    if (auto* d = dynamic_cast<TSysInfDlg*>(f)) {
      for (int i = 0; i < d->pc_SysInf->PageCount(); ++i) {
        d->pc_SysInf->SetActivePage(d->pc_SysInf->Pages(i));
        SaveScreenshot(d, shots + QStringLiteral("/FirstUseSysInf-%1.png").arg(i + 1));
      }
      d->edt_CompanyName->SetText(text("شركت نمونه"));
      d->edt_StartDate->SetCalendarDate(EncodeSolarDate(1403, 1, 1));
      d->SetModalResult(mrOk);
      return;
    }
    auto* w = dynamic_cast<TVivURAdminMainForm*>(f);
    if (!w || windows++ > 0) {
      f->SetModalResult(mrCancel);
      return;
    }
    TOrvaCDS* list = w->DBListCDS();
    EXPECT_EQ(list->RecordCount(), 1);
    EXPECT_EQ(list->FieldByName(QStringLiteral("dbl_DBName"))->AsString(), QString::fromLatin1(LocalDatabaseName));
    EXPECT_EQ(list->FieldByName(QStringLiteral("dbl_Version"))->AsInteger(), ServerSchema::DatabaseVersion);
    SaveScreenshot(w, shots + QStringLiteral("/FirstUseAdminWindow.png"));
    RunShowingException([&] { w->dbg_DBList->OnDblClick(w->dbg_DBList); });
    w->SetModalResult(mrCancel);
  });
  RunShowingException([&] { command->Click(); });
  const QStringList messages = responder->Messages;
  responder.reset();
  // It shows again once the dialogs over it close.
  EXPECT_GE(windows, 1);
  // The first start made the base database too: no message about it.
  EXPECT_EQ(messages, (QStringList{text(SEditSysInfQuestion), text(SEditSysInfDone)}));

  auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
  auto row = conn->query(QStringLiteral("select orvsys_Name, orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
  ASSERT_TRUE(row->next());
  EXPECT_EQ(row->value(0).toString(), text("شركت نمونه"));
  EXPECT_EQ(row->value(1).toDateTime(), SolarToDateTime(EncodeSolarDate(1403, 1, 1)));
  EXPECT_TRUE(row->value(2).toBool());

  // After login the home frame shows the year of the books' start.
  form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
  ProcessMessages();
  ASSERT_TRUE(app->IsLoggedIn());
  TAccMainFrame* home = form->GetAccMainFrame();
  EXPECT_EQ(home->lbl_CFY->Caption(), app->SysInf().CurFYText);
  EXPECT_TRUE(home->lbl_CFY->Caption().contains(QStringLiteral("1403"))) << home->lbl_CFY->Caption().toStdString();
  EXPECT_EQ(app->CName(), text("شركت نمونه"));
  SaveScreenshot(form, shots + QStringLiteral("/FirstUseHome.png"));
}

namespace {

// The stand-alone window over the built vivur-server: the server's machine
// settings, its databases, a throwaway account and the regional format the
// window checks.
class StandAloneAdminTest : public ::testing::TestWithParam<DbBackend> {
 protected:
  void SetUp() override {
    auto pg = DbTesting::serverConfig(GetParam());
    VIVUR_REQUIRE(pg.has_value(), "PostgreSQL server (scripts/test-services.sh start)");
    if (geteuid() != 0)
      GTEST_SKIP() << "making a PAM account needs root";
    InitDateFormats();
    shots = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    savedLocale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "fa_IR.UTF-8");
    appUtils = std::make_unique<TAppUtils>(nullptr);
    dbCfg = *pg;
    // On SQLite the data folder is the test's own.
    if (sqlite())
      dbCfg.DataFolder = testkit::tempDir();
    dbServer = std::make_unique<DbServer>(dbCfg);
  }
  void TearDown() override {
    if (window)
      window->Free();
    responder.reset();
    appUtils.reset();
    for (const QString& n : made)
      try {
        dbServer->dropDatabase(n);
      } catch (const Exception&) {
      }
    if (savedLocale.isEmpty())
      qunsetenv("LC_ALL");
    else
      qputenv("LC_ALL", savedLocale);
  }
  bool sqlite() const { return GetParam() == DbBackend::SQLite; }
  // A database of the server at the program's version, dropped with the
  // test (after the server process has ended).
  QString addDatabase(const QString& name = QString()) {
    const QString n = name.isEmpty() ? DbTesting::uniqueDatabaseName() : name;
    SchemaTesting::createDatabase(*dbServer, n);
    made << n;
    return n;
  }
  static QString primaryGroupOf(const QString& account) {
    const passwd* pw = getpwnam(account.toLocal8Bit().constData());
    const group* gr = pw ? getgrgid(pw->pw_gid) : nullptr;
    return gr ? QString::fromLocal8Bit(gr->gr_name) : QString();
  }
  // Opens the window as "vivur --admin" does, on the server at `host`. Its
  // messages are answered OK; the wait form, application-modal while the
  // checks run, is left alone.
  void openWindow(const QString& host, const testkit::ThrowawayAccount& account) {
    responder = std::make_unique<TModalResponder>([this](TCustomForm* f) {
      if (dynamic_cast<TMessageForm*>(f))
        responder->Message(f, mrOk);
    });
    window = OpenStandAloneAdmin(host, account.Name(), account.Password());
  }
  QString messages() const { return responder->Messages.join(QLatin1Char('\n')); }

  DbServerConfig dbCfg;
  std::unique_ptr<DbServer> dbServer;
  QStringList made;
  QString shots;
  QByteArray savedLocale;
  std::unique_ptr<TAppUtils> appUtils;
  std::unique_ptr<TModalResponder> responder;
  TVivURAdminMainForm* window = nullptr;
};

}  // namespace

TEST_P(StandAloneAdminTest, ListsTheServersInformationSystems) {
  testkit::ThrowawayAccount account(QStringLiteral("vvm"));
  ASSERT_TRUE(account.Made());
  const QString group = primaryGroupOf(account.Name());
  ASSERT_FALSE(group.isEmpty());
  const QString first = addDatabase(), second = addDatabase();
  // The test's own folder can hold the base database; a shared cluster not.
  if (sqlite())
    addDatabase(QString::fromLatin1(SVivURZeroDBName));
  TServerProcess process(dbCfg, first, group);
  ASSERT_TRUE(process.Started()) << process.Log().toStdString();
  openWindow(process.Host(), account);
  TVivURAdminMainForm* w = window;
  ASSERT_FALSE(w->StartUpFailed) << messages().toStdString();
  EXPECT_TRUE(w->IsAdmin);
  // The account as the server names it (with its computer).
  EXPECT_TRUE(w->WinUserName.endsWith(account.Name())) << w->WinUserName.toStdString();
  EXPECT_EQ(w->EngineName, sqlite() ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL"));
  EXPECT_EQ(w->ServerVersion, ServerSchema::DatabaseVersion);
  EXPECT_EQ(w->GetText(), text(SAccAdminCaption));
  EXPECT_EQ(w->ZeroDBPresent, sqlite());
  EXPECT_EQ(responder->Messages.contains(text(SZeroDBNotFound)), !sqlite());

  // Every system of the server but the base one; others may share a
  // PostgreSQL cluster, so the test looks for its own.
  QStringList listed;
  TOrvaCDS* list = w->DBListCDS();
  for (list->First(); !list->Eof(); list->Next())
    listed << list->FieldByName(QStringLiteral("dbl_DBName"))->AsString();
  EXPECT_TRUE(listed.contains(first) && listed.contains(second)) << listed.join(QLatin1Char(' ')).toStdString();
  EXPECT_FALSE(listed.contains(QString::fromLatin1(SVivURZeroDBName)));
  ASSERT_TRUE(list->Locate(QStringLiteral("dbl_DBName"), second));
  EXPECT_EQ(list->FieldByName(QStringLiteral("dbl_Version"))->AsInteger(), ServerSchema::DatabaseVersion);
  SaveScreenshot(w, shots + QStringLiteral("/StandAlone-%1.png").arg(DbTesting::backendName(GetParam())));

  // The requests to the server program go without a program session.
  QString names;
  EXPECT_EQ(w->GetDBUsers(second, names), 0);
  EXPECT_EQ(w->GetServerUsers(names), 0);
  // The system information of a listed system comes over the same road.
  EXPECT_EQ(w->ReadSysInf(second).AccDefaultLevelCount, 5);
  w->Close();
}

TEST_P(StandAloneAdminTest, AnAccountOutsideTheAdministratorsIsRefusedAndTheWindowCloses) {
  testkit::ThrowawayAccount account(QStringLiteral("vvn"));
  ASSERT_TRUE(account.Made());
  const QString db = addDatabase();
  // The administrators are a group the account is not in.
  TServerProcess process(dbCfg, db, QStringLiteral("root"));
  ASSERT_TRUE(process.Started()) << process.Log().toStdString();
  openWindow(process.Host(), account);
  EXPECT_TRUE(window->StartUpFailed);
  ASSERT_EQ(responder->Messages.size(), 1) << messages().toStdString();
  EXPECT_TRUE(responder->Messages[0].startsWith(text(SAdminsOnlyProgram)));
  EXPECT_TRUE(responder->Messages[0].contains(account.Name()));
  ProcessMessages();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->DBListCDS()->Fields().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, StandAloneAdminTest, ::testing::Values(DbBackend::SQLite, DbBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<DbBackend>& info) {
                           return DbTesting::backendName(info.param).toStdString();
                         });
