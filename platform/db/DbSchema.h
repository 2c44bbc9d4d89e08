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
// PostgreSQL does.
#pragma once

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
};

class DbSchemaRunner {
 public:
  using VersionReader = std::function<int(DbConnection&)>;
  using VersionWriter = std::function<void(DbConnection&, int)>;

  explicit DbSchemaRunner(DbConnection& connection);

  // Where the version is kept. By default the runner's own table
  // "_SchemaVersion" (created when missing); a reader may return -1 for a
  // database that has no version yet.
  void setVersionStore(VersionReader reader, VersionWriter writer);

  int currentVersion();
  // Runs, in one transaction, every step above the current version in
  // ascending order, each followed by recording its version. Any failure
  // rolls everything back and is raised. Returns the version reached.
  int upgrade(const QVector<DbSchemaStep>& steps);

  // One portable script, batch by batch, on the connection as it is.
  void runScript(const QString& portable);

  // Whether a table exists (name as written, any case).
  static bool tableExists(DbConnection& connection, const QString& table);

  // SQLite: drops and re-creates the triggers that enforce the named
  // foreign keys of every table (nothing on PostgreSQL).
  static void refreshForeignKeyTriggers(DbConnection& connection);

 private:
  DbConnection& conn_;
  VersionReader reader_;
  VersionWriter writer_;
};
