#include "platform/db/DbClientAccess.h"

#include "platform/db/DbBackends.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbReadScope.h"

#include <QHash>
#include <QMutex>
#include <QReadWriteLock>
#include <QSet>

// ---------------------------------------------------------------- registry

namespace {

struct Secrets {
  QReadWriteLock lock;
  QVector<std::pair<QString, QString>> list;
  QSet<QString> keys;  // "table.column" in lower case
};
Secrets& secrets() {
  static Secrets s;
  return s;
}
// A table named with its schema ("public._Users") is the same table.
QString key(const QString& table, const QString& column) {
  QString t = table.section(QLatin1Char('.'), -1);
  t.remove(QLatin1Char('"'));
  return t.toLower() + QLatin1Char('.') + column.toLower();
}

}  // namespace

void DbSecretColumns::add(const QString& table, const QString& column) {
  Secrets& s = secrets();
  QWriteLocker l(&s.lock);
  if (s.keys.contains(key(table, column)))
    return;
  s.keys.insert(key(table, column));
  s.list.append({table, column});
}

bool DbSecretColumns::contains(const QString& table, const QString& column) {
  Secrets& s = secrets();
  QReadLocker l(&s.lock);
  return !s.keys.isEmpty() && s.keys.contains(key(table, column));
}

QVector<std::pair<QString, QString>> DbSecretColumns::all() {
  Secrets& s = secrets();
  QReadLocker l(&s.lock);
  return s.list;
}

// ---------------------------------------------------------------- PostgreSQL

namespace {

// Functions that reach past the database: server files, other backends,
// the server's configuration and logs, other sessions' statements. Most are
// refused to every role but superusers already; the rest are revoked from
// PUBLIC when the cluster is prepared (scripts/pg-client-role.sql).
const char* const kAdminFunctions[] = {
    "pg_read_file", "pg_read_binary_file", "pg_ls_dir", "pg_stat_file", "pg_ls_logdir", "pg_ls_waldir",
    "pg_ls_tmpdir", "pg_ls_archive_statusdir", "pg_ls_logicalsnapdir", "pg_ls_logicalmapdir",
    "pg_ls_replslotdir", "pg_current_logfile", "pg_reload_conf", "pg_rotate_logfile", "pg_promote",
    "pg_switch_wal", "pg_create_restore_point", "pg_backup_start", "pg_backup_stop",
    "pg_log_backend_memory_contexts", "pg_terminate_backend", "pg_cancel_backend", "pg_stat_get_activity",
    "pg_stat_get_backend_activity", "lo_import", "lo_export",
};

// What of the built-in functions the client role may call. PostgreSQL
// marks every function that does more than compute from its arguments and
// read the database (takes locks, changes settings, sleeps, sends
// notifications, writes large objects, runs SQL text of its own, reports
// on the server) as volatile; of those the client role may call only the
// ones named here, whose effects end with the statement or are guarded by
// rights of their own (a sequence's), and those no SQL can call at all
// (triggers, handlers, functions of internal arguments). The cluster's
// preparation revokes the rest from PUBLIC (scripts/pg-client-role.sql).
const char* const kClientVolatileFunctions[] = {
    "clock_timestamp", "timeofday", "random", "gen_random_uuid", "nextval", "currval", "lastval", "setval",
};

// The volatile functions of the catalogue beyond the list (pg_proc p); the
// parameter is the list, comma-separated.
const char kBeyondClientFunctions[] =
    "p.pronamespace IN ('pg_catalog'::regnamespace, 'information_schema'::regnamespace) "
    "AND p.provolatile = 'v' "
    "AND p.prorettype NOT IN ('trigger'::regtype, 'event_trigger'::regtype, 'language_handler'::regtype, "
    "'fdw_handler'::regtype, 'index_am_handler'::regtype, 'table_am_handler'::regtype, 'tsm_handler'::regtype) "
    "AND NOT ('internal'::regtype = ANY (p.proargtypes::oid[])) "
    "AND p.proname <> ALL (string_to_array(?, ','))";

// The statistics of the catalogue: its views (pg_class c) and their
// functions (pg_proc p) count each table's rows, inserts and deletes
// whatever rows the reader may see; so do three columns of pg_class. (The
// column statistics, pg_stats, leave out the tables under row security.)
const char kStatisticsViews[] =
    "c.relnamespace = 'pg_catalog'::regnamespace AND c.relkind = 'v' AND (c.relname LIKE 'pg\\_stat\\_%' OR "
    "c.relname LIKE 'pg\\_statio\\_%')";
const char kStatisticsFunctions[] =
    "p.pronamespace = 'pg_catalog'::regnamespace AND p.proname LIKE 'pg\\_stat\\_get\\_%'";
// The columns of pg_class that hold each table's row and page counts as the
// last vacuum or analysis found them.
const char kCountColumns[] = "'reltuples', 'relpages', 'relallvisible'";

DbValue clientVolatileFunctions() {
  QStringList allowed;
  for (const char* f : kClientVolatileFunctions)
    allowed << QString::fromLatin1(f);
  return DbValue(allowed.join(QLatin1Char(',')));
}

// Relations of the schema the program's tables live in, and their columns.
const char kRelations[] =
    "pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
    "WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p', 'v', 'm', 'f')";
const char kColumns[] =
    "pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
    "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
    "WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p', 'v', 'm', 'f')";

const char kInvokerView[] =
    "coalesce(c.reloptions && ARRAY['security_invoker=true', 'security_invoker=on', 'security_invoker=1'], false)";

QString ident(const QString& name) {
  QString n = name;
  return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The reads of one client role: every table and view but the secret columns.
void grantReads(DbConnection& c, const QString& role) {
  c.executeBatch(QStringLiteral("GRANT USAGE ON SCHEMA public TO %1").arg(role));
  c.executeBatch(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO %1").arg(role));
  c.executeBatch(QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT ON TABLES TO %1").arg(role));
  QHash<QString, QStringList> wanted;  // lower-case table -> lower-case secret columns
  for (const auto& [t, col] : DbSecretColumns::all())
    wanted[t.toLower()].append(col.toLower());
  for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
    QString table;
    QStringList secret, other;
    auto cur = c.query(QStringLiteral("SELECT c.relname, a.attname FROM %1 AND lower(c.relname) = ? "
                                      "AND c.relkind IN ('r', 'p', 'f') ORDER BY a.attnum")
                           .arg(QLatin1String(kColumns)),
                       {DbValue(it.key())});
    while (cur->next()) {
      table = cur->value(0).toString();
      const QString col = cur->value(1).toString();
      (it.value().contains(col.toLower()) ? secret : other).append(ident(col));
    }
    cur.reset();
    if (secret.isEmpty())
      continue;
    c.executeBatch(QStringLiteral("REVOKE SELECT ON %1 FROM %2").arg(ident(table), role));
    c.executeBatch(QStringLiteral("REVOKE SELECT (%1) ON %2 FROM %3").arg(secret.join(QLatin1Char(',')), ident(table), role));
    if (!other.isEmpty())
      c.executeBatch(
          QStringLiteral("GRANT SELECT (%1) ON %2 TO %3").arg(other.join(QLatin1Char(',')), ident(table), role));
  }
}

}  // namespace

void DbGrantClientReads(DbConnection& c) {
  if (!c.dialect().isPostgreSQL() || c.clientRole().isEmpty())
    return;
  // One transaction: between the grant on every table and the revoke of
  // the secret columns no client may read them.
  std::unique_ptr<DbTransaction> own;
  if (!c.inTransaction())
    own = std::make_unique<DbTransaction>(c);
  grantReads(c, ident(c.clientRole()));
  // The all-rows role reads what the client role reads, where the cluster
  // has it (an older one may not).
  const QString allRows = c.clientAllRowsRole();
  if (!allRows.isEmpty() && allRows != c.clientRole() &&
      c.scalar(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = ?"), {DbValue(allRows)}).toInt64() > 0)
    grantReads(c, ident(allRows));
  // A view reads with its owner's rights unless it runs as its caller.
  QStringList views;
  {
    auto cur = c.query(QStringLiteral("SELECT c.relname FROM %1 AND c.relkind = 'v' AND NOT %2")
                           .arg(QLatin1String(kRelations), QLatin1String(kInvokerView)));
    while (cur->next())
      views << cur->value(0).toString();
  }
  for (const QString& v : views)
    c.executeBatch(QStringLiteral("ALTER VIEW %1 SET (security_invoker = true)").arg(ident(v)));
  DbInstallReadPolicies(c, c.clientRole());
  if (own)
    own->commit();
}

void DbRevokeClientFunctions(DbConnection& superuser, const QString& owner) {
  QStringList functions;
  {
    auto cur = superuser.query(
        QStringLiteral("SELECT p.oid::regprocedure::text FROM pg_proc p WHERE %1 AND (p.proacl IS NULL OR EXISTS "
                       "(SELECT 1 FROM aclexplode(p.proacl) a WHERE a.grantee = 0 AND a.privilege_type = 'EXECUTE'))")
            .arg(QLatin1String(kBeyondClientFunctions)),
        {clientVolatileFunctions()});
    while (cur->next())
      functions << cur->value(0).toString();
  }
  {
    auto cur = superuser.query(QStringLiteral("SELECT p.oid::regprocedure::text FROM pg_proc p WHERE %1")
                                   .arg(QLatin1String(kStatisticsFunctions)));
    while (cur->next())
      functions << cur->value(0).toString();
  }
  for (const QString& f : functions)
    superuser.executeBatch(QStringLiteral("REVOKE EXECUTE ON FUNCTION %1 FROM PUBLIC; GRANT EXECUTE ON FUNCTION %1 TO %2")
                               .arg(f, ident(owner)));
  QStringList views;
  {
    auto cur = superuser.query(
        QStringLiteral("SELECT c.oid::regclass::text FROM pg_class c WHERE %1").arg(QLatin1String(kStatisticsViews)));
    while (cur->next())
      views << cur->value(0).toString();
  }
  for (const QString& v : views)
    superuser.executeBatch(
        QStringLiteral("REVOKE SELECT ON %1 FROM PUBLIC; GRANT SELECT ON %1 TO %2").arg(v, ident(owner)));
  const QString readable =
      superuser
          .scalar(
              QStringLiteral("SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) FROM pg_attribute a "
                             "WHERE a.attrelid = 'pg_catalog.pg_class'::regclass AND a.attnum > 0 AND NOT "
                             "a.attisdropped AND a.attname NOT IN (%1)")
                  .arg(QLatin1String(kCountColumns)))
          .toString();
  superuser.executeBatch(QStringLiteral("REVOKE SELECT ON pg_catalog.pg_class FROM PUBLIC; GRANT SELECT ON "
                                        "pg_catalog.pg_class TO %1; GRANT SELECT (%2) ON pg_catalog.pg_class TO PUBLIC")
                             .arg(ident(owner), readable));
}

QStringList DbRoleFaults(DbConnection& c, const QString& role) {
  QStringList faults;
  auto cur = c.query(QStringLiteral(
                         "SELECT r.rolsuper, r.rolcreaterole, r.rolcreatedb, r.rolreplication, r.rolbypassrls, "
                         "coalesce((SELECT string_agg(g.rolname, ', ' ORDER BY g.rolname) FROM pg_auth_members m "
                         "JOIN pg_roles g ON g.oid = m.roleid WHERE m.member = r.oid), '') "
                         "FROM pg_roles r WHERE r.rolname = ?"),
                     {DbValue(role)});
  if (!cur->next())
    return {QStringLiteral("no such role")};
  static const char* const attributes[] = {"SUPERUSER", "CREATEROLE", "CREATEDB", "REPLICATION", "BYPASSRLS"};
  for (int i = 0; i < 5; ++i)
    if (cur->value(i).toBool())
      faults << QString::fromLatin1(attributes[i]);
  const QString roles = cur->value(5).toString();
  if (!roles.isEmpty())
    faults << QStringLiteral("member of %1").arg(roles);
  return faults;
}

namespace {

// What the client connection's role may do that a client may not.
QStringList confinementFaults(DbConnection& c) {
  QStringList faults = DbRoleFaults(c, c.scalar(QStringLiteral("SELECT current_user")).toString());
  QStringList names;
  for (const char* f : kAdminFunctions)
    names << QString::fromLatin1(f);
  auto cur = c.query(
      QStringLiteral(
          "SELECT coalesce((SELECT string_agg(DISTINCT p.proname, ', ') FROM pg_proc p "
          "WHERE p.pronamespace = 'pg_catalog'::regnamespace AND p.proname = ANY(string_to_array(?, ',')) "
          "AND has_function_privilege(p.oid, 'EXECUTE')), ''), "
          "has_table_privilege('pg_catalog.pg_stat_activity', 'SELECT'), "
          "(SELECT d.datdba = (SELECT oid FROM pg_roles WHERE rolname = current_user) FROM pg_database d "
          "WHERE d.datname = current_database()), "
          "EXISTS (SELECT 1 FROM pg_class WHERE relowner = (SELECT oid FROM pg_roles WHERE rolname = current_user))"),
      {DbValue(names.join(QLatin1Char(',')))});
  cur->next();
  if (!cur->value(0).toString().isEmpty())
    faults << QStringLiteral("may execute %1").arg(cur->value(0).toString());
  if (cur->value(1).toBool())
    faults << QStringLiteral("may read pg_stat_activity");
  if (cur->value(2).toBool() || cur->value(3).toBool())
    faults << QStringLiteral("owns the database or its objects");
  cur.reset();
  const QString beyond =
      c.scalar(QStringLiteral("SELECT coalesce(string_agg(DISTINCT p.proname, ', ' ORDER BY p.proname), '') "
                              "FROM pg_proc p WHERE %1 AND has_function_privilege(p.oid, 'EXECUTE')")
                   .arg(QLatin1String(kBeyondClientFunctions)),
               {clientVolatileFunctions()})
          .toString();
  if (!beyond.isEmpty())
    faults << QStringLiteral("may execute %1 (run scripts/pg-client-role.sql in this database)").arg(beyond);
  const QString statistics =
      c.scalar(
           QStringLiteral("SELECT concat_ws(', ', (SELECT string_agg(c.relname, ', ' ORDER BY c.relname) FROM "
                          "pg_class c WHERE %1 AND has_table_privilege(c.oid, 'SELECT')), (SELECT "
                          "string_agg(DISTINCT p.proname, ', ' ORDER BY p.proname) FROM pg_proc p WHERE %2 AND "
                          "has_function_privilege(p.oid, 'EXECUTE')), (SELECT string_agg('pg_class.' || "
                          "a.attname, ', ' ORDER BY a.attnum) FROM pg_attribute a WHERE a.attrelid = "
                          "'pg_catalog.pg_class'::regclass AND a.attname IN (%3) AND "
                          "has_column_privilege(a.attrelid, a.attnum, 'SELECT')))")
               .arg(QLatin1String(kStatisticsViews), QLatin1String(kStatisticsFunctions), QLatin1String(kCountColumns)))
          .toString();
  if (!statistics.isEmpty())
    faults << QStringLiteral("may read the statistics %1 (run scripts/pg-client-role.sql in this database)").arg(statistics);
  return faults;
}

// Secret columns the connection's role may read.
QStringList readableSecrets(DbConnection& c) {
  QStringList out;
  for (const auto& [table, column] : DbSecretColumns::all()) {
    auto cur = c.query(QStringLiteral("SELECT c.relname, a.attname FROM %1 AND lower(c.relname) = lower(?) "
                                      "AND lower(a.attname) = lower(?) AND has_column_privilege(c.oid, a.attnum, 'SELECT')")
                           .arg(QLatin1String(kColumns)),
                       {DbValue(table), DbValue(column)});
    while (cur->next())
      out << cur->value(0).toString() + QLatin1Char('.') + cur->value(1).toString();
  }
  return out;
}

// Relations the role cannot read at all, or views that run as their owner.
bool grantsMissing(DbConnection& c) {
  return c.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 AND (NOT has_any_column_privilege(c.oid, 'SELECT') "
                                 "OR (c.relkind = 'v' AND NOT %2)))")
                      .arg(QLatin1String(kRelations), QLatin1String(kInvokerView)))
      .toBool();
}

// Everything of the catalogue the checks below read, as one digest: the
// functions, relations, columns, schemas, types and policies of the
// database by row version (a changed row is a new version), the relations'
// owners, rights and options, which the client role reads by value, the
// roles of the cluster, their memberships and the database's owner, and the
// session's role. A copy of a database (CREATE DATABASE ... TEMPLATE) holds
// its source's rows as they are, and so its digest.
const char kConfinementDigest[] =
    "SELECT md5(concat_ws('|', current_user, "
    "(SELECT string_agg(p.oid || ':' || p.xmin, ',' ORDER BY p.oid) FROM pg_proc p), "
    "(SELECT string_agg(concat_ws(':', c.oid, c.relname, c.relnamespace, c.relkind, c.relowner, c.relacl, "
    "c.reloptions, c.relrowsecurity, c.relforcerowsecurity), ',' ORDER BY c.oid) FROM pg_class c), "
    "(SELECT string_agg(a.attrelid || ':' || a.attnum || ':' || a.xmin, ',' ORDER BY a.attrelid, a.attnum) "
    "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
    "WHERE a.attnum > 0 AND (a.attacl IS NOT NULL OR c.relnamespace = 'public'::regnamespace)), "
    "(SELECT string_agg(n.oid || ':' || n.xmin, ',' ORDER BY n.oid) FROM pg_namespace n), "
    "(SELECT string_agg(t.oid || ':' || t.xmin, ',' ORDER BY t.oid) FROM pg_type t "
    "WHERE t.typnamespace = 'public'::regnamespace), "
    "(SELECT string_agg(concat_ws(':', po.oid, po.xmin, obj_description(po.oid, 'pg_policy')), ',' ORDER BY po.oid) "
    "FROM pg_policy po), "
    "(SELECT string_agg(concat_ws(':', r.oid, r.rolname, r.rolsuper, r.rolinherit, r.rolcreaterole, r.rolcreatedb, "
    "r.rolcanlogin, r.rolreplication, r.rolbypassrls), ',' ORDER BY r.oid) FROM pg_roles r), "
    "(SELECT string_agg(m.roleid || ':' || m.member || ':' || m.xmin, ',' ORDER BY m.roleid, m.member) "
    "FROM pg_auth_members m), "
    "(SELECT d.datdba FROM pg_database d WHERE d.datname = current_database())))";

// What a client connection's checks depend on: the digest of its
// database's catalogue and what this process holds (the secret columns,
// the read rules, the roles it is configured with).
QString confinementState(DbConnection& c) {
  QStringList parts{c.scalar(QString::fromLatin1(kConfinementDigest)).toString(),
                    QString::number(DbReadScopes::generation()), c.clientRole(), c.clientAllRowsRole()};
  for (const auto& [table, column] : DbSecretColumns::all())
    parts << table.toLower() + QLatin1Char('.') + column.toLower();
  return parts.join(QLatin1Char('\n'));
}

// The states whose checks found nothing to refuse or repair.
struct PassedStates {
  QMutex lock;
  QSet<QString> states;
};
PassedStates& passedStates() {
  static PassedStates p;
  return p;
}

}  // namespace

void DbConfineClient(DbConnection& client, const std::function<std::unique_ptr<DbConnection>()>& openOwner) {
  auto refuse = [&](const QStringList& faults) {
    throw DbUnreachableError(QStringLiteral("The client role of database \"%1\" is not confined: %2")
                                 .arg(client.databaseName(), faults.join(QStringLiteral("; "))),
                             DbErrorKind::Permission);
  };
  // A database whose catalogue is as it was when one passed (the same one
  // unchanged since, or a copy of it) passes again without the checks: a
  // new client connection of a busy server, or a new information system
  // made from the base database, costs one statement. The state is read
  // before the checks, so only a state the checks saw is kept.
  const QString state = confinementState(client);
  {
    PassedStates& p = passedStates();
    QMutexLocker l(&p.lock);
    if (p.states.contains(state))
      return;
  }
  const QStringList faults = confinementFaults(client) + DbReadConfinementFaults(client);
  if (!faults.isEmpty())
    refuse(faults);
  if (!readableSecrets(client).isEmpty() || grantsMissing(client) || DbReadPoliciesMissing(client)) {
    // Tables made before the default grant, or a secret column declared
    // after the grants were given. One grant at a time: PostgreSQL refuses
    // concurrent changes of the same privileges.
    static QMutex granting;
    QMutexLocker lock(&granting);
    if (!readableSecrets(client).isEmpty() || grantsMissing(client) || DbReadPoliciesMissing(client))
      DbGrantClientReads(*openOwner());
    const QStringList readable = readableSecrets(client);
    if (!readable.isEmpty())
      refuse({QStringLiteral("may read %1").arg(readable.join(QStringLiteral(", ")))});
    if (DbReadPoliciesMissing(client))
      refuse({QStringLiteral("the protected tables lack their row security")});
    // Repaired: the catalogue is no longer the state read above.
    return;
  }
  PassedStates& p = passedStates();
  QMutexLocker l(&p.lock);
  if (p.states.size() >= 256)
    p.states.clear();
  p.states.insert(state);
}
