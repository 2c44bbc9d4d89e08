// Laying out the children of a frame that scrolls them (AutoScroll on,
// shown): 200, 800 and 3,200 controls placed one after another in rows of
// ten reaching below the client area, then all moved down once. Each child's
// bounds change updates the frame's bars; the figure is the time per change
// (the median of five runs), which should not grow with the children.
#include "platform/testkit/BenchFigures.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 5;

struct TFigures {
  double Place = 0, Move = 0;  // microseconds per bounds change
  bool Bar = false;
};

TFigures layOut(int n) {
  auto* frame = Create<TFrame>(nullptr);
  frame->SetBiDiMode(bdLeftToRight);
  frame->SetBounds(0, 0, 400, 300);
  frame->show();
  std::vector<TControl*> children;
  children.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    auto* c = Create<TBevel>(frame);
    c->SetParent(frame);
    children.push_back(c);
  }
  auto timed = [&](int dy) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) children[size_t(i)]->SetBounds(i % 10 * 40, i / 10 * 30 + dy, 36, 26);
    return MsSince(start) * 1000 / n;
  };
  TFigures f;
  f.Place = timed(0);
  f.Move = timed(5);
  f.Bar = frame->VertScrollShown();
  frame->Free();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  for (int n : {200, 800, 3200}) {
    std::vector<double> place, move;
    bool bar = true;
    for (int r = 0; r < kRuns; ++r) {
      const TFigures f = layOut(n);
      place.push_back(f.Place);
      move.push_back(f.Move);
      bar = bar && f.Bar;
    }
    std::printf("%5d children: placing %.2f us per child, moving %.2f us per child%s\n", n, Median(place), Median(move),
                bar ? "" : " (no vertical bar: the layout did not reach below)");
  }
  return 0;
}
