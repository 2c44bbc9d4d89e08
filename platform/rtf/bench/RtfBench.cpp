// Reading and writing about 2 MB of rich text (1,000 Persian paragraphs in
// mixed fonts, colours and directions), beside QTextDocument's own HTML
// import and export of the same document in the same run. Goal: within twice
// the HTML times.
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/tests/RtfSamples.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

// Best of a few runs, in milliseconds.
double best(const std::function<void()>& f) {
  double ms = 1e18;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    f();
    ms = std::min(ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return ms;
}

} // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTextDocument doc;
  rtfsamples::buildLarge(&doc);
  QByteArray rtf;
  QString html;
  const double writeRtf = best([&] { rtf = RtfWriter::write(&doc); });
  const double writeHtml = best([&] { html = doc.toHtml(); });
  const double readRtf = best([&] {
    QTextDocument d;
    RtfReader::read(rtf, &d);
  });
  const double readHtml = best([&] {
    QTextDocument d;
    d.setHtml(html);
  });
  std::printf("rich text %.2f MB, HTML %.2f MB, %d paragraphs\n", rtf.size() / 1048576.0,
              html.toUtf8().size() / 1048576.0, doc.blockCount());
  std::printf("write: RTF %.1f ms, HTML %.1f ms, ratio %.2f\n", writeRtf, writeHtml, writeRtf / writeHtml);
  std::printf("read:  RTF %.1f ms, HTML %.1f ms, ratio %.2f\n", readRtf, readHtml, readRtf / readHtml);
  const bool met = writeRtf <= 2 * writeHtml && readRtf <= 2 * readHtml;
  std::printf("goal (within 2x of HTML): %s\n", met ? "met" : "NOT met");
  return 0;
}
