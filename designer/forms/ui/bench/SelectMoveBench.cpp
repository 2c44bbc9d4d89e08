// Rubber-band selecting every control of a designed part and moving them
// all one grid step with the mouse, for a part of 100 and of 1,000 controls
// in the same run. Goal: the 1,000-control part within 12 times the
// 100-control one (linear in the controls: no repaint of the whole form per
// control).
//
// Printed per part: the whole (the mouse's events and the painting they
// cause), the designer's own share (the events without the painting), and,
// for comparison, the same labels moved and painted by plain code without a
// designer, which shows what the widget toolkit itself costs.
//
// The captions are the labels' numbers, so the large part's are a character
// longer (four from 100 on) and overflow their 24-pixel labels; Qt clips
// such text through spans it sets up over every row of the window, a cost
// that grows with the window's height. For comparison the large part is
// also measured with the small part's captions repeated (the goal's figure
// stays the one with the numbers).
#include "controls/ZfdLabel.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/Designer.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

void sendAt(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// A press, four moves and a release, all to the press's widget.
void drag(QWidget* w, QPoint from, QPoint to) {
  const QPoint origin = w->mapToGlobal(QPoint());
  sendAt(w, QEvent::MouseButtonPress, origin + from, Qt::LeftButton, Qt::LeftButton);
  for (int i = 1; i <= 4; ++i)
    sendAt(w, QEvent::MouseMove, origin + from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton);
  sendAt(w, QEvent::MouseButtonRelease, origin + to, Qt::LeftButton, Qt::NoButton);
}

struct Run {
  double wholeMs = 0;     // events and painting
  double designerMs = 0;  // events only
  double bandMs = 0;      // the rubber band's events only
  double bandPaintMs = 0; // painting the selection's marks after the band
  double movePaintMs = 0; // painting after the move
  double plainMs = 0;     // the same move by plain code, painted
  int selected = 0;
  bool moved = false;
};

// `repeatCaptions`: the captions of a part of 100 over again.
Run measure(int count, bool repeatCaptions = false) {
  constexpr int columns = 40, cellW = 32, cellH = 24;
  auto* d = NewDesigner<TBaseDesigner>(nullptr, nullptr, 0, TDesignHostLook{bdRightToLeft, clBtnFace, nullptr, true});
  TRAFDForm* form = d->Form;
  const int rows = (count + columns - 1) / columns;
  form->SetClientWidth(columns * cellW + 40);
  form->SetClientHeight(rows * cellH + 40);
  std::vector<TZfdLabel*> labels;
  for (int i = 0; i < count; ++i) {
    auto* l = Create<TZfdLabel>(form);
    l->SetName(QStringLiteral("lbl%1").arg(i));
    l->SetParent(form);
    l->SetBounds(16 + (i % columns) * cellW, 16 + (i / columns) * cellH, 24, 16);
    l->SetCaption(QStringLiteral("م%1").arg(repeatCaptions ? i % 100 : i));
    labels.push_back(l);
  }
  QApplication::processEvents();

  Run r;
  const auto t0 = Clock::now();
  drag(form, QPoint(4, 4), QPoint(form->ClientWidth() - 4, form->ClientHeight() - 4));
  const auto t1 = Clock::now();
  QApplication::processEvents();
  const auto t2 = Clock::now();
  r.selected = d->SelectionCount();
  TZfdLabel* first = labels.front();
  const int left = first->Left();
  drag(first->Widget(), QPoint(4, 4), QPoint(4 + 8, 4));
  const auto t3 = Clock::now();
  QApplication::processEvents();
  const auto t4 = Clock::now();
  r.moved = first->Left() == left + 8 && labels.back()->Left() == 16 + ((count - 1) % columns) * cellW + 8;
  r.wholeMs = ms(t0, t4);
  r.designerMs = ms(t0, t1) + ms(t2, t3);
  r.bandMs = ms(t0, t1);
  r.bandPaintMs = ms(t1, t2);
  r.movePaintMs = ms(t3, t4);

  // The toolkit alone: the same labels moved one step and painted.
  d->ClearSelection();
  QApplication::processEvents();
  const auto p0 = Clock::now();
  for (TZfdLabel* l : labels) l->SetBounds(l->Left() + 8, l->Top(), l->Width(), l->Height());
  QApplication::processEvents();
  r.plainMs = ms(p0, Clock::now());
  form->Free();
  return r;
}

// The best of a few rounds (the machine is shared).
Run best(int count, int rounds, bool repeatCaptions = false) {
  Run b;
  for (int i = 0; i < rounds; ++i) {
    const Run r = measure(count, repeatCaptions);
    if (i == 0) {
      b = r;
      continue;
    }
    b.wholeMs = std::min(b.wholeMs, r.wholeMs);
    b.designerMs = std::min(b.designerMs, r.designerMs);
    b.bandMs = std::min(b.bandMs, r.bandMs);
    b.bandPaintMs = std::min(b.bandPaintMs, r.bandPaintMs);
    b.movePaintMs = std::min(b.movePaintMs, r.movePaintMs);
    b.plainMs = std::min(b.plainMs, r.plainMs);
    b.selected = std::min(b.selected, r.selected);
    b.moved = b.moved && r.moved;
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterDesignableClasses();
  measure(100);  // warm up fonts and styles
  // The small part takes a millisecond or two, so it takes many rounds for
  // its best to be free of the machine's other work.
  const Run small = best(100, 31);
  const Run large = best(1000, 11);
  const Run repeated = best(1000, 11, true);
  for (const auto& [n, r] : {std::pair{100, small}, std::pair{1000, large}})
    std::printf("part of %4d: select and move %7.2f ms (the designer's events %6.2f ms, of them the band's %5.2f ms); "
                "painting after the band %6.2f ms, after the move %6.2f ms; plain move %7.2f ms; %d selected, moved: %s\n",
                n, r.wholeMs, r.designerMs, r.bandMs, r.bandPaintMs, r.movePaintMs, r.plainMs, r.selected,
                r.moved ? "yes" : "no");
  const auto ratio = [](double a, double b) { return a / std::max(0.001, b); };
  const double whole = ratio(large.wholeMs, small.wholeMs);
  std::printf("1000 against 100: %.1fx with painting (goal: within 12x)%s; the designer's events %.1fx, "
              "the band's %.1fx; plain code %.1fx\n",
              whole, whole <= 12 ? "" : " GOAL MISSED", ratio(large.designerMs, small.designerMs),
              ratio(large.bandMs, small.bandMs), ratio(large.plainMs, small.plainMs));
  std::printf(
      "part of 1000 with the captions of 100 repeated: select and move %7.2f ms (painting after the band "
      "%6.2f ms, after the move %6.2f ms), %.1fx the part of 100\n",
      repeated.wholeMs, repeated.bandPaintMs, repeated.movePaintMs, ratio(repeated.wholeMs, small.wholeMs));
  const bool ok = small.selected == 100 && large.selected == 1000 && repeated.selected == 1000 && small.moved &&
                  large.moved && repeated.moved;
  if (!ok) std::printf("the drag did not select or move every control\n");
  return ok ? 0 : 1;
}
