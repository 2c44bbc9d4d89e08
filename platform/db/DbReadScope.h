// Reads confined below the SQL text. The server names once, at start-up, the
// tables whose rows a client's statement may read only in part (protected
// tables) and the rule of each: conditions over the table's own columns and
// the scope values of the calling session. Before the statements of a call
// run on a client connection (DbAccess::Client) the server applies the
// call's scope values; from then on the database itself confines every
// statement, however it names the table (aliases, subqueries, CTEs, unions,
// views, functions):
// - PostgreSQL: row-level security policies on the protected tables bind the
//   client role; they read the scope rows of the call from the table
//   vivur_read_scope, which only the server's own account writes (through a
//   connection of its own) before the call and clears after it. The rows
//   carry a random key drawn for the call, which the client connection
//   holds as a session setting (so parallel workers read them too). A
//   table confined through its parent's integer key reads the keys of the
//   parent's rows its caller may read as the bits of one array, which the
//   statement builds once under the parent's own policy (an InitPlan, whose
//   value parallel workers receive) and each row tests by one index; a key
//   beyond the array's span is looked up through vivur_read_keys, a
//   function with its caller's rights planned apart. So the child's
//   statements keep their parallel workers and scan the parent once. The
//   owner of the tables is not bound.
//   A call whose scope grants the whole of every scope the registry names,
//   those kept confined aside (keepConfined), runs as a second role, the
//   all-rows role (DbServerConfig::ClientAllRowsUser), with the same grants:
//   its policies have no condition on the tables such a caller reads whole
//   (so no row pays a test) and are the client role's on the others. The
//   choice is made for each call against the registry as it stands then;
//   a scope registered later, or a right taken away, puts the next call
//   back on the client role, and a change of the registry within a call
//   refuses its next statement. No client statement reaches the other role:
//   each logs in apart and neither is a member of any role. Where the role
//   cannot log in (none configured, an older cluster without it) the client
//   role serves every call, and the server's log says so once.
// - SQLite: temp views with the protected tables' names shadow the tables
//   (SQLite looks an unqualified name up in temp first) and apply the rule
//   to the scope rows of a temp table. The authorizer refuses every read of
//   a protected table that does not come through its own view (main._Arts,
//   a view of the schema, a CTE that takes the table's name), with EDbError
//   of kind Permission and a Persian text.
//
//   DbReadScopes::protect("_Docs", {DbReadCondition::granted("docs"),
//                                   DbReadCondition::inSet("doc_Dept", "depts"),
//                                   DbReadCondition::inRange("doc_Date", "years")});
//   DbReadScopes::protect("_DocLines", {DbReadCondition::throughParent("dl_DocKey", "_Docs", "doc_Key")});
//
//   DbReadScope s;                        // per call, from the server's rights evaluation
//   s.allowAll("docs");
//   s.setValues("depts", {1, 4});
//   s.setRange("years", from, to);
//   DbApplyReadScope(*client, s);         // before the call's transaction begins
//   ... the client's statements ...
//   DbClearReadScope(*client);            // after it ended
//
// A scope the call gives no value grants nothing: a client connection whose
// call applied no scope reads no row of a protected table. Connections of
// the server's own access read everything.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class DbConnection;

// One condition of a table's rule; a row passes when every condition of the
// rule holds. Names are plain identifiers (letters, digits, "_").
struct DbReadCondition {
  enum class Kind {
    InSet,          // Column's value is one of the scope's values
    InRange,        // From <= Column's value < To of the scope
    Granted,        // the whole table, or nothing
    ThroughParent,  // Column holds the key of a row of ParentTable the caller may read
    NamedBy,        // a row of ParentTable the caller may read holds Column's value in ParentKey;
                    // with a Scope also: no row of ParentTable holds it and the scope is granted
  };
  Kind kind = Kind::Granted;
  QString Column;
  QString Scope;
  QString ParentTable;
  QString ParentKey;
  // InSet: a row whose column is null passes too (a note for every user).
  bool NullPasses = false;

  static DbReadCondition inSet(const QString& column, const QString& scope);
  static DbReadCondition inSetOrNull(const QString& column, const QString& scope);
  static DbReadCondition inRange(const QString& column, const QString& scope);
  static DbReadCondition granted(const QString& scope);
  static DbReadCondition throughParent(const QString& column, const QString& parentTable, const QString& parentKey);
  // A row read where a readable row of another table names it (an
  // instrument through the voucher lines that carry it).
  static DbReadCondition namedBy(const QString& column, const QString& namingTable, const QString& namingColumn);
  // The same, or, for a row that no row of the naming table names at all
  // (whoever may read those rows), with the scope granted: an instrument no
  // voucher line carries yet is read with the list's facility. Only the
  // existence of a naming row is looked up past the caller's own rules.
  static DbReadCondition namedByOrUnnamed(const QString& column, const QString& namingTable,
                                          const QString& namingColumn, const QString& scope);
  // Whether the condition follows the rows of another table.
  bool FollowsTable() const { return kind == Kind::ThroughParent || kind == Kind::NamedBy; }
};

// The registry: the one place that names the protected tables and their
// rules. Names compare in any case.
namespace DbReadScopes {
// Protects a table (a second call replaces its rule). Raises EDbError for a
// name that is not a plain identifier or an empty rule.
void protect(const QString& table, const QVector<DbReadCondition>& rule);
// A table that holds a department or owner column and is read in full by
// every client, on purpose.
void declareFree(const QString& table);
// A scope the all-rows role applies as the client role does: a call need
// not hold it whole to run as that role, and the tables whose rules name it
// (through their parents too) are read under their rules by both roles. For
// a scope no call holds whole (a user's own rows), and for tables so small
// that the test of a row costs nothing.
void keepConfined(const QString& scope);
bool isProtected(const QString& table);
bool isFree(const QString& table);
// Protected tables as they were registered, in registration order.
QStringList protectedTables();
QVector<DbReadCondition> ruleOf(const QString& table);
// Counts every change of the registry.
quint64 generation();
// Tables a database names for itself (one for each row of a table of its
// own) cannot be named at start-up. A hook added at start-up protects them:
// it runs on every client connection the server opens, before the
// connection is confined, reads what it needs on it and calls protect for
// what is new (a rule protected again unchanged is no change). A hook that
// raises refuses the connection.
void addDatabaseHook(std::function<void(DbConnection&)> hook);
}  // namespace DbReadScopes

// The scope values of one call.
class DbReadScope {
 public:
  struct Entry {
    bool All = false;
    QVector<qint64> Values;  // InSet
    bool HasRange = false;   // InRange: From <= value < To
    TDateTime From = 0;
    TDateTime To = 0;
  };
  // Every row, whatever the conditions over the scope.
  void allowAll(const QString& scope);
  void setValues(const QString& scope, const QVector<qint64>& values);
  void setRange(const QString& scope, TDateTime from, TDateTime to);
  bool allowsAll(const QString& scope) const;
  const QMap<QString, Entry>& entries() const { return entries_; }
  // A scope granting all of every scope: the server's own reads of a
  // numbered request that runs on the read-only connection.
  static DbReadScope unconfined();
  bool isUnconfined() const { return unconfined_; }

 private:
  QMap<QString, Entry> entries_;
  bool unconfined_ = false;
};

// Before the call's statements, outside a transaction: the connection's
// statements read the protected tables within the scope. Nothing on a
// server connection or while no table is protected. Raises EDbError when
// the scope cannot be set; the connection then reads nothing protected.
void DbApplyReadScope(DbConnection& client, const DbReadScope& scope);
// After the call, outside a transaction: nothing granted any more.
void DbClearReadScope(DbConnection& client);
// PostgreSQL: how often this process swept the dead scope rows of the calls
// from their table (for tests and benchmarks).
int64_t DbReadScopeSweeps();

// ---- internal to the layer ----

// Runs the database hooks on a client connection just opened (nothing on a
// connection of the server's own access).
void DbRunDatabaseHooks(DbConnection& client);

// Prepares a client connection just opened: its views (SQLite) or its
// backend's scope rows (PostgreSQL; openOwner opens a connection of the
// server's own account on the same database, kept for the scope writes).
void DbPrepareReadConfinement(DbConnection& client, std::function<std::unique_ptr<DbConnection>()> openOwner);
// PostgreSQL, on a connection of the owner inside DbGrantClientReads: the
// scope table and the policies of the protected tables that exist.
void DbInstallReadPolicies(DbConnection& owner, const QString& clientRole);
// PostgreSQL, on a client connection: whether a protected table lacks its
// current policy (or a table no longer protected keeps one).
bool DbReadPoliciesMissing(DbConnection& client);
// PostgreSQL, on a client connection: what the client role may run or read
// past row security (security-definer functions, materialized views).
QStringList DbReadConfinementFaults(DbConnection& client);
// SQLite's authorizer on a client connection: whether the read of a table
// (or a write of the scope rows) is allowed. refused names the table of a
// refused read.
bool DbSqliteConfinementAllows(const DbConnection& client, int action, const char* table, const char* schema,
                               const char* innermost, QString& refused);
// SQLite, before a client statement is prepared: raises EDbError
// (Permission) when it names a CTE after a protected table, which would
// shadow the table's view within the statement.
void DbSqliteCheckConfinedStatement(const DbConnection& client, const QString& sql);
// The Persian text of a refused read of a protected table.
QString DbUnconfinedReadText(const QString& table);
