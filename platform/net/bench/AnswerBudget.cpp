// What a call past its answer budget costs the server in memory, with the
// default settings (MaxAnswerMB 64): a client asks 2,000,000 rows of 1 kB,
// then one value of 400 MB, over HTTP on loopback. Prints, for each, the
// answer, the process's resident memory before, at its peak during the
// call and after it, against twice the budget. SQLite always; PostgreSQL
// when test-services.sh exported its server.
#include "platform/data/tests/TstServer.h"
#include "platform/db/TestDatabases.h"
#include "platform/net/AppServerEndpoint.h"
#include "platform/net/HttpAppServer.h"
#include "platform/net/tests/HostileClients.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <unistd.h>

#include <cstdio>

namespace {

// kB of a line of /proc/self/status ("VmRSS", "VmHWM").
long statusKb(const char* field) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly))
    return -1;
  const QByteArray key = QByteArray(field) + ':';
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(key))
      return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
  return -1;
}

// Starts the peak (VmHWM) afresh at the resident size of now.
void resetPeak() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly))
    f.write("5");
}

int run(DbBackend backend) {
  auto cfg = DbTesting::serverConfig(backend);
  if (!cfg) {
    std::printf("%s: no server, skipped\n", qPrintable(DbTesting::backendName(backend)));
    return 0;
  }
  const bool pg = backend == DbBackend::PostgreSQL;
  DbTesting::TestDatabase db(*cfg);
  tst::CreateSchema(*db.open());
  const QString user = QStringLiteral("bench");
  const QString password = QString::number(QDateTime::currentMSecsSinceEpoch(), 16) + QString::number(getpid());
  const TEndpointConfig ec;  // the defaults
  TAppServerEndpoint endpoint(
      ec,
      [&]() -> std::unique_ptr<TServerModule> {
        auto m = std::make_unique<tst::TTstModule>(db.server(), db.name());
        m->AddProvider(std::make_unique<hostile::TFreeSqlProvider>());
        return m;
      },
      [&](const QString& u, const QString& p, const QString&, QString& reason) -> std::optional<TServerCaller> {
        if (u != user || p != password) {
          reason = QStringLiteral("bench account only");
          return std::nullopt;
        }
        return TServerCaller{0, u, {}};
      });
  endpoint.Start();
  THttpAppServer client(QStringLiteral("127.0.0.1:%1").arg(endpoint.Port()), user, password);
  client.SetTimeOut(600);
  client.Login();
  const long budgetKb = long(ec.Limits.MaxAnswerBytes / 1024);
  struct Case {
    const char* what;
    QString sql;
  } cases[] = {
      {"2,000,000 rows of 1 kB",
       pg ? QStringLiteral("select repeat('x', 1024) as v, generate_series(1, 2000000) as n")
          : QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000000) "
                           "select printf('%.*c', 1024, 'x') as v from n")},
      {"one value of 400 MB", pg ? QStringLiteral("select repeat('x', 400 * 1024 * 1024) as v")
                                 : QStringLiteral("select replace(printf('%.*c', 1024 * 1024, 'x'), 'x', "
                                                  "printf('%.*c', 400, 'x')) as v")},
  };
  for (const Case& c : cases) {
    const long before = statusKb("VmRSS");
    resetPeak();
    QByteArray params;
    QString owner, answer;
    int recs = 0;
    try {
      client.AS_GetRecords(QStringLiteral("FreeDP"), -1, recs, 0, c.sql, params, owner);
      answer = QStringLiteral("%1 rows").arg(recs);
    } catch (const EAppServerError& e) {
      answer = e.message() == QString::fromUtf8(SAnswerTooLarge).arg(ec.Limits.MaxAnswerBytes >> 20)
                   ? QStringLiteral("the budget's error")
                   : e.message();
    }
    const long peak = statusKb("VmHWM");
    // The next call on the same connection: what a refusal left behind.
    client.AS_GetProviderNames();
    const long after = statusKb("VmRSS");
    std::printf("%s, %s: %s; resident %ld MB before, peak %ld MB (%s twice the budget, %ld MB), %ld MB after\n",
                qPrintable(DbTesting::backendName(backend)), c.what, qPrintable(answer), before / 1024, peak / 1024,
                peak < 2 * budgetKb ? "under" : "OVER", 2 * budgetKb / 1024, after / 1024);
  }
  endpoint.Stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int rc = 0;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b);
  return rc;
}
