// The image editor on a 4000 × 3000 24-bit picture, in one run:
// - rotating it both ways and mirroring it both ways, each against one
//   plain copy of its pixels (a fresh bitmap and a copy of every row).
//   Goal: each within 4 times the copy.
// - the size label after a change, which costs one encode, against a bare
//   encode of the same bitmap at the same quality (JPEG at 90, and BMP).
//   Goal: within 1.2 times.
// Each figure is the best of five runs.
#include "designer/forms/ui/ImageEditor.h"

#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

template <class F>
double bestMs(F f) {
  double best = 1e300;
  for (int i = 0; i < 5; ++i) {
    const auto a = Clock::now();
    f();
    best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - a).count());
  }
  return best;
}

QByteArray bare(const QImage& image, const char* format, int quality) {
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  QImageWriter w(&buf, format);
  if (quality >= 0)
    w.setQuality(quality);
  w.write(image);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QImage img(4000, 3000, QImage::Format_RGB888);
  for (int y = 0; y < img.height(); ++y) {
    uchar* row = img.scanLine(y);
    for (int x = 0; x < img.width() * 3; ++x)
      row[x] = uchar((x * 7 + y * 13) ^ (x >> 5));
  }
  const TDIBitmap picture = TDIBitmap::FromImage(img);
  volatile int sink = 0;
  const double copy = bestMs([&] {
    TDIBitmap d(picture.Width(), picture.Height(), picture.PixelFormat(), picture.Palette());
    for (int y = 0; y < picture.Height(); ++y)
      memcpy(d.ScanLine(y), picture.ScanLine(y), size_t(picture.Stride()));
    sink = sink + d.ScanLine(0)[0];
  });
  std::printf("plain copy of the pixels: %.1f ms\n", copy);
  bool ok = true;
  const struct {
    const char* name;
    TDIBitmap (*op)(const TDIBitmap&);
  } ops[] = {{"rotate clockwise", [](const TDIBitmap& b) { return RotateBitmap(b, true); }},
             {"rotate anticlockwise", [](const TDIBitmap& b) { return RotateBitmap(b, false); }},
             {"mirror left to right", FlipBitmapHorizontal},
             {"mirror top to bottom", FlipBitmapVertical}};
  for (const auto& o : ops) {
    const double t = bestMs([&] { sink = sink + o.op(picture).ScanLine(0)[0]; });
    std::printf("%-22s %8.1f ms  %.2fx the copy (goal 4x)\n", o.name, t, t / copy);
    ok = ok && t <= 4 * copy;
  }

  auto* editor = Create<TImageEditor>(nullptr);
  editor->SetBitmap(picture);
  const QImage shown = picture.ToImage();
  const struct {
    const char* name;
    TImageClass format;
    const char* writer;
    int quality;
  } encodes[] = {{"JPEG at 90", TImageClass::JPEG, "jpeg", 90}, {"BMP", TImageClass::Bitmap, "bmp", -1}};
  for (const auto& e : encodes) {
    editor->Format = e.format;
    editor->QualityUnknown = false;
    editor->Quality = e.quality;
    const double label = bestMs([&] { editor->SetImageSize(editor->lbl_ImgSize, editor->Bitmap); });
    const double plain = bestMs([&] { sink = sink + int(bare(shown, e.writer, e.quality).size()); });
    std::printf("size label, %-10s %8.1f ms, bare encode %8.1f ms: %.2fx (goal 1.2x)\n", e.name, label, plain,
                label / plain);
    ok = ok && label <= 1.2 * plain;
  }
  editor->Free();
  std::printf("%s\n", ok ? "all within their goals" : "NOT within the goals");
  return 0;
}
