// The main window's shell on a local system, as the program wires it: the
// system contents and the company logo that screens and prints ask the
// application object for, the reset of the connection, the floating-point
// environment after start-up and the fiscal-year grid's columns.
#include "app/tests/LocalMainWindowFixture.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/AppHooks.h"
#include "controls/ZfdHooks.h"
#include "core/DataDef.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/db/DbServer.h"
#include "platform/os/FloatEnv.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "report/ui/ZpdGraphics.h"
#include "report/ui/ZpdLabel.h"
#include "server/LocalVivURSrvDM.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/AccLoginForm.h"
#include "ui/main/MainForm.h"
#include "ui/main/SelFYDlg.h"

#include <QBuffer>
#include <QDir>
#include <cfenv>
#include <gtest/gtest.h>

namespace {

// Passes everything on; counts how often the connection was closed.
class TClosingCountConnection : public TRemoteConnection {
 public:
  // Takes over the wrapped connection's name and keeps only a reference to it, so the wrapped
  // connection must outlive this object.
  explicit TClosingCountConnection(TRemoteConnection& inner) : TRemoteConnection(inner.Name()), inner_(inner) {}
  int Closed = 0;
  bool Connected() const override { return inner_.Connected(); }
  void Open() override { inner_.Open(); }
  // Counts before passing on, so a call is counted even if the inner Close() throws.
  void Close() override {
    ++Closed;
    inner_.Close();
  }
  IAppServer& AppServer() override { return inner_.AppServer(); }

 private:
  TRemoteConnection& inner_;
};

class ShellHooksTest : public LocalMainWindowFixture {
 protected:
  ShellHooksTest() : LocalMainWindowFixture(QStringLiteral("vivur-shell")) {}
  // The base goes first because the hooks are installed on its app. TearDown() runs the other way
  // round, so that the hooks are gone before the base clears up.
  void SetUp() override {
    LocalMainWindowFixture::SetUp();
    InstallAppHooks(app);
  }
  void TearDown() override {
    RemoveAppHooks();
    LocalMainWindowFixture::TearDown();
  }
  // Logs in through the menu item, as a user does. A failed ASSERT_TRUE leaves only this helper;
  // the calling test goes on.
  void logIn() {
    ModalSteps none;
    form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
    ProcessMessages();
    ASSERT_TRUE(app->IsLoggedIn());
  }
};

}  // namespace

TEST_F(ShellHooksTest, ScreensAndPrintsGetTheApplicationsContentsAndLogo) {
  // Width and height differ, so the size comparison after the login would also notice a swapped
  // pair.
  QImage logo(12, 5, QImage::Format_RGB32);
  logo.fill(Qt::darkCyan);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(logo.save(&buffer, "PNG"));
  {
    // The logo goes straight into the system's table before the login, so the form loaded before
    // the login shows that a stored logo alone is not enough.
    auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_CompanyLogo = ?"), {DbValue::fromBlob(png)});
  }
  RegisterZpdComponentClasses();
  const QString text = QStringLiteral(
      "object F: TForm\n"
      "  object Logo: TZpdImage\n"
      "    UseCompanyLogo = True\n"
      "  end\n"
      "end\n");
  // Before login there is no information system and so no logo.
  auto* before = Create<TForm>(nullptr);
  TDfmReader().ReadRoot(text, before);
  EXPECT_TRUE(static_cast<TZpdImage*>(before->FindComponent(QStringLiteral("Logo")))->Picture()->Image().isNull());
  before->Free();

  logIn();
  auto* after = Create<TForm>(nullptr);
  // The same form text now yields the stored picture. Only its size, 12 by 5, is compared, not its
  // pixels.
  TDfmReader().ReadRoot(text, after);
  EXPECT_EQ(static_cast<TZpdImage*>(after->FindComponent(QStringLiteral("Logo")))->Picture()->Image().size(),
            logo.size());
  after->Free();

  // The contents a design may name: the application's fields, for screens
  // and for prints apart.
  TVirtualField* fiscalYear = FindAppVirtualField(50000, false);
  // Fatal, because the pointer is handed to GetAppVirtualData() further down.
  ASSERT_NE(fiscalYear, nullptr);
  EXPECT_EQ(fiscalYear, app->FormVirtualFields()->FindByContentId(50000));
  // The flag picks the list: true asks the print fields, false the form fields. 60101 is found
  // only with true, and 12345 is not among the print fields, so both misses must give null.
  EXPECT_EQ(FindAppVirtualField(60101, true), app->PrnVirtualFields()->FindByContentId(60101));
  EXPECT_NE(FindAppVirtualField(60101, true), nullptr);
  EXPECT_EQ(FindAppVirtualField(60101, false), nullptr);
  EXPECT_EQ(FindAppVirtualField(12345, true), nullptr);
  QVariant value;
  ASSERT_TRUE(GetAppVirtualData(fiscalYear, value));
  EXPECT_EQ(value.toString(), app->SysInf().CurFYText);
  // The comparison above would also hold for two empty texts, so content is asked for separately.
  EXPECT_FALSE(value.toString().isEmpty());
  QVariant user;
  ASSERT_TRUE(GetAppVirtualData(FindAppVirtualField(50003, false), user));
  EXPECT_EQ(user.toString(), app->GetUserInf().Name);

  // Gone with the application object.
  RemoveAppHooks();
  // Without hooks, an id that was found above gives null, and the data call refuses even a field
  // pointer obtained earlier.
  EXPECT_EQ(FindAppVirtualField(50000, false), nullptr);
  QVariant none;
  EXPECT_FALSE(GetAppVirtualData(fiscalYear, none));
  // TearDown() removes the hooks once more, so the state that SetUp() made is put back for it.
  InstallAppHooks(app);
}

TEST_F(ShellHooksTest, ResetConnectionClosesAndChecksTheProgramAgain) {
  TRemoteConnection* real = app->DCOMConn()->Connection();
  ASSERT_NE(real, nullptr);
  TClosingCountConnection counting(*real);
  // The counter is put between the application and its real connection, so the reset is observed
  // without changing what it does. `real` is kept for putting back at the end.
  app->DCOMConn()->SetConnection(&counting);
  // Connects first, so that the reset has an open connection to close.
  app->CheckProgram();
  ASSERT_TRUE(counting.Connected());
  // A hidden item, run by its name.
  EXPECT_TRUE(form->RunCommand(QStringLiteral("mi_ResetConnection")));
  EXPECT_EQ(counting.Closed, 1);
  // The program check connected again.
  EXPECT_TRUE(counting.Connected());
  // `counting` is a local object, so the application must be given its own connection again before
  // it goes.
  app->DCOMConn()->SetConnection(real);
}

TEST_F(ShellHooksTest, StartUpLeavesTheStandardFloatingPointEnvironment) {
  // Saves the whole environment, since the next lines change it for the running thread. It is
  // restored before the expectations, so a failure cannot leave division by zero trapping in later
  // tests.
  std::fenv_t saved;
  std::fegetenv(&saved);
  // A trap on division by zero and upward rounding both differ from the defaults, so the checks
  // pass only if StartUp() resets them.
  feenableexcept(FE_DIVBYZERO);
  std::fesetround(FE_UPWARD);
  form->StartUp();
  // Taken before the restore below; afterwards it would describe the saved environment and not
  // what StartUp() left.
  const TFloatEnvState s = GetFloatEnvState();
  std::fesetenv(&saved);
  EXPECT_EQ(s.TrappedExceptions, 0);
  EXPECT_EQ(s.Rounding, FE_TONEAREST);
}

TEST_F(ShellHooksTest, TheFiscalYearGridKeepsItsFiveColumnsAndTheirWidths) {
  {
    auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
    // The system starts on 1402/1/1 and the voucher below is dated 1403/2/10, in the following
    // solar year. It is there to give fy_EArt of the last row a text to measure.
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 1"),
                  {DbValue::fromDateTime(SolarToDateTime(EncodeSolarDate(1402, 1, 1)))});
    // The voucher names department 1 in art_Dept, so one is added only where no row has that
    // number yet.
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) select 1, 'one' "
                                 "where not exists (select 1 from _Depts where dpt_Num = 1)"));
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                 "values (1, 1, ?, 1, 1)"),
                  {DbValue::fromDateTime(SolarToDateTime(EncodeSolarDate(1403, 2, 10)))});
  }
  logIn();
  ModalSteps steps;
  // Queued before the click at the end, because that click stays inside the modal dialog until
  // this step sets a result. An ASSERT in here leaves only the lambda.
  steps.Then([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TSelFYDlg*>(f);
    ASSERT_NE(dlg, nullptr);
    ProcessMessages();
    TDBGrid* grid = dlg->dbg_FYList;
    // Fatal, because the loop below indexes five columns.
    ASSERT_EQ(grid->Columns()->Count(), 5);
    const struct {
      const char* field;
      int width;
    } expected[] = {{"fy_YStr", 70}, {"fy_SDate", 100}, {"fy_EDate", 100}, {"fy_SArt", 150}, {"fy_EArt", 150}};
    for (int i = 0; i < 5; ++i) {
      // Comparing by position checks the order of the columns as well as their names.
      EXPECT_EQ(grid->Columns()->Items(i)->FieldName(), QLatin1String(expected[i].field));
      EXPECT_EQ(grid->columnWidth(i), expected[i].width) << expected[i].field;
    }
    // The widest text, the last voucher, fits its column.
    dlg->FYCDS()->Last();
    const QString art = dlg->FYCDS()->FieldByName(QStringLiteral("fy_EArt"))->AsString();
    EXPECT_FALSE(art.isEmpty());
    // Strictly less: column 4 is fy_EArt with a width of 150, so the text may take at most 149
    // pixels in the grid's font.
    EXPECT_LT(grid->fontMetrics().horizontalAdvance(art), grid->columnWidth(4));
    SaveScreenshot(dlg, shots + QStringLiteral("/SelectFiscalYearColumns.png"));
    // Ends the modal dialog without choosing a year; the menu click below returns only then.
    dlg->SetModalResult(mrCancel);
  });
  form->MenuItem(QStringLiteral("mi_ChangeCFY"))->Click();
}
