// An independent check: LibreOffice reads the rich text we write (converted
// to HTML, it keeps the Persian text, directions, bold and colours), and we
// read the rich text it writes from an HTML letter.
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/tests/RtfSamples.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Converts a file with a throwaway LibreOffice profile; returns the output
// file's path, or an empty text with the reason in `error`.
QString convert(const QString& input, const QString& target, const QStringList& extra, QString& error) {
  // Both tests check that soffice is installed before they come here.
  const QString soffice = QStandardPaths::findExecutable("soffice");
  const QString dir = testkit::tempDir();
  QProcess p;
  // Puts error output into the same stream, so that the message built below can show it.
  p.setProcessChannelMode(QProcess::MergedChannels);
  // The profile of its own keeps the run apart from a LibreOffice that is already open, which
  // could otherwise take over the request.
  p.start(soffice, QStringList{"-env:UserInstallation=file://" + dir + "/profile", "--headless", "--norestore"} + extra +
                       QStringList{"--convert-to", target, "--outdir", dir + "/out", input});
  // Three minutes at most; the wait also returns false when the process could not be started.
  if (!p.waitForFinished(180000)) {
    p.kill();
    error = "soffice did not finish";
    return {};
  }
  // The target may name a filter after a colon, and only the part before it is the extension:
  // contract.rtf with target "html" gives out/contract.html. Success is judged by this file being
  // there, not by the exit code.
  const QString out = dir + "/out/" + QFileInfo(input).completeBaseName() + "." + target.section(':', 0, 0);
  if (!QFile::exists(out))
    error = "soffice wrote nothing: " + QString::fromUtf8(p.readAll());
  return QFile::exists(out) ? out : QString();
}

QString readUtf8(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return QString::fromUtf8(f.readAll());
}

TEST(RtfLibreOffice, ReadsOurRichText) {
  VIVUR_REQUIRE(!QStandardPaths::findExecutable("soffice").isEmpty(), "soffice (libreoffice-writer-nogui)");
  QTextDocument doc;
  rtfsamples::buildContract(&doc);
  const QString rtf = testkit::tempDir() + "/contract.rtf";
  QFile f(rtf);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(RtfWriter::write(&doc));
  // Closing flushes the text to disk before soffice opens the file.
  f.close();
  QString error;
  const QString html = convert(rtf, "html", {}, error);
  ASSERT_FALSE(html.isEmpty()) << error.toStdString();
  // Line breaks in the HTML fall anywhere; compare with blanks folded.
  QString text = readUtf8(html);
  text.replace(QRegularExpression("\\s+"), " ");

  EXPECT_TRUE(text.contains(rtfsamples::kContract)) << text.toStdString();
  // The first paragraph must be right-to-left and visually on the right, which checks the side
  // flip in the writer. The inner group of the pattern steps over formatting tags between the
  // paragraph tag and its first word.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("<p dir=\"rtl\" align=\"right\"[^>]*>\\s*(<[^>]+>\\s*)*بسمه"))))
      << "right-to-left first paragraph";
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("<p dir=\"rtl\" align=\"center\""))));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("<b>بسمه تعالي ?</b>")))) << "bold Persian text";
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("<font color=\"#c80000\">(<[^>]+>)*قرارداد"))))
      << "coloured Persian text";
  EXPECT_TRUE(text.contains("#0000a0"));
  // The left-to-right paragraph: italic and underline have to survive together, on the left side.
  EXPECT_TRUE(text.contains(QRegularExpression("<p[^>]*align=\"left\"[^>]*>(<[^>]+>)*<i><u>Invoice")));
  EXPECT_TRUE(text.contains("<ul>"));
  EXPECT_TRUE(text.contains("<ol>"));
  EXPECT_TRUE(text.contains("<img "));
}

TEST(RtfLibreOffice, WeReadItsRichText) {
  VIVUR_REQUIRE(!QStandardPaths::findExecutable("soffice").isEmpty(), "soffice (libreoffice-writer-nogui)");
  QString error;
  // The input filter makes LibreOffice load the HTML as a Writer text document, which it can then
  // save as RTF.
  const QString rtf =
      convert(testkit::sourceDir() + "/fixtures/letter.html", "rtf", {"--infilter=HTML (StarWriter)"}, error);
  ASSERT_FALSE(rtf.isEmpty()) << error.toStdString();
  QFile f(rtf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QTextDocument doc;
  RtfReader::read(f.readAll(), &doc);

  QTextBlock b = doc.begin();
  ASSERT_TRUE(b.isValid());
  EXPECT_EQ(b.text(), QStringLiteral("جناب آقاي رضايي"));
  EXPECT_EQ(b.textDirection(), Qt::RightToLeft);
  // Looks at the first fragment only, so the salutation must start in bold.
  EXPECT_EQ(b.begin().fragment().charFormat().fontWeight(), QFont::Bold);
  b = b.next();
  EXPECT_EQ(b.text(), QStringLiteral("با سلام، صورتحساب شماره ۴۵ پيوست است."));
  EXPECT_EQ(b.textDirection(), Qt::RightToLeft);
  // Only some of the sentence need be red, and it may be split into several fragments, so one
  // matching fragment is enough.
  bool red = false;
  for (auto it = b.begin(); !it.atEnd(); ++it)
    red = red || it.fragment().charFormat().foreground().color() == QColor(200, 0, 0);
  EXPECT_TRUE(red);
  b = b.next();
  EXPECT_EQ(b.text(), "Invoice 45");
  EXPECT_EQ(b.textDirection(), Qt::LeftToRight);
  b = b.next();
  EXPECT_EQ(b.text(), QStringLiteral("بند اول"));
  // Asserted rather than expected, since the lines below dereference the list.
  ASSERT_NE(b.textList(), nullptr);
  EXPECT_EQ(b.textList()->format().style(), QTextListFormat::ListDisc);
  // Two items in one list: the second bullet joined the first one's list instead of opening its
  // own.
  EXPECT_EQ(b.textList()->count(), 2);
}

} // namespace
