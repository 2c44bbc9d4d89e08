#include "server/LocalVivURSrvDM.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "server/AccUserSessions.h"

TOrvaLocalBroker::TOrvaLocalBroker(TLocalVivURSrvDM& module) : TLocalBroker(module) {}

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
  // The proving one is kept for the call, which would otherwise open the
  // same database again at once.
  if (KeepsConnectionTo(DefaultDatabase())) {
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
  KeepConnection(std::move(probe));
  TVivURSrvDM::Activate();
}
