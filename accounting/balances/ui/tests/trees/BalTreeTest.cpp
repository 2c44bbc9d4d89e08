// The balance trees over the flat reports' books, on both backends, in
// process and over vivur-server: the nodes carry the sums under their codes
// from the window's read whatever the list leaves out, the grid under the
// tree shows the chosen node, the list follows the tree, an account left
// out of the list is reported, and the top list has no level to go back to.
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "accounting/balances/ui/Tree4CDSFrame.h"
#include "accounting/balances/ui/tests/BalanceBooks.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace {

class BalTree : public BalanceBooksTest {
 protected:
  template <class Frame>
  Frame* tree(int showMode) {
    auto* f = Create<Frame>(window, window, 0);
    frames.push_back(f);
    f->SetCaptions(conds(showMode));
    {
      ModalSteps steps;
      steps.Then([](TCustomForm* d) { d->SetModalResult(mrOk); });
      EXPECT_TRUE(f->EditConditions());
    }
    f->OpenData();
    f->Dock();
    f->Tree().LoadTree();
    return f;
  }
  static TItemNode* child(TItemNode* parent, const QString& code) {
    for (int i = 0; i < parent->Count(); ++i)
      if (auto* n = static_cast<TItemNode*>(parent->Item(i)); n->Code == code)
        return n;
    return nullptr;
  }
  static QStringList listCodes(TAccBalRepFrame* f) {
    QStringList codes;
    for (f->DynCDS->First(); !f->DynCDS->Eof(); f->DynCDS->Next())
      codes << f->DynCDS->FieldByName(QStringLiteral("acc_Code"))->AsString();
    return codes;
  }
  static int64_t raw(Currency c) { return c.raw(); }
};

}  // namespace

TEST_P(BalTree, NodesCarryTheSumsUnderTheirCodesWhateverTheListLeavesOut) {
  open(0);
  // Only rows with a remainder: the clearing account is not listed.
  auto* f = tree<TTree4CDSFrame>(0);
  EXPECT_EQ(listCodes(f), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  TBalTreePart& t = f->Tree();
  TItemNode* root = t.TreeFrame->RootNode();
  ASSERT_NE(root, nullptr);
  auto* one = static_cast<TBalNode*>(child(root, QStringLiteral("1")));
  auto* two = static_cast<TBalNode*>(child(root, QStringLiteral("2")));
  ASSERT_TRUE(one && two);
  const auto general = groupBy(1, false);
  EXPECT_EQ(raw(one->Deb), general.at(QStringLiteral("1")).deb);
  EXPECT_EQ(raw(one->Cre), general.at(QStringLiteral("1")).cre);
  EXPECT_EQ(raw(two->RemCre()), 2500000);
  // The list follows the tree to the sub-accounts; the tree's node of the
  // clearing account has its turnover though the list dropped it.
  f->ShowChildrenOf(one);
  EXPECT_EQ(f->ParentKey, group);
  // The clearing account is summed into the zeroed-sum row, which has no
  // code.
  EXPECT_EQ(listCodes(f), (QStringList{QString(), QStringLiteral("101"), QStringLiteral("102")}));
  t.TreeFrame->ReloadChildren(one);
  auto* clearingNode = static_cast<TBalNode*>(child(one, QStringLiteral("103")));
  ASSERT_NE(clearingNode, nullptr);
  EXPECT_EQ(raw(clearingNode->Deb), 500000);
  EXPECT_EQ(raw(clearingNode->Cre), 500000);
  t.TreeFrame->trv_Main->SetSelected(clearingNode);
  EXPECT_FALSE(t.grd_Tree->Cells(1, 1).isEmpty());
  EXPECT_EQ(t.grd_Tree->Cells(1, 1), t.grd_Tree->Cells(2, 1));
  // Moving the list to it reports that it was left out.
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(t.btn_EditClick(), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], u(SBalAccLeftOut));
  shoot(f, "Tree4CDSFrame.png");
}

TEST_P(BalTree, TheRootsListHasNoLevelToGoBackTo) {
  open(0);
  auto* f = tree<TTree4CDSFrame>(2);
  EXPECT_EQ(f->ParentKey, -1);
  const QStringList before = listCodes(f);
  f->dbg_Rep->SetFocus();
  quint16 esc = 0x1B;
  f->FrameKeyDown(esc, 0);
  EXPECT_EQ(f->ParentKey, -1);
  EXPECT_EQ(listCodes(f), before);
}

TEST_P(BalTree, TheEightColumnTreeShowsTheFourGroupsOfTheChosenNode) {
  open(1);
  auto* f = tree<TTree8CDSFrame>(2);
  TBalTreePart& t = f->Tree();
  EXPECT_EQ(t.grd_Tree->ColCount(), 5);
  EXPECT_EQ(t.grd_Tree->RowCount(), 5);
  auto* one = static_cast<TBal8Node*>(child(t.TreeFrame->RootNode(), QStringLiteral("1")));
  ASSERT_NE(one, nullptr);
  const auto general = groupBy(1, false);
  EXPECT_EQ(raw(one->Deb5()), general.at(QStringLiteral("1")).deb);
  EXPECT_EQ(raw(one->Cre5()), general.at(QStringLiteral("1")).cre);
  EXPECT_EQ(raw(one->RemDeb5()), general.at(QStringLiteral("1")).remDeb);
  t.TreeFrame->trv_Main->SetSelected(one);
  EXPECT_FALSE(t.grd_Tree->Cells(1, 4).isEmpty());
  // The root shows nothing.
  t.TreeFrame->trv_Main->SetSelected(t.TreeFrame->RootNode());
  EXPECT_TRUE(t.grd_Tree->Cells(1, 4).isEmpty());
}

TEST_P(BalTree, TheWindowOpensTheTreeThroughItsOpener) {
  RegisterBalanceTrees();
  open(0);
  EXPECT_NE(FindBalanceOpener(window, brkTree, false), nullptr);
}

VIVUR_ACC_ROADS(BalTree);

TEST_P(BalTree, FloatingReturnsTheListToTheTopAndReloadsTheTree) {
  open(0);
  auto* f = tree<TTree4CDSFrame>(2);
  TBalTreePart& t = f->Tree();
  auto* one = child(t.TreeFrame->RootNode(), QStringLiteral("1"));
  ASSERT_NE(one, nullptr);
  f->ShowChildrenOf(one);
  EXPECT_EQ(f->ParentKey, group);
  f->btn_FloatDock->SetDown(true);
  t.btn_FloatDockClick();
  EXPECT_TRUE(f->Floating);
  EXPECT_EQ(f->ParentKey, -1);
  ASSERT_NE(t.TreeFrame->RootNode(), nullptr);
  auto* again = static_cast<TBalNode*>(child(t.TreeFrame->RootNode(), QStringLiteral("1")));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(raw(again->Deb), groupBy(1, false).at(QStringLiteral("1")).deb);
}

TEST_P(BalTree, ARefreshAfterANewReadShowsTheNewAmountsInTheExpandedNode) {
  open(0);
  auto* f = tree<TTree4CDSFrame>(2);
  TBalTreePart& t = f->Tree();
  auto* one = child(t.TreeFrame->RootNode(), QStringLiteral("1"));
  ASSERT_NE(one, nullptr);
  t.TreeFrame->ReloadChildren(one);
  f->ShowChildrenOf(one);
  post(4, 1, {{bank, 70000, 0}, {owner, 0, 70000}});
  window->LoadBalances();
  f->RefreshData(false);
  auto* bankNode = static_cast<TBalNode*>(child(one, QStringLiteral("102")));
  ASSERT_NE(bankNode, nullptr);
  EXPECT_EQ(raw(bankNode->Deb), 70000);
  EXPECT_EQ(raw(bankNode->Cre), 1250000);
}
