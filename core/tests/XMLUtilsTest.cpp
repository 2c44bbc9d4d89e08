/*
 * Checks the XML helpers from single attribute reads up to whole requests and replies passed
 * between a client and a server document. The fixture loads one root element, and its tests read
 * that element by plain name or by path, expecting defaults instead of exceptions for bad input.
 * Later tests cover escaping, the 1-based string helpers and an error object rethrown from a copy.
 * The last tests send the same content once as wire text and once as a tree, and require both
 * routes to end in the same state. The format settings are process-wide, so whoever changes them
 * must set them back.
 */
#include "core/XMLUtils.h"
#include "core/tests/WireRequestCases.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/xml/DOMDocument.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A document whose root carries the attributes of the readers' table.
class XMLReaders : public ::testing::Test {
 protected:
  // Runs before each fixture test, on a new document. A failed ASSERT here keeps the test body
  // from running, so the tests can use root without checking it again.
  void SetUp() override {
    // The float and currency readers take their decimal separator from these settings, so "12.5"
    // reads as 12.5 only once they are in place.
    SetProgramFormatSettings();
    // Esc is escaped twice in this text. The parser removes one layer and leaves a&amp;b&lt;c as
    // the attribute's value, which lets the tests tell the raw reader from the unescaping one.
    // Only the second _Trans has Fare, so a path to it must look past the first child.
    ASSERT_TRUE(doc.loadXML(QString::fromUtf8(
        "<_RSLT Int=\"42\" Neg=\"-17\" Empty=\"\" Letters=\"12abc\" Spaced=\" 7 \" Hex=\"$10\" "
        "Huge=\"1234567890123\" TailBad=\"12345x7890123\" Big64=\"9007199254740993\" "
        "F=\"12.5\" FBad=\"1.2.3\" C=\"1234.56785\" CBad=\"12a\" "
        "B1=\"1\" BM1=\"-1\" B0=\"0\" BTrue=\"true\" "
        "Esc=\"a&amp;amp;b&amp;lt;c\" Fa=\"سند\">"
        "<_Trans Key=\"5\">one</_Trans><_Trans Key=\"6\" Fare=\"3\">two</_Trans></_RSLT>")));
    root = doc.documentElement();
    ASSERT_FALSE(root.isNull());
  }
  TDOMDocument doc;
  // Refers into doc, so loading doc again makes it stale; one test does that on purpose.
  TDOMNode root;
};

}  // namespace

// Runs each name through three readers, so that their agreements and differences stand side by
// side. The flag is true exactly where value is not zero, so a number too large for an Integer
// counts as false although its tail is not zero.
TEST_F(XMLReaders, IntegerReaders) {
  struct Case {
    const char* name;
    int value;
    // Differs from value in the Huge row alone: of 1234567890123 the last nine digits, 567890123,
    // fit an Integer. In TailBad the last nine characters are 5x7890123, which is no number, hence
    // 0.
    int tail;
    bool flag;
  } cases[] = {
      {"Int", 42, 42, true},
      {"Neg", -17, -17, true},
      {"Missing", 0, 0, false},
      {"Empty", 0, 0, false},
      {"Letters", 0, 0, false},
      {"Spaced", 7, 7, true},          // the platform's conversion allows blanks around
      {"Hex", 16, 16, true},           // and its hexadecimal form
      {"Huge", 0, 567890123, false},   // too large for an Integer: the tail gives its last nine digits
      {"TailBad", 0, 0, false},        // letters among the last nine: 0 either way
      {"B1", 1, 1, true},
      {"BM1", -1, -1, true},
      {"B0", 0, 0, false},
      {"BTrue", 0, 0, false},          // the word is no number
      {"_Trans/@Key", 5, 5, true},     // a path through the first child that has it
      {"_Trans/@Fare", 3, 3, true},
      {"_Trans/@None", 0, 0, false},
      {"@Int", 42, 42, true},
      {"[@", 0, 0, false},             // an invalid path never raises
  };
  for (const Case& c : cases) {
    const QString name = QString::fromLatin1(c.name);
    EXPECT_EQ(GetXMLAttrInt(root, name), c.value) << c.name;
    EXPECT_EQ(GetXMLAttrIntTail(root, name), c.tail) << c.name;
    EXPECT_EQ(GetXMLAttrBool(root, name), c.flag) << c.name;
  }
  // This is 2^53 + 1, which a double cannot hold; a reader that went through floating point would
  // return 9007199254740992.
  EXPECT_EQ(GetXMLAttrInt64(root, "Big64"), 9007199254740993LL);
  EXPECT_EQ(GetXMLAttrInt64(root, "Huge"), 1234567890123LL);
  EXPECT_EQ(GetXMLAttrInt64(root, "Letters"), 0);
}

TEST_F(XMLReaders, FloatCurrencyAndTexts) {
  EXPECT_DOUBLE_EQ(GetXMLAttrFloat(root, "F"), 12.5);
  EXPECT_EQ(GetXMLAttrFloat(root, "FBad"), 0.0);
  EXPECT_EQ(GetXMLAttrFloat(root, "Empty"), 0.0);
  // Currency keeps four decimals as a scaled integer: 1234.56785 times 10000 is 12345678.5, and
  // the tie goes down to the even 12345678, where rounding half up would give 12345679.
  EXPECT_EQ(GetXMLAttrCurr(root, "C"), Currency::fromRaw(12345678));  // ties to even at the fifth decimal
  EXPECT_EQ(GetXMLAttrCurr(root, "CBad"), Currency());
  EXPECT_EQ(GetXMLAttrCurr(root, "Missing"), Currency());

  // The process-wide format settings decide the decimal separator.
  TDOMDocument d;
  ASSERT_TRUE(d.loadXML("<a F=\"12,5\" C=\"3,25\"/>"));
  // Changes the settings for the whole process, so they are set back before the test goes on;
  // otherwise the dotted numbers of later tests would no longer read.
  FormatSettings().DecimalSeparator = QLatin1Char(',');
  EXPECT_DOUBLE_EQ(GetXMLAttrFloat(d.documentElement(), "F"), 12.5);
  EXPECT_EQ(GetXMLAttrCurr(d.documentElement(), "C"), Currency::fromRaw(32500));
  SetProgramFormatSettings();
  // The same attribute that gave 12.5 under the comma is no number under the program's own
  // settings. The separator is therefore looked up at each read, not kept with the document.
  EXPECT_EQ(GetXMLAttrFloat(d.documentElement(), "F"), 0.0);

  // The raw reader returns what the parser left, with one layer of escaping still on it;
  // GetXMLAttrStr removes that layer as well.
  EXPECT_EQ(GetXMLAttrRawStr(root, "Esc"), "a&amp;b&lt;c");
  EXPECT_EQ(GetXMLAttrStr(root, "Esc"), "a&b<c");
  EXPECT_EQ(GetXMLAttrStr(root, "Fa"), QString::fromUtf8("سند"));
  EXPECT_EQ(GetXMLAttrStr(root, "Missing"), "");
  // With two matching children the first one gives the text; the predicate in the next check is
  // what reaches the second.
  EXPECT_EQ(GetXMLNodeText(root, "_Trans"), "one");
  EXPECT_EQ(GetXMLNodeText(root, "_Trans[@Key=6]"), "two");
  EXPECT_EQ(GetXMLNodeText(root, "Key"), "");  // used as it is: no "@" in front
  EXPECT_EQ(GetXMLNodeText(root, "]["), "");

  // An empty attribute counts as present. This is the way to tell it from a missing one, since the
  // number readers return 0 for both.
  EXPECT_TRUE(HasXMLAttr(root, "Empty"));
  EXPECT_TRUE(HasXMLAttr(root, "_Trans/@Fare"));
  EXPECT_FALSE(HasXMLAttr(root, "Missing"));
  EXPECT_FALSE(HasXMLAttr(root, ""));
}

// The names asked for all existed in the fixture's first document, so the defaults come from the
// dead element and not from a missing attribute.
TEST_F(XMLReaders, NullOrStaleElementGivesDefaults) {
  // The copy must be taken before the reload, while the node still belongs to the current tree.
  TDOMNode stale = root;
  ASSERT_TRUE(doc.loadXML("<other/>"));
  for (const TDOMNode& e : {TDOMNode(), stale}) {
    EXPECT_EQ(GetXMLAttrRawStr(e, "Int"), "");
    EXPECT_EQ(GetXMLAttrStr(e, "Int"), "");
    EXPECT_EQ(GetXMLAttrInt(e, "Int"), 0);
    EXPECT_EQ(GetXMLAttrIntTail(e, "Int"), 0);
    EXPECT_EQ(GetXMLAttrInt64(e, "Int"), 0);
    EXPECT_EQ(GetXMLAttrFloat(e, "F"), 0.0);
    EXPECT_EQ(GetXMLAttrCurr(e, "C"), Currency());
    EXPECT_FALSE(GetXMLAttrBool(e, "B1"));
    EXPECT_FALSE(HasXMLAttr(e, "Empty"));
    EXPECT_EQ(GetXMLNodeText(e, "_Trans"), "");
  }
}

// Escaping and unescaping must undo each other for any of the five special characters, including
// text that already looks like references.
TEST(XMLUtils, EscapeAndUnescape) {
  const QString all = QStringLiteral("a&b<c>d'e\"f");
  const QString escaped = QStringLiteral("a&amp;b&lt;c&gt;d&apos;e&quot;f");
  EXPECT_EQ(EscapeXMLText(all), escaped);
  EXPECT_EQ(UnescapeXMLText(escaped), all);
  EXPECT_EQ(EscapeXMLText("&lt;"), "&amp;lt;");  // references are escaped as text
  // Were the ampersand resolved first, &amp;lt; would become &lt; and then, in the same call, a
  // bare <, one layer too many.
  EXPECT_EQ(UnescapeXMLText("&amp;lt;"), "&lt;");  // the ampersand goes last
  EXPECT_EQ(UnescapeXMLText("&amp;amp;"), "&amp;");
  // Only the five named references are resolved; other names, lone ampersands and numeric
  // references pass through unchanged.
  EXPECT_EQ(UnescapeXMLText("&nbsp; & &#65;"), "&nbsp; & &#65;");
  EXPECT_EQ(EscapeXMLText(""), "");
  for (const QString& t : {QStringLiteral("&&<<>>''\"\""), QString::fromUtf8("متن & \"نقل\""),
                           QStringLiteral("&amp;&lt;&gt;&apos;&quot;")})
    EXPECT_EQ(UnescapeXMLText(EscapeXMLText(t)), t) << t.toStdString();
}

TEST(XMLUtils, FormatXMLResult) {
  EXPECT_EQ(FormatXMLResult(2, "Request XML Parse Error: <a> expected"),
            "<_RSLT ErrNo=\"2\" ErrStr=\"Request XML Parse Error: &lt;a&gt; expected\"/>");
  // Success is written with both attributes too, so a reader finds ErrStr present and empty.
  EXPECT_EQ(FormatXMLResult(0, ""), "<_RSLT ErrNo=\"0\" ErrStr=\"\"/>");
  EXPECT_EQ(FormatXMLResult(65535, "x"), "<_RSLT ErrNo=\"65535\" ErrStr=\"x\"/>");
  // What it writes reads back as it was given.
  const QString text = QString::fromUtf8("خطا \"1\" & 'ب' <c>\r\rسطر\n\tدوم");
  // The text mixes quotes, an ampersand and angle brackets with carriage returns, a line feed and
  // a tab. XML parsers may turn literal white space in attributes into blanks, so these characters
  // show whether the writer protects them.
  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML(FormatXMLResult(-3, text)));
  EXPECT_EQ(GetXMLAttrInt(doc.documentElement(), "ErrNo"), -3);
  EXPECT_EQ(GetXMLAttrStr(doc.documentElement(), "ErrStr"), text);
}

// Positions in these helpers count from 1, and 0 means not found.
TEST(XMLUtils, WideHelpers) {
  // A start below 1 is taken as 1 without shortening the count: start 0 with count 2 still gives
  // "ab". A count past the end is cut off, and a start past the end or a count below 1 gives an
  // empty string.
  struct CopyCase {
    int start, count;
    const char* out;
  } copies[] = {{1, 3, "abc"}, {0, 2, "ab"}, {-5, 1, "a"}, {5, 10, "ef"}, {6, 1, "f"},
                {7, 1, ""},    {3, 0, ""},   {3, -1, ""}};
  for (const CopyCase& c : copies)
    EXPECT_EQ(WideCopy("abcdef", c.start, c.count), c.out) << c.start << "," << c.count;

  // The result counts from the beginning of the text, not from start: "b" sought in "abcb" from 3
  // gives 4. A match that begins before start is not seen, so "cb" from 4 gives 0. Unlike
  // WideCopy, a start of 0 is not raised to 1 but finds nothing.
  struct PosCase {
    const char* sought;
    const char* text;
    int start, pos;
  } positions[] = {{"b", "abcb", 1, 2}, {"b", "abcb", 3, 4}, {"b", "abcb", 5, 0}, {"cb", "abcb", 4, 0},
                   {"abcd", "abc", 1, 0}, {"", "abc", 1, 0},   {"a", "abc", 0, 0}, {"x", "abc", 1, 0}};
  for (const PosCase& c : positions)
    EXPECT_EQ(WidePosEx(c.sought, c.text, c.start), c.pos) << c.sought << " in " << c.text << " from " << c.start;

  // An empty sought string leaves the text as it is, and an empty replacement deletes the matches.
  struct ReplaceCase {
    const char* text;
    const char* sought;
    const char* with;
    const char* out;
  } replaces[] = {{"aaa", "a", "aa", "aaaaaa"},  // a replacement is never scanned again
                  {"a&b&c", "&", "&amp;", "a&amp;b&amp;c"},
                  {"abab", "ab", "", ""},
                  {"abc", "", "x", "abc"},
                  {"abc", "abcd", "x", "abc"},
                  {"xyx", "x", "y", "yyy"}};
  for (const ReplaceCase& c : replaces)
    EXPECT_EQ(WideReplaceAll(c.text, c.sought, c.with), c.out) << c.text;
  // Only the sought letter changes; the Arabic yeh in the same text must stay.
  EXPECT_EQ(WideReplaceAll(QString::fromUtf8("ك و ي"), QString::fromUtf8("ك"), QString::fromUtf8("ک")),
            QString::fromUtf8("ک و ي"));
}

// An error caught through its base class, kept and raised later must still arrive as EXMLError
// with its number.
TEST(XMLUtils, EXMLErrorCarriesItsNumber) {
  // Declared outside the try block because the caught exception is gone once its handler ends.
  std::unique_ptr<Exception> kept;
  try {
    throw EXMLError(65535, "General XML Error: Unknown Req No [999]");
  } catch (const Exception& e) {
    // Copying e as an Exception would cut off the derived part, and ErrNo with it; clone keeps the
    // real type.
    kept.reset(e.clone());
  }
  try {
    kept->raise();
    FAIL() << "raise returned";
  } catch (const EXMLError& e) {
    EXPECT_EQ(e.ErrNo, 65535);
    EXPECT_EQ(e.Message, "General XML Error: Unknown Req No [999]");
  }
}

// Both ends of a numbered request: what the client writes, what the server
// reads, what the server answers and what the client reads back.
TEST(XMLUtils, RequestAndResultRoundTrip) {
  // Holds the markup characters and a unit separator, U+001F, which XML 1.0 does not allow in a
  // document.
  const QString desc = QString::fromUtf8("شرح & <سند> \"1\"") + QChar(0x1F) + "end";
  TDOMDocument req;
  ASSERT_TRUE(req.loadXML(XMLRequestText));
  TDOMNode root = req.documentElement();
  // The caller escapes once and writing the document escapes again: "& <" is stored as "&amp;
  // &lt;" and goes out as "&amp;amp; &amp;lt;". The parser and GetXMLAttrStr each take one layer
  // off at the other end.
  root.setAttribute("Desc", EscapeXMLText(desc));
  root.setAttribute(XMLReqNoAttr, 101);
  root.setAttribute(XMLSidAttr, 7);
  const QString wire = XMLWireText(root);
  EXPECT_FALSE(wire.contains(QChar(0x1F)));
  EXPECT_TRUE(wire.contains("&amp;amp; &amp;lt;")) << wire.toStdString();  // escaped twice on the wire

  // The server side.
  TDOMDocument srv;
  ASSERT_TRUE(srv.loadXML(wire));
  TDOMNode srvRoot = srv.documentElement();
  EXPECT_EQ(GetXMLAttrInt(srvRoot, XMLReqNoAttr), 101);
  EXPECT_EQ(GetXMLAttrInt(srvRoot, XMLSidAttr), 7);
  // The separator is dropped on the way, not replaced, so "end" follows the closing quote
  // directly.
  QString received = desc;
  received.remove(QChar(0x1F));
  EXPECT_EQ(GetXMLAttrStr(srvRoot, "Desc"), received);

  // Answers as the client reads them into the request's document.
  int translated = 0;
  // Counts its calls, so that the checks below can tell an untranslated text from one that was
  // translated and then thrown away.
  auto translate = [&](const QString& s) {
    ++translated;
    return "T:" + s;
  };
  // Starts with old text to prove that a successful reply clears it.
  QString errStr = "stale";
  EXPECT_EQ(LoadXMLReply(req, QVariant(RemoveUnitSeparators(FormatXMLResult(0, ""))), errStr, translate), 0);
  EXPECT_EQ(errStr, "");
  // The reply has taken the place of the request in the same document, so nodes of the old request
  // must not be used after this.
  EXPECT_EQ(req.documentElement().nodeName(), "_RSLT");

  // ErrNo without ErrStr: an empty text and no translation.
  EXPECT_EQ(LoadXMLReply(req, QVariant(QStringLiteral("<_RSLT ErrNo=\"101\" Found=\"1\"/>")), errStr, translate), 101);
  EXPECT_EQ(errStr, "");
  EXPECT_EQ(translated, 0);
  EXPECT_EQ(GetXMLAttrInt(req.documentElement(), "Found"), 1);

  TDOMDocument answer;
  ASSERT_TRUE(answer.loadXML(XMLResultText));
  answer.documentElement().setAttribute(XMLErrNoAttr, 1);
  answer.documentElement().setAttribute(XMLErrStrAttr, EscapeXMLText("IX__Acc_Code <dup>"));
  EXPECT_EQ(LoadXMLReply(req, QVariant(XMLWireText(answer.documentElement())), errStr, translate), 1);
  // The translator got the plain text, with both layers of escaping already removed, and its
  // result is what the caller sees.
  EXPECT_EQ(errStr, "T:IX__Acc_Code <dup>");
  EXPECT_EQ(translated, 1);

  EXPECT_EQ(LoadXMLReply(req, QVariant(), errStr), xeNoReply);
  EXPECT_EQ(errStr, "No XML Reply");
  // A value that is not text counts as no reply, just like an empty variant.
  EXPECT_EQ(LoadXMLReply(req, QVariant(5), errStr), xeNoReply);
  // The root is never closed, so parsing fails. The message is a fixed prefix followed by the
  // parser's reason, and the translator is not called: the count below is still 1.
  EXPECT_EQ(LoadXMLReply(req, QVariant(QStringLiteral("<_RSLT ErrNo=\"0\">")), errStr, translate), xeReplyParse);
  EXPECT_TRUE(errStr.startsWith("Reply XML Parse Error: ")) << errStr.toStdString();
  EXPECT_GT(errStr.size(), int(strlen("Reply XML Parse Error: ")));
  EXPECT_EQ(translated, 1);
  // A failed parse leaves the document empty, so the previous answer cannot be taken for the new
  // one.
  EXPECT_TRUE(req.documentElement().isNull());
}

// A request handed over as a tree reads, or fails, exactly as its wire
// text would on the server, under the limits of the server's document.
TEST(XMLUtils, HandedOverRequestReadsAsTheWireText) {
  // Tight limits on size and depth make requests fail that would otherwise read, so both routes
  // are compared on failures as well.
  TDOMLimits small, shallow;
  small.MaxSize = 400;
  shallow.MaxDepth = 2;
  for (const TDOMLimits& limits : {TDOMDocument::DefaultLimits(), small, shallow}) {
    for (const wirerequests::Case& c : wirerequests::cases()) {
      const std::string name =
          std::string(c.name) + " under " + std::to_string(limits.MaxSize) + "/" + std::to_string(limits.MaxDepth);
      TDOMDocument client, viaText, viaTree;
      ASSERT_TRUE(client.loadXML(XMLRequestText));
      c.build(client);
      // Taken before the hand-over, to check afterwards that a client document which was not moved
      // is unchanged.
      const QByteArray sent = wirerequests::dump(client);
      viaText.setLimits(limits);
      viaTree.setLimits(limits);
      // The text route goes first because the hand-over may empty the client's document.
      const bool textRead = viaText.loadXML(XMLWireText(client.documentElement()));
      EXPECT_EQ(TakeXMLRequest(viaTree, client), textRead) << name;
      if (&limits == &TDOMDocument::DefaultLimits()) {
        EXPECT_EQ(textRead, !c.fails) << name;
      }
      // Compared after failures as well: both routes must leave the same content behind, not just
      // return the same result.
      EXPECT_EQ(wirerequests::dump(viaTree), wirerequests::dump(viaText)) << name;
      EXPECT_EQ(viaTree.parseError().reason, viaText.parseError().reason) << name;
      // Moved over whole, or left as it was for the text.
      EXPECT_TRUE(client.documentElement().isNull() || wirerequests::dump(client) == sent) << name;
    }
  }
  TDOMDocument client, server;
  ASSERT_TRUE(client.loadXML(XMLRequestText));
  // The values expected below belong to the first case of the shared table, so that case has to
  // stay in front.
  wirerequests::cases().front().build(client);
  ASSERT_TRUE(TakeXMLRequest(server, client));
  EXPECT_TRUE(client.documentElement().isNull());  // moved, not copied
  const TDOMNode root = server.documentElement();
  EXPECT_EQ(GetXMLAttrStr(root, "Desc"), QString::fromUtf8("شرح & <سند> \"1\" 'q'end"));
  EXPECT_EQ(root.getAttribute("A"), "ab");
  EXPECT_EQ(root.getAttribute("B"), "");
  EXPECT_EQ(GetXMLAttrStr(root, QString::fromUtf8("سطر/_Det/@Code")), "01");
}

// A reply handed over as a tree reads exactly as the same reply sent as
// wire text and parsed.
TEST(XMLUtils, HandedOverReplyReadsAsTheWireText) {
  // The build functions capture this by reference, so it has to outlive the table of cases.
  const QString sep(QChar(0x1F));
  struct Case {
    const char* name;
    std::function<void(TDOMDocument&)> build;
  };
  const Case cases[] = {
      {"plain", [](TDOMDocument& d) { d.documentElement().setAttribute("Found", 1); }},
      {"separators in values",
       [&](TDOMDocument& d) {
         const TDOMNode root = d.documentElement();
         // The wire text drops the separators, so the tree route must drop them too, even where
         // the whole value is one separator, as in B below.
         root.setAttribute("A", "x" + sep + "y" + sep);
         const TDOMNode c = root.appendChild(d.createElement("_L"));
         c.setAttribute("B", sep);
         c.setAttribute("C", "&amp; <\"\t");
         c.appendChild(d.createTextNode("t" + sep + "u"));
       }},
      {"white-space text",
       [&](TDOMDocument& d) {
         const TDOMNode c = d.documentElement().appendChild(d.createElement("_L"));
         // White-space-only text is where a parsed tree and a handed-over one could differ. The
         // next texts add one that is blank only once its separator is gone, a no-break space,
         // which XML does not count as white space although Qt does, and a carriage return.
         c.appendChild(d.createTextNode("  \t"));
         c.appendChild(d.createElement("_N")).appendChild(d.createTextNode(" " + sep + "\n"));
         c.appendChild(d.createElement("_O")).appendChild(d.createTextNode(QString(QChar(0xA0))));
         c.appendChild(d.createElement("_P")).appendChild(d.createTextNode(" \r"));
         c.appendChild(d.createElement("_M")).appendChild(d.createTextNode(" kept "));
       }},
      {"error",
       [](TDOMDocument& d) {
         d.documentElement().setAttribute(XMLErrNoAttr, 7);
         d.documentElement().setAttribute(XMLErrStrAttr, EscapeXMLText("bad & <worse>"));
       }},
  };
  auto translate = [](const QString& s) { return "T:" + s; };
  for (const Case& c : cases) {
    TDOMDocument reply, viaText, viaTree;
    ASSERT_TRUE(reply.loadXML(XMLResultText));
    c.build(reply);
    QString textErr, treeErr;
    // Must come before TakeXMLReply, which empties the reply's document.
    const int textNo = LoadXMLReply(viaText, QVariant(XMLWireText(reply.documentElement())), textErr, translate);
    const int treeNo = TakeXMLReply(viaTree, reply, treeErr, translate);
    EXPECT_EQ(treeNo, textNo) << c.name;
    EXPECT_EQ(treeErr, textErr) << c.name;
    EXPECT_EQ(viaTree.xml(), viaText.xml()) << c.name;
    EXPECT_TRUE(reply.documentElement().isNull()) << c.name;
  }
  TDOMDocument empty, doc;
  QString errStr;
  // A document without a root is treated like a missing reply, with the same number and text as
  // LoadXMLReply gives.
  EXPECT_EQ(TakeXMLReply(doc, empty, errStr), xeNoReply);
  EXPECT_EQ(errStr, "No XML Reply");
}
