// Printer state, port and papers as CUPS gives them: the status flags of
// states and reasons, ports of device URIs, and the queues of the test
// run's private CUPS (scripts/test-services.sh).
#include "platform/print/DeviceSettings.h"
#include "platform/print/PrinterDetails.h"

#include <gtest/gtest.h>

#include <QPageSize>

namespace {

constexpr quint32 bit(TPrinterStatusBit b) { return 1u << b; }

TEST(PrinterDetails, StatusFlagsOfStatesAndReasons) {
  const struct {
    const char* name;
    int state;
    QStringList reasons;
    quint32 flags;
  } cases[] = {
      {"idle without reasons", IppPrinterIdle, {QStringLiteral("none")}, 0},
      {"idle, empty list", IppPrinterIdle, {QString()}, 0},
      {"printing", IppPrinterProcessing, {}, bit(psbPrinting)},
      {"stopped", IppPrinterStopped, {QStringLiteral("paused")}, bit(psbPaused)},
      {"unknown state", 0, {}, bit(psbServerUnknown)},
      {"jam is an error", IppPrinterIdle, {QStringLiteral("media-jam-error")}, bit(psbPaperJam) | bit(psbError)},
      {"toner low warning", IppPrinterIdle, {QStringLiteral("toner-low-warning")}, bit(psbTonerLow)},
      {"two reasons, case and blanks", IppPrinterProcessing,
       {QStringLiteral(" Media-Empty-Warning"), QStringLiteral("cover-open-report")},
       bit(psbPrinting) | bit(psbPaperOut) | bit(psbDoorOpen)},
      {"offline", IppPrinterIdle, {QStringLiteral("offline-report")}, bit(psbOffline)},
      {"an unknown reason as an error", IppPrinterIdle, {QStringLiteral("other-error")}, bit(psbError)},
      {"an unknown warning", IppPrinterIdle, {QStringLiteral("other-warning")}, 0},
      {"waiting for the device", IppPrinterProcessing, {QStringLiteral("connecting-to-device")},
       bit(psbPrinting) | bit(psbWaiting)},
      {"no toner", IppPrinterStopped, {QStringLiteral("marker-supply-empty-error")},
       bit(psbPaused) | bit(psbNoToner) | bit(psbError)},
      {"output full, asleep", IppPrinterIdle, {QStringLiteral("output-area-full"), QStringLiteral("sleep")},
       bit(psbOutputBinFull) | bit(psbPowerSave)},
  };
  for (const auto& c : cases) EXPECT_EQ(PrinterStatusFlags(c.state, c.reasons), c.flags) << c.name;
}

TEST(PrinterDetails, PortsOfDevices) {
  const struct {
    const char* uri;
    const char* port;
    bool pdf;
  } cases[] = {
      {"file:///dev/null", "FILE:", false},
      {"FILE:/tmp/out.prn", "FILE:", false},
      {"cups-pdf:/", "cups-pdf:/", true},
      {"ipp://printer.local/ipp/print", "ipp://printer.local/ipp/print", false},
      // Credentials in a device URI are never shown.
      {"smb://clerk:secret@server/queue", "smb://server/queue", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    const QString port = PortOfDevice(QLatin1String(c.uri));
    EXPECT_EQ(port, QLatin1String(c.port)) << c.uri;
    EXPECT_EQ(IsPdfPort(QLatin1String(c.uri), port), c.pdf) << c.uri;
  }
  EXPECT_TRUE(IsPdfPort(QString(), QStringLiteral("C:\\OUT\\*.PDF")));
  EXPECT_TRUE(IsPdfPort(QString(), QStringLiteral("x*.pdf")));
  EXPECT_FALSE(IsPdfPort(QString(), QStringLiteral(".PDF")));
  EXPECT_FALSE(IsPdfPort(QString(), QStringLiteral("LPT1:")));
}

bool queuesReady() {
  const QStringList names = PrinterNames();
  return names.contains(QStringLiteral("vivur-pdf")) && names.contains(QStringLiteral("vivur-ps")) &&
         names.contains(QStringLiteral("vivur-tofile"));
}

TEST(PrinterDetails, TestQueuesDetails) {
  if (!queuesReady()) GTEST_SKIP() << "the test CUPS is not running";
  const TPrinterDetails pdf = ReadPrinterDetails(QStringLiteral("vivur-pdf"));
  EXPECT_TRUE(pdf.PdfPort);
  EXPECT_FALSE(pdf.FilePort());
  EXPECT_TRUE(pdf.Port.startsWith(QLatin1String("cups-pdf:/"))) << pdf.Port.toStdString();
  EXPECT_FALSE(pdf.Driver.isEmpty());
  EXPECT_EQ(pdf.Status & ~(bit(psbPrinting)), 0u);

  const TPrinterDetails ps = ReadPrinterDetails(QStringLiteral("vivur-ps"));
  EXPECT_EQ(ps.Driver, QStringLiteral("VivUR Test PostScript"));
  EXPECT_EQ(ps.Location, QStringLiteral("Test room"));
  EXPECT_EQ(ps.Comment, QStringLiteral("VivUR test PostScript"));

  const TPrinterDetails file = ReadPrinterDetails(QStringLiteral("vivur-tofile"));
  EXPECT_TRUE(file.FilePort());
  EXPECT_FALSE(file.PdfPort);

  try {
    ReadPrinterDetails(QStringLiteral("vivur-no-such-queue"));
    ADD_FAILURE() << "an unknown queue was read";
  } catch (const EPrintError& e) {
    EXPECT_TRUE(e.message().startsWith(QLatin1Char('('))) << e.message().toStdString();
  }
}

TEST(PrinterDetails, TestQueuesPapers) {
  if (!queuesReady()) GTEST_SKIP() << "the test CUPS is not running";
  const TPaperCaps ps = ReadPaperCaps(QStringLiteral("vivur-ps"));
  EXPECT_FALSE(ps.CustomSizes);
  EXPECT_EQ(ps.LandscapeRotation, 270);
  const QList<int> expected{1, 5, 8, 9, 11};  // Letter, Legal, A3, A4, A5
  QList<int> codes = ps.Codes;
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(codes, expected);
  const qsizetype a3 = ps.Codes.indexOf(8);
  ASSERT_GE(a3, 0);
  EXPECT_EQ(ps.Sizes[a3], QSize(2970, 4200));

  const TPaperCaps pdf = ReadPaperCaps(QStringLiteral("vivur-pdf"));
  EXPECT_TRUE(pdf.CustomSizes);
  EXPECT_EQ(pdf.LandscapeRotation, 90);
  EXPECT_GT(pdf.MaxExtent.width(), 3000);
  EXPECT_LT(pdf.MinExtent.width(), 200);
  EXPECT_THROW(ReadPaperCaps(QStringLiteral("vivur-no-such-queue")), EPrintError);
}

TEST(PrinterDetails, PaperPageSizeBeyondTheTable) {
  // A6 (platform code 70) is no row of the table but a size Qt knows.
  const QSizeF mm = PaperPageSize(70).size(QPageSize::Millimeter);
  EXPECT_NEAR(mm.width(), 105, 1);
  EXPECT_NEAR(mm.height(), 148, 1);
}

}  // namespace
