// What one call costs on the server's request path, apart from the work it
// asks for: a logged-in session sends small calls through the in-process
// broker and through the HTTP endpoint over loopback, and each road's call
// is timed against its statement alone on the database. The calls:
//   confined read   free SQL over a protected table (the client connection,
//                   its read scope set and cleared around the call);
//   plain read      free SQL over no table at all;
//   wide read       free SQL with 500 named parameters (a key list), the
//                   values bound by name on the server.
// Per call the median of the rounds (each of `calls` calls) and the
// statements the server ran for one call are printed; "request path" is
// the call less its statement alone. Both roads serve the same modules as
// vivur-server does.
// Usage: server_bench_RequestPathBench [calls] [rounds] [call] (default 500
// 7, every call; "wide" runs the wide read alone).
// PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "client/OrvaSecurity.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/DataPacket.h"
#include "platform/data/LocalBroker.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/db/TestDatabases.h"
#include "platform/os/Account.h"
#include "platform/testkit/BenchServer.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccUserSessions.h"
#include "server/ReadScopes.h"
#include "platform/net/ServerSettings.h"
#include "server/ServerSchema.h"
#include "server/SrvParamHolder.h"
#include "server/VivURSrvDM.h"
#include "server/tests/TestEndpoint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <grp.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWideKeys = 500;

TCallerToken clerkToken() { return TCallerToken{getuid() + 21, QStringLiteral("clerk"), {getgid() + 4242}}; }

QString sidTextOf(const TCallerToken& t) {
  TCallerImpersonation as(t);
  return TCallerIdentity::Current().SidText;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void addUser(DbConnection& c, const QString& sid, const QString& name) {
  TUserInf all;
  all.GrantSet.Fill();
  c.execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 3, ?)"),
            {DbValue(sid), DbValue(name), DbValue(all.GrantSet.ToHex())});
  c.execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
}

int login(IAppServer& server, const QString& db) {
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS><SW Idx=\"0\" "
                             "Ctrl=\"3\"/></SWS></_RQST>")
                  .arg(db));
  const QVariant answer = server.AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(doc.documentElement()));
  QString err;
  if (LoadXMLReply(doc, answer, err) != 0)
    throw Exception(QStringLiteral("login refused: ") + err);
  return GetXMLAttrInt(doc.documentElement(), QStringLiteral("Sid"));
}

struct Statement {
  const char* Name;
  QString Sql;
  std::vector<TPackedValue> Params;
};

// One free-SQL call in the session (the client sends the text after its
// "select"); the rows it answered.
int call(IAppServer& server, int sid, const Statement& s) {
  QString owner = QStringLiteral("<RQST _Sid=\"%1\"/>").arg(sid);
  int recs = 0;
  QByteArray params = s.Params.empty() ? QByteArray() : PackValues(s.Params);
  const TPacketTable t = TPacketTable::Decode(
      server.AS_GetRecords(QString::fromLatin1(FreeCmdDPName), -1, recs, 0, s.Sql.mid(7), params, owner));
  return t.RowCount();
}

// The statement alone on the database, in a read transaction as the call
// runs it.
double aloneUs(DbConnection& c, const Statement& s, int calls) {
  QString sql = s.Sql;
  QVector<DbValue> values;
  for (const TPackedValue& p : s.Params)
    values << DbValue::fromVariant(p.Value);
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < calls; ++i) {
    DbTransaction tx(c, DbTransactionMode::ReadOnly);
    DbCommand cmd(c, sql);
    for (int k = 0; k < s.Params.size(); ++k)
      cmd.bind(QString::fromLatin1(":") + s.Params[size_t(k)].Name, values[k]);
    auto cur = cmd.open();
    while (cur->next()) {
    }
    cur.reset();
    tx.commit();
  }
  return double(t.nsecsElapsed()) / 1e3 / calls;
}

double callsUs(IAppServer& server, int sid, const Statement& s, int calls) {
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < calls; ++i)
    call(server, sid, s);
  return double(t.nsecsElapsed()) / 1e3 / calls;
}

// The statements every connection of the program ran for one call.
int statementsOfOneCall(IAppServer& server, int sid, const Statement& s, QStringList* texts) {
  std::atomic<int> n{0};
  SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>&) {
    ++n;
    if (texts)
      *texts << sql.left(90);
  });
  call(server, sid, s);
  SetDbStatementWatch({});
  return n;
}

void bench(DbBackend backend, int calls, int rounds, const QString& only) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return;
  const QString name = DbTesting::backendName(backend);
  ServerReadScopes::registerTables();
  ServerSchema::registerSecretColumns();
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  conn->setCommandTimeout(0);
  ServerSchema::upgrade(*conn);
  addUser(*conn, TCallerIdentity::Current().SidText, QStringLiteral("local"));
  addUser(*conn, sidTextOf(clerkToken()), QStringLiteral("clerk"));
  conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'd')"));

  TAccUserSessions sessions(VivURFacilityCount);
  sessions.Init();
  TVivURSrvDM::RegisterSoftwareKinds(sessions);
  // The modules read the server's parameters at every call, as
  // vivur-server's do.
  TSrvParamHolder params{QString::fromLatin1(ServerSettingsKey)};
  TVivURSrvDM module(db.server(), db.name(), sessions);
  module.ParamHolder = &params;
  TLocalBroker broker(module);
  TServerCaller clerk;
  clerk.Uid = clerkToken().Uid;
  clerk.UserName = clerkToken().UserName;
  clerk.GroupIds = clerkToken().GroupIds;
  TestEndpoint endpoint(clerk, [&]() -> std::unique_ptr<TServerModule> {
    auto m = std::make_unique<TVivURSrvDM>(db.server(), db.name(), sessions);
    m->ParamHolder = &params;
    return m;
  });
  auto http = endpoint.Connect();

  std::vector<Statement> statements;
  statements.push_back({"confined read", QStringLiteral("select count(*) from _Arts"), {}});
  statements.push_back({"plain read", QStringLiteral("select 1"), {}});
  {
    Statement wide{"wide read", QString(), {}};
    QStringList names;
    for (int k = 0; k < kWideKeys; ++k) {
      names << QStringLiteral(":K%1").arg(k);
      TPackedValue p;
      p.Name = QStringLiteral("K%1").arg(k);
      p.DataType = TFieldType::ftInteger;
      p.Value = k;
      wide.Params.push_back(p);
    }
    wide.Sql = QStringLiteral("select count(*) from _Depts where dpt_Num in (%1)").arg(names.join(QLatin1Char(',')));
    statements.push_back(std::move(wide));
  }

  struct Road {
    const char* Name;
    IAppServer* Server;
    int Sid;
  };
  std::printf("%-10s the module serves %d providers\n", qPrintable(name), int(module.AS_GetProviderNames().size()));
  const std::vector<Road> roads = {{"in process", &broker, login(broker, db.name())},
                                   {"HTTP", http.get(), login(*http, db.name())}};
  for (const Statement& s : statements) {
    if (!QString::fromLatin1(s.Name).contains(only))
      continue;
    for (const Road& r : roads) {
      try {
        for (int i = 0; i < 20; ++i)
          call(*r.Server, r.Sid, s);  // warm-up
      } catch (const std::exception& e) {
        std::printf("%-10s %-13s %-10s refused: %s\n", qPrintable(name), s.Name, r.Name, e.what());
        continue;
      }
      std::vector<double> path, alone;
      for (int i = 0; i < rounds; ++i) {
        const double a = aloneUs(*conn, s, calls);
        const double c = callsUs(*r.Server, r.Sid, s, calls);
        path.push_back(c - a);
        alone.push_back(a);
      }
      QStringList texts;
      const int n = statementsOfOneCall(*r.Server, r.Sid, s, qEnvironmentVariableIsSet("VIVUR_BENCH_SQL") ? &texts : nullptr);
      std::printf("%-10s %-13s %-10s call %7.1f us = statement alone %6.1f us + request path %7.1f us; %d statements\n",
                  qPrintable(name), s.Name, r.Name, median(path) + median(alone), median(alone), median(path), n);
      for (const QString& t : texts)
        std::printf("             %s\n", qPrintable(t));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const int calls = argc > 1 ? std::max(1, atoi(argv[1])) : 500;
  const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
  const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
  ServerSchema::registerFunctions();
  const QString adminGroup = AdministratorsGroupName();
  SetAdministratorsGroupName(QString::fromLatin1(getgrgid(0)->gr_name));
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    try {
      bench(b, calls, rounds, only);
    } catch (const std::exception& e) {
      std::printf("%s: %s\n", qPrintable(DbTesting::backendName(b)), e.what());
      return 1;
    }
  }
  SetAdministratorsGroupName(adminGroup);
  return 0;
}
