#include "platform/ui/AppStyle.h"

#include "platform/ui/PersianTyping.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTextLayout>

namespace {

constexpr QChar kLRM(0x200E);

// The text with its access marks taken out ("&&" stays one "&") and the
// place of the access letter in it; -1 when there is none.
int accessLetter(const QString& text, QString* plain) {
  int at = -1;
  plain->clear();
  plain->reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
      ++i;
      if (text[i] != QLatin1Char('&') && at < 0)
        at = int(plain->size());
    }
    *plain += text[i];
  }
  return at;
}

bool isArabicScript(QChar c) { return c.script() == QChar::Script_Arabic; }

// True when the access letter of `text` is one whose underline Qt would
// draw by splitting the word.
bool hasArabicAccessLetter(const QString& text) {
  QString plain;
  const int at = accessLetter(text, &plain);
  return at >= 0 && isArabicScript(plain[at]);
}

// A short cut's text as one left-to-right run inside right-to-left text.
QString shortCutLeftToRight(const QString& menuText) {
  const int tab = menuText.indexOf(QLatin1Char('\t'));
  if (tab < 0)
    return menuText;
  return menuText.left(tab + 1) + kLRM + menuText.mid(tab + 1) + kLRM;
}

class TAppStyle : public QProxyStyle {
 public:
  void drawItemText(QPainter* p, const QRect& rect, int flags, const QPalette& pal, bool enabled, const QString& text,
                    QPalette::ColorRole role) const override {
    const QString shown = ShownText(text);
    if (!(flags & Qt::TextShowMnemonic) || (flags & Qt::TextHideMnemonic) || !hasArabicAccessLetter(shown)) {
      QProxyStyle::drawItemText(p, rect, flags, pal, enabled, shown, role);
      return;
    }
    const int whole = (flags & ~Qt::TextShowMnemonic) | Qt::TextHideMnemonic;
    QProxyStyle::drawItemText(p, rect, whole, pal, enabled, shown, role);
    underlineAccessLetter(p, rect, whole, pal, role, shown);
  }

  void drawControl(ControlElement element, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    if (const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(opt)) {
      QStyleOptionMenuItem item(*mi);
      item.text = ShownText(item.text);
      if (element == CE_MenuItem)
        item.text = shortCutLeftToRight(item.text);
      QProxyStyle::drawControl(element, &item, p, w);
      return;
    }
    if (const auto* vi = qstyleoption_cast<const QStyleOptionViewItem*>(opt)) {
      QStyleOptionViewItem item(*vi);
      item.text = ShownText(item.text);
      QProxyStyle::drawControl(element, &item, p, w);
      return;
    }
    QProxyStyle::drawControl(element, opt, p, w);
  }

  int styleHint(StyleHint hint, const QStyleOption* opt, const QWidget* w, QStyleHintReturn* ret) const override {
    // A popup menu's item text is drawn by the platform style in one piece
    // with Qt's underline: an Arabic-script access letter goes without it.
    if (hint == SH_UnderlineShortcut && qobject_cast<const QMenu*>(w))
      if (const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(opt); mi && hasArabicAccessLetter(mi->text))
        return 0;
    return QProxyStyle::styleHint(hint, opt, w, ret);
  }

 private:
  // The line under the access letter of a one-line text drawn whole in
  // `rect` with `flags`: where the letter's glyph lies in the shaped line.
  static void underlineAccessLetter(QPainter* p, const QRect& rect, int flags, const QPalette& pal,
                                    QPalette::ColorRole role, const QString& text) {
    QString plain;
    const int at = accessLetter(text, &plain);
    if (at < 0 || plain.contains(QLatin1Char('\n')) || (flags & Qt::TextWordWrap))
      return;
    const QRectF drawn = p->boundingRect(QRectF(rect), flags, text);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(flags & Qt::TextForceLeftToRight   ? Qt::LeftToRight
                            : flags & Qt::TextForceRightToLeft ? Qt::RightToLeft
                                                               : p->layoutDirection());
    QTextLayout layout(plain, p->font(), p->device());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(drawn.width() + 1);
    layout.endLayout();
    const qreal a = line.cursorToX(at), b = line.cursorToX(at + 1);
    const QFontMetricsF fm(p->font(), p->device());
    const qreal y = drawn.top() + line.ascent() + fm.underlinePos();
    const qreal thickness = std::max<qreal>(1, fm.lineWidth());
    const QColor color = role == QPalette::NoRole ? p->pen().color() : pal.color(role);
    p->fillRect(QRectF(drawn.left() + std::min(a, b), y, std::abs(b - a), thickness), color);
  }
};

QPointer<QStyle> installed;

}  // namespace

QString ShownText(const QString& text) { return ShapePersianLetters(text); }

QStyle* NewAppStyle() { return new TAppStyle; }

void InstallAppStyle() {
  if (installed || !qApp)
    return;
  auto* style = new TAppStyle;
  QApplication::setStyle(style);  // the application owns it
  installed = style;
}

bool AppStyleInstalled() { return installed && QApplication::style() == installed.data(); }
