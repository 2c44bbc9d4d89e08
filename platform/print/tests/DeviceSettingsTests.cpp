#include "platform/print/DeviceSettings.h"
#include "platform/print/PagePicture.h"
#include "platform/print/Printers.h"

#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

TEST(DeviceSettings, BytesRoundTrip) {
  TDeviceSettings s;
  s.Copies = 3;
  s.Collate = true;
  s.Duplex = TDuplexMode::ShortSide;
  s.Orientation = TPageOrientation::Landscape;
  s.PaperCode = DMPAPER_USER;
  s.PaperWidth = 1234;
  s.PaperLength = 2345;
  s.Bin = 4;
  const std::optional<TDeviceSettings> back = TDeviceSettings::FromBytes(s.ToBytes());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, s);
}

TEST(DeviceSettings, ForeignOrOtherVersionBytesReadAsNothing) {
  const QByteArray good = TDeviceSettings().ToBytes();
  QByteArray otherVersion = good;
  otherVersion[4] = 2;
  QByteArray badCopies = good;
  badCopies[6] = 0;  // copies 0
  QByteArray badPaper = good;
  badPaper[13] = 77;
  for (const QByteArray& b : {QByteArray(), QByteArray(good.size(), '\0'), otherVersion, good.left(10),
                              good + "x", badCopies, badPaper})
    EXPECT_FALSE(TDeviceSettings::FromBytes(b).has_value());
}

TEST(DeviceSettings, PaperCodesAndSizes) {
  const struct {
    int code;
    double width, length;
  } cases[] = {{1, 215.9, 279.4}, {9, 210, 297}, {11, 148, 210}, {18, 215.9, 279.0}, {4, 431.8, 279.4},
               {23, 127.0, 292.1}, {26, 100, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(PaperSizeMM(c.code), QSizeF(c.width, c.length)) << c.code;
    const QSizeF mm = PaperPageSize(c.code).size(QPageSize::Millimeter);
    EXPECT_NEAR(mm.width(), c.width, 1.0) << c.code;
    EXPECT_NEAR(mm.height(), c.length, 1.0) << c.code;
  }
  EXPECT_FALSE(PaperSizeMM(0).isValid());
  EXPECT_FALSE(PaperSizeMM(27).isValid());
  EXPECT_EQ(PaperCodeOf(QPageSize(QPageSize::A5)), 11);
  EXPECT_EQ(PaperCodeOf(QPageSize(QSizeF(50, 50), QPageSize::Millimeter)), 0);
  const QSizeF custom = PaperPageSize(DMPAPER_USER, 1000, 1500).size(QPageSize::Millimeter);
  EXPECT_NEAR(custom.width(), 100, 0.1);
  EXPECT_NEAR(custom.height(), 150, 0.1);
}

TEST(DeviceSettings, AppliedToAPrinterAndReadBack) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  TDeviceSettings s;
  s.Copies = 2;
  s.Collate = true;
  s.Duplex = TDuplexMode::LongSide;
  s.Orientation = TPageOrientation::Landscape;
  s.PaperCode = 11;
  s.Bin = DMBIN_AUTO;
  s.ApplyTo(printer);
  const TDeviceSettings back = TDeviceSettings::ReadFrom(printer);
  EXPECT_EQ(back.Copies, 2);
  EXPECT_TRUE(back.Collate);
  EXPECT_EQ(back.Orientation, TPageOrientation::Landscape);
  EXPECT_EQ(back.PaperCode, 11);
  EXPECT_EQ(back.Bin, DMBIN_AUTO);
}

QString pdfInfo(const QString& pdf) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  if (tool.isEmpty()) return {};
  QProcess p;
  p.start(tool, {pdf});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PrintJob, PagesOfAJobReachAPdfFile) {
  VIVUR_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(), "pdfinfo");
  const QString pdf = testkit::tempDir() + QStringLiteral("/job.pdf");
  TPrintJob job(QStringLiteral("no such printer"));
  job.SetOutputFile(pdf);
  TDeviceSettings s;
  s.PaperCode = 11;
  s.Orientation = TPageOrientation::Landscape;
  job.Apply(s);
  EXPECT_EQ(job.DpiX(), job.Printer().resolution());
  EXPECT_GT(job.PhysicalSize().width(), job.PhysicalSize().height());
  job.Begin(QStringLiteral("Three pages"));
  for (int i = 0; i < 3; ++i) {
    if (i) job.NewPage();
    job.Painter().drawText(100, 100, QString::number(i + 1));
  }
  job.End();
  EXPECT_FALSE(job.Active());
  const QString info = pdfInfo(pdf);
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3")))) << info.toStdString();
  // A5 landscape: 595 x 420 points.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 4(19|20)"))))
      << info.toStdString();
}

TEST(PrintJob, AbortLeavesNoFileAndCallsOutsideAJobFail) {
  const QString pdf = testkit::tempDir() + QStringLiteral("/aborted.pdf");
  TPrintJob job(QStringLiteral("no such printer"));
  job.SetOutputFile(pdf);
  EXPECT_THROW(job.NewPage(), EPrintError);
  EXPECT_THROW(job.Painter(), EPrintError);
  job.Begin(QStringLiteral("Dropped"));
  EXPECT_THROW(job.Begin(QStringLiteral("Twice")), EPrintError);
  job.Painter().drawLine(0, 0, 100, 100);
  job.Abort();
  EXPECT_FALSE(job.Active());
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
