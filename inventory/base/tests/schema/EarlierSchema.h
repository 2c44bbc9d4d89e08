// What the inventory's upgrade tests share: this build's schema steps with
// version 200's script cut back to what an earlier build had, and an empty
// database of the backend brought up with them, its repairs on, for the
// test to upgrade.
#pragma once

#include "platform/db/DbSchema.h"
#include "server/tests/SchemaDatabase.h"

#include <QString>
#include <functional>
#include <memory>

// The script from the text `from` up to the text `to` (the end when `to` is
// empty) replaced; false when either is missing.
inline bool ReplaceScriptPart(QString& script, const char* from, const char* to, const char* by) {
  const int f = script.indexOf(QString::fromLatin1(from));
  const int t = to && *to ? script.indexOf(QString::fromLatin1(to), f) : script.size();
  if (f < 0 || t < f)
    return false;
  script.replace(f, t - f, QString::fromLatin1(by));
  return true;
}

// Version 209's script as builds before the temporary receipts had it:
// without their tables and rules and without the inventory lines' link in
// the lines' view; false when the script is not as this build has it.
inline bool CutTemporaryReceipts(QString& script209) {
  const QString link = QStringLiteral(", itr_InvQrtTransKey\n  FROM _Transes");
  if (!script209.contains(link) ||
      !ReplaceScriptPart(script209, "/*\n  Temporary receipts: goods held", "/*\n  The views through which the client", ""))
    return false;
  script209.replace(link, QStringLiteral("\n  FROM _Transes"));
  return true;
}

class TEarlierDatabase {
 public:
  // edit: version 200's script as the earlier build had it (which had no
  // temporary receipts either).
  TEarlierDatabase(DbBackend backend, const std::function<void(QString&)>& edit)
      : db_(*DbTesting::serverConfig(backend)) {
    QVector<DbSchemaStep> steps = ServerSchema::steps();
    for (DbSchemaStep& s : steps) {
      if (s.Version == 200)
        edit(s.Script);
      if (s.Version == 209)
        CutTemporaryReceipts(s.Script);
    }
    Conn = db_.open();
    DbSchemaRunner r(*Conn);
    r.setVersionStore(
        [](DbConnection& x) { return ServerSchema::version(x); },
        [](DbConnection& x, int v) { x.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
    r.setRepair(DbSchemaRepair::WhenScriptsChange);
    r.upgrade(steps);
  }
  std::unique_ptr<DbConnection> Conn;

 private:
  DbTesting::TestDatabase db_;
};
