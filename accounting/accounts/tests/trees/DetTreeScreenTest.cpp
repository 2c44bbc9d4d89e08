// The detail trees on both backends, in process and over vivur-server:
// images by class, the tree of one class, the lineages of a code list or
// of one code (quotes and wildcards matching only themselves), the rows a
// user's department rights leave, and what a new detail takes from its
// group.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/DetTreeFrame.h"
#include "platform/ui/ExtCtrls.h"

namespace {

// Frames come from make() without an owner, so the fixture keeps them and TearDown frees them
// before the base fixture is torn down.
class DetTreeScreen : public AccountsTest {
 protected:
  template <typename T>
  T* make() {
    T* t = Create<T>(nullptr);
    frames.push_back(t);
    return t;
  }
  void TearDown() override {
    for (TComponent* f : frames)
      f->Free();
    AccountsTest::TearDown();
  }
  std::vector<TComponent*> frames;
};

}  // namespace

TEST_P(DetTreeScreen, ImagesShowTheClassesAndAClassTreeShowsOneClass) {
  // Codes are built from the numbers: class 4 gets top code 14, and with two child digits its
  // child number 1 becomes 1401.
  for (int kind = 0; kind < 8; ++kind) {
    const int top = detail({{"det_num", 10 + kind}, {"det_name", QStringLiteral("کلاس %1").arg(kind)},
                            {"det_childrendigitcount", 2}, {"det_kind", kind}});
    detail({{"det_parentkey", top}, {"det_num", 1}, {"det_name", "leaf"}, {"det_kind", kind}});
    // Class 4 alone gets a second child that can itself take children, so a leaf and a group can
    // be compared under one parent.
    if (kind == 4)
      detail({{"det_parentkey", top}, {"det_num", 2}, {"det_name", "group"}, {"det_kind", kind}, {"det_childrendigitcount", 2}});
  }
  auto* tree = make<TDetTreeFrame>();
  tree->LoadTree(-1);
  TItemNode* root = tree->RootNode();
  ASSERT_EQ(root->Count(), 8);
  EXPECT_EQ(root->ImageIndex(), DetImgRoot);
  // Indexed by class: 1 to 7 show images 3 to 9, while class 0 stands apart with 10.
  const int images[] = {10, 3, 4, 5, 6, 7, 8, 9};
  for (int kind = 0; kind < 8; ++kind)
    EXPECT_EQ(static_cast<TItemNode*>(root->Item(kind))->ImageIndex(), images[kind]) << kind;
  auto* projects = static_cast<TItemNode*>(root->Item(4));
  projects->Expand(false);
  ASSERT_EQ(projects->Count(), 2);
  EXPECT_EQ(static_cast<TItemNode*>(projects->Item(0))->ImageIndex(), DetImgLeaf);
  EXPECT_EQ(static_cast<TItemNode*>(projects->Item(1))->ImageIndex(), DetImgGroup);

  auto* onlyProjects = make<TFilteredDetTreeFrame>();
  onlyProjects->LoadForClass(4, -1);
  EXPECT_EQ(allCodes(onlyProjects), (QStringList{QStringLiteral("14"), QStringLiteral("1401"), QStringLiteral("1402")}));
  EXPECT_EQ(onlyProjects->GetChildCount(-1), 1) << "the other classes are not counted";
  // A detail of another class under a project group (a row no write path
  // makes) stays out of the class tree and its counts.
  conn->execute(QStringLiteral("insert into _Dets (det_ParentKey, det_Num, det_Code, det_Level, det_Name, det_Kind) "
                               "values (?, 3, '1403', 2, 'stray', 1)"),
                {DbValue(projects->ItemKey)});
  // The stray row is already in the table here, so 2 means 1401 and 1402; counting by parent key
  // alone would give 3.
  EXPECT_EQ(onlyProjects->GetChildCount(projects->ItemKey), 2);
  // Loaded again because the frame was filled before the stray row was inserted.
  onlyProjects->LoadForClass(4, -1);
  EXPECT_FALSE(allCodes(onlyProjects).contains(QStringLiteral("1403")));
}

TEST_P(DetTreeScreen, ACodeListShowsTheLineagesOfItsCodesOnly) {
  // Each name repeats the code its row will get, which lets the name searches further down be
  // checked against codes.
  const int one = detail({{"det_num", 1}, {"det_name", "01"}, {"det_childrendigitcount", 2}});
  const int two = detail({{"det_num", 2}, {"det_name", "02"}, {"det_childrendigitcount", 2}});
  detail({{"det_parentkey", one}, {"det_num", 1}, {"det_name", "0101"}});
  const int mid = detail({{"det_parentkey", one}, {"det_num", 2}, {"det_name", "0102"}, {"det_childrendigitcount", 2}});
  detail({{"det_parentkey", one}, {"det_num", 3}, {"det_name", "0103"}});
  detail({{"det_parentkey", mid}, {"det_num", 1}, {"det_name", "010201"}});
  detail({{"det_parentkey", mid}, {"det_num", 2}, {"det_name", "010202"}});
  detail({{"det_parentkey", two}, {"det_num", 1}, {"det_name", "0201"}});
  // A code no write path forms: "_" and "%" must match themselves only.
  conn->execute(QStringLiteral("insert into _Dets (det_ParentKey, det_Num, det_Code, det_Level, det_Name) "
                               "values (?, 9, '01_', 2, 'wild')"),
                {DbValue(one)});
  auto* tree = make<TDetTreeFrame>();
  // A lineage is the code's ancestors, the code itself and its descendants. 0102 brings 01 above
  // it and 010201 and 010202 below it, but not its sibling 0101. 010202 brings 0102 as an ancestor
  // only, so 010201 stays out. "01%" matches no row, yet 01 is still shown as the code above it,
  // while "0'1" has no ancestor here and shows nothing. An empty list means no restriction.
  const struct {
    QStringList codes;
    QStringList shown;
  } cases[] = {
      {{QStringLiteral("0102")},
       {QStringLiteral("01"), QStringLiteral("0102"), QStringLiteral("010201"), QStringLiteral("010202")}},
      {{QStringLiteral("010202"), QStringLiteral("02")},
       {QStringLiteral("01"), QStringLiteral("0102"), QStringLiteral("010202"), QStringLiteral("02"), QStringLiteral("0201")}},
      {{QStringLiteral("01_")}, {QStringLiteral("01"), QStringLiteral("01_")}},
      {{QStringLiteral("01%")}, {QStringLiteral("01")}},
      {{QStringLiteral("0'1")}, {}},
      {{}, {QStringLiteral("01"), QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("010201"),
            QStringLiteral("010202"), QStringLiteral("0103"), QStringLiteral("01_"), QStringLiteral("02"),
            QStringLiteral("0201")}},
  };
  for (const auto& c : cases) {
    // One frame serves all the cases, so each load must replace the rows of the load before.
    tree->LoadWithCodes(-1, c.codes);
    EXPECT_EQ(allCodes(tree), c.shown) << c.codes.join(QLatin1Char(',')).toStdString();
  }
  // The name search keeps to the list as well.
  tree->LoadWithCodes(-1, {QStringLiteral("0102")});
  // 010202 is not in the list itself, but it lies below the listed 0102 and can therefore be
  // found.
  tree->SearchByName(QStringLiteral("010202"), 1, 0, false);
  EXPECT_EQ(tree->SelectedNode()->Code, QStringLiteral("010202"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // 0103 exists in the table but is outside the lineage of 0102, so the search must report it as
    // not found.
    tree->SearchByName(QStringLiteral("0103"), 1, 0, false);
    EXPECT_EQ(steps.Messages, QStringList{QStringLiteral("نام موردنظر (0103) يافت نشد.")});
  }
  // One detail's lineage, without the tree's header.
  auto* single = make<TSingleDetTreeFrame>();
  // The lineage must hold the same four rows that the list frame gave for 0102, with the asked
  // code selected.
  single->ShowLineage(QStringLiteral("0102"));
  EXPECT_FALSE(single->pnl_Top->Visible());
  EXPECT_EQ(single->SelectedNode()->Code, QStringLiteral("0102"));
  EXPECT_EQ(allCodes(single), (QStringList{QStringLiteral("01"), QStringLiteral("0102"), QStringLiteral("010201"),
                                           QStringLiteral("010202")}));
}

// Without 181 and 191 a user sees his own department's details only: no
// department-free one, top-level ones included.
TEST_P(DetTreeScreen, DepartmentRightsDecideTheRowsShown) {
  // Three top-level groups cover the three situations: 10 is department-free, 11 belongs to the
  // user's department and 12 to another one. 1001 and 1101 show that children follow the same
  // rule.
  const int free = detail({{"det_num", 10}, {"det_name", "free"}, {"det_childrendigitcount", 2}});
  detail({{"det_parentkey", free}, {"det_num", 1}, {"det_name", "free child"}});
  const int mine = detail({{"det_num", 11}, {"det_name", "mine"}, {"det_childrendigitcount", 2}, {"det_deptfree", 0},
                           {"det_dept", kUserDept}});
  detail({{"det_parentkey", mine}, {"det_num", 1}, {"det_name", "my child"}, {"det_deptfree", 0}, {"det_dept", kUserDept}});
  detail({{"det_num", 12}, {"det_name", "theirs"}, {"det_deptfree", 0}, {"det_dept", kUserDept + 1}});
  // Lacking 181 hides the department-free rows 10 and 1001; lacking 191 hides 12, the other
  // department's row. A department filter with full rights keeps that department's rows and the
  // department-free ones, so 11 and 1101 drop out.
  const struct {
    std::initializer_list<int> without;
    int filter;
    QStringList shown;
  } cases[] = {
      {{}, -1, {QStringLiteral("10"), QStringLiteral("1001"), QStringLiteral("11"), QStringLiteral("1101"), QStringLiteral("12")}},
      {{181, 191}, -1, {QStringLiteral("11"), QStringLiteral("1101")}},
      {{181}, -1, {QStringLiteral("11"), QStringLiteral("1101"), QStringLiteral("12")}},
      {{191}, -1, {QStringLiteral("10"), QStringLiteral("1001"), QStringLiteral("11"), QStringLiteral("1101")}},
      {{}, kUserDept + 1, {QStringLiteral("10"), QStringLiteral("1001"), QStringLiteral("12")}},
  };
  for (const auto& c : cases) {
    // Rights are set before the frame is made, so its creation and its load both run under them.
    // Each call replaces the set withheld before: the last case sees 12 again after the one
    // without 191.
    withoutFacilities(c.without);
    auto* tree = make<TDetTreeFrame>();
    tree->LoadTree(c.filter);
    EXPECT_EQ(allCodes(tree), c.shown) << c.filter;
  }
  // What a new detail takes from its group.
  auto* tree = make<TDetTreeFrame>();
  // The new detail inherits the group's department and starts its name with the group's name
  // followed by " - ".
  const TDetParentInf ofMine = tree->ReadParentInf(mine);
  EXPECT_FALSE(ofMine.DeptFree);
  EXPECT_EQ(ofMine.Dept, kUserDept);
  EXPECT_EQ(ofMine.NamePrefix, QStringLiteral("mine - "));
  // A key that has no row gives the neutral answer: department-free, department -1 and no name
  // prefix.
  const TDetParentInf gone = tree->ReadParentInf(999999);
  EXPECT_TRUE(gone.DeptFree);
  EXPECT_EQ(gone.Dept, -1);
  EXPECT_TRUE(gone.NamePrefix.isEmpty());
}

// The tree refuses to open without facility 171.
TEST_P(DetTreeScreen, TheTreeNeedsItsFacility) {
  withoutFacilities({171});
  ModalSteps steps;
  steps.Answer(mrOk);
  // The refusal comes while the frame is being created, before any load: one message is shown,
  // then EAbort is raised.
  EXPECT_THROW(Create<TDetTreeFrame>(nullptr), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

// Instantiates the suite; TEST_P bodies need parameters before they can run.
VIVUR_ACC_ROADS(DetTreeScreen);
