// Colours and fonts as published properties: TColor values with the
// platform's names (clBtnFace, system colours), TFont with the stored
// sub-properties of DFM text. TStrings (Strings.h) comes along for the
// controls that publish string lists.
#pragma once

#include "platform/ui/Registry.h"
#include "platform/ui/Strings.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <functional>
#include <memory>

using TColor = qint32;

// System colours are 0x80000000 | index, as on the platform.
constexpr TColor clScrollBar = TColor(0x80000000);
constexpr TColor clBackground = TColor(0x80000001);
constexpr TColor clActiveCaption = TColor(0x80000002);
constexpr TColor clInactiveCaption = TColor(0x80000003);
constexpr TColor clMenu = TColor(0x80000004);
constexpr TColor clWindow = TColor(0x80000005);
constexpr TColor clWindowFrame = TColor(0x80000006);
constexpr TColor clMenuText = TColor(0x80000007);
constexpr TColor clWindowText = TColor(0x80000008);
constexpr TColor clCaptionText = TColor(0x80000009);
constexpr TColor clActiveBorder = TColor(0x8000000A);
constexpr TColor clInactiveBorder = TColor(0x8000000B);
constexpr TColor clAppWorkSpace = TColor(0x8000000C);
constexpr TColor clHighlight = TColor(0x8000000D);
constexpr TColor clHighlightText = TColor(0x8000000E);
constexpr TColor clBtnFace = TColor(0x8000000F);
constexpr TColor clBtnShadow = TColor(0x80000010);
constexpr TColor clGrayText = TColor(0x80000011);
constexpr TColor clBtnText = TColor(0x80000012);
constexpr TColor clInactiveCaptionText = TColor(0x80000013);
constexpr TColor clBtnHighlight = TColor(0x80000014);
constexpr TColor cl3DDkShadow = TColor(0x80000015);
constexpr TColor cl3DLight = TColor(0x80000016);
constexpr TColor clInfoText = TColor(0x80000017);
constexpr TColor clInfoBk = TColor(0x80000018);

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

bool ColorToIdent(qint64 color, QString& ident);
bool IdentToColor(const QString& ident, qint64& color);
// Colour as drawn: system colours from the application palette.
QColor ColorToQColor(TColor color);
const TIdentMap& ColorIdents();
const TIdentMap& CharsetIdents();

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = quint32;  // bit (1 << TFontStyle)
const TEnumInfo& FontStyleInfo();

class TFont : public TPersistent {
  VIVUR_CLASS(TFont)
 public:
  TFont();
  void Assign(const TPersistent* source) override;
  bool operator==(const TFont& o) const;

  int Charset() const { return charset_; }
  void SetCharset(int v);
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  // Negative: character height in pixels; positive: cell height.
  int Height() const { return height_; }
  void SetHeight(int v);
  int Size() const;
  void SetSize(int points);
  QString Name() const { return name_; }
  void SetName(const QString& v);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles v);
  int PixelsPerInch = 96;

  QFont ToQFont() const;
  std::function<void()> OnChange;

 private:
  void Changed();
  int charset_ = 1;  // DEFAULT_CHARSET
  TColor color_ = clWindowText;
  int height_ = -11;
  QString name_ = QStringLiteral("Tahoma");
  TFontStyles style_ = 0;
};

// ---- Drawing: pens, brushes and the canvas over a QPainter.

class QPainter;
class QPen;
class QBrush;
class QImage;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
const TEnumInfo& PenStyleInfo();
const TEnumInfo& PenModeInfo();
const TEnumInfo& BrushStyleInfo();

class TPen : public TPersistent {
  VIVUR_CLASS(TPen)
 public:
  void Assign(const TPersistent* source) override;
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode v);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle v);
  int Width() const { return width_; }
  void SetWidth(int v);
  QPen ToQPen() const;
  std::function<void()> OnChange;

 private:
  void Changed();
  TColor color_ = clBlack;
  TPenMode mode_ = pmCopy;
  TPenStyle style_ = psSolid;
  int width_ = 1;
};

class TBrush : public TPersistent {
  VIVUR_CLASS(TBrush)
 public:
  void Assign(const TPersistent* source) override;
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle v);
  QBrush ToQBrush() const;
  std::function<void()> OnChange;

 private:
  void Changed();
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

// Text output options of TextRect and TextOut (TextFlags).
constexpr int ETO_OPAQUE = 0x2;
constexpr int ETO_CLIPPED = 0x4;
constexpr int ETO_RTLREADING = 0x80;

// A canvas draws with its pen, brush and font on a painter it does not own
// (a widget's paint event, a page picture, a print job). Coordinates are the
// painter's; rectangles exclude their right and bottom edges and lines their
// end point, as on the platform. Fonts keep their point size, so the same
// font is as large on paper as on a 96 dpi page.
class TCanvas {
 public:
  explicit TCanvas(QPainter* painter = nullptr);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  QPainter* Handle() const { return painter_; }
  void SetHandle(QPainter* painter);
  bool HandleAllocated() const { return painter_ != nullptr; }

  TPen* Pen() const { return pen_.get(); }
  TBrush* Brush() const { return brush_.get(); }
  TFont* Font() const { return font_.get(); }
  QPoint PenPos() const { return penPos_; }
  void SetPenPos(QPoint p) { penPos_ = p; }
  // ETO_RTLREADING makes text read right to left.
  int TextFlags = 0;

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const QRect& r) { Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
  void FillRect(const QRect& r);
  void FrameRect(const QRect& r);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(const QList<QPoint>& points);
  void Polyline(const QList<QPoint>& points);
  // Text with its top left corner at (x, y).
  void TextOut(int x, int y, const QString& text);
  // Text at (x, y), clipped to the rectangle.
  void TextRect(const QRect& r, int x, int y, const QString& text);
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;
  QSize TextExtent(const QString& text) const;
  void Draw(int x, int y, const QImage& image);
  void StretchDraw(const QRect& r, const QImage& image);
  QRect ClipRect() const;

  // The painter's font for the canvas font (point size kept).
  QFont PainterFont() const;

 private:
  void RequirePainter() const;
  void ApplyPen();
  void ApplyBrush();
  void ApplyFont();
  // Draws and answers the text's width.
  int DrawText(int x, int y, const QString& text, const QRect* clip);

  QPainter* painter_ = nullptr;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  std::unique_ptr<TFont> font_;
  QPoint penPos_;
};
