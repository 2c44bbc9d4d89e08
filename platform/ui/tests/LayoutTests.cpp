// The platform's placement rules: Align in its order, Anchors against the
// parent's designed size, Constraints, AutoSize, FlipChildren (the
// right-to-left mirror) and scaling.
#include "QtPrint.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>

namespace {

// The stage for the placement tests: a 600 x 400 form holding one 200 x 100 host panel. The
// destructor frees the form alone; the host and the panels made by Add name the form as their
// owner and go with it.
struct Fixture {
  TForm* form = Create<TForm>(nullptr);
  TPanel* host = nullptr;
  Fixture() {
    form->SetBounds(0, 0, 600, 400);
    host = Create<TPanel>(form);
    host->SetParent(form);
    // Without the outer bevel the aligned children get the host's full 200 x 100, so expected
    // rectangles can be written down without an inset. The bevel test below turns bevels back on.
    host->SetBevelOuter(bvNone);
    host->SetBounds(0, 0, 200, 100);
  }
  ~Fixture() { form->Free(); }
  // Bounds go in first, while the panel is still unaligned, then the anchors, and the alignment
  // last. An alNone panel therefore keeps r as its designed place in the 200 x 100 host, and an
  // aligned one starts from r: its thickness and its Top or Left count, the rest is overwritten by
  // the alignment.
  TPanel* Add(TAlign align, TAnchors anchors, QRect r) {
    auto* p = Create<TPanel>(form);
    p->SetParent(host);
    p->SetBounds(r.x(), r.y(), r.width(), r.height());
    p->SetAnchors(anchors);
    p->SetAlign(align);
    return p;
  }
};

// The distance to the right edge becomes the distance to the left one; y and the size stay. In a
// 200 wide parent a rectangle at x 0, 30 wide, lands at 200 - 0 - 30 = 170. Mirroring twice gives
// the first rectangle again.
QRect Mirror(const QRect& r, int width) { return QRect(width - r.x() - r.width(), r.y(), r.width(), r.height()); }

}  // namespace

TEST(Layout, AlignFillsInTheOrderTopBottomLeftRightClient) {
  // Top and bottom take the full width, left and right share the height between them, and the
  // client gets the rest: in 200 x 100 that is 200 - 30 - 40 = 130 by 100 - 20 - 10 = 70. In the
  // 60 wide parent left and right keep their 30 and 40 and overlap from x 20 to 30; the client's
  // width stops at 0 instead of becoming -10.
  struct Row {
    QSize parent;
    QRect top, bottom, left, right, client;
  } rows[] = {
      {{200, 100}, {0, 0, 200, 20}, {0, 90, 200, 10}, {0, 20, 30, 70}, {160, 20, 40, 70}, {30, 20, 130, 70}},
      {{300, 150}, {0, 0, 300, 20}, {0, 140, 300, 10}, {0, 20, 30, 120}, {260, 20, 40, 120}, {30, 20, 230, 120}},
      {{60, 40}, {0, 0, 60, 20}, {0, 30, 60, 10}, {0, 20, 30, 10}, {20, 20, 40, 10}, {30, 20, 0, 10}},
  };
  for (bool flipped : {false, true}) {
    Fixture f;
    // Added in an order other than the alignment order.
    TPanel* client = f.Add(alClient, DefaultAnchors, {0, 0, 10, 10});
    TPanel* right = f.Add(alRight, DefaultAnchors, {0, 0, 40, 10});
    TPanel* bottom = f.Add(alBottom, DefaultAnchors, {0, 0, 10, 10});
    TPanel* left = f.Add(alLeft, DefaultAnchors, {0, 0, 30, 10});
    TPanel* top = f.Add(alTop, DefaultAnchors, {0, 0, 10, 20});
    // The flip comes after the children are in place and before any resize, so the rows below
    // check that later alignments keep the mirrored order and don't fall back to the first one.
    if (flipped) f.host->FlipChildren(false);
    for (const Row& r : rows) {
      // Where the sides overlap the client area has no width to mirror.
      if (flipped && r.parent.width() < 70) continue;
      // One host runs through the sizes one after the other, so each layout has to come out right
      // whatever size came before it.
      f.host->SetBounds(0, 0, r.parent.width(), r.parent.height());
      const int w = r.parent.width();
      // Right to left, left and right change places: the mirror image.
      auto expect = [&](const QRect& q) { return flipped ? Mirror(q, w) : q; };
      const QString at = QStringLiteral("%1x%2 %3").arg(w).arg(r.parent.height()).arg(flipped ? "flipped" : "");
      EXPECT_EQ(top->BoundsRect(), expect(r.top)) << at.toStdString();
      EXPECT_EQ(bottom->BoundsRect(), expect(r.bottom)) << at.toStdString();
      EXPECT_EQ(left->BoundsRect(), expect(r.left)) << at.toStdString();
      EXPECT_EQ(right->BoundsRect(), expect(r.right)) << at.toStdString();
      EXPECT_EQ(client->BoundsRect(), expect(r.client)) << at.toStdString();
    }
    if (flipped) {
      // The flip rewrites the Align values themselves and not just the positions. That is why the
      // mirror image survives each resize: the panel that was made alLeft is now truly aligned to
      // the right.
      EXPECT_EQ(left->Align(), alRight);
      EXPECT_EQ(right->Align(), alLeft);
    }
  }
}

// The host grows by 100 x 50. A control anchored to the far side alone moves by the full growth,
// one anchored to both sides stretches by it, and one anchored to neither moves by half: the
// centred panel goes from 90, 45 to 90 + 50, 45 + 25.
TEST(Layout, AnchorsFollowTheParentsDesignedSize) {
  const TAnchors none = 0;
  struct Row {
    const char* what;
    TAnchors anchors;
    QRect designed;  // in a 200 x 100 parent
    QRect at300x150;
  } rows[] = {
      {"left top", AnchorsOf({akLeft, akTop}), {10, 10, 20, 10}, {10, 10, 20, 10}},
      {"right top", AnchorsOf({akRight, akTop}), {170, 10, 20, 10}, {270, 10, 20, 10}},
      {"stretch across", AnchorsOf({akLeft, akTop, akRight}), {10, 30, 180, 10}, {10, 30, 280, 10}},
      {"stretch down", AnchorsOf({akLeft, akTop, akBottom}), {10, 50, 20, 40}, {10, 50, 20, 90}},
      {"centred", none, {90, 45, 20, 10}, {140, 70, 20, 10}},
      {"right bottom", AnchorsOf({akRight, akBottom}), {170, 80, 20, 10}, {270, 130, 20, 10}},
      {"all four", AnchorsOf({akLeft, akTop, akRight, akBottom}), {20, 20, 160, 60}, {20, 20, 260, 110}},
  };
  for (bool flipped : {false, true}) {
    Fixture f;
    std::vector<TPanel*> panels;
    // The panels are added in the order of the rows, so the index i pairs a panel with its
    // expectation, and all of them are added while the host still has the designed 200 x 100.
    for (const Row& r : rows) panels.push_back(f.Add(alNone, r.anchors, r.designed));
    // Flipping has to exchange the left and right anchors too. The "right top" panel stands at x
    // 170, is mirrored to x 10, and must stay at 10 when the host grows: Mirror of x 270 in 300 is
    // again 10.
    if (flipped) f.host->FlipChildren(false);
    f.host->SetBounds(0, 0, 300, 150);
    for (size_t i = 0; i < panels.size(); ++i)
      EXPECT_EQ(panels[i]->BoundsRect(), flipped ? Mirror(rows[i].at300x150, 300) : rows[i].at300x150)
          << rows[i].what << (flipped ? " flipped" : "");
    // Back to the designed size, back to the designed place.
    f.host->SetBounds(0, 0, 200, 100);
    // Growing and shrinking must leave no trace. The places are checked against the designed
    // rectangles, so a layout that gathered small errors from one resize to the next would fail
    // here.
    for (size_t i = 0; i < panels.size(); ++i)
      EXPECT_EQ(panels[i]->BoundsRect(), flipped ? Mirror(rows[i].designed, 200) : rows[i].designed)
          << rows[i].what;
  }
}

// The alignment changes the panel's height from the stored 100 to the form's client height. The
// button's distance to the bottom has to be taken from the stored 100, otherwise it would keep Top
// 60 in a panel of another height.
TEST(Layout, AnchorsReadFromTextUseTheStoredParentSize) {
  auto* form = Create<TForm>(nullptr);
  ReadDfmResource(form,
                  "object F: TForm\r\n"
                  "  Width = 400\r\n  Height = 300\r\n"
                  "  object pnl: TPanel\r\n"
                  "    Left = 0\r\n    Top = 0\r\n    Width = 200\r\n    Height = 100\r\n"
                  "    Align = alLeft\r\n"
                  "    object btn: TButton\r\n"
                  "      Left = 120\r\n      Top = 60\r\n      Width = 75\r\n      Height = 25\r\n"
                  "      Anchors = [akRight, akBottom]\r\n"
                  "    end\r\n"
                  "  end\r\n"
                  "end\r\n");
  auto* pnl = dynamic_cast<TPanel*>(form->FindComponent("pnl"));
  auto* btn = dynamic_cast<TButton*>(form->FindComponent("btn"));
  // The panel took the form's client height; the button kept its distance
  // to the panel's bottom right corner as designed.
  EXPECT_EQ(pnl->Height(), form->ClientHeight());
  // The button's top was 100 - 60 = 40 above the panel's bottom edge, and those 40 must remain at
  // the new height.
  EXPECT_EQ(btn->Top(), pnl->ClientHeight() - (100 - 60));
  // An alLeft panel keeps its own width of 200, so the anchor to the right edge has nothing to
  // follow and Left stays as stored.
  EXPECT_EQ(btn->Left(), 120);
  form->Free();
}

TEST(Layout, ConstraintsLimitAlignedControls) {
  Fixture f;
  TPanel* top = f.Add(alTop, DefaultAnchors, {0, 0, 10, 50});
  // The limit is set on a panel that is already aligned, 50 high. It has to take effect at once
  // and pull up whatever is aligned below it.
  top->Constraints()->SetMaxHeight(30);
  // Top 100 puts this panel below the first among the top-aligned ones. With an equal Top the
  // newer panel would go first, as the z-order test shows.
  TPanel* top2 = f.Add(alTop, DefaultAnchors, {0, 100, 10, 20});
  TPanel* client = f.Add(alClient, DefaultAnchors, {0, 0, 10, 10});
  EXPECT_EQ(top->BoundsRect(), QRect(0, 0, 200, 30));
  EXPECT_EQ(top2->BoundsRect(), QRect(0, 30, 200, 20));
  // The two top panels use 30 + 20 = 50 of the 100, which leaves the lower 50 to the client.
  EXPECT_EQ(client->BoundsRect(), QRect(0, 50, 200, 50));
  // A minimum wins over the alignment: the host offers 200, yet the panel becomes 250 wide and
  // reaches past the host's edge.
  top->Constraints()->SetMinWidth(250);
  EXPECT_EQ(top->Width(), 250);
  // Hidden controls take no place.
  top2->SetVisible(false);
  EXPECT_EQ(client->BoundsRect(), QRect(0, 30, 200, 70));
}

TEST(Layout, PanelBevelsAndBorderShrinkTheAlignedArea) {
  Fixture f;
  f.host->SetBevelOuter(bvRaised);
  f.host->SetBevelInner(bvLowered);
  f.host->SetBorderWidth(3);
  TPanel* client = f.Add(alClient, DefaultAnchors, {0, 0, 10, 10});
  // One pixel for each of the two bevels and 3 for the border make 5 on every side, so 200 x 100
  // shrinks to 190 x 90.
  EXPECT_EQ(client->BoundsRect(), QRect(5, 5, 190, 90));
}

TEST(Layout, AutoSizeLabelKeepsItsRightEdgeRightToLeft) {
  Fixture f;
  auto* lbl = Create<TLabel>(f.form);
  lbl->SetParent(f.host);
  // Automatic sizing is off while the bounds are set, so that the 100 wide box stands and its
  // right edge is known to be 50 + 100 = 150.
  lbl->SetAutoSize(false);
  lbl->SetBounds(50, 10, 100, 20);
  // The label was given no mode of its own, so it takes right to left from its parents. The rest
  // of the test means nothing without that, hence the assertion that stops it.
  ASSERT_EQ(lbl->BiDiMode(), bdRightToLeft);
  lbl->SetAutoSize(true);
  lbl->SetCaption(QString::fromUtf8("مبلغ"));
  // The expected width is measured with the label's own font, so the test holds whatever font the
  // machine supplies.
  const int w = QFontMetrics(lbl->Font()->ToQFont()).horizontalAdvance(QString::fromUtf8("مبلغ"));
  EXPECT_EQ(lbl->Width(), w);
  EXPECT_EQ(lbl->Left() + lbl->Width(), 150);
  // Left to right, the left edge stays.
  lbl->SetBiDiMode(bdLeftToRight);
  // Read after the change of mode, so the comparison covers just the new caption. The longer text
  // has to grow to the right from here.
  const int left = lbl->Left();
  lbl->SetCaption(QString::fromUtf8("مبلغ کل"));
  EXPECT_EQ(lbl->Left(), left);
}

// A control follows its parent's mode while ParentBiDiMode is true. Setting a mode of its own
// turns that off, and turning it on again takes up the parent's mode. The widget's layout
// direction is checked beside the mode because Qt lays out and paints by it.
TEST(Layout, BiDiModeFollowsTheParentUntilSet) {
  Fixture f;
  auto* edit = Create<TEdit>(f.form);
  edit->SetParent(f.host);
  EXPECT_EQ(edit->BiDiMode(), bdRightToLeft);
  EXPECT_EQ(edit->layoutDirection(), Qt::RightToLeft);
  f.host->SetBiDiMode(bdLeftToRight);
  EXPECT_EQ(edit->BiDiMode(), bdLeftToRight);
  EXPECT_EQ(edit->layoutDirection(), Qt::LeftToRight);
  EXPECT_TRUE(edit->ParentBiDiMode());
  edit->SetBiDiMode(bdRightToLeftNoAlign);
  EXPECT_FALSE(edit->ParentBiDiMode());
  // The parent changes while the edit has a mode of its own. The edit must ignore this now, yet
  // find the new value when it follows the parent again below.
  f.host->SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(edit->BiDiMode(), bdRightToLeftNoAlign);
  edit->SetParentBiDiMode(true);
  EXPECT_EQ(edit->BiDiMode(), bdRightToLeft);
}

// A memo reads its lines in its own direction from the start, not only
// after its mode changes: Persian lines begin at the right edge.
TEST(Layout, AMemoReadsInItsOwnDirectionFromTheStart) {
  Fixture f;
  auto* memo = Create<TMemo>(f.form);
  memo->SetParent(f.host);
  // The direction is asked from the text document, since its default option is what lays out the
  // lines. The memo's mode has not been set at this point; it comes from the parents.
  EXPECT_EQ(memo->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
  memo->SetBiDiMode(bdLeftToRight);
  EXPECT_EQ(memo->document()->defaultTextOption().textDirection(), Qt::LeftToRight);
}

TEST(Layout, ScalingFromTheDesignResolution) {
  auto* form = Create<TForm>(nullptr);
  // The resolution belongs to Screen and is shared by the other tests of the program. It has to be
  // 144 while the text is read, because the reader scales by the ratio to the stored
  // PixelsPerInch, here 144 / 96 = 1.5, and it is put back to 96 right after.
  Screen::SetPixelsPerInch(144);
  ReadDfmResource(form,
                  "object F: TForm\r\n"
                  "  Width = 208\r\n  Height = 127\r\n"
                  "  PixelsPerInch = 96\r\n"
                  "  object btn: TButton\r\n"
                  "    Left = 10\r\n    Top = 20\r\n    Width = 75\r\n    Height = 25\r\n"
                  "    Font.Charset = DEFAULT_CHARSET\r\n    Font.Color = clWindowText\r\n"
                  "    Font.Height = -11\r\n    Font.Name = 'Tahoma'\r\n    Font.Style = []\r\n"
                  "    ParentFont = False\r\n"
                  "  end\r\n"
                  "end\r\n");
  Screen::SetPixelsPerInch(96);
  auto* btn = dynamic_cast<TButton*>(form->FindComponent("btn"));
  // 45 * 1.5 = 67.5 rounds away from zero, as MulDiv does.
  EXPECT_EQ(btn->BoundsRect(), QRect(15, 30, 113, 38));
  // -11 * 1.5 = -16.5, and the half goes away from zero for negative values too, which gives -17
  // and not -16.
  EXPECT_EQ(btn->Font()->Height(), -17);
  // The form takes the resolution it was scaled to, not the 96 from its text, so that its sizes
  // and its resolution agree afterwards.
  EXPECT_EQ(form->PixelsPerInch(), 144);
  EXPECT_EQ(form->Width(), 312);
  form->Free();
}

// Top-aligned controls are stacked by their Top. The z-order, with the control being aligned in
// front, decides just where the Tops are equal.
TEST(Layout, ZOrderDecidesBetweenEqualAlignments) {
  Fixture f;
  TPanel* a = f.Add(alTop, DefaultAnchors, {0, 0, 10, 20});
  TPanel* b = f.Add(alTop, DefaultAnchors, {0, 0, 10, 20});
  // The control being aligned goes first among equals.
  EXPECT_EQ(b->Top(), 0);
  EXPECT_EQ(a->Top(), 20);
  // The two panels end at 40, so a Top of 50 puts the new one last and the alignment closes the
  // gap of 10.
  TPanel* c = f.Add(alTop, DefaultAnchors, {0, 50, 10, 20});
  EXPECT_EQ(c->Top(), 40);
  // Moving a top-aligned control above another reorders them.
  c->SetTop(-1);
  EXPECT_EQ(c->Top(), 0);
  // The other two keep their order among themselves and move down by the 20 that c now takes above
  // them.
  EXPECT_EQ(b->Top(), 20);
  EXPECT_EQ(a->Top(), 40);
}

// The client widget of a scroll box is as large as its content, not as the box: the far panel ends
// at 150 + 40 = 190 and 200 + 30 = 230, both beyond the 100 x 80 box.
TEST(Layout, ScrollBoxCoversItsChildren) {
  Fixture f;
  auto* box = Create<TScrollBox>(f.form);
  box->SetParent(f.form);
  box->SetBounds(0, 0, 100, 80);
  auto* far = Create<TPanel>(f.form);
  far->SetParent(box);
  far->SetBounds(150, 200, 40, 30);
  // The children live in the scrolled area, which reaches the farthest one.
  EXPECT_EQ(far->Widget()->parentWidget(), box->ClientWidget());
  EXPECT_EQ(box->ClientWidget()->size(), QSize(190, 230));
  // A hidden child no longer counts for the extent, and the scrolled area falls back to the width
  // of the box's client area.
  far->SetVisible(false);
  EXPECT_EQ(box->ClientWidget()->width(), box->ClientWidth());
}

// With AutoScroll off the client size is what gets stored, and reading it back must give the same
// client area. The outer size is derived from it: here the frame adds 6 to the width and 25 to the
// height.
TEST(Layout, FormWithoutAutoScrollStoresItsClientSize) {
  auto* form = Create<TForm>(nullptr);
  form->SetName("F");
  form->SetBorderStyle(bsDialog);
  form->SetAutoScroll(false);
  form->SetClientWidth(300);
  form->SetClientHeight(200);
  EXPECT_EQ(form->Width(), 306);
  EXPECT_EQ(form->Height(), 225);
  const QString text = TDfmWriter().WriteRoot(form, nullptr);
  EXPECT_TRUE(text.contains("  ClientHeight = 200\r\n  ClientWidth = 300\r\n")) << text.toStdString();
  // The two leading spaces matter: "Width = " alone would also be found inside "ClientWidth =
  // 300".
  EXPECT_FALSE(text.contains("  Width = "));
  form->Free();
  auto* back = Create<TForm>(nullptr);
  ReadDfmResource(back, text);
  EXPECT_EQ(back->ClientRect(), QRect(0, 0, 300, 200));
  back->Free();
}

TEST(Layout, FrameScrollsChildrenBeyondItsClientAreaUntilAutoScrollIsOff) {
  auto* frame = Create<TFrame>(nullptr);
  // Left to right, the bar stands on the right and the children start at x 0, so widget positions
  // equal the stored ones until something is scrolled.
  frame->SetBiDiMode(bdLeftToRight);
  frame->SetBounds(0, 0, 200, 100);
  auto* fill = Create<TPanel>(frame);
  fill->SetParent(frame);
  fill->SetAlign(alClient);
  frame->show();
  EXPECT_FALSE(frame->VertScrollShown());
  EXPECT_EQ(fill->BoundsRect(), QRect(0, 0, 200, 100));

  auto* far = Create<TPanel>(frame);
  far->SetParent(frame);
  // The panel ends at 250 + 50 = 300, below the 100 high frame, but at 10 + 50 = 60 across, which
  // still fits. So one bar is needed and the other is not.
  far->SetBounds(10, 250, 50, 50);
  ASSERT_TRUE(frame->VertScrollShown());
  EXPECT_FALSE(frame->HorzScrollShown());
  // The aligned panel shares what the bar leaves.
  EXPECT_EQ(fill->Width(), frame->ClientWidth());
  EXPECT_LT(frame->ClientWidth(), 200);
  frame->ScrollTo(0, 120);
  // Scrolling moves the widget, 250 - 120 = 130, while Top goes on telling the place in the
  // content. Layout and storing rely on Top and must not see the scroll position.
  EXPECT_EQ(far->Widget()->geometry().topLeft(), QPoint(10, 130));
  EXPECT_EQ(far->Top(), 250);

  frame->SetAutoScroll(false);
  EXPECT_FALSE(frame->VertScrollShown());
  // Switching the scrolling off also takes back the 120 already scrolled; otherwise the children
  // would stay shifted with no bar to bring them back.
  EXPECT_EQ(far->Widget()->geometry().topLeft(), QPoint(10, 250));
  EXPECT_EQ(fill->BoundsRect(), QRect(0, 0, 200, 100));
  frame->Free();
}

namespace {

// A panel put in `parent` at `bounds`.
TPanel* PanelIn(TWinControl* parent, const QRect& bounds) {
  auto* p = Create<TPanel>(parent);
  p->SetParent(parent);
  p->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  return p;
}

}  // namespace

// A frame's bars answer for every child at each update, also for children
// that came, went or left their alignment while nothing was updated: the
// next change of any child (here a nudge of a near one) takes them in.
TEST(Layout, FrameBarsCountChildrenThatChangedBetweenUpdates) {
  struct Case {
    const char* name;
    bool farIn;  // the far child is in the frame, reaching below, before the change
    std::function<void(TFrame*, TPanel* far)> change;
    bool vert, horz;
    int scrollX, scrollY;  // as far as the bars go; sb: a bar's extent
  };
  // The bar's width depends on the style in use, so it is asked for and enters the expected values
  // instead of a fixed number.
  const int sb = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const std::vector<Case> cases = {
      {"a child put in where it reaches below", false,
       [](TFrame* f, TPanel* far) {
         far->SetBounds(10, 250, 50, 50);
         far->SetParent(f);
       },
       true, false, 0, 200},
      {"a child taken out", true, [](TFrame*, TPanel* far) { far->SetParent(nullptr); }, false, false, 0, 0},
      {"a child freed", true, [](TFrame*, TPanel* far) { far->Free(); }, false, false, 0, 0},
      {"a child leaving its alignment keeps its reach", true,
       [](TFrame*, TPanel* far) {
         // The alignment leaves the panel 200 wide and 250 high. The height calls for the vertical
         // bar, that bar narrows the view to 200 - sb, and so the 200 wide panel now needs the
         // horizontal one too. The ranges follow: 200 - (200 - sb) = sb across and 250 - (100 -
         // sb) = 150 + sb down.
         far->SetAlign(alTop);
         far->SetHeight(250);
         far->SetAlign(alNone);
       },
       true, true, sb, 150 + sb},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto* frame = Create<TFrame>(nullptr);
    frame->SetBiDiMode(bdLeftToRight);
    frame->SetBounds(0, 0, 200, 100);
    TPanel* near = PanelIn(frame, QRect(0, 0, 40, 40));
    // Without farIn the panel is made with an owner but no parent, so it has no part in the frame
    // until the change puts it in.
    auto* far = k.farIn ? PanelIn(frame, QRect(10, 150, 50, 50)) : Create<TPanel>(frame);
    frame->show();
    k.change(frame, far);
    // One pixel more is a real change of bounds, yet the panel still fits well inside the frame.
    // Whatever the bars do now comes from the far child and not from this one.
    near->SetBounds(0, 0, 40, 41);
    EXPECT_EQ(frame->VertScrollShown(), k.vert);
    EXPECT_EQ(frame->HorzScrollShown(), k.horz);
    // Far beyond any content, so ScrollTo has to stop at the end of the range. What is read back
    // is the largest offset, or 0 where no bar is shown.
    frame->ScrollTo(10000, 10000);
    EXPECT_EQ(frame->ScrollX(), k.scrollX);
    EXPECT_EQ(frame->ScrollY(), k.scrollY);
    frame->Free();
  }
}

// The bars stand above every child, also above one put in after them.
TEST(Layout, FrameBarsStayAboveChildrenPutInAfterThem) {
  auto* frame = Create<TFrame>(nullptr);
  frame->SetBiDiMode(bdLeftToRight);
  frame->SetBounds(0, 0, 200, 100);
  PanelIn(frame, QRect(300, 300, 40, 40));
  frame->show();
  ASSERT_TRUE(frame->VertScrollShown());
  ASSERT_TRUE(frame->HorzScrollShown());
  const int sb = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Two rounds, because raising the bars once isn't enough: the second panel comes in above the
  // first and has to go under the bars again. Each covers the whole frame, the places of the bars
  // included.
  for (int i = 0; i < 2; ++i) {
    TPanel* late = PanelIn(frame, QRect(0, 0, 200, 100));
    SCOPED_TRACE(i);
    // Half the bar's extent from the edge hits the middle of the bar, whatever its width.
    EXPECT_TRUE(qobject_cast<QScrollBar*>(frame->childAt(200 - sb / 2, 10)));
    EXPECT_TRUE(qobject_cast<QScrollBar*>(frame->childAt(10, 100 - sb / 2)));
    QWidget* top = frame->childAt(10, 10);
    // The newest panel has to lie on top apart from the bars. The hit may also be a widget inside
    // it, hence the second condition.
    EXPECT_TRUE(top == late || late->isAncestorOf(top));
  }
  frame->Free();
}

namespace {

// Where a control's shown vertical bar stands: its left edge in the
// control's widget (-1: no bar shown).
int VertBarLeft(TControl* c) {
  for (QScrollBar* bar : c->Widget()->findChildren<QScrollBar*>())
    if (bar->orientation() == Qt::Vertical && bar->isVisibleTo(c->Widget()))
      return bar->mapTo(c->Widget(), QPoint(0, 0)).x();
  return -1;
}

}  // namespace

TEST(Layout, FormScrollsLikeAFrameBelowItsMenu) {
  auto* form = Create<TForm>(nullptr);
  form->SetBiDiMode(bdLeftToRight);
  form->SetBorderStyle(bsDialog);
  form->SetClientWidth(200);
  form->SetClientHeight(100);
  auto* menu = Create<TMainMenu>(form);
  auto* item = Create<TMenuItem>(menu);
  item->SetCaption(QStringLiteral("File"));
  menu->Items()->Add(item);
  form->SetMenu(menu);
  // The client area starts below the menu, so the offset's y is the menu's height. Widget
  // positions below include it, control positions such as Top don't.
  const int menuHeight = form->ClientOffset().y();
  ASSERT_GT(menuHeight, 0);
  auto* fill = Create<TPanel>(form);
  fill->SetParent(form);
  fill->SetAlign(alTop);
  fill->SetHeight(20);
  form->Show();
  EXPECT_FALSE(form->VertScrollShown());
  // Read again after the menu was set, since the menu takes its height from the client area and
  // the 100 set above no longer has to hold.
  const int clientHeight = form->ClientHeight();

  auto* far = Create<TPanel>(form);
  far->SetParent(form);
  far->SetBounds(300, 250, 50, 50);
  ASSERT_TRUE(form->VertScrollShown());
  ASSERT_TRUE(form->HorzScrollShown());
  const int sb = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  EXPECT_EQ(form->ClientRect(), QRect(0, 0, 200 - sb, clientHeight - sb));
  EXPECT_EQ(fill->Width(), 200 - sb);
  // The window keeps its size; the bars stand in its client area below the menu.
  EXPECT_EQ(form->Width(), 200 + form->FrameExtent().width());
  QScrollBar* vbar = nullptr;
  for (QScrollBar* b : form->findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical) vbar = b;
  ASSERT_NE(vbar, nullptr);
  // The vertical bar ends where the horizontal one begins, so its height is the client height less
  // sb.
  EXPECT_EQ(vbar->geometry(), QRect(200 - sb, menuHeight, sb, clientHeight - sb));

  form->ScrollTo(1000, 120);  // as far as the bar goes
  // The content ends at 300 + 50 = 350 and the view is 200 - sb wide, which leaves 150 + sb to
  // scroll. The requested 1000 is cut down to that.
  EXPECT_EQ(form->ScrollX(), 150 + sb);
  EXPECT_EQ(far->Widget()->geometry().topLeft(), QPoint(300 - 150 - sb, 250 - 120 + menuHeight));
  EXPECT_EQ(far->BoundsRect(), QRect(300, 250, 50, 50));
  // Aligned children scroll along with the content; the top-aligned panel moves up by the full 120
  // under the menu.
  EXPECT_EQ(fill->Widget()->geometry().top(), menuHeight - 120);

  // Moving the far panel back in takes the bars away and the scrolling with them.
  far->SetBounds(10, 30, 50, 50);
  EXPECT_FALSE(form->VertScrollShown());
  EXPECT_FALSE(form->HorzScrollShown());
  EXPECT_EQ(far->Widget()->geometry().topLeft(), QPoint(10, 30 + menuHeight));
  EXPECT_EQ(fill->Width(), 200);

  far->SetBounds(10, 250, 50, 50);
  ASSERT_TRUE(form->VertScrollShown());
  form->SetAutoScroll(false);
  EXPECT_FALSE(form->VertScrollShown());
  EXPECT_EQ(form->ClientRect(), QRect(0, 0, 200, clientHeight));
  form->Free();
}

TEST(Layout, DesignedFormsShowNoBars) {
  auto* form = Create<TForm>(nullptr);
  // Set before the far child comes in. That child ends at 450 in a form 150 high and would bring
  // up a bar in a running form.
  form->SetDesigning(true);
  form->SetBounds(0, 0, 200, 150);
  auto* far = Create<TPanel>(form);
  far->SetParent(form);
  far->SetBounds(10, 400, 50, 50);
  EXPECT_FALSE(form->VertScrollShown());
  form->Free();
}

TEST(Layout, RightToLeftPutsTheVerticalBarOnTheLeft) {
  struct Case {
    const char* name;
    // Makes the control with the form as its owner but leaves it without a parent; the loop below
    // places it and gives it its size.
    std::function<TWinControl*(TForm*)> make;
  };
  auto scrollArea = [](TWinControl* c) {
    // Bars of the platform's scrolling controls show as their content asks;
    // here they are kept on to see where they stand.
    if (auto* a = dynamic_cast<QAbstractScrollArea*>(c->Widget()))
      a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return c;
  };
  const std::vector<Case> cases = {
      {"frame",
       [](TForm* f) {
         auto* frame = Create<TFrame>(f);
         auto* far = Create<TPanel>(f);
         far->SetParent(frame);
         far->SetBounds(0, 300, 40, 40);
         return frame;
       }},
      {"scroll box",
       [](TForm* f) {
         auto* box = Create<TScrollBox>(f);
         auto* far = Create<TPanel>(f);
         far->SetParent(box);
         far->SetBounds(0, 300, 40, 40);
         return box;
       }},
      {"memo", [&](TForm* f) { return scrollArea(Create<TMemo>(f)); }},
      {"rich edit", [&](TForm* f) { return scrollArea(Create<TRichEdit>(f)); }},
      {"list box", [&](TForm* f) { return scrollArea(Create<TListBox>(f)); }},
      {"data grid", [&](TForm* f) { return scrollArea(Create<TDBGrid>(f)); }},
      {"string grid", [&](TForm* f) { return scrollArea(Create<TStringGrid>(f)); }},
      {"tree view", [&](TForm* f) { return scrollArea(Create<TTreeView>(f)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* form = Create<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
    TWinControl* ctl = c.make(form);
    ctl->SetParent(form);
    // At 150 wide, a bar at the right edge starts beyond 100 in each of these controls. The check
    // uses that rough limit because their frames differ in thickness.
    ctl->SetBounds(0, 0, 150, 100);
    form->Show();
    // The modes are changed on one control that is already shown, so the bar has to move at each
    // change and not merely stand right when it is created.
    ctl->SetBiDiMode(bdLeftToRight);
    EXPECT_GT(VertBarLeft(ctl), 100);
    for (TBiDiMode mode : {bdRightToLeft, bdRightToLeftNoAlign}) {
      ctl->SetBiDiMode(mode);
      // At the left edge, inside the control's frame.
      EXPECT_GE(VertBarLeft(ctl), 0) << int(mode);
      EXPECT_LE(VertBarLeft(ctl), 2) << int(mode);
    }
    // Reading right to left alone leaves the bar on the right.
    ctl->SetBiDiMode(bdRightToLeftReadingOnly);
    EXPECT_GT(VertBarLeft(ctl), 100);
    form->Free();
  }
}

// In a right-to-left frame the bar takes the left sb pixels, and the content begins beside it.
// ClientRect still starts at 0, 0, so a child's own coordinates don't depend on the bar's side;
// the shift shows in the widget's position alone.
TEST(Layout, FrameChildrenStartBesideALeftBar) {
  auto* frame = Create<TFrame>(nullptr);
  frame->SetBiDiMode(bdRightToLeft);
  frame->SetBounds(0, 0, 200, 100);
  auto* near = Create<TPanel>(frame);
  near->SetParent(frame);
  near->SetBounds(0, 0, 40, 40);
  auto* far = Create<TPanel>(frame);
  far->SetParent(frame);
  far->SetBounds(300, 300, 40, 40);
  frame->show();
  ASSERT_TRUE(frame->VertScrollShown());
  ASSERT_TRUE(frame->HorzScrollShown());
  const int sb = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  EXPECT_EQ(near->Widget()->geometry().topLeft(), QPoint(sb, 0));
  EXPECT_EQ(frame->ClientRect(), QRect(0, 0, 200 - sb, 100 - sb));
  QScrollBar* hbar = nullptr;
  for (QScrollBar* b : frame->findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Horizontal) hbar = b;
  ASSERT_NE(hbar, nullptr);
  // The horizontal bar starts beside the vertical one and scrolls from the left.
  EXPECT_EQ(hbar->geometry(), QRect(sb, 100 - sb, 200 - sb, sb));
  // The bar itself must stay left to right although the frame isn't: its value is the offset from
  // the left, and a mirrored bar would run against ScrollTo.
  EXPECT_EQ(hbar->layoutDirection(), Qt::LeftToRight);
  frame->ScrollTo(20, 0);
  EXPECT_EQ(near->Widget()->geometry().topLeft(), QPoint(sb - 20, 0));
  // Turning the frame left to right moves bar and children back.
  frame->SetBiDiMode(bdLeftToRight);
  // The 20 pixels scrolled before are kept through the change of mode; just the sb for the left
  // bar falls away.
  EXPECT_EQ(near->Widget()->geometry().topLeft(), QPoint(-20, 0));
  EXPECT_EQ(VertBarLeft(frame), 200 - sb);
  frame->Free();
}
