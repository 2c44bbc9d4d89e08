// The users window against a real server on both backends, in process and
// over HTTP: opening from the main menu's item with a facility and a user,
// the copy of the row above, the change log the server keeps, the
// report-only group, the reload after saving a group, the special denials
// and the delete question.
#include "CDSFrameFixture.h"
#include "ModalSteps.h"

#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "client/UserRows.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/data/Field.h"
#include "platform/os/Account.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainCommands.h"
#include "ui/main/users/UserFascFrame.h"
#include "ui/main/users/UsersFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>

namespace {

class UsersWindowTest : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    me = scalar(QStringLiteral("select min(u_Num) from _Users"));
    first = addRow(TSid::ForUid(getuid() + 41).ToHexText(), "اول", false);
    last = addRow(TSid::ForUid(getuid() + 42).ToHexText(), "آخر", false);
    RegisterUsersScreens();
  }
  void TearDown() override {
    if (frame)
      frame->Free();
    frame = nullptr;
    CDSFrameTest::TearDown();
  }
  int addRow(const QString& sid, const char* name, bool group) {
    conn->execute(
        QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_SWCtrl1, u_GrantSet) "
                       "values (?, ?, ?, 2, 1, ?)"),
        {DbValue(sid), DbValue(QString::fromUtf8(name)), DbValue(group ? 1 : 0), DbValue(QStringLiteral("02"))});
    return scalar(QStringLiteral("select u_Num from _Users where u_sid = ?"), {DbValue(sid)});
  }
  TAccUsersFrame* open(int facility = -1, int userNum = -1) {
    frame = TAccUsersFrame::ShowUsersWindow(facility, userNum);
    return frame;
  }
  TDynamicCDS& ds() { return *frame->DynCDS; }
  TField* field(const char* name) { return ds().FieldByName(QString::fromLatin1(name)); }
  QString stored(int num, const char* column) {
    auto cur =
        conn->query(QStringLiteral("select %1 from _Users where u_Num = ?").arg(QLatin1String(column)), {DbValue(num)});
    return cur->next() && !cur->isNull(0) ? cur->value(0).toString() : QString();
  }
  void edit(int num, const char* column, const QVariant& value) {
    ASSERT_TRUE(frame->LocateUser(num));
    ds().Edit();
    field(column)->SetValue(value);
    ds().Post();
  }

  int me = 0, first = 0, last = 0;
  TAccUsersFrame* frame = nullptr;
};

TEST_P(UsersWindowTest, TheMenuItemOpensOneWindowThatSelectsAFacilityAndLocatesAUser) {
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_Users"));
  ASSERT_TRUE(command);
  (*command)();
  frame = TAccUsersFrame::ShowUsersWindow(107, last);
  // The menu's window came forward: no second one.
  EXPECT_EQ(TAccUsersFrame::ShowUsersWindow(-1, -1), frame);
  ASSERT_TRUE(frame->UserFascFrame);
  ASSERT_TRUE(frame->UserFascFrame->trv_Fasc->Selected());
  EXPECT_EQ(TUserFascFrame::NodeFacility(frame->UserFascFrame->trv_Fasc->Selected()), 107);
  EXPECT_EQ(field("u_Num")->AsInteger(), last);
  EXPECT_EQ(ds().RecordCount(), 3);
  // The levels the definition has, each one its own column.
  for (int k = 0; k <= 4; ++k)
    EXPECT_TRUE(frame->UserField(UserLevelColumn(k))) << k;
  EXPECT_FALSE(frame->UserField(UserLevelColumn(15)));
  EXPECT_QEQ(UserLevelColumn(10), QStringLiteral("u_SWCtrla"));
  EXPECT_TRUE(frame->DenyListDlg);
}

// Alt+Enter on a new row above the first copies nothing; appended after the
// last row it copies the last row, identifier included, which the unique
// index then refuses with its own message.
TEST_P(UsersWindowTest, TheCopyOfTheRowAboveAndTheDuplicateIdentifier) {
  open();
  ds().First();
  ds().Insert();
  EXPECT_FALSE(frame->CopyBuffer().Filled);
  quint16 key = 13;
  frame->FrameKeyDown(key, 1u << ssAlt);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(ds().State(), TDataSetState::dsInsert);
  EXPECT_TRUE(field("u_sid")->AsString().isEmpty());
  EXPECT_TRUE(field("u_Name")->AsString().isEmpty());
  ds().Cancel();

  ds().Last();
  ds().Append();
  ASSERT_TRUE(frame->CopyBuffer().Filled);
  frame->mi_CopyLineClick(nullptr);
  EXPECT_QEQ(field("u_sid")->AsString(), stored(last, "u_sid"));
  EXPECT_QEQ(field("u_Name")->AsString(), QString::fromUtf8("آخر"));
  EXPECT_EQ(field("u_SWCtrl1")->AsInteger(), 1);
  EXPECT_QEQ(field("u_GrantSet")->AsString(), QStringLiteral("02"));
  // The server's refusal is shown over the window; the row stays unsaved.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(ds().Post(), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(QString::fromUtf8("اين كاربر قبلا به سيستم معرفي شده است.")))
        << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Users")), 3);
  if (ds().State() != TDataSetState::dsBrowse)
    ds().Cancel();

  // Inserted in the middle, the row before the current one is copied.
  ASSERT_TRUE(frame->LocateUser(last));
  ds().Insert();
  frame->mi_CopyLineClick(nullptr);
  EXPECT_QEQ(field("u_Name")->AsString(), QString::fromUtf8("اول"));
  ds().Cancel();
}

// A row made in the window and edited ten times: the server's log holds ten
// "M-" entries before the "C-" one.
TEST_P(UsersWindowTest, TenEditsLeaveTenModificationEntriesBeforeTheCreation) {
  open();
  ds().Append();
  field("u_sid")->SetAsString(TSid::ForUid(getuid() + 43).ToHexText());
  field("u_Name")->SetAsString(QStringLiteral("new"));
  field("u_IsGroup")->SetAsBoolean(false);
  EXPECT_TRUE(field("u_ChangeLog")->AsString().startsWith(QStringLiteral("C-")));
  ds().Post();
  const int num = scalar(QStringLiteral("select max(u_Num) from _Users"));
  for (int i = 1; i <= 10; ++i)
    edit(num, "u_OtherName", QStringLiteral("n%1").arg(i));
  const QStringList entries = stored(num, "u_ChangeLog").split(QLatin1Char('\r'));
  ASSERT_EQ(entries.size(), 11);
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(entries[i].startsWith(QStringLiteral("M-"))) << i;
  EXPECT_TRUE(entries[10].startsWith(QStringLiteral("C-")));
  EXPECT_QEQ(stored(num, "u_OtherName"), QStringLiteral("n10"));
}

// Ctrl held, the jump command shows the row's change log instead of the
// locate dialog; with no key held the locate dialog opens.
TEST_P(UsersWindowTest, TheJumpWithCtrlShowsTheRowsChangeLog) {
  open();
  edit(first, "u_OtherName", QStringLiteral("x"));
  ASSERT_TRUE(frame->LocateUser(first));
  const QString log = field("u_ChangeLog")->AsString();
  ASSERT_TRUE(log.startsWith(QStringLiteral("M-")));
  auto hold = [&](Qt::KeyboardModifiers mods) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, mods);
    QApplication::sendEvent(frame, &e);
  };
  hold(Qt::ControlModifier);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    frame->mi_JumpClick(nullptr);
    hold(Qt::NoModifier);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].startsWith(QString::fromLatin1(SChangeLogCaption))) << steps.Messages[0].toStdString();
    EXPECT_TRUE(steps.Messages[0].contains(log.left(20))) << steps.Messages[0].toStdString();
  }
  {
    ModalSteps steps;
    bool message = true;
    steps.Then([&](TCustomForm* f) {
      message = dynamic_cast<TMessageForm*>(f) != nullptr;
      f->SetModalResult(mrCancel);
    });
    frame->mi_JumpClick(nullptr);
    EXPECT_FALSE(message) << "the locate dialog, not a message";
  }
}

// The accounting definition has no report-only column (the server refuses
// such a group by itself); a definition that has it is checked here first.
TEST_P(UsersWindowTest, AReportOnlyGroupIsRefusedAndTheRowStaysInEdit) {
  const int group = addRow(TSid::ForGid(getgid() + 51).ToHexText(), "گروه", true);
  auto* reportOnly = static_cast<TDDField*>(app->dsd_Users->Fields()->Add());
  reportOnly->FieldName = QStringLiteral("u_ReportOnly");
  reportOnly->SetDataType(dftBoolean);
  reportOnly->BoolDisplayVals = QString::fromUtf8("بله;خير");
  open();
  ASSERT_TRUE(frame->LocateUser(group));
  ds().Edit();
  field("u_ReportOnly")->SetAsBoolean(true);
  QString refusal;
  try {
    ds().Post();
  } catch (const Exception& e) {
    refusal = e.Message;
  }
  EXPECT_QEQ(refusal, QString::fromUtf8(SReportOnlyGroup));
  EXPECT_EQ(ds().State(), TDataSetState::dsEdit);
  ds().Cancel();
  EXPECT_QEQ(stored(group, "u_ReportOnly"), QStringLiteral("0"));
}

// The logged-in user is one of his own: saving another user's row leaves
// his menus alone, saving a group's row rebuilds them.
TEST_P(UsersWindowTest, SavingAGroupRowReloadsTheLoggedInUsersMenus) {
  const int group = addRow(TSid::ForGid(getgid() + 52).ToHexText(), "گروه", true);
  int rebuilt = 0;
  app->RebuildMenus = [&rebuilt] { ++rebuilt; };
  open();
  ASSERT_TRUE(app->IsIndependentUser());
  edit(first, "u_OtherName", QStringLiteral("x"));
  EXPECT_EQ(rebuilt, 0);
  edit(group, "u_OtherName", QStringLiteral("y"));
  EXPECT_EQ(rebuilt, 1);
  EXPECT_QEQ(stored(group, "u_OtherName"), QStringLiteral("y"));
  app->RebuildMenus = nullptr;
}

TEST_P(UsersWindowTest, ANewDenialRowStartsNotLiftingAndIsSavedAtOnce) {
  open();
  ASSERT_TRUE(frame->LocateUser(first));
  TOrvaCDS* deny = frame->GetDetCDS();
  ASSERT_TRUE(deny);
  deny->Insert();
  EXPECT_FALSE(deny->FieldByName(QStringLiteral("dl_Grant"))->AsBoolean());
  EXPECT_FALSE(deny->FieldByName(QStringLiteral("dl_Grant"))->IsNull());
  deny->FieldByName(QStringLiteral("dl_Id"))->SetAsInteger(101);
  deny->FieldByName(QStringLiteral("dl_Data"))->SetAsInteger(5);
  deny->Post();
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _UsersDenyList where dl_UserNum = ? and dl_Id = 101 "
                                  "and dl_Data = 5 and dl_Grant = 0"),
                   {DbValue(first)}),
            1);
  // The dialog opens modally over the window on the same rows.
  ModalSteps steps;
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  frame->ShowDenyList();
  EXPECT_FALSE(frame->DenyListDlg->tb_Master->Visible());
  EXPECT_FALSE(frame->DenyListDlg->btn_DetRefresh->Visible());
}

TEST_P(UsersWindowTest, DeletingAsksAndADeclinedQuestionDeletesNothing) {
  open();
  ASSERT_TRUE(frame->LocateUser(first));
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_THROW(ds().Delete(), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_QEQ(steps.Messages[0], QString::fromUtf8(SUserDeleteConfirm));
  }
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Users where u_Num = ?"), {DbValue(first)}), 1);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ds().Delete();
  }
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Users where u_Num = ?"), {DbValue(first)}), 0);
}

// The stored sets read by an independent decoder: python3 turns each text
// into the numbers of its set bits (element n is bit n mod 8 of byte n div 8).
std::vector<int> pythonDecoded(const QString& hex) {
  QProcess p;
  p.start(QStringLiteral("python3"),
          {QStringLiteral("-c"),
           QStringLiteral("import sys\n"
                          "h = sys.argv[1]\n"
                          "print(' '.join(str(i * 8 + b) for i in range(len(h) // 2) for b in range(8) "
                          "if int(h[2 * i:2 * i + 2], 16) >> b & 1))"),
           hex});
  p.waitForFinished(20000);
  std::vector<int> out;
  for (const QString& n : QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    out.push_back(n.toInt());
  return out;
}

TTreeNode* childNamed(TTreeNode* parent, const char* caption) {
  for (int i = 0; parent && i < parent->Count(); ++i)
    if (parent->Item(i)->Text() == QString::fromUtf8(caption))
      return parent->Item(i);
  return nullptr;
}

// Denying "حذف اسناد" under "اسناد حسابداري" in the window's tree, after one
// question, stores 107-109 denied; the granted text keeps facility 1 alone,
// "02" and 312 zeros.
TEST_P(UsersWindowTest, TheTreesMarksReachTheServerAsTheStoredSets) {
  open();
  ASSERT_TRUE(frame->LocateUser(first));
  TUserFascFrame* tree = frame->UserFascFrame;
  TTreeNode* group = childNamed(childNamed(childNamed(tree->trv_Fasc->Items()->GetFirstNode(), "سند"), "اسناد حسابداري"), "حذف اسناد");
  ASSERT_TRUE(group);
  tree->trv_Fasc->SetSelected(group);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    tree->btn_DenyClick(tree->btn_Deny);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  ASSERT_EQ(ds().State(), TDataSetState::dsEdit);
  tree->btn_OK->Click();
  EXPECT_EQ(ds().State(), TDataSetState::dsBrowse);
  const QString granted = stored(first, "u_GrantSet"), denied = stored(first, "u_DenySet");
  EXPECT_QEQ(granted, QStringLiteral("02") + QString(312, QLatin1Char('0')));
  EXPECT_EQ(pythonDecoded(granted), (std::vector<int>{1}));
  EXPECT_EQ(pythonDecoded(denied), (std::vector<int>{107, 108, 109}));
}

VIVUR_CDSFRAME_ROADS(UsersWindowTest);

// A user without facilities 7 and 8: over HTTP the clerk (no administrator)
// is told so and the window stays shut; in process the administrator holds
// every facility.
class UsersWindowRightsTest : public UsersWindowTest {
 protected:
  UsersWindowRightsTest() {
    TExtSet s(FacilitySetCount);
    s.Fill();
    s.Exclude(UsersFacility);
    s.Exclude(DenyListFacility);
    GrantSet = s.ToHex();
  }
};

TEST_P(UsersWindowRightsTest, WithoutFacilitySevenTheWindowDoesNotOpen) {
  if (!isHttp()) {
    EXPECT_TRUE(open());
    return;
  }
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(open(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
  EXPECT_FALSE(frame);
}

VIVUR_CDSFRAME_ROADS(UsersWindowRightsTest);

// Facility 7 without 8: the window opens, the special denials do not.
class UsersWindowDenyRightTest : public UsersWindowTest {
 protected:
  UsersWindowDenyRightTest() {
    TExtSet s(FacilitySetCount);
    s.Fill();
    s.Exclude(DenyListFacility);
    GrantSet = s.ToHex();
  }
};

TEST_P(UsersWindowDenyRightTest, WithoutFacilityEightTheDenialsDoNotOpen) {
  open();
  ASSERT_TRUE(frame);
  if (!isHttp())
    return;
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(frame->ShowDenyList(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

VIVUR_CDSFRAME_ROADS(UsersWindowDenyRightTest);

}  // namespace
