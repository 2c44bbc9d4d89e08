// Load on the HTTP application server over loopback, with its default
// settings: 50 clients of one address and one account fetch a page and
// apply an edit of their own row in a loop for 60 seconds
// (VIVUR_BENCH_SECONDS and VIVUR_BENCH_CLIENTS, up to 200, change that). Prints calls
// per second and the 99th-percentile latency, then checks that every
// applied edit is in the database and that the server still answers.
// SQLite by default; PostgreSQL when test-services.sh exported its server.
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
  std::vector<double> LatenciesMs;
  int Applied = 0;
  int Errors = 0;
  QString FirstError;
};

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

  std::vector<ClientResult> results(static_cast<size_t>(clients));
  std::vector<std::thread> threads;
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  for (int i = 0; i < clients; ++i)
    threads.emplace_back([&, i] {
      ClientResult& res = results[size_t(i)];
      THttpAppServer srv(host, user, password);
      auto timed = [&](auto&& f) {
        auto t0 = Clock::now();
        f();
        res.LatenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      };
      int page = 1;
      while (Clock::now() < end) {
        try {
          timed([&] { tst::Fetch(srv, 20, 1 + (page++ * 20) % (clients + 200)); });
          tst::Fetched own;
          timed([&] { own = tst::Fetch(srv, 1, i + 1); });
          const auto& cols = own.Packet.Columns();
          const int code = own.Packet.Value(0, tst::Col(cols, "m_Code")).toInt();
          TDelta delta;
          delta.Columns = cols;
          delta.Rows.push_back(tst::Modified(0, cols, tst::OldValues(own.Packet, 0), {{"m_Code", code + 1}}));
          tst::Applied a;
          timed([&] { a = tst::Apply(srv, delta, 0); });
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
  for (auto& t : threads)
    t.join();

  std::vector<double> all;
  int applied = 0, errors = 0;
  QString firstError;
  for (auto& r : results) {
    all.insert(all.end(), r.LatenciesMs.begin(), r.LatenciesMs.end());
    applied += r.Applied;
    errors += r.Errors;
    if (firstError.isEmpty())
      firstError = r.FirstError;
  }
  std::sort(all.begin(), all.end());
  const double p99 = all.empty() ? 0 : all[std::min(all.size() - 1, size_t(double(all.size()) * 0.99))];
  std::printf("%s: %d clients, %d s: %zu calls, %.0f calls/s, p99 %.1f ms, %d edits applied, %d errors\n",
              qPrintable(DbTesting::backendName(backend)), clients, seconds, all.size(),
              double(all.size()) / seconds, p99, applied, errors);
  if (!firstError.isEmpty())
    std::printf("  first error: %s\n", qPrintable(firstError));

  // No edit lost: each client's row moved by exactly its applied edits.
  auto conn = db.open();
  int lost = 0;
  for (int i = 0; i < clients; ++i) {
    int code = conn->scalar(QStringLiteral("select m_Code from _TstMst where m_Num = (select min(m_Num) + ? from _TstMst)"),
                            {i})
                   .toInt();
    if (code != i + 1 + results[size_t(i)].Applied)
      ++lost;
  }
  THttpAppServer probe(host, user, password);
  const bool responsive = probe.AS_GetProviderNames() == QStringList{QStringLiteral("TstDP")};
  std::printf("  rows with a lost edit: %d; server responsive afterwards: %s\n", lost, responsive ? "yes" : "no");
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
