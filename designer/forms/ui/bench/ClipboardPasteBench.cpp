// Pasting 500 controls from the clipboard into a design form, against
// reading the same DFM text into a bare TZfdFrame with the stored
// definitions' reader, in one run. Goal: the paste within 2 times the read
// (parsing the clipboard, renaming and selecting must not cost more than the
// read itself).
#include "controls/ZfdContainers.h"
#include "controls/ZfdTypes.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/FormDesigners.h"
#include "ui/framework/BaseCDSFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Labels and edits, one object after another as a copy writes them.
QString objects(int controls) {
  QString t;
  for (int i = 0; i < controls; ++i) {
    if (i % 2 == 0)
      t += QStringLiteral("object lbl_%1: TZfdLabel\n  Left = %2\n  Top = %3\n  Width = 60\n  Height = 13\n"
                          "  Caption = 'برچسب %1'\nend\n")
               .arg(i)
               .arg(8 + (i % 10) * 100)
               .arg(8 + (i / 10) * 24);
    else
      t += QStringLiteral("object edt_%1: TZfdDBEdit\n  Left = %2\n  Top = %3\n  Width = 90\n  Height = 21\n"
                          "  TabOrder = %1\nend\n")
               .arg(i)
               .arg(8 + (i % 10) * 100)
               .arg(8 + (i / 10) * 24);
  }
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterDesignableClasses();
  const int count = 500;
  const QString pasted = objects(count);
  // The same objects as the children of a frame.
  QString framed = QStringLiteral("object ZfdFrame: TZfdFrame\n  Width = 1200\n  Height = 1400\n");
  for (const QString& line : pasted.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    framed += QStringLiteral("  ") + line + QLatin1Char('\n');
  framed += QStringLiteral("end\n");
  TFont host;
  double bare = 1e9, paste = 1e9;
  int made = 0;
  for (int run = 0; run < 3; ++run) {
    auto t0 = Clock::now();
    {
      std::unique_ptr<TZfdFrame> frame(Create<TZfdFrame>(nullptr));
      frame->SetDesigning(true);
      ReadFormDefText(framed, frame.get(), {});
    }
    auto t1 = Clock::now();
    bare = std::min(bare, ms(t0, t1));
    auto* d = NewDesigner<TZfdDesigner>(3, nullptr, nullptr, bdRightToLeft, clBtnFace, &host, true);
    d->Form->SetClientWidth(1200);
    d->Form->SetClientHeight(1400);
    auto* data = new QMimeData;
    data->setData(DesignerClipboardFormat(), pasted.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
    auto t2 = Clock::now();
    d->PasteFromClipboard();
    auto t3 = Clock::now();
    made = d->SelectionCount();
    paste = std::min(paste, ms(t2, t3));
    d->Form->Free();
  }
  const double ratio = paste / bare;
  std::printf("%d controls: paste from the clipboard %.1f ms, filtered read into a frame %.1f ms: %.2fx "
              "(goal: within 2x)%s\n",
              count, paste, bare, ratio, ratio <= 2.0 ? "" : " MISSED");
  if (made != count) std::printf("the paste selected %d controls, not %d\n", made, count);
  return 0;
}
