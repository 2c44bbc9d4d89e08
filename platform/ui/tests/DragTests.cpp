// Dragging between controls: the start after the drag distance, the
// targets asked on the way, the drop on the one that accepts, the end told
// to the source; and a drag let go where nothing accepts.
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

struct DragForm {
  TForm* form = Create<TForm>(nullptr);
  TPanel* source = Create<TPanel>(form);
  TPanel* target = Create<TPanel>(form);
  TPanel* refusing = Create<TPanel>(form);
  QStringList log;
  DragForm() {
    form->SetBounds(0, 0, 400, 200);
    for (auto [p, left] : {std::pair{source, 10}, {target, 150}, {refusing, 290}}) {
      p->SetParent(form);
      p->SetBounds(left, 10, 100, 100);
    }
    source->SetDragMode(dmAutomatic);
    target->OnDragOver = [this](TObject*, TObject* src, int, int, TDragState st, bool& accept) {
      log << QStringLiteral("over%1").arg(int(st));
      accept = src == source;
    };
    target->OnDragDrop = [this](TObject*, TObject* src, int x, int y) {
      log << QStringLiteral("drop %1,%2").arg(x).arg(y);
    };
    refusing->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = false; };
    refusing->OnDragDrop = [this](TObject*, TObject*, int, int) { log << "wrong drop"; };
    source->OnEndDrag = [this](TObject*, TObject* t, int, int) { log << (t == target ? "end on target" : "end nowhere"); };
    form->Show();
    ProcessMessages();
  }
  ~DragForm() { form->Free(); }
  void Mouse(QEvent::Type type, TControl* over, QPoint local, Qt::MouseButtons held) {
    const QPoint global = over->Widget()->mapToGlobal(local);
    const QPoint inSource = source->Widget()->mapFromGlobal(global);
    QMouseEvent e(type, QPointF(inSource), QPointF(global), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(source->Widget(), &e);
  }
};

}  // namespace

TEST(Drag, StartsAfterTheDistanceAndDropsOnTheTargetThatAccepts) {
  DragForm f;
  f.Mouse(QEvent::MouseButtonPress, f.source, {20, 20}, Qt::LeftButton);
  f.Mouse(QEvent::MouseMove, f.source, {21, 21}, Qt::LeftButton);
  EXPECT_FALSE(f.source->Dragging());  // not yet the system's distance
  f.Mouse(QEvent::MouseMove, f.target, {30, 40}, Qt::LeftButton);
  EXPECT_TRUE(f.source->Dragging());
  f.Mouse(QEvent::MouseMove, f.target, {31, 40}, Qt::LeftButton);
  f.Mouse(QEvent::MouseButtonRelease, f.target, {31, 40}, Qt::NoButton);
  EXPECT_FALSE(f.source->Dragging());
  EXPECT_EQ(f.log, QStringList({"over0", "over2", "over2", "drop 31,40", "end on target"}));
}

TEST(Drag, LetGoWhereNothingAcceptsDropsNothing) {
  DragForm f;
  f.source->BeginDrag(true);
  TControl::DragMoveTo(f.refusing->Widget()->mapToGlobal(QPoint(10, 10)));
  f.source->EndDrag(true);
  EXPECT_EQ(f.log, QStringList({"end nowhere"}));
  // A drag object made by the source is what the target sees.
  TObject* seen = nullptr;
  f.target->OnDragOver = [&](TObject*, TObject* src, int, int, TDragState, bool& accept) {
    seen = src;
    accept = true;
  };
  TDragObject* made = nullptr;
  f.source->OnStartDrag = [&](TObject*, TDragObject*& obj) { obj = made = new TDragObject(f.source); };
  f.source->BeginDrag(true);
  TControl::DragMoveTo(f.target->Widget()->mapToGlobal(QPoint(10, 10)));
  EXPECT_EQ(seen, made);
  f.source->EndDrag(false);
  EXPECT_EQ(f.log.last(), "end nowhere");
}

namespace {

// Counts its frees; a maker's object is kept (and freed) by the test.
struct CountedDragObject : TDragObject {
  CountedDragObject(TControl* source, TOwner owner, int& frees) : TDragObject(source, owner), count(frees) {}
  ~CountedDragObject() override { ++count; }
  int& count;
};

}  // namespace

TEST(Drag, TheOwnerAHandedOutObjectNamesFreesIt) {
  for (TDragObject::TOwner owner : {TDragObject::doDrag, TDragObject::doMaker}) {
    DragForm f;
    int frees = 0;
    auto* obj = new CountedDragObject(f.source, owner, frees);
    TObject* seen = nullptr;
    f.target->OnDragOver = [&](TObject*, TObject* src, int, int, TDragState, bool& accept) {
      seen = src;
      accept = true;
    };
    f.source->OnStartDrag = [&](TObject*, TDragObject*& handed) { handed = obj; };
    for (int drag = 0; drag < 2; ++drag) {  // handed out again: still alive
      seen = nullptr;
      f.source->BeginDrag(true);
      TControl::DragMoveTo(f.target->Widget()->mapToGlobal(QPoint(10, 10)));
      EXPECT_EQ(seen, obj);
      f.source->EndDrag(true);
      if (owner == TDragObject::doDrag)
        break;
    }
    EXPECT_EQ(frees, owner == TDragObject::doDrag ? 1 : 0) << owner;
    if (owner == TDragObject::doMaker)
      delete obj;
  }
}

// A maker's object that goes during a drag (its screen closed meanwhile):
// the drag ends without a drop and no target is shown the freed object; one
// freed by the drop it was let go with is not touched after it.
TEST(Drag, AnObjectFreedDuringTheDragIsNeverShownAgain) {
  DragForm f;
  int frees = 0;
  auto* obj = new CountedDragObject(f.source, TDragObject::doMaker, frees);
  QList<TObject*> seen;
  f.target->OnDragOver = [&](TObject*, TObject* src, int, int, TDragState, bool& accept) {
    seen << src;
    accept = true;
  };
  f.target->OnDragDrop = [&](TObject*, TObject* src, int, int) { seen << src; };
  f.source->OnStartDrag = [&](TObject*, TDragObject*& handed) { handed = obj; };
  f.source->BeginDrag(true);
  TControl::DragMoveTo(f.target->Widget()->mapToGlobal(QPoint(10, 10)));
  const TObject* freed = obj;
  delete obj;
  EXPECT_EQ(frees, 1);
  EXPECT_FALSE(f.source->Dragging());
  TControl::DragMoveTo(f.target->Widget()->mapToGlobal(QPoint(12, 12)));
  f.source->EndDrag(true);
  EXPECT_EQ(seen, QList<TObject*>{const_cast<TObject*>(freed)}) << "only the first move saw it";

  // Freed by the drop handler: the end is told, nothing touches the object.
  seen.clear();
  obj = new CountedDragObject(f.source, TDragObject::doMaker, frees);
  f.target->OnDragDrop = [&](TObject*, TObject* src, int, int) {
    seen << src;
    delete obj;
    obj = nullptr;
  };
  f.log.clear();
  f.source->BeginDrag(true);
  TControl::DragMoveTo(f.target->Widget()->mapToGlobal(QPoint(10, 10)));
  f.source->EndDrag(true);
  EXPECT_EQ(frees, 2);
  EXPECT_EQ(f.log.last(), "end on target");
}
