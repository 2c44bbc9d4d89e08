/*
 * Implements the designable containers and publishes their properties by name, so that stored
 * screen definitions can be read into them. A setter keeps its raw value and then rebuilds what
 * depends on it: panels and scroll boxes derive bevels_ from a style and a bevel kind, and the
 * page control pushes its fields into its QTabBar child. Work that needs the complete set of read
 * values waits for Loaded, where a frame rescales and an image fetches its logo. While designing,
 * drops on the containers pass through shared helpers to the parent form's OnDragDrop. TFormSpec
 * carries a window's shape from one form to another.
 */
#include "controls/ZfdContainers.h"

#include "controls/ZfdHooks.h"
#include "core/DataSetDef.h"
#include "platform/ui/DesignHitTest.h"
#include "platform/ui/ToolBar.h"

#include <QCommonStyle>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <cmath>

namespace {

// The position of a name is its enum value, so this list has to keep the order of TZfdPanelStyle.
const TEnumInfo kPanelStyle{QStringLiteral("TZfdPanelStyle"), {"psNonVisible", "psLowered", "psRaised", "psFrame"}};
const TEnumInfo kResizeStyle{QStringLiteral("TResizeStyle"), {"rsNone", "rsLine", "rsUpdate", "rsPattern"}};

// The value names of a form property, shared with the form's own.
const TEnumInfo& FormEnum(const char* prop) { return *TForm::StaticClassInfo().FindProp(QLatin1String(prop))->Enum; }

template <class T>
void PublishXMLData(TClassBuilder<T>& b) {
  // XMLData goes through the setter of T, so T needs a getter and a setter with exactly these
  // names.
  b.Prop("XMLData", TPropKind::WideString, &T::XMLData, &T::SetXMLData);
}

// Ctl3D of a styled container also switches its bevel kind.
template <class T>
void RepublishCtl3D(TClassBuilder<T>& b) {
  // Replaces only the setter of the inherited property. A value set by name reaches SetZfdCtl3D,
  // while C++ code calling SetCtl3D directly leaves the bevel kind as it was. The static_cast
  // holds because the builder belongs to T, so the object is a T.
  b.Republish("Ctl3D").Set = [](TPersistent* o, const QVariant& v) { static_cast<T*>(o)->SetZfdCtl3D(v.toBool()); };
}

// Draws up to two one-pixel rings, outer first. The rectangle is a copy that the lambda shrinks
// after each ring it draws, which puts the inner ring inside the outer one.
void PaintFrameBevels(QPainter& p, QRect r, const TZfdFrameBevels& bevels) {
  if (bevels.Kind == bkNone) return;
  const QColor hi = ColorToQColor(clBtnHighlight), sh = ColorToQColor(clBtnShadow);
  auto edge = [&](TBevelCut cut) {
    // An absent bevel returns before the shrink, so with psRaised, which has no outer bevel, the
    // inner ring takes the outermost place.
    if (cut == bvNone) return;
    QColor topLeft = cut == bvRaised ? hi : sh, bottomRight = cut == bvRaised ? sh : hi;
    // Flat bevels use the shadow colour on all four sides, so lowered and raised look the same.
    if (bevels.Kind == bkFlat) topLeft = bottomRight = sh;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // The second pen goes last and therefore owns the bottom-left and top-right corner pixels that
    // both pairs of lines share.
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
  };
  edge(bevels.Outer);
  edge(bevels.Inner);
}

}  // namespace

const TEnumInfo& ZfdPanelStyleInfo() { return kPanelStyle; }

// Persian for "None of the selected items is suitable for insertion."
const char16_t SZfdNoSuitableDrop[] = u"هيچيک از موارد انتخاب شده براي درج مناسب نيستند.";

namespace {
std::vector<TTreeNode*> SelectedNodes(TObject* source) {
  std::vector<TTreeNode*> nodes;
  // A null source or one that is not a tree view fails the cast and gives an empty list, which the
  // callers read as nothing to drop.
  if (auto* tree = dynamic_cast<TTreeView*>(source))
    for (QTreeWidgetItem* it : tree->selectedItems())
      if (auto* n = dynamic_cast<TTreeNode*>(it)) nodes.push_back(n);
  return nodes;
}
}  // namespace

bool AcceptsDesignDrop(const TControl* container, TObject* source) {
  if (!container->HasState(csDesigning)) return false;
  // A tool button is enough by itself; a tree counts only with at least one TTreeNode selected.
  return dynamic_cast<TToolButton*>(source) || !SelectedNodes(source).empty();
}

void DesignDrop(TControl* container, TObject* source, int x, int y) {
  TCustomForm* form = container->ParentForm();
  // Without a parent form or a handler the drop is ignored silently.
  if (form && form->OnDragDrop) form->OnDragDrop(container, source, x, y);
}

bool AcceptsFieldDrop(const TControl* target, TObject* source, TDataSetDef* def) {
  return target->HasState(csDesigning) && def && !SelectedNodes(source).empty();
}

// Walks the selection backwards and keeps the fields that can be placed. A selection of Id, Photo
// (a blob) and Name, in that order, gives Name, Id. The pointers still belong to the definition;
// an empty result means nothing fits.
std::vector<TDDField*> DroppedFields(TObject* source, TDataSetDef* def) {
  std::vector<TDDField*> out;
  if (!def) return out;
  const std::vector<TTreeNode*> nodes = SelectedNodes(source);
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    auto* f = static_cast<TDDField*>((*it)->Data);
    // A node's data is a field definition only where the tree put one of
    // this definition's fields.
    if (!f || def->Fields()->IndexOfItem(f) < 0) continue;
    // The type is read only after the membership test above, because until then the pointer may
    // not be a field at all.
    if (f->DataType() == dftBlob || f->DataType() == dftBinary) continue;
    out.push_back(f);
  }
  return out;
}

void NotifyDesignerModified(TControl* control) {
  TCustomForm* form = control->ParentForm();
  if (form && form->Designer()) form->Designer()->Modified();
}

// Generates both drag overrides for one container class. In design mode the base class is bypassed
// completely, so run-time drag handling cannot interfere with the designer; otherwise the base
// decides alone. A class listed below must declare both methods.
#define ZFD_DESIGN_DROPS(Cls, Base)                                                            \
  void Cls::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {         \
    if (HasState(csDesigning)) {                                                               \
      accept = AcceptsDesignDrop(this, source);                                                \
      return;                                                                                  \
    }                                                                                          \
    Base::DragOver(source, x, y, state, accept);                                               \
  }                                                                                            \
  void Cls::DragDrop(TObject* source, int x, int y) {                                          \
    if (HasState(csDesigning)) {                                                               \
      DesignDrop(this, source, x, y);                                                          \
      return;                                                                                  \
    }                                                                                          \
    Base::DragDrop(source, x, y);                                                              \
  }

ZFD_DESIGN_DROPS(TZfdPanel, TPanel)
ZFD_DESIGN_DROPS(TZfdScrollBox, TScrollBox)
ZFD_DESIGN_DROPS(TZfdGroupBox, TGroupBox)
ZFD_DESIGN_DROPS(TZfdTabSheet, TTabSheet)
ZFD_DESIGN_DROPS(TZfdDBCtrlGrid, TDBCtrlGrid)
#undef ZFD_DESIGN_DROPS
const TEnumInfo& ResizeStyleInfo() { return kResizeStyle; }

// Maps a style to its bevels and thereby to Width(): psNonVisible gives 0, psLowered 1 (outer),
// psRaised 1 (inner) and psFrame 2. The kind is only passed through.
TZfdFrameBevels TZfdFrameBevels::OfStyle(TZfdPanelStyle style, TBevelKind kind) {
  TZfdFrameBevels b;
  b.Kind = kind;
  switch (style) {
    case psNonVisible: break;
    case psLowered: b.Outer = bvLowered; break;
    case psRaised: b.Inner = bvRaised; break;
    case psFrame: b.Outer = bvLowered; b.Inner = bvRaised; break;
  }
  return b;
}

// ---- TZfdFrame

VIVUR_DEFINE_CLASS(TZfdFrame, TFrame, CreatableFactory<TZfdFrame>(), [](TClassBuilder<TZfdFrame>& b) {
  PublishXMLData(b);
  // The getter and setter do not mirror each other: setting fills designDPI_, while reading gives
  // the screen's resolution. StoredDesignDPI returns the value that was set.
  b.Prop("DesignDPI", TPropKind::Integer, &TZfdFrame::DesignDPI, &TZfdFrame::SetDesignDPI).Def(0);
  b.Ref<TWinControl>("ZfdActiveControl", &TZfdFrame::ZfdActiveControl, &TZfdFrame::SetZfdActiveControl);
  b.Prop("ZfdAutoScroll", TPropKind::Boolean, &TZfdFrame::ZfdAutoScroll, &TZfdFrame::SetZfdAutoScroll).Def(0);
  b.Prop("AutoScroll", TPropKind::Boolean, &TZfdFrame::AutoScroll, &TZfdFrame::SetAutoScroll).Def(0).NotStored();
})

TZfdFrame::TZfdFrame(TComponent* owner) : TFrame(owner) { autoScroll_ = false; }

int TZfdFrame::DesignDPI() const { return Screen::PixelsPerInch(); }

// Registers for the control's free notification so that Notification can clear the pointer before
// it dangles. The old control is released first, and null simply clears the reference. The early
// return avoids registering twice for one control.
void TZfdFrame::SetZfdActiveControl(TWinControl* c) {
  if (activeControl_ == c) return;
  if (activeControl_) activeControl_->RemoveFreeNotification(this);
  activeControl_ = c;
  if (c) c->FreeNotification(this);
}

void TZfdFrame::Notification(TComponent* c, TOperation op) {
  TFrame::Notification(c, op);
  // The frame does not own the control; it only forgets it.
  if (op == TOperation::opRemove && c == activeControl_) activeControl_ = nullptr;
}

// Rescales from the stored resolution to the screen's. With 96 stored on a 120 screen,
// ScaleBy(120, 96) turns a width of 800 into 1000. The range test also turns away 0, the mark for
// no stored value, and so keeps the divisor positive.
void TZfdFrame::Loaded() {
  TFrame::Loaded();
  const int ppi = Screen::PixelsPerInch();
  if (designDPI_ >= MinDesignDPI && designDPI_ <= MaxDesignDPI && designDPI_ != ppi) ScaleBy(ppi, designDPI_);
  // Clearing the value keeps a second Loaded from scaling the frame again.
  designDPI_ = 0;
}

void TZfdFrame::ShowScrollBars() {
  // The range has to be current before the two flags are read. They are a snapshot taken here and
  // do not follow later changes of the children.
  UpdateScrollRange();
  horzBar_ = HorzScrollShown();
  vertBar_ = VertScrollShown();
}

void TZfdFrame::showEvent(QShowEvent* e) {
  TFrame::showEvent(e);
  if (!HasState(csDesigning)) ShowScrollBars();
}

void TZfdFrame::hideEvent(QHideEvent* e) {
  TFrame::hideEvent(e);
  // Unlike the show hook, this one also runs in design mode.
  EmptyHook();
}

// ---- TZfdForm

VIVUR_DEFINE_CLASS(TZfdForm, TForm, CreatableFactory<TZfdForm>(), [](TClassBuilder<TZfdForm>& b) {
  PublishXMLData(b);
})

TZfdForm::TZfdForm(TComponent* owner) : TForm(owner) {}

// ---- TZfdPanel

VIVUR_DEFINE_CLASS(TZfdPanel, TPanel, CreatableFactory<TZfdPanel>(), [](TClassBuilder<TZfdPanel>& b) {
  // The default has to match the initial value of style_, or a panel left at its default would not
  // be described correctly.
  b.Enum("Style", kPanelStyle, &TZfdPanel::Style, &TZfdPanel::SetStyle).Def(psRaised);
  PublishXMLData(b);
  b.Prop("HideOnNoMS", TPropKind::Boolean, &TZfdPanel::HideOnNoMS, &TZfdPanel::SetHideOnNoMS).Def(0);
  RepublishCtl3D(b);
  // Style determines the frame, and the base bevels stay off, so these inherited properties are
  // kept out of the stored text.
  b.Republish("BevelOuter").NotStored();
  b.Republish("BevelInner").NotStored();
  b.Republish("BorderStyle").NotStored();
})

TZfdPanel::TZfdPanel(TComponent* owner) : TPanel(owner) {
  // The base class's own bevels are turned off because paintEvent draws the ones in bevels_
  // instead; with both, the panel would have two frames.
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  bevels_ = TZfdFrameBevels::OfStyle(style_, bkTile);
  SetCaption(QStringLiteral(" "));
  SetFillsBackground(true);
}

void TZfdPanel::SetStyle(TZfdPanelStyle v) {
  if (v == style_) return;
  style_ = v;
  ApplyStyle();
}

void TZfdPanel::ApplyStyle() {
  SetControlBorderStyle(bsNone);
  // The present kind is handed back in, so a flat panel stays flat when its style changes.
  bevels_ = TZfdFrameBevels::OfStyle(style_, bevels_.Kind);
  // The style can change the bevel width, for example from 1 to 2 between psRaised and psFrame,
  // and the children's area moves with it.
  Realign();
  update();
}

void TZfdPanel::SetZfdCtl3D(bool v) {
  // The old value must be read before SetCtl3D overwrites it. An unchanged value leaves the bevel
  // kind alone.
  const bool changed = v != Ctl3D();
  SetCtl3D(v);
  if (!changed) return;
  bevels_.Kind = v ? bkTile : bkFlat;
  // A repaint is enough here: tile and flat bevels have the same width, so the children need not
  // be realigned.
  update();
}

void TZfdPanel::AdjustClientRect(QRect& rect) const {
  TPanel::AdjustClientRect(rect);
  if (bevels_.Kind == bkNone) return;
  // Keeps aligned children off the bevels. With psFrame the width is 2, so an area of 200 by 100
  // shrinks to 196 by 96.
  const int w = bevels_.Width();
  rect.adjust(w, w, -w, -w);
}

void TZfdPanel::paintEvent(QPaintEvent* e) {
  TPanel::paintEvent(e);
  QPainter p(this);
  // Drawn after the base class, so the panel's background cannot cover the bevels.
  PaintFrameBevels(p, rect().adjusted(0, 0, -1, -1), bevels_);
}

// ---- TZfdScrollBox

VIVUR_DEFINE_CLASS(TZfdScrollBox, TScrollBox, CreatableFactory<TZfdScrollBox>(),
                   [](TClassBuilder<TZfdScrollBox>& b) {
                     b.Enum("Style", kPanelStyle, &TZfdScrollBox::Style, &TZfdScrollBox::SetStyle).Def(psRaised);
                     PublishXMLData(b);
                     RepublishCtl3D(b);
                     b.Republish("BorderStyle").NotStored();
                   })

TZfdScrollBox::TZfdScrollBox(TComponent* owner) : TScrollBox(owner) {
  bevels_ = TZfdFrameBevels::OfStyle(style_, bkTile);
  ApplyFrame();
}

void TZfdScrollBox::SetStyle(TZfdPanelStyle v) {
  if (v == style_) return;
  style_ = v;
  // bevels_ has to be updated before ApplyFrame, which reads it to choose the frame.
  bevels_ = TZfdFrameBevels::OfStyle(style_, bevels_.Kind);
  SetControlBorderStyle(bsNone);
  ApplyFrame();
}

void TZfdScrollBox::SetZfdCtl3D(bool v) {
  const bool changed = v != Ctl3D();
  SetCtl3D(v);
  if (!changed) return;
  bevels_.Kind = v ? bkTile : bkFlat;
  ApplyFrame();
}

void TZfdScrollBox::ApplyFrame() {
  // The scroll area's own frame draws the bevels: a sunken box is a
  // lowered outer with a raised inner edge.
  const int w = bevels_.Kind == bkNone ? 0 : bevels_.Width();
  if (w == 0) {
    setFrameStyle(QFrame::NoFrame);
  } else if (bevels_.Kind == bkFlat) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(w);
  } else if (w == 2) {
    // A sunken QFrame box is two lines of lineWidth plus the mid line, here 1 + 1 + 0 = 2 pixels.
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setMidLineWidth(0);
  } else {
    // Only one bevel exists at width 1: a lowered outer one or a raised inner one. Testing Outer
    // therefore tells the two styles apart.
    setFrameStyle(QFrame::Panel | (bevels_.Outer == bvLowered ? QFrame::Sunken : QFrame::Raised));
    setLineWidth(1);
  }
}

// ---- TZfdGroupBox

VIVUR_DEFINE_CLASS(TZfdGroupBox, TGroupBox, CreatableFactory<TZfdGroupBox>(), [](TClassBuilder<TZfdGroupBox>& b) {
  PublishXMLData(b);
})

TZfdGroupBox::TZfdGroupBox(TComponent* owner) : TGroupBox(owner) {
  SetCaption(QStringLiteral("محل درج عنوان"));
  SetFillsBackground(true);
}

// ---- TZfdPageControl

namespace {
// The order must follow TTabPosition, as the index of a name is the stored value.
const TEnumInfo kTabPosition{QStringLiteral("TTabPosition"), {"tpTop", "tpBottom", "tpLeft", "tpRight"}};
const TEnumInfo kTabStyle{QStringLiteral("TTabStyle"), {"tsTabs", "tsButtons", "tsFlatButtons"}};
}  // namespace

VIVUR_DEFINE_CLASS(TZfdPageControl, TPageControl, CreatableFactory<TZfdPageControl>(),
                   [](TClassBuilder<TZfdPageControl>& b) {
                     PublishXMLData(b);
                     b.Prop("ZfdThemed", TPropKind::Boolean, &TZfdPageControl::ZfdThemed,
                            &TZfdPageControl::SetZfdThemed)
                         .Def(0);
                     b.Enum("TabPosition", kTabPosition, &TZfdPageControl::TabPosition,
                            &TZfdPageControl::SetTabPosition)
                         .Def(tpTop);
                     b.Enum("Style", kTabStyle, &TZfdPageControl::Style, &TZfdPageControl::SetStyle).Def(tsTabs);
                     b.Prop("MultiLine", TPropKind::Boolean, &TZfdPageControl::MultiLine,
                            &TZfdPageControl::SetMultiLine)
                         .Def(0);
                     b.Prop("HotTrack", TPropKind::Boolean, &TZfdPageControl::HotTrack,
                            &TZfdPageControl::SetHotTrack)
                         .Def(0);
                   })

TZfdPageControl::TZfdPageControl(TComponent* owner) : TPageControl(owner) { ApplyTheme(); }

TZfdPageControl::~TZfdPageControl() {
  // The tab bar must not outlive its style.
  if (auto* bar = findChild<QTabBar*>()) bar->setStyle(nullptr);
}

void TZfdPageControl::WndProc(TMessage& message) {
  if (message.Msg == CM_DESIGNHITTEST) {
    const QPoint p = DesignHitPointOf(message.LParam);
    // A result of 1 makes the designer leave the mouse message to the control, so a click on the
    // tab row switches pages; elsewhere the click selects the control.
    message.Result = TabRect().contains(p) ? 1 : 0;
    return;
  }
  TPageControl::WndProc(message);
}

void TZfdPageControl::SetZfdThemed(bool v) {
  themed_ = v;
  ApplyTheme();
}

void TZfdPageControl::SetTabPosition(TTabPosition v) {
  tabPosition_ = v;
  ApplyTabs();
}

void TZfdPageControl::SetStyle(TTabStyle v) {
  style_ = v;
  ApplyTabs();
}

void TZfdPageControl::SetMultiLine(bool v) {
  multiLine_ = v;
  ApplyTabs();
}

void TZfdPageControl::SetHotTrack(bool v) {
  hotTrack_ = v;
  ApplyTabs();
}

// Pushes all tab settings into the bar at once, so the setters may run in any order. Without a bar
// nothing happens, but the fields keep their values.
void TZfdPageControl::ApplyTabs() {
  auto* bar = findChild<QTabBar*>();
  if (!bar) return;
  static constexpr QTabBar::Shape shapes[] = {QTabBar::RoundedNorth, QTabBar::RoundedSouth, QTabBar::RoundedWest,
                                              QTabBar::RoundedEast};
  // The table is indexed by the enum and must list its shapes in the order top, bottom, left,
  // right.
  bar->setShape(shapes[tabPosition_]);
  bar->setDocumentMode(style_ != tsTabs);
  bar->setDrawBase(style_ == tsTabs);
  // Without scroll buttons the tabs have to share the available length, so captions are shortened
  // instead; with them, captions stay whole.
  bar->setUsesScrollButtons(!multiLine_);
  bar->setElideMode(multiLine_ ? Qt::ElideRight : Qt::ElideNone);
  bar->setAttribute(Qt::WA_Hover, hotTrack_);
  // A new side or shape moves the tab row, so the pages have to be laid out again.
  Realign();
}

// Computes the row from the bar's size hint, at least 20 pixels thick, even when there is no bar.
// In a control 300 high with a hint height of 24, tpBottom gives y = 276 and height 24. The side
// rows use the hint's width instead.
QRect TZfdPageControl::TabRect() const {
  auto* bar = findChild<QTabBar*>();
  const QSize hint = bar ? bar->sizeHint() : QSize(20, 20);
  const int h = std::max(20, hint.height()), w = std::max(20, hint.width());
  switch (tabPosition_) {
    case tpBottom: return QRect(0, std::max(0, Height() - h), Width(), h);
    case tpLeft: return QRect(0, 0, std::min(w, Width()), Height());
    case tpRight: return QRect(std::max(0, Width() - w), 0, std::min(w, Width()), Height());
    default: return QRect(0, 0, Width(), h);
  }
}

void TZfdPageControl::AlignControls(TControl* control, QRect& rect) {
  TPageControl::AlignControls(control, rect);
  // The base layout already suits tabs on top. During loading the size and tab side may still
  // change, so the other sides wait.
  if (HasState(csLoading) || tabPosition_ == tpTop) return;
  auto* bar = findChild<QTabBar*>();
  if (!bar) return;
  const QRect t = TabRect();
  bar->setGeometry(t);
  QRect d(0, 0, Width(), Height());
  switch (tabPosition_) {
    // QRect edges are inclusive, hence the 1. With the row at y = 276 the page area ends at 275;
    // after the 4-pixel margin it spans 4 to 271, a height of 268.
    case tpBottom: d.setBottom(t.top() - 1); break;
    case tpLeft: d.setLeft(t.right() + 1); break;
    default: d.setRight(t.left() - 1); break;
  }
  d.adjust(4, 4, -4, -4);
  // Sets the bounds of all the sheets, not just the visible one, so a page already fits when it is
  // switched to.
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* s = dynamic_cast<TTabSheet*>(Controls(i)))
      s->SetBounds(d.x(), d.y(), std::max(0, d.width()), std::max(0, d.height()));
}

void TZfdPageControl::ApplyTheme() {
  auto* bar = findChild<QTabBar*>();
  if (!bar) return;
  if (themed_) {
    // A null style returns the bar to the application's style; plainStyle_ is kept for switching
    // back.
    bar->setStyle(nullptr);
    return;
  }
  // Created on first need and then reused. setStyle takes no ownership, so the unique_ptr must
  // stay alive as long as the bar uses it.
  if (!plainStyle_) plainStyle_ = std::make_unique<QCommonStyle>();
  bar->setStyle(plainStyle_.get());
}

// ---- TZfdTabSheet, TZfdSplitter, TZfdBevel, TZfdImage

VIVUR_DEFINE_CLASS(TZfdTabSheet, TTabSheet, CreatableFactory<TZfdTabSheet>(), [](auto&) {})

VIVUR_DEFINE_CLASS(TZfdSplitter, TSplitter, CreatableFactory<TZfdSplitter>(), [](TClassBuilder<TZfdSplitter>& b) {
  b.Enum("ResizeStyle", kResizeStyle, &TZfdSplitter::ResizeStyle, &TZfdSplitter::SetResizeStyle).Def(rsUpdate);
  PublishXMLData(b);
})

TZfdSplitter::TZfdSplitter(TComponent* owner) : TSplitter(owner) {}

void TZfdSplitter::mouseMoveEvent(QMouseEvent* e) {
  if (resizeStyle_ == rsNone) {
    // Skips the splitter's own handler, which does the resizing, and hands the event to the plain
    // widget handling.
    WidgetMouseMove(e);
    return;
  }
  TSplitter::mouseMoveEvent(e);
}

VIVUR_DEFINE_CLASS(TZfdBevel, TBevel, CreatableFactory<TZfdBevel>(), [](TClassBuilder<TZfdBevel>& b) {
  PublishXMLData(b);
})

VIVUR_DEFINE_CLASS(TZfdImage, TImage, CreatableFactory<TZfdImage>(), [](TClassBuilder<TZfdImage>& b) {
  PublishXMLData(b);
  b.Prop("UseCompanyLogo", TPropKind::Boolean, &TZfdImage::UseCompanyLogo, &TZfdImage::SetUseCompanyLogo).Def(0);
})

void TZfdImage::Loaded() {
  TImage::Loaded();
  // The flag is looked at only here, so changing it after loading does not alter the picture.
  if (useCompanyLogo_ && !HasState(csDesigning)) GetCompanyLogo(Picture());
}

// ---- TZfdDBCtrlGrid

VIVUR_DEFINE_CLASS(TZfdDBCtrlGrid, TDBCtrlGrid, CreatableFactory<TZfdDBCtrlGrid>(),
                   [](TClassBuilder<TZfdDBCtrlGrid>& b) {
                     b.Ref<TDataSetDef>("DataSetDef", &TZfdDBCtrlGrid::DataSetDef, &TZfdDBCtrlGrid::SetDataSetDef);
                     PublishXMLData(b);
                     // The default of false agrees with the constructor, which turns both
                     // permissions off.
                     b.Republish("AllowDelete").Def(0);
                     b.Republish("AllowInsert").Def(0);
                   })

TZfdDBCtrlGrid::TZfdDBCtrlGrid(TComponent* owner) : TDBCtrlGrid(owner, new TZfdDBCtrlPanel) {
  SetAllowDelete(false);
  SetAllowInsert(false);
}

// ---- TNoScalePanel

VIVUR_DEFINE_CLASS(TNoScalePanel, TPanel, CreatableFactory<TNoScalePanel>(), [](auto&) {})

// ---- TFormSpec

VIVUR_DEFINE_CLASS(TFormSpec, TComponent, CreatableFactory<TFormSpec>(), [](TClassBuilder<TFormSpec>& b) {
  b.Field("PosInfSet", TPropKind::Boolean, &TFormSpec::PosInfSet).Def(0);
  // FormEnum dereferences the property it finds without a check, so the name must be one that
  // TForm publishes with an enum.
  b.Field("Position", TPropKind::Enum, &TFormSpec::Position).Def(poDesigned).Enum = &FormEnum("Position");
  b.Field("_Top", TPropKind::Integer, &TFormSpec::Top).Def(0);
  b.Field("_Left", TPropKind::Integer, &TFormSpec::Left).Def(0);
  b.Field("_Width", TPropKind::Integer, &TFormSpec::Width).Def(600);
  b.Field("_Height", TPropKind::Integer, &TFormSpec::Height).Def(400);
  b.Field("BorderStyle", TPropKind::Enum, &TFormSpec::BorderStyle).Def(bsSizeable).Enum = &FormEnum("BorderStyle");
  b.Field("WindowState", TPropKind::Enum, &TFormSpec::WindowState).Def(wsNormal).Enum = &FormEnum("WindowState");
  b.Field("AutoScroll", TPropKind::Boolean, &TFormSpec::AutoScroll).Def(0);
  // The set is a bit mask with one bit per icon, and the default repeats the member's initial
  // value in the header.
  b.Field("BorderIcons", TPropKind::Set, &TFormSpec::BorderIcons)
      .Def((1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize))
      .Enum = &FormEnum("BorderIcons");
})

void TFormSpec::CaptureFrom(const TCustomForm* form) {
  // Marks the bounds as real, which lets ApplyTo use them. Border style, border icons and
  // auto-scroll are not taken from the form and keep their present values.
  PosInfSet = true;
  Width = form->Width();
  Height = form->Height();
  Top = form->Top();
  Left = form->Left();
  WindowState = form->WindowState();
  Position = form->Position();
}

void TFormSpec::ApplyTo(TCustomForm* form) const {
  // Without captured or stored bounds the form keeps its own size, and the 600 by 400 defaults are
  // not applied. Bounds are set before the window state, so they describe the normal window rather
  // than the maximized one.
  if (PosInfSet) form->SetBounds(Left, Top, Width, Height);
  form->SetBorderStyle(BorderStyle);
  form->SetBorderIcons(BorderIcons);
  form->SetWindowState(WindowState);
  // A maximized or minimized window is not given a position, as the placement applies to the
  // normal state.
  if (WindowState == wsNormal) form->SetPosition(Position);
  form->SetAutoScroll(AutoScroll);
}
