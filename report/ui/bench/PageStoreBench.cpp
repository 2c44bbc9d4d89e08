// The page store under a long report: 500 dense A4 pages (60 Persian lines
// and rules each) recorded through the printer, then the same page bytes
// appended to the store with compression off and on, saved, loaded and
// fetched in random order; the baseline writes and reads the same payload
// bytes to and from a plain file (and decodes them the same way). Reports
// MB/s, pages/s, the compression ratio and the resident memory as pages
// grow. Goal: the uncompressed store within 1.5 x the baseline, memory flat.
#include "platform/print/PagePicture.h"
#include "report/ui/BRPageList.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BRStream.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <string>

namespace {

constexpr int kPages = 500;

long residentKB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

void drawDensePage(TBRPrinter& p, int n) {
  TCanvas& c = *p.PageCanvas();
  c.Font()->SetName(QStringLiteral("DejaVu Sans"));
  c.Font()->SetSize(9);
  c.TextFlags = ETO_RTLREADING;
  c.Brush()->SetStyle(bsClear);
  for (int line = 0; line < 60; ++line) {
    const int y = 150 + line * 45;
    c.TextOut(p.ToDeviceX(150), p.ToDeviceY(y),
              QStringLiteral("سند %1 ردیف %2 حساب دریافتنی مشتریان بدهکار ۱۲٬۳۴۵٬۶۷۸ بستانکار ۰").arg(n).arg(line + 1));
    c.MoveTo(p.ToDeviceX(150), p.ToDeviceY(y + 40));
    c.LineTo(p.ToDeviceX(1950), p.ToDeviceY(y + 40));
  }
}

double seconds(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e9; }

struct Result {
  double write, read;
  qint64 bytes;
};

// Append, save, load, fetch every page in random order.
Result storeRun(const std::vector<TPagePicture>& pages, bool compressed, const QString& dir, qint64 payloadBytes,
                const std::vector<int>& order) {
  QElapsedTimer t;
  t.start();
  TBRPageList list;
  list.SetStream(std::make_unique<TBRStream>());
  list.SetCompression(compressed);
  for (int i = 0; i < kPages; ++i) list.AppendPage(pages[size_t(i) % pages.size()], false);
  list.WriteHeader();
  const double write = seconds(t);
  // Saving writes a second file beside the target and renames it (and the
  // system syncs it): timed apart from the store itself.
  t.restart();
  const QString file = dir + (compressed ? QStringLiteral("/c.brp") : QStringLiteral("/p.brp"));
  list.SaveFile(file);
  std::printf("%s save: %.1f MB/s\n", compressed ? "compressed" : "uncompressed", payloadBytes / 1e6 / seconds(t));
  t.restart();
  TBRPageList loaded;
  loaded.OpenFile(file);
  qint64 ops = 0;
  for (int n : order) ops += loaded.FetchPage(n + 1)->OperationCount();
  const double read = seconds(t);
  if (ops == 0) std::printf("no pages read\n");
  return {write, read, QFile(file).size()};
}

Result baselineRun(const std::vector<QByteArray>& payloads, const QString& dir, const std::vector<int>& order) {
  QElapsedTimer t;
  t.start();
  std::vector<qint64> offsets;
  const QString path = dir + QStringLiteral("/plain.bin");
  {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < kPages; ++i) {
      offsets.push_back(f.pos());
      f.write(payloads[size_t(i) % payloads.size()]);
    }
    offsets.push_back(f.pos());
  }
  const double write = seconds(t);
  t.restart();
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  qint64 ops = 0;
  for (int n : order) {
    f.seek(offsets[size_t(n)]);
    ops += TPagePicture::Load(f.read(offsets[size_t(n) + 1] - offsets[size_t(n)])).OperationCount();
  }
  const double read = seconds(t);
  if (ops == 0) std::printf("no pages read\n");
  return {write, read, f.size()};
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTemporaryDir tmp;
  qputenv("TMPDIR", QFile::encodeName(tmp.path()));

  // Recording through the printer: pages/s and memory as the store grows.
  TBRPrinter printer;
  QElapsedTimer t;
  t.start();
  printer.BeginRun();
  long rssAt100 = 0;
  for (int n = 1; n <= kPages; ++n) {
    printer.NewPage();
    drawDensePage(printer, n);
    if (n == 100) rssAt100 = residentKB();
  }
  printer.EndRun();
  const double recording = seconds(t);
  const long rssAt500 = residentKB();
  std::printf("recording %d dense pages: %.1f pages/s; resident memory %ld KB at page 100, %ld KB at page 500\n",
              kPages, kPages / recording, rssAt100, rssAt500);

  // Ten distinct pages reused: the same bytes for the store and the baseline.
  std::vector<TPagePicture> pages;
  std::vector<QByteArray> payloads;
  for (int n = 1; n <= 10; ++n) {
    pages.push_back(std::move(*printer.FetchPage(n)));
    payloads.push_back(pages.back().Save());
  }
  qint64 payloadBytes = 0;
  for (int i = 0; i < kPages; ++i) payloadBytes += payloads[size_t(i) % payloads.size()].size();
  std::vector<int> order(kPages);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(42));

  const double mb = payloadBytes / 1e6;
  const Result base = baselineRun(payloads, tmp.path(), order);
  const Result plain = storeRun(pages, false, tmp.path(), payloadBytes, order);
  const Result packed = storeRun(pages, true, tmp.path(), payloadBytes, order);
  auto line = [&](const char* name, const Result& r) {
    std::printf("%-22s write %7.1f MB/s %8.0f pages/s | read (random order) %7.1f MB/s %8.0f pages/s | file %.1f MB\n",
                name, mb / r.write, kPages / r.write, mb / r.read, kPages / r.read, r.bytes / 1e6);
  };
  line("plain file (baseline)", base);
  line("store, uncompressed", plain);
  line("store, compressed", packed);
  const double ratioWrite = plain.write / base.write, ratioRead = plain.read / base.read;
  std::printf("compression ratio %.2f; uncompressed store / baseline: write %.2fx, read %.2fx (goal 1.5x)\n",
              double(plain.bytes) / packed.bytes, ratioWrite, ratioRead);
  std::printf("memory growth from page 100 to 500: %ld KB for %.1f MB of pages\n", rssAt500 - rssAt100, mb);
  return 0;
}
