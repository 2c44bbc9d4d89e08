// The designer under the mouse: the design form as it is made, presses,
// drags in whole grid steps with the rest carried, the container limits,
// the eight grab handles, rubber bands, insertion of an armed class with
// its refusals, the design hit test, double and right clicks.
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdFooter.h"
#include "controls/ZfdLabel.h"
#include "designer/forms/ui/tests/DesignerHost.h"
#include "platform/ui/DesignHitTest.h"
#include "platform/ui/Menus.h"
#include "report/ui/BandReport.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTimer>

namespace {

QRect BoundsOf(const TControl* c) { return c->BoundsRect(); }

}  // namespace

// The test makes its designer directly because DesignerHost passes part kind 0 and its own look,
// and zeroes its change count after the first events. Here the part kind, the look and the count
// are what is being checked.
TEST(DesignForm, IsMadeShownAndDesignedWithTheHostLook) {
  TFont hostFont;
  hostFont.SetName(QStringLiteral("DejaVu Sans"));
  hostFont.SetSize(11);
  RegisterDesignableClasses();
  auto* d = NewDesigner<TTestDesigner>(nullptr, nullptr, 3, TDesignHostLook{bdRightToLeft, clInfoBk, &hostFont, false});
  int modified = 0;
  // The counter is attached once NewDesigner has returned, so it counts changes reported from then
  // on, including those raised by the pending events processed next.
  d->OnModified = [&](TObject*) { ++modified; };
  QApplication::processEvents();
  TRAFDForm* f = d->Form;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Designer, d);
  // TRAFDForm has a field called Designer that hides the base class's method of the same name, so
  // the call is qualified to reach the method. Both must give the same designer.
  EXPECT_EQ(static_cast<TCustomForm*>(f)->TCustomForm::Designer(), d);
  EXPECT_QEQ(f->Name(), "Form1");
  EXPECT_EQ(BoundsOf(f), QRect(100, 150, 600, 350));
  EXPECT_EQ(f->BorderIcons(), 0u);
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->HasState(csDesigning));
  EXPECT_TRUE(f->Notifications);
  EXPECT_EQ(d->PartKind, 3);
  EXPECT_EQ(d->GridStep, QPoint(8, 8));
  // The host's look, with the flags that say the part follows its screen.
  EXPECT_EQ(f->BiDiMode(), bdRightToLeft);
  EXPECT_TRUE(f->ParentBiDiMode());
  EXPECT_EQ(f->Color(), clInfoBk);
  EXPECT_TRUE(f->ParentColor());
  EXPECT_QEQ(f->Font()->Name(), "DejaVu Sans");
  EXPECT_TRUE(f->ParentFont());
  EXPECT_FALSE(f->Ctl3D());
  EXPECT_EQ(f->HostColor(), clInfoBk);
  ASSERT_NE(f->HostFont(), nullptr);
  EXPECT_QEQ(f->HostFont()->Name(), "DejaVu Sans");
  EXPECT_EQ(modified, 0) << "making and showing the form is no change";
  // Freeing the form is the whole cleanup, as in DesignerHost's destructor. It happens while
  // hostFont, which was handed over by address, is still in scope.
  f->Free();
}

TEST(DesignerMouse, DragsMoveInWholeGridStepsCarryingTheRestWithinTheContainer) {
  DesignerHost h;
  // The right and bottom limits are measured in the form's client area, so its size is read here
  // instead of being taken from the 600 by 350 outer bounds.
  const int cw = h.form()->ClientWidth(), ch = h.form()->ClientHeight();
  struct Case {
    const char* what;
    QPoint start;
    // Points are totals from the press, not distances from the previous move. For {13, 0} then
    // {16, 0}, the first move gives one step of 8 and leaves 5; the second adds 3, which completes
    // another 8, so the left edge goes from 40 to 56.
    std::vector<QPoint> moves;  // from the press
    QPoint expected;
  } cases[] = {
      {"7 pixels both ways change nothing", {40, 40}, {{7, 7}}, {40, 40}},
      {"8 pixels make one step", {40, 40}, {{8, 8}}, {48, 48}},
      {"a step back and one down", {40, 40}, {{-8, 15}}, {32, 48}},
      {"13 then 16: the 5 carried make a second step", {40, 40}, {{13, 0}, {16, 0}}, {56, 40}},
      {"13 then 15: no second step", {40, 40}, {{13, 0}, {15, 0}}, {48, 40}},
      {"left and up stop at the container's edge", {16, 16}, {{-40, -40}}, {0, 0}},
      {"right and down stop 10 pixels inside", {40, 40}, {{2000, 2000}}, {cw - 10, ch - 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh panel per case keeps a remainder or position from one drag out of the next, and
    // freeing it at the end of the loop lets the same name be used again.
    auto* pnl = h.Add<TZfdPanel>("pnl", QRect(c.start, QSize(80, 40)));
    std::vector<QPoint> to;
    // The press is at (10, 10) inside the panel, so that offset is added to turn a distance into a
    // point to move to.
    for (const QPoint& m : c.moves) to.push_back(QPoint(10, 10) + m);
    h.Drag(pnl, {10, 10}, to);
    EXPECT_EQ(pnl->BoundsRect().topLeft(), c.expected);
    EXPECT_EQ(pnl->BoundsRect().size(), QSize(80, 40));
    EXPECT_FALSE(h.d->MouseCaptured()) << "the release ends the drag";
    pnl->Free();
  }
  // A control inside a panel is held inside the panel.
  auto* outer = h.Add<TZfdPanel>("outer", QRect(40, 40, 200, 100));
  auto* inner = h.Add<TZfdLabel>("inner", QRect(100, 40, 40, 20), outer);
  // The mouse goes 400 pixels right, far beyond the 200 pixel panel but still on a form 600 wide.
  // Stopping 10 pixels short of the panel's client width shows that the limit comes from the
  // parent and not from the form.
  h.Drag(inner, {5, 5}, {{5 + 400, 5}});
  EXPECT_EQ(inner->Left(), outer->ClientWidth() - 10);
}

TEST(DesignerMouse, TheGrabHandlesSizeBySideAndFlipPastTheOppositeEdge) {
  DesignerHost h;
  struct Case {
    // Handles 0 to 3 are the left, top, right and bottom sides; 4 to 7 are the top left, top
    // right, bottom right and bottom left corners. A side ignores movement along the other axis. A
    // corner moves two edges: handle 7 by (8, 8) takes the left edge to 48 and the bottom to 88,
    // giving 72 by 48.
    int handle;
    // Past the opposite edge the rectangle turns over. Handle 0 by 96 takes the left edge from 40
    // to 136, beyond the right edge at 120, so the result starts at 120 and is 136 - 120 = 16
    // wide.
    QPoint by;
    QRect expected;
  } cases[] = {
      {2, {16, 16}, {40, 40, 96, 40}},   // right: the width only
      {3, {0, 8}, {40, 40, 80, 48}},     // bottom
      {6, {8, 8}, {40, 40, 88, 48}},     // bottom right
      {4, {-8, -8}, {32, 32, 88, 48}},   // top left
      {7, {8, 8}, {48, 40, 72, 48}},     // bottom left
      {5, {8, -8}, {40, 32, 88, 48}},    // top right
      {0, {7, 0}, {40, 40, 80, 40}},     // less than a step
      {0, {96, 0}, {120, 40, 16, 40}},   // left past the right edge: the old right edge, the overshoot wide
      {1, {0, 56}, {40, 80, 80, 16}},    // top past the bottom edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle);
    auto* lbl = h.Add<TZfdLabel>("lbl", QRect(40, 40, 80, 40));
    // The control must be selected before the drag, since DragHandle first asserts that the handle
    // is visible.
    h.d->SelectOnly(lbl);
    h.DragHandle(c.handle, c.by);
    EXPECT_EQ(BoundsOf(lbl), c.expected);
    EXPECT_FALSE(h.d->Sizing);
    lbl->Free();
  }
  // The handles stand around the control by their table; the right middle
  // one a pixel higher than the left.
  auto* lbl = h.Add<TZfdLabel>("lbl", QRect(40, 40, 80, 41));
  h.d->SelectOnly(lbl);
  // Points are in handle order and in the form's coordinates. With 5 pixel handles, the left and
  // top ones start 2 pixels outside the control (40 - 2 = 38) and the right and bottom ones 3
  // pixels inside its far edge (40 + 80 - 3 = 117, 40 + 41 - 3 = 78).
  const QPoint expected[8] = {{38, 58}, {78, 38}, {117, 57}, {78, 78}, {38, 38}, {117, 38}, {117, 78}, {38, 78}};
  for (int i = 0; i < 8; ++i) {
    TGrabHandle* g = h.d->GrabHandles[size_t(i)];
    EXPECT_EQ(g->geometry().topLeft(), expected[i]) << "handle " << i;
    EXPECT_EQ(g->geometry().size(), QSize(5, 5));
    EXPECT_EQ(g->Position(), i);
  }
}

TEST(DesignerMouse, SizingAlignedControlsAndTheFooterOfAGrid) {
  DesignerHost h;
  // A client-aligned control sizes its container.
  auto* pnl = h.Add<TZfdPanel>("pnl", QRect(40, 40, 200, 100));
  auto* filled = h.Add<TZfdPanel>("filled", QRect(0, 0, 10, 10), pnl);
  // Alignment makes the control fill the panel, so the 10 by 10 bounds given above do not last,
  // and its size can change only along with the panel's.
  filled->SetAlign(alClient);
  h.d->SelectOnly(filled);
  h.DragHandle(6, {16, 16});
  EXPECT_EQ(BoundsOf(pnl), QRect(40, 40, 216, 116));
  // A top-aligned control keeps its width whatever the left handle does;
  // its bottom handle still sizes it.
  auto* top = h.Add<TZfdPanel>("top", QRect(0, 0, 10, 30));
  top->SetAlign(alTop);
  const QRect topBefore = BoundsOf(top);
  h.d->SelectOnly(top);
  h.DragHandle(0, {16, 0});
  EXPECT_EQ(BoundsOf(top), topBefore);
  h.DragHandle(3, {0, 8});
  EXPECT_EQ(top->Height(), 38);

  // The bottom handle of a grid with a footer moves the line between the
  // rows and the footer, never below the footer's bottom.
  auto* box = h.Add<TZfdPanel>("box", QRect(300, 40, 260, 200));
  auto* grid = h.Add<TZfdDBGrid>("grid", QRect(0, 0, 100, 100), box);
  grid->SetAlign(alClient);
  TZfdFooter* footer = grid->Footer();
  ASSERT_TRUE(footer->Exists());
  // The footer is a sibling of the grid inside the box, not a child of the grid. The two share the
  // box's height, which is why moving the line between them can leave the box as it was.
  ASSERT_EQ(footer->Parent(), box);
  const int footerHeight = footer->Height();
  const QRect boxBefore = BoundsOf(box);
  h.d->SelectOnly(grid);
  // The three drags build on one another with the grid still selected. Down 8 takes 8 from the
  // footer, down 80 more uses up the rest and stops at 0, and up 16 shows that an emptied footer
  // can be opened again.
  h.DragHandle(3, {0, 8});
  EXPECT_EQ(footer->Height(), footerHeight - 8);
  EXPECT_EQ(BoundsOf(box), boxBefore);
  h.DragHandle(3, {0, 80});
  EXPECT_EQ(footer->Height(), 0);
  h.DragHandle(3, {0, -16});
  EXPECT_EQ(footer->Height(), 16);
}

TEST(DesignerMouse, PressesSelectAndShiftTogglesKeepingOneContainer) {
  DesignerHost h;
  auto* a = h.Add<TZfdLabel>("a", QRect(16, 16, 40, 20));
  auto* b = h.Add<TZfdLabel>("b", QRect(80, 16, 40, 20));
  auto* pnl = h.Add<TZfdPanel>("pnl", QRect(16, 80, 200, 100));
  auto* inPanel = h.Add<TZfdLabel>("inPanel", QRect(8, 8, 40, 20), pnl);
  h.Click(a, {5, 5});
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{a}));
  h.Click(b, {5, 5}, Qt::ShiftModifier);
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{a, b}));
  // A press on a selected control keeps the selection, to drag them all.
  h.Drag(b, {5, 5}, {{13, 5}});
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{a, b}));
  EXPECT_EQ(a->Left(), 24);
  EXPECT_EQ(b->Left(), 88);
  h.Click(a, {5, 5}, Qt::ShiftModifier);
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{b}));
  // Shift adds a control even when its parent differs from that of the controls already selected,
  // so for now the selection spans the form and the panel. The plain press below drops b for that
  // reason.
  h.Click(inPanel, {5, 5}, Qt::ShiftModifier);
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{b, inPanel}));
  // A plain press on one of several keeps those of its container.
  h.Click(inPanel, {5, 5});
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{inPanel}));
  EXPECT_GT(h.selectionChanges, 0);
}

TEST(DesignerMouse, RubberBandsSelectWhatTheyTouchInTheirContainer) {
  DesignerHost h;
  auto* a = h.Add<TZfdLabel>("a", QRect(16, 16, 40, 20));
  auto* b = h.Add<TZfdLabel>("b", QRect(80, 16, 40, 20));
  auto* c = h.Add<TZfdLabel>("c", QRect(16, 80, 40, 20));
  h.Add<TZfdLabel>("far", QRect(400, 250, 40, 20));
  auto* pnl = h.Add<TZfdPanel>("pnl", QRect(200, 40, 160, 120));
  auto* p1 = h.Add<TZfdLabel>("p1", QRect(8, 8, 40, 20), pnl);
  auto* p2 = h.Add<TZfdLabel>("p2", QRect(8, 60, 40, 20), pnl);
  h.Add<TZfdLabel>("p3", QRect(100, 90, 40, 20), pnl);

  // Drawn up and to the left: the band is normalised.
  h.Drag(h.form(), {130, 110}, {{60, 60}, {8, 8}});
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{a, b, c})) << "child order";
  EXPECT_EQ(h.d->BandRect, TBaseDesigner::NoBand);
  EXPECT_FALSE(h.d->RubberBand);
  // A press on the form and a release within 5 pixels selects nothing.
  h.Drag(h.form(), {500, 300}, {{504, 303}});
  EXPECT_TRUE(h.Selected().empty());
  // Ctrl on a container draws the band inside it; its controls are taken.
  h.Drag(pnl, {4, 4}, {{60, 70}}, Qt::ControlModifier);
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{p1, p2}));
  // Ctrl on a control that holds none draws in its container.
  h.Drag(p1, {2, 2}, {{30, 70}}, Qt::ControlModifier);
  EXPECT_EQ(h.d->BandContainer, pnl);
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{p1, p2}));
}

TEST(DesignerMouse, AnArmedClassIsInsertedAtTheSnappedPointAndReleased) {
  DesignerHost h;
  auto* pnl = h.Add<TZfdPanel>("pnl", QRect(80, 80, 200, 120));
  h.d->SetInsertClass(&TZfdDBEdit::StaticClassInfo());
  // With a grid of 8, the point (21, 13) goes to (24, 16), not down to (16, 8).
  h.Click(pnl, {21, 13});
  ASSERT_EQ(pnl->ControlCount(), 1);
  auto* edit = dynamic_cast<TZfdDBEdit*>(pnl->Controls(0));
  ASSERT_NE(edit, nullptr);
  EXPECT_QEQ(edit->Name(), "ZfdDBEdit1");
  // Parent and owner differ on purpose: the panel holds the control on screen, while the form owns
  // it, as it owns the controls made by Add.
  EXPECT_EQ(edit->Owner(), h.form());
  EXPECT_TRUE(edit->HasState(csDesigning));
  EXPECT_EQ(edit->BoundsRect().topLeft(), QPoint(24, 16));
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{edit}));
  EXPECT_EQ(h.d->InsertClass, nullptr) << "disarmed";
  EXPECT_EQ(h.inserted, 1);
  EXPECT_GT(h.modified, 0);
  ASSERT_EQ(h.d->Edited.size(), 1u);
  EXPECT_EQ(h.d->Edited[0], std::make_pair(static_cast<TControl*>(edit), true)) << "opened for editing as new";
  // On a control that holds none, the control lands in its container.
  h.d->SetInsertClass(&TZfdLabel::StaticClassInfo());
  h.Click(edit, {2, 2});
  EXPECT_EQ(pnl->ControlCount(), 2);
  // The callback of InsertAt hears of the new component.
  TComponent* called = nullptr;
  h.d->SetInsertClass(&TZfdLabel::StaticClassInfo());
  // The hit control is set to the form while the panel is passed as the last argument. The
  // callback must receive the panel, so the container passed in wins over the hit control.
  h.d->SetHitControl(h.form());
  TComponent* made = h.d->InsertAt(300, 250, false, [&](TObject* target, TComponent* c) {
    EXPECT_EQ(target, pnl);
    called = c;
  }, pnl);
  EXPECT_EQ(called, made);
  // The label dropped through the edit above already took number 1.
  EXPECT_QEQ(made->Name(), "ZfdLabel2");
}

TEST(DesignerMouse, RefusedInsertionsLeaveTheContainerAndReleaseTheClass) {
  DesignerHost h;
  auto* pnl = h.Add<TZfdPanel>("pnl", QRect(40, 40, 260, 200));
  h.Add<TZfdDBGrid>("grid1", QRect(0, 0, 120, 80), pnl);
  auto* ctrlGrid = h.Add<TZfdDBCtrlGrid>("cg", QRect(320, 40, 220, 220));
  // This count is taken once, before the loop, and refused cases are compared with it. The
  // accepted case adds a component to the form, so it has to stay last in the table.
  const int formOwns = h.form()->ComponentCount();
  struct Case {
    const TClassInfo* cls;
    TControl* target;
    const char* error;  // empty: inserted
  } cases[] = {
      {&TZfdDBGrid::StaticClassInfo(), pnl, SDsgnTwoGridsInOneArea},
      {&TZfdDBListBox::StaticClassInfo(), ctrlGrid, SDsgnCannotInsertInCtrlGrid},
      {&TZfdDBLookupComboBox::StaticClassInfo(), ctrlGrid, SDsgnCannotInsertInCtrlGrid},
      {&TZfdDBGrid::StaticClassInfo(), ctrlGrid, SDsgnCannotInsertInCtrlGrid},
      {&TZfdDBEdit::StaticClassInfo(), ctrlGrid, ""},
  };
  int inserted = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls->Name.toStdString());
    h.errors.clear();
    auto* container = static_cast<TWinControl*>(c.target);
    const int before = container->ControlCount();
    h.d->SetInsertClass(c.cls);
    // The point (150, 150) lies in the panel but outside grid1, which is 120 by 80, so the press
    // falls on the container itself.
    h.Click(c.target, {150, 150});
    EXPECT_EQ(h.d->InsertClass, nullptr) << "released on every path";
    EXPECT_EQ(h.inserted, ++inserted) << "told on every path";
    if (*c.error) {
      // The refusal arrives through the show-exception handler that DesignerHost installs, not as
      // an exception out of Click. Comparing the whole list also requires that it is reported
      // once.
      EXPECT_EQ(h.errors, QStringList{QString::fromUtf8(c.error)});
      EXPECT_EQ(container->ControlCount(), before);
      EXPECT_EQ(h.form()->ComponentCount(), formOwns) << "the new component was freed";
    } else {
      EXPECT_TRUE(h.errors.isEmpty()) << h.errors.join(' ').toStdString();
      EXPECT_EQ(container->ControlCount(), before + 1);
    }
  }
  // A designed control grid shows the controls on its panel without data.
  ctrlGrid->SetDataSource(nullptr);
  ASSERT_EQ(ctrlGrid->ControlCount(), 1);
  EXPECT_TRUE(ctrlGrid->Controls(0)->Widget()->isVisible());
}

TEST(DesignerMouse, NewNamesTakeTheFirstFreeNumberAndKeepTheirLetters) {
  DesignerHost h;
  // The name can be read from the selection because an insertion selects what it made. The press
  // is sent straight to the form's widget, so controls already placed at that point do not receive
  // it.
  auto insert = [&](const TClassInfo& cls) {
    h.d->SetInsertClass(&cls);
    h.Click(h.form(), {200, 200});
    return h.Selected().empty() ? QString() : h.Selected().front()->Name();
  };
  EXPECT_QEQ(insert(TZfdDBCheckBox::StaticClassInfo()), "ZfdDBCheckBox1");
  EXPECT_QEQ(insert(TZfdDBCheckBox::StaticClassInfo()), "ZfdDBCheckBox2");
  // The form is not among the components it owns, so a search of those alone would offer number 3
  // again.
  h.form()->SetName(QStringLiteral("ZfdDBCheckBox3"));
  EXPECT_QEQ(insert(TZfdDBCheckBox::StaticClassInfo()), "ZfdDBCheckBox4") << "the form's own name is skipped";
  EXPECT_QEQ(insert(TZfdDBEdit::StaticClassInfo()), "ZfdDBEdit1");
  // A name that begins with a T keeps it; only its number changes.
  h.Add<TZfdLabel>("TitleLabel3", QRect(8, 8, 40, 20));
  EXPECT_QEQ(h.d->UniqueName(QStringLiteral("TitleLabel3")), "TitleLabel1");
  h.Add<TZfdLabel>("TitleLabel1", QRect(8, 40, 40, 20));
  // UniqueName proposes a name without reserving it. TitleLabel2 is therefore still free when the
  // text below is read, and the pasted label gets it.
  EXPECT_QEQ(h.d->UniqueName(QStringLiteral("TitleLabel3")), "TitleLabel2");
  // A pasted text with that name is renamed the same way.
  ReadComponentFromDfmText(QStringLiteral("object Form1: TRAFDForm\n  object TitleLabel3: TZfdLabel\n"
                                          "    Left = 100\n    Top = 100\n  end\nend\n"),
                           h.form());
  EXPECT_NE(h.form()->FindComponent(QStringLiteral("TitleLabel2")), nullptr);
}

namespace {

// A panel that handles presses in its left 10 pixels itself while designed.
class THitPanel : public TZfdPanel {
 public:
  using TZfdPanel::TZfdPanel;
  int presses = 0;
  // A result of 1 claims the mouse message for the control and 0 leaves it to the designer: x 5
  // gives 1, x 50 gives 0. The answer is returned without asking the base class, which handles the
  // other messages.
  void WndProc(TMessage& m) override {
    if (m.Msg == CM_DESIGNHITTEST) {
      m.Result = DesignHitPointOf(m.LParam).x() < 10 ? 1 : 0;
      return;
    }
    TZfdPanel::WndProc(m);
  }

 protected:
  // The count rises only when a press gets past the designer to the widget, which is how the test
  // tells the two outcomes apart.
  void mousePressEvent(QMouseEvent* e) override {
    ++presses;
    TZfdPanel::mousePressEvent(e);
  }
};

}  // namespace

TEST(DesignerMouse, AControlClaimsTheMessagesItsHitTestWants) {
  DesignerHost h;
  auto* pnl = Create<THitPanel>(h.form());
  pnl->SetName(QStringLiteral("hit"));
  pnl->SetParent(h.form());
  pnl->SetBounds(40, 40, 100, 60);
  h.Click(pnl, {50, 20});
  EXPECT_EQ(pnl->presses, 0) << "the designer's";
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{pnl}));
  // The first click left the panel selected. Clearing that makes the last expectation prove that
  // the claimed press selected it again.
  h.d->ClearSelection();
  h.Click(pnl, {5, 20});
  EXPECT_EQ(pnl->presses, 1) << "the control's";
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{pnl})) << "and the designer's as well";
}

TEST(DesignerMouse, PartsOfAControlStandForItAndOtherButtonsReachNothing) {
  DesignerHost h;
  auto* edit = h.Add<TZfdDBEdit>("edt", QRect(100, 40, 120, 22));
  edit->BoundLabel()->SetExists(true);
  TControl* label = edit->BoundLabel();
  // This is the premise of the test: the label is owned by the edit, unlike a placed control,
  // which the form owns. A press on it must resolve to the edit.
  ASSERT_EQ(label->Owner(), edit);
  h.Click(label, {2, 2});
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{edit}));
  EXPECT_EQ(h.d->HitControl, edit);
  // The middle button, the wheel and a key release are swallowed.
  int clicks = 0;
  edit->OnClick = [&](TObject*) { ++clicks; };
  h.Send(h.WidgetOf(edit), QEvent::MouseButtonPress, {5, 5}, Qt::MiddleButton, Qt::MiddleButton);
  h.Send(h.WidgetOf(edit), QEvent::MouseButtonRelease, {5, 5}, Qt::MiddleButton, Qt::NoButton);
  EXPECT_EQ(clicks, 0);
  // The event carries the text "a" as real typing does and goes directly to the edit's widget, so
  // the text staying the same means the event was stopped on the way.
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  const QString before = edit->GetText();
  QApplication::sendEvent(edit->Widget(), &typed);
  EXPECT_EQ(edit->GetText(), before) << "keys never reach the control";
}

TEST(DesignerMouse, DoubleClickSelectsAndAsksForTheEditor) {
  DesignerHost h;
  auto* a = h.Add<TZfdLabel>("a", QRect(16, 16, 40, 20));
  auto* b = h.Add<TZfdLabel>("b", QRect(80, 16, 40, 20));
  h.d->SelectOnly(a);
  h.DoubleClick(b, {5, 5});
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{b}));
  // A double click is sent as press, release, double click and release, yet the editor is asked
  // for once. The flag is false here because the control already existed, where an insertion
  // passes true.
  ASSERT_EQ(h.d->Edited.size(), 1u);
  EXPECT_EQ(h.d->Edited[0], std::make_pair(static_cast<TControl*>(b), false));
}

TEST(DesignerMouse, TheRightButtonMenuBringsToFrontAndSendsToBack) {
  DesignerHost h;
  auto* a = h.Add<TZfdPanel>("a", QRect(16, 16, 80, 60));
  auto* b = h.Add<TZfdPanel>("b", QRect(40, 40, 80, 60));
  ASSERT_EQ(h.d->PopupMenu->Items()->Count(), 2);
  EXPECT_QEQ(h.d->PopupMenu->Items()->Items(0)->Caption(), SDsgnBringToFront);
  EXPECT_QEQ(h.d->PopupMenu->Items()->Items(1)->Caption(), SDsgnSendToBack);
  auto choose = [](int item) {
    // The choice is scheduled before the press, because the expectations read the result as soon
    // as Send returns, so the menu has to be answered while Send is still running. The item number
    // is captured by value since choose has returned by the time the timer fires.
    QTimer::singleShot(20, [item] {
      if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        m->actions().at(item)->trigger();
        m->close();
      }
    });
  };
  choose(0);
  h.modified = 0;
  h.Send(h.WidgetOf(a), QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{a}));
  // The last child index is the front and index 0 the back. With two panels, a goes from 0 to 1
  // here, then back to 0 below, which pushes b to 1.
  EXPECT_EQ(h.form()->IndexOfControl(a), h.form()->ControlCount() - 1) << "in front";
  EXPECT_GT(h.modified, 0);
  choose(1);
  h.Send(h.WidgetOf(a), QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(h.form()->IndexOfControl(a), 0) << "at the back";
  EXPECT_EQ(h.form()->IndexOfControl(b), 1);
}

TEST(DesignerNames, BandsMadeOnADesignedReportKeepTheirNames) {
  DesignerHost h;
  RegisterBandReportClasses();
  auto* report = h.Add<TBandReport>("Report", QRect(8, 8, 500, 300));
  // Numbers run separately for each kind of band. The leading T of TitleBand belongs to the name
  // and must not be dropped the way the T of a class name is.
  EXPECT_QEQ(report->CreateBand(rbTitle)->Name(), "TitleBand1");
  EXPECT_QEQ(report->CreateBand(rbTitle)->Name(), "TitleBand2");
  EXPECT_QEQ(report->CreateBand(rbDetail)->Name(), "DetailBand1");
  EXPECT_EQ(report->CreateBand(rbDetail)->Owner(), h.form()) << "owned by the designer's root";
}

TEST(DesignerMouse, APageControlsTabsStillSwitchPages) {
  DesignerHost h;
  auto* pages = h.Add<TZfdPageControl>("pages", QRect(16, 16, 400, 240));
  TZfdTabSheet* sheets[2];
  for (int i = 0; i < 2; ++i) {
    sheets[i] = Create<TZfdTabSheet>(h.form());
    sheets[i]->SetName(QStringLiteral("sheet%1").arg(i + 1));
    sheets[i]->SetCaption(QStringLiteral("صفحه %1").arg(i + 1));
    sheets[i]->SetPageControl(pages);
  }
  // Starting from the first page makes the switch to the second one visible.
  pages->SetActivePage(sheets[0]);
  auto* tabs = pages->Widget()->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  // With no points to move to, this is a plain press and release. It goes to the tab bar itself,
  // in the bar's own coordinates, because the tabs are a child widget of the page control.
  h.DragWidget(tabs, tabs->tabRect(1).center(), {});
  EXPECT_EQ(pages->ActivePage(), sheets[1]) << "the tab took the press";
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{pages})) << "and the designer selected the page control";
  // On a page, the press is the designer's alone.
  h.Click(sheets[1], {20, 20});
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  // A press on a page selects the page control and not the sheet, although the sheet is a
  // component of the form in its own right.
  EXPECT_EQ(h.Selected(), (std::vector<TComponent*>{pages}));
}
