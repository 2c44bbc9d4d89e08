// Behaviour of the standard controls that screens rely on.
#include "FormHost.h"
#include "InputSim.h"
#include "QtPrint.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <set>

TEST(Controls, CheckBoxClicksWhenItsStateChanges) {
  FormHost h;
  auto* cb = h.Add<TCheckBox>();
  int clicks = 0;
  cb->OnClick = [&](TObject*) { ++clicks; };
  cb->SetChecked(true);
  // Setting the state it already has is no change, so the count stays at 1.
  cb->SetChecked(true);
  EXPECT_EQ(clicks, 1);
  cb->click();  // the user
  EXPECT_FALSE(cb->Checked());
  EXPECT_EQ(clicks, 2);
  // Gray only when allowed.
  cb->SetState(cbGrayed);
  EXPECT_EQ(cb->State(), cbUnchecked);
  cb->SetAllowGrayed(true);
  cb->SetState(cbGrayed);
  EXPECT_EQ(cb->State(), cbGrayed);
}

TEST(Controls, RadioButtonsOfOneParentExcludeEachOther) {
  FormHost h;
  auto* p1 = h.Add<TPanel>();
  auto* a = h.Add<TRadioButton>(p1);
  auto* b = h.Add<TRadioButton>(p1);
  // Not placed in the panel, so it forms no group with the two radio buttons there and keeps its
  // check when b is clicked.
  auto* other = h.Add<TRadioButton>();
  a->SetChecked(true);
  other->SetChecked(true);
  b->click();
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(other->Checked());
}

TEST(Controls, RadioGroupItemsCanBeDisabledOneByOne) {
  FormHost h;
  auto* g = h.Add<TRadioGroup>();
  for (const char* item : {"a", "b", "c"}) g->Items()->Add(QString::fromLatin1(item));
  int clicks = 0;
  g->OnClick = [&](TObject*) { ++clicks; };
  g->SetItemIndex(0);
  // Disabled by index; the group itself and its other buttons stay usable.
  SetRadioGroupItemEnabled(g, 1, false);
  EXPECT_TRUE(RadioGroupItemEnabled(g, 0));
  EXPECT_FALSE(RadioGroupItemEnabled(g, 1));
  // An index past the last item reads as disabled instead of raising.
  EXPECT_FALSE(RadioGroupItemEnabled(g, 7));
  auto* second = g->findChildren<QRadioButton*>().at(1);
  second->click();
  EXPECT_EQ(g->ItemIndex(), 0) << "a disabled item takes no click";
  // The one click comes from SetItemIndex(0): choosing by code tells OnClick here, while the
  // refused click on the disabled button adds nothing.
  EXPECT_EQ(clicks, 1);
  g->findChildren<QRadioButton*>().at(2)->click();
  EXPECT_EQ(g->ItemIndex(), 2);
  // Adding an item rebuilds the buttons, so a disabled state set earlier has to be set again, and
  // button pointers found before, such as second, must not be used any more.
  g->Items()->Add(QStringLiteral("d"));
  EXPECT_TRUE(RadioGroupItemEnabled(g, 1)) << "rebuilt buttons start enabled";
}

TEST(Controls, SpeedButtonGroups) {
  FormHost h;
  auto* a = h.Add<TSpeedButton>();
  auto* b = h.Add<TSpeedButton>();
  // Buttons with the same nonzero group index release each other: pressing b lets a come up.
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  a->SetDown(true);
  b->SetDown(true);
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(b->Down());
  // Without AllowAllUp the pressed one stays down.
  b->Click();
  EXPECT_TRUE(b->Down());
  // Code cannot release the pressed button of a group either, as long as the group must keep one
  // down.
  b->SetDown(false);
  EXPECT_TRUE(b->Down());
  // Set on a, yet it is b that may now come up.
  a->SetAllowAllUp(true);  // the group shares it
  b->Click();
  EXPECT_FALSE(b->Down());
  // Outside a group a button never stays down.
  auto* c = h.Add<TSpeedButton>();
  c->SetDown(true);
  EXPECT_FALSE(c->Down());
}

TEST(Controls, BitButtonKindDecidesDefaultAndCancel) {
  struct Case {
    TBitBtnKind kind;
    int result;
    bool isDefault, isCancel;
  };
  // OK and Yes answer as the default button, Cancel and No as the cancel button, the others as
  // neither. Help and Close carry no modal result.
  const Case cases[] = {
      {bkOK, mrOk, true, false},         {bkYes, mrYes, true, false},   {bkCancel, mrCancel, false, true},
      {bkNo, mrNo, false, true},         {bkAbort, mrAbort, false, false}, {bkRetry, mrRetry, false, false},
      {bkIgnore, mrIgnore, false, false}, {bkAll, mrAll, false, false},  {bkHelp, mrNone, false, false},
      {bkClose, mrNone, false, false},
  };
  FormHost h;
  for (const Case& c : cases) {
    // Each kind over a button that an earlier kind made default and cancel:
    // the new kind's flags replace both.
    auto* b = h.Add<TBitBtn>();
    b->SetDefault(true);
    b->SetCancel(true);
    b->SetKind(c.kind);
    EXPECT_EQ(b->ModalResult(), c.result) << c.kind;
    EXPECT_EQ(b->Default(), c.isDefault) << c.kind;
    EXPECT_EQ(b->Cancel(), c.isCancel) << c.kind;
  }
  // A custom kind leaves the flags as they are.
  auto* custom = h.Add<TBitBtn>();
  custom->SetKind(bkNo);
  // Starts from bkNo so that there are flags and a result to keep.
  custom->SetKind(bkCustom);
  EXPECT_TRUE(custom->Cancel());
  EXPECT_EQ(custom->ModalResult(), mrNo);
}

TEST(Controls, PageControlSwitchesPagesAndMayRefuse) {
  FormHost h;
  auto* pc = h.Add<TPageControl>();
  pc->SetBounds(0, 0, 300, 200);
  auto* p1 = Create<TTabSheet>(h.form);
  p1->SetPageControl(pc);
  auto* p2 = Create<TTabSheet>(h.form);
  p2->SetPageControl(pc);
  auto* p3 = Create<TTabSheet>(h.form);
  p3->SetPageControl(pc);
  // The order is now p3, p1, p2, and the stepping below depends on it.
  p3->SetPageIndex(0);
  EXPECT_EQ(pc->Pages(0), p3);
  EXPECT_EQ(p1->PageIndex(), 1);
  // Chosen before the form is shown, so the first showing must already leave the other sheets
  // hidden.
  pc->SetActivePage(p1);
  h.form->Show();
  EXPECT_TRUE(p1->isVisible());
  EXPECT_FALSE(p2->isVisible());
  // Sheets fill the display area whatever the page control's size.
  EXPECT_EQ(p2->BoundsRect(), pc->DisplayRect());
  // A sheet hears when it becomes the active page, not when it stays one.
  QStringList shown;
  p1->OnShow = [&](TObject*) { shown << QStringLiteral("p1"); };
  p2->OnShow = [&](TObject*) { shown << QStringLiteral("p2"); };
  pc->SetActivePage(p2);
  // Choosing the active page again is no change and adds no second "p2" to the list.
  pc->SetActivePage(p2);
  pc->SetActivePage(p1);
  EXPECT_EQ(shown, (QStringList{QStringLiteral("p2"), QStringLiteral("p1")}));
  p1->OnShow = nullptr;
  p2->OnShow = nullptr;
  // Captured by reference, so one handler first refuses the change and later lets it through.
  bool allow = false;
  int changes = 0;
  pc->OnChanging = [&](TObject*, bool& a) { a = allow; };
  pc->OnChange = [&](TObject*) { ++changes; };
  pc->SelectNextPage(true);
  // The refused step leaves the page as it was and does not reach OnChange, which is why the count
  // further down is 1 after two attempts.
  EXPECT_EQ(pc->ActivePage(), p1);
  allow = true;
  pc->SelectNextPage(true);
  EXPECT_EQ(pc->ActivePage(), p2);
  EXPECT_EQ(changes, 1);
  // A hidden tab is skipped; freeing the active page leaves none.
  p3->SetTabVisible(false);
  // From p2, the last page, the step wraps round to p3, finds its tab hidden and goes on to p1.
  pc->SelectNextPage(true);
  EXPECT_EQ(pc->ActivePage(), p1);
  // Without the tab bar the pages fill the control and are stepped in code.
  pc->SetTabsShown(false);
  EXPECT_EQ(pc->DisplayRect(), QRect(0, 0, pc->Width(), pc->Height()));
  EXPECT_EQ(p2->BoundsRect(), pc->DisplayRect());
  pc->SetActivePage(p2);
  EXPECT_EQ(pc->ActivePage(), p2);
  pc->SetTabsShown(true);
  // With the tab bar back, the display area begins below it.
  EXPECT_LT(0, pc->DisplayRect().top());
  pc->SetActivePage(p1);
  p1->Free();
  EXPECT_EQ(pc->ActivePage(), nullptr);
  // The hidden p3 still counts as a page, next to p2.
  EXPECT_EQ(pc->PageCount(), 2);
  auto* notASheetParent = Create<TTabSheet>(h.form);
  // A sheet accepts no form as its parent; it has to be placed in a page control.
  EXPECT_THROW(notASheetParent->SetParent(h.form), EInvalidOperation);
}

namespace {
// A node class of the screen's own, with data beside the text. The tree builds such nodes when its
// OnCreateNodeClass event hands it a factory for them.
class TAccountNode : public TTreeNode {
 public:
  using TTreeNode::TTreeNode;
  int Key = 0;
};
}  // namespace

// The bulk commands of the tree screens work on the selected nodes in the
// order the user picked them; a node unselected or freed leaves the list.
TEST(Controls, TreeViewKeepsTheSelectionOrder) {
  FormHost h;
  auto* tv = h.Add<TTreeView>();
  tv->SetMultiSelect(true);
  TTreeNode* root = tv->Items()->Add(nullptr, "root");
  TTreeNode* a = tv->Items()->AddChild(root, "a");
  TTreeNode* b = tv->Items()->AddChild(root, "b");
  TTreeNode* c = tv->Items()->AddChild(root, "c");
  // Reads the selection list front to back as one text, which makes both order and content easy to
  // compare.
  auto order = [&] {
    QStringList out;
    for (int i = 0; i < tv->SelectionCount(); ++i)
      out << tv->Selections(i)->Text();
    return out.join(QLatin1Char(','));
  };
  // Starts the selection with c; the two calls below are Qt's own and add to it. The picked order
  // c, a, b differs from the tree order a, b, c, so a list sorted by position would fail.
  tv->SetSelected(c);
  a->setSelected(true);
  b->setSelected(true);
  EXPECT_EQ(order(), QStringLiteral("c,a,b"));
  a->setSelected(false);
  EXPECT_EQ(order(), QStringLiteral("c,b"));
  // The pointer c is dead from here on; the selection list must have let go of it.
  c->Delete();
  EXPECT_EQ(order(), QStringLiteral("b"));
  b->SetCut(true);
  EXPECT_TRUE(b->Cut());
  // A cut node is shown by a text brush of its own; an empty brush means the view's normal colour.
  EXPECT_NE(b->foreground(0), QBrush());
  b->SetCut(false);
  EXPECT_EQ(b->foreground(0), QBrush());
}

// A node leaves the view before it is freed: what the view tells as it
// goes (its new current node) finds the tree's nodes whole, of their class.
TEST(Controls, TreeViewFreesANodeAfterItLeftTheView) {
  FormHost h;
  auto* tv = h.Add<TTreeView>();
  // The event fills in a factory, and the tree calls it for the nodes it creates afterwards, so it
  // has to be set before the first Add.
  tv->OnCreateNodeClass = [](TObject*, TTreeNodeClass& cls) {
    cls = [](TTreeNodes* o) { return new TAccountNode(o); };
  };
  TTreeNode* a = tv->Items()->Add(nullptr, "a");
  TTreeNode* a1 = tv->Items()->AddChild(a, "a1");
  tv->Items()->AddChild(a, "a2");
  TTreeNode* b = tv->Items()->Add(nullptr, "b");
  int changes = 0, notWhole = 0;
  // Looks at the tree from inside the notice. While a node is being destroyed, its derived part is
  // gone first and the cast to TAccountNode then yields null, so a node freed too early is counted
  // in notWhole.
  tv->OnChange = [&](TObject*, TTreeNode* n) {
    ++changes;
    TTreeNode* first = tv->Items()->GetFirstNode();
    if ((first && !dynamic_cast<TAccountNode*>(first)) || (n && !dynamic_cast<TAccountNode*>(n))) ++notWhole;
  };
  tv->SetSelected(b);
  // Deleting the selected node forces the view to pick another current node, which raises OnChange
  // in the middle of the removal.
  b->Delete();
  tv->SetSelected(a1);
  a1->Delete();
  tv->SetSelected(a);
  tv->Items()->Clear();
  EXPECT_EQ(tv->Items()->Count(), 0);
  // The three SetSelected calls account for three changes; more than that shows that removals
  // raised the event too, without which the check below would prove little.
  EXPECT_GT(changes, 3) << changes;
  EXPECT_EQ(notWhole, 0);
}

TEST(Controls, TreeViewNodeClassesAndLazyExpansion) {
  FormHost h;
  auto* tv = h.Add<TTreeView>();
  tv->OnCreateNodeClass = [](TObject*, TTreeNodeClass& cls) {
    cls = [](TTreeNodes* o) { return new TAccountNode(o); };
  };
  TTreeNode* root = tv->Items()->Add(nullptr, QString::fromUtf8("حسابها"));
  ASSERT_NE(dynamic_cast<TAccountNode*>(root), nullptr);
  TTreeNode* empty = tv->Items()->Add(nullptr, "Empty");
  // Gives the node an expand button before it has children, so that they can be made when it is
  // first opened.
  root->SetHasChildren(true);
  empty->SetHasChildren(true);
  int expanding = 0;
  tv->OnExpanding = [&](TObject*, TTreeNode* n, bool& allow) {
    ++expanding;
    // The count check keeps a later expansion from adding the same child again. The static_cast
    // below relies on the factory set above, which makes TAccountNode objects.
    if (n == root && n->Count() == 0) {
      auto* c = static_cast<TAccountNode*>(tv->Items()->AddChild(n, "1101"));
      c->Key = 1101;
    }
    allow = true;
  };
  std::vector<TTreeNode*> deleted;
  // Collects the pointers to count them; they are not dereferenced later.
  tv->OnDeletion = [&](TObject*, TTreeNode* n) { deleted.push_back(n); };
  root->Expand(false);
  EXPECT_EQ(expanding, 1);
  EXPECT_TRUE(root->Expanded());
  ASSERT_EQ(root->Count(), 1);
  EXPECT_EQ(static_cast<TAccountNode*>(root->Item(0))->Key, 1101);
  EXPECT_EQ(root->Item(0)->Level(), 1);
  // Nothing under it: the node loses its button.
  empty->Expand(false);
  // The handler allowed the expansion but added nothing, so the promise of children is withdrawn.
  EXPECT_FALSE(empty->HasChildren());
  EXPECT_FALSE(empty->Expanded());
  EXPECT_EQ(tv->Items()->Count(), 3);
  // Sorting with the screen's own comparison.
  tv->OnCompare = [](TObject*, TTreeNode* a, TTreeNode* b, int, int& cmp) {
    // Compares by length: "Empty" has 5 characters and the root's text 6, giving -1, so "Empty"
    // comes first although it was added second.
    cmp = a->Text().size() - b->Text().size();
  };
  // A null parent sorts the top level.
  tv->SortChildren(nullptr);
  EXPECT_QEQ(tv->Items()->GetFirstNode()->Text(), "Empty");
  // Refusing a change of selection keeps the old one.
  tv->SetSelected(root);
  // The veto holds for changes made by code as well, not just for the user's.
  tv->OnChanging = [](TObject*, TTreeNode*, bool& allow) { allow = false; };
  tv->SetSelected(empty);
  EXPECT_EQ(tv->Selected(), root);
  root->Delete();
  // The root and its child are reported one by one, and "Empty" is the node left.
  EXPECT_EQ(deleted.size(), 2u);
  EXPECT_EQ(tv->Items()->Count(), 1);
}

namespace {
// Types into the label editor the tree has open and presses Enter (or Esc).
void typeLabel(TTreeView* tv, const QString& text, bool enter = true) {
  // Editors closed earlier wait hidden for their deletion.
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : tv->findChildren<QLineEdit*>())
    if (e->isVisible())
      editor = e;
  // A failed assertion leaves this helper alone; the calling test goes on with its own checks.
  ASSERT_NE(editor, nullptr);
  editor->setText(text);
  QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(editor, &press);
  // Runs what the key press queued, so that the edit has ended when the caller looks at the label.
  QApplication::processEvents();
}
}  // namespace

// Label editing: asked first (OnEditing), told after (OnEdited), which sets
// the label or, raising, keeps the old one; labels set by code and
// cancelled edits tell nobody.
TEST(Controls, TreeViewLabelEditsAreAskedToldAndRefusable) {
  FormHost h;
  auto* tv = h.Add<TTreeView>();
  tv->SetBounds(0, 0, 200, 150);
  h.form->Show();
  TTreeNode* a = tv->Items()->Add(nullptr, "a");
  TTreeNode* b = tv->Items()->Add(nullptr, "b");
  QStringList log;
  bool allow = true;
  QStringList shown;
  // An exception raised in OnEdited arrives here instead of in a message to the user. The handler
  // refers to a local list, so it is taken off again at the end of the test.
  SetShowExceptionHandler([&shown](const Exception& e) { shown << e.Message; });
  tv->OnEditing = [&](TObject*, TTreeNode* n, bool& ok) {
    log << "editing " + n->Text();
    ok = allow;
  };
  tv->OnEdited = [&](TObject*, TTreeNode* n, QString& s) {
    // The node already shows the typed text at this point: renaming "a" to "x" logs "edited x x".
    // When the handler raises, the old label has to be put back.
    log << "edited " + n->Text() + " " + s;
    if (s.isEmpty())
      throw Exception(QStringLiteral("no name"));
    b->SetText(QStringLiteral("b2"));  // a label set by code: no edit
    // What the handler leaves in s becomes the label, so typing "x" gives "x [1]".
    s = s + QStringLiteral(" [1]");
  };
  // The rows run in order on the same node, each starting from the label the one before it left:
  // "renamed" leaves "x [1]", which the later rows expect to find and keep. In the first two rows
  // no editor opens; in the last two one opens, but Esc or an unchanged text ends the edit without
  // OnEdited.
  struct Case {
    const char* what;
    bool readOnly, allow;
    QString typed;
    bool enter;
    bool started;
    QString label;
    QStringList log, shown;
  } cases[] = {
      {"read-only", true, true, {}, true, false, "a", {}, {}},
      {"refused", false, false, {}, true, false, "a", {"editing a"}, {}},
      {"renamed", false, true, "x", true, true, "x [1]", {"editing a", "edited x x"}, {}},
      {"raising keeps the label", false, true, "", true, true, "x [1]", {"editing x [1]", "edited  "}, {"no name"}},
      {"cancelled", false, true, "y", false, true, "x [1]", {"editing x [1]"}, {}},
      {"unchanged", false, true, "x [1]", true, true, "x [1]", {"editing x [1]"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    shown.clear();
    tv->SetReadOnly(c.readOnly);
    allow = c.allow;
    // Returns whether an editor was opened, which a read-only tree or a refusing OnEditing
    // prevents.
    EXPECT_EQ(a->EditText(), c.started);
    EXPECT_EQ(tv->IsEditing(), c.started);
    if (c.started)
      typeLabel(tv, c.typed, c.enter);
    EXPECT_FALSE(tv->IsEditing());
    EXPECT_QEQ(a->Text(), c.label);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(shown, c.shown);
  }
  SetShowExceptionHandler(nullptr);
  EXPECT_QEQ(b->Text(), "b2");  // set by the handler, told to nobody
}

// Moving a node with its subtree: last child of another, back to the top,
// before a sibling.
TEST(Controls, TreeViewNodesMoveWithTheirSubtrees) {
  FormHost h;
  auto* tv = h.Add<TTreeView>();
  TTreeNode* a = tv->Items()->Add(nullptr, "a");
  TTreeNode* b = tv->Items()->Add(nullptr, "b");
  TTreeNode* a1 = tv->Items()->AddChild(a, "a1");
  int deleted = 0;
  tv->OnDeletion = [&](TObject*, TTreeNode*) { ++deleted; };
  // Makes a the last child of b, with a1 still beneath it.
  a->MoveTo(b);
  EXPECT_EQ(a->Parent(), b);
  EXPECT_EQ(a1->Parent(), a);
  EXPECT_EQ(tv->Items()->GetFirstNode(), b);
  // A null target means the top level, behind the nodes already there.
  a->MoveTo(nullptr);
  EXPECT_EQ(b->GetNextSibling(), a);
  a->MoveBefore(b);
  EXPECT_EQ(tv->Items()->GetFirstNode(), a);
  EXPECT_EQ(a->GetNextSibling(), b);
  EXPECT_EQ(a1->Parent(), a);
  // A move must not look like a deletion: a screen that frees a node's data in OnDeletion would
  // lose it on a mere move.
  EXPECT_EQ(deleted, 0);
  EXPECT_EQ(tv->Items()->Count(), 3);
}

TEST(Controls, StringGridCellsAndFixedCells) {
  FormHost h;
  auto* g = h.Add<TStringGrid>();
  g->SetColCount(3);
  g->SetRowCount(4);
  g->SetCells(0, 0, QString::fromUtf8("رديف"));
  g->SetCells(2, 3, "x");
  EXPECT_QEQ(g->Cells(2, 3), "x");
  EXPECT_QEQ(g->Cells(1, 1), "");
  // Reading outside the grid gives empty text, while writing there raises, as the next line shows
  // with column 3 of 3.
  EXPECT_QEQ(g->Cells(9, 9), "");
  EXPECT_THROW(g->SetCells(3, 0, "y"), EInvalidOperation);
  // With all three columns fixed there would be none left to scroll or select.
  EXPECT_THROW(g->SetFixedCols(3), EInvalidOperation);
  bool asked = false;
  // Asked for moves made by code too; refusing column 2 keeps the current cell where it was.
  g->OnSelectCell = [&](TObject*, int col, int row, bool& can) {
    asked = true;
    can = col != 2;
  };
  g->SetRow(2);
  g->SetCol(1);
  EXPECT_TRUE(asked);
  EXPECT_EQ(g->Col(), 1);
  g->SetCol(2);
  EXPECT_EQ(g->Col(), 1);
}

TEST(Controls, StringGridCellsAreDrawnByTheScreen) {
  FormHost h;
  auto* g = h.Add<TStringGrid>();
  g->SetBounds(0, 0, 400, 200);
  g->SetColCount(3);
  g->SetRowCount(3);
  // Leaves the cells to the handler, so the red found below can come from nowhere else.
  g->SetDefaultDrawing(false);
  // A set, since a cell may be painted more than once.
  std::set<std::pair<int, int>> drawn;
  bool fixedSeen = false;
  g->OnDrawCell = [&](TObject*, int col, int row, const QRect& r, TGridDrawState state) {
    // The grid's canvas exists while a cell is being drawn; after the painting it is null again,
    // so a handler must not keep it.
    ASSERT_NE(g->Canvas(), nullptr);
    g->Canvas()->fillRect(r, Qt::red);
    drawn.insert({col, row});
    // The state is a set of bits, tested here for the title corner.
    if (col == 0 && row == 0) fixedSeen = state & (1u << gdFixed);
  };
  h.form->SetClientWidth(400);
  h.form->Show();
  // Grabbing paints the grid at once, without waiting for the event loop.
  const QImage shot = g->grab().toImage();
  EXPECT_EQ(drawn.size(), 9u);
  EXPECT_TRUE(fixedSeen);
  EXPECT_EQ(g->Canvas(), nullptr);
  // Five pixels into cell (1, 1), clear of the grid lines.
  EXPECT_EQ(shot.pixelColor(g->columnViewportPosition(1) + 5, g->rowViewportPosition(1) + 5), QColor(Qt::red));
}

TEST(Controls, StatusPanelsRunFromTheReadingStart) {
  FormHost h;
  auto* sb = h.Add<TStatusBar>();
  h.form->SetClientWidth(300);
  sb->Panels()->Add()->SetWidth(100);
  sb->Panels()->Add()->SetWidth(50);
  // The positions below are worked out from a width of 300.
  ASSERT_EQ(sb->Width(), 300);
  EXPECT_EQ(sb->Align(), alBottom);
  // The first panel is 100 wide and ends at the right edge: 300 - 100 = 200.
  EXPECT_EQ(sb->PanelRect(0).left(), 200);  // right to left: first panel at the right
  // The last panel's own width of 50 gives way to the space that is left, 0 to 199. The panels
  // begin two pixels below the top of the bar.
  EXPECT_EQ(sb->PanelRect(1), QRect(0, 2, 200, sb->Height() - 2));  // the last runs to the end
  sb->SetBiDiMode(bdLeftToRight);
  EXPECT_EQ(sb->PanelRect(0).left(), 0);
}

TEST(Controls, SplitterResizesItsNeighbour) {
  FormHost h;
  h.form->SetClientWidth(400);
  auto* side = h.Add<TPanel>();
  side->SetWidth(100);
  side->SetAlign(alRight);
  auto* split = h.Add<TSplitter>();
  split->SetAlign(alRight);
  // Both are aligned right, and their positions decide which lies further out; 3 is the splitter's
  // own width.
  split->SetLeft(side->Left() - 3);  // placed against the panel
  auto* rest = h.Add<TPanel>();
  rest->SetAlign(alClient);
  ASSERT_EQ(split->FindControl(), side);
  int moved = 0;
  split->OnMoved = [&](TObject*) { ++moved; };
  // The panel lies to the right of the splitter, so a move to the left widens it: 100 + 30 = 130.
  split->MoveBy(-30);  // dragged towards the middle: the right panel grows
  EXPECT_EQ(side->Width(), 130);
  EXPECT_EQ(rest->Width(), 400 - 130 - 3);
  split->SetAutoSnap(false);
  split->MoveBy(500);
  EXPECT_EQ(side->Width(), split->MinSize()) << "without AutoSnap the drag stops at MinSize";
  // Opens the panel by 100 again, so that the next drag has something to close.
  split->MoveBy(-100);
  split->SetAutoSnap(true);
  split->MoveBy(500);
  EXPECT_EQ(side->Width(), 0) << "with AutoSnap it closes";
  // One notice for each of the four moves, including the two that were cut short.
  EXPECT_EQ(moved, 4);
}

TEST(Controls, ComboStylesAndItemIndex) {
  FormHost h;
  auto* cb = h.Add<TComboBox>();
  cb->Items()->SetStrings({"b", "a", "c"});
  cb->SetItemIndex(1);
  EXPECT_QEQ(cb->GetText(), "a");
  cb->SetStyle(csDropDown);
  cb->SetText("free text");
  // This style takes text that is not in the list; no item is then selected.
  EXPECT_QEQ(cb->GetText(), "free text");
  EXPECT_EQ(cb->ItemIndex(), -1);
  cb->SetStyle(csDropDownList);
  // In the list style, setting the text means choosing the item that reads the same; a text that
  // matches none clears the choice.
  cb->SetText("c");
  EXPECT_EQ(cb->ItemIndex(), 2);
  cb->SetText("not there");
  EXPECT_EQ(cb->ItemIndex(), -1);
  cb->SetSorted(true);
  EXPECT_QEQ(cb->itemText(0), "a");
  cb->SetStyle(csSimple);
  int dropped = 0;
  cb->OnDropDown = [&](TObject*) { ++dropped; };
  // The simple style has no drop-down, so the call opens nothing and the event stays silent.
  cb->showPopup();
  EXPECT_EQ(dropped, 0);
}

TEST(Controls, SimpleComboShowsItsListUnderTheEdit) {
  FormHost h;
  auto* cb = h.Add<TComboBox>();
  cb->SetBounds(10, 10, 145, 120);
  cb->Items()->SetStrings({"a", "b", "c"});
  h.form->Show();
  struct Case {
    TComboBoxStyle style;
    bool list;
  };
  // The simple style comes up twice, to check that its list is taken away and then built again. It
  // also comes last, as the checks after the loop need the list.
  const Case cases[] = {{csSimple, true}, {csDropDown, false}, {csDropDownList, false}, {csSimple, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.style));
    cb->SetStyle(c.style);
    ASSERT_EQ(cb->SimpleList() != nullptr, c.list);
    if (cb->lineEdit() && !c.list) {
      // Half of the box's height of 120: without a list beneath it the edit takes the room back.
      EXPECT_GT(cb->lineEdit()->height(), 60);  // the edit fills the box
    }
  }
  // Fetched after the loop, because the other styles leave no such list and an earlier pointer
  // could be dead.
  QAbstractItemView* list = cb->SimpleList();
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->model()->rowCount(), 3);
  EXPECT_LT(cb->lineEdit()->geometry().bottom(), list->geometry().top());
  // A QRect's bottom is its last row of pixels, hence height - 1: the list reaches the lower edge.
  EXPECT_EQ(list->geometry().bottom(), cb->height() - 1);
  // A click chooses the item as the drop-down would; the list follows ItemIndex.
  int changes = 0, selects = 0;
  cb->OnChange = [&](TObject*) { ++changes; };
  cb->OnSelect = [&](TObject*) { ++selects; };
  inputsim::MouseClick(list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
  EXPECT_EQ(cb->ItemIndex(), 1);
  EXPECT_QEQ(cb->GetText(), "b");
  EXPECT_EQ(selects, 1);
  // One choice may tell OnChange more than once, but OnSelect exactly once.
  EXPECT_GE(changes, 1);
  cb->SetItemIndex(2);
  EXPECT_EQ(list->currentIndex().row(), 2);
  // A new font puts Qt's edit back across the box; the simple style keeps it on top.
  TFont* f = cb->Font();
  f->SetSize(14);
  // Lets a layout that Qt posted after the font change run before the positions are compared.
  QApplication::processEvents();
  EXPECT_LT(cb->lineEdit()->geometry().bottom(), list->geometry().top());
}

TEST(Controls, ListBoxesAndCheckMarks) {
  FormHost h;
  auto* clb = h.Add<TCheckListBox>();
  clb->Items()->SetStrings({"x", "y"});
  clb->SetChecked(1, true);
  clb->SetItemEnabled(0, false);
  // Adding an item must not reset the marks and enabled states of those before it; the new one
  // starts unchecked and enabled.
  clb->Items()->Add("z");
  EXPECT_TRUE(clb->Checked(1));
  EXPECT_FALSE(clb->Checked(2));
  // A disabled item stays disabled when items are added after it.
  EXPECT_FALSE(clb->ItemEnabled(0));
  EXPECT_TRUE(clb->ItemEnabled(2));
  // An index past the end raises here, unlike a radio group's enabled query, which answers false.
  EXPECT_THROW(clb->Checked(5), EListError);
  auto* lb = h.Add<TListBox>();
  lb->SetSorted(true);
  // Strings set into a sorted list are ordered on the way in.
  lb->Items()->SetStrings({"b", "a"});
  EXPECT_QEQ(lb->Items()->Strings(0), "a");
  int clicks = 0;
  lb->OnClick = [&](TObject*) { ++clicks; };
  lb->SetItemIndex(1);
  EXPECT_EQ(clicks, 0);  // only the user's choice clicks
}

TEST(Controls, PictureDataKeepsWhatItCannotShow) {
  // A graphic class this program cannot decode is written back unchanged.
  QByteArray data;
  // The stored form begins with the length of the class name, 9 for "TMetafile", then the name,
  // then the graphic's own bytes.
  data.append(char(9));
  data.append("TMetafile");
  data.append("\x01\x02\x03\x04\x05", 5);
  TPicture pic;
  pic.SetData(data);
  EXPECT_QEQ(pic.GraphicClass(), "TMetafile");
  EXPECT_EQ(pic.Data(), data);
  // The length byte announces 32 characters but 7 follow, so reading raises instead of running
  // past the end.
  EXPECT_THROW(pic.SetData(QByteArray("\x20TBitmap", 8)), EReadError);
  QImage img(3, 2, QImage::Format_RGB32);
  img.fill(Qt::blue);
  pic.SetImage(img);
  // Reads the written data into a second picture, which checks writing and reading against each
  // other.
  TPicture back;
  back.SetData(pic.Data());
  EXPECT_QEQ(back.GraphicClass(), "TBitmap");
  EXPECT_EQ(back.Image().size(), QSize(3, 2));
  EXPECT_EQ(back.Image().pixelColor(0, 0), QColor(Qt::blue));
}

TEST(Controls, ImageDestRectTruncates) {
  FormHost h;
  auto* im = h.Add<TImage>();
  im->SetBounds(0, 0, 100, 50);
  QImage img(30, 20, QImage::Format_RGB32);
  img.fill(Qt::black);
  im->Picture()->SetImage(img);
  EXPECT_EQ(im->DestRect(), QRect(0, 0, 30, 20));
  im->SetCenter(true);
  // Centred: (100 - 30) / 2 = 35 and (50 - 20) / 2 = 15.
  EXPECT_EQ(im->DestRect(), QRect(35, 15, 30, 20));
  im->SetStretch(true);
  im->SetProportional(true);
  // The smaller of 100 / 30 and 50 / 20 sets the scale, 2.5, which gives 75 by 50. The left edge,
  // (100 - 75) / 2 = 12.5, is cut to 12.
  EXPECT_EQ(im->DestRect(), QRect(12, 0, 75, 50));
  im->SetProportional(false);
  // Without the proportions the picture is stretched over the whole control.
  EXPECT_EQ(im->DestRect(), QRect(0, 0, 100, 50));
}

TEST(Controls, ProgressBarStepsAndWraps) {
  FormHost h;
  auto* p = h.Add<TProgressBar>();
  p->SetPosition(95);
  p->StepIt();
  // A step of 10 from 95 goes past 100 and wraps over the 101 positions 0 to 100: 105 - 101 = 4.
  EXPECT_EQ(p->Position(), 4);
  p->StepBy(1000);
  // StepBy does not wrap as StepIt does; it stops at the maximum.
  EXPECT_EQ(p->Position(), 100);
  p->SetPosition(-5);
  EXPECT_EQ(p->Position(), 0);
}

TEST(Controls, TimerRunsOnlyWhenEnabledAndNotLoading) {
  auto* t = Create<TTimer>(nullptr);
  int ticks = 0;
  t->OnTimer = [&](TObject*) { ++ticks; };
  t->SetInterval(1);
  QEventLoop loop;
  // Runs the event loop for 30 ms; the timer cannot tick without one.
  QTimer::singleShot(30, &loop, &QEventLoop::quit);
  loop.exec();
  // The number of ticks depends on the machine, so one is enough.
  EXPECT_GT(ticks, 0);
  t->SetEnabled(false);
  const int before = ticks;
  QTimer::singleShot(30, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(ticks, before);
  t->Free();
}

TEST(Controls, EventsAreEmptyUntilAssigned) {
  FormHost h;
  auto* b = h.Add<TButton>();
  // An event converts to false while nothing is assigned, which lets a caller test it before
  // calling.
  EXPECT_FALSE(b->OnClick);
  b->Click();  // nothing assigned: nothing happens
  int n = 0;
  // Counts a call only if the button passes itself as the sender.
  b->OnClick = [&](TObject* sender) { n += sender == b; };
  b->Click();
  EXPECT_EQ(n, 1);
  b->OnClick = nullptr;
  EXPECT_FALSE(b->OnClick);
}

TEST(Controls, Ctl3DAndBorderStyleFromStoredText) {
  auto* form = Create<TForm>(nullptr);
  ReadDfmResource(form,
                  "object F: TForm\r\n"
                  "  Ctl3D = False\r\n"
                  "  object pnl: TPanel\r\n"
                  "    BorderStyle = bsSingle\r\n"
                  "    object edt: TEdit\r\n"
                  "      BorderStyle = bsNone\r\n"
                  "    end\r\n"
                  "    object lst: TListBox\r\n"
                  "      Ctl3D = True\r\n"
                  "    end\r\n"
                  "  end\r\n"
                  "end\r\n");
  // The nested controls are found through the form as well, since it owns what its stored text
  // creates, whatever their parent.
  auto* pnl = dynamic_cast<TPanel*>(form->FindComponent("pnl"));
  auto* edt = dynamic_cast<TEdit*>(form->FindComponent("edt"));
  auto* lst = dynamic_cast<TListBox*>(form->FindComponent("lst"));
  EXPECT_FALSE(pnl->Ctl3D());
  // The value passes down from the form through the panel, neither of the two inner levels having
  // stored one for the edit.
  EXPECT_FALSE(edt->Ctl3D());
  EXPECT_FALSE(edt->hasFrame());
  EXPECT_TRUE(lst->Ctl3D());
  // Storing a value of its own cuts the list box off from its parent's.
  EXPECT_FALSE(lst->ParentCtl3D());
  EXPECT_EQ(lst->frameShape(), QFrame::StyledPanel);
  // The single border and the raised bevel each take a pixel.
  auto* inner = Create<TPanel>(form);
  inner->SetParent(pnl);
  inner->SetAlign(alClient);
  // Two pixels on each side, so width and height shrink by 4.
  EXPECT_EQ(inner->BoundsRect(), QRect(2, 2, pnl->Width() - 4, pnl->Height() - 4));
  // The panel and the edit still follow the form, so the change reaches both.
  form->SetCtl3D(true);
  EXPECT_TRUE(edt->Ctl3D());
  // bsDialog is a border style for forms; a control refuses it.
  EXPECT_THROW(edt->SetControlBorderStyle(bsDialog), EInvalidOperation);
  form->Free();
}

TEST(Controls, HintsShowWhereShowHintIsOnOwnOrInherited) {
  FormHost h;
  auto* panel = h.Add<TPanel>();
  auto* edit = h.Add<TEdit>(panel);
  edit->SetHint(QString::fromUtf8("كد حساب"));
  // The hint is stored but not shown, because ShowHint is still off along the line of parents.
  EXPECT_TRUE(edit->toolTip().isEmpty());
  h.form->SetShowHint(true);
  EXPECT_TRUE(edit->ShowHint());
  EXPECT_EQ(edit->toolTip(), QString::fromUtf8("كد حساب"));
  // An own value ends the inheritance, even against a form that shows hints.
  edit->SetShowHint(false);
  EXPECT_FALSE(edit->ParentShowHint());
  EXPECT_TRUE(edit->toolTip().isEmpty());
  h.form->SetShowHint(false);
  // Going back to the parent's value takes effect at once: the form's is now off.
  edit->SetParentShowHint(true);
  EXPECT_FALSE(edit->ShowHint());
}

// A caption wider than its label shows only inside the label, and the label
// shows what Qt's own label shows in its place, over its colour or its
// parent's, in either reading order, and with a sibling over a corner (a
// designer's mark) so that what shows of the label is not one rectangle.
// A label first shown with another caption, font and size shows the new ones.
TEST(Controls, LabelCaptionPaintsOnlyInsideTheLabel) {
  struct Row {
    QString caption;
    TAlignment alignment;
    TTextLayout layout;
    TBiDiMode bidi;
    bool wordWrap, enabled, transparent, covered;
    QString before = {};
  } rows[] = {
      {"م1234567", taLeftJustify, tlTop, bdRightToLeft, false, true, false, false},
      {"م1234567", taRightJustify, tlCenter, bdRightToLeft, false, true, false, true},
      {"م1234567", taCenter, tlBottom, bdLeftToRight, false, false, false, false},
      {"Caption 1234", taLeftJustify, tlTop, bdLeftToRight, false, true, true, true},
      {"Caption 1234", taRightJustify, tlCenter, bdRightToLeft, false, true, false, false},
      {"کد حساب معین\tکل", taLeftJustify, tlTop, bdRightToLeft, true, true, false, true},
      {"م1", taCenter, tlCenter, bdRightToLeft, false, true, false, false},  // fits
      {"Caption 1234", taRightJustify, tlCenter, bdLeftToRight, false, true, false, false, "Other text"},
      {"م1234567", taLeftJustify, tlBottom, bdRightToLeft, false, true, true, false, "م12"},
  };
  // Small enough that the longer captions overflow it, with room around it in the panel to notice
  // stray ink.
  const QRect place(40, 20, 24, 16);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caption.toStdString());
    FormHost h;
    auto* panel = h.Add<TPanel>();
    panel->SetBevelOuter(bvNone);
    panel->SetBounds(0, 0, 120, 60);
    panel->SetColor(clWhite);
    auto* lbl = h.Add<TLabel>(panel);
    lbl->SetAutoSize(false);
    lbl->SetBounds(place.x(), place.y(), place.width(), place.height());
    lbl->SetColor(clYellow);
    lbl->SetTransparent(row.transparent);
    lbl->SetAlignment(row.alignment);
    lbl->SetLayout(row.layout);
    lbl->SetBiDiMode(row.bidi);
    lbl->SetWordWrap(row.wordWrap);
    lbl->SetEnabled(row.enabled);
    // Shows and paints the label larger, with another font and text, before it gets its final
    // state; anything kept from that first painting would spoil the comparison.
    if (!row.before.isEmpty()) {
      lbl->SetBounds(place.x(), place.y(), place.width() + 20, place.height() + 10);
      lbl->Font()->SetSize(14);
      lbl->SetCaption(row.before);
      h.form->Show();
      (void)panel->Widget()->grab();
      lbl->Font()->SetSize(8);
      lbl->SetBounds(place.x(), place.y(), place.width(), place.height());
    }
    lbl->SetCaption(row.caption);
    h.form->Show();
    QWidget* parent = panel->Widget();
    auto* w = static_cast<QLabel*>(lbl->Widget());
    // Makes sure the caption really is too wide with the font in use; the two-character one is the
    // case that fits.
    if (row.caption.size() > 2) {
      ASSERT_GT(w->fontMetrics().horizontalAdvance(row.caption), place.width());
    }
    // A child on the stack: it is destroyed before the host declared above it and so leaves the
    // parent in time, before the parent could delete it.
    QWidget mark(parent);
    // Starts at x 60 and y 32, while the label ends at 63 and 35, so it covers the label's last 4
    // by 4 pixels and reaches 2 beyond them.
    mark.setGeometry(place.right() - 3, place.bottom() - 3, 6, 6);
    mark.setAutoFillBackground(true);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    mark.setPalette(red);
    mark.setVisible(row.covered);
    const QImage shot = parent->grab().toImage();
    lbl->SetVisible(false);
    // The same scene without the label: what differs from it was painted by the label.
    const QImage without = parent->grab().toImage();

    // The yardstick: a plain Qt label given the same place, font, palette, direction and text as
    // the one under test, which is hidden by now.
    QLabel qt(parent);
    qt.setGeometry(w->geometry());
    qt.setFont(w->font());
    qt.setPalette(w->palette());
    qt.setAutoFillBackground(!row.transparent);
    qt.setLayoutDirection(w->layoutDirection());
    qt.setTextFormat(Qt::PlainText);
    qt.setAlignment(w->alignment());
    qt.setWordWrap(w->wordWrap());
    qt.setText(w->text());
    qt.setEnabled(w->isEnabled());
    // A new child lies on top of its siblings; without this the mark would not cover the label in
    // the expected picture.
    qt.stackUnder(&mark);
    qt.show();
    const QImage expected = parent->grab().toImage();
    ASSERT_EQ(shot.size(), expected.size());

    int unlikeQt = 0, outside = 0, ink = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        unlikeQt += shot.pixel(x, y) != expected.pixel(x, y);
        // Counts what the label painted: outside its place nothing is allowed, and inside it
        // yellow is left out, being its background and not its text.
        const bool differs = shot.pixel(x, y) != without.pixel(x, y);
        if (!place.contains(x, y))
          outside += differs;
        else if (differs && shot.pixelColor(x, y) != QColor(Qt::yellow))
          ++ink;
      }
    EXPECT_EQ(unlikeQt, 0);
    EXPECT_EQ(outside, 0);
    // Two blank labels would agree as well, so some text has to be there.
    EXPECT_GT(ink, 0);
  }
}
