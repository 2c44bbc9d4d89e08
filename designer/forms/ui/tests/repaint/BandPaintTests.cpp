// The rubber band on the window as the window system shows it (what the
// window's buffer holds, not a fresh picture): a band that shrinks takes
// its old edges with it, and a finished band leaves the form as it was.
#include "controls/ZfdLabel.h"
#include "designer/forms/ui/tests/DesignerHost.h"

#include <QScreen>

namespace {

QImage Shown(QWidget* window) {
  QApplication::processEvents();
  return QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
}

}  // namespace

TEST(DesignerBandPaint, AShrinkingBandTakesItsOldEdgesWithIt) {
  DesignerHost h(bdRightToLeft);
  h.form()->SetClientWidth(480);
  h.form()->SetClientHeight(240);
  // Inside the large band only.
  h.Add<TZfdLabel>("lbl_Inside", QRect(300, 150, 80, 20))->SetCaption(QStringLiteral("شرح"));
  QWidget* w = h.form()->Widget();
  const QImage before = Shown(w);
  ASSERT_FALSE(before.isNull());

  const QPoint origin = w->mapToGlobal(QPoint());
  const QPoint start = h.form()->ClientOffset() + QPoint(20, 20);
  DesignerHost::SendAt(w, QEvent::MouseButtonPress, origin + start, Qt::LeftButton, Qt::LeftButton);
  DesignerHost::SendAt(w, QEvent::MouseMove, origin + start + QPoint(420, 200), Qt::NoButton, Qt::LeftButton);
  const QImage large = Shown(w);
  DesignerHost::SendAt(w, QEvent::MouseMove, origin + start + QPoint(60, 40), Qt::NoButton, Qt::LeftButton);
  const QImage small = Shown(w);

  const auto differs = [&](const QImage& img, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (img.pixel(x, y) != before.pixel(x, y))
          ++n;
    return n;
  };
  const QRect largeBottom(start.x(), start.y() + 199, 420, 1), smallBottom(start.x(), start.y() + 39, 60, 1);
  EXPECT_GT(differs(large, largeBottom), 0) << "the large band's edge is shown";
  EXPECT_EQ(differs(small, largeBottom), 0) << "and gone once the band shrinks";
  EXPECT_GT(differs(small, smallBottom), 0) << "the small band's edge is shown";
  EXPECT_EQ(differs(small, QRect(start.x() + 61, start.y() + 41, 350, 150)), 0) << "the rest is the form";

  // The band ends over nothing: the form shows as it did before it.
  DesignerHost::SendAt(w, QEvent::MouseButtonRelease, origin + start + QPoint(60, 40), Qt::LeftButton,
                       Qt::NoButton);
  EXPECT_TRUE(h.Selected().empty());
  EXPECT_EQ(differs(Shown(w), before.rect()), 0);
}
