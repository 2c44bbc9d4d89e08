// A table drawing designed on a part through the layout page's draw
// button, stored with the part in _FormDef, read back by a screen and
// painted there (the picture is written to VIVUR_SCREENSHOT_DIR).
#include "ZDEditorHost.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdTypes.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/LayoutFrame.h"
#include "platform/testkit/ShotPath.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// In the editor: a box from (16, 16) to (112, 64) with the automatic tool,
// a yellow fill inside it, the area 40 pixels wider; then OK.
void DrawTable(TCustomForm* f) {
  // Runs inside the editor's modal loop and gets whichever form is open, so the cast also checks
  // that the draw button opened the right one.
  auto* ed = dynamic_cast<TZDEditor*>(f);
  ASSERT_NE(ed, nullptr);
  ed->img_ShapeMouseDown(ed->img_Shape, mbLeft, 0, 16, 16);
  ed->img_ShapeMouseMove(ed->img_Shape, 0, 112, 64);
  ed->img_ShapeMouseUp(ed->img_Shape, mbLeft, 0, 112, 64);
  // Tool, colour and style are all chosen before the press, because the fill is made on the press
  // with the values the controls hold then.
  ed->btn_CalcFill->Click();
  ed->clb_BrushColor->SetSelected(clYellow);
  ed->cb_BrushStyle->SetItemIndex(bsSolid);
  ed->img_ShapeMouseDown(ed->img_Shape, mbLeft, 0, 60, 40);
  ed->img_ShapeMouseUp(ed->img_Shape, mbLeft, 0, 60, 40);
  // Widens the area from 160 to 200, the width expected on the page, on the part and on the
  // screen.
  ed->ResizeArea(40, 0);
  ed->SetModalResult(mrOk);
}

using DrawingOnAScreen = CDSFrameTest;

TEST_P(DrawingOnAScreen, ADrawingDesignedOnAPartIsStoredReadBackAndPainted) {
  RegisterDesignableClasses();
  insertUnits(2);
  auto* part = Create<TZfdFrame>(nullptr);
  part->SetName(QStringLiteral("Det"));
  part->SetBounds(0, 0, 320, 160);
  // The part is both owner and parent. As owner it lets FindComponent find the drawing and frees
  // it with the part; as parent it gives the drawing its place.
  auto* drawing = Create<TZfdDrawBox>(part);
  drawing->SetName(QStringLiteral("dbx_Table"));
  drawing->SetParent(part);
  drawing->SetBounds(8, 8, 160, 96);

  auto* page = Create<TceLayoutFrame>(nullptr, nullptr);
  page->LoadFromComponent(nullptr, drawing);
  ASSERT_TRUE(page->btn_Draw->Visible());
  ASSERT_TRUE(page->btn_Draw->Enabled());
  {
    ModalSteps steps;
    // Queued before the click, since the click returns only after the editor has closed.
    steps.Then(DrawTable);
    page->btn_Draw->Click();
  }
  EXPECT_EQ(page->edt_Width->GetAsInteger(), 200) << "the size fields take the new size";
  // Until SaveToComponent runs, the edited drawing lives in the page alone. That call must
  // therefore come before the page is freed.
  EXPECT_EQ(drawing->DrawElements()->Count(), 0) << "the part changes when the page is saved";
  page->SaveToComponent(nullptr, drawing);
  page->Free();
  // The box and the yellow fill inside it.
  ASSERT_EQ(drawing->DrawElements()->Count(), 2);
  EXPECT_EQ(drawing->Width(), 200);

  // The text is produced while the part still exists. Freeing the part afterwards leaves the
  // stored row as the only source for the screen.
  conn->execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Name, fd_DetDfm) values (7, 'table', ?)"),
                {DbValue(ComponentToDfmText(part, nullptr))});
  part->Free();
  const int num = scalar(QStringLiteral("select max(fd_Num) from _FormDef"));
  auto* f =
      Create<TUnitsListFrame>(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()), app->SingleZfdCDS(),
                              num, nullptr, nullptr, 3, 100, 500, 1000, nullptr, false, false);
  ASSERT_TRUE(f->FormDefLoaded);
  TZfdDrawBox* shown = nullptr;
  // Stops at the first part that owns a dbx_Table; a frame without one leaves shown null and the
  // search goes on.
  for (int i = 0; i < f->ControlCount() && !shown; ++i)
    if (auto* det = dynamic_cast<TZfdFrame*>(f->Controls(i)))
      shown = dynamic_cast<TZfdDrawBox*>(det->FindComponent(QStringLiteral("dbx_Table")));
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->DrawElements()->Count(), 2);
  const TBaseZDElement* box = shown->DrawElements()->Items(0);
  EXPECT_EQ(QRect(QPoint(box->Left, box->Top), QPoint(box->Right, box->Bottom)),
            QRect(QPoint(16, 16), QPoint(112, 64)));
  EXPECT_EQ(shown->Width(), 200);

  const QImage shot = GrabControl(shown);
  SaveScreenshot(shown, shotPath(QStringLiteral("TableDrawingOnAScreen")));
  const QColor black(Qt::black), yellow(ColorToQColor(clYellow)), white(Qt::white);
  EXPECT_EQ(shot.pixelColor(16, 40), black) << "the left edge";
  EXPECT_EQ(shot.pixelColor(60, 16), black) << "the top edge";
  // The right side is exclusive: a box ending at 112 paints its last column at 111. The left edge
  // paints column 16 itself, so with a one-pixel pen the fill starts at 17.
  EXPECT_EQ(shot.pixelColor(111, 40), black) << "the right edge, inside the box";
  EXPECT_EQ(shot.pixelColor(60, 40), yellow) << "the fill";
  EXPECT_EQ(shot.pixelColor(17, 17), yellow) << "the fill reaches the edges";
  // Column 150 lies beyond the box, which ends at 112, but inside the area of 200, so the pixel
  // belongs to the drawing's own background.
  EXPECT_NE(shot.pixelColor(150, 40), black) << "nothing beside the box";
  EXPECT_NE(shot.pixelColor(150, 40), yellow);
  f->Free();
}

VIVUR_CDSFRAME_ROADS(DrawingOnAScreen);

}  // namespace

namespace {

// Sends the event straight to the widget and returns after it has been handled. Qt reports no
// causing button for a move, only the held ones in buttons; a release names the left button but no
// longer lists it as held.
void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)),
                type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(ZDEditorScreen, TheWindowAnswersTheMouseAndKeysAndShowsTheGridAndTheElevenHandles) {
  ZDEditorHost h(200, 160);
  // The window is really shown here, unlike in tests that call the handlers directly, so the
  // events travel the way they do for a user.
  h.ed->Show();
  QApplication::processEvents();
  QWidget* drawing = h.ed->img_Shape;
  Mouse(drawing, QEvent::MouseButtonPress, {16, 16}, Qt::LeftButton);
  Mouse(drawing, QEvent::MouseMove, {80, 64}, Qt::LeftButton);
  Mouse(drawing, QEvent::MouseButtonRelease, {80, 64}, Qt::NoButton);
  ASSERT_EQ(h.els()->Count(), 1);
  TBaseZDElement* box = h.els()->Items(0);
  ASSERT_EQ(h.els()->SingleSelected(), box);
  // Ctrl+Right pressed in a field of the window moves the element.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
  // The key goes to a number field rather than the form, so this passes only if the window gets to
  // handle it despite the field.
  QApplication::sendEvent(h.ed->edt_PY, &key);
  EXPECT_EQ(box->Left, 17);
  EXPECT_EQ(h.ed->edt_PX->GetAsInteger(), 17);

  GrabControl(h.ed);  // the handles find their places as the drawing paints
  QApplication::processEvents();
  // A second grab, because the first one only brought the handles to their places.
  const QImage shot = GrabControl(h.ed);
  SaveScreenshot(h.ed, shotPath(QStringLiteral("TableDrawingEditor")));
  // Handle positions and picture pixels are compared in this widget's coordinates, so points of
  // the drawing are mapped to it first.
  QWidget* window = h.ed->GetParentHandle();
  int shown = 0;
  // Eight handles stand around the selected element and three on the area, which gives the eleven
  // counted below.
  for (int kind = 0; kind < 8; ++kind) {
    TZDGrabHandle* handle = h.els()->GrabHandle(kind);
    ASSERT_NE(handle, nullptr) << kind;
    EXPECT_TRUE(handle->isVisible()) << kind;
    shown += handle->isVisible();
    EXPECT_EQ(shot.pixelColor(handle->geometry().center()), QColor(Qt::black)) << kind;
  }
  for (int i = 0; i < 3; ++i) {
    TZDGrabHandle* handle = h.ed->AreaHandle(i);
    EXPECT_TRUE(handle->isVisible()) << i;
    shown += handle->isVisible();
    EXPECT_EQ(shot.pixelColor(handle->geometry().center()), ColorToQColor(clSkyBlue)) << i;
  }
  EXPECT_EQ(shown, 11);
  // The corner handle stands on the box's bottom right corner (81, 64).
  EXPECT_EQ(h.els()->GrabHandle(6)->geometry().center(), drawing->mapTo(window, QPoint(80, 63)));
  // Both coordinates are multiples of the grid step of 8 and lie outside the box. Four pixels
  // further is half way to the next point.
  const QPoint dot = drawing->mapTo(window, QPoint(136, 120));
  EXPECT_EQ(shot.pixelColor(dot), ColorToQColor(clWindowText)) << "a grid point";
  EXPECT_EQ(shot.pixelColor(dot + QPoint(4, 0)), QColor(Qt::white)) << "between the grid points";
}

namespace {

struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    // False lets the event go on to the drawing; true would swallow the paint, and the handles
    // would not be placed.
    return false;
  }
};

}  // namespace

TEST(ZDEditorScreen, PlacingTheHandlesAfterAPaintAsksForNoFurtherPaint) {
  ZDEditorHost h(200, 160);
  h.els()->Select(h.add(zdsBox, 16, 16, 80, 64), 0);
  PaintCounter counter;
  h.ed->img_Shape->installEventFilter(&counter);
  h.ed->Show();
  // Lets the first painting and the placing of the handles settle. After the reset below, a single
  // paint would mean that placing handles triggers painting again, which could go on without end.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_GT(counter.paints, 0);
  EXPECT_TRUE(h.els()->GrabHandle(6)->isVisible());
  counter.paints = 0;
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  EXPECT_EQ(counter.paints, 0) << "the handles keep their places";
  h.ed->img_Shape->removeEventFilter(&counter);
}
