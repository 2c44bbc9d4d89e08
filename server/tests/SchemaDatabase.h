// A database of this program's version for tests that start from one: the
// whole schema with its seeded rows, as ServerSchema::upgrade leaves a new
// database. The scripts run once per test run and backend (once per test
// program started by hand); every test gets a fresh copy of what they made
// (DbTesting::TestDatabase's template, DbTesting::RunTemplates).
// Tests of the upgrade itself make empty databases and run it.
#pragma once

#include "platform/db/DbConnection.h"
#include "platform/db/DbSchema.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/DbFixture.h"
#include "server/ReadScopes.h"
#include "server/ServerSchema.h"

#include <memory>

namespace SchemaTesting {

inline void prepare(DbConnection& c) { ServerSchema::upgrade(c); }

// What the upgrade declares for the whole process, declared by a program
// that copies the run's template instead of running it.
inline void declareAsTheUpgradeDoes() {
  ServerReadScopes::registerTables();
  ServerSchema::registerSecretColumns();
}

// A database dropped when the object goes.
inline std::unique_ptr<DbTesting::TestDatabase> newDatabase(const DbServerConfig& config) {
  declareAsTheUpgradeDoes();
  return std::make_unique<DbTesting::TestDatabase>(config, QStringLiteral("schema"), prepare,
                                                   DbTesting::TemplateScope::Run);
}
// A database of the name, the caller's to drop.
inline void createDatabase(DbServer& server, const QString& name) {
  declareAsTheUpgradeDoes();
  DbTesting::createFromTemplate(server, name, QStringLiteral("schema"), prepare, DbTesting::TemplateScope::Run);
}

// Brings a database up with the steps of an earlier build of the scripts,
// the version kept where the program keeps it, as that build left it.
inline void upgradeWith(DbConnection& c, const QVector<DbSchemaStep>& steps) {
  DbSchemaRunner r(c);
  r.setVersionStore(
      [](DbConnection& x) { return ServerSchema::version(x); },
      [](DbConnection& x, int v) { x.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(steps);
}

}  // namespace SchemaTesting

// DbBackendTest whose databases have the schema.
class SchemaDbTest : public DbBackendTest {
 protected:
  std::unique_ptr<DbTesting::TestDatabase> newDatabase(const DbServerConfig& cfg) override {
    return SchemaTesting::newDatabase(cfg);
  }
};
