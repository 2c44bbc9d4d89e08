// A database made by an earlier build of this version, without the sales
// line description rules, receives their table with its checks and index
// when it is upgraded.
#include "server/ServerSchema.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"

class SalesRulesTable : public DbBackendTest {
 protected:
  void SetUp() override {
    ServerSchema::registerFunctions();
    DbBackendTest::SetUp();
  }
};

TEST_P(SalesRulesTable, AnEarlierDatabaseReceivesIt) {
  // Starts from the current steps and cuts only the rules' part from their text, so the steps keep
  // their versions and everything else they create.
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  bool cut = false;
  for (DbSchemaStep& s : earlier) {
    const int from = s.Script.indexOf("/*\n  Sales line description rules");
    if (from < 0)
      continue;
    const QString index = "CREATE UNIQUE INDEX \"IX__SalesTransDescRules_Code\"";
    // The cut runs through the first GO after the index, the 3 being the length of "GO\n": a GO
    // found at 500 ends it at 503, and the next batch stays whole.
    const int to = s.Script.indexOf("GO\n", s.Script.indexOf(index)) + 3;
    s.Script.remove(from, to - from);
    cut = true;
  }
  // Had no script matched, the first upgrade would make the table itself and the test would show
  // nothing.
  ASSERT_TRUE(cut);
  DbSchemaRunner r(*conn);
  r.setVersionStore(
      [](DbConnection& c) { return ServerSchema::version(c); },
      [](DbConnection& c, int v) { c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(earlier);
  // The version is already that of the full steps while the table is absent, so the number alone
  // cannot tell the two databases apart.
  ASSERT_EQ(ServerSchema::version(*conn), 502);
  EXPECT_FALSE(DbSchemaRunner::tableExists(*conn, "_SalesTransDescRules"));

  ServerSchema::upgrade(*conn);
  EXPECT_TRUE(DbSchemaRunner::tableExists(*conn, "_SalesTransDescRules"));
  conn->execute("INSERT INTO _SalesTransDescRules (stdr_Code, stdr_Name, stdr_TransDesc) VALUES (1, 'a', 'x ((36))')");
  // Code 1 is taken by the row above, so the unique index refuses it.
  EXPECT_THROW(conn->execute("INSERT INTO _SalesTransDescRules (stdr_Code, stdr_Name) VALUES (1, 'b')"), EDbError);
  EXPECT_THROW(
      conn->execute("INSERT INTO _SalesTransDescRules (stdr_Code, stdr_Name, stdr_NonCashOp) VALUES (2, 'c', 3)"),
      EDbError);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
}

VIVUR_DB_BACKENDS(SalesRulesTable);
