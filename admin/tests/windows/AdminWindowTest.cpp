// The accounting administration window offscreen on a local data folder, as
// the client opens it: the start-up checks, the list of the local system,
// editing its information, and the checks that guard every operation.
// Screenshots go to $VIVUR_SCREENSHOT_DIR (a temporary folder when unset).
#include "UpgradeFixture.h"
#include "admin/AdminRequests.h"
#include "admin/DbAdmin.h"
#include "admin/ui/ArtDelDlg.h"
#include "admin/ui/DBNameDlgs.h"
#include "admin/ui/DBStatDlg.h"
#include "admin/ui/SysInfDlg.h"
#include "admin/ui/UserListDlg.h"
#include "admin/ui/VivURAdminMainForm.h"
#include "client/OrvaSecurity.h"
#include "client/RequestEval.h"
#include "controls/ZfdBaseEdit.h"
#include "core/OrvaHU.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/AppServer.h"
#include "platform/data/Field.h"
#include "platform/data/LocalBroker.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"
#include "platform/os/Locale.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccUserSessions.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/tests/SchemaDatabase.h"
#include "ui/framework/AppUtils.h"
#include "ui/framework/ZfdMemoDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The literals are UTF-8 source text, so they must be decoded as such. fromLatin1, used elsewhere
// for plain ASCII names, would turn each byte of a Persian letter into a character of its own and
// no caption would compare equal.
QString text(const char* s) { return QString::fromUtf8(s); }
// Default name for makeLocalSystem and open, and the database whose row the window is expected to
// list.
const QString Local = QString::fromLatin1(SLocalDBName);

// Builds the client's whole chain in one process: a window talks to the broker, the broker to the
// server module, and the module to databases in a temporary folder. Tests act on the window and
// then look at the same databases through connections of their own, so a result is checked in
// storage and not just on the screen.
class AdminWindowTest : public ::testing::Test {
 protected:
  // The order follows the references: the module takes the server and the sessions, and the broker
  // takes the module. The administration requests are registered before a window exists, because
  // its start-up checks already send some.
  void SetUp() override {
    InitDateFormats();
    shots = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(shots);
    DbServerConfig cfg;
    // A fresh folder for each test, so databases made by one test are not found by the next.
    cfg.DataFolder = testkit::tempDir();
    server = std::make_unique<DbServer>(cfg);
    sessions = std::make_unique<TAccUserSessions>(FacilitySetCount);
    sessions->Init();
    module = std::make_unique<TOrvaVQSrvDM>(*server, Local, *sessions);
    RegisterAdminRequests(*module);
    broker = std::make_unique<TLocalBroker>(*module);
    // Errors of a command show in the program's message box.
    appUtils = std::make_unique<TAppUtils>(nullptr);
  }
  // Windows are freed here and not left to the members' destructors, since the vector holds plain
  // pointers and each window still points at the broker. The broker lives until the fixture itself
  // is destroyed, after this method has returned.
  void TearDown() override {
    for (TVivURAdminMainForm* w : windows)
      w->Free();
    appUtils.reset();
  }
  // The local system as a new user has it: the schema, its name, the
  // defaults of a new database and its main currency.
  void makeLocalSystem(const QString& name = Local) {
    // The schema comes first because the two writes below need its tables. The currency row is
    // what the information dialog later shows as the main currency, and of the default record just
    // the name is replaced.
    SchemaTesting::createDatabase(*server, name);
    auto c = server->open(name);
    c->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, ?)"), {DbValue(text("ريال"))});
    TSysInfRec rec;
    InitDefaultSysInf(rec);
    rec.Name = text("سيستم اطلاعاتي محلي");
    WriteSysInfRow(*c, rec);
  }
  // Gives a new connection at each call, owned by the caller. In `open()->execute(...)` it closes
  // at the end of the statement; a test that steps through a query's rows must keep the connection
  // in a variable meanwhile.
  std::unique_ptr<DbConnection> open(const QString& name = Local) { return server->open(name); }
  // A window over the folder after its start-up checks (freed with the
  // test).
  TVivURAdminMainForm* window(int& result) {
    // Created without an owner, so the window is entered in `windows` before the checks run;
    // TearDown then frees it even if the checks throw. LocalServer has to be set before
    // RunStartUpChecks, which puts its questions to it.
    auto* f = Create<TVivURAdminMainForm>(nullptr, TAdminMode::Embedded);
    windows.push_back(f);
    f->LocalServer = broker.get();
    f->RunStartUpChecks(result);
    return f;
  }
  // The window shown, once the missing base database's message was
  // answered.
  TVivURAdminMainForm* shownWindow() {
    // Minus one is not a result the checks are expected to give, so the comparison below fails if
    // they leave it untouched.
    int result = -1;
    TVivURAdminMainForm* w = nullptr;
    {
      // The answer is queued before the window is made, because the message is modal and window()
      // does not return until it is closed. The block ends the queue here, so a test can set up
      // its own steps afterwards.
      ModalSteps steps;
      steps.Answer(mrOk);
      w = window(result);
      EXPECT_EQ(steps.Messages, QStringList{text(SZeroDBNotFound)});
    }
    // Holds as long as the folder has no base database. A test that installs one must not come
    // through here; DatabaseCommandsTest has ready() for that.
    EXPECT_EQ(result, StartUpZeroDBFailed);
    w->Show();
    ProcessMessages();
    return w;
  }
  // Returns the text as the grid shows it, with direction marks and date format applied; the
  // stored value is read with AsString or AsInteger instead.
  static QString fieldText(TVivURAdminMainForm* f, const char* field) {
    return f->DBListCDS()->FieldByName(QString::fromLatin1(field))->DisplayText();
  }
  static bool itemEnabled(TVivURAdminMainForm* f, const char* name) {
    // The name must be that of a menu item of the window, because the result of the cast is used
    // directly.
    return dynamic_cast<TMenuItem*>(f->FindComponent(QString::fromLatin1(name)))->Enabled();
  }
  static bool itemVisible(TVivURAdminMainForm* f, const char* name) {
    return dynamic_cast<TMenuItem*>(f->FindComponent(QString::fromLatin1(name)))->Visible();
  }

  QString shots;
  // Members are destroyed from the last declared to the first, so the broker goes before the
  // module, and the module before the sessions and the server it refers to. Keep this order when
  // adding a member.
  std::unique_ptr<DbServer> server;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TOrvaVQSrvDM> module;
  std::unique_ptr<TLocalBroker> broker;
  std::unique_ptr<TAppUtils> appUtils;
  // Plain pointers to the windows that TearDown frees. A window that a test frees itself must not
  // be entered here, or it would be freed twice.
  std::vector<TVivURAdminMainForm*> windows;
};

}  // namespace

// Follows one system from the list through the dialog to its stored row. A second system lies in
// the same folder throughout, to show that it is neither listed nor changed.
TEST_F(AdminWindowTest, TheLocalSystemIsListedAndItsInformationEdited) {
  makeLocalSystem();
  // Another information system in the folder is not the window's.
  makeLocalSystem(QStringLiteral("_VivURPeloX"));
  // Finds the first leap year from 1399 on. Esfand has a 30th day in leap years alone, so the date
  // refused further down must be a real one: the refusal then concerns the day itself and not an
  // impossible date.
  const int leap = [] {
    int y = 1399;
    while (!IsSolarLeapYear(y))
      ++y;
    return y;
  }();
  // No base database yet: its message, and the window opens anyway.
  TVivURAdminMainForm* w = shownWindow();
  EXPECT_EQ(w->GetText(), text(SAccAdminCaption));
  TOrvaCDS* list = w->DBListCDS();
  ASSERT_EQ(list->RecordCount(), 1);
  EXPECT_EQ(list->FieldByName(QStringLiteral("dbl_DBName"))->AsString(), Local);
  // The stored name is bare, but the displayed one stands between two left-to-right marks
  // (U+200E), which keep a Latin name with its underscore in order inside right-to-left text.
  EXPECT_EQ(fieldText(w, "dbl_DBName"), QChar(0x200E) + Local + QChar(0x200E));
  EXPECT_EQ(list->FieldByName(QStringLiteral("dbl_Version"))->AsInteger(), 502);
  EXPECT_EQ(list->FieldByName(QStringLiteral("dbl_OrderNum"))->AsInteger(), 1);
  EXPECT_EQ(fieldText(w, "dbl_CompanyName"), text("سيستم اطلاعاتي محلي"));
  // The default start date is the first day of the current solar year, so in the year 1403 this
  // would read 1403/01/01.
  EXPECT_EQ(fieldText(w, "dbl_StartDate"), QStringLiteral("%1/01/01").arg(CurrentSolarYear()));
  EXPECT_EQ(w->sb_Main->Panels()->Items(0)->Text(), text("سرور: فعال"));
  // The commands of later operations are there, disabled; the server
  // program's are hidden.
  EXPECT_TRUE(itemEnabled(w, "mi_EditSysInf"));
  EXPECT_TRUE(itemEnabled(w, "mi_CompanyLogo"));
  EXPECT_TRUE(itemEnabled(w, "mi_UpgradeDatabase"));
  EXPECT_TRUE(itemEnabled(w, "mi_CheckDB"));
  for (const char* built : {"mi_CreateZeroDB", "mi_DeleteZeroDB", "mi_ReindexDB", "mi_AttachDatabase",
                            "mi_NewDatabase", "mi_DetachDatabase", "mi_Backup", "mi_IdentifyBackup", "mi_VerifyBackup",
                            "mi_Restore", "mi_RefreshDefs", "mi_DBStat", "mi_DeleteArts"})
    EXPECT_TRUE(itemEnabled(w, built)) << built;
  EXPECT_FALSE(itemEnabled(w, "mi_ImportKDM"));
  for (const char* hidden : {"mi_ChangeDBName", "mi_Refresh", "mi_FullCopy", "mi_ServerUserList", "mi_InstallServer",
                             "mi_SOAPServer", "mi_DeleteWage", "mi_DeleteCFCDocs", "mi_Sep4"})
    EXPECT_FALSE(itemVisible(w, hidden)) << hidden;
  EXPECT_TRUE(w->btn_View->Visible());
  EXPECT_TRUE(w->btn_View->Enabled());
  SaveScreenshot(w, shots + QStringLiteral("/AccAdminWindow.png"));

  // Double-click: the nine pages; 30 Esfand is refused and the dialog
  // stays open; then the date and the name are saved.
  ModalSteps steps;
  // Steps are used up in the order the modal windows appear: dialog, refusal, the same dialog
  // again, question, completion message. An ASSERT inside a step leaves just that step's function
  // and not the test, which is why the results are compared again after the command.
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TSysInfDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), text(SSysInfDlgCaption));
    EXPECT_EQ(d->pc_SysInf->PageCount(), 9);
    EXPECT_EQ(d->cb_MainCurr->GetText(), text("ريال"));
    for (int i = 0; i < d->pc_SysInf->PageCount(); ++i) {
      d->pc_SysInf->SetActivePage(d->pc_SysInf->Pages(i));
      SaveScreenshot(d, shots + QStringLiteral("/SysInfDlg-%1.png").arg(i + 1));
    }
    // Set in this first round alone. The second round changes nothing but the date, so finding
    // this name saved shows that the refused OK kept the user's input.
    d->edt_CompanyName->SetText(text("شركت آزمايشي"));
    d->edt_StartDate->SetCalendarDate(EncodeSolarDate(leap, 12, 30));
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TSysInfDlg*>(f);
    ASSERT_NE(d, nullptr);
    d->edt_StartDate->SetCalendarDate(EncodeSolarDate(1403, 1, 1));
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrYes);
  steps.Answer(mrOk);
  // The grid's handler is called directly, as a double-click would. RunShowingException turns an
  // exception into the program's message box, where the queued steps can answer it, and the call
  // returns once the whole chain of dialogs has closed.
  RunShowingException([&] { w->dbg_DBList->OnDblClick(w->dbg_DBList); });
  EXPECT_EQ(steps.Messages,
            (QStringList{text(SEsfand30Refused), text(SEditSysInfQuestion), text(SEditSysInfDone)}));
  EXPECT_EQ(fieldText(w, "dbl_CompanyName"), text("شركت آزمايشي"));
  EXPECT_EQ(fieldText(w, "dbl_StartDate"), QStringLiteral("1403/01/01"));

  // The connection is kept in a variable because the row below is still read from it.
  auto c = open();
  auto row = c->query(QStringLiteral("select orvsys_Name, orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
  ASSERT_TRUE(row->next());
  EXPECT_EQ(row->value(0).toString(), text("شركت آزمايشي"));
  // Storage holds an ordinary date plus a flag that it is to be shown as a solar one: 1403/01/01
  // is stored as 20 March 2024, with orvsys_StartDateIsFarsi true.
  EXPECT_EQ(row->value(1).toDateTime(), SolarToDateTime(EncodeSolarDate(1403, 1, 1)));
  EXPECT_TRUE(row->value(2).toBool());
  // The other system was not touched.
  EXPECT_EQ(open(QStringLiteral("_VivURPeloX"))->scalar(QStringLiteral("select orvsys_Name from _orva_SysInf")).toString(),
            text("سيستم اطلاعاتي محلي"));
}

// Runs the same deletion command twice, first on a system without documents and then on one with a
// single document, so both the refusal and the real deletion are seen in one window.
TEST_F(AdminWindowTest, TheStatisticsShowAndTheDeletionRefusesAnEmptySystemThenDeletesAllYears) {
  makeLocalSystem();
  TVivURAdminMainForm* w = shownWindow();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TDBStatDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->ValueLabel(QStringLiteral("ArtCount"))->Caption(), QStringLiteral("0"));
      EXPECT_EQ(d->lbl_CompanyName->Caption(), text("سيستم اطلاعاتي محلي"));
      d->SetModalResult(mrCancel);
    });
    RunShowingException([&] { w->mi_DBStatClick(w); });
  }
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    RunShowingException([&] { w->mi_DeleteArtsClick(w); });
    EXPECT_EQ(steps.Messages, QStringList{text(SNoDocumentsInSystem)});
  }
  auto c = open();
  // The department comes first because the document refers to it by dpt_Num. That number is given
  // by the database and need not equal the code 7, hence the subselect in the next statement.
  c->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (7, 'one')"));
  c->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) "
                            "values (1, 1, (select orvsys_StartDate from _orva_SysInf), (select min(dpt_Num) from _Depts))"));
  // Gives the posted date a value, so that finding it null at the end proves the deletion cleared
  // it.
  c->execute(QStringLiteral("update _orva_SysInf set orvsys_PostedDate = orvsys_StartDate"));
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TArtDelDlg*>(f);
    ASSERT_NE(d, nullptr);
    // Both buttons are set by hand, so the choice does not rest on one switching the other off.
    d->rb_AllFYs->SetChecked(true);
    d->rb_SingleFY->SetChecked(false);
    d->SetModalResult(mrOk);
  });
  steps.Answer(mrYes);
  steps.Answer(mrOk);
  RunShowingException([&] { w->mi_DeleteArtsClick(w); });
  // The count is asserted before Messages is indexed. It covers the confirming question and the
  // completion text, of which just the second is compared.
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_EQ(steps.Messages[1], text(SDocumentsDeleted));
  EXPECT_EQ(c->scalar(QStringLiteral("select count(*) from _Arts")).toInt(), 0);
  EXPECT_TRUE(c->scalar(QStringLiteral("select orvsys_PostedDate from _orva_SysInf")).isNull());
}

// The refusal has to come from the server's view of the caller, so the test changes the caller and
// leaves the window alone.
TEST_F(AdminWindowTest, ANonAdministratorIsToldWhoHeIsAndTheWindowStaysClosed) {
  makeLocalSystem();
  // User and group numbers shifted away from those of the running process make the caller somebody
  // else. The object must outlive the call below, since the impersonation lasts as long as it
  // does.
  TCallerImpersonation as(TCallerToken{getuid() + 22, QStringLiteral("guest"), {getgid() + 4343}});
  ModalSteps steps;
  steps.Answer(mrOk);
  // Makes its own window instead of using the fixture's. One message and no further modal window
  // is the sign that the program stopped at the caller check.
  ShowAccAdminWindow(*broker);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].startsWith(text(SAdminsOnlyProgram))) << steps.Messages[0].toStdString();
  EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("guest")));
}

// Goes through the guards in turn: missing base database, version of the current row, and an empty
// list. The database is altered behind the window's back and the list reloaded before each check.
TEST_F(AdminWindowTest, OperationsCheckTheListTheVersionAndTheBaseDatabase) {
  makeLocalSystem();
  // Without the base database the window stays usable; what needs it
  // gives both texts.
  TVivURAdminMainForm* w = shownWindow();
  // Turns a guard into a comparable value: the text of the exception it threw, or an empty string
  // when it let the operation pass. An expected QString() therefore means "accepted".
  const auto refusal = [&](const std::function<void()>& f) -> QString {
    try {
      f();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  EXPECT_EQ(refusal([&] { w->CheckZeroDBPresent(); }),
            text(SZeroDBNeeded) + QStringLiteral("\r\r") + text(SZeroDBNotFound));
  // The stricter check of the current row, by the version of the database.
  struct Case {
    int Version;
    QString Refusal;
  };
  // One version on each side of the program's 502. The refusal for 503 is put together from three
  // lines: that the database is newer, its version, and the program's version.
  const Case cases[] = {
      {502, QString()},
      {501, text(SDBOfPreviousVersion)},
      {503, text(SDBNewer) + QStringLiteral("\r") + FormatV(text(SDBVersion), 503) + QStringLiteral("\r") +
                FormatV(text(SProgVersionLine), 502)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Version);
    open()->execute(QStringLiteral("update _orva_SysInf set orvsys_Version = ?"), {DbValue(c.Version)});
    // The row in the window still shows the old version after the update, so the list is read
    // again before the check looks at it.
    w->LoadDBList();
    EXPECT_EQ(refusal([&] { w->CheckCurrentDB(TCurrentDBCheck::Version); }), c.Refusal);
    // Without an argument the check does not look at the version, so 501 and 503 pass here
    // although the line above refuses them.
    EXPECT_EQ(refusal([&] { w->CheckCurrentDB(); }), QString());
  }
  // The refusal comes before the dialog: nothing opens.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The loop has left the database at version 503, which is why the text of the third case is
    // expected. Here it passes through the message box, so it is compared in its display form.
    RunShowingException([&] { w->mi_EditSysInf->Click(); });
    ProcessMessages();
    EXPECT_EQ(steps.Messages, QStringList{ExceptionDisplayText(cases[2].Refusal)});
  }
  // In the client there is no server program to ask: no users, no warning.
  QString names;
  EXPECT_EQ(w->GetDBUsers(Local, names), 0);
  EXPECT_EQ(w->GetServerUsers(names), 0);
  EXPECT_TRUE(names.isEmpty());

  // An empty list refuses every operation on the current database.
  server->dropDatabase(Local);
  // The window learns that the database is gone just by reloading; until then its list would still
  // hold the row.
  w->LoadDBList();
  EXPECT_EQ(w->DBListCDS()->RecordCount(), 0);
  EXPECT_EQ(refusal([&] { w->CheckCurrentDB(); }), text(SNoDatabaseInSystem));
  ModalSteps steps;
  steps.Answer(mrOk);
  RunShowingException([&] { w->mi_EditSysInf->Click(); });
  ProcessMessages();
  EXPECT_EQ(steps.Messages, QStringList{text(SNoDatabaseInSystem)});
}

// A database that exists but has no _orva_SysInf must not vanish from the list: it appears with a
// placeholder name and no version, and editing it is refused.
TEST_F(AdminWindowTest, ADatabaseWithoutItsSystemTableIsListedUnreadableWithTheNotice) {
  // Creates the bare database with no schema steps, unlike makeLocalSystem.
  server->createDatabase(Local);
  ModalSteps steps;
  steps.Answer(mrOk);  // the missing base database
  steps.Answer(mrOk);  // the unreadable notice
  steps.Answer(mrOk);  // the refusal of the edit
  int result = 0;
  TVivURAdminMainForm* w = window(result);
  w->Show();
  ProcessMessages();
  ASSERT_EQ(w->DBListCDS()->RecordCount(), 1);
  EXPECT_EQ(fieldText(w, "dbl_CompanyName"), text(SUnreadableCompany));
  // The version is null, not 0 or some old number. The refusal below is accordingly "not of this
  // program" rather than "of a previous version".
  EXPECT_TRUE(w->DBListCDS()->FieldByName(QStringLiteral("dbl_Version"))->IsNull());
  SaveScreenshot(w, shots + QStringLiteral("/AccAdminUnreadable.png"));
  RunShowingException([&] { w->btn_EditSysInf->Click(); });
  ProcessMessages();
  ASSERT_EQ(steps.Messages.size(), 3);
  EXPECT_EQ(steps.Messages[1], text(SUnreadableNotice));
  EXPECT_EQ(steps.Messages[2], text(SDBNotOfThisProgram));
}

// The picture editor is a replaceable handler, so the test plays its part in four ways: absent,
// accepting, cancelling, and returning bytes that are no picture. After each of the last three the
// stored logo is either the good picture or still that one.
TEST_F(AdminWindowTest, TheLogoGoesThroughTheImageEditor) {
  makeLocalSystem();
  QByteArray png;
  {
    // A real picture, encoded in memory, since the command refuses bytes that cannot be read as an
    // image. The buffer writes into `png` and is closed with this block before the bytes are used.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
  }
  TVivURAdminMainForm* w = shownWindow();
  // Takes the handler away when the test ends, also when it ends early. The handlers below capture
  // local variables by reference and would otherwise stay registered after those are gone.
  struct Restore {
    ~Restore() { SetEditPictureHandler({}); }
  } restore;
  // No image editor in this build: the command says so and changes nothing.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    RunShowingException([&] { w->mi_CompanyLogo->Click(); });
    ProcessMessages();
    EXPECT_EQ(steps.Messages, QStringList{text(SLogoEditorMissing)});
  }
  // With an editor, the edited picture is stored as it gives it.
  QByteArray shown;
  // The picture goes both ways: it comes in as the stored logo and leaves as the edited one, and
  // the return value says whether to store it. A new system has no logo, so the first call
  // receives an empty array.
  SetEditPictureHandler([&](QByteArray& picture, int mode) {
    EXPECT_EQ(mode, PictureEditLogoMode);
    shown = picture;
    picture = png;
    return true;
  });
  RunShowingException([&] { w->mi_CompanyLogo->Click(); });
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(open()->scalar(QStringLiteral("select orvsys_CompanyLogo from _orva_SysInf")).toBytes(), png);
  // A cancelled edit and a broken picture store nothing new.
  SetEditPictureHandler([&](QByteArray& picture, int) {
    shown = picture;
    // The array is changed although the edit is cancelled, so the test would notice a command that
    // stored it without regard to the false result.
    picture = "broken";
    return false;
  });
  RunShowingException([&] { w->mi_CompanyLogo->Click(); });
  EXPECT_EQ(shown, png);
  SetEditPictureHandler([&](QByteArray& picture, int) {
    // The eight signature bytes of a PNG, the seven characters of " broken" and the literal's
    // closing zero make the 16. A check of the signature alone would accept this, so the refusal
    // shows that the data behind it is examined too.
    picture = QByteArray("\x89PNG\r\n\x1a\n broken", 16);
    return true;
  });
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    RunShowingException([&] { w->mi_CompanyLogo->Click(); });
    ProcessMessages();
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  EXPECT_EQ(open()->scalar(QStringLiteral("select orvsys_CompanyLogo from _orva_SysInf")).toBytes(), png);
}

// Needs no server, hence no fixture. The first step confirms and the second declines, which gives
// both results of Execute.
TEST(UserListDlg, ShowsTheUsersAndAsksForTheOperation) {
  const QString operation = text("حذف پراكندگي از سيستم اطلاعاتي");
  ModalSteps steps;
  QString message, users;
  steps.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TUserListDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), text(SUserListCaption));
    message = d->lbl_Message->Caption();
    users = d->mem_UserList->Lines()->Text();
    d->SetModalResult(mrYes);
  });
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrNo); });
  EXPECT_TRUE(TUserListDlg::Execute(QStringLiteral("\rali\rreza"), operation));
  EXPECT_EQ(message, FormatV(text(SUserListWarning), operation));
  // The names arrive with a carriage return before each, and the memo may break lines in its own
  // way. Splitting on runs of both line characters and dropping empty parts turns "\rali\rreza"
  // into ali and reza.
  EXPECT_EQ(users.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts),
            (QStringList{QStringLiteral("ali"), QStringLiteral("reza")}));
  EXPECT_FALSE(TUserListDlg::Execute(QStringLiteral("\rali"), operation));
}

namespace {

// A server that answers the caller and engine questions with what a test
// gives: the engine check's own rules, whatever engine runs.
class TCannedEngine : public IAppServer {
 public:
  explicit TCannedEngine(QString engineReply) : engineReply_(std::move(engineReply)) {}
  // The start-up checks work through AS_DataRequest alone. The record, update and row calls throw,
  // so a check that began to use one of them would show up at once.
  QByteArray AS_GetRecords(const QString&, int, int&, int, const QString&, QByteArray&, QString&) override {
    throw Exception(QStringLiteral("not served"));
  }
  QByteArray AS_ApplyUpdates(const QString&, const QByteArray&, int, int&, QString&) override {
    throw Exception(QStringLiteral("not served"));
  }
  QVariant AS_DataRequest(const QString&, const QVariant& data) override {
    TDOMDocument req;
    req.loadXML(data.toString());
    // The request number in the XML decides the answer, as the request arrives here as one string.
    switch (GetXMLAttrInt(req.documentElement(), QStringLiteral("ReqNo"))) {
      // Presents the caller as an administrator, so that the checks go on to the engine question.
      // It also names the engine, and the "down" case needs that: the error reply there carries no
      // name, yet the message must say PostgreSQL.
      case AdminReqCaller: return QStringLiteral("<_RSLT ErrNo=\"0\" Admin=\"1\" User=\"keeper\" Engine=\"PostgreSQL\"/>");
      case AdminReqEngine: return engineReply_;
      default: return QStringLiteral("<_RSLT ErrNo=\"1\" ErrStr=\"not served\"/>");
    }
  }
  QByteArray AS_RowRequest(const QString&, const QByteArray&, int, QString&) override {
    throw Exception(QStringLiteral("not served"));
  }
  QStringList AS_GetProviderNames() override { return {}; }

 private:
  QString engineReply_;
};

}  // namespace

// The result is a set of flags, with 0 meaning that nothing stands in the way. The first half
// varies the base database on the real server; the second varies the engine through canned
// replies.
TEST_F(AdminWindowTest, TheStartUpChecksDecideWhetherTheWindowOpens) {
  makeLocalSystem();
  struct Case {
    const char* What;
    int BaseVersion;  // 0: no base database
    int Result;
    QStringList Messages;
  };
  // A newer base database sets two flags together, while an older or missing one sets just the
  // first. The expected messages also tell how many answers each round has to queue.
  const Case cases[] = {
      {"no base database", 0, StartUpZeroDBFailed, {text(SZeroDBNotFound)}},
      {"an older base database", 501, StartUpZeroDBFailed, {text(SZeroDBOlder)}},
      {"the base database of this version", 502, 0, {}},
      {"a newer base database", 503, StartUpZeroDBFailed | StartUpVersionConflict, {text(SZeroDBNewer)}},
  };
  const QString base = QString::fromLatin1(SVivURZeroDBName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Removes the base database of the round before, so each case starts from a folder without
    // one.
    if (server->exists(base))
      server->dropDatabase(base);
    if (c.BaseVersion != 0) {
      makeLocalSystem(base);
      // The schema is complete in each case and just the number in the row is changed, so the
      // outcome depends on the version alone.
      open(base)->execute(QStringLiteral("update _orva_SysInf set orvsys_Version = ?"), {DbValue(c.BaseVersion)});
    }
    ModalSteps steps;
    for (int i = 0; i < c.Messages.size(); ++i)
      steps.Answer(mrOk);
    int result = -1;
    TVivURAdminMainForm* w = window(result);
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(w->ZeroDBPresent, c.Result == 0);
    EXPECT_EQ(w->EngineName, QStringLiteral("SQLite"));
    EXPECT_EQ(steps.Messages, c.Messages);
  }

  // An engine that cannot be reached, or is older than the program needs,
  // ends the checks with flag 2 and names the engine.
  const struct {
    const char* What;
    QString Reply;
    QString Message;
  } engines[] = {
      {"down", QStringLiteral("<_RSLT ErrNo=\"%1\" ErrStr=\"connection refused\"/>").arg(AdminErrEngineDown),
       FormatV(text(SEngineDown), QStringLiteral("PostgreSQL"))},
      {"too old",
       QStringLiteral("<_RSLT ErrNo=\"0\" Engine=\"PostgreSQL\" Ver=\"14.9\" Major=\"14\" MinMajor=\"15\"/>"),
       FormatV(text(SEngineTooOld), QStringLiteral("PostgreSQL"), QStringLiteral("14.9"), 15)},
  };
  for (const auto& e : engines) {
    SCOPED_TRACE(e.What);
    // Lives for one round of the loop. The window below points at it, so it is freed at the end of
    // the round and not entered in `windows`, which TearDown would free after this object is gone.
    TCannedEngine canned(e.Reply);
    ModalSteps steps;
    steps.Answer(mrOk);
    auto* w = Create<TVivURAdminMainForm>(nullptr, TAdminMode::Embedded);
    w->LocalServer = &canned;
    int result = -1;
    w->RunStartUpChecks(result);
    // The engine flag stands alone: the checks end there and do not go on to the base database. In
    // the "too old" case it is major version 14 against a required 15 that decides.
    EXPECT_EQ(result, StartUpEngineFailed);
    EXPECT_EQ(steps.Messages, QStringList{e.Message});
    w->Free();
  }
}

// Covers what is read from the database again after the list was built: the date display, the list
// of infos, and last a row deleted between listing and editing.
TEST_F(AdminWindowTest, AFailingReadComesBackInTheOperationsMessage) {
  makeLocalSystem();
  TVivURAdminMainForm* w = shownWindow();
  // A Christian start date reads left to right after its mark.
  open()->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                  {DbValue::fromDateTime(EncodeDate(2024, 3, 20))});
  w->LoadDBList();
  // One mark in front suffices for a date, whereas the database name carries one on each side.
  EXPECT_EQ(fieldText(w, "dbl_StartDate"), QChar(0x200E) + DateToStr(EncodeDate(2024, 3, 20)));
  TOrvaDBList infos;
  w->BuildDBInfList(infos);
  ASSERT_EQ(infos.Count(), 1);
  EXPECT_EQ(infos.Items(0)->DBName, Local);
  EXPECT_EQ(infos.Items(0)->CompanyName, text("سيستم اطلاعاتي محلي"));

  // Enter opens the system information as a double-click does; with a
  // shift key it is the grid's.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      EXPECT_NE(dynamic_cast<TSysInfDlg*>(f), nullptr);
      f->SetModalResult(mrCancel);
    });
    // The handler takes the key by reference and sets it to 0 when it has dealt with it, which
    // keeps the grid from acting on it as well. With Shift held the key must come back as 13, and
    // no dialog may open.
    quint16 key = 13;
    RunShowingException([&] { w->dbg_DBListKeyDown(w->dbg_DBList, key, 0); });
    EXPECT_EQ(key, 0);
    key = 13;
    w->dbg_DBListKeyDown(w->dbg_DBList, key, 1u << ssShift);
    EXPECT_EQ(key, 13);
  }

  // The row is gone when the command reads it: the read's own message,
  // followed by the server's text.
  open()->execute(QStringLiteral("delete from _orva_SysInf"));
  ModalSteps steps;
  steps.Answer(mrOk);
  RunShowingException([&] { w->mi_EditSysInf->Click(); });
  ProcessMessages();
  ASSERT_EQ(steps.Messages.size(), 1);
  // The server's text is filled in at the %s of the second message, so the fixed beginning is the
  // first message plus what stands before that placeholder.
  const QString prefix = text(SReadSysInfFailed) + text(SServerReturnedError).section(QStringLiteral("%s"), 0, 0);
  EXPECT_TRUE(steps.Messages[0].startsWith(prefix)) << steps.Messages[0].toStdString();
  EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("Could not read SysInf for _VivURPelo")));
}

TEST(StandAloneHost, ThisMachinesServerIsReachedAsItListens) {
  const struct {
    const char* Address;
    int Port;
    const char* Host;
  } cases[] = {{"127.0.0.1", 8080, "127.0.0.1:8080"}, {"0.0.0.0", 80, "127.0.0.1:80"}, {"::", 443, "127.0.0.1:443"},
               {"", 0, "127.0.0.1"},                   {"::1", 9000, "127.0.0.1:9000"},  {"10.0.0.5", 443, "10.0.0.5:443"},
               {"fe80::1", 8443, "[fe80::1]:8443"}};
  for (const auto& c : cases)
    EXPECT_EQ(LocalAppServerHost(QString::fromLatin1(c.Address), c.Port), QString::fromLatin1(c.Host)) << c.Address;
}

// ---- the upgrade and the check ----

namespace {

// The local system as an earlier program of a version left it.
class UpgradeWindowTest : public AdminWindowTest {
 protected:
  // Runs the real schema steps up to the version, so the tables have the shape they had then. The
  // extra rows are written last, when those tables exist, and give the convertors of the later
  // versions something to work on.
  void makeOlderSystem(int version, const std::function<void(DbConnection&)>& rows = {}) {
    ServerSchema::registerFunctions();
    server->createDatabase(Local);
    auto c = server->open(Local);
    upgtest::runSteps(*c, upgtest::stepsTo(version));
    c->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?"), {DbValue(text("شركت قديمي"))});
    if (rows)
      rows(*c);
  }
  // The text names the company, the database, the version it has and the version it goes to. Its
  // company name must match the one makeOlderSystem writes.
  static QString question(int version) {
    return FormatV(text(SUpgradeQuestion), text("شركت قديمي"), Local, version, 502);
  }
  // Reads the database itself over a new connection. The tests compare this with dbl_Version,
  // which is what the window shows.
  int version() { return ServerSchema::version(*open()); }
  // The memo dialog's caption, line and text, then closed.
  static ModalSteps::Step memo(QStringList& seen) {
    // Adds three strings for each dialog: index 0 is the caption, 1 the line and 2 the text. The
    // list is held by reference and must outlive the step.
    return [&seen](TCustomForm* f) {
      auto* d = dynamic_cast<TZfdMemoDlg*>(f);
      ASSERT_NE(d, nullptr);
      seen << d->GetText() << d->lbl_Msg->GetText() << d->mem_Msg->GetText();
      d->SetModalResult(mrOk);
    };
  }
};

DbValue solarDay(int y, int m, int d) { return DbValue::fromDateTime(SolarToDateTime(EncodeSolarDate(y, m, d))); }

}  // namespace

// Clicks the same command three times: declined, accepted, and once more when the database is up
// to date. Between the clicks both the stored version and the listed one are checked.
TEST_F(UpgradeWindowTest, AnOlderSystemIsUpgradedAfterTheQuestion) {
  makeOlderSystem(300);
  TVivURAdminMainForm* w = shownWindow();
  EXPECT_TRUE(itemEnabled(w, "mi_UpgradeDatabase"));
  EXPECT_EQ(w->DBListCDS()->FieldByName(QStringLiteral("dbl_Version"))->AsInteger(), 300);
  {
    // No: nothing changes.
    ModalSteps steps;
    steps.Answer(mrNo);
    RunShowingException([&] { w->mi_UpgradeDatabase->Click(); });
    EXPECT_EQ(steps.Messages, QStringList{question(300)});
    EXPECT_EQ(version(), 300);
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    RunShowingException([&] { w->mi_UpgradeDatabase->Click(); });
    ProcessMessages();
    // No completion message; the row shows the new version.
    EXPECT_EQ(steps.Messages, QStringList{question(300)});
  }
  EXPECT_EQ(version(), 502);
  EXPECT_EQ(w->DBListCDS()->FieldByName(QStringLiteral("dbl_Version"))->AsInteger(), 502);
  // Now nothing is left to do.
  ModalSteps again;
  again.Answer(mrOk);
  RunShowingException([&] { w->mi_UpgradeDatabase->Click(); });
  EXPECT_EQ(again.Messages, QStringList{text(SUpgradeNotNeeded)});
}

// A finding of the server stops the upgrade after the user has agreed. It is shown in the memo
// dialog, and the database keeps version 202.
TEST_F(UpgradeWindowTest, RefusalsQuestionsAndFindingsShowAsTheServerAnswers) {
  // A stock that went below zero, and reconciliation marks the convertor
  // cannot read.
  makeOlderSystem(202, [](DbConnection& c) {
    upgtest::TSample s(c);
    s.startDate(solarDay(1400, 1, 1), true);
    const int m = s.mat(QStringLiteral("01"), text("پيچ")), st = s.stock(1, text("انبار"));
    const int out = s.sheet(1, solarDay(1400, 2, 1), 200);
    // Six are taken from a stock that never received anything, and this is the sole movement. That
    // gives the one negative case counted in the message, and the material code 01 that the memo's
    // text must contain.
    s.line(out, 1024, solarDay(1400, 2, 1), 6, m, st, 1);
  });
  TVivURAdminMainForm* w = shownWindow();
  QStringList seen;
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    steps.Then(memo(seen));
    RunShowingException([&] { w->mi_UpgradeDatabase->Click(); });
    ProcessMessages();
    EXPECT_EQ(steps.Messages, QStringList{question(202)});
  }
  ASSERT_EQ(seen.size(), 3);
  EXPECT_EQ(seen[0], text("خطا"));
  EXPECT_EQ(seen[1], text("موجودي كالاها در 1 مورد منفي شده است."));
  EXPECT_TRUE(seen[2].contains(QStringLiteral("01"))) << seen[2].toStdString();
  EXPECT_EQ(version(), 202);
  EXPECT_EQ(w->DBListCDS()->FieldByName(QStringLiteral("dbl_Version"))->AsInteger(), 202);
}

// A convertor that fails does not end the upgrade by itself; the user decides. The same failure is
// met twice, with No and then with Yes.
TEST_F(UpgradeWindowTest, AFailedConvertorIsAskedAboutOnce) {
  makeOlderSystem(100, [](DbConnection& c) {
    // The table is replaced by one of the same name with other columns, which makes the convertor
    // fail without touching the rest of the database.
    c.executeBatch(QStringLiteral("DROP TABLE _KDMReconBits"));
    c.executeBatch(QStringLiteral("CREATE TABLE _KDMReconBits (krb_Key INTEGER, krb_Title VARCHAR(100))"));
  });
  TVivURAdminMainForm* w = shownWindow();
  {
    // The question, answered No: the upgrade stops and nothing changed.
    ModalSteps steps;
    steps.Answer(mrYes);
    steps.Answer(mrNo);
    RunShowingException([&] { w->mi_UpgradeDatabase->Click(); });
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[1].startsWith(text("خطا حين تبديل اسامي انواع تصفيه"))) << steps.Messages[1].toStdString();
    // Still the starting version: after the No, the steps that had already run left no trace in
    // the version number.
    EXPECT_EQ(version(), 100);
  }
  ModalSteps steps;
  steps.Answer(mrYes);
  steps.Answer(mrYes);
  RunShowingException([&] { w->mi_UpgradeDatabase->Click(); });
  ProcessMessages();
  // One question before the upgrade and one about the failure. More than two messages would mean
  // that the failure was asked about again.
  EXPECT_EQ(steps.Messages.size(), 2);
  EXPECT_EQ(version(), 502);
}

// The version number alone does not decide whether there is work to do: a database already at 502
// but lacking objects is offered the upgrade, and a complete one is not.
TEST_F(UpgradeWindowTest, AtThisVersionOnlyAnIncompleteSchemaIsUpgraded) {
  // Versions 104 and 305 of this build brought nothing yet.
  ServerSchema::registerFunctions();
  server->createDatabase(Local);
  {
    auto c = server->open(Local);
    // A copy of the list, changed for this database alone. The two steps keep their version but
    // lose script and action, so the database ends at 502 without the objects they would have
    // made.
    QVector<DbSchemaStep> steps = ServerSchema::steps();
    for (DbSchemaStep& s : steps)
      if (s.Version == 104 || s.Version == 305) {
        s.Script.clear();
        s.Action = nullptr;
      }
    upgtest::runSteps(*c, steps);
    c->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?"), {DbValue(text("شركت قديمي"))});
  }
  TVivURAdminMainForm* w = shownWindow();
  QStringList seen;
  {
    // The check lists what is missing.
    ModalSteps steps;
    steps.Then(memo(seen));
    RunShowingException([&] { w->mi_CheckDB->Click(); });
    ProcessMessages();
  }
  ASSERT_EQ(seen.size(), 3);
  EXPECT_EQ(seen[1], text(SSchemaIncomplete));
  EXPECT_TRUE(seen[2].contains(text("جدول _UserDept"))) << seen[2].toStdString();
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    RunShowingException([&] { w->mi_UpgradeDatabase->Click(); });
    ProcessMessages();
    // Both versions in the question are 502 here, since the upgrade fills gaps and does not raise
    // the number.
    EXPECT_EQ(steps.Messages, QStringList{question(502)});
  }
  EXPECT_TRUE(ServerSchema::missingObjects(*open()).isEmpty());
  // One queue serves both commands, with one answer for each. The messages must come in the order
  // of the clicks.
  ModalSteps steps;
  steps.Answer(mrOk);
  steps.Answer(mrOk);
  RunShowingException([&] { w->mi_CheckDB->Click(); });
  RunShowingException([&] { w->mi_UpgradeDatabase->Click(); });
  EXPECT_EQ(steps.Messages, (QStringList{text(SCheckDBDone), text(SUpgradeNotNeeded)}));
}

// Both cases are refused before anything is asked, so a single message is expected in each.
TEST_F(UpgradeWindowTest, ANewerOrForeignDatabaseIsToldSo) {
  makeLocalSystem();
  TVivURAdminMainForm* w = shownWindow();
  const struct {
    const char* Version;  // null: no version
    QString Message;
  } cases[] = {
      {"600", text(SDBNewer) + QStringLiteral("\r") + FormatV(text(SDBVersion), 600) + QStringLiteral("\r") +
                  FormatV(text(SProgVersionLine), 502)},
      {nullptr, text(SDBNotOfThisProgram)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Version ? c.Version : "null");
    // Reloading drops the value put into the row in the round before. The change below is made in
    // the window's list alone and never reaches the database, as the version check at the end
    // confirms.
    w->LoadDBList();
    w->DBListCDS()->Edit();
    w->DBListCDS()->FieldByName(QStringLiteral("dbl_Version"))
        ->SetValue(c.Version ? QVariant(QString::fromLatin1(c.Version).toInt()) : QVariant());
    w->DBListCDS()->Post();
    ModalSteps steps;
    steps.Answer(mrOk);
    RunShowingException([&] { w->mi_UpgradeDatabase->Click(); });
    ProcessMessages();
    EXPECT_EQ(steps.Messages, QStringList{ExceptionDisplayText(c.Message)});
  }
  EXPECT_EQ(version(), 502);
}

namespace {

// A window over a folder with the base database and the local system made
// from it, as a first start leaves them.
class DatabaseCommandsTest : public AdminWindowTest {
 protected:
  // The base database is installed first because the local system is made from it. This replaces
  // makeLocalSystem, and the currencies come with the base.
  void SetUp() override {
    AdminWindowTest::SetUp();
    admin = DbAdmin::For(*server);
    admin->installBase();
    TSysInfRec rec;
    InitDefaultSysInf(rec);
    rec.Name = text("سيستم اطلاعاتي محلي");
    admin->createFromBase(Local, rec);
  }
  TVivURAdminMainForm* ready() {
    int result = -1;
    TVivURAdminMainForm* w = window(result);
    // With a base database of this version the checks give 0 and show no message, so no answer is
    // queued.
    EXPECT_EQ(result, 0);
    w->Show();
    ProcessMessages();
    return w;
  }
  // Runs a command as its menu item does; the texts of the messages it
  // showed, each answered in turn.
  static QStringList run(TMenuItem* item, std::initializer_list<TModalResult> answers) {
    // The answers are queued before the click because the command does not return while a message
    // is open. Comparing the returned list checks the texts, their number and their order at once.
    ModalSteps steps;
    for (TModalResult r : answers)
      steps.Answer(r);
    RunShowingException([&] { item->Click(); });
    ProcessMessages();
    return steps.Messages;
  }
  // Works on the fixture's server. As a member of the derived class it is destroyed before that
  // server.
  std::unique_ptr<DbAdmin> admin;
};

}  // namespace

// Takes the local system through its whole cycle: detached with its file kept, made anew from the
// base, and then protected from being made a second time.
TEST_F(DatabaseCommandsTest, AfterADetachANewSystemIsMadeWithTheDefaultsAndListed) {
  TVivURAdminMainForm* w = ready();
  ASSERT_EQ(w->DBListCDS()->RecordCount(), 1);
  const QStringList detach = run(w->mi_DetachDatabase, {mrYes, mrOk});
  ASSERT_EQ(detach.size(), 2);
  EXPECT_EQ(detach[0], FormatV(text(SDropQuestion), Local));
  EXPECT_TRUE(detach[1].contains(server->detachedFolder())) << detach[1].toStdString();
  EXPECT_EQ(w->DBListCDS()->RecordCount(), 0);
  // Detaching takes the system off the list but does not destroy it: its file lies in the detached
  // folder under the database name with ".db" added.
  EXPECT_TRUE(QFile::exists(QDir(server->detachedFolder()).filePath(Local + QStringLiteral(".db"))));

  // The dialog shows the defaults of a new system over the base's currencies.
  double shownStart = 0;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TSysInfDlg*>(f);
      ASSERT_NE(d, nullptr);
      shownStart = d->edt_StartDate->GetCalendarDate();
      SaveScreenshot(d, shots + QStringLiteral("/NewDatabaseSysInf.png"));
      d->edt_CompanyName->SetText(text("شركت تازه"));
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    RunShowingException([&] { w->mi_NewDatabase->Click(); });
    ProcessMessages();
    EXPECT_EQ(steps.Messages, QStringList{text(SNewDBDone)});
  }
  // The dialog proposed the first day of the current solar year, and just the company name was
  // changed before OK.
  EXPECT_EQ(shownStart, StartOfSolarYear(CurrentSolarYear()));
  ASSERT_EQ(w->DBListCDS()->RecordCount(), 1);
  EXPECT_EQ(fieldText(w, "dbl_CompanyName"), text("شركت تازه"));
  EXPECT_EQ(open()->scalar(QStringLiteral("select orvsys_Name from _orva_SysInf")).toString(), text("شركت تازه"));

  // The local system is there: no second one; the command offers editing
  // its particulars, and declined, changes nothing.
  EXPECT_EQ(run(w->mi_NewDatabase, {mrNo}), QStringList{text(SLocalSystemExists)});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    // Set by the step itself. If the dialog never opened, the checks inside the step would not run
    // and so could not fail; this flag makes that case visible.
    bool edited = false;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TSysInfDlg*>(f);
      ASSERT_NE(d, nullptr) << "the particulars dialog did not open";
      edited = true;
      EXPECT_EQ(d->edt_CompanyName->GetText(), text("شركت تازه"));
      d->SetModalResult(mrCancel);
    });
    RunShowingException([&] { w->mi_NewDatabase->Click(); });
    ProcessMessages();
    EXPECT_TRUE(edited);
    EXPECT_EQ(steps.Messages, QStringList{text(SLocalSystemExists)});
  }
  EXPECT_EQ(w->DBListCDS()->RecordCount(), 1);
}

TEST_F(DatabaseCommandsTest, TheBaseIsInstalledReplacedAndDeletedWithItsTexts) {
  TVivURAdminMainForm* w = ready();
  const QString base = QString::fromLatin1(SVivURZeroDBName);
  // The first round finds the base database from SetUp and the second the one just installed, so
  // replacing shows the same question and the same completion text both times.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(run(w->mi_CreateZeroDB, {mrYes, mrOk}),
              (QStringList{text(SInstallZeroDBQuestion), text(SInstallZeroDBDone)}));
  EXPECT_TRUE(w->ZeroDBPresent);
  // Ctrl held: dropped with its files, after the stronger warning.
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    // Called directly, because the menu item reads the held key and a click in the test has none.
    // The answer Yes is the last step: no completion message follows.
    RunShowingException([&] { w->DropDatabase(true, true); });
    ProcessMessages();
    EXPECT_EQ(steps.Messages, QStringList{FormatV(text(SDropFilesQuestion), base)});
  }
  EXPECT_FALSE(server->exists(base));
  EXPECT_FALSE(w->ZeroDBPresent);
  const QString needed = text(SZeroDBNeeded) + QStringLiteral("\r\r") + text(SZeroDBNotFound);
  // The flag cleared above has its effect here: a new system is made from the base, so the command
  // refuses with both texts before a dialog opens.
  EXPECT_EQ(run(w->mi_NewDatabase, {mrOk}), QStringList{needed});
}

TEST_F(DatabaseCommandsTest, TheNameDialogsRefuseWhatIsNoDatabaseName) {
  const struct {
    const char* Part;
    // mrNone marks a plain message that is closed with OK, or no message at all; the loop below
    // turns it into mrOk when there is one to answer.
    TModalResult Answer;  // to the hiding question
    QStringList Messages;
    bool Accepted;
  } cases[] = {
      {"", mrNone, {QStringLiteral("\"%1\"").arg(text(SDBNameCaption)) + text(SDBNameNotSet)}, false},
      {"Sales-2", mrNone, {text(SDBNameNotSQL)}, false},
      {"فروش", mrNone, {text(SDBNameNotSQL)}, false},
      {"Sales$", mrNo, {text(SDBNameHiddenQuestion)}, false},
      {"Sales$", mrYes, {text(SDBNameHiddenQuestion)}, true},
      {"Sales_2", mrNone, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Part);
    ModalSteps steps;
    // A name accepted without a message gets no queued answer. "Sales$" stands in the table twice
    // because there the user's reply decides: No refuses it, Yes lets it through.
    if (!c.Messages.isEmpty())
      steps.Answer(c.Answer == mrNone ? mrOk : c.Answer);
    EXPECT_EQ(CheckDBNamePart(QString::fromUtf8(c.Part)), c.Accepted);
    EXPECT_EQ(steps.Messages, c.Messages);
  }
  // The attach dialog proposes its part and names the file chosen.
  QString part = QStringLiteral("Sales");
  {
    ModalSteps steps;
    QString fileLabel;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TAttachDBDlg*>(f);
      ASSERT_NE(d, nullptr);
      fileLabel = d->lbl_FileName->Caption();
      EXPECT_EQ(d->edt_DBName->GetText(), QStringLiteral("Sales"));
      // Pressing the button, rather than setting the modal result, sends the name through the
      // dialog's own handling of OK.
      d->btn_OK->Click();
    });
    EXPECT_TRUE(TAttachDBDlg::Execute(Local, QStringLiteral("/x/_VivURPeloSales.db"), part, QString()));
    EXPECT_EQ(part, QStringLiteral("Sales"));
    EXPECT_EQ(fileLabel, FormatV(text(SSelectedFileName), QStringLiteral("/x/_VivURPeloSales.db")));
  }

  // A server's detached databases: the one chosen proposes its part.
  ModalSteps choice;
  choice.Then([&](TCustomForm* f) {
    auto* d = dynamic_cast<TAttachDBDlg*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->edt_DBName->GetText(), QStringLiteral("Sales"));
    // As the user's choice does.
    d->cb_Detached->SetItemIndex(1);
    // Choosing the entry in code is followed by a call of the handler, so that the name part
    // follows the choice. "_VivURPeloOld" without the leading "_VivURPelo" gives "Old", which
    // replaces the proposed "Sales".
    d->cb_Detached->OnChange(d->cb_Detached);
    d->btn_OK->Click();
  });
  QString chosen;
  EXPECT_TRUE(TAttachDBDlg::ExecuteDetached(Local, {QStringLiteral("_VivURPeloSales"), QStringLiteral("_VivURPeloOld")},
                                            chosen, part));
  EXPECT_EQ(chosen, QStringLiteral("_VivURPeloOld"));
  EXPECT_EQ(part, QStringLiteral("Old"));
}

namespace {

// The window with its file choices open to the test.
class TFileChoiceAdminWindow : public TVivURAdminMainForm {
 public:
  using TVivURAdminMainForm::SelectBackupFile;
  using TVivURAdminMainForm::SelectDBFile;
  using TVivURAdminMainForm::TVivURAdminMainForm;
};

// What the next file dialog showed; it is cancelled.
struct TSeenFileDialog {
  // Title and file type label come from different places: the program sets the title, while Qt's
  // translation supplies the label.
  QString Title, TypeLabel;
  QStringList Filters;
};

// A file dialog blocks inside `choose`, so it is handled from a timer that fires in the dialog's
// own event loop. Every 10 ms it looks for an active modal file dialog, notes its texts and
// rejects it, which lets `choose` return.
TSeenFileDialog cancelNextFileDialog(const std::function<QString()>& choose) {
  TSeenFileDialog seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      // Stopped before the dialog is closed, so a further tick cannot handle it again.
      poll.stop();
      seen.Title = d->windowTitle();
      seen.TypeLabel = d->labelText(QFileDialog::FileType);
      seen.Filters = d->nameFilters();
      d->reject();
    }
  });
  // Must come before choose(), which does not return until the timer has closed the dialog.
  poll.start();
  EXPECT_EQ(choose(), QString()) << "a cancelled dialog chooses nothing";
  return seen;
}

}  // namespace

TEST_F(AdminWindowTest, TheFileDialogsOfBackupsAndSystemsArePersian) {
  ASSERT_TRUE(InstallQtTranslation(QStringLiteral("fa"))) << "qt6-translations-l10n";
  // Removes the translation when the test ends, also after a failed ASSERT, so that later tests in
  // the same process get Qt's own texts again.
  struct Restore {
    ~Restore() { RemoveQtTranslation(); }
  } restore;
  // Made here and not through window(), since the protected file choices are reachable through
  // this derived class alone. No server is set and no start-up checks run; the file dialogs need
  // neither.
  auto* w = Create<TFileChoiceAdminWindow>(nullptr, TAdminMode::Embedded);
  windows.push_back(w);
  const QStringList backups{text("فايلهاي پشتيبان اروا (*.obk)")};
  struct Case {
    std::function<QString()> Choose;
    QString Title;
    QStringList Filters;
  } cases[] = {
      {[&] { return w->SelectBackupFile(3); }, text("تعيين فايل پشتيبان"), backups},
      {[&] { return w->SelectBackupFile(2); }, text("انتخاب فايل پشتيبان براي بازيابي"), backups},
      {[&] { return w->SelectDBFile(); }, text(SSelectDBFileTitle), {text("فايلهاي سيستم اطلاعاتي اروا (*.db)")}},
  };
  // The arguments 3 and 2 share the filter for *.obk but give different titles, the first for
  // naming a backup file and the second for choosing one to restore.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title.toStdString());
    const TSeenFileDialog seen = cancelNextFileDialog(c.Choose);
    EXPECT_EQ(seen.Title, c.Title);
    EXPECT_EQ(seen.Filters, c.Filters);
    // The first check rules out Qt's English label. The second asks for at least one character of
    // the Arabic block, U+0600 to U+06FF, without depending on the exact wording of the
    // translation.
    EXPECT_NE(seen.TypeLabel, QStringLiteral("Files of type:"));
    EXPECT_TRUE(seen.TypeLabel.contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]"))))
        << seen.TypeLabel.toStdString();
  }
}
