/*
 * Drives an XML document class and its node handles from outside: text or files go in, the tree is
 * read through XPath, handles or a visitor, or changed, and is then written back with xml() or
 * save(). Many checks compare the written text exactly, so attribute order, escaping and line ends
 * are part of what is fixed here. Input that cannot be loaded gives false and a filled
 * parseError(), while edits on an unsuitable node raise EDOMError. Handles belong to the present
 * content of a document: a new load, an adoption or a move between documents retires them, and
 * they then read as null.
 */
#include "platform/xml/DOMDocument.h"

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Currency.h"
#include "platform/testkit/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// The shapes matter to the XPath cases: one _Art and one _Acc are nested in their own kind, so a
// search at any depth differs from a step to children. The first c lacks the attribute a, so "the
// first c" and "the first c that has a" are different nodes.
const char* kExchange =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r"
    "<_VQXML AppId=\"7\">\r"
    "<_Arts>"
    "<_Art Key=\"1\" OSW=\"0\"><_Trans Key=\"11\"/><_Trans Key=\"12\"/></_Art>"
    "<_Art Key=\"2\" OSW=\"2\"><_Art Key=\"3\" OSW=\"2\"/></_Art>"
    "</_Arts>"
    "<_AccTree><_Acc Num=\"1\"><_Acc Num=\"11\"/></_Acc><_Acc Num=\"2\"/></_AccTree>"
    "<c/><c a=\"second\"/><c a=\"third\"/>"
    "</_VQXML>";

// Gives one entry per node in the order of the list, so a single comparison checks both which
// nodes were selected and in what order.
QStringList attrValues(const TDOMNodeList& nodes, const QString& name) {
  QStringList out;
  for (const TDOMNode& n : nodes)
    out << n.getAttribute(name);
  return out;
}

// The bytes go out without text conversion, so byte-order marks, code page bytes and lone carriage
// returns reach the file unchanged. A file of the same name is replaced. It is closed when f goes
// out of scope, so a caller can load the returned path at once.
QString writeFile(const QString& name, const QByteArray& bytes) {
  QString path = QDir(testkit::tempDir()).filePath(name);
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

}  // namespace

TEST(DOMDocument, XPathReadsRelativeToANode) {
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML(QString::fromUtf8(kExchange))) << doc.parseError().reason.toStdString();
  TDOMNode root = doc.documentElement();
  ASSERT_FALSE(root.isNull());
  EXPECT_EQ(root.nodeName(), "_VQXML");

  EXPECT_EQ(root.selectSingleNode("@AppId").text(), "7");
  // An attribute is a node of its own here and can be held by a handle, which is why selecting it
  // gives text() and a node type.
  EXPECT_EQ(root.selectSingleNode("@AppId").nodeType(), TDOMNodeType::Attribute);
  EXPECT_TRUE(root.selectSingleNode("@Missing").isNull());
  // The first child that has the attribute, as XPath selects it.
  EXPECT_EQ(root.selectSingleNode("c/@a").text(), "second");
  EXPECT_EQ(root.selectSingleNode("c").xml(), "<c/>");
  // The union binds more loosely than the slash, so it joins the element c with a="third" and the
  // attribute a of the c before it. The attribute comes first in document order and wins, although
  // its branch is written last. The element would have given an empty text.
  EXPECT_EQ(root.selectSingleNode("c[@a='third']|c[@a='second']/@a").text(), "second");
  // A path that begins with // starts at the document, not at the node it is asked of.
  EXPECT_EQ(root.selectSingleNode("//_Acc[@Num='11']").parentNode().getAttribute("Num"), "1");
  EXPECT_EQ(attrValues(root.selectNodes("_Arts/_Art"), "Key"), QStringList({"1", "2"}));
  EXPECT_EQ(attrValues(root.selectNodes("_Arts/_Art/_Trans"), "Key"), QStringList({"11", "12"}));
  // Three, since the nested account 11 counts along with 1 and 2; the path of child steps further
  // down finds only the two outer ones.
  EXPECT_EQ(root.selectNodes("//_Acc").size(), 3u);
  EXPECT_EQ(attrValues(root.selectNodes("_Arts/_Art[@OSW=\"2\"]|_Arts/_Art/_Art[@OSW=\"2\"]"), "Key"),
            QStringList({"2", "3"}));  // a union comes in document order
  EXPECT_EQ(doc.selectNodes("/_VQXML/_AccTree/_Acc").size(), 2u);

  TDOMNode art = root.selectSingleNode("_Arts/_Art");
  EXPECT_EQ(art.selectSingleNode("_Trans/@Key").text(), "11");
  EXPECT_EQ(art.parentNode().nodeName(), "_Arts");
  EXPECT_EQ(art.nextSibling().getAttribute("Key"), "2");
  EXPECT_EQ(art.childNodes().size(), 2u);
  EXPECT_EQ(art.attributes().size(), 2u);
  // A handle leads back to the very TDOMDocument object it came from, compared here by address.
  EXPECT_EQ(art.ownerDocument(), &doc);

  // An element's name is matched exactly; no other kind of node matches.
  EXPECT_TRUE(art.isElement("_Art"));
  EXPECT_FALSE(art.isElement("_Ar"));
  EXPECT_FALSE(art.isElement("_Arts"));
  EXPECT_FALSE(art.isElement("_art"));
  EXPECT_FALSE(art.isElement(""));
  EXPECT_TRUE(root.isElement(QByteArray("_VQXML")));
  // The name fits, but the node is an attribute. The document node and a null handle fail in the
  // same way, whatever name is asked for.
  EXPECT_FALSE(root.getAttributeNode("AppId").isElement("AppId"));
  EXPECT_FALSE(doc.node().isElement("#document"));
  EXPECT_FALSE(TDOMNode().isElement(""));

  // Two kinds of bad expression raise: one that cannot be parsed, and one that is valid XPath but
  // yields a number instead of nodes. A null handle, in contrast, quietly selects nothing.
  EXPECT_THROW(root.selectNodes("_Arts/["), EDOMError);
  EXPECT_THROW(root.selectSingleNode("count(_Arts)"), EDOMError);
  EXPECT_TRUE(TDOMNode().selectSingleNode("@a").isNull());
  EXPECT_TRUE(TDOMNode().selectNodes("//x").empty());
}

// Most rows are text that is not well-formed. The two DOCTYPE rows are legal XML that the loader
// refuses all the same, whether the declaration defines an entity inline or names an external
// file.
TEST(DOMDocument, MalformedOrRefusedInputGivesItsReason) {
  struct Case {
    const char* text;
    const char* reason;  // part of the reason
  } cases[] = {
      {"<a>", "mismatch"},
      {"<a><b></a>", "mismatch"},
      {"<a b='1' c/>", "attribute"},
      {"", "must have a top level element"},
      {"<!-- only a comment -->", "must have a top level element"},
      {"<a/><b/>", "Only one top level element"},
      {"just text", "Invalid at the top level"},
      {"<a/>trailing", "Invalid at the top level"},
      {"<a x='1' x='2'/>", "Duplicate attribute"},
      {"<!DOCTYPE a [<!ENTITY x 'y'>]><a>&x;</a>", "DTD is prohibited"},
      {"<!DOCTYPE a SYSTEM 'file:///etc/passwd'><a/>", "DTD is prohibited"},
      {"<a v='x&#0;y'/>", "U+0000"},  // the value would be cut short
      {"<a v='x&#x000;y'/>", "U+0000"},
  };
  // Each row gets its own document, so no result depends on the row before it.
  for (const Case& c : cases) {
    TDOMDocument doc;
    // Loading something good first gives the failed load old content to leave behind; on an empty
    // document the checks at the end of the loop would prove nothing.
    ASSERT_TRUE(doc.loadXML("<old/>"));
    EXPECT_FALSE(doc.loadXML(QString::fromUtf8(c.text))) << c.text;
    // Only a code other than zero is asked for. The reason is matched by a part of it, so its
    // wording around that part may change.
    EXPECT_NE(doc.parseError().errorCode, 0) << c.text;
    EXPECT_TRUE(doc.parseError().reason.contains(QLatin1String(c.reason))) << c.text << " -> "
                                                                           << doc.parseError().reason.toStdString();
    // A failed load leaves an empty document, not the old one.
    EXPECT_TRUE(doc.documentElement().isNull()) << c.text;
    EXPECT_EQ(doc.xml(), "") << c.text;
  }
}

TEST(DOMDocument, ParseErrorPosition) {
  TDOMDocument doc;
  EXPECT_FALSE(doc.loadXML(QString::fromUtf8("<a>\n  <ب></c>\n</a>")));
  EXPECT_EQ(doc.parseError().line, 2);
  EXPECT_GT(doc.parseError().linepos, 1);
  // A successful load has to wipe the code and the reason of the failure before it, or a caller
  // that looks at parseError() later would see a stale one.
  EXPECT_TRUE(doc.loadXML("<a/>"));
  EXPECT_EQ(doc.parseError().errorCode, 0);
  EXPECT_TRUE(doc.parseError().reason.isEmpty());
}

// U+0000 can arrive as a raw character or as a character reference, in either order. The position
// reported must be that of whichever comes first in the text, so the rows mix both forms.
TEST(DOMDocument, TheFirstU0000IsTheOneNamed) {
  struct Case {
    QString Text;
    // Offset counted from 0 in the text. In the first row the six characters before the reference
    // put its ampersand at 6; in the third, &amp; takes five more, which gives 11.
    int64_t At;  // -1: the text loads
  };
  // Built from a QChar because a C string literal would end at the zero and give an empty string.
  const QString nul(QChar(0));
  // The rows that load hold near misses: &#10; is a line feed, &#x30; and &#48; are the digit 0,
  // and references without digits or a lone ampersand are let through as text.
  const Case cases[] = {
      {"<a v='&#0;'>" + nul + "</a>", 6},
      {"<a>" + nul + "<b v='&#0;'/></a>", 3},
      {"<a v='&amp;&#x0;'/>" + nul, 11},
      {"<a v='&#00000;&amp;'/>", 6},
      {"<a v='&#10;&#x30;&#;&#x;&'/>", -1},  // none of them is U+0000
      {"<a v='&amp;&#48;'/>", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    TDOMDocument doc;
    // The sign of At carries the expected result, so one table serves the texts that load and
    // those that do not.
    EXPECT_EQ(doc.loadXML(c.Text), c.At < 0);
    if (c.At >= 0) {
      EXPECT_TRUE(doc.parseError().reason.contains("U+0000"));
      EXPECT_EQ(doc.parseError().filepos, c.At);
    }
  }
}

TEST(DOMDocument, SizeAndDepthLimits) {
  TDOMDocument doc;
  EXPECT_EQ(doc.limits().MaxSize, 64 * 1024 * 1024);
  // The first number is the size in bytes and the second the depth. The root counts as depth 1, so
  // a, b and c fit into 3 and d, at depth 4, does not.
  doc.setLimits({100, 3});
  EXPECT_TRUE(doc.loadXML("<a><b><c/></b></a>"));
  EXPECT_FALSE(doc.loadXML("<a><b><c><d/></c></b></a>"));
  EXPECT_TRUE(doc.parseError().reason.contains("nested deeper than the allowed 3")) << doc.parseError().reason.toStdString();
  // Six bytes before the value, 100 in it and three after it make 109, over the limit of 100.
  EXPECT_FALSE(doc.loadXML("<a x=\"" + QString(100, 'x') + "\"/>"));
  EXPECT_TRUE(doc.parseError().reason.contains("larger than the allowed 100 bytes"));
  // Persian text is measured in bytes of UTF-8, not in characters.
  EXPECT_FALSE(doc.loadXML("<a x=\"" + QString(50, QChar(0x0628)) + "\"/>"));

  // A deep document within the size limit is refused by depth, not by a crash.
  TDOMDocument deep;
  // The text has 700000 bytes, far below the default of 64 MiB, so only the depth check can be
  // what refuses it.
  QString text = QString("<a>").repeated(100000) + QString("</a>").repeated(100000);
  EXPECT_FALSE(deep.loadXML(text));
  EXPECT_TRUE(deep.parseError().reason.contains("nested deeper")) << deep.parseError().reason.toStdString();

  TDOMDocument fromFile;
  fromFile.setLimits({50, 10});
  // The file has 67 bytes against a limit of 50, which shows that load() applies the limits as
  // loadXML() does.
  QString path = writeFile("big.xml", "<a>" + QByteArray(60, 'x') + "</a>");
  EXPECT_FALSE(fromFile.load(path));
  EXPECT_TRUE(fromFile.parseError().reason.contains("larger than the allowed 50 bytes"));
}

TEST(DOMDocument, EscapingRoundTrip) {
  // One string with every character that escaping treats differently, plus U+001F, Persian
  // letters, a ready-made &amp; and a trailing space, so that double escaping, missed escaping or
  // trimming would show.
  const QString tricky = QString::fromUtf8("a&b<c>d\"e'f\tg\nh\ri\x1Fj سلام &amp; ");
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML("<_RQST/>"));
  TDOMNode root = doc.documentElement();
  root.setAttribute("Desc", tricky);
  EXPECT_EQ(root.getAttribute("Desc"), tricky);  // the tree holds the plain value
  // In an attribute the tab, line feed and carriage return are written as references, since a
  // reader turns literal ones into spaces. The apostrophe stands as it is because values are
  // enclosed in double quotes, and U+001F is written raw.
  EXPECT_EQ(root.xml(), QString::fromUtf8("<_RQST Desc=\"a&amp;b&lt;c&gt;d&quot;e'f&#9;g&#10;h&#13;i\x1Fj "
                                          "سلام &amp;amp; \"/>"));
  TDOMNode child = doc.createElement("T");
  root.appendChild(child);
  child.setText(tricky);
  // Text content needs less: quotes, tab and line feed stay literal. The carriage return is still
  // a reference, as a reader would turn a literal one into a line feed.
  EXPECT_EQ(child.xml(), QString::fromUtf8("<T>a&amp;b&lt;c&gt;d\"e'f\tg\nh&#13;i\x1Fj سلام &amp;amp; </T>"));

  TDOMDocument back;
  ASSERT_TRUE(back.loadXML(doc.xml())) << back.parseError().reason.toStdString();
  EXPECT_EQ(back.documentElement().getAttribute("Desc"), tricky);
  EXPECT_EQ(back.documentElement().selectSingleNode("T").text(), tricky);
  // Writing what was read back must give the same text again, so repeated load and save cycles do
  // not change a document.
  EXPECT_EQ(back.xml(), doc.xml());

  // Line breaks typed into an attribute of a text are white space, as XML says.
  ASSERT_TRUE(back.loadXML("<a v=\"1\n2\t3\"/>"));
  EXPECT_EQ(back.documentElement().getAttribute("v"), "1 2 3");
  // Unknown entity references stay text, and are written back as text.
  ASSERT_TRUE(back.loadXML("<a v=\"&nbsp;&#65;&#x42;\"/>"));
  // &#65; and &#x42; become A and B, while &nbsp; keeps its six characters. Its ampersand is then
  // escaped like any other when written.
  EXPECT_EQ(back.documentElement().getAttribute("v"), "&nbsp;AB");
  EXPECT_EQ(back.documentElement().xml(), "<a v=\"&amp;nbsp;AB\"/>");
  EXPECT_FALSE(back.loadXML(QStringLiteral("<a>") + QChar(0) + "</a>"));
  // CDATA and comments are kept as they are.
  ASSERT_TRUE(back.loadXML("<a><!-- c&c --><![CDATA[<x>]]></a>"));
  EXPECT_EQ(back.documentElement().text(), "<x>");
  EXPECT_EQ(back.documentElement().xml(), "<a><!-- c&c --><![CDATA[<x>]]></a>");
  // The same character that a load refuses is refused when set by hand, so a tree cannot come to
  // hold a value it could not write.
  EXPECT_THROW(root.setAttribute("x", QString(QChar(0))), EDOMError);
}

TEST(DOMDocument, DocumentTextForm) {
  TDOMDocument doc;
  // The lone carriage returns between elements are white space only and do not become text nodes,
  // which is why the written form has none of them.
  ASSERT_TRUE(doc.loadXML("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML>\r<_Depts/>\r<_Units/>\r</_VQXML>"));
  // The document form ends the declaration and the root with CR LF each, whatever line breaks were
  // read. The xml() of an element has neither the declaration nor the final line break.
  EXPECT_EQ(doc.xml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<_VQXML><_Depts/><_Units/></_VQXML>\r\n");
  EXPECT_EQ(doc.documentElement().xml(), "<_VQXML><_Depts/><_Units/></_VQXML>");
  EXPECT_EQ(doc.node().nodeType(), TDOMNodeType::Document);
  // The declaration counts as a child of the document node beside the root element.
  EXPECT_EQ(doc.node().childNodes().size(), 2u);
  ASSERT_TRUE(doc.loadXML("<a>x<b>y</b>z</a>"));
  // text() joins the text of all levels in document order: x, then y from inside b, then z.
  EXPECT_EQ(doc.documentElement().text(), "xyz");
  // setText replaces all children, so b goes too. No declaration was read, so none is written.
  doc.documentElement().setText("new");
  EXPECT_EQ(doc.xml(), "<a>new</a>\r\n");
}

// Fixes the text form of each value type, as readers of the files depend on it. True is written as
// -1 rather than 1, and numbers come out without trailing zeros or any locale's separators.
TEST(DOMDocument, TypedAttributeValues) {
  TDOMDocument doc;
  // appendChild returns the handle of the inserted node, so creating and placing can be one
  // expression. An empty document takes its root this way.
  TDOMNode e = doc.appendChild(doc.createElement("_R"));
  e.setAttribute("T", true);
  e.setAttribute("F", false);
  e.setAttribute("I", -42);
  e.setAttribute("L", qint64(1) << 40);
  e.setAttribute("D", 45371.25);
  e.setAttribute("Big", 1e20);
  // The raw number counts ten-thousandths: 123450 is 12.345 and -5 is -0.0005.
  e.setAttribute("C", Currency::fromRaw(123450));
  e.setAttribute("CN", Currency::fromRaw(-5));
  // A plain char literal must reach a text overload. The language prefers turning a pointer into
  // bool over building a QString, and that would write -1 here.
  e.setAttribute("S", "متن");
  // A QVariant is written by the type it holds, with the same result as the direct call. An empty
  // one gives an empty attribute, not a missing one.
  e.setAttribute("VB", QVariant(true));
  e.setAttribute("VC", QVariant::fromValue(Currency(7)));
  e.setAttribute("VD", QVariant(0.1));
  e.setAttribute("VN", QVariant());
  EXPECT_EQ(e.xml(), QString::fromUtf8("<_R T=\"-1\" F=\"0\" I=\"-42\" L=\"1099511627776\" D=\"45371.25\" "
                                       "Big=\"1E+20\" C=\"12.345\" CN=\"-0.0005\" S=\"متن\" VB=\"-1\" "
                                       "VC=\"7\" VD=\"0.1\" VN=\"\"/>"));
  e.setAttribute("I", 5);  // replaces in place
  EXPECT_EQ(e.getAttribute("I"), "5");
  e.removeAttribute("I");
  // Removing a name that is not there is no error, so callers need not look first.
  e.removeAttribute("NotThere");
  EXPECT_TRUE(e.getAttributeNode("I").isNull());
  // Names are checked when they are given, not when the tree is written: no spaces, no markup, not
  // empty and no digit at the start. Letters outside ASCII are allowed.
  EXPECT_THROW(e.setAttribute("bad name", "x"), EDOMError);
  EXPECT_THROW(e.setAttribute("", "x"), EDOMError);
  EXPECT_THROW(doc.createElement("1a"), EDOMError);
  EXPECT_THROW(doc.createElement("a<b"), EDOMError);
  EXPECT_NO_THROW(doc.createElement(QString::fromUtf8("سند")));
}

TEST(DOMDocument, BuildingAndMovingNodes) {
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML("<r><x/><y/></r>"));
  TDOMNode r = doc.documentElement();
  TDOMNode x = r.selectSingleNode("x");
  TDOMNode y = r.selectSingleNode("y");

  // A created element belongs to its document at once but has no place in the tree until it is
  // inserted. It can be filled and queried in between.
  TDOMNode a = doc.createElement("a");
  a.setAttribute("k", 1);
  // Created but not yet inserted: in no selection and not written.
  EXPECT_TRUE(a.parentNode().isNull());
  EXPECT_TRUE(doc.selectNodes("//a").empty());
  EXPECT_TRUE(doc.selectNodes("/*").size() == 1u);
  EXPECT_EQ(doc.xml(), "<r><x/><y/></r>\r\n");
  EXPECT_EQ(a.selectSingleNode("@k").text(), "1");

  EXPECT_EQ(r.insertBefore(a, y), a);
  EXPECT_EQ(r.xml(), "<r><x/><a k=\"1\"/><y/></r>");
  r.appendChild(x);  // moves
  EXPECT_EQ(r.xml(), "<r><a k=\"1\"/><y/><x/></r>");
  y.appendChild(a);
  EXPECT_EQ(r.xml(), "<r><y><a k=\"1\"/></y><x/></r>");
  // A null reference node means "at the end". x is last already, so neither this call nor placing
  // x before itself changes the order.
  EXPECT_EQ(r.insertBefore(x, TDOMNode()), x);
  EXPECT_EQ(r.insertBefore(x, x), x);

  // Removal only detaches: the returned handle equals the old one, and the node can be inserted
  // again elsewhere.
  TDOMNode removed = y.removeChild(a);
  EXPECT_EQ(removed, a);
  EXPECT_EQ(r.xml(), "<r><y/><x/></r>");
  EXPECT_TRUE(doc.selectNodes("//a").empty());
  EXPECT_EQ(removed.getAttribute("k"), "1");  // still usable
  x.appendChild(removed);
  EXPECT_EQ(r.xml(), "<r><y/><x><a k=\"1\"/></x></r>");
  // Nodes taken out by setText stay usable too.
  x.setText("t");
  EXPECT_EQ(r.xml(), "<r><y/><x>t</x></r>");
  EXPECT_EQ(a.getAttribute("k"), "1");

  // r contains y, so this would close a loop in the tree.
  EXPECT_THROW(y.appendChild(r), EDOMError);                  // under itself
  // A document holds one root element, so a second one is refused while r is in place.
  EXPECT_THROW(doc.appendChild(doc.createElement("second")), EDOMError);
  EXPECT_THROW(y.removeChild(x), EDOMError);                  // not its child
  // setText took a out of x, and it never was a child of r at this point, so it cannot mark a
  // position there.
  EXPECT_THROW(r.insertBefore(doc.createElement("z"), a), EDOMError);  // a is not r's child
  EXPECT_THROW(r.appendChild(TDOMNode()), EDOMError);
  // A missing attribute gives a null handle, so this is refused for the same reason as the call
  // before it.
  EXPECT_THROW(r.appendChild(r.getAttributeNode("none")), EDOMError);
  EXPECT_THROW(r.appendChild(doc.node()), EDOMError);

  // A node of another document is copied, the original stays.
  TDOMDocument req;
  ASSERT_TRUE(req.loadXML("<_RQST/>"));
  // Keep working with the returned handle: it names the copy in req, while r goes on naming the
  // original in doc.
  TDOMNode copy = req.documentElement().appendChild(r);
  EXPECT_EQ(copy.ownerDocument(), &req);
  EXPECT_EQ(req.documentElement().xml(), "<_RQST><r><y/><x>t</x></r></_RQST>");
  EXPECT_EQ(doc.documentElement(), r);

  // An empty document takes one root.
  TDOMDocument fresh;
  EXPECT_TRUE(fresh.documentElement().isNull());
  fresh.appendChild(fresh.createElement("_RSLT")).setAttribute("ErrNo", 0);
  EXPECT_EQ(fresh.xml(), "<_RSLT ErrNo=\"0\"/>\r\n");
}

// A handle may outlive the content it came from. After the next load, reads through it give empty
// results and edits raise, so it never touches the new tree by mistake.
TEST(DOMDocument, HandlesOfReplacedContentReadAsNull) {
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML("<_RQST ReqNo=\"5\"/>"));
  TDOMNode old = doc.documentElement();
  // Taken separately because attribute handles have to be retired along with those of elements.
  TDOMNode oldAttr = old.getAttributeNode("ReqNo");
  ASSERT_TRUE(doc.loadXML("<_RSLT ErrNo=\"0\"/>"));
  EXPECT_TRUE(old.isNull());
  EXPECT_TRUE(oldAttr.isNull());
  EXPECT_EQ(old.getAttribute("ReqNo"), "");
  EXPECT_EQ(old.xml(), "");
  EXPECT_THROW(old.setAttribute("a", 1), EDOMError);
  EXPECT_THROW(old.appendChild(doc.createElement("x")), EDOMError);
  EXPECT_EQ(doc.documentElement().getAttribute("ErrNo"), "0");
  // A retired handle compares equal to a null one, so code that compares against TDOMNode() treats
  // both alike.
  EXPECT_TRUE(TDOMNode() == old);
}

TEST(DOMDocument, FilesLoadAndSave) {
  const QString persian = QString::fromUtf8("دفتر روزنامه & <حساب>");
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML("<?xml version=\"1.0\" encoding=\"UTF-8\"?><_VQXML/>"));
  doc.documentElement().setAttribute("Desc", persian);
  QString path = QDir(testkit::tempDir()).filePath("out.xml");
  doc.save(path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<_VQXML Desc=\""));
  // Only the markup characters are escaped; the Persian letters are stored as UTF-8, not as
  // numeric references.
  EXPECT_TRUE(bytes.contains(QString::fromUtf8("&amp; &lt;حساب&gt;").toUtf8()));

  TDOMDocument back;
  ASSERT_TRUE(back.load(path)) << back.parseError().reason.toStdString();
  EXPECT_EQ(back.documentElement().getAttribute("Desc"), persian);

  // UTF-8 with a byte-order mark and UTF-16 with one.
  QString bomPath = writeFile("bom.xml", "\xEF\xBB\xBF<a v=\"" + persian.toUtf8().replace("&", "&amp;").replace("<", "&lt;") + "\"/>");
  ASSERT_TRUE(back.load(bomPath)) << back.parseError().reason.toStdString();
  EXPECT_EQ(back.documentElement().getAttribute("v"), persian);
  QString u16 = QString::fromUtf8("<a v=\"سلام\"/>");
  // FF FE announces little-endian UTF-16, which is how utf16() lies in memory on a little-endian
  // machine. The size is doubled because each unit takes two bytes.
  QByteArray le("\xFF\xFE", 2);
  le.append(reinterpret_cast<const char*>(u16.utf16()), u16.size() * 2);
  ASSERT_TRUE(back.load(writeFile("u16.xml", le))) << back.parseError().reason.toStdString();
  EXPECT_EQ(back.documentElement().getAttribute("v"), QString::fromUtf8("سلام"));

  // An older exchange file in the Windows Arabic code page.
  VIVUR_REQUIRE(CodePageSupported(1256), "iconv code page 1256");
  // The declaration is the only hint at the encoding here, as the bytes have no mark. The last
  // letter is the Arabic yeh, U+064A, because code page 1256 has no Persian yeh.
  QByteArray ansi = "<?xml version=\"1.0\" encoding=\"windows-1256\"?><_VQXML Desc=\"" +
                    UnicodeToAnsi(QString::fromUtf8("سند حسابداري"), 1256) + "\"/>";
  QString ansiPath = writeFile("ansi.xml", ansi);
  ASSERT_TRUE(back.load(ansiPath)) << back.parseError().reason.toStdString();
  EXPECT_EQ(back.documentElement().getAttribute("Desc"), QString::fromUtf8("سند حسابداري"));
  // Saved again it is UTF-8 and says so.
  back.save(ansiPath);
  TDOMDocument again;
  ASSERT_TRUE(again.load(ansiPath));
  EXPECT_EQ(again.documentElement().getAttribute("Desc"), QString::fromUtf8("سند حسابداري"));
  EXPECT_TRUE(again.xml().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

  // An encoding the loader does not know and a file that is not there both give false, with the
  // name in the reason. A failed save raises instead, as it has no result to return.
  EXPECT_FALSE(back.load(writeFile("ebcdic.xml", "<?xml version=\"1.0\" encoding=\"ebcdic-x\"?><a/>")));
  EXPECT_TRUE(back.parseError().reason.contains("ebcdic-x"));
  EXPECT_FALSE(back.load(QDir(testkit::tempDir()).filePath("missing.xml")));
  EXPECT_TRUE(back.parseError().reason.contains("missing.xml"));
  EXPECT_THROW(doc.save(QDir(testkit::tempDir()).filePath("no/such/dir/x.xml")), EDOMError);
}

TEST(DOMDocument, CopiesOutliveTheirSource) {
  TDOMDocument target;
  ASSERT_TRUE(target.loadXML("<_RQST/>"));
  {
    TDOMDocument source;
    ASSERT_TRUE(source.loadXML(QString::fromUtf8("<_VQXML Desc=\"متن\"><_Depts><_Dept Num=\"1\">x</_Dept></_Depts></_VQXML>")));
    // The source is destroyed at the end of this block, before the target is read. The copy must
    // therefore own its names and values rather than point into the source.
    target.documentElement().appendChild(source.documentElement());
  }
  EXPECT_EQ(target.documentElement().xml(),
            QString::fromUtf8("<_RQST><_VQXML Desc=\"متن\"><_Depts><_Dept Num=\"1\">x</_Dept></_Depts></_VQXML></_RQST>"));
  // A text that starts with a byte-order mark character loads as well.
  EXPECT_TRUE(target.loadXML(QChar(0xFEFF) + QStringLiteral("<a/>"))) << target.parseError().reason.toStdString();
}

TEST(DOMDocument, TextNodesStandSideBySideInMixedContent) {
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML("<DIV/>"));
  TDOMNode div = doc.documentElement();
  // createTextNode takes the plain text, and the escaping is done on writing. Unlike setText,
  // appending a text node leaves the children before it in place.
  div.appendChild(doc.createTextNode("a<b"));
  div.appendChild(doc.createElement("BR"));
  div.appendChild(doc.createTextNode(QString::fromUtf8("سطر دوم")));
  EXPECT_EQ(div.xml(), QString::fromUtf8("<DIV>a&lt;b<BR/>سطر دوم</DIV>"));
  EXPECT_EQ(div.childNodes().size(), 3u);
  EXPECT_THROW(doc.createTextNode(QString(QChar(0))), EDOMError);
}

// adoptElement takes over an element of another document as the whole content of this one. The
// measure is the slow way: write the element, put a declaration before it and load that.
TEST(DOMDocument, AdoptedElementIsWhatReloadingItsTextGives) {
  const QString reply = QString::fromUtf8(
      "<_RSLT ErrNo=\"0\"><!--c--><_VQXML Desc=\"a &amp;amp; b\"><_FTrans Acc=\"1&lt;2\" T=\"x&#9;y&#13;\"/>"
      "<_FTrans><![CDATA[raw]]>متن</_FTrans></_VQXML><other/></_RSLT>");
  TDOMDocument req, reloaded;
  ASSERT_TRUE(req.loadXML(reply));
  const TDOMNode fromReq = req.documentElement().selectSingleNode("_VQXML");
  // Has to be written out before the adoption, because fromReq is null afterwards.
  ASSERT_TRUE(reloaded.loadXML("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r" + fromReq.xml()));
  const TDOMNode detached = req.createElement("loose");

  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML("<old/>"));
  const TDOMNode old = doc.documentElement();
  // The last argument asks for a declaration before the element: with true the result starts with
  // one, with false, as in the call on plain, it does not.
  doc.adoptElement(req, fromReq, true);
  EXPECT_EQ(doc.xml(), reloaded.xml());
  // The source text reads &amp;amp;, so the value itself is &amp;, and it must not be decoded once
  // more on the way.
  EXPECT_EQ(doc.documentElement().getAttribute("Desc"), "a &amp; b");
  EXPECT_EQ(doc.documentElement().firstChild().getAttribute("T"), "x\ty\r");
  EXPECT_EQ(doc.selectNodes("/_VQXML/_FTrans").size(), 2u);
  // The handles of both documents are retired; the other one is empty.
  EXPECT_TRUE(old.isNull());
  EXPECT_TRUE(fromReq.isNull());
  EXPECT_TRUE(detached.isNull());
  EXPECT_TRUE(req.documentElement().isNull());
  EXPECT_EQ(req.xml(), "");
  // Both go on working as ordinary documents.
  doc.documentElement().appendChild(doc.createElement("n"));
  EXPECT_TRUE(doc.xml().endsWith("<n/></_VQXML>\r\n"));
  ASSERT_TRUE(req.loadXML("<again a=\"1\"/>"));
  TDOMDocument plain;
  plain.adoptElement(req, req.documentElement(), false);
  EXPECT_EQ(plain.xml(), "<again a=\"1\"/>\r\n");

  // Only an element in the tree of another document.
  ASSERT_TRUE(req.loadXML("<r a=\"1\"><c/></r>"));
  // Each call breaks one condition: the source is the document itself, the node is an attribute,
  // the element was never inserted, the handle is null.
  EXPECT_THROW(doc.adoptElement(doc, doc.documentElement(), true), EDOMError);
  EXPECT_THROW(doc.adoptElement(req, req.documentElement().getAttributeNode("a"), true), EDOMError);
  EXPECT_THROW(doc.adoptElement(req, req.createElement("loose"), true), EDOMError);
  EXPECT_THROW(doc.adoptElement(req, TDOMNode(), true), EDOMError);
  EXPECT_EQ(req.documentElement().xml(), "<r a=\"1\"><c/></r>") << "a refused adoption changes nothing";
}

TEST(DOMDocument, CopiedAttributesAreSetOneByOne) {
  TDOMDocument doc, other;
  ASSERT_TRUE(doc.loadXML("<l Acc=\"1\" Key=\"old\" Desc=\"d\"/>"));
  ASSERT_TRUE(other.loadXML(QString::fromUtf8("<t Key=\"7\" Name=\"نام &amp; &lt;\" Tag1=\"3\"/>")));
  const TDOMNode l = doc.documentElement();
  // Key is replaced where it stands, between Acc and Desc, and Name and Tag1 are added at the end.
  l.copyAttributes(other.documentElement());
  // An attribute the element had takes the new value in its place; the
  // others follow in the source's order.
  EXPECT_EQ(l.xml(), QString::fromUtf8("<l Acc=\"1\" Key=\"7\" Desc=\"d\" Name=\"نام &amp; &lt;\" Tag1=\"3\"/>"));
  EXPECT_EQ(l.getAttribute("Name"), QString::fromUtf8("نام & <"));
  // Copying an element onto itself, or the same source twice, finds every name present and only
  // replaces. The count stays at five.
  l.copyAttributes(l);
  l.copyAttributes(other.documentElement());
  EXPECT_EQ(l.attributes().size(), 5u);
  EXPECT_THROW(l.copyAttributes(TDOMNode()), EDOMError);
  EXPECT_THROW(l.getAttributeNode("Acc").copyAttributes(other.documentElement()), EDOMError);
  EXPECT_THROW(TDOMNode().copyAttributes(other.documentElement()), EDOMError);

  QStringList seen;
  // The callback gets views of the tree's own UTF-8 text, so the values are turned into strings
  // right away.
  l.forEachAttribute([&](QUtf8StringView name, QUtf8StringView value) {
    seen << name.toString() + QLatin1Char('=') + value.toString();
  });
  EXPECT_EQ(seen.join(QLatin1Char(' ')), QString::fromUtf8("Acc=1 Key=7 Desc=d Name=نام & < Tag1=3"));
  QStringList texts;
  // This variant hands over zero-terminated strings instead of views, but must visit the same
  // attributes in the same order.
  l.forEachAttributeText([&](const char* name, const char* value) {
    texts << QString::fromUtf8(name) + QLatin1Char('=') + QString::fromUtf8(value);
  });
  EXPECT_EQ(texts, seen);
  int count = 0;
  // A null handle, the document node and an attribute have no attributes, so the callback is never
  // run and nothing is raised.
  TDOMNode().forEachAttribute([&](QUtf8StringView, QUtf8StringView) { ++count; });
  doc.node().forEachAttribute([&](QUtf8StringView, QUtf8StringView) { ++count; });
  TDOMNode().forEachAttributeText([&](const char*, const char*) { ++count; });
  l.getAttributeNode("Acc").forEachAttributeText([&](const char*, const char*) { ++count; });
  EXPECT_EQ(count, 0);
}

TEST(DOMDocument, AttributesCopiedFromAnImportedElementShareItsTexts) {
  TDOMDocument src, doc;
  const TDOMNode m = src.createElement("m");
  // The value mixes quotes, markup, a tab and line breaks, so shared texts have to be escaped
  // correctly wherever they are written.
  m.setAttribute("Name", QString::fromUtf8("نام & \"<\t>\r\n"));
  m.setAttribute("Key", 7);
  // The child makes the comparison of model and m cover content below the element and not just its
  // attributes.
  m.appendChild(src.createElement("c")).setAttribute("x", "1");
  ASSERT_TRUE(doc.loadXML("<r><l Key=\"1\"/><l/></r>"));
  // importNode copies the element into doc but does not place it, so the result has an owner and
  // no parent.
  const TDOMNode model = doc.importNode(m);
  EXPECT_EQ(model.xml(), m.xml());
  EXPECT_EQ(model.ownerDocument(), &doc);
  EXPECT_TRUE(model.parentNode().isNull());
  const TDOMNodeList lines = doc.documentElement().childNodes();
  for (const TDOMNode& l : lines)
    l.copyAttributes(model);
  // Returns the address of the value's text, not a copy of it. Comparing two results then compares
  // pointers and shows whether the texts are shared; it is null if the name is not there.
  auto valueAt = [](const TDOMNode& e, const char* name) {
    const char* at = nullptr;
    e.forEachAttribute([&](QUtf8StringView n, QUtf8StringView v) {
      if (n == QUtf8StringView(name))
        at = v.data();
    });
    return at;
  };
  // New attributes point at the imported element's texts.
  EXPECT_EQ(valueAt(lines[0], "Name"), valueAt(model, "Name"));
  EXPECT_EQ(valueAt(lines[1], "Name"), valueAt(model, "Name"));
  EXPECT_EQ(valueAt(lines[1], "Key"), valueAt(model, "Key"));
  // Each stays its own attribute all the same.
  lines[0].setAttribute("Name", "first");
  // Key was copied to both lines before this change, so they keep 7 while the model reads 8.
  // Sharing text must not let a change to one attribute show in another.
  model.setAttribute("Key", 8);
  EXPECT_EQ(doc.xml(), QString::fromUtf8("<r><l Key=\"7\" Name=\"first\"/>"
                                         "<l Name=\"نام &amp; &quot;&lt;&#9;&gt;&#13;&#10;\" Key=\"7\"/></r>\r\n"));
  EXPECT_EQ(lines[1].getAttribute("Name"), QString::fromUtf8("نام & \"<\t>\r\n"));
  EXPECT_EQ(model.getAttribute("Key"), "8");
  // An imported element of the same document is a copy too.
  EXPECT_EQ(doc.importNode(lines[1]).xml(), lines[1].xml());
  // Only elements can be imported; null handles, attributes and text nodes are refused.
  EXPECT_THROW(doc.importNode(TDOMNode()), EDOMError);
  EXPECT_THROW(doc.importNode(lines[1].getAttributeNode("Key")), EDOMError);
  EXPECT_THROW(doc.importNode(src.createTextNode("t")), EDOMError);
}

TEST(DOMDocument, DuplicateAttributesAreFoundAmongMany) {
  // A few names are compared pair by pair, more after sorting them.
  for (int count : {2, 3, 8, 9, 64, 65, 70}) {
    QString unique = "<a", twice = "<a";
    for (int i = 0; i < count; ++i) {
      unique += QStringLiteral(" n%1=\"v\"").arg(i);
      // The last name is replaced by n0, so the twins stand as far apart as they can: with 3
      // attributes the names are n0, n1, n0. A check of neighbours alone would miss them.
      twice += QStringLiteral(" n%1=\"v\"").arg(i == count - 1 ? 0 : i);
    }
    TDOMDocument doc;
    EXPECT_TRUE(doc.loadXML(unique + "/>")) << count;
    EXPECT_FALSE(doc.loadXML(twice + "/>")) << count;
    EXPECT_EQ(doc.parseError().reason, "Duplicate attribute.") << count;
  }
  // A name that begins another is not its twin.
  TDOMDocument doc;
  EXPECT_TRUE(doc.loadXML("<a Acc=\"1\" AccKey=\"2\" Ac=\"3\"/>"));
}

TEST(DOMDocument, AnElementMovesUnderAnotherDocumentsRoot) {
  TDOMDocument req, doc;
  ASSERT_TRUE(
      doc.loadXML(QString::fromUtf8("<?xml version=\"1.0\"?><!--n--><_VQXML Desc=\"a &amp;amp; b\">"
                                    "<_FTrans Acc=\"1&lt;2\" T=\"x&#9;y\"/><_FTrans>متن</_FTrans>"
                                    "</_VQXML>")));
  ASSERT_TRUE(req.loadXML("<?xml version=\"1.0\"?><_REQ RootName=\"_VQXML\"><first/></_REQ>"));
  const TDOMNode loose = doc.createElement("loose");
  // The receiving document retires its handles as well, even that of its root, so
  // documentElement() has to be asked again after a move.
  const TDOMNode oldRoot = req.documentElement();
  // The element becomes the last child of the root, behind first. Of the new handles, the returned
  // one is the direct way to go on with it.
  const TDOMNode moved = req.moveUnderRoot(doc, doc.documentElement());
  // What appending a copy would have given; the other document is empty.
  EXPECT_EQ(req.xml(), QString::fromUtf8("<?xml version=\"1.0\"?>\r\n<_REQ RootName=\"_VQXML\"><first/>"
                                         "<_VQXML Desc=\"a &amp;amp; b\"><_FTrans Acc=\"1&lt;2\" T=\"x&#9;y\"/>"
                                         "<_FTrans>متن</_FTrans></_VQXML></_REQ>\r\n"));
  EXPECT_EQ(moved.parentNode(), req.documentElement());
  EXPECT_EQ(moved.firstChild().getAttribute("Acc"), "1<2");
  // The declaration and the comment of the source go as well, although only its root element was
  // moved.
  EXPECT_EQ(doc.xml(), "");
  EXPECT_TRUE(loose.isNull());
  EXPECT_TRUE(oldRoot.isNull());
  // Both go on working; a moved element moves on.
  moved.appendChild(req.createElement("n"));
  ASSERT_TRUE(doc.loadXML("<_RSLT ErrNo=\"0\"/>"));
  // Moves the element back the other way, with the n added in between, so content that has already
  // moved once can move again.
  doc.moveUnderRoot(req, req.documentElement().selectSingleNode("_VQXML"));
  EXPECT_EQ(doc.documentElement().xml(), QString::fromUtf8("<_RSLT ErrNo=\"0\"><_VQXML Desc=\"a &amp;amp; b\">"
                                                           "<_FTrans Acc=\"1&lt;2\" T=\"x&#9;y\"/><_FTrans>متن"
                                                           "</_FTrans><n/></_VQXML></_RSLT>"));
  EXPECT_TRUE(req.documentElement().isNull());

  // Refused: no root to move under, or not an element in the other tree.
  TDOMDocument empty;
  ASSERT_TRUE(req.loadXML("<r a=\"1\"><c/></r>"));
  // The receiver needs a root to move under. The calls after it fail on the node instead: same
  // document, attribute, not inserted, null.
  EXPECT_THROW(empty.moveUnderRoot(req, req.documentElement()), EDOMError);
  EXPECT_THROW(doc.moveUnderRoot(doc, doc.documentElement().firstChild()), EDOMError);
  EXPECT_THROW(doc.moveUnderRoot(req, req.documentElement().getAttributeNode("a")), EDOMError);
  EXPECT_THROW(doc.moveUnderRoot(req, req.createElement("loose")), EDOMError);
  EXPECT_THROW(doc.moveUnderRoot(req, TDOMNode()), EDOMError);
  EXPECT_EQ(req.documentElement().xml(), "<r a=\"1\"><c/></r>") << "a refused move changes nothing";
  EXPECT_EQ(doc.documentElement().nodeName(), "_RSLT");
}

TEST(DOMDocument, AppendedAttributesFollowTheElementsOwn) {
  TDOMDocument doc, other;
  ASSERT_TRUE(doc.loadXML("<r><l Acc=\"1\"/></r>"));
  ASSERT_TRUE(other.loadXML(QString::fromUtf8("<t AccKey=\"7\" AccName=\"نام &amp; &lt;\"/>")));
  const TDOMNode l = doc.documentElement().firstChild();
  // Brings the attributes' texts into doc first, so that l takes them from an element of its own
  // document.
  const TDOMNode model = doc.importNode(other.documentElement());
  // Names are not compared with those present, which sets this apart from copyAttributes: the
  // caller must know they are new. If l had an AccKey already, it would then hold two.
  l.appendAttributes(model);
  // Appending an element's attributes to itself adds nothing, as otherwise each name would stand
  // there twice.
  l.appendAttributes(l);
  EXPECT_EQ(l.xml(), QString::fromUtf8("<l Acc=\"1\" AccKey=\"7\" AccName=\"نام &amp; &lt;\"/>"));
  EXPECT_EQ(l.getAttribute("AccName"), QString::fromUtf8("نام & <"));
  EXPECT_THROW(l.appendAttributes(TDOMNode()), EDOMError);
  EXPECT_THROW(l.getAttributeNode("Acc").appendAttributes(model), EDOMError);
  EXPECT_THROW(TDOMNode().appendAttributes(model), EDOMError);
}

TEST(DOMDocument, ElementsAndAttributesAppendedInOneStep) {
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML("<r><c/></r>"));
  const TDOMNode r = doc.documentElement();
  // Creates the element and places it as the last child in one call, so there is no moment at
  // which it is detached.
  const TDOMNode list = r.appendElement("_ITEMS");
  const TDOMNode item = list.appendElement("_ITEM");
  item.appendAttribute("FPL", 7);
  // The lowest 32-bit value, given as a 64-bit number, checks that the sign and all digits are
  // written.
  item.appendAttribute("Key", -2147483648LL);
  item.appendAttribute("Code", QString::fromUtf8("کد \"1\" & <2>"));
  item.appendAttribute("Empty", QString());
  // The same kinds of text given as UTF-8.
  const char* const utf8Texts[] = {"-12.5", reinterpret_cast<const char*>(u8"کد \"1\" & <2>\t'"), ""};
  // Gives the names U0 to U2 by number; the second text has quotes, markup, a tab and an
  // apostrophe, so the UTF-8 path must escape as the QString path does.
  for (int i = 0; i < 3; ++i)
    item.appendAttribute(QByteArray("U" + QByteArray::number(i)).constData(), utf8Texts[i]);
  list.appendElement(reinterpret_cast<const char*>(u8"نام"));
  EXPECT_EQ(r.xml(), QString::fromUtf8("<r><c/><_ITEMS><_ITEM FPL=\"7\" Key=\"-2147483648\" Code=\"کد &quot;1&quot; "
                                       "&amp; &lt;2&gt;\" Empty=\"\" U0=\"-12.5\" U1=\"کد &quot;1&quot; &amp; "
                                       "&lt;2&gt;&#9;'\" U2=\"\"/><نام/></_ITEMS></r>"));
  EXPECT_EQ(item.getAttribute("Code"), QString::fromUtf8("کد \"1\" & <2>"));
  EXPECT_EQ(item.parentNode(), list);
  EXPECT_EQ(list.parentNode(), r);
  // Written as setAttribute writes the same values.
  const TDOMNode same = doc.createElement("_ITEM");
  same.setAttribute("FPL", 7);
  same.setAttribute("Key", -2147483648LL);
  same.setAttribute("Code", QString::fromUtf8("کد \"1\" & <2>"));
  same.setAttribute("Empty", QString());
  for (int i = 0; i < 3; ++i)
    same.setAttribute(QStringLiteral("U%1").arg(i), QString::fromUtf8(utf8Texts[i]));
  // Built the longer way with setAttribute, the element has to give exactly the same text, so
  // callers can switch between the two ways.
  EXPECT_EQ(same.xml(), item.xml());

  // Refused, the element left as it was: names that are not XML names,
  // a value XML cannot carry, a node that is no element.
  const QString before = r.xml();
  // The last literal is split in two because \xD7 followed by a would be read as one longer hex
  // number. The byte starts a two-byte sequence that the letter a does not continue, so the name
  // is no UTF-8.
  for (const char* bad : {"", "1a", "a b", "a<",
                          "\xD7"
                          "a"})
    EXPECT_THROW(item.appendAttribute(bad, 1), EDOMError) << bad;
  EXPECT_THROW(item.appendAttribute("v", QString(QChar(0))), EDOMError);
  // A sequence cut off at the end, a byte that UTF-8 never uses, an overlong form of U+0000 and a
  // null pointer.
  for (const char* bad : {"\xD7", "a\xFF", "\xC0\x80", static_cast<const char*>(nullptr)})
    EXPECT_THROW(item.appendAttribute("v", bad), EDOMError) << (bad ? bad : "null");
  EXPECT_THROW(list.appendElement("a/b"), EDOMError);
  EXPECT_THROW(item.getAttributeNode("FPL").appendAttribute("x", 1), EDOMError);
  EXPECT_THROW(item.getAttributeNode("FPL").appendElement("x"), EDOMError);
  EXPECT_THROW(TDOMNode().appendElement("x"), EDOMError);
  // One comparison after all refusals shows that none of them left a half-made node or attribute
  // behind.
  EXPECT_EQ(r.xml(), before);
}

TEST(DOMDocument, ValuesAndNodesUnderAnElementAreFound) {
  struct Case {
    const char* Xml;
    // The two answers are independent: U+001F may stand in an attribute, a text or a comment, and
    // of these only the text and the comment are nodes that are not elements.
    bool HasSeparator, HasNonElements;
  };
  const Case cases[] = {
      {"<r a=\"1\"><c b=\"2\"><d/></c><e/></r>", false, false},
      {"<r><c/><e b=\"x\x1Fy\"/></r>", true, false},
      {"<r a=\"\x1F\"/>", true, false},
      {"<r><c><d>t</d></c></r>", false, true},
      {"<r><c/><e>t\x1F</e></r>", true, true},
      {"<r><!--c\x1F--></r>", true, true},
      {"<r><![CDATA[x]]></r>", false, true},
      {"<r><?p x?></r>", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Xml);
    TDOMDocument doc;
    ASSERT_TRUE(doc.loadXML(QString::fromUtf8(c.Xml)));
    EXPECT_EQ(doc.documentElement().anyValueContains(0x1F), c.HasSeparator);
    EXPECT_EQ(doc.documentElement().hasNonElementNodes(), c.HasNonElements);
    // The combined question must give what the two single ones give together, for each row.
    EXPECT_EQ(doc.documentElement().hasNonElementNodesOrValueWith(0x1F), c.HasSeparator || c.HasNonElements);
  }
  // A node's own value counts, what stands beside it does not; a wide
  // character is matched as a whole.
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML(QString::fromUtf8("<r><c a=\"ك\"/><e b=\"\x1F\">t</e></r>")));
  // The sibling e holds both U+001F and a text node, so any look beyond c itself would turn the
  // next answers to true.
  const TDOMNode c = doc.documentElement().firstChild();
  EXPECT_FALSE(c.anyValueContains(0x1F));
  EXPECT_FALSE(c.hasNonElementNodes());
  EXPECT_TRUE(c.anyValueContains(u'ك'));
  EXPECT_FALSE(c.anyValueContains(u'ی'));
  EXPECT_TRUE(c.getAttributeNode("a").anyValueContains(u'ك'));
  EXPECT_TRUE(c.nextSibling().firstChild().anyValueContains(u't'));
  EXPECT_FALSE(TDOMNode().anyValueContains(u't'));
  EXPECT_FALSE(TDOMNode().hasNonElementNodes());
  // The one-walk question asks both of the same nodes.
  EXPECT_FALSE(c.hasNonElementNodesOrValueWith(0x1F));
  EXPECT_TRUE(c.hasNonElementNodesOrValueWith(u'ك'));
  // The letter is nowhere under e, but its text node alone is enough for true.
  EXPECT_TRUE(c.nextSibling().hasNonElementNodesOrValueWith(u'ی'));
  EXPECT_TRUE(c.getAttributeNode("a").hasNonElementNodesOrValueWith(u'ك'));
  // An attribute handle does not count as a non-element node, so only its value decides. The same
  // goes for a handle of a text node.
  EXPECT_FALSE(c.getAttributeNode("a").hasNonElementNodesOrValueWith(0x1F));
  EXPECT_TRUE(c.nextSibling().firstChild().hasNonElementNodesOrValueWith(u't'));
  EXPECT_FALSE(c.nextSibling().firstChild().hasNonElementNodesOrValueWith(0x1F));
  EXPECT_FALSE(TDOMNode().hasNonElementNodesOrValueWith(u't'));
}

TEST(DOMDocument, AttributesAreVisitedInOrderWhateverTheirNumber) {
  // Around the size of the batches the visit takes them in.
  for (int count : {0, 1, 15, 16, 17, 32, 33}) {
    SCOPED_TRACE(count);
    TDOMDocument doc;
    ASSERT_TRUE(doc.loadXML("<r/>"));
    const TDOMNode r = doc.documentElement();
    QStringList set;
    for (int i = 0; i < count; ++i) {
      // The values run against the numbers, so a name paired with a neighbour's value shows up:
      // for 16 the list goes from a0=16 to a15=1.
      r.setAttribute(QStringLiteral("a%1").arg(i), QString::number(count - i));
      set << QStringLiteral("a%1=%2").arg(i).arg(count - i);
    }
    QStringList seen;
    r.forEachAttributeText([&](const char* name, const char* value) {
      seen << QString::fromUtf8(name) + QLatin1Char('=') + QString::fromUtf8(value);
    });
    EXPECT_EQ(seen, set);
  }
}

// readsBackAsWritten answers without writing and loading: would the element's text, loaded under
// the given limits, give this tree again? Along the way it collects the elements with a value that
// holds the wanted character.
TEST(DOMDocument, ATreeTellsWhetherItsTextReadsBackAsItStands) {
  struct Case {
    const char* Name;
    QByteArray File;  // loaded as a file, so that it may hold bytes that are no UTF-8
    TDOMLimits Limits;
    bool Reads;
    // In document order, separated by spaces.
    const char* Holding;  // names of the elements with a value holding U+001F
  };
  const TDOMLimits plain;
  const TDOMLimits shallow{plain.MaxSize, 2};
  // <r a="12345"/> is bound by 2 * 1 + 5 + 1 + 4 + 6 * 5 = 42 bytes.
  const TDOMLimits tight{42, plain.MaxDepth}, tighter{41, plain.MaxDepth};
  // The last two rows differ by one byte of the limit. The written text has only 14 bytes, so the
  // bound counts on the worst case and can refuse a tree whose text would have fitted.
  const Case cases[] = {
      {"elements and attributes", "<r a=\"1\"><c b=\"2\"><d/></c><e/></r>", plain, true, ""},
      {"values holding the separator", "<r a=\"x\x1Fy\"><c/><e b=\"\x1F\"/></r>", plain, true, "r e"},
      {"wide characters", "<r a=\"\xD9\x86\xD8\xA7\xD9\x85 and more than eight\"/>", plain, true, ""},
      {"text", "<r><c>t</c></r>", plain, false, ""},
      {"a comment", "<r><!--n--></r>", plain, false, ""},
      {"a value that is no UTF-8", "<r><c a=\"long enough x\xC3y\"/></r>", plain, false, ""},
      {"a cut sequence", "<r a=\"\xE2\x82\"/>", plain, false, ""},
      {"as deep as allowed", "<r><c/></r>", shallow, true, ""},
      {"deeper than allowed", "<r><c><d/></c></r>", shallow, false, ""},
      {"within the size bound", "<r a=\"12345\"/>", tight, true, ""},
      {"beyond the size bound", "<r a=\"12345\"/>", tighter, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Closed before the load so that the bytes are in the file, but kept in scope because the file
    // is removed with the object.
    QTemporaryFile f;
    ASSERT_TRUE(f.open());
    f.write(c.File);
    f.close();
    TDOMDocument doc;
    ASSERT_TRUE(doc.load(f.fileName()));
    TDOMNodeList holding;
    EXPECT_EQ(doc.documentElement().readsBackAsWritten(c.Limits, 0x1F, holding), c.Reads);
    // After a refusal the collected elements mean nothing, so they are looked at only when the
    // answer was true.
    if (c.Reads) {
      QStringList names;
      for (const TDOMNode& e : holding)
        names << e.nodeName();
      EXPECT_EQ(names.join(QLatin1Char(' ')), QString::fromUtf8(c.Holding));
    }
  }

  // A name given twice, among few or among many; a wide character sought
  // as a whole; a handle that is no element.
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML(QString::fromUtf8("<r><l a=\"1\"/><m a=\"2\"/><w k=\"كتاب\" y=\"ی\"/></r>")));
  const TDOMNode l = doc.documentElement().firstChild();
  TDOMNodeList holding;
  EXPECT_TRUE(doc.documentElement().readsBackAsWritten(plain, u'ك', holding));
  ASSERT_EQ(holding.size(), 1u);
  EXPECT_EQ(holding.front().nodeName(), QStringLiteral("w"));
  // l now has a="1" and a="2". Such a tree can be built in memory, but its text would be refused
  // for the duplicate.
  l.appendAttributes(l.nextSibling());
  EXPECT_FALSE(l.readsBackAsWritten(plain, 0x1F, holding));
  // Gets 21 attributes with different names, which must pass, before the names are doubled.
  const TDOMNode many = l.nextSibling();
  for (int i = 0; i < 20; ++i)
    many.setAttribute(QStringLiteral("b%1").arg(i), i);
  EXPECT_TRUE(many.readsBackAsWritten(plain, 0x1F, holding));
  many.appendAttributes(l.nextSibling().nextSibling());
  // The first call adds k and y as new names; this second one makes them twins.
  many.appendAttributes(l.nextSibling().nextSibling());
  EXPECT_FALSE(many.readsBackAsWritten(plain, 0x1F, holding));
  EXPECT_FALSE(l.getAttributeNode("a").readsBackAsWritten(plain, 0x1F, holding));
  EXPECT_FALSE(TDOMNode().readsBackAsWritten(plain, 0x1F, holding));
}

TEST(DOMDocument, ChildElementsOfOneName) {
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML("<r><a/>t<b/><a x=\"1\"/><!--c--><ab/><a><a/></a></r>"));
  // Only direct children count: the a inside the third one is left out, and so is ab, whose name
  // merely begins with it.
  const TDOMNodeList as = doc.documentElement().childElements("a");
  ASSERT_EQ(as.size(), 3u);
  EXPECT_EQ(as[1].getAttribute("x"), QStringLiteral("1"));
  EXPECT_EQ(as[2].xml(), QStringLiteral("<a><a/></a>"));
  EXPECT_TRUE(doc.documentElement().childElements("").empty());
  EXPECT_TRUE(TDOMNode().childElements("a").empty());
  // A node made and not yet placed is no child of the document.
  doc.createElement("r");
  // Takes the first a out of the tree, which leaves a second detached node beside the r created
  // above. Neither may show up among the children of the document.
  doc.documentElement().removeChild(doc.documentElement().firstChild());
  const TDOMNodeList top = doc.node().childElements("r");
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top.front(), doc.documentElement());
  EXPECT_TRUE(doc.node().childElements("").empty());
}

namespace {

// Writes down what a load hands it: "name@depth" for each element, "n=v"
// for each attribute of the elements whose name starts with the wanted
// letter; raises at the element named raiseAt.
class TRecordingVisitor : public TDOMLoadVisitor {
 public:
  explicit TRecordingVisitor(char wanted, QString raiseAt = QString())
      : wanted_(wanted), raiseAt_(std::move(raiseAt)) {}
  // The answer decides whether the load hands over this element's attributes. The raise comes
  // before the name is noted, so the element it stops at is not in Seen.
  bool element(const char* name, int depth) override {
    const QString n = QString::fromUtf8(name);
    if (n == raiseAt_)
      throw Exception(QStringLiteral("stop"));
    Seen << QStringLiteral("%1@%2").arg(n).arg(depth);
    return n.startsWith(QLatin1Char(wanted_));
  }
  // Gets no element name: the attributes belong to the element for which element() last returned
  // true.
  void attribute(const char* name, const char* value) override {
    Seen << QString::fromUtf8(name) + QLatin1Char('=') + QString::fromUtf8(value);
  }
  QStringList Seen;

 private:
  char wanted_;
  QString raiseAt_;
};

}  // namespace

// A load hands the elements of the tree it read in document order, and the
// attributes of those asked for, as the plain load reads them; a tree that
// fails a check is refused alike, and a visitor that raises leaves nothing.
TEST(DOMDocument, ALoadHandsItsVisitorTheElementsItChecks) {
  // Has l at two depths, with and without attributes, an m whose attribute is not asked for, and a
  // comment and a text that the visitor must not see.
  const QString good = writeFile("visited.xml",
                                 "<?xml version=\"1.0\"?><r a=\"1\"><!--c--><l x=\"&amp;1\" y=\"\"><l z=\"2\"/></l>"
                                 "t<m x=\"3\"/><l/><l w=\"&#x1F;\"/></r>");
  TDOMDocument plain, visited;
  ASSERT_TRUE(plain.load(good));
  TRecordingVisitor lines('l');
  ASSERT_TRUE(visited.load(good, lines)) << visited.parseError().reason.toStdString();
  EXPECT_EQ(visited.xml(), plain.xml());
  // Values arrive decoded, so &amp;1 is &1. After l@3 the depth goes back to 2, and m appears
  // without its x because element() returned false for it.
  EXPECT_EQ(lines.Seen, QStringList({"r@1", "l@2", "x=&1", "y=", "l@3", "z=2", "m@2", "l@2", "l@2",
                                     QStringLiteral("w=") + QChar(0x1F)}));

  struct Case {
    const char* File;
    const char* Text;
    QStringList Seen;  // up to where the walk stopped
  };
  // In the first row the visitor has already got both b attributes when the duplicate is found,
  // and the third l is never reached. What a visitor collects therefore counts only once load()
  // has returned true. The other two fail before the first element is handed over.
  const Case refused[] = {
      {"twice.xml", "<r><l a=\"1\"/><l b=\"2\" b=\"3\"/><l c=\"4\"/></r>", {"r@1", "l@2", "a=1", "l@2", "b=2", "b=3"}},
      {"unclosed.xml", "<r><l a=\"1\"></r>", {}},
      {"dtd.xml", "<!DOCTYPE r><r><l a=\"1\"/></r>", {}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.File);
    const QString path = writeFile(c.File, c.Text);
    TDOMDocument expected, doc;
    // A load without a visitor sets the expected reason and position, so the two ways cannot drift
    // apart.
    EXPECT_FALSE(expected.load(path));
    TRecordingVisitor v('l');
    EXPECT_FALSE(doc.load(path, v));
    EXPECT_EQ(doc.parseError().reason, expected.parseError().reason);
    EXPECT_EQ(doc.parseError().filepos, expected.parseError().filepos);
    EXPECT_TRUE(doc.documentElement().isNull());
    EXPECT_EQ(v.Seen, c.Seen);
  }

  TDOMDocument stopped;
  TRecordingVisitor raising('l', QStringLiteral("m"));
  // The visitor's exception reaches the caller instead of becoming a false return. As the text
  // itself was in order, parseError() stays empty, and the same document can load again
  // afterwards.
  EXPECT_THROW(stopped.load(good, raising), Exception);
  EXPECT_TRUE(stopped.documentElement().isNull());
  EXPECT_EQ(stopped.parseError().errorCode, 0);
  ASSERT_TRUE(stopped.load(good));
  EXPECT_EQ(stopped.xml(), plain.xml());
}
