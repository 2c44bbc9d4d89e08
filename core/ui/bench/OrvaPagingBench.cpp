// Paged reading of a long list through the local broker: the first page,
// the last page and a server search near the end, on each backend that is
// configured. A page must cost about the same whatever the list's length.
#include "core/tests/OrvaTestTable.h"
#include "platform/db/TestDatabases.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

namespace {
double ms(std::chrono::steady_clock::time_point a) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
}

void run(DbBackend backend, int rows) {
  auto cfg = DbTesting::serverConfig(backend);
  if (!cfg)
    return;
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  orvatest::CreateOrvaTable(*conn, rows);
  TServerModule module(db.server(), db.name());
  orvatest::AddOrvaTDP(module);
  TLocalBroker broker(module);
  TOrvaCDS cds;
  cds.AppServer = &broker;
  cds.ProviderName = QStringLiteral("OrvaTDP");
  cds.PacketRecords = 100;

  auto t0 = std::chrono::steady_clock::now();
  cds.Open();
  const double first = ms(t0);
  t0 = std::chrono::steady_clock::now();
  cds.GotoLastPage();
  const double last = ms(t0);
  t0 = std::chrono::steady_clock::now();
  TDOMDocument d;
  d.loadXML(QStringLiteral("<_RQST cond=\"n = %1\" scope=\"0\" skip=\"0\"/>").arg(rows - 150));
  cds.LocateByRequest(d);
  const double search = ms(t0);
  std::printf("%-10s %7d rows: first page %7.1f ms, last page %7.1f ms, search %8.1f ms\n",
              qPrintable(DbTesting::backendName(backend)), rows, first, last, search);
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    for (int rows : {1000, 20000})
      run(b, rows);
  return 0;
}
