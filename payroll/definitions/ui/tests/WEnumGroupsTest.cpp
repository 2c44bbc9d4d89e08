// The enumerations' definitions and the list of their groups, on both
// backends, in process and over vivur-server: the lookups and the groups in
// memory, the list read-only until its edit mode, the refusals of that mode
// (no editing facility, another client holding the groups), a new group's
// code, locating a code by dropping digits, and a picture in edit mode.
#include "admin/ShippedDefinitions.h"
#include "client/tests/AccAppServerFixture.h"
#include "client/ui/ActMngr.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/WEnumGroupsCDSFrame.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString egFa(const char* s) { return QString::fromUtf8(s); }

class WEnumGroupsTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    // The modules are made once for the program: the event kinds' too.
    RegisterWPrgsDDModules();
    RegisterWEnumsDDModules();
    CreateDDModules(nullptr);
    // Made already by another suite before this one registered.
    if (!WEnumsDD_DM)
      Create<TWEnumsDD_DM>(nullptr);
  }
  void SetUp() override {
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsSWFullUse(4));
    ASSERT_NE(WEnumsDD_DM, nullptr);
  }
  // The payroll definitions answer 261 themselves: the edit mode takes the
  // server's lock, which the row rules of the groups ask for.
  bool recordsLaterRequest(int reqNo) const override { return reqNo != PayrollExclusiveReqNo; }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (WEnumsDD_DM)
      WEnumsDD_DM->ClearEnumGroups();
    TActMngr::ClearFieldDefsInEdit(~0);
    AccAppServerTest::TearDown();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  int group(int code, const char* name, bool lookup = false) {
    conn->execute(
        QStringLiteral("insert into _WEnumGroups (eg_Code, eg_Name, eg_OName, eg_HasLookup) values (?, ?, ?, ?)"),
        {DbValue(code), DbValue(egFa(name)), DbValue(QStringLiteral("o%1").arg(code)), DbValue(lookup ? 1 : 0)});
    return number(QStringLiteral("select eg_Key from _WEnumGroups where eg_Code = ?"), {DbValue(code)});
  }
  int member(int groupKey, int code, const char* name) {
    conn->execute(QStringLiteral("insert into _WEnums (en_GroupKey, en_Code, en_Name) values (?, ?, ?)"),
                  {DbValue(groupKey), DbValue(code), DbValue(egFa(name))});
    return number(QStringLiteral("select en_Key from _WEnums where en_GroupKey = ? and en_Code = ?"),
                  {DbValue(groupKey), DbValue(code)});
  }
  TWEnumGroupsCDSFrame* list(bool chooser = false) {
    auto* f = Create<TWEnumGroupsCDSFrame>(chooser);
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // F9 on the list; the messages it showed.
  static QStringList pressF9(TWEnumGroupsCDSFrame* f) {
    ModalSteps steps;
    quint16 key = 120;
    f->FrameKeyDown(key, 0);
    return steps.Messages;
  }
  std::vector<TChildFrame*> frames;
};

TEST_P(WEnumGroupsTest, TheLookupsAnswerFromTheServerAndTheCache) {
  const int grades = group(3, "رتبه");
  const int posts = group(7, "پست", true);
  const int senior = member(posts, 51, "ارشد");
  TWEnumsDD_DM& dm = WEnumsDD();
  int key = -1;
  EXPECT_TRUE(dm.GroupKeyByCode(7, key));
  EXPECT_EQ(key, posts);
  EXPECT_FALSE(dm.GroupKeyByCode(8, key));
  EXPECT_TRUE(dm.EnumKeyByCode(posts, 51, key));
  EXPECT_EQ(key, senior);
  EXPECT_FALSE(dm.EnumKeyByCode(grades, 51, key));
  EXPECT_EQ(dm.GetEnumCode(senior), 51);
  EXPECT_EQ(dm.GetEnumCode(senior + 100), 0);
  // The cache was read at login, before these groups.
  EXPECT_EQ(dm.CachedGroupKeyByCode(7), 0);
  dm.RefreshGroupsCache();
  EXPECT_EQ(dm.CachedGroupKeyByCode(0), 0);
  EXPECT_EQ(dm.CachedGroupKeyByCode(7), posts);
  EXPECT_EQ(dm.CachedGroupKeyByCode(9), 0);
  EXPECT_EQ(dm.GetGroupCaption(grades), QStringLiteral("(3) ") + egFa("رتبه"));
  EXPECT_EQ(dm.GetGroupCaption(0), QString());
  EXPECT_EQ(dm.GetGroupCode(posts), QStringLiteral("7"));
  EXPECT_EQ(dm.GetGroupOName(posts), QStringLiteral("o7"));
  // The list by code and by key; a key of no group selects the first.
  TStrings items;
  EXPECT_EQ(dm.FillGroupList(&items, true, 7), 1);
  EXPECT_EQ(items.Count(), 2);
  EXPECT_EQ(items.Strings(1), QStringLiteral("(7) ") + egFa("پست"));
  EXPECT_EQ(intptr_t(items.Objects(1)), 7);
  EXPECT_EQ(dm.FillGroupList(&items, false, posts), 1);
  EXPECT_EQ(intptr_t(items.Objects(0)), grades);
  auto* combo = Create<TComboBox>(nullptr);
  dm.FillGroupCombo(combo, 999999);
  EXPECT_EQ(combo->ItemIndex(), 0);
  combo->Free();
  // An empty code is no group, and nothing is asked.
  {
    ModalSteps steps;
    int code = 0;
    key = -1;
    EXPECT_TRUE(dm.ResolveGroupCode(code, key));
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(steps.Messages.isEmpty());
  }
  // An unknown code asks; No gives up silently.
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    int code = 5;
    EXPECT_FALSE(dm.ResolveGroupCode(code, key));
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], FormatV(egFa(SWEnumGroupNotExistsAsk), 5));
  }
  // A new group shows in the cache once it is refreshed.
  const int ranks = group(9, "درجه");
  EXPECT_EQ(dm.CachedGroupKeyByCode(9), 0);
  dm.RefreshGroupsCache();
  EXPECT_EQ(dm.CachedGroupKeyByCode(9), ranks);
}

TEST_P(WEnumGroupsTest, TheGroupsInMemoryKeepMembersOnlyForNamePicks) {
  const int grades = group(3, "رتبه");
  const int posts = group(7, "پست", true);
  member(posts, 2, "b");
  member(posts, 1, "a");
  TWEnumsDD_DM& dm = WEnumsDD();
  ASSERT_TRUE(dm.LoadEnumGroups());
  ASSERT_EQ(dm.EnumGroups().size(), 2u);
  TWEnumGroup* g = dm.FindEnumGroup(grades);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Code, 3);
  EXPECT_EQ(g->EnumsCDS(), nullptr);
  g = dm.FindEnumGroup(posts);
  ASSERT_NE(g, nullptr);
  TOrvaCDS* ds = g->EnumsCDS();
  ASSERT_NE(ds, nullptr);
  QStringList codes;
  for (ds->First(); !ds->Eof(); ds->Next())
    codes << ds->FieldByName(QStringLiteral("en_Code"))->AsString();
  EXPECT_EQ(codes, (QStringList{"1", "2"}));
  member(posts, 3, "c");
  dm.RefreshGroupEnums(posts);
  EXPECT_EQ(ds->RecordCount(), 3);
  EXPECT_EQ(dm.FindEnumGroup(posts + grades + 1), nullptr);
  dm.ClearEnumGroups();
  EXPECT_TRUE(dm.EnumGroups().empty());
  // Without payroll nothing is read.
  conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 0"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  EXPECT_FALSE(dm.LoadEnumGroups());
  EXPECT_TRUE(dm.EnumGroups().empty());
}

TEST_P(WEnumGroupsTest, TheListEditsOnlyInEditModeAndNumbersNewGroups) {
  TWEnumGroupsCDSFrame* f = list();
  const QString caption = egFa(SWEnumGroupsTitle);
  EXPECT_EQ(f->Caption(), caption);
  EXPECT_TRUE(f->DynCDS->ReadOnly);
  for (TToolButton* b : {f->btn_Insert, f->btn_Delete, f->btn_GridEdit})
    EXPECT_FALSE(b->Enabled());
  EXPECT_TRUE(f->btn_EditMode->Enabled());
  EXPECT_FALSE(f->btn_EditMode->Down());
  EXPECT_EQ(pressF9(f), QStringList());
  ASSERT_TRUE(f->InEditMode());
  EXPECT_FALSE(f->DynCDS->ReadOnly);
  EXPECT_TRUE(f->btn_EditMode->Down());
  EXPECT_TRUE(f->btn_Insert->Enabled());
  EXPECT_TRUE(f->DlgFrame->btn_Insert->Enabled());
  EXPECT_TRUE(f->DlgFrame->btn_EditMode->Down());
  EXPECT_EQ(f->Caption(), caption + egFa(SWEnumGroupsEditSuffix));
  TDynamicCDS& ds = *f->DynCDS;
  // 1 in the empty list, else the highest code + 1, the flag off and the
  // untouched row no change.
  for (int expected : {1, 5}) {
    ds.Insert();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("eg_Code"))->AsInteger(), expected);
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("eg_HasLookup"))->AsBoolean());
    EXPECT_FALSE(ds.Modified());
    ds.Cancel();
    if (expected == 1)
      group(4, "d");
    f->RefreshData(false);
  }
  // A new group is saved under the lock the edit mode took.
  ds.Insert();
  ds.FieldByName(QStringLiteral("eg_Name"))->SetAsString(egFa("رتبه"));
  ds.Post();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WEnumGroups where eg_Code = 5")), 1);
  EXPECT_EQ(WEnumsDD().CachedGroupKeyByCode(5),
            number(QStringLiteral("select eg_Key from _WEnumGroups where eg_Code = 5")));
  EXPECT_EQ(pressF9(f), QStringList());
  EXPECT_FALSE(f->InEditMode());
  EXPECT_TRUE(ds.ReadOnly);
  EXPECT_FALSE(f->btn_Insert->Enabled());
  EXPECT_FALSE(f->btn_EditMode->Down());
  EXPECT_EQ(f->Caption(), caption);
  EXPECT_EQ(WEnumsDD().EnumGroups().size(), 2u);
}

TEST_P(WEnumGroupsTest, ASecondClientIsRefusedWhileTheFirstHoldsTheGroups) {
  TWEnumGroupsCDSFrame* f = list();
  EXPECT_EQ(pressF9(f), QStringList());
  ASSERT_TRUE(f->InEditMode());
  TTestAccApp* other = second();
  const QVariant lockKey(QStringLiteral("0"));
  auto locked = [&] { return sessions->IsActLocked(other->Sid, akEnumGroupsDef, lockKey).Found; };
  EXPECT_TRUE(locked());
  QString computer;
  {
    TSharedData::ReadSection r(*sessions);
    computer = sessions->FindSession(app->Sid)->ComputerName;
  }
  // Refused while the first edits, and after it left too: the first is
  // still at work with payroll. The message names him and his computer.
  for (bool firstEdits : {true, false}) {
    SCOPED_TRACE(firstEdits);
    if (!firstEdits) {
      EXPECT_EQ(pressF9(f), QStringList());
      ASSERT_FALSE(f->InEditMode());
      EXPECT_FALSE(locked());
    }
    TActMngr::TUseApp use(*other);
    TWEnumGroupsCDSFrame* g = list();
    QString shown;
    try {
      g->EnterEditMode();
    } catch (const Exception& e) {
      shown = e.Message;
    }
    EXPECT_TRUE(shown.startsWith(FormatV(egFa(SPayrollBusy), egFa(SEnumGroupsDefOp)))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(FormatV(egFa(SPayrollUserLine), egFa("كاربر اول"), computer))) << shown.toStdString();
    EXPECT_FALSE(g->InEditMode());
    EXPECT_TRUE(g->DynCDS->ReadOnly);
    EXPECT_FALSE(g->btn_EditMode->Down());
    EXPECT_FALSE(g->btn_Insert->Enabled());
  }
  EXPECT_FALSE(locked());
  // The first takes the groups again once he is alone.
  other->LogoutCurrent();
  EXPECT_EQ(pressF9(f), QStringList());
  EXPECT_TRUE(f->InEditMode());
  f->LeaveEditMode();
}

TEST_P(WEnumGroupsTest, EditModeRefusals) {
  group(1, "a");
  // Without any editing facility: the message with the user's lines.
  withoutFacilities({975, 976, 977});
  TWEnumGroupsCDSFrame* f = list();
  try {
    f->EnterEditMode();
    ADD_FAILURE() << "edit mode entered";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, egFa(SWEnumGroupsNoEditRights) + QStringLiteral("\r\r") + app->GetUserText());
  }
  EXPECT_FALSE(f->InEditMode());
  EXPECT_TRUE(f->DynCDS->ReadOnly);
  EXPECT_FALSE(f->btn_EditMode->Down());
  // With edit alone the mode is entered, and insert and delete are refused.
  withoutFacilities({975, 976});
  f->EnterEditMode();
  ASSERT_TRUE(f->InEditMode());
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->DynCDS->Insert(), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->DynCDS->Delete(), EAbort);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WEnumGroups")), 1);
  f->LeaveEditMode();
  withoutFacilities({});
  EXPECT_TRUE(f->DynCDS->ReadOnly);
  EXPECT_FALSE(f->btn_EditMode->Down());
}

TEST_P(WEnumGroupsTest, ACodeIsLocatedByDroppingItsLastDigits) {
  group(12, "a");
  group(123, "b");
  group(5, "c");
  TWEnumGroupsCDSFrame* f = list(true);
  const struct {
    int code;
    bool found;
    int at;  // the code under the cursor after
  } cases[] = {{1234, true, 123}, {125, true, 12}, {59, true, 5}, {7, false, 5}, {0, false, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(f->LocateCode(c.code), c.found) << c.code;
    EXPECT_EQ(f->CurrentCode(), c.at) << c.code;
  }
}

TEST_P(WEnumGroupsTest, ThePrintListsTheGroupsInCodeOrder) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  group(12, "پست");
  group(3, "رتبه");
  TWEnumGroupsCDSFrame* f = list();
  TPrnTemplate* run = f->CreatePrnTemplate();
  f->PreparePrnTemplate(run);
  EXPECT_LT(run->MDNum, 0) << "the preset of the kind";
  TZpdPrintDlg* dlg = f->CreatePrnDlg();
  EXPECT_EQ(dlg->GetText(), egFa(SWEnumGroupsPrintCaption));
  dlg->Free();
  const QString words = wdefstest::PrintToText(run, app, QStringLiteral("wenumgroups.pdf"));
  ASSERT_FALSE(words.isEmpty());
  EXPECT_TRUE(words.contains(wdefstest::Printed(egFa("نام گروه")))) << words.toStdString();
  const qsizetype grades = words.indexOf(wdefstest::Printed(egFa("رتبه"))),
                  posts = words.indexOf(wdefstest::Printed(egFa("پست")));
  ASSERT_GE(grades, 0) << words.toStdString();
  EXPECT_GT(posts, grades) << "code 3 before code 12";
}

TEST_P(WEnumGroupsTest, PictureOfTheListInEditMode) {
  group(1, "رتبه");
  group(2, "پست", true);
  TWEnumGroupsCDSFrame* f = list();
  f->EnterEditMode();
  f->resize(760, 300);
  const QString path = wdefstest::SavePicture(f, QStringLiteral("WEnumGroupsListEdit.png"));
  ASSERT_FALSE(path.isEmpty());
  EXPECT_GT(QFileInfo(path).size(), 1000);
  f->LeaveEditMode();
}

}  // namespace

VIVUR_ACC_ROADS(WEnumGroupsTest);
