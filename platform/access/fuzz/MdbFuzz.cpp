// libFuzzer entry for the Access file layer: each input is a whole file, less
// its last byte, which chooses between reading everything and also changing
// the file (append, update, delete). Only EMdbError may come out. The tests
// run the same entry on mutated files generated from a fixed seed.
#include "platform/access/MdbFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  static const QString path = dir.path() + QStringLiteral("/fuzz.mdb");
  if (size == 0)
    return 0;
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size) - 1);
  }
  const bool write = data[size - 1] & 1;
  try {
    TMdbFile mdb(path, write ? TMdbFile::TMode::Write : TMdbFile::TMode::Read);
    for (const QString& table : mdb.Tables()) {
      try {
        const std::vector<TMdbColumn> cols = mdb.Columns(table);
        int rows = 0;
        mdb.ReadRows(table, [&](const TMdbRow& r) {
          for (const QVariant& v : r)
            (void)v.toString();
          return ++rows < 2000;
        });
        if (!write || cols.empty())
          continue;
        TMdbRow row;
        for (const TMdbColumn& c : cols)
          row << (c.Type == TMdbType::Text || c.Type == TMdbType::Memo ? QVariant(QStringLiteral("ردیف ۱")) : QVariant(1));
        mdb.AppendRows(table, {row, TMdbRow()});
        mdb.UpdateRows(table, cols.front().Name, row.front(), [&](const TMdbRow&) { return rows++ % 2 == 0; });
        mdb.DeleteRows(table, [&](const TMdbRow&) { return rows++ % 3 == 0; });
      } catch (const EMdbError&) {
      }
    }
  } catch (const EMdbError&) {
  }
  return 0;
}
