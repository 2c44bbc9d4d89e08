// A designed part of 1,000 controls loaded into the screen-part designer
// and saved back, against the same text read into a bare TZfdFrame and
// written back with the plain reader and writer, in one run. Goal: the
// designer within 1.5 times the bare pair (moving the controls between the
// frame and the design form and keeping tab orders must not cost more than
// reading and writing them).
#include "controls/ZfdContainers.h"
#include "controls/ZfdTypes.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/FormDesigners.h"
#include "ui/framework/BaseCDSFrame.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Panels of labels and edits, ten controls to a panel.
QString partText(int controls) {
  QString t = QStringLiteral("object ZfdFrame: TZfdFrame\n  Width = 1200\n  Height = 4000\n");
  const int panels = controls / 10;
  int tab = 0;
  for (int p = 0; p < panels; ++p) {
    t += QStringLiteral("  object pnl_%1: TZfdPanel\n    Left = 8\n    Top = %2\n    Width = 1100\n    Height = 36\n"
                        "    TabOrder = %3\n")
             .arg(p)
             .arg(8 + p * 40)
             .arg(p);
    for (int i = 0; i < 9; ++i) {
      if (i % 2 == 0)
        t += QStringLiteral("    object lbl_%1_%2: TZfdLabel\n      Left = %3\n      Top = 8\n      Width = 60\n"
                            "      Height = 13\n      Caption = 'برچسب %2'\n    end\n")
                 .arg(p)
                 .arg(i)
                 .arg(8 + i * 120);
      else
        t += QStringLiteral("    object edt_%1_%2: TZfdDBEdit\n      Left = %3\n      Top = 6\n      Width = 100\n"
                            "      Height = 21\n      TabOrder = %4\n    end\n")
                 .arg(p)
                 .arg(i)
                 .arg(8 + i * 120)
                 .arg(tab++ % 5);
    }
    t += QStringLiteral("  end\n");
  }
  return t + QStringLiteral("end\n");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterDesignableClasses();
  const QString text = partText(1000);
  TFont host;
  double bare = 1e9, designed = 1e9, loadPart = 0;
  QString bareOut, designedOut;
  // The best of three runs of each, interleaved.
  for (int run = 0; run < 3; ++run) {
    auto t0 = Clock::now();
    {
      std::unique_ptr<TZfdFrame> frame(Create<TZfdFrame>(nullptr));
      frame->SetDesigning(true);
      ReadFormDefText(text, frame.get(), {});
      bareOut = ComponentToDfmText(frame.get(), nullptr);
    }
    auto t1 = Clock::now();
    bare = std::min(bare, ms(t0, t1));
    auto* d = NewDesigner<TZfdDesigner>(3, nullptr, nullptr, bdRightToLeft, clBtnFace, &host, true);
    auto t2 = Clock::now();
    d->SetDfmText(text);
    auto tm = Clock::now();
    designedOut = d->GetDfmText();
    auto t3 = Clock::now();
    loadPart = ms(t2, tm);
    designed = std::min(designed, ms(t2, t3));
    d->Form->Free();
  }
  const double ratio = designed / bare;
  std::printf("part of 1000 controls: designer load and save %.1f ms, bare reader and writer %.1f ms: %.2fx "
              "(goal: within 1.5x)%s\n",
              designed, bare, ratio, ratio <= 1.5 ? "" : " MISSED");
  std::printf("of the designer's: loading %.1f ms\n", loadPart);
  if (designedOut.isEmpty() || bareOut.isEmpty()) std::printf("a text came out empty\n");
  return 0;
}
