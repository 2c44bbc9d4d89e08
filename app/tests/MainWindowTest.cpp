// The main window as the program runs it, offscreen, on a fresh local
// system: logged out, logged in to the local system without a dialog, the
// fiscal-year dialog over two years with vouchers, and the choice of the
// earlier year, which changes the client only. Screenshots go to
// $VIVUR_SCREENSHOT_DIR (a temporary folder when unset).
#include "app/tests/LocalMainWindowFixture.h"
#include "server/LocalVivURSrvDM.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/AccLoginForm.h"
#include "ui/main/AccMainFrame.h"
#include "ui/main/MainForm.h"
#include "ui/main/SelFYDlg.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Passes every call on and counts them.
class TCountingConnection : public TRemoteConnection, public IAppServer {
 public:
  // The wrapper takes the wrapped connection's own name and holds only a reference to it, so the
  // wrapped connection must outlive it.
  explicit TCountingConnection(TRemoteConnection& inner) : TRemoteConnection(inner.Name()), inner_(inner) {}
  // Counts the AS_ calls alone. Connected, Open and Close pass through uncounted, so zero means
  // that no server call went through this connection while it was installed.
  int Calls = 0;
  bool Connected() const override { return inner_.Connected(); }
  void Open() override { inner_.Open(); }
  void Close() override { inner_.Close(); }
  // Returning itself, not the inner server, is what puts the counter in the path: a caller that
  // asks this connection for its server lands on the overrides below, which go on to the inner
  // server.
  IAppServer& AppServer() override { return *this; }
  QByteArray AS_GetRecords(const QString& p, int c, int& r, int o, const QString& t, QByteArray& pa,
                           QString& od) override {
    // Counted before the call is passed on, so a call that throws is counted too. The same order
    // holds in the other overrides.
    ++Calls;
    return inner_.AppServer().AS_GetRecords(p, c, r, o, t, pa, od);
  }
  QByteArray AS_ApplyUpdates(const QString& p, const QByteArray& d, int m, int& e, QString& od) override {
    ++Calls;
    return inner_.AppServer().AS_ApplyUpdates(p, d, m, e, od);
  }
  QVariant AS_DataRequest(const QString& p, const QVariant& d) override {
    ++Calls;
    return inner_.AppServer().AS_DataRequest(p, d);
  }
  QByteArray AS_RowRequest(const QString& p, const QByteArray& r, int t, QString& od) override {
    ++Calls;
    return inner_.AppServer().AS_RowRequest(p, r, t, od);
  }
  QByteArray AS_GetParams(const QString& p, QString& od) override {
    ++Calls;
    return inner_.AppServer().AS_GetParams(p, od);
  }
  void AS_Execute(const QString& p, const QString& t, QByteArray& pa, QString& od) override {
    ++Calls;
    inner_.AppServer().AS_Execute(p, t, pa, od);
  }
  QStringList AS_GetProviderNames() override {
    ++Calls;
    return inner_.AppServer().AS_GetProviderNames();
  }

 private:
  // Not owned: the test that builds the wrapper puts this connection back in use before the
  // wrapper goes.
  TRemoteConnection& inner_;
};

class MainWindowTest : public LocalMainWindowFixture {
 protected:
  MainWindowTest() : LocalMainWindowFixture(QStringLiteral("vivur-local")) {}
  // Two solar years, 1402 and 1403, with two vouchers each.
  void addVouchers() {
    // Writes straight to the database, past the client, so it has to run before the login that
    // reads the dates.
    auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
    // A fresh system starts in the current solar year. Setting the start to 1402/01/01 makes 1402
    // the first year of the list.
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 1"),
                  {DbValue::fromDateTime(SolarToDateTime(EncodeSolarDate(1402, 1, 1)))});
    // The vouchers below name department 1, so a row is added only when no department has that
    // number yet.
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) select 1, 'one' "
                                 "where not exists (select 1 from _Depts where dpt_Num = 1)"));
    // Numbers follow the dates: vouchers 1 and 2 fall in 1402, 3 and 4 in 1403. The first and last
    // vouchers expected for a year in the dialog rest on this order.
    const int dates[][3] = {{1402, 2, 10}, {1402, 11, 5}, {1403, 1, 20}, {1403, 3, 1}};
    int num = 0;
    for (const auto& d : dates) {
      ++num;
      // One department holds all the vouchers, so the number within the department equals the
      // overall number.
      conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                   "values (?, ?, ?, 1, 1)"),
                    {DbValue(num), DbValue(num), DbValue::fromDateTime(SolarToDateTime(EncodeSolarDate(d[0], d[1], d[2])))});
    }
  }
};

}  // namespace

TEST_F(MainWindowTest, LocalLoginShowsTheSessionAndTheFiscalYearChoiceStaysOnTheClient) {
  addVouchers();
  EXPECT_EQ(form->Menu(), form->mm_NotLogin);
  EXPECT_EQ(form->Caption(), QString::fromUtf8("اروا VQ"));
  SaveScreenshot(form, shots + QStringLiteral("/MainLoggedOut.png"));

  // Local mode: no dialog at all.
  {
    ModalSteps none;
    form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
    // Messages are handled inside the block, while the empty list of steps is still alive.
    ProcessMessages();
  }
  // Stops the test here on failure, since what follows reads the session's system data and the
  // home frame.
  ASSERT_TRUE(app->IsLoggedIn());
  EXPECT_TRUE(app->IsLocalMode());
  EXPECT_EQ(app->DBName, QString::fromLatin1(LocalDatabaseName));
  EXPECT_EQ(form->Menu(), form->mm_Login);
  EXPECT_EQ(form->Caption(), QString::fromUtf8("اروا VQ (حسابداري+دريافت و پرداخت+انبار+دستمزد)"));
  EXPECT_FALSE(form->MenuItem(QStringLiteral("mi_ChangeDB"))->Visible());
  EXPECT_EQ(form->MenuItem(QStringLiteral("mi_Logout"))->Caption(), QString::fromUtf8("قطع اتصال از سرور ولکا"));
  TAccMainFrame* home = form->GetAccMainFrame();
  EXPECT_EQ(home->lbl_Server->Caption(), QString::fromUtf8("ولکا اروا"));
  EXPECT_FALSE(home->lbl_SWs->Caption().isEmpty());
  EXPECT_EQ(home->lbl_CFY->Caption(), app->SysInf().CurFYText);
  SaveScreenshot(form, shots + QStringLiteral("/MainLoggedIn.png"));

  // The server's last date is in 1403: that year is current after login.
  const TDateTime later = app->SysInf().CurFYStart;
  // The last voucher, of 1403/03/01, lies in the year that starts on 1403/01/01.
  EXPECT_EQ(later, SolarToDateTime(EncodeSolarDate(1403, 1, 1)));
  const QString cfyBefore = form->st_CFY->Caption();

  // Wraps the connection the login made, but is not in use yet: the dialog's step installs it
  // later.
  auto* counting = new TCountingConnection(*app->DCOMConn()->Connection());
  std::unique_ptr<TCountingConnection> owned(counting);
  // Kept because SetConnection replaces the current connection, and this one has to come back
  // afterwards.
  TRemoteConnection* real = app->DCOMConn()->Connection();
  {
    ModalSteps steps;
    // Queued before the click that opens the dialog, because that click returns only after the
    // dialog has closed. The step therefore runs while the dialog is open.
    steps.Then([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TSelFYDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      TClientDataSet* years = dlg->FYCDS();
      EXPECT_EQ(years->RecordCount(), 2);
      // It opened on the current year, the later one.
      EXPECT_EQ(dlg->CurrentStart(), later);
      // Rows are in year order, so the first is 1402. Its start and end texts join a voucher's
      // number and date: voucher 1 of 1402/02/10 and voucher 2 of 1402/11/05.
      years->First();
      EXPECT_EQ(years->FieldByName(QStringLiteral("fy_SArt"))->AsString(), QString::fromUtf8("1 تاريخ 1402/02/10"));
      EXPECT_EQ(years->FieldByName(QStringLiteral("fy_EArt"))->AsString(), QString::fromUtf8("2 تاريخ 1402/11/05"));
      years->Next();
      EXPECT_EQ(years->FieldByName(QStringLiteral("fy_SArt"))->AsString(), QString::fromUtf8("3 تاريخ 1403/01/20"));
      SaveScreenshot(dlg, shots + QStringLiteral("/SelectFiscalYear.png"));
      // The row the cursor stands on when the dialog closes is the year chosen, so going back to
      // the first row picks 1402.
      years->First();
      // Installed only now, after the dialog has opened and its list has been read. The counter
      // thus sees the cost of the choice alone, not that of filling the list.
      app->DCOMConn()->SetConnection(counting);
      dlg->SetModalResult(mrOk);
    });
    form->MenuItem(QStringLiteral("mi_ChangeCFY"))->Click();
  }
  // The real connection returns before the logout below, which ends the session through it, and
  // before the wrapper is destroyed at the end of the test.
  app->DCOMConn()->SetConnection(real);
  // No call was made, yet the current start moves from 1403/01/01 to 1402/01/01: the choice lives
  // in the client only.
  EXPECT_EQ(counting->Calls, 0);
  EXPECT_EQ(app->SysInf().CurFYStart, SolarToDateTime(EncodeSolarDate(1402, 1, 1)));
  EXPECT_NE(form->st_CFY->Caption(), cfyBefore);
  EXPECT_EQ(home->lbl_CFY->Caption(), app->SysInf().CurFYText);
  EXPECT_TRUE(home->lbl_CFY->Caption().contains(QStringLiteral("1402"))) << home->lbl_CFY->Caption().toStdString();
  SaveScreenshot(form, shots + QStringLiteral("/MainEarlierYear.png"));

  // Logout with only the home frame open: the short question; the local
  // broker goes.
  form->MenuItem(QStringLiteral("mi_Logout"))->Click();
  // The list was not cleared before, so this also shows that the login and the choice of year
  // asked nothing.
  EXPECT_EQ(questions, QStringList{QString::fromUtf8("تاييد قطع اتصال از سرور [ولکا اروا]")});
  EXPECT_FALSE(app->IsLoggedIn());
  EXPECT_FALSE(app->IsLocalMode());
  EXPECT_EQ(form->Menu(), form->mm_NotLogin);
  EXPECT_EQ(form->Caption(), QString::fromUtf8("اروا VQ"));
  // The home frame outlives the session, and logout empties its year text.
  EXPECT_TRUE(home->lbl_CFY->Caption().isEmpty());
}

TEST_F(MainWindowTest, SettingsWrittenAtExitComeBackAtTheNextStart) {
  form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
  ASSERT_TRUE(app->IsLoggedIn());
  app->PrefSW = 4;
  // Alternating values, so that an element stored or read one place off would show.
  app->IncSW = {true, false, true, false, true};
  app->TBGS = 0x5A;
  app->SetCalenLatin(true);
  // The test makes no call of its own to write the settings; closing the window must store them.
  form->Close();
  EXPECT_EQ(questions, QStringList{QString::fromUtf8("تاييد خروج از سيستم اروا VQ")});
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(app->IsLoggedIn());  // the session ended with the window
  // A second application object plays the next start. It shares no fields with the first, so the
  // values checked below must come from the stored settings.
  TAccCltApp* again = Create<TAccCltApp>(nullptr);
  again->ReadRegSettings();
  EXPECT_EQ(again->PrefSW, 4);
  EXPECT_EQ(again->IncSW, (std::array<bool, 5>{true, false, true, false, true}));
  EXPECT_EQ(again->TBGS, 0x5A);
  EXPECT_TRUE(again->IsLatinCalendar());
  EXPECT_TRUE(again->DBName.isEmpty());  // the local system is not stored as a server's
  again->Free();
}

namespace {

// A frame whose answer to closing follows Refuse, so that one frame can first block a logout and
// then let it pass.
class TRefusingFrame : public TChildFrame {
  VIVUR_CLASS(TRefusingFrame)
 public:
  using TChildFrame::TChildFrame;
  bool Refuse = false;
  bool CanClose() override { return !Refuse; }
};

}  // namespace

VIVUR_DEFINE_CLASS(TRefusingFrame, TChildFrame, nullptr, [](TClassBuilder<TRefusingFrame>&) {})

TEST_F(MainWindowTest, LogoutClosesTheOtherWindowsFirstAndAFrameThatRefusesKeepsTheSession) {
  form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
  ASSERT_TRUE(app->IsLoggedIn());
  // An open frame besides the home frame is what makes logout ask the longer question instead of
  // the short one.
  auto* frame = Create<TRefusingFrame>(form, form, nullptr, 1);
  frame->SetCaption(QStringLiteral("frame"));
  frame->Dock();
  frame->Refuse = true;
  const QString longQuestion = QString::fromUtf8(
      "پيش از قطع اتصال از سرور ولکا اروا تمامي پنجرهها بسته خواهند شد.\rآيا تاييد ميكنيد؟");
  form->MenuItem(QStringLiteral("mi_Logout"))->Click();
  // The question comes before the frames are asked to close. It is confirmed, and the frame's
  // refusal then stops the logout with session, menu and frame as they were.
  EXPECT_EQ(questions, QStringList{longQuestion});
  EXPECT_TRUE(app->IsLoggedIn());
  EXPECT_TRUE(app->IsLocalMode());
  EXPECT_TRUE(form->HasFrame(frame));
  EXPECT_EQ(form->Menu(), form->mm_Login);

  frame->Refuse = false;
  // Without this the first question would still be in the list and the comparison below would
  // fail.
  questions.clear();
  form->MenuItem(QStringLiteral("mi_Logout"))->Click();
  EXPECT_EQ(questions, QStringList{longQuestion});
  EXPECT_FALSE(app->IsLoggedIn());
  // The frame is closed by now, so its pointer is not used from here on.
  EXPECT_FALSE(form->HasOpenWindows());
  EXPECT_EQ(form->Menu(), form->mm_NotLogin);
}

TEST_F(MainWindowTest, FiscalYearListEdges) {
  addVouchers();
  form->MenuItem(QStringLiteral("mi_LoginToPelo"))->Click();
  ASSERT_TRUE(app->IsLoggedIn());
  // Built directly and not shown, so the test itself supplies the application, the main form and
  // the answer to questions before it fills the list.
  TSelFYDlg* dlg = Create<TSelFYDlg>(nullptr);
  dlg->App = app;
  dlg->MainForm = form;
  dlg->Confirm = [](const QString&) { return true; };
  dlg->FillYears();
  EXPECT_EQ(dlg->lbl_PostedDate->Caption(), QString::fromUtf8("تاريخ عمليات قطعي معلوم نشده است."));
  EXPECT_EQ(dlg->lbl_CopmanyName->Caption(), QString::fromUtf8("سيستم اطلاعاتي: ") + app->CName());
  // A date later than every year: the last row.
  dlg->LocateYear(SolarToDateTime(EncodeSolarDate(1410, 1, 1)));
  // 1410 matches no row, so the search settles on the last one, 1403, and does not leave the
  // cursor where it was by chance.
  EXPECT_EQ(dlg->CurrentStart(), SolarToDateTime(EncodeSolarDate(1403, 1, 1)));
  // A zero date lies before every row and gives the first year.
  dlg->LocateYear(0);
  EXPECT_EQ(dlg->CurrentStart(), SolarToDateTime(EncodeSolarDate(1402, 1, 1)));
  // Two new years follow each other; nothing reaches the server.
  dlg->btn_NewFYClick(nullptr);
  dlg->btn_NewFYClick(nullptr);
  TClientDataSet* years = dlg->FYCDS();
  // The two years read from the server, then 1404 and 1405, each starting where the list ended.
  ASSERT_EQ(years->RecordCount(), 4);
  years->Last();
  EXPECT_EQ(dlg->CurrentStart(), SolarToDateTime(EncodeSolarDate(1405, 1, 1)));
  // 1405 is a common year, so the end date checked below is 12/29; a leap solar year ends on
  // 12/30.
  EXPECT_EQ(years->FieldByName(QStringLiteral("fy_YStr"))->AsString(), QStringLiteral("1405"));
  // Date texts carry a right-to-left mark before the digits.
  EXPECT_TRUE(years->FieldByName(QStringLiteral("fy_EDate"))->AsString().endsWith(QStringLiteral("1405/12/29")));
  // No voucher falls in 1405, so there is no first voucher to show.
  EXPECT_TRUE(years->FieldByName(QStringLiteral("fy_SArt"))->AsString().isEmpty());
  // A refresh reads the list again from the server: the new rows go.
  dlg->btn_RefreshClick(nullptr);
  EXPECT_EQ(years->RecordCount(), 2);
  // Made without an owner, so the test has to free it.
  dlg->Free();
}
