// libFuzzer entry for the request XML: every input goes through the server
// module's dispatch (TRequestFuzzServer::Serve) on an SQLite database.
// Whatever the text, the answer is a reply the client can load, or one of
// the program's own errors; nothing else may come out.
#include "server/fuzz/RequestXmlFuzz.h"

#include "client/OrvaSecurity.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/LocalBroker.h"
#include "platform/db/TestDatabases.h"
#include "platform/xml/DOMDocument.h"
#include "server-app/ServerModules.h"
#include "server/OrvaVQSrvDM.h"
#include "server/RemoteRequests.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"

#include <QCoreApplication>

// The order of the members matters: the module is built on Db and Sessions, and the broker on the
// module. Members are destroyed in reverse, so each goes before what it was built on.
struct TRequestFuzzServer::Impl {
  explicit Impl(const DbServerConfig& config) : Db(config) {}
  DbTesting::TestDatabase Db;
  std::unique_ptr<TUserSessions> Sessions;
  std::unique_ptr<TOrvaVQSrvDM> Module;
  std::unique_ptr<TLocalBroker> Broker;
  QStringList Providers;
};

// The schema and the user's row must exist before the login at the end, which goes through the
// same broker that Serve uses. A refused login throws, so no server is left without a session.
TRequestFuzzServer::TRequestFuzzServer(const DbServerConfig& config) : d(std::make_unique<Impl>(config)) {
  ServerSchema::registerFunctions();
  {
    auto conn = d->Db.open();
    ServerSchema::upgrade(*conn);
    // The row carries the SID of the account running the process, the identity under which the
    // login below is made.
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) "
                                 "values (?, 'كاربر', 0, 3, 'ff')"),
                  {DbValue(TCallerIdentity::Current().SidText)});
  }
  d->Sessions = std::make_unique<TUserSessions>(FacilitySetCount);
  d->Sessions->Init();
  RegisterSoftwareKinds(*d->Sessions);
  // The modules' requests too: the exchange file's completion reads a
  // whole document from the client.
  RegisterServerModules();
  d->Module = std::make_unique<TOrvaVQSrvDM>(d->Db.server(), d->Db.name(), *d->Sessions);
  d->Broker = std::make_unique<TLocalBroker>(*d->Module);
  // Read once and kept, because Serve picks from this list for each input.
  d->Providers = d->Broker->AS_GetProviderNames();
  const QString login =
      QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"fuzz\"><SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>")
          .arg(d->Db.name());
  TDOMDocument doc;
  QString errStr;
  const QVariant answer = d->Broker->AS_DataRequest(QString::fromLatin1(FreeCmdDPName), login);
  if (LoadXMLReply(doc, answer, errStr) != 0)
    throw Exception(QStringLiteral("Sys Error: the fuzz server's login failed: ") + errStr);
  // Serve does not add this number to a request; an input that is to act in the session must carry
  // it in its own text.
  sid_ = GetXMLAttrInt(doc.documentElement(), QStringLiteral("Sid"));
}

TRequestFuzzServer::~TRequestFuzzServer() = default;

IAppServer& TRequestFuzzServer::Server() { return *d->Broker; }

const QString& TRequestFuzzServer::Database() const { return d->Db.name(); }

int TRequestFuzzServer::Serve(const uint8_t* data, size_t size, QString* reply) {
  // Without a selector byte there is no provider to choose, so the broker is not called.
  if (size == 0)
    return -1;
  // The remainder maps any byte onto the list: with 5 providers, byte 7 picks index 2.
  const QString provider = d->Providers.value(data[0] % d->Providers.size());
  // A single byte of input gives an empty request text. Invalid UTF-8 becomes replacement
  // characters, so it still reaches the provider.
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  try {
    const QVariant answer = d->Broker->AS_DataRequest(provider, text);
    // Stored before the reply is parsed, so the caller has the text even if loading it fails. When
    // the call itself throws, reply stays untouched.
    if (reply)
      *reply = answer.toString();
    TDOMDocument doc;
    QString errStr;
    return LoadXMLReply(doc, answer, errStr);
  } catch (const Exception&) {
    // Only the program's Exception ends here; anything else thrown passes through to the fuzzer.
    return -1;
  }
}

// The statics are built at the first input and kept for the process, so changes one input makes to
// the database are there for the next. argc and argv are static because QCoreApplication refers to
// them for its whole life.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static TRequestFuzzServer server(*DbTesting::serverConfig(DbBackend::SQLite));
  (void)server.Serve(data, size);
  return 0;
}
