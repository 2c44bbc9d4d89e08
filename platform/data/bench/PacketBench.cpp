// Data packet rates and memory: 100,000 rows of ten mixed columns encoded
// from a client dataset and decoded into one; and a dataset opened on the
// provider's table by a server in this process, handed over or written as
// bytes and read again as the roads that carry bytes do.
#include "platform/data/AppServer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/tests/MixedRows.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {
size_t heapInUse() {
  struct mallinfo2 mi = mallinfo2();
  return mi.uordblks + mi.hblkhd;
}
double seconds(std::chrono::steady_clock::time_point a) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// A server whose provider has filled its table already: it hands the table
// over, or writes it as bytes as a provider answering bytes does.
class TFilledServer : public IAppServer {
 public:
  std::vector<TPacketTable> Filled;
  QByteArray AS_GetRecords(const QString&, int, int& recs, int, const QString&, QByteArray&, QString&) override {
    TPacketTable t = take();
    recs = t.RowCount();
    return t.Encode();
  }
  TPacketTable AS_GetRecordsTable(const QString&, int, int& recs, int, const QString&, QByteArray&, QString&) override {
    TPacketTable t = take();
    recs = t.RowCount();
    return t;
  }
  QByteArray AS_ApplyUpdates(const QString&, const QByteArray&, int, int&, QString&) override { return {}; }
  QVariant AS_DataRequest(const QString&, const QVariant&) override { return {}; }
  QByteArray AS_RowRequest(const QString&, const QByteArray&, int, QString&) override { return {}; }

 private:
  TPacketTable take() {
    TPacketTable t = std::move(Filled.back());
    Filled.pop_back();
    return t;
  }
};

// The bytes road of the same server: only AS_GetRecords is its own.
class TBytesRoad : public IAppServer {
 public:
  explicit TBytesRoad(IAppServer& s) : s_(s) {}
  QByteArray AS_GetRecords(const QString& p, int c, int& r, int o, const QString& t, QByteArray& pa,
                           QString& od) override {
    return s_.AS_GetRecords(p, c, r, o, t, pa, od);
  }
  QByteArray AS_ApplyUpdates(const QString&, const QByteArray&, int, int&, QString&) override { return {}; }
  QVariant AS_DataRequest(const QString&, const QVariant&) override { return {}; }
  QByteArray AS_RowRequest(const QString&, const QByteArray&, int, QString&) override { return {}; }

 private:
  IAppServer& s_;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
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

  // Opened through a server in this process, alternately by each road.
  TFilledServer server;
  TBytesRoad bytesRoad(server);
  std::vector<double> handed, written;
  for (int i = 0; i < 2 * rounds; ++i) {
    server.Filled.push_back(MakeMixedPacket(rows));
    TClientDataSet ds;
    ds.ProviderName = QStringLiteral("FilledDP");
    ds.AppServer = i % 2 == 0 ? static_cast<IAppServer*>(&server) : &bytesRoad;
    auto t0 = std::chrono::steady_clock::now();
    ds.Open();
    (i % 2 == 0 ? handed : written).push_back(seconds(t0) * 1000);
    if (ds.RecordCount() != rows) {
      std::fprintf(stderr, "the dataset opened on %d rows\n", ds.RecordCount());
      return 1;
    }
  }
  std::printf(
      "opened on the provider's table: handed over %.1f ms, as bytes written and read %.1f ms (medians of %d)\n",
      median(handed), median(written), rounds);
  return 0;
}
