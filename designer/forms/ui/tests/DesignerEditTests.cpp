// The designer's keys, selection rules, deletion, align and same size,
// the grid, the design form's own messages and the order in which the
// designer and its form go.
#include "client/ui/MessageDlg.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdLabel.h"
#include "designer/forms/ui/tests/DesignerHost.h"
#include "platform/ui/Screenshot.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QCloseEvent>
#include <QPointer>

namespace {

using Sel = std::vector<TComponent*>;

}  // namespace

// Ctrl with an arrow moves the selected controls and Shift with an arrow changes their width or
// height, one pixel a press. Position stops at the container's edge and size stops at 1.
TEST(DesignerKeys, ArrowsMoveWithCtrlAndSizeWithShift) {
  DesignerHost h;
  // Rectangles are left, top, width, height: Ctrl+Right turns left 40 into 41, Shift+Right turns
  // width 80 into 81.
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
    QRect start;
    QRect expected;
  } cases[] = {
      {"Ctrl+Right moves one pixel", Qt::Key_Right, Qt::ControlModifier, {40, 40, 80, 40}, {41, 40, 80, 40}},
      {"Ctrl+Up moves one pixel", Qt::Key_Up, Qt::ControlModifier, {40, 40, 80, 40}, {40, 39, 80, 40}},
      {"Ctrl+Left stops at the container's edge", Qt::Key_Left, Qt::ControlModifier, {0, 40, 80, 40},
       {0, 40, 80, 40}},
      {"Shift+Down makes it a pixel higher", Qt::Key_Down, Qt::ShiftModifier, {40, 40, 80, 40}, {40, 40, 80, 41}},
      {"Shift+Right a pixel wider", Qt::Key_Right, Qt::ShiftModifier, {40, 40, 80, 40}, {40, 40, 81, 40}},
      {"Shift+Left on 1 pixel stays 1", Qt::Key_Left, Qt::ShiftModifier, {40, 40, 1, 40}, {40, 40, 1, 40}},
      {"Shift+Up on 1 pixel stays 1", Qt::Key_Up, Qt::ShiftModifier, {40, 40, 80, 1}, {40, 40, 80, 1}},
      {"a plain arrow changes nothing", Qt::Key_Right, Qt::NoModifier, {40, 40, 80, 40}, {40, 40, 80, 40}},
      {"Ctrl+Delete deletes nothing", Qt::Key_Delete, Qt::ControlModifier, {40, 40, 80, 40}, {40, 40, 80, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both labels are made anew for each case and freed at its end, so no case inherits a position
    // from the one before.
    auto* lbl = h.Add<TZfdLabel>("lbl", c.start);
    auto* other = h.Add<TZfdLabel>("other", QRect(300, 100, 20, 20));
    h.d->SelectOnly(lbl);
    h.Key(c.key, c.mods);
    EXPECT_EQ(lbl->BoundsRect(), c.expected);
    // The unselected label shows that the keys reach the selection and nothing else.
    EXPECT_EQ(other->BoundsRect(), QRect(300, 100, 20, 20));
    // For Ctrl+Delete this also proves that the label is still there and still selected.
    EXPECT_EQ(h.Selected(), Sel{lbl});
    other->Free();
    lbl->Free();
  }
  // Several move and size together.
  auto* a = h.Add<TZfdLabel>("a", QRect(40, 40, 20, 20));
  auto* b = h.Add<TZfdLabel>("b", QRect(80, 40, 20, 20));
  h.d->SelectOnly(a);
  // The second argument adds to the selection instead of replacing it.
  h.d->SelectItem(b, true);
  h.Key(Qt::Key_Down, Qt::ControlModifier);
  h.Key(Qt::Key_Right, Qt::ShiftModifier);
  // Each press reached both labels: top went from 40 to 41 and width from 20 to 21.
  EXPECT_EQ(a->BoundsRect(), QRect(40, 41, 21, 20));
  EXPECT_EQ(b->BoundsRect(), QRect(80, 41, 21, 20));
}

// Tab follows the order in which the form's components were created: a, pnl, inner, last. The
// label inside the panel takes its turn like the others, since the form owns it too.
TEST(DesignerKeys, TabWrapsEscapeSelectsTheContainer) {
  DesignerHost h;
  auto* a = h.Add<TZfdLabel>("a", QRect(16, 16, 40, 20));
  auto* pnl = h.Add<TZfdPanel>("pnl", QRect(80, 16, 200, 100));
  auto* inner = h.Add<TZfdLabel>("inner", QRect(8, 8, 40, 20), pnl);
  auto* last = h.Add<TZfdLabel>("last", QRect(16, 200, 40, 20));
  h.d->SelectOnly(last);
  h.Key(Qt::Key_Tab);
  EXPECT_EQ(h.Selected(), Sel{a}) << "after the last owned component, the first";
  h.Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(h.Selected(), Sel{last}) << "Shift+Tab back over the start";
  // Qt usually reports Shift+Tab as Key_Backtab, so both spellings have to step backwards; from
  // "last" that leads to "inner".
  h.Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(h.Selected(), Sel{inner});
  // Components the designer may not select are stepped over.
  h.d->Selectable = [&](TComponent* c) { return c != pnl; };
  h.d->SelectOnly(a);
  h.Key(Qt::Key_Tab);
  EXPECT_EQ(h.Selected(), Sel{inner});
  // The filter is removed first because the next step expects Escape to select the very panel it
  // refused.
  h.d->Selectable = nullptr;
  h.Key(Qt::Key_Escape);
  EXPECT_EQ(h.Selected(), Sel{pnl});
  h.Key(Qt::Key_Escape);
  EXPECT_TRUE(h.Selected().empty()) << "a control on the form itself: nothing";
  // With nothing selected the keys do nothing.
  h.Key(Qt::Key_Tab);
  EXPECT_TRUE(h.Selected().empty());
}

TEST(DesignerKeys, CtrlTabShowsTheCommandWindow) {
  // Created outside the block and freed after it, so that the host using this window is gone
  // before the window is.
  auto* cmd = Create<TForm>(nullptr);
  {
    DesignerHost h(bdLeftToRight, cmd);
    EXPECT_FALSE(cmd->isVisible());
    h.Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(cmd->isVisible());
  }
  cmd->Free();
}

// When the selection spans several containers, the first selected control's container decides what
// Delete removes. One inherited control in the selection stops the whole deletion.
TEST(DesignerDelete, DeletesTheFirstContainersControlsButNothingInherited) {
  DesignerHost h;
  auto* p1 = h.Add<TZfdPanel>("p1", QRect(16, 16, 200, 100));
  auto* p2 = h.Add<TZfdPanel>("p2", QRect(16, 140, 200, 100));
  // A QPointer turns null when its widget is destroyed, so the test can ask about deleted labels
  // without touching freed memory.
  QPointer<QWidget> a1 = h.Add<TZfdLabel>("a1", QRect(8, 8, 40, 20), p1);
  QPointer<QWidget> a2 = h.Add<TZfdLabel>("a2", QRect(8, 40, 40, 20), p1);
  auto* b1 = h.Add<TZfdLabel>("b1", QRect(8, 8, 40, 20), p2);
  h.Click(static_cast<TZfdLabel*>(a1.data()), {2, 2});
  // Selected between a1 and a2 on purpose: a2 must still go although a control of another panel
  // came before it.
  h.Click(b1, {2, 2}, Qt::ShiftModifier);
  h.Click(static_cast<TZfdLabel*>(a2.data()), {2, 2}, Qt::ShiftModifier);
  ASSERT_EQ(h.Selected().size(), 3u);
  // Cleared here so that the count reflects the key press and not the clicks before it.
  h.modified = 0;
  h.Key(Qt::Key_Delete);
  EXPECT_TRUE(a1.isNull());
  EXPECT_TRUE(a2.isNull());
  EXPECT_EQ(h.form()->FindComponent(QStringLiteral("b1")), b1) << "on another panel: kept";
  EXPECT_TRUE(h.Selected().empty());
  EXPECT_GT(h.modified, 0);
  // Notifications must be on again after a deletion, for while they are off the form's changes are
  // not counted.
  EXPECT_TRUE(h.form()->Notifications);
  // Freeing a container frees what is in it.
  h.d->SelectOnly(p2);
  h.Key(Qt::Key_Delete);
  // Looked up by name, because the pointer b1 no longer leads to a live label.
  EXPECT_EQ(h.form()->FindComponent(QStringLiteral("b1")), nullptr);

  // What came from an ancestor is refused with the message, nothing goes.
  auto* base = h.Add<TZfdLabel>("base", QRect(300, 16, 40, 20));
  auto* own = h.Add<TZfdLabel>("own", QRect(300, 60, 40, 20));
  // Only "base" is marked as inherited; "own" could be deleted by itself, and is selected first to
  // show that it is kept as well.
  base->IncludeState(csInherited);
  h.d->SelectOnly(own);
  h.d->SelectItem(base, true);
  {
    ModalSteps steps;
    // The answer is prepared before the key press, since the message is modal and holds up the
    // call until it is answered.
    steps.Answer(mrOk);
    h.Key(Qt::Key_Delete);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SDsgnCannotDeleteInherited)});
  }
  EXPECT_EQ(h.form()->FindComponent(QStringLiteral("own")), own);
  EXPECT_EQ(h.form()->FindComponent(QStringLiteral("base")), base);
}

TEST(DesignerAlign, EdgesAndCentresFollowTheFirstSelected) {
  DesignerHost h;
  auto* r = h.Add<TZfdLabel>("r", QRect(40, 40, 100, 50));
  auto* c = h.Add<TZfdLabel>("c", QRect(200, 100, 40, 20));
  // The flags combine one horizontal with one vertical rule. Against r, at 40,40 and 100 by 50,
  // the 40 by 20 label gets: left edge (4) 40, right edge (1) 40+100-40=100, centre (2)
  // 40+(100-40)/2=70; top (8) 40, bottom (32) 40+50-20=70, middle (16) 40+(50-20)/2=55.
  struct Case {
    int flags;
    QPoint expected;
  } cases[] = {
      {4, {40, 100}},  {1, {100, 100}}, {8, {200, 40}},  {32, {200, 70}},
      {2, {70, 100}},  {16, {200, 55}}, {4 | 8, {40, 40}}, {1 | 32, {100, 70}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.flags);
    // Put back each round, because the previous case moved it; r is the reference and stays where
    // it is.
    c->SetBounds(200, 100, 40, 20);
    h.d->SelectOnly(r);
    h.d->SelectItem(c, true);
    h.d->AlignSelection(k.flags);
    EXPECT_EQ(c->BoundsRect().topLeft(), k.expected);
    EXPECT_EQ(r->BoundsRect(), QRect(40, 40, 100, 50));
  }
  // Another container: the selection keeps the first one's, nothing moves.
  auto* pnl = h.Add<TZfdPanel>("pnl", QRect(300, 100, 200, 100));
  auto* inPanel = h.Add<TZfdLabel>("inPanel", QRect(8, 8, 40, 20), pnl);
  h.d->SelectOnly(r);
  h.d->SelectItem(inPanel, true);
  // The left edges differ, so this flag would have moved the inner label had it counted as
  // selected.
  h.d->AlignSelection(4);
  EXPECT_EQ(inPanel->BoundsRect().topLeft(), QPoint(8, 8));
  EXPECT_EQ(h.Selected(), Sel{r});
}

TEST(DesignerAlign, SameSizeTakesTheSmallestOrLargestAndKeepsAnchoredEdges) {
  DesignerHost h;
  auto* r = h.Add<TZfdLabel>("r", QRect(40, 40, 100, 50));
  auto* c = h.Add<TZfdLabel>("c", QRect(200, 100, 40, 20));
  auto* d = h.Add<TZfdLabel>("d", QRect(300, 100, 60, 30));
  // Mode 0 leaves a dimension alone, 1 takes the smallest and 2 the largest. The held edge stays
  // put: c ends at 240, so at width 100 its left becomes 140; d ends at 130, so at height 50 its
  // top becomes 80, and at height 20 it becomes 110.
  struct Case {
    int widthMode, heightMode;
    QRect r, c, d;
  } cases[] = {
      {0, 0, {40, 40, 100, 50}, {200, 100, 40, 20}, {300, 100, 60, 30}},
      {1, 0, {40, 40, 40, 50}, {200, 100, 40, 20}, {300, 100, 40, 30}},
      // c is held by its right edge, d by its bottom.
      {2, 0, {40, 40, 100, 50}, {140, 100, 100, 20}, {300, 100, 100, 30}},
      {0, 2, {40, 40, 100, 50}, {200, 100, 40, 50}, {300, 80, 60, 50}},
      {1, 1, {40, 40, 40, 20}, {200, 100, 40, 20}, {300, 110, 40, 20}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.widthMode << k.heightMode);
    // Default anchors come back before the bounds are set, so each case starts from the same state
    // and not under the anchors of the round before.
    r->SetAnchors(DefaultAnchors);
    r->SetBounds(40, 40, 100, 50);
    c->SetAnchors(DefaultAnchors);
    c->SetBounds(200, 100, 40, 20);
    c->SetAnchors(AnchorsOf({akRight, akTop}));
    d->SetAnchors(DefaultAnchors);
    d->SetBounds(300, 100, 60, 30);
    d->SetAnchors(AnchorsOf({akLeft, akBottom}));
    h.d->SelectOnly(r);
    h.d->SelectItem(c, true);
    h.d->SelectItem(d, true);
    h.d->MakeSameSize(k.widthMode, k.heightMode);
    EXPECT_EQ(r->BoundsRect(), k.r);
    EXPECT_EQ(c->BoundsRect(), k.c);
    EXPECT_EQ(d->BoundsRect(), k.d);
  }
  // The smallest of very wide controls is theirs, not a ceiling of 10000.
  r->SetBounds(0, 0, 12000, 20);
  // Back to default anchors, so that this check is about the width alone.
  c->SetAnchors(DefaultAnchors);
  c->SetBounds(0, 30, 15000, 20);
  h.d->SelectOnly(r);
  h.d->SelectItem(c, true);
  h.d->MakeSameSize(1, 0);
  EXPECT_EQ(c->Width(), 12000);
}

// Columns are counted from the left edge, or from the last pixel on the right when reading right
// to left; rows are counted from the top in both.
TEST(DesignerGrid, SnapsAndAlignsFromTheReadingEdge) {
  for (TBiDiMode bidi : {bdLeftToRight, bdRightToLeft}) {
    SCOPED_TRACE(bidi);
    DesignerHost h(bidi);
    // The right-to-left numbers below all depend on this width: the dots lie at 599, 591, 583 and
    // so on.
    h.form()->SetClientWidth(600);
    const bool rtl = bidi == bdRightToLeft;
    // For x=3 from the right the distance is 596, halfway between 592 and 600; it goes to 600, and
    // 599-600 gives -1. From the left, 3 is nearer to 0, while 4 is halfway and goes to 8.
    struct Snap {
      QPoint in, ltr, rtl;
    } snaps[] = {
        // Halfway between two dots goes to the one further from the edge.
        {{3, 3}, {0, 0}, {-1, 0}},     {{4, 4}, {8, 8}, {7, 8}},     {{11, 12}, {8, 16}, {7, 16}},
        {{599, 20}, {600, 24}, {599, 24}}, {{596, 0}, {600, 0}, {599, 0}}, {{595, 0}, {592, 0}, {591, 0}},
    };
    for (const Snap& s : snaps) EXPECT_EQ(h.d->SnapToGrid(s.in), rtl ? s.rtl : s.ltr) << s.in.x();
    // Right to left it is the control's right edge that is aligned. Left 100 with width 37 ends at
    // 137, which is 463 from the edge; that rounds to 464, so it ends at 136 and starts at 99.
    struct Align {
      QRect in;
      QPoint ltr, rtl;
    } aligns[] = {
        {{13, 21, 40, 20}, {16, 24}, {16, 24}},
        {{100, 3, 37, 20}, {104, 0}, {99, 0}},
        {{2, 4, 10, 10}, {0, 8}, {-2, 8}},
    };
    auto* lbl = h.Add<TZfdLabel>("lbl", QRect(0, 0, 10, 10));
    for (const Align& a : aligns) {
      lbl->SetBoundsRect(a.in);
      h.d->SelectOnly(lbl);
      h.modified = 0;
      h.d->AlignToGrid();
      EXPECT_EQ(lbl->BoundsRect().topLeft(), rtl ? a.rtl : a.ltr) << a.in.x();
      // One call reports one change, even though both left and top may move.
      EXPECT_EQ(h.modified, 1);
    }
    h.d->ClearSelection();
    h.modified = 0;
    h.d->AlignToGrid();
    EXPECT_EQ(h.modified, 0) << "nothing selected, nothing done";

    // The dots: every 8 pixels from the reading edge.
    lbl->Free();
    const QImage shot = GrabControl(h.form());
    const QColor dot = ColorToQColor(clWindowText);
    const int w = h.form()->ClientWidth();
    for (int i : {0, 1, 20}) {
      // Columns 0, 1 and 20 fall at 0, 8 and 160 from the left, or at 599, 591 and 439 from the
      // right. Row 16 is itself a row of dots.
      const int x = rtl ? w - 1 - 8 * i : 8 * i;
      EXPECT_EQ(shot.pixelColor(x, 16), dot) << "dot column " << i;
      // Four pixels inwards is midway to the next dot; stepping outwards from 599 would leave the
      // picture.
      EXPECT_NE(shot.pixelColor(rtl ? x - 4 : x + 4, 16), dot) << "between dots";
    }
  }
}

TEST(DesignerFlip, MirrorsTheFormOrTheSelectedContainer) {
  DesignerHost h;
  h.form()->SetClientWidth(600);
  auto* pnl = h.Add<TZfdPanel>("pnl", QRect(16, 16, 200, 100));
  auto* inner = h.Add<TZfdLabel>("inner", QRect(8, 8, 40, 20), pnl);
  auto* lbl = h.Add<TZfdLabel>("lbl", QRect(300, 200, 40, 20));
  h.d->SelectOnly(lbl);
  EXPECT_FALSE(h.d->CanFlipChildren()) << "a label holds nothing";
  // The call is made in spite of CanFlipChildren saying no: it must do nothing, not even move the
  // label itself.
  h.d->FlipChildren(true);
  EXPECT_EQ(lbl->Left(), 300);
  h.d->ClearSelection();
  h.modified = 0;
  // With nothing selected the form's own children are mirrored: the panel goes from 16 to 384, the
  // label from 300 to 260.
  h.d->FlipChildren(false);
  EXPECT_EQ(pnl->Left(), 600 - 200 - 16);
  EXPECT_EQ(lbl->Left(), 600 - 40 - 300);
  EXPECT_EQ(inner->Left(), 8) << "one level only";
  EXPECT_GT(h.modified, 0);
  h.d->SelectOnly(pnl);
  h.d->FlipChildren(true);
  // Measured in the panel's client width, since that is the space its children are placed in.
  EXPECT_EQ(inner->Left(), pnl->ClientWidth() - 40 - 8);
}

TEST(DesignForm, IgnoresCloseAndCountsResizingButNotWhileLoading) {
  DesignerHost h;
  QCloseEvent close;
  QApplication::sendEvent(h.form(), &close);
  EXPECT_TRUE(h.form()->isVisible());
  // close() returns false when the widget has ignored the close event.
  EXPECT_FALSE(h.form()->close()) << "Alt+F4 does nothing";
  EXPECT_TRUE(h.form()->isVisible());

  h.modified = 0;
  h.form()->SetBounds(100, 150, 640, 380);
  // Lets any pending resize event arrive before the count is read.
  QApplication::processEvents();
  EXPECT_EQ(h.modified, 1) << "the part's size is stored with it";
  h.form()->Notifications = false;
  h.form()->SetBounds(100, 150, 560, 300);
  QApplication::processEvents();
  EXPECT_EQ(h.modified, 1) << "loading";
  // Switched on again after the events have been handled, as a resize still waiting would
  // otherwise be counted.
  h.form()->Notifications = true;
}

// Designer and form each take the other along, whichever is freed first, and the host must see the
// destruction exactly once either way.
TEST(DesignerLife, TheFormFreesItsDesignerAndTheDesignerItsForm) {
  // Freeing the design form (as the command window does) frees the
  // designer; listeners see the selection empty.
  {
    DesignerHost h;
    auto* lbl = h.Add<TZfdLabel>("lbl", QRect(16, 16, 40, 20));
    h.d->SelectOnly(lbl);
    std::vector<int> counts;
    // The listener writes to a local that is destroyed before the host; that is fine because the
    // designer holding it is freed within this block.
    h.d->OnSelectionChanged = [&](TObject* s) { counts.push_back(static_cast<TBaseDesigner*>(s)->SelectionCount()); };
    QPointer<QWidget> handle = h.d->GrabHandles[0];
    h.form()->Free();
    // The designer went with its form, so the host's pointer is cleared to keep the host from
    // using it.
    h.d = nullptr;
    EXPECT_EQ(h.destroyed, 1);
    // Exactly one call, made while the sender could still be asked for its count, which was
    // already 0.
    EXPECT_EQ(counts, std::vector<int>{0});
    EXPECT_TRUE(handle.isNull()) << "the handles went with the designer";
  }
  // Freeing the designer frees the form it still holds.
  {
    DesignerHost h;
    QPointer<QWidget> form = h.form();
    QPointer<QWidget> handle = h.d->GrabHandles[3];
    // The opposite direction: deleting the designer must also destroy the form, watched here
    // through a QPointer.
    delete h.d;
    h.d = nullptr;
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(handle.isNull());
    EXPECT_EQ(h.destroyed, 1);
  }
}

TEST(DesignerSelection, ForcedSheetsAndPurging) {
  DesignerHost h;
  auto* pages = h.Add<TZfdPageControl>("pages", QRect(16, 16, 300, 200));
  // The form owns the sheet, which is why the purge further down leaves it selected.
  auto* sheet = Create<TZfdTabSheet>(h.form());
  sheet->SetName(QStringLiteral("sheet"));
  sheet->SetPageControl(pages);
  h.d->SelectOnly(sheet);
  EXPECT_EQ(h.Selected(), Sel{pages}) << "a sheet stands for its page control";
  h.d->SelectOnly(sheet, true);
  EXPECT_EQ(h.Selected(), Sel{sheet}) << "unless forced";
  h.d->SelectOnly(h.form());
  EXPECT_TRUE(h.Selected().empty()) << "the form itself is never selected";
  // A component that is not the form's goes at the next purge.
  auto* foreign = Create<TZfdLabel>(nullptr);
  h.d->SelectOnly(sheet, true);
  // Added straight to the list, past the checks of SelectOnly, to get a component into it that the
  // form does not own.
  h.d->Selection.Add(foreign);
  h.d->PurgeSelection();
  EXPECT_EQ(h.Selected(), Sel{sheet});
  // It has no owner, so the test frees it, after the purge has dropped it from the selection.
  foreign->Free();
}
