/*
 * Turns colours, fonts, pens and brushes described by plain property values into Qt objects, and
 * draws with them through a QPainter. The setters of TFont, TPen and TBrush compare first and
 * raise OnChange only when a value changes. TCanvas keeps one pen, brush and font of its own and
 * converts them afresh as it draws, so a property changed between two calls takes effect without
 * any notice to the canvas. A painter has to be set before drawing, while measuring text works
 * without one. Name tables and enumeration lists let the same properties be described by
 * identifiers.
 */
#include "platform/ui/Graphics.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <cmath>

namespace {

// The 64-bit value lets one pair of lookup helpers serve both colours and character sets.
struct NamedValue {
  qint64 value;
  const char* name;
};

// Looked up from top to bottom, so if two names ever share a value, the upper one is the name
// given for it. Numeric entries hold blue in the high byte: 0xF0CAA6 is red 0xA6, green 0xCA, blue
// 0xF0.
const NamedValue kColors[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
};

const NamedValue kCharsets[] = {
    {0, "ANSI_CHARSET"},        {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},   {77, "MAC_CHARSET"},
    {128, "SHIFTJIS_CHARSET"},  {129, "HANGEUL_CHARSET"},  {130, "JOHAB_CHARSET"},  {134, "GB2312_CHARSET"},
    {136, "CHINESEBIG5_CHARSET"}, {161, "GREEK_CHARSET"},  {162, "TURKISH_CHARSET"}, {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},    {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"}, {204, "RUSSIAN_CHARSET"},
    {222, "THAI_CHARSET"},      {238, "EASTEUROPE_CHARSET"}, {255, "OEM_CHARSET"},
};

// Leaves ident untouched when the value has no name, so callers must check the result and fall
// back to the number themselves.
template <size_t N>
bool toIdent(const NamedValue (&table)[N], qint64 v, QString& ident) {
  for (const NamedValue& n : table)
    if (n.value == v) {
      ident = QString::fromLatin1(n.name);
      return true;
    }
  return false;
}

// Case does not matter, so "clbtnface" finds clBtnFace; an unknown name leaves v as it was.
template <size_t N>
bool fromIdent(const NamedValue (&table)[N], const QString& ident, qint64& v) {
  for (const NamedValue& n : table)
    if (ident.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
      v = n.value;
      return true;
    }
  return false;
}

}  // namespace

// The cast puts the value into TColor's own form before the 64-bit comparison; otherwise a system
// colour, whose top bit is set, could miss its entry by a difference in sign extension.
bool ColorToIdent(qint64 color, QString& ident) { return toIdent(kColors, TColor(color), ident); }
bool IdentToColor(const QString& ident, qint64& color) { return fromIdent(kColors, ident, color); }

// Built on the first call and shared from then on, so the property descriptions may keep its
// address.
const TIdentMap& ColorIdents() {
  static const TIdentMap m{[](qint64 v, QString& s) { return ColorToIdent(v, s); },
                           [](const QString& s, qint64& v) {
                             if (!IdentToColor(s, v)) return false;
                             // Normalised as in ColorToIdent, so a colour read by name compares
                             // equal to the same colour held in a property.
                             v = TColor(v);
                             return true;
                           }};
  return m;
}

const TIdentMap& CharsetIdents() {
  static const TIdentMap m{[](qint64 v, QString& s) { return toIdent(kCharsets, v, s); },
                           [](const QString& s, qint64& v) { return fromIdent(kCharsets, s, v); }};
  return m;
}

// An ordinary colour is split from the low byte up: 0xF0CAA6 gives red 166, green 202, blue 240.
// The two "no colour" values give an invalid QColor and are tested first, since the byte split
// would turn them into a real colour.
QColor ColorToQColor(TColor color) {
  if (color == clNone || color == clDefault) return QColor();
  // The top bit marks a system colour. The palette is asked on each call, so a changed application
  // palette shows at the next conversion; do not cache the result across such a change.
  if (quint32(color) & 0x80000000u) {
    const QPalette pal = QApplication::palette();
    switch (color) {
      case clWindow: return pal.color(QPalette::Base);
      case clWindowText: return pal.color(QPalette::Text);
      case clBtnFace:
      case clMenu:
      case clScrollBar: return pal.color(QPalette::Button);
      case clBtnText:
      case clMenuText: return pal.color(QPalette::ButtonText);
      case clHighlight: return pal.color(QPalette::Highlight);
      case clHighlightText: return pal.color(QPalette::HighlightedText);
      case clBtnShadow: return pal.color(QPalette::Dark);
      case clBtnHighlight: return pal.color(QPalette::Light);
      case cl3DDkShadow: return pal.color(QPalette::Shadow);
      case cl3DLight: return pal.color(QPalette::Midlight);
      // Taken from the disabled group, because the palette has no separate role for greyed text.
      case clGrayText: return pal.color(QPalette::Disabled, QPalette::Text);
      case clInfoBk: return pal.color(QPalette::ToolTipBase);
      case clInfoText: return pal.color(QPalette::ToolTipText);
      // QPalette has no roles for title bars, the workspace or the desktop, so these are fixed
      // colours that do not follow the palette.
      case clActiveCaption: return QColor(0x0A, 0x24, 0x6A);
      case clInactiveCaption: return QColor(0x80, 0x80, 0x80);
      case clCaptionText: return QColor(Qt::white);
      case clInactiveCaptionText: return QColor(0xD4, 0xD0, 0xC8);
      case clAppWorkSpace: return QColor(0x80, 0x80, 0x80);
      case clBackground: return QColor(0x3A, 0x6E, 0xA5);
      // System colours without a case of their own take the window background.
      default: return pal.color(QPalette::Window);
    }
  }
  // 0x00BBGGRR
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The position of a name stands for its value, here the bit number in the style set: fsBold is bit
// 0, fsStrikeOut bit 3. Reordering the list would change what stored names mean.
const TEnumInfo& FontStyleInfo() {
  static const TEnumInfo e{QStringLiteral("TFontStyle"),
                           {QStringLiteral("fsBold"), QStringLiteral("fsItalic"), QStringLiteral("fsUnderline"),
                            QStringLiteral("fsStrikeOut")}};
  return e;
}

// ---- TFont

VIVUR_DEFINE_CLASS(TFont, TPersistent, nullptr, [](TClassBuilder<TFont>& b) {
  b.Prop("Charset", TPropKind::Integer, &TFont::Charset, &TFont::SetCharset).Idents = &CharsetIdents();
  b.Prop("Color", TPropKind::Color, &TFont::Color, &TFont::SetColor).Idents = &ColorIdents();
  b.Prop("Height", TPropKind::Integer, &TFont::Height, &TFont::SetHeight);
  b.Prop("Name", TPropKind::String, &TFont::Name, &TFont::SetName);
  // Size is worked out from Height, which is the value kept, so storing it as well would only
  // repeat Height in rounded form.
  b.Prop("Size", TPropKind::Integer, &TFont::Size, &TFont::SetSize).NotStored();
  b.Set("Style", FontStyleInfo(), &TFont::Style, &TFont::SetStyle);
})

TFont::TFont() = default;

// Copies the fields directly instead of through the setters, so that OnChange comes once, after
// all five are in place. It comes even if nothing differed. PixelsPerInch and OnChange are not
// copied.
void TFont::Assign(const TPersistent* source) {
  if (const auto* f = dynamic_cast<const TFont*>(source)) {
    charset_ = f->charset_;
    color_ = f->color_;
    height_ = f->height_;
    name_ = f->name_;
    style_ = f->style_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

// Compares the same five fields that Assign copies, so a font equals its source right after
// Assign.
bool TFont::operator==(const TFont& o) const {
  return charset_ == o.charset_ && color_ == o.color_ && height_ == o.height_ && name_ == o.name_ &&
         style_ == o.style_;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

// The early return, here and in the other setters, also ends the chain when an OnChange handler
// sets the same value again.
void TFont::SetCharset(int v) {
  if (v == charset_) return;
  charset_ = v;
  Changed();
}
void TFont::SetColor(TColor v) {
  if (v == color_) return;
  color_ = v;
  Changed();
}
void TFont::SetHeight(int v) {
  if (v == height_) return;
  height_ = v;
  Changed();
}
// A negative Height gives a positive Size. At 96 pixels per inch a Height of -11 is 8.25 points,
// read as 8; a positive Height of 16 reads as -12.
int TFont::Size() const { return int(std::lround(-height_ * 72.0 / PixelsPerInch)); }
// Going through SetHeight means a notice comes only if the rounded height changes: 8 points at 96
// pixels per inch is 10.67, so Height becomes -11, and setting 8 again does nothing.
void TFont::SetSize(int points) { SetHeight(-int(std::lround(points * PixelsPerInch / 72.0))); }
void TFont::SetName(const QString& v) {
  if (v == name_) return;
  name_ = v;
  Changed();
}
void TFont::SetStyle(TFontStyles v) {
  if (v == style_) return;
  style_ = v;
  Changed();
}

QFont TFont::ToQFont() const {
  QFont f(name_);
  // The sign of Height is dropped, and 0 becomes 1 because Qt does not accept a pixel size of 0.
  // The colour has no place in a QFont; the canvas applies it as the painter's pen when it draws
  // text.
  f.setPixelSize(qMax(1, height_ < 0 ? -height_ : height_));
  f.setBold(style_ & (1u << fsBold));
  f.setItalic(style_ & (1u << fsItalic));
  f.setUnderline(style_ & (1u << fsUnderline));
  f.setStrikeOut(style_ & (1u << fsStrikeOut));
  return f;
}

// ---- TPen, TBrush

const TEnumInfo& PenStyleInfo() {
  // Same order as the styles table in TPen::ToQPen; the two must change together.
  static const TEnumInfo e{QStringLiteral("TPenStyle"),
                           {QStringLiteral("psSolid"), QStringLiteral("psDash"), QStringLiteral("psDot"),
                            QStringLiteral("psDashDot"), QStringLiteral("psDashDotDot"), QStringLiteral("psClear"),
                            QStringLiteral("psInsideFrame")}};
  return e;
}

const TEnumInfo& PenModeInfo() {
  static const TEnumInfo e{
      QStringLiteral("TPenMode"),
      {QStringLiteral("pmBlack"), QStringLiteral("pmWhite"), QStringLiteral("pmNop"), QStringLiteral("pmNot"),
       QStringLiteral("pmCopy"), QStringLiteral("pmNotCopy"), QStringLiteral("pmMergePenNot"),
       QStringLiteral("pmMaskPenNot"), QStringLiteral("pmMergeNotPen"), QStringLiteral("pmMaskNotPen"),
       QStringLiteral("pmMerge"), QStringLiteral("pmNotMerge"), QStringLiteral("pmMask"), QStringLiteral("pmNotMask"),
       QStringLiteral("pmXor"), QStringLiteral("pmNotXor")}};
  return e;
}

// Same order as the styles table in TBrush::ToQBrush.
const TEnumInfo& BrushStyleInfo() {
  static const TEnumInfo e{QStringLiteral("TBrushStyle"),
                           {QStringLiteral("bsSolid"), QStringLiteral("bsClear"), QStringLiteral("bsHorizontal"),
                            QStringLiteral("bsVertical"), QStringLiteral("bsFDiagonal"), QStringLiteral("bsBDiagonal"),
                            QStringLiteral("bsCross"), QStringLiteral("bsDiagCross")}};
  return e;
}

VIVUR_DEFINE_CLASS(TPen, TPersistent, nullptr, [](TClassBuilder<TPen>& b) {
  b.Prop("Color", TPropKind::Color, &TPen::Color, &TPen::SetColor).Def(clBlack).Idents = &ColorIdents();
  b.Enum("Mode", PenModeInfo(), &TPen::Mode, &TPen::SetMode).Def(pmCopy);
  b.Enum("Style", PenStyleInfo(), &TPen::Style, &TPen::SetStyle).Def(psSolid);
  b.Prop("Width", TPropKind::Integer, &TPen::Width, &TPen::SetWidth).Def(1);
})

void TPen::Assign(const TPersistent* source) {
  if (const auto* p = dynamic_cast<const TPen*>(source)) {
    color_ = p->color_;
    mode_ = p->mode_;
    style_ = p->style_;
    width_ = p->width_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

void TPen::SetColor(TColor v) {
  // The comma joins the assignment and the notice into one statement, so both depend on the test.
  if (color_ != v) color_ = v, Changed();
}
void TPen::SetMode(TPenMode v) {
  if (mode_ != v) mode_ = v, Changed();
}
void TPen::SetStyle(TPenStyle v) {
  if (style_ != v) style_ = v, Changed();
}
void TPen::SetWidth(int v) {
  // A negative width is ignored without an error and the old one stays; 0 is accepted.
  if (v >= 0 && width_ != v) width_ = v, Changed();
}
void TPen::Changed() {
  if (OnChange) OnChange();
}

QPen TPen::ToQPen() const {
  // Indexed by the pen style, so it needs one entry for each style, in order. psInsideFrame is
  // drawn as a plain solid line.
  static const Qt::PenStyle styles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
  QPen pen(ColorToQColor(color_));
  pen.setStyle(styles[style_]);
  // Width 0 is one device pixel on the platform, as a cosmetic pen here.
  pen.setWidth(width_);
  // Qt's default square cap would lengthen each line by half the pen width at both ends, and its
  // default bevel join would cut off the corners of rectangles.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

VIVUR_DEFINE_CLASS(TBrush, TPersistent, nullptr, [](TClassBuilder<TBrush>& b) {
  b.Prop("Color", TPropKind::Color, &TBrush::Color, &TBrush::SetColor).Def(clWhite).Idents = &ColorIdents();
  b.Enum("Style", BrushStyleInfo(), &TBrush::Style, &TBrush::SetStyle).Def(bsSolid);
})

void TBrush::Assign(const TPersistent* source) {
  if (const auto* p = dynamic_cast<const TBrush*>(source)) {
    color_ = p->color_;
    style_ = p->style_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}
void TBrush::SetColor(TColor v) {
  if (color_ != v) color_ = v, Changed();
}
void TBrush::SetStyle(TBrushStyle v) {
  if (style_ != v) style_ = v, Changed();
}
void TBrush::Changed() {
  if (OnChange) OnChange();
}

QBrush TBrush::ToQBrush() const {
  // Indexed by the brush style, so a new style needs an entry at its own position.
  static const Qt::BrushStyle styles[] = {Qt::SolidPattern,   Qt::NoBrush,      Qt::HorPattern,
                                          Qt::VerPattern,     Qt::FDiagPattern, Qt::BDiagPattern,
                                          Qt::CrossPattern,   Qt::DiagCrossPattern};
  return QBrush(ColorToQColor(color_), styles[style_]);
}

// ---- TCanvas

TCanvas::TCanvas(QPainter* painter)
    : painter_(painter), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()),
      font_(std::make_unique<TFont>()) {}

TCanvas::~TCanvas() = default;

// The canvas does not own the painter: it must stay alive while it is set, and null turns drawing
// off. Pen, brush, font and pen position carry over to the next painter.
void TCanvas::SetHandle(QPainter* painter) { painter_ = painter; }

// The drawing methods call this before they touch painter_, as the Apply methods use the pointer
// unchecked.
void TCanvas::RequirePainter() const {
  if (!painter_) throw EInvalidOperation(QStringLiteral("Canvas does not allow drawing"));
}

// The composition mode lives in the painter, not in the QPen, so it is set on each call. The
// default branch is needed to end an XOR mode left by an earlier figure; pen modes without a case
// draw as pmCopy does.
void TCanvas::ApplyPen() {
  painter_->setPen(pen_->ToQPen());
  switch (pen_->Mode()) {
    case pmXor: painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case pmNotXor: painter_->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination); break;
    case pmNot: painter_->setCompositionMode(QPainter::RasterOp_NotDestination); break;
    default: painter_->setCompositionMode(QPainter::CompositionMode_SourceOver); break;
  }
}

void TCanvas::ApplyBrush() { painter_->setBrush(brush_->ToQBrush()); }

// Replaces the pixel size with points, so that text keeps its physical size on devices of other
// resolutions. A Height of -11 at 96 pixels per inch becomes 8.25 points, about 69 pixels on a 600
// dpi printer. The fraction is kept, unlike in TFont::Size.
QFont TCanvas::PainterFont() const {
  QFont f = font_->ToQFont();
  const int h = font_->Height() < 0 ? -font_->Height() : font_->Height();
  f.setPointSizeF(std::max(1, h) * 72.0 / (font_->PixelsPerInch > 0 ? font_->PixelsPerInch : 96));
  return f;
}

void TCanvas::ApplyFont() { painter_->setFont(PainterFont()); }

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
  RequirePainter();
  ApplyPen();
  const QPoint to(x, y);
  // A flat cap leaves out the end point, as the platform's lines do.
  if (pen_->Style() != psClear && to != penPos_) painter_->drawLine(penPos_, to);
  // The position moves even when nothing was drawn, so a clear pen can still be used to travel
  // along a path.
  penPos_ = to;
}

// The right and bottom edges are exclusive: 0, 0, 10, 10 hands Qt a width of 9, and a one-pixel
// outline then covers pixels 0 to 9.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  RequirePainter();
  ApplyPen();
  ApplyBrush();
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  // Without an outline only the inside is filled, one pixel less to the right and below: 0, 0, 10,
  // 10 fills pixels 0 to 8.
  if (pen_->Style() == psClear) {
    painter_->fillRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), brush_->ToQBrush());
    return;
  }
  painter_->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::FillRect(const QRect& r) {
  RequirePainter();
  if (brush_->Style() != bsClear) painter_->fillRect(r, brush_->ToQBrush());
}

// Draws with the brush, not the pen, as four strips one pixel thick that lie wholly inside r: at
// top 0 and height 10 the lower strip is row 9.
void TCanvas::FrameRect(const QRect& r) {
  RequirePainter();
  if (r.width() < 1 || r.height() < 1) return;
  const QBrush b = brush_->ToQBrush();
  painter_->fillRect(QRect(r.left(), r.top(), r.width(), 1), b);
  painter_->fillRect(QRect(r.left(), r.top() + r.height() - 1, r.width(), 1), b);
  painter_->fillRect(QRect(r.left(), r.top(), 1, r.height()), b);
  painter_->fillRect(QRect(r.left() + r.width() - 1, r.top(), 1, r.height()), b);
}

// Takes its bounds as Rectangle does, with the right and bottom edges exclusive.
void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  RequirePainter();
  ApplyPen();
  ApplyBrush();
  painter_->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

// Qt joins the last point to the first. With the odd-even rule, areas that the outline encloses
// twice stay unfilled.
void TCanvas::Polygon(const QList<QPoint>& points) {
  RequirePainter();
  ApplyPen();
  ApplyBrush();
  painter_->drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
}

// The line stays open, nothing is filled, and the pen position that LineTo starts from does not
// move.
void TCanvas::Polyline(const QList<QPoint>& points) {
  RequirePainter();
  ApplyPen();
  painter_->drawPolyline(points.constData(), int(points.size()));
}

// Measures for the painter's device if there is one, otherwise with Qt's default metrics, so
// widths may differ before and after a painter is set. Fractions round up: 40.2 becomes 41. The
// height is the font's, so an empty text has width 0 but full height.
QSize TCanvas::TextExtent(const QString& text) const {
  const QPaintDevice* device = painter_ ? painter_->device() : nullptr;
  const QFontMetricsF fm = device ? QFontMetricsF(PainterFont(), device) : QFontMetricsF(PainterFont());
  return QSize(qCeil(fm.horizontalAdvance(text)), qCeil(fm.height()));
}
int TCanvas::TextWidth(const QString& text) const { return TextExtent(text).width(); }
int TCanvas::TextHeight(const QString& text) const { return TextExtent(text).height(); }

// Shared by TextOut and TextRect. x and y are the top left corner of the text, not its baseline,
// and the result is the text's width rounded up. The font must be applied first, because the
// layout and the metrics both read it back from the painter.
int TCanvas::DrawText(int x, int y, const QString& text, const QRect* clip) {
  RequirePainter();
  ApplyFont();
  // One layout measures the text and draws it: shaping the text is the
  // dear part of drawing it, and a report draws thousands of texts.
  QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
  option.setWrapMode(QTextOption::NoWrap);
  // This changes the order in which the text reads, not its side: the absolute left alignment
  // keeps it starting from x.
  option.setTextDirection(TextFlags & ETO_RTLREADING ? Qt::RightToLeft : Qt::LeftToRight);
  QTextLayout layout(text, painter_->font(), painter_->device());
  layout.setTextOption(option);
  // Kept past endLayout, or drawing shapes the text a second time.
  layout.setCacheEnabled(true);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QFontMetricsF fm(painter_->font(), painter_->device());
  const QRect box(x, y, line.isValid() ? qCeil(line.horizontalAdvance()) : 0, qCeil(fm.height()));
  // The clip and the text pen are undone by the restore below; the font was set before this and
  // stays on the painter.
  painter_->save();
  // Intersecting keeps a clip already on the painter in force; replacing it would let text draw
  // outside it.
  if (clip) painter_->setClipRect(*clip, Qt::IntersectClip);
  // ETO_OPAQUE fills even with a clear brush, and with a clip it fills the whole clip: for text 40
  // wide in a clip 100 wide, 100 instead of 40. The fill is solid in the brush's colour, whatever
  // its pattern.
  if (brush_->Style() != bsClear || (TextFlags & ETO_OPAQUE))
    painter_->fillRect(clip && (TextFlags & ETO_OPAQUE) ? *clip : box, ColorToQColor(brush_->Color()));
  painter_->setPen(ColorToQColor(font_->Color()));
  layout.draw(painter_, QPointF(x, y));
  painter_->restore();
  return box.width();
}

// Leaves the pen position at the right end of the text, so a following LineTo starts there.
void TCanvas::TextOut(int x, int y, const QString& text) {
  const int width = DrawText(x, y, text, nullptr);
  penPos_ = QPoint(x + width, y);
}

// Unlike TextOut, drops the width and leaves the pen position alone.
void TCanvas::TextRect(const QRect& r, int x, int y, const QString& text) { DrawText(x, y, text, &r); }

void TCanvas::Draw(int x, int y, const QImage& image) {
  RequirePainter();
  painter_->drawImage(QPoint(x, y), image);
}

// Scales the image to fill r, without keeping its proportions.
void TCanvas::StretchDraw(const QRect& r, const QImage& image) {
  RequirePainter();
  painter_->drawImage(r, image);
}

// Empty without a painter, and the whole device when no clip is set. A fractional clip is rounded
// outwards, so that partly covered pixels at its edges still count as inside.
QRect TCanvas::ClipRect() const {
  if (!painter_) return {};
  if (painter_->hasClipping()) return painter_->clipBoundingRect().toAlignedRect();
  const QPaintDevice* d = painter_->device();
  return d ? QRect(0, 0, d->width(), d->height()) : QRect();
}
