// A packet of mixed columns with nulls, filled from a fixed seed: the data
// of the round-trip test and of the benchmark.
#pragma once

#include "platform/data/DataPacket.h"

#include <QString>
#include <cstdint>

// Builds a ten-column table from a fixed-seed xorshift generator, so the same row count gives the
// same cells on each run and a shorter table matches the start of a longer one. One draw per row
// feeds the cells after Id through different remainders. Some Code, Rate and Due cells stay null
// because their setter is skipped. When rawBytes is given, it receives the plain size of the
// values set: two bytes per UTF-16 unit for text, nothing for a null.
inline TPacketTable MakeMixedPacket(int rows, int64_t* rawBytes = nullptr) {
  auto col = [](const char* name, TFieldType t, int size = 0) {
    TPacketColumn c;
    c.Name = QLatin1String(name);
    c.DataType = t;
    c.Size = size;
    return c;
  };
  TPacketTable t({col("Id", TFieldType::ftInteger), col("Code", TFieldType::ftString, 20),
                  col("Title", TFieldType::ftWideString, 60), col("Amount", TFieldType::ftBCD),
                  col("Rate", TFieldType::ftFloat), col("Posted", TFieldType::ftDateTime),
                  col("Done", TFieldType::ftBoolean), col("Qty", TFieldType::ftSmallint),
                  col("Serial", TFieldType::ftLargeint), col("Due", TFieldType::ftDate)});
  t.Reserve(rows);
  uint64_t s = 0x9e3779b97f4a7c15ull;
  auto next = [&s] {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  };
  static const QString persian = QStringLiteral("حساب دريافتني شركت ");
  int64_t raw = 0;
  for (int r = 0; r < rows; ++r) {
    t.AppendRow();
    uint64_t x = next();
    t.SetInt(r, 0, r + 1);
    raw += 4;
    if (x % 17 != 0) {
      QString code = QStringLiteral("C%1").arg(x % 100000000, 9, 10, QLatin1Char('0'));
      t.SetText(r, 1, code);
      raw += code.size() * 2;
    }
    QString title = persian + QString::number(x % 1000);
    t.SetText(r, 2, title);
    raw += title.size() * 2;
    t.SetInt(r, 3, int64_t(x % 2000000000000ull) - 1000000000000ll);
    raw += 8;
    if (x % 5 != 0) {
      t.SetDouble(r, 4, double(x % 100000) / 7.0);
      raw += 8;
    }
    t.SetDouble(r, 5, 45000.0 + double(x % 3000) + double(x % 86400) / 86400.0);
    raw += 8;
    t.SetInt(r, 6, x & 1);
    raw += 1;
    t.SetInt(r, 7, int64_t(x % 60000) - 30000);
    raw += 2;
    // The shift drops one bit, so the draw fits a signed 64-bit integer and is not negative.
    t.SetInt(r, 8, int64_t(x >> 1));
    raw += 8;
    if (x % 3 != 0) {
      t.SetDouble(r, 9, 45000.0 + double(x % 700));
      raw += 8;
    }
  }
  if (rawBytes)
    *rawBytes = raw;
  return t;
}
