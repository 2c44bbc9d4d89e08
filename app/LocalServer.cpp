#include "app/LocalServer.h"

#include "admin/UpgradeHandlers.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "client/UserSessions.h"
#include "platform/db/DbServer.h"
#include "platform/os/Account.h"
#include "server/AccUserSessions.h"
#include "server/LocalVivURSrvDM.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

void makePrivateFolder(const QString& folder) {
  if (!QDir().mkpath(folder))
    throw Exception(QStringLiteral("Sys Error: the data folder %1 cannot be made").arg(folder));
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void fillLocalSystem(DbServer& server, const QString& name);

// The schema, the system's name and the starting account as the first user
// with every right.
void createLocalSystem(DbServer& server) {
  const QString name = QString::fromLatin1(LocalDatabaseName);
  server.createDatabase(name);
  try {
    fillLocalSystem(server, name);
  } catch (...) {
    // A half-made system would be taken for a made one at the next start.
    try {
      server.dropDatabase(name);
    } catch (const Exception&) {
    }
    throw;
  }
}

void fillLocalSystem(DbServer& server, const QString& name) {
  auto conn = server.open(name);
  ServerSchema::upgrade(*conn);
  conn->beginTransaction();
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Name = ?"),
                {DbValue(QString::fromUtf8(SLocalSystemName))});
  TExtSet all(FacilitySetCount);
  all.Fill();
  conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) "
                               "values (?, ?, 0, 3, ?)"),
                {DbValue(TCallerIdentity::Current().SidText), DbValue(CurrentUserName()), DbValue(all.ToHex())});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  conn->commit();
}

// A local system made by an earlier build at this version gets what the
// scripts added since; one of another version is left to the login, which
// names the upgrade or the newer program. The answer: why it failed.
QString completeLocalSystem(DbServer& server) {
  const QString name = QString::fromLatin1(LocalDatabaseName);
  if (!server.exists(name))
    return QString();
  try {
    auto conn = server.open(name);
    if (ServerSchema::version(*conn) == ServerSchema::DatabaseVersion && !ServerSchema::isCurrent(*conn))
      ServerSchema::upgrade(*conn);
  } catch (const Exception& e) {
    return e.message();
  }
  return QString();
}

}  // namespace

QString TLocalServer::DefaultDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vivur");
}

TLocalServer::TLocalServer(const QString& dataFolder) {
  makePrivateFolder(dataFolder);
  ServerSchema::registerFunctions();
  DbServerConfig cfg;
  cfg.Backend = DbBackend::SQLite;
  cfg.DataFolder = dataFolder;
  server_ = std::make_unique<DbServer>(cfg);
  if (server_->databases().isEmpty())
    createLocalSystem(*server_);
  else
    schemaError_ = completeLocalSystem(*server_);
  sessions_ = std::make_unique<TAccUserSessions>(FacilitySetCount);
  sessions_->Init();
  module_ = std::make_unique<TLocalVivURSrvDM>(*server_, *sessions_);
  RegisterUpgradeRequests(*module_);
}

TLocalServer::~TLocalServer() = default;

std::unique_ptr<TLocalVivURSrvDM> TLocalServer::NewModule(const QString& database) const {
  auto m = std::make_unique<TLocalVivURSrvDM>(*server_, *sessions_, database);
  RegisterUpgradeRequests(*m);
  return m;
}
