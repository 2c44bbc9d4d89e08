// Pictures of a right-to-left design form: the grid dots, the grab handles
// of one selected control and the corner marks of several (written to
// VIVUR_SCREENSHOT_DIR to be looked at, and checked pixel by pixel).
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdLabel.h"
#include "designer/forms/ui/tests/DesignerHost.h"
#include "platform/testkit/ShotPath.h"
#include "platform/ui/Screenshot.h"

#include <QDir>

namespace {

// The control's top left corner in the design form's picture.
QPoint cornerOf(TControl* c, TRAFDForm* form) { return c->Widget()->mapTo(form, QPoint()); }

}  // namespace

TEST(DesignerScreens, GridHandlesAndCornerMarksOfARightToLeftForm) {
  DesignerHost h(bdRightToLeft);
  h.form()->SetClientWidth(480);
  h.form()->SetClientHeight(240);
  auto* title = h.Add<TZfdLabel>("lbl_Title", QRect(320, 16, 120, 20));
  title->SetCaption(QStringLiteral("عنوان سند"));
  auto* edit = h.Add<TZfdDBEdit>("edt_Name", QRect(200, 56, 160, 22));
  auto* pnl = h.Add<TZfdPanel>("pnl_Box", QRect(40, 104, 240, 96));
  auto* inner = h.Add<TZfdLabel>("lbl_Inner", QRect(120, 16, 80, 20), pnl);
  inner->SetCaption(QStringLiteral("شرح"));

  h.d->SelectOnly(edit);
  const QImage one = GrabControl(h.form());
  SaveScreenshot(h.form(), shotPath(QStringLiteral("DesignFormHandles")));
  const QColor black(Qt::black);
  const QPoint e = cornerOf(edit, h.form());
  // The handles stand on the corners and the middles of the edges.
  for (const QPoint& p : {QPoint(e.x() - 2, e.y() - 2), QPoint(e.x() + 160 - 3, e.y() + 22 - 3),
                          QPoint(e.x() + 80 - 2, e.y() - 2)})
    EXPECT_EQ(one.pixelColor(p + QPoint(2, 2)), black) << p.x() << "," << p.y();
  // A grid dot, counted from the right edge, where nothing stands.
  EXPECT_EQ(one.pixelColor(479, 224), ColorToQColor(clWindowText));
  EXPECT_EQ(one.pixelColor(471, 224), ColorToQColor(clWindowText));
  EXPECT_NE(one.pixelColor(475, 224), ColorToQColor(clWindowText));

  h.d->SelectOnly(title);
  h.d->SelectItem(edit, true);
  h.d->SelectItem(pnl, true);
  QApplication::processEvents();
  const QImage several = GrabControl(h.form());
  SaveScreenshot(h.form(), shotPath(QStringLiteral("DesignFormMarks")));
  const QColor gray = ColorToQColor(clGray);
  for (TControl* c : std::initializer_list<TControl*>{title, edit, pnl}) {
    const QPoint o = cornerOf(c, h.form());
    for (const QPoint& corner : {QPoint(0, 0), QPoint(c->Width() - 5, 0), QPoint(0, c->Height() - 5),
                                 QPoint(c->Width() - 5, c->Height() - 5)})
      EXPECT_EQ(several.pixelColor(o + corner + QPoint(2, 2)), gray) << c->Name().toStdString();
    EXPECT_NE(several.pixelColor(o + QPoint(c->Width() / 2, 0)), gray) << "marks only at the corners";
  }
  for (TGrabHandle* g : h.d->GrabHandles) EXPECT_FALSE(g->isVisible()) << "no handles for several";

  // Painting a marked control again keeps its marks.
  pnl->Repaint();
  QApplication::processEvents();
  const QPoint o = cornerOf(pnl, h.form());
  EXPECT_EQ(GrabControl(h.form()).pixelColor(o + QPoint(2, 2)), gray);
  // Erasing them (one selected again) leaves the controls as they were.
  h.d->SelectOnly(inner);
  QApplication::processEvents();
  EXPECT_NE(GrabControl(h.form()).pixelColor(o + QPoint(2, 2)), gray);
}
