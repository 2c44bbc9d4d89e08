// The DFM text syntax: every value kind as the platform prints it, and the
// parser's answers to text that is not DFM text.
#include "QtPrint.h"
#include "platform/ui/DfmText.h"

#include <gtest/gtest.h>

namespace {

// Kind, position and children keep their defaults, so a node from here prints as a plain "object"
// block without an index. Tests that need more set it afterwards.
TDfmNode Obj(const QString& name, const QString& cls, std::vector<TDfmProperty> props) {
  TDfmNode n;
  n.Name = name;
  n.ClassName = cls;
  n.Props = std::move(props);
  return n;
}

// Every line gets a CRLF, the last one included, as the printer ends its text.
QString Lines(std::initializer_list<const char*> l) {
  QString s;
  for (const char* x : l) s += QString::fromUtf8(x) + QStringLiteral("\r\n");
  return s;
}

}  // namespace

// The expected text starts right after "P = " and leaves out the last line end. Values over
// several lines must therefore carry their own inner line ends and indentation.
struct ValueCase {
  const char* what;
  TDfmValue value;
  const char* text;  // the property line(s) after "  P = "
};

TEST(DfmText, ValuesPrintAsThePlatformWritesThem) {
  TDfmValue list;
  list.type = TDfmValue::List;
  list.ListItems = {TDfmValue::string("a"), TDfmValue::string("b'c")};
  TDfmValue emptyList;
  emptyList.type = TDfmValue::List;
  TDfmValue coll;
  coll.type = TDfmValue::Collection;
  // The first member is the item's optional index: nullopt prints a bare "item", while the 3 below
  // prints "item [3]".
  coll.Items.push_back({std::nullopt, {{"Text", TDfmValue::string("x"), 0}, {"Width", TDfmValue::integer(50), 0}}});
  coll.Items.push_back({qint64(3), {}});
  TDfmValue emptyColl;
  emptyColl.type = TDfmValue::Collection;
  // Binary data breaks after 32 bytes, so 40 bytes give one line of 64 hex digits and a second of
  // 16.
  const QByteArray bytes40(40, '\xAB');
  // Quotes, control characters and letters outside ASCII leave the quoted part and become decimal
  // codes: it's is printed as 'it'#39's'. A raw currency value prints its stored integer with a c,
  // and a float built with a suffix letter keeps that letter at its end.
  const ValueCase cases[] = {
      {"integer", TDfmValue::integer(-12), "-12"},
      {"float", TDfmValue::floating(1.5), "1.5"},
      {"big float", TDfmValue::floating(1e20), "1E20"},
      {"single", TDfmValue::floating(0.25, 's'), "0.25s"},
      {"date", TDfmValue::floating(45000.5, 'd'), "45000.5d"},
      {"currency raw", TDfmValue::currencyRaw(125000), "125000c"},
      {"empty string", TDfmValue::string(""), "''"},
      {"quote", TDfmValue::string("it's"), "'it'#39's'"},
      {"control chars", TDfmValue::string("a\r\nb"), "'a'#13#10'b'"},
      {"persian", TDfmValue::string(QString::fromUtf8("سلام")), "#1587#1604#1575#1605"},
      {"mixed", TDfmValue::string(QString::fromUtf8("کد: A")), "#1705#1583': A'"},
      {"ident", TDfmValue::ident("clBtnFace"), "clBtnFace"},
      {"empty set", TDfmValue::set({}), "[]"},
      {"set", TDfmValue::set({"akLeft", "akTop"}), "[akLeft, akTop]"},
      {"list", list, "(\r\n    'a'\r\n    'b'#39'c')"},
      {"empty list", emptyList, "()"},
      {"collection", coll,
       "<\r\n    item\r\n      Text = 'x'\r\n      Width = 50\r\n    end\r\n    item [3]\r\n    end>"},
      {"empty collection", emptyColl, "<>"},
      {"short binary", TDfmValue::binary(QByteArray("\x01\xfe", 2)), "{01FE}"},
      {"long binary", TDfmValue::binary(bytes40),
       "{\r\n    ABABABABABABABABABABABABABABABABABABABABABABABABABABABABABABABAB\r\n    ABABABABABABABAB}"},
  };
  for (const ValueCase& c : cases) {
    const QString text = PrintDfmNode(Obj("X", "TX", {{"P", c.value, 0}}));
    const QString expected =
        QStringLiteral("object X: TX\r\n  P = ") + QString::fromUtf8(c.text) + QStringLiteral("\r\nend\r\n");
    EXPECT_EQ(text, expected) << c.what;
    // And it reads back to the same value.
    const TDfmNode back = ParseDfmText(text);
    // Asserted, not just expected, because the next line indexes the first property.
    ASSERT_EQ(back.Props.size(), 1u) << c.what;
    EXPECT_TRUE(back.Props[0].Value == c.value) << c.what;
  }
}

TEST(DfmText, LongStringsBreakAfter64Characters) {
  // Seventy characters split into 64 and 6. A broken string starts on a line of its own below the
  // property name, and the plus sign joins the pieces.
  const QString s = QString(70, QLatin1Char('a'));
  const QString text = PrintDfmNode(Obj("X", "TX", {{"Caption", TDfmValue::string(s), 0}}));
  EXPECT_EQ(text, Lines({"object X: TX", "  Caption = ",
                         "    'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa' +", "    'aaaaaa'",
                         "end"}));
  EXPECT_EQ(ParseDfmText(text).Props[0].Value.Str, s);
  // Codes count as one character each.
  const QString persian = QString(66, QChar(0x0633));
  const QString ptext = PrintDfmNode(Obj("X", "TX", {{"Caption", TDfmValue::string(persian), 0}}));
  // Each letter takes five characters in print (#1587), yet 66 of them break only once, into 64
  // and 2. The limit counts characters of the string, not of the printed line.
  EXPECT_EQ(ptext.count(QStringLiteral(" +\r\n")), 1);
  EXPECT_EQ(ParseDfmText(ptext).Props[0].Value.Str, persian);
}

TEST(DfmText, HeadersNestingAndOrderIndex) {
  TDfmNode root = Obj("Form1", "TForm1", {{"Left", TDfmValue::integer(8), 0}});
  root.kind = TDfmNode::Inherited;
  TDfmNode child = Obj("Panel1", "TPanel", {});
  child.kind = TDfmNode::Inherited;
  child.Position = 2;
  TDfmNode frame = Obj("Frame1", "TFrame1", {});
  frame.kind = TDfmNode::Inline;
  TDfmNode inner = Obj("Label1", "TLabel", {{"Caption", TDfmValue::string("x"), 0}});
  // The label has to be added before the panel goes into root.Children, because that list takes
  // copies and would miss later changes.
  child.Children.push_back(inner);
  root.Children = {child, frame};
  const QString text = PrintDfmNode(root);
  EXPECT_EQ(text, Lines({"inherited Form1: TForm1", "  Left = 8", "  inherited Panel1: TPanel [2]",
                         "    object Label1: TLabel", "      Caption = 'x'", "    end", "  end",
                         "  inline Frame1: TFrame1", "  end", "end"}));
  const TDfmNode back = ParseDfmText(text);
  EXPECT_EQ(back.kind, TDfmNode::Inherited);
  ASSERT_EQ(back.Children.size(), 2u);
  EXPECT_EQ(back.Children[0].Position, 2);
  EXPECT_EQ(back.Children[1].kind, TDfmNode::Inline);
  EXPECT_EQ(back.Children[0].Children[0].Props[0].Value.Str, "x");
}

TEST(DfmText, ParserAcceptsWhatThePlatformAccepts) {
  // The sample strays from what the printer would write: a byte order mark, leading blanks,
  // keywords in other cases, bare line feeds, hex numbers, no blank after a comma in a set, and
  // text behind the final end.
  const QString text = QString::fromUtf8(
      "\xEF\xBB\xBF  OBJECT Form1: TForm1\n"
      "  Tag = $FF\n"
      "  Neg = -$10\n"
      "  Font.Style = [fsBold,fsItalic]\n"
      "  Caption = 'سلام '#1583'x'#$41 +\n"
      "    ' end'\n"
      "  Ref = DataModule1.Table1\n"
      "  Value = 12.5c\n"
      "  Exp = 1.5E-3\n"
      "  Data = {\n 0A0b\n }\n"
      "  object TLabel\n  END\n"
      "End\n trailing text is ignored");
  const TDfmNode n = ParseDfmText(text);
  QStringList names;
  for (const auto& p : n.Props) names << p.Name;
  // Eight properties and no more: the trailing words after the last end must not be read as a
  // ninth. The names are joined into the message to show what was read instead.
  ASSERT_EQ(n.Props.size(), 8u) << names.join(",").toStdString();
  // $FF is 15 * 16 + 15 = 255, and the minus sign in front of $10 on the next line gives -16.
  EXPECT_EQ(n.Props[0].Value.Int, 255);
  EXPECT_EQ(n.Props[1].Value.Int, -16);
  EXPECT_EQ(n.Props[2].Name, "Font.Style");
  EXPECT_EQ(n.Props[2].Value.SetItems, QStringList({"fsBold", "fsItalic"}));
  // Quoted pieces and codes join without a gap, #1583 being one letter and #$41 the letter A. The
  // plus sign carries the string over to the next line.
  EXPECT_EQ(n.Props[3].Value.Str, QString::fromUtf8("سلام دxA end"));
  EXPECT_EQ(n.Props[4].Value.Str, "DataModule1.Table1");
  EXPECT_EQ(n.Props[5].Value.Suffix, 'c');
  // The digits are kept as text beside the suffix, so the value can be checked without rounding.
  EXPECT_EQ(n.Props[5].Value.FloatText, "12.5");
  EXPECT_DOUBLE_EQ(n.Props[6].Value.toDouble(), 0.0015);
  // Blanks and line ends inside the braces are skipped, and hex digits may be in either case.
  EXPECT_EQ(n.Props[7].Value.Bytes, QByteArray("\x0a\x0b", 2));
  ASSERT_EQ(n.Children.size(), 1u);
  // A single word after the keyword is the class, and the component stays without a name.
  EXPECT_TRUE(n.Children[0].Name.isEmpty());
  EXPECT_EQ(n.Children[0].ClassName, "TLabel");
}

TEST(DfmText, TextThatIsNotDfmIsRefusedWithTheLine) {
  struct Bad {
    const char* text;
    const char* message;
  } cases[] = {
      {"hello world", "OBJECT expected on line 1"},
      {"", "OBJECT expected on line 1"},
      {"object Form1: TForm1\n  Caption = 'open\nend", "Unterminated string on line 2"},
      {"object Form1: TForm1\n  Left = 1\n", "END expected on line 3"},
      {"object Form1: TForm1\n  Left 1\nend", "'=' expected on line 2"},
      {"object Form1: TForm1\n  Data = {0A0}\nend", "Invalid binary value on line 2"},
      {"object Form1: TForm1\n  Big = 99999999999999999999\nend", "Invalid integer value on line 2"},
      {"object Form1: TForm1\n  S = [a b]\nend", "']' expected on line 2"},
      {"object 1Form: TForm\nend", "Identifier expected on line 1"},
  };
  for (const Bad& b : cases) {
    try {
      ParseDfmText(QString::fromUtf8(b.text));
      ADD_FAILURE() << "accepted: " << b.text;
    } catch (const EParserError& e) {
      // The whole message is compared, so its wording and the line number are both fixed by this
      // test.
      EXPECT_EQ(e.Message, QString::fromUtf8(b.message)) << b.text;
    }
  }
}

TEST(DfmText, LimitsOnSizeAndDepth) {
  QString deep;
  for (int i = 0; i < MaxDfmDepth + 2; ++i) deep += QStringLiteral("object A%1: TPanel\n").arg(i);
  // Each object gets its end, so the text is well formed and the depth alone is the reason for
  // refusing it.
  for (int i = 0; i < MaxDfmDepth + 2; ++i) deep += QStringLiteral("end\n");
  EXPECT_THROW(ParseDfmText(deep), EParserError);
  QString nestedLists = QStringLiteral("object A: TX\n  P = ");
  // Lists nest through values, not objects, so this takes another way through the parser. It too
  // must answer with EParserError.
  for (int i = 0; i < 200; ++i) nestedLists += QLatin1Char('(');
  EXPECT_THROW(ParseDfmText(nestedLists), EParserError);
  // The x's alone reach MaxDfmTextLength, and the header in front pushes the text over it.
  const QString huge = QStringLiteral("object A: TX\n  S = '") + QString(MaxDfmTextLength, QLatin1Char('x'));
  EXPECT_THROW(ParseDfmText(huge), EParserError);
}

TEST(DfmText, LooksLikeDfmText) {
  // Leading blanks, tabs and line ends are skipped, and the keyword may be in either case.
  EXPECT_TRUE(LooksLikeDfmText(" \r\n\tobject X: TX"));
  EXPECT_TRUE(LooksLikeDfmText("INLINE X: TX"));
  EXPECT_TRUE(LooksLikeDfmText("inherited X: TX"));
  // The keyword must be the first word; finding it further on doesn't count.
  EXPECT_FALSE(LooksLikeDfmText("begin object"));
  // Only the beginning of the text is looked at, and 300 blanks put the keyword out of reach.
  EXPECT_FALSE(LooksLikeDfmText(QString(300, QLatin1Char(' ')) + "object X: TX"));
}
