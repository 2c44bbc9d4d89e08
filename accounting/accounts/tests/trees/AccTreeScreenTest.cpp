// The account tree beside the list of one group's accounts, on both
// backends, in process and over vivur-server: accounts added through the
// list get their codes from the server and show in the tree; the digit
// count of a group re-forms the codes below it; the list's checks, rights
// and proposals; the tree's images, department rows and branches; the
// server's own refusal when the client's checks are bypassed.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/AccTreeBaseCDSFrame.h"
#include "accounting/accounts/ui/AccTreeDD_DM.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "client/AccRequestEval.h"
#include "client/ui/ATTagsDef.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ToolBar.h"

namespace {

class TTestAccList : public TAccTreeBaseCDSFrame {
 public:
  explicit TTestAccList(TAccTreeFrame* tree) : TAccTreeBaseCDSFrame(nullptr, 0), tree_(tree) {}
  TAccTreeFrame* GetTreeFrame() override { return tree_; }

 private:
  TAccTreeFrame* tree_;
};

class AccTreeScreen : public AccountsTest {
 protected:
  void TearDown() override {
    if (list)
      list->Free();
    if (tree)
      tree->Free();
    list = nullptr;
    tree = nullptr;
    AccountsTest::TearDown();
  }
  // The tree loaded and the list showing the root's accounts, with the
  // fields an editing screen adds to the grid's.
  void open(int dept = -1, const QStringList& extraFields = {}) {
    tree = Create<TAccTreeFrame>(nullptr);
    tree->LoadTree(dept);
    list = Create<TTestAccList>(tree);
    for (QString name : extraFields)
      list->DynCDS->GetDataSetDef(nullptr)->UseField(name, nullptr, QString());
    list->ShowGroup(tree->RootNode());
  }
  // Jumps to the code in the tree and shows its children in the list.
  TItemNode* showGroup(const QString& code) {
    tree->JumpToCode(code, false);
    TItemNode* node = tree->SelectedNode();
    EXPECT_EQ(node->Code, code);
    list->ShowGroup(node);
    return node;
  }
  void addAccount(int num, const QString& name) {
    TOrvaCDS& ds = *list->DynCDS;
    ds.Insert();
    ds.FieldByName(QStringLiteral("acc_Num"))->SetAsInteger(num);
    ds.FieldByName(QStringLiteral("acc_Name"))->SetAsString(name);
    ds.Post();
  }
  static QStringList childCodes(TItemNode* node) {
    QStringList codes;
    for (int i = 0; i < node->Count(); ++i)
      codes << static_cast<TItemNode*>(node->Item(i))->Code;
    return codes;
  }
  QStringList codes() { return column(QStringLiteral("select acc_Code from _Accs order by acc_Code")); }

  TAccTreeFrame* tree = nullptr;
  TTestAccList* list = nullptr;
};

}  // namespace

TEST_P(AccTreeScreen, AccountsAddedThroughTheListGetTheirCodesAndShowInTheTree) {
  open();
  addAccount(3, QStringLiteral("دارايي"));
  EXPECT_EQ(list->DynCDS->GetFieldStr(QStringLiteral("acc_Code")), QStringLiteral("3")) << "the server's code comes back";
  EXPECT_EQ(childCodes(tree->RootNode()), QStringList{QStringLiteral("3")}) << "the tree follows the list";
  TItemNode* three = showGroup(QStringLiteral("3"));
  EXPECT_EQ(three->ChildDigitCount, 2);
  // Under 3 a new account starts with the group's name and number 1.
  list->DynCDS->Insert();
  EXPECT_EQ(list->DynCDS->GetFieldStr(QStringLiteral("acc_Name")), QStringLiteral("دارايي - "));
  EXPECT_EQ(list->DynCDS->GetFieldInt(QStringLiteral("acc_Num")), 1);
  EXPECT_EQ(list->DynCDS->GetFieldInt(QStringLiteral("acc_ChildrenDigitCount")), 3);
  EXPECT_TRUE(list->DynCDS->GetFieldBool(QStringLiteral("acc_DashChildrenCode")));
  EXPECT_FALSE(list->DynCDS->Modified()) << "untouched, it asks nothing";
  list->DynCDS->Cancel();
  addAccount(5, QStringLiteral("صندوق"));
  showGroup(QStringLiteral("305"));
  addAccount(12, QStringLiteral("صندوق ريالي"));
  EXPECT_EQ(codes(), (QStringList{QStringLiteral("3"), QStringLiteral("305"), QStringLiteral("305/012")}));
  EXPECT_EQ(number(QStringLiteral("select acc_Level from _Accs where acc_Code = '305/012'")), 3);
  EXPECT_EQ(number(QStringLiteral("select acc_ChildrenDigitCount from _Accs where acc_Code = '305/012'")), 0);

  // Images: a group, a general group (at the main level), an operational
  // account below it.
  tree->JumpToCode(QStringLiteral("305/012"), false);
  TItemNode* leaf = tree->SelectedNode();
  EXPECT_EQ(leaf->ImageIndex(), AccImgLeaf);
  EXPECT_EQ(static_cast<TItemNode*>(leaf->Parent())->ImageIndex(), AccImgGeneralGroup);
  EXPECT_EQ(static_cast<TItemNode*>(leaf->Parent()->Parent())->ImageIndex(), AccImgGroup);
  EXPECT_EQ(tree->RootNode()->ImageIndex(), AccImgRoot);

  // Three digits under 3: every code below re-formed.
  list->ShowGroup(tree->RootNode());
  ASSERT_TRUE(list->LocateAcc(number(QStringLiteral("select acc_Key from _Accs where acc_Code = '3'"))));
  list->DynCDS->Edit();
  list->DynCDS->FieldByName(QStringLiteral("acc_ChildrenDigitCount"))->SetAsInteger(3);
  list->DynCDS->Post();
  EXPECT_EQ(codes(), (QStringList{QStringLiteral("3"), QStringLiteral("3005"), QStringLiteral("3005/012")}));
  // The tree shows the new codes once the node is read again.
  tree->JumpToCode(QStringLiteral("3005/012"), false);
  EXPECT_EQ(tree->SelectedNode()->Code, QStringLiteral("3005/012"));

  // The current account answers the main window's question.
  list->ShowGroup(tree->RootNode());
  EXPECT_EQ(list->Perform(WM_ASKACCKEY), number(QStringLiteral("select acc_Key from _Accs where acc_Code = '3'")));
  // And the designed forms' virtual fields.
  showGroup(QStringLiteral("3"));
  QVariant v;
  for (const auto& [id, expected] : {std::pair<int, QVariant>{1, QStringLiteral("3")}, {2, QStringLiteral("دارايي")},
                                     {3, 2}, {4, 3}}) {
    AccTreeDD_DM->dd_AccBaseGetVDataInFrame(nullptr, list, AccTreeDD_DM->dd_AccBase->FindVirtualField(id), v);
    EXPECT_EQ(v, expected) << id;
  }
}

TEST_P(AccTreeScreen, NumbersAreCheckedAndProposedWithinTheGroup) {
  const int group = account({{"acc_num", 7}, {"acc_name", "g"}, {"acc_childrendigitcount", 2}});
  account({{"acc_parentkey", group}, {"acc_num", 7}, {"acc_name", "a"}});
  open();
  showGroup(QStringLiteral("7"));
  EXPECT_EQ(list->ProposeAccNum(), 8);
  TOrvaCDS& ds = *list->DynCDS;
  ds.Insert();
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("acc_Num")), 8);
  auto refusal = [&](int num) {
    try {
      ds.FieldByName(QStringLiteral("acc_Num"))->SetAsInteger(num);
    } catch (const Exception& e) {
      return e.message();
    }
    return QStringLiteral("<accepted>");
  };
  EXPECT_EQ(refusal(7), QStringLiteral("شماره حساب تکراري است."));
  EXPECT_EQ(refusal(-1), QStringLiteral("شماره حساب بايد بزرگتر يا مساوي صفر باشد."));
  const QString tooLong = refusal(100);
  EXPECT_TRUE(tooLong.contains(QStringLiteral("قابل قبول نيست")) && tooLong.contains(QStringLiteral("99")))
      << tooLong.toStdString();
  EXPECT_EQ(refusal(99), QStringLiteral("<accepted>"));
  ds.FieldByName(QStringLiteral("acc_Name"))->SetAsString(QStringLiteral("آخرين"));
  ds.Post();
  EXPECT_EQ(list->ProposeAccNum(), -1) << "none after 99";
  ds.Insert();
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("acc_Num"))->IsNull());
  ds.Cancel();
}

// The database's refusals reach the user in Persian: a number too long for
// the group (written past the list's own check) and the 21st level.
TEST_P(AccTreeScreen, TheServersRefusalsShowTheirPersianMessages) {
  int parent = 0;
  QString code;
  for (int level = 1; level <= 20; ++level) {
    std::map<QString, QVariant> v{{"acc_num", 1}, {"acc_name", QStringLiteral("سطح %1").arg(level)},
                                  {"acc_childrendigitcount", 1}};
    if (parent > 0)
      v["acc_parentkey"] = parent;
    parent = account(v);
  }
  code = text(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(parent)});
  open();
  showGroup(code);
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(addAccount(2, QStringLiteral("سطح 21")), EAbort) << "the row stays to be mended";
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], QStringLiteral("تعداد سطوح درخت حسابها به حداكثر رسيده است.\rبروز اشكال در زيرگروه شماره 2\r"
                                              "كد حساب سرگروه: %1")
                                   .arg(code));
  list->DynCDS->Cancel();
  list->DynCDS->CancelUpdates();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Accs where acc_Level = 21")), 0);
}

// The rights of a new account: 142 always, 143 above the main level, 154
// under a department-free group; without 153 at a general level a user
// with 152 gets an account of his department, which needs 155.
TEST_P(AccTreeScreen, ANewAccountAsksItsRights) {
  const int general = account({{"acc_num", 1}, {"acc_name", "g"}, {"acc_childrendigitcount", 2}});
  account({{"acc_parentkey", general}, {"acc_num", 1}, {"acc_name", "m"}, {"acc_childrendigitcount", 3}});
  const struct {
    const char* group;  // "" the root
    std::initializer_list<int> without;
    bool refused;
    bool free;  // of the account made
  } cases[] = {
      {"", {142}, true, false},   {"", {143}, true, false},  {"", {154}, true, false},
      {"", {}, false, true},      {"", {153}, false, false}, {"", {153, 155}, true, false},
      {"101", {143}, false, true},  // below the main level 143 is not asked
  };
  int added = 0;
  for (const auto& c : cases) {
    withoutFacilities(c.without);
    open();
    if (*c.group)
      showGroup(QString::fromLatin1(c.group));
    ModalSteps steps;
    if (c.refused)
      steps.Answer(mrOk);
    bool aborted = false;
    try {
      list->DynCDS->Insert();
      list->DynCDS->FieldByName(QStringLiteral("acc_Num"))->SetAsInteger(5 + added);
      list->DynCDS->FieldByName(QStringLiteral("acc_Name"))->SetAsString(QStringLiteral("تازه"));
      list->DynCDS->Post();
    } catch (const EAbort&) {
      aborted = true;
    }
    EXPECT_EQ(aborted, c.refused) << c.group << " " << *c.without.begin();
    EXPECT_EQ(steps.Messages.size(), c.refused ? 1 : 0);
    EXPECT_NE(list->DynCDS->State(), TDataSetState::dsInsert) << "a refused insert is cancelled";
    if (!c.refused) {
      const int key = list->DynCDS->GetFieldInt(QStringLiteral("acc_Key"));
      EXPECT_EQ(number(QStringLiteral("select acc_DeptFree from _Accs where acc_Key = ?"), {DbValue(key)}), c.free ? 1 : 0);
      if (!c.free) {
        EXPECT_EQ(number(QStringLiteral("select acc_Dept from _Accs where acc_Key = ?"), {DbValue(key)}), kUserDept);
      }
      ++added;
    }
    list->Free();
    tree->Free();
    list = nullptr;
    tree = nullptr;
  }
  EXPECT_EQ(added, 3);
}

// Renaming needs 150 at posting time; other changes do not.
TEST_P(AccTreeScreen, RenamingNeedsItsOwnRight) {
  account({{"acc_num", 1}, {"acc_name", "نام"}});
  withoutFacilities({150});
  open(-1, {QStringLiteral("acc_OtherName")});
  TOrvaCDS& ds = *list->DynCDS;
  ds.Edit();
  ds.FieldByName(QStringLiteral("acc_OtherName"))->SetAsString(QStringLiteral("cash"));
  ds.Post();
  EXPECT_EQ(text(QStringLiteral("select acc_OtherName from _Accs")), QStringLiteral("cash"));
  ds.Edit();
  ds.FieldByName(QStringLiteral("acc_Name"))->SetAsString(QStringLiteral("نام نو"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(ds.Post(), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  EXPECT_EQ(ds.State(), TDataSetState::dsEdit) << "the row stays in edit";
  ds.Cancel();
  EXPECT_EQ(text(QStringLiteral("select acc_Name from _Accs")), QStringLiteral("نام"));
}

// A mandatory tag of the pattern must be set; a tag the pattern does not
// name loses its value when the account is saved.
TEST_P(AccTreeScreen, TagsFollowTheAccountsPattern) {
  TATTags* tags = app->TagsDef()->AccTags();
  int n = 0;
  for (const char* name : {"رنگ", "اندازه", "وزن"}) {
    TATTag* t = tags->GetTag(++n);
    t->Enabled = true;
    t->IncludeNum = true;
    t->Desc = QString::fromUtf8(name);
    t->IncludePickList = false;
  }
  tags->Items(2)->Enabled = false;
  app->RebuildTagFields();
  conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_AccManTags, ap_AccOpTags) values (1, 'p', 1, 4)"));
  const int pat = number(QStringLiteral("select ap_Key from _AccGovPats"));
  const int acc = account({{"acc_num", 1}, {"acc_name", "a"}, {"acc_govpatkey", pat}, {"acc_tag1", 5}, {"acc_tag2", 7},
                           {"acc_tag3", 9}});
  open();
  TOrvaCDS& ds = *list->DynCDS;
  ds.Edit();
  ds.FieldByName(QStringLiteral("acc_Name"))->SetAsString(QStringLiteral("b"));
  ds.Post();
  auto tag = [&](int n) {
    return conn->scalar(QStringLiteral("select acc_Tag%1 from _Accs where acc_Key = ?").arg(n), {DbValue(acc)});
  };
  EXPECT_EQ(tag(1).toInt(), 5) << "mandatory in the pattern";
  EXPECT_TRUE(tag(2).isNull()) << "outside the pattern";
  EXPECT_TRUE(tag(3).isNull()) << "optional in the pattern, but not in use";
  ds.Edit();
  ds.FieldByName(QStringLiteral("acc_Tag1"))->SetAsInteger(0);
  try {
    ds.Post();
    ADD_FAILURE() << "a mandatory tag of 0 was saved";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QStringLiteral("\"رنگ\" تعيين نشده است."));
  }
  ds.Cancel();
  EXPECT_EQ(tag(1).toInt(), 5);
}

// A user without facility 151 sees no department-free account, in the tree
// or the list; without 161 no account of another department.
TEST_P(AccTreeScreen, TheTreeAndTheListShowTheUsersDepartments) {
  account({{"acc_num", 1}, {"acc_name", "free"}, {"acc_childrendigitcount", 2}});
  account({{"acc_num", 2}, {"acc_name", "mine"}, {"acc_deptfree", 0}, {"acc_dept", kUserDept}});
  account({{"acc_num", 3}, {"acc_name", "theirs"}, {"acc_deptfree", 0}, {"acc_dept", kUserDept + 1}});
  const struct {
    std::initializer_list<int> without;
    int filter;
    QStringList codes;
  } cases[] = {
      {{}, -1, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
      {{151}, -1, {QStringLiteral("2"), QStringLiteral("3")}},
      {{161}, -1, {QStringLiteral("1"), QStringLiteral("2")}},
      {{151, 161}, -1, {QStringLiteral("2")}},
      {{}, kUserDept + 1, {QStringLiteral("1"), QStringLiteral("3")}},  // the department filter keeps free rows
  };
  for (const auto& c : cases) {
    withoutFacilities(c.without);
    open(c.filter);
    EXPECT_EQ(childCodes(tree->RootNode()), c.codes);
    QStringList listed;
    for (list->DynCDS->First(); !list->DynCDS->Eof(); list->DynCDS->Next())
      listed << list->DynCDS->GetFieldStr(QStringLiteral("acc_Code"));
    if (c.filter < 0) {
      EXPECT_EQ(listed, c.codes);
    }
    list->Free();
    tree->Free();
    list = nullptr;
    tree = nullptr;
  }
}

// One account's branch: its ancestors, itself and its descendants, the
// code given as a value, so a quote or a wildcard in it matches only itself.
TEST_P(AccTreeScreen, ABranchShowsTheLineageOfItsCodeOnly) {
  const int three = account({{"acc_num", 3}, {"acc_name", "3"}, {"acc_childrendigitcount", 2}});
  account({{"acc_parentkey", three}, {"acc_num", 1}, {"acc_name", "301"}});
  const int five = account({{"acc_parentkey", three}, {"acc_num", 5}, {"acc_name", "305"}, {"acc_childrendigitcount", 3},
                            {"acc_dashchildrencode", 1}});
  account({{"acc_parentkey", five}, {"acc_num", 12}, {"acc_name", "305/012"}});
  account({{"acc_num", 4}, {"acc_name", "4"}});
  // Codes no write path forms, as a damaged or hostile row could hold them.
  conn->execute(QStringLiteral("insert into _Accs (acc_ParentKey, acc_Num, acc_Code, acc_Level, acc_Name) values "
                               "(?, 90, '3_', 2, 'under'), (?, 91, '3''%', 2, 'quote')"),
                {DbValue(three), DbValue(three)});
  auto* single = Create<TSingleAccTreeFrame>(nullptr);
  const struct {
    const char* code;
    QStringList shown;  // every node read, depth first
  } cases[] = {
      {"305", {QStringLiteral("3"), QStringLiteral("305"), QStringLiteral("305/012")}},
      {"3_", {QStringLiteral("3"), QStringLiteral("3_")}},
      {"3'%", {QStringLiteral("3"), QStringLiteral("3'%")}},
      {"4", {QStringLiteral("4")}},
  };
  for (const auto& c : cases) {
    single->ShowBranch(QString::fromUtf8(c.code));
    const QStringList shown = allCodes(single);
    EXPECT_EQ(shown, c.shown) << c.code;
  }
  single->Free();
}

// Fields that decide others: a department-free account loses its
// department, a state of 0 its default; the department of a free group's
// account is chosen only there.
TEST_P(AccTreeScreen, FieldsDecideTheirDependents) {
  const int bound = account({{"acc_num", 1}, {"acc_name", "b"}, {"acc_deptfree", 0}, {"acc_dept", kUserDept},
                             {"acc_childrendigitcount", 2}});
  account({{"acc_parentkey", bound}, {"acc_num", 1}, {"acc_name", "c"}, {"acc_deptfree", 0}, {"acc_dept", kUserDept}});
  conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'kg')"));
  const int unit = number(QStringLiteral("select ut_Num from _Units"));
  open();
  TOrvaCDS& ds = *list->DynCDS;
  auto column = [&](const char* name) {
    for (int i = 0; i < list->dbg_Accs->Columns()->Count(); ++i)
      if (list->dbg_Accs->ZfdColumns(i)->DesignFieldName() == QLatin1String(name))
        return list->dbg_Accs->ZfdColumns(i);
    return static_cast<TZfdColumn*>(nullptr);
  };
  EXPECT_TRUE(column("acc_DeptName")->EditEnabled());
  ds.Edit();
  ds.FieldByName(QStringLiteral("acc_DeptFree"))->SetAsBoolean(true);
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("acc_Dept"))->IsNull());
  EXPECT_FALSE(column("acc_DeptName")->EditEnabled());
  ds.FieldByName(QStringLiteral("acc_UnitState"))->SetAsInteger(1);
  ds.FieldByName(QStringLiteral("acc_DefaultUnit"))->SetAsInteger(unit);
  ds.FieldByName(QStringLiteral("acc_UnitState"))->SetAsInteger(0);
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("acc_DefaultUnit"))->IsNull());
  ds.FieldByName(QStringLiteral("acc_UnitState"))->SetAsInteger(1);
  try {
    ds.Post();
    ADD_FAILURE() << "a unit state of 1 without its unit was saved";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SAccUnitMissing));
  }
  ds.Cancel();
  // Under a department-bound group the flag is read-only.
  showGroup(QStringLiteral("1"));
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("acc_DeptFree"))->ReadOnly);
  EXPECT_FALSE(column("acc_DeptFree")->EditEnabled());
  ds.Insert();
  EXPECT_FALSE(ds.GetFieldBool(QStringLiteral("acc_DeptFree")));
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("acc_Dept")), kUserDept) << "the group's department";
  ds.Cancel();
}

// Insert adds a row; Ctrl+R opens the allowed details of the current
// account, posting a new one first when the user agrees.
TEST_P(AccTreeScreen, KeysAndTheAllowedDetailsCommand) {
  account({{"acc_num", 1}, {"acc_name", "a"}});
  std::vector<int> opened;
  SetShowAccDetRel([&](int key) { opened.push_back(key); });
  struct Unset {
    ~Unset() { SetShowAccDetRel(nullptr); }
  } unset;
  open();
  TOrvaCDS& ds = *list->DynCDS;
  quint16 key = 45;
  list->FrameKeyDown(key, 0);
  EXPECT_EQ(ds.State(), TDataSetState::dsInsert);
  ds.FieldByName(QStringLiteral("acc_Name"))->SetAsString(QStringLiteral("تازه"));
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    key = 'R';
    list->FrameKeyDown(key, 1u << ssCtrl);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SAccDetRelPostsNewAcc)});
  }
  EXPECT_EQ(ds.State(), TDataSetState::dsInsert) << "No leaves the new row as it is";
  EXPECT_TRUE(opened.empty());
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    list->btn_DetRel->Click();
  }
  const int added = number(QStringLiteral("select acc_Key from _Accs where acc_Name = ?"), {DbValue(QStringLiteral("تازه"))});
  ASSERT_GT(added, 0) << "Yes posts it";
  EXPECT_EQ(opened, std::vector<int>{added});
  ds.First();
  key = 'R';
  list->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(opened.back(), ds.GetFieldInt(QStringLiteral("acc_Key")));
}

// The server decides: with the list's own checks taken away, a new account
// without facility 142 is refused by the server and nothing is written.
TEST_P(AccTreeScreen, TheServerRefusesWhatTheClientChecksWouldHave) {
  withoutFacilities({142});
  open(-1, {QStringLiteral("acc_HasDueDate"), QStringLiteral("acc_UnitState"), QStringLiteral("acc_CurrState"),
            QStringLiteral("acc_TransCtrl"), QStringLiteral("acc_Blocked"), QStringLiteral("acc_BalKind"),
            QStringLiteral("acc_SourceKind")});
  TOrvaCDS& ds = *list->DynCDS;
  ds.BeforeInsert = nullptr;
  ds.AfterInsert = nullptr;
  ds.BeforePost = nullptr;
  ModalSteps steps;
  steps.Answer(mrOk);
  ds.Insert();
  for (const auto& [name, value] : {std::pair<const char*, QVariant>{"acc_Num", 1}, {"acc_Name", QStringLiteral("x")},
                                    {"acc_ChildrenDigitCount", 0}, {"acc_DashChildrenCode", false}, {"acc_DeptFree", true},
                                    {"acc_HasDueDate", false}, {"acc_UnitState", 0}, {"acc_CurrState", 0},
                                    {"acc_TransCtrl", 0}, {"acc_Blocked", false}, {"acc_BalKind", 0}, {"acc_SourceKind", 0}}) {
    TField* f = ds.FieldByName(QString::fromLatin1(name));
    f->ReadOnly = false;
    f->SetValue(value);
  }
  EXPECT_THROW(ds.Post(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Accs")), 0);
  ds.Cancel();
  ds.CancelUpdates();
}

// A note of 204,800 bytes is kept, one byte more refused: by the list before
// it posts and, with that check bypassed, by the server; the descriptions
// likewise at 65,536 bytes.
TEST_P(AccTreeScreen, NotesAndDescriptionsKeepWithinTheirSizes) {
  account({{"acc_num", 4}, {"acc_name", "g"}, {"acc_childrendigitcount", 2}});
  open(-1, {QStringLiteral("acc_Note"), QStringLiteral("acc_StdDescs")});
  TOrvaCDS& ds = *list->DynCDS;
  const auto clientCheck = ds.BeforePost;
  const struct {
    const char* field;
    int bytes;
    bool bypassClient;
    const char* refusal;  // null: saved
  } cases[] = {
      {"acc_Note", 204800, false, nullptr},
      {"acc_Note", 204801, false, SAccNoteTooLarge},
      {"acc_Note", 204801, true, SAccNoteTooLarge},
      {"acc_StdDescs", 65536, true, nullptr},
      {"acc_StdDescs", 65537, false, SAccStdDescsTooLarge},
      {"acc_StdDescs", 65537, true, SAccStdDescsTooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.field)).arg(c.bytes).arg(c.bypassClient).toStdString());
    const QString column = QLatin1String(c.field);
    const bool note = column == QLatin1String("acc_Note");
    conn->execute(QStringLiteral("update _Accs set acc_Note = null, acc_StdDescs = null"));
    list->btn_RefreshClick(nullptr);
    ds.BeforePost = c.bypassClient ? TDataSetNotifyEvent() : clientCheck;
    ds.Edit();
    ds.FieldByName(column)->SetAsVariant(note ? QVariant(QByteArray(c.bytes, 'n')) : QVariant(QString(c.bytes, QLatin1Char('d'))));
    QStringList refusals;
    {
      ModalSteps steps;
      if (c.refusal && c.bypassClient)
        steps.Answer(mrOk);
      try {
        ds.Post();
      } catch (const EAbort&) {
      } catch (const Exception& e) {
        refusals << e.message();
      }
      refusals << steps.Messages;
    }
    if (ds.State() != TDataSetState::dsBrowse)
      ds.Cancel();
    ds.CancelUpdates();
    const int stored = number(QStringLiteral("select coalesce(length(%1), 0) from _Accs").arg(column));
    if (c.refusal) {
      ASSERT_EQ(refusals.size(), 1);
      EXPECT_TRUE(refusals[0].contains(QString::fromUtf8(c.refusal))) << refusals[0].toStdString();
      EXPECT_EQ(stored, 0);
    } else {
      EXPECT_TRUE(refusals.isEmpty()) << refusals.join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(stored, c.bytes);
    }
  }
  ds.BeforePost = clientCheck;
}

VIVUR_ACC_ROADS(AccTreeScreen);
