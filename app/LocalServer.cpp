#include "app/LocalServer.h"

#include "admin/AdminRequests.h"
#include "admin/DbAdmin.h"
#include "admin/ShippedDefinitions.h"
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
#include <algorithm>
#include <QFile>
#include <QStandardPaths>

namespace {


void makePrivateFolder(const QString& folder) {
  if (!QDir().mkpath(folder))
    throw Exception(QStringLiteral("Sys Error: the data folder %1 cannot be made").arg(folder));
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The local information system, made as the administration window makes a
// new one: a copy of the base database (built first when the folder lacks
// it) with the system information's defaults and the system's name, and
// the starting account as the first user with every right. Nothing is
// left of it when a step fails.
// The defaults of a new system, its books starting on 1 Farvardin of this
// year, under the local system's name, its main currency the base
// database's.
TSysInfRec localSysInf(const DbAdmin& admin) {
  TSysInfRec rec;
  InitDefaultSysInf(rec);
  rec.Name = QString::fromUtf8(SLocalSystemName);
  const QVector<TCurrencyItem> currencies = admin.currencies(QString::fromLatin1(SVivURZeroDBName));
  if (!currencies.isEmpty())
    rec.MainCurr = currencies.first().Num;
  return rec;
}

void createLocalSystem(DbServer& server) {
  auto admin = DbAdmin::For(server);
  if (!admin->hasBase())
    admin->installBase();
  admin->createFromBase(QString::fromLatin1(LocalDatabaseName), localSysInf(*admin), AddCreatorAsUser);
}

// A database of this version made by an earlier build gets the shipped
// forms and prints this build adds or changes, and the base's department
// when it has none; the users' own stay as they are.
void completeShippedForms(DbConnection& conn) {
  DbTransaction t(conn);
  CompleteDepartments(conn);
  UpdateRegisteredShippedForms(conn);
  UpdateRegisteredShippedPrints(conn);
  t.commit();
}

// A local system made by an earlier build at this version gets what the
// scripts added since and this build's shipped forms; the base database new
// systems are copied from gets the forms too. One of another version is
// left to the login, which names the upgrade or the newer program. The
// answer: why it failed.
QString completeLocalSystem(DbServer& server) {
  try {
    for (const QString& name : {QString::fromLatin1(LocalDatabaseName), QString::fromLatin1(SVivURZeroDBName)}) {
      if (!server.exists(name))
        continue;
      auto conn = server.open(name);
      if (ServerSchema::version(*conn) != ServerSchema::DatabaseVersion)
        continue;
      if (name == QLatin1String(LocalDatabaseName) && !ServerSchema::isCurrent(*conn))
        ServerSchema::upgrade(*conn);
      completeShippedForms(*conn);
    }
  } catch (const Exception& e) {
    return e.message();
  }
  return QString();
}

// The base database of a folder made before it had one; the answer: why it
// could not be made.
QString installLocalBase(DbServer& server) {
  try {
    DbAdmin::For(server)->installBase();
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
  // A folder holding no system but the base gets the local one; one that
  // lacks the base gets it too.
  const QStringList present = server_->databases();
  if (std::all_of(present.begin(), present.end(), IsBaseDatabaseName)) {
    createLocalSystem(*server_);
  } else {
    schemaError_ = completeLocalSystem(*server_);
    if (schemaError_.isEmpty() && !server_->exists(QString::fromLatin1(SVivURZeroDBName)))
      schemaError_ = installLocalBase(*server_);
  }
  sessions_ = std::make_unique<TAccUserSessions>(FacilitySetCount);
  sessions_->Init();
  // The administration window reaches the local data folder through it
  // (the administration module's requests, server-app/ServerModules.h).
  module_ = std::make_unique<TLocalVivURSrvDM>(*server_, *sessions_);
}

TLocalServer::~TLocalServer() = default;

std::unique_ptr<TLocalVivURSrvDM> TLocalServer::NewModule(const QString& database) const {
  return std::make_unique<TLocalVivURSrvDM>(*server_, *sessions_, database);
}
