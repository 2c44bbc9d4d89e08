// Appends 100,000 rows of the seasonal sales table to an Access file in
// batches of 1,000, each batch a write of its own, and prints the time of
// the first and the last batch. Goal: the last within 1.5 times the first
// (no cost per row that grows with the table). Given a path, the file is
// kept there.
#include "platform/access/MdbFile.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
  QTemporaryDir dir;
  const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("bench.mdb"));
  QFile::remove(path);
  const TMdbTableSpec spec{QStringLiteral("Foroush_Detail"),
                           {{"Radif", TMdbType::Long, 0},
                            {"KalaKhadamatName", TMdbType::Text, 255},
                            {"KalaCode", TMdbType::Text, 20},
                            {"KharidarLastNameSherkatName", TMdbType::Text, 100},
                            {"KharidarEconomicNO", TMdbType::Text, 20},
                            {"StateCode", TMdbType::Integer, 0},
                            {"CityCode", TMdbType::Integer, 0},
                            {"Price", TMdbType::Double, 0},
                            {"MaliatArzeshAfzoodeh", TMdbType::Currency, 0},
                            {"Tarikh", TMdbType::DateTime, 0},
                            {"Sarjam", TMdbType::Bool, 0}}};
  try {
    TMdbFile::Create(path, {spec});
    TMdbFile f(path, TMdbFile::TMode::Write);
    const int batches = 100, size = 1000;
    const int window = 5;  // batches averaged at each end, against timer noise
    std::vector<double> ms;
    QElapsedTimer t;
    for (int b = 0; b < batches; ++b) {
      std::vector<TMdbRow> rows;
      rows.reserve(size);
      for (int i = 0; i < size; ++i) {
        const int radif = b * size + i + 1;
        rows.push_back({radif, QStringLiteral("کالا یا خدمت شماره %1").arg(radif), QStringLiteral("K%1").arg(radif % 977),
                        QStringLiteral("شرکت خریدار %1").arg(radif % 311), QStringLiteral("4111%1").arg(radif),
                        radif % 31, radif % 400, 125000.0 * (radif % 50), qlonglong(radif) * 90000,
                        QDateTime(QDate(2024, 3, 20).addDays(radif % 90), QTime(12, 0), Qt::UTC), radif % 2 == 0});
      }
      t.start();
      f.AppendRows(spec.Name, rows);
      ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    double first = 0, last = 0;
    for (int i = 0; i < window; ++i) {
      first += ms[size_t(i)] / window;
      last += ms[ms.size() - 1 - size_t(i)] / window;
    }
    t.start();
    qint64 count = 0;
    f.ReadRows(spec.Name, [&](const TMdbRow&) { return ++count, true; });
    const double readMs = double(t.nsecsElapsed()) / 1e6;
    std::printf("rows: %lld, file: %lld MiB\n", (long long)count, (long long)(QFile(path).size() >> 20));
    std::printf("first batch: %.2f ms (first batch alone %.2f ms)\n", first, ms.front());
    std::printf("last batch: %.2f ms (last batch alone %.2f ms)\n", last, ms.back());
    std::printf("last / first: %.2f (goal: at most 1.50)\n", last / first);
    std::printf("reading all rows: %.1f ms\n", readMs);
    return count == qint64(batches) * size ? 0 : 1;
  } catch (const EMdbError& e) {
    std::printf("error: %s\n", qPrintable(e.message()));
    return 1;
  }
}
