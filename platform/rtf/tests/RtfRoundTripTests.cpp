// A document written and read back is the same document, and rich text
// read and written again is the same text.
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/tests/RtfSamples.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

// Reduces an alignment to the side the reader sees. Left and right in Qt follow the text direction
// unless AlignAbsolute is set, so a right-to-left block with AlignLeft gives "right", and two
// spellings of the same side compare equal.
QString blockSide(const QTextBlock& b) {
  const Qt::Alignment a = b.blockFormat().alignment();
  if (a & Qt::AlignHCenter)
    return "center";
  if (a & Qt::AlignJustify)
    return "justify";
  bool right = a & Qt::AlignRight;
  if (b.textDirection() == Qt::RightToLeft && !(a & Qt::AlignAbsolute))
    right = !right;
  return right ? "right" : "left";
}

// Everything the rich text keeps, one line per paragraph and per run.
QStringList describe(const QTextDocument& doc) {
  QStringList out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QString list = "-";
    // Lists are separate objects in the two documents, so an item is identified by style, indent
    // and its place counted from zero. The second bullet of the contract gives "-1/1/1"; a reader
    // that started a new list for it would give "-1/1/0".
    if (QTextList* l = b.textList())
      list = QString("%1/%2/%3").arg(int(l->format().style())).arg(l->format().indent()).arg(l->itemNumber(b));
    out << QString("P %1 %2 list %3").arg(b.textDirection() == Qt::RightToLeft ? "rtl" : "ltr", blockSide(b), list);
    // An empty paragraph has no fragments, so only its P line records it.
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const QTextCharFormat f = frag.charFormat();
      if (f.isImageFormat()) {
        const QTextImageFormat img = f.toImageFormat();
        // Pictures are compared by their bytes and not by resource name, which leaves the reader
        // free to name them.
        const QByteArray bytes = doc.resource(QTextDocument::ImageResource, QUrl(img.name())).toByteArray();
        out << QString("  image %1x%2 %3").arg(img.width()).arg(img.height()).arg(qHash(bytes));
        continue;
      }
      // Resolving against the default font fills in what the run leaves unset, so an explicit
      // default and an absent one describe alike.
      const QFont font = f.font().resolve(doc.defaultFont());
      // An unset brush still reports black as its colour, so its style is checked first; otherwise
      // no colour and explicit black would look the same.
      out << QString("  [%1] %2 %3pt%4%5%6 fg %7 bg %8")
                 .arg(frag.text(), font.families().value(0))
                 .arg(font.pointSizeF())
                 .arg(font.bold() ? " bold" : "", font.italic() ? " italic" : "", font.underline() ? " underline" : "",
                      f.foreground().style() == Qt::NoBrush ? "none" : f.foreground().color().name(),
                      f.background().style() == Qt::NoBrush ? "none" : f.background().color().name());
    }
  }
  return out;
}

TEST(RtfRoundTrip, DocumentWrittenAndReadIsTheSame) {
  QTextDocument doc;
  rtfsamples::buildContract(&doc);
  const QByteArray rtf = RtfWriter::write(&doc);
  QTextDocument back;
  EXPECT_TRUE(RtfReader::read(rtf, &back).isEmpty());
  EXPECT_EQ(describe(back), describe(doc));
}

// Compares the written bytes, so a difference that describe does not print still fails here.
TEST(RtfRoundTrip, RichTextReadAndWrittenIsTheSame) {
  QTextDocument doc;
  rtfsamples::buildContract(&doc);
  const QByteArray rtf = RtfWriter::write(&doc);
  QTextDocument back;
  RtfReader::read(rtf, &back);
  EXPECT_EQ(RtfWriter::write(&back), rtf);
}

TEST(RtfRoundTrip, TextOutsideAsciiIsWrittenAsUnicodeEscapes) {
  QTextDocument doc;
  rtfsamples::buildContract(&doc);
  const QByteArray rtf = RtfWriter::write(&doc);
  // The cast matters where char is signed: a byte of 0x80 or more would be negative and pass the
  // comparison.
  for (const char c : rtf)
    ASSERT_LT(uchar(c), 0x80);
  EXPECT_TRUE(rtf.contains("\\u1576?\\u1587?\\u1605?\\u1607?"));  // بسمه
  EXPECT_TRUE(rtf.contains("\\rtlpar"));
  EXPECT_TRUE(rtf.contains("\\ltrpar"));
  // The space after \tab ends the control word and is not text; the source has a tab directly
  // before "end".
  EXPECT_TRUE(rtf.contains("\\{No. 7\\} \\\\ path\\tab end"));
}

struct EdgeCase {
  const char* what;
  QString plain;
};

TEST(RtfRoundTrip, EdgeTextsSurvive) {
  // An empty string still makes one block, and two newlines make three, so the block count is
  // checked as well as the text.
  const EdgeCase cases[] = {
      {"empty document", ""},
      {"only empty paragraphs", "\n\n"},
      {"a character outside the basic plane", QString::fromUcs4(U"a\U0001F60Ab")},
      {"braces and backslashes", "{\\}}\\{"},
      {"a no-break space and a zero-width non-joiner", QStringLiteral("مي\u200cروم\u00a0۱")},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    QTextDocument doc;
    doc.setPlainText(c.plain);
    QTextDocument back;
    RtfReader::read(RtfWriter::write(&doc), &back);
    // toRawText keeps U+00A0, which toPlainText would turn into an ordinary space, hiding its
    // loss.
    EXPECT_EQ(back.toRawText(), doc.toRawText());
    EXPECT_EQ(back.blockCount(), doc.blockCount());
  }
}

TEST(RtfRoundTrip, JpegPictureKeepsItsBytes) {
  QTextDocument doc;
  const QByteArray jpeg = rtfsamples::jpegBytes();
  doc.addResource(QTextDocument::ImageResource, QUrl("x:1"), jpeg);
  QTextCursor c(&doc);
  QTextImageFormat f;
  f.setName("x:1");
  c.insertImage(f);
  const QByteArray rtf = RtfWriter::write(&doc);
  EXPECT_TRUE(rtf.contains("\\jpegblip"));
  QTextDocument back;
  RtfReader::read(rtf, &back);
  // The picture is all the document holds, so it is the first fragment of the first block.
  const QTextImageFormat img = back.begin().begin().fragment().charFormat().toImageFormat();
  EXPECT_EQ(back.resource(QTextDocument::ImageResource, QUrl(img.name())).toByteArray(), jpeg);
  // The format above sets no width, so 20 has to come from the picture itself, which jpegBytes
  // draws 20 wide by default.
  EXPECT_EQ(img.width(), 20);
}

// Here the resource is a QImage and not encoded bytes, so there is no file data to copy and the
// picture has to be encoded on writing.
TEST(RtfRoundTrip, ImageResourceIsWrittenAsPng) {
  QTextDocument doc;
  QImage image(5, 7, QImage::Format_RGB32);
  image.fill(Qt::green);
  doc.addResource(QTextDocument::ImageResource, QUrl("x:2"), image);
  QTextCursor c(&doc);
  c.insertImage("x:2");
  QTextDocument back;
  RtfReader::read(RtfWriter::write(&doc), &back);
  const QTextImageFormat img = back.begin().begin().fragment().charFormat().toImageFormat();
  QImage read;
  ASSERT_TRUE(read.loadFromData(back.resource(QTextDocument::ImageResource, QUrl(img.name())).toByteArray(), "PNG"));
  EXPECT_EQ(read.size(), QSize(5, 7));
  // PNG is lossless, so the colour can be compared exactly.
  EXPECT_EQ(read.pixelColor(2, 3), QColor(Qt::green));
}

} // namespace
