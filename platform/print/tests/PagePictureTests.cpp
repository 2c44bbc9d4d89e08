#include "platform/print/PagePicture.h"

#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

const QString kPersian = QStringLiteral("سند حسابداری شماره ۱۲۳ تاریخ ۱۴۰۲/۰۵/۱۲");

QByteArray jpegBytes() {
  QImage img(40, 30, QImage::Format_RGB32);
  img.fill(QColor(200, 30, 30));
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "JPEG");
  return out;
}

// A page with every kind of operation the recorder keeps.
TPagePicture samplePage() {
  TPagePicture page(QSize(400, 300));
  QPainter p(page.Device());
  p.setPen(QPen(Qt::blue, 2, Qt::DashLine));
  p.setBrush(QBrush(Qt::yellow, Qt::CrossPattern));
  p.drawRect(10, 10, 100, 50);
  p.drawEllipse(QRectF(150, 10, 60, 40));
  p.drawLine(0, 299, 399, 0);
  p.setPen(Qt::black);
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
  p.setLayoutDirection(Qt::RightToLeft);
  p.drawText(QRect(10, 100, 380, 40), Qt::AlignRight, kPersian);
  p.setClipRect(QRect(0, 150, 200, 50));
  p.fillRect(QRect(0, 140, 300, 100), Qt::darkGreen);
  p.setClipping(false);
  p.translate(250, 200);
  p.rotate(15);
  QPolygonF tri;
  tri << QPointF(0, 0) << QPointF(50, 0) << QPointF(25, 40);
  p.drawPolygon(tri);
  p.resetTransform();
  TPagePicture::DrawEncodedImage(p, QRectF(300, 220, 80, 60), jpegBytes());
  QImage png(8, 8, QImage::Format_ARGB32);
  png.fill(Qt::magenta);
  p.drawImage(QPoint(10, 250), png);
  return page;
}

TEST(PagePicture, SavedAndLoadedPageReplaysPixelIdentical) {
  const TPagePicture page = samplePage();
  ASSERT_GT(page.OperationCount(), 10u);
  const QByteArray bytes = page.Save();
  const TPagePicture loaded = TPagePicture::Load(bytes);
  EXPECT_EQ(loaded.Size(), QSize(400, 300));
  EXPECT_EQ(loaded.OperationCount(), page.OperationCount());
  EXPECT_EQ(loaded.Save(), bytes);
  const QImage a = page.ToImage(QSize(400, 300)), b = loaded.ToImage(QSize(400, 300));
  EXPECT_EQ(a, b);
  // Something was drawn in each of the regions used above.
  EXPECT_NE(a.pixelColor(10, 30), QColor(Qt::white));
  EXPECT_EQ(a.pixelColor(5, 160), QColor(Qt::darkGreen));
  EXPECT_EQ(a.pixelColor(250, 160), QColor(Qt::white));  // outside the clip
  EXPECT_EQ(a.pixelColor(12, 252), QColor(Qt::magenta));
}

TEST(PagePicture, ReplayStretchesOntoTheTarget) {
  TPagePicture page(QSize(96, 96));
  {
    QPainter p(page.Device());
    p.fillRect(QRect(0, 0, 48, 96), Qt::black);
  }
  const QImage img = page.ToImage(QSize(600, 600));
  EXPECT_EQ(img.pixelColor(290, 300), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(310, 300), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(599, 599), QColor(Qt::white));
}

TEST(PagePicture, DeviceHasTheFixedResolution) {
  TPagePicture page(QSize(794, 1123));
  EXPECT_EQ(page.Device()->logicalDpiX(), 96);
  EXPECT_EQ(page.Device()->logicalDpiY(), 96);
  EXPECT_EQ(page.Device()->width(), 794);
  EXPECT_EQ(page.Device()->heightMM(), 297);
}

TEST(PagePicture, EncodedPicturesKeepTheirBytes) {
  const QByteArray jpeg = jpegBytes();
  TPagePicture page(QSize(100, 100));
  {
    QPainter p(page.Device());
    TPagePicture::DrawEncodedImage(p, QRectF(0, 0, 100, 100), jpeg);
  }
  EXPECT_TRUE(page.Save().contains(jpeg));
  // Not recording: decoded and drawn.
  QImage target(50, 50, QImage::Format_RGB32);
  target.fill(Qt::white);
  QPainter p(&target);
  TPagePicture::DrawEncodedImage(p, QRectF(0, 0, 50, 50), jpeg);
  TPagePicture::DrawEncodedImage(p, QRectF(0, 0, 50, 50), QByteArray("not a picture"));
  p.end();
  EXPECT_GT(target.pixelColor(25, 25).red(), 150);
}

TEST(PagePicture, TextStaysTextInAPdf) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  VIVUR_REQUIRE(!pdftotext.isEmpty(), "pdftotext");
  TPagePicture page(QSize(794, 1123));
  {
    QPainter p(page.Device());
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    p.setLayoutDirection(Qt::RightToLeft);
    p.drawText(QRect(50, 50, 700, 40), Qt::AlignRight, kPersian);
    p.setLayoutDirection(Qt::LeftToRight);
    p.drawText(QPoint(50, 200), QStringLiteral("Total 1250"));
  }
  const QString pdf = testkit::tempDir() + QStringLiteral("/text.pdf");
  {
    QPdfWriter writer(pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&writer);
    page.Play(p, QRectF(0, 0, writer.width(), writer.height()));
  }
  QProcess proc;
  proc.start(pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(proc.waitForFinished(30000));
  const QString raw = QString::fromUtf8(proc.readAllStandardOutput());
  // Shaped letters come out as presentation forms, one glyph at a time;
  // folded back they spell the words.
  QString text;
  for (QChar c : raw.normalized(QString::NormalizationForm_KC))
    if (!c.isSpace() && (c.unicode() < 0x202A || c.unicode() > 0x202E)) text += c;
  EXPECT_TRUE(text.contains(QStringLiteral("Total1250"))) << raw.toStdString();
  // Every Persian word survives as text (pdftotext may order them visually).
  for (const QString& word : {QStringLiteral("حسابداری"), QStringLiteral("شماره")})
    {
    QString reversed(word);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_TRUE(text.contains(word) || text.contains(reversed)) << raw.toStdString();
  }
}

// Damaged payloads are refused whole, whatever part is wrong.
TEST(PagePicture, DamagedPayloadsAreRefused) {
  const QByteArray good = samplePage().Save();
  auto with = [&](const std::function<void(QByteArray&)>& f) {
    QByteArray b = good;
    f(b);
    return b;
  };
  auto put32 = [](QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"foreign magic", with([](QByteArray& b) { b[0] = 'X'; })},
      {"other version", with([](QByteArray& b) { b[4] = 2; })},
      {"cut short", good.left(good.size() - 5)},
      {"trailing bytes", good + QByteArray(3, '\0')},
      {"more operations than recorded", with([&](QByteArray& b) { put32(b, 24, quint32(samplePage().OperationCount() + 1)); })},
      {"fewer operations than recorded", with([&](QByteArray& b) { put32(b, 24, 1); })},
      {"huge operation count", with([&](QByteArray& b) { put32(b, 24, 0xFFFFFFFFu); })},
      {"huge page", with([&](QByteArray& b) { put32(b, 8, 0x7FFFFFFF); })},
      {"negative page", with([&](QByteArray& b) { put32(b, 12, 0xFFFFFFFFu); })},
      {"unknown operation", with([](QByteArray& b) { b[32] = char(99); })},
      {"frame unlike the page", with([&](QByteArray& b) { put32(b, 16, 100); })},
  };
  for (const auto& c : cases)
    EXPECT_THROW(TPagePicture::Load(c.bytes), EPagePictureError) << c.name;
}

// A body built by hand: one operation after a valid header.
QByteArray payloadOf(quint32 ops, const QByteArray& body) {
  QByteArray b("VPIC");
  b.append(char(1)).append(char(0)).append(2, '\0');
  auto add = [&](quint32 v) {
    char x[4];
    qToLittleEndian(v, x);
    b.append(x, 4);
  };
  add(100);
  add(100);
  add(2646);
  add(2646);
  add(ops);
  add(quint32(body.size()));
  return b + body;
}

QByteArray f64(double v) {
  QByteArray b(8, '\0');
  quint64 bits;
  std::memcpy(&bits, &v, 8);
  qToLittleEndian(bits, b.data());
  return b;
}
QByteArray u32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

TEST(PagePicture, LimitsOfOperationsAreChecked) {
  const QByteArray hugeJpegHeader = [] {
    // A JPEG whose frame header claims 60000 x 60000 pixels.
    QByteArray j = jpegBytes();
    const int sof = j.indexOf("\xFF\xC0");
    qToBigEndian<quint16>(60000, j.data() + sof + 5);
    qToBigEndian<quint16>(60000, j.data() + sof + 7);
    return j;
  }();
  const struct {
    const char* name;
    QByteArray body;
  } cases[] = {
      {"text longer than allowed", QByteArray(1, 15) + f64(1) + f64(1) + QByteArray(1, 0) + u32(70000) +
                                        QByteArray(140000, 'a')},
      {"text length past the end", QByteArray(1, 15) + f64(1) + f64(1) + QByteArray(1, 0) + u32(1000)},
      {"path with more points than bytes", QByteArray(1, 9) + QByteArray(1, 0) + u32(900000)},
      {"not a number", QByteArray(1, 13) + f64(std::nan("")) + f64(0) + f64(1) + f64(1)},
      {"coordinate out of range", QByteArray(1, 13) + f64(1e300) + f64(0) + f64(1) + f64(1)},
      {"picture of unknown format", QByteArray(1, 16) + f64(0) + f64(0) + f64(1) + f64(1) + f64(0) + f64(0) +
                                         f64(1) + f64(1) + u32(4) + QByteArray("GIF8")},
      {"picture too large", QByteArray(1, 16) + f64(0) + f64(0) + f64(1) + f64(1) + f64(0) + f64(0) + f64(1) +
                                 f64(1) + u32(quint32(hugeJpegHeader.size())) + hugeJpegHeader},
      {"pen wider than allowed", QByteArray(1, 1) + u32(0xFF000000) + f64(1e6) + QByteArray(4, 0)},
  };
  for (const auto& c : cases)
    EXPECT_THROW(TPagePicture::Load(payloadOf(1, c.body)), EPagePictureError) << c.name;
  // The same frame as a well-formed operation loads.
  EXPECT_NO_THROW(TPagePicture::Load(payloadOf(1, QByteArray(1, 13) + f64(1) + f64(2) + f64(3) + f64(4))));
}

TEST(PagePicture, PayloadLengthReadsTheHeaderOnly) {
  const QByteArray bytes = samplePage().Save();
  EXPECT_EQ(TPagePicture::PayloadLength(bytes + QByteArray("tail")), bytes.size());
  EXPECT_EQ(TPagePicture::PayloadLength(QByteArray("EMF ")), -1);
}

}  // namespace
