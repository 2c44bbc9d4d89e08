/*
 * Implements panels, bevels, splitters, scroll boxes, images, paint boxes, glyph buttons and
 * timers on top of Qt widgets. Each class registers its published properties with defaults, and
 * its setters store a value and then repaint, realign or update the Qt object. Pictures report
 * changes through OnChange, which their owning control hooks in its constructor and unhooks before
 * deleting the picture. Where Qt holds a state of its own, such as a button's checked flag or a
 * running timer, the component's fields decide and Qt is brought into line with them.
 */
#include "platform/ui/ExtCtrls.h"

#include "platform/ui/AppStyle.h"
#include "platform/ui/DfmText.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QtEndian>
#include <algorithm>

namespace {

// Pixels between a panel's side and a caption justified to it.
constexpr int kCaptionMargin = 4;

const TEnumInfo kBevelCut{QStringLiteral("TBevelCut"), {"bvNone", "bvLowered", "bvRaised", "bvSpace"}};
const TEnumInfo kBevelShape{QStringLiteral("TBevelShape"),
                            {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"}};
const TEnumInfo kBevelStyle{QStringLiteral("TBevelStyle"), {"bsLowered", "bsRaised"}};
const TEnumInfo kButtonLayout{QStringLiteral("TButtonLayout"), {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}};
const TEnumInfo kBitBtnKind{QStringLiteral("TBitBtnKind"),
                            {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose", "bkAbort",
                             "bkRetry", "bkIgnore", "bkAll"}};

const TClassInfo& ExtCtrlsC() { return TControl::PropertyPool(); }
const TClassInfo& ExtCtrlsW() { return TWinControl::PropertyPool(); }

// Draws a 3-D frame inside `r` and shrinks it by the width.
void Frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight, int width) {
  // Each pass draws a ring one pixel wide and moves inwards, so the caller can draw the next frame
  // in what is left: 50 by 20 with width 2 leaves 46 by 16. The second colour is drawn last and so
  // owns the top right and bottom left corners.
  for (int i = 0; i < width; ++i) {
    p.setPen(topLeft);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(bottomRight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    r.adjust(1, 1, -1, -1);
  }
}


// The "up" image of a glyph holding `numGlyphs` states side by side.
QIcon GlyphIcon(const TPicture& glyph, int numGlyphs) {
  // The first image from the left is the one used: a strip 32 wide with 2 states gives columns 0
  // to 15. The count is a divisor and must be at least 1.
  const QImage& img = glyph.Image();
  if (img.isNull()) return {};
  return QIcon(QPixmap::fromImage(img.copy(0, 0, img.width() / numGlyphs, img.height())));
}

}  // namespace

const TEnumInfo& BevelCutInfo() { return kBevelCut; }

// ---- TPicture

VIVUR_DEFINE_CLASS(TPicture, TPersistent, nullptr, [](auto&) {})

void TPicture::Assign(const TPersistent* source) {
  // The raw bytes are copied too, so a graphic that could not be decoded survives the copy.
  // OnChange is not copied; it belongs to the control that owns this picture.
  if (const auto* p = dynamic_cast<const TPicture*>(source)) {
    image_ = p->image_;
    graphicClass_ = p->graphicClass_;
    raw_ = p->raw_;
    if (OnChange) OnChange();
    return;
  }
  TPersistent::Assign(source);
}

// The raw bytes must go, since Data prefers them and would otherwise still answer with the former
// picture.
void TPicture::SetImage(const QImage& image) {
  image_ = image;
  raw_.clear();
  graphicClass_ = image.isNull() ? QString() : QStringLiteral("TBitmap");
  if (OnChange) OnChange();
}

// Loaded bytes are returned exactly as they came, which keeps a stored picture unchanged when it
// is written again. Only an image set from code is encoded here, in the layout SetData reads.
QByteArray TPicture::Data() const {
  if (!raw_.isEmpty()) return raw_;
  if (image_.isNull()) return {};
  QByteArray bmp;
  QBuffer buf(&bmp);
  buf.open(QIODevice::WriteOnly);
  image_.save(&buf, "BMP");
  QByteArray out;
  const QByteArray cls = "TBitmap";
  // The layout is a length byte, the class name, a little-endian size and the bitmap. For a bitmap
  // of 1000 bytes that is 1 + 7 + 4 + 1000 = 1012 bytes.
  out.append(char(cls.size()));
  out.append(cls);
  quint32 size = qToLittleEndian(quint32(bmp.size()));
  out.append(reinterpret_cast<const char*>(&size), 4);
  out.append(bmp);
  return out;
}

// Splits the data into class name and payload and lets Qt detect the image format. Empty data
// clears the picture, matching what Data answers for an empty one.
void TPicture::SetData(const QByteArray& data) {
  if (data.isEmpty()) {
    image_ = QImage();
    raw_.clear();
    graphicClass_.clear();
    if (OnChange) OnChange();
    return;
  }
  // Read as unsigned, or a length above 127 would turn negative where char is signed.
  const int len = quint8(data[0]);
  // The name must fit in the data. The throw comes before any field is changed, so bad data leaves
  // the former picture in place.
  if (len == 0 || 1 + len > data.size()) throw EReadError(QStringLiteral("Invalid picture data"));
  const QString cls = QString::fromLatin1(data.mid(1, len));
  QByteArray payload = data.mid(1 + len);
  // Most graphic classes lead their data with its length.
  if (payload.size() >= 4) {
    // The first four bytes count as a length only if they match exactly what follows: a payload of
    // 1004 bytes starting with 1000 loses them. Otherwise they are part of the image and stay.
    const quint32 size = qFromLittleEndian<quint32>(payload.constData());
    if (size == quint32(payload.size() - 4)) payload = payload.mid(4);
  }
  QImage img;
  img.loadFromData(payload);
  // A graphic that cannot be decoded here is kept as it was, to be written
  // back unchanged.
  image_ = img;
  graphicClass_ = cls;
  // The whole input is kept, with name and length, because Data hands it out without adding a
  // header.
  raw_ = data;
  if (OnChange) OnChange();
}

void TPicture::DefineProperties(TFiler& filer) {
  bool has = !Empty();
  // In a form with an ancestor the picture is written only when its bytes differ from the
  // ancestor's, so an inherited picture is not stored twice.
  if (const auto* anc = dynamic_cast<const TPicture*>(filer.Ancestor)) has = anc->Data() != Data();
  filer.DefineBinaryProperty(
      QStringLiteral("Data"), [this](const QByteArray& b) { SetData(b); }, [this] { return Data(); }, has);
}

// ---- TCustomPanel / TPanel

const TClassInfo& TCustomPanel::PropertyPool() {
  // Built on first use and kept for the life of the program. TCustomPanel publishes nothing
  // itself; a descendant picks the names it wants from this pool, as TPanel does below.
  static TClassInfo* pool = [] {
    auto* ci = new TClassInfo(QStringLiteral("TCustomPanel.Pool"), nullptr);
    TClassBuilder<TCustomPanel> b(*ci);
    b.Enum("Alignment", AlignmentInfo(), &TCustomPanel::Alignment, &TCustomPanel::SetAlignment).Def(taCenter);
    b.Enum("BevelInner", kBevelCut, &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner).Def(bvNone);
    b.Enum("BevelOuter", kBevelCut, &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter).Def(bvRaised);
    b.Prop("BevelWidth", TPropKind::Integer, &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth).Def(1);
    b.Prop("BorderWidth", TPropKind::Integer, &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth).Def(0);
    return ci;
  }();
  return *pool;
}

VIVUR_DEFINE_CLASS(TCustomPanel, TWinControl, nullptr, [](auto&) {})

VIVUR_DEFINE_CLASS(TPanel, TCustomPanel, CreatableFactory<TPanel>(), [](TClassBuilder<TPanel>& b) {
  const auto& p = TCustomPanel::PropertyPool();
  b.Publish({&ExtCtrlsC(), &ExtCtrlsW(), &p},
            {"Align",          "Alignment",   "Anchors",     "AutoSize",    "BevelInner",     "BevelOuter",
             "BevelWidth",     "BiDiMode",    "BorderStyle", "BorderWidth", "Caption",        "Color",
             "Constraints",    "Ctl3D",       "Cursor",      "Enabled",     "Font",           "Hint",
             "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont",  "ParentShowHint", "PopupMenu",
             "ShowHint",       "TabOrder",    "TabStop",     "Visible",     "OnClick",        "OnDblClick",
             "OnEnter",        "OnExit",      "OnMouseDown", "OnMouseMove", "OnMouseUp",      "OnResize"});
  // This must follow Publish, which brings the property in. The default has to agree with the
  // border style set in the TCustomPanel constructor.
  b.Republish("BorderStyle").Def(bsNone);
})

TCustomPanel::TCustomPanel(TComponent* owner) : TWidgetControl<QWidget, TWinControl>(owner) {
  borderStyle_ = bsNone;
  SetDefaultColor(clBtnFace, false);
  SetInitialSize(185, 41);
}

// The border is painted by paintEvent and not by a Qt frame, so a repaint is enough.
void TCustomPanel::ApplyFrame() { update(); }

void TCustomPanel::SetAlignment(TAlignment v) {
  alignment_ = v;
  update();
}
// The bevel takes room from the client area, so aligned children have to be placed again before
// the repaint. The same holds for the other bevel and border setters, but not for the alignment,
// which moves only the caption.
void TCustomPanel::SetBevelInner(TBevelCut v) {
  bevelInner_ = v;
  Realign();
  update();
}
void TCustomPanel::SetBevelOuter(TBevelCut v) {
  bevelOuter_ = v;
  Realign();
  update();
}
void TCustomPanel::SetBevelWidth(int v) {
  // A bevel is at least one pixel wide; to have none, its cut is set to bvNone.
  bevelWidth_ = std::max(1, v);
  Realign();
  update();
}
void TCustomPanel::SetBorderWidth(int v) {
  borderWidth_ = std::max(0, v);
  Realign();
  update();
}

// Insets the area for children by what paintEvent draws around it, so the two must change
// together. With both bevels 2 wide, a border width of 3 and a single border, each side loses 3 +
// 4 + 1 = 8 pixels. A bvSpace bevel counts as well, though nothing is drawn for it.
void TCustomPanel::AdjustClientRect(QRect& rect) const {
  int bevel = 0;
  if (bevelOuter_ != bvNone) bevel += bevelWidth_;
  if (bevelInner_ != bvNone) bevel += bevelWidth_;
  const int d = borderWidth_ + bevel + (borderStyle_ == bsSingle ? 1 : 0);
  rect.adjust(d, d, -d, -d);
}

// Paints from the outside in: border, outer bevel, border width, inner bevel, caption. Each step
// shrinks the rectangle for the next, so the order decides where everything lands.
void TCustomPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  const QColor hi = ColorToQColor(clBtnHighlight), sh = ColorToQColor(clBtnShadow);
  if (borderStyle_ == bsSingle) {
    if (ctl3D_)
      Frame3D(p, r, sh, hi, 1);
    else {
      p.setPen(ColorToQColor(clWindowFrame));
      // A one-pixel pen draws the right and bottom sides just outside the given size, hence the
      // rectangle smaller by one.
      p.drawRect(r.adjusted(0, 0, -1, -1));
      r.adjust(1, 1, -1, -1);
    }
  }
  auto bevel = [&](TBevelCut cut) {
    if (cut == bvNone) return;
    if (cut == bvSpace) {
      r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
      return;
    }
    // Raised and lowered differ only in which of the two colours lies at the top left.
    Frame3D(p, r, cut == bvRaised ? hi : sh, cut == bvRaised ? sh : hi, bevelWidth_);
  };
  bevel(bevelOuter_);
  r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
  bevel(bevelInner_);
  if (!text_.isEmpty()) {
    const QString text = ShownText(StripAccelChars(text_));
    const QFont font = font_->ToQFont();
    p.setFont(font);
    p.setPen(ColorToQColor(font_->Color()));
    // A caption at a side keeps off the edge: drawn from it, the first
    // letter of a Persian caption showed cut (and a letter's ink may reach
    // past its advance).
    const QFontMetrics fm(font);
    const QRect ink = fm.boundingRect(text);
    // Takes the largest of the fixed margin and the ink that overhangs at either end. Ink from -6
    // to 40 with an advance of 38 gives max(4, 6, 3) = 6. Both sides get the same margin, so it
    // holds whichever side the text ends up on.
    const int margin = std::max({kCaptionMargin, -ink.left(), ink.right() + 1 - fm.horizontalAdvance(text)});
    if (alignment_ != taCenter) r.adjust(margin, 0, -margin, 0);
    p.drawText(r, int(VisualAlignment(alignment_, this) | Qt::AlignVCenter), text);
  }
}

// ---- TBevel

VIVUR_DEFINE_CLASS(TBevel, TGraphicControl, CreatableFactory<TBevel>(), [](TClassBuilder<TBevel>& b) {
  b.Publish({&ExtCtrlsC()}, {"Align", "Anchors", "Constraints", "ParentShowHint", "PopupMenu"});
  b.Enum("Shape", kBevelShape, &TBevel::Shape, &TBevel::SetShape).Def(bsBox);
  b.Publish({&ExtCtrlsC()}, {"ShowHint"});
  b.Enum("Style", kBevelStyle, &TBevel::Style, &TBevel::SetStyle).Def(bsLoweredStyle);
  b.Publish({&ExtCtrlsC()}, {"Visible"});
})

TBevel::TBevel(TComponent* owner) : TWidgetControl<QWidget, TGraphicControl>(owner) {
  SetInitialSize(50, 50);
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TBevel::SetShape(TBevelShape v) {
  shape_ = v;
  update();
}
void TBevel::SetStyle(TBevelStyle v) {
  style_ = v;
  update();
}

void TBevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor hi = ColorToQColor(clBtnHighlight), sh = ColorToQColor(clBtnShadow);
  // The first colour is for the top or left line and the second for the bottom or right one;
  // swapping them turns a lowered bevel into a raised one.
  const QColor c1 = style_ == bsLoweredStyle ? sh : hi, c2 = style_ == bsLoweredStyle ? hi : sh;
  const int w = width() - 1, h = height() - 1;
  auto line = [&](int x1, int y1, int x2, int y2, const QColor& c) {
    p.setPen(c);
    p.drawLine(x1, y1, x2, y2);
  };
  switch (shape_) {
    case bsBox: {
      QRect r = rect();
      Frame3D(p, r, c1, c2, 1);
      break;
    }
    case bsFrame: {
      QRect r = rect().adjusted(0, 0, -1, -1);
      p.setPen(c1);
      p.drawRect(r);
      p.setPen(c2);
      p.drawRect(r.translated(1, 1));
      break;
    }
    case bsTopLine:
      line(0, 0, w, 0, c1);
      line(0, 1, w, 1, c2);
      break;
    // The pair fills the last two pixel rows: at a height of 50, h is 49 and the lines lie in rows
    // 48 and 49. The right line does the same with columns.
    case bsBottomLine:
      line(0, h - 1, w, h - 1, c1);
      line(0, h, w, h, c2);
      break;
    case bsLeftLine:
      line(0, 0, 0, h, c1);
      line(1, 0, 1, h, c2);
      break;
    case bsRightLine:
      line(w - 1, 0, w - 1, h, c1);
      line(w, 0, w, h, c2);
      break;
    // A spacer takes up room in the layout and paints nothing.
    case bsSpacer:
      break;
  }
}

// ---- TSplitter

VIVUR_DEFINE_CLASS(TSplitter, TGraphicControl, CreatableFactory<TSplitter>(), [](TClassBuilder<TSplitter>& b) {
  b.Publish({&ExtCtrlsC()}, {"Align"});
  b.Prop("AutoSnap", TPropKind::Boolean, &TSplitter::AutoSnap, &TSplitter::SetAutoSnap).Def(1);
  b.Prop("Beveled", TPropKind::Boolean, &TSplitter::Beveled, &TSplitter::SetBeveled).Def(0);
  b.Publish({&ExtCtrlsC()}, {"Color", "Constraints"});
  b.Prop("MinSize", TPropKind::Integer, &TSplitter::MinSize, &TSplitter::SetMinSize).Def(30);
  b.Publish({&ExtCtrlsC()}, {"ParentColor", "Visible"});
  b.EventProp("OnMoved", &TSplitter::OnMoved);
  b.Republish("Align").Def(alLeft);
  b.Republish("ParentColor").Def(1);
})

TSplitter::TSplitter(TComponent* owner) : TWidgetControl<QWidget, TGraphicControl>(owner) {
  // Agrees with the default of Align registered above; a changed default has to be changed in both
  // places.
  align_ = alLeft;
  SetDefaultColor(clBtnFace, true);
  SetInitialSize(3, 100);
  SetCursor(-14);
}

void TSplitter::SetBeveled(bool v) {
  beveled_ = v;
  update();
}

// Looks for the control to resize by probing one point just past the splitter's edge, on the side
// it is aligned to. A left-aligned splitter at 100 probes x = 99 and hits a control covering 0 to
// 99. Without a parent, or with another alignment, there is nothing to resize.
TControl* TSplitter::FindControl() const {
  if (!parent_) return nullptr;
  QPoint pt(left_, top_);
  switch (align_) {
    case alLeft: pt.rx() -= 1; break;
    case alRight: pt.rx() += width_; break;
    case alTop: pt.ry() -= 1; break;
    case alBottom: pt.ry() += height_; break;
    default: return nullptr;
  }
  for (int i = 0; i < parent_->ControlCount(); ++i) {
    TControl* c = parent_->Controls(i);
    if (c == this || !c->Visible() || !c->Enabled()) continue;
    int l = c->Left(), t = c->Top(), r = c->Left() + c->Width(), b = c->Top() + c->Height();
    // A control shut to size 0 covers no point, so it is widened by one pixel towards the splitter
    // for the test. At left 100 with width 0 it then covers x = 99, where a left-aligned splitter
    // probes.
    if (r - l == 0) (align_ == alTop || align_ == alLeft) ? --l : ++r;
    if (b - t == 0) (align_ == alTop || align_ == alLeft) ? --t : ++b;
    if (pt.x() >= l && pt.x() < r && pt.y() >= t && pt.y() < b) return c;
  }
  return nullptr;
}

// Resizes the neighbour found by FindControl rather than moving the splitter; Realign then puts
// the splitter beside it. The delta is in pixels, positive to the right or downwards.
void TSplitter::MoveBy(int delta) {
  TControl* c = FindControl();
  if (!c || delta == 0) return;
  const bool horizontal = align_ == alLeft || align_ == alRight;
  const int cur = horizontal ? c->Width() : c->Height();
  // A control at the right or bottom grows when the splitter moves left or up.
  const int sign = (align_ == alLeft || align_ == alTop) ? 1 : -1;
  const int extent = horizontal ? parent_->ClientWidth() : parent_->ClientHeight();
  // Leaves the minimum size for the rest of the parent: 400 wide with a splitter of 3 and a
  // minimum of 30 gives 367. In a parent too small for that, the outer max keeps the upper limit
  // from falling below the lower one, which std::clamp does not allow.
  const int maxSize = std::max(minSize_, extent - (horizontal ? width_ : height_) - minSize_);
  const int wanted = cur + sign * delta;
  // From 100 a move of -80 asks for 20; with a minimum of 30 the control snaps shut to 0, or stops
  // at 30 when snapping is off.
  const int size = wanted < minSize_ && autoSnap_ ? 0 : std::clamp(wanted, minSize_, maxSize);
  if (size == cur) return;
  if (horizontal) {
    // The far edge has to stay where it is: a control at 300 with width 100 that grows to 120
    // moves to 280 and still ends at 400. The bottom case does the same with the top.
    if (align_ == alRight) c->SetBounds(c->Left() - (size - cur), c->Top(), size, c->Height());
    else c->SetWidth(size);
  } else {
    if (align_ == alBottom) c->SetBounds(c->Left(), c->Top() - (size - cur), c->Width(), size);
    else c->SetHeight(size);
  }
  // Realigning comes before the event, so a handler sees the new layout.
  parent_->Realign();
  if (OnMoved) OnMoved(this);
}

void TSplitter::paintEvent(QPaintEvent*) {
  if (!beveled_) return;
  QPainter p(this);
  QRect r = rect();
  Frame3D(p, r, ColorToQColor(clBtnHighlight), ColorToQColor(clBtnShadow), 1);
}

void TSplitter::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    dragging_ = true;
    // Screen coordinates are used because the splitter itself moves during the drag, which would
    // shift positions measured inside it.
    dragStart_ = e->globalPosition().toPoint();
  }
  WidgetMousePress(e);
}

void TSplitter::mouseMoveEvent(QMouseEvent* e) {
  if (dragging_) {
    const QPoint now = e->globalPosition().toPoint();
    const int delta = (align_ == alLeft || align_ == alRight) ? now.x() - dragStart_.x() : now.y() - dragStart_.y();
    if (delta) {
      MoveBy(delta);
      dragStart_ = now;
    }
  }
  WidgetMouseMove(e);
}

void TSplitter::mouseReleaseEvent(QMouseEvent* e) {
  dragging_ = false;
  WidgetMouseRelease(e);
}

// ---- TScrollBox

VIVUR_DEFINE_CLASS(TScrollBox, TScrollingWinControl, CreatableFactory<TScrollBox>(), [](TClassBuilder<TScrollBox>& b) {
  b.Publish({&ExtCtrlsC(), &ExtCtrlsW()},
            {"Align",       "Anchors",     "AutoSize",    "BiDiMode",       "BorderStyle", "Color",
             "Constraints", "Ctl3D",       "Enabled",     "Font",           "Hint",        "ParentBiDiMode",
             "ParentColor", "ParentCtl3D", "ParentFont",  "ParentShowHint", "PopupMenu",   "ShowHint",
             "TabOrder",    "TabStop",     "Visible",     "OnClick",        "OnDblClick",  "OnEnter",
             "OnExit",      "OnMouseDown", "OnMouseMove", "OnMouseUp",      "OnResize"});
  b.Republish("ParentColor").Def(1);
})

TScrollBox::TScrollBox(TComponent* owner)
    : TWidgetControl<QScrollArea, TScrollingWinControl>(owner), client_(new QWidget) {
  setWidget(client_);
  setWidgetResizable(false);
  SetDefaultColor(clBtnFace, true);
  SetInitialSize(185, 41);
}

// Worked out from the control's own size, less the frame on both sides and each visible scroll
// bar: 185 wide with a frame of 1 and a bar of 17 leaves 166. A box smaller than its frame and
// bars answers 0, not a negative size.
QRect TScrollBox::ClientRect() const {
  const int f = frameWidth();
  const int sv = verticalScrollBar()->isVisible() ? verticalScrollBar()->sizeHint().width() : 0;
  const int sh = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->sizeHint().height() : 0;
  return QRect(0, 0, std::max(0, width_ - 2 * f - sv), std::max(0, height_ - 2 * f - sh));
}

// The range is taken after the children have been placed, since it depends on their final
// positions.
void TScrollBox::AlignControls(TControl* control, QRect& rect) {
  TScrollingWinControl::AlignControls(control, rect);
  UpdateRange();
}

void TScrollBox::UpdateRange() {
  // The scrolled area covers the viewport and every child.
  int w = ClientWidth(), h = ClientHeight();
  // Hidden children do not extend the range. In a view of 160 by 100, a visible child at left 200
  // with width 50 widens the area to 250.
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* c = Controls(i);
    if (!c->Visible()) continue;
    w = std::max(w, c->Left() + c->Width());
    h = std::max(h, c->Top() + c->Height());
  }
  client_->resize(w, h);
}

void TScrollBox::ScrollInView(TControl* c) {
  // Null and controls outside this box are ignored, as Qt can only scroll to a widget inside the
  // area.
  if (c && ContainsControl(c)) ensureWidgetVisible(c->Widget());
}

// ---- TImage

VIVUR_DEFINE_CLASS(TImage, TGraphicControl, CreatableFactory<TImage>(), [](TClassBuilder<TImage>& b) {
  b.Publish({&ExtCtrlsC()}, {"Align", "Anchors", "AutoSize"});
  b.Prop("Center", TPropKind::Boolean, &TImage::Center, &TImage::SetCenter).Def(0);
  b.Publish({&ExtCtrlsC()}, {"Constraints", "Enabled", "Hint", "ParentShowHint", "PopupMenu"});
  b.Object("Picture", &TImage::Picture);
  b.Prop("Proportional", TPropKind::Boolean, &TImage::Proportional, &TImage::SetProportional).Def(0);
  b.Publish({&ExtCtrlsC()}, {"ShowHint"});
  b.Prop("Stretch", TPropKind::Boolean, &TImage::Stretch, &TImage::SetStretch).Def(0);
  b.Prop("Transparent", TPropKind::Boolean, &TImage::Transparent, &TImage::SetTransparent).Def(0);
  b.Publish({&ExtCtrlsC()}, {"Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
})

TImage::TImage(TComponent* owner) : TWidgetControl<QWidget, TGraphicControl>(owner), picture_(new TPicture) {
  SetInitialSize(105, 105);
  // A new picture may change the size under AutoSize, so the size is settled before the repaint is
  // requested.
  picture_->OnChange = [this] {
    AdjustSize();
    update();
  };
}

TImage::~TImage() {
  // Unhooked first, because the callback uses this control, which is already being destroyed.
  picture_->OnChange = nullptr;
  delete picture_;
}

void TImage::SetStretch(bool v) {
  stretch_ = v;
  update();
}
void TImage::SetCenter(bool v) {
  center_ = v;
  update();
}
void TImage::SetProportional(bool v) {
  proportional_ = v;
  update();
}
void TImage::SetTransparent(bool v) {
  transparent_ = v;
  update();
}

// Without an image it refuses and leaves both sizes untouched, so an empty picture does not shrink
// the control to nothing.
bool TImage::CanAutoSize(int& w, int& h) {
  if (picture_->Image().isNull()) return false;
  w = picture_->Image().width();
  h = picture_->Image().height();
  return true;
}

// Answers where the image is drawn, in the control's coordinates. It keeps its own size unless
// Stretch is set, or Proportional is set and it is too large; Proportional alone therefore shrinks
// but never enlarges.
QRect TImage::DestRect() const {
  int w = picture_->Image().width(), h = picture_->Image().height();
  const int cw = width_, ch = height_;
  if (stretch_ || (proportional_ && (w > cw || h > ch))) {
    if (proportional_ && w > 0 && h > 0) {
      const double aspect = double(w) / h;
      // Fits the longer side first and corrects if the other side then sticks out. An image of 300
      // by 200 in a box of 300 by 100 first gives 300 by 200, which is too high, and so ends at
      // 150 by 100.
      if (w > h) {
        w = cw;
        h = int(cw / aspect);
        if (h > ch) {
          h = ch;
          w = int(ch * aspect);
        }
      } else {
        h = ch;
        w = int(ch * aspect);
        if (w > cw) {
          w = cw;
          h = int(cw / aspect);
        }
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  QRect r(0, 0, w, h);
  // For an image larger than the control the offset is negative, so its middle is shown: 300 in
  // 100 starts at -100.
  if (center_) r.translate((cw - w) / 2, (ch - h) / 2);
  return r;
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (HasState(csDesigning)) {
    p.setPen(Qt::DashLine);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (!picture_->Image().isNull()) p.drawImage(DestRect(), picture_->Image());
}

// ---- TPaintBox

VIVUR_DEFINE_CLASS(TPaintBox, TGraphicControl, CreatableFactory<TPaintBox>(), [](TClassBuilder<TPaintBox>& b) {
  b.Publish({&ExtCtrlsC()},
            {"Align", "Anchors", "Color", "Constraints", "Font", "ParentColor", "ParentFont", "ParentShowHint",
             "PopupMenu", "ShowHint", "Visible", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  b.EventProp("OnPaint", &TPaintBox::OnPaint);
  b.Republish("ParentColor").Def(1);
})

TPaintBox::TPaintBox(TComponent* owner) : TWidgetControl<QWidget, TGraphicControl>(owner) {
  SetDefaultColor(clBtnFace, true);
  SetInitialSize(105, 105);
}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font_->ToQFont());
  if (HasState(csDesigning)) {
    p.setPen(Qt::DashLine);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (!OnPaint) return;
  // The painter lives only during this call, so the canvas is set just around the handler. It is
  // reset on both ways out; otherwise it would point to a destroyed painter after an exception.
  canvas_ = &p;
  try {
    OnPaint(this);
  } catch (...) {
    canvas_ = nullptr;
    throw;
  }
  canvas_ = nullptr;
}

// ---- TBitBtn

VIVUR_DEFINE_CLASS(TBitBtn, TButton, CreatableFactory<TBitBtn>(), [](TClassBuilder<TBitBtn>& b) {
  b.Object("Glyph", &TBitBtn::Glyph);
  b.Enum("Kind", kBitBtnKind, &TBitBtn::Kind, &TBitBtn::SetKind).Def(bkCustom);
  b.Enum("Layout", kButtonLayout, &TBitBtn::Layout, &TBitBtn::SetLayout).Def(blGlyphLeft);
  b.Prop("Margin", TPropKind::Integer, &TBitBtn::Margin, &TBitBtn::SetMargin).Def(-1);
  b.Prop("NumGlyphs", TPropKind::Integer, &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs).Def(1);
  b.Prop("Spacing", TPropKind::Integer, &TBitBtn::Spacing, &TBitBtn::SetSpacing).Def(4);
  // A kind other than custom implies its modal result.
  b.Republish("ModalResult").StoredIf([](const TPersistent* o) {
    return static_cast<const TBitBtn*>(o)->Kind() == bkCustom;
  });
})

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), glyph_(new TPicture) {
  glyph_->OnChange = [this] { GlyphChanged(); };
}

TBitBtn::~TBitBtn() {
  // All signals of the button are cut before its parts go, so none reaches a handler during
  // destruction.
  QObject::disconnect(static_cast<QPushButton*>(this), nullptr, nullptr, nullptr);
  glyph_->OnChange = nullptr;
  delete glyph_;
}

void TBitBtn::SetKind(TBitBtnKind v) {
  kind_ = v;
  // Indexed by the kind, in the order of the names in kBitBtnKind: bkYes is entry 4 and gives
  // mrYes. A new kind needs an entry in both lists. Help and Close have no modal result.
  static const int results[] = {mrNone, mrOk, mrCancel, mrNone, mrYes, mrNo, mrNone, mrAbort, mrRetry, mrIgnore, mrAll};
  // Going back to custom changes nothing else; the modal result and flags of the former kind
  // remain and can then be set freely.
  if (v == bkCustom) return;
  modalResult_ = results[v];
  // The kind decides both flags, clearing what an earlier kind set.
  setDefault(v == bkOK || v == bkYes);
  cancel_ = v == bkCancel || v == bkNo;
}

void TBitBtn::SetNumGlyphs(int v) {
  // The count divides the image width in GlyphChanged, so it must not reach 0.
  numGlyphs_ = std::clamp(v, 1, 4);
  GlyphChanged();
}

void TBitBtn::SetLayout(TButtonLayout v) {
  layout_ = v;
  ApplyLayout();
}

void TBitBtn::SetMargin(int v) {
  margin_ = v;
  ApplyLayout();
}

void TBitBtn::SetSpacing(int v) {
  spacing_ = v;
  ApplyLayout();
}

// The direction set by ApplyLayout depends on the BiDi mode and has to be worked out again after
// the inherited step.
void TBitBtn::ApplyBiDiMode() {
  TButton::ApplyBiDiMode();
  ApplyLayout();
}

// Qt puts the icon on the leading side; a glyph on the right is the
// trailing side of a left-to-right button.
void TBitBtn::ApplyLayout() {
  const bool rtl = BiDiMode() != bdLeftToRight;
  const bool glyphRight = layout_ == blGlyphRight;
  // The two conditions cancel out: a right glyph in a left-to-right button needs the reversed
  // direction, while in a right-to-left button it needs left-to-right.
  setLayoutDirection(glyphRight != rtl ? Qt::RightToLeft : Qt::LeftToRight);
  // The gap between glyph and caption is the style's own.
  setStyleSheet(margin_ >= 0 ? QStringLiteral("QPushButton { padding-left: %1px; padding-right: %1px; }").arg(margin_)
                             : QString());
}

void TBitBtn::GlyphChanged() {
  const QIcon icon = GlyphIcon(*glyph_, numGlyphs_);
  setIcon(icon);
  // Sets the icon to the size of one state, so the style's standard icon size does not apply: 64
  // by 16 with 4 states gives 16 by 16.
  if (!icon.isNull()) setIconSize(QSize(glyph_->Image().width() / numGlyphs_, glyph_->Image().height()));
}

// ---- TSpeedButton

VIVUR_DEFINE_CLASS(TSpeedButton, TGraphicControl, CreatableFactory<TSpeedButton>(), [](TClassBuilder<TSpeedButton>& b) {
  b.Publish({&ExtCtrlsC()}, {"Align"});
  b.Prop("AllowAllUp", TPropKind::Boolean, &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp).Def(0);
  b.Publish({&ExtCtrlsC()}, {"Anchors", "BiDiMode", "Caption", "Constraints"});
  b.Prop("Down", TPropKind::Boolean, &TSpeedButton::Down, &TSpeedButton::SetDown).Def(0);
  b.Publish({&ExtCtrlsC()}, {"Enabled"});
  b.Prop("Flat", TPropKind::Boolean, &TSpeedButton::Flat, &TSpeedButton::SetFlat).Def(0);
  b.Publish({&ExtCtrlsC()}, {"Font"});
  b.Object("Glyph", &TSpeedButton::Glyph);
  b.Prop("GroupIndex", TPropKind::Integer, &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex).Def(0);
  b.Publish({&ExtCtrlsC()}, {"Hint"});
  b.Prop("NumGlyphs", TPropKind::Integer, &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs).Def(1);
  b.Publish({&ExtCtrlsC()}, {"ParentFont", "ParentShowHint", "PopupMenu", "ParentBiDiMode", "ShowHint", "Visible",
                             "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
})

TSpeedButton::TSpeedButton(TComponent* owner)
    : TWidgetControl<QToolButton, TGraphicControl>(owner), glyph_(new TPicture) {
  SetInitialSize(23, 22);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  glyph_->OnChange = [this] { GlyphChanged(); };
  // A click in Qt goes through Click, so the group rules apply to it. This connection is cut in
  // the destructor, since the lambda uses this object.
  QObject::connect(static_cast<QToolButton*>(this), &QToolButton::clicked, static_cast<QToolButton*>(this),
                   [this] { Click(); });
}

TSpeedButton::~TSpeedButton() {
  QObject::disconnect(static_cast<QToolButton*>(this), nullptr, nullptr, nullptr);
  glyph_->OnChange = nullptr;
  delete glyph_;
}

void TSpeedButton::SetAllowAllUp(bool v) {
  // A group is the speed buttons of one parent that share a GroupIndex other than 0. The others'
  // fields are written directly, because calling their setters would run through the group again
  // without end.
  allowAllUp_ = v;
  // The whole group shares the setting.
  if (parent_ && groupIndex_ != 0)
    for (int i = 0; i < parent_->ControlCount(); ++i)
      if (auto* s = dynamic_cast<TSpeedButton*>(parent_->Controls(i)); s && s->groupIndex_ == groupIndex_)
        s->allowAllUp_ = v;
}

// Keeps down_ and Qt's checked flag the same and at most one button of a group down. Every refusal
// still sets the checked flag, because a click may already have toggled it in Qt.
void TSpeedButton::SetDown(bool v) {
  // Only a grouped button can stay down. While loading the value is accepted, as Down may be read
  // before GroupIndex.
  if (groupIndex_ == 0 && !HasState(csLoading)) v = false;
  if (v == down_) {
    setChecked(down_);
    return;
  }
  // A pressed button of a group is released only by another of its group,
  // unless all may be up.
  if (down_ && !allowAllUp_ && !HasState(csLoading)) {
    setChecked(true);
    return;
  }
  down_ = v;
  // Must come before setChecked, which Qt ignores on a button that is not checkable. Testing down_
  // as well covers a button loaded as down before its group is known.
  setCheckable(groupIndex_ != 0 || down_);
  setChecked(down_);
  if (down_ && parent_ && groupIndex_ != 0)
    for (int i = 0; i < parent_->ControlCount(); ++i)
      if (auto* s = dynamic_cast<TSpeedButton*>(parent_->Controls(i));
          s && s != this && s->groupIndex_ == groupIndex_ && s->down_) {
        // Written directly, because SetDown would refuse to release a button when not all may be
        // up.
        s->down_ = false;
        s->setChecked(false);
      }
}

void TSpeedButton::SetGroupIndex(int v) {
  groupIndex_ = v;
  setCheckable(v != 0);
}

// Qt toggles a checkable button before this runs, so the new state is decided from down_ and not
// from the checked flag. Clicking the pressed button of a group that needs one down leaves it
// down.
void TSpeedButton::Click() {
  if (groupIndex_ != 0) {
    if (down_ && allowAllUp_)
      SetDown(false);
    else
      SetDown(true);
  }
  setChecked(down_);
  // The inherited click comes last, when the whole group is already in its new state.
  TGraphicControl::Click();
}

void TSpeedButton::TextChanged() {
  if (WidgetReady()) setText(StripAccelChars(text_));
}

void TSpeedButton::GlyphChanged() {
  const QIcon icon = GlyphIcon(*glyph_, numGlyphs_);
  setIcon(icon);
  if (!icon.isNull()) setIconSize(QSize(glyph_->Image().width() / numGlyphs_, glyph_->Image().height()));
}

// ---- TTimer

VIVUR_DEFINE_CLASS(TTimer, TComponent, CreatableFactory<TTimer>(), [](TClassBuilder<TTimer>& b) {
  b.Prop("Enabled", TPropKind::Boolean, &TTimer::Enabled, &TTimer::SetEnabled).Def(1);
  b.Prop("Interval", TPropKind::Integer, &TTimer::Interval, &TTimer::SetInterval).Def(1000);
  b.EventProp("OnTimer", &TTimer::OnTimer);
})

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(new QTimer) {
  // The timer is also the context of the connection, so the lambda goes when the timer is deleted.
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
    // The handler is wrapped because Qt does not support exceptions that leave a slot and pass
    // into its event loop.
    if (OnTimer) RunShowingException([&] { OnTimer(this); });
  });
  Update();
}

TTimer::~TTimer() { delete timer_; }

void TTimer::SetEnabled(bool v) {
  enabled_ = v;
  Update();
}

void TTimer::SetInterval(int v) {
  // Negative values become 0, which Update treats as off; a QTimer started with 0 would fire on
  // every pass of the event loop.
  interval_ = std::max(0, v);
  Update();
}

// Setters called during loading leave the timer stopped, so the decision is made again here with
// all properties read.
void TTimer::Loaded() {
  TComponent::Loaded();
  Update();
}

// The one place that starts the timer, only with a positive interval and never while loading or
// designing. Stopping first means every change begins a full new period: setting 500 after 900 ms
// of a 1000 ms wait gives the next tick 500 ms later.
void TTimer::Update() {
  timer_->stop();
  if (enabled_ && interval_ > 0 && !HasState(csLoading) && !HasState(csDesigning)) timer_->start(interval_);
}
