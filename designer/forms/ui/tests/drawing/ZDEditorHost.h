// A table drawing editor on a drawing of a given size, driven by its mouse
// handlers as the drawing box calls them; freed at the end of the test.
#pragma once

#include "controls/ZDElements.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdDrawBox.h"
#include "designer/forms/ui/ZDEditor.h"
#include "platform/ui/ExtCtrls.h"

#include <gtest/gtest.h>
#include <QPoint>

struct ZDEditorHost {
  TZDEditor* ed;
  explicit ZDEditorHost(int width = 200, int height = 160) {
    RegisterZfdControls();
    ed = Create<TZDEditor>(nullptr);
    ed->img_Shape->SetBounds(1, 1, width, height);
  }
  ~ZDEditorHost() { ed->Free(); }
  ZDEditorHost(const ZDEditorHost&) = delete;
  ZDEditorHost& operator=(const ZDEditorHost&) = delete;

  TZDElements* els() const { return ed->Elements(); }
  void tool(TSpeedButton* b) {
    b->Click();
    ASSERT_TRUE(b->Down());
  }
  void down(QPoint p, TShiftState shift = 0) { ed->img_ShapeMouseDown(ed->img_Shape, mbLeft, shift, p.x(), p.y()); }
  void move(QPoint p) { ed->img_ShapeMouseMove(ed->img_Shape, 0, p.x(), p.y()); }
  void up(QPoint p) { ed->img_ShapeMouseUp(ed->img_Shape, mbLeft, 0, p.x(), p.y()); }
  // Hover at the start, press, a move half way, a move to the end, release.
  void drag(QPoint from, QPoint to, TShiftState shift = 0) {
    move(from);
    down(from, shift);
    move((from + to) / 2);
    move(to);
    up(to);
  }
  // Hovers over `at` with the select tool so that the element there is hot,
  // then presses it.
  void pick(QPoint at, TShiftState shift = 0) {
    move(at);
    down(at, shift);
    up(at);
  }
  TBaseZDElement* add(TZDShape shape, int l, int t, int r, int b) {
    auto* e = static_cast<TBaseZDElement*>(els()->Add());
    e->Shape = shape;
    e->Left = l, e->Top = t, e->Right = r, e->Bottom = b;
    return e;
  }
};
