// Load on the HTTP application server over loopback, with its default
// settings: 50 clients (VIVUR_BENCH_CLIENTS, up to 200) of one address and
// one account, half of them readers that fetch pages, half writers that
// fetch their own row and apply an edit of it, for 60 seconds
// (VIVUR_BENCH_SECONDS). First the readers run alone for half that time,
// then beside the writers. Prints the calls, the failed calls, the
// 99th-percentile latency of the read calls in both phases and their ratio,
// then checks that every applied edit is in the database and that the
// server still answers. The goals on SQLite: no failed call, no lost
// update, the readers' p99 beside the writers at most twice their p99
// alone. PostgreSQL runs too when test-services.sh exported its server.
#include "platform/data/tests/TstServer.h"
#include "platform/db/TestDatabases.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

using Clock = std::chrono::steady_clock;

namespace {

int envInt(const char* name, int def, int max) {
  bool ok = false;
  int v = qEnvironmentVariableIntValue(name, &ok);
  return ok && v > 0 ? std::min(v, max) : def;
}

struct ClientResult {
  std::vector<double> ReadMs;  // the read calls of a reader
  int Calls = 0;
  int Applied = 0;
  int Errors = 0;
  QString FirstError;
};

double p99(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
}

int run(DbBackend backend) {
  auto cfg = DbTesting::serverConfig(backend);
  if (!cfg) {
    std::printf("%s: no server, skipped\n", qPrintable(DbTesting::backendName(backend)));
    return 0;
  }
  const int clients = envInt("VIVUR_BENCH_CLIENTS", 50, 200);
  const int seconds = envInt("VIVUR_BENCH_SECONDS", 60, 600);
  DbTesting::TestDatabase db(*cfg);
  {
    auto conn = db.open();
    tst::CreateSchema(*conn);
    tst::Seed(*conn, clients + 200);
  }

  // The transport is measured, not PAM: one account accepted by its own
  // one-off password.
  const QString user = QStringLiteral("bench");
  const QString password = QString::number(QDateTime::currentMSecsSinceEpoch(), 16) + QString::number(getpid());
  // The server's default settings: the clients stand for the users of an
  // office behind one address (a NAT router), here all of one account.
  TEndpointConfig ec;
  TAppServerEndpoint endpoint(
      ec, [&] { return std::make_unique<tst::TTstModule>(db.server(), db.name()); },
      [&](const QString& u, const QString& p, const QString&, QString& reason) -> std::optional<TServerCaller> {
        if (u != user || p != password) {
          reason = QStringLiteral("bench account only");
          return std::nullopt;
        }
        return TServerCaller{0, u, {}};
      });
  endpoint.Start();
  const QString host = QStringLiteral("127.0.0.1:%1").arg(endpoint.Port());

  // Client i < readers reads; the others write. Writer i edits row i + 1.
  const int readers = clients / 2;
  auto phase = [&](int secs, bool withWriters, std::vector<ClientResult>& results) {
    results.assign(size_t(clients), ClientResult());
    std::vector<std::thread> threads;
    const auto end = Clock::now() + std::chrono::seconds(secs);
    for (int i = 0; i < clients; ++i) {
      const bool reader = i < readers;
      if (!reader && !withWriters)
        continue;
      threads.emplace_back([&, i, reader] {
        ClientResult& res = results[size_t(i)];
        THttpAppServer srv(host, user, password);
        int page = i;
        while (Clock::now() < end) {
          try {
            ++res.Calls;
            if (reader) {
              const auto t0 = Clock::now();
              tst::Fetch(srv, 20, 1 + (page++ * 20) % (clients + 200));
              res.ReadMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
              continue;
            }
            tst::Fetched own = tst::Fetch(srv, 1, i + 1);
            const auto& cols = own.Packet.Columns();
            const int code = own.Packet.Value(0, tst::Col(cols, "m_Code")).toInt();
            TDelta delta;
            delta.Columns = cols;
            delta.Rows.push_back(tst::Modified(0, cols, tst::OldValues(own.Packet, 0), {{"m_Code", code + 1}}));
            ++res.Calls;
            const tst::Applied a = tst::Apply(srv, delta, 0);
            if (a.ErrorCount == 0) {
              ++res.Applied;
            } else {
              ++res.Errors;
              if (res.FirstError.isEmpty())
                res.FirstError = a.Result.Rows.empty() ? QString() : a.Result.Rows[0].Message;
            }
          } catch (const std::exception& e) {
            ++res.Errors;
            if (res.FirstError.isEmpty())
              res.FirstError = QString::fromUtf8(e.what());
          }
        }
      });
    }
    for (auto& t : threads)
      t.join();
  };
  struct Summary {
    std::vector<double> ReadMs;
    int Calls = 0, Errors = 0;
    QString FirstError;
  };
  auto summarize = [](const std::vector<ClientResult>& results) {
    Summary s;
    for (const auto& r : results) {
      s.ReadMs.insert(s.ReadMs.end(), r.ReadMs.begin(), r.ReadMs.end());
      s.Calls += r.Calls;
      s.Errors += r.Errors;
      if (s.FirstError.isEmpty())
        s.FirstError = r.FirstError;
    }
    return s;
  };
  std::vector<ClientResult> aloneResults, results;
  phase(std::max(1, seconds / 2), false, aloneResults);
  const Summary alone = summarize(aloneResults);
  phase(seconds, true, results);
  const Summary mixed = summarize(results);
  int applied = 0;
  for (const auto& r : results)
    applied += r.Applied;
  const QString backendName = DbTesting::backendName(backend);
  std::printf("%s: %d readers alone, %d s: %d calls, %d failed, read p99 %.1f ms\n", qPrintable(backendName), readers,
              std::max(1, seconds / 2), alone.Calls, alone.Errors, p99(alone.ReadMs));
  std::printf("%s: %d readers and %d writers, %d s: %d calls (%.0f/s), %d failed, %d edits applied, read p99 %.1f ms\n",
              qPrintable(backendName), readers, clients - readers, seconds, mixed.Calls, double(mixed.Calls) / seconds,
              mixed.Errors, applied, p99(mixed.ReadMs));
  std::printf("%s: read p99 beside the writers is %.2fx the p99 alone (goal 2x at most); failed calls %d (goal 0)\n",
              qPrintable(backendName), p99(mixed.ReadMs) / std::max(0.001, p99(alone.ReadMs)), alone.Errors + mixed.Errors);
  const QString firstError = !alone.FirstError.isEmpty() ? alone.FirstError : mixed.FirstError;
  if (!firstError.isEmpty())
    std::printf("  first error: %s\n", qPrintable(firstError));

  // No edit lost: each client's row moved by exactly its applied edits.
  auto conn = db.open();
  int lost = 0;
  for (int i = readers; i < clients; ++i) {
    int code = conn->scalar(QStringLiteral("select m_Code from _TstMst where m_Num = (select min(m_Num) + ? from _TstMst)"),
                            {i})
                   .toInt();
    if (code != i + 1 + results[size_t(i)].Applied)
      ++lost;
  }
  THttpAppServer probe(host, user, password);
  const bool responsive = probe.AS_GetProviderNames() == QStringList{QStringLiteral("TstDP")};
  std::printf("  rows with a lost edit: %d (goal 0); server responsive afterwards: %s\n", lost, responsive ? "yes" : "no");
  endpoint.Stop();
  return lost == 0 && responsive ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int rc = 0;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b);
  return rc;
}
