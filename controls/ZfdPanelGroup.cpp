/*
 * Implements a scrolling stack of panels that collapse to their headers. The group owns the look
 * (colours, fonts, images, header height) and a list of panels ordered by their tops; each panel
 * points back to its group, paints its header from the group's settings and keeps its content on
 * an inner surface. Mouse and key events end in Collapse or Expand, which change the panel's
 * height, and the group's alignment pass then closes or opens the gap. Two flags keep this stable:
 * changing_ lets a panel's internal height changes past its own limits, and aligning_ stops the
 * stacking from re-entering itself. List and back pointer must be updated together, also on
 * destruction.
 */
#include "controls/ZfdPanelGroup.h"

#include "platform/ui/AppStyle.h"
#include "platform/ui/DfmText.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

const char* const SZfdPanelNeedsGroup = "CategoryPanel must have a CategoryPanelGroup as its parent";
const char* const SZfdGroupTakesPanels = "Only CategoryPanels can be inserted into a CategoryPanelGroup";

namespace {

const TClassInfo& C() { return TControl::PropertyPool(); }
const TClassInfo& W() { return TWinControl::PropertyPool(); }

const TEnumInfo kHeaderStyle{QStringLiteral("THeaderStyle"), {"hsGradient", "hsImage", "hsThemed"}};
const TEnumInfo kGradientDirection{QStringLiteral("TGradientDirection"), {"gdHorizontal", "gdVertical"}};

constexpr int kChevronSize = 16;
// Used by the constructor and as the stored default of both Height and ExpandedHeight. Stored
// panels that leave these out take their height from here, so a new value would resize them.
constexpr int kDefaultExpandedHeight = 200;

// Strict comparison, used with stable sorts: panels with equal tops keep their present order.
bool ByTop(const TCustomZfdPanelInGroup* a, const TCustomZfdPanelInGroup* b) { return a->Top() < b->Top(); }

// The drawn chevron: two strokes of `size` pixels each way, pointing down,
// left or right, from (x, y).
void DrawChevron(QPainter& p, int x, int y, Qt::ArrowType dir, int size, const QColor& color) {
  p.save();
  p.setPen(QPen(color, 1));
  for (int k = 0; k < 2; ++k) {
    // The second stroke lies 4 pixels further on. With size 3 a downward chevron is 6 pixels wide
    // and 7 high.
    const int o = k * 4;
    QPolygon line;
    switch (dir) {
      case Qt::DownArrow:
        line << QPoint(x, y + o) << QPoint(x + size, y + o + size) << QPoint(x + 2 * size, y + o);
        break;
      case Qt::LeftArrow:
        line << QPoint(x + o + size, y) << QPoint(x + o, y + size) << QPoint(x + o + size, y + 2 * size);
        break;
      default:
        line << QPoint(x + o, y) << QPoint(x + o + size, y + size) << QPoint(x + o, y + 2 * size);
        break;
    }
    p.drawPolyline(line);
  }
  p.restore();
}

}  // namespace

// ---- TZfdPanelSurface

VIVUR_DEFINE_CLASS(TZfdPanelSurface, TWinControl, nullptr, [](auto&) {})

TZfdPanelSurface::TZfdPanelSurface(TComponent* owner) : TWidgetControl<QWidget, TWinControl>(owner) {
  // The panel's colour shows through.
  setAutoFillBackground(false);
}

// ---- TCustomZfdPanelInGroup

// The published side is declared here; the final classes only make it creatable.
VIVUR_DEFINE_CLASS(TCustomZfdPanelInGroup, TCustomPanel, nullptr,
                   [](TClassBuilder<TCustomZfdPanelInGroup>& b) {
                     using P = TCustomZfdPanelInGroup;
                     b.Publish({&C(), &W()}, {"BiDiMode", "Caption", "Color", "Ctl3D", "Enabled", "Font", "Hint",
                                              "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont",
                                              "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                                              "Visible", "OnClick", "OnDblClick", "OnEnter", "OnExit",
                                              "OnMouseDown", "OnMouseMove", "OnMouseUp"});
                     b.Prop("Collapsed", TPropKind::Boolean, &P::Collapsed, &P::SetCollapsed).Def(0);
                     b.Prop("CollapsedImageIndex", TPropKind::Integer, &P::CollapsedImageIndex,
                            &P::SetCollapsedImageIndex)
                         .Def(-1);
                     b.Prop("CollapsedHotImageIndex", TPropKind::Integer, &P::CollapsedHotImageIndex,
                            &P::SetCollapsedHotImageIndex)
                         .Def(-1);
                     b.Prop("CollapsedPressedImageIndex", TPropKind::Integer, &P::CollapsedPressedImageIndex,
                            &P::SetCollapsedPressedImageIndex)
                         .Def(-1);
                     b.Prop("ExpandedImageIndex", TPropKind::Integer, &P::ExpandedImageIndex,
                            &P::SetExpandedImageIndex)
                         .Def(-1);
                     b.Prop("ExpandedHotImageIndex", TPropKind::Integer, &P::ExpandedHotImageIndex,
                            &P::SetExpandedHotImageIndex)
                         .Def(-1);
                     b.Prop("ExpandedPressedImageIndex", TPropKind::Integer, &P::ExpandedPressedImageIndex,
                            &P::SetExpandedPressedImageIndex)
                         .Def(-1);
                     b.EventProp("OnCollapse", &P::OnCollapse);
                     b.EventProp("OnExpand", &P::OnExpand);
                     // Must match the height set in the constructor, since a value equal to the
                     // default is not stored.
                     b.Republish("Height").Def(kDefaultExpandedHeight);
                     // Position and width follow from the stack: SetPanelGroup puts the panel at
                     // the left edge with the group's client width and aligns it to the top.
                     b.Republish("Left").NotStored();
                     b.Republish("Width").NotStored();
                     b.Republish("Color").Def(clBtnFace);
                     b.Republish("TabStop").Def(0);
                   })

VIVUR_DEFINE_CLASS(TZfdPanelInGroup, TCustomZfdPanelInGroup, CreatableFactory<TZfdPanelInGroup>(), [](auto&) {})

TCustomZfdPanelInGroup::TCustomZfdPanelInGroup(TComponent* owner) : TCustomPanel(owner) {
  SetBevelOuter(bvLowered);
  SetHeight(kDefaultExpandedHeight);
  SetTabStop(false);
  // Without tracking, moves arrive only while a button is held and the header could not turn hot
  // under the pointer.
  setMouseTracking(true);
  surface_ = Create<TZfdPanelSurface>(this);
  // InsertionParent lets the surface through to the panel itself; other controls are directed onto
  // the surface.
  surface_->SetParent(this);
  surface_->SetAlign(alClient);
}

TCustomZfdPanelInGroup::~TCustomZfdPanelInGroup() = default;

void TCustomZfdPanelInGroup::BeforeDestruction() {
  // Leaves the list while the group still exists, so that no refresh or stacking reaches a dying
  // panel. If the group goes first, it has already cleared group_ and this step is skipped.
  if (group_) {
    auto& list = group_->panels_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    group_ = nullptr;
  }
  TCustomPanel::BeforeDestruction();
}

// Without a group there is no header: the height is 0, and SetBounds then accepts any height from
// 0 up for an expanded panel.
int TCustomZfdPanelInGroup::GetHeaderHeight() const { return group_ ? group_->HeaderHeight() : 0; }

// Accepts only a group as parent, except during destruction. A new group is handed to
// SetPanelGroup, which calls the base SetParent directly and so does not come back here.
void TCustomZfdPanelInGroup::SetParent(TWinControl* parent) {
  if (parent && !dynamic_cast<TCustomZfdPanelGroup*>(parent) && !HasState(csDestroying))
    throw EInvalidOperation(QString::fromLatin1(SZfdPanelNeedsGroup));
  if (auto* g = dynamic_cast<TCustomZfdPanelGroup*>(parent); g && g != group_) {
    SetPanelGroup(g);
    return;
  }
  TCustomPanel::SetParent(parent);
}

// Decides where a control put on the panel really goes. Before the surface exists the panel itself
// takes it.
TWinControl* TCustomZfdPanelInGroup::InsertionParent(TControl* c) {
  return c == surface_ || !surface_ ? static_cast<TWinControl*>(this) : surface_;
}

void TCustomZfdPanelInGroup::SetPanelGroup(TCustomZfdPanelGroup* group) {
  if (group == group_) return;
  if (group_) {
    auto& list = group_->panels_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  // Measured before the panel joins the list, or its own height would count. With panels at 0 to
  // 200 and 200 to 250 the new one starts at 250.
  const int top = group ? (group->panels_.empty() ? 0 : group->StackBottom()) : Top();
  TCustomPanel::SetParent(group);
  group_ = group;
  if (!group) return;
  // Joined before SetBounds, because a moved panel has FixPanelOrder sort the list and must
  // already be in it.
  group->panels_.push_back(this);
  changing_ = true;
  SetBounds(0, top, group->ClientWidth(), Height());
  changing_ = false;
  // Aligned only once it stands below the others; the stacking goes by Top, so an earlier
  // alignment would place it by its old position.
  SetAlign(alTop);
  captionAlignment_ = group->HeaderAlignment();
  if (!group->HasState(csLoading)) group->ScrollInView(this);
  RefreshHeader();
}

// A refused height drops the whole call, position included. With a header of 24, a height of 10 is
// refused, and so is 120 for a collapsed panel, unless it is loading. changing_ bypasses the test
// for Collapse, Expand and the group.
void TCustomZfdPanelInGroup::SetBounds(int left, int top, int width, int height) {
  // A collapsed panel keeps its height; no panel is lower than its header.
  if (!changing_ && height != Height() &&
      !(height >= GetHeaderHeight() && (!collapsed_ || HasState(csLoading))))
    return;
  // Compared before the base call, which changes Top().
  const bool moved = top != Top();
  TCustomPanel::SetBounds(left, top, width, height);
  // Not during AlignControls, which sorts the panels itself and would otherwise have its list
  // reordered halfway through.
  if (moved && group_ && !group_->aligning_ && !HasState(csLoading)) group_->FixPanelOrder(this);
}

void TCustomZfdPanelInGroup::AdjustClientRect(QRect& rect) const {
  TCustomPanel::AdjustClientRect(rect);
  // Keeps the client-aligned surface below the header. When collapsed, the strip under the header
  // is left out as well.
  rect.setTop(rect.top() + (collapsed_ ? CollapsedHeight() : GetHeaderHeight()));
}

// The surface's controls are stored under the panel.
void TCustomZfdPanelInGroup::GetChildren(const TGetChildProc& proc, TComponent* root) {
  if (!surface_) return;
  // The surface itself is not passed on; when the children are inserted again, InsertionParent
  // directs them back onto it. Children with another owner than the root are skipped.
  for (int i = 0; i < surface_->ControlCount(); ++i)
    if (surface_->Controls(i)->Owner() == root) proc(surface_->Controls(i));
}

void TCustomZfdPanelInGroup::DefineProperties(TFiler& filer) {
  TCustomPanel::DefineProperties(filer);
  // While the panel is collapsed, Height holds the collapsed height, so the height to return to
  // needs a property of its own. A panel collapsed from 320 stores 320; one collapsed from the
  // default 200 stores nothing.
  filer.DefineProperty(
      QStringLiteral("ExpandedHeight"),
      [this](const TDfmValue& v) {
        if (v.type != TDfmValue::Integer) throw EReadError(QStringLiteral("Invalid property value"));
        expandedHeight_ = int(v.Int);
      },
      [this] { return TDfmValue::integer(expandedHeight_); },
      collapsed_ && expandedHeight_ != kDefaultExpandedHeight);
}

void TCustomZfdPanelInGroup::Loaded() {
  TCustomPanel::Loaded();
  if (group_) LayoutHeader();
  // SetCollapsed only recorded the flag during loading, so the surface is hidden here.
  if (collapsed_ && surface_) surface_->SetVisible(false);
}

void TCustomZfdPanelInGroup::SetCollapsed(bool v) {
  if (v == collapsed_) return;
  // A full Collapse at this point would save the height loaded so far as the expanded one and
  // could overwrite the ExpandedHeight being read.
  if (HasState(csLoading)) {
    collapsed_ = v;
    return;
  }
  v ? Collapse() : Expand();
}

void TCustomZfdPanelInGroup::Collapse() {
  if (collapsed_) return;
  changing_ = true;
  surface_->SetVisible(false);
  // A client-aligned surface would shrink with the panel and disturb the controls aligned inside
  // it.
  surface_->SetAlign(alNone);
  collapsed_ = true;
  // Must be taken before the next line replaces the height. SetHeight then gets past the limit for
  // collapsed panels because changing_ is set.
  expandedHeight_ = Height();
  SetHeight(CollapsedHeight());
  changing_ = false;
  update();
  if (OnCollapse) OnCollapse(this);
}

void TCustomZfdPanelInGroup::Expand() {
  if (!collapsed_) return;
  changing_ = true;
  // Holds back the stacking until the panel has its full height, so the panels below move once and
  // ScrollInView works with final positions.
  if (group_) group_->DisableAlign();
  surface_->SetAlign(alClient);
  surface_->SetVisible(true);
  collapsed_ = false;
  SetHeight(expandedHeight_);
  if (group_) {
    group_->EnableAlign();
    group_->ScrollInView(this);
  }
  changing_ = false;
  update();
  // Raised after changing_ is cleared, so a handler that resizes the panel meets the normal
  // limits.
  if (OnExpand) OnExpand(this);
}

// Slots 0 to 2 belong to the collapsed panel and 3 to 5 to the expanded one, each in the order
// normal, hot, pressed. An expanded panel with a pressed header shows slot 3 + 2 = 5.
void TCustomZfdPanelInGroup::SetImageIndex(int slot, int v) {
  if (images_[slot] == v) return;
  images_[slot] = v;
  if (HasState(csLoading) || !group_ || group_->HeaderStyle() != hsImage) return;
  // Only the index of the state now shown changes the header.
  const int shown = (collapsed_ ? 0 : 3) + headerState_;
  if (slot != shown) return;
  // Taking an image away can bring back the drawn chevron with another size, which moves the
  // caption; so the whole header is refreshed, not just the chevron.
  v == -1 ? RefreshHeader() : RepaintChevron();
}

// A hot or pressed state without an image of its own falls back to the normal one. A collapsed
// panel with 4, -1 and 6 in its three slots shows 4 when hot and 6 when pressed.
int TCustomZfdPanelInGroup::ShownImageIndex() const {
  const int base = collapsed_ ? 0 : 3;
  if (headerState_ == 1 && images_[base + 1] != -1) return images_[base + 1];
  if (headerState_ == 2 && images_[base + 2] != -1) return images_[base + 2];
  return images_[base];
}

// Only the normal image counts: a hot or pressed index alone leaves the drawn chevron in use.
bool TCustomZfdPanelInGroup::HasChevronImage() const {
  return group_ && group_->Images() && images_[collapsed_ ? 0 : 3] != -1;
}

// Places chevron and caption from the present sizes. With a header of 24, a width of 200 and the
// 16-pixel chevron on the left, the chevron starts at (4, 4) and the caption runs from x = 24 to
// 175.
void TCustomZfdPanelInGroup::LayoutHeader() {
  const int H = GetHeaderHeight();
  const int W = ClientWidth();
  QSize size(kChevronSize, kChevronSize);
  if (group_ && group_->HeaderStyle() != hsThemed && HasChevronImage())
    size = QSize(group_->Images()->Width(), group_->Images()->Height());
  const int top = (H - size.height()) / 2;
  TAlignment side = group_ ? group_->ChevronAlignment() : taLeftJustify;
  // Right-to-left reading swaps the sides; a centred chevron stays where it is.
  if (BiDiMode() != bdLeftToRight && side != taCenter) side = side == taLeftJustify ? taRightJustify : taLeftJustify;
  const int x = side == taLeftJustify ? 4 : side == taRightJustify ? W - size.width() - 4 : (W - size.width()) / 2;
  chevronRect_ = QRect(x, top, size.width(), size.height());
  if (group_ && group_->HeaderStyle() == hsThemed) chevronRect_.translate(0, 1);
  // Room for the chevron is kept at both ends, so the caption does not depend on its side. The
  // extra 1 is there because a QRect built from two points includes both.
  captionRect_ = QRect(QPoint(size.width() + 8, 0), QPoint(W - size.width() - 8 - 1, H - 2));
}

void TCustomZfdPanelInGroup::RefreshHeader() {
  // The group's alignment replaces the panel's at each refresh, so captionAlignment_ is a copy and
  // not a setting of its own.
  if (group_) captionAlignment_ = group_->HeaderAlignment();
  LayoutHeader();
  update(0, 0, width(), CollapsedHeight());
}

void TCustomZfdPanelInGroup::RepaintChevron() {
  // Laid out first, because the collapsed state decides which normal image counts, and with it
  // whether the image size or the 16 pixels apply.
  LayoutHeader();
  update(chevronRect_.adjusted(-2, -2, 4, 4));
}

// States are 0 normal, 1 hot and 2 pressed. Returning on an unchanged state spares a repaint for
// each mouse move.
void TCustomZfdPanelInGroup::SetHeaderState(int s) {
  if (s == headerState_) return;
  headerState_ = s;
  RepaintChevron();
}

// Needs a group; paintEvent returns before this when there is none. An image header whose picture
// is empty falls through to the gradient.
void TCustomZfdPanelInGroup::DrawHeaderBackground(QPainter& p) {
  const QRect r(0, 0, width(), GetHeaderHeight());
  const TCustomZfdPanelGroup* g = group_;
  if (g->HeaderStyle() == hsImage && !g->HeaderImage()->Empty()) {
    p.drawImage(r, g->HeaderImage()->Image());
    return;
  }
  if (g->HeaderStyle() == hsThemed) {
    p.fillRect(r, ColorToQColor(Color()));
    QStyleOptionHeader opt;
    opt.initFrom(this);
    opt.rect = r;
    opt.state |= QStyle::State_Raised;
    style()->drawControl(QStyle::CE_HeaderSection, &opt, &p, this);
    return;
  }
  QLinearGradient grad(r.topLeft(), g->GradientDirection() == gdVertical ? r.bottomLeft() : r.topRight());
  grad.setColorAt(0, ColorToQColor(g->GradientBaseColor()));
  grad.setColorAt(1, ColorToQColor(g->GradientColor()));
  p.fillRect(r, grad);
}

void TCustomZfdPanelInGroup::DrawCaption(QPainter& p) {
  const TCustomZfdPanelGroup* g = group_;
  p.save();
  // With HeaderParentFont both font and colour come from the group's own Font, and HeaderFont is
  // ignored.
  p.setFont(g->HeaderParentFont() ? g->Font()->ToQFont() : g->HeaderFont()->ToQFont());
  p.setPen(g->HeaderParentFont() ? ColorToQColor(g->Font()->Color()) : ColorToQColor(g->HeaderFont()->Color()));
  // Left and right follow the reading order, as the platform's text drawing does.
  Qt::Alignment a = captionAlignment_ == taCenter ? Qt::AlignHCenter
                    : captionAlignment_ == taRightJustify ? Qt::AlignRight
                                                          : Qt::AlignLeft;
  const Qt::LayoutDirection dir = BiDiMode() == bdLeftToRight ? Qt::LeftToRight : Qt::RightToLeft;
  // In a right-to-left panel taLeftJustify becomes AlignRight here. The result is also marked
  // absolute, so drawText does not mirror it a second time.
  a = QStyle::visualAlignment(dir, a);
  p.setLayoutDirection(dir);
  p.drawText(captionRect_, int(a | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs), ShownText(Caption()));
  p.restore();
  if (hasFocus()) {
    QStyleOptionFocusRect fr;
    fr.initFrom(this);
    fr.rect = QRect(QPoint(2, 2), QPoint(width() - 4 - 1, GetHeaderHeight() - 3 - 1));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &p, this);
  }
}

void TCustomZfdPanelInGroup::DrawChevronPart(QPainter& p) {
  const TCustomZfdPanelGroup* g = group_;
  const int H = GetHeaderHeight();
  // The side after the right-to-left exchange.
  TAlignment side = g->ChevronAlignment();
  if (BiDiMode() != bdLeftToRight && side != taCenter) side = side == taLeftJustify ? taRightJustify : taLeftJustify;
  // A collapsed panel's chevron points into the header: one on the right points left, the others
  // point right.
  const Qt::ArrowType dir = !collapsed_ ? Qt::DownArrow : side == taRightJustify ? Qt::LeftArrow : Qt::RightArrow;
  if (g->HeaderStyle() == hsThemed) {
    QStyleOption opt;
    opt.initFrom(this);
    opt.rect = chevronRect_;
    if (headerState_ == 1) opt.state |= QStyle::State_MouseOver;
    if (headerState_ == 2) opt.state |= QStyle::State_Sunken;
    const QStyle::PrimitiveElement pe = dir == Qt::DownArrow   ? QStyle::PE_IndicatorArrowDown
                                        : dir == Qt::LeftArrow ? QStyle::PE_IndicatorArrowLeft
                                                               : QStyle::PE_IndicatorArrowRight;
    style()->drawPrimitive(pe, &opt, &p, this);
    return;
  }
  if (HasChevronImage()) {
    const int index = ShownImageIndex();
    if (index != -1) g->Images()->Draw(&p, chevronRect_.left(), chevronRect_.top(), index);
    return;
  }
  // The drawn chevron has no pressed colour; hot and pressed share the hot one.
  const QColor color = ColorToQColor(headerState_ == 0 ? g->ChevronColor() : g->ChevronHotColor());
  // The 6 is twice the stroke size of 3 passed below. With a header of 24 and the chevron area at
  // x = 4, 16 wide, the drawing starts at (9, 9) when expanded and at (11, 7) when collapsed.
  int x = chevronRect_.left() + (chevronRect_.width() - 6) / 2;
  int y = (H - 6) / 2;
  if (collapsed_)
    x += 2;
  else
    y += 2;
  DrawChevron(p, x, y - 2, dir, 3, color);
}

// Fills the strip between the header and the collapsed height. The light line directly above the
// dark one makes a groove, 5 pixels in from each side.
void TCustomZfdPanelInGroup::PaintCollapsedBottom(QPainter& p) {
  const int H = GetHeaderHeight();
  p.fillRect(QRect(0, H, width(), CollapsedHeight() - H), ColorToQColor(Color()));
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(5, H + 2, width() - 6, H + 2);
  p.setPen(palette().color(QPalette::Dark));
  p.drawLine(5, H + 3, width() - 6, H + 3);
}

void TCustomZfdPanelInGroup::paintEvent(QPaintEvent* e) {
  // The header painting below reads the group without testing it, so a panel without one is left
  // to the base class.
  if (!group_) {
    TCustomPanel::paintEvent(e);
    return;
  }
  // The platform panel's caption is not drawn: the header shows it.
  QPainter p(this);
  p.fillRect(rect(), ColorToQColor(Color()));
  qDrawShadePanel(&p, rect(), palette(), true, BevelWidth());
  // Computed at each paint, before the parts that use the rectangles, so a resize needs no layout
  // step of its own.
  LayoutHeader();
  DrawHeaderBackground(p);
  DrawChevronPart(p);
  DrawCaption(p);
  if (collapsed_) PaintCollapsedBottom(p);
}

void TCustomZfdPanelInGroup::mouseMoveEvent(QMouseEvent* e) {
  // Moves only switch between normal and hot. A pressed header stays pressed when the pointer is
  // dragged off it, and the release decides what happens.
  if (InHeader(e->pos()) && headerState_ == 0)
    SetHeaderState(1);
  else if (!InHeader(e->pos()) && headerState_ == 1)
    SetHeaderState(0);
  TCustomPanel::mouseMoveEvent(e);
}

void TCustomZfdPanelInGroup::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && InHeader(e->pos())) {
    SetHeaderState(2);
    // A click takes the focus only if the panel is a tab stop, which it is not by default.
    if (TabStop()) SetFocus();
    return;
  }
  TCustomPanel::mousePressEvent(e);
}

void TCustomZfdPanelInGroup::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && headerState_ == 2) {
    SetHeaderState(1);
    // Dragging off the header before letting go cancels the toggle. The header is left hot and
    // returns to normal with the next move outside it.
    if (InHeader(e->pos())) Toggle();
    return;
  }
  TCustomPanel::mouseReleaseEvent(e);
}

void TCustomZfdPanelInGroup::leaveEvent(QEvent* e) {
  SetHeaderState(0);
  TCustomPanel::leaveEvent(e);
}

void TCustomZfdPanelInGroup::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Toggle();
      return;
    case Qt::Key_Left:
      // The arrow keys have fixed meanings, not mirrored for right-to-left reading, and are
      // consumed even if the panel is already in that state.
      if (!collapsed_) Collapse();
      return;
    case Qt::Key_Right:
      if (collapsed_) Expand();
      return;
    default:
      TCustomPanel::keyPressEvent(e);
  }
}

void TCustomZfdPanelInGroup::focusInEvent(QFocusEvent* e) {
  TCustomPanel::focusInEvent(e);
  if (group_) group_->ScrollInView(this);
  // Repaints the header because the focus rectangle is drawn as part of the caption; focusOutEvent
  // does the same to remove it.
  RefreshHeader();
}

void TCustomZfdPanelInGroup::focusOutEvent(QFocusEvent* e) {
  TCustomPanel::focusOutEvent(e);
  RefreshHeader();
}

// ---- TCustomZfdPanelGroup

VIVUR_DEFINE_CLASS(TCustomZfdPanelGroup, TScrollBox, nullptr,
                   [](TClassBuilder<TCustomZfdPanelGroup>& b) {
                     using G = TCustomZfdPanelGroup;
                     b.Enum("ChevronAlignment", AlignmentInfo(), &G::ChevronAlignment, &G::SetChevronAlignment)
                         .Def(taLeftJustify);
                     b.Prop("ChevronColor", TPropKind::Integer, &G::ChevronColor, &G::SetChevronColor).Def(0);
                     b.Prop("ChevronHotColor", TPropKind::Integer, &G::ChevronHotColor, &G::SetChevronHotColor)
                         .Def(0x808080);
                     b.Prop("GradientBaseColor", TPropKind::Integer, &G::GradientBaseColor, &G::SetGradientBaseColor)
                         .Def(0xF0F0F0);
                     b.Prop("GradientColor", TPropKind::Integer, &G::GradientColor, &G::SetGradientColor)
                         .Def(0xC0C0C0);
                     b.Enum("GradientDirection", kGradientDirection, &G::GradientDirection, &G::SetGradientDirection)
                         .Def(gdVertical);
                     b.Enum("HeaderAlignment", AlignmentInfo(), &G::HeaderAlignment, &G::SetHeaderAlignment)
                         .Def(taLeftJustify);
                     // Stored only when the headers use it; with HeaderParentFont the group's Font
                     // is drawn instead.
                     b.Object("HeaderFont", &G::HeaderFont).StoredIf([](const TPersistent* o) {
                       return !static_cast<const G*>(o)->HeaderParentFont();
                     });
                     b.Prop("HeaderParentFont", TPropKind::Boolean, &G::HeaderParentFont, &G::SetHeaderParentFont)
                         .Def(1);
                     b.Prop("HeaderHeight", TPropKind::Integer, &G::HeaderHeight, &G::SetHeaderHeight).Def(24);
                     b.Object("HeaderImage", &G::HeaderImage);
                     b.Enum("HeaderStyle", kHeaderStyle, &G::HeaderStyle, &G::SetHeaderStyle).Def(hsGradient);
                     b.Ref<TImageList>("Images", &G::Images, &G::SetImages);
                     b.Prop("XMLData", TPropKind::WideString, &G::XMLData, &G::SetXMLData);
                     b.Publish({&C(), &W()}, {"Align", "Anchors", "BiDiMode", "Color", "Constraints", "Ctl3D",
                                              "Enabled", "Font", "Hint", "ParentBiDiMode", "ParentColor",
                                              "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
                                              "ShowHint", "TabOrder", "TabStop", "Visible", "OnClick",
                                              "OnDblClick", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove",
                                              "OnMouseUp", "OnResize"});
                     // The defaults for colour, height and width repeat the constructor's values
                     // and must be changed together with them.
                     b.Republish("Color").Def(0xA4A0A0);
                     b.Republish("ParentColor").Def(0);
                     b.Republish("Height").Def(350);
                     b.Republish("Width").Def(200);
                   })

VIVUR_DEFINE_CLASS(TZfdPanelGroup, TCustomZfdPanelGroup, CreatableFactory<TZfdPanelGroup>(), [](auto&) {})

TCustomZfdPanelGroup::TCustomZfdPanelGroup(TComponent* owner)
    : TScrollBox(owner), headerFont_(std::make_unique<TFont>()), headerImage_(std::make_unique<TPicture>()) {
  SetDefaultColor(0xA4A0A0, false);
  SetInitialSize(200, 350);
  // Panels take the group's client width, so there is nothing to scroll sideways.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The callbacks capture this group; BeforeDestruction takes them away again.
  headerFont_->OnChange = [this] { Changed(); };
  headerImage_->OnChange = [this] { Changed(); };
}

TCustomZfdPanelGroup::~TCustomZfdPanelGroup() = default;

void TCustomZfdPanelGroup::BeforeDestruction() {
  // Clearing the back pointers keeps the panels, when they are destroyed in turn, from erasing
  // themselves from a list that is going away.
  for (TCustomZfdPanelInGroup* p : panels_) p->group_ = nullptr;
  panels_.clear();
  headerFont_->OnChange = nullptr;
  headerImage_->OnChange = nullptr;
  TScrollBox::BeforeDestruction();
}

void TCustomZfdPanelGroup::Changed() {
  if (!HasState(csLoading)) RefreshPanels();
}

void TCustomZfdPanelGroup::SetHeaderAlignment(TAlignment v) {
  headerAlignment_ = v;
  // The refresh carries the new alignment into the copy that each panel holds.
  RefreshPanels();
}

void TCustomZfdPanelGroup::SetImages(TImageList* v) {
  if (images_ == v) return;
  // Lets Notification clear the pointer when the image list is removed; otherwise the headers
  // would go on drawing from a dead list.
  if (v) v->FreeNotification(this);
  images_ = v;
  RefreshPanels();
}

void TCustomZfdPanelGroup::Notification(TComponent* c, TOperation op) {
  TScrollBox::Notification(c, op);
  if (op == TOperation::opRemove && c == images_) {
    images_ = nullptr;
    RefreshPanels();
  }
}

void TCustomZfdPanelGroup::ApplyFont() {
  TScrollBox::ApplyFont();
  // A change of the group's own font reaches the headers only while they use it.
  if (headerParentFont_ && !HasState(csLoading)) RefreshPanels();
}

void TCustomZfdPanelGroup::Loaded() {
  TScrollBox::Loaded();
  // Makes up for the refreshes that Changed left out during loading.
  RefreshPanels();
}

void TCustomZfdPanelGroup::RefreshPanels() {
  for (TCustomZfdPanelInGroup* p : panels_) p->RefreshHeader();
}

const TClassInfo& TCustomZfdPanelGroup::PanelClass() const { return TZfdPanelInGroup::StaticClassInfo(); }

TCustomZfdPanelInGroup* TCustomZfdPanelGroup::CreatePanel(TComponent* owner) {
  // PanelClass must name a creatable class derived from TCustomZfdPanelInGroup, because the result
  // of the cast is used at once.
  auto* panel = dynamic_cast<TCustomZfdPanelInGroup*>(PanelClass().CreateInstance(owner));
  panel->SetPanelGroup(this);
  return panel;
}

// The counterpart of the panel's SetParent: the pairing of group and panel is enforced from both
// sides.
void TCustomZfdPanelGroup::ValidateInsert(TControl* c) {
  if (!dynamic_cast<TCustomZfdPanelInGroup*>(c)) throw EInvalidOperation(QString::fromLatin1(SZfdGroupTakesPanels));
}

// Takes the lowest edge of all panels, not the last one's, so it does not depend on the list's
// order. Hidden panels count; an empty group gives 0.
int TCustomZfdPanelGroup::StackBottom() const {
  int bottom = 0;
  for (const TCustomZfdPanelInGroup* p : panels_) bottom = std::max(bottom, p->Top() + p->Height());
  return bottom;
}

void TCustomZfdPanelGroup::SetHeaderHeight(int v) {
  if (v == headerHeight_) return;
  const int diff = v - headerHeight_;
  headerHeight_ = v;
  // Stored panel heights already include the header, so while loading only the value is taken
  // over.
  if (HasState(csLoading)) return;
  // One stacking at EnableAlign replaces one for each panel resized.
  DisableAlign();
  for (auto it = panels_.rbegin(); it != panels_.rend(); ++it) {
    TCustomZfdPanelInGroup* p = *it;
    p->changing_ = true;
    // The header's change is added to the panel, so the content keeps its room: going from 24 to
    // 30 turns a height of 200 into 206. changing_ is needed since a collapsed panel refuses other
    // heights.
    p->SetHeight(p->Height() + diff);
    p->changing_ = false;
    p->update();
  }
  EnableAlign();
  RefreshPanels();
}

// Reorders the list without moving a panel; positions are the work of AlignControls. Strictly
// rising tops such as 0, 200, 250 return early, while equal tops go on to the stable sort.
void TCustomZfdPanelGroup::FixPanelOrder(TCustomZfdPanelInGroup*) {
  if (std::is_sorted(panels_.begin(), panels_.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); }) &&
      std::adjacent_find(panels_.begin(), panels_.end(), [](auto* a, auto* b) { return a->Top() == b->Top(); }) ==
          panels_.end())
    return;
  std::stable_sort(panels_.begin(), panels_.end(), ByTop);
}

// Each panel starts where the one above it ends.
void TCustomZfdPanelGroup::AlignControls(TControl* control, QRect& rect) {
  // Setting bounds in the loop can start another alignment pass; the flag stops that one from
  // stacking again.
  if (!aligning_ && panels_.size() > 1 && !HasState(csLoading)) {
    aligning_ = true;
    std::vector<TCustomZfdPanelInGroup*> sorted = panels_;
    std::stable_sort(sorted.begin(), sorted.end(), ByTop);
    // Starts at 1: the topmost panel keeps its Top and anchors the stack.
    for (size_t i = 1; i < sorted.size(); ++i) {
      TCustomZfdPanelInGroup* p = sorted[i];
      // A hidden panel takes no room. With a visible one at 0, 200 high, and a hidden one at 200,
      // the third also starts at 200.
      const int top = sorted[i - 1]->Top() + (sorted[i - 1]->Visible() ? sorted[i - 1]->Height() : 0);
      if (p->Top() != top) {
        p->changing_ = true;
        p->SetBounds(p->Left(), top, p->Width(), p->Height());
        p->changing_ = false;
      }
    }
    panels_ = sorted;
    aligning_ = false;
  }
  // The base pass comes last, when the tops already stand in the wanted order.
  TScrollBox::AlignControls(control, rect);
}
