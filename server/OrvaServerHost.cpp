/*
 * Builds the process's one server host and sets the callbacks that work on it. The parameters are
 * loaded first, then the session table is made, initialised and given its kinds and parameters,
 * and only then are the callbacks set that read it. Each module the maker builds shares that table
 * and the parameter holder.
 */
#include "server/OrvaServerHost.h"

#include "platform/net/ServerSettings.h"
#include "server/AccUserSessions.h"
#include "server/VivURSrvDM.h"
#include "server/RemoteRequests.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/SrvParamHolder.h"

namespace {

struct THost {
  std::unique_ptr<TUserSessions> Sessions;
  TSrvParamHolder Params{QString::fromLatin1(ServerSettingsKey)};
};

THost& host() {
  static THost h;
  return h;
}

}  // namespace

TUserSessions* OrvaServerSessions() { return host().Sessions.get(); }

void InstallOrvaServerModules() {
  THost& h = host();
  // A second call does nothing, so the sessions already open are kept.
  if (h.Sessions)
    return;
  ServerSchema::registerFunctions();
  h.Params.Reload();
  h.Sessions = std::make_unique<TAccUserSessions>(VivURFacilityCount);
  h.Sessions->Init();
  TVivURSrvDM::RegisterSoftwareKinds(*h.Sessions);
  h.Sessions->ApplyServerParams(h.Params.Params);
  // A transport session that ends takes the sessions opened on it along.
  SetTransportSessionEnded([&h](const QByteArray& sessionId) { h.Sessions->DropConnectionSessions(sessionId); });
  SetProgramSessionCounter([&h] {
    TSharedData::ReadSection r(*h.Sessions);
    return h.Sessions->Count();
  });
  SetServerModuleMaker([&h](DbServer& server, const QString& defaultDb) -> std::unique_ptr<TServerModule> {
    auto m = std::make_unique<TVivURSrvDM>(server, defaultDb, *h.Sessions);
    // The remote server serves every information system it lists.
    m->ListsEveryDatabase = true;
    RegisterRemoteRequests(*m);
    // Must come before ApplyServerParams, which returns at once while ParamHolder is null.
    m->ParamHolder = &h.Params;
    m->ApplyServerParams();
    return m;
  });
}
