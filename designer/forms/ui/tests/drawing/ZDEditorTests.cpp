// The table drawing editor driven offscreen through its mouse, key and
// field handlers: the shapes a drag draws, the region fill, selecting and
// moving, resizing elements and the area, the style and dimension pages,
// the clipboard between drawings and the copy it hands back.
#include "ZDEditorHost.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// A shift state is a set of bits, so modifiers are combined with | and a plain click passes 0.
constexpr TShiftState Ctrl = 1u << ssCtrl, Shift = 1u << ssShift;

// Holds the stored edges, not width and height. The comparison covers all four, and the stream
// operator lets a failed check print the coordinates.
struct Sides {
  int l, t, r, b;
  bool operator==(const Sides&) const = default;
};
Sides SidesOf(const TBaseZDElement* e) { return {e->Left, e->Top, e->Right, e->Bottom}; }
std::ostream& operator<<(std::ostream& os, const Sides& s) {
  return os << "(" << s.l << "," << s.t << "," << s.r << "," << s.b << ")";
}

// The screen's resolution held for one test.
struct HeldPixelsPerInch {
  // Saved before the constructor body changes the resolution, which makes the destructor restore
  // the right value even after a failed ASSERT.
  int old = Screen::PixelsPerInch();
  explicit HeldPixelsPerInch(int ppi) { Screen::SetPixelsPerInch(ppi); }
  ~HeldPixelsPerInch() { Screen::SetPixelsPerInch(old); }
};

}  // namespace

TEST(ZDEditor, TheAutomaticToolDrawsTheShapeTheDragDescribes) {
  // The extent of the drag decides. From (16, 16) to (19, 64) it goes 3 across and 48 down: too
  // narrow for a box, so it becomes a line, and the sign of the 3 picks left or right. The line
  // itself stays on column 16. In the last case the end (-3, -5) is brought to (0, 0), and the
  // sides come out in ascending order.
  struct Case {
    const char* what;
    QPoint to;
    TZDShape shape;
    Sides sides;
  } cases[] = {
      {"wide and high: a box", {80, 64}, zdsBox, {16, 16, 80, 64}},
      {"narrow, rightwards: a left line", {19, 64}, zdsLeft, {16, 16, 16, 64}},
      {"narrow, leftwards: a right line", {13, 64}, zdsRight, {16, 16, 16, 64}},
      {"low, downwards: a top line", {80, 19}, zdsTop, {16, 16, 80, 16}},
      {"low, upwards: a bottom line", {80, 13}, zdsBottom, {16, 16, 80, 16}},
      {"upwards and leftwards: a box from the smaller corner", {-3, -5}, zdsBox, {0, 0, 16, 16}},
  };
  for (const Case& c : cases) {
    ZDEditorHost h;
    ASSERT_TRUE(h.ed->btn_DrawTable->Down()) << "the automatic tool is the first";
    h.drag({16, 16}, c.to);
    ASSERT_EQ(h.els()->Count(), 1) << c.what;
    TBaseZDElement* e = h.els()->Items(0);
    EXPECT_EQ(e->Shape, c.shape) << c.what;
    EXPECT_EQ(SidesOf(e), c.sides) << c.what;
    EXPECT_EQ(h.els()->SingleSelected(), e) << c.what;
    EXPECT_FALSE(h.els()->RubberDrawn()) << "the outline goes with the release";
  }
}

TEST(ZDEditor, TheLastMoveDecidesTheShapeAndADragBackToItsStartAddsNothing) {
  ZDEditorHost h;
  // Pressed and moved by hand, so that the outline is a box before the final move flattens it.
  // Only 2 pixels of height remain at the end, which makes a top line.
  h.down({16, 16});
  h.move({80, 64});  // a box so far
  h.move({80, 18});
  h.up({80, 18});
  ASSERT_EQ(h.els()->Count(), 1);
  EXPECT_EQ(h.els()->Items(0)->Shape, zdsTop);
  // Ends 2 right and 3 up, less than half a grid step each way, so the end falls back on the
  // start. Nothing is added, and the line selected before is deselected.
  h.drag({40, 40}, {42, 37});
  EXPECT_EQ(h.els()->Count(), 1);
  EXPECT_TRUE(h.els()->Selection().empty());
}

TEST(ZDEditor, EachLineToolDrawsItsOwnShapeWhateverTheDrag) {
  ZDEditorHost h;
  const std::pair<TSpeedButton*, TZDShape> tools[] = {{h.ed->btn_Box, zdsBox},
                                                      {h.ed->btn_LeftLine, zdsLeft},
                                                      {h.ed->btn_RightLine, zdsRight},
                                                      {h.ed->btn_TopLine, zdsTop},
                                                      {h.ed->btn_BottomLine, zdsBottom}};
  // The same 32 by 32 drag for each tool; the automatic one would make a box of it. A new element
  // goes to the end of the list, where it is read.
  for (const auto& [button, shape] : tools) {
    h.tool(button);
    h.drag({8, 8}, {40, 40});
    EXPECT_EQ(h.els()->Items(h.els()->Count() - 1)->Shape, shape);
  }
}

namespace {

// Four walls one pixel thick around (24..120, 16..96), each drawn on the
// side the region lies.
void Walls(ZDEditorHost& h, bool top, bool bottom, bool left, bool right) {
  // Each wall runs 8 pixels past the corners, so neighbouring walls cross and leave no gap.
  // Leaving one out opens the region on that side.
  if (top)
    h.add(zdsTop, 8, 16, 136, 16);
  if (bottom)
    h.add(zdsBottom, 8, 96, 136, 96);
  if (left)
    h.add(zdsLeft, 24, 8, 24, 104);
  if (right)
    h.add(zdsRight, 120, 8, 120, 104);
}

}  // namespace

TEST(ZDEditor, AFillBetweenFourWallsAddsABorderlessBoxThatPaintsExactlyTheSpaceBetween) {
  ZDEditorHost h;
  // Called by hand because the form isn't shown in this test.
  h.ed->FormShow(nullptr);
  Walls(h, true, true, true, true);
  h.tool(h.ed->btn_CalcFill);
  h.ed->clb_BrushColor->SetSelected(clYellow);
  h.ed->cb_BrushStyle->SetItemIndex(bsClear);
  h.move({60, 50});
  // The left and top walls paint column 24 and row 16, so the space starts at 25 and 17. The right
  // and bottom walls paint just inside 120 and 96, on column 119 and row 95, so it ends at 118 and
  // 94. Both corners of the QRect are inclusive.
  EXPECT_EQ(h.els()->Highlight(), QRect(QPoint(25, 17), QPoint(118, 94))) << "the region outlined before the fill";
  h.down({60, 50});
  h.up({60, 50});
  ASSERT_EQ(h.els()->Count(), 5);
  TBaseZDElement* box = h.els()->Items(4);
  EXPECT_EQ(box->Shape, zdsBox);
  // Without edges the whole box is brush, so it covers the space between the walls and adds no
  // lines of its own.
  EXPECT_EQ(box->BoxEdges, 0u);
  EXPECT_EQ(box->BrushColor, clYellow);
  EXPECT_EQ(box->BrushStyle, bsSolid) << "a clear brush fills solid";
  EXPECT_EQ(box->EffRect(), QRect(QPoint(25, 17), QPoint(118, 94)));
  EXPECT_TRUE(h.els()->Highlight().isNull());
  // A second fill in the same place recolours that box.
  h.ed->clb_BrushColor->SetSelected(clAqua);
  h.ed->cb_BrushStyle->SetItemIndex(bsCross);
  // A press without release is enough: the fill happens on the press. The count of 5 shows that
  // the existing fill box was recognised instead of a second one being laid over it.
  h.down({60, 50});
  EXPECT_EQ(h.els()->Count(), 5);
  EXPECT_EQ(box->BrushColor, clAqua);
  EXPECT_EQ(box->BrushStyle, bsCross);
}

TEST(ZDEditor, AFillWithAWallMissingInAnyDirectionAddsNothing) {
  // The number follows the order of the parameters of Walls: 0 top, 1 bottom, 2 left, 3 right. The
  // count stays at the three remaining walls.
  for (int missing = 0; missing < 4; ++missing) {
    ZDEditorHost h;
    h.ed->FormShow(nullptr);
    Walls(h, missing != 0, missing != 1, missing != 2, missing != 3);
    h.tool(h.ed->btn_CalcFill);
    h.down({60, 50});
    EXPECT_EQ(h.els()->Count(), 3) << "wall " << missing;
  }
}

TEST(ZDEditor, TheFillTakesTheStyleByItsPlaceInTheListAndFillsSolidOutsideIt) {
  // The first number is the place in the style list, which equals the enum value. -1 stands for no
  // choice and 8 lies just past the last style; both fall back to solid, as does bsClear, since a
  // clear fill would be invisible.
  const std::pair<int, TBrushStyle> cases[] = {
      {bsSolid, bsSolid}, {bsClear, bsSolid}, {bsBDiagonal, bsBDiagonal}, {bsDiagCross, bsDiagCross},
      {-1, bsSolid},      {8, bsSolid},
  };
  for (const auto& [index, style] : cases) {
    ZDEditorHost h;
    Walls(h, true, true, true, true);
    // Called directly, without tool or mouse, so that indexes the list itself could not deliver
    // can be tried.
    TBaseZDElement* box = h.els()->FillRegionAt(60, 50, clLime, index);
    ASSERT_NE(box, nullptr) << index;
    EXPECT_EQ(box->BrushStyle, style) << index;
  }
}

TEST(ZDEditor, ClicksSelectRubberBandsGatherAndCtrlTogglesOneElement) {
  ZDEditorHost h;
  TBaseZDElement* a = h.add(zdsBox, 16, 16, 48, 48);
  TBaseZDElement* b = h.add(zdsBox, 96, 16, 128, 48);
  TBaseZDElement* c = h.add(zdsTop, 16, 120, 128, 120);
  h.tool(h.ed->btn_Arrow);
  h.move({16, 30});
  EXPECT_EQ(h.ed->HotElement, a) << "an edge under the mouse is highlighted";
  EXPECT_EQ(h.ed->img_Shape->Cursor(), -12);
  // The band starts on empty space, so it selects instead of moving. It encloses the two boxes,
  // while the line at row 120 lies below its end at 56.
  h.drag({0, 0}, {136, 56});
  EXPECT_EQ(h.els()->Selection(), (std::vector<TBaseZDElement*>{a, b}));
  // Takes b out through its left edge; the next pick puts it back through its right edge, so both
  // edges react to the mouse.
  h.pick({96, 30}, Ctrl);
  EXPECT_EQ(h.els()->Selection(), (std::vector<TBaseZDElement*>{a}));
  h.pick({128, 30}, Ctrl);
  h.pick({60, 120}, Ctrl);
  EXPECT_EQ(h.els()->Selection(), (std::vector<TBaseZDElement*>{a, b, c}));
  // The group has to survive this click, otherwise pressing one of its elements could not start
  // dragging them all.
  h.pick({16, 30});
  EXPECT_EQ(h.els()->Selection().size(), 3u) << "a plain click on a selected element keeps the group";
  // Moving away first drops the hot element. The press that follows then finds nothing under it
  // and clears the selection.
  h.move({70, 90});
  EXPECT_EQ(h.ed->HotElement, nullptr);
  h.down({70, 90});
  h.up({70, 90});
  EXPECT_TRUE(h.els()->Selection().empty()) << "a click on empty space clears";
}

TEST(ZDEditor, DraggingAGroupAgainstTheEdgeStopsItTogetherWhileTheMouseGoesOn) {
  ZDEditorHost h(200, 160);
  TBaseZDElement* a = h.add(zdsBox, 16, 16, 48, 48);
  TBaseZDElement* b = h.add(zdsBox, 96, 16, 160, 48);
  h.tool(h.ed->btn_Arrow);
  h.drag({0, 0}, {176, 56});
  // The hover makes a hot, so the press takes hold of the group instead of starting a new band.
  h.move({16, 30});
  h.down({16, 30});
  h.move({80, 30});
  // The point snaps to the grid, 30 to 32, but the group obeys the edge: the mouse went 64 to the
  // right, while b could move only 39, from 160 to 199. Then a moves the same 39, from 16 to 55,
  // and the distance between them is kept.
  EXPECT_EQ(h.ed->CurrentPoint, QPoint(80, 32));
  EXPECT_EQ(SidesOf(b), (Sides{135, 16, 199, 48})) << "held at the last column";
  EXPECT_EQ(SidesOf(a), (Sides{55, 16, 87, 48})) << "moved as far as the other";
  h.up({80, 30});
  EXPECT_EQ(h.ed->edt_PX->GetText(), QString()) << "no single selection, no position";
}

TEST(ZDEditor, HandlesResizeTheElementAndTheArea) {
  ZDEditorHost h(200, 160);
  TBaseZDElement* e = h.add(zdsBox, 16, 16, 64, 64);
  h.els()->Select(e, 0);
  // The right edge's handle, dragged 21 pixels right: two grid steps.
  TZDGrabHandle handle(2, h.ed, false);
  h.ed->HandleMouseDown(&handle, 2, 2);
  EXPECT_TRUE(h.ed->ResizingElement);
  // The edge ends at 80 although 85 is nearer to 88: only completed grid steps count, and it is
  // not rounded to the nearest one.
  h.ed->HandleMouseMove(0, 85, 40);
  h.ed->HandleMouseUp(mbLeft, 0, 85, 40);
  EXPECT_EQ(SidesOf(e), (Sides{16, 16, 80, 64}));
  EXPECT_EQ(h.ed->edt_PW->GetAsInteger(), 64);
  EXPECT_FALSE(h.ed->ResizingElement);

  // The area's corner handle: whole grid steps in both directions.
  TZDGrabHandle* corner = h.ed->AreaHandle(2);
  // The area's handles are indexed 0 to 2 but carry the same kinds as an element's handles; 6 is
  // the bottom right corner.
  ASSERT_EQ(corner->Kind(), 6);
  h.ed->HandleMouseDown(corner, 0, 0);
  // The move handler expects coordinates of the drawing, so the press is taken to the screen,
  // shifted there and converted back. This works wherever the corner stands. Of the 20 and 9
  // pixels, 16 and 8 count, giving 216 by 168.
  const QPoint press = corner->mapToGlobal(QPoint(0, 0));
  const QPoint to = h.ed->ScreenToDrawing(press + QPoint(20, 9));
  h.ed->HandleMouseMove(0, to.x(), to.y());
  h.ed->HandleMouseUp(mbLeft, 0, to.x(), to.y());
  EXPECT_EQ(QSize(h.ed->img_Shape->Width(), h.ed->img_Shape->Height()), QSize(216, 168));
}

TEST(ZDEditor, TheAreaNeverGoesBelowOnePixelOrAbove9999) {
  // The two limits behave differently. A step that would leave less than one pixel is dropped for
  // that direction alone: 200 - 200 keeps 200, while the height still goes to 152. A step too far
  // up is cut short: 9990 + 16 ends at 9999. The result is false only when neither side changed.
  struct Case {
    QSize from;
    int dx, dy;
    QSize to;
    bool changed;
  } cases[] = {
      {{200, 160}, -200, -8, {200, 152}, true}, {{200, 160}, -8, -400, {192, 160}, true},
      {{9990, 160}, 16, 0, {9999, 160}, true},  {{9999, 9999}, 8, 8, {9999, 9999}, false},
      {{8, 8}, -7, -7, {1, 1}, true},
  };
  for (const Case& c : cases) {
    ZDEditorHost h(c.from.width(), c.from.height());
    EXPECT_EQ(h.ed->ResizeArea(c.dx, c.dy), c.changed);
    EXPECT_EQ(QSize(h.ed->img_Shape->Width(), h.ed->img_Shape->Height()), c.to) << c.dx << "," << c.dy;
  }
}

TEST(ZDEditor, CtrlArrowsMoveTheSelectionAndShiftArrowsSizeOneElement) {
  ZDEditorHost h;
  TBaseZDElement* e = h.add(zdsBox, 16, 16, 17, 40);
  h.els()->Select(e, 0);
  // The cases build on each other, so their order matters. 37 to 40 are left, up, right and down.
  // Shift+Left on the box from 17 to 18 would leave no width, so the sides stay, yet the key still
  // counts as handled.
  struct Case {
    quint16 key;
    TShiftState shift;
    Sides sides;
    bool handled;
  } cases[] = {
      {39, Ctrl, {17, 16, 18, 40}, true},          {38, Ctrl, {17, 15, 18, 39}, true},
      {37, Shift, {17, 15, 18, 39}, true},  // a one-pixel-wide box keeps its width
      {40, Shift, {17, 15, 18, 40}, true},         {39, Shift, {17, 15, 19, 40}, true},
      {39, Ctrl | Shift, {17, 15, 19, 40}, false}, {65, Ctrl, {17, 15, 19, 40}, false},
  };
  for (const Case& c : cases) {
    // A local copy, because FormKeyDown sets the key it is given to 0 once it has used it; that
    // zero is what the handled column checks.
    quint16 key = c.key;
    h.ed->FormKeyDown(h.ed, key, c.shift);
    EXPECT_EQ(SidesOf(e), c.sides) << c.key << "/" << c.shift;
    EXPECT_EQ(key == 0, c.handled) << c.key << "/" << c.shift;
  }
  h.els()->ClearSelection();
  quint16 key = 39;
  h.ed->FormKeyDown(h.ed, key, Ctrl);
  EXPECT_EQ(key, 39) << "nothing selected: the key passes on";
}

TEST(ZDEditor, PenWidthsOutsideOneToFiftyAndNonNumbersAreIgnored) {
  ZDEditorHost h;
  TBaseZDElement* e = h.add(zdsBox, 16, 16, 48, 48);
  h.els()->Select(e, 0);
  // Each refused text must leave the last accepted width: 0 and 51 keep the 7, and the empty text
  // keeps the 50. The final 1 is also the value the arrow steps from below.
  for (const auto& [text, width] :
       std::vector<std::pair<QString, int>>{{"7", 7}, {"0", 7}, {"51", 7}, {"50", 50}, {"", 50}, {"1", 1}}) {
    h.ed->edt_PenWidth->SetText(text);
    h.ed->edt_PenWidthChange(h.ed->edt_PenWidth);
    EXPECT_EQ(e->PenWidth, width) << text.toStdString();
  }
  h.ed->ud_PenWidth->Click(true);
  EXPECT_EQ(e->PenWidth, 2) << "the arrows step the typed value";
}

TEST(ZDEditor, EdgeButtonsSetABoxsEdgesAndTurnALineToTheOtherSide) {
  ZDEditorHost h;
  TBaseZDElement* box = h.add(zdsBox, 16, 16, 48, 48);
  TBaseZDElement* line = h.add(zdsLeft, 80, 16, 80, 96);
  h.els()->Select(box, 0);
  EXPECT_TRUE(h.ed->btn_FrameTop->Down());
  // A pressed button stands for an edge that is drawn, so the first click clears the bit of the
  // top edge and the second sets it again.
  h.ed->btn_FrameTop->Click();
  EXPECT_EQ(box->BoxEdges, AllZpdFrameEdges & ~(1u << feTop));
  h.ed->btn_FrameTop->Click();
  EXPECT_EQ(box->BoxEdges, AllZpdFrameEdges);

  h.els()->Select(line, 0);
  EXPECT_TRUE(h.ed->btn_FrameLeft->Down());
  EXPECT_FALSE(h.ed->btn_FrameTop->Enabled()) << "a vertical line has no top or bottom";
  // A line always has one side, so clicking the button of its present side must not leave both
  // buttons up.
  h.ed->btn_FrameLeft->Click();
  EXPECT_EQ(line->Shape, zdsLeft) << "its own side changes nothing";
  EXPECT_TRUE(h.ed->btn_FrameLeft->Down());
  h.ed->btn_FrameRight->Click();
  EXPECT_EQ(line->Shape, zdsRight);
  EXPECT_FALSE(h.ed->btn_FrameLeft->Down());
}

TEST(ZDEditor, TheAnchorPickerAndThePixelFieldsMoveAndSizeTheSelectedElement) {
  // Larger than the default, so that positions near 100 are not held back by the area's edge.
  ZDEditorHost h(400, 300);
  TBaseZDElement* e = h.add(zdsBox, 16, 16, 80, 64);
  h.els()->Select(e, 0);
  EXPECT_EQ(h.ed->edt_PX->GetAsInteger(), 16);
  EXPECT_EQ(h.ed->edt_PW->GetAsInteger(), 64);
  // The cells repeat every 25 pixels, and 6 pixels into one is safely inside it.
  const auto anchor = [&](int col, int row) {
    h.ed->pb_AnchorMouseUp(h.ed->pb_Anchor, mbLeft, 0, col * 25 + 6, row * 25 + 6);
  };
  // Text alone changes nothing; the handler for leaving the field applies it, as when the user
  // tabs away.
  const auto enter = [&](TZfdNumEdit* f, const QString& text) {
    f->SetText(text);
    h.ed->edt_DimExit(f);
  };
  anchor(1, 1);
  EXPECT_EQ(h.ed->Anchor, 4);
  // The position fields show the anchored point: the centre of 16 to 80 is 48, and that of 16 to
  // 64 is 40.
  EXPECT_EQ(h.ed->edt_PX->GetAsInteger(), 48);
  EXPECT_EQ(h.ed->edt_PY->GetAsInteger(), 40);
  // (18, 18) hits no cell. (56, 56) does lie in the last one, as 2 * 25 + 6, but comes with Shift.
  h.ed->pb_AnchorMouseUp(h.ed->pb_Anchor, mbLeft, 0, 18, 18);
  h.ed->pb_AnchorMouseUp(h.ed->pb_Anchor, mbLeft, Shift, 56, 56);
  EXPECT_EQ(h.ed->Anchor, 4) << "between the cells or with a modifier nothing changes";

  // Each step starts from the sides the previous one left. With the centre as anchor, X = 100 puts
  // the width of 64 at 68 to 132, and a width of 32 then shrinks around 100 to 84 and 116. With
  // the bottom right as anchor, a height of 40 keeps 64 and moves the top to 24.
  struct Step {
    int col, row;
    TZfdNumEdit* field;
    const char* text;
    Sides sides;
  } steps[] = {
      {1, 1, h.ed->edt_PX, "100", {68, 16, 132, 64}}, {1, 1, h.ed->edt_PW, "32", {84, 16, 116, 64}},
      {2, 2, h.ed->edt_PH, "40", {84, 24, 116, 64}},  {2, 2, h.ed->edt_PY, "100", {84, 60, 116, 100}},
      {0, 0, h.ed->edt_PW, "8", {84, 60, 92, 100}},   {0, 0, h.ed->edt_PX, "84", {84, 60, 92, 100}},
  };
  for (const Step& s : steps) {
    anchor(s.col, s.row);
    enter(s.field, QString::fromLatin1(s.text));
    EXPECT_EQ(SidesOf(e), s.sides) << s.field->Name().toStdString() << " = " << s.text;
  }
  // Leaving a field that was not changed does nothing.
  e->Left = 0;
  // The field still shows 84 while the element was moved behind its back. Applying the text
  // regardless would return Left to 84.
  h.ed->edt_DimExit(h.ed->edt_PX);
  EXPECT_EQ(e->Left, 0);
}

TEST(ZDEditor, MillimetreFieldsConvertAtTheScreensResolutionWithATenthOfAMillimetreTolerance) {
  HeldPixelsPerInch ppi(96);
  ZDEditorHost h(400, 300);
  TBaseZDElement* e = h.add(zdsBox, 16, 16, 80, 64);
  h.els()->Select(e, 0);
  EXPECT_NEAR(double(h.ed->edt_MW->GetAsFloat()), 16.9, 1e-9) << "64 pixels at 96 per inch";
  const auto enter = [&](TZfdNumEdit* f, const char* text) {
    f->SetText(QString::fromLatin1(text));
    h.ed->edt_DimExit(f);
  };
  // At 96 per inch a millimetre is 3.78 pixels. 38 pixels show as 10.05 mm, so 10.1 is only 0.05
  // away and is ignored, while 10.2 differs by 0.15 and gives 38.6, rounded to 39. A width of 20
  // mm is 75.6, so 76, and the right side becomes 39 + 76 = 115.
  struct Step {
    TZfdNumEdit* field;
    const char* text;
    Sides sides;
  } steps[] = {
      {h.ed->edt_MX, "10", {38, 16, 102, 64}},    // 37.8 pixels
      {h.ed->edt_MX, "10.1", {38, 16, 102, 64}},  // 10.05 mm now: within the tolerance
      {h.ed->edt_MX, "10.2", {39, 16, 103, 64}}, {h.ed->edt_MW, "20", {39, 16, 115, 64}},
      {h.ed->edt_MH, "5", {39, 16, 115, 35}},
  };
  for (const Step& s : steps) {
    enter(s.field, s.text);
    EXPECT_EQ(SidesOf(e), s.sides) << s.field->Name().toStdString() << " = " << s.text;
  }
  EXPECT_EQ(h.ed->edt_PW->GetAsInteger(), 76) << "the pixel fields follow";
}

TEST(ZDEditor, TheControlsFollowTheSelection) {
  ZDEditorHost h;
  TBaseZDElement* box = h.add(zdsBox, 16, 16, 48, 48);
  TBaseZDElement* line = h.add(zdsTop, 16, 80, 96, 80);
  // The elements were added straight to the list, so the controls have to be refreshed by hand.
  // Select below brings them up to date itself.
  h.ed->UpdateControls();
  EXPECT_FALSE(h.ed->btn_Cut->Enabled());
  EXPECT_FALSE(h.ed->edt_PenWidth->Enabled());
  EXPECT_FALSE(h.ed->pb_Anchor->Visible());
  h.els()->Select(line, 0);
  EXPECT_TRUE(h.ed->btn_Cut->Enabled());
  EXPECT_FALSE(h.ed->cb_BrushStyle->Enabled()) << "a line has no brush";
  EXPECT_FALSE(h.ed->edt_PH->Enabled()) << "nor a height";
  EXPECT_EQ(h.ed->edt_PW->GetAsInteger(), 80);
  h.els()->Select(box, Ctrl);
  EXPECT_TRUE(h.ed->btn_BringToFront->Enabled());
  EXPECT_FALSE(h.ed->edt_PX->Enabled()) << "two elements: no dimensions";
  // Both elements are selected. The line, which was selected first, ends at the very back,
  // although the box stood there before.
  h.ed->btn_SendToBackClick(nullptr);
  EXPECT_EQ(h.els()->Items(0), line);
  h.els()->ClearSelection();
  h.els()->Select(box, 0);
  box->PenWidth = 3;
  box->BrushStyle = bsBDiagonal;
  h.ed->btn_SetAsDefaultClick(nullptr);
  EXPECT_EQ(h.ed->img_Shape->DefPenWidth(), 3);
  EXPECT_EQ(h.ed->img_Shape->DefBrushStyle(), bsBDiagonal);
}

TEST(ZDEditor, ElementsCopiedFromALargerDrawingArePastedInsideASmallerOne) {
  // Both elements lie wholly outside the small drawing, but the group is 80 wide and 140 high, so
  // it fits into 200 by 160 once shifted as a whole.
  ZDEditorHost big(400, 300), small(200, 160);
  TBaseZDElement* a = big.add(zdsBox, 300, 200, 380, 280);
  TBaseZDElement* b = big.add(zdsLeft, 360, 150, 360, 290);
  big.els()->Select(a, 0);
  big.els()->Select(b, Ctrl);
  big.ed->btn_CopyClick(nullptr);
  EXPECT_TRUE(big.ed->btn_Paste->Enabled());
  // The copy was made in the other editor, so this one has to be told to look at the clipboard
  // again.
  small.ed->UpdatePasteButton();
  ASSERT_TRUE(small.ed->btn_Paste->Enabled());
  small.ed->btn_PasteClick(nullptr);
  ASSERT_EQ(small.els()->Count(), 2);
  EXPECT_TRUE(small.ed->btn_Arrow->Down()) << "the select tool after a paste";
  EXPECT_EQ(small.els()->Selection().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const TBaseZDElement* e = small.els()->Items(i);
    EXPECT_GE(e->EffLeft(), 0);
    EXPECT_LE(e->EffRight(), 199);
    EXPECT_GE(e->EffTop(), 0);
    EXPECT_LE(e->EffBottom(), 159);
  }
  // Moved together: the distance between them stays.
  EXPECT_EQ(small.els()->Items(1)->Left - small.els()->Items(0)->Left, 60);
  EXPECT_EQ(small.els()->Items(0)->Right - small.els()->Items(0)->Left, 80);
  // The originals are still selected after copying, so the cut takes both.
  big.ed->btn_CutClick(nullptr);
  EXPECT_EQ(big.els()->Count(), 0);
}

TEST(ZDEditor, CancelLeavesTheCallersDrawingAndOKHandsTheCopyBack) {
  RegisterZfdControls();
  TZfdDrawBox* box = Create<TZfdDrawBox>(nullptr);
  box->SetBounds(30, 40, 240, 120);
  auto* e = static_cast<TBaseZDElement*>(box->DrawElements()->Add());
  e->Left = 8, e->Top = 8, e->Right = 64, e->Bottom = 64;
  box->SetDefPenWidth(2);
  // Builds the step that runs while Execute waits in its dialog. The result is captured by value
  // because the step is called after edit has returned.
  const auto edit = [](TModalResult result) {
    return [result](TCustomForm* f) {
      auto* ed = dynamic_cast<TZDEditor*>(f);
      ASSERT_NE(ed, nullptr);
      EXPECT_TRUE(ed->btn_OK->Visible());
      // Holds in both rounds: the second editor must not see the box drawn in the cancelled one.
      EXPECT_EQ(ed->Elements()->Count(), 1);
      EXPECT_EQ(ed->img_Shape->DefPenWidth(), 2);
      // Starts at column 96, clear of the element that ends at 64, so the press draws a new box.
      ed->img_ShapeMouseDown(ed->img_Shape, mbLeft, 0, 96, 16);
      ed->img_ShapeMouseMove(ed->img_Shape, 0, 160, 80);
      ed->img_ShapeMouseUp(ed->img_Shape, mbLeft, 0, 160, 80);
      ed->ResizeArea(40, 0);
      ed->SetModalResult(result);
    };
  };
  {
    ModalSteps steps;
    steps.Then(edit(mrCancel));
    EXPECT_FALSE(TZDEditor::Execute(box));
  }
  EXPECT_EQ(box->DrawElements()->Count(), 1);
  EXPECT_EQ(box->Width(), 240);
  {
    ModalSteps steps;
    steps.Then(edit(mrOk));
    EXPECT_TRUE(TZDEditor::Execute(box));
  }
  ASSERT_EQ(box->DrawElements()->Count(), 2);
  EXPECT_EQ(box->DrawElements()->Items(1)->PenWidth, 2) << "drawn with the box's defaults";
  // Only the size comes back, 240 + 40 = 280. The caller's position stays at (30, 40), whatever
  // place the drawing had inside the editor.
  EXPECT_EQ(QRect(box->Left(), box->Top(), box->Width(), box->Height()), QRect(30, 40, 280, 120));
  box->Free();
}
