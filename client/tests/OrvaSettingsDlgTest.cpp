// The settings dialog's base: its two modes and their pictures, the choice
// page over a small tree, and storing the choices through the application
// object to a server on both backends (local broker and HTTP): permanent
// and temporary user application, system mode, the independent-user check
// and the SMTP passwords that go to the server on their own.
#include "client/Settings.h"
#include "client/tests/CltAppFixture.h"
#include "client/ui/OrvaSettingsDlg.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "platform/xml/DOMDocument.h"
#include "server/SmtpSecretRequests.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString settingsShotPath(const QString& name) {
  // The directory can be set from the environment; otherwise pictures land in the test's temporary
  // directory. It is created when absent, as saving would fail without it.
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

// A dialog with a small tree, as the accounting dialog builds its own.
class TTestSettingsDlg : public TOrvaSettingsDlg {
 public:
  explicit TTestSettingsDlg(TComponent* owner) : TOrvaSettingsDlg(owner) {}
  // These point at nodes that belong to the tree. They are null until BuildTree has run.
  TSettingNode *Root = nullptr, *Group = nullptr, *Calendar = nullptr, *CalendarPrint = nullptr,
               *NotesPrint = nullptr;
  // A negative number stands for a shipped definition by its maker identifier (-62 is the item
  // with OrvaId 62), a positive one for a record's own number. Without settings the fixed numbers
  // are used, so the tree can be tested alone. The notes node starts with its remove flag set,
  // which the choice page test relies on.
  void BuildTree(TBaseSettings* s) {
    Root = AddRootNode(QStringLiteral("فرمها"));
    Group = AddGroupNode(Root, QStringLiteral("تقويم"));
    Calendar = AddChoiceNode(Group, QStringLiteral("مناسبتها"), s ? s->GetFormDefNum(2) : -62, false, 2, SettingFormNode);
    CalendarPrint = AddChoiceNode(Group, QStringLiteral("چاپ تقويم"), s ? s->GetMDDefNum(1) : -27, false, 1, SettingMDNode);
    NotesPrint = AddChoiceNode(Group, QStringLiteral("چاپ يادداشتها"), -24, true, 4, SettingMDNode);
    trv_Settings->FullExpand();
  }
};

struct Dlg {
  TTestSettingsDlg* d = Create<TTestSettingsDlg>(nullptr);
  // Frees the dialog on each way out of a test, also when an ASSERT returns early.
  ~Dlg() { d->Free(); }
  TTestSettingsDlg* operator->() { return d; }
};

// num is the record's number and orvaId the maker identifier, with 0 for a definition of the
// user's own. Kind and IsMD decide which nodes offer the item.
void addItem(TFormDefItems* items, bool md, int kind, int num, int orvaId, const char* caption) {
  TFormDefItem* i = items->Add();
  i->IsMD = md;
  i->Kind = kind;
  i->Num = num;
  i->OrvaId = orvaId;
  i->Caption = QString::fromUtf8(caption);
}

QStringList comboItems(TComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->Items()->Count(); ++i)
    out << c->Items()->Strings(i);
  return out;
}

}  // namespace

TEST(TOrvaSettingsDlg, TheTwoModes) {
  const struct {
    bool user;
    const char* caption;
    const char* removeCaption;
    const char* shot;
  } modes[] = {{true, SSettingsCaptionUser, SRemoveUserCaption, "OrvaSettingsDlgUser"},
               {false, SSettingsCaptionSys, SRemoveSysCaption, "OrvaSettingsDlgSys"}};
  for (const auto& m : modes) {
    Dlg dlg;
    dlg->BuildTree(nullptr);
    dlg->SetUserMode(m.user);
    EXPECT_EQ(dlg->UserMode(), m.user);
    EXPECT_EQ(dlg->Caption(), QString::fromUtf8(m.caption));
    // The two bottom panels exclude each other, so each pass checks one as shown and the other as
    // hidden.
    EXPECT_EQ(dlg->pnl_BottomUser->Visible(), m.user);
    EXPECT_EQ(dlg->pnl_BottomSys->Visible(), !m.user);
    EXPECT_EQ(dlg->FormDefsFrame->cb_Remove->Caption(), QString::fromUtf8(m.removeCaption));
    EXPECT_EQ(dlg->lbl_UserHelp->Caption(),
              QString::fromUtf8(SSettingsUserHelp1) + "\r\r" + QString::fromUtf8(SSettingsUserHelp2));
    EXPECT_EQ(dlg->btn_OKSaveUser->Caption(), QStringLiteral("اعمال (دائمي)"));
    EXPECT_EQ(dlg->btn_OKUser->Caption(), QStringLiteral("اعمال (موقت)"));
    EXPECT_EQ(dlg->btn_OK->Caption(), QStringLiteral("تصويب"));
    // Both items are of kind 2 and no print definitions, as the calendar node asks, so the page
    // has something to show in the picture.
    addItem(dlg->DefItems(), false, 2, 5, 0, "مناسبتهاي من");
    addItem(dlg->DefItems(), false, 2, 9, 62, "مناسبتها - [62]");
    dlg->trv_Settings->SetSelected(dlg->Calendar);
    EXPECT_TRUE(dlg->FormDefsFrame->Visible());
    SaveScreenshot(dlg.d, settingsShotPath(QString::fromLatin1(m.shot)));
    EXPECT_FALSE(GrabControl(dlg.d).isNull());
  }
}

TEST(TOrvaSettingsDlg, ChoicePageFollowsTheTree) {
  Dlg dlg;
  dlg->BuildTree(nullptr);
  dlg->SetUserMode(false);
  TFormDefItems* items = dlg->DefItems();
  // Five items of mixed kinds: the calendar node takes the first two, its print node the next two
  // and the notes node the last, so a wrong filter shows in the combo's contents.
  addItem(items, false, 2, 5, 0, "مناسبتهاي من");
  addItem(items, false, 2, 9, 62, "مناسبتها - [62]");
  addItem(items, true, 1, 14, 27, "تقويم - [27]");
  addItem(items, true, 1, 15, 0, "تقويم من");
  addItem(items, true, 4, 16, 0, "يادداشتها");
  TOrvaFormDefSettingFrame* page = dlg->FormDefsFrame;

  // A shipped choice (-62) selects the item of that maker identifier.
  dlg->trv_Settings->SetSelected(dlg->Calendar);
  ASSERT_TRUE(page->Visible());
  EXPECT_EQ(comboItems(page->cb_FormDefs), (QStringList{"مناسبتهاي من", "مناسبتها - [62]"}));
  // The node holds -62, which matches the OrvaId 62 of the second item, hence index 1 and not 0.
  EXPECT_EQ(page->cb_FormDefs->ItemIndex(), 1);
  EXPECT_TRUE(page->btn_Zfd->Visible());
  EXPECT_FALSE(page->btn_Zpd->Visible());
  // The choice shown goes into its node when another node is selected.
  page->cb_FormDefs->SetItemIndex(0);
  // Leaving the node is what saves it: index 0 is the item with number 5, so the node's -62
  // becomes 5, the record's own number, as that item has no maker identifier.
  dlg->trv_Settings->SetSelected(dlg->Group);
  EXPECT_FALSE(page->Visible());
  EXPECT_EQ(dlg->Calendar->NodeDataNum, 5);
  EXPECT_FALSE(dlg->Calendar->NodeRemoveFlag);

  dlg->trv_Settings->SetSelected(dlg->CalendarPrint);
  EXPECT_EQ(comboItems(page->cb_FormDefs), (QStringList{"تقويم - [27]", "تقويم من"}));
  EXPECT_EQ(page->cb_FormDefs->ItemIndex(), 0);
  EXPECT_FALSE(page->btn_Zfd->Visible());
  EXPECT_TRUE(page->btn_Zpd->Visible());
  EXPECT_TRUE(page->btn_MD->Visible());
  // Ticking "remove" leaves the choice to the next level.
  page->cb_Remove->SetChecked(true);
  // The click handler is called directly after the box is ticked; it is what disables the combo.
  page->cb_RemoveClick(page->cb_Remove);
  EXPECT_FALSE(page->cb_FormDefs->Enabled());
  dlg->trv_Settings->SetSelected(dlg->NotesPrint);
  EXPECT_TRUE(dlg->CalendarPrint->NodeRemoveFlag);
  // Removing sets only the flag and keeps the number, so the earlier choice is still there when
  // the flag is taken back.
  EXPECT_EQ(dlg->CalendarPrint->NodeDataNum, -27);
  EXPECT_TRUE(page->cb_Remove->Checked());  // the node's own flag
  EXPECT_FALSE(page->lbl_FormDefs->Enabled());

  // The nodes write their choices into the level they are told; a group
  // node writes nothing.
  TSettings* s = Create<TSettings>();
  // Calendar writes 5 as the user's form choice and, below, the print node writes 15 as the
  // system's. The Has... checks then show that neither ended up in the other level.
  dlg->Calendar->WriteUserChoice(*s);
  dlg->CalendarPrint->NodeRemoveFlag = false;
  dlg->CalendarPrint->NodeDataNum = 15;
  dlg->CalendarPrint->WriteSystemChoice(*s);
  // The group gets a kind and a number that would show up if it wrote them. All four places for
  // kind 3 must stay empty.
  dlg->Group->NodeDDKind = 3;
  dlg->Group->NodeDataNum = 8;
  dlg->Group->WriteUserChoice(*s);
  dlg->Group->WriteSystemChoice(*s);
  EXPECT_EQ(s->GetFormDefNum(2), 5);
  EXPECT_FALSE(s->HasSysFormDef(2));
  EXPECT_EQ(s->GetMDDefNum(1), 15);
  EXPECT_FALSE(s->HasUserMDDef(1));
  EXPECT_FALSE(s->HasUserFormDef(3) || s->HasSysFormDef(3) || s->HasUserMDDef(3) || s->HasSysMDDef(3));
  dlg->NotesPrint->NodeDataNum = 16;
  // A user choice is put in first, so that its absence afterwards proves a deletion. The node's
  // number 16 is ignored because its remove flag is set.
  s->SetUserMDDef(4, 16, false);
  dlg->NotesPrint->WriteUserChoice(*s);  // removed: the system's choice decides
  EXPECT_FALSE(s->HasUserMDDef(4));
  s->Free();
}

namespace {

// Counts the numbered requests the application object sends.
class TCountingServer : public IAppServer {
 public:
  // Stands between the application's data set and the real server and passes calls on. The inner
  // server is not owned and has to outlive this object.
  explicit TCountingServer(IAppServer* inner) : inner_(inner) {}
  QList<int> Sent;
  QByteArray AS_GetRecords(const QString& p, int c, int& r, int o, const QString& t, QByteArray& pa,
                           QString& od) override {
    return inner_->AS_GetRecords(p, c, r, o, t, pa, od);
  }
  QByteArray AS_ApplyUpdates(const QString& p, const QByteArray& d, int m, int& e, QString& od) override {
    return inner_->AS_ApplyUpdates(p, d, m, e, od);
  }
  QVariant AS_DataRequest(const QString& p, const QVariant& data) override {
    // The number is taken from the text of the request, so ReqNo="23" is noted as 23. A request
    // without one is passed on but not noted. Noting comes before the call, so a request the
    // server refuses is counted as well.
    const auto m = QRegularExpression(QStringLiteral("ReqNo=\"(\\d+)\"")).match(data.toString());
    if (m.hasMatch())
      Sent << m.captured(1).toInt();
    return inner_->AS_DataRequest(p, data);
  }
  QByteArray AS_RowRequest(const QString& p, const QByteArray& r, int t, QString& od) override {
    return inner_->AS_RowRequest(p, r, t, od);
  }
  QByteArray AS_GetParams(const QString& p, QString& od) override { return inner_->AS_GetParams(p, od); }
  void AS_Execute(const QString& p, const QString& t, QByteArray& pa, QString& od) override {
    inner_->AS_Execute(p, t, pa, od);
  }
  QStringList AS_GetProviderNames() override { return inner_->AS_GetProviderNames(); }

 private:
  IAppServer* inner_;
};

class SettingsDlgTest : public CltAppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(keys.isValid());
    // The key file is placed in the test's own directory before the base fixture sets up the
    // server, so that no password is stored under a key from elsewhere on the machine.
    SetSmtpKeyPath(keys.path() + QStringLiteral("/smtp-secret.key"));
    CltAppTest::SetUp();
    // A skip or a failed ASSERT in the base SetUp returns only from that function; without this
    // test the lines below would use a connection that may not exist.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind) values ('قالب', 1)"));
    // The database numbers the template itself; the highest number is the row just inserted, and
    // the print definition needs it as its reference.
    const int tmpl = conn->scalar(QStringLiteral("select max(pt_Num) from _PrnTemplate")).toInt();
    conn->execute(QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order) "
                                 "values (27, ?, 'ستونهاي تقويم', 1, 1)"),
                  {DbValue(tmpl)});
    conn->execute(QStringLiteral("insert into _FormDef (fd_OrvaId, fd_Name, fd_Kind, fd_Order) values (62, 'مناسبتها', 2, 1)"));
    conn->execute(QStringLiteral("insert into _FormDef (fd_OrvaId, fd_Name, fd_Kind, fd_Order) values (0, 'مناسبتهاي من', 2, 2)"));
    ownForm = conn->scalar(QStringLiteral("select fd_Num from _FormDef where fd_OrvaId = 0")).toInt();
    // Both accounts may change the settings of everyone and their own.
    TExtSet all(FacilitySetCount);
    all.Fill();
    // The full set is written as hex text, the form in which the column keeps rights, and the
    // version is raised since the rows are changed past the server.
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(all.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    settings = Create<TSettings>();
    // The settings are attached before the login, because the login fills them with the stored
    // texts. They remain the test's own.
    app->Settings = settings;
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
    // Put in only after the login, so the requests of the login itself are not among those
    // counted.
    counter = std::make_unique<TCountingServer>(app->ReqCDS()->AppServer);
    app->ReqCDS()->AppServer = counter.get();
  }
  void TearDown() override {
    if (app && counter)
      app->ReqCDS()->AppServer = counter.release(), app->ReqCDS()->AppServer = nullptr;
    CltAppTest::TearDown();
    // Freed after the base TearDown, as the application object points to them until then.
    if (settings)
      settings->Free();
    SetSmtpKeyPath(QString());
  }
  // The user's stored text.
  QString storedUserText() {
    return conn->scalar(QStringLiteral("select us_Settings from _UserSettings where us_UserNum = ?"),
                        {DbValue(app->GetUserNum())})
        .toString();
  }
  // Chooses the user's own calendar form in a dialog of the mode given.
  void chooseOwnForm(Dlg& dlg, bool userMode) {
    dlg->SetUserMode(userMode);
    dlg->BuildTree(settings);
    dlg->trv_Settings->SetSelected(dlg->Calendar);
    ASSERT_EQ(comboItems(dlg->FormDefsFrame->cb_FormDefs).size(), 2);
    dlg->FormDefsFrame->cb_FormDefs->SetItemIndex(1);
    dlg->FormDefsFrame->SaveNode();
  }

  QTemporaryDir keys;
  TSettings* settings = nullptr;
  std::unique_ptr<TCountingServer> counter;
  int ownForm = 0;
};

}  // namespace

TEST_P(SettingsDlgTest, DefinitionListsFromTheServer) {
  Dlg dlg;
  dlg->SetUserMode(true);
  QStringList captions;
  for (int i = 0; i < dlg->DefItems()->Count(); ++i)
    captions << dlg->DefItems()->Items(i)->Caption;
  // Forms come before print definitions, the forms in their stored order. A maker identifier is
  // appended in brackets; the own form, with identifier 0, shows its bare name.
  EXPECT_EQ(captions, (QStringList{"مناسبتها - [62]", "مناسبتهاي من", "ستونهاي تقويم - [27]"}));
  EXPECT_TRUE(dlg->DefItems()->Items(2)->IsMD);
  EXPECT_EQ(dlg->DefItems()->Items(1)->Num, ownForm);
  // A change meanwhile is read once, when the dialog is active again.
  conn->execute(QStringLiteral("insert into _FormDef (fd_OrvaId, fd_Name, fd_Kind, fd_Order) values (0, 'تازه', 2, 3)"));
  dlg->FormActivate(dlg.d);
  // The new row is in the database, but the flag is not set, so activating the dialog keeps the
  // old three. With the flag set the list is read again and the flag cleared.
  EXPECT_EQ(dlg->DefItems()->Count(), 3);
  dlg->DefsChanged = true;
  dlg->FormActivate(dlg.d);
  EXPECT_EQ(dlg->DefItems()->Count(), 4);
  EXPECT_FALSE(dlg->DefsChanged);
}

TEST_P(SettingsDlgTest, UserChoicesTemporaryAndPermanent) {
  Dlg dlg;
  chooseOwnForm(dlg, true);
  // Opening the dialog has already asked the server for its lists, so the record starts over here.
  counter->Sent.clear();
  // The temporary way changes only the settings in memory: the choice is in force, no request
  // leaves the client and the table stays empty.
  dlg->StoreUserChoices(false);
  EXPECT_EQ(settings->GetFormDef(2), ownForm);
  EXPECT_TRUE(counter->Sent.isEmpty()) << counter->Sent.size();
  EXPECT_TRUE(storedUserText().isEmpty());

  settings->SetSMTPPassword(QStringLiteral("رمز-كاربر"));
  dlg->StoreUserChoices(true);
  // Request 23 carries the settings and the password follows in a request of its own, so the
  // stored text never holds it.
  EXPECT_EQ(counter->Sent, (QList<int>{23, SmtpPasswordRequest}));
  const QString stored = storedUserText();
  // The key is N with the kind. The closing \r is part of the comparison: without it, number 2
  // would also match a stored 25.
  EXPECT_TRUE(stored.startsWith(QStringLiteral("N2=%1\r").arg(ownForm))) << stored.toStdString();
  EXPECT_FALSE(stored.contains(QLatin1String("SMTPPassword")));
  // Once sent, the password no longer counts as changed, so a later save need not send it again.
  EXPECT_FALSE(settings->SMTPPasswordEdit().Changed());

  // The next login reads it back; the password shows as set.
  app->LogoutCurrent();
  // The choice is taken out of memory between the two sessions, so the value found after the login
  // can only have come from the server.
  settings->SetUserFormDef(2, 0, true);
  app->LoginToServer(db->name());
  EXPECT_EQ(settings->GetFormDef(2), ownForm);
  // The user's password must not show up as the system's; the two scopes are kept apart.
  EXPECT_TRUE(HasSmtpPassword(*app, TSmtpScope::User));
  EXPECT_FALSE(HasSmtpPassword(*app, TSmtpScope::System));
}

TEST_P(SettingsDlgTest, SystemModeStoresThroughItsRequest) {
  Dlg dlg;
  chooseOwnForm(dlg, false);
  settings->GetSysSettings()->SMTPServerName = QStringLiteral("mail.example");
  settings->GetSysSettings()->SetSMTPPassword(QStringLiteral("رمز-سيستم"));
  counter->Sent.clear();
  ModalScript script;
  // The step runs while ShowModal is waiting and presses the real button, so storing and closing
  // are both tested through the button's own handler.
  script.Then([&](QWidget*) { dlg->btn_OK->Click(); });
  // "تصويب" stores, then closes: the opener sees a cancelled dialog and
  // stores nothing more.
  EXPECT_EQ(dlg->ShowModal(), mrCancel);
  EXPECT_TRUE(script.Done());
  // System choices go out as request 22, where the user's went as 23; the password again follows
  // separately.
  EXPECT_EQ(counter->Sent, (QList<int>{22, SmtpPasswordRequest}));
  EXPECT_EQ(settings->GetSysFormDefNum(2), ownForm);
  const QString stored = conn->scalar(QStringLiteral("select orvsys_Settings from _orva_SysInf")).toString();
  EXPECT_TRUE(stored.contains(QStringLiteral("N2=%1\r").arg(ownForm)));
  EXPECT_TRUE(stored.contains(QLatin1String("mail.example")));
  EXPECT_FALSE(stored.contains(QStringLiteral("رمز")));
  // Neither the system's text at login nor request 21 carries it.
  auto doc = app->CreateRequestDoc();
  // The document that carries the request also takes the answer, so its content is examined after
  // the call.
  app->SendRequest(21, *doc);
  EXPECT_FALSE(doc->documentElement().xml().contains(QStringLiteral("رمز")));
  EXPECT_TRUE(HasSmtpPassword(*app, TSmtpScope::System));
}

TEST_P(SettingsDlgTest, AUserThroughGroupsIsToldAndNothingIsSent) {
  Dlg dlg;
  chooseOwnForm(dlg, true);
  settings->SetSMTPPassword(QStringLiteral("x"));
  // Changed in the client's copy after the login, so the server still knows the user as before and
  // the stop has to come from the client's own check.
  app->GetUserInf().Type = 2;  // rights through groups only
  counter->Sent.clear();
  ModalScript script;
  script.ThenMessage();
  // The choice is applied in memory first and the check follows, which is why GetFormDef below
  // already gives the new form although nothing was sent. The password set above must stay behind
  // as well.
  EXPECT_THROW(dlg->StoreUserChoices(true), EAbort);
  EXPECT_TRUE(script.Done());
  ASSERT_EQ(script.Messages.size(), 1);
  EXPECT_TRUE(script.Messages[0].contains(QStringLiteral("كاربر مستقل")));
  EXPECT_TRUE(counter->Sent.isEmpty());
  EXPECT_EQ(settings->GetFormDef(2), ownForm);  // the choice is in memory
  EXPECT_TRUE(storedUserText().isEmpty());
}

// Runs the settings cases on the same roads as the login cases.
VIVUR_CLTAPP_ROADS(SettingsDlgTest);
