#include "app/LocalServer.h"

#include "admin/AdminRequests.h"
#include "admin/DbAdmin.h"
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

inline constexpr char SLocalMainCurrency[] = "ريال";

void makePrivateFolder(const QString& folder) {
  if (!QDir().mkpath(folder))
    throw Exception(QStringLiteral("Sys Error: the data folder %1 cannot be made").arg(folder));
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void fillLocalSystem(DbServer& server, const QString& name);

// The schema, the system information of a new database with the system's
// name and main currency, and the starting account as the first user with
// every right.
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
  // The main currency the system information names, as a new system from
  // the template has it.
  DbCommand currency(*conn, QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name) values (1, ?) returning cu_Num"));
  currency.bind(0, DbValue(QString::fromUtf8(SLocalMainCurrency)));
  const int64_t mainCurr = currency.executeReturningKey();
  // The system information of a new database: its books start on 1
  // Farvardin of this year.
  TSysInfRec sysInf;
  InitDefaultSysInf(sysInf);
  sysInf.Name = QString::fromUtf8(SLocalSystemName);
  sysInf.MainCurr = int(mainCurr);
  WriteSysInfRow(*conn, sysInf);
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
  // The administration window reaches the local data folder through it.
  RegisterAdminRequests(*module_);
}

TLocalServer::~TLocalServer() = default;

std::unique_ptr<TLocalVivURSrvDM> TLocalServer::NewModule(const QString& database) const {
  return std::make_unique<TLocalVivURSrvDM>(*server_, *sessions_, database);
}
