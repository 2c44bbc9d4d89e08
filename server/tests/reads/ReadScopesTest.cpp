// The registry of confined reads is the one place that names the scopes:
// every table of the schema with a department or an owner column is either
// protected or declared free there, so a new document table cannot slip
// past the confinement unnoticed.
#include "platform/db/DbReadScope.h"
#include "platform/testkit/DbFixture.h"
#include "server/ReadScopes.h"
#include "server/ServerSchema.h"

#include <QRegularExpression>

namespace {

// "table.column" of the columns that tell a department or an owner, in
// tables neither protected nor declared free.
QStringList unregistered(DbConnection& c) {
  static const QRegularExpression telling(QStringLiteral("(_dept|_deptnum|usernum|ownersid|ownernum)$"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QString sql = c.dialect().isSQLite()
                          ? QStringLiteral("select m.name, p.name from sqlite_master m, pragma_table_info(m.name) p "
                                           "where m.type = 'table' order by 1, 2")
                          : QStringLiteral("select table_name, column_name from information_schema.columns "
                                           "where table_schema = 'public' order by 1, 2");
  QStringList out;
  auto cur = c.query(sql);
  while (cur->next()) {
    const QString table = cur->value(0).toString(), column = cur->value(1).toString();
    if (telling.match(column).hasMatch() && !DbReadScopes::isProtected(table) && !DbReadScopes::isFree(table))
      out << table + QLatin1Char('.') + column;
  }
  return out;
}

class ReadScopesTest : public DbBackendTest {};

TEST_P(ReadScopesTest, EveryTableWithADepartmentOrOwnerIsRegistered) {
  ServerReadScopes::registerTables();
  ServerSchema::upgrade(*conn);
  EXPECT_EQ(unregistered(*conn), QStringList());
  // The check sees a table it was not told about.
  conn->executeBatch(QStringLiteral("create table _TstSheets (sh_Key integer primary key, sh_Dept integer)"));
  conn->executeBatch(QStringLiteral("create table _TstPrivate (pr_Key integer primary key, pr_OwnerSid varchar(100))"));
  QStringList found = unregistered(*conn);
  for (QString& f : found)
    f = f.toLower();
  EXPECT_EQ(found, (QStringList{QStringLiteral("_tstprivate.pr_ownersid"), QStringLiteral("_tstsheets.sh_dept")}));
}

// Every rule names tables and columns of the schema, so that no policy or
// view is built over a name that does not exist; a parent whose table is not
// made yet (the sheets of requests and services) is the one exception, and
// its lines read nothing through it.
TEST_P(ReadScopesTest, EveryRuleNamesColumnsOfTheSchema) {
  ServerReadScopes::registerTables();
  ServerSchema::upgrade(*conn);
  QStringList tables;
  auto cur = conn->query(conn->dialect().isSQLite()
                             ? QStringLiteral("select name from sqlite_master where type = 'table'")
                             : QStringLiteral("select table_name from information_schema.tables where table_schema = 'public'"));
  while (cur->next())
    tables << cur->value(0).toString();
  cur.reset();
  auto exists = [&](const QString& table) { return tables.contains(table, Qt::CaseInsensitive); };
  for (const QString& table : DbReadScopes::protectedTables()) {
    if (table.startsWith(QLatin1String("_Tst")))
      continue;  // the database layer's own tests
    QStringList columns;
    for (const DbReadCondition& c : DbReadScopes::ruleOf(table)) {
      if (!c.Column.isEmpty())
        columns << c.Column;
      if (c.FollowsTable() && exists(c.ParentTable)) {
        EXPECT_NO_THROW(conn->query(QStringLiteral("select %1 from %2 where 1 = 0").arg(c.ParentKey, c.ParentTable)))
            << table.toStdString();
      }
    }
    EXPECT_NO_THROW(conn->query(QStringLiteral("select %1 from %2 where 1 = 0")
                                    .arg(columns.isEmpty() ? QStringLiteral("1") : columns.join(QLatin1Char(',')), table)))
        << table.toStdString();
  }
}

VIVUR_DB_BACKENDS(ReadScopesTest);

}  // namespace
