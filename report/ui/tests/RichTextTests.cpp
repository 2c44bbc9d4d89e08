// Rich text in a report: stored as RTF, laid out in its box, growing its
// band and continuing on the next page from the first line not printed.
#include "platform/rtf/RtfWriter.h"
#include "platform/ui/DfmStream.h"
#include "report/ui/BRRichText.h"
#include "report/ui/tests/PrintFixture.h"
#include "report/ui/tests/ReportRig.h"

#include <QTextDocument>

namespace {

// Rows of the image with any dark pixel.
int inkedRows(const QImage& img, int fromRow, int toRow) {
  int n = 0;
  for (int y = std::max(0, fromRow); y < std::min(img.height(), toRow); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        ++n;
        break;
      }
  return n;
}

QByteArray rtfOf(const QString& plain) {
  QTextDocument d;
  d.setPlainText(plain);
  return RtfWriter::write(&d);
}

}  // namespace

TEST(BRRichText, LongTextGrowsItsBandAndContinuesOnTheNextPage) {
  QStringList paragraphs;
  for (int i = 1; i <= 150; ++i) paragraphs << QStringLiteral("Paragraph %1 of the long text").arg(i);
  for (bool stretch : {true, false}) {
    ReportRig rig;
    TBRCustomBand* title = rig.band(rbTitle, 20);
    auto* t = Create<TBRRichText>(rig.form);
    t->SetParent(title);
    t->Size()->SetWidth(120);
    t->Size()->SetHeight(20);
    t->SetRtf(rtfOf(paragraphs.join(QLatin1Char('\n'))));
    t->SetAutoStretch(stretch);
    rig.run();
    EXPECT_TRUE(t->Finished);
    if (!stretch) {
      EXPECT_EQ(rig.pages(), 1);
      continue;
    }
    ASSERT_GE(rig.pages(), 2);
    // Every page but the last is filled down to near its bottom margin,
    // and the next one starts at its top.
    const QImage first = PageImage(*rig.report->BRPrinter(), 1);
    const QImage second = PageImage(*rig.report->BRPrinter(), 2);
    const int h = first.height();
    EXPECT_GT(inkedRows(first, h * 3 / 4, h * 9 / 10), 0);
    EXPECT_GT(inkedRows(second, 0, h / 8), 0);
  }
}

TEST(BRRichText, DamagedRtfLeavesTheTextEmpty) {
  auto* t = Create<TBRRichText>(nullptr);
  t->SetRtf(QByteArray("{\\rtf1 {\\b unclosed"));
  t->SetRtf(QByteArray("{\\rtf1 ok}"));
  EXPECT_EQ(t->Document()->toPlainText(), QStringLiteral("ok"));
  t->SetRtf(QByteArray(300, '{'));
  EXPECT_TRUE(t->Document()->isEmpty());
  t->Free();
}

TEST(BRRichText, LinesAreStoredAsRtfAndReadBack) {
  RegisterBandReportClasses();
  auto* t = Create<TBRRichText>(nullptr);
  t->SetName(QStringLiteral("Rich1"));
  t->SetRtf(rtfOf(QStringLiteral("\u0633\u0644\u0627\u0645 world")));
  const QString text = TDfmWriter().WriteRoot(t, nullptr);
  EXPECT_TRUE(text.contains(QStringLiteral("Lines = {"))) << text.toStdString();
  auto* back = Create<TBRRichText>(nullptr);
  TDfmReader().ReadRoot(text, back);
  EXPECT_EQ(back->Document()->toPlainText(), QStringLiteral("\u0633\u0644\u0627\u0645 world"));
  EXPECT_EQ(TDfmWriter().WriteRoot(back, nullptr), text);
  back->Free();
  t->Free();
}
