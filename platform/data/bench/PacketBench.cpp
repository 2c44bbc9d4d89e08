// Data packet rates and memory: 100,000 rows of ten mixed columns encoded
// from a client dataset and decoded into one.
#include "platform/data/ClientDataSet.h"
#include "platform/data/tests/MixedRows.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <malloc.h>

namespace {
size_t heapInUse() {
  struct mallinfo2 mi = mallinfo2();
  return mi.uordblks + mi.hblkhd;
}
double seconds(std::chrono::steady_clock::time_point a) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int rows = 100000;
  int64_t raw = 0;
  QByteArray bytes = MakeMixedPacket(rows, &raw).Encode();

  const int rounds = 5;
  double decodeBest = 1e9, encodeBest = 1e9;
  size_t perRow = 0;
  for (int i = 0; i < rounds; ++i) {
    TClientDataSet ds;
    size_t before = heapInUse();
    auto t0 = std::chrono::steady_clock::now();
    ds.SetData(bytes);
    decodeBest = std::min(decodeBest, seconds(t0));
    perRow = (heapInUse() - before) / rows;

    t0 = std::chrono::steady_clock::now();
    QByteArray out = ds.Data();
    encodeBest = std::min(encodeBest, seconds(t0));
    if (out != bytes) {
      std::fprintf(stderr, "round trip differs\n");
      return 1;
    }
  }
  std::printf("rows: %d, packet: %.1f MB, raw column data: %.1f bytes/row\n", rows, bytes.size() / 1048576.0,
              double(raw) / rows);
  std::printf("decode into dataset: %.0f rows/s\n", rows / decodeBest);
  std::printf("encode from dataset: %.0f rows/s\n", rows / encodeBest);
  std::printf("memory: %zu bytes/row (%.2fx raw)\n", perRow, double(perRow) / (double(raw) / rows));
  return 0;
}
