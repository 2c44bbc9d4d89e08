// The organisation units on a fresh system, in local mode and over the
// server: after the login the user opens the unit tree from the main
// window's menu and adds a first-level unit in its record dialog; the list
// shows it with the code the server gave it, and the tree beside the list
// holds it.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "platform/ui/ComCtrls.h"

namespace {

class PayrollOrgUnitsRoadTest : public road::TRoadBothWaysTest {};

TEST_P(PayrollOrgUnitsRoadTest, TheUnitTreeTakesAFirstUnit) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString name = QString::fromUtf8("اداره مركزي");
  ROAD_STEP("unit tree: a first-level unit through its dialog");
  Choose(QStringLiteral("mi_WOrgUnitTree"));
  auto* tree = Screen<TWOrgUnitTreeCDSFrame>("TWOrgUnitTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the unit tree did not open";
  EXPECT_EQ(GridTitles(tree->dbg_OrgUnits).value(2), QString::fromUtf8("نام واحد سازماني"));
  const QStringList row = AddByDialog(tree->dbg_OrgUnits, "ou_Name", name);
  ASSERT_FALSE(row.isEmpty()) << "the unit typed is not in the list";
  // The first level has two digits on a fresh system.
  EXPECT_TRUE(row.contains(QStringLiteral("01"))) << row.join(' ').toStdString();
  TItemNode* root = tree->TreeFrame->RootNode();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->Count(), 1);
  EXPECT_EQ(static_cast<TItemNode*>(root->Item(0))->Code, QStringLiteral("01"));
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(PayrollOrgUnitsRoadTest);
