// A database of the current version made before the projects' objects
// receives them from the completion of its schema, with their rules.
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"
#include "server/ServerSchema.h"

namespace {

// Builds a database from the schema steps with the projects' part cut out of the first script,
// then lets the normal upgrade complete it and tries the new objects. The functions the server's
// schema needs are registered before the base fixture sets up. The edit is made on a local copy of
// the steps, so the upgrade that follows still uses the full scripts.
class ProjectsSchema : public DbBackendTest {
 protected:
  void SetUp() override {
    ServerSchema::registerFunctions();
    DbBackendTest::SetUp();
  }
};

}  // namespace

TEST_P(ProjectsSchema, AnEarlierDatabaseReceivesTheProjects) {
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  QString& base = earlier[0].Script;
  const int from = base.indexOf("-- The supplementary information of a project");
  const int to = base.indexOf("-- The detail accounts allowed at each level");
  // The cut runs from one SQL comment to the next, and indexOf gives -1 for a missing one.
  // Rewording either comment in the script stops the test here instead of cutting the wrong text.
  ASSERT_GT(from, 0);
  ASSERT_GT(to, from);
  base.remove(from, to - from);
  DbSchemaRunner r(*conn);
  // The runner records its version where the server looks for it, so version numbers alone do not
  // show that the projects are absent.
  r.setVersionStore([](DbConnection& c) { return ServerSchema::version(c); },
                    [](DbConnection& c, int v) { c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(earlier);
  ASSERT_FALSE(DbSchemaRunner::tableExists(*conn, "_Projects"));

  ServerSchema::upgrade(*conn);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  conn->execute("INSERT INTO _Dets (det_Num, det_Name, det_Kind, det_ChildrenDigitCount) VALUES (40, 'g', 4, 2)");
  // Selects from the whole table, which holds only the group at this point, so exactly one project
  // is made.
  conn->execute("INSERT INTO _Dets (det_ParentKey, det_Num, det_Name, det_Kind) SELECT det_Key, 1, 'p', 4 FROM _Dets");
  conn->execute("INSERT INTO _Projects (prj_DetKey, prj_Subject) SELECT det_Key, 's' FROM _Dets WHERE det_Name = 'p'");
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM nv_DetsProjects WHERE prj_Subject = 's'").toInt(), 1);
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM nv_DetsProjects").toInt(), 1) << "groups are not projects";
  // One supplementary row per detail, of a detail that exists.
  EXPECT_THROW(conn->execute("INSERT INTO _Projects (prj_DetKey) SELECT det_Key FROM _Dets WHERE det_Name = 'p'"), EDbError);
  EXPECT_THROW(conn->execute("INSERT INTO _Projects (prj_DetKey) VALUES (9999)"), EDbError);
}

VIVUR_DB_BACKENDS(ProjectsSchema);
