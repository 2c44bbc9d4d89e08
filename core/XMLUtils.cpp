#include "core/XMLUtils.h"

#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

#include <QVariant>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr QChar UnitSeparator(0x1F);

// Letters, digits, "_", "-" and ".", not starting with a digit, "-" or ".".
bool isPlainName(const QString& name) {
  if (name.isEmpty())
    return false;
  const QChar first = name.front();
  if (!(first.isLetter() || first == QLatin1Char('_')))
    return false;
  for (const QChar c : name)
    if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')))
      return false;
  return true;
}

// The raw text of the node the name selects; false when there is none or
// anything fails.
bool rawValue(const TDOMNode& element, const QString& name, QString& out) {
  if (element.isNull())
    return false;
  try {
    // A plain name is the element's attribute: no path to evaluate.
    TDOMNode n = isPlainName(name)
                     ? element.getAttributeNode(name)
                     : element.selectSingleNode(name.contains(QLatin1Char('@')) ? name : QLatin1Char('@') + name);
    if (n.isNull())
      return false;
    out = n.text();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

QString rawText(const TDOMNode& element, const QString& name) {
  QString s;
  return rawValue(element, name, s) ? s : QString();
}

}  // namespace

QString RemoveUnitSeparators(const QString& text) {
  if (!text.contains(UnitSeparator))
    return text;
  QString out = text;
  out.remove(UnitSeparator);
  return out;
}

QString XMLWireText(const TDOMNode& node) { return RemoveUnitSeparators(node.xml()); }

namespace {

// A text the parser drops: only the white space written as it is (a
// carriage return is written as a reference and read back).
bool isXMLBlank(const QString& text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); });
}

// What writing the tree as wire text and parsing it again changes: every
// U+001F goes, and a text of white space only is not read back.
void asSentAndRead(const TDOMNode& element) {
  std::vector<QString> marked;
  element.forEachAttribute([&marked](QUtf8StringView n, QUtf8StringView v) {
    if (std::memchr(v.data(), 0x1F, size_t(v.size())))
      marked.push_back(n.toString());
  });
  for (const QString& name : marked)
    element.setAttribute(name, RemoveUnitSeparators(element.getAttribute(name)));
  for (TDOMNode c = element.firstChild(); !c.isNull();) {
    const TDOMNode next = c.nextSibling();
    switch (c.nodeType()) {
      case TDOMNodeType::Element: asSentAndRead(c); break;
      case TDOMNodeType::Text:
        if (isXMLBlank(RemoveUnitSeparators(c.text()))) {
          element.removeChild(c);
          break;
        }
        [[fallthrough]];
      case TDOMNodeType::CData:
      case TDOMNodeType::Comment:
      case TDOMNodeType::ProcessingInstruction:
        if (c.text().contains(UnitSeparator))
          c.setText(RemoveUnitSeparators(c.text()));
        break;
      default: break;
    }
    c = next;
  }
}

int replyResult(TDOMDocument& doc, QString& errStr, const std::function<QString(const QString&)>& translate) {
  TDOMNode root = doc.documentElement();
  errStr = GetXMLAttrStr(root, QString::fromLatin1(XMLErrStrAttr));
  if (!errStr.isEmpty() && translate)
    errStr = translate(errStr);
  return GetXMLAttrInt(root, QString::fromLatin1(XMLErrNoAttr));
}

}  // namespace

int TakeXMLReply(TDOMDocument& doc, TDOMDocument& reply, QString& errStr,
                 const std::function<QString(const QString&)>& translate) {
  const TDOMNode root = reply.documentElement();
  if (root.isNull()) {
    errStr = QString::fromLatin1(SNoXMLReply);
    return xeNoReply;
  }
  // A reply of elements alone without the separator anywhere (the common
  // case) reads back as it stands: the changing walk is left out, and
  // finding that out takes one look at each node.
  if (root.hasNonElementNodesOrValueWith(UnitSeparator.unicode()))
    asSentAndRead(root);
  doc.adoptElement(reply, root, false);
  return replyResult(doc, errStr, translate);
}

bool TakeXMLRequest(TDOMDocument& to, TDOMDocument& from) {
  const TDOMNode root = from.documentElement();
  // A tree of elements alone that the parser would take as it is moves
  // over, once its values lose their U+001F; anything else (text, comments,
  // a name given twice, too deep, perhaps too large) is left to the text.
  TDOMNodeList separated;
  if (root.isNull() || !root.readsBackAsWritten(to.limits(), UnitSeparator.unicode(), separated))
    return to.loadXML(XMLWireText(root));
  for (const TDOMNode& e : separated) {
    std::vector<QString> marked;
    e.forEachAttributeText([&marked](const char* n, const char* v) {
      if (std::strchr(v, 0x1F))
        marked.push_back(QString::fromUtf8(n));
    });
    for (const QString& name : marked)
      e.setAttribute(name, RemoveUnitSeparators(e.getAttribute(name)));
  }
  to.adoptElement(from, root, false);
  return true;
}

int LoadXMLReply(TDOMDocument& doc, const QVariant& reply, QString& errStr,
                 const std::function<QString(const QString&)>& translate) {
  if (reply.typeId() != QMetaType::QString) {
    errStr = QString::fromLatin1(SNoXMLReply);
    return xeNoReply;
  }
  if (!doc.loadXML(reply.toString())) {
    errStr = FormatV(QString::fromLatin1(SReplyXMLParseError), doc.parseError().reason);
    return xeReplyParse;
  }
  return replyResult(doc, errStr, translate);
}

QString GetXMLAttrRawStr(const TDOMNode& element, const QString& name) { return rawText(element, name); }

QString GetXMLAttrStr(const TDOMNode& element, const QString& name) {
  return UnescapeXMLText(rawText(element, name));
}

int GetXMLAttrInt(const TDOMNode& element, const QString& name) {
  QString s = rawText(element, name);
  int v = 0;
  return !s.isEmpty() && TryStrToInt(s, v) ? v : 0;
}

int GetXMLAttrIntTail(const TDOMNode& element, const QString& name) {
  QString s = rawText(element, name);
  if (s.isEmpty())
    return 0;
  int v = 0;
  if (TryStrToInt(s, v))
    return v;
  // Nine digits always fit an Integer.
  return TryStrToInt(s.right(9), v) ? v : 0;
}

int64_t GetXMLAttrInt64(const TDOMNode& element, const QString& name) {
  QString s = rawText(element, name);
  int64_t v = 0;
  return !s.isEmpty() && TryStrToInt64(s, v) ? v : 0;
}

double GetXMLAttrFloat(const TDOMNode& element, const QString& name) {
  QString s = rawText(element, name);
  long double v = 0;
  return !s.isEmpty() && TryStrToFloat(s, v) ? double(v) : 0.0;
}

Currency GetXMLAttrCurr(const TDOMNode& element, const QString& name) {
  QString s = rawText(element, name);
  Currency v;
  return !s.isEmpty() && Currency::tryFromString(s, v) ? v : Currency();
}

bool GetXMLAttrBool(const TDOMNode& element, const QString& name) { return GetXMLAttrInt(element, name) != 0; }

bool HasXMLAttr(const TDOMNode& element, const QString& name) {
  QString s;
  return rawValue(element, name, s);
}

QString GetXMLNodeText(const TDOMNode& element, const QString& xpath) {
  if (element.isNull())
    return {};
  try {
    return element.selectSingleNode(xpath).text();
  } catch (const std::exception&) {
    return {};
  }
}

QString EscapeXMLText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
      case '&': out += QLatin1String("&amp;"); break;
      case '<': out += QLatin1String("&lt;"); break;
      case '>': out += QLatin1String("&gt;"); break;
      case '\'': out += QLatin1String("&apos;"); break;
      case '"': out += QLatin1String("&quot;"); break;
      default: out += c;
    }
  }
  return out;
}

QString UnescapeXMLText(const QString& text) {
  if (!text.contains(QLatin1Char('&')))
    return text;
  QString out = text;
  out.replace(QLatin1String("&lt;"), QLatin1String("<"));
  out.replace(QLatin1String("&gt;"), QLatin1String(">"));
  out.replace(QLatin1String("&apos;"), QLatin1String("'"));
  out.replace(QLatin1String("&quot;"), QLatin1String("\""));
  out.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return out;
}

QString FormatXMLResult(int errNo, const QString& errStr) {
  // Line breaks and tabs as character references: a parser reads them
  // literally in an attribute as spaces.
  QString text = EscapeXMLText(errStr);
  text.replace(QLatin1Char('\r'), QLatin1String("&#13;"))
      .replace(QLatin1Char('\n'), QLatin1String("&#10;"))
      .replace(QLatin1Char('\t'), QLatin1String("&#9;"));
  return FormatV(QStringLiteral("<_RSLT ErrNo=\"%d\" ErrStr=\"%s\"/>"), errNo, text);
}

QString WideCopy(const QString& text, int start, int count) {
  if (start < 1)
    start = 1;
  if (count <= 0 || start > text.size())
    return {};
  return text.mid(start - 1, qMin<qsizetype>(count, text.size() - start + 1));
}

int WidePosEx(const QString& sought, const QString& text, int start) {
  if (sought.isEmpty() || start < 1 || sought.size() > text.size() - start + 1)
    return 0;
  return int(text.indexOf(sought, start - 1)) + 1;
}

QString WideReplaceAll(const QString& text, const QString& sought, const QString& replacement) {
  // Built from the original text, so an inserted replacement is never scanned.
  QString out;
  int from = 1;
  for (int pos; (pos = WidePosEx(sought, text, from)) > 0; from = pos + int(sought.size())) {
    out += QStringView(text).mid(from - 1, pos - from);
    out += replacement;
  }
  out += QStringView(text).mid(from - 1);
  return out;
}
