// libFuzzer entry for the dBase reader: each input is a whole file, opened in
// a code standard taken from its last byte and read field by field.
#include "fileio/BaseDBFMngr.h"

#include "core/SolarDate.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  static const QString path = dir.path() + QStringLiteral("/fuzz.dbf");
  static const bool init = (InitDateFormats(), true);
  (void)init;
  if (size == 0)
    return 0;
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size) - 1);
  }
  try {
    TBaseDBFMngr m(path, data[size - 1] % 4);
    m.OnMessage = [](const QString&) {};
    const int records = std::min(m.GetRecordCount(), 16) + 1;
    for (int r = 0; r <= records; ++r) {
      bool deleted;
      if (!m.ReadRecord(r, deleted))
        continue;
      for (int n = 0; n <= m.FieldCount() + 1; ++n) {
        (void)m.GetFieldAsString(n, r % 2 == 0);
        try {
          (void)m.GetFieldAsCurrency(n, true);
          (void)m.GetFieldAsInt64(n, false);
          (void)m.GetFieldAsDateTime(n, r % 6, TDateCalendar::Solar, n % 2 == 0, false);
        } catch (const Exception&) {
        }
      }
    }
  } catch (const Exception&) {
  }
  return 0;
}
