// The administrator's road over vivur-server: in the administration window
// a second system made, removed, another made and the removed one attached
// again, all without a restart; a clerk's report dialogs; the program when
// the server restarts under it.
#include "app/tests/road/RoadKit.h"

#include "admin/ui/DBNameDlgs.h"
#include "admin/ui/VivURAdminMainForm.h"
#include "app/tests/StandAloneAdmin.h"
#include "client/UserSessions.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbServer.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/ChildFrame.h"
#include "ui/main/MainForm.h"

#include <unistd.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QThread>

namespace {

QString adminU8(const char* s) { return QString::fromUtf8(s); }

class AdminServerRoadTest : public road::TRoadTest {
 protected:
  bool OverTheServer() const override { return true; }

  // The databases this road made, dropped whatever the road's outcome.
  void TearDown() override {
    road::TRoadTest::TearDown();
    if (const auto cfg = DbTesting::serverConfig(DbBackend::PostgreSQL)) {
      try {
        DbServer db(*cfg);
        for (const QString& name : made_)
          if (db.exists(name) || db.detachedDatabases().contains(name))
            db.dropDatabase(name);
      } catch (const Exception& e) {
        ADD_FAILURE() << "the road's systems were not dropped: " << e.Message.toStdString();
      }
    }
  }

  // The names the window lists.
  static QStringList listed(TVivURAdminMainForm* admin) {
    QStringList names;
    TOrvaCDS* list = admin->DBListCDS();
    for (list->First(); !list->Eof(); list->Next())
      names << list->FieldByName(QStringLiteral("dbl_DBName"))->AsString();
    return names;
  }

  // What the administration window said, but for its notice of an
  // unreadable system: the test services' cluster also lists the
  // databases other test programs are making at the same time, empty as
  // yet, which the window rightly calls unreadable.
  QStringList saidByTheWindow() {
    QStringList said = TakeSaid();
    said.removeAll(QString::fromUtf8(SUnreadableNotice));
    return said;
  }

  // «ايجاد سيستم اطلاعاتي جديد»: the name after the prefix and the
  // company typed in its two dialogs. What it said.
  QStringList newSystem(TVivURAdminMainForm* admin, const QString& part, const QString& company) {
    made_ << QString::fromLatin1(SLocalDBName) + part;
    AnswerNewSystem(part, company);
    Choose(admin, QStringLiteral("mi_NewDatabase"));
    DropAnswers();
    return saidByTheWindow();
  }

  QStringList made_;
};

// The visible controls of a window whose names speak of departments: each
// as "name=text", the text what the user reads in it, "(grey)" when it takes
// no choice.
QStringList deptBoxes(QWidget* in) {
  QStringList out;
  for (QWidget* w : in->findChildren<QWidget*>()) {
    auto* c = dynamic_cast<TControl*>(w);
    if (!c || !w->isVisible() || !c->Name().contains(QLatin1String("Dept"), Qt::CaseInsensitive))
      continue;
    QString text;
    if (auto* b = qobject_cast<QComboBox*>(w))
      text = b->currentText();
    else if (auto* e = qobject_cast<QLineEdit*>(w))
      text = e->text();
    else if (auto* l = qobject_cast<QLabel*>(w))
      text = l->text();
    else if (auto* a = qobject_cast<QAbstractButton*>(w))
      text = a->text() + (a->isChecked() ? QStringLiteral(" [x]") : QString());
    else if (auto* e = w->findChild<QLineEdit*>())
      text = e->text();
    out << c->Name() + QLatin1Char('=') + text + (w->isEnabled() ? QString() : QStringLiteral(" (grey)"));
  }
  return out;
}

}  // namespace

TEST_F(AdminServerRoadTest, ASystemRemovedThenANewOneAndAnAttachWithoutARestart) {
  ROAD_STEP("admin: the administration window");
  TakeSaid();
  TVivURAdminMainForm* admin =
      OpenStandAloneAdmin(ServerHost(), ServerAccount(road::TServerUser::Admin), ServerPassword(road::TServerUser::Admin));
  struct Close {
    TVivURAdminMainForm* w;
    ~Close() { w->Free(); }
  } close{admin};
  Settle();
  ASSERT_FALSE(admin->StartUpFailed) << TakeSaid().join(' ').toStdString();
  ASSERT_TRUE(listed(admin).contains(ServerDBName())) << listed(admin).join(' ').toStdString();

  const QString stamp = QString::number(getpid());
  const QString removedPart = QStringLiteral("Gone") + stamp, newPart = QStringLiteral("Next") + stamp;
  const QString removed = QString::fromLatin1(SLocalDBName) + removedPart,
                next = QString::fromLatin1(SLocalDBName) + newPart;

  ROAD_STEP("admin: another system made");
  {
    const QStringList said = newSystem(admin, removedPart, adminU8("شركت رفتني"));
    ASSERT_EQ(said, QStringList{QString::fromUtf8(SNewDBDone)});
    ASSERT_TRUE(listed(admin).contains(removed)) << listed(admin).join(' ').toStdString();
  }

  ROAD_STEP("admin: «حذف سيستم اطلاعاتي» of the other system");
  {
    ASSERT_TRUE(admin->DBListCDS()->Locate(QStringLiteral("dbl_DBName"), removed, {}));
    Settle();
    AnswerMessagesWith(mrYes);
    Choose(admin, QStringLiteral("mi_DetachDatabase"));
    AnswerMessagesWith(0);
    const QStringList said = saidByTheWindow();
    ASSERT_FALSE(said.isEmpty()) << "the removal asked nothing";
    EXPECT_EQ(said[0], FormatV(QString::fromUtf8(SDropQuestion), removed));
    const QStringList names = listed(admin);
    EXPECT_FALSE(names.contains(removed)) << names.join(' ').toStdString();
    EXPECT_TRUE(names.contains(ServerDBName())) << names.join(' ').toStdString();
  }

  ROAD_STEP("admin: a new system right after the removal");
  {
    const QStringList said = newSystem(admin, newPart, adminU8("شركت تازه راه"));
    EXPECT_EQ(said, QStringList{QString::fromUtf8(SNewDBDone)});
    EXPECT_TRUE(listed(admin).contains(next)) << listed(admin).join(' ').toStdString();
  }

  ROAD_STEP("admin: the removed system attached again");
  {
    bool offered = false;
    Answer([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TAttachDBDlg*>(f);
      if (!dlg) {
        ADD_FAILURE() << "not the attach dialog: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      const int at = dlg->cb_Detached->Items()->IndexOf(removed);
      offered = at >= 0;
      if (!offered)
        return dlg->SetModalResult(mrCancel);
      Action(QStringLiteral("choosing the removed system in the detached list"));
      dlg->cb_Detached->SetItemIndex(at);
      if (dlg->cb_Detached->OnChange)
        dlg->cb_Detached->OnChange(dlg->cb_Detached);
      Settle();
      EXPECT_EQ(dlg->edt_DBName->GetText(), removedPart) << "the name proposed is not the system's own";
      inputsim::MouseClick(dlg->btn_OK);
      Settle();
    });
    Choose(admin, QStringLiteral("mi_AttachDatabase"));
    DropAnswers();
    const QStringList said = saidByTheWindow();
    EXPECT_TRUE(offered) << "the attach dialog does not offer " << removed.toStdString();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    EXPECT_TRUE(listed(admin).contains(removed)) << listed(admin).join(' ').toStdString();
  }
  admin->close();
  Settle();

  ROAD_STEP("admin: the program logs in after the window's work");
  LogIn();
}

TEST_F(AdminServerRoadTest, AClerksReportDialogsOfferHisOwnDepartment) {
  ROAD_STEP("admin: clerk 2 logs in");
  LogInAs(road::TServerUser::Clerk2);
  const QString own = SameLetters(SecondDeptName());
  ROAD_STEP("admin: clerk 2's balance dialog");
  {
    QStringList boxes;
    bool asked = false;
    Answer([&](TCustomForm* dlg) {
      asked = true;
      boxes = deptBoxes(dlg);
      auto* ok = dynamic_cast<QWidget*>(dlg->FindComponent(QStringLiteral("btn_OK")));
      if (!ok) {
        ADD_FAILURE() << "the range dialog has no OK";
        return dlg->SetModalResult(mrCancel);
      }
      inputsim::MouseClick(ok);
      Settle();
    });
    Choose(QStringLiteral("mi_Rep4"));
    DropAnswers();
    ASSERT_TRUE(asked) << "the balance asked for no range";
    const QString shown = SameLetters(boxes.join(QStringLiteral(" ; ")));
    // His own department chosen, and without the facility of the others'
    // documents no other to choose.
    auto box = [&](const char* name) {
      for (const QString& b : boxes)
        if (b.startsWith(QLatin1String(name) + QLatin1Char('=')))
          return SameLetters(b);
      return QString();
    };
    EXPECT_TRUE(box("cb_Depts").contains(own)) << shown.toStdString();
    EXPECT_TRUE(box("cb_Depts").endsWith(QStringLiteral("(grey)"))) << shown.toStdString();
    EXPECT_TRUE(box("rb_SingleDept").contains(QStringLiteral("[x]"))) << shown.toStdString();
    EXPECT_TRUE(box("rb_AllDepts").isEmpty() || box("rb_AllDepts").endsWith(QStringLiteral("(grey)")))
        << "every department may be chosen: " << shown.toStdString();
    TChildFrame* center = OpenScreen("TBalCenterFrame");
    ASSERT_NE(center, nullptr) << "no balance window opened";
    const QString title = SameLetters(deptBoxes(center).join(QStringLiteral(" ; ")));
    EXPECT_TRUE(title.contains(QStringLiteral("lbl_Dept=")) && title.contains(own)) << title.toStdString();
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
    Window()->CloseAllFrames();
    Settle();
  }
  ROAD_STEP("admin: clerk 2's ledger dialog");
  {
    // The ledger reads his session's department; its dialog offers none
    // to choose.
    QStringList boxes;
    bool asked = false;
    Answer([&](TCustomForm* dlg) {
      asked = true;
      boxes = deptBoxes(dlg);
      dlg->SetModalResult(mrCancel);
    });
    Choose(QStringLiteral("mi_AccLedger"));
    DropAnswers();
    EXPECT_TRUE(asked) << "the ledger asked for no account";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" ; ").toStdString();
    TakeSaid();
  }
}

TEST_F(AdminServerRoadTest, AfterTheServerRestartsASaveGoesThroughOrSaysToLogInAgain) {
  ROAD_STEP("admin: the departments before the restart");
  LogIn();
  Choose(QStringLiteral("mi_Depts"));
  TChildFrame* depts = OpenScreen("TDeptsCDSFrame");
  ASSERT_NE(depts, nullptr) << "the departments list did not open";
  ASSERT_NE(ShownGrid(depts), nullptr);
  const size_t before = GridRows(ShownGrid(depts)).size();
  ASSERT_GE(before, 2u);
  TakeSaid();

  ROAD_STEP("admin: vivur-server restarted");
  ASSERT_TRUE(RestartServer()) << "the server did not serve again";

  ROAD_STEP("admin: a department typed and saved after the restart");
  // Asked whether to give the unsaved row up as the program closes its
  // windows, he first says No.
  AnswerMessagesWith(mrNo);
  TypeDepartment(depts, QStringLiteral("3"), adminU8("شعبه سوم"));
  Settle();
  TDataSet* ds = ShownGrid(depts)->DataLink()->DataSet();
  ASSERT_FALSE(HasFailure());
  QStringList said = TakeSaid();
  // Either the session went on and the department is saved, or the program
  // says at once, in the system's own words, that the session is gone, and
  // once that message is closed ends the session (the question below).
  const bool wentOn = said.isEmpty();
  for (int i = 0; i < 250 && !wentOn && said.size() < 3; ++i) {
    QThread::msleep(20);
    Settle();
    said << TakeSaid();
  }
  AnswerMessagesWith(0);
  if (!wentOn) {
    // The save says why it failed; then, to show itself logged out, the
    // program closes its windows: the list says why its row is not saved
    // and asks whether to give it up. No keeps the list and the row as
    // typed.
    ROAD_STEP("admin: the session lost, the unsaved department kept");
    const QString lost = EUserError(100).Message, giveUp = QString::fromUtf8(SCancelUpdatesQuestion);
    EXPECT_EQ(said, (QStringList{lost, lost, giveUp}));
    EXPECT_EQ(OpenScreen("TDeptsCDSFrame"), depts) << "No closed the list";
    EXPECT_NE(ds->State(), TDataSetState::dsBrowse) << "No gave the typed row up";
    // The list's close button still closes it, Esc unpressed: Yes gives
    // the row up; with its last window closed the program is logged out.
    ROAD_STEP("admin: the list closed over the unsaved department");
    AnswerMessagesWith(mrYes);
    EXPECT_TRUE(ClickButton(depts, QStringLiteral("btn_Close"))) << "the list has no close button";
    Settle();
    AnswerMessagesWith(0);
    EXPECT_EQ(TakeSaid(), (QStringList{lost, giveUp}));
    EXPECT_EQ(OpenScreen("TDeptsCDSFrame"), nullptr) << "the list did not close";
    for (int i = 0; i < 250 && App()->IsLoggedIn(); ++i) {
      QThread::msleep(20);
      Settle();
    }
    EXPECT_TRUE(TakeSaid().isEmpty());
    EXPECT_FALSE(App()->IsLoggedIn()) << "the program counts itself logged in on a session the server lost";
    EXPECT_EQ(Window()->Caption(), QString::fromUtf8(SMainCaption));
  }

  ROAD_STEP("admin: a login after the restart");
  Window()->CloseAllFrames();
  Settle();
  if (App()->IsLoggedIn())
    LogOut();
  LogInAs(road::TServerUser::Admin, false);
  Choose(QStringLiteral("mi_Depts"));
  TChildFrame* again = OpenScreen("TDeptsCDSFrame");
  ASSERT_NE(again, nullptr) << "the departments list did not open after the new login";
  // Saved whole or not at all.
  EXPECT_EQ(GridRows(ShownGrid(again)).size(), before + (wentOn ? 1 : 0));
  bool third = false;
  for (const QStringList& row : GridRows(ShownGrid(again)))
    third = third || row.contains(SameLetters(adminU8("شعبه سوم")));
  EXPECT_EQ(third, wentOn);
  const QStringList after = TakeSaid();
  EXPECT_TRUE(after.isEmpty()) << after.join(' ').toStdString();
}

namespace {

class AdminLocalRoadTest : public road::TRoadTest {};

}  // namespace

TEST_F(AdminLocalRoadTest, TheLocalSystemRemovedAndMadeAgainOpensWithoutARestart) {
  ROAD_STEP("admin: the local system's first login");
  LogIn();
  LogOut();
  ROAD_STEP("admin: the local system removed in the running program");
  bool opened = false;
  Answer([&](TCustomForm* f) {
    auto* admin = dynamic_cast<TVivURAdminMainForm*>(f);
    if (!admin) {
      ADD_FAILURE() << "not the administration window: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    opened = true;
    Action(QStringLiteral("«حذف سيستم اطلاعاتي»"));
    AnswerMessagesWith(mrYes);
    Choose(admin, QStringLiteral("mi_DetachDatabase"));
    AnswerMessagesWith(0);
    Step(QStringLiteral("admin: a new local system"));
    AnswerNewSystem(QString(), adminU8("شركت دوباره"));
    Choose(admin, QStringLiteral("mi_NewDatabase"));
    Action(QStringLiteral("the administration window's close button"));
    admin->close();
    Settle();
  });
  Choose(QStringLiteral("mi_PeloAdmin"));
  DropAnswers();
  ASSERT_TRUE(opened) << "the command opened no administration window";
  // The removal's question, what it said of the detached file, the new
  // system's end: no failure between.
  const QStringList said = TakeSaid();
  EXPECT_TRUE(said.contains(FormatV(QString::fromUtf8(SDropQuestion), QString::fromLatin1(SLocalDBName))))
      << said.join(" / ").toStdString();
  EXPECT_TRUE(said.endsWith(QString::fromUtf8(SNewDBDone))) << said.join(" / ").toStdString();
  EXPECT_EQ(said.size(), 3) << said.join(" / ").toStdString();

  ROAD_STEP("admin: the new local system opens at once");
  LogIn();
  // The session's company is the new system's.
  EXPECT_TRUE(SameLetters(App()->CName()).contains(SameLetters(adminU8("شركت دوباره"))))
      << App()->CName().toStdString();
}
