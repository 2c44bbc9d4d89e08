// The e-mail and map coordinate pages in the settings dialog, read back
// from the stored settings texts: the SMTP password typed on page 95 is
// stored sealed on the server (never in a settings text), shown afterwards
// only as set, and authenticates a message sent through the test SMTP
// server; the user page's two switches; the map picker's starting point
// and the kept coordinate text; and client SQL cannot read the sealed
// passwords.
#include "office/mail/MailRequest.h"
#include "platform/testkit/MailCheck.h"
#include "platform/ui/StdCtrls.h"
#include "server/SmtpSecretRequests.h"
#include "core/ui/OrvaCDS.h"
#include "ui/main/settings/tests/TablePagesFixture.h"
#include "ui/main/settings/usfMailPages.h"

#include <QTemporaryDir>

namespace {

const QString kBuiltIn = QStringLiteral("35.7, 51.4");

class MailSettingsPagesTest : public TablePagesTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(keys.isValid());
    SetSmtpKeyPath(keys.path() + QStringLiteral("/smtp-secret.key"));
    TablePagesTest::SetUp();
  }
  void TearDown() override {
    RegisterSettingsCoordPicker({}, QString());
    TablePagesTest::TearDown();
    SetSmtpKeyPath(QString());
    SetMailCAFile(QString());
  }
  void registerPages() override {
    TablePagesTest::registerPages();
    RegisterMailSettingsPages();
  }
  TAccSysSettings* sys() { return app->GetSettings()->GetSysSettings(); }
  int secretRows(int userNum) {
    return conn->scalar(QStringLiteral("select count(*) from _SmtpSecrets where ss_UserNum = ?"), {DbValue(userNum)})
        .toInt();
  }
  QString storedSysText() { return conn->scalar(QStringLiteral("select orvsys_Settings from _orva_SysInf")).toString(); }
  // A picker that notes where it was opened and answers `answer` (none:
  // cancelled).
  struct Opened {
    int Count = 0;
    QString Start;
    bool Marked = false;
  };
  void registerPicker(Opened& opened, const QString& answer = QString()) {
    RegisterSettingsCoordPicker(
        [&opened, answer](bool& marked, QString& coord) {
          ++opened.Count;
          opened.Start = coord;
          opened.Marked = marked;
          if (answer.isEmpty())
            return false;
          coord = answer;
          marked = true;
          return true;
        },
        kBuiltIn);
  }
  QTemporaryDir keys;
};

// Page 95: the typed password goes to the server sealed; the system text
// carries none. Reopened, the box only shows that one is set: revealing
// shows nothing of it, and a message sent with these settings logs in.
TEST_P(MailSettingsPagesTest, ThePasswordIsStoredSealedAndAuthenticates) {
  const mailtest::SmtpServers smtp = mailtest::TestSmtpServers();
  VIVUR_REQUIRE(smtp.Ready(), "test SMTP servers (scripts/test-services.sh)");
  SetMailCAFile(smtp.CAFile);
  runSysMode(95, [&](TAccSettingsDlg* dlg) {
    auto* p = page<TusfEmailParams>(dlg, 95);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->edt_Password->GetText(), QString());
    EXPECT_EQ(control<TComboBox>(dlg, 95, "cb_Authentication")->ItemIndex(), 1);
    EXPECT_EQ(control<TZfdNumEdit>(dlg, 95, "edt_SMTPPort")->GetAsInteger(), 25);
    EXPECT_EQ(control<TZfdNumEdit>(dlg, 95, "edt_TimeOut")->GetAsInteger(), 60);
    control<TEdit>(dlg, 95, "edt_SMTPServerName")->SetText(smtp.Host);
    control<TZfdNumEdit>(dlg, 95, "edt_SMTPPort")->SetNumText(QString::number(smtp.Port));
    control<TZfdNumEdit>(dlg, 95, "edt_TimeOut")->SetNumText(QStringLiteral("20"));
    control<TCheckBox>(dlg, 95, "cb_UseSSL")->SetChecked(true);
    control<TEdit>(dlg, 95, "edt_SenderName")->SetText(QStringLiteral("حسابداري"));
    control<TEdit>(dlg, 95, "edt_UserName")->SetText(smtp.User);
    p->edt_Password->SetText(smtp.Password);
    // Typed here: revealed on demand.
    EXPECT_EQ(p->edt_Password->PasswordChar(), QLatin1Char('*'));
    p->cb_ShowPW->SetChecked(true);
    EXPECT_TRUE(p->edt_Password->PasswordChar().isNull());
  });
  EXPECT_FALSE(storedSysText().contains(QStringLiteral("SMTPPassword"), Qt::CaseInsensitive));
  EXPECT_FALSE(storedSysText().contains(smtp.Password));
  EXPECT_EQ(secretRows(0), 1);
  EXPECT_EQ(storedSettings()->GetSysSettings()->SMTPServerName, smtp.Host);
  EXPECT_EQ(storedSettings()->GetSysSettings()->SMTPPort, smtp.Port);

  runSysMode(95, [&](TAccSettingsDlg* dlg) {
    auto* p = page<TusfEmailParams>(dlg, 95);
    EXPECT_TRUE(p->ShowsStoredPassword());
    EXPECT_FALSE(p->edt_Password->GetText().contains(smtp.Password));
    EXPECT_FALSE(p->cb_ShowPW->Checked());
    p->cb_ShowPW->SetChecked(true);
    EXPECT_EQ(p->edt_Password->PasswordChar(), QLatin1Char('*'));
    // A reload masks again whatever the box showed.
    p->edt_Password->SetText(QStringLiteral("other"));
    EXPECT_TRUE(p->edt_Password->PasswordChar().isNull());
    p->LoadPage();
    EXPECT_FALSE(p->cb_ShowPW->Checked());
    EXPECT_EQ(p->edt_Password->PasswordChar(), QLatin1Char('*'));
    EXPECT_TRUE(p->ShowsStoredPassword());
  });
  EXPECT_EQ(secretRows(0), 1);

  const int before = int(mailtest::SpoolMessages(smtp.Spool).size());
  auto doc = app->CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  root.setAttribute(QString::fromLatin1(SendMailToAttr), QStringLiteral("reader@example.com"));
  root.setAttribute(QString::fromLatin1(SendMailSubjectAttr), QStringLiteral("settings"));
  root.setAttribute(QString::fromLatin1(SendMailBodyAttr), QStringLiteral("body"));
  root.setAttribute(QString::fromLatin1(SendMailFileNameAttr), QStringLiteral("a.pdf"));
  root.setAttribute(QString::fromLatin1(SendMailPdfAttr),
                    QString::fromLatin1(QByteArray("%PDF-1.4\n%%EOF\n").toBase64()));
  app->SendRequest(SendMailRequest, *doc);
  EXPECT_FALSE(mailtest::WaitForMessage(smtp.Spool, before).isEmpty());
}

// An emptied box clears the stored password; an untouched one keeps it;
// typing over what stands for the stored one keeps only what was typed.
TEST_P(MailSettingsPagesTest, TypingReplacesAndEmptyingClearsThePassword) {
  runSysMode(95, [&](TAccSettingsDlg* dlg) { page<TusfEmailParams>(dlg, 95)->edt_Password->SetText(QStringLiteral("one")); });
  ASSERT_EQ(secretRows(0), 1);
  runSysMode(95, [&](TAccSettingsDlg*) {});
  EXPECT_EQ(secretRows(0), 1);
  runSysMode(95, [&](TAccSettingsDlg* dlg) {
    auto* p = page<TusfEmailParams>(dlg, 95);
    // A character typed after the stand-in: only it remains.
    p->edt_Password->SetText(p->edt_Password->GetText() + QStringLiteral("x"));
    EXPECT_EQ(p->edt_Password->GetText(), QStringLiteral("x"));
    p->edt_Password->SetText(QString());
  });
  EXPECT_EQ(secretRows(0), 0);
}

// Page 96 with both switches on: every value control is disabled, the two
// switches stay enabled, and applying stores the user's values unchanged.
TEST_P(MailSettingsPagesTest, TheUserPageSwitchesDisableTheirGroups) {
  TSettings* s = app->GetSettings();
  s->SMTPServerName = QStringLiteral("mail.user.example");
  s->SMTPPort = 587;
  s->SMTPTimeOut = 30;
  s->SMTPAuthentication = 2;
  s->SMTPUseSSL = true;
  s->SMTPSenderName = QStringLiteral("sender");
  s->SMTPUserName = QStringLiteral("user");
  const char* smtpGroup[] = {"edt_SMTPServerName", "lbl_SMTPServerName", "edt_SMTPPort", "lbl_SMTPPort",
                             "edt_TimeOut",        "cb_Authentication",  "cb_UseSSL"};
  const char* senderGroup[] = {"edt_SenderName", "lbl_SenderName", "edt_UserName", "lbl_UserName",
                               "edt_Password",   "lbl_Password",   "cb_ShowPW"};
  runUserMode([&](TAccSettingsDlg* dlg) {
    for (const char* name : {"cb_UseSysSMTPParams", "cb_UseSysEmailSenderParams"}) {
      EXPECT_TRUE(control<TCheckBox>(dlg, 96, name)->Checked()) << name;
      EXPECT_TRUE(control<TCheckBox>(dlg, 96, name)->Enabled()) << name;
    }
    for (const char* name : smtpGroup)
      EXPECT_FALSE(control<TControl>(dlg, 96, name)->Enabled()) << name;
    for (const char* name : senderGroup)
      EXPECT_FALSE(control<TControl>(dlg, 96, name)->Enabled()) << name;
    EXPECT_EQ(control<TEdit>(dlg, 96, "edt_SMTPServerName")->GetText(), QStringLiteral("mail.user.example"));
    EXPECT_EQ(control<TComboBox>(dlg, 96, "cb_Authentication")->ItemIndex(), 2);
    // Each switch frees its own group only.
    control<TCheckBox>(dlg, 96, "cb_UseSysSMTPParams")->SetChecked(false);
    for (const char* name : smtpGroup)
      EXPECT_TRUE(control<TControl>(dlg, 96, name)->Enabled()) << name;
    for (const char* name : senderGroup)
      EXPECT_FALSE(control<TControl>(dlg, 96, name)->Enabled()) << name;
    control<TCheckBox>(dlg, 96, "cb_UseSysSMTPParams")->SetChecked(true);
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->UseSysSMTPParams);
  EXPECT_TRUE(stored->UseSysEmailSenderParams);
  EXPECT_EQ(stored->SMTPServerName, QStringLiteral("mail.user.example"));
  EXPECT_EQ(stored->SMTPPort, 587);
  EXPECT_EQ(stored->SMTPTimeOut, 30);
  EXPECT_EQ(stored->SMTPAuthentication, 2);
  EXPECT_TRUE(stored->SMTPUseSSL);
  EXPECT_EQ(stored->SMTPSenderName, QStringLiteral("sender"));
  EXPECT_EQ(stored->SMTPUserName, QStringLiteral("user"));
  EXPECT_EQ(secretRows(app->GetUserInf().Num), 0);
}

// Where page 112's picker opens, by the kept text and the system's; a
// cancelled picker leaves the kept text, which is stored as it was.
TEST_P(MailSettingsPagesTest, TheUserMapStartsFromTheKeptTextOrTheSystems) {
  struct Case {
    const char* user;
    const char* system;
    QString start;
    bool marked;
  } cases[] = {
      {"", "", kBuiltIn, false},
      {"not a point", "30.5, 50.25", QStringLiteral("30.5, 50.25"), false},
      {"95, 10", "", kBuiltIn, false},  // latitude out of range
      {"29.6, 52.5", "30.5, 50.25", QStringLiteral("29.6, 52.5"), true},
  };
  Opened opened;
  registerPicker(opened);
  for (const Case& c : cases) {
    TSettings* s = app->GetSettings();
    s->Coord = QString::fromLatin1(c.user);
    s->UseSysCoord = false;
    sys()->Coord = QString::fromLatin1(c.system);
    runUserMode([&](TAccSettingsDlg* dlg) {
      auto* p = page<TusfCoordParams>(dlg, 112);
      ASSERT_NE(p, nullptr);
      ASSERT_TRUE(p->btn_Map->Enabled());
      p->btn_Map->Click();
    });
    EXPECT_EQ(opened.Start, c.start) << c.user;
    EXPECT_EQ(opened.Marked, c.marked) << c.user;
    SettingsPtr stored = storedUserSettings();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Coord, QString::fromLatin1(c.user));
  }
  EXPECT_EQ(opened.Count, int(std::size(cases)));
}

// Page 112's button only while the user's own point is chosen; without a
// registered picker it stays disabled.
TEST_P(MailSettingsPagesTest, TheUserMapButtonFollowsTheSwitch) {
  Opened opened;
  registerPicker(opened, QStringLiteral("31, 54"));
  runUserMode([&](TAccSettingsDlg* dlg) {
    auto* p = page<TusfCoordParams>(dlg, 112);
    auto* useSys = control<TCheckBox>(dlg, 112, "cb_UseSysCoord");
    EXPECT_TRUE(useSys->Checked());
    EXPECT_FALSE(p->btn_Map->Enabled());
    useSys->SetChecked(false);
    EXPECT_TRUE(p->btn_Map->Enabled());
    p->btn_Map->Click();
    EXPECT_EQ(p->Coord(), QStringLiteral("31, 54"));
  });
  SettingsPtr stored = storedUserSettings();
  ASSERT_TRUE(stored);
  EXPECT_FALSE(stored->UseSysCoord);
  EXPECT_EQ(stored->Coord, QStringLiteral("31, 54"));
  RegisterSettingsCoordPicker({}, QString());
  runUserMode(
      [&](TAccSettingsDlg* dlg) { EXPECT_FALSE(page<TusfCoordParams>(dlg, 112)->btn_Map->Enabled()); }, mrCancel);
}

// Page 111: the system page starts at the built-in point and the picked
// text reaches the system record when the dialog is confirmed.
TEST_P(MailSettingsPagesTest, TheSystemMapStoresThePickedPoint) {
  Opened opened;
  registerPicker(opened, QStringLiteral("32.1, 53.2"));
  runSysMode(111, [&](TAccSettingsDlg* dlg) {
    auto* p = page<TusfCoordParams>(dlg, 111);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->btn_Map->Enabled());
    p->btn_Map->Click();
  });
  EXPECT_EQ(opened.Start, kBuiltIn);
  EXPECT_FALSE(opened.Marked);
  EXPECT_EQ(storedSettings()->GetSysSettings()->Coord, QStringLiteral("32.1, 53.2"));
  // Reopened on a valid point: the marker shows there.
  runSysMode(111, [&](TAccSettingsDlg* dlg) { page<TusfCoordParams>(dlg, 111)->btn_Map->Click(); });
  EXPECT_EQ(opened.Start, QStringLiteral("32.1, 53.2"));
  EXPECT_TRUE(opened.Marked);
}

// A select written by the client cannot read the sealed passwords.
TEST_P(MailSettingsPagesTest, ClientSqlCannotReadTheSealedPasswords) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process road runs as the administrator";
  runSysMode(95, [&](TAccSettingsDlg* dlg) { page<TusfEmailParams>(dlg, 95)->edt_Password->SetText(QStringLiteral("one")); });
  ASSERT_EQ(secretRows(0), 1);
  // Whether one is set stays readable, as the pages show it.
  EXPECT_NO_THROW(app->OpenReqSQL(QStringLiteral("count(*) from _SmtpSecrets")));
  EXPECT_EQ(app->ReqCDS()->Fields()[0]->AsInteger(), 1);
  app->ReqCDS()->Close();
  // The sealed text is read by no select, however it is named.
  for (const char* sql : {"ss_Secret from _SmtpSecrets", "ss_UserNum from _SmtpSecrets where ss_Secret is not null",
                          "trk_Key from _WTransKinds where exists (select ss_Secret from _SmtpSecrets)",
                          "trk_Key, (select max(s.ss_Secret) from _SmtpSecrets s) from _WTransKinds",
                          "ss_UserNum from _SmtpSecrets union select ss_Secret from _SmtpSecrets"}) {
    EXPECT_ANY_THROW(app->OpenReqSQL(QString::fromLatin1(sql))) << sql;
    app->ReqCDS()->Close();
  }
}

TEST_P(MailSettingsPagesTest, Screenshot) {
  app->GetSettings()->UseSysSMTPParams = false;
  shootUserPages({{96, "SettingsPage96_EmailUserParams"}});
}

VIVUR_ACC_ROADS(MailSettingsPagesTest);

}  // namespace
