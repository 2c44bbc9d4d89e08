// Containers and frames: panel styles, the design resolution of frames,
// frame scroll bars, the window shape of TFormSpec, mirrored anchors, the
// no-scale panel and the company logo.
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBLists.h"
#include "platform/ui/ToolBar.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdTypes.h"

#include "ZfdFixture.h"

#include <QTabBar>

using namespace zfdtest;

namespace {

// Holds the screen resolution at a chosen value for one scope. The member initialiser of old runs
// before the constructor body, so it keeps the value from before the change, and the destructor
// puts it back even when an ASSERT leaves the test early.
struct PpiGuard {
  int old = Screen::PixelsPerInch();
  explicit PpiGuard(int ppi) { Screen::SetPixelsPerInch(ppi); }
  ~PpiGuard() { Screen::SetPixelsPerInch(old); }
};

// The %1 takes the stored resolution as text, so values that make no sense as a resolution can be
// put in as well. The numbers of pnl_Top divide evenly: at 96/120, 120 becomes 96 and 240 becomes
// 192, with no rounding to blur the check.
const QString FrameText =
    "object Part: TZfdFrame\r\n"
    "  Left = 0\r\n  Top = 0\r\n  Width = 600\r\n  Height = 300\r\n"
    "  DesignDPI = %1\r\n"
    "  object pnl_Top: TZfdPanel\r\n"
    "    Left = 120\r\n    Top = 60\r\n    Width = 240\r\n    Height = 120\r\n"
    "    Style = psFrame\r\n"
    "    object pnl_Fixed: TNoScalePanel\r\n"
    "      Left = 12\r\n      Top = 12\r\n      Width = 60\r\n      Height = 30\r\n"
    "    end\r\n"
    "  end\r\n"
    "end\r\n";

// Builds a frame from FrameText with the given stored resolution. The classes named in the text
// are registered before it is read. The frame has no owner, so the caller has to free it.
TZfdFrame* ReadFrame(const QString& dpi) {
  RegisterZfdControls();
  auto* f = Create<TZfdFrame>(nullptr);
  ReadComponentFromDfmText(FrameText.arg(dpi), f);
  return f;
}

}  // namespace

// Checks that a style alone decides the two frame bevels, and that setting one also takes away a
// border set earlier. bsSingle goes in first so that the bsNone found later must come from
// SetStyle.
TEST(ZfdPanel, EachStyleSetsTheFrameBevelsAndClearsTheBorder) {
  RegisterZfdControls();
  struct Case {
    TZfdPanelStyle style;
    TBevelCut outer, inner;
  } cases[] = {{psNonVisible, bvNone, bvNone},
               {psLowered, bvLowered, bvNone},
               {psRaised, bvNone, bvRaised},
               {psFrame, bvLowered, bvRaised}};
  for (const Case& c : cases) {
    auto* p = Create<TZfdPanel>(nullptr);
    p->SetControlBorderStyle(bsSingle);
    // A new panel is already psRaised, so setting that style directly would change nothing. The
    // raised case therefore passes through psFrame and the others through psRaised, which makes
    // the second call a real change each time.
    p->SetStyle(c.style == psRaised ? psFrame : psRaised);  // a change, then the style itself
    p->SetStyle(c.style);
    SCOPED_TRACE(ZfdPanelStyleInfo().Names[c.style].toStdString());
    EXPECT_EQ(p->FrameBevels().Outer, c.outer);
    EXPECT_EQ(p->FrameBevels().Inner, c.inner);
    EXPECT_EQ(p->ControlBorderStyle(), bsNone);
    // The caption bevels stay off; the frame bevels narrow the client area.
    EXPECT_EQ(p->BevelOuter(), bvNone);
    EXPECT_EQ(p->BevelInner(), bvNone);
    p->SetBounds(0, 0, 100, 50);
    // Each bevel that is present takes one pixel from every side. psFrame has both, so w is 2 and
    // the client area of 100x50 becomes (2, 2, 96, 46); psLowered has one and gives (1, 1, 98,
    // 48); psNonVisible leaves the rectangle as it was.
    const int w = (c.outer != bvNone) + (c.inner != bvNone);
    QRect r(0, 0, 100, 50);
    p->AdjustClientRect(r);
    EXPECT_EQ(r, QRect(w, w, 100 - 2 * w, 50 - 2 * w));
    p->Free();
  }
}

TEST(ZfdPanel, StartsRaisedWithABlankCaptionAndCtl3DPicksTheBevelKind) {
  RegisterZfdControls();
  auto* p = Create<TZfdPanel>(nullptr);
  EXPECT_EQ(p->Style(), psRaised);
  EXPECT_QEQ(p->Caption(), " ");
  EXPECT_EQ(p->FrameBevels().Kind, bkTile);
  // Ctl3D is set by its property name, the way a stored value would arrive, and the bevel kind has
  // to follow in both directions.
  SetPropValue(p, "Ctl3D", false);
  EXPECT_EQ(p->FrameBevels().Kind, bkFlat);
  SetPropValue(p, "Ctl3D", true);
  EXPECT_EQ(p->FrameBevels().Kind, bkTile);
  p->Free();

  auto* s = Create<TZfdScrollBox>(nullptr);
  EXPECT_EQ(s->Style(), psRaised);
  // The scroll box shares the panel's styles but shows their effect as its frame width: two bevels
  // give 2, none gives 0.
  s->SetStyle(psFrame);
  EXPECT_EQ(s->frameWidth(), 2);
  s->SetStyle(psNonVisible);
  EXPECT_EQ(s->frameWidth(), 0);
  s->Free();
}

// The bevels and the border follow from the style, so only Style belongs in the stored text.
// Writing the derived values too would give a reader two sources for the same look.
TEST(ZfdPanel, WritesNeitherItsBevelsNorItsBorder) {
  RegisterZfdControls();
  auto* f = Create<TZfdFrame>(nullptr);
  f->SetName("Part");
  auto* p = Create<TZfdPanel>(f);
  p->SetName("pnl_A");
  p->SetParent(f);
  // psLowered differs from the psRaised a panel starts with. A style equal to the default would
  // not need a line in the text, and the check for it would prove nothing.
  p->SetStyle(psLowered);
  p->SetHideOnNoMS(true);
  const QString text = ComponentToDfmText(f, nullptr);
  EXPECT_TRUE(text.contains("Style = psLowered")) << text.toStdString();
  EXPECT_TRUE(text.contains("HideOnNoMS = True"));
  EXPECT_FALSE(text.contains("BevelOuter"));
  EXPECT_FALSE(text.contains("BorderStyle"));
  EXPECT_FALSE(text.contains("Ctl3D"));
  EXPECT_FALSE(text.contains("AutoScroll"));
  f->Free();
}

// A frame stored at another resolution is scaled by screen over stored while it loads. The rows
// mark the accepted range: 48 still counts and doubles everything (96/48, so 120 becomes 240),
// while 47, 5000, zero and negative values leave the sizes as they were read.
TEST(ZfdFrame, AStoredResolutionRescalesTheFrameOnceAtLoading) {
  // The expected numbers hold for a 96 dpi screen only, so the resolution is fixed here and not
  // taken from the machine.
  PpiGuard ppi(96);
  struct Case {
    const char* stored;
    int left, width;  // of pnl_Top after reading
  } cases[] = {
      {"120", 96, 192},  // 96/120
      {"96", 120, 240},
      {"0", 120, 240},     // no resolution stored
      {"5000", 120, 240},  // absurd values are ignored, never scaled by
      {"-96", 120, 240},
      {"47", 120, 240},
      {"48", 240, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TZfdFrame* f = ReadFrame(c.stored);
    // Both panels are found through the frame although pnl_Fixed sits inside pnl_Top: components
    // read from the text belong to the frame, whatever their parent is.
    auto* panel = static_cast<TControl*>(f->FindComponent("pnl_Top"));
    auto* fixed = static_cast<TControl*>(f->FindComponent("pnl_Fixed"));
    ASSERT_TRUE(panel && fixed);
    EXPECT_EQ(panel->Left(), c.left);
    EXPECT_EQ(panel->Width(), c.width);
    EXPECT_EQ(fixed->BoundsRect(), QRect(12, 12, 60, 30));  // the no-scale panel keeps its place and size
    // The stored value is back at 0 once loading is done, so it can't be applied a second time.
    // DesignDPI then reports the screen's 96 and that is what gets written, which keeps a later
    // reading at 96 from scaling again.
    EXPECT_EQ(f->StoredDesignDPI(), 0);
    EXPECT_EQ(f->DesignDPI(), 96);
    EXPECT_TRUE(ComponentToDfmText(f, nullptr).contains("DesignDPI = 96"));
    f->Free();
  }
}

TEST(ZfdFrame, ShowsScrollBarsAtRunTimeWhereTheChildrenReachBeyondTheClientArea) {
  RegisterZfdControls();
  // A panel at (20, 30) of 100x50 in a frame of 320x240.
  struct Case {
    // The inputs of a case come first, then the bars expected after showing. A panel of 100x50 at
    // (400, 300) reaches to 500 and 350, beyond 320x240 both ways; at (20, 300) it reaches only to
    // 120 across, so just the vertical bar is due.
    bool autoScroll, designing;
    QPoint panelAt;
    bool horz, vert;
  } cases[] = {
      {true, false, {400, 300}, true, true},   // beyond the bottom right corner
      {true, false, {20, 300}, false, true},   // below only
      {true, false, {20, 30}, false, false},   // fits
      {false, false, {400, 300}, false, false},
      {true, true, {400, 300}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1,%2 auto %3 designing %4").arg(c.panelAt.x()).arg(c.panelAt.y()).arg(c.autoScroll)
                     .arg(c.designing).toStdString());
    auto* f = Create<TZfdFrame>(nullptr);
    EXPECT_FALSE(f->AutoScroll());
    // This is on in every row, also in the ones that expect no bars. It shows that this setting by
    // itself brings none: AutoScroll decides, and only while not designing.
    f->SetZfdAutoScroll(true);
    f->SetAutoScroll(c.autoScroll);
    if (c.designing) f->SetDesigning(true);
    auto* panel = Create<TZfdPanel>(f);
    panel->SetParent(f);
    panel->SetBounds(c.panelAt.x(), c.panelAt.y(), 100, 50);
    // Even a panel far outside gives no bar before the frame is shown; the bars are worked out at
    // that point.
    EXPECT_FALSE(f->HorzScrollBarVisible());
    f->show();
    EXPECT_EQ(f->HorzScrollBarVisible(), c.horz);
    EXPECT_EQ(f->VertScrollBarVisible(), c.vert);
    // The frame reads right to left: its vertical bar stands on the left
    // and the client area starts beside it.
    const QPoint lead(c.vert ? f->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0, 0);
    const QRect before = panel->Widget()->geometry();
    EXPECT_EQ(before.topLeft(), c.panelAt + lead);
    // The target lies beyond every range, so the frame has to stop at the end by itself. In a
    // direction without a bar it must not move at all.
    f->ScrollTo(1000, 1000);
    // Scrolling moves the widget by the distance scrolled and stops where
    // the panel's far edge meets the client area's; Left and Top stay.
    const QPoint expected = c.panelAt - QPoint(c.horz ? 500 - f->ClientWidth() : 0, c.vert ? 350 - f->ClientHeight() : 0);
    // With bars of 16 pixels, say, the client area would be 304 wide. The scroll then ends at 500
    // - 304 = 196 and the panel's widget moves from 400 to 204, so that its far edge is at 304.
    // With the vertical bar alone the height stays 240, the scroll ends at 110 and the widget
    // moves from 300 to 190.
    EXPECT_EQ(panel->Widget()->geometry().topLeft(), expected + lead);
    EXPECT_EQ(QPoint(panel->Left(), panel->Top()), c.panelAt);
    if (c.horz) {
      EXPECT_EQ(expected.x() + 100, f->ClientWidth());
    }
    if (!c.horz && !c.vert) {
      EXPECT_EQ(f->ClientRect(), QRect(0, 0, 320, 240));
    }
    f->Free();
  }
}

// When the bars go, the scroll offset has to go with them. Otherwise the panel would stay shifted
// by the 50 pixels scrolled, at (350, 250), with no bar left to bring it back.
TEST(ZfdFrame, ScrollBarsGoWhenTheFrameGrowsToHoldItsChildren) {
  RegisterZfdControls();
  auto* f = Create<TZfdFrame>(nullptr);
  f->SetAutoScroll(true);
  auto* panel = Create<TZfdPanel>(f);
  panel->SetParent(f);
  panel->SetBounds(400, 300, 100, 50);
  f->show();
  f->ScrollTo(50, 50);
  // Without a bar at this point the checks after growing would pass for nothing, so the test stops
  // here if it is missing.
  ASSERT_TRUE(f->HorzScrollShown());
  // The panel ends at (500, 350), which 600x400 holds completely.
  f->SetBounds(0, 0, 600, 400);
  EXPECT_FALSE(f->HorzScrollShown());
  EXPECT_FALSE(f->VertScrollShown());
  EXPECT_EQ(panel->Widget()->geometry().topLeft(), QPoint(400, 300));
  f->Free();
}

TEST(ZfdFrame, SetDesigningReachesEveryComponentAndTheActiveControlIsForgottenWhenFreed) {
  TZfdFrame* f = ReadFrame("0");
  auto* panel = static_cast<TZfdPanel*>(f->FindComponent("pnl_Top"));
  f->SetZfdActiveControl(panel);
  f->SetDesigning(true);
  EXPECT_TRUE(panel->HasState(csDesigning));
  EXPECT_TRUE(f->FindComponent("pnl_Fixed")->HasState(csDesigning));
  f->SetDesigning(false);
  EXPECT_FALSE(panel->HasState(csDesigning));
  // The frame still points to this panel as its active control. It has to drop the pointer when
  // the panel goes, or it would be left with the address of a freed object.
  panel->Free();
  EXPECT_EQ(f->ZfdActiveControl(), nullptr);
  f->Free();
}

// A TFormSpec carries bounds only once they were captured. Until then ApplyTo passes on the
// border, icons, position kind and scrolling, and ignores the spec's Left and Width.
TEST(FormSpec, WithoutPositionInfoLeavesTheSizeAlone) {
  RegisterZfdControls();
  auto* spec = Create<TFormSpec>(nullptr);
  EXPECT_EQ(spec->Width, 600);
  EXPECT_EQ(spec->Height, 400);
  auto* form = Create<TForm>(nullptr);
  form->SetBorderStyle(bsDialog);  // a new border keeps the client size, not the window's
  form->SetBounds(10, 20, 300, 200);
  spec->Left = 1;
  // This width and the Left above must not reach the form. They differ clearly from its 300 and
  // 10, so any leak would show in the bounds.
  spec->Width = 999;
  spec->BorderStyle = bsDialog;
  spec->BorderIcons = 1u << biSystemMenu;
  spec->Position = poScreenCenter;
  spec->AutoScroll = true;
  spec->ApplyTo(form);
  EXPECT_EQ(form->BoundsRect(), QRect(10, 20, 300, 200));
  EXPECT_EQ(form->BorderStyle(), bsDialog);
  EXPECT_EQ(form->BorderIcons(), 1u << biSystemMenu);
  EXPECT_EQ(form->Position(), poScreenCenter);
  EXPECT_TRUE(form->AutoScroll());

  // Captured, the shape goes to another form whole; a maximized one keeps
  // its own position kind.
  form->SetPosition(poDesigned);
  // The window state is set before capturing because it decides how Position is treated later: the
  // earlier ApplyTo, on a form that was not maximized, did hand its Position over.
  form->SetWindowState(wsMaximized);
  spec->CaptureFrom(form);
  EXPECT_TRUE(spec->PosInfSet);
  // Capturing replaces the 999 set above with the form's own 300, and PosInfSet makes the next
  // ApplyTo use the bounds.
  EXPECT_EQ(spec->Width, 300);
  auto* other = Create<TForm>(nullptr);
  // The other form gets its dialog border beforehand, since a change of border alters the window
  // size.
  other->SetBorderStyle(bsDialog);
  other->SetPosition(poDesktopCenter);
  // The spec and the form to be changed hold different position kinds, so the last check can tell
  // a kept value from a copied one.
  spec->Position = poScreenCenter;
  spec->ApplyTo(other);
  EXPECT_EQ(other->BoundsRect(), QRect(10, 20, 300, 200));
  EXPECT_EQ(other->WindowState(), wsMaximized);
  EXPECT_EQ(other->Position(), poDesktopCenter);
  other->Free();
  form->Free();
  spec->Free();
}

// Mirroring reflects a control within its parent's width: a panel at 10 of width 100 in a frame of
// 400 goes to 400 - 10 - 100 = 290, and its left anchor becomes a right one so that it keeps to
// its new side. With both sides anchored the swap yields the same set.
TEST(ZfdContainers, MirroringSwapsAOneSidedAnchorAndKeepsBothSides) {
  RegisterZfdControls();
  auto* f = Create<TZfdFrame>(nullptr);
  f->SetBounds(0, 0, 400, 300);
  auto* one = Create<TZfdPanel>(f);
  one->SetParent(f);
  one->SetBounds(10, 10, 100, 50);
  one->SetAnchors(AnchorsOf({akLeft, akTop}));
  auto* both = Create<TZfdGroupBox>(f);
  both->SetParent(f);
  both->SetBounds(10, 100, 100, 50);
  both->SetAnchors(AnchorsOf({akLeft, akRight, akTop}));
  f->FlipChildren(true);
  EXPECT_EQ(one->Anchors(), AnchorsOf({akRight, akTop}));
  EXPECT_EQ(one->Left(), 290);
  EXPECT_EQ(both->Anchors(), AnchorsOf({akLeft, akRight, akTop}));
  f->Free();
}

TEST(ZfdContainers, ConstructionDefaults) {
  RegisterZfdControls();
  auto* g = Create<TZfdGroupBox>(nullptr);
  EXPECT_QEQ(g->Caption(), "محل درج عنوان");
  g->Free();
  auto* s = Create<TZfdSplitter>(nullptr);
  EXPECT_EQ(s->ResizeStyle(), rsUpdate);
  s->Free();
  auto* cg = Create<TZfdDBCtrlGrid>(nullptr);
  EXPECT_FALSE(cg->AllowDelete());
  EXPECT_FALSE(cg->AllowInsert());
  cg->Free();
  auto* pc = Create<TZfdPageControl>(nullptr);
  auto* bar = pc->findChild<QTabBar*>();
  ASSERT_TRUE(bar);
  EXPECT_FALSE(pc->ZfdThemed());
  // Until it is themed, the tab bar has a style object of its own. A widget without one reports
  // the application's style, which is what turning theming on has to lead back to.
  EXPECT_NE(bar->style(), QApplication::style());
  pc->SetZfdThemed(true);
  EXPECT_EQ(bar->style(), QApplication::style());
  pc->Free();
}

TEST(ZfdPageControl, TheTabRowTakesItsSideAndTheSettingsAreStored) {
  RegisterZfdControls();
  auto* f = Create<TZfdFrame>(nullptr);
  f->SetName(QStringLiteral("Part"));
  auto* pc = Create<TZfdPageControl>(f);
  pc->SetName(QStringLiteral("pc_Pages"));
  pc->SetParent(f);
  pc->SetBounds(0, 0, 300, 200);
  auto* sheet = Create<TZfdTabSheet>(f);
  // The page control and the sheet need names and the frame as owner, because the text written
  // further down is read into a second frame and looked up there by name.
  sheet->SetName(QStringLiteral("PAGE1"));
  sheet->SetPageControl(pc);
  auto* bar = pc->findChild<QTabBar*>();
  // The order of the sides matters: the loop ends with tpRight, and the stored text is later
  // checked for exactly that value.
  for (TTabPosition side : {tpTop, tpBottom, tpLeft, tpRight}) {
    SCOPED_TRACE(int(side));
    pc->SetTabPosition(side);
    const QRect tabs = pc->TabRect();
    EXPECT_EQ(bar->geometry(), tabs);
    const QRect page(sheet->Left(), sheet->Top(), sheet->Width(), sheet->Height());
    EXPECT_FALSE(page.intersects(tabs)) << "the sheet stays clear of the tab row";
  }
  // Each setting is checked where it lands on the Qt tab bar: flat buttons turn on document mode,
  // and several lines take away the scroll buttons, as the tabs no longer have to slide.
  pc->SetStyle(tsFlatButtons);
  pc->SetMultiLine(true);
  pc->SetHotTrack(true);
  EXPECT_TRUE(bar->documentMode());
  EXPECT_FALSE(bar->usesScrollButtons());
  const QString text = ComponentToDfmText(f, nullptr);
  for (const char* line : {"TabPosition = tpRight", "Style = tsFlatButtons", "MultiLine = True", "HotTrack = True"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line;
  auto* g = Create<TZfdFrame>(nullptr);
  ReadComponentFromDfmText(text, g);
  // The cast gives null if the name is missing or belongs to another class, so the following
  // assertion covers both.
  auto* read = dynamic_cast<TZfdPageControl*>(g->FindComponent(QStringLiteral("pc_Pages")));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->TabPosition(), tpRight);
  EXPECT_EQ(read->Style(), tsFlatButtons);
  EXPECT_TRUE(read->MultiLine() && read->HotTrack());
  g->Free();
  f->Free();
}

TEST(ZfdImage, TakesTheCompanyLogoAtLoadingOutsideDesignMode) {
  RegisterZfdControls();
  int calls = 0;
  // The hook is global and refers to the local counter, so it has to be removed before the test
  // returns; the last line does that. It supplies a small red image, which makes the picture
  // non-empty.
  SetCompanyLogoHook([&](TPicture* pic) {
    ++calls;
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    pic->SetImage(img);
    return true;
  });
  const QString text =
      "object Part: TZfdFrame\r\n  object img_Logo: TZfdImage\r\n    UseCompanyLogo = True\r\n  end\r\n"
      "  object img_Plain: TZfdImage\r\n  end\r\nend\r\n";
  auto* f = Create<TZfdFrame>(nullptr);
  ReadComponentFromDfmText(text, f);
  // Two images were read but only one has UseCompanyLogo, so the hook may run just once.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(static_cast<TZfdImage*>(f->FindComponent("img_Logo"))->Picture()->Empty());
  EXPECT_TRUE(static_cast<TZfdImage*>(f->FindComponent("img_Plain"))->Picture()->Empty());
  f->Free();

  auto* d = Create<TZfdFrame>(nullptr);
  // Design mode has to be on before the reading, since the logo is taken while loading. The count
  // then stays at 1.
  d->SetDesigning(true);
  ReadComponentFromDfmText(text, d);
  EXPECT_EQ(calls, 1);
  d->Free();
  SetCompanyLogoHook(nullptr);
}

// One set of live controls serves all the panels. The grid has to bring them to the record of each
// panel before that panel is painted, and return them to the current record at the end.
TEST(ZfdDBCtrlGrid, EveryPanelDrawsItsOwnRecordsTextAndChoice) {
  Data d;
  d.ds.AppendRecord({2.5, 1, "ب", 1, 1.0, 45000.0, "102", 1});
  d.ds.AppendRecord({3.5, 1, "ج", 1, 1.0, 45000.0, "103", 2});
  d.ds.First();
  Form f(&d.ds);
  auto* cg = Create<TZfdDBCtrlGrid>(f.form);
  cg->SetParent(f.form);
  cg->SetBounds(0, 0, 300, 240);
  cg->SetRowCount(3);
  cg->SetPanelHeight(70);
  auto* text = Create<TZfdDBText>(f.form);
  text->SetParent(cg);
  text->SetBounds(5, 5, 120, 21);
  text->SetDefFieldDef(d.def->FindField("Name"));
  text->BindData(f.src, "Name");
  auto* combo = Create<TZfdDBComboBox>(f.form);
  combo->SetParent(cg);
  combo->SetBounds(5, 35, 120, 21);
  combo->SetDefFieldDef(d.def->FindField("Kind"));
  combo->BindData(f.src, "Kind");
  QStringList seen;
  // The handler reads the live controls, not the data, so what it collects is what each panel
  // would show at the moment it is painted.
  cg->OnPaintPanel = [&](TDBCtrlGrid*, int index) {
    seen << QStringLiteral("%1:%2:%3").arg(index).arg(text->Caption(), combo->GetText());
  };
  // The controls live on the grid's own panel class.
  auto* panel = dynamic_cast<TZfdDBCtrlPanel*>(cg->Panel());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->DBCtrlGrid(), cg);
  // SetParent was given the grid, yet the widgets end up on its inner panel. The grid passes its
  // children on to it.
  EXPECT_EQ(text->Widget()->parentWidget(), panel);
  EXPECT_EQ(combo->Widget()->parentWidget(), panel);
  cg->BindData(f.src, QString());
  ProcessMessages();
  // Painting caused by the binding is dropped, so the list holds only what the next redraw
  // produces.
  seen.clear();
  d.ds.First();  // the panels are drawn again
  ProcessMessages();
  EXPECT_TRUE(seen.contains("1:ب:نقد")) << seen.join(" | ").toStdString();
  EXPECT_TRUE(seen.contains("2:ج:چك")) << seen.join(" | ").toStdString();
  // The live panel shows the current record again afterwards.
  EXPECT_QEQ(text->Caption(), "الف");
  EXPECT_QEQ(combo->GetText(), "چك");
}

TEST(ZfdContainers, WhileDesigningTakeDropsFromThePaletteAndTheDataTreeForTheForm) {
  Form f;
  auto* panel = f.Add<TZfdPanel>(10, 10, 200, 100);
  auto* tree = f.Add<TTreeView>(250, 10, 100, 100);
  auto* button = Create<TToolButton>(f.form);
  QStringList dropped;
  f.form->OnDragDrop = [&](TObject* sender, TObject* source, int x, int y) {
    dropped << QStringLiteral("%1 %2,%3").arg(static_cast<TComponent*>(sender) == panel ? "panel" : "?").arg(x).arg(y);
  };
  // Starting from true, the first refusal has to be written by DragOver itself; an untouched flag
  // would fail the check.
  bool accept = true;
  panel->SetDesigning(true);
  panel->DragOver(tree, 1, 1, dsDragEnter, accept);
  EXPECT_FALSE(accept);  // a tree with nothing selected
  tree->Items()->Add(nullptr, "x")->setSelected(true);
  panel->DragOver(tree, 1, 1, dsDragEnter, accept);
  EXPECT_TRUE(accept);
  panel->DragOver(button, 1, 1, dsDragEnter, accept);
  EXPECT_TRUE(accept);
  // The panel hands the drop to the form's handler with itself as sender and the point unchanged.
  // The panel stands at (10, 10), so coordinates of the form would read 40,50.
  panel->DragDrop(button, 30, 40);
  EXPECT_EQ(dropped, QStringList({"panel 30,40"}));
  panel->SetDesigning(false);
  panel->DragOver(button, 1, 1, dsDragEnter, accept);
  EXPECT_FALSE(accept);
}
