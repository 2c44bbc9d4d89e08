// The panel group: collapsing and expanding moves the panels below, header
// height changes, the chevron's side and images, refused heights and
// parents, and the stored text of collapsed panels.
#include "controls/ZfdPanelGroup.h"
#include "controls/ZfdTypes.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"

#include "ZfdFixture.h"

#include <QDir>

using namespace zfdtest;
using namespace inputsim;

namespace {

// Builds a panel group on a form and checks how its stacked panels lay out, react to input, refuse
// wrong parents and survive being stored as text. Group makes the usual setup: panels 80 high
// under a header of 24, so three of them start at 0, 80 and 160. Collapsing a panel leaves 30 of
// it and shifts those below, which the tests read through Tops(). Pending messages are processed
// after the setup and after changes that may need them, before positions are read. The stored text
// test builds its own group, because there the group must own its panels.
struct Group {
  Form f;
  // Initialised from f.form, so f has to stay declared above it.
  TZfdPanelGroup* group = Create<TZfdPanelGroup>(f.form);
  std::vector<TCustomZfdPanelInGroup*> panels;
  explicit Group(int count = 3) {
    group->SetName("pg_Main");
    group->SetParent(f.form);
    group->SetBounds(10, 10, 220, 280);
    for (int i = 0; i < count; ++i) {
      TCustomZfdPanelInGroup* p = group->CreatePanel(f.form);
      p->SetName(QStringLiteral("pnl_%1").arg(i + 1));
      p->SetCaption(QStringLiteral("بخش %1").arg(i + 1));
      p->SetHeight(80);
      panels.push_back(p);
    }
    ProcessMessages();
  }
  // Listed in the order of creation, which is also the order from top to bottom.
  std::vector<int> Tops() const {
    std::vector<int> t;
    for (auto* p : panels) t.push_back(p->Top());
    return t;
  }
};

}  // namespace

TEST(ZfdPanelGroup, CollapsingMovesThePanelsBelow) {
  Group g;
  EXPECT_EQ(g.Tops(), (std::vector<int>{0, 80, 160}));
  EXPECT_EQ(g.panels[0]->Width(), g.group->ClientWidth());
  g.panels[0]->Collapse();
  EXPECT_TRUE(g.panels[0]->Collapsed());
  EXPECT_EQ(g.panels[0]->Height(), 30) << "header 24 + 6";
  EXPECT_FALSE(g.panels[0]->Surface()->Visible());
  // Only the first panel shrank: the second starts at 30 and the third at 30 + 80 = 110.
  EXPECT_EQ(g.Tops(), (std::vector<int>{0, 30, 110}));
  g.panels[1]->SetCollapsed(true);
  EXPECT_EQ(g.Tops(), (std::vector<int>{0, 30, 60}));
  g.panels[0]->Expand();
  EXPECT_EQ(g.panels[0]->Height(), 80);
  // The first is back at 80 and the second still collapsed, so the third starts at 80 + 30 = 110.
  EXPECT_EQ(g.Tops(), (std::vector<int>{0, 80, 110}));
  int collapses = 0, expands = 0;
  g.panels[2]->OnCollapse = [&](TObject*) { ++collapses; };
  g.panels[2]->OnExpand = [&](TObject*) { ++expands; };
  g.panels[2]->SetFocus();
  ProcessMessages();
  // Left collapses, and a second Left on the collapsed panel raises no event. Right expands and
  // Space toggles, so the four keys give two collapses and one expansion.
  KeyClick(g.panels[2], Qt::Key_Left);
  KeyClick(g.panels[2], Qt::Key_Left);
  KeyClick(g.panels[2], Qt::Key_Right);
  KeyClick(g.panels[2], Qt::Key_Space);
  EXPECT_EQ(collapses, 2);
  EXPECT_EQ(expands, 1);
  EXPECT_TRUE(g.panels[2]->Collapsed());

  // A header click toggles.
  MouseClick(g.panels[1], QPoint(50, 10));
  EXPECT_FALSE(g.panels[1]->Collapsed());
  // The header is 24 high, so y = 40 hits the body.
  MouseClick(g.panels[1], QPoint(50, 40));
  EXPECT_FALSE(g.panels[1]->Collapsed()) << "a click below the header does not";
}

TEST(ZfdPanelGroup, HeightsThatAreRefused) {
  Group g;
  g.panels[0]->Collapse();
  g.panels[0]->SetHeight(150);
  EXPECT_EQ(g.panels[0]->Height(), 30) << "a collapsed panel keeps its height";
  g.panels[1]->SetHeight(10);
  EXPECT_EQ(g.panels[1]->Height(), 80) << "lower than its header";
  // The header height itself is the lowest height accepted, even though a collapsed panel is 30
  // high.
  g.panels[1]->SetHeight(24);
  EXPECT_EQ(g.panels[1]->Height(), 24);
}

TEST(ZfdPanelGroup, HeaderHeightChangesEveryPanel) {
  Group g;
  g.panels[1]->Collapse();
  // The header grows from 24 to 30 and each panel by the same 6, collapsed or not: 80 becomes 86
  // and 30 becomes 36. The third panel then starts at 86 + 36 = 122.
  g.group->SetHeaderHeight(30);
  EXPECT_EQ(g.panels[0]->Height(), 86);
  EXPECT_EQ(g.panels[1]->Height(), 36);
  EXPECT_EQ(g.panels[2]->Height(), 86);
  EXPECT_EQ(g.Tops(), (std::vector<int>{0, 86, 122}));
  EXPECT_EQ(g.panels[0]->Surface()->Top(), 30 + 1) << "the body starts below the header and the bevel";
}

TEST(ZfdPanelGroup, ChevronSideAndImages) {
  struct Case {
    TBiDiMode mode;
    TAlignment align;
    bool atRight;
  } cases[] = {
      {bdLeftToRight, taLeftJustify, false},
      {bdLeftToRight, taRightJustify, true},
      {bdRightToLeft, taLeftJustify, true},
      {bdRightToLeft, taRightJustify, false},
  };
  // Right-to-left reading swaps the sides, so the chevron is at the right when exactly one of the
  // two settings asks for it.
  for (const Case& c : cases) {
    Group g(1);
    g.group->SetBiDiMode(c.mode);
    g.group->SetChevronAlignment(c.align);
    auto* p = g.panels[0];
    p->LayoutHeader();
    const QRect r = p->ChevronRect();
    // The chevron is 16 wide and keeps 4 from the edge, on whichever side it stands.
    EXPECT_EQ(r.left(), c.atRight ? p->ClientWidth() - 16 - 4 : 4) << c.mode << " " << c.align;
    EXPECT_EQ(r.top(), (24 - 16) / 2);
    // The caption's left edge is 24 in all four cases, also when the chevron is at the right.
    EXPECT_EQ(p->CaptionRect().left(), 16 + 8);
  }

  Group g(1);
  auto* images = Create<TImageList>(g.f.form);
  images->SetWidth(12);
  images->SetHeight(12);
  // Gives index 0 red, 1 green and 2 blue; only 0 and 2 are assigned below, so the hot state has
  // no image of its own.
  for (QColor col : {Qt::red, Qt::green, Qt::blue}) {
    QPixmap px(12, 12);
    px.fill(col);
    images->Add(px);
  }
  g.group->SetImages(images);
  g.group->SetHeaderStyle(hsImage);
  auto* p = g.panels[0];
  p->SetCollapsedImageIndex(0);
  p->SetCollapsedPressedImageIndex(2);
  p->Collapse();
  EXPECT_TRUE(p->HasChevronImage());
  p->LayoutHeader();
  EXPECT_EQ(p->ChevronRect().size(), QSize(12, 12));
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 10), QPointF(30, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(p, &move);
  EXPECT_EQ(p->HeaderState(), 1);
  EXPECT_EQ(p->ShownImageIndex(), 0) << "no hot image: the collapsed one";
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 10), QPointF(30, 10), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // The pressed image takes over from the collapsed one while the button is down.
  QApplication::sendEvent(p, &press);
  EXPECT_EQ(p->ShownImageIndex(), 2);
  // With the header style hsImage and no picture the gradient is drawn.
  QImage shot(p->width(), p->height(), QImage::Format_ARGB32);
  // Rows 1 and 22 both lie within the header of 24, near its top and bottom, so a plain fill would
  // give equal colours.
  p->render(&shot);
  EXPECT_NE(shot.pixelColor(p->width() / 2, 1), shot.pixelColor(p->width() / 2, 22)) << "a gradient";
}

TEST(ZfdPanelGroup, RefusesOtherParentsAndChildren) {
  Group g(1);
  auto* edit = Create<TEdit>(g.f.form);
  try {
    edit->SetParent(g.group);
    FAIL() << "no refusal";
  } catch (const EInvalidOperation& e) {
    EXPECT_QEQ(e.Message, "Only CategoryPanels can be inserted into a CategoryPanelGroup");
  }
  // The refusal leaves no trace: the edit has no parent, just as before the attempt.
  EXPECT_EQ(edit->Parent(), nullptr);
  try {
    g.panels[0]->SetParent(g.f.form);
    FAIL() << "no refusal";
  } catch (const EInvalidOperation& e) {
    EXPECT_QEQ(e.Message, "CategoryPanel must have a CategoryPanelGroup as its parent");
  }
  // A refused move must not detach the panel from the group it was in.
  EXPECT_EQ(g.panels[0]->Parent(), g.group);
  // Controls put into a panel go onto its surface.
  edit->SetParent(g.panels[0]);
  EXPECT_EQ(edit->Parent(), g.panels[0]->Surface());
  EXPECT_EQ(g.panels[0]->PanelControlCount(), 1);
}

TEST(ZfdPanelGroup, StoredTextKeepsTheExpandedHeight) {
  // The reader creates the nested objects from the class names in the text, so the classes are
  // registered first.
  RegisterZfdControls();
  Form f;
  auto* group = Create<TZfdPanelGroup>(nullptr);
  group->SetName("pg_Main");
  group->SetParent(f.form);
  group->SetBounds(10, 10, 220, 280);
  TCustomZfdPanelInGroup* p[2];
  for (int i = 0; i < 2; ++i) {
    // The group owns its panels here, unlike in Group, where the form does. They are thus stored
    // inside it, and FindComponent on the copy finds them.
    p[i] = group->CreatePanel(group);
    p[i]->SetName(QStringLiteral("pnl_%1").arg(i + 1));
    p[i]->SetCaption(QStringLiteral("بخش %1").arg(i + 1));
  }
  // Differs from the default of 200, so the text needs an ExpandedHeight for this panel; the
  // second one collapses from the default and gets no such line.
  p[0]->SetHeight(300);
  p[0]->Collapse();
  p[1]->Collapse();  // at the default 200
  auto* edit = Create<TEdit>(group);
  edit->SetName("edt_Inside");
  edit->SetParent(p[0]);
  const QString text = ComponentToDfmText(group, nullptr);
  const QString expected =
      "object pg_Main: TZfdPanelGroup\r\n"
      "  Left = 10\r\n"
      "  Top = 10\r\n"
      "  Width = 220\r\n"
      "  Height = 280\r\n"
      "  TabOrder = 1\r\n"
      "  object pnl_1: TZfdPanelInGroup\r\n"
      "    Top = 0\r\n"
      "    Height = 30\r\n"
      "    Caption = #1576#1582#1588' 1'\r\n"
      "    TabOrder = 0\r\n"
      "    Collapsed = True\r\n"
      "    ExpandedHeight = 300\r\n"
      "    object edt_Inside: TEdit\r\n"
      "      Left = 0\r\n"
      "      Top = 0\r\n"
      "      Width = 121\r\n"
      "      Height = 21\r\n"
      "      TabOrder = 0\r\n"
      "    end\r\n"
      "  end\r\n"
      "  object pnl_2: TZfdPanelInGroup\r\n"
      "    Top = 30\r\n"
      "    Height = 30\r\n"
      "    Caption = #1576#1582#1588' 2'\r\n"
      "    TabOrder = 1\r\n"
      "    Collapsed = True\r\n"
      "  end\r\n"
      "end\r\n";
  EXPECT_QEQ(text, expected);
  group->Free();

  auto* copy = Create<TZfdPanelGroup>(nullptr);
  copy->SetParent(f.form);
  ReadComponentFromDfmText(text, copy);
  ProcessMessages();
  auto* p1 = dynamic_cast<TCustomZfdPanelInGroup*>(copy->FindComponent("pnl_1"));
  auto* inside = dynamic_cast<TControl*>(copy->FindComponent("edt_Inside"));
  ASSERT_TRUE(p1 && inside);
  EXPECT_TRUE(p1->Collapsed());
  EXPECT_EQ(p1->PanelGroup(), copy);
  EXPECT_EQ(inside->Parent(), p1->Surface());
  // Storing the copy must give the same text again, so nothing was lost or added by reading.
  EXPECT_EQ(ComponentToDfmText(copy, nullptr), text);
  // The text holds Height = 30 as well as ExpandedHeight = 300; expanding has to use the latter.
  p1->Expand();
  EXPECT_EQ(p1->Height(), 300);
  copy->Free();
}

TEST(ZfdPanelGroup, FlippingMirrorsTheControlsOnThePanels) {
  Group g(2);
  auto* edit = Create<TEdit>(g.f.form);
  edit->SetParent(g.panels[0]);
  edit->SetBounds(10, 10, 150, 21);
  edit->SetAnchors(AnchorsOf({akLeft, akTop}));
  // The mirrored position depends on the surface's width: the edit's right edge was at 10 + 150 =
  // 160, so its left edge moves to w - 160 and its left anchor becomes a right one.
  const int w = g.panels[0]->Surface()->ClientWidth();
  g.group->FlipChildren(true);
  ProcessMessages();
  EXPECT_EQ(edit->Left(), w - 160);
  EXPECT_EQ(edit->Anchors(), AnchorsOf({akRight, akTop}));
  // Only the contents are mirrored; the panels themselves stay at the left edge.
  EXPECT_EQ(g.panels[0]->Left(), 0);
  EXPECT_EQ(g.panels[1]->Top(), g.panels[0]->Height()) << "the stack is kept";
}

TEST(ZfdPanelGroup, ScreenshotRightToLeft) {
  Group g;
  g.group->SetBiDiMode(bdRightToLeft);
  auto* edit = Create<TEdit>(g.f.form);
  edit->SetParent(g.panels[0]);
  edit->SetBounds(10, 10, 150, 21);
  g.panels[1]->Collapse();
  ProcessMessages();
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  const QString path = dir + "/ZfdPanelGroup.png";
  SaveScreenshot(g.group, path);
  // Proves only that a readable picture was written; its content is not compared.
  EXPECT_FALSE(QImage(path).isNull());
}
