/*
 * Runs the surface on which a form part is laid out: events for its controls are caught and turned
 * into selecting, dragging, sizing, inserting, deleting and aligning. IsDesignMsg finds the
 * control meant and passes mouse and keys to the handlers, which share HitControl, StartPoint,
 * CurrentPoint, Sizing and RubberBand. Changes to the controls end in Modified, which tells the
 * listener and draws the selection again, as eight handles around one control or corner marks on
 * several. The designer and its TRAFDForm point at each other, and whichever goes first cuts both
 * pointers before it takes the other along.
 */
#include "designer/forms/ui/Designer.h"

#include "controls/ZfdBoundLabel.h"
#include "designer/forms/ui/CompEdit.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdLabel.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFooter.h"
#include "controls/ZfdPanelGroup.h"
#include "controls/ZfdTypes.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCGrids.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DesignHitTest.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <span>

namespace {

constexpr int kHandleSize = 5;
constexpr int kMarkSize = 5;
// A drag or resize keeps this much of a control inside its container.
constexpr int kKeepInside = 10;
constexpr int crDrag = -12;
// The sizing cursors of the handles, by position.
constexpr int kHandleCursors[8] = {-9, -7, -9, -7, -8, -6, -8, -6};

// The client area of a windowed control can be a widget of its own with an offset, so both enter
// the mapping. ScreenToClient must stay the exact inverse, because points are carried from one
// control to another by chaining the two.
QPoint ClientToScreen(const TControl* c, const QPoint& p) {
  if (const auto* w = dynamic_cast<const TWinControl*>(c)) return w->ClientWidget()->mapToGlobal(p + w->ClientOffset());
  return c->Widget()->mapToGlobal(p);
}

QPoint ScreenToClient(const TControl* c, const QPoint& s) {
  if (const auto* w = dynamic_cast<const TWinControl*>(c)) return w->ClientWidget()->mapFromGlobal(s) - w->ClientOffset();
  return c->Widget()->mapFromGlobal(s);
}

// Edges of a rectangle kept as left, top, width and height that may be
// negative (a band drawn up or to the left).
int RightOf(const QRect& r) { return r.x() + r.width(); }
int BottomOf(const QRect& r) { return r.y() + r.height(); }

// A band pulled up and to the left, such as x 50, y 40, width -30, height -10, becomes x 20, y 30,
// width 30, height 10. The edges come from RightOf and BottomOf because QRect's own right() is x +
// width - 1.
QRect Normalised(const QRect& r) {
  const int l = std::min(r.x(), RightOf(r)), t = std::min(r.y(), BottomOf(r));
  return QRect(l, t, std::abs(r.width()), std::abs(r.height()));
}

// Whether two rectangles share an area (edges only touching do not).
bool Overlap(const QRect& a, const QRect& b) {
  // Expects sizes that are not negative, so a band goes through Normalised first. Spans 0 to 10
  // and 10 to 20 give 10 < 10 and do not overlap; a rectangle without width or height overlaps
  // nothing.
  return std::max(a.x(), b.x()) < std::min(RightOf(a), RightOf(b)) &&
         std::max(a.y(), b.y()) < std::min(BottomOf(a), BottomOf(b));
}

// Starts from a null rectangle, which united() ignores, so an empty list gives an empty result
// that callers can test with isEmpty().
QRect Bounding(const std::vector<QRect>& rects) {
  QRect r;
  for (const QRect& x : rects) r = r.united(x);
  return r;
}

// Gives null for a panel that is not in a group, unlike IsGroupPanel, which goes by the class
// alone.
TCustomZfdPanelInGroup* GroupPanelOf(TComponent* c) {
  auto* p = dynamic_cast<TCustomZfdPanelInGroup*>(c);
  return p && p->PanelGroup() ? p : nullptr;
}

bool IsGroupPanel(const TComponent* c) { return dynamic_cast<const TCustomZfdPanelInGroup*>(c) != nullptr; }

// A tab sheet of a page control stands for its page control, a panel of a
// panel group for its group.
TComponent* ContainerStandIn(TComponent* c) {
  if (auto* ts = dynamic_cast<TTabSheet*>(c); ts && ts->PageControl()) return ts->PageControl();
  if (TCustomZfdPanelInGroup* p = GroupPanelOf(c)) return p->PanelGroup();
  return c;
}

// The layer over the design form's controls that shows the marks of a
// multiple selection and the rubber band.
class TMarkLayer : public QWidget {
 public:
  explicit TMarkLayer(TRAFDForm* form) : QWidget(form), form_(form) {
    // The layer lies above the controls, so mouse events must pass through it to reach them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The form can be without a designer while either of the two is being taken down; there is
    // nothing to paint then.
    if (!form_->Designer) return;
    QPainter p(this);
    TCanvas canvas(&p);
    form_->Designer->PaintMarks(canvas);
  }

 private:
  TRAFDForm* form_;
};

}  // namespace

// Stands for "no band yet". A press released without moving hands this rectangle to SelectInRect,
// where its zero size counts as a plain click and selects nothing.
const QRect TBaseDesigner::NoBand(-10000, -10000, 0, 0);

// ---- TSelection

int TSelection::IndexOf(const TComponent* c) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == c) return int(i);
  return -1;
}

// The two lists run in parallel. A component that is not a control gets a null in controls_, so an
// index means the same entry in both, which KeepSameParent relies on. Users of Controls() must
// expect nulls.
void TSelection::Add(TComponent* c) {
  items_.push_back(c);
  controls_.push_back(dynamic_cast<TControl*>(c));
}

void TSelection::Remove(const TComponent* c) {
  const int i = IndexOf(c);
  if (i >= 0) Delete(i);
}

// Erases the same index from both lists to keep them parallel; i must be a valid index, as Remove
// makes sure.
void TSelection::Delete(int i) {
  items_.erase(items_.begin() + i);
  controls_.erase(controls_.begin() + i);
}

void TSelection::Clear() {
  items_.clear();
  controls_.clear();
}

// ---- design rules of the controls

bool AcceptsControls(const TControl* c) {
  // A null pointer fails each cast and so accepts nothing.
  return dynamic_cast<const TCustomPanel*>(c) || dynamic_cast<const TGroupBox*>(c) ||
         dynamic_cast<const TScrollBox*>(c) || dynamic_cast<const TTabSheet*>(c) ||
         dynamic_cast<const TScrollingWinControl*>(c) || dynamic_cast<const TDBCtrlGrid*>(c);
}

bool CanRepeatInCtrlGrid(const TControl* c) {
  // What a control grid can show once per record: controls that paint a
  // value (or nothing) and hold no list, grid or pages of their own.
  return dynamic_cast<const TLabel*>(c) || dynamic_cast<const TEdit*>(c) || dynamic_cast<const TMemo*>(c) ||
         dynamic_cast<const TCheckBox*>(c) || dynamic_cast<const TComboBox*>(c) ||
         dynamic_cast<const TRadioGroup*>(c) || dynamic_cast<const TImage*>(c) ||
         dynamic_cast<const TDBImage*>(c) || dynamic_cast<const TBevel*>(c) || dynamic_cast<const TPaintBox*>(c) ||
         ((dynamic_cast<const TCustomPanel*>(c) || dynamic_cast<const TGroupBox*>(c)) && !IsGroupPanel(c));
}

QString ClassNameBase(const QString& className) {
  // "TZfdLabel" gives "ZfdLabel", the base from which InsertComponent builds a unique component
  // name. A lone "T" is kept, since cutting it would leave an empty name.
  if (className.size() > 1 && className[0] == QLatin1Char('T')) return className.mid(1);
  return className;
}

// ---- TGrabHandle

VIVUR_DEFINE_CLASS(TGrabHandle, TWinControl, nullptr, [](auto&) {})

TGrabHandle::TGrabHandle(TBaseDesigner* designer, int position)
    : TWidgetControl<QWidget, TWinControl>(nullptr), designer_(designer) {
  // The handle starts without a parent window and hidden; PlaceGrabHandles puts it on the design
  // form when a single control is selected.
  SetBounds(0, 0, kHandleSize, kHandleSize);
  SetPosition(position);
  hide();
}

void TGrabHandle::SetPosition(int v) {
  position_ = v;
  // The mask keeps the index within the eight cursors whatever the position is.
  SetCursor(kHandleCursors[v & 7]);
}

void TGrabHandle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
}

// The press is accepted for other buttons too, since Qt would pass an unaccepted one on to the
// form below. Qt then sends the moves to the handle until the release, even when the mouse has
// left its five pixels.
void TGrabHandle::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton)
    RunShowingException([&] { designer_->GrabHandleMouseDown(this, e->globalPosition().toPoint()); });
  e->accept();
}

void TGrabHandle::mouseMoveEvent(QMouseEvent* e) {
  RunShowingException([&] { designer_->MouseMoveTo(e->globalPosition().toPoint()); });
  e->accept();
}

void TGrabHandle::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) RunShowingException([&] { designer_->MouseRelease(); });
  e->accept();
}

// ---- TBaseDesigner: life

TBaseDesigner::TBaseDesigner(TBaseDefDlg* defDlg, TCustomForm* cmdForm, int partKind, const TDesignHostLook& host)
    : Canvas(std::make_unique<TCanvas>()),
      BandRect(NoBand),
      HostBiDiMode(host.BiDiMode),
      HostColor(host.Color),
      HostCtl3D(host.Ctl3D),
      PartKind(partKind),
      DefDlg(defDlg),
      CmdForm(cmdForm) {
  // The host's font goes into a font object of the designer's own, so HostFont does not depend on
  // how long the host's object lives. Without a host font it stays null.
  if (host.Font) {
    HostFont = std::make_unique<TFont>();
    HostFont->Assign(host.Font);
  }
  for (int i = 0; i < 8; ++i) GrabHandles[size_t(i)] = Create<TGrabHandle>(this, i);
}

// Done after the constructors because CreateDesignForm asks GetFormCaption, which derived
// designers override; a call from the base constructor would reach the base version.
void TBaseDesigner::AfterConstruction() {
  CreateDesignForm();
  BuildContextMenu();
}

TBaseDesigner::~TBaseDesigner() {
  // Told first, while the form and the selection still exist.
  if (OnDestroy) OnDestroy(this);
  // Listeners see the selection empty.
  Selection.Clear();
  ShowSelection();
  // Both links are cut before Free, so that TRAFDForm::BeforeDestruction finds no designer and
  // does not delete this object a second time. The handles leave the form before it goes, since Qt
  // deletes the child widgets of a window with it.
  if (TRAFDForm* f = Form) {
    Form = nullptr;
    f->Designer = nullptr;
    f->SetDesigner(nullptr);
    DetachHandles();
    f->Free();
  } else {
    DetachHandles();
  }
  // The handles belong to the designer and are freed here whichever of form and designer went
  // first.
  for (TGrabHandle*& h : GrabHandles) {
    if (h) h->Free();
    h = nullptr;
  }
  if (PopupMenu) PopupMenu->Free();
}

void TBaseDesigner::CreateDesignForm() {
  auto* f = Create<TRAFDForm>(nullptr);
  f->SetBorderIcons(0);
  f->SetPosition(poDesigned);
  f->SetBounds(100, 150, 600, 350);
  Form = f;
  f->SetDesigner(this);
  f->Designer = this;
  f->SetDesigning(true);
  f->TakeHostLook({HostBiDiMode, HostColor, HostFont.get(), HostCtl3D});
  f->OnActivate = [this](TObject*) {
    if (OnFormActivate && Form) OnFormActivate(Form);
  };
  // The grid is drawn again over the whole form.
  f->OnResize = [this](TObject*) {
    if (Form) Form->Invalidate();
  };
  f->SetName(QStringLiteral("Form1"));
  f->SetCaption(GetFormCaption());
  f->SetDesigning(false);
  // The window appears without taking the focus from the one the user is working in.
  f->setAttribute(Qt::WA_ShowWithoutActivating);
  f->SetVisible(true);
  f->SetDesigning(true);
  // resizeEvent and moveEvent reach the designer only while this is set. Turning it on before the
  // form is set up would report the set-up's own resizing as a change to the part.
  f->Notifications = true;
}

void TBaseDesigner::BuildContextMenu() {
  PopupMenu = Create<TPopupMenu>(nullptr);
  const std::pair<const char*, int> items[] = {{SDsgnBringToFront, 1}, {SDsgnSendToBack, 2}};
  for (const auto& [caption, tag] : items) {
    auto* item = Create<TMenuItem>(PopupMenu);
    item->SetCaption(QString::fromUtf8(caption));
    // ContextMenuClick tells the items apart by this number: 1 brings the control to the front,
    // another value sends it to the back.
    item->Tag = tag;
    item->OnClick = [this](TObject* sender) { ContextMenuClick(sender); };
    PopupMenu->Items()->Add(item);
  }
}

void TBaseDesigner::ContextMenuClick(TObject* sender) {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  // HitControl was set by the right click that opened the menu; Notification clears it if the
  // control is removed in the meantime.
  if (!item || !HitControl) return;
  if (item->Tag == 1) {
    HideSelection();
    HitControl->BringToFront();
    // Bringing the control to the front can put it above the mark layer and the handles, so they
    // are raised again before the selection is shown.
    if (Form) Form->RaiseLayers();
    ShowSelection();
  } else {
    HitControl->SendToBack();
  }
  Modified();
}

void TBaseDesigner::DetachHandles() {
  // The destructor and the form's BeforeDestruction can both come here, so the work is done once.
  // The flag also keeps PlaceGrabHandles from putting a handle back on a form that is going.
  if (HandlesDetached) return;
  HandlesDetached = true;
  for (TGrabHandle* h : GrabHandles) {
    if (!h) continue;
    h->hide();
    h->setParent(nullptr);
  }
}

// The test for null matters after Form itself has become null: no control must then pass for the
// form.
bool TBaseDesigner::IsDesignForm(const TComponent* c) const { return c && c == Form; }

// ---- the hook

void TBaseDesigner::Modified() {
  if (OnModified) OnModified(this);
  DrawSelection(true);
}

// Drops the pointers kept to a component that is going away, so that no later mouse event or menu
// click uses it. DeleteSelection depends on the removal from Selection to skip controls already
// freed with their container. A new member that points to a control needs its line here as well.
void TBaseDesigner::Notification(TComponent* component, TOperation operation) {
  if (!Form || operation != TOperation::opRemove) return;
  if (component == HitControl) HitControl = nullptr;
  if (component == ClickedControl) ClickedControl = nullptr;
  if (component == BandContainer) {
    BandContainer = nullptr;
    // A band cannot go on without the container its coordinates refer to; the release that follows
    // then takes the ordinary branch of MouseRelease.
    RubberBand = false;
  }
  if (!Selection.Contains(component)) return;
  Selection.Remove(component);
  // Deleting draws once at its end.
  if (!deleting_) DrawSelection(true);
}

void TBaseDesigner::ValidateRename(TComponent*, const QString&, const QString&) {}

QString TBaseDesigner::UniqueName(const QString& baseName) { return ComponentNameBase(Form, baseName); }

TComponent* TBaseDesigner::GetRoot() { return Form; }

void TBaseDesigner::PaintGrid(TCanvas& canvas) {
  if (!Form || !canvas.Handle()) return;
  const int w = Form->ClientWidth(), h = Form->ClientHeight();
  // Right to left, the dots are counted from the right edge: with a width of 600 and a step of 8
  // they stand at 599, 591, 583. SnapToGrid uses the same origin, so controls land on the dots.
  const bool rtl = Form->UseRightToLeftReading();
  // Only the dots of the area being painted: a small repaint of a large
  // form stays small.
  const QRect area = canvas.ClipRect();
  // Rows are numbered by grid step and narrowed to the clip from both ends. With a step of 8 and a
  // clip from 20 to 50, top ends at 3 (24) and bottom at 6 (48). GridStep must not be zero in
  // either direction.
  int top = 0, bottom = h / GridStep.y();
  while (top <= bottom && top * GridStep.y() < area.top())
    ++top;
  while (bottom >= top && bottom * GridStep.y() > area.bottom())
    --bottom;
  // The list is a member so that clear() keeps its memory for the next repaint.
  gridDots_.clear();
  for (int i = 0; i <= w / GridStep.x() && top <= bottom; ++i) {
    const int x = rtl ? w - i * GridStep.x() - 1 : i * GridStep.x();
    if (x < area.left() || x > area.right())
      continue;
    for (int j = top; j <= bottom; ++j)
      gridDots_.emplace_back(x, j * GridStep.y());
  }
  if (gridDots_.empty())
    return;
  QPainter* p = canvas.Handle();
  p->save();
  p->setPen(ColorToQColor(clWindowText));
  p->drawPoints(gridDots_.data(), int(gridDots_.size()));
  p->restore();
}

// ---- message routing

bool TBaseDesigner::IsDesignMsg(TControl* sender, QEvent* event) {
  // The answer true keeps the event from the control, false lets it through. Several events leave
  // at once; the rest are reduced to a kind, given a HitControl and handed to the handler below.
  enum { None, Key, LDown, LUp, LDbl, RDown, Move } kind = None;
  switch (event->type()) {
    case QEvent::Paint:
      // The marks are drawn again once the painting is done.
      if (Selection.Count() > 1 && Form && !drawPending_) {
        // One posted message serves the paint events that arrive before it is handled;
        // PostedDrawSelection then clears the flag. The redraw does not go round in circles,
        // because CommitMarks stops when the marks are unchanged.
        drawPending_ = true;
        PostMessage(Form, WM_DESIGNER_DRAWSELECTION, 1);
      }
      return false;
    case QEvent::KeyPress:
      kind = Key;
      break;
    case QEvent::MouseButtonPress: {
      const Qt::MouseButton b = static_cast<QMouseEvent*>(event)->button();
      if (b == Qt::LeftButton)
        kind = LDown;
      else if (b == Qt::RightButton)
        kind = RDown;
      else
        return true;
      break;
    }
    case QEvent::MouseButtonRelease:
      // Releases of other buttons are swallowed, so a right button let go does not end a drag made
      // with the left.
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
      kind = LUp;
      break;
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
      kind = LDbl;
      break;
    case QEvent::MouseMove:
      kind = Move;
      break;
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      // The controls never see them.
      return true;
    default:
      return false;
  }

  // A part a designed control owns (a bound label, an edit button, a grid
  // footer) stands for its owner.
  HitControl = sender;
  // IsDesignedControl looks at HitControl, so the member itself is moved up. The inner loop passes
  // over owners that are not controls. If the chain ends without a match, HitControl is null and
  // the event is swallowed below.
  while (HitControl && !IsDesignedControl()) {
    TControl* next = nullptr;
    for (TComponent* o = HitControl->Owner(); o && !next; o = o->Owner()) next = dynamic_cast<TControl*>(o);
    HitControl = next;
  }
  // Kept apart from HitControl because LButtonDown may replace it by a page control or panel
  // group, while positions still refer to the control that was hit.
  ClickedControl = HitControl;
  if (!HitControl) return true;

  if (kind == Key) {
    auto* k = static_cast<QKeyEvent*>(event);
    KeyDown(k->key(), ShiftStateOf(k));
    return true;
  }
  auto* m = static_cast<QMouseEvent*>(event);
  const QPoint screenPos = m->globalPosition().toPoint();
  // A message a control claimed and left unaccepted comes again for its
  // parents: it was handled once.
  const bool again = claimedType_ == event->type() && claimedAt_ == screenPos;
  // A claim lasts until the next mouse event that gets here, whether it matches or not, so an old
  // claim cannot swallow a later click at the same place.
  claimedType_ = QEvent::None;
  if (again) return true;
  const QPoint pos = ScreenToClient(HitControl, screenPos);
  const TShiftState shift = ShiftStateOf(m);
  bool result = true;
  // A double click is not offered to the control; result stays true and the designer alone handles
  // it.
  if (kind != LDbl) {
    // The control may claim the message (its answer 1); it then gets it,
    // and the designer handles it as well.
    const qintptr answer = HitControl->Perform(CM_DESIGNHITTEST, qintptr(shift), DesignHitPoint(pos));
    result = answer == 0;
    if (!result) {
      claimedType_ = event->type();
      claimedAt_ = screenPos;
    }
  }
  switch (kind) {
    case LDown: LButtonDown(pos, shift, screenPos); break;
    case LUp: MouseRelease(); break;
    case LDbl: LButtonDblClk(); break;
    case RDown: RButtonDown(screenPos); break;
    case Move: MouseMoveTo(screenPos); break;
    default: break;
  }
  return result;
}

// ---- mouse

void TBaseDesigner::LButtonDown(const QPoint& pos, TShiftState shift, const QPoint& screenPos) {
  // With a class waiting to be inserted, a press places it and opens its editor; it neither
  // selects nor starts a drag.
  if (InsertClass) {
    InsertAt(pos.x(), pos.y(), true);
    return;
  }
  // A press on the bare form starts a band, and Ctrl does so over a control too, which makes a
  // band possible inside a panel that would otherwise be dragged.
  RubberBand = IsDesignForm(HitControl) || (shift & (1u << ssCtrl));
  if (RubberBand) {
    // The band lives in the control itself if it can hold others or has no parent, else in its
    // parent. Ctrl on a label in a panel therefore gives a band in the panel.
    BandContainer = AcceptsControls(HitControl) || !HitControl->Parent() ? HitControl : HitControl->Parent();
    BandRect = NoBand;
    ClearSelection();
  } else {
    if (auto* ts = dynamic_cast<TTabSheet*>(ClickedControl); ts && ts->PageControl()) {
      ClickedControl = ts->PageControl();
    } else if (TCustomZfdPanelInGroup* p = GroupPanelOf(ClickedControl)) {
      // A press in the panel's body (below its header) takes the group.
      QRect client = p->ClientRect();
      // AdjustClientRect takes the header off the rectangle. With a header of 20 pixels, a press
      // at 30 lies 10 below its end and takes the group, while a press at 12 leaves the panel
      // itself as the target.
      p->AdjustClientRect(client);
      if (pos.y() - client.top() > 0) ClickedControl = p->PanelGroup();
    }
    // Shift adds or removes the control. Without it, a control already selected leaves the
    // selection as it is, so that pressing one of several can drag them together.
    if (shift & (1u << ssShift))
      SelectItem(ClickedControl, true);
    else if (!Selection.Contains(ClickedControl))
      SelectItem(ClickedControl, false);
    // A drag moves siblings only: controls in other containers are dropped from the selection
    // before it can start.
    if (!(shift & (1u << ssShift)) && !IsDesignForm(HitControl) && Selection.Count() > 1 && ClickedControl)
      KeepSameParent(ClickedControl);
  }
  captured_ = true;
  StartPoint = screenPos;
}

// Starts a drag like LButtonDown, but Sizing makes ApplyDrag resize instead of move, and
// DragHandle says which edges follow the mouse. The selection is left alone.
void TBaseDesigner::GrabHandleMouseDown(TGrabHandle* handle, const QPoint& screenPos) {
  captured_ = true;
  StartPoint = screenPos;
  DragHandle = handle->Position();
  Sizing = true;
}

void TBaseDesigner::MouseMoveTo(const QPoint& screenPos) {
  // Moves without a press before them are ignored; captured_ is set by the two press handlers and
  // cleared by MouseRelease.
  if (!captured_) return;
  CurrentPoint = screenPos;
  if (RubberBand) {
    DrawRubberBand(false);
    return;
  }
  const QPoint d = CurrentPoint - StartPoint;
  // A drag starts only after one grid step in either direction.
  if (std::abs(d.x()) < GridStep.x() && std::abs(d.y()) < GridStep.y()) return;
  if (Selection.Count() > 1) DrawSelection(false);
  // With a step of 8, a start at 100 and the mouse at 119, the controls move by 16 and StartPoint
  // becomes 116, so the 3 left over count toward the next step. Division and remainder round
  // toward zero, so going left works alike: -19 gives -16 and -3.
  ApplyDrag();
  // What is left below one grid step is carried to the next step.
  StartPoint = CurrentPoint - QPoint(d.x() % GridStep.x(), d.y() % GridStep.y());
}

void TBaseDesigner::MouseRelease() {
  captured_ = false;
  if (RubberBand) {
    // Copied first, because DrawRubberBand(true) sets BandRect back to NoBand.
    const QRect band = BandRect;
    DrawRubberBand(true);
    // The selection shows its marks as it is made.
    SelectInRect(band);
    RubberBand = false;
  } else {
    DrawSelection(true);
  }
  Sizing = false;
}

void TBaseDesigner::LButtonDblClk() {
  // A double click on the form leaves the selection empty, since the form cannot be selected, and
  // so no editor opens.
  SelectHitControl();
  if (Selection.Count() == 1) EditSelected(false);
}

void TBaseDesigner::RButtonDown(const QPoint& screenPos) {
  HitControl = static_cast<TControl*>(ContainerStandIn(HitControl));
  SelectHitControl();
  StartPoint = screenPos;
  if (PopupMenu) PopupMenu->Popup(screenPos.x(), screenPos.y());
}

void TBaseDesigner::ApplyDrag() {
  int dx = GridStep.x() * ((CurrentPoint.x() - StartPoint.x()) / GridStep.x());
  int dy = GridStep.y() * ((CurrentPoint.y() - StartPoint.y()) / GridStep.y());
  if (!Sizing) {
    MoveSelection(dx, dy);
    return;
  }
  // Handles are shown for a single selected control, so sizing looks at the first one alone.
  auto* c = dynamic_cast<TControl*>(Selection.First());
  if (!c) {
    Modified();
    return;
  }
  // The bottom handle of a grid with a footer moves the line between the
  // rows and the footer.
  if (auto* grid = dynamic_cast<TZfdDBGrid*>(c); grid && DragHandle == 3 && grid->Footer() &&
                                                 grid->Footer()->Exists() && grid->Footer()->Parent()) {
    TZfdFooter* footer = grid->Footer();
    // Pulling down makes the footer smaller. A footer of 40 with dy 16 becomes 24; dy 50 is cut to
    // 40, so its height stops at 0.
    dy = std::min(dy, footer->Height());
    footer->SetHeight(footer->Height() - dy);
    Modified();
    return;
  }
  // Sizing a client-aligned control sizes its container.
  while (c->Align() == alClient && !IsDesignForm(c) && c->Parent()) c = c->Parent();
  if (!IsDesignForm(c) && c->Parent()) {
    const int cw = c->Parent()->ClientWidth(), ch = c->Parent()->ClientHeight();
    // Keeps a strip of the control in view when its left or top edge is pulled inward. In a
    // container 300 wide, a left edge at 280 pulled by 16 would reach 296, so dx is cut to 10 and
    // the edge stops at 290.
    if ((DragHandle == 0 || DragHandle == 4 || DragHandle == 7) && c->Left() + dx > cw - kKeepInside)
      dx = cw - c->Left() - kKeepInside;
    if ((DragHandle == 1 || DragHandle == 4 || DragHandle == 5) && c->Top() + dy > ch - kKeepInside)
      dy = ch - c->Top() - kKeepInside;
  }
  int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
  // An aligned control takes one of its dimensions from the container: the width at top or bottom,
  // the height at left or right. Handles pulling in that direction have no effect.
  const bool horz = c->Align() != alTop && c->Align() != alBottom;
  const bool vert = c->Align() != alLeft && c->Align() != alRight;
  // Handles are numbered left 0, top 1, right 2, bottom 3, then the corners top left 4, top right
  // 5, bottom right 6 and bottom left 7. The tables in kHandleCursors and PlaceGrabHandles must
  // keep this order.
  const bool leftEdge = DragHandle == 0 || DragHandle == 4 || DragHandle == 7;
  const bool rightEdge = DragHandle == 2 || DragHandle == 5 || DragHandle == 6;
  const bool topEdge = DragHandle == 1 || DragHandle == 4 || DragHandle == 5;
  const bool bottomEdge = DragHandle == 3 || DragHandle == 6 || DragHandle == 7;
  if (horz && leftEdge) {
    // Moving the left edge changes position and width by the same amount, so the right edge stays
    // where it is. The top edge works alike.
    l += dx;
    w -= dx;
  }
  if (horz && rightEdge) w += dx;
  if (vert && topEdge) {
    t += dy;
    h -= dy;
  }
  if (vert && bottomEdge) h += dy;
  // An edge dragged over the opposite one flips the control.
  if (w < 0) {
    // With left 50 and width 20, a right edge pulled by -32 gives a width of -12, which becomes
    // left 38 and width 12: the old left edge at 50 is now the right one.
    l += w;
    w = -w;
  }
  if (h < 0) {
    t += h;
    h = -h;
  }
  c->SetBounds(l, t, w, h);
  Modified();
}

// Shortens dx and dy in place so that this control stays within its limits. MoveSelection calls it
// for one control after another with the same pair, so the tightest limit holds for the whole
// group. For lefts of 4 and 20 and dx -16, the first cuts dx to -4 and both move by 4.
void TBaseDesigner::HoldDistance(TControl* c, int& dx, int& dy, TContainerSize& container) const {
  if (c->Left() + dx < 0) dx = -c->Left();
  if (c->Top() + dy < 0) dy = -c->Top();
  if (IsDesignForm(c) || !c->Parent()) return;
  // Selected controls mostly share a container, so its size is kept between calls and read again
  // when the parent changes.
  if (container.control != c->Parent()) {
    container.control = c->Parent();
    container.size = container.control->ClientRect().size();
  }
  const int cw = container.size.width(), ch = container.size.height();
  if (c->Left() + dx > cw - kKeepInside) dx = cw - c->Left() - kKeepInside;
  if (c->Top() + dy > ch - kKeepInside) dy = ch - c->Top() - kKeepInside;
}

void TBaseDesigner::MoveSelection(int dx, int dy) {
  const std::vector<TControl*>& selected = Selection.Controls();
  // One control moves whatever it fills: its client-aligned containers.
  TControl* only = Selection.Count() == 1 ? selected.front() : nullptr;
  while (only && only->Align() == alClient && !IsDesignForm(only) && only->Parent())
    only = only->Parent();
  // The span may point at the local variable only, so it must not outlive this call.
  const std::span<TControl* const> controls = only ? std::span<TControl* const>(&only, 1) : std::span(selected);
  // One walk over the controls: the distance all of them can go, and the
  // area each container's moving controls cover now.
  std::vector<std::pair<QWidget*, QRect>> areas;
  TContainerSize container;
  bool any = false;
  for (TControl* c : controls) {
    if (!c)
      continue;
    any = true;
    HoldDistance(c, dx, dy, container);
    // The areas serve the joint repaint of several controls; a single one, or one without a widget
    // in a parent, is left to its own repaint.
    if (controls.size() == 1 || !c->WidgetReady() || !c->Widget()->parentWidget())
      continue;
    QWidget* parent = c->Widget()->parentWidget();
    auto at = std::find_if(areas.begin(), areas.end(), [&](const auto& a) { return a.first == parent; });
    if (at == areas.end())
      areas.emplace_back(parent, c->Widget()->geometry());
    else
      at->second |= c->Widget()->geometry();
  }
  if (!any)
    return;
  // Nothing can move, yet Modified is still called: the mouse and key handlers have hidden the
  // marks of a multiple selection, and it draws them again.
  if (dx == 0 && dy == 0) {
    Modified();
    return;
  }
  // Many controls moving: their containers are marked for repainting once,
  // over the places they leave and take. Qt then takes each control's move
  // as already covered, where it would otherwise add every left strip to
  // one growing region and paint the controls against it.
  for (const auto& [parent, area] : areas)
    parent->update(area.united(area.translated(dx, dy)));
  for (TControl* c : controls)
    if (c)
      c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
  Modified();
}

void TBaseDesigner::SizeSelection(int dw, int dh) {
  bool any = false;
  for (TControl* c : Selection.Controls())
    if (c) {
      // Width and height stop at 1, so shrinking with the keys cannot turn a control inside out.
      c->SetBounds(c->Left(), c->Top(), std::max(1, c->Width() + dw), std::max(1, c->Height() + dh));
      any = true;
    }
  if (any) Modified();
}

// ---- keys

void TBaseDesigner::KeyDown(int key, TShiftState shift) {
  const bool ctrl = shift & (1u << ssCtrl);
  bool withShift = shift & (1u << ssShift);
  // Qt reports Shift+Tab as a key of its own; it is turned back into Tab with Shift so that the
  // branches below see one form.
  if (key == Qt::Key_Backtab) {
    key = Qt::Key_Tab;
    withShift = true;
  }
  // Tested before the empty selection ends the method, so the way to the command window stays open
  // when nothing is selected.
  if (key == Qt::Key_Tab && ctrl && CmdForm) {
    CmdForm->Show();
    CmdForm->SetFocus();
    return;
  }
  if (Selection.Count() == 0) return;
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete: {
      if (Selection.Count() > 1) DrawSelection(false);
      // The arrows give steps of one pixel, not of the grid: Ctrl moves by them and Shift sizes,
      // which allows places between the grid dots. Without either key an arrow changes nothing.
      const int h = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
      const int v = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
      if (ctrl) {
        if (h || v) MoveSelection(h, v);
      } else if (withShift) {
        if (key == Qt::Key_Tab)
          SelectNext(false);
        else if (h || v)
          SizeSelection(h, v);
      } else if (key == Qt::Key_Tab) {
        SelectNext(true);
      } else if (key == Qt::Key_Escape) {
        SelectParent();
      } else if (key == Qt::Key_Delete) {
        DeleteSelection();
      }
      break;
    }
    default:
      break;
  }
  if (Selection.Count() == 1) DrawSelection(true);
}

// ---- selection

void TBaseDesigner::HideSelection() { DrawSelection(false); }

// The listener is told even when the selection is empty. Changes to the selection are wrapped in
// HideSelection before and ShowSelection after, so the old marks go and the listener hears once.
void TBaseDesigner::ShowSelection() {
  if (Selection.Count() > 0) DrawSelection(true);
  if (OnSelectionChanged) OnSelectionChanged(this);
}

void TBaseDesigner::SelectOnly(TComponent* item, bool force) {
  if (!force) item = ContainerStandIn(item);
  HideSelection();
  Selection.Clear();
  if (item && ((!IsDesignForm(item) && CanSelect(item)) ||
               (force && (dynamic_cast<TTabSheet*>(item) || IsGroupPanel(item)))))
    Selection.Add(item);
  ShowSelection();
}

void TBaseDesigner::SelectItem(TComponent* item, bool keepRest) {
  HideSelection();
  if (!keepRest) Selection.Clear();
  if (item && ((!IsDesignForm(item) && CanSelect(item)) || IsGroupPanel(item))) {
    // Selecting an item again takes it out, which is how Shift+click toggles. Without keepRest the
    // list is empty by now and the item is added.
    if (Selection.Contains(item))
      Selection.Remove(item);
    else
      Selection.Add(item);
  }
  ShowSelection();
}

void TBaseDesigner::SelectHitControl() {
  // Already the sole selection: leaving here spares the listener a change that is none.
  if (Selection.Count() == 1 && Selection.First() == HitControl) return;
  SelectOnly(HitControl, false);
}

void TBaseDesigner::ClearSelection() {
  if (Selection.Count() == 0) return;
  HideSelection();
  Selection.Clear();
  ShowSelection();
}

void TBaseDesigner::KeepSameParent(TControl* control) {
  if (!control) return;
  // Gathered first and removed afterwards, because removing while walking would shift the lists
  // under the loop. Components that are not controls have a null entry and stay selected.
  std::vector<TComponent*> dropped;
  const std::vector<TControl*>& controls = Selection.Controls();
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i] && controls[i]->Parent() != control->Parent())
      dropped.push_back(Selection.List()[i]);
  if (dropped.empty()) return;
  HideSelection();
  for (TComponent* c : dropped) Selection.Remove(c);
  ShowSelection();
}

void TBaseDesigner::SelectNext(bool forward) {
  if (!Form || Form->ComponentCount() == 0) return;
  const int n = Form->ComponentCount();
  TComponent* first = Selection.First();
  // Without a usable first item the start lies just outside the list, at -1 or n, so that the
  // first step lands on the first or last component. With 5 components, going forward from 4 wraps
  // to 0 and going back from 0 wraps to 4.
  int i = first && first->Owner() == Form ? first->ComponentIndex() : (forward ? -1 : n);
  // At most n steps, so the search ends even when CanSelect refuses every component.
  for (int step = 0; step < n; ++step) {
    i = forward ? (i + 1) % n : (i - 1 + n) % n;
    TComponent* c = Form->Components(i);
    if (CanSelect(c)) {
      SelectOnly(c, false);
      return;
    }
  }
}

void TBaseDesigner::SelectParent() {
  auto* c = dynamic_cast<TControl*>(Selection.First());
  if (!c || !c->Parent()) return;
  // When the parent is the form, the selection ends up empty; when it is a tab sheet, its page
  // control is selected.
  SelectOnly(c->Parent(), false);
}

void TBaseDesigner::SelectInRect(QRect rect) {
  ClearSelection();
  // A band smaller than 5 pixels in both directions counts as a click. A long thin one, 200 by 2,
  // still selects. The absolute values are needed because the band is not normalised yet.
  if (std::abs(rect.width()) < 5 && std::abs(rect.height()) < 5) return;
  rect = Normalised(rect);
  auto* container = dynamic_cast<TWinControl*>(BandContainer);
  if (!container) return;
  // A panel of a panel group keeps its controls on its surface.
  TWinControl* surface = container;
  if (auto* p = dynamic_cast<TCustomZfdPanelInGroup*>(container); p && p->Surface()) surface = p->Surface();
  // The band is in the container's coordinates but the controls are placed on the surface. The
  // offset is where the surface begins: if that is 20 pixels down, a control at top 5 is compared
  // at 25.
  const QPoint offset =
      surface == container ? QPoint() : ScreenToClient(container, ClientToScreen(surface, QPoint()));
  for (int i = 0; i < surface->ControlCount(); ++i) {
    TControl* c = surface->Controls(i);
    // Parts that belong to a control rather than to the form, such as a bound label, are not
    // selected on their own.
    if (c->Owner() != Form) continue;
    if (!Overlap(c->BoundsRect().translated(offset), rect)) continue;
    if (CanSelect(c)) Selection.Add(c);
  }
  ShowSelection();
}

// ---- drawing the selection

void TBaseDesigner::DrawSelection(bool show) {
  if (!Form) return;
  const int n = Selection.Count();
  if (!show || n != 1)
    for (TGrabHandle* h : GrabHandles)
      if (h) h->hide();
  TControl* single = n == 1 ? Selection.Controls().front() : nullptr;
  // Left empty unless several items are to be shown, so the CommitMarks calls below then wipe the
  // marks of an earlier multiple selection.
  nextMarks_.clear();
  if (show && single) {
    CommitMarks();
    PlaceGrabHandles(single);
    return;
  }
  if (show && n > 1) {
    nextMarks_.reserve(size_t(n) * 4);
    for (TControl* c : Selection.Controls()) {
      if (!c || !c->WidgetReady()) continue;
      // Mapped to the form's window, not its client area, since the mark layer covers the whole
      // window and paints in those coordinates.
      const QPoint o = c->Widget()->mapTo(Form, QPoint());
      const int w = c->Width(), h = c->Height();
      for (const QPoint corner : {QPoint(0, 0), QPoint(w - kMarkSize, 0), QPoint(0, h - kMarkSize),
                                  QPoint(w - kMarkSize, h - kMarkSize)})
        nextMarks_.emplace_back(o + corner, QSize(kMarkSize, kMarkSize));
    }
  }
  CommitMarks();
}

void TBaseDesigner::PostedDrawSelection(bool show) {
  // Cleared before drawing, so that a paint event caused by the drawing can post the next message.
  drawPending_ = false;
  DrawSelection(show);
}

void TBaseDesigner::CommitMarks() {
  if (nextMarks_ == marks_)
    return;
  // The repaint covers the old marks as well as the new ones, or the old ones would stay on the
  // screen.
  const QRect dirty = Bounding(marks_).united(Bounding(nextMarks_));
  // Swapped, not moved: neither list gives its room back, so redrawing
  // the marks of a large selection allocates nothing.
  marks_.swap(nextMarks_);
  if (!Form) return;
  if (!marks_.empty()) Form->RaiseLayers();
  if (!dirty.isEmpty()) Form->MarkLayer()->update(dirty);
}

void TBaseDesigner::PlaceGrabHandles(TControl* c) {
  if (HandlesDetached || !Form) return;
  TWinControl* container = c->Parent();
  if (!container) return;
  // The control's place is relative to its container, which may lie several levels down, so both
  // corners travel through screen coordinates to the form's client area.
  const QPoint tl = ScreenToClient(Form, ClientToScreen(container, QPoint(c->Left(), c->Top())));
  const QPoint br =
      ScreenToClient(Form, ClientToScreen(container, QPoint(c->Left() + c->Width(), c->Top() + c->Height())));
  const int L = tl.x(), T = tl.y(), R = br.x(), B = br.y();
  // The order is that of the handle numbers. A handle is 5 wide, so L - 2 centres it on the edge:
  // for L 100 it covers 98 to 102. R and B lie one past the last pixel, hence the 3: for R 200 it
  // covers 197 to 201, around pixel 199.
  const QPoint places[8] = {{L - 2, T + (B - T) / 2 - 2}, {L + (R - L) / 2 - 2, T - 2},
                            {R - 3, T + (B - T) / 2 - 3}, {L + (R - L) / 2 - 2, B - 3},
                            {L - 2, T - 2},               {R - 3, T - 2},
                            {R - 3, B - 3},               {L - 2, B - 3}};
  // The handles are children of the form's window, so the places in client coordinates need the
  // client offset.
  const QPoint offset = Form->ClientOffset();
  for (int i = 0; i < 8; ++i) {
    TGrabHandle* h = GrabHandles[size_t(i)];
    // Qt hides a widget when it gets a new parent, so show() has to come after this.
    if (h->parentWidget() != Form) h->setParent(Form);
    h->SetBounds(places[i].x() + offset.x(), places[i].y() + offset.y(), kHandleSize, kHandleSize);
    h->show();
    h->raise();
  }
}

void TBaseDesigner::PaintMarks(TCanvas& canvas) {
  QPainter* p = canvas.Handle();
  if (!p) return;
  const QBrush mark(ColorToQColor(clGray));
  for (const QRect& r : marks_)
    p->fillRect(r, mark);
  // Keeps what was really painted, so that DrawRubberBand knows which edges to wipe. It is reset
  // first, because the method may leave without painting a band.
  shownBand_ = QRect();
  if (!RubberBand || !BandContainer || BandRect == NoBand || !Form) return;
  const QRect band = Normalised(BandRect);
  const QPoint o = Form->MarkLayer()->mapFromGlobal(ClientToScreen(BandContainer, band.topLeft()));
  const QPoint clipAt = Form->MarkLayer()->mapFromGlobal(ClientToScreen(BandContainer, QPoint()));
  p->save();
  // A band pulled beyond its container is cut off at the container's client area.
  p->setClipRect(QRect(clipAt, BandContainer->ClientRect().size()));
  p->setPen(QPen(ColorToQColor(clBlack), 1, Qt::DotLine));
  p->setBrush(Qt::NoBrush);
  // A pen of one pixel makes drawRect cover one pixel more than the width and height given, so
  // both are reduced by one to stay within the band.
  p->drawRect(QRect(o, band.size()).adjusted(0, 0, -1, -1));
  p->restore();
  shownBand_ = QRect(o, band.size());
}

void TBaseDesigner::DrawRubberBand(bool finish) {
  if (!BandContainer || !Form) return;
  const QRect before = shownBand_;
  if (finish) {
    BandRect = NoBand;
  } else {
    // Both points are kept in screen coordinates and turned into the container's here. A start at
    // 80, 60 and a mouse at 50, 90 give x 80, y 60, width -30, height 30; the sign is kept until
    // Normalised.
    const QPoint s = ScreenToClient(BandContainer, StartPoint), c = ScreenToClient(BandContainer, CurrentPoint);
    BandRect = QRect(s.x(), s.y(), c.x() - s.x(), c.y() - s.y());
    Form->RaiseLayers();
  }
  QRect now;
  if (!finish) {
    const QRect band = Normalised(BandRect);
    now = QRect(Form->MarkLayer()->mapFromGlobal(ClientToScreen(BandContainer, band.topLeft())), band.size());
  }
  // Only along the edges of the band shown and the band to show: what lies
  // inside a band is not painted again for every step of the mouse.
  const auto edges = [](const QRect& r) {
    // The outer rectangle less the inner one leaves a frame two pixels wide. For a band at 10, 10
    // of 100 by 50, that is 102 by 52 from 9, 9 without 98 by 48 from 11, 11.
    return r.isEmpty() ? QRegion() : QRegion(r.adjusted(-1, -1, 1, 1)).subtracted(QRegion(r.adjusted(1, 1, -1, -1)));
  };
  const QRegion dirty = edges(before).united(edges(now));
  if (!dirty.isEmpty())
    Form->MarkLayer()->update(dirty);
}

// ---- grid

QPoint TBaseDesigner::SnapToGrid(QPoint p) {
  const int gx = GridStep.x(), gy = GridStep.y();
  // Half a step is added before dividing, which rounds to the nearest line: with a step of 8, 20
  // becomes 24 and 19 becomes 16.
  p.setY(gy * ((p.y() + gy / 2) / gy));
  if (Form && Form->UseRightToLeftReading()) {
    const int w = Form->ClientWidth();
    // The same rounding, counted from the right edge: with a width of 600 and a step of 8, x 590
    // is 9 away from 599, which rounds to one step and gives 591, a column that PaintGrid draws.
    p.setX(w - 1 - gx * ((w - 1 - p.x() + gx / 2) / gx));
  } else {
    p.setX(gx * ((p.x() + gx / 2) / gx));
  }
  return p;
}

void TBaseDesigner::AlignToGrid() {
  if (Selection.Count() == 0 || !Form) return;
  const int gx = GridStep.x(), gy = GridStep.y();
  const bool rtl = Form->UseRightToLeftReading();
  const int w = Form->ClientWidth();
  for (TComponent* x : Selection.List()) {
    auto* c = dynamic_cast<TControl*>(x);
    if (!c) continue;
    const int top = gy * ((c->Top() + gy / 2) / gy);
    int left;
    if (rtl) {
      // The right edge snaps, counted from the form's right edge.
      const int n = (w + gx / 2 - c->Left() - c->Width()) / gx;
      // With a form width of 600, a step of 8 and a control at 500 that is 75 wide, n is 29 / 8 =
      // 3 and left becomes 501: the right edge is now 576, three steps from the form's edge.
      left = w - gx * n - c->Width();
    } else {
      left = gx * ((c->Left() + gx / 2) / gx);
    }
    c->SetBounds(left, top, c->Width(), c->Height());
  }
  Modified();
}

// ---- what the designers override

void TBaseDesigner::AdjustInsertPos(TWinControl*, TControl*, int&, int&) {}

QString TBaseDesigner::GetDfmText() { return QString(); }

void TBaseDesigner::SetDfmText(const QString&) {}

QString TBaseDesigner::GetFormCaption() {
  // The definition dialog names the part it opened the designer on.
  return QString();
}

bool TBaseDesigner::CanSelect(TComponent*) { return true; }

void TBaseDesigner::CheckInsertParent(TWinControl*) {}

void TBaseDesigner::CheckCopy() {}

bool TBaseDesigner::IsDesignedControl() {
  // InsertComponent makes the form the owner of what it creates, however deep the parent lies.
  // Ownership, not parentage, therefore tells a designed control from a part of one.
  return HitControl && (IsDesignForm(HitControl) || HitControl->Owner() == Form);
}

void TBaseDesigner::PurgeSelection() {
  // Collected before removing, so the list is not changed while it is walked.
  std::vector<TComponent*> foreign;
  for (TComponent* c : Selection.List())
    if (c->Owner() != Form) foreign.push_back(c);
  if (foreign.empty()) return;
  HideSelection();
  for (TComponent* c : foreign) Selection.Remove(c);
  ShowSelection();
}

void TBaseDesigner::EditSelected(bool isNew) {
  if (Selection.Count() != 1) return;
  if (auto* c = dynamic_cast<TControl*>(Selection.First())) EditControl(c, isNew);
}

void TBaseDesigner::EditControl(TControl* control, bool isNew) {
  // The pages come from the definition dialog's catalogue.
  if (!control || !DefDlg) return;
  // A bound label stands for the control it belongs to.
  if (auto* label = dynamic_cast<TZfdBoundLabel*>(control)) {
    // A label without a bound control is edited as itself.
    if (TControl* owner = label->BoundControl()) control = owner;
  } else if (auto* printLabel = dynamic_cast<TZpdBoundLabel*>(control)) {
    if (auto* owner = dynamic_cast<TControl*>(printLabel->BoundControl())) control = owner;
  }
  TDOMDocument document;
  const QString xml = LoadComponentXML(control);
  // Stored text: a malformed one leaves the document empty.
  if (!xml.isEmpty()) document.loadXML(xml);
  std::unique_ptr<TCompEditDlg, void (*)(TCompEditDlg*)> editor(Create<TCompEditDlg>(nullptr, DefDlg, 0, 0),
                                                                [](TCompEditDlg* e) { e->Free(); });
  editor->Setup(isNew, PartKind, &document, control);
  const int result = editor->Execute(
      &document, control,
      [&] {
        // Run by the editor when it applies: the edited document is written back to the control.
        // If the selection is still the bound label, it moves to the label's control, which is
        // what was edited.
        StoreComponentXML(control, DocumentRootXML(document));
        if (Selection.Count() == 1)
          if (auto* label = dynamic_cast<TZfdBoundLabel*>(Selection.First()); label && label->BoundControl())
            SelectOnly(label->BoundControl(), true);
      },
      [this] { HideSelection(); }, [this] { ShowSelection(); });
  // Cancelling the editor of a control just inserted takes the control away again; InsertAtPoint
  // left it as the selection, which is what DeleteSelection works on. Cancelling for an existing
  // control deletes nothing.
  if (result == mrOk)
    Modified();
  else if (isNew)
    DeleteSelection();
}

// ---- insertion

void TBaseDesigner::SetInsertClass(const TClassInfo* cls) {
  if (cls == InsertClass) return;
  InsertClass = cls;
  Screen::SetCursor(cls ? crDrag : crDefault);
  // Pending events are handled inside this call, so InsertClass has to hold its new value before
  // it.
  ProcessMessages();
}

TComponent* TBaseDesigner::InsertAt(int x, int y, bool editIt, const TDesignInsertCallback& callback,
                                    TObject* callbackTarget) {
  TComponent* c = InsertAtPoint(x, y);
  if (!c) return nullptr;
  // The callback gets the component before the editor opens, so what it sets is there to be
  // edited.
  if (callback) callback(callbackTarget, c);
  if (editIt) EditSelected(true);
  return c;
}

TComponent* TBaseDesigner::InsertAtPoint(int x, int y) {
  const TClassInfo* cls = InsertClass;
  if (!cls || !Form) return nullptr;
  // The class is released and the listeners told whatever happens.
  struct Release {
    TBaseDesigner* d;
    ~Release() {
      d->SetInsertClass(nullptr);
      if (d->OnInserted) d->OnInserted(d);
    }
  } release{this};
  if (!HitControl) HitControl = Form;
  TWinControl* container = Form;
  // Controls go into the container under the mouse: the hit control if it can hold others, the
  // active page of a page control, or else the parent. Components that are not controls stay with
  // the form.
  if (cls->InheritsFrom(&TControl::StaticClassInfo())) {
    if (AcceptsControls(HitControl) || dynamic_cast<TCustomForm*>(HitControl)) {
      container = static_cast<TWinControl*>(HitControl);
    } else if (auto* pc = dynamic_cast<TPageControl*>(HitControl); pc && pc->ActivePage()) {
      container = pc->ActivePage();
    } else if (HitControl->Parent()) {
      container = HitControl->Parent();
    }
  }
  QPoint p(x, y);
  // The position came in relative to the hit control. It is moved to the container's coordinates
  // before snapping, since the new control will be placed in them.
  if (container != HitControl) p = ScreenToClient(container, ClientToScreen(HitControl, p));
  p = SnapToGrid(p);
  // Asked before anything is created, so that an override which refuses by throwing leaves no
  // component behind.
  CheckInsertParent(container);
  // Note the order: top comes before left. A width and height of 0 keep the size the new control
  // has by itself.
  TComponent* c = InsertComponent(*cls, container, 0, 0, p.y(), p.x());
  SelectOnly(c, false);
  return c;
}

TComponent* TBaseDesigner::InsertComponent(const TClassInfo& cls, TWinControl* container, int width, int height,
                                           int top, int left) {
  Selection.Clear();
  TComponent* c = cls.CreateInstance(Form);
  if (!c) throw EComponentError(QStringLiteral("Cannot create a %1").arg(cls.Name));
  try {
    c->SetName(UniqueName(ClassNameBase(cls.Name)));
    if (auto* ctl = dynamic_cast<TControl*>(c)) {
      if (width == 0) width = ctl->Width();
      if (height == 0) height = ctl->Height();
      if (container->UseRightToLeftReading()) AdjustInsertPos(container, ctl, width, left);
      ctl->SetBounds(left, top, width, height);
      // The checks come before SetParent, so a refused control is not shown in the container; the
      // handler below frees it.
      if (dynamic_cast<TDBCtrlGrid*>(container) &&
          (!CanRepeatInCtrlGrid(ctl) || dynamic_cast<TDBLookupComboBox*>(ctl)))
        throw Exception(QString::fromUtf8(SDsgnCannotInsertInCtrlGrid));
      if (dynamic_cast<TZfdDBGrid*>(ctl)) {
        // A container may keep its controls on an inner surface, so both are searched for a grid
        // that is already there.
        TWinControl* surface = container->InsertionParent(ctl);
        for (TWinControl* holder : {container, surface})
          for (int i = 0; i < holder->ControlCount(); ++i)
            if (dynamic_cast<TZfdDBGrid*>(holder->Controls(i)))
              throw Exception(QString::fromUtf8(SDsgnTwoGridsInOneArea));
      }
      ctl->SetParent(container);
    }
    Modified();
  } catch (...) {
    // Undoes the creation for a failure at any step above, including one from the Modified
    // listener, and lets the error go on to the caller.
    c->Free();
    throw;
  }
  return c;
}

// ---- deletion

void TBaseDesigner::DeleteSelection() {
  PurgeSelection();
  if (Selection.Count() == 0 || !Form) return;
  // A single inherited component stops the whole deletion; nothing has been removed by then.
  for (TComponent* c : Selection.List())
    if (c->HasState(csInherited)) {
      ShowMessageDlg(QString::fromUtf8(SDsgnCannotDeleteInherited), mtError, MsgBtn(mbOK));
      return;
    }
  if (Selection.Count() > 1)
    if (auto* first = dynamic_cast<TControl*>(Selection.First())) KeepSameParent(first);
  HideSelection();
  // Puts both flags back if a Free throws; otherwise the form would stop reporting changes and
  // Notification would stop redrawing. After a normal run it merely sets them once more.
  struct Restore {
    TBaseDesigner* d;
    ~Restore() {
      d->deleting_ = false;
      if (d->Form) d->Form->Notifications = true;
    }
  } restore{this};
  Form->Notifications = false;
  deleting_ = true;
  // A copy, because Notification takes components out of Selection while the loop is running.
  const std::vector<TComponent*> doomed = Selection.List();
  for (TComponent* c : doomed)
    // Freeing a container frees what is in it: each goes only once.
    if (Selection.Contains(c)) c->Free();
  Selection.Clear();
  deleting_ = false;
  Form->Notifications = true;
  Modified();
  ShowSelection();
}

// ---- align, size, flip

void TBaseDesigner::AlignSelection(int flags) {
  if (Selection.Count() < 2) return;
  auto* r = dynamic_cast<TControl*>(Selection.First());
  if (!r) return;
  for (TComponent* x : Selection.List())
    if (auto* c = dynamic_cast<TControl*>(x); c && c->Parent() != r->Parent()) {
      // With mixed parents the selection is merely reduced to the first control's siblings;
      // nothing is aligned, since positions in different containers cannot be compared.
      KeepSameParent(r);
      return;
    }
  for (TComponent* x : Selection.List()) {
    auto* c = dynamic_cast<TControl*>(x);
    if (!c || c == r) continue;
    int left = c->Left(), top = c->Top();
    // The first control selected is the model and stays put. Bits 4, 1 and 2 mean left, right and
    // centre; 8, 32 and 16 mean top, bottom and middle. For a model at 100 that is 80 wide, a
    // control 50 wide goes to 130 for right and 115 for centre. If bits are combined, the later
    // line wins.
    if (flags & 4) left = r->Left();
    if (flags & 1) left = r->Left() + r->Width() - c->Width();
    if (flags & 8) top = r->Top();
    if (flags & 32) top = r->Top() + r->Height() - c->Height();
    if (flags & 2) left = r->Left() + r->Width() / 2 - c->Width() / 2;
    if (flags & 16) top = r->Top() + r->Height() / 2 - c->Height() / 2;
    c->SetBounds(left, top, c->Width(), c->Height());
  }
  Modified();
}

void TBaseDesigner::MakeSameSize(int widthMode, int heightMode) {
  if (widthMode == 0 && heightMode == 0) return;
  auto* first = dynamic_cast<TControl*>(Selection.First());
  if (!first) return;
  std::vector<TControl*> controls;
  for (TComponent* x : Selection.List())
    if (auto* c = dynamic_cast<TControl*>(x)) {
      if (c->Parent() != first->Parent()) {
        // As in AlignSelection, mixed parents only narrow the selection and no size is changed.
        KeepSameParent(first);
        return;
      }
      controls.push_back(c);
    }
  if (controls.size() < 2) return;
  // The smallest or largest of the sizes themselves, however large.
  auto target = [&](int mode, int (TControl::*size)() const) {
    // Mode 1 takes the smallest size and other values the largest; 0 does not come here. Both
    // targets are worked out before the first control is resized, so the results do not affect
    // each other.
    int v = (first->*size)();
    for (TControl* c : controls) v = mode == 1 ? std::min(v, (c->*size)()) : std::max(v, (c->*size)());
    return v;
  };
  const int tw = widthMode ? target(widthMode, &TControl::Width) : 0;
  const int th = heightMode ? target(heightMode, &TControl::Height) : 0;
  auto anchored = [](const TControl* c, TAnchorKind k) { return (c->Anchors() & (1u << k)) != 0; };
  for (TControl* c : controls) {
    int left = c->Left(), top = c->Top(), w = c->Width(), h = c->Height();
    if (widthMode) {
      // A control held by its right edge keeps that edge.
      if (anchored(c, akRight) && !anchored(c, akLeft)) left += w - tw;
      w = tw;
    }
    if (heightMode) {
      if (anchored(c, akBottom) && !anchored(c, akTop)) top += h - th;
      h = th;
    }
    c->SetBounds(left, top, w, h);
  }
  Modified();
}

bool TBaseDesigner::CanFlipChildren() {
  // An empty selection stands for the form itself, which FlipChildren then takes as its target.
  if (Selection.Count() == 0) return true;
  auto* c = Selection.Count() == 1 ? dynamic_cast<TControl*>(Selection.First()) : nullptr;
  return c && AcceptsControls(c);
}

void TBaseDesigner::FlipChildren(bool allLevels) {
  if (!CanFlipChildren() || !Form) return;
  TWinControl* target = Selection.Count() == 0 ? Form : dynamic_cast<TWinControl*>(Selection.First());
  if (!target) return;
  target->FlipChildren(allLevels);
  Modified();
}

// ---- TRAFDForm

VIVUR_DEFINE_CLASS(TRAFDForm, TForm, CreatableFactory<TRAFDForm>(), [](auto&) {})

TRAFDForm::TRAFDForm(TComponent* owner) : TForm(owner) {
  // The layer is a child widget of the form, so Qt deletes it with the form.
  markLayer_ = new TMarkLayer(this);
  markLayer_->setGeometry(rect());
}

// The form takes its designer with it. The pointers are cut first, so the designer's destructor
// finds Form null and does not free the form that is already going.
void TRAFDForm::BeforeDestruction() {
  if (TBaseDesigner* d = Designer) {
    // The handles live on this window but are the designer's.
    d->DetachHandles();
    d->Form = nullptr;
    Designer = nullptr;
    SetDesigner(nullptr);
    delete d;
  }
  TForm::BeforeDestruction();
}

TColor TRAFDForm::HostColor() const { return Designer ? Designer->HostColor : clNone; }

const TFont* TRAFDForm::HostFont() const { return Designer ? Designer->HostFont.get() : nullptr; }

void TRAFDForm::TakeHostLook(const TDesignHostLook& host) {
  SetBiDiMode(host.BiDiMode);
  SetColor(host.Color);
  SetCtl3D(host.Ctl3D);
  if (host.Font) Font()->Assign(host.Font);
  // The flags say the part follows the screen that holds it; a form has no
  // parent to take them from, so the host's look stays.
  parentBiDiMode_ = true;
  parentColor_ = true;
  parentFont_ = true;
}

void TRAFDForm::SetFollowsHost(bool biDiMode, bool color, bool font) {
  // Sets the flags alone; colours, font and direction stay as they are.
  parentBiDiMode_ = biDiMode;
  parentColor_ = color;
  parentFont_ = font;
}

void TRAFDForm::TakeHostLookWhereFollowed(const TDesignHostLook& host) {
  // The flags are read before the setters run and written back after them, so the outcome does not
  // depend on whether a setter changes its flag.
  const bool bidi = parentBiDiMode_, color = parentColor_, font = parentFont_;
  if (bidi) SetBiDiMode(host.BiDiMode);
  if (color) SetColor(host.Color);
  if (font && host.Font) Font()->Assign(host.Font);
  if (StoredParentCtl3D) SetCtl3D(host.Ctl3D);
  SetFollowsHost(bidi, color, font);
  // A form has no container to follow: the flag only tells the writer.
  if (StoredParentCtl3D) parentCtl3D_ = true;
}

void TRAFDForm::RaiseLayers() {
  // The layer goes up first and the visible handles after it, which leaves the handles on top.
  markLayer_->raise();
  if (Designer)
    for (TGrabHandle* h : Designer->GrabHandles)
      if (h && h->parentWidget() == this && h->isVisible()) h->raise();
}

void TRAFDForm::WndProc(TMessage& message) {
  if (message.Msg == WM_DESIGNER_DRAWSELECTION) {
    // The message posted by IsDesignMsg arrives here once the paint event that caused it is over;
    // a WParam of 1 means show.
    if (Designer) Designer->PostedDrawSelection(message.WParam == 1);
    return;
  }
  TForm::WndProc(message);
}

bool TRAFDForm::event(QEvent* e) {
  // A control put straight on the form stacks above the layer: the layer
  // and the handles come back on top.
  if (e->type() == QEvent::ChildAdded && markLayer_) {
    QObject* child = static_cast<QChildEvent*>(e)->child();
    // The layer and the handles are left out because they are the very things to be raised;
    // PlaceGrabHandles raises a handle itself after putting it on the form.
    if (child->isWidgetType() && child != markLayer_ && !dynamic_cast<TGrabHandle*>(child)) RaiseLayers();
  }
  return TForm::event(e);
}

void TRAFDForm::paintEvent(QPaintEvent* e) {
  if (!Designer) return;
  QPainter p(this);
  // The grid draws what lies in the clip.
  p.setClipRect(e->rect());
  // The clip is set before the shift because the event's rectangle is in window coordinates, while
  // PaintGrid works in those of the client area.
  p.translate(ClientOffset());
  TCanvas canvas(&p);
  Designer->PaintGrid(canvas);
}

void TRAFDForm::resizeEvent(QResizeEvent* e) {
  TForm::resizeEvent(e);
  // The layer has to cover the whole window, or marks in the newly gained area would be cut off.
  if (markLayer_) markLayer_->setGeometry(rect());
  // The part's size is stored with it.
  if (Notifications && Designer) Designer->Modified();
}

void TRAFDForm::moveEvent(QMoveEvent* e) {
  TForm::moveEvent(e);
  if (Notifications && Designer) Designer->DrawSelection(true);
}

void TRAFDForm::closeEvent(QCloseEvent* e) {
  // The user cannot close the design form; the command window frees it.
  e->ignore();
}
