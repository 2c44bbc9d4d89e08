// The upgrade of an information system's database to this program's
// version: every schema step above the database's version (scripts and
// programmatic steps, server/ServerSchema) in one transaction, each step
// under a savepoint of its own, then the completion of a schema made by an
// earlier build of the scripts, then the shipped form definitions this
// build registers (admin/ShippedDefinitions.h), then the shrink of the database. A failure
// or a refusal leaves the database at its old version, usable by the program
// that made it; a database newer than this program is refused before
// anything runs.
//
// The upgrade runs on the server; what it would ask or show its user comes
// back in the result, and the caller sends the request again with the
// user's answers (TUpgradeOptions).
#pragma once

#include "platform/db/DbSchema.h"
#include "server/upgrade/UpgraderSteps.h"

#include <QString>
#include <QVector>
#include <cstdint>

class DbConnection;

inline constexpr char SShrinkFailed[] =
    "تبديل نسخه سيستم اطلاعاتي انجام شد، ولي فشردهسازي پايگاه اطلاعاتي با خطا مواجه شد:\r\r%s";
inline constexpr char SSpaceShort[] =
    "فضاي خالي ديسك (%s مگابايت) از اندازه پايگاه اطلاعاتي (%s مگابايت) كمتر است و ممكن است تبديل نسخه به دليل "
    "كمبود فضا ناتمام بماند.\r\rعمليات ادامه يابد؟";

struct TUpgradeOptions {
  // One bit (1 << TUpgradeConvertor) for each convertor of version 102
  // whose failure the user passes over.
  int GoOnAfter = 0;
  bool IgnoreSpace = false;
  // The folder the database's files are in (SQLite); empty: the free space
  // is not checked.
  QString DataFolder;
};

struct TUpgradeResult {
  int FromVersion = 0;
  int Version = 0;
  // Nothing was changed: a convertor failed and the user must say whether
  // to go on (Question, Convertor), or the free space is short (SpaceWarning),
  // or a check refused (Aborted, with its memo).
  QString Question;
  int Convertor = -1;
  QString SpaceWarning;
  bool Aborted = false;
  // Findings and refusals to show.
  QVector<TUpgradeMemo> Memos;
  // What completed a schema made by an earlier build.
  QVector<DbSchemaGap> Added;
  // The maker ids of the shipped forms added or brought to this build's.
  QVector<int> ShippedForms;
  // The maker ids of the shipped print templates and column sets written.
  QVector<int> ShippedPrints;
  // After a committed upgrade: the shrink failed.
  QString Warning;
  bool Done() const { return Question.isEmpty() && SpaceWarning.isEmpty() && !Aborted; }
};

class TUpgraderDM {
 public:
  // The database the connection is open on, from its stored version;
  // raises on failure after rolling back.
  static TUpgradeResult Upgrade(DbConnection& connection, const TUpgradeOptions& options);
  // Whether the schema lacks what this program's scripts make (or the
  // database is below this program's version), or a shipped form of this
  // build is missing or differs.
  static bool IsStale(DbConnection& connection);
  // The database's size in bytes as its engine counts it.
  static int64_t DatabaseSize(DbConnection& connection);
  // SQLite: VACUUM and a truncating checkpoint of the write-ahead log
  // (raises when a reader keeps it from emptying); PostgreSQL: VACUUM.
  static void Shrink(DbConnection& connection);
};
