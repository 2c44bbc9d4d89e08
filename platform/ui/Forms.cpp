/*
 * Builds forms, frames and data modules on Qt widgets and fills them from form texts, which are
 * parsed once and shared through a locked cache. Construction ends in AfterConstruction, which
 * reads the texts; Loaded then scales a form and shows it if its text asked for that. Sizes are
 * kept as outer sizes with a nominal frame, and flags such as syncingFromWidget_ and updating_
 * keep the widget events and layout passes these classes cause from feeding back into them.
 * ShowModal, SetModalResult and Close work together through modalResult_ and modalLoop_. Work from
 * other threads, and the freeing of controls, is handed to the thread of qApp.
 */
#include "platform/ui/Forms.h"

#include "platform/ui/AppStyle.h"
#include "platform/ui/DB.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Menus.h"

#include <QApplication>
#include <QCache>
#include <QChildEvent>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMutex>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <exception>
#include <QShowEvent>
#include <algorithm>
#include <memory>

namespace {

// The resolution that TCustomForm::Loaded scales forms to. Changing it does not touch forms
// already loaded.
int g_screenPPI = 96;
// Forms in order of construction: the constructor appends, the destructor removes. As a
// function-local static the list is built at its first use, so it does not depend on the order in
// which other statics are set up.
std::vector<TCustomForm*>& formList() {
  static std::vector<TCustomForm*> l;
  return l;
}

const TEnumInfo kBorderStyle{QStringLiteral("TFormBorderStyle"),
                             {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}};
const TEnumInfo kBorderIcons{QStringLiteral("TBorderIcon"), {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}};
const TEnumInfo kFormStyle{QStringLiteral("TFormStyle"), {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}};
const TEnumInfo kPosition{QStringLiteral("TPosition"),
                          {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                           "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"}};
const TEnumInfo kWindowState{QStringLiteral("TWindowState"), {"wsNormal", "wsMinimized", "wsMaximized"}};

// Texts go into the same root in the order DfmResources gives them, so a later text works on what
// the earlier ones have already set up.
template <class T>
void ReadResourcesOf(T* root) {
  for (const QString& text : root->DfmResources()) ReadDfmResource(root, text);
}

}  // namespace

// A name's place in the array is its value, so "mrCancel" in any letter case gives 2 and
// "mrYesToAll" gives 10. An unknown name returns false and leaves v as it was.
const TIdentMap& ModalResultIdents() {
  static const TIdentMap m{nullptr, [](const QString& s, qint64& v) {
                             static const char* names[] = {"mrNone", "mrOk",  "mrCancel",  "mrAbort",
                                                           "mrRetry", "mrIgnore", "mrYes", "mrNo",
                                                           "mrAll", "mrNoToAll", "mrYesToAll"};
                             // The bound must equal the number of names: a smaller one hides the
                             // last names, a larger one reads past the array.
                             for (int i = 0; i < 11; ++i)
                               if (s.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) {
                                 v = i;
                                 return true;
                               }
                             return false;
                           }};
  return m;
}

namespace {

// The built-in form texts as read and as parsed: the program's resources do
// not change while it runs, and every window of a class reads the same
// texts again. Both are bounded by the characters they hold, the oldest
// used first out; the parsed forms are shared with the readers using them.
constexpr qsizetype kMaxCachedDfmChars = 8 * 1024 * 1024;

// One mutex guards both caches. Even a lookup needs it, because QCache::object changes the order
// of use. The limit applies to each cache on its own.
struct DfmCache {
  QMutex mutex;
  QCache<QString, QString> texts{kMaxCachedDfmChars};
  QCache<QString, std::shared_ptr<const TDfmNode>> parsed{kMaxCachedDfmChars};
};

DfmCache& dfmCache() {
  static DfmCache c;
  return c;
}

}  // namespace

// The file is read without the lock, so two threads may load the same path at once; the later
// insert simply replaces the earlier entry.
QString DfmResourceText(const QString& path) {
  DfmCache& cache = dfmCache();
  {
    QMutexLocker l(&cache.mutex);
    // The copy is made while the lock is held: once it is released, another thread's insert may
    // evict the entry and delete the string behind the pointer.
    if (const QString* text = cache.texts.object(path)) return *text;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Resource %1 not found").arg(path));
  const QString text = QString::fromUtf8(f.readAll());
  QMutexLocker l(&cache.mutex);
  // The cache owns the new string and deletes it at once if its cost is above the limit, so the
  // local text is returned and not the cached one. The cost is at least 1, so that empty files
  // count too.
  cache.texts.insert(path, new QString(text), qMax<qsizetype>(1, text.size()));
  return text;
}

// The key is the whole text, not a path, so equal texts share one parsed tree. The local shared
// pointer keeps the tree alive while it is being read, even if the cache drops its entry
// meanwhile.
void ReadDfmResource(TComponent* root, const QString& text) {
  DfmCache& cache = dfmCache();
  std::shared_ptr<const TDfmNode> node;
  {
    QMutexLocker l(&cache.mutex);
    if (const auto* hit = cache.parsed.object(text)) node = *hit;
  }
  if (!node) {
    // Text that is no form raises here and is not kept.
    node = std::make_shared<const TDfmNode>(ParseDfmText(text));
    QMutexLocker l(&cache.mutex);
    cache.parsed.insert(text, new std::shared_ptr<const TDfmNode>(node), qMax<qsizetype>(1, text.size()));
  }
  // Reading may create frames that read their own texts: the lock is not held.
  TDfmReader reader;
  reader.ReadRootNode(*node, root);
}

int Screen::PixelsPerInch() { return g_screenPPI; }
void Screen::SetPixelsPerInch(int ppi) { g_screenPPI = ppi; }
// Hands out a copy, so a caller can walk it while forms are created or destroyed; a pointer in it
// may then outlive its form.
std::vector<TCustomForm*> Screen::Forms() { return formList(); }
// Gives null when no window of the program is active, or when the active one is not a form.
TCustomForm* Screen::ActiveForm() {
  QWidget* w = QApplication::activeWindow();
  for (TCustomForm* f : formList())
    if (f == w) return f;
  return nullptr;
}

namespace {
// The cursor last asked for through SetCursor. Any value but crDefault means that one override
// cursor is on Qt's stack.
int g_screenCursor = crDefault;
}

int Screen::Cursor() { return g_screenCursor; }

void Screen::SetCursor(int cursor) {
  // The cursor belongs to the user-interface thread: work that runs on a
  // print thread (a calculator of a background print) leaves it alone.
  if (QThread::currentThread() != qApp->thread()) return;
  if (cursor == g_screenCursor) return;
  // Qt stacks override cursors, so the old one is taken off before a new one is pushed. Going from
  // crHourGlass to crHandPoint and then to crDefault thus leaves the stack as it was found.
  if (g_screenCursor != crDefault) QApplication::restoreOverrideCursor();
  g_screenCursor = cursor;
  if (cursor != crDefault) {
    TCursor shape = TCursor(cursor);
    // Shapes other than the hourglass and the hand are shown as the arrow.
    QApplication::setOverrideCursor(shape == crHourGlass ? Qt::WaitCursor
                                    : shape == crHandPoint ? Qt::PointingHandCursor
                                                           : Qt::ArrowCursor);
  }
}

// Frees the control later, from the event loop, so a control can ask for its own release inside
// one of its event handlers and still finish that handler. If the widget is destroyed before then,
// the QPointer is null and nothing happens.
void ReleaseControl(TControl* c) {
  QPointer<QWidget> widget(c->Widget());
  QMetaObject::invokeMethod(
      qApp,
      [widget] {
        if (auto* ctl = dynamic_cast<TControl*>(widget.data()); ctl && !ctl->HasState(csDestroying)) ctl->Free();
      },
      Qt::QueuedConnection);
}

// Runs fn on the user-interface thread and returns when it is done. As the caller waits, fn and
// error can be captured by reference.
void Synchronize(const std::function<void()>& fn) {
  // A blocking queued call to the thread it is made from would wait for itself forever, so here fn
  // is called directly.
  if (QThread::currentThread() == qApp->thread()) {
    fn();
    return;
  }
  std::exception_ptr error;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        // An exception must not pass through Qt's event loop. It is caught on the user-interface
        // thread and raised again in the thread that called.
        try {
          fn();
        } catch (...) {
          error = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (error) std::rethrow_exception(error);
}

// Handles the waiting events and returns. Handlers run inside this call, and so do queued
// releases, so a caller must expect that controls it knew are gone afterwards.
void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// ---- TScrollingWinControl

VIVUR_DEFINE_CLASS(TScrollingWinControl, TWinControl, nullptr, [](auto&) {})

void TScrollingWinControl::Loaded() {
  // While csLoading is set no bars are shown, so the range is worked out again after the base
  // class has finished loading.
  TWinControl::Loaded();
  UpdateScrollRange();
}

void TScrollingWinControl::Resized() {
  TWinControl::Resized();
  UpdateScrollRange();
}

void TScrollingWinControl::ApplyBiDiMode() {
  TWinControl::ApplyBiDiMode();
  // The vertical bar changes sides.
  UpdateScrollRange();
}

// Takes the room of the shown bars off the size only; the corner stays where it is. With a 16
// pixel vertical bar, 300 x 200 becomes 284 x 200. The shift for a bar on the left is made in
// ScrollOffset.
QRect TScrollingWinControl::ScrolledClientRect(QRect r) const {
  const int sb = Widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (vShown_) r.setWidth(std::max(0, r.width() - sb));
  if (hShown_) r.setHeight(std::max(0, r.height() - sb));
  return r;
}

// Leads from client coordinates to widget coordinates: the corner of the viewport, plus the bar's
// width if it stands on the left, less the scroll position. A form with a 20 pixel menu bar,
// scrolled down by 50, gives (0, -30).
QPoint TScrollingWinControl::ScrollOffset() const {
  const std::optional<QRect> area = ScrollViewport();
  const QPoint origin = area ? area->topLeft() : QPoint();
  const int sb = BarOnLeft() ? Widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
  return origin + QPoint(sb - scrollX_, -scrollY_);
}

// Keeps the right and bottom edges of the children that count for scrolling, so that the farthest
// edge is found without walking all of them. Must be called again after a child's bounds, parent,
// visibility or alignment change.
void TScrollingWinControl::NoteReach(const TControl* child) {
  if (auto it = reach_.find(child); it != reach_.end()) {
    // The edges recorded earlier are taken out, not the child's present ones, which may have
    // moved. Erasing by iterator removes one entry, so another child with the same edge keeps its
    // own.
    rights_.erase(rights_.find(it->second.x()));
    bottoms_.erase(bottoms_.find(it->second.y()));
    reach_.erase(it);
  }
  // Children that left, are hidden or are aligned have just lost their old entry and get no new
  // one.
  if (child->Parent() != this || !child->Visible() || child->Align() != alNone) return;
  const QPoint edge(child->Left() + child->Width(), child->Top() + child->Height());
  reach_.emplace(child, edge);
  rights_.insert(edge.x());
  bottoms_.insert(edge.y());
}

// Decides which bars are needed, places them, pulls the scroll position into the new range and
// moves the children. Example with 16 pixel bars: an area of 300 x 200 and farthest edges of 290
// and 250 need the vertical bar; that leaves 284 pixels of width, so the horizontal one is needed
// too. The client area is then 284 x 184, with ranges of 6 and 66.
void TScrollingWinControl::UpdateScrollRange() {
  const std::optional<QRect> viewport = ScrollViewport();
  // Placing children and realigning below can lead back here; updating_ ends such nested calls.
  if (updating_ || !viewport || !WidgetReady()) return;
  updating_ = true;
  const QRect area = *viewport;
  // In the designer, while loading or without AutoScroll both extents count as 0, which hides the
  // bars and scrolls back to the origin.
  const bool on = AutoScroll() && !HasState(csDesigning) && !HasState(csLoading);
  const int w = on && !rights_.empty() ? std::max(0, *rights_.rbegin()) : 0;
  const int h = on && !bottoms_.empty() ? std::max(0, *bottoms_.rbegin()) : 0;
  const int sb = Widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // A bar takes room from the other direction, which may then need one too.
  bool needH = on && w > area.width(), needV = on && h > area.height();
  for (int pass = 0; pass < 2; ++pass) {
    needH = needH || (on && needV && w > area.width() - sb);
    needV = needV || (on && needH && h > area.height() - sb);
  }
  const bool changed = needH != hShown_ || needV != vShown_;
  hShown_ = needH;
  vShown_ = needV;
  const int cw = std::max(0, area.width() - (needV ? sb : 0)), ch = std::max(0, area.height() - (needH ? sb : 0));
  const int clientLeft = area.left() + (BarOnLeft() ? sb : 0);
  // A bar is created when first needed and afterwards only hidden, so hbar_ and vbar_ may be set
  // while no bar shows. hShown_ and vShown_ tell which are in use.
  auto place = [&](QScrollBar*& bar, Qt::Orientation o, bool need, int range, int page, const QRect& g) {
    if (!need) {
      if (bar) bar->hide();
      return;
    }
    if (!bar) {
      bar = new QScrollBar(o, Widget());
      // The platform's horizontal bar starts at the left on either side.
      bar->setLayoutDirection(Qt::LeftToRight);
      // Each bar moves its own axis and passes the other one on unchanged.
      QObject::connect(bar, &QScrollBar::valueChanged, Widget(), [this, o](int v) {
        if (o == Qt::Horizontal) ScrollTo(v, scrollY_);
        else ScrollTo(scrollX_, v);
      });
    }
    // If the bar's value lies beyond the new maximum, Qt lowers it and emits valueChanged, so
    // ScrollTo can already run from here.
    bar->setRange(0, range);
    bar->setPageStep(std::max(1, page));
    bar->setSingleStep(8);
    bar->setGeometry(g);
    bar->show();
    // Raising walks the widget's children: a bar is raised only when a
    // child has come above it (the two bars never overlap, their own order
    // shows nothing).
    const QObjectList& stack = Widget()->children();
    for (auto it = stack.rbegin(); it != stack.rend() && *it != bar; ++it)
      if (*it != hbar_ && *it != vbar_) {
        bar->raise();
        break;
      }
  };
  // QRect::bottom() is the last row inside the area, hence the + 1: with top 20, height 200 and a
  // 16 pixel bar, the bar starts at 219 + 1 - 16 = 204.
  place(hbar_, Qt::Horizontal, needH, std::max(0, w - cw), cw, QRect(clientLeft, area.bottom() + 1 - sb, cw, sb));
  place(vbar_, Qt::Vertical, needV, std::max(0, h - ch), ch,
        QRect(BarOnLeft() ? area.left() : area.right() + 1 - sb, area.top(), sb, ch));
  updating_ = false;
  ScrollTo(needH ? std::min(scrollX_, w - cw) : 0, needV ? std::min(scrollY_, h - ch) : 0);
  // The offset can change while the scroll position does not, as when a bar appears on the left or
  // a menu bar is added. ScrollTo returns early then, so the children are moved here.
  if (ScrollOffset() != appliedOffset_) {
    appliedOffset_ = ScrollOffset();
    ApplyChildGeometry();
  }
  // A bar that came or went changes the client area, so aligned children are laid out again, with
  // updating_ set because this may lead back here.
  if (changed) {
    updating_ = true;
    Realign();
    updating_ = false;
  }
}

// Limits the position to the range of the shown bars; an axis without a shown bar goes to 0.
void TScrollingWinControl::ScrollTo(int x, int y) {
  x = std::max(0, hbar_ && hShown_ ? std::min(x, hbar_->maximum()) : 0);
  y = std::max(0, vbar_ && vShown_ ? std::min(y, vbar_->maximum()) : 0);
  if (x == scrollX_ && y == scrollY_) return;
  // Both positions are stored before the bars are set: setValue emits valueChanged, which calls
  // ScrollTo again, and that call must find nothing changed and stop.
  scrollX_ = x;
  scrollY_ = y;
  if (hbar_) hbar_->setValue(x);
  if (vbar_) vbar_->setValue(y);
  appliedOffset_ = ScrollOffset();
  ApplyChildGeometry();
}

// A wheel notch is 120 units and moves three single steps, 24 pixels with the step of 8 set above;
// turning towards the user gives a negative delta and scrolls down. Without a vertical bar it
// returns false, so that the caller can pass the event on.
bool TScrollingWinControl::ScrollByWheel(QWheelEvent* e) {
  if (!vShown_) return false;
  ScrollTo(scrollX_, scrollY_ - e->angleDelta().y() / 120 * 3 * vbar_->singleStep());
  e->accept();
  return true;
}


// ---- TCustomForm

const TClassInfo& TCustomForm::PropertyPool() {
  // Built at the first call and kept for the whole run. TForm takes the properties it publishes
  // from here by name.
  static TClassInfo* pool = [] {
    auto* ci = new TClassInfo(QStringLiteral("TCustomForm.Pool"), nullptr);
    TClassBuilder<TCustomForm> b(*ci);
    b.Ref("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
    b.Prop("AutoScroll", TPropKind::Boolean, &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll).Def(1);
    b.Set("BorderIcons", kBorderIcons, &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
        .Def((1 << biSystemMenu) | (1 << biMinimize) | (1 << biMaximize));
    b.Enum("BorderStyle", kBorderStyle, &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle).Def(bsSizeable);
    b.Prop("BorderWidth", TPropKind::Integer, &TCustomForm::BorderWidth, &TCustomForm::SetBorderWidth).Def(0);
    b.Prop("ClientHeight", TPropKind::Integer, &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight)
        .StoredIf([](const TPersistent* o) { return !static_cast<const TCustomForm*>(o)->AutoScroll(); });
    b.Prop("ClientWidth", TPropKind::Integer, &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth)
        .StoredIf([](const TPersistent* o) { return !static_cast<const TCustomForm*>(o)->AutoScroll(); });
    b.Ref("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu);
    b.Enum("FormStyle", kFormStyle, &TCustomForm::FormStyle, &TCustomForm::SetFormStyle).Def(fsNormal);
    b.Prop("KeyPreview", TPropKind::Boolean, &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).Def(0);
    b.Prop("OldCreateOrder", TPropKind::Boolean, &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder);
    b.Enum("Position", kPosition, &TCustomForm::Position, &TCustomForm::SetPosition).Def(poDesigned);
    b.Prop("Scaled", TPropKind::Boolean, &TCustomForm::Scaled, &TCustomForm::SetScaled).Def(1);
    b.Enum("WindowState", kWindowState, &TCustomForm::WindowState, &TCustomForm::SetWindowState).Def(wsNormal);
    b.EventProp("OnActivate", &TCustomForm::OnActivate);
    b.EventProp("OnClose", &TCustomForm::OnClose);
    b.EventProp("OnCloseQuery", &TCustomForm::OnCloseQuery);
    b.EventProp("OnCreate", &TCustomForm::OnCreate);
    b.EventProp("OnDeactivate", &TCustomForm::OnDeactivate);
    b.EventProp("OnDestroy", &TCustomForm::OnDestroy);
    b.EventProp("OnHide", &TCustomForm::OnHide);
    b.EventProp("OnShow", &TCustomForm::OnShow);
    return ci;
  }();
  return *pool;
}

VIVUR_DEFINE_CLASS(TCustomForm, TScrollingWinControl, nullptr, [](auto&) {})

VIVUR_DEFINE_CLASS(TForm, TCustomForm, CreatableFactory<TForm>(), [](TClassBuilder<TForm>& b) {
  const auto& c = TControl::PropertyPool();
  const auto& w = TWinControl::PropertyPool();
  const auto& f = TCustomForm::PropertyPool();
  // A form stores one pair of sizes: Width and Height with AutoScroll, ClientWidth and
  // ClientHeight without it.
  auto notStoredWithoutScroll = [](const TPersistent* o) { return static_cast<const TCustomForm*>(o)->AutoScroll(); };
  b.Republish("Width").StoredIf(notStoredWithoutScroll);
  b.Republish("Height").StoredIf(notStoredWithoutScroll);
  b.Publish({&f, &c, &w}, {"ActiveControl", "Align", "Anchors", "AutoScroll", "AutoSize", "BiDiMode", "BorderIcons",
                           "BorderStyle", "BorderWidth", "Caption", "ClientHeight", "ClientWidth", "Color",
                           "Constraints", "Ctl3D", "Cursor", "Enabled", "Font", "FormStyle", "Hint", "KeyPreview",
                           "Menu", "OldCreateOrder", "ParentBiDiMode", "ParentFont", "PopupMenu", "Position", "Scaled", "ShowHint",
                           "Visible", "WindowState", "OnActivate", "OnClick", "OnClose", "OnCloseQuery", "OnCreate",
                           "OnDblClick", "OnDeactivate", "OnDestroy", "OnHide", "OnKeyDown", "OnKeyPress",
                           "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnShow"});
  // These defaults must agree with the values the TCustomForm constructor sets, as a property at
  // its default is left out of the stored form.
  b.Republish("Visible").Def(0);
  b.Republish("ParentFont").Def(0);
})

TCustomForm::TCustomForm(TComponent* owner) : TWidgetControl<QWidget, TScrollingWinControl>(owner) {
  setWindowFlag(Qt::Window, true);
  // The fields are set directly, without the setters; the Apply calls below then bring the widget
  // in line with them in one go.
  visible_ = false;
  parentFont_ = false;
  parentColor_ = false;
  color_ = clBtnFace;
  width_ = 320;
  height_ = 240;
  ApplyWindowFlags();
  ApplyGeometry();
  ApplyColor();
  ApplyFont();
  // Entered before AfterConstruction runs, so the form is already listed and registered while its
  // texts are read.
  formList().push_back(this);
  RegisterGlobalModule(this);
}

TCustomForm::~TCustomForm() {
  auto& l = formList();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
  UnregisterGlobalModule(this);
}

// OnCreate comes last because the handler itself and the components it uses come from the texts.
// oldCreateOrder_ is tested only then, as the texts can set it too. fsCreating is on while they
// are read.
void TCustomForm::AfterConstruction() {
  formState_ |= 1u << fsCreating;
  TComponent::AfterConstruction();
  ReadResources();
  formState_ &= ~(1u << fsCreating);
  if (!oldCreateOrder_ && OnCreate) OnCreate(this);
}

void TCustomForm::ReadResources() { ReadResourcesOf(this); }

// OnDestroy runs first, while the components still exist, and not at all if destruction is already
// under way.
void TCustomForm::BeforeDestruction() {
  if (!HasState(csDestroying) && !oldCreateOrder_ && OnDestroy) OnDestroy(this);
  // Lets a running ShowModal leave its loop; it finds the form gone and returns mrCancel.
  if (modalLoop_) modalLoop_->quit();
  UnregisterGlobalModule(this);
  TWidgetControl<QWidget, TScrollingWinControl>::BeforeDestruction();
}

// Nominal frame sizes, both sides added together, that do not depend on the real window frame. A
// 320 x 240 form with bsSizeable has a client area of 312 x 213.
QSize TCustomForm::FrameExtent() const {
  switch (borderStyle_) {
    case bsNone: return {0, 0};
    case bsSingle:
    case bsDialog: return {6, 25};
    case bsToolWindow: return {6, 21};
    case bsSizeToolWin: return {8, 23};
    case bsSizeable:
    default: return {8, 27};
  }
}

// In widget coordinates, below the menu bar: a 320 x 240 bsSizeable form with a 20 pixel menu bar
// gives a corner of (0, 20) and a size of 312 x 193. Never negative in size.
QRect TCustomForm::WindowClientRect() const {
  const QSize fx = FrameExtent();
  return QRect(0, MenuHeight(), std::max(0, width_ - fx.width()), std::max(0, height_ - fx.height() - MenuHeight()));
}

// Begins at (0, 0), unlike WindowClientRect; ClientOffset carries the difference when children are
// placed.
QRect TCustomForm::ClientRect() const {
  return ScrolledClientRect(QRect(QPoint(), WindowClientRect().size()));
}

QPoint TCustomForm::ClientOffset() const { return ScrollOffset(); }

std::optional<QRect> TCustomForm::ScrollViewport() const { return WindowClientRect(); }

void TCustomForm::wheelEvent(QWheelEvent* e) {
  if (!ScrollByWheel(e)) TWidgetControl<QWidget, TScrollingWinControl>::wheelEvent(e);
}

int TCustomForm::MenuHeight() const { return menu_ ? menu_->MenuBar()->sizeHint().height() : 0; }

// The outer size is what is kept, so the frame is added: a client width of 400 gives 408 with
// bsSizeable. A menu set later takes its height from the client area, as the outer height stays.
void TCustomForm::SetClientWidth(int v) { SetWidth(v + FrameExtent().width()); }
void TCustomForm::SetClientHeight(int v) { SetHeight(v + FrameExtent().height() + MenuHeight()); }

void TCustomForm::SetMenu(TMainMenu* menu) {
  if (menu == menu_) return;
  if (menu_) menu_->RemoveFreeNotification(this);
  menu_ = menu;
  // Lets Notification clear menu_ if the menu is freed before the form.
  if (menu) menu->FreeNotification(this);
  TakeMenuShortCuts(this, menu);
  if (menu) {
    // Giving a QWidget a new parent hides it, so the bar has to be shown again.
    menu->MenuBar()->setParent(this);
    menu->MenuBar()->show();
  }
  // The children move below the bar (or up where it was).
  ApplyGeometry();
  PlaceMenuBar();
  ApplyChildGeometry();
  Realign();
  UpdateScrollRange();
}

void TCustomForm::PlaceMenuBar() {
  if (menu_) menu_->MenuBar()->setGeometry(0, 0, WindowClientRect().width(), MenuHeight());
}

QString TCustomForm::GetText() const { return text_; }

// Keeps the text as given for GetText; only the window title gets the form that ShownText makes of
// it.
void TCustomForm::SetText(const QString& v) {
  text_ = v;
  setWindowTitle(ShownText(v));
}

void TCustomForm::SetBorderWidth(int v) {
  borderWidth_ = std::max(0, v);
  Realign();
}

// Sets the widget from the stored bounds. Under syncingFromWidget_ the resize and move events this
// causes are not taken for changes made by the user.
void TCustomForm::ApplyGeometry() {
  if (!WidgetReady()) return;
  syncingFromWidget_ = true;
  const QRect c = WindowClientRect();
  // The widget covers the menu bar as well: with a 20 pixel bar and 193 pixels of client height,
  // bottom() is 212 and the widget is 213 high.
  resize(c.width(), c.bottom() + 1);
  move(left_, top_);
  syncingFromWidget_ = false;
  PlaceMenuBar();
}

void TCustomForm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  WidgetResized(e);
}

void TCustomForm::WidgetResized(QResizeEvent* e) {
  if (syncingFromWidget_) return;
  // The window system resized the window: take its size as ours. The menu
  // bar follows the new width (placed before it, the bar kept the old one
  // and a right-to-left bar began in its middle).
  const QSize fx = FrameExtent();
  // The widget's height already holds the menu bar, so only the frame is added: 312 x 213 gives
  // 320 x 240 with bsSizeable.
  const int w = e->size().width() + fx.width(), h = e->size().height() + fx.height();
  // An event that reports the size already stored changes nothing but the bar's place; OnResize is
  // not called for it.
  if (w == width_ && h == height_) {
    PlaceMenuBar();
    return;
  }
  width_ = w;
  height_ = h;
  if (parent_) parent_->ChildReachChanged(this);
  PlaceMenuBar();
  Realign();
  UpdateScrollRange();
  if (OnResize) OnResize(this);
}

void TCustomForm::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // Positions reported while the window is hidden are ignored, so they do not overwrite the stored
  // ones.
  if (syncingFromWidget_ || !isVisible()) return;
  left_ = x();
  top_ = y();
  if (parent_) parent_->ChildReachChanged(this);
}

// borderIcons_ counts only for the styles in the default branch, bsSingle and bsSizeable; the
// others have fixed buttons or no frame.
void TCustomForm::ApplyWindowFlags() {
  Qt::WindowFlags f = Qt::Window;
  switch (borderStyle_) {
    case bsNone: f |= Qt::FramelessWindowHint; break;
    case bsDialog: f = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case bsToolWindow:
    case bsSizeToolWin: f = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    default:
      f |= Qt::WindowTitleHint;
      if (borderIcons_ & (1u << biSystemMenu)) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (borderIcons_ & (1u << biMinimize)) f |= Qt::WindowMinimizeButtonHint;
      if (borderIcons_ & (1u << biMaximize)) f |= Qt::WindowMaximizeButtonHint;
      if (borderIcons_ & (1u << biHelp)) f |= Qt::WindowContextHelpButtonHint;
  }
  if (formStyle_ == fsStayOnTop) f |= Qt::WindowStaysOnTopHint;
  const bool wasVisible = isVisible();
  // setWindowFlags hides a visible window, so it is shown again afterwards.
  setWindowFlags(f);
  if (wasVisible) QWidget::show();
}

void TCustomForm::SetBorderStyle(TBorderStyle v) {
  // Measured before borderStyle_ changes, since WindowClientRect works with the frame of the
  // current style.
  const QRect client = WindowClientRect();
  borderStyle_ = v;
  ApplyWindowFlags();
  // The platform keeps the client area when the frame changes.
  if (!HasState(csLoading)) SetBounds(left_, top_, client.width() + FrameExtent().width(),
                                      client.height() + FrameExtent().height());
}

void TCustomForm::SetBorderIcons(TBorderIcons v) {
  borderIcons_ = v;
  ApplyWindowFlags();
}

void TCustomForm::SetFormStyle(TFormStyle v) {
  formStyle_ = v;
  ApplyWindowFlags();
}

// On a hidden form the state is only remembered; SetVisible applies it when the form is shown.
void TCustomForm::SetWindowState(TWindowState v) {
  windowState_ = v;
  if (!isVisible()) return;
  if (v == wsMinimized)
    showMinimized();
  else if (v == wsMaximized)
    showMaximized();
  else
    showNormal();
}

void TCustomForm::SetActiveControl(TWinControl* c) {
  if (c == activeControl_) return;
  // The control must stand inside the form and cannot be the form itself. While loading this is
  // not checked.
  if (c && (c == this || !ContainsControl(c)) && !HasState(csLoading))
    throw EInvalidOperation(QStringLiteral("Invalid ActiveControl value"));
  activeControl_ = c;
  if (c) c->FreeNotification(this);
  // On a form that is not visible the focus waits for showEvent.
  if (c && isVisible() && c->CanFocus()) c->SetFocus();
}

// Clears the pointers to a component that is going away, so that none is left dangling. Whatever
// is put into these fields must therefore have had FreeNotification called for this form.
void TCustomForm::Notification(TComponent* c, TOperation op) {
  TScrollingWinControl::Notification(c, op);
  if (op == TOperation::opRemove && c == activeControl_) activeControl_ = nullptr;
  if (op == TOperation::opRemove && c == focused_) focused_ = nullptr;
  if (op == TOperation::opRemove && c == menu_) SetMenu(nullptr);
  if (designer_) designer_->Notification(c, op);
}

void TCustomForm::ValidateRename(TComponent* c, const QString& curName, const QString& newName) {
  TScrollingWinControl::ValidateRename(c, curName, newName);
  if (designer_) designer_->ValidateRename(c, curName, newName);
}

namespace {

// Offers the events of the design form's widgets to its designer; follows
// widgets added later.
class DesignFilter : public QObject {
 public:
  DesignFilter(TCustomForm* form, TDesignerHook* hook) : QObject(form), form_(form), hook_(hook) { Watch(form); }

  // Covers the widget and everything below it. Installing the same filter on a widget twice does
  // not make it run twice.
  void Watch(QWidget* w) {
    w->installEventFilter(this);
    for (QObject* child : w->children())
      if (child->isWidgetType()) Watch(static_cast<QWidget*>(child));
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::ChildAdded) {
      // The child may still be under construction and be no more than a QWidget yet, so it is only
      // watched here; which control it belongs to is looked up when a later event arrives.
      QObject* child = static_cast<QChildEvent*>(e)->child();
      if (child->isWidgetType()) Watch(static_cast<QWidget*>(child));
      return false;
    }
    switch (e->type()) {
      case QEvent::Paint:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
        break;
      default:
        return false;
    }
    // The control a widget belongs to: itself or the nearest one around it
    // (the inner parts of a combo box, a scroll box's viewport).
    for (QObject* o = watched; o; o = o->parent()) {
      // The nearest control decides alone: if it is not being designed, the event goes on to the
      // widget as usual.
      if (auto* c = dynamic_cast<TControl*>(o)) {
        if (!c->HasState(csDesigning)) return false;
        // Ahead of the widget's own (guarded) event: a designer's error
        // ends the event here.
        bool taken = true;
        RunShowingException([&] { taken = hook_->IsDesignMsg(c, e); });
        return taken;
      }
      if (o == form_) break;
    }
    return false;
  }

 private:
  TCustomForm* form_;
  TDesignerHook* hook_;
};

}  // namespace

void TCustomForm::SetDesigner(TDesignerHook* hook) {
  if (hook == designer_) return;
  // Deleting the filter object also takes it off every widget it watched.
  delete designFilter_;
  designFilter_ = nullptr;
  designer_ = hook;
  if (hook) designFilter_ = new DesignFilter(this, hook);
}

// Turns a change of focus into DoExit and DoEnter calls. Moving from an edit in one panel to an
// edit in another leaves the old edit, then its panel, and enters the new panel, then its edit;
// within one panel only the two edits are told. The form itself gets neither call. A null c means
// that no control has the focus.
void TCustomForm::FocusChanged(TWinControl* c) {
  if (c != this) activeControl_ = c;
  if (c) c->FreeNotification(this);
  TWinControl* old = focused_;
  if (old == c) return;
  focused_ = c;
  TWinControl* common = nullptr;
  // Finds the nearest control that holds both the old and the new one; from there upwards nothing
  // is left or entered.
  for (TWinControl* p = old; p && !common; p = p->Parent())
    for (TWinControl* q = c; q; q = q->Parent())
      if (q == p) {
        common = p;
        break;
      }
  // A handler that moves the focus ends what is left of this change.
  for (TWinControl* p = old; p && p != common && p != this; p = p->Parent()) {
    try {
      p->DoExit();
    } catch (const Exception& e) {
      // An exit handler that refuses keeps the focus where it was.
      focused_ = old;
      activeControl_ = old;
      QPointer<QWidget> back(old->Widget());
      // Waits until the present focus change is over. The timer is bound to the widget, so nothing
      // runs if that is destroyed first.
      QTimer::singleShot(0, back, [back] {
        if (back) back->setFocus(Qt::OtherFocusReason);
      });
      ShowException(e);
      return;
    }
    if (focused_ != c) return;
  }
  // Collected from the inside out and called in reverse, so a container is entered before the
  // control in it.
  std::vector<TWinControl*> entered;
  for (TWinControl* p = c; p && p != common && p != this; p = p->Parent()) entered.push_back(p);
  for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
    (*it)->DoEnter();
    if (focused_ != c) return;
  }
}

// Tries the menu, then the action lists in component order, and runs what it finds. Zero stands
// for no shortcut and would otherwise match every action without one.
bool TCustomForm::IsShortCut(quint16 shortCut) {
  if (!shortCut) return false;
  if (menu_ && menu_->IsShortCut(shortCut)) return true;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* list = dynamic_cast<TActionList*>(Components(i)))
      for (int k = 0; k < list->ActionCount(); ++k) {
        TAction* a = list->Actions(k);
        if (a->ShortCut() != shortCut) continue;
        // Update runs first so that Enabled is current. An action that is disabled, or whose
        // Execute returns false, leaves the search to go on.
        a->Update();
        if (a->Enabled() && a->Execute()) return true;
      }
  return false;
}

// Only asks whether the shortcut is taken; unlike IsShortCut it runs nothing and counts disabled
// actions too.
bool TCustomForm::HasShortCut(quint16 shortCut) const {
  if (!shortCut) return false;
  if (menu_ && menu_->FindItemByShortCut(shortCut)) return true;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* list = dynamic_cast<TActionList*>(Components(i)))
      for (int k = 0; k < list->ActionCount(); ++k)
        if (list->Actions(k)->ShortCut() == shortCut) return true;
  return false;
}

// A form is shown and hidden by SetVisible, never by its parent's showing.
void TCustomForm::ApplyVisible() {}

void TCustomForm::SetVisible(bool v) {
  visible_ = v;
  if (parent_) parent_->ChildReachChanged(this);
  // While loading or designing only the flag is kept; Loaded calls again once the form is
  // complete.
  if (!WidgetReady() || HasState(csLoading) || HasState(csDesigning)) return;
  if (v) {
    if (!placed_) PlaceOnScreen();
    if (windowState_ == wsMaximized)
      showMaximized();
    else if (windowState_ == wsMinimized)
      showMinimized();
    else
      QWidget::show();
  } else {
    QWidget::hide();
  }
}

// Runs for the first showing only, as placed_ stays set. The centring positions put a 320 x 240
// form in an area of 1920 x 1040 at (800, 400). For the other positions the area stays invalid and
// the stored place is kept.
void TCustomForm::PlaceOnScreen() {
  placed_ = true;
  QRect area;
  if (position_ == poScreenCenter || position_ == poDesktopCenter) {
    if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
  } else if (position_ == poMainFormCenter || position_ == poOwnerFormCenter) {
    // Both positions centre on the owner if it is a visible form, and on the screen otherwise.
    if (auto* o = dynamic_cast<TCustomForm*>(Owner()); o && o->isVisible())
      area = o->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
      area = s->availableGeometry();
  }
  if (area.isValid()) SetBounds(area.x() + (area.width() - width_) / 2, area.y() + (area.height() - height_) / 2,
                                width_, height_);
}

void TCustomForm::Show() {
  SetVisible(true);
  raise();
  activateWindow();
}

void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::BringToFront() {
  raise();
  activateWindow();
}

bool TCustomForm::Active() const { return isActiveWindow(); }

// Ends the modal loop but does not close the form: ShowModal then asks whether it may close.
// Without a running loop the value is only stored.
void TCustomForm::SetModalResult(TModalResult v) {
  modalResult_ = v;
  if (modalLoop_ && v != mrNone) modalLoop_->quit();
}

// Shows the form and returns once a result is set and closing is allowed. An exception that comes
// out of the loop undoes the modal state before it goes on.
TModalResult TCustomForm::ShowModal() {
  if (isVisible() || (formState_ & (1u << fsModal)))
    throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
  formState_ |= 1u << fsModal;
  modalResult_ = mrNone;
  setWindowModality(Qt::ApplicationModal);
  QPointer<QWidget> alive(this);
  // The control that had the focus gets it back when the form closes, as
  // the window it stands on is active again.
  const QPointer<QWidget> focused(QApplication::focusWidget());
  auto restoreFocus = [&focused] {
    if (focused && focused->isVisible() && focused->window()->isVisible()) {
      focused->window()->activateWindow();
      focused->setFocus(Qt::ActiveWindowFocusReason);
    }
  };
  QEventLoop loop;
  modalLoop_ = &loop;
  TCloseAction action = caHide;
  try {
    Show();
    for (;;) {
      // An OnShow handler may already have set a result. Quitting a loop that does not run yet has
      // no effect, so starting it then would wait for a result that is already there.
      if (modalResult_ == mrNone) loop.exec();
      // The form was destroyed inside the loop: no member may be touched from here on.
      if (!alive) return mrCancel;
      if (modalResult_ == mrNone) continue;
      // Closing a modal form asks, like any close.
      action = caNone;
      if (CloseQuery()) {
        action = caHide;
        DoClose(action);
      }
      // Any action but caNone ends the dialog, so caMinimize hides it just as caHide does.
      if (action != caNone) break;
      // A refused close needs a new result; with the old one kept, the loop would ask again at
      // once without end.
      modalResult_ = mrNone;
    }
  } catch (...) {
    if (alive) {
      modalLoop_ = nullptr;
      formState_ &= ~(1u << fsModal);
      Hide();
      setWindowModality(Qt::NonModal);
    }
    restoreFocus();
    throw;
  }
  modalLoop_ = nullptr;
  formState_ &= ~(1u << fsModal);
  Hide();
  setWindowModality(Qt::NonModal);
  restoreFocus();
  const TModalResult result = modalResult_;
  // The release is queued, so the caller can still read the form's fields after this returns,
  // until events are next processed.
  if (action == caFree) Release();
  return result;
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

// Without a handler the action stays as the caller set it, which is caHide in both places.
void TCustomForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TCustomForm::Close() {
  // A modal form only gets its result here. ShowModal then makes the CloseQuery and DoClose calls,
  // so the handlers are not asked twice.
  if (formState_ & (1u << fsModal)) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  switch (action) {
    case caNone: break;
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Release(); break;
  }
}

void TCustomForm::Release() { ReleaseControl(this); }

void TCustomForm::closeEvent(QCloseEvent* e) {
  // The window system's close button goes through the platform's close.
  e->ignore();
  // A handler that shows a message runs events, and a second click on the close button then must
  // not start another close.
  if (!closing_) {
    closing_ = true;
    try {
      Close();
    } catch (...) {
      closing_ = false;
      throw;
    }
    closing_ = false;
  }
}

void TCustomForm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  formState_ |= (1u << fsVisible) | (1u << fsShowing);
  DoShow();
  formState_ &= ~(1u << fsShowing);
  // Set after OnShow, so a control that the handler chose or enabled gets the focus.
  if (activeControl_ && activeControl_->CanFocus()) activeControl_->SetFocus();
}

void TCustomForm::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  formState_ &= ~(1u << fsVisible);
  DoHide();
}

void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}

bool TCustomForm::event(QEvent* e) {
  // Ahead of the guard of TWidgetControl::event: guarded here.
  if (e->type() == QEvent::WindowActivate) {
    formState_ |= 1u << fsActivated;
    if (OnActivate) RunShowingException([&] { OnActivate(this); });
  } else if (e->type() == QEvent::WindowDeactivate) {
    if (OnDeactivate) RunShowingException([&] { OnDeactivate(this); });
  }
  return TWidgetControl::event(e);
}

void TCustomForm::DefineProperties(TFiler& filer) {
  // A value is written only if it differs from the ancestor's or if there is no ancestor: 96 over
  // an inherited 96 is left out.
  const auto* anc = dynamic_cast<const TCustomForm*>(filer.Ancestor);
  filer.DefineProperty(
      QStringLiteral("PixelsPerInch"),
      [this](const TDfmValue& v) {
        // The value later serves as the divisor in ScaleBy, so zero and negative numbers are
        // refused along with very large ones.
        if (v.type != TDfmValue::Integer || v.Int <= 0 || v.Int > 10000)
          throw EReadError(QStringLiteral("Invalid property value"));
        pixelsPerInch_ = int(v.Int);
      },
      [this] { return TDfmValue::integer(pixelsPerInch_); }, !anc || anc->pixelsPerInch_ != pixelsPerInch_);
  filer.DefineProperty(
      QStringLiteral("TextHeight"),
      [this](const TDfmValue& v) {
        if (v.type != TDfmValue::Integer) throw EReadError(QStringLiteral("Invalid property value"));
        textHeight_ = int(v.Int);
      },
      [this] { return TDfmValue::integer(textHeight_); }, !anc || anc->textHeight_ != textHeight_);
}

void TCustomForm::GetChildren(const TGetChildProc& proc, TComponent* root) {
  TWinControl::GetChildren(proc, root);
  // Components without a parent, such as timers, are given only when the form is the root itself;
  // below another root just its child controls count.
  if (root == this)
    for (int i = 0; i < ComponentCount(); ++i)
      if (!Components(i)->HasParent()) proc(Components(i));
}

void TCustomForm::Loaded() {
  TScrollingWinControl::Loaded();
  // A form designed at another resolution is scaled to the screen's.
  if (scaled_ && pixelsPerInch_ != Screen::PixelsPerInch() && pixelsPerInch_ > 0) {
    // With a screen at 96, a form designed at 120 shrinks to 96/120, so 400 pixels become 320.
    // Taking over the screen's value afterwards keeps a further Loaded from scaling again.
    ScaleBy(Screen::PixelsPerInch(), pixelsPerInch_);
    pixelsPerInch_ = Screen::PixelsPerInch();
  }
  // A Visible value read from the text was only stored while loading; here it takes effect.
  if (visible_ && !HasState(csDesigning)) SetVisible(true);
}

// ---- TFrame

const TClassInfo& TFrame::PropertyPool() { return TScrollingWinControl::StaticClassInfo(); }

VIVUR_DEFINE_CLASS(TFrame, TScrollingWinControl, CreatableFactory<TFrame>(), [](TClassBuilder<TFrame>& b) {
  const auto& c = TControl::PropertyPool();
  const auto& w = TWinControl::PropertyPool();
  b.Publish({&c, &w}, {"Align", "Anchors", "AutoSize", "BiDiMode", "Color", "Constraints", "Ctl3D", "Enabled", "Font",
                       "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
                       "TabStop", "Visible", "OnClick", "OnDblClick", "OnEnter", "OnExit", "OnMouseDown",
                       "OnMouseMove", "OnMouseUp", "OnResize"});
  b.Republish("ParentColor").Def(0);
})

TFrame::TFrame(TComponent* owner) : TWidgetControl<QWidget, TScrollingWinControl>(owner) {
  width_ = 320;
  height_ = 240;
  tabStop_ = true;
  ApplyGeometry();
}

TFrame::~TFrame() = default;

void TFrame::AfterConstruction() {
  TComponent::AfterConstruction();
  ReadResourcesOf(this);
}

void TFrame::GetChildren(const TGetChildProc& proc, TComponent* root) {
  TWinControl::GetChildren(proc, root);
  // For a frame standing in a form the root is that form, so the frame's components without a
  // parent are not given here.
  if (root == this)
    for (int i = 0; i < ComponentCount(); ++i)
      if (!Components(i)->HasParent()) proc(Components(i));
}

using TFrameBase = TWidgetControl<QWidget, TScrollingWinControl>;

QRect TFrame::ClientRect() const { return ScrolledClientRect(TFrameBase::ClientRect()); }

// The area before any bar is taken off. If ClientRect were used, the room of the shown bars would
// be subtracted twice.
std::optional<QRect> TFrame::ScrollViewport() const { return TFrameBase::ClientRect(); }

void TFrame::wheelEvent(QWheelEvent* e) {
  if (!ScrollByWheel(e)) TFrameBase::wheelEvent(e);
}

// ---- TDataModule

VIVUR_DEFINE_CLASS(TDataModule, TComponent, CreatableFactory<TDataModule>(),
                   [](TClassBuilder<TDataModule>& b) {
                     b.Field("OldCreateOrder", TPropKind::Boolean, &TDataModule::OldCreateOrder);
                     b.EventProp("OnCreate", &TDataModule::OnCreate);
                     b.EventProp("OnDestroy", &TDataModule::OnDestroy);
                   })

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) { RegisterGlobalModule(this); }

TDataModule::~TDataModule() { UnregisterGlobalModule(this); }

// As with forms, the texts are read before OnCreate, because they bring in the handler and the
// OldCreateOrder value tested here.
void TDataModule::AfterConstruction() {
  TComponent::AfterConstruction();
  ReadResourcesOf(this);
  if (!OldCreateOrder && OnCreate) OnCreate(this);
}

void TDataModule::BeforeDestruction() {
  // Runs while the module's components still exist, and is skipped if destruction is already under
  // way.
  if (!HasState(csDestroying) && OnDestroy) OnDestroy(this);
  UnregisterGlobalModule(this);
  TComponent::BeforeDestruction();
}

// A data module has no child controls, so its components without a parent are given whatever the
// root is.
void TDataModule::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (int i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) proc(Components(i));
}

void TDataModule::DefineProperties(TFiler& filer) {
  const auto* anc = dynamic_cast<const TDataModule*>(filer.Ancestor);
  // The pointer to member lets one piece of code serve all four numbers; each is written only if
  // it differs from the ancestor's or there is none.
  auto def = [&](const char* name, int TDataModule::*field) {
    filer.DefineProperty(
        QString::fromLatin1(name),
        [this, field](const TDfmValue& v) {
          if (v.type != TDfmValue::Integer) throw EReadError(QStringLiteral("Invalid property value"));
          this->*field = int(v.Int);
        },
        [this, field] { return TDfmValue::integer(this->*field); }, !anc || anc->*field != this->*field);
  };
  def("Left", &TDataModule::DesignLeft);
  def("Top", &TDataModule::DesignTop);
  def("Height", &TDataModule::DesignHeight);
  def("Width", &TDataModule::DesignWidth);
}
