// libFuzzer entry for the saved-report reader: each input is a whole BRP
// file, loaded and read page by page.
#include "platform/print/PagePicture.h"
#include "report/ui/BRPrinter.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "brp-fuzz";
  static char* argv[] = {name, nullptr};
  // Statics are initialised in order on the first call, so the platform is chosen before the
  // application object below reads it; later inputs reuse both.
  static const bool platform = (qputenv("QT_QPA_PLATFORM", "offscreen"), true);
  static QGuiApplication app(argc, argv);
  static QTemporaryDir dir;
  static const QString path = dir.path() + QStringLiteral("/fuzz.brp");
  (void)platform;
  {
    // The block closes the file, so its bytes are flushed before LoadPages opens the path.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  try {
    TBRPrinter p;
    p.LoadPages(path);
    // At most 16 pages are drawn, at a tiny size, which bounds the time one input can take.
    for (int n = 1; n <= p.PageCount() && n <= 16; ++n)
      if (const std::unique_ptr<TPagePicture> page = p.FetchPage(n)) (void)page->ToImage(QSize(40, 60));
  } catch (const Exception&) {
  }
  return 0;
}
