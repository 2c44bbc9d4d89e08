// What the reader makes of each control word it knows, of the destinations
// it skips, and of damaged or hostile text.
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/tests/RtfSamples.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <functional>

namespace {

// Opens the outer group that wrap() closes. Font 0 names no character set, so its 8-bit text falls
// to code page 1256, while font 3 brings its own. The colour table starts with an empty entry,
// which makes \cf0 automatic, \cf1 red and \cf2 blue.
const QByteArray kHead =
    "{\\rtf1\\ansi\\ansicpg1256\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}{\\f1\\fnil\\fcharset178 Nazli;}"
    "{\\f2\\fswiss\\fcharset0 Arial;}{\\f3\\fnil\\fcharset204 Courier;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n";

QByteArray wrap(const QByteArray& body) { return kHead + body + "}"; }

// Skips images, so a picture at the start does not hide the format of the text after it. A
// document without text gives a default format.
QTextCharFormat firstTextFormat(const QTextDocument& doc) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (!it.fragment().charFormat().isImageFormat())
        return it.fragment().charFormat();
  return {};
}

QStringList blockTexts(const QTextDocument& doc) {
  QStringList out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    out << b.text();
  return out;
}

// Visual side of a paragraph, as RTF names it.
QString side(const QTextBlock& b) {
  // Undoes Qt's leading and trailing sides: AlignLeft in a right-to-left paragraph comes out as
  // "right". Tests can so compare with the side RTF names, whichever way the reader stored it.
  Qt::Alignment a = b.blockFormat().alignment();
  if (a & Qt::AlignHCenter)
    return "center";
  if (a & Qt::AlignJustify)
    return "justify";
  bool right = a & Qt::AlignRight;
  if (b.textDirection() == Qt::RightToLeft && !(a & Qt::AlignAbsolute))
    right = !right;
  return right ? "right" : "left";
}

// One row of the table below: a name for the failure message, the RTF put after kHead, and a check
// that gets the document and the format of its first text.
struct WordCase {
  const char* what;
  QByteArray body;
  std::function<void(const QTextDocument&, const QTextCharFormat&)> check;
};

TEST(RtfReader, ControlWordsGiveTheirAttributes) {
  const WordCase cases[] = {
      {"plain text keeps the default font and 12 points", "abc",
       [](auto& d, auto& f) {
         EXPECT_EQ(d.toPlainText(), "abc");
         EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Tahoma"});
         EXPECT_EQ(f.fontPointSize(), 12);
       }},
      {"\\b and \\b0", "\\b x\\b0 y",
       [](auto& d, auto& f) {
         EXPECT_EQ(f.fontWeight(), QFont::Bold);
         QTextBlock b = d.begin();
         auto it = b.begin();
         // Steps to the second fragment; a change of format in the middle of a paragraph starts a
         // new one.
         ++it;
         EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Normal);
         EXPECT_EQ(it.fragment().text(), "y");
       }},
      {"\\i", "\\i x", [](auto&, auto& f) { EXPECT_TRUE(f.fontItalic()); }},
      {"\\ul", "\\ul x", [](auto&, auto& f) { EXPECT_TRUE(f.fontUnderline()); }},
      {"\\uldb counts as underline", "\\uldb x", [](auto&, auto& f) { EXPECT_TRUE(f.fontUnderline()); }},
      {"\\ulnone ends it", "\\ul\\ulnone x", [](auto&, auto& f) { EXPECT_FALSE(f.fontUnderline()); }},
      {"\\strike", "\\strike x", [](auto&, auto& f) { EXPECT_TRUE(f.fontStrikeOut()); }},
      {"\\fs30 is 15 points", "\\fs30 x", [](auto&, auto& f) { EXPECT_EQ(f.fontPointSize(), 15); }},
      {"\\f2 picks the font", "\\f2 x",
       [](auto&, auto& f) { EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Arial"}); }},
      {"\\cf1 is red", "\\cf1 x", [](auto&, auto& f) { EXPECT_EQ(f.foreground().color(), QColor(255, 0, 0)); }},
      {"\\cf0 is automatic", "\\cf0 x", [](auto&, auto& f) { EXPECT_EQ(f.foreground().style(), Qt::NoBrush); }},
      {"\\cf beyond the table is ignored", "\\cf9 x",
       [](auto&, auto& f) { EXPECT_EQ(f.foreground().style(), Qt::NoBrush); }},
      {"\\highlight2 is a blue background", "\\highlight2 x",
       [](auto&, auto& f) { EXPECT_EQ(f.background().color(), QColor(0, 0, 255)); }},
      {"\\chcbpat1 is a red background", "\\chcbpat1 x",
       [](auto&, auto& f) { EXPECT_EQ(f.background().color(), QColor(255, 0, 0)); }},
      {"\\plain resets", "\\b\\i\\fs40\\cf1\\plain x",
       [](auto&, auto& f) {
         EXPECT_EQ(f.fontWeight(), QFont::Normal);
         EXPECT_FALSE(f.fontItalic());
         // 12 points is the size \plain goes back to, not the 20 points that \fs40 had set.
         EXPECT_EQ(f.fontPointSize(), 12);
         EXPECT_EQ(f.foreground().style(), Qt::NoBrush);
       }},
      {"\\ab bolds right-to-left letters only", "\\ab \\u1587? x",
       [](auto& d, auto& f) {
         EXPECT_EQ(f.fontWeight(), QFont::Bold);
         auto it = d.begin().begin();
         ++it;
         // Exactly "x", so the blank before it must not become part of the unbolded run.
         EXPECT_EQ(it.fragment().text(), "x");
         EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Normal);
       }},
      {"without \\ab, \\b bolds them too", "\\b \\u1587?",
       [](auto&, auto& f) { EXPECT_EQ(f.fontWeight(), QFont::Bold); }},
      {"\\af and \\afs for right-to-left letters", "\\af2\\afs40\\ai \\u1587?",
       [](auto&, auto& f) {
         EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Arial"});
         // \afs counts half-points like \fs, so 40 is 20 points.
         EXPECT_EQ(f.fontPointSize(), 20);
         EXPECT_TRUE(f.fontItalic());
       }},
      {"a group restores the format", "{\\b x}y",
       [](auto& d, auto&) {
         auto it = d.begin().begin();
         ++it;
         // The second fragment is the "y" after the closing brace, where \b no longer holds.
         EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Normal);
       }},
      {"\\rtlpar", "\\rtlpar x", [](auto& d, auto&) { EXPECT_EQ(d.begin().textDirection(), Qt::RightToLeft); }},
      {"\\ltrpar", "\\ltrpar \\u1587?",
       [](auto& d, auto&) { EXPECT_EQ(d.begin().textDirection(), Qt::LeftToRight); }},
      {"\\qr in a right-to-left paragraph is its leading side", "\\rtlpar\\qr x",
       [](auto& d, auto&) {
         EXPECT_EQ(side(d.begin()), "right");
         // Checks the stored value as well as the visible side: Qt's AlignLeft means the leading
         // side, which is the right one here.
         EXPECT_EQ(d.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
       }},
      {"\\ql in a right-to-left paragraph", "\\rtlpar\\ql x",
       [](auto& d, auto&) { EXPECT_EQ(side(d.begin()), "left"); }},
      {"\\qr without a direction stays right", "\\qr abc", [](auto& d, auto&) { EXPECT_EQ(side(d.begin()), "right"); }},
      {"\\qc", "\\qc x", [](auto& d, auto&) { EXPECT_EQ(side(d.begin()), "center"); }},
      {"\\qj", "\\qj x", [](auto& d, auto&) { EXPECT_EQ(side(d.begin()), "justify"); }},
      {"\\pard resets the paragraph", "\\rtlpar\\qc x\\par\\pard y",
       [](auto& d, auto&) {
         EXPECT_EQ(side(d.begin().next()), "left");
         // \pard must clear the direction too, back to Auto, so that the text itself decides it
         // and not the \rtlpar of the paragraph before.
         EXPECT_EQ(d.begin().next().blockFormat().layoutDirection(), Qt::LayoutDirectionAuto);
       }},
      {"\\u with its fallback skipped", "\\u1587?\\u1604?\\u1575?\\u1605?",
       [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), QStringLiteral("سلام")); }},
      {"\\u negative is above 32767", "\\u-4064?", [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), QString(QChar(0xF020))); }},
      {"\\uc2 skips two fallback bytes", "\\uc2\\u1587\\'d3\\'d3x",
       [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), QStringLiteral("سx")); }},
      {"\\uc0 skips none", "\\uc0\\u1587 x", [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), QStringLiteral("سx")); }},
      {"a surrogate pair", "\\u-10179?\\u-8694?",
       [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), QString::fromUcs4(U"\U0001F60A")); }},
      {"\\'hh in the text's code page 1256", "\\'d3\\'e1\\'c7\\'e3",
       [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), QStringLiteral("سلام")); }},
      {"\\'hh in the font's character set", "\\f3\\'c0",
       [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), QStringLiteral("А")); }},
      {"escaped braces and backslash", "\\{a\\}\\\\", [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), "{a}\\"); }},
      {"\\tab, \\line, \\~ and dashes", "a\\tab b\\line c\\~d\\emdash\\endash",
       [](auto& d, auto&) { EXPECT_EQ(d.begin().text(), QStringLiteral("a\tb\u2028c\u00a0d\u2014\u2013")); }},
      {"line ends in the text are not text", "ab\r\ncd", [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), "abcd"); }},
      {"unknown control words are skipped", "\\foo12 a\\bar b", [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), "ab"); }},
      {"unknown optional destinations are skipped", "a{\\*\\foo {b}{\\bin3 }}}}}c",
       [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), "ac"); }},
      {"headers, notes and the style sheet are skipped",
       "{\\stylesheet{\\s1 Normal;}}{\\header h}{\\footnote n}{\\info{\\title t}}x",
       [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), "x"); }},
      {"a field shows its result", "{\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}{\\fldrslt link}}",
       [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), "link"); }},
      {"an object is dropped with its result", "a{\\object\\objemb{\\*\\objdata 0102}{\\result r}}b",
       [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), "ab"); }},
      {"table cells become paragraphs", "\\trowd\\cellx100\\cellx200\\intbl A\\cell B\\cell\\row after",
       [](auto& d, auto&) { EXPECT_EQ(blockTexts(d), (QStringList{"A", "B", "after"})); }},
      {"the list text is not text", "{\\listtext 1.\\tab}x", [](auto& d, auto&) { EXPECT_EQ(d.toPlainText(), "x"); }},
      {"a last \\par opens no paragraph", "a\\par b\\par",
       [](auto& d, auto&) { EXPECT_EQ(blockTexts(d), (QStringList{"a", "b"})); }},
      {"an empty paragraph before the last \\par stays", "a\\par\\par",
       [](auto& d, auto&) { EXPECT_EQ(blockTexts(d), (QStringList{"a", ""})); }},
      {"the last paragraph keeps its format", "\\pard\\rtlpar\\qc x",
       [](auto& d, auto&) { EXPECT_EQ(side(d.begin()), "center"); }},
  };
  for (const WordCase& c : cases) {
    // Adds the row's name to a failure, which would otherwise point only at a line inside a shared
    // lambda.
    SCOPED_TRACE(c.what);
    QTextDocument doc;
    RtfReader::read(wrap(c.body), &doc);
    c.check(doc, firstTextFormat(doc));
  }
}

// The list expected at the first paragraph: its style and how many paragraphs belong to it.
struct ListCase {
  const char* what;
  QByteArray body;
  QTextListFormat::Style style;
  int items;
};

TEST(RtfReader, BulletsAndNumbersBecomeLists) {
  // Three lists with ids 7, 8 and 9, reached through \ls1, \ls2 and \ls3. As the numbers differ, a
  // reader has to go through the override table to find the right one. Lists 7 and 9 share number
  // format 23 and differ only in the bullet character, 8226 for a disc and 9675 for a circle.
  const QByteArray table =
      "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}}"
      "\\listid7}{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid8}"
      "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u9675 ?;}}\\listid9}}"
      "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}"
      "{\\listoverride\\listid8\\ls2}{\\listoverride\\listid9\\ls3}}";
  // The later paragraphs carry no list words of their own; \par hands the paragraph's properties
  // on, so they must join the same list. The \pn rows do without the table and describe the list
  // in front of the text.
  const ListCase cases[] = {
      {"\\ls of a bullet list", table + "\\ls1 a\\par b\\par", QTextListFormat::ListDisc, 2},
      {"\\ls of a decimal list", table + "\\ls2 a\\par b\\par c", QTextListFormat::ListDecimal, 3},
      {"a circle bullet", table + "\\ls3 a", QTextListFormat::ListCircle, 1},
      {"\\pn bullets", "{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}a\\par b", QTextListFormat::ListDisc, 2},
      {"\\pn numbers", "{\\*\\pn\\pnlvlbody\\pndec}a\\par b", QTextListFormat::ListDecimal, 2},
      {"\\pn upper letters", "{\\*\\pn\\pnlvlbody\\pnucltr}a", QTextListFormat::ListUpperAlpha, 1},
      {"\\pn lower roman", "{\\*\\pn\\pnlvlbody\\pnlcrm}a", QTextListFormat::ListLowerRoman, 1},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.what);
    QTextDocument doc;
    RtfReader::read(wrap(c.body), &doc);
    // The list hangs on the first paragraph in each of the rows.
    QTextList* list = doc.begin().textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), c.style);
    EXPECT_EQ(list->count(), c.items);
  }
  QTextDocument doc;
  RtfReader::read(wrap(table + "\\ls1 a\\par\\pard b"), &doc);
  EXPECT_EQ(doc.begin().next().textList(), nullptr) << "\\pard ends the list";
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table: start with all ones,
// shift right, and invert at the end.
quint32 crc32(const QByteArray& data) {
  quint32 c = 0xFFFFFFFFu;
  for (const char ch : data) {
    c ^= uchar(ch);
    // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k)
      c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// Wraps the bytes as hex in a picture group with a goal size of 600 by 300 twips.
QByteArray pict(const QByteArray& kind, const QByteArray& bytes) {
  return "{\\pict\\" + kind + "\\picwgoal600\\pichgoal300 " + bytes.toHex() + "}";
}

TEST(RtfReader, PngAndJpegPicturesAreKeptOthersDropped) {
  // Seven pictures go in. The PNG, the JPEG and the PNG inside \shppict are kept; the two
  // metafiles, the \nonshppict fallback and the bytes that are no PNG are not.
  const QByteArray png = rtfsamples::pngBytes(), jpeg = rtfsamples::jpegBytes();
  QTextDocument doc;
  const QStringList dropped = RtfReader::read(
      wrap("a" + pict("pngblip", png) + pict("jpegblip", jpeg) + pict("wmetafile8", "0102") +
           pict("emfblip", "0102") + "{\\*\\shppict" + pict("pngblip", png) + "}{\\nonshppict" +
           pict("wmetafile8", "01") + "}" + pict("pngblip", "not a png") + "b"),
      &doc);
  QList<QTextImageFormat> images;
  for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().isImageFormat())
      images << it.fragment().charFormat().toImageFormat();
  // Guards the indexing below.
  ASSERT_EQ(images.size(), 3);
  // The resource must hold the very bytes of the file, not a picture decoded and encoded again.
  EXPECT_EQ(doc.resource(QTextDocument::ImageResource, QUrl(images[0].name())).toByteArray(), png);
  EXPECT_EQ(doc.resource(QTextDocument::ImageResource, QUrl(images[1].name())).toByteArray(), jpeg);
  // The goal size wins over the picture's own: at 15 twips a pixel, 600 by 300 becomes 40 by 20.
  EXPECT_EQ(images[0].width(), 40);  // 600 twips
  EXPECT_EQ(images[0].height(), 20);
  // Each image stands in the text as an object replacement character, which is taken out before
  // comparing.
  EXPECT_EQ(doc.toPlainText().remove(QChar::ObjectReplacementCharacter), "ab");
  // Only the undecodable PNG is reported; picture kinds the reader does not know are skipped
  // without an entry.
  EXPECT_EQ(dropped.size(), 1) << dropped.join('\n').toStdString();
}

TEST(RtfReader, PicturesOverTheLimitsAreDropped) {
  QTextDocument doc;
  RtfLimits small;
  small.maxPictureBytes = 100;
  const QByteArray big = rtfsamples::pngBytes(400, 400, QColor(1, 2, 3, 4));
  // Makes sure the picture really is over the limit of 100 bytes, as its encoded size is up to the
  // PNG encoder.
  ASSERT_GT(big.size(), 100);
  EXPECT_EQ(RtfReader::read(wrap("a" + pict("pngblip", big) + "b"), &doc, small).size(), 1);
  // Dropping the picture must not disturb the text on either side of it.
  EXPECT_EQ(doc.toPlainText(), "ab");

  // A small file that claims a huge picture: the allocation limit refuses it.
  QByteArray bomb = rtfsamples::pngBytes(1, 1);
  // 65536 by 65536 in the IHDR chunk, with its checksum mended.
  bomb[16] = 0; bomb[17] = 0x01; bomb[18] = 0; bomb[19] = 0;
  // Width is at bytes 16 to 19 and height at 20 to 23, high byte first, so 00 01 00 00 is 65536.
  // At four bytes a pixel that would need 16 GB, against a default limit of 128 MB.
  bomb[20] = 0; bomb[21] = 0x01; bomb[22] = 0; bomb[23] = 0;
  // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes after the 8-byte signature
  // and the 4-byte length. It is stored at byte 29, high byte first. Left as it was, the picture
  // could be refused for the wrong sum instead of its size.
  const quint32 crc = crc32(bomb.mid(12, 17));
  for (int i = 0; i < 4; ++i)
    bomb[29 + i] = char(crc >> (24 - 8 * i));
  EXPECT_EQ(RtfReader::read(wrap("a" + pict("pngblip", bomb) + "b"), &doc).size(), 1);
  EXPECT_EQ(doc.toPlainText(), "ab");

  // \bin in a picture counts against the same limit.
  EXPECT_EQ(RtfReader::read(wrap("{\\pict\\pngblip\\bin200 " + QByteArray(200, 'x') + "}"), &doc, small).size(), 1);
}

TEST(RtfReader, DamagedTextGivesAnErrorAndAnEmptyDocument) {
  // In turn: nothing, no RTF at all, a group left open, one brace too many, bad and cut-off hex,
  // \bin longer than the text, a negative \bin and open groups inside a skipped destination, and a
  // backslash at the very end. The skipped destinations matter because damage must be noticed
  // there too.
  const QByteArray damaged[] = {
      "",
      "plain text",
      "{\\rtf1 unclosed",
      "{\\rtf1 a}}",
      "{\\rtf1 \\'zz}",
      "{\\rtf1 \\'4",
      "{\\rtf1 \\bin999 ab}",
      "{\\rtf1 {\\*\\foo \\bin-5 }}",
      "{\\rtf1 {\\*\\foo {{{",
      "{\\rtf1 \\",
  };
  for (const QByteArray& text : damaged) {
    SCOPED_TRACE(text.toStdString());
    QTextDocument doc;
    // Gives the document content first, so that isEmpty() below proves it was cleared and not just
    // never filled.
    doc.setPlainText("before");
    EXPECT_THROW(RtfReader::read(text, &doc), ERtfError);
    EXPECT_TRUE(doc.isEmpty());
  }
  // Text after the outermost group, as some writers leave it, is not an error.
  QTextDocument doc;
  // The length of 12 is given so that the NUL at the end is counted: 9 bytes of RTF, a line end of
  // 2, and the NUL.
  RtfReader::read(QByteArray("{\\rtf1 a}\r\n\0", 12), &doc);
  EXPECT_EQ(doc.toPlainText(), "a");
}

TEST(RtfReader, SizeAndDepthAreLimited) {
  RtfLimits limits;
  limits.maxGroupDepth = 50;
  QTextDocument doc;
  // 61 nested groups with as many closing braces: the text is balanced, so depth is the only
  // reason left to refuse it.
  const QByteArray deep = "{\\rtf1 " + QByteArray(60, '{') + "x" + QByteArray(61, '}');
  EXPECT_THROW(RtfReader::read(deep, &doc, limits), ERtfError);
  // The same inside a destination that is skipped, 62 groups deep, since skipping has to count
  // depth as well.
  const QByteArray deepSkipped = "{\\rtf1 {\\*\\foo " + QByteArray(60, '{') + QByteArray(62, '}');
  EXPECT_THROW(RtfReader::read(deepSkipped, &doc, limits), ERtfError);
  // 41 levels, below the limit of 50, must still be read.
  const QByteArray fine = "{\\rtf1 " + QByteArray(40, '{') + "x" + QByteArray(41, '}');
  EXPECT_NO_THROW(RtfReader::read(fine, &doc, limits));
  EXPECT_EQ(doc.toPlainText(), "x");

  // With its 8 bytes of framing the text below is 1008 bytes long, just over this limit.
  limits.maxTextBytes = 1000;
  EXPECT_THROW(RtfReader::read("{\\rtf1 " + QByteArray(1000, 'a') + "}", &doc, limits), ERtfError);
  // Huge parameters are clamped, not overflowed.
  EXPECT_NO_THROW(RtfReader::read("{\\rtf1 \\fs99999999999999 \\uc99999999999 \\u99999999999 a}", &doc));
}

TEST(RtfReader, RecognisesRichText) {
  EXPECT_TRUE(RtfReader::looksLikeRtf("  \r\n{\\rtf1\\ansi}"));
  // A text that stops inside the opening word does not count as rich text.
  EXPECT_FALSE(RtfReader::looksLikeRtf("{\\rt"));
  EXPECT_FALSE(RtfReader::looksLikeRtf("سلام"));
}

} // namespace
