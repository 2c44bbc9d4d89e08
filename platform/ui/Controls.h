// Controls: the component side of every visual control. A control keeps
// its own position and size in the platform's coordinates (left and top in
// the parent's client area, never mirrored by the layout direction), its
// alignment, anchors, constraints, visibility, font, colour and reading
// direction, and pushes them to its Qt widget. Containers (TWinControl)
// arrange their children the platform's way: Align in the order top,
// bottom, left, right, client, then anchors.
#pragma once

#include "platform/rtl/Alignment.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ShowException.h"

#include <QKeyEvent>
#include <QRect>
#include <type_traits>
#include <vector>

class QWidget;
class QEvent;
class QMouseEvent;
class QFocusEvent;
class QResizeEvent;
class QMoveEvent;
class QPaintEvent;
class QPainter;
class TWinControl;
class TCustomForm;
class TPopupMenu;

// A form uses all of it; controls use bsNone and bsSingle.
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = quint32;
constexpr TAnchors AnchorsOf(std::initializer_list<TAnchorKind> l) {
  TAnchors a = 0;
  for (TAnchorKind k : l) a |= 1u << k;
  return a;
}
constexpr TAnchors DefaultAnchors = (1u << akLeft) | (1u << akTop);
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = quint32;
enum TCursor : int { crDefault = 0, crArrow = -2, crHourGlass = -11, crHandPoint = -21 };

const TEnumInfo& AlignInfo();
const TEnumInfo& AnchorInfo();
const TEnumInfo& BiDiModeInfo();
const TEnumInfo& AlignmentInfo();
const TIdentMap& CursorIdents();

// The application's reading direction: controls with ParentBiDiMode at the
// top of their tree take it (right to left in this program).
TBiDiMode ApplicationBiDiMode();
void SetApplicationBiDiMode(TBiDiMode mode);

// The refusal sound of a control (a key it does not take); counted, so
// that tests can tell a refused key from one silently dropped.
void Beep();
int BeepCount();

// A caption as shown: "&File" shows "File", "&&" is a literal ampersand.
QString StripAccelChars(const QString& caption);

// Platform virtual-key codes (VK_RETURN 13, VK_ESCAPE 27, VK_F1 112 ...).
quint16 QtKeyToVK(int qtKey);
TShiftState ShiftStateOf(const QEvent* e);

// Window messages between parts of the program: numbers from WM_USER or
// WM_APP up, or registered by name; sent (Perform) or posted (from any
// thread, handled on the user-interface thread).
struct TMessage {
  unsigned Msg = 0;
  qintptr WParam = 0;
  qintptr LParam = 0;
  qintptr Result = 0;
};
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_APP = 0x8000;
// The same number for the same name during the run (0xC000 and up).
unsigned RegisterWindowMessage(const QString& name);
class TControl;
// Queues the message for the control; dropped if the control is gone by
// then. Safe to call from a worker thread.
void PostMessage(TControl* control, unsigned msg, qintptr wParam = 0, qintptr lParam = 0);

// Dragging between controls: a control with DragMode dmAutomatic starts a
// drag once the mouse moved the system's distance with the button down; the
// controls under the mouse are asked whether they accept the source
// (OnDragOver), the one it is let go over gets it (OnDragDrop), and the
// source hears where it ended (OnEndDrag, target null when nothing took it).
enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
const TEnumInfo& DragModeInfo();
class TDragObject : public TObject {
 public:
  // Who frees what OnStartDrag hands out: the drag layer once the drag
  // ends (an object made for one drag), or its maker, which keeps it and
  // hands it out at every drag (the drag layer never touches it after the
  // drag, even to ask).
  enum TOwner { doDrag, doMaker };
  explicit TDragObject(TControl* source, TOwner owner = doDrag) : Source(source), owner_(owner) {}
  // An object freed while a drag shows it ends that drag without a drop.
  ~TDragObject() override;
  TControl* Source;
  TOwner Owner() const { return owner_; }

 private:
  TOwner owner_;
};
using TDragOverEvent =
    Event<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = Event<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TStartDragEvent = Event<void(TObject* Sender, TDragObject*& DragObject)>;
using TEndDragEvent = Event<void(TObject* Sender, TObject* Target, int X, int Y)>;

using TMouseEvent = Event<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = Event<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = Event<void(TObject* Sender, quint16& Key, TShiftState Shift)>;
using TKeyPressEvent = Event<void(TObject* Sender, QChar& Key)>;

class TSizeConstraints : public TPersistent {
  VIVUR_CLASS(TSizeConstraints)
 public:
  void Assign(const TPersistent* source) override;
  int MaxHeight() const { return maxH_; }
  int MaxWidth() const { return maxW_; }
  int MinHeight() const { return minH_; }
  int MinWidth() const { return minW_; }
  void SetMaxHeight(int v);
  void SetMaxWidth(int v);
  void SetMinHeight(int v);
  void SetMinWidth(int v);
  void Constrain(int& width, int& height) const;
  std::function<void()> OnChange;

 private:
  void Changed();
  int maxH_ = 0, maxW_ = 0, minH_ = 0, minW_ = 0;
};

class TControl : public TComponent {
  VIVUR_CLASS(TControl)
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  // The Qt widget of the control (the object itself for widget controls).
  virtual QWidget* Widget() const = 0;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  QRect BoundsRect() const { return QRect(left_, top_, width_, height_); }
  void SetBoundsRect(const QRect& r) { SetBounds(r.left(), r.top(), r.width(), r.height()); }
  virtual QRect ClientRect() const;
  int ClientWidth() const { return ClientRect().width(); }
  int ClientHeight() const { return ClientRect().height(); }
  virtual void SetClientWidth(int v);
  virtual void SetClientHeight(int v);

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  TCustomForm* ParentForm() const;  // GetParentForm

  TAlign Align() const { return align_; }
  void SetAlign(TAlign v);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors v);
  TSizeConstraints* Constraints() const { return constraints_; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);

  TFont* Font() const { return font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v);
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  TBiDiMode BiDiMode() const { return bidiMode_; }
  void SetBiDiMode(TBiDiMode v);
  bool ParentBiDiMode() const { return parentBiDiMode_; }
  void SetParentBiDiMode(bool v);
  bool UseRightToLeftAlignment() const { return bidiMode_ == bdRightToLeft; }
  bool UseRightToLeftReading() const { return bidiMode_ != bdLeftToRight; }
  bool UseRightToLeftScrollBar() const { return bidiMode_ == bdRightToLeft || bidiMode_ == bdRightToLeftNoAlign; }

  // Caption of buttons, labels and panels; contents of edits.
  QString Caption() const { return GetText(); }
  void SetCaption(const QString& v) { SetText(v); }
  virtual QString GetText() const { return text_; }
  virtual void SetText(const QString& v);
  QString Hint() const { return hint_; }
  void SetHint(const QString& v);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool v);
  // Called as the parent's ShowHint changes.
  virtual void ParentShowHintChanged();
  int Cursor() const { return cursor_; }
  void SetCursor(int v);
  // The menu a right click (or the menu key) on the control shows; null
  // once that menu is freed.
  TPopupMenu* PopupMenu() const;
  void SetPopupMenu(TPopupMenu* menu);

  void BringToFront();
  void SendToBack();
  void Invalidate();
  void Repaint();
  void Refresh() { Repaint(); }

  // Scales position, size, constraints and an own font by m/d.
  virtual void ChangeScale(int m, int d);
  // Takes the current place as the basis of the anchors.
  void UpdateAnchorRules();
  // The size the control wants (AutoSize); false keeps the current one.
  virtual bool CanAutoSize(int& newWidth, int& newHeight);

  virtual void Click();
  virtual void DblClick();
  // Sends a message to the control now and answers its result.
  qintptr Perform(unsigned msg, qintptr wParam = 0, qintptr lParam = 0);
  // Handles a message; the base leaves the result at 0.
  virtual void WndProc(TMessage& message) {}

  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode v) { dragMode_ = v; }
  // Starts dragging the control: at once, or once the mouse moved
  // `threshold` pixels (negative: the system's drag distance).
  void BeginDrag(bool immediate, int threshold = -1);
  bool Dragging() const;
  // Ends the drag in progress of this control: dropped where the mouse is
  // when `drop` and the control under it accepts, else cancelled.
  void EndDrag(bool drop);
  // Moves a drag in progress to a point on the screen (what a mouse move
  // with the button down does).
  static void DragMoveTo(const QPoint& globalPos);
  // Whether the control takes `source` dropped at x, y (its client
  // coordinates): OnDragOver's answer, false without one.
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DragDrop(TObject* source, int x, int y);
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TStartDragEvent OnStartDrag;
  TEndDragEvent OnEndDrag;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  void SetParentComponent(TComponent* parent) override;
  void Loaded() override;
  void ReadFinished() override;
  void SetDesigning(bool value, bool setChildren = true) override;
  virtual void AdjustSize();
  // The pool of control properties that descendants publish.
  static const TClassInfo& PropertyPool();

  // Widget hooks: the widget templates call these from Qt's event handlers;
  // true means the event was consumed.
  bool WidgetMousePress(QMouseEvent* e);
  bool WidgetMouseRelease(QMouseEvent* e);
  bool WidgetMouseDouble(QMouseEvent* e);
  bool WidgetMouseMove(QMouseEvent* e);
  // Fills the widget with its background colour ahead of its own painting,
  // where the control fills its background (see SetFillsBackground) and
  // does not fill it in its own paint event (paintsOwnBackground_).
  void WidgetPaintBackground();

  // Called as the parent's font, colour, reading direction change.
  virtual void ParentFontChanged();
  virtual void ParentColorChanged();
  virtual void ParentBiDiModeChanged();
  // The parent mirrored the control's place and anchors (FlipChildren);
  // controls with companions beside them follow.
  virtual void ChildFlipped() {}
  // Idle-time action update of the control's form: controls whose content
  // follows the moment (a date, a state) refresh it.
  virtual void UpdateOnIdle() {}

 protected:
  void DestroyingHook() override;
  void StartDragging();
  // Sets up the widget once it exists (widget templates call it).
  void InitWidget();

 public:
  bool WidgetReady() const { return widgetReady_; }

 protected:
  virtual void ApplyGeometry();
  virtual void ApplyFont();
  virtual void ApplyColor();
  virtual void ApplyBiDiMode();
  virtual void ApplyVisible();
  virtual void TextChanged() {}
  virtual void Resized() {}
  // Mouse up over the control clicks it (buttons click through Qt instead).
  virtual bool ClickOnMouseUp() const { return true; }
  // Whether the colour fills the background (panels) or the text field
  // (edits, lists).
  virtual bool ColorIsBase() const { return false; }
  // Whether the control paints its background colour under its content.
  // The control paints it itself, on each paint, rather than through Qt's
  // auto-fill: Qt takes an auto-filled widget as opaque, and paints and
  // moves opaque siblings with region work that grows with the square of
  // their number (every sibling's rectangle cut out of the region one by
  // one), which a form of a thousand controls feels. What shows is the same.
  void SetFillsBackground(bool v);
  bool FillsBackground() const { return fillsBackground_; }
  // Fills the background with the painter the control's paint event paints
  // with, where it fills its background: one painter for the paint, not
  // two. For controls that set paintsOwnBackground_.
  void PaintBackground(QPainter& p) const;
  bool BackgroundToFill() const;
  void RequestAlign();
  void SetDefaultColor(TColor color, bool parentColor);
  void SetInitialSize(int width, int height);

  bool IsFontStored() const { return !parentFont_; }
  bool IsShowHintStored() const { return !parentShowHint_; }
  void ApplyHint();
  bool IsColorStored() const { return !parentColor_; }
  bool IsBiDiModeStored() const { return !parentBiDiMode_; }

  friend class TWinControl;
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  TAnchors anchors_ = DefaultAnchors;
  // Anchor rules: the original place (see UpdateAnchorRules) and the
  // parent's client size at that time.
  QPoint anchorRules_;
  QSize originalParentSize_;
  bool anchorMove_ = false;
  TSizeConstraints* constraints_;
  bool autoSize_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  TFont* font_;
  bool parentFont_ = true;
  bool fontFromParent_ = false;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  bool fillsBackground_ = false;
  bool paintsOwnBackground_ = false;
  TBiDiMode bidiMode_ = bdRightToLeft;
  bool parentBiDiMode_ = true;
  QString text_;
  QString hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  int cursor_ = crDefault;
  TDragMode dragMode_ = dmManual;
  TPopupMenu* popupMenu_ = nullptr;
  bool widgetReady_ = false;
  bool syncingFromWidget_ = false;
};

class TGraphicControl : public TControl {
  VIVUR_CLASS(TGraphicControl)
 public:
  using TControl::TControl;
};

class TWinControl : public TControl {
  VIVUR_CLASS(TWinControl)
  friend class TControl;

 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // Where child widgets live (a scroll box's inner widget).
  virtual QWidget* ClientWidget() const { return Widget(); }
  // Where the client area starts in that widget (below a form's menu bar).
  virtual QPoint ClientOffset() const { return {}; }

  int ControlCount() const { return int(controls_.size()); }
  TControl* Controls(int i) const { return controls_.at(size_t(i)); }
  int IndexOfControl(const TControl* c) const;
  void InsertControl(TControl* c);
  void RemoveControl(TControl* c);
  // Asked before a control is put into this one: raises to refuse it.
  virtual void ValidateInsert(TControl* c) {}
  // The control that takes a child put into this one (a container may keep
  // its children on an inner surface).
  virtual TWinControl* InsertionParent(TControl* c) { return this; }
  bool ContainsControl(const TControl* c) const;

  // The rectangle that aligned children share.
  virtual void AdjustClientRect(QRect& rect) const {}
  // A child moved, resized, showed or hid (scrolling containers follow).
  virtual void ChildBoundsChanged(TControl* child) {}
  // A child came, went, changed its alignment or took bounds of its own
  // without the parent following now; a scrolling container notes where it
  // reaches for its next update.
  virtual void ChildReachChanged(TControl* child) {}
  void DisableAlign() { ++alignDisabled_; }
  void EnableAlign();
  void Realign();
  bool AlignDisabled() const { return alignDisabled_ > 0; }

  // Mirrors the arrangement of the children (left to right), one level or
  // all levels.
  void FlipChildren(bool allLevels);

  int TabOrder() const;
  void SetTabOrder(int v);
  // The sunken 3-D look (false: a flat line), following the parent's
  // while ParentCtl3D.
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool v);
  bool ParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool v);
  virtual void ParentCtl3DChanged();
  // The control's own frame: bsNone or bsSingle.
  TBorderStyle ControlBorderStyle() const { return borderStyle_; }
  void SetControlBorderStyle(TBorderStyle v);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v);
  bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();

  void ChangeScale(int m, int d) override;
  void ScaleBy(int m, int d);

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;
  void Loaded() override;
  static const TClassInfo& PropertyPool();

  void ParentFontChanged() override;
  void ParentColorChanged() override;
  void ParentBiDiModeChanged() override;
  void ParentShowHintChanged() override;

  // 0: let the widget handle the key, 1: swallowed, 2: handle `replacement`
  // text instead (a handler changed the character).
  // The key order: the form's short cuts, the dialog keys the control does
  // not want, OnKeyDown (after the form's with KeyPreview), OnKeyPress. A
  // key the control's child passed up is not handled again.
  int WidgetKeyPress(QKeyEvent* e, QString& replacement);
  // The form has a short cut for the key.
  bool WantsShortCut(const QKeyEvent* e) const;
  bool WidgetKeyRelease(QKeyEvent* e);
  void WidgetFocusIn(QFocusEvent* e);
  void WidgetFocusOut(QFocusEvent* e);
  // Platform key handling: the form's preview, then OnKeyDown; false when
  // the key was swallowed (set to 0).
  bool DoKeyDown(quint16& key, TShiftState shift);
  bool DoKeyPress(QChar& key);

  // The dialog keys a control keeps for itself instead of leaving them to
  // its form (Tab moves the focus, Enter and Esc press the form's buttons).
  static constexpr unsigned DLGC_WANTTAB = 0x2, DLGC_WANTALLKEYS = 0x4;
  virtual unsigned DialogCode() const { return 0; }
  // Buttons leave the arrow keys to their form, which moves the focus.
  virtual bool WantsArrows() const { return true; }
  // Enter or Esc left by `focused` to the form, offered to every control
  // down the tree; true once one took it.
  virtual bool DialogKey(quint16 key, TShiftState shift, TWinControl* focused);
  // The focus came into or left the control or one inside it.
  virtual void DoEnter();
  virtual void DoExit();
  // The tab order through every level: each control, then those inside it.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  // The control after (or before) `cur` in the tab order that can take the
  // focus (with TabStop set when checkTabStop), wrapping round; focuses it.
  TWinControl* FindNextControl(TWinControl* cur, bool goForward, bool checkTabStop) const;
  void SelectNext(TWinControl* cur, bool goForward, bool checkTabStop);

 protected:
  void DestroyingHook() override;
  virtual void AlignControls(TControl* control, QRect& rect);
  void ApplyFont() override;
  void ApplyColor() override;
  void ApplyBiDiMode() override;
  void Resized() override;
  void ApplyTabOrder();
  void ApplyTabStop();
  // Places every child's widget again (the client offset changed).
  void ApplyChildGeometry();
  // Shows Ctl3D and BorderStyle on the widget (frames of scroll areas and
  // edits; containers that paint themselves override it).
  virtual void ApplyFrame();
  bool ctl3D_ = true;
  bool parentCtl3D_ = true;
  TBorderStyle borderStyle_ = bsSingle;
  bool CanAutoSize(int& newWidth, int& newHeight) override;

  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  int tabOrder_ = -1;
  bool tabStop_ = false;
  int alignDisabled_ = 0;
  bool alignNeeded_ = false;
  bool aligning_ = false;
};

class QAbstractScrollArea;

// A scroll area's viewport delivers its events (the mouse over a grid's
// cells, their paint) through viewportEvent, past the widget's event: that
// entry is guarded as well.
template <class QW>
class TGuardedViewport : public QW {
 public:
  using QW::QW;

 protected:
  bool viewportEvent(QEvent* e) override {
    bool handled = true;
    RunShowingException([&] { handled = QW::viewportEvent(e); });
    return handled;
  }
};

template <class QW>
using TGuardedWidget = std::conditional_t<std::is_base_of_v<QAbstractScrollArea, QW>, TGuardedViewport<QW>, QW>;

// A widget class QW carrying the component side Base (TControl or a
// descendant). The control is its own widget. Every event Qt delivers to
// it runs through RunShowingException, so that a handler's error (a click,
// a key, a paint) is shown and never reaches Qt's event loop.
template <class QW, class Base>
class TWidgetControl : public TGuardedWidget<QW>, public Base {
 public:
  explicit TWidgetControl(TComponent* owner) : TGuardedWidget<QW>(nullptr), Base(owner) { this->InitWidget(); }
  // Whoever deletes the widget (Free, or Qt deleting a parent widget), the
  // component side is taken down while the object is still whole.
  ~TWidgetControl() override { this->BeforeDestruction(); }
  QWidget* Widget() const override { return const_cast<TWidgetControl*>(this); }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (!this->WidgetMousePress(e)) QW::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!this->WidgetMouseRelease(e)) QW::mouseReleaseEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (!this->WidgetMouseDouble(e)) QW::mouseDoubleClickEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!this->WidgetMouseMove(e)) QW::mouseMoveEvent(e);
  }
  bool event(QEvent* e) override {
    bool handled = true;
    RunShowingException([&] { handled = WidgetEvent(e); });
    return handled;
  }
  // What the control does with an event, under the guard of event().
  bool WidgetEvent(QEvent* e) {
    if (e->type() == QEvent::Paint) this->WidgetPaintBackground();
    if constexpr (std::is_base_of_v<TWinControl, Base>) {
      if (e->type() == QEvent::ShortcutOverride && this->WantsShortCut(static_cast<QKeyEvent*>(e))) {
        // Delivered as a key press: the form's short cuts run in the key's order.
        e->accept();
        return true;
      }
      if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab goes through the key handling, not Qt's focus chain.
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
          keyPressEvent(k);
          return true;
        }
      }
    }
    return QW::event(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if constexpr (std::is_base_of_v<TWinControl, Base>) {
      QString replacement;
      switch (this->WidgetKeyPress(e, replacement)) {
        case 1:
          return;
        case 2: {
          QKeyEvent changed(e->type(), e->key(), e->modifiers(), replacement, e->isAutoRepeat(), ushort(e->count()));
          QW::keyPressEvent(&changed);
          return;
        }
        default:
          break;
      }
    }
    QW::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if constexpr (std::is_base_of_v<TWinControl, Base>) {
      if (this->WidgetKeyRelease(e)) return;
    }
    QW::keyReleaseEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    QW::focusInEvent(e);
    if constexpr (std::is_base_of_v<TWinControl, Base>) this->WidgetFocusIn(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QW::focusOutEvent(e);
    if constexpr (std::is_base_of_v<TWinControl, Base>) this->WidgetFocusOut(e);
  }
};
