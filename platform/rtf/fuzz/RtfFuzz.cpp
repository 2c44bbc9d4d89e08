// libFuzzer entry for the rich-text reader: each input is a whole text; what
// is read is written and read again.
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static const bool init = (qputenv("QT_QPA_PLATFORM", "offscreen"), new QGuiApplication(argc, argv), true);
  (void)init;
  QTextDocument doc;
  try {
    RtfReader::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &doc);
    QTextDocument again;
    RtfReader::read(RtfWriter::write(&doc), &again);
  } catch (const ERtfError&) {
  }
  return 0;
}
