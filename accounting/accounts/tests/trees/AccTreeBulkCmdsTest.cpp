// The accounts tree screen's bulk commands driven through the screen, on
// both backends, in process and over vivur-server: move with a failing
// account in the middle, copy with children and detail relations, delete,
// department and complementary information of a subgroup, details to
// accounts, renumbering, replacing in names with skipped rows, pattern and
// tags of several accounts; the database read back after each.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/AccAuxCDSFrame.h"
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/accounts/ui/DetAuxCDSFrame.h"
#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "accounting/accounts/ui/SelectAccTagsByPatDlg.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/accounts/ui/SingleTagColCondFrame.h"
#include "accounting/accounts/ui/TreeCmdDlgs.h"
#include "client/AccHU.h"
#include "client/ui/ATTagsDef.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/RenumTreeDlg.h"
#include "ui/framework/ReplaceDlg.h"

#include <QDir>
#include <QPixmap>
#include <functional>

namespace {

// A tree screen of one kind with its tree's nodes picked as the user picks
// them.
template <typename Screen>
class TreeBulkCmds : public AccountsTest {
 protected:
  // The screen goes first, while the application it works with still exists. The pickers and edit
  // hooks are then emptied because they live outside the fixture, and a picker set by a test may
  // hold references to that test's local variables.
  void TearDown() override {
    if (screen)
      screen->Free();
    screen = nullptr;
    SetCodePickers({});
    SetEditAccFromTree({});
    SetEditDetFromTree({});
    AccountsTest::TearDown();
  }
  // Finding a node also makes it the tree's current one. Any selection built earlier is therefore
  // lost, and tests call select() last, just before the command that works on the selection.
  TItemNode* node(const QString& code) {
    screen->TreeFrame->JumpToCode(code, false);
    TItemNode* n = screen->TreeFrame->SelectedNode();
    EXPECT_EQ(n->Code, code);
    return n;
  }
  // The nodes of the codes selected in this order, the first current.
  std::vector<TItemNode*> select(const QStringList& codes) {
    // Two passes are needed: node() moves the selection each time it is called, so the nodes are
    // gathered first and the selection is built afterwards. The list must not be empty, since its
    // front becomes the current node.
    std::vector<TItemNode*> nodes;
    for (const QString& c : codes)
      nodes.push_back(node(c));
    TTreeView* tv = screen->TreeFrame->trv_Main;
    tv->SetSelected(nodes.front());
    for (size_t i = 1; i < nodes.size(); ++i)
      nodes[i]->setSelected(true);
    return nodes;
  }
  // Opens the group in the list, which is the target of a later drop. It leaves the tree standing
  // on the group itself, so the nodes to drag are selected after this call.
  void showGroup(const QString& code) { screen->ShowGroup(node(code)); }
  // Ctrl+H reaches the replacement through the jump menu's item, with its
  // caption.
  void replaceKeyOpensTheDialog(const char* caption) {
    EXPECT_TRUE(screen->mi_Replace->Visible());
    EXPECT_EQ(screen->mi_Replace->Caption(), u(caption));
    ModalSteps steps;
    // The step is queued before the key is sent because the dialog is modal: FrameKeyDown returns
    // after the dialog has closed. Cancelling means that no name is touched.
    steps.Then([=](TCustomForm* f) {
      EXPECT_NE(dynamic_cast<TReplaceDlg*>(f), nullptr);
      EXPECT_EQ(f->Caption(), u(caption));
      f->SetModalResult(mrCancel);
    });
    quint16 key = 'H';
    // The shift state is a set of bits, hence the shifted ssCtrl. The key is passed by reference,
    // and a value of 0 afterwards means that the screen has used it up.
    screen->FrameKeyDown(key, 1u << ssCtrl);
    EXPECT_EQ(key, 0);
  }
  // Floating or docking brings the list to the root and reads the tree
  // again: a top row written meanwhile shows, the old expansions are gone.
  void floatDockReadsTheTreeAgain(const QString& openGroup, const std::function<void()> addTopRow,
                                  const QString& newTopCode) {
    // The group is opened before the row is written, so the tree has already been read and cannot
    // know the new row unless it reads again. The root key -1 and the unloaded nodes afterwards
    // show that it did.
    showGroup(openGroup);
    addTopRow();
    screen->btn_FloatDock->Click();
    EXPECT_EQ(screen->Group.Key, -1);
    EXPECT_FALSE(screen->btn_FloatDock->Down()) << "no main window: still docked";
    TItemNode* root = screen->TreeFrame->RootNode();
    ASSERT_NE(root, nullptr);
    QStringList top;
    for (int i = 0; i < root->Count(); ++i) {
      auto* n = static_cast<TItemNode*>(root->Item(i));
      top << n->Code;
      EXPECT_FALSE(n->Loaded) << n->Code.toStdString();
    }
    EXPECT_TRUE(top.contains(newTopCode)) << top.join(QLatin1Char(',')).toStdString();
  }
  // The screen as the user sees it, for the record.
  void screenshot(const char* name) {
    // The widget is shown and its pending messages are handled before the grab, so that layout and
    // painting are done. The picture goes to a folder under the temporary directory, where a later
    // run replaces one of the same name.
    screen->SetBounds(0, 0, 900, 500);
    screen->show();
    ProcessMessages();
    const QString dir = QDir::temp().filePath(QStringLiteral("vivur-screens"));
    QDir().mkpath(dir);
    const QPixmap shot = screen->grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir(dir).filePath(QString::fromLatin1(name))));
  }
  // Returns a step that fills in the drop dialog and accepts it. The values are captured by copy
  // because the step runs later, when the dialog opens and this call has long returned.
  static ModalSteps::Step dropDialog(bool copy, bool children = false, bool detRel = false) {
    return [=](TCustomForm* f) {
      auto* d = dynamic_cast<TTreeDropDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->rg_OpKind->SetItemIndex(copy ? 1 : 0);
      // The click handler is run by hand after the index is set, and before the boxes are filled
      // in, so that nothing it does to them can override the choices made here.
      d->rg_OpKindClick(d->rg_OpKind);
      d->cb_CopyChildren->SetChecked(children);
      d->cb_CopyDetRel->SetChecked(detRel);
      d->cb_CopyDeptInf->SetChecked(false);
      d->cb_CopyStdDescs->SetChecked(false);
      d->SetModalResult(mrOk);
    };
  }

  // Set by open() in the derived fixtures and freed in TearDown. It stays null in a test that
  // never opens the screen.
  Screen* screen = nullptr;
};

class AccTreeBulkCmds : public TreeBulkCmds<TAccTreeCDSFrame> {
 protected:
  // 1 with 101 (and 101001), 102, 103; 2 with 202.
  void chart() {
    // A child's code is its parent's code followed by its own number, padded to the parent's digit
    // count: 1 and 01 give 101, and 101 and 001 give 101001. Under group 2 the number 2 is already
    // taken by 202, which makes 102 collide when it is moved there.
    one = account({{"acc_num", 1}, {"acc_name", "one"}, {"acc_childrendigitcount", 2}});
    two = account({{"acc_num", 2}, {"acc_name", "two"}, {"acc_childrendigitcount", 2}});
    for (int n : {1, 2, 3})
      sub[n] = account({{"acc_parentkey", one}, {"acc_num", n}, {"acc_name", QStringLiteral("s%1").arg(n)},
                        {"acc_childrendigitcount", 3}});
    leaf = account({{"acc_parentkey", sub[1]}, {"acc_num", 1}, {"acc_name", "leaf"}});
    account({{"acc_parentkey", two}, {"acc_num", 2}, {"acc_name", "old"}, {"acc_childrendigitcount", 3}});
  }
  // Called after the rows are in the database, since the screen reads them as it opens.
  void open() {
    screen = ShowAccTree(nullptr);
    ASSERT_TRUE(screen->DynCDS->Active());
  }
  // Finds the whole subtree by code prefix and includes the parent itself, so an expected list
  // starts with the parent's own code. The parent's code is read anew on each call.
  QStringList codesUnder(int parent) {
    return column(QStringLiteral("select acc_Code from _Accs where acc_Code like ? order by acc_Code"),
                  {DbValue(text(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(parent)}) +
                           QLatin1Char('%'))});
  }
  int one = 0, two = 0, leaf = 0;
  // Indexed by account number, so sub[1] is 101 and sub[3] is 103; index 0 stays unused.
  int sub[4] = {};
};

}  // namespace

// Three accounts dragged onto group 2 whose 202 holds the second one's
// number: the question names source and target, Yes moves the third, the
// moved ones leave the tree and their subtrees take the new codes.
TEST_P(AccTreeBulkCmds, MovingThreeAccountsGoesOnPastAFailedOne) {
  chart();
  open();
  // The target group is shown first and the sources are selected after it, because showing a group
  // moves the tree's selection.
  showGroup(QStringLiteral("2"));
  select({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")});
  ASSERT_TRUE(screen->CanDropOnList());
  {
    // Steps answer the modal windows in the order in which they open: first the drop dialog, then
    // the question about the failed account. Messages holds the question but not the dialog, so
    // its size is 1.
    ModalSteps steps;
    steps.Then(dropDialog(false)).Answer(mrYes);
    screen->mi_DropClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    const QString& q = steps.Messages[0];
    EXPECT_TRUE(q.startsWith(u("جابجايي حساب با خطا مواجه شد.")) && q.contains(u("كد حساب مبداء: 102 (شماره: 2)")) &&
                q.contains(u("نام سرگروه مقصد: two")) && q.contains(u("با زيرگروه 2 رقمي")))
        << q.toStdString();
  }
  // 101 became 201 and took its child along as 201001, while 103 became 203. The 202 in the list
  // is the account that was there before, not the one dragged.
  EXPECT_EQ(codesUnder(two), (QStringList{QStringLiteral("2"), QStringLiteral("201"), QStringLiteral("201001"),
                                          QStringLiteral("202"), QStringLiteral("203")}));
  EXPECT_EQ(codesUnder(one), (QStringList{QStringLiteral("1"), QStringLiteral("102")}));
  TItemNode* oneNode = node(QStringLiteral("1"));
  ASSERT_EQ(oneNode->Count(), 1) << "only the failed account stays in the tree";
  // A node marked as cut for the move must lose the mark when its move fails, or it would keep
  // looking like one about to leave.
  EXPECT_FALSE(static_cast<TItemNode*>(oneNode->Item(0))->Cut());
  EXPECT_EQ(screen->DynCDS->RecordCount(), 3) << "the list shows the moved accounts";

  // A drop onto the group the node already stands in is refused.
  showGroup(QStringLiteral("1"));
  select({QStringLiteral("102")});
  EXPECT_FALSE(screen->CanDropOnList());
}

// No answers "stops"; the first stays moved and the third is left.
TEST_P(AccTreeBulkCmds, NoToTheQuestionStopsTheLoop) {
  chart();
  open();
  showGroup(QStringLiteral("2"));
  select({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")});
  ModalSteps steps;
  steps.Then(dropDialog(false)).Answer(mrNo);
  // The stop comes out of the command as EAbort. What was done before the question is not undone:
  // 101 has already left group 1, and 103 was never tried.
  EXPECT_THROW(screen->mi_DropClick(nullptr), EAbort) << "a silent stop";
  EXPECT_EQ(codesUnder(one), (QStringList{QStringLiteral("1"), QStringLiteral("102"), QStringLiteral("103")}));
}

TEST_P(AccTreeBulkCmds, CopyWithChildrenAndDetailRelations) {
  chart();
  // The relation is attached to 101001, a child of the account being dragged, so the count on
  // 201001 shows that relations are copied for the children too and not just for the dragged
  // account.
  const int det = detail({{"det_num", 11}, {"det_name", "d"}, {"det_childrendigitcount", 0}});
  conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) values (?, ?, 1)"),
                {DbValue(leaf), DbValue(det)});
  open();
  showGroup(QStringLiteral("2"));
  select({QStringLiteral("101")});
  ModalSteps steps;
  // The three choices are copy, with children and with detail relations. No question follows,
  // because number 1 is free under group 2.
  steps.Then(dropDialog(true, true, true));
  screen->mi_DropClick(nullptr);
  EXPECT_EQ(codesUnder(two), (QStringList{QStringLiteral("2"), QStringLiteral("201"), QStringLiteral("201001"),
                                          QStringLiteral("202")}));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccDetRel inner join _Accs on adr_AccKey = acc_Key "
                                  "where acc_Code = '201001'")),
            1);
  EXPECT_EQ(node(QStringLiteral("1"))->Count(), 3) << "a copied node stays";
}

TEST_P(AccTreeBulkCmds, DeletingSelectedAccountsTakesTheirSubtrees) {
  chart();
  open();
  // The selection is deliberately not in code order. The question speaks of the 2 selected
  // accounts; 101001 is not counted there but goes with its parent.
  select({QStringLiteral("103"), QStringLiteral("101")});
  ModalSteps steps;
  steps.Answer(mrYes);
  screen->mi_DeleteClick(nullptr);
  EXPECT_EQ(steps.Messages.value(0), u("تاييد حذف 2 حساب انتخاب شده.\r\rتوجه: حسابهاي زيرگروه نيز حذف خواهند شد."));
  EXPECT_EQ(codesUnder(one), (QStringList{QStringLiteral("1"), QStringLiteral("102")}));
  // The tree is checked as well as the database, since the nodes have to leave the open screen
  // without a new read.
  EXPECT_EQ(node(QStringLiteral("1"))->Count(), 1);
}

TEST_P(AccTreeBulkCmds, DepartmentAndInformationOfASubgroup) {
  chart();
  // Both flags are set on 101 alone, so finding them on 101001 later can only come from the copy
  // command.
  conn->execute(QStringLiteral("update _Accs set acc_HasDueDate = 1, acc_Blocked = 1 where acc_Key = ?"),
                {DbValue(sub[1])});
  open();
  // Department 1 for 101 and everything under it.
  TItemNode* n = select({QStringLiteral("101")}).front();
  // Expanding loads the child's node before the command runs. Without that, the check on its
  // DeptFree below would read a node loaded afterwards and say nothing about nodes already in the
  // tree.
  n->Expand(false);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TDeptInfDlg*>(f);
      ASSERT_NE(d, nullptr);
      // Setting the box from code is followed by its click handler, and the department list is
      // then checked for entries before the first one is chosen.
      d->cb_DeptFree->SetChecked(false);
      d->cb_DeptFreeClick(nullptr);
      ASSERT_GT(d->cb_Dept->Items()->Count(), 0);
      d->cb_Dept->SetItemIndex(0);
      d->SetModalResult(mrOk);
    });
    screen->mi_SetDeptClick(nullptr);
  }
  EXPECT_EQ(column(QStringLiteral("select acc_DeptFree from _Accs where acc_Code like '101%' order by acc_Code")),
            (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
  EXPECT_FALSE(static_cast<TItemNode*>(node(QStringLiteral("101"))->Item(0))->DeptFree) << "loaded descendants follow";

  // Other information of 101 copied down to 101/001.
  select({QStringLiteral("101")});
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TTreeCopyInfDlg*>(f);
      ASSERT_NE(d, nullptr);
      // All the boxes are cleared first, so the result does not depend on what the dialog
      // remembers or proposes; the two parts wanted are switched on after that.
      for (TCheckBox* c : {d->cb_Unit, d->cb_Curr, d->cb_CtrlInf, d->cb_DetRel})
        c->SetChecked(false);
      d->cb_OtherInf->SetChecked(true);
      d->cb_CtrlInf->SetChecked(true);
      d->SetModalResult(mrOk);
    });
    screen->mi_CopyInfClick(nullptr);
  }
  // The sum is 2 only if both flags arrived: the blocking belongs to the control information, the
  // due-date flag to the other information.
  EXPECT_EQ(number(QStringLiteral("select acc_HasDueDate + acc_Blocked from _Accs where acc_Code = '101001'")), 2);
}

TEST_P(AccTreeBulkCmds, OperationalDetailsBecomeAccounts) {
  chart();
  const int group = detail({{"det_num", 10}, {"det_name", "dg"}, {"det_childrendigitcount", 2}});
  // The two details are made as groups so that a child can be put under number 7. The update
  // further down sets their digit count to 0, which makes both operational.
  for (int n : {4, 7})
    detail({{"det_parentkey", group}, {"det_num", n}, {"det_name", QStringLiteral("d%1").arg(n)},
            {"det_childrendigitcount", 2}});
  const int inner = number(QStringLiteral("select det_Key from _Dets where det_Num = 7"));
  detail({{"det_parentkey", inner}, {"det_num", 1}, {"det_name", "deep"}, {"det_childrendigitcount", 0}});
  conn->execute(QStringLiteral("update _Dets set det_ChildrenDigitCount = 0 where det_ParentKey = ?"),
                {DbValue(group)});
  open();
  TCodePickers pickers;
  // Stands in for the user's choice in the code picker. Key and code must name the same group, and
  // returning true means that something was chosen.
  pickers.SelectDet = [&](int, int, QString& code, int& key) {
    key = group;
    code = QStringLiteral("10");
    return true;
  };
  SetCodePickers(pickers);
  select({QStringLiteral("102")});
  ModalSteps steps;
  // Two message boxes follow one another. The second gives the counts and asks for confirmation,
  // so it is answered with Yes.
  steps.Answer(mrOk).Answer(mrYes);
  screen->mi_DetToAccClick(nullptr);
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_TRUE(steps.Messages[1].contains(u("تعداد حسابهاي متناظر (جديد): 2"))) << steps.Messages[1].toStdString();
  // The two operational details arrive under 102 in number order. The detail below number 7 does
  // not, since its parent already counts as operational.
  EXPECT_EQ(column(QStringLiteral("select acc_Name from _Accs where acc_ParentKey = ? order by acc_Num"),
                   {DbValue(sub[2])}),
            (QStringList{QStringLiteral("d4"), QStringLiteral("d7")}));
}

// Children 5, 3, 9 renumbered from 1 keep their order under the unique
// number index.
TEST_P(AccTreeBulkCmds, RenumberingFromOne) {
  chart();
  // The insertion order differs from the number order on purpose: the result must follow the
  // numbers, 3 to 1, 5 to 2 and 9 to 3, and not the order in which the rows were made.
  for (int n : {5, 3, 9})
    account({{"acc_parentkey", sub[3]}, {"acc_num", n}, {"acc_name", QStringLiteral("n%1").arg(n)}});
  open();
  select({QStringLiteral("103")});
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
         auto* d = dynamic_cast<TRenumTreeDlg*>(f);
         ASSERT_NE(d, nullptr);
         EXPECT_EQ(d->edt_StartNum->Value(), 3) << "the first child's number";
         d->edt_StartNum->SetValue(1);
         d->SetModalResult(mrOk);
       })
      .Answer(mrYes);
  screen->mi_RenumChildrenClick(nullptr);
  EXPECT_EQ(column(QStringLiteral("select acc_Name from _Accs where acc_ParentKey = ? order by acc_Num"),
                   {DbValue(sub[3])}),
            (QStringList{QStringLiteral("n3"), QStringLiteral("n5"), QStringLiteral("n9")}));
  // The codes must follow the numbers, so 103003, which number 3 held before, now belongs to the
  // account that had number 9.
  EXPECT_EQ(column(QStringLiteral("select acc_Code from _Accs where acc_ParentKey = ? order by acc_Code"),
                   {DbValue(sub[3])}),
            (QStringList{QStringLiteral("103001"), QStringLiteral("103002"), QStringLiteral("103003")}));
}

// Replacing in the names of group 1's accounts: a department-free account is
// skipped without 152 and counted; the rest renamed, the tree too.
TEST_P(AccTreeBulkCmds, ReplaceInNamesCountsSkippedAccounts) {
  chart();
  // 101 and 103 are bound to department 1, and 102 is left as it was made, department-free.
  // Together with the user's department below, this makes 102 the one account that the missing
  // right affects.
  conn->execute(QStringLiteral("update _Accs set acc_DeptFree = 0, acc_Dept = 1 where acc_ParentKey = ? and acc_Num <> 2"),
                {DbValue(one)});
  conn->execute(QStringLiteral("update _Users set u_Dept = 1"));
  // The right is taken away before the screen opens, so the whole session runs without it.
  withoutFacilities({152});
  open();
  showGroup(QStringLiteral("1"));
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TReplaceDlg*>(f);
        ASSERT_NE(d, nullptr);
        TReplaceOptions o;
        o.SearchText = QStringLiteral("s");
        o.ReplaceText = QStringLiteral("t");
        o.Scope = rsAllRows;
        // With Confirm off there is no question for each name found, so the one message box left
        // to answer is the closing report.
        o.Confirm = false;
        o.AllOccurrences = true;
        d->InitReplaceDlg(o, 0);
        d->SetModalResult(mrOk);
      })
      .Answer(mrOk);
  screen->ReplaceInNames();
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].contains(u("تعداد حسابهاي مستقل از بخش اصلاح نشده: 1\rتعداد حسابهاي ساير بخشها: 0")))
      << steps.Messages[0].toStdString();
  EXPECT_EQ(column(QStringLiteral("select acc_Name from _Accs where acc_ParentKey = ? order by acc_Num"),
                   {DbValue(one)}),
            (QStringList{QStringLiteral("t1"), QStringLiteral("s2"), QStringLiteral("t3")}));
  // The name is read from the tree's node, which the command must have updated together with the
  // list.
  EXPECT_EQ(static_cast<TItemNode*>(node(QStringLiteral("1"))->Item(0))->Name, QStringLiteral("t1"));
}

// Pattern and tags of three accounts, in local mode and over HTTP alike.
TEST_P(AccTreeBulkCmds, PatternAndTagsOfThreeAccounts) {
  chart();
  // Tag 1 is switched on for accounts and for transactions. The definitions are changed first,
  // then the tag fields are rebuilt, and the screen opens last, so that it is built with the tag
  // in place.
  for (auto* tags : {app->TagsDef()->AccTags(), app->TagsDef()->TransTags()}) {
    TATTag* t = tags->GetTag(1);
    t->Enabled = true;
    t->IncludeNum = true;
    t->IncludePickList = false;
    t->Desc = QStringLiteral("t");
  }
  app->RebuildTagFields();
  conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_OName, ap_ManDets, ap_RemCtrl, "
                               "ap_AccOpTags, ap_Note) values (8, 'p', 'o', 0, 2, 1, 'n')"));
  const int pat = number(QStringLiteral("select ap_Key from _AccGovPats where ap_Code = 8"));
  open();
  TCodePickers pickers;
  // The picker answers with the pattern's code, 8, but the account stores the pattern's key. That
  // is why the key was read into pat and is used in the comparison.
  pickers.SelectAccGovPat = [](int& code) {
    code = 8;
    return true;
  };
  SetCodePickers(pickers);
  select({QStringLiteral("103"), QStringLiteral("101"), QStringLiteral("102")});
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
         auto* d = dynamic_cast<TSelectAccTagsByPatDlg*>(f);
         ASSERT_NE(d, nullptr);
         // Index 0 is the frame of tag 1: the 6 entered here is read back from acc_Tag1.
         ASSERT_NE(d->TagsFrame->TagFrames[0], nullptr);
         d->TagsFrame->TagFrames[0]->SetValue(6);
         d->SetModalResult(mrOk);
       })
      .Answer(mrYes);
  screen->mi_SetTagsClick(nullptr);
  const QString p = QString::number(pat);
  EXPECT_EQ(column(QStringLiteral("select acc_GovPatKey || ':' || acc_Tag1 from _Accs where acc_ParentKey = ? "
                                  "order by acc_Num"),
                   {DbValue(one)}),
            (QStringList{p + QStringLiteral(":6"), p + QStringLiteral(":6"), p + QStringLiteral(":6")}));
  // Counted over the whole table, to show that the other accounts, 101001 below a selected one
  // included, did not get the pattern.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Accs where acc_GovPatKey is not null")), 3);
}

// + and - walk the list down into a row's children and back up to the
// group, positioned on the group left; a leaf has nothing to open.
TEST_P(AccTreeBulkCmds, ListWalksDownAndUpTheGroups) {
  chart();
  open();
  // The list starts at the root, so account 1 is one of its rows. The walk is then 1, 101 and
  // finally the row 101001, which has no children.
  ASSERT_TRUE(screen->LocateAcc(one));
  screen->OpenChildren();
  EXPECT_EQ(screen->Group.Code, QStringLiteral("1"));
  ASSERT_TRUE(screen->LocateAcc(sub[1]));
  screen->OpenChildren();
  EXPECT_EQ(screen->Group.Code, QStringLiteral("101"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    screen->OpenChildren();
    EXPECT_EQ(steps.Messages.value(0), u(SAccNoChildren));
  }
  screen->OpenParentGroup();
  EXPECT_EQ(screen->Group.Code, QStringLiteral("1"));
  // Going up must leave the cursor on the group just left, so that opening it again leads back to
  // the same place.
  EXPECT_EQ(screen->DynCDS->GetFieldInt(QStringLiteral("acc_Key")), sub[1]);
  screen->OpenParentGroup();
  EXPECT_EQ(screen->Group.Key, -1);
  EXPECT_EQ(screen->DynCDS->GetFieldInt(QStringLiteral("acc_Key")), one);
  // The tree's node in the list, and back.
  node(QStringLiteral("103"));
  screen->ListFollowTree();
  EXPECT_EQ(screen->Group.Code, QStringLiteral("1"));
  EXPECT_EQ(screen->DynCDS->GetFieldInt(QStringLiteral("acc_Key")), sub[3]);
  // The other direction: the tree is moved away to 2, and following the list brings it back to the
  // list's current row.
  node(QStringLiteral("2"));
  screen->TreeFollowList();
  EXPECT_EQ(screen->TreeFrame->SelectedNode()->Code, QStringLiteral("103"));
}

// A picker's tree edits its node, or adds a child to it, through the
// account list in a dialog; the tree follows.
TEST_P(AccTreeBulkCmds, EditingFromAPickersTree) {
  chart();
  // The screen is not opened in this test; the tree below plays the part of the one in a picker,
  // so the test owns it and frees it through the guard.
  InstallAccTreeScreen();
  auto* tree = Create<TAccTreeFrame>(nullptr);
  struct FreeTree {
    TAccTreeFrame* t;
    ~FreeTree() { t->Free(); }
  } freeTree{tree};
  tree->LoadTree(-1);
  auto run = [&](const QString& code, bool addChild, const QString& name) {
    tree->JumpToCode(code, false);
    ModalSteps steps;
    // Capturing by reference works here because EditAccFromTree runs the dialog to its end before
    // it returns, while these variables still exist.
    steps.Then([&](TCustomForm* f) {
      TAccTreeBaseCDSFrame* list = nullptr;
      // The list frame is found by its type among the dialog's widgets, and the first match is
      // kept.
      for (QWidget* w : f->findChildren<QWidget*>())
        if (!list)
          list = dynamic_cast<TAccTreeBaseCDSFrame*>(w);
      ASSERT_NE(list, nullptr);
      TOrvaCDS& ds = *list->DynCDS;
      // For a new child the dialog opens with the row already being inserted. For an edit it opens
      // browsing, so Edit() has to come before the name can be set.
      EXPECT_EQ(ds.State(), addChild ? TDataSetState::dsInsert : TDataSetState::dsBrowse);
      if (!addChild)
        ds.Edit();
      ds.FieldByName(QStringLiteral("acc_Name"))->SetAsString(name);
      ds.Post();
      f->SetModalResult(mrOk);
    });
    EditAccFromTree(tree, addChild);
  };
  run(QStringLiteral("102"), false, QStringLiteral("renamed"));
  EXPECT_EQ(text(QStringLiteral("select acc_Name from _Accs where acc_Key = ?"), {DbValue(sub[2])}),
            QStringLiteral("renamed"));
  // The picker's tree still stands on the account and shows the new name without having been
  // loaded again.
  EXPECT_EQ(tree->SelectedNode()->Name, QStringLiteral("renamed"));
  run(QStringLiteral("103"), true, QStringLiteral("child"));
  EXPECT_EQ(column(QStringLiteral("select acc_Name from _Accs where acc_ParentKey = ?"), {DbValue(sub[3])}),
            QStringList{QStringLiteral("child")});
}

// The edit dialog of the list's row: Cancel drops what was typed, OK saves it.
TEST_P(AccTreeBulkCmds, TheEditDialogSavesOrDropsTheRow) {
  chart();
  open();
  showGroup(QStringLiteral("1"));
  // Cancel is tried first, while the stored name is still s2; after the OK pass there would be no
  // old name left to compare with.
  for (const auto& [result, stored] : {std::pair{mrCancel, "s2"}, std::pair{mrOk, "typed"}}) {
    ASSERT_TRUE(screen->LocateAcc(sub[2]));
    ModalSteps steps;
    // The copy named result is made because a lambda cannot capture a structured binding before
    // C++20. The step leaves the row unposted, so the dialog's result alone decides whether the
    // text is saved.
    steps.Then([&, result = result](TCustomForm* f) {
      TOrvaCDS& ds = *screen->DynCDS;
      ds.Edit();
      ds.FieldByName(QStringLiteral("acc_Name"))->SetAsString(QStringLiteral("typed"));
      f->SetModalResult(result);
    });
    screen->btn_EditByDlg->Click();
    // Whichever way the dialog closes, the row must no longer be in edit.
    EXPECT_EQ(screen->DynCDS->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(text(QStringLiteral("select acc_Name from _Accs where acc_Key = ?"), {DbValue(sub[2])}),
              QString::fromLatin1(stored));
  }
}

// The notes screen of the list's row: next and previous walk the accounts of
// the level across groups, a 204,800-byte note is saved and read back.
TEST_P(AccTreeBulkCmds, NotesScreenWalksTheLevelAndSavesTheNote) {
  chart();
  open();
  showGroup(QStringLiteral("1"));
  ASSERT_TRUE(screen->LocateAcc(sub[2]));
  ModalSteps steps;
  // The second answer is used up while the first step is still running: the walk past the last
  // account opens a message box inside the notes dialog.
  steps
      .Then([&](TCustomForm* f) {
        TAccAuxCDSFrame* aux = nullptr;
        for (QWidget* w : f->findChildren<QWidget*>())
          if (!aux)
            aux = dynamic_cast<TAccAuxCDSFrame*>(w);
        ASSERT_NE(aux, nullptr);
        EXPECT_EQ(aux->AccCode, QStringLiteral("102"));
        QStringList walked;
        // The level holds 101, 102, 103 and 202, and the walk starts at 102. Two steps forward
        // reach 202, one back gives 103, one forward 202 again, and the last finds nothing and
        // stays there.
        for (bool next : {true, true, false, true, true}) {  // the last one answered below: none after 202
          aux->GoAdjacent(next);
          walked << aux->AccCode;
        }
        EXPECT_EQ(walked.join(QLatin1Char(',')), QStringLiteral("103,202,103,202,202"));
        // The data set must have moved with the code, because the note is written to its current
        // row. It is therefore saved on 202 and not on 102, for which the screen was opened.
        EXPECT_EQ(aux->DynCDS->GetFieldInt(QStringLiteral("acc_Key")),
                  number(QStringLiteral("select acc_Key from _Accs where acc_Code = '202'")));
        aux->DynCDS->Edit();
        aux->DynCDS->FieldByName(QStringLiteral("acc_Note"))->SetAsVariant(QByteArray(204800, 'n'));
        aux->DynCDS->Post();
        f->SetModalResult(mrOk);
      })
      .Answer(mrOk);
  screen->btn_View->Click();
  EXPECT_EQ(steps.Messages.value(0), u(SAccNoNext));
  EXPECT_EQ(number(QStringLiteral("select length(acc_Note) from _Accs where acc_Code = '202'")), 204800);
}

TEST_P(AccTreeBulkCmds, ReplaceKeyAndFloatDock) {
  chart();
  open();
  showGroup(QStringLiteral("1"));
  replaceKeyOpensTheDialog("جستجو و جايگزيني در نام حساب");
  // Account 3 is inserted directly into the database while the screen is open, so it can show only
  // after the tree has been read again.
  floatDockReadsTheTreeAgain(
      QStringLiteral("1"),
      [&] {
        account({{"acc_num", 3}, {"acc_name", "three"}, {"acc_childrendigitcount", 2}});
      },
      QStringLiteral("3"));
}

// The screen as the user sees it, for the record.
TEST_P(AccTreeBulkCmds, Screenshot) {
  chart();
  open();
  showGroup(QStringLiteral("1"));
  screenshot("acc-tree-screen.png");
}

VIVUR_ACC_ROADS(AccTreeBulkCmds);

// ---- the detail tree screen ----

namespace {

class DetTreeBulkCmds : public TreeBulkCmds<TDetTreeCDSFrame> {
 protected:
  // 10 (class 0) with 07; 11 (class 1) with a (01, with a leaf) and b (02);
  // 14 (projects) with 05.
  void chart() {
    // Each row gives its class, since moving and copying between classes is what several tests are
    // about. The codes are two digits for each level: 10 and 1007, 11 with 1101, 110101 and 1102,
    // 14 and 1405.
    misc = detail({{"det_num", 10}, {"det_name", "misc"}, {"det_childrendigitcount", 2}, {"det_kind", 0}});
    detail({{"det_parentkey", misc}, {"det_num", 7}, {"det_name", "m7"}, {"det_kind", 0}});
    people = detail({{"det_num", 11}, {"det_name", "people"}, {"det_childrendigitcount", 2}, {"det_kind", 1}});
    a = detail({{"det_parentkey", people}, {"det_num", 1}, {"det_name", "sa"}, {"det_kind", 1},
                {"det_childrendigitcount", 2}});
    aLeaf = detail({{"det_parentkey", a}, {"det_num", 1}, {"det_name", "leaf"}, {"det_kind", 1}});
    b = detail({{"det_parentkey", people}, {"det_num", 2}, {"det_name", "sb"}, {"det_kind", 1}});
    projects = detail({{"det_num", 14}, {"det_name", "projects"}, {"det_childrendigitcount", 2}, {"det_kind", 4}});
    p5 = detail({{"det_parentkey", projects}, {"det_num", 5}, {"det_name", "p5"}, {"det_kind", 4}});
    // All details start out department-free, and a test that needs bound ones changes just those.
    conn->execute(QStringLiteral("update _Dets set det_DeptFree = 1, det_Dept = null"));
  }
  void open() {
    screen = ShowDetTree(nullptr);
    ASSERT_TRUE(screen->DynCDS->Active());
  }
  // Reads the present code from the database. Moving and renumbering change codes, so tests hold
  // keys and ask for the code at the moment of use.
  QString code(int key) { return text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(key)}); }
  // Gives the direct children alone, in number order; deeper levels do not appear.
  QStringList namesUnder(int parent) {
    return column(QStringLiteral("select det_Name from _Dets where det_ParentKey = ? order by det_Num"), {DbValue(parent)});
  }
  // Runs the replacement dialog with the options and answers the rest.
  static ModalSteps::Step replaceDialog(const QString& search, const QString& replace, int scope) {
    return [=](TCustomForm* f) {
      auto* d = dynamic_cast<TReplaceDlg*>(f);
      ASSERT_NE(d, nullptr);
      TReplaceOptions o;
      o.SearchText = search;
      o.ReplaceText = replace;
      o.Scope = scope;
      // With no question for each name, what remains for the caller to answer is the closing
      // message.
      o.Confirm = false;
      o.AllOccurrences = true;
      d->InitReplaceDlg(o, 0);
      d->SetModalResult(mrOk);
    };
  }
  int misc = 0, people = 0, a = 0, aLeaf = 0, b = 0, projects = 0, p5 = 0;
};

}  // namespace

// A detail moved under a group of another class asks, then takes that class
// with its subtree; a detail moved to the root goes there (sent as -1).
TEST_P(DetTreeBulkCmds, MovesTakeTheTargetsClassAndReachTheRoot) {
  chart();
  open();
  // The target is class 4 and the dragged detail class 1, which brings up the class question. The
  // order is as before: the group is shown first and the source selected after it.
  showGroup(code(projects));
  select({code(a)});
  ASSERT_TRUE(screen->CanDropOnList());
  {
    ModalSteps steps;
    steps.Then(dropDialog(false)).Answer(mrYes);
    screen->mi_DropClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].startsWith(u(SDetMoveClassWarning)) &&
                steps.Messages[0].endsWith(Format(u(SDetClassNames), {DetClassName(1), DetClassName(4)})))
        << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(number(QStringLiteral("select det_ParentKey from _Dets where det_Key = ?"), {DbValue(a)}), projects);
  // Both rows are read, because the class has to change for the child as well as for the detail
  // that was dragged.
  EXPECT_EQ(column(QStringLiteral("select det_Kind from _Dets where det_Key in (?, ?)"), {DbValue(a), DbValue(aLeaf)}),
            (QStringList{QStringLiteral("4"), QStringLiteral("4")}));
  EXPECT_TRUE(code(aLeaf).startsWith(code(projects))) << "codes re-formed down the subtree";
  EXPECT_EQ(screen->DynCDS->RecordCount(), 2) << "the list shows the moved detail";

  // No to the class question sends nothing.
  showGroup(code(misc));
  select({code(b)});
  {
    // Here No makes the command return normally, with no exception. Nothing has been moved by
    // then, as the question comes before the request.
    ModalSteps steps;
    steps.Then(dropDialog(false)).Answer(mrNo);
    screen->mi_DropClick(nullptr);
  }
  EXPECT_EQ(number(QStringLiteral("select det_ParentKey from _Dets where det_Key = ?"), {DbValue(b)}), people);

  // To the root: no class question.
  screen->ShowGroup(screen->TreeFrame->RootNode());
  select({code(b)});
  {
    ModalSteps steps;
    steps.Then(dropDialog(false));
    screen->mi_DropClick(nullptr);
    EXPECT_TRUE(steps.Messages.isEmpty()) << steps.Messages.join(QLatin1Char('|')).toStdString();
  }
  // A null parent is turned into -7, which is no key and differs from -1, so the check tells a
  // real null from a -1 stored as it was sent.
  EXPECT_EQ(text(QStringLiteral("select coalesce(det_ParentKey, -7) from _Dets where det_Key = ?"), {DbValue(b)}),
            QStringLiteral("-7"));
  // At the root the code is the detail's own number in two digits, without the former prefix 11.
  EXPECT_EQ(code(b), QStringLiteral("02"));
  EXPECT_EQ(node(code(people))->Count(), 0) << "moved nodes leave the tree";

  // The node's own parent group refuses the drop.
  select({code(b)});
  EXPECT_FALSE(screen->CanDropOnList());
}

// Copy with children under another group, then delete of the copy and one
// more, then the children 5, 3, 9 renumbered from 1 keep their order.
TEST_P(DetTreeBulkCmds, CopyDeleteAndRenumber) {
  chart();
  // With m7 already there, the group has the numbers 3, 5, 7 and 9. Number 1 is free, so the copy
  // of detail 1 meets no collision.
  for (int n : {5, 3, 9})
    detail({{"det_parentkey", misc}, {"det_num", n}, {"det_name", QStringLiteral("n%1").arg(n)}, {"det_kind", 0}});
  open();
  showGroup(code(misc));
  select({code(a)});
  {
    ModalSteps steps;
    // The copy crosses from class 1 to class 0, so the class question comes up for copying too and
    // is answered with Yes.
    steps.Then(dropDialog(true, true)).Answer(mrYes);
    screen->mi_DropClick(nullptr);
  }
  // The copy has a new key, so it is looked up by its parent and name. The check that follows
  // keeps the later steps from working on a row that was not found.
  const int copy = number(QStringLiteral("select det_Key from _Dets where det_ParentKey = ? and det_Name = 'sa'"),
                          {DbValue(misc)});
  ASSERT_GT(copy, 0);
  EXPECT_EQ(namesUnder(copy), QStringList{QStringLiteral("leaf")}) << "children copied";
  EXPECT_EQ(number(QStringLiteral("select det_Kind from _Dets where det_Key = ?"), {DbValue(copy)}), 0)
      << "the copy takes the target's class";
  EXPECT_EQ(node(code(people))->Count(), 2) << "a copied node stays";

  node(code(misc))->Expand(false);
  // The two details stand in different groups, which shows that one delete can take a selection
  // across groups.
  select({code(copy), code(b)});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    screen->mi_DeleteClick(nullptr);
    EXPECT_EQ(steps.Messages.value(0), Format(u(SDetsDeleteConfirm), {2}));
  }
  // The last condition also looks for children of the deleted copy, so a leaf left behind would be
  // counted.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Dets where det_Key in (?, ?) or det_ParentKey = ?"),
                   {DbValue(copy), DbValue(b), DbValue(copy)}),
            0);

  select({code(misc)});
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TRenumTreeDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->edt_StartNum->Value(), 3) << "the first child's number";
      d->edt_StartNum->SetValue(1);
      d->SetModalResult(mrOk);
    }).Answer(mrYes);
    screen->mi_RenumChildrenClick(nullptr);
  }
  // Renumbering from 1 closes the gaps: 3, 5, 7 and 9 become 1, 2, 3 and 4, with m7 keeping its
  // place between n5 and n9.
  EXPECT_EQ(namesUnder(misc), (QStringList{QStringLiteral("n3"), QStringLiteral("n5"), QStringLiteral("m7"),
                                           QStringLiteral("n9")}));
  EXPECT_EQ(column(QStringLiteral("select det_Num from _Dets where det_ParentKey = ? order by det_Num"), {DbValue(misc)}),
            (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

// The department and the supplementary information of a subgroup, and the
// operational accounts of an account group copied as details.
TEST_P(DetTreeBulkCmds, DepartmentInformationAndAccountsToDetails) {
  chart();
  conn->execute(QStringLiteral("update _Dets set det_HasDueDate = 1 where det_Key = ?"), {DbValue(a)});
  const int acc = account({{"acc_num", 1}, {"acc_name", "accs"}, {"acc_childrendigitcount", 2}});
  // Number 7 matches the detail m7 that the group already has, while number 4 has no counterpart.
  // The counts of existing and new details checked below come from this difference.
  for (int n : {7, 4})
    account({{"acc_parentkey", acc}, {"acc_num", n}, {"acc_name", QStringLiteral("acc%1").arg(n)},
             {"acc_childrendigitcount", 0}});
  open();
  // Both levels are expanded so that the leaf's node is loaded before the command; the check on
  // its DeptFree is about a node that is already in memory.
  node(code(people))->Expand(false);
  node(code(a))->Expand(false);
  select({code(a)});
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TDeptInfDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(d->lbl_Msg->Caption().contains(u("تفصيلي")));
      d->cb_DeptFree->SetChecked(false);
      d->cb_DeptFreeClick(nullptr);
      ASSERT_GT(d->cb_Dept->Items()->Count(), 0);
      d->cb_Dept->SetItemIndex(0);
      d->SetModalResult(mrOk);
    });
    screen->mi_SetDeptClick(nullptr);
  }
  EXPECT_EQ(column(QStringLiteral("select det_DeptFree from _Dets where det_Key in (?, ?)"), {DbValue(a), DbValue(aLeaf)}),
            (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
  EXPECT_FALSE(static_cast<TItemNode*>(node(code(a))->Item(0))->DeptFree) << "loaded descendants follow";

  // Control information is the limits and the blocking; the due-date flag
  // is "other"; the relation codes stay the leaf's own.
  conn->execute(
      QStringLiteral("update _Dets set det_Blocked = 1, det_MaxDebRemain = 50, det_RC1 = 4 where det_Key = ?"),
      {DbValue(a)});
  // The passes build on each other: the first brings the blocking and the limit, giving 1:50:0:0,
  // and the second adds the due-date flag, giving 1:50:1:0. The relation code 4 set on the parent
  // reaches the leaf in neither.
  const struct {
    bool ctrl, other;
    const char* leaf;  // blocked, debit limit, due date, relation code 1
  } parts[] = {{true, false, "1:50:0:0"}, {false, true, "1:50:1:0"}};
  for (const auto& part : parts) {
    select({code(a)});
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = dynamic_cast<TTreeCopyInfDlg*>(f);
      ASSERT_NE(d, nullptr);
      // A detail has no detail relations to copy, so the box that the account tree uses is hidden
      // here.
      EXPECT_FALSE(d->cb_DetRel->Visible());
      for (TCheckBox* c : {d->cb_Unit, d->cb_Curr})
        c->SetChecked(false);
      d->cb_CtrlInf->SetChecked(part.ctrl);
      d->cb_OtherInf->SetChecked(part.other);
      d->SetModalResult(mrOk);
    });
    screen->mi_CopyInfClick(nullptr);
    EXPECT_EQ(text(QStringLiteral("select det_Blocked || ':' || det_MaxDebRemain || ':' || det_HasDueDate || ':' || "
                                  "coalesce(det_RC1, 0) from _Dets where det_Key = ?"),
                   {DbValue(aLeaf)}),
              QString::fromLatin1(part.leaf))
        << part.ctrl;
  }

  TCodePickers pickers;
  // Answers the account picker with the account group made above; key and code are handed back
  // together.
  pickers.SelectAcc = [&](int, int, QString& c, int& key) {
    key = acc;
    c = QStringLiteral("1");
    return true;
  };
  SetCodePickers(pickers);
  select({code(misc)});
  {
    ModalSteps steps;
    steps.Answer(mrOk).Answer(mrYes);
    screen->mi_AccToDetClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[1].contains(u("تعداد تفصيليهاي متناظر (موجود از قبل): 1\rتعداد تفصيليهاي متناظر (جديد): 1")))
        << steps.Messages[1].toStdString();
  }
  // Number 7 keeps its own name m7 and is not overwritten by acc7; only acc4 is added.
  EXPECT_EQ(namesUnder(misc), (QStringList{QStringLiteral("acc4"), QStringLiteral("m7")}));
  // Every account has its detail now: refused before anything is sent.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(screen->mi_AccToDetClick(nullptr), Exception);
  }
}

// Replacing in the names of a group's details skips the department-free
// ones without 182 and counts them; scope 2 walks back from the current row.
TEST_P(DetTreeBulkCmds, ReplaceInNamesCountsSkippedDetails) {
  chart();
  detail({{"det_parentkey", people}, {"det_num", 3}, {"det_name", "sc"}, {"det_kind", 1}});
  // Details 1 and 3 are bound to department 1, which the next statement makes the user's own.
  // Detail 2 stays department-free and is the one that the missing right protects.
  conn->execute(QStringLiteral("update _Dets set det_DeptFree = 0, det_Dept = 1 where det_ParentKey = ? and det_Num <> 2"),
                {DbValue(people)});
  conn->execute(QStringLiteral("update _Users set u_Dept = 1"));
  withoutFacilities({182});
  open();
  showGroup(code(people));
  ASSERT_EQ(screen->DynCDS->RecordCount(), 3);
  // Going to the last row and one back puts the cursor on the second of three. A backward
  // replacement from there meets sb and sa but never sc.
  screen->DynCDS->Last();
  screen->DynCDS->Prior();
  {
    ModalSteps steps;
    steps.Then(replaceDialog(QStringLiteral("s"), QStringLiteral("t"), rsBackward)).Answer(mrOk);
    screen->ReplaceInNames();
    ASSERT_EQ(steps.Messages.size(), 1);
    // The two numbers are one department-free detail skipped and none of another department.
    EXPECT_EQ(steps.Messages[0], Format(u(SDetReplaceSkipped), {1, 0}));
  }
  EXPECT_EQ(namesUnder(people), (QStringList{QStringLiteral("ta"), QStringLiteral("sb"), QStringLiteral("sc")}))
      << "the current row (department-free) is skipped, the first renamed, the last not visited";
  EXPECT_EQ(static_cast<TItemNode*>(node(code(people))->Item(0))->Name, QStringLiteral("ta"));
  // An empty search text replaces the empty names only.
  {
    // No detail here has an empty name, so the search finds nothing and the message shows the
    // empty search text.
    ModalSteps steps;
    steps.Then(replaceDialog(QString(), QStringLiteral("x"), rsAllRows)).Answer(mrOk);
    screen->ReplaceInNames();
    EXPECT_EQ(steps.Messages.value(0), Format(u(SReplaceNotFound), {QString()}));
  }
}

// The list's rules: a new main class, renaming without 179, Ctrl+R.
TEST_P(DetTreeBulkCmds, ListRulesForNewRenamedAndSupplementary) {
  chart();
  open();
  screen->ShowGroup(screen->TreeFrame->RootNode());
  // With 182 and 183 a new main class is department-free, class 0.
  screen->DynCDS->Append();
  EXPECT_TRUE(screen->DynCDS->GetFieldBool(QStringLiteral("det_DeptFree")));
  EXPECT_EQ(screen->DynCDS->GetFieldInt(QStringLiteral("det_Kind")), 0);
  EXPECT_EQ(screen->DynCDS->GetFieldInt(QStringLiteral("det_Num")), 15);
  EXPECT_FALSE(screen->DynCDS->Modified()) << "untouched, it asks nothing";
  screen->DynCDS->Cancel();
  // Without 183 it needs 185 and is bound to the user's department.
  withoutFacilities({183});
  screen->DynCDS->Append();
  EXPECT_FALSE(screen->DynCDS->GetFieldBool(QStringLiteral("det_DeptFree")));
  screen->DynCDS->Cancel();
  withoutFacilities({183, 185});
  {
    ModalSteps steps;
    // The refusal is shown in a message box first and then ends the command with EAbort, so an
    // answer has to be waiting for it.
    steps.Answer(mrOk);
    EXPECT_THROW(screen->DynCDS->Append(), EAbort);
  }
  EXPECT_EQ(screen->DynCDS->State(), TDataSetState::dsBrowse) << "the new row is cancelled";

  // Without 179 another field may change, the name may not.
  withoutFacilities({179});
  showGroup(code(people));
  ASSERT_TRUE(screen->LocateDet(b));
  screen->DynCDS->Edit();
  // A change to some other field is saved first, which shows that the missing right guards the
  // name and not the whole row.
  screen->DynCDS->FieldByName(QStringLiteral("det_UnitState"))->SetAsInteger(2);
  screen->DynCDS->Post();
  EXPECT_EQ(number(QStringLiteral("select det_UnitState from _Dets where det_Key = ?"), {DbValue(b)}), 2);
  screen->DynCDS->Edit();
  screen->DynCDS->FieldByName(QStringLiteral("det_Name"))->SetAsString(QStringLiteral("renamed"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(screen->DynCDS->Post(), EAbort);
  }
  // The refused name is still in the edited row after the failed Post, so it is dropped before the
  // stored name is compared.
  screen->DynCDS->Cancel();
  EXPECT_EQ(text(QStringLiteral("select det_Name from _Dets where det_Key = ?"), {DbValue(b)}), QStringLiteral("sb"));

  // Ctrl+R: a group, a plain leaf, a project leaf.
  int opened = 0;
  // Records which project would be opened instead of showing a screen. It refers to a local
  // variable and TearDown does not reset it, so it is emptied again after the loop.
  SetShowSingleProject([&](int key) { opened = key; });
  struct Case {
    int group, row;
    const char* message;
  };
  // A group and a plain leaf each answer with a message of their own. The project leaf gives none,
  // so no answer is queued for it, and its key must arrive in opened.
  for (const Case& c : {Case{people, a, SDetAddedInfGroup}, Case{people, b, SDetAddedInfNone}, Case{projects, p5, nullptr}}) {
    showGroup(code(c.group));
    ASSERT_TRUE(screen->LocateDet(c.row));
    ModalSteps steps;
    if (c.message)
      steps.Answer(mrOk);
    quint16 key = 'R';
    screen->FrameKeyDown(key, 1u << ssCtrl);
    EXPECT_EQ(steps.Messages.value(0), c.message ? u(c.message) : QString()) << c.row;
  }
  SetShowSingleProject({});
  EXPECT_EQ(opened, p5);
}

// The note of a detail: 204,800 bytes saved and read back, one more refused;
// next walks the level and says when there is none.
TEST_P(DetTreeBulkCmds, NotesOfADetail) {
  chart();
  open();
  showGroup(code(people));
  ASSERT_TRUE(screen->LocateDet(a));
  ModalSteps steps;
  // The message about the missing next detail opens while the first step is still running, and the
  // second answer is meant for it.
  steps
      .Then([&](TCustomForm* f) {
        TDetAuxCDSFrame* aux = nullptr;
        for (QWidget* w : f->findChildren<QWidget*>())
          if (!aux)
            aux = dynamic_cast<TDetAuxCDSFrame*>(w);
        ASSERT_NE(aux, nullptr);
        EXPECT_EQ(aux->DetKey, a);
        QList<int> walked;
        // The level holds 1007, 1101, 1102 and 1405. Starting from 1101, the walk gives b and then
        // p5 in another group, and the third step stays on p5.
        for (int i = 0; i < 3; ++i) {  // the last one answered below: none after 1405
          aux->GoAdjacent(true);
          walked << aux->DetKey;
        }
        EXPECT_EQ(walked, (QList<int>{b, p5, p5})) << "the level across groups";
        aux->DynCDS->Edit();
        // One byte over the limit of 204,800 is refused. Setting the value and posting are tried
        // together, so the test does not depend on which of the two raises. The row is still in
        // edit afterwards, which lets the shorter note be set without another Edit().
        EXPECT_THROW(
            {
              aux->DynCDS->FieldByName(QStringLiteral("det_Note"))->SetAsVariant(QByteArray(204801, 'n'));
              aux->DynCDS->Post();
            },
            Exception);
        aux->DynCDS->FieldByName(QStringLiteral("det_Note"))->SetAsVariant(QByteArray(204800, 'n'));
        aux->DynCDS->Post();
        f->SetModalResult(mrOk);
      })
      .Answer(mrOk);
  screen->btn_View->Click();
  EXPECT_EQ(steps.Messages.value(0), u(SDetNoNext));
  // The note is looked up on p5, where the walk ended, and not on the detail from which the screen
  // was opened.
  EXPECT_EQ(number(QStringLiteral("select length(det_Note) from _Dets where det_Key = ?"), {DbValue(p5)}), 204800);
}

TEST_P(DetTreeBulkCmds, ReplaceKeyAndFloatDock) {
  chart();
  open();
  showGroup(code(people));
  replaceKeyOpensTheDialog("جستجو و جايگزيني در نام تفصيلي");
  // Detail 30 is written to the database behind the open screen, so its code among the top nodes
  // proves that the tree was read again.
  floatDockReadsTheTreeAgain(
      code(people),
      [&] {
        detail({{"det_num", 30}, {"det_name", "late"}, {"det_childrendigitcount", 2}});
      },
      QStringLiteral("30"));
}

TEST_P(DetTreeBulkCmds, Screenshot) {
  chart();
  open();
  showGroup(code(people));
  screenshot("det-tree-screen.png");
}

VIVUR_ACC_ROADS(DetTreeBulkCmds);
