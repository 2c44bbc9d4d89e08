// Documents shared by the rich-text tests and the benchmark: Persian and
// Latin paragraphs in both directions, alignments, fonts, sizes, colours,
// lists, and a picture.
#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace rtfsamples {

// Apart from its spaces it has no ASCII character, so a written copy depends on the Unicode
// escapes throughout.
inline const QString kContract = QStringLiteral("قرارداد خريد كالا ميان طرفين، مبلغ ۱۲۳٬۴۵۰ ريال");

// Returns a complete encoded file, not raw pixels. The default size matches the width and height
// buildContract gives its picture, so change them together.
inline QByteArray pngBytes(int w = 24, int h = 16, QColor c = QColor(30, 120, 200)) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(c);
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return out;
}

// JPEG is lossy, so compare these bytes as they are and do not expect the exact fill colour after
// decoding.
inline QByteArray jpegBytes(int w = 20, int h = 12) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(200, 40, 40));
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "JPEG");
  return out;
}

// Weight, italic and underline are set even when off, so a run states them outright. An invalid
// colour, the default, means that the run has no brush of its own.
inline QTextCharFormat run(const QString& family, double pt, bool bold = false, QColor fg = QColor(),
                           QColor bg = QColor(), bool italic = false, bool underline = false) {
  QTextCharFormat f;
  f.setFontFamilies({family});
  f.setFontPointSize(pt);
  f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(italic);
  f.setFontUnderline(underline);
  // A brush made from an invalid colour would still be a solid one, so the property is left out
  // instead.
  if (fg.isValid())
    f.setForeground(fg);
  if (bg.isValid())
    f.setBackground(bg);
  return f;
}

// The alignment is relative to the direction: right-to-left with AlignLeft sits at the right edge,
// and with AlignRight at the left.
inline QTextBlockFormat para(Qt::LayoutDirection dir, Qt::Alignment align) {
  QTextBlockFormat b;
  b.setLayoutDirection(dir);
  b.setAlignment(align);
  return b;
}

// One of everything the rich-text frames edit.
inline void buildContract(QTextDocument* doc) {
  doc->clear();
  QTextCursor c(doc);
  // A cleared document already has one block, which is formatted in place; inserting one here
  // would leave an empty paragraph at the top.
  c.setBlockFormat(para(Qt::RightToLeft, Qt::AlignLeft));
  c.insertText(QStringLiteral("بسمه تعالي "), run(QStringLiteral("DejaVu Sans"), 14, true));
  c.insertText(kContract, run(QStringLiteral("DejaVu Sans"), 12, false, QColor(200, 0, 0)));
  c.insertBlock(para(Qt::RightToLeft, Qt::AlignHCenter));
  c.insertText(QStringLiteral("ماده ۱: موضوع قرارداد"), run(QStringLiteral("DejaVu Serif"), 16, true, QColor(0, 0, 160),
                                                          QColor(255, 255, 0)));
  c.insertBlock(para(Qt::LeftToRight, Qt::AlignLeft));
  // Braces, backslash and tab all need escaping in rich text, and they share one run. The
  // round-trip test looks for this exact text in escaped form.
  c.insertText(QStringLiteral("Invoice {No. 7} \\ path\tend"), run(QStringLiteral("DejaVu Sans Mono"), 10, false,
                                                                      QColor(), QColor(), true, true));
  c.insertBlock(para(Qt::RightToLeft, Qt::AlignRight));
  c.insertText(QStringLiteral("بند اول"), run(QStringLiteral("DejaVu Sans"), 12));
  QTextListFormat bullets;
  bullets.setStyle(QTextListFormat::ListDisc);
  bullets.setIndent(1);
  // createList makes the cursor's current paragraph the first item, so it comes after that
  // paragraph has been inserted.
  QTextList* list = c.createList(bullets);
  c.insertBlock(para(Qt::RightToLeft, Qt::AlignRight));
  c.insertText(QStringLiteral("بند دوم"), run(QStringLiteral("DejaVu Sans"), 12));
  // The new block was given a fresh format, which carries no list membership, so it has to be
  // added by hand.
  list->add(c.block());
  c.insertBlock(para(Qt::RightToLeft, Qt::AlignJustify));
  QTextListFormat numbers;
  numbers.setStyle(QTextListFormat::ListDecimal);
  // The second list differs from the first in both style and indent, so mixing them up shows in a
  // comparison.
  numbers.setIndent(2);
  c.insertText(QStringLiteral("شرط يك"), run(QStringLiteral("DejaVu Sans"), 12, false, QColor(0, 128, 0)));
  list = c.createList(numbers);
  c.insertBlock(para(Qt::RightToLeft, Qt::AlignJustify));
  c.insertText(QStringLiteral("شرط دو"), run(QStringLiteral("DejaVu Sans"), 12, false, QColor(0, 128, 0)));
  list->add(c.block());
  c.insertBlock(para(Qt::RightToLeft, Qt::AlignLeft));
  // The resource address and the image name below must be the same string, since the picture is
  // looked up by that name.
  doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("sample:sign")), pngBytes());
  QTextImageFormat img;
  img.setName(QStringLiteral("sample:sign"));
  img.setWidth(24);
  img.setHeight(16);
  c.insertText(QStringLiteral("امضا: "), run(QStringLiteral("DejaVu Sans"), 12));
  c.insertImage(img);
  c.insertBlock(para(Qt::RightToLeft, Qt::AlignLeft));  // an empty last paragraph
}

// About 2 MB of rich text: Persian paragraphs in mixed fonts, colours and
// directions.
inline void buildLarge(QTextDocument* doc, int paragraphs = 1000) {
  // With a count of zero or less, the document is left with its single empty block.
  doc->clear();
  QTextCursor c(doc);
  const QString fonts[] = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
                           QStringLiteral("Nazli"), QStringLiteral("Titr")};
  const QColor colours[] = {QColor(0, 0, 0), QColor(200, 0, 0), QColor(0, 100, 0), QColor(0, 0, 180)};
  const QString words = QStringLiteral("سند حسابداري شماره %1 به تاريخ ۱۴۰۲/۰۵/۱۲ براي پرداخت بدهي طرف حساب ");
  for (int p = 0; p < paragraphs; ++p) {
    // The first paragraph uses the block that is already there.
    if (p > 0)
      c.insertBlock();
    // Direction repeats every 5 paragraphs and alignment every 3, so all their pairings occur
    // within 15.
    c.setBlockFormat(para(p % 5 == 0 ? Qt::LeftToRight : Qt::RightToLeft,
                          p % 3 == 0 ? Qt::AlignLeft : (p % 3 == 1 ? Qt::AlignRight : Qt::AlignHCenter)));
    // Neighbouring runs differ in font, so they stay five separate fragments. Run 3 alone has a
    // background and run 4 alone is italic; paragraph 12, run 3 is numbered 123.
    for (int r = 0; r < 5; ++r)
      c.insertText(words.arg(p * 10 + r),
                   run(fonts[(p + r) % 4], 10 + (r % 3) * 2, r % 2 == 0, colours[(p + r) % 4],
                       r == 3 ? QColor(255, 255, 200) : QColor(), r == 4));
  }
}

} // namespace rtfsamples
