/*
 * Turns fonts and line settings into CSS text and hands out a class name for each distinct text.
 * ClassOf builds the text, Add finds or appends it, and ClassName joins the prefix to its
 * position. Entries are only appended, so a name already written into the document stays valid
 * until Rules produces the style sheet.
 */
#include "report/ui/ZpdHtmlBanks.h"

#include "report/ui/ZpdSvgWriter.h"

int TZpdCssBank::Add(const QString& css) {
  // Adding A, B and A again returns 0, 1 and 0.
  const auto it = index_.constFind(css);
  if (it != index_.constEnd()) return *it;
  items_ << css;
  index_.insert(css, int(items_.size() - 1));
  return int(items_.size() - 1);
}

QString TZpdCssBank::Rules() const {
  QString out;
  for (int i = 0; i < items_.size(); ++i) out += u'.' + ClassName(i) + QStringLiteral(" {") + items_[i] + QStringLiteral("}\r");
  return out;
}

QString TFontBank::FontCss(const TFont& font, int zoom) {
  QStringList lines{QStringLiteral("font-family: %1;").arg(font.Name()),
                    QStringLiteral("font-size: %1pt;").arg(font.Size() * zoom / 100),
                    QStringLiteral("color: %1;").arg(HtmlColor(font.Color()))};
  if (font.Style() & (1u << fsItalic)) lines << QStringLiteral("font-style: Italic;");
  if (font.Style() & (1u << fsBold)) lines << QStringLiteral("font-weight: Bold;");
  if (font.Style() & (1u << fsUnderline)) lines << QStringLiteral("text-decoration: underline;");
  return lines.join(u'\r');
}

TLineBank::TLineBank(TZpdLineKind kind)
    : TZpdCssBank(kind == TZpdLineKind::Top      ? QStringLiteral("TLine")
                  : kind == TZpdLineKind::Bottom ? QStringLiteral("BLine")
                                                 : QStringLiteral("Line")),
      kind_(kind) {}

QString TLineBank::LineCss(const QString& property, TPenStyle style, TColor color, int width, int zoom) {
  // The minimum is applied before zooming, and a width of 0 passes through unchanged.
  if (width > 0 && width < 2) width = 2;
  QString name;
  // CSS borders have no mixed dash and dot patterns, so psDashDot falls back to dashed and
  // psDashDotDot to dotted. A style not listed here draws no line.
  switch (style) {
    case psSolid: name = QStringLiteral("solid"); break;
    case psDash:
    case psDashDot: name = QStringLiteral("dashed"); break;
    case psDot:
    case psDashDotDot: name = QStringLiteral("dotted"); break;
    case psInsideFrame: name = QStringLiteral("groove"); break;
    default: name = QStringLiteral("none"); break;
  }
  return QStringLiteral("%1: %2mm %3 %4").arg(property, HtmlLength(width, zoom), name, HtmlColor(color));
}

QString TLineBank::ClassOf(TPenStyle style, TColor color, int width, int zoom) {
  const QString property = kind_ == TZpdLineKind::Top      ? QStringLiteral("border-top")
                           : kind_ == TZpdLineKind::Bottom ? QStringLiteral("border-bottom")
                                                           : QStringLiteral("border");
  return ClassName(Add(LineCss(property, style, color, width, zoom)));
}
