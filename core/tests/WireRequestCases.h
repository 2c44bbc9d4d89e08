// Requests as a client builds them, for the tests that compare what a
// server reads from a request handed over as a tree with what it reads from
// the request's wire text; and a dump of a tree that tells any two apart.
#pragma once

#include "core/XMLUtils.h"
#include "platform/xml/DOMDocument.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>
#include <functional>
#include <vector>

namespace wirerequests {

// One request: build changes the document it is given in place, and fails stays false for entries
// that do not set it.
struct Case {
  const char* name;
  std::function<void(TDOMDocument&)> build;  // on a document holding <_RQST/>
  bool fails = false;                        // the server cannot read it
};

// U+001F, a control character that XML 1.0 does not allow in a document, so the cases put it at
// the start, middle and end of values.
inline QString sep() { return QString(QChar(0x1F)); }

// Every node with its kind, name, raw value bytes and attributes in order.
inline void dump(const TDOMNode& n, QByteArray& out) {
  out += QByteArray::number(int(n.nodeType())) + ' ' + n.nodeName().toUtf8();
  if (n.nodeType() == TDOMNodeType::Element)
    n.forEachAttribute([&out](QUtf8StringView a, QUtf8StringView v) {
      // Copies the bytes by pointer and length. Going through QString would replace malformed
      // UTF-8 and could make two different values look alike.
      out += " [" + QByteArray(a.data(), a.size()) + "=" + QByteArray(v.data(), v.size()) + "]";
    });
  else if (n.nodeType() != TDOMNodeType::Document)
    out += " {" + n.text().toUtf8() + "}";
  out += '\n';
  // Goes depth first, so a node's line comes before those of its children, and siblings keep their
  // order.
  for (TDOMNode c = n.firstChild(); !c.isNull(); c = c.nextSibling())
    dump(c, out);
}

// Starts at the document node and not at the root element, so that comments and instructions
// outside the root are written too.
inline QByteArray dump(const TDOMDocument& d) {
  QByteArray out;
  dump(d.node(), out);
  return out;
}

// The new element is created by d, so parent should belong to that document. The appended node is
// returned so that calls can be chained.
inline TDOMNode child(TDOMDocument& d, const TDOMNode& parent, const QString& name) {
  return parent.appendChild(d.createElement(name));
}

inline std::vector<Case> cases() {
  // U+0001 to U+001F and U+007F, 32 characters with tab, line feed, carriage return and the
  // separator among them; zero is left out.
  QString controls;
  for (char16_t c = 1; c < 0x20; ++c)
    controls += QChar(c);
  controls += QChar(0x7F);
  // Builders that need controls copy it, because the cases outlive this function.
  return {
      {"values",
       [=](TDOMDocument& d) {
         const TDOMNode r = d.documentElement();
         r.setAttribute("Desc", EscapeXMLText(QString::fromUtf8("شرح & <سند> \"1\" 'q'") + sep() + "end"));
         r.setAttribute("A", "a" + sep() + "b" + sep());
         r.setAttribute("B", sep());
         r.setAttribute("Empty", "");
         r.setAttribute("Controls", controls);
         r.setAttribute("Refs", "&amp; &#49; &lt;");
         const TDOMNode line = child(d, r, QString::fromUtf8("سطر"));
         // The names z, a, m are deliberately out of alphabetical order, so a reader that sorts
         // attributes gives a different dump.
         line.setAttribute("z", 1);
         line.setAttribute("a", QString::fromUtf8("مبلغ > ۱۰۰"));
         line.setAttribute("m", "x" + sep());
         child(d, line, "_Det").setAttribute("Code", "0" + sep() + "1");
       }},
      {"many lines, many attributes",
       [=](TDOMDocument& d) {
         const TDOMNode lines = child(d, d.documentElement(), "_Arts");
         for (int i = 0; i < 40; ++i) {
           const TDOMNode l = child(d, lines, "_Art");
           // Names run from F11 down to F0, and one value per line differs: for i = 9, 9 % 7 is 2,
           // so F9 holds "9" and the separator.
           for (int k = 0; k < 12; ++k)
             l.setAttribute(QStringLiteral("F%1").arg(11 - k), i % 7 == k ? QString::number(i) + sep() : "v");
         }
       }},
      {"text, comments and instructions",
       [=](TDOMDocument& d) {
         const TDOMNode r = d.documentElement();
         const TDOMNode t = child(d, r, "_T");
         // Three text nodes side by side, a division that XML text itself has no way to mark.
         t.appendChild(d.createTextNode("a" + sep()));
         t.appendChild(d.createTextNode(" \n"));
         t.appendChild(d.createTextNode("b < & c\r"));
         child(d, r, "_Blank").appendChild(d.createTextNode(" \t" + sep() + "\n"));
         TDOMDocument more;
         more.loadXML("<_RQST><!-- a note " + sep() + "--><?pi some" + sep() + " data?><![CDATA[x]]>y</_RQST>");
         for (TDOMNode c = more.documentElement().firstChild(); !c.isNull(); c = c.nextSibling())
           r.appendChild(c);  // copied from the other document
       }},
      {"bytes that are no UTF-8",
       [](TDOMDocument& d) {
         QTemporaryFile f;
         f.open();
         // Three kinds of malformed UTF-8: a lead byte followed by a plain letter, a three-byte
         // sequence cut after two, and a byte that UTF-8 never uses.
         f.write("<_RQST a=\"x\xC3y\" b=\"\xE2\x82\"><_N c=\"\xFF\"/></_RQST>");
         // Closing writes out the buffered bytes before load reads the file by name; the file
         // itself lasts until f goes out of scope.
         f.close();
         d.load(f.fileName());
       }},
      {"a declaration and a note outside the root",
       [](TDOMDocument& d) {
         d.loadXML("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!--note--><_RQST a=\"1\"/><?after x?>");
       }},
      {"a name given twice",
       [](TDOMDocument& d) {
         const TDOMNode r = d.documentElement();
         const TDOMNode line = child(d, r, "_Art");
         line.setAttribute("AccNo", 1);
         const TDOMNode model = child(d, r, "m");
         model.setAttribute("AccNo", 2);
         // The line now carries AccNo twice, which well-formed XML forbids.
         line.appendAttributes(model);
       },
       true},
      {"nested deeper than the parser takes",
       [](TDOMDocument& d) {
         TDOMNode e = d.documentElement();
         // Adds MaxDepth levels below the root, one more in total than the limit: a limit of 3
         // gives 4 nested elements.
         for (int i = 0; i < d.limits().MaxDepth; ++i)
           e = child(d, e, "_N");
       },
       true},
  };
}

}  // namespace wirerequests
