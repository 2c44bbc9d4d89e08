// The grids beside the centre and goods trees on both backends, in process
// and over vivur-server, through screens derived from their bases: a new
// row's number, roles, name and inherited values; the rights asked at post
// and their order; the tree node that follows each save and delete; the
// centre tree's user and role filters; and a goods item's lists opened
// from an unsaved row.
#include "InvBaseFixture.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvCenterTreeBaseCDSFrame.h"
#include "inventory/base/ui/InvCenterTreeFrame.h"
#include "inventory/base/ui/MatTreeBaseCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "server/AccUserSessions.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// The smallest screen the base accepts: it adds only the answer to GetTreeFrame. The tree is
// borrowed, not owned, so it must outlive the grid, and tree_ is still unset while the base
// constructor runs.
class TTestCentreGrid : public TInvCenterTreeBaseCDSFrame {
 public:
  explicit TTestCentreGrid(TInvCenterTreeFrame* tree) : TInvCenterTreeBaseCDSFrame(nullptr, 0), tree_(tree) {}
  TInvCenterTreeFrame* GetTreeFrame() override { return tree_; }

 private:
  TInvCenterTreeFrame* tree_;
};

// The same arrangement for goods: a borrowed tree handed in by the test and returned through
// GetTreeFrame.
class TTestGoodsGrid : public TMatTreeBaseCDSFrame {
 public:
  explicit TTestGoodsGrid(TMatTreeFrame* tree) : TMatTreeBaseCDSFrame(nullptr, 0), tree_(tree) {}
  TMatTreeFrame* GetTreeFrame() override { return tree_; }

 private:
  TMatTreeFrame* tree_;
};

// Gives the codes of the direct children only, in the tree's order, and an empty list for a node
// without children. The node must not be null, and the cast relies on each child being a
// TItemNode.
QStringList childCodes(TItemNode* node) {
  QStringList out;
  for (int i = 0; i < node->Count(); ++i)
    out << static_cast<TItemNode*>(node->Item(i))->Code;
  return out;
}

// Runs each test with whichever frames it needs. The pointers start null, a test fills in those it
// opens, and TearDown frees just these; a frame made in a local variable must be freed by the test
// itself.
class InvTreeGrids : public InvBaseTest {
 protected:
  // The accounting server's sessions: they load the users' centres too.
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void TearDown() override {
    // The grids come before the trees in this list because each grid keeps a plain pointer to its
    // tree.
    for (TComponent* c : std::initializer_list<TComponent*>{centres, goods, centreTree, goodsTree})
      if (c)
        c->Free();
    // The goods test registers a lambda that refers to one of its local variables. The
    // registration is not part of the fixture, so it is emptied here before a later test could
    // call into a dead stack frame.
    SetMatListOpener(TMatRelListScreen::MinorUnits, {});
    InvBaseTest::TearDown();
  }
  // A centre as the server stores one: its code and level given.
  int centre(QVariant parent, int num, const char* code, int level, int cdc, int roles, const char* name) {
    // The row goes in by plain SQL, past the screens and their rules, so the caller must give a
    // code, level and child digits that agree. A null parent makes a first-level centre.
    conn->execute(QStringLiteral("insert into _InvCenters (ic_ParentKey, ic_Num, ic_Code, ic_Level, ic_CDC, ic_DCC, "
                                 "ic_Roles, ic_Name) values (?, ?, ?, ?, ?, 0, ?, ?)"),
                  {DbValue::fromVariant(parent), DbValue(num), DbValue(QString::fromLatin1(code)), DbValue(level),
                   DbValue(cdc), DbValue(roles), DbValue(QString::fromUtf8(name))});
    // The new key is found again by its code, so a code may be used only once within a test.
    return number(QStringLiteral("select ic_Key from _InvCenters where ic_Code = ?"),
                  {DbValue(QString::fromLatin1(code))});
  }
  // Centres a test needs in the tree from the start must be inserted before this call. The order
  // inside matters too: the tree is loaded before the grid that leans on it, and the fields are
  // requested before ShowGroup brings in the rows.
  void openCentres() {
    centreTree = Create<TInvCenterTreeFrame>(nullptr);
    centreTree->LoadTree(-1);
    centres = Create<TTestCentreGrid>(centreTree);
    for (QString f : {"ic_Key", "ic_ParentKey", "ic_Num", "ic_Code", "ic_Level", "ic_CDC", "ic_DCC", "ic_Name",
                      "ic_Roles", "ic_SalesDebSide"})
      centres->DynCDS->GetDataSetDef(nullptr)->UseField(f, nullptr, QString());
    centres->ShowGroup(centreTree->RootNode());
  }
  // Moves the tree's selection as a side effect. Whether the code was found is not checked here.
  TItemNode* centreNode(const char* code) {
    centreTree->JumpToCode(QString::fromLatin1(code), false);
    return centreTree->SelectedNode();
  }

  TInvCenterTreeFrame* centreTree = nullptr;
  TTestCentreGrid* centres = nullptr;
  TMatTreeFrame* goodsTree = nullptr;
  TTestGoodsGrid* goods = nullptr;
};

TEST_P(InvTreeGrids, ANewCentreTakesItsGroupsNumberRolesAndName) {
  const int group = centre(QVariant(), 1, "01", 1, 1, 5, "انبار");
  centre(group, 9, "019", 2, 0, 5, "نهم");
  openCentres();
  TOrvaCDS& ds = *centres->DynCDS;
  // At the root: the next number, consumption and supply, no prefix.
  ds.Append();
  // Group 01 holds number 1 at the root, so the next is 1 + 1 = 2.
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("ic_Num")), 2);
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("ic_Roles")), InvCenterRootRoles);
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("ic_Name")), QString());
  // The values filled in for a new row do not count as the user's changes.
  EXPECT_FALSE(ds.Modified());
  ds.Cancel();
  // Under a group of one digit that has child 9: no number is left.
  centres->ShowGroup(centreNode("01"));
  ds.Append();
  // Numbers 1 to 8 are free but are not offered: the next number follows the highest, and 9 + 1 =
  // 10 does not fit the group's single digit (ic_CDC 1). The field is left null instead.
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("ic_Num"))->IsNull());
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("ic_Roles")), 5);
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("ic_Name")), u8("انبار - "));
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("ic_ParentKey")), group);
  ds.Cancel();
  // The group gone meanwhile: the insert is cancelled with its message.
  conn->execute(QStringLiteral("delete from _InvCenters where ic_ParentKey = ?"), {DbValue(group)});
  // The child was deleted first, so at no moment does a row point to a missing parent.
  conn->execute(QStringLiteral("delete from _InvCenters where ic_Key = ?"), {DbValue(group)});
  QString refused;
  try {
    ds.Append();
  } catch (const Exception& e) {
    refused = e.message();
  }
  // The row is already gone from the database, so the code 01 in the message can only come from
  // what the client still holds of the group.
  EXPECT_EQ(refused, u8("مركز سرگروه (كد 01) يافت نشد. احتمالا توسط كاربر ديگري حذف شده است."));
  // The failed insert must not leave the grid stuck on a half-made row.
  EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
}

TEST_P(InvTreeGrids, TheCentreTreeFollowsEachSaveAndARenameNeedsItsFacilityAtPost) {
  // The rows name no centre, as none exists yet; the filter test below writes rows with a centre
  // key instead.
  conn->execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum) select u_Num from _Users where u_IsGroup = 0"));
  // The rights were changed by plain SQL, so the version is raised before the refresh to give it a
  // change to notice.
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  openCentres();
  TOrvaCDS& ds = *centres->DynCDS;
  ds.Append();
  ds.FieldByName(QStringLiteral("ic_Name"))->SetAsString(u8("مركز"));
  ds.Post();
  ASSERT_EQ(number(QStringLiteral("select count(*) from _InvCenters")), 1);
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("ic_Code")), QStringLiteral("01")) << "the server's code read back";
  // LoadTree is not called again after the post, so the node must have come from the save itself.
  EXPECT_EQ(childCodes(centreTree->RootNode()), QStringList{QStringLiteral("01")});
  EXPECT_EQ(static_cast<TItemNode*>(centreTree->RootNode()->Item(0))->Name, u8("مركز"));
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  centres->SetBounds(0, 0, 640, 300);
  SaveScreenshot(centres, dir + QStringLiteral("/InvCenterTreeGrid.png"));
  SaveScreenshot(centreTree, dir + QStringLiteral("/InvCenterTree.png"));

  // Without 448 the edit starts; the post is refused.
  withoutFacilities({448});
  ds.Edit();
  ds.FieldByName(QStringLiteral("ic_Name"))->SetAsString(u8("نام تازه"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // EAbort is the silent exception: the user has already been told by the message answered
    // above, and the exception only stops the post.
    EXPECT_THROW(ds.Post(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{app->GetNoRightText(448)});
  }
  // A refused post leaves the row in edit with the new name, so the edit is dropped before the
  // stored name is checked.
  ds.Cancel();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters where ic_Name = ?"), {DbValue(u8("مركز"))}), 1);
  withoutFacilities({});

  // The centre's dialog: insert and delete with full use only; a Cancel
  // drops the dialog's edit.
  for (int level : {3, 2}) {
    setInventoryLevel(level);
    // A screen makes its dialog before its grid reads.
    auto* grid = Create<TTestCentreGrid>(centreTree);
    grid->DynCDS->Close();
    auto* dlg = Create<TInvCenterTreeDlgFrame>(grid);
    EXPECT_EQ(dlg->btn_Insert->Enabled(), level == 3) << level;
    EXPECT_EQ(dlg->btn_Delete->Enabled(), level == 3) << level;
    EXPECT_EQ(grid->DynCDS->ReadOnly, level != 3) << level;
    // The dialog was made on this grid, so it is freed first. Both are local to the loop and
    // unknown to TearDown.
    dlg->Free();
    grid->Free();
  }
  // The loop ends at level 2, so full use is restored for the delete that follows.
  setInventoryLevel(3);

  // A delete asks, and the node goes.
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ds.Delete();
    EXPECT_EQ(steps.Messages, QStringList{u8(SInvCenterDeleteConfirm)});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters")), 0);
  EXPECT_TRUE(childCodes(centreTree->RootNode()).isEmpty());
}

TEST_P(InvTreeGrids, TheCentreTreeKeepsToTheUsersCentresAndToARole) {
  // The codes follow the child digits: 01 gives two digits to its children (0101), and 0101 gives
  // one (01011). Roles are a bit set, so the holder's 4 is 1 << 2, role 2, while the other leaf's
  // 1 is 1 << 0, role 0.
  const int a = centre(QVariant(), 1, "01", 1, 2, 0, "a");
  const int a1 = centre(a, 1, "0101", 2, 1, 0, "a1");
  centre(a1, 1, "01011", 3, 0, 4, "holder");
  const int b = centre(QVariant(), 2, "02", 1, 2, 0, "b");
  const int b1 = centre(b, 1, "0201", 2, 1, 0, "b1");
  centre(b1, 1, "02011", 3, 0, 1, "other");
  centreTree = Create<TInvCenterTreeFrame>(nullptr);
  // Role 2 lies deeper under 01 only.
  centreTree->SetFilter(false, 2);
  // The code given is that of the group directly above the holder, not the holder's own 01011.
  EXPECT_EQ(centreTree->RoleGroupCodes(), QStringList{QStringLiteral("0101")});
  EXPECT_EQ(childCodes(centreTree->RootNode()), QStringList{QStringLiteral("01")});
  // A restricted user without allowed centres sees none; with 02 allowed,
  // 02 alone.
  const struct {
    std::vector<int> allowed;
    // The expected codes are first-level ones. Allowing only b1, code 0201, still shows 02,
    // because its parent is needed to reach it.
    QStringList codes;
  } users[] = {{{}, {}}, {{b1}, {"02"}}, {{a, b}, {"01", "02"}}};
  for (const auto& u : users) {
    // Each case starts from no rows, so the centres allowed in one do not add to the next; an
    // empty list therefore leaves the user without a row.
    conn->execute(QStringLiteral("delete from _UserInvCenter"));
    for (int k : u.allowed)
      conn->execute(
          QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey) select u_Num, ? from _Users "
                         "where u_IsGroup = 0"),
          {DbValue(k)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
    // Role 2 from the first filter would hide 02, so -1 lifts the role condition and leaves the
    // user's centres as the only limit.
    centreTree->SetFilter(true, -1);
    EXPECT_EQ(childCodes(centreTree->RootNode()), u.codes) << u.allowed.size();
  }
}

TEST_P(InvTreeGrids, AGoodsItemInheritsItsGroupAndItsPatternsAreAskedFirst) {
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (901, 'kg')"));
  const int unit = number(QStringLiteral("select ut_Num from _Units where ut_Code = 901"));
  conn->execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p'), (2, 'q')"));
  const int pat = number(QStringLiteral("select mfp_Key from _MatFinPats where mfp_Code = 1"));
  const int other = number(QStringLiteral("select mfp_Key from _MatFinPats where mfp_Code = 2"));
  // The two groups differ on purpose: 01 has a pattern and is a batch-based service, while 02 has
  // a null pattern and both flags 0. They share the unit, so only the pattern tells them apart in
  // the loop below.
  conn->execute(QStringLiteral("insert into _Mats (mat_Num, mat_Code, mat_Level, mat_CDC, mat_Name, mat_Unit, "
                               "mat_FinPatKey, mat_IsService, mat_BatchBased) values (1, '01', 1, 3, ?, ?, ?, 1, 1), "
                               "(2, '02', 1, 3, 'plain', ?, null, 0, 0)"),
                {DbValue(u8("كالا")), DbValue(unit), DbValue(pat), DbValue(unit)});
  goodsTree = Create<TMatTreeFrame>(nullptr);
  goodsTree->LoadTree(-1);
  goods = Create<TTestGoodsGrid>(goodsTree);
  for (QString f :
       {"mat_Key", "mat_ParentKey", "mat_Num", "mat_Code", "mat_Level", "mat_CDC", "mat_DCC", "mat_Name", "mat_Unit",
        "mat_FinPatKey", "mat_SalesFinPatKey", "mat_SalesDetKey", "mat_BatchBased", "mat_IsService", "mat_IsSellable"})
    goods->DynCDS->GetDataSetDef(nullptr)->UseField(f, nullptr, QString());
  TOrvaCDS& ds = *goods->DynCDS;
  // Under each group: its pattern, or none.
  const struct {
    const char* code;
    QVariant pattern;
  } groups[] = {{"01", pat}, {"02", QVariant()}};
  for (const auto& g : groups) {
    goodsTree->JumpToCode(QString::fromLatin1(g.code), false);
    goods->ShowGroup(goodsTree->SelectedNode());
    ds.Append();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("mat_FinPatKey"))->IsNull(), g.pattern.isNull()) << g.code;
    if (!g.pattern.isNull()) {
      EXPECT_EQ(ds.GetFieldInt(QStringLiteral("mat_FinPatKey")), g.pattern.toInt());
    }
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("mat_Unit")), unit) << g.code;
    // Neither group has a child, and each new row is cancelled, so the number is 1 both times.
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("mat_Num")), 1) << g.code;
    ds.Cancel();
  }
  EXPECT_EQ(goods->Group.Code, QStringLiteral("02"));
  // A first-level item: kind not set, neither sellable nor batch based.
  goods->ShowGroup(goodsTree->RootNode());
  ds.Append();
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("mat_IsService")), 0);
  EXPECT_FALSE(ds.GetFieldBool(QStringLiteral("mat_IsSellable")));
  EXPECT_FALSE(ds.GetFieldBool(QStringLiteral("mat_BatchBased")));
  // Groups 01 and 02 hold numbers 1 and 2 at the first level, so the next is 3.
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("mat_Num")), 3);
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("mat_ParentKey"))->IsNull());
  ds.Cancel();

  // Ctrl+U on the unsaved item under 01: asked, saved, then its minor units.
  goodsTree->JumpToCode(QStringLiteral("01"), false);
  goods->ShowGroup(goodsTree->SelectedNode());
  // Stays 0 if the opener is not called, which no stored item's key can match, as the key is
  // asserted to be above 0.
  int opened = 0;
  SetMatListOpener(TMatRelListScreen::MinorUnits, [&](int key) { opened = key; });
  ds.Append();
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    quint16 key = 'U';
    goods->FrameKeyDown(key, 1u << ssCtrl);
    EXPECT_EQ(steps.Messages, QStringList{u8(SMatMinorUnitsPostsNewMat)});
  }
  // The groups have no parent, so the one row with a parent is the item saved by the key press.
  const int item = number(QStringLiteral("select mat_Key from _Mats where mat_ParentKey is not null"));
  ASSERT_GT(item, 0);
  EXPECT_EQ(opened, item);
  // Both flags are packed into one number: 1 * 10 + 1 = 11 means that service and batch based were
  // both inherited from 01.
  EXPECT_EQ(number(QStringLiteral("select mat_IsService * 10 + mat_BatchBased from _Mats where mat_Key = ?"),
                   {DbValue(item)}),
            11);

  // Renamed with another pattern by a user lacking 841 and 439: only 841.
  withoutFacilities({841, 439});
  ASSERT_TRUE(goods->LocateKey(item));
  ds.Edit();
  ds.FieldByName(QStringLiteral("mat_Name"))->SetAsString(QStringLiteral("x"));
  ds.FieldByName(QStringLiteral("mat_FinPatKey"))->SetAsInteger(other);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(ds.Post(), EAbort);
    // Both rights are missing and both fields changed, yet the list holds one message: the check
    // stops at the first refusal, so 439 is not asked.
    EXPECT_EQ(steps.Messages, QStringList{app->GetNoRightText(841)});
  }
  ds.Cancel();
  EXPECT_EQ(number(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(item)}), pat);
  // Without a unit the post is refused with its message.
  withoutFacilities({});
  ds.Edit();
  ds.FieldByName(QStringLiteral("mat_Unit"))->Clear();
  QString refused;
  try {
    ds.Post();
  } catch (const Exception& e) {
    refused = e.message();
  }
  // This refusal arrives as an exception with its own text, not as a message box, so no ModalSteps
  // is set up for it.
  EXPECT_EQ(refused, u8(SMatUnitNotSet));
  ds.Cancel();
}

// A TEST_P body runs only once its suite is given parameters, so this line must stay with the
// fixture for the tests above to run.
VIVUR_ACC_ROADS(InvTreeGrids);

}  // namespace
