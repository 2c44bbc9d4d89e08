/*
 * Translates a print value's stored format, together with the caller's text direction, XML data
 * and plain flag, into the settings object the text formatter takes. Copying a format ends in
 * UpdateText, so an owning control recomposes its text once per copy. The combo-item painters
 * stand apart from this; each first puts a CanvasState on the stack, which undoes its pen and
 * brush changes on return.
 */
#include "report/ui/ZpdFormatDef.h"

#include "controls/OrvaFormatter.h"
#include "controls/ZfdTextFormat_p.h"

#include <QPalette>
#include <QRect>
#include <QWidget>

VIVUR_DEFINE_CLASS(TZpdFormatDef, TPersistent, nullptr,
                   [](TClassBuilder<TZpdFormatDef>& b) { PublishZfdTextFormat(b); })

void TZpdFormatDef::Assign(const TPersistent* source) {
  // A null source also fails this cast and goes on to the base. Only the settings are copied;
  // OnChange stays the target's own, so the target's control is the one notified.
  if (const auto* f = dynamic_cast<const TZpdFormatDef*>(source)) {
    format_ = f->format_;
    UpdateText();
    return;
  }
  TPersistent::Assign(source);
}

// OnChange is left out, so formats with different owners can be equal. A setting added to
// TZfdTextFormat must be added here, or differences in it go unnoticed.
bool TZpdFormatDef::operator==(const TZpdFormatDef& o) const {
  const TZfdTextFormat& a = format_;
  const TZfdTextFormat& b = o.format_;
  return a.DigitCount == b.DigitCount && a.CommaSep == b.CommaSep && a.OmitDecZeros == b.OmitDecZeros &&
         a.LatinDate == b.LatinDate && a.DateFormat == b.DateFormat && a.ZeroValue == b.ZeroValue &&
         a.NumToText == b.NumToText && a.DigitShape == b.DigitShape && a.NegativeNum == b.NegativeNum &&
         a.CurrFormat == b.CurrFormat;
}

TOrvaFormatSettings TZpdFormatDef::Settings(bool rightToLeft, const QString& xmlData, bool plain) const {
  TOrvaFormatSettings s;
  s.DecDigits = format_.DigitCount;
  s.CommaSep = plain ? false : format_.CommaSep;
  s.NumToText = format_.NumToText;
  s.CurrFormat = plain ? cfNone : format_.CurrFormat;
  s.RightToLeft = rightToLeft;
  s.DigitShape = plain ? dsLatin : format_.DigitShape;
  s.ZeroValue = format_.ZeroValue;
  // Groups as (plain && parentheses), so a plain text keeps the other negative styles.
  s.NegativeNum = plain && format_.NegativeNum == nnParentheses ? nnMinusSign : format_.NegativeNum;
  s.DateFormat = format_.DateFormat;
  s.LatinDate = format_.LatinDate;
  s.XMLData = xmlData;
  s.FixedDecimals = !format_.OmitDecZeros;
  s.AddDirMark = !plain;
  return s;
}

QString ZpdAggOpCaption(int aggOp) {
  switch (aggOp) {
    case 1: return QString::fromUtf16(u"جمع ");
    case 2: return QString::fromUtf16(u"تعداد");
    case 3: return QString::fromUtf16(u"ميانگين ");
    case 4: return QString::fromUtf16(u"بيشترين ");
    case 5: return QString::fromUtf16(u"كمترين ");
    case 6: return QString::fromUtf16(u"جمع منقول ");
    default: return QString();
  }
}

namespace {

// Restores the canvas's pen colour and style and brush colour and style.
struct CanvasState {
  explicit CanvasState(TCanvas& c)
      : canvas(c), penColor(c.Pen()->Color()), penStyle(c.Pen()->Style()), brushColor(c.Brush()->Color()),
        brushStyle(c.Brush()->Style()) {}
  ~CanvasState() {
    canvas.Pen()->SetColor(penColor);
    canvas.Pen()->SetStyle(penStyle);
    canvas.Brush()->SetColor(brushColor);
    canvas.Brush()->SetStyle(brushStyle);
  }
  TCanvas& canvas;
  TColor penColor;
  TPenStyle penStyle;
  TColor brushColor;
  TBrushStyle brushStyle;
};

// Red goes in the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha is
// dropped.
TColor ToTColor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

}  // namespace

void DrawPenStyleComboItem(QWidget* combo, TCanvas& canvas, TPenStyle style, const QRect& rect) {
  CanvasState keep(canvas);
  const TColor window = ToTColor(combo->palette().color(QPalette::Base));
  const TColor text = ToTColor(combo->palette().color(QPalette::Text));
  // Uses the brush as the caller left it, so it must come before the brush changes; it stays
  // visible as a border, 1 pixel at the left, top and bottom and 3 at the right.
  canvas.FillRect(rect);
  canvas.Brush()->SetColor(window);
  canvas.Brush()->SetStyle(bsSolid);
  canvas.FillRect(QRect(QPoint(rect.left() + 1, rect.top() + 1), QPoint(rect.right() - 3, rect.bottom() - 1)));
  canvas.Pen()->SetColor(text);
  canvas.Pen()->SetStyle(style);
  // With top 0 and height 16, mid is 8 and the sample is drawn on rows 7 and 8.
  const int mid = rect.top() + rect.height() / 2;
  for (int y = mid - 1; y <= mid; ++y) {
    canvas.MoveTo(rect.left() + 1, y);
    canvas.LineTo(rect.right() - 3, y);
  }
}

void DrawBrushStyleComboItem(QWidget* combo, TCanvas& canvas, TBrushStyle style, const QRect& rect) {
  CanvasState keep(canvas);
  const TColor window = ToTColor(combo->palette().color(QPalette::Base));
  const TColor text = ToTColor(combo->palette().color(QPalette::Text));
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(window);
  canvas.FillRect(rect);
  const QRect inner = rect.adjusted(1, 1, -1, -1);
  // A clear style is shown as a solid window-coloured inside, so the item looks empty.
  if (style == bsClear) {
    canvas.Brush()->SetColor(window);
    canvas.Brush()->SetStyle(bsSolid);
  } else {
    canvas.Brush()->SetColor(text);
    canvas.Brush()->SetStyle(style);
  }
  canvas.FillRect(inner);
}
