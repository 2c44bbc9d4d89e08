/*
 * Writes a DOM tree to HTML text by recursion. HtmlText starts outside SVG, and each write call
 * puts out the start tag with its attributes, then the children in order, then the end tag. The
 * foreign flag is handed down from an svg element, so its whole subtree follows the SVG rule for
 * empty elements.
 */
#include "report/ui/ZpdHtmlWriter.h"

#include <QSet>

namespace {

// Expects the name in upper case, so callers convert it first.
bool isVoid(const QString& upperName) {
  static const QSet<QString> names{"AREA", "BASE", "BR", "COL", "EMBED", "HR", "IMG", "INPUT", "LINK", "META", "SOURCE", "TRACK", "WBR"};
  return names.contains(upperName);
}

QString escapeText(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (QChar c : s) {
    if (c == u'&') out += QStringLiteral("&amp;");
    else if (c == u'<') out += QStringLiteral("&lt;");
    else if (c == u'>') out += QStringLiteral("&gt;");
    else out += c;
  }
  return out;
}

QString escapeAttribute(const QString& s) {
  // The text escapes come first; otherwise the ampersand of &quot; would be escaped again.
  QString out = escapeText(s);
  out.replace(u'"', QStringLiteral("&quot;"));
  return out;
}

void write(const TDOMNode& node, QString& out, bool foreign) {
  switch (node.nodeType()) {
    case TDOMNodeType::Text:
    case TDOMNodeType::CData: out += escapeText(node.text()); return;
    case TDOMNodeType::Element: break;
    // Other node kinds, such as comments, write nothing.
    default: return;
  }
  const QString name = node.nodeName();
  const bool inSvg = foreign || name.compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
  out += u'<' + name;
  for (const TDOMNode& a : node.attributes()) out += u' ' + a.nodeName() + QStringLiteral("=\"") + escapeAttribute(a.text()) + u'"';
  const TDOMNodeList children = node.childNodes();
  // An empty BR gives "<BR>" and an empty path inside svg "<path/>", while an empty DIV goes on
  // below and gives "<DIV></DIV>".
  if (children.empty() && (inSvg || isVoid(name.toUpper()))) {
    out += inSvg && !isVoid(name.toUpper()) ? QStringLiteral("/>") : QStringLiteral(">");
    return;
  }
  out += u'>';
  for (const TDOMNode& c : children) write(c, out, inSvg);
  out += QStringLiteral("</") + name + u'>';
}

}  // namespace

QString HtmlText(const TDOMNode& element) {
  QString out;
  write(element, out, false);
  return out;
}
