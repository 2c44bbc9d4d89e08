// The payroll's determinants on a fresh system, in local mode and over the
// server: after the login the user opens the groups from the main window's
// menu, enters their edit mode with F9, adds a group in its dialog (the
// first numbered 1) and leaves the mode; then opens the members, chooses
// that group in the list's dialog and adds a member to it.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/definitions/ui/WEnumGroupsCDSFrame.h"
#include "payroll/definitions/ui/WEnumsCDSFrame.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace {

class PayrollEnumsRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollEnumsRoadTest, TheGroupsInTheirEditModeAndAGroupsMembers) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString groupName = QString::fromUtf8("رتبه شغلي");
  ROAD_STEP("determinant groups: F9, a new group, F9 again");
  Choose(QStringLiteral("mi_EnumGroups"));
  auto* groups = Screen<TWEnumGroupsCDSFrame>("TWEnumGroupsCDSFrame");
  ASSERT_NE(groups, nullptr) << "the groups did not open";
  EXPECT_FALSE(groups->InEditMode());
  Focus(groups->dbg_List);
  Press(Qt::Key_F9);
  ASSERT_TRUE(groups->InEditMode()) << TakeSaid().join(' ').toStdString();
  const QStringList groupRow = AddByDialog(groups->dbg_List, "eg_Name", groupName);
  ASSERT_FALSE(groupRow.isEmpty()) << "the group typed is not in the list";
  EXPECT_TRUE(groupRow.contains(QStringLiteral("1"))) << groupRow.join(' ').toStdString();
  Focus(groups->dbg_List);
  Press(Qt::Key_F9);
  EXPECT_FALSE(groups->InEditMode());

  ROAD_STEP("determinant members: the group chosen in the dialog, a new member");
  bool asked = false;
  Answer([&](TCustomForm* form) {
    asked = true;
    auto* dlg = dynamic_cast<TWEnumsDlg*>(form);
    ASSERT_NE(dlg, nullptr) << "not the members' dialog";
    // The group as a user picks it, by the arrow keys.
    TComboBox* combo = dlg->ContentFrame->cb_Group;
    const QString wanted = QStringLiteral("(1) ") + groupName;
    Focus(combo);
    for (int i = 0; i <= combo->count() && combo->currentText() != wanted; ++i)
      Press(Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), wanted);
    // Enter presses the dialog's default button, OK.
    Press(Qt::Key_Return);
  });
  Choose(QStringLiteral("mi_Enums"));
  EXPECT_TRUE(asked) << "the members' dialog was not shown";
  auto* members = Screen<TWEnumsCDSFrame>("TWEnumsCDSFrame");
  ASSERT_NE(members, nullptr) << "the members did not open";
  const QStringList memberRow = AddByDialog(members->dbg_List, "en_Name", QString::fromUtf8("كارشناس"));
  ASSERT_FALSE(memberRow.isEmpty()) << "the member typed is not in the list";
  EXPECT_TRUE(memberRow.contains(QStringLiteral("1"))) << memberRow.join(' ').toStdString();
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollEnumsRoadTest);
