// Schema scripts by database version and the runner that applies them.
// A script is portable SQL text (DbDialect::expand: type placeholders and
// per-backend sections) in batches ended by "GO" lines. Foreign keys are
// declared with their names, as a table constraint ("CONSTRAINT FK__A__B
// FOREIGN KEY (a) REFERENCES _B (b)") or a column constraint ("a INTEGER
// CONSTRAINT FK__A__B REFERENCES _B (b)", the form ALTER TABLE ADD COLUMN
// takes); an unnamed foreign key is enforced without a name. On SQLite
// the runner enforces them through generated triggers that raise the same
// normalised texts as PostgreSQL's errors. The triggers run after the row is
// written, so NOT NULL and CHECK constraints are reported first, as
// PostgreSQL does. "ALTER TABLE t ADD CONSTRAINT name ..." works on both
// backends: SQLite has no such statement, and the runner rebuilds the table
// with the constraint (rows, keys, indexes and triggers kept).
//
// A database made by an earlier build of the scripts lacks what later builds
// added to the scripts of versions it already has. The runner keeps a digest
// of the scripts beside the version; when the digest differs it compares the
// database with a reference made from the scripts (an in-memory database on
// SQLite, a scratch schema rolled back on PostgreSQL) and adds what is
// missing in the same transaction, and makes again the triggers and
// functions whose definitions the scripts have changed since.
#pragma once

#include "platform/rtl/Exception.h"

#include <QString>
#include <QVector>
#include <functional>

class DbConnection;

struct DbSchemaStep {
  int Version = 0;
  QString Name;
  // Portable script text; may be empty.
  QString Script;
  // Programmatic work run after the script, in the same transaction.
  std::function<void(DbConnection&)> Action;
  // Portable script run after the action (what the action's work makes
  // obsolete); may be empty.
  QString ScriptAfter = {};
};

// A schema object the scripts make and a database lacks.
struct DbSchemaGap {
  enum class Kind { Table, Column, Constraint, Index, View, Trigger, Function };
  Kind ObjectKind = Kind::Table;
  // The table of a column, constraint, index or trigger; empty otherwise.
  QString Table;
  // The object's name (a function's with its argument types); a table's own.
  QString Name;
  // A trigger or function the database has, made otherwise than the scripts
  // now make it: made again from them.
  bool Changed = false;
};

// A database whose version is above every step: this program cannot work
// on it, and nothing was changed.
class EDbSchemaNewer : public Exception {
 public:
  EDbSchemaNewer(int version, int latest);
  [[noreturn]] void raise() const override { throw *this; }
  Exception* clone() const override { return new EDbSchemaNewer(*this); }
  int Version;
  int Latest;
};

// Whether an upgrade completes the schema of a database made by an earlier
// build of the scripts. The steps must then describe the whole schema from
// an empty database.
enum class DbSchemaRepair { Off, WhenScriptsChange };

class DbSchemaRunner {
 public:
  using VersionReader = std::function<int(DbConnection&)>;
  using VersionWriter = std::function<void(DbConnection&, int)>;

  explicit DbSchemaRunner(DbConnection& connection);

  // Where the version is kept. By default the runner's own table
  // "_SchemaVersion" (created when missing); a reader may return -1 for a
  // database that has no version yet.
  void setVersionStore(VersionReader reader, VersionWriter writer);
  // Off by default.
  void setRepair(DbSchemaRepair repair) { repair_ = repair; }

  int currentVersion();
  // Runs, in one transaction, every step above the current version in
  // ascending order, each under a savepoint of its own and followed by
  // recording its version; a database above the last step is refused
  // (EDbSchemaNewer) before anything runs. With the repair on, a database
  // that did not start empty and whose stored digest differs from the
  // steps' then receives what it lacks of the schema (repairs()), and the
  // digest is stored. Any failure rolls everything back and is raised.
  // Returns the version reached.
  int upgrade(const QVector<DbSchemaStep>& steps);
  // What the last upgrade added to complete the schema.
  const QVector<DbSchemaGap>& repairs() const { return repairs_; }

  // What the database lacks of the schema that the steps up to its own
  // version make (scripts only: the reference runs no action); changes
  // nothing.
  QVector<DbSchemaGap> missingObjects(const QVector<DbSchemaStep>& steps);

  // Digest of the steps' versions, names and scripts (hexadecimal SHA-256).
  static QString digest(const QVector<DbSchemaStep>& steps);
  // The digest stored by the last upgrade; empty when there is none.
  QString storedDigest();

  // One portable script, batch by batch, on the connection as it is.
  void runScript(const QString& portable);

  // Whether a table exists (name as written, any case).
  static bool tableExists(DbConnection& connection, const QString& table);

  // SQLite: drops and re-creates the triggers that enforce the named
  // foreign keys of every table (nothing on PostgreSQL).
  static void refreshForeignKeyTriggers(DbConnection& connection);

 private:
  // withActions false: the scripts alone (the reference of a comparison).
  int applySteps(DbConnection& c, const QVector<DbSchemaStep>& steps, int from, bool withActions);
  // tablesOnly: the tables the database lacks, with their indexes and
  // triggers and the functions they may call, and nothing of the tables it
  // has.
  QVector<DbSchemaGap> compareWithReference(const QVector<DbSchemaStep>& steps, int upTo, bool apply,
                                            bool tablesOnly = false);
  DbConnection& conn_;
  VersionReader reader_;
  VersionWriter writer_;
  DbSchemaRepair repair_ = DbSchemaRepair::Off;
  QVector<DbSchemaGap> repairs_;
};
