#include "server/LocalVivURSrvDM.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "server/AccUserSessions.h"
#include "server/RequestAccess.h"

namespace {
// Set on the thread whose call is one of the administration window's.
thread_local bool folderCall = false;
}  // namespace

TOrvaLocalBroker::TOrvaLocalBroker(TLocalVivURSrvDM& module) : TLocalBroker(module), module_(module) {}

QVariant TOrvaLocalBroker::AS_DataRequest(const QString& ProviderName, const QVariant& Data) {
  // The requests the module registers as needing no session are the
  // administration window's; the program's own (login and the like) still
  // prove the database first.
  const int reqNo = NumberedRequestNo(Data);
  struct Reset {
    ~Reset() { folderCall = false; }
  } reset;
  folderCall = module_.IsSessionless(reqNo) && !TLocalVivURSrvDM::IsSessionlessRequest(reqNo);
  return TLocalBroker::AS_DataRequest(ProviderName, Data);
}

TLocalVivURSrvDM::TLocalVivURSrvDM(DbServer& server, TUserSessions& sessions, const QString& database)
    : TVivURSrvDM(server, database, sessions) {
  ListsEveryDatabase = false;
  RegisterSoftwareKinds(sessions);
  broker_ = std::make_unique<TOrvaLocalBroker>(*this);
}

TLocalVivURSrvDM::~TLocalVivURSrvDM() = default;

void TLocalVivURSrvDM::RegisterSoftwareKinds(TUserSessions& sessions) {
  TSharedData::WriteSection w(sessions);
  for (auto& sw : sessions.SWTable)
    sw = TSessionsSWInf();
  sessions.SWTable[0] = {true, QString::fromUtf8(SLocalSWName)};
  // Receipts and payments keep their vouchers in the same books; inventory
  // and payroll run in process as well.
  for (int kind : ServedKinds)
    sessions.SWTable[kind] = {true, GetSWName(kind)};
}

QString TLocalVivURSrvDM::DPGetDBFromXML(TCustomOrvaDSP* Sender, int AReqNo, TDOMDocument& AnXML) {
  const QString name = TVivURSrvDM::DPGetDBFromXML(Sender, AReqNo, AnXML);
  return name.isEmpty() ? DefaultDatabase() : name;
}

void TLocalVivURSrvDM::Activate() {
  // The call's own connection opens when the call first needs it, on the
  // session's database; this one proves first that the local database can
  // be opened, so that a missing folder or a damaged file gives the
  // connection message, not a failure halfway through a call. A connection
  // kept from the last call has proved it already (opening another on every
  // call cost each call a connection and, on SQLite, a reading of the schema).
  if (folderCall || KeepsConnectionTo(DefaultDatabase())) {
    TVivURSrvDM::Activate();
    return;
  }
  std::unique_ptr<DbConnection> probe;
  try {
    probe = Server().open(DefaultDatabase());
    probe->scalar(QStringLiteral("select 1"));
  } catch (const EDbError& e) {
    throw Exception(FormatV(QString::fromUtf8(SLocalConnectFailed), e.message()));
  }
  // The proving one is kept for the call, which would otherwise open the
  // same database again at once.
  KeepConnection(std::move(probe));
  TVivURSrvDM::Activate();
}

void TLocalVivURSrvDM::Deactivate() {
  TVivURSrvDM::Deactivate();
  bool anySession = false;
  {
    TSharedData::ReadSection r(Sessions());
    anySession = Sessions().Count() > 0;
  }
  if (!anySession)
    CloseIdleConnections();
}
