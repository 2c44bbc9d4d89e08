// The detail balance trees over the detail window's read: a node carries
// the sums under its code whatever the list leaves out, the list follows
// the tree, locating a detail the list dropped says so, and the amount
// grid shows the chosen node.
#include "accounting/balances/ui/tests/DetReportsFixture.h"

#include "accounting/balances/ui/DTree4CDSFrame.h"
#include "platform/ui/ComCtrls.h"
#include "ui/framework/BaseTreeFrame.h"

namespace {

class DetTree : public DetReportsBooks {
 protected:
  template <class Frame>
  Frame* tree(int showMode) {
    auto* f = Create<Frame>(detWindow, detWindow, 0);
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
      if (f->DynCDS->FieldByName(QStringLiteral("det_Key"))->AsInteger() > 0)
        codes << f->DynCDS->FieldByName(QStringLiteral("det_Code"))->AsString();
    return codes;
  }
};

}  // namespace

TEST_P(DetTree, NodesCarryTheSumsUnderTheirCodesWhateverTheListLeavesOut) {
  openDet(0, 7);
  // R (30) has its opening debit in detail number 1 and its credit in 2:
  // turnover without a remainder, so the list of remainders drops it.
  auto* f = tree<TDTree4CDSFrame>(0);
  EXPECT_FALSE(listCodes(f).contains(QStringLiteral("30")));
  TBalTreePart& t = f->Tree();
  TItemNode* root = t.TreeFrame->RootNode();
  ASSERT_NE(root, nullptr);
  const auto want = expected(7, [](const Line&) { return true; });
  for (const char* code : {"10", "20", "30"}) {
    auto* node = static_cast<TDBalNode*>(child(root, QString::fromLatin1(code)));
    ASSERT_NE(node, nullptr) << code;
    DetSums sums;
    for (const auto& [c, s] : want)
      if (c.startsWith(QString::fromLatin1(code))) {
        sums.deb += s.deb;
        sums.cre += s.cre;
      }
    EXPECT_EQ((DetSums{node->Deb.raw(), node->Cre.raw()}), sums) << code;
  }
  auto* r = static_cast<TDBalNode*>(child(root, QStringLiteral("30")));
  EXPECT_EQ(r->Deb.raw(), 70000);
  EXPECT_EQ(r->Cre.raw(), 70000);
  // The grid: empty on the root, the node's amounts on a node.
  t.TreeFrame->trv_Main->SetSelected(r);
  EXPECT_FALSE(t.grd_Tree->Cells(1, 1).isEmpty());
  EXPECT_EQ(t.grd_Tree->Cells(1, 1), t.grd_Tree->Cells(2, 1));
  t.TreeFrame->trv_Main->SetSelected(root);
  EXPECT_TRUE(t.grd_Tree->Cells(1, 1).isEmpty());
  // Locating R in the list reports that it was left out.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->LocateListDetail(R), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], u(SBalDetLeftOut));
  }
  // The list follows the tree to P's children.
  f->ShowNodeChildren(child(root, QStringLiteral("10")));
  EXPECT_EQ(f->ParentKey, P);
  for (const QString& code : listCodes(f))
    EXPECT_TRUE(code.startsWith(QStringLiteral("10"))) << code.toStdString();
  f->LocateListDetail(p1);
  EXPECT_EQ(f->CurrentDetKey(), p1);
  shoot(f, "DTree4CDSFrame.png");
}

TEST_P(DetTree, TheEightColumnTreeSumsItsGroups) {
  openDet(1, 7);
  auto* f = tree<TDTree8CDSFrame>(2);
  TItemNode* root = f->Tree().TreeFrame->RootNode();
  ASSERT_NE(root, nullptr);
  auto* r = static_cast<TDBal8Node*>(child(root, QStringLiteral("30")));
  ASSERT_NE(r, nullptr);
  // The opening entry only: group 1 and the end of the period.
  EXPECT_EQ(r->Deb1.raw(), 70000);
  EXPECT_EQ((r->Deb2 + r->Deb4).raw(), 0);
  EXPECT_EQ(r->Deb5().raw(), 70000);
  f->Tree().TreeFrame->trv_Main->SetSelected(r);
  EXPECT_FALSE(f->Tree().grd_Tree->Cells(1, 1).isEmpty());
}

VIVUR_ACC_ROADS(DetTree);
