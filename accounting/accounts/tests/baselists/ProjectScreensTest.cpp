// The projects tree screen and the single-project window: where a new
// project may be made and what it starts with, the tree's buttons on
// groups, the tree following a saved project, and the supplementary
// information of a project that has none.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/DetTreeFrame.h"
#include "accounting/accounts/ui/ProjectTreeCDSFrame.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"

namespace {

// Drives the projects tree screen and the single-project window over a small set of details: one
// project group with two projects. SetUp writes these rows before a test opens a window, and the
// tests then move through the tree, insert, save and delete through the screen's dataset and
// compare with the tables. Group selection has two stages: a jump only selects the node in the
// tree, while ShowGroup makes it the group of the list. The tree screen is kept in screen for
// TearDown; the single-project windows are freed by their own test.
QString fa(const char* s) { return QString::fromUtf8(s); }

class ProjectScreens : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    // Two digits for the children allow numbers up to 99. With 97 as the highest, the next
    // proposal is 98 and the limit is just one step further.
    group = detail({{"det_num", 40}, {"det_name", "projects"}, {"det_childrendigitcount", 2}, {"det_kind", 4}});
    detail({{"det_parentkey", group}, {"det_num", 1}, {"det_name", "first"}, {"det_kind", 4}});
    detail({{"det_parentkey", group}, {"det_num", 97}, {"det_name", "last"}, {"det_kind", 4}});
  }
  void TearDown() override {
    if (screen)
      screen->Free();
    screen = nullptr;
    AccountsTest::TearDown();
  }
  // Has a side effect its callers rely on: the group becomes the selected node of the tree, and
  // the list's own group is not changed by it.
  TItemNode* groupNode() {
    TreeJump();
    return screen->TreeFrame->SelectedNode();
  }
  // The tree finds nodes by code, while the tests hold the key, so the code is looked up in the
  // database first.
  void TreeJump() {
    screen->TreeFrame->JumpToCode(
        text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(group)}), false);
  }
  int group = 0;
  TProjectTreeCDSFrame* screen = nullptr;
};

}  // namespace

TEST_P(ProjectScreens, NewProjectsAreMadeUnderAGroupWithTheNextNumber) {
  screen = ShowProjectTree(nullptr);
  TDynamicCDS& ds = *screen->DynCDS;
  // At the root nothing is inserted.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The refusal shows its message and then aborts, which leaves the dataset browsing with no
    // half-made row.
    EXPECT_THROW(ds.Append(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{fa(SNoProjectAtRoot)});
  }
  EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);

  screen->ShowGroup(groupNode());
  ASSERT_EQ(screen->Group.Key, group);
  EXPECT_EQ(ds.RecordCount(), 2);
  ds.Append();
  // One above the highest number, 97 + 1 = 98; the free numbers from 2 to 96 are not filled.
  EXPECT_EQ(ds.FieldByName(QStringLiteral("det_Num"))->AsInteger(), 98);
  // The name starts with the group's name and a dash, for the user to complete.
  EXPECT_EQ(ds.FieldByName(QStringLiteral("det_Name"))->AsString(), QStringLiteral("projects - "));
  EXPECT_FALSE(ds.Modified()) << "an untouched new project asks nothing";
  ds.FieldByName(QStringLiteral("det_Name"))->SetAsString(QStringLiteral("projects - bridge"));
  ds.FieldByName(QStringLiteral("prj_Subject"))->SetAsString(QStringLiteral("a bridge"));
  ds.Post();
  // The key is read back by name from _Dets, so the checks that follow rest on stored rows and not
  // on the dataset.
  const int key =
      number(QStringLiteral("select det_Key from _Dets where det_Name = 'projects - bridge' and det_Kind = 4"));
  ASSERT_GT(key, 0);
  EXPECT_EQ(text(QStringLiteral("select prj_Subject from _Projects where prj_DetKey = ?"), {DbValue(key)}),
            QStringLiteral("a bridge"));
  EXPECT_TRUE(allCodes(screen->TreeFrame).contains(ds.FieldByName(QStringLiteral("det_Code"))->AsString()))
      << "the tree shows the saved project";

  // The proposal stops at the group's digits.
  detail({{"det_parentkey", group}, {"det_num", 99}, {"det_name", "full"}, {"det_kind", 4}});
  // After 99 comes 100, which needs three digits where the group allows two, so -1 says there is
  // no number left. The row with 99 was added behind the screen, whose own list ends at 98.
  EXPECT_EQ(screen->ProposeDetNum(), -1);
  SaveScreenshot(screen,
                 qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/ProjectTree.png"));
}

TEST_P(ProjectScreens, TheTreesEditAndDeleteLeaveGroupsToTheDetailTree) {
  screen = ShowProjectTree(nullptr);
  // Pointers to members let one loop press either button of the tree frame.
  const struct {
    TToolButton* TDetTreeFrame::*button;
    const char* message;
  } cases[] = {{&TDetTreeFrame::btn_Edit, SProjectGroupNoEdit}, {&TDetTreeFrame::btn_Delete, SProjectGroupNoDelete}};
  for (const auto& c : cases) {
    // The group is selected anew for each button, since the buttons act on the selected node.
    TItemNode* node = groupNode();
    ASSERT_TRUE(node);
    ModalSteps steps;
    steps.Answer(mrOk);
    (screen->TreeFrame->*c.button)->Click();
    EXPECT_EQ(steps.Messages, QStringList{fa(c.message)});
    EXPECT_EQ(screen->Group.Key, -1) << "the list stays at the root";
  }
  // The root: nothing at all.
  screen->TreeFrame->trv_Main->SetSelected(screen->TreeFrame->RootNode());
  {
    // No answer is scripted here, because at the root the button must open no message at all.
    ModalSteps none;
    screen->TreeFrame->btn_Edit->Click();
    EXPECT_TRUE(none.Messages.isEmpty());
  }
  // Deleting a project asks first and takes its detail along.
  const int bridge = number(QStringLiteral("select det_Key from _Dets where det_Name = 'last'"));
  screen->ShowGroup(groupNode());
  // Asserted, because Delete takes the current row and would otherwise remove the wrong project.
  ASSERT_TRUE(screen->LocateDet(bridge));
  ModalSteps yes;
  yes.Answer(mrYes);
  screen->DynCDS->Delete();
  EXPECT_EQ(yes.Messages, QStringList{fa(SProjectDeleteConfirm)});
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Dets where det_Key = ?"), {DbValue(bridge)}), 0);
}

TEST_P(ProjectScreens, AProjectWithoutSupplementaryInformation) {
  // This project was written as a plain detail by SetUp, so it has no row in _Projects.
  const int first = number(QStringLiteral("select det_Key from _Dets where det_Name = 'first'"));
  // Editable: a new row carrying the project's detail, untouched.
  {
    auto* single = Create<TSingleProjectCDSFrame>(nullptr, first);
    single->OpenData();
    TDynamicCDS& ds = *single->DynCDS;
    // With nothing to show, the window starts a row instead of staying empty, and fills the name
    // and code from the detail.
    EXPECT_EQ(ds.State(), TDataSetState::dsInsert);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("prj_DetKey"))->AsInteger(), first);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("det_Name"))->AsString(), QStringLiteral("first"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("det_Code"))->AsString(),
              text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(first)}));
    EXPECT_FALSE(ds.Modified());
    single->Free();
  }
  // Read-only without full use of a voucher-making software kind.
  conn->execute(QStringLiteral("update _Users set u_SWCtrl0 = 2, u_SWCtrl4 = 2"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  auto* single = Create<TSingleProjectCDSFrame>(nullptr, first);
  try {
    single->OpenData();
    // Without this line a window that opened would pass unnoticed. The try block is used because
    // the message is compared too.
    ADD_FAILURE() << "opened";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), fa(SProjectNoAddedInf));
  }
  // OpenData threw, but the window had already been created and still has to be freed.
  single->Free();
}

VIVUR_ACC_ROADS(ProjectScreens);
