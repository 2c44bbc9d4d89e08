#include "server/ServerSchema.h"

#include "client/AccHU.h"

#include "platform/db/DbClientAccess.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbProcedures.h"
#include "server/ReadScopes.h"

#include <QFile>
#include <mutex>

static void initSchemaResources() { Q_INIT_RESOURCE(schema); }

namespace ServerSchema {

namespace {

// Versions in the order of the upgrade; 102 also drops the older system's
// tables after converting them.
const struct {
  int version;
  const char* scripts[2];
} kVersions[] = {
    {101, {"sql_Convert_101"}}, {102, {"sql_Convert_102", "sql_KDMDrops_102"}},
    {103, {"sql_Convert_103"}}, {104, {"sql_Convert_104"}},
    {200, {"sql_Convert_200"}}, {201, {"sql_Convert_201"}},
    {202, {"sql_Convert_202"}}, {203, {"sql_Convert_203"}},
    {209, {"sql_Convert_209"}}, {210, {"sql_Convert_210"}},
    {211, {}},                  {212, {"sql_Convert_212"}},
    {300, {"sql_Convert_300"}}, {301, {"sql_Convert_301"}},
    {302, {}},                  {303, {"sql_Convert_303"}},
    {304, {"sql_Convert_304"}}, {305, {"sql_Convert_305"}},
    {400, {"sql_Convert_400"}}, {401, {"sql_Convert_401"}},
    {402, {"sql_Convert_402"}}, {403, {"sql_Convert_403"}},
    {404, {"sql_Convert_404"}}, {405, {"sql_Convert_405"}},
    {406, {"sql_Convert_406"}}, {407, {"sql_Convert_407"}},
    {500, {"sql_Convert_500"}}, {501, {"sql_Convert_501"}},
    {502, {"sql_Convert_502"}},
};

int readVersion(DbConnection& c) {
  if (!DbSchemaRunner::tableExists(c, QStringLiteral("_orva_SysInf")))
    return -1;
  DbValue v = c.scalar(QStringLiteral("SELECT max(orvsys_Version) FROM _orva_SysInf"));
  return v.isNull() ? -1 : v.toInt();
}

void writeVersion(DbConnection& c, int v) {
  c.execute(QStringLiteral("UPDATE _orva_SysInf SET orvsys_Version = ?"), {DbValue(v)});
}

DbValue classIs(const QVector<DbValue>& a) {
  if (a[0].isNull() || a[1].isNull())
    return DbValue();
  return DbValue(a[0].toInt64() == a[1].toInt64() ? 1 : 0);
}

// The outgoing test of inventory transaction kinds, the same as the
// client's (the PostgreSQL function of version 200 spells out the same set).
DbValue transKindIsExt(const QVector<DbValue>& a) {
  if (a[0].isNull())
    return DbValue();
  return DbValue(IsExtTransKind(a[0].toInt()) ? 1 : 0);
}

}  // namespace

void registerFunctions() {
  static std::once_flag once;
  std::call_once(once, [] {
    DbProcedures::registerFunction(QStringLiteral("zsf_ClassIs"), 2, classIs);
    DbProcedures::registerFunction(QStringLiteral("zsf_TransKindIsExt"), 1, transKindIsExt);
  });
}

void registerSecretColumns() {
  DbSecretColumns::add(QStringLiteral("_Users"), QStringLiteral("u_Password"));
  DbSecretColumns::add(QStringLiteral("_SmtpSecrets"), QStringLiteral("ss_Secret"));
}

QString scriptText(const QString& name) {
  static std::once_flag once;
  std::call_once(once, initSchemaResources);
  QFile f(QStringLiteral(":/schema/%1.sql").arg(name));
  if (!f.open(QIODevice::ReadOnly))
    return QString();
  return QString::fromUtf8(f.readAll());
}

QVector<DbSchemaStep> steps() {
  QVector<DbSchemaStep> out;
  out.append({BaseVersion, QStringLiteral("base"), scriptText(QStringLiteral("base")), {}});
  for (const auto& v : kVersions) {
    QString text;
    QString name;
    for (const char* s : v.scripts) {
      if (!s)
        continue;
      QString t = scriptText(QString::fromLatin1(s));
      if (name.isEmpty())
        name = QString::fromLatin1(s);
      if (!t.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\nGO\n")) + t;
    }
    out.append({v.version, name, text, {}});
  }
  return out;
}

int version(DbConnection& connection) { return readVersion(connection); }

int upgrade(DbConnection& connection) {
  // The grants the runner gives at its end cover the protected tables too.
  ServerReadScopes::registerTables();
  DbSchemaRunner r(connection);
  r.setVersionStore(readVersion, writeVersion);
  return r.upgrade(steps());
}

}  // namespace ServerSchema
