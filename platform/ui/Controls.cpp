/*
 * Implements the base controls of the UI on Qt widgets: a control keeps its bounds, font, colours,
 * text and flags in its own fields and copies them to its widget through the Apply methods, most
 * of which do nothing until InitWidget has run. Setters store a value, apply it, and then let the
 * parent lay out its children again; AlignControls gives the children their places through
 * SetBounds, whose resize leads on to the layout one level down. Font, colour, direction and hint
 * settings flow from parent to child on insertion and on later changes. Layout asked for during
 * loading waits for Loaded. The Widget methods turn Qt mouse, key and focus events into handler
 * calls, and one drag state is shared by the whole program.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/ControlTree.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Menus.h"

#include <QApplication>
#include <QCursor>
#include <QHash>
#include <QPointer>
#include <atomic>
#include <mutex>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Multiplies in double, so the product can't overflow an int, and rounds halves away from zero: 5
// * 3 / 2 gives 8 and -5 * 3 / 2 gives -8. A zero divisor gives -1.
int MulDiv(int a, int b, int c) { return c == 0 ? -1 : int(std::llround(double(a) * b / c)); }

// A new control copies this mode in its constructor, and a control without a parent falls back to
// it in ParentBiDiModeChanged.
TBiDiMode g_appBiDiMode = bdRightToLeft;

const TEnumInfo kDragMode{QStringLiteral("TDragMode"), {"dmManual", "dmAutomatic"}};

// The one drag in progress in the program. Whether it frees its object is
// decided when the object is handed out, never asked of the object later:
// a maker's object may be gone by then.
struct DragState {
  // Null means no drag at all. A source with started still false is a pressed button that has not
  // yet moved far enough.
  TControl* source = nullptr;
  bool started = false;
  QPoint start, pos;
  int threshold = 0;
  TDragObject* object = nullptr;
  bool ownsObject = false;
  // The control last told of the drag; DragMoveTo compares against it to choose between enter,
  // move and leave.
  TControl* target = nullptr;
  // The target's latest answer. EndDrag drops only when this is true.
  bool accepted = false;
};
DragState g_drag;
// The drag whose end is being told (its drop and OnEndDrag run).
DragState* g_ending = nullptr;

// Frees the drag's object when the drag owns it; the state forgets it.
void ReleaseDragObject(DragState& d) {
  // The pointer is cleared before the delete, because the object's destructor looks for itself in
  // the drag states and would otherwise try to end the drag again.
  TDragObject* o = std::exchange(d.object, nullptr);
  if (o && std::exchange(d.ownsObject, false))
    delete o;
}

// Ends the drag in progress without telling anyone.
void DropDragState() {
  // The shared state is emptied first, so whatever the object's destructor runs finds no drag in
  // progress.
  DragState d = std::exchange(g_drag, DragState{});
  ReleaseDragObject(d);
}

const TEnumInfo kAlign{QStringLiteral("TAlign"),
                       {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"}};
const TEnumInfo kAnchors{QStringLiteral("TAnchorKind"), {"akLeft", "akTop", "akRight", "akBottom"}};
const TEnumInfo kBiDi{QStringLiteral("TBiDiMode"),
                      {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"}};
const TEnumInfo kAlignment{QStringLiteral("TAlignment"), {"taLeftJustify", "taRightJustify", "taCenter"}};

struct CursorName {
  int value;
  const char* name;
};
// CursorIdents searches this table both ways. A number with no entry, such as -5, has no name and
// makes that lookup return false.
const CursorName kCursors[] = {
    {0, "crDefault"},    {-1, "crNone"},       {-2, "crArrow"},     {-3, "crCross"},      {-4, "crIBeam"},
    {-6, "crSizeNESW"},  {-7, "crSizeNS"},     {-8, "crSizeNWSE"},  {-9, "crSizeWE"},     {-10, "crUpArrow"},
    {-11, "crHourGlass"}, {-12, "crDrag"},     {-13, "crNoDrop"},   {-14, "crHSplit"},    {-15, "crVSplit"},
    {-16, "crMultiDrag"}, {-17, "crSQLWait"},  {-18, "crNo"},       {-19, "crAppStart"},  {-20, "crHelp"},
    {-21, "crHandPoint"}, {-22, "crSizeAll"},
};

// Some numbers share a shape, as -11 and -17 both give the wait cursor, and an unknown number
// gives the arrow. SetCursor handles crDefault before it gets here.
Qt::CursorShape CursorShape(int c) {
  switch (c) {
    case -2: return Qt::ArrowCursor;
    case -3: return Qt::CrossCursor;
    case -4: return Qt::IBeamCursor;
    case -6: return Qt::SizeBDiagCursor;
    case -7: return Qt::SizeVerCursor;
    case -8: return Qt::SizeFDiagCursor;
    case -9: return Qt::SizeHorCursor;
    case -10: return Qt::UpArrowCursor;
    case -11:
    case -17: return Qt::WaitCursor;
    case -12:
    case -16: return Qt::DragMoveCursor;
    case -13:
    case -18: return Qt::ForbiddenCursor;
    case -14: return Qt::SplitHCursor;
    case -15: return Qt::SplitVCursor;
    case -19: return Qt::BusyCursor;
    case -20: return Qt::WhatsThisCursor;
    case -21: return Qt::PointingHandCursor;
    case -22: return Qt::SizeAllCursor;
    case -1: return Qt::BlankCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

const TEnumInfo& AlignInfo() { return kAlign; }
const TEnumInfo& DragModeInfo() { return kDragMode; }
const TEnumInfo& AnchorInfo() { return kAnchors; }
const TEnumInfo& BiDiModeInfo() { return kBiDi; }
const TEnumInfo& AlignmentInfo() { return kAlignment; }

// The first function turns a number into its name and the second a name into its number, without
// regard to case. Both leave the output untouched when they return false.
const TIdentMap& CursorIdents() {
  static const TIdentMap m{[](qint64 v, QString& s) {
                             for (const CursorName& c : kCursors)
                               if (c.value == v) {
                                 s = QString::fromLatin1(c.name);
                                 return true;
                               }
                             return false;
                           },
                           [](const QString& s, qint64& v) {
                             for (const CursorName& c : kCursors)
                               if (s.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
                                 v = c.value;
                                 return true;
                               }
                             return false;
                           }};
  return m;
}

unsigned RegisterWindowMessage(const QString& name) {
  // The table is shared by all callers in the process, so the lookup and the insertion happen
  // under one lock; two threads asking for the same new name get the same number.
  static std::mutex lock;
  static QHash<QString, unsigned> ids;
  std::lock_guard<std::mutex> g(lock);
  const QString key = name.toUpper();  // names compare without regard to case
  auto it = ids.find(key);
  if (it != ids.end()) return *it;
  // Entries are never removed, so the table's size is always a number not yet handed out: the
  // first name gets 0xC000, the third 0xC002.
  const unsigned id = 0xC000u + unsigned(ids.size());
  ids.insert(key, id);
  return id;
}

void PostMessage(TControl* control, unsigned msg, qintptr wParam, qintptr lParam) {
  // Only a guarded pointer to the widget travels with the message. If the control is destroyed
  // before the event loop gets to it, the pointer reads null and the message is dropped.
  QPointer<QWidget> target(control->Widget());
  QMetaObject::invokeMethod(
      qApp,
      [target, msg, wParam, lParam] {
        // The cast leads from the widget back to the control it belongs to. A control already
        // being destroyed gets no message, and the result of Perform is lost, since the poster has
        // long moved on.
        if (auto* c = dynamic_cast<TControl*>(target.data()); c && !c->HasState(csDestroying))
          c->Perform(msg, wParam, lParam);
      },
      Qt::QueuedConnection);
}

TBiDiMode ApplicationBiDiMode() { return g_appBiDiMode; }
// Only bdRightToLeft and bdRightToLeftNoAlign mirror the layout; bdRightToLeftReadingOnly keeps it
// left to right. Existing controls are not told here, so they keep their mode until
// ParentBiDiModeChanged runs on them.
void SetApplicationBiDiMode(TBiDiMode mode) {
  g_appBiDiMode = mode;
  QApplication::setLayoutDirection(mode == bdRightToLeft || mode == bdRightToLeftNoAlign ? Qt::RightToLeft
                                                                                           : Qt::LeftToRight);
}

namespace {
std::atomic<int> g_beeps{0};
}

void Beep() {
  // Counted before the call, whether or not the system makes a sound.
  ++g_beeps;
  QApplication::beep();
}

int BeepCount() { return g_beeps; }

// Drops single ampersands and turns a doubled one into one: "Save && &Exit" becomes "Save & Exit".
// An ampersand at the very end is dropped too.
QString StripAccelChars(const QString& s) {
  QString out;
  for (int i = 0; i < s.size(); ++i) {
    if (s[i] == QLatin1Char('&')) {
      if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) out += s[++i];
      continue;
    }
    out += s[i];
  }
  return out;
}

// Returns 0 for a key with no virtual code here; the key handlers skip OnKeyDown and OnKeyUp for
// such a key. Digits and letters have the same codes on both sides, and Backtab becomes plain Tab,
// so its direction must come from the shift state.
quint16 QtKeyToVK(int k) {
  if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return quint16(k);
  // F1 is 112 and the rest follow in order, so F5 is 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return quint16(112 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // The "=" key and its shifted "+" are one virtual key.
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    default: return 0;
  }
}

TShiftState ShiftStateOf(const QEvent* e) {
  TShiftState s = 0;
  if (const auto* ie = dynamic_cast<const QInputEvent*>(e)) {
    const auto m = ie->modifiers();
    if (m & Qt::ShiftModifier) s |= 1u << ssShift;
    if (m & Qt::AltModifier) s |= 1u << ssAlt;
    if (m & Qt::ControlModifier) s |= 1u << ssCtrl;
  }
  if (const auto* me = dynamic_cast<const QMouseEvent*>(e)) {
    // On a release Qt no longer lists the released button in buttons(), so button() is added to
    // keep it in the state the handler sees.
    const auto b = me->buttons() | me->button();
    if (b & Qt::LeftButton) s |= 1u << ssLeft;
    if (b & Qt::RightButton) s |= 1u << ssRight;
    if (b & Qt::MiddleButton) s |= 1u << ssMiddle;
    if (e->type() == QEvent::MouseButtonDblClick) s |= 1u << ssDouble;
  }
  return s;
}

// ---- TSizeConstraints

VIVUR_DEFINE_CLASS(TSizeConstraints, TPersistent, nullptr, [](TClassBuilder<TSizeConstraints>& b) {
  b.Prop("MaxHeight", TPropKind::Integer, &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight).Def(0);
  b.Prop("MaxWidth", TPropKind::Integer, &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth).Def(0);
  b.Prop("MinHeight", TPropKind::Integer, &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight).Def(0);
  b.Prop("MinWidth", TPropKind::Integer, &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth).Def(0);
})

void TSizeConstraints::Assign(const TPersistent* source) {
  if (const auto* c = dynamic_cast<const TSizeConstraints*>(source)) {
    // The fields are copied directly rather than through the setters, so OnChange fires once for
    // the whole set and the control is not resized between limits.
    maxH_ = c->maxH_;
    maxW_ = c->maxW_;
    minH_ = c->minH_;
    minW_ = c->minW_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

// Zero means no limit, and negative values become zero. A maximum below the minimum pulls the
// minimum down with it: with a minimum of 50, setting 30 leaves both at 30.
void TSizeConstraints::SetMaxHeight(int v) {
  maxH_ = std::max(v, 0);
  if (maxH_ > 0 && maxH_ < minH_) minH_ = maxH_;
  Changed();
}
void TSizeConstraints::SetMaxWidth(int v) {
  maxW_ = std::max(v, 0);
  if (maxW_ > 0 && maxW_ < minW_) minW_ = maxW_;
  Changed();
}
// The latest value set wins: with a maximum of 30, a minimum of 50 raises the maximum to 50. A
// maximum of zero stays zero, as there is no limit to raise.
void TSizeConstraints::SetMinHeight(int v) {
  minH_ = std::max(v, 0);
  if (maxH_ > 0 && minH_ > maxH_) maxH_ = minH_;
  Changed();
}
void TSizeConstraints::SetMinWidth(int v) {
  minW_ = std::max(v, 0);
  if (maxW_ > 0 && minW_ > maxW_) maxW_ = minW_;
  Changed();
}

// Limits of zero are skipped. With a minimum width of 50 and a maximum of 80, a width of 20
// becomes 50, 100 becomes 80 and 60 stays.
void TSizeConstraints::Constrain(int& width, int& height) const {
  if (minW_ > 0 && width < minW_) width = minW_;
  if (maxW_ > 0 && width > maxW_) width = maxW_;
  if (minH_ > 0 && height < minH_) height = minH_;
  if (maxH_ > 0 && height > maxH_) height = maxH_;
}

void TSizeConstraints::Changed() {
  // Fires even when the value did not change; the control's SetBounds then returns early if its
  // size still fits.
  if (OnChange) OnChange();
}

// ---- TControl

VIVUR_DEFINE_CLASS(TControl, TComponent, nullptr, [](TClassBuilder<TControl>& b) {
  b.Prop("Left", TPropKind::Integer, &TControl::Left, &TControl::SetLeft);
  b.Prop("Top", TPropKind::Integer, &TControl::Top, &TControl::SetTop);
  b.Prop("Width", TPropKind::Integer, &TControl::Width, &TControl::SetWidth);
  b.Prop("Height", TPropKind::Integer, &TControl::Height, &TControl::SetHeight);
})

// ---- dragging

TDragObject::~TDragObject() {
  // Gone while a drag shows it: the drag ends here, with no drop, and no
  // one is shown the object again.
  if (g_drag.object == this) {
    // Takes back the drag cursor that DragMoveTo set on the source.
    if (g_drag.source && g_drag.started) g_drag.source->Widget()->unsetCursor();
    // Cleared before the state is dropped, or ReleaseDragObject would delete an object that is
    // already in its destructor.
    g_drag.object = nullptr;
    g_drag.ownsObject = false;
    DropDragState();
  }
  // EndDrag moves its state out of g_drag before it tells anyone, so an object destroyed during
  // the drop is found through g_ending. Clearing it keeps EndDrag from deleting it a second time.
  if (g_ending && g_ending->object == this) {
    g_ending->object = nullptr;
    g_ending->ownsObject = false;
  }
}

// Arms a drag from this control. With immediate it starts at once; otherwise DragMoveTo starts it
// when the mouse has gone the threshold, where a negative threshold means Qt's own drag distance.
void TControl::BeginDrag(bool immediate, int threshold) {
  if (g_drag.source) g_drag.source->EndDrag(false);
  // OnEndDrag of the earlier drag may have begun another one; that one is dropped here without a
  // word.
  DropDragState();
  g_drag.source = this;
  g_drag.start = QCursor::pos();
  g_drag.threshold = threshold < 0 ? QApplication::startDragDistance() : threshold;
  if (immediate) StartDragging();
}

bool TControl::Dragging() const { return g_drag.source == this && g_drag.started; }

void TControl::StartDragging() {
  // Set before the handler runs, so Dragging() is already true inside OnStartDrag.
  g_drag.started = true;
  // A drag object the handler hands out is what the targets see (freed with
  // the drag when its owner says so); without one they see the control.
  TDragObject* obj = nullptr;
  if (OnStartDrag) OnStartDrag(this, obj);
  if (g_drag.source != this) {
    // The handler ended the drag itself; an object made for it goes.
    if (obj && obj->Owner() == TDragObject::doDrag) delete obj;
    return;
  }
  g_drag.object = obj;
  // Ownership is noted now because the object may later be gone. Only one whose owner is doDrag is
  // freed along with the drag.
  g_drag.ownsObject = obj && obj->Owner() == TDragObject::doDrag;
}

namespace {
// The control whose widget is at the point, innermost first; the source of
// the drag is looked through only where nothing else is.
TControl* ControlAt(const QPoint& global) {
  // The widget under the mouse may be a plain Qt part of a control, so the walk goes up until a
  // widget is also a TControl.
  for (QWidget* w = QApplication::widgetAt(global); w; w = w->parentWidget())
    if (auto* c = dynamic_cast<TControl*>(w)) return c;
  return nullptr;
}
}  // namespace

// Works on the drag's source, whichever control it is called on. It starts the drag if need be,
// tells the old target that the mouse left, asks the new one whether it accepts, and shows the
// answer as the cursor.
void TControl::DragMoveTo(const QPoint& globalPos) {
  TControl* source = g_drag.source;
  if (!source) return;
  if (!g_drag.started) {
    // The distance is the horizontal plus the vertical way: 3 right and 2 down is 5, which starts
    // a drag with a threshold of 5.
    if ((globalPos - g_drag.start).manhattanLength() < g_drag.threshold) return;
    source->StartDragging();
  }
  g_drag.pos = globalPos;
  TObject* what = g_drag.object ? static_cast<TObject*>(g_drag.object) : source;
  TControl* target = ControlAt(globalPos);
  // The old target is told first, with the point in its own coordinates. Its answer to a leave is
  // thrown away.
  if (target != g_drag.target && g_drag.target) {
    bool ignored = false;
    const QPoint p = g_drag.target->Widget()->mapFromGlobal(globalPos);
    g_drag.target->DragOver(what, p.x(), p.y(), dsDragLeave, ignored);
  }
  // Must be worked out before g_drag.target is overwritten below, or entering a control would look
  // like moving within it.
  const TDragState state = target == g_drag.target ? dsDragMove : dsDragEnter;
  g_drag.target = target;
  // Reset for each move, so a point with no control under it can't keep the yes of an earlier
  // target.
  g_drag.accepted = false;
  if (target) {
    const QPoint p = target->Widget()->mapFromGlobal(globalPos);
    target->DragOver(what, p.x(), p.y(), state, g_drag.accepted);
  }
  source->Widget()->setCursor(g_drag.accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TControl::EndDrag(bool drop) {
  if (g_drag.source != this) return;
  // The state is taken out first, so a handler that ends the drag again finds nothing to end, and
  // one that begins a new drag does not mix it with this one.
  DragState d = std::exchange(g_drag, DragState{});
  // The object may go while the drop is told (a maker's screen closed by
  // the drop): its destructor clears it here, and nothing reads it after.
  struct Ending {
    DragState& d;
    DragState* outer;
    // A drop may itself end another drag, so the outer state is remembered and put back. The
    // destructor also runs on the early returns below, so the object is released on every way out.
    explicit Ending(DragState& state) : d(state), outer(std::exchange(g_ending, &state)) {}
    ~Ending() {
      g_ending = outer;
      ReleaseDragObject(d);
    }
  } ending(d);
  // A press that never went the threshold ends here: no cursor to undo, no drop and no OnEndDrag.
  if (!d.started) return;
  Widget()->unsetCursor();
  TObject* what = d.object ? static_cast<TObject*>(d.object) : this;
  TControl* target = drop && d.accepted ? d.target : nullptr;
  // Guards against the drop handler destroying this control; nothing of it may be touched after
  // the drop until this is checked.
  const QPointer<QWidget> self(Widget());
  QPoint p;
  if (target) {
    p = target->Widget()->mapFromGlobal(d.pos);
    target->DragDrop(what, p.x(), p.y());
  }
  // The drop may have closed the source's screen, or the target's.
  if (!self) return;
  // Read again because DestroyingHook clears d.target through g_ending when the target dies during
  // the drop. OnEndDrag then gets null instead of a dangling pointer.
  target = drop && d.accepted ? d.target : nullptr;
  if (OnEndDrag) OnEndDrag(this, target, p.x(), p.y());
}

namespace {
// The form whose designer holds a control in the design state: its drag
// events answer for the control (the control stays the sender).
TCustomForm* DesignDragForm(TControl* c) {
  // Null means the control's own handlers are used. That holds outside the design state, for the
  // form itself, and for a form without a designer.
  if (!c->HasState(csDesigning)) return nullptr;
  TCustomForm* f = c->ParentForm();
  return f && f != c && f->Designer() ? f : nullptr;
}
}  // namespace

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  TCustomForm* f = DesignDragForm(this);
  const TDragOverEvent& handler = f ? f->OnDragOver : OnDragOver;
  // A control with a handler accepts unless the handler says no; one without a handler refuses the
  // drop.
  accept = bool(handler);
  if (handler) handler(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, int x, int y) {
  TCustomForm* f = DesignDragForm(this);
  const TDragDropEvent& handler = f ? f->OnDragDrop : OnDragDrop;
  if (handler) handler(this, source, x, y);
}

const TClassInfo& TControl::PropertyPool() {
  // Built on the first call and kept until the program ends; later calls return the same object.
  static TClassInfo* pool = [] {
    auto* ci = new TClassInfo(QStringLiteral("TControl.Pool"), nullptr);
    TClassBuilder<TControl> b(*ci);
    b.Enum("Align", kAlign, &TControl::Align, &TControl::SetAlign).Def(alNone);
    b.Set("Anchors", kAnchors, &TControl::Anchors, &TControl::SetAnchors).Def(DefaultAnchors);
    b.Prop("AutoSize", TPropKind::Boolean, &TControl::AutoSize, &TControl::SetAutoSize).Def(0);
    b.Enum("BiDiMode", kBiDi, &TControl::BiDiMode, &TControl::SetBiDiMode)
        .StoredIf([](const TPersistent* o) { return static_cast<const TControl*>(o)->IsBiDiModeStored(); });
    b.Prop("Caption", TPropKind::WideString, &TControl::Caption, &TControl::SetCaption);
    b.Prop("Color", TPropKind::Color, &TControl::Color, &TControl::SetColor)
        .Def(clBtnFace)
        .StoredIf([](const TPersistent* o) { return static_cast<const TControl*>(o)->IsColorStored(); })
        .Idents = &ColorIdents();
    b.Object("Constraints", &TControl::Constraints);
    b.Prop("Cursor", TPropKind::Integer, &TControl::Cursor, &TControl::SetCursor).Def(crDefault).Idents =
        &CursorIdents();
    b.Enum("DragMode", DragModeInfo(), &TControl::DragMode, &TControl::SetDragMode).Def(dmManual);
    b.Prop("Enabled", TPropKind::Boolean, &TControl::Enabled, &TControl::SetEnabled).Def(1);
    b.Object("Font", &TControl::Font).StoredIf([](const TPersistent* o) {
      return static_cast<const TControl*>(o)->IsFontStored();
    });
    b.Prop("Hint", TPropKind::WideString, &TControl::Hint, &TControl::SetHint);
    b.Ref("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    b.Prop("ParentBiDiMode", TPropKind::Boolean, &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode).Def(1);
    b.Prop("ParentColor", TPropKind::Boolean, &TControl::ParentColor, &TControl::SetParentColor).Def(0);
    b.Prop("ParentFont", TPropKind::Boolean, &TControl::ParentFont, &TControl::SetParentFont).Def(1);
    b.Prop("ParentShowHint", TPropKind::Boolean, &TControl::ParentShowHint, &TControl::SetParentShowHint).Def(1);
    b.Prop("ShowHint", TPropKind::Boolean, &TControl::ShowHint, &TControl::SetShowHint)
        .Def(0)
        .StoredIf([](const TPersistent* o) { return static_cast<const TControl*>(o)->IsShowHintStored(); });
    b.Prop("Text", TPropKind::WideString, &TControl::GetText, &TControl::SetText);
    b.Prop("Visible", TPropKind::Boolean, &TControl::Visible, &TControl::SetVisible).Def(1);
    b.EventProp("OnClick", &TControl::OnClick);
    b.EventProp("OnDblClick", &TControl::OnDblClick);
    b.EventProp("OnMouseDown", &TControl::OnMouseDown);
    b.EventProp("OnMouseMove", &TControl::OnMouseMove);
    b.EventProp("OnMouseUp", &TControl::OnMouseUp);
    b.EventProp("OnResize", &TControl::OnResize);
    b.EventProp("OnDragOver", &TControl::OnDragOver);
    b.EventProp("OnDragDrop", &TControl::OnDragDrop);
    b.EventProp("OnStartDrag", &TControl::OnStartDrag);
    b.EventProp("OnEndDrag", &TControl::OnEndDrag);
    return ci;
  }();
  return *pool;
}

TControl::TControl(TComponent* owner)
    : TComponent(owner), constraints_(new TSizeConstraints), font_(new TFont) {
  // A change made on the font itself turns ParentFont off. The flag fontFromParent_ is raised
  // around changes that must not do so, such as copying the parent's font or scaling.
  font_->OnChange = [this] {
    if (!fontFromParent_) parentFont_ = false;
    ApplyFont();
  };
  // Setting the present bounds again runs them through the new limits. While loading this is left
  // out, as not all values have been read yet.
  constraints_->OnChange = [this] {
    if (!HasState(csLoading)) SetBounds(left_, top_, width_, height_);
  };
  bidiMode_ = g_appBiDiMode;
}

TControl::~TControl() {
  delete constraints_;
  delete font_;
}

void TControl::DestroyingHook() {
  // A drag never outlives its source or keeps a target that is gone.
  if (g_drag.source == this) DropDragState();
  if (g_drag.target == this) g_drag.target = nullptr;
  // EndDrag reads the target again after the drop, so the pointer must not be left to a control
  // that is going away.
  if (g_ending && g_ending->target == this) g_ending->target = nullptr;
  if (parent_) parent_->RemoveControl(this);
}

void TControl::InitWidget() {
  // Must come first: the Apply methods below return at once while this is false.
  widgetReady_ = true;
  QWidget* w = Widget();
  // Closing the widget must not delete it, because the control decides how long it lives.
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  ApplyGeometry();
  ApplyFont();
  ApplyColor();
  ApplyBiDiMode();
  w->setEnabled(enabled_);
  // Comes last, so the widget is shown with its place, font and colours already set.
  ApplyVisible();
}

// Writes the fields directly, so limits, anchors and OnResize play no part in it, unlike
// SetBounds.
void TControl::SetInitialSize(int width, int height) {
  width_ = width;
  height_ = height;
  ApplyGeometry();
  if (parent_) parent_->ChildReachChanged(this);
}

// Doesn't go through SetColor, which would turn ParentColor off. With parentColor set and a parent
// present, the parent's colour replaces the one given.
void TControl::SetDefaultColor(TColor color, bool parentColor) {
  color_ = color;
  parentColor_ = parentColor;
  if (parentColor_ && parent_) color_ = parent_->color_;
  ApplyColor();
}

QRect TControl::ClientRect() const { return QRect(0, 0, width_, height_); }

// Keeps the difference between outer and client width: with a width of 100 and a client width of
// 96, asking for 200 gives a width of 204.
void TControl::SetClientWidth(int v) { SetWidth(width_ - ClientWidth() + v); }
void TControl::SetClientHeight(int v) { SetHeight(height_ - ClientHeight() + v); }

// The one way bounds normally change. Limits are applied before the comparison, so a call that
// comes to the same bounds ends with no events; this also stops layouts that call back into it
// from running on forever.
void TControl::SetBounds(int left, int top, int width, int height) {
  constraints_->Constrain(width, height);
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  const bool resized = width != width_ || height != height_;
  const bool moved = left != left_ || top != top_;
  if (!resized && !moved) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
  // A move made by AlignControls to follow the anchors must not renew the rules. They stay those
  // of the reference size, so rounding does not add up over many resizes.
  if (!anchorMove_) UpdateAnchorRules();
  if (resized) {
    // The children are laid out before OnResize, so the handler sees them in their new places.
    Resized();
    if (!HasState(csLoading) && OnResize) OnResize(this);
  }
  // An aligned control that changes moves its siblings too. When the parent's own layout caused
  // the change, RequestAlign does nothing.
  if (align_ != alNone) RequestAlign();
  if (parent_) parent_->ChildBoundsChanged(this);
}

void TControl::ApplyGeometry() {
  if (!widgetReady_) return;
  syncingFromWidget_ = true;
  // left_ and top_ count from the parent's client area; the parent's ClientOffset is added for the
  // widget only and never stored.
  const QPoint o = parent_ ? parent_->ClientOffset() : QPoint();
  Widget()->setGeometry(left_ + o.x(), top_ + o.y(), width_, height_);
  syncingFromWidget_ = false;
}


void TControl::SetParent(TWinControl* parent) {
  // The parent may name another container to take the child, so the comparison and checks below
  // use that one. A null parent only takes the control out.
  if (parent) parent = parent->InsertionParent(this);
  if (parent == parent_) return;
  for (TWinControl* p = parent; p; p = p->parent_)
    if (p == this) throw EInvalidOperation(QStringLiteral("A control cannot have itself or a child as its parent"));
  // Both checks run before the control leaves its old parent, so an exception leaves it where it
  // was.
  if (parent) parent->ValidateInsert(this);
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

// Climbs to the topmost control and returns it if it is a form, else null. A form without a parent
// returns itself.
TCustomForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(c));
}

void TControl::SetAlign(TAlign v) {
  if (v == align_) return;
  const TAlign old = align_;
  align_ = v;
  if (parent_) parent_->ChildReachChanged(this);
  // A control leaving an alignment keeps the size it had, as on the platform.
  if (old != alNone || v != alNone) RequestAlign();
}

void TControl::SetAnchors(TAnchors v) {
  if (v == anchors_) return;
  anchors_ = v;
  UpdateAnchorRules();
}

void TControl::SetAutoSize(bool v) {
  if (v == autoSize_) return;
  autoSize_ = v;
  if (v) AdjustSize();
}

void TControl::UpdateAnchorRules() {
  if (anchorMove_ || HasState(csLoading)) return;
  // Default anchors need no rule. The empty size makes AlignControls leave such a control alone.
  if (anchors_ == DefaultAnchors) {
    originalParentSize_ = QSize();
    return;
  }
  const bool l = anchors_ & (1u << akLeft), r = anchors_ & (1u << akRight);
  const bool t = anchors_ & (1u << akTop), b = anchors_ & (1u << akBottom);
  // Per axis the rule holds the size when both sides are anchored, the near edge when one is, and
  // the centre when none is. With left 10 and width 40, that is 40 for both, 10 for either one and
  // 30 for none.
  anchorRules_.setX(r ? (l ? width_ : left_) : (l ? left_ : left_ + width_ / 2));
  anchorRules_.setY(b ? (t ? height_ : top_) : (t ? top_ : top_ + height_ / 2));
  if (parent_) originalParentSize_ = QSize(parent_->ClientWidth(), parent_->ClientHeight());
}

void TControl::ReadFinished() {
  // Anchors are relative to the parent's size as designed: take it now,
  // before any container arranges what was read.
  const unsigned saved = ComponentState() & csLoading;
  // UpdateAnchorRules does nothing while loading, so the flag is lifted just for this call and put
  // back only if it was set.
  ExcludeState(csLoading);
  UpdateAnchorRules();
  IncludeState(saved);
}

void TControl::Loaded() {
  TComponent::Loaded();
  if (autoSize_) AdjustSize();
}

// False means there is no size of its own to take. An override fills in both values and returns
// true, and AdjustSize then passes them to SetBounds.
bool TControl::CanAutoSize(int&, int&) { return false; }

void TControl::AdjustSize() {
  if (!autoSize_ || HasState(csLoading)) return;
  int w = width_, h = height_;
  if (CanAutoSize(w, h)) SetBounds(left_, top_, w, h);
}

// The aligning_ check breaks the loop in which the parent's layout calls SetBounds, which would
// ask for a layout again.
void TControl::RequestAlign() {
  if (parent_ && !parent_->aligning_) {
    QRect r = parent_->ClientRect();
    parent_->AlignControls(this, r);
  }
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  ApplyVisible();
  if (parent_) {
    // A hidden control gives up its space in the layout and a shown one takes it back, so the
    // siblings move.
    parent_->Realign();
    parent_->ChildBoundsChanged(this);
  }
}

void TControl::ApplyVisible() {
  if (!widgetReady_) return;
  QWidget* w = Widget();
  if (!parent_ && !w->isWindow()) return;
  if (!parent_) return;  // unparented controls stay hidden; forms show themselves
  // In the design state hidden controls are shown too, so they can still be worked on.
  w->setVisible(visible_ || HasState(csDesigning));
}

bool TControl::Showing() const { return widgetReady_ && Widget()->isVisible(); }

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  if (widgetReady_) Widget()->setEnabled(v);
}

void TControl::SetParentFont(bool v) {
  parentFont_ = v;
  if (v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || !parent_) return;
  // Keeps parentFont_ on when the assignment reports a change; OnChange would otherwise take it
  // for a font set by the user.
  fontFromParent_ = true;
  font_->Assign(parent_->font_);
  fontFromParent_ = false;
}

void TControl::ApplyFont() {
  if (!widgetReady_) return;
  QWidget* w = Widget();
  w->setFont(font_->ToQFont());
  QPalette pal = w->palette();
  const QColor c = ColorToQColor(font_->Color());
  // An invalid colour leaves the palette as it is. Three roles are set because Qt widgets differ
  // in which one they draw their text with.
  if (c.isValid()) {
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
  }
  w->setPalette(pal);
  TextChanged();
  // The natural size may depend on the font, so a control that sizes itself is measured again.
  AdjustSize();
}

void TControl::SetColor(TColor v) {
  // Setting a colour cuts the link to the parent even when it equals the present one, hence before
  // the comparison.
  parentColor_ = false;
  if (v == color_) return;
  color_ = v;
  ApplyColor();
}

void TControl::SetParentColor(bool v) {
  parentColor_ = v;
  if (v) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!parentColor_ || !parent_) return;
  color_ = parent_->color_;
  ApplyColor();
}

void TControl::ApplyColor() {
  if (!widgetReady_) return;
  QWidget* w = Widget();
  const QColor c = ColorToQColor(color_);
  if (!c.isValid()) return;
  QPalette pal = w->palette();
  // A control whose colour is its Base gets it there alone; for others it goes to Window and
  // Button, and the background is marked to be filled.
  if (ColorIsBase()) {
    pal.setColor(QPalette::Base, c);
  } else {
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    SetFillsBackground(true);
  }
  w->setPalette(pal);
}

void TControl::SetFillsBackground(bool v) {
  if (v == fillsBackground_) return;
  fillsBackground_ = v;
  if (widgetReady_) Widget()->update();
}

// Widgets with either attribute take care of their whole area, so filling below them would be
// wasted or show through.
bool TControl::BackgroundToFill() const {
  if (!fillsBackground_ || !widgetReady_) return false;
  const QWidget* w = Widget();
  return !w->testAttribute(Qt::WA_NoSystemBackground) && !w->testAttribute(Qt::WA_OpaquePaintEvent);
}

void TControl::PaintBackground(QPainter& p) const {
  if (!BackgroundToFill()) return;
  // The painter is clipped to the region being painted.
  const QWidget* w = Widget();
  // The widget's own background role picks the brush, so this follows whatever ApplyColor put in
  // the palette for it.
  p.fillRect(w->rect(), w->palette().brush(w->backgroundRole()));
}

void TControl::WidgetPaintBackground() {
  if (paintsOwnBackground_ || !BackgroundToFill()) return;
  QPainter p(Widget());
  PaintBackground(p);
}

void TControl::SetBiDiMode(TBiDiMode v) {
  parentBiDiMode_ = false;
  if (v == bidiMode_) return;
  bidiMode_ = v;
  ApplyBiDiMode();
}

void TControl::SetParentBiDiMode(bool v) {
  parentBiDiMode_ = v;
  if (v) ParentBiDiModeChanged();
}

// Without a parent the application's mode counts. The equality check ends the walk down the tree
// where nothing changes.
void TControl::ParentBiDiModeChanged() {
  if (!parentBiDiMode_) return;
  const TBiDiMode m = parent_ ? parent_->bidiMode_ : g_appBiDiMode;
  if (m == bidiMode_) return;
  bidiMode_ = m;
  ApplyBiDiMode();
}

void TControl::ApplyBiDiMode() {
  if (!widgetReady_) return;
  Widget()->setLayoutDirection(UseRightToLeftScrollBar() ? Qt::RightToLeft : Qt::LeftToRight);
  TextChanged();
}

void TControl::SetText(const QString& v) {
  if (v == text_) return;
  text_ = v;
  TextChanged();
  AdjustSize();
}

void TControl::SetHint(const QString& v) {
  hint_ = v;
  ApplyHint();
}

void TControl::SetShowHint(bool v) {
  showHint_ = v;
  parentShowHint_ = false;
  ApplyHint();
  // Only direct children are told; a windowed child passes the news on in its own
  // ParentShowHintChanged.
  if (auto* w = dynamic_cast<TWinControl*>(this))
    for (int i = 0; i < w->ControlCount(); ++i) w->Controls(i)->ParentShowHintChanged();
}

void TControl::SetParentShowHint(bool v) {
  parentShowHint_ = v;
  if (v) ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
  if (parentShowHint_ && parent_) showHint_ = parent_->showHint_;
  ApplyHint();
}

void TControl::ApplyHint() {
  // A hint shows only where ShowHint is on, own or taken from the parent.
  if (widgetReady_) Widget()->setToolTip(showHint_ ? hint_ : QString());
}

void TControl::SetCursor(int v) {
  cursor_ = v;
  if (!widgetReady_) return;
  // Unsetting, rather than setting an arrow, lets the widget show its parent's cursor.
  if (v == crDefault)
    Widget()->unsetCursor();
  else
    Widget()->setCursor(CursorShape(v));
}

void TControl::BringToFront() {
  if (parent_) {
    // The order of controls_ is the stacking order, with the last one in front. It can also decide
    // between controls with equal edges in AlignControls, so aligned ones are laid out again.
    auto& l = parent_->controls_;
    l.erase(std::find(l.begin(), l.end(), this));
    l.push_back(this);
    if (align_ != alNone) parent_->Realign();
  }
  if (widgetReady_) Widget()->raise();
}

void TControl::SendToBack() {
  if (parent_) {
    auto& l = parent_->controls_;
    l.erase(std::find(l.begin(), l.end(), this));
    // The first entry is the rearmost control.
    l.insert(l.begin(), this);
    if (align_ != alNone) parent_->Realign();
  }
  if (widgetReady_) Widget()->lower();
}

void TControl::Invalidate() {
  if (widgetReady_) Widget()->update();
}

void TControl::Repaint() {
  if (widgetReady_) Widget()->repaint();
}

void TControl::ChangeScale(int m, int d) {
  if (m == d) return;
  const int x = MulDiv(left_, m, d);
  const int y = MulDiv(top_, m, d);
  // The size comes from the scaled far edge, so controls that touch still touch. At 3/2, left 3
  // and width 5 give left 5 and width 12 - 5 = 7, and a neighbour at 8 moves to 12; scaling the
  // width alone would give 8 and an overlap.
  const int w = MulDiv(left_ + width_, m, d) - x;
  const int h = MulDiv(top_ + height_, m, d) - y;
  // Limits go before the bounds, or the new size would be held to the old ones. Zero is skipped,
  // since it means no limit.
  if (constraints_->MinWidth()) constraints_->SetMinWidth(MulDiv(constraints_->MinWidth(), m, d));
  if (constraints_->MaxWidth()) constraints_->SetMaxWidth(MulDiv(constraints_->MaxWidth(), m, d));
  if (constraints_->MinHeight()) constraints_->SetMinHeight(MulDiv(constraints_->MinHeight(), m, d));
  if (constraints_->MaxHeight()) constraints_->SetMaxHeight(MulDiv(constraints_->MaxHeight(), m, d));
  // An inherited font is not scaled here; it comes from the parent.
  if (!parentFont_) {
    fontFromParent_ = true;  // scaling keeps the font the control's own
    font_->SetHeight(MulDiv(font_->Height(), m, d));
    fontFromParent_ = false;
  }
  SetBounds(x, y, w, h);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

// Runs the message at once through WndProc and returns the Result left there, which is 0 if nobody
// sets it. PostMessage is the delayed form.
qintptr TControl::Perform(unsigned msg, qintptr wParam, qintptr lParam) {
  TMessage m{msg, wParam, lParam, 0};
  WndProc(m);
  return m.Result;
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

// Buttons other than right and middle are reported as left.
static TMouseButton ButtonOf(const QMouseEvent* e) {
  switch (e->button()) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
  }
}

bool TControl::WidgetMousePress(QMouseEvent* e) {
  if (OnMouseDown)
    OnMouseDown(this, ButtonOf(e), ShiftStateOf(e), int(e->position().x()), int(e->position().y()));
  if (dragMode_ == dmAutomatic && e->button() == Qt::LeftButton && !HasState(csDesigning)) {
    BeginDrag(false);
    // BeginDrag took the cursor's present position, which may have moved on since the press; the
    // event's own point gives the true start for the threshold.
    g_drag.start = e->globalPosition().toPoint();
  }
  return false;
}

bool TControl::WidgetMouseRelease(QMouseEvent* e) {
  if (g_drag.source == this) {
    const bool started = g_drag.started;
    // Updates target and answer for the very point of release, so the drop does not go by an older
    // move.
    if (started) DragMoveTo(e->globalPosition().toPoint());
    EndDrag(true);
    // A drag that never started falls through, so a plain press and release still gives OnMouseUp
    // and the click.
    if (started) return true;
  }
  if (OnMouseUp) OnMouseUp(this, ButtonOf(e), ShiftStateOf(e), int(e->position().x()), int(e->position().y()));
  // Releasing outside the control is no click, even if the press was inside.
  if (ClickOnMouseUp() && e->button() == Qt::LeftButton && enabled_ &&
      QRect(0, 0, width_, height_).contains(e->position().toPoint()))
    Click();
  return false;
}

bool TControl::WidgetMouseDouble(QMouseEvent* e) {
  // The second press of a double click comes to Qt as its own event, so it is reported as a mouse
  // down as well, with ssDouble in the state.
  if (OnMouseDown)
    OnMouseDown(this, ButtonOf(e), ShiftStateOf(e), int(e->position().x()), int(e->position().y()));
  if (e->button() == Qt::LeftButton) DblClick();
  return false;
}

bool TControl::WidgetMouseMove(QMouseEvent* e) {
  if (g_drag.source == this && (e->buttons() & Qt::LeftButton)) {
    DragMoveTo(e->globalPosition().toPoint());
    // Once the drag runs, OnMouseMove is no longer called; before the threshold it still is.
    if (g_drag.started) return true;
  }
  if (OnMouseMove) OnMouseMove(this, ShiftStateOf(e), int(e->position().x()), int(e->position().y()));
  return false;
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* p = dynamic_cast<TWinControl*>(parent)) SetParent(p);
}

void TControl::SetDesigning(bool value, bool setChildren) {
  TComponent::SetDesigning(value, setChildren);
  // The design state decides whether a hidden control is shown, so it is applied again.
  ApplyVisible();
}

// ---- TGraphicControl

VIVUR_DEFINE_CLASS(TGraphicControl, TControl, nullptr, [](auto&) {})

// ---- TWinControl

VIVUR_DEFINE_CLASS(TWinControl, TControl, nullptr, [](auto&) {})

const TClassInfo& TWinControl::PropertyPool() {
  static TClassInfo* pool = [] {
    auto* ci = new TClassInfo(QStringLiteral("TWinControl.Pool"), nullptr);
    TClassBuilder<TWinControl> b(*ci);
    b.Prop("TabOrder", TPropKind::Integer, &TWinControl::TabOrder, &TWinControl::SetTabOrder).Def(-1);
    b.Prop("TabStop", TPropKind::Boolean, &TWinControl::TabStop, &TWinControl::SetTabStop).Def(0);
    static const TEnumInfo borderStyles{QStringLiteral("TBorderStyle"), {"bsNone", "bsSingle"}};
    b.Enum("BorderStyle", borderStyles, &TWinControl::ControlBorderStyle, &TWinControl::SetControlBorderStyle)
        .Def(bsSingle);
    b.Prop("Ctl3D", TPropKind::Boolean, &TWinControl::Ctl3D, &TWinControl::SetCtl3D)
        .Def(1)
        .StoredIf([](const TPersistent* o) { return !static_cast<const TWinControl*>(o)->ParentCtl3D(); });
    b.Prop("ParentCtl3D", TPropKind::Boolean, &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D).Def(1);
    b.EventProp("OnEnter", &TWinControl::OnEnter);
    b.EventProp("OnExit", &TWinControl::OnExit);
    b.EventProp("OnKeyDown", &TWinControl::OnKeyDown);
    b.EventProp("OnKeyPress", &TWinControl::OnKeyPress);
    b.EventProp("OnKeyUp", &TWinControl::OnKeyUp);
    return ci;
  }();
  return *pool;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() = default;

void TWinControl::DestroyingHook() {
  // Child controls go with their parent, whoever owns them. Each takes
  // itself down while still in place (a grid closes its cell editor while
  // it still holds the focus), then leaves.
  while (!controls_.empty()) {
    // Taken from the end and looked up again each round, because freeing one child may change the
    // list.
    TControl* c = controls_.back();
    c->Free();
    // A child normally leaves the list through its own DestroyingHook. One still in place is taken
    // out here, or the loop would not end.
    if (!controls_.empty() && controls_.back() == c) RemoveControl(c);
  }
  TControl::DestroyingHook();
}

int TWinControl::IndexOfControl(const TControl* c) const {
  auto it = std::find(controls_.begin(), controls_.end(), c);
  return it == controls_.end() ? -1 : int(it - controls_.begin());
}

// A control contains itself; null is contained in nothing.
bool TWinControl::ContainsControl(const TControl* c) const {
  for (const TControl* p = c; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

namespace {
// Relaxed order is enough, as the number only tells that something changed and guards no other
// data.
std::atomic<uint64_t> g_controlTreeSerial{0};
}

uint64_t ControlTreeSerial() { return g_controlTreeSerial.load(std::memory_order_relaxed); }

// Order matters: the link to the parent comes first, since the steps after it read the parent's
// fonts, colours, offset and size. Qt hides a widget when its parent changes, so ApplyVisible has
// to follow the move.
void TWinControl::InsertControl(TControl* c) {
  g_controlTreeSerial.fetch_add(1, std::memory_order_relaxed);
  controls_.push_back(c);
  c->parent_ = this;
  ChildReachChanged(c);
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    tabList_.push_back(w);
    // A tab order given before there was a parent takes effect now. Without one (-1) the control
    // stays at the end of the list.
    if (w->tabOrder_ >= 0) w->SetTabOrder(w->tabOrder_);
  }
  if (c->widgetReady_) {
    c->Widget()->setParent(ClientWidget());
    c->ApplyGeometry();
  }
  c->ParentFontChanged();
  c->ParentColorChanged();
  c->ParentBiDiModeChanged();
  c->ParentShowHintChanged();
  if (auto* w = dynamic_cast<TWinControl*>(c)) w->ParentCtl3DChanged();
  c->ApplyVisible();
  // Needs the parent set, since the rules record the parent's client size at this moment.
  c->UpdateAnchorRules();
  if (c->align_ != alNone) c->RequestAlign();
  ApplyTabOrder();
}

void TWinControl::RemoveControl(TControl* c) {
  auto it = std::find(controls_.begin(), controls_.end(), c);
  // A control that is not a child changes nothing, and the serial does not grow.
  if (it == controls_.end()) return;
  g_controlTreeSerial.fetch_add(1, std::memory_order_relaxed);
  controls_.erase(it);
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), w), tabList_.end());
    // Forgets the old place, so a later insertion puts the control at the end of its new parent's
    // list.
    w->tabOrder_ = -1;
  }
  c->parent_ = nullptr;
  ChildReachChanged(c);
  if (c->widgetReady_) {
    // Hidden before it loses its parent, because a Qt widget without one is a window of its own.
    c->Widget()->hide();
    c->Widget()->setParent(nullptr);
  }
  // A container that is going away does not lay out what is left in it.
  if (c->align_ != alNone && !HasState(csDestroying)) Realign();
}

// DisableAlign calls may be nested, and only the last EnableAlign lays out, and only if a layout
// was asked for meanwhile. A call too many leaves the count at zero.
void TWinControl::EnableAlign() {
  if (--alignDisabled_ <= 0) {
    alignDisabled_ = 0;
    if (alignNeeded_) Realign();
  }
}

void TWinControl::Realign() {
  QRect r = ClientRect();
  AlignControls(nullptr, r);
}

namespace {

// The space still free during a layout. r and b lie one past the last pixel, unlike QRect's
// right() and bottom(), so r - l is the width.
struct Side {
  int l, t, r, b;
};

// Sorts from the outer edge inwards: of two alBottom controls ending at 100 and 80, the one at 100
// goes first and gets the edge. At top and left an equal control goes after those already listed,
// at bottom and right before them.
bool InsertBefore(const TControl* c1, const TControl* c2, TAlign a) {
  switch (a) {
    case alTop: return c1->Top() < c2->Top();
    case alBottom: return c1->Top() + c1->Height() >= c2->Top() + c2->Height();
    case alLeft: return c1->Left() < c2->Left();
    case alRight: return c1->Left() + c1->Width() >= c2->Left() + c2->Width();
    default: return false;
  }
}

}  // namespace

// Cuts strips off the free space in rect, one alignment after another, and moves the children
// there. The control given, if any, is the one whose change asked for the layout.
void TWinControl::AlignControls(TControl* control, QRect& rect) {
  // Only noted for now; EnableAlign or Loaded brings the layout later.
  if (alignDisabled_ > 0 || HasState(csLoading) || HasState(csDestroying)) {
    alignNeeded_ = true;
    return;
  }
  alignNeeded_ = false;
  aligning_ = true;
  AdjustClientRect(rect);
  Side s{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
  const bool designing = HasState(csDesigning);
  auto shown = [designing](const TControl* c) { return c->visible_ || designing; };

  // The order decides who gets the corners. In 100 by 100 with a top of 20 and a left of 30, the
  // top is 100 by 20, the left 30 by 80, and the client gets 70 by 80. Anchored controls come last
  // and take no space.
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient, alCustom, alNone}) {
    std::vector<TControl*> list;
    auto wanted = [&](const TControl* c) {
      if (c->align_ != a || !shown(c)) return false;
      return a != alNone || c->anchors_ != DefaultAnchors;
    };
    // Listed first, and the others are then sorted in around it.
    if (control && IndexOfControl(control) >= 0 && wanted(control)) list.push_back(control);
    for (TControl* c : controls_) {
      if (c == control || !wanted(c)) continue;
      size_t j = 0;
      while (j < list.size() && !InsertBefore(c, list[j], a)) ++j;
      list.insert(list.begin() + long(j), c);
    }
    for (TControl* c : list) {
      int nl = s.l, nt = s.t, nw = s.r - s.l, nh = s.b - s.t;
      switch (a) {
        case alTop:
          nh = c->height_;
          s.t += nh;
          break;
        case alBottom:
          nh = c->height_;
          s.b -= nh;
          nt = s.b;
          break;
        case alLeft:
          nw = c->width_;
          s.l += nw;
          break;
        case alRight:
          nw = c->width_;
          s.r -= nw;
          nl = s.r;
          break;
        case alClient:
          break;
        case alCustom:
          continue;
        case alNone: {
          // No reference size was recorded, so there is nothing to follow.
          if (c->originalParentSize_.isEmpty()) continue;
          const QSize ps(ClientWidth(), ClientHeight());
          const QSize ops = c->originalParentSize_;
          nl = c->left_;
          nt = c->top_;
          nw = c->width_;
          nh = c->height_;
          const bool l = c->anchors_ & (1u << akLeft), r = c->anchors_ & (1u << akRight);
          const bool t = c->anchors_ & (1u << akTop), b = c->anchors_ & (1u << akBottom);
          // The distance to the parent's right edge is kept. With left 10 and width 40, and a
          // parent growing from 200 to 250, both anchors give a width of 250 - (200 - 40) = 90,
          // and right alone a left of 250 - (200 - 10) = 60.
          if (r) {
            if (l)
              nw = ps.width() - (ops.width() - c->anchorRules_.x());
            else
              nl = ps.width() - (ops.width() - c->anchorRules_.x());
          } else if (!l) {
            // With neither side anchored the centre keeps its share of the width: a centre of 30
            // in 200 becomes 38 in 250, and a width of 40 then gives a left of 18.
            nl = MulDiv(c->anchorRules_.x(), ps.width(), ops.width()) - nw / 2;
          }
          if (b) {
            if (t)
              nh = ps.height() - (ops.height() - c->anchorRules_.y());
            else
              nt = ps.height() - (ops.height() - c->anchorRules_.y());
          } else if (!t) {
            nt = MulDiv(c->anchorRules_.y(), ps.height(), ops.height()) - nh / 2;
          }
          // Tells SetBounds that this move follows the rules and must not replace them.
          c->anchorMove_ = true;
          c->SetBounds(nl, nt, nw, nh);
          c->anchorMove_ = false;
          continue;
        }
      }
      c->SetBounds(nl, nt, nw, nh);
      // Constraints may have kept the control from taking the place given.
      if (c->width_ != nw || c->height_ != nh) {
        // Gives back what was not used, or takes more: an alTop control of height 50 held to 40
        // moves the free space's top back up by 10, so the next one joins it without a gap.
        switch (a) {
          case alTop: s.t -= nh - c->height_; break;
          case alBottom: s.b += nh - c->height_; break;
          case alLeft: s.l -= nw - c->width_; break;
          case alRight: s.r += nw - c->width_; break;
          default: break;
        }
      }
    }
  }
  // Lowered before AdjustSize. The resize leads back here through Resized, and that ends once the
  // size asked for is the size already held.
  aligning_ = false;
  // A container that sizes itself to its children.
  if (autoSize_ && !controls_.empty()) AdjustSize();
}

void TWinControl::Resized() { Realign(); }

void TWinControl::Loaded() {
  TControl::Loaded();
  Realign();
}

// Takes the furthest right and bottom edges of the visible children and adds the frame around the
// client area: a child reaching 100 in a container with 4 of frame gives 104. Without children the
// size stays.
bool TWinControl::CanAutoSize(int& newWidth, int& newHeight) {
  if (controls_.empty()) return false;
  int w = 0, h = 0;
  for (const TControl* c : controls_) {
    if (!c->visible_ && !HasState(csDesigning)) continue;
    w = std::max(w, c->left_ + c->width_);
    h = std::max(h, c->top_ + c->height_);
  }
  newWidth = w + (width_ - ClientWidth());
  newHeight = h + (height_ - ClientHeight());
  return true;
}

// Mirrors the children left to right: alignment, anchors and position. The container itself stays
// where it is.
void TWinControl::FlipChildren(bool allLevels) {
  if (controls_.empty()) return;
  // Without this each moved child would start a layout over a half-mirrored container.
  DisableAlign();
  const int w = ClientWidth();
  for (TControl* c : controls_) {
    if (c->align_ == alLeft)
      c->align_ = alRight;
    else if (c->align_ == alRight)
      c->align_ = alLeft;
    const bool l = c->anchors_ & (1u << akLeft), r = c->anchors_ & (1u << akRight);
    // Exactly one of the two set means swapping them, which the exclusive or does in one step.
    // Both or neither is already symmetric.
    if (l != r) c->anchors_ ^= (1u << akLeft) | (1u << akRight);
    // The gap on the left becomes the gap on the right: left 10 and width 40 in a client width of
    // 200 give a left of 150.
    c->SetBounds(w - c->width_ - c->left_, c->top_, c->width_, c->height_);
    // Called outright because a child that lands on its old place leaves SetBounds early, though
    // its anchors may have changed.
    c->UpdateAnchorRules();
  }
  // Companions are placed from their control, so they follow once all moved.
  for (TControl* c : std::vector<TControl*>(controls_)) c->ChildFlipped();
  if (allLevels)
    for (TControl* c : controls_)
      if (auto* wc = dynamic_cast<TWinControl*>(c)) wc->FlipChildren(true);
  // Forces a layout when alignment is let go again, as the swapped alignments need one in any
  // case.
  alignNeeded_ = true;
  EnableAlign();
}

// With a parent the answer is the live place in its tab list; tabOrder_ only holds the last value
// asked for.
int TWinControl::TabOrder() const {
  if (!parent_) return tabOrder_;
  const auto& l = parent_->tabList_;
  auto it = std::find(l.begin(), l.end(), this);
  return it == l.end() ? -1 : int(it - l.begin());
}

void TWinControl::SetTabOrder(int v) {
  // Remembered even without a parent, so that InsertControl can apply it later.
  tabOrder_ = v;
  if (!parent_) return;
  auto& l = parent_->tabList_;
  auto it = std::find(l.begin(), l.end(), this);
  if (it == l.end()) return;
  l.erase(it);
  // The control is already out of the list, so in a list of three a value of 9 becomes 2, the end.
  const int pos = std::clamp(v, 0, int(l.size()));
  l.insert(l.begin() + pos, this);
  parent_->ApplyTabOrder();
}

void TWinControl::ApplyChildGeometry() {
  for (TControl* c : controls_) c->ApplyGeometry();
}

// Qt takes the order in pairs, so the chain is built as first to second, second to third. Controls
// without a ready widget are stepped over.
void TWinControl::ApplyTabOrder() {
  QWidget* prev = nullptr;
  for (TWinControl* c : tabList_) {
    if (!c->widgetReady_) continue;
    if (prev) QWidget::setTabOrder(prev, c->Widget());
    prev = c->Widget();
  }
}

void TWinControl::SetCtl3D(bool v) {
  parentCtl3D_ = false;
  if (v == ctl3D_) return;
  ctl3D_ = v;
  ApplyFrame();
  for (TControl* c : controls_)
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->ParentCtl3DChanged();
}

void TWinControl::SetParentCtl3D(bool v) {
  parentCtl3D_ = v;
  if (v) ParentCtl3DChanged();
}

void TWinControl::ParentCtl3DChanged() {
  // Stops where the value is already equal, so a whole branch is not visited for nothing.
  if (!parentCtl3D_ || !parent_ || parent_->ctl3D_ == ctl3D_) return;
  ctl3D_ = parent_->ctl3D_;
  ApplyFrame();
  for (TControl* c : controls_)
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->ParentCtl3DChanged();
}

void TWinControl::SetControlBorderStyle(TBorderStyle v) {
  if (v != bsNone && v != bsSingle) throw EInvalidOperation(QStringLiteral("Invalid property value"));
  borderStyle_ = v;
  ApplyFrame();
  // The frame may take room from the client area, so the children need new places.
  Realign();
}

void TWinControl::ApplyFrame() {
  if (!widgetReady_) return;
  // A QLineEdit is no QFrame and can only switch its frame on or off, so Ctl3D makes no difference
  // to it.
  if (auto* edit = dynamic_cast<QLineEdit*>(Widget())) {
    edit->setFrame(borderStyle_ != bsNone);
    return;
  }
  if (auto* frame = dynamic_cast<QFrame*>(Widget())) {
    if (borderStyle_ == bsNone)
      frame->setFrameStyle(QFrame::NoFrame);
    else if (ctl3D_)
      frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    else
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  }
}

void TWinControl::SetTabStop(bool v) {
  tabStop_ = v;
  ApplyTabStop();
}

// With a tab stop, Tab and click both give the focus. Without one only Tab is taken away, and a
// widget that never took the focus by Tab keeps its policy.
void TWinControl::ApplyTabStop() {
  if (!widgetReady_) return;
  QWidget* w = Widget();
  if (tabStop_)
    w->setFocusPolicy(Qt::StrongFocus);
  else if (w->focusPolicy() & Qt::TabFocus)
    w->setFocusPolicy(Qt::ClickFocus);
}

// One hidden or disabled control anywhere up the chain is enough for no. It reads the controls'
// own fields, not the state of their widgets.
bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

bool TWinControl::Focused() const { return widgetReady_ && Widget()->hasFocus(); }

void TWinControl::SetFocus() {
  if (!CanFocus())
    throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
  Widget()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::ChangeScale(int m, int d) {
  if (m == d) return;
  // The children and this control change size in turn; one layout at the end replaces one per
  // step.
  DisableAlign();
  for (TControl* c : controls_) c->ChangeScale(m, d);
  TControl::ChangeScale(m, d);
  EnableAlign();
}

// Like ChangeScale, but this control's left, top and size limits stay as they are; only its size,
// its own font and the children are scaled.
void TWinControl::ScaleBy(int m, int d) {
  if (m == d) return;
  DisableAlign();
  for (TControl* c : controls_) c->ChangeScale(m, d);
  if (!parentFont_) {
    fontFromParent_ = true;
    font_->SetHeight(MulDiv(font_->Height(), m, d));
    fontFromParent_ = false;
  }
  SetBounds(left_, top_, MulDiv(width_, m, d), MulDiv(height_, m, d));
  alignNeeded_ = true;
  EnableAlign();
}

// Children owned by another component are passed over, even though they sit in this container.
void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TControl* c : controls_)
    if (c->Owner() == root) proc(c);
}

void TWinControl::SetChildOrder(TComponent* child, int order) {
  auto* c = dynamic_cast<TControl*>(child);
  // A child that is no control casts to null, is not found, and so changes nothing.
  const int cur = IndexOfControl(c);
  if (cur < 0) return;
  controls_.erase(controls_.begin() + cur);
  order = std::clamp(order, 0, int(controls_.size()));
  controls_.insert(controls_.begin() + order, c);
  // Raising them one by one in list order leaves the last on top, so Qt's stacking matches
  // controls_.
  for (TControl* x : controls_)
    if (x->widgetReady_) x->Widget()->raise();
}

// Children with ParentFont on copy the new font, which runs their own ApplyFont and so goes on
// down the tree. Colour and direction travel the same way.
void TWinControl::ApplyFont() {
  TControl::ApplyFont();
  for (TControl* c : controls_) c->ParentFontChanged();
}

void TWinControl::ApplyColor() {
  TControl::ApplyColor();
  for (TControl* c : controls_) c->ParentColorChanged();
}

void TWinControl::ApplyBiDiMode() {
  TControl::ApplyBiDiMode();
  for (TControl* c : controls_) c->ParentBiDiModeChanged();
}

void TWinControl::ParentFontChanged() { TControl::ParentFontChanged(); }
void TWinControl::ParentColorChanged() { TControl::ParentColorChanged(); }
void TWinControl::ParentBiDiModeChanged() { TControl::ParentBiDiModeChanged(); }

void TWinControl::ParentShowHintChanged() {
  TControl::ParentShowHintChanged();
  for (TControl* c : controls_) c->ParentShowHintChanged();
}

// A form with KeyPreview sees the key first and can zero it, and then this control's handler is
// not called. False means a handler took the key.
bool TWinControl::DoKeyDown(quint16& key, TShiftState shift) {
  TCustomForm* form = ParentForm();
  if (form && form != this && form->KeyPreview() && form->OnKeyDown) {
    form->OnKeyDown(form, key, shift);
    if (key == 0) return false;
  }
  if (OnKeyDown) OnKeyDown(this, key, shift);
  return key != 0;
}

bool TWinControl::DoKeyPress(QChar& key) {
  TCustomForm* form = ParentForm();
  if (form && form != this && form->KeyPreview() && form->OnKeyPress) {
    form->OnKeyPress(form, key);
    if (key.isNull()) return false;
  }
  if (OnKeyPress) OnKeyPress(this, key);
  return !key.isNull();
}

namespace {
// The key press being handled and the control it was handled by: Qt passes
// a key its widget ignored up to the parents, which the platform never does.
const QKeyEvent* g_keyEvent = nullptr;
// Guarded, since a key handler may destroy the very control that got the key.
QPointer<QWidget> g_keyControl;

TShortCut ShortCutOf(quint16 key, TShiftState shift) {
  return MakeShortCut(key, shift & (1u << ssShift), shift & (1u << ssCtrl), shift & (1u << ssAlt));
}
}  // namespace

// Only asks whether the form has a shortcut for this key; a key without a virtual code, or a
// control outside a form, gives false.
bool TWinControl::WantsShortCut(const QKeyEvent* e) const {
  const quint16 key = QtKeyToVK(e->key());
  TCustomForm* form = ParentForm();
  return key && form && form->HasShortCut(ShortCutOf(key, ShiftStateOf(e)));
}

// Returns 0 when the widget should handle the key itself, 1 when it is done with, and 2 when the
// text in replacement goes in instead. Shortcuts come first, then dialog keys and arrows, and only
// then the key handlers.
int TWinControl::WidgetKeyPress(QKeyEvent* e, QString& replacement) {
  // The same event coming up from an inner control that has already handled it is turned away, or
  // the parents' handlers would run for it as well.
  if (e == g_keyEvent && g_keyControl && g_keyControl != Widget() && Widget()->isAncestorOf(g_keyControl)) {
    e->ignore();
    return 1;
  }
  g_keyEvent = e;
  g_keyControl = Widget();
  quint16 key = QtKeyToVK(e->key());
  const TShiftState shift = ShiftStateOf(e);
  TCustomForm* form = ParentForm();
  if (key && form && !HasState(csDesigning)) {
    if (form->IsShortCut(ShortCutOf(key, shift))) return 1;
    // What the control must ask for to keep the key: Tab needs DLGC_WANTTAB, Enter (13) and Escape
    // (27) need DLGC_WANTALLKEYS. Other keys give 0 and skip the dialog handling.
    const unsigned mask = key == 9 ? DLGC_WANTTAB : (key == 13 || key == 27) ? DLGC_WANTALLKEYS : 0;
    if (mask && !(shift & ((1u << ssCtrl) | (1u << ssAlt))) && !(DialogCode() & mask)) {
      if (key == 9) {
        // Shift turns the direction round. Tab stops count here, while the arrows below also reach
        // controls without one.
        form->SelectNext(this, !(shift & (1u << ssShift)), true);
        return 1;
      }
      // If nobody takes Enter or Escape as a dialog key, it goes on to the handlers like any
      // other.
      if (form->DialogKey(key, shift, this)) return 1;
    }
    // Arrows: left and up to the previous control, right and down to the next.
    if (key >= 37 && key <= 40 && !(shift & ((1u << ssCtrl) | (1u << ssAlt) | (1u << ssShift))) && !WantsArrows()) {
      form->SelectNext(this, key == 39 || key == 40, false);
      return 1;
    }
  }
  // A key zeroed on its way down skips the control's own handling of it; its
  // character still comes as a key press, as on the platform.
  const bool down = !key || DoKeyDown(key, shift);
  const QString text = e->text();
  if (text.size() == 1 && text[0].isPrint()) {
    QChar ch = text[0];
    if (!DoKeyPress(ch)) return 1;
    // A handler that turns "a" into "A" leads to 2 with "A". An unchanged character goes this way
    // too if its key was zeroed, as the widget must not act on the event itself.
    if (ch != text[0] || !down) {
      replacement = QString(ch);
      return 2;
    }
  } else if (text.size() == 1 && (key == 13 || key == 27 || key == 8 || key == 9 || !down)) {
    // Enter, Escape, Backspace and Tab give a control character; the handler can cancel it by
    // making it null, but a different character put in its place has no effect.
    QChar ch = text[0];
    if (!DoKeyPress(ch)) return 1;
  }
  return down ? 0 : 1;
}

bool TWinControl::WidgetKeyRelease(QKeyEvent* e) {
  // A later event may lie at the same address, and without this it could be taken for the old key
  // press.
  g_keyEvent = nullptr;
  quint16 key = QtKeyToVK(e->key());
  if (key && OnKeyUp) {
    OnKeyUp(this, key, ShiftStateOf(e));
    if (key == 0) return true;
  }
  return false;
}

// Offers the key to the children, each with its whole branch, until one takes it. The index and
// the size are read afresh each round because a handler may change the list.
bool TWinControl::DialogKey(quint16 key, TShiftState shift, TWinControl* focused) {
  for (size_t i = 0; i < controls_.size(); ++i)
    if (auto* w = dynamic_cast<TWinControl*>(controls_[i]); w && w->DialogKey(key, shift, focused)) return true;
  return false;
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

// Lists a container just before what it holds, so Tab goes through its contents before moving on
// to its sibling.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* c : tabList_) {
    list.push_back(c);
    c->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* cur, bool goForward, bool checkTabStop) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  const int n = int(list.size());
  if (n == 0) return nullptr;
  const auto it = std::find(list.begin(), list.end(), cur);
  // If cur is not listed, the start is chosen so that the first step lands on the first control
  // going forward and on the last going back.
  int start = it == list.end() ? (goForward ? n - 1 : 0) : int(it - list.begin());
  int i = start;
  do {
    i = goForward ? (i + 1) % n : (i + n - 1) % n;
    TWinControl* c = list[size_t(i)];
    // cur is tried last: with three controls and a start of 1, going forward tries 2, 0 and then
    // 1. So the only control that can take the focus is returned even when it is cur.
    if (c->CanFocus() && (!checkTabStop || c->TabStop())) return c;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* cur, bool goForward, bool checkTabStop) {
  // If no control qualifies, the focus stays where it is.
  if (TWinControl* c = FindNextControl(cur, goForward, checkTabStop)) c->SetFocus();
}

// Enter and exit go through the form, which knows where the focus was: the
// focus coming back with the window or from a popup changes nothing there.
void TWinControl::WidgetFocusIn(QFocusEvent* e) {
  if (TCustomForm* f = ParentForm())
    f->FocusChanged(this);
  else if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
    DoEnter();
}

void TWinControl::WidgetFocusOut(QFocusEvent* e) {
  // The focus leaving with the window or for a popup is no exit, as it comes back to the same
  // control. In a form, the exit is left to the form.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  if (!ParentForm()) DoExit();
}
