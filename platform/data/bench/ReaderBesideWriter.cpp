// A reader's call while another session holds an open write, against the
// same call with no writer, on each backend. The reader fetches a page of
// 20 masters with their lines through its own server module; the writer's
// module has changed 200 rows and waits before its commit (the test hook).
// The goal: the reader's median within 1.2x of its median with no writer.
// Usage: platform_data_bench_ReaderBesideWriter [calls] (default 400 of each).
// PostgreSQL runs when VIVUR_PG_HOST names a server.
#include "platform/data/LocalBroker.h"
#include "platform/data/tests/HeldSave.h"
#include "platform/data/tests/TstServer.h"
#include "platform/db/TestDatabases.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

using Clock = std::chrono::steady_clock;

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Times the calls in rounds of 20, with and without the writer in turns, so
// that a drift of the machine falls on both alike.
int run(DbBackend backend, int calls) {
  auto cfg = DbTesting::serverConfig(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg) {
    std::printf("%-10s skipped: no server (VIVUR_PG_HOST)\n", qPrintable(name));
    return 0;
  }
  DbTesting::TestDatabase db(*cfg);
  {
    auto conn = db.open();
    tst::CreateSchema(*conn);
    tst::Seed(*conn, 1000);
  }
  tst::TTstModule reader(db.server(), db.name()), writer(db.server(), db.name());
  TLocalBroker readerBroker(reader), writerBroker(writer);
  // The writer's save: 200 masters changed, held open before its commit.
  auto save = [&] {
    tst::Fetched page = tst::Fetch(writerBroker, 200, 101);
    const auto& cols = page.Packet.Columns();
    TDelta delta;
    delta.Columns = cols;
    for (int r = 0; r < page.Packet.RowCount(); ++r)
      delta.Rows.push_back(tst::Modified(uint32_t(r), cols, tst::OldValues(page.Packet, r),
                                         {{"m_Name", QStringLiteral("held %1").arg(r)}}));
    if (tst::Apply(writerBroker, delta, 0).ErrorCount != 0)
      throw std::runtime_error("the held save failed");
  };
  auto timedCalls = [&](int n, std::vector<double>& out) {
    for (int i = 0; i < n; ++i) {
      const auto t0 = Clock::now();
      tst::Fetched f = tst::Fetch(readerBroker, 20, 1 + (i * 20) % 900);
      out.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      if (f.Packet.RowCount() != 20) {
        std::printf("%-10s a page came back with %d rows\n", qPrintable(name), f.Packet.RowCount());
        std::exit(1);
      }
    }
  };
  std::vector<double> alone, beside;
  timedCalls(20, alone);  // warm-up, not counted
  alone.clear();
  for (int round = 0; round < calls / 20; ++round) {
    timedCalls(20, alone);
    HeldSave held(writer);
    held.Start(save);
    timedCalls(20, beside);
    held.Finish();
  }
  const double a = median(alone), b = median(beside);
  std::printf("%-10s reader's call, median of %zu: %.3f ms alone, %.3f ms beside an open write: %.2fx (goal 1.2x at most)\n",
              qPrintable(name), alone.size(), a, b, b / a);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int calls = argc > 1 ? std::max(20, QByteArray(argv[1]).toInt()) : 400;
  int rc = 0;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b, calls);
  return rc;
}
