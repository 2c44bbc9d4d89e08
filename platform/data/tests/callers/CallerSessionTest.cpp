// The connection that runs what clients wrote serves many callers in turn.
// What a call leaves on its database session and connection (prepared
// statements, session settings) stays for the next call of the same caller under the same read
// scope, and is gone before a call of anyone else, of an unknown caller or
// under another scope, on the client role's session and on the all-rows
// role's alike. Each call reads only the rows of its own scope.
#include "platform/data/ServerModule.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/DbSchema.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/DbFixture.h"

namespace {

class TScopedModule : public TServerModule {
 public:
  using TServerModule::TServerModule;
  void FillReadScope(DbReadScope& scope) override { scope = Scope; }
  DbReadScope Scope;
};

class CallerSessionTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    DbReadScopes::protect(l1("_TstHeld"),
                          {DbReadCondition::granted(l1("held")), DbReadCondition::inSet(l1("h_Grp"), l1("grps"))});
    DbSchemaRunner(*conn).runScript(l1("CREATE TABLE _TstHeld (h_Key INTEGER PRIMARY KEY, h_Grp INTEGER NOT NULL)"));
    conn->executeBatch(
        l1("insert into _TstHeld values (1, 1); insert into _TstHeld values (2, 2); "
           "insert into _TstHeld values (3, 3)"));
  }
};

// Every row: the all-rows role where the cluster has it; group 1 only: the
// client role.
DbReadScope everyRow() {
  DbReadScope s;
  s.allowAll(l1("held"));
  s.allowAll(l1("grps"));
  return s;
}

DbReadScope groupOne() {
  DbReadScope s;
  s.allowAll(l1("held"));
  s.setValues(l1("grps"), {1});
  return s;
}

TEST_P(CallerSessionTest, ACallSeesOnlyWhatItsOwnCallerLeft) {
  TScopedModule module(db->server(), db->name());
  const QString clientRole = db->server().config().ClientUser;
  const QString allRows = db->server().config().ClientAllRowsUser;
  struct Call {
    const char* caller;  // "": unknown
    bool every;
    bool seesLeftOvers;
  };
  const std::vector<Call> calls = {
      {"A", true, false},  {"A", true, true},  {"B", true, false}, {"B", false, false}, {"B", false, true},
      {"A", false, false}, {"", false, false}, {"", false, false}, {"A", false, false}, {"A", false, true},
      {"A", true, false},  {"A", true, true},  {"", true, false},  {"A", true, false},
  };
  int n = 0;
  for (const Call& call : calls) {
    SCOPED_TRACE(testing::Message() << "call " << ++n << " of caller '" << call.caller << "'"
                                    << (call.every ? " reading every row" : " reading group 1"));
    module.Scope = call.every ? everyRow() : groupOne();
    module.Serve([&](TServerModule& m) {
      m.SetCaller(QByteArray(call.caller));
      DbConnection& c = m.ReadOnlyConnection();
      // The statements the connection kept, prepared under the scope of the
      // call that ran them, are its caller's too.
      if (call.seesLeftOvers)
        EXPECT_GE(c.cachedStatementCount(), 1);
      else
        EXPECT_EQ(c.cachedStatementCount(), 0);
      const uint64_t prepared = c.preparedStatementCount();
      EXPECT_EQ(c.scalar(l1("select count(*) from _TstHeld")).toInt64(), call.every ? 3 : 1);
      EXPECT_EQ(c.scalar(l1("select count(*) from _TstHeld where h_Grp <> 1")).toInt64(), call.every ? 2 : 0);
      if (!isPg()) {
        // Run again, not prepared again, by the same caller alone.
        EXPECT_EQ(c.preparedStatementCount(), prepared + (call.seesLeftOvers ? 0 : 2));
        return;
      }
      if (!allRows.isEmpty()) {
        EXPECT_EQ(c.scalar(l1("select current_user")).toString(), call.every ? allRows : clientRole);
      }
      const QString setting = c.scalar(l1("select coalesce(current_setting('vivur.left_by', true), '')")).toString();
      const qint64 onServer =
          c.scalar(l1("select count(*) from pg_prepared_statements where statement like '%' || 'tst_left' || '_by%'"))
              .toInt64();
      if (call.seesLeftOvers) {
        EXPECT_EQ(setting, QString::fromLatin1(call.caller));
        EXPECT_GE(onServer, 1);
      } else {
        EXPECT_EQ(setting, QString());
        EXPECT_EQ(onServer, 0);
      }
      // Left for the next call: a setting of the session, a statement
      // prepared on it.
      c.executeBatch(l1("SET vivur.left_by = '%1'").arg(QString::fromLatin1(call.caller)));
      EXPECT_EQ(c.scalar(l1("select 7 as tst_left_by")).toInt(), 7);
      c.commit();
    });
  }
}

VIVUR_DB_BACKENDS(CallerSessionTest);

}  // namespace
