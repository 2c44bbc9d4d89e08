// Schema scripts, constraint errors, guard triggers, procedures, functions and
// database names on both backends.
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"

namespace {

// Script of version 100, written once for both backends. GO lines part the batches, and {IDENTITY}
// is a mark the runner has to turn into each backend's own key column. The constraint names
// matter, since the tests compare error texts that quote them. Uniqueness is declared in two ways,
// as an index on _Depts and as a constraint on _Users, and both are expected to read as a "unique
// index". The key from _Users to _Depts has no cascade, while the one from _UserNotes to _Users
// has, so a delete can be tested both ways.
const char* const kBase = R"SQL(
CREATE TABLE _Depts (dp_Num {IDENTITY}, dp_Code INTEGER NOT NULL, dp_Name VARCHAR(100) NOT NULL,
  CONSTRAINT "CK__Depts_Code" CHECK (dp_Code > 0))
GO
CREATE UNIQUE INDEX "IX__Depts_Code" ON _Depts (dp_Code)
GO
CREATE TABLE _Users (u_Num {IDENTITY}, u_Name VARCHAR(100), u_Dept INTEGER, u_Sid VARCHAR(100),
  CONSTRAINT "FK__Users__Depts" FOREIGN KEY (u_Dept) REFERENCES _Depts (dp_Num),
  CONSTRAINT "IX__Users_Sid" UNIQUE (u_Sid))
GO
CREATE TABLE _UserNotes (un_Num INTEGER NOT NULL, un_User INTEGER, un_Text VARCHAR(50),
  CONSTRAINT "PK__UserNotes" PRIMARY KEY (un_Num),
  CONSTRAINT "FK__UserNotes__Users" FOREIGN KEY (un_User) REFERENCES _Users (u_Num) ON DELETE CASCADE)
)SQL";

// A table only definition 26 may change, guarded by the definition marker.
const char* const kGuard = R"SQL(
CREATE TABLE _Guarded (g_Num {IDENTITY}, g_Val INTEGER)
GO
--#if sqlite
CREATE TRIGGER upd_Guarded BEFORE UPDATE ON _Guarded WHEN context_info() <> 26
BEGIN SELECT RAISE(ABORT, 'Sys Error: Please do not change this table directly...'); END
--#else
CREATE FUNCTION upd_guarded_fn() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF context_info() <> 26 THEN
    RAISE EXCEPTION 'Sys Error: Please do not change this table directly...';
  END IF;
  RETURN NEW;
END $$
GO
CREATE TRIGGER upd_Guarded BEFORE UPDATE ON _Guarded FOR EACH ROW EXECUTE FUNCTION upd_guarded_fn()
--#endif
GO
--#if pgsql
CREATE FUNCTION zsf_TestBits(a bigint, b integer) RETURNS bigint LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN a IS NULL THEN NULL ELSE (a >> b) & 1 END $$
GO
CREATE FUNCTION zsf_TestUserNames(d integer, sep text) RETURNS text LANGUAGE sql STABLE AS
$$ SELECT coalesce(string_agg(u_Name, sep ORDER BY u_Name), '') FROM _Users WHERE u_Dept = d $$
--#endif
)SQL";

// The same on SQLite: the names of a department's users in name order.
DbValue joinNames(const QVector<DbValue>& args, const DbRows& rows) {
  // The rows arrive already sorted by the registered query, so they are joined as they come. args
  // are the arguments of the SQL call: args[0] went into the query as ?1 and args[1] is the
  // separator. With no rows the join is empty, which the PostgreSQL twin in kGuard reaches through
  // coalesce.
  QStringList names;
  for (const auto& r : rows)
    names << r[0].toString();
  return DbValue(names.join(args[1].toString()));
}

// Counterpart of the SQL function zsf_TestBits in kGuard; the two must give the same answers. It
// shifts the wanted bit down to position 0 and masks off the rest: 10 is binary 1010, so bit 1
// gives 1 and bit 2 gives 0.
DbValue testBits(const QVector<DbValue>& a) {
  // A null value has to stay null, as the CASE in the PostgreSQL version keeps it, instead of
  // being read as the number 0.
  if (a[0].isNull())
    return DbValue();
  return DbValue(static_cast<long long>((a[0].toInt64() >> a[1].toInt()) & 1));
}

}  // namespace

// Fixture that gives each test a database at version 101 holding one department (code 1) and one
// user ("a" of that department, sid S-1). Many tests count on exactly these rows, for instance by
// expecting one affected row or by breaking a rule that user "a" does not meet. The connection and
// isPg() come from DbBackendTest.
class DbSchema : public DbBackendTest {
 protected:
  // The order counts: functions are registered, the base class opens the connection, the scripts
  // run, then the rows go in.
  void SetUp() override {
    // Registered before the connection opens, as the server does at start-up.
    DbProcedures::registerFunction(QStringLiteral("zsf_TestBits"), 2, testBits);
    // The runner of this function executes the query with the first argument as ?1 and hands the
    // rows to joinNames. On PostgreSQL the function of the same name is created by the kGuard
    // script instead.
    DbProcedures::registerQueryFunction(QStringLiteral("zsf_TestUserNames"), 2,
                                        QStringLiteral("select u_Name from _Users where u_Dept = ?1 order by u_Name"),
                                        joinNames);
    DbBackendTest::SetUp();
    // Without a connection there is nothing to set up, and the lines below would dereference a
    // null pointer.
    if (!conn)
      return;
    // No repair mode is set here, so this run stands for a plain earlier build; the completion
    // tests set one on a runner of their own.
    DbSchemaRunner r(*conn);
    // upgrade returns the version reached, here 101. Tests that add steps count on from it,
    // because a step at or below the current version is skipped.
    version = r.upgrade({{100, QStringLiteral("base"), QString::fromUtf8(kBase), {}},
                         {101, QStringLiteral("guard"), QString::fromUtf8(kGuard), {}}});
    // The department goes in first, as the user's u_Dept = 1 refers to its generated dp_Num. In a
    // new table that number is 1, and the tests use it as a literal.
    conn->execute("INSERT INTO _Depts (dp_Code, dp_Name) VALUES (1, 'مركزي')");
    conn->execute("INSERT INTO _Users (u_Name, u_Dept, u_Sid) VALUES ('a', 1, 'S-1')");
  }
  // The normalised text of what the statement raises.
  QString errorOf(const QString& sql, DbErrorKind kind) {
    // Runs a statement that must fail and returns the message for the caller to compare. Only
    // EDbError is caught; an exception of another type leaves the helper and fails the test.
    try {
      conn->execute(sql);
    } catch (const EDbError& e) {
      // A wrong kind is recorded without stopping, so the caller's text comparison still runs. The
      // enums are compared as int so that a failure prints readable numbers, and the backend's own
      // message is added for diagnosis.
      EXPECT_EQ(int(e.Kind), int(kind)) << e.Message.toStdString() << " / " << e.NativeMessage.toStdString();
      return e.Message;
    }
    // A statement that went through is a failure in itself; the empty text returned next then also
    // fails to match any message the caller expects.
    ADD_FAILURE() << "not refused: " << sql.toStdString();
    return QString();
  }
  // Version SetUp reached, 101 after both scripts; it stays 0 when no connection was opened.
  int version = 0;
};

// A table of the current schema is found by its name in any case; an
// index, a sequence, a table of another schema or no object at all is not
// a table. On PostgreSQL a view counts, as information_schema lists it.
TEST_P(DbSchema, ATableIsFoundByItsNameWhateverItsCase) {
  conn->executeBatch("CREATE VIEW v_DeptNames AS SELECT dp_Name FROM _Depts");
  if (isPg())
    conn->executeBatch(
        "CREATE SCHEMA vivur_other; CREATE TABLE vivur_other._Elsewhere (x INTEGER); CREATE SEQUENCE _NumSeq");
  // PgOnly marks names that are checked on PostgreSQL alone, either because the object is created
  // only there or, for the view, because the answer is stated only for that backend. "_Dept" is
  // the beginning of a real table name and must not match, so the lookup has to compare whole
  // names.
  const struct {
    const char* Name;
    bool Table;
    bool PgOnly;
  } cases[] = {{"_Depts", true, false},          {"_DEPTS", true, false},     {"_depts", true, false},
               {"_UserNotes", true, false},      {"_Dept", false, false},     {"_NoSuchTable", false, false},
               {"IX__Depts_Code", false, false}, {"v_DeptNames", true, true}, {"_Elsewhere", false, true},
               {"_NumSeq", false, true},         {"", false, false}};
  for (const auto& c : cases) {
    if (c.PgOnly && !isPg())
      continue;
    EXPECT_EQ(DbSchemaRunner::tableExists(*conn, QString::fromLatin1(c.Name)), c.Table) << c.Name;
  }
}

// A unique index over an expression (rows without a parent counted under
// 0) is named as a unique index over columns is.
TEST_P(DbSchema, AUniqueIndexOverAnExpressionIsNamed) {
  // Both statements go straight to the connection and not through a schema step, so the index has
  // to be named correctly without the runner having seen it.
  conn->executeBatch("CREATE TABLE _ExprNodes (en_Parent INTEGER, en_Num INTEGER NOT NULL)");
  conn->executeBatch(
      "CREATE UNIQUE INDEX \"IX__ExprNodes_ParentNum\" ON _ExprNodes ((COALESCE(en_Parent, 0)), en_Num)");
  // The index keys are (0, 1) for this row and (5, 1) for the next, so both are taken. The third
  // insert gives (0, 1) again and is refused. Over the bare column it would pass, since a unique
  // index treats nulls as different from each other.
  conn->execute("INSERT INTO _ExprNodes (en_Num) VALUES (1)");
  conn->execute("INSERT INTO _ExprNodes (en_Parent, en_Num) VALUES (5, 1)");
  // (The table made outside the runner reads in the backend's case.)
  const QString text = errorOf("INSERT INTO _ExprNodes (en_Num) VALUES (1)", DbErrorKind::Unique);
  // Compared in lower case because the table name may come back in another case on each backend.
  // The index was created with a quoted name, so its exact case is checked separately below.
  EXPECT_EQ(text.toLower().toStdString(),
            R"(cannot insert duplicate key row in object "_exprnodes" with unique index "ix__exprnodes_parentnum".)");
  EXPECT_TRUE(text.contains(QLatin1String("\"IX__ExprNodes_ParentNum\""))) << text.toStdString();
}

TEST_P(DbSchema, ConstraintErrorsReadTheSameOnBothBackends) {
  // The statements run from top to bottom on the same rows, so their order is part of the test. A
  // key broken from the referring side reads as FOREIGN KEY, one broken from the referenced side
  // as REFERENCE with the referring table named. The note with number 1 is inserted twice: first
  // as a setup row, then to break the primary key.
  const struct {
    const char* sql;
    DbErrorKind kind;
    const char* text;
  } cases[] = {
      {"INSERT INTO _Depts (dp_Code, dp_Name) VALUES (0, 'x')", DbErrorKind::Check,
       R"(The INSERT statement conflicted with the CHECK constraint "CK__Depts_Code".)"},
      {"UPDATE _Depts SET dp_Code = -5", DbErrorKind::Check,
       R"(The UPDATE statement conflicted with the CHECK constraint "CK__Depts_Code".)"},
      {"INSERT INTO _Depts (dp_Code, dp_Name) VALUES (1, 'x')", DbErrorKind::Unique,
       R"(Cannot insert duplicate key row in object "_Depts" with unique index "IX__Depts_Code".)"},
      {"INSERT INTO _Users (u_Name, u_Sid) VALUES ('b', 'S-1')", DbErrorKind::Unique,
       R"(Cannot insert duplicate key row in object "_Users" with unique index "IX__Users_Sid".)"},
      {"INSERT INTO _Users (u_Name, u_Dept) VALUES ('b', 99)", DbErrorKind::ForeignKey,
       R"(The INSERT statement conflicted with the FOREIGN KEY constraint "FK__Users__Depts".)"},
      {"UPDATE _Users SET u_Dept = 42", DbErrorKind::ForeignKey,
       R"(The UPDATE statement conflicted with the FOREIGN KEY constraint "FK__Users__Depts".)"},
      {"DELETE FROM _Depts", DbErrorKind::Reference,
       R"(The DELETE statement conflicted with the REFERENCE constraint "FK__Users__Depts". The conflict occurred in table "_Users".)"},
      {"UPDATE _Depts SET dp_Num = 7", DbErrorKind::Reference,
       R"(The UPDATE statement conflicted with the REFERENCE constraint "FK__Users__Depts". The conflict occurred in table "_Users".)"},
      {"INSERT INTO _Depts (dp_Code) VALUES (5)", DbErrorKind::NotNull,
       R"(Cannot insert the value NULL into column "dp_Name", table "_Depts"; column does not allow nulls. INSERT fails.)"},
      {"INSERT INTO _UserNotes (un_Num, un_User) VALUES (1, 1)", DbErrorKind::Other, nullptr},
      {"INSERT INTO _UserNotes (un_Num, un_User) VALUES (1, 1)", DbErrorKind::PrimaryKey,
       R"(Violation of PRIMARY KEY constraint "PK__UserNotes". Cannot insert duplicate key in object "_UserNotes".)"},
  };
  for (const auto& c : cases) {
    // A null text marks a statement that must succeed; its kind is not looked at. It bypasses
    // errorOf, which would report success as a failure.
    if (!c.text) {
      conn->execute(QString::fromUtf8(c.sql));  // setup row
      continue;
    }
    EXPECT_EQ(errorOf(QString::fromUtf8(c.sql), c.kind), QString::fromUtf8(c.text)) << c.sql;
  }
  // Nothing refused changed anything; a cascading delete is no conflict.
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Depts").toInt(), 1);
  // One of the refused updates tried to set this to 42, so a 1 shows that the statement left no
  // trace.
  EXPECT_EQ(conn->scalar("SELECT u_Dept FROM _Users").toInt(), 1);
  // The count covers the deleted user only, not the note that goes with it through ON DELETE
  // CASCADE.
  EXPECT_EQ(conn->execute("DELETE FROM _Users"), 1);
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _UserNotes").toInt(), 0);
  // The same delete was refused in the table above; with the user gone nothing refers to the
  // department and it passes.
  EXPECT_EQ(conn->execute("DELETE FROM _Depts"), 1);
}

TEST_P(DbSchema, ForeignKeyAddedWithAColumnIsEnforcedByName) {
  DbSchemaRunner r(*conn);
  // The key is written inline with the new column, not as a table constraint, and still has to be
  // enforced and reported under its given name.
  r.upgrade({{102, QStringLiteral("v102"),
              QStringLiteral("ALTER TABLE _UserNotes ADD COLUMN un_Dept INTEGER "
                             "CONSTRAINT \"FK__UserNotes__Depts\" REFERENCES _Depts (dp_Num)"),
              {}}});
  EXPECT_EQ(errorOf("INSERT INTO _UserNotes (un_Num, un_Dept) VALUES (5, 77)", DbErrorKind::ForeignKey),
            QStringLiteral("The INSERT statement conflicted with the FOREIGN KEY constraint \"FK__UserNotes__Depts\"."));
  // This note refers to department 1 and leaves un_User null, so the next line's delete of the
  // user does not cascade to it.
  conn->execute("INSERT INTO _UserNotes (un_Num, un_Dept) VALUES (5, 1)");
  // Removing the user takes away the other reference to department 1. Otherwise FK__Users__Depts
  // could be the key that refuses the delete, and the expected name would not be certain.
  conn->execute("DELETE FROM _Users");
  EXPECT_EQ(errorOf("DELETE FROM _Depts", DbErrorKind::Reference),
            QStringLiteral("The DELETE statement conflicted with the REFERENCE constraint \"FK__UserNotes__Depts\". "
                           "The conflict occurred in table \"_UserNotes\"."));
}

// Keys of several tables on one referenced table, one naming it in another
// case: each refuses what breaks it with its own name, and a refresh keeps
// them as they are.
TEST_P(DbSchema, KeysOnOneTableNamedInAnotherCaseAreEachChecked) {
  DbSchemaRunner r(*conn);
  // The first key names its target _depts where the base script wrote _Depts. An unquoted SQL name
  // means the same table in either case, so matching keys to tables must ignore case too.
  r.upgrade({{102,
              QStringLiteral("v102"),
              QStringLiteral("CREATE TABLE _DeptNotes (dn_Num INTEGER NOT NULL, dn_Dept INTEGER, dn_User INTEGER, "
                             "CONSTRAINT \"FK__DeptNotes__Depts\" FOREIGN KEY (dn_Dept) REFERENCES _depts (dp_Num), "
                             "CONSTRAINT \"FK__DeptNotes__Users\" FOREIGN KEY (dn_User) REFERENCES _Users (u_Num))"),
              {}}});
  const auto schemaVersion = [&] { return isPg() ? 0 : conn->scalar("PRAGMA schema_version").toInt(); };
  // This local hides the fixture's member of the same name; here it is SQLite's schema counter,
  // not the version of the scripts.
  const int version = schemaVersion();
  DbSchemaRunner::refreshForeignKeyTriggers(*conn);
  EXPECT_EQ(schemaVersion(), version);
  // A sequence on shared rows again. The second case gives a valid department and a missing user,
  // so only the users key can refuse it. Once the note (1, 1) is in, deleting the users passes, as
  // its dn_User is null. That also removes FK__Users__Depts from play, leaving
  // FK__DeptNotes__Depts as the key that refuses the department's delete.
  const struct {
    const char* Sql;
    DbErrorKind Kind;
    const char* Text;
  } cases[] = {
      {"INSERT INTO _DeptNotes (dn_Num, dn_Dept) VALUES (1, 77)", DbErrorKind::ForeignKey,
       R"(The INSERT statement conflicted with the FOREIGN KEY constraint "FK__DeptNotes__Depts".)"},
      {"INSERT INTO _DeptNotes (dn_Num, dn_Dept, dn_User) VALUES (1, 1, 77)", DbErrorKind::ForeignKey,
       R"(The INSERT statement conflicted with the FOREIGN KEY constraint "FK__DeptNotes__Users".)"},
      {"INSERT INTO _DeptNotes (dn_Num, dn_Dept) VALUES (1, 1)", DbErrorKind::Other, nullptr},
      {"UPDATE _DeptNotes SET dn_Dept = 78", DbErrorKind::ForeignKey,
       R"(The UPDATE statement conflicted with the FOREIGN KEY constraint "FK__DeptNotes__Depts".)"},
      {"DELETE FROM _Users", DbErrorKind::Other, nullptr},
      {"DELETE FROM _Depts", DbErrorKind::Reference,
       R"(The DELETE statement conflicted with the REFERENCE constraint "FK__DeptNotes__Depts". The conflict occurred in table "_DeptNotes".)"},
      {"DELETE FROM _DeptNotes", DbErrorKind::Other, nullptr},
  };
  for (const auto& c : cases) {
    if (!c.Text) {
      conn->execute(QString::fromUtf8(c.Sql));
      continue;
    }
    EXPECT_EQ(errorOf(QString::fromUtf8(c.Sql), c.Kind), QString::fromUtf8(c.Text)) << c.Sql;
  }
  // With the notes and users deleted by the cases above, no key holds the department any more.
  EXPECT_EQ(conn->execute("DELETE FROM _Depts"), 1);
}

// SQLite checks the keys by triggers made from the tables' text: a refresh
// with nothing changed changes no schema, one lost trigger is made again and
// a trigger of a key that is gone is dropped.
TEST_P(DbSchema, KeyTriggersAreMadeAgainOnlyWhereTheTablesChanged) {
  if (isPg())
    GTEST_SKIP() << "PostgreSQL checks its keys itself";
  auto schemaVersion = [&] { return conn->scalar("PRAGMA schema_version").toInt(); };
  // Counts the key triggers by their vfk_ prefix. An underscore in LIKE matches any character, so
  // it is escaped with ! to stand for itself.
  auto triggers = [&] {
    return conn->scalar("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'vfk!_%' ESCAPE '!'")
        .toInt();
  };
  // A first refresh sets the baseline, so that the second one below surely has nothing left to do.
  DbSchemaRunner::refreshForeignKeyTriggers(*conn);
  const int all = triggers();
  // Stops the test here if there are no triggers: the comparisons below would then hold for
  // nothing, and there would be no name to drop.
  ASSERT_GT(all, 0);
  const int before = schemaVersion();
  DbSchemaRunner::refreshForeignKeyTriggers(*conn);
  EXPECT_EQ(schemaVersion(), before);
  EXPECT_EQ(triggers(), all);

  // min(name) picks one trigger in a repeatable way; which one it is does not matter.
  const QString lost =
      conn->scalar("SELECT min(name) FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'vfk!_%' ESCAPE '!'")
          .toString();
  conn->executeBatch(QStringLiteral("DROP TRIGGER \"%1\"").arg(lost));
  // Carries the prefix of the key triggers but belongs to no key in any table, so a refresh has to
  // recognise it as left over.
  conn->executeBatch(QStringLiteral("CREATE TRIGGER \"vfk_FK__Gone_i\" AFTER INSERT ON _Depts BEGIN SELECT 1; END"));
  DbSchemaRunner::refreshForeignKeyTriggers(*conn);
  // The count alone proves little: one trigger was dropped and one added, so it equalled the
  // baseline even before the refresh. The two checks by name that follow tell the cases apart.
  EXPECT_EQ(triggers(), all);
  EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'").arg(lost)).toInt(), 1);
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM sqlite_master WHERE name = 'vfk_FK__Gone_i'").toInt(), 0);
}

TEST_P(DbSchema, ConstraintsAddedToATableAreCheckedByName) {
  // Rows: department 1 "مركزي"; user "a" of department 1.
  const struct {
    const char* Added;
    const char* Refused;  // a statement the constraint refuses afterwards; null: the rows break it
    DbErrorKind Kind;
    const char* Name;
  } cases[] = {
      {R"(ALTER TABLE _Depts ADD CONSTRAINT "CK__Depts_Name" CHECK (dp_Name <> ''))",
       "INSERT INTO _Depts (dp_Code, dp_Name) VALUES (7, '')", DbErrorKind::Check, "CK__Depts_Name"},
      {R"(ALTER TABLE _UserNotes ADD CONSTRAINT "FK__UserNotes__Depts" FOREIGN KEY (un_Num) REFERENCES _Depts (dp_Num))",
       "INSERT INTO _UserNotes (un_Num) VALUES (99)", DbErrorKind::ForeignKey, "FK__UserNotes__Depts"},
      {R"(ALTER TABLE _Users ADD CONSTRAINT "CK__Users_Name" CHECK (u_Name <> 'a'))", nullptr, DbErrorKind::Check,
       "CK__Users_Name"},
      {R"(ALTER TABLE _Users ADD CONSTRAINT "FK__Users__UserNotes" FOREIGN KEY (u_Num) REFERENCES _UserNotes (un_Num))",
       nullptr, DbErrorKind::ForeignKey, "FK__Users__UserNotes"},
  };
  // Advances only with steps that are taken. The first two cases reach 102 and 103; the third
  // tries 104, is refused and gives the number back, and the fourth tries 104 again.
  int v = version;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Added);
    DbSchemaRunner r(*conn);
    const DbSchemaStep step{++v, QStringLiteral("step"), QString::fromUtf8(c.Added), {}};
    if (c.Refused) {
      EXPECT_EQ(r.upgrade({step}), v);
      // Written out instead of using errorOf, because the check here is on the Constraint field of
      // the error and not on its text.
      try {
        conn->execute(QString::fromUtf8(c.Refused));
        ADD_FAILURE() << "not refused";
      } catch (const EDbError& e) {
        EXPECT_EQ(int(e.Kind), int(c.Kind)) << e.Message.toStdString();
        EXPECT_EQ(e.Constraint, QString::fromUtf8(c.Name));
      }
      continue;
    }
    // The rows break it: the step is refused by the constraint's name and
    // the table keeps its old definition.
    try {
      r.upgrade({step});
      ADD_FAILURE() << "rows breaking the constraint were taken";
    } catch (const EDbError& e) {
      EXPECT_EQ(int(e.Kind), int(c.Kind)) << e.Message.toStdString();
      EXPECT_EQ(e.Constraint, QString::fromUtf8(c.Name)) << e.Message.toStdString();
    }
    // A refused step must not be recorded, so the number is taken back and then compared with what
    // the database says.
    --v;
    EXPECT_EQ(r.currentVersion(), v);
    // This row would break either refused rule: its name is 'a', and no note carries its number.
    // That it goes in shows the old definition still holds. u_Sid is unique, so it is built from
    // the case's index: index 2 gives S-102 and index 3 gives S-103.
    conn->execute("INSERT INTO _Users (u_Name, u_Sid) VALUES ('a', ?)",
                  {DbValue(QStringLiteral("S-%1").arg(int(&c - cases) + 100))});
  }
}

// Only the added rule judges the rows, as on PostgreSQL: a row an earlier
// rule of the table let through (SQLite stores rows with its checks set
// aside while it reshapes a table) does not stop a rule of its own.
TEST_P(DbSchema, AnAddedCheckJudgesOnlyItsOwnRule) {
  if (isPg())
    GTEST_SKIP() << "PostgreSQL keeps every row within its checks";
  conn->execute("CREATE TABLE _Kept (k_Num INTEGER NOT NULL, k_Name VARCHAR(10), CONSTRAINT \"CK__Kept_Num\" CHECK (k_Num > 0))");
  conn->execute("PRAGMA ignore_check_constraints = ON");
  conn->execute("INSERT INTO _Kept (k_Num, k_Name) VALUES (-1, 'x')");
  conn->execute("PRAGMA ignore_check_constraints = OFF");
  DbSchemaRunner r(*conn);
  // The stored row breaks CK__Kept_Num but has the name 'x', which is not empty, so this step must
  // pass. Copying the row with all checks in force would fail on the old rule.
  const DbSchemaStep fine{version + 1, QStringLiteral("step"),
                          QStringLiteral(R"(ALTER TABLE _Kept ADD CONSTRAINT "CK__Kept_Name" CHECK (k_Name <> ''))"), {}};
  EXPECT_EQ(r.upgrade({fine}), version + 1);
  // Now the row breaks the added rule itself. It still breaks CK__Kept_Num as well, so the error
  // has to name the new constraint and not the old one.
  const DbSchemaStep broken{version + 2, QStringLiteral("step"),
                            QStringLiteral(R"(ALTER TABLE _Kept ADD CONSTRAINT "CK__Kept_Short" CHECK (k_Name <> 'x'))"), {}};
  try {
    r.upgrade({broken});
    ADD_FAILURE() << "a row breaking the added rule was taken";
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Constraint, QStringLiteral("CK__Kept_Short"));
  }
}

namespace {

// What later builds added to the scripts of versions a database already has.
const char* const kBaseAdded = R"SQL(
GO
ALTER TABLE _Depts ADD COLUMN dp_Short VARCHAR(10) NOT NULL DEFAULT '-'
GO
ALTER TABLE _Depts ADD CONSTRAINT "CK__Depts_Short" CHECK (dp_Short <> '')
GO
CREATE TABLE _Notes2 (n_Num {IDENTITY}, n_User INTEGER CONSTRAINT "FK__Notes2__Users" REFERENCES _Users (u_Num),
  n_Text VARCHAR(20) NOT NULL DEFAULT 'x')
GO
CREATE INDEX "IX__Notes2_User" ON _Notes2 (n_User)
GO
CREATE VIEW nv_Depts AS SELECT dp_Num, dp_Name FROM _Depts
GO
--#if sqlite
CREATE TRIGGER del_Depts BEFORE DELETE ON _Depts BEGIN SELECT RAISE(ABORT, 'Sys Error: kept'); END
--#else
CREATE FUNCTION trg_Depts_Del() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'Sys Error: kept'; END $$
GO
CREATE TRIGGER del_Depts BEFORE DELETE ON _Depts FOR EACH ROW EXECUTE FUNCTION trg_Depts_Del()
--#endif
)SQL";

// Turns gaps into sorted texts of kind, table and name, so lists can be compared whatever order
// they were found in. The Changed flag is left out, so a missing object and a rewritten one look
// alike here; a test that cares must look at the flag itself.
QStringList gapTexts(const QVector<DbSchemaGap>& gaps) {
  QStringList out;
  for (const DbSchemaGap& g : gaps)
    out.append(QStringLiteral("%1 %2 %3").arg(int(g.ObjectKind)).arg(g.Table, g.Name));
  out.sort();
  return out;
}

}  // namespace

TEST_P(DbSchema, WhatLaterScriptsAddedToDoneVersionsIsAddedOnce) {
  // The version numbers are those the database already has; only the text of 100 has grown. A
  // runner that looked at numbers alone would find nothing to do.
  const QVector<DbSchemaStep> later = {
      {100, QStringLiteral("base"), QString::fromUtf8(kBase) + QString::fromUtf8(kBaseAdded), {}},
      {101, QStringLiteral("guard"), QString::fromUtf8(kGuard), {}}};
  using K = DbSchemaGap::Kind;
  // FK__Notes2__Users is not listed, since it arrives with the missing table _Notes2.
  // CK__Depts_Short is, because its table exists already and the rule has to be added to it.
  QVector<DbSchemaGap> want = {{K::Column, "_Depts", "dp_Short"},   {K::Constraint, "_Depts", "CK__Depts_Short"},
                               {K::Table, "", "_Notes2"},           {K::Index, "_Notes2", "IX__Notes2_User"},
                               {K::View, "", "nv_Depts"},           {K::Trigger, "_Depts", "del_Depts"}};
  if (isPg())
    want.append({K::Function, "", "trg_Depts_Del()"});
  DbSchemaRunner r(*conn);
  // Has to be set before upgrade, which otherwise would not go back to versions already done.
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  // Asking for the gaps changes nothing: the upgrade below still finds and adds the same objects.
  // The returned version stays 101, so only repairs() tells what was done.
  EXPECT_EQ(gapTexts(r.missingObjects(later)), gapTexts(want));
  EXPECT_EQ(r.upgrade(later), 101);
  EXPECT_EQ(gapTexts(r.repairs()), gapTexts(want));
  EXPECT_TRUE(r.missingObjects(later).isEmpty());
  // The stored digest now stands for the new scripts, which is how a later run can tell whether
  // they have changed again.
  EXPECT_EQ(r.storedDigest(), DbSchemaRunner::digest(later));
  // What was added works as the scripts say.
  EXPECT_EQ(conn->scalar("SELECT dp_Short FROM _Depts").toString(), QStringLiteral("-"));
  EXPECT_EQ(errorOf("UPDATE _Depts SET dp_Short = ''", DbErrorKind::Check),
            QStringLiteral("The UPDATE statement conflicted with the CHECK constraint \"CK__Depts_Short\"."));
  EXPECT_EQ(errorOf("INSERT INTO _Notes2 (n_User) VALUES (42)", DbErrorKind::ForeignKey),
            QStringLiteral("The INSERT statement conflicted with the FOREIGN KEY constraint \"FK__Notes2__Users\"."));
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM nv_Depts").toInt(), 1);
  // The new trigger raises its own message before any key is checked, though user "a" still refers
  // to the department.
  EXPECT_EQ(errorOf("DELETE FROM _Depts", DbErrorKind::Raised), QStringLiteral("Sys Error: kept"));
  // Once complete, an upgrade adds nothing more.
  EXPECT_EQ(r.upgrade(later), 101);
  EXPECT_TRUE(r.repairs().isEmpty());
}

// A rule of a version the database has, rewritten by a later build, is
// made again as the scripts now write it; on PostgreSQL both the function
// and the trigger that calls it.
TEST_P(DbSchema, ATriggerOrFunctionTheScriptsRewroteIsMadeAgainOnce) {
  const QString added = QString::fromUtf8(kBaseAdded);
  const QVector<DbSchemaStep> first = {{100, QStringLiteral("base"), QString::fromUtf8(kBase) + added, {}},
                                       {101, QStringLiteral("guard"), QString::fromUtf8(kGuard), {}}};
  QString rewritten = added;
  // This message stands in both dialects' parts of the script, so the trigger changes on SQLite
  // and the trigger function on PostgreSQL.
  rewritten.replace(QStringLiteral("'Sys Error: kept'"), QStringLiteral("'Sys Error: kept now'"));
  // The searched text contains FOR EACH ROW, which only the PostgreSQL trigger has. It makes the
  // trigger itself differ there too, not just the function it calls; on SQLite this replaces
  // nothing.
  rewritten.replace(QStringLiteral("BEFORE DELETE ON _Depts FOR EACH ROW"),
                    QStringLiteral("BEFORE DELETE OR UPDATE ON _Depts FOR EACH ROW"));
  const QVector<DbSchemaStep> later = {{100, QStringLiteral("base"), QString::fromUtf8(kBase) + rewritten, {}},
                                       {101, QStringLiteral("guard"), QString::fromUtf8(kGuard), {}}};
  DbSchemaRunner r(*conn);
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  // Brings the objects in with their first wording. A failure ends the test, as without them the
  // later run would add missing objects instead of remaking changed ones.
  ASSERT_EQ(r.upgrade(first), 101);
  EXPECT_EQ(errorOf("DELETE FROM _Depts", DbErrorKind::Raised), QStringLiteral("Sys Error: kept"));

  using K = DbSchemaGap::Kind;
  // The last value sets Changed: the object exists, but its definition differs from the scripts.
  QVector<DbSchemaGap> want = {{K::Trigger, "_Depts", "del_Depts", true}};
  if (isPg())
    want.append({K::Function, "", "trg_Depts_Del()", true});
  QStringList wantTexts = gapTexts(want);
  // Like gapTexts, but keeps only gaps marked as changed. When both give the same list, every
  // reported gap is a rewrite and none is a missing object.
  const auto changedTexts = [](const QVector<DbSchemaGap>& gaps) {
    QStringList out;
    for (const DbSchemaGap& g : gaps)
      if (g.Changed)
        out.append(QStringLiteral("%1 %2 %3").arg(int(g.ObjectKind)).arg(g.Table, g.Name));
    out.sort();
    return out;
  };
  EXPECT_EQ(gapTexts(r.missingObjects(later)), wantTexts);
  EXPECT_EQ(changedTexts(r.missingObjects(later)), wantTexts);
  EXPECT_EQ(r.upgrade(later), 101);
  EXPECT_EQ(changedTexts(r.repairs()), wantTexts);
  EXPECT_EQ(errorOf("DELETE FROM _Depts", DbErrorKind::Raised), QStringLiteral("Sys Error: kept now"));
  // Only PostgreSQL's trigger was widened to updates. Setting the name to itself alters no data
  // but still fires it, which proves that the trigger was remade along with its function.
  if (isPg())
    EXPECT_EQ(errorOf("UPDATE _Depts SET dp_Name = dp_Name", DbErrorKind::Raised),
              QStringLiteral("Sys Error: kept now"));
  EXPECT_TRUE(r.missingObjects(later).isEmpty());
  EXPECT_EQ(r.upgrade(later), 101);
  EXPECT_TRUE(r.repairs().isEmpty());
}

TEST_P(DbSchema, ADatabaseOfAnEarlierBuildIsCompletedBeforeTheStepsAboveIt) {
  // The earlier build's version 101 had no _Notes2; the version after it
  // changes that table, so it must stand before 102 runs.
  const QString added = QStringLiteral(
      "\nGO\nCREATE TABLE _Notes2 (n_Num {IDENTITY}, n_Text VARCHAR(20))\nGO\n"
      "CREATE INDEX \"IX__Notes2_Text\" ON _Notes2 (n_Text)");
  // Version 102 alters _Notes2, which the database lacks although it is at 101. Running 102 first
  // would fail on a missing table, so the gaps of 100 and 101 have to be closed before it.
  const QVector<DbSchemaStep> later = {
      {100, QStringLiteral("base"), QString::fromUtf8(kBase), {}},
      {101, QStringLiteral("guard"), QString::fromUtf8(kGuard) + added, {}},
      {102,
       QStringLiteral("notes"),
       QStringLiteral("ALTER TABLE _Notes2 ADD COLUMN n_Kind INTEGER NOT NULL DEFAULT 3"),
       {}}};
  DbSchemaRunner r(*conn);
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  EXPECT_EQ(r.upgrade(later), 102);
  using K = DbSchemaGap::Kind;
  // Repairs list only what was added to versions already done; the column n_Kind came from the
  // regular step 102 and does not appear.
  EXPECT_EQ(gapTexts(r.repairs()), gapTexts({{K::Table, "", "_Notes2"}, {K::Index, "_Notes2", "IX__Notes2_Text"}}));
  conn->execute("INSERT INTO _Notes2 (n_Text) VALUES ('x')");
  EXPECT_EQ(conn->scalar("SELECT n_Kind FROM _Notes2").toInt(), 3);
  EXPECT_TRUE(r.missingObjects(later).isEmpty());
  EXPECT_EQ(r.storedDigest(), DbSchemaRunner::digest(later));
  EXPECT_EQ(r.upgrade(later), 102);
  EXPECT_TRUE(r.repairs().isEmpty());
}

TEST_P(DbSchema, ACompletionThatFailsChangesNothing) {
  // The added table is created without trouble, then the check fails on user "a". The order
  // ensures there is already something to undo when the error comes.
  const QVector<DbSchemaStep> later = {
      {100, QStringLiteral("base"),
       QString::fromUtf8(kBase) + QStringLiteral("\nGO\nCREATE TABLE _Extra (x INTEGER)\nGO\n"
                                                 "ALTER TABLE _Users ADD CONSTRAINT \"CK__Users_Name\" CHECK (u_Name <> 'a')"),
       {}},
      {101, QStringLiteral("guard"), QString::fromUtf8(kGuard), {}}};
  DbSchemaRunner r(*conn);
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  EXPECT_THROW(r.upgrade(later), EDbError);
  EXPECT_FALSE(DbSchemaRunner::tableExists(*conn, QStringLiteral("_Extra")));
  // SetUp stored no digest and the failed run must not either, as a digest of these scripts would
  // claim that the database matches them.
  EXPECT_TRUE(r.storedDigest().isEmpty());
  // Both additions, the table _Extra and the constraint CK__Users_Name, are still reported as
  // missing.
  EXPECT_EQ(r.missingObjects(later).size(), 2);
  // The name 'a' is what the failed check forbids, so an accepted update shows that no part of the
  // rule was left on the table.
  EXPECT_EQ(conn->execute("UPDATE _Users SET u_Name = 'a'"), 1);
}

TEST_P(DbSchema, GuardTriggerReadsTheDefinitionMarker) {
  // The guard covers updates only, so this insert passes without a marker.
  conn->execute("INSERT INTO _Guarded (g_Val) VALUES (1)");
  EXPECT_EQ(errorOf("UPDATE _Guarded SET g_Val = 2", DbErrorKind::Raised),
            QStringLiteral("Sys Error: Please do not change this table directly..."));
  // A marker other than 26 must be refused too, which shows that the trigger compares the value
  // and does not just ask whether one is set. The returned text is not needed; errorOf itself
  // checks the refusal and its kind.
  conn->setContextInfo(27);
  errorOf("UPDATE _Guarded SET g_Val = 2", DbErrorKind::Raised);
  conn->setContextInfo(26);
  EXPECT_EQ(conn->execute("UPDATE _Guarded SET g_Val = 2"), 1);
  EXPECT_EQ(conn->scalar("SELECT g_Val FROM _Guarded").toInt(), 2);
}

TEST_P(DbSchema, RunnerRecordsVersionsAndSkipsDoneSteps) {
  EXPECT_EQ(version, 101);
  DbSchemaRunner r(*conn);
  EXPECT_EQ(r.currentVersion(), 101);
  int ran = 0;
  // Step 100 is at or below the current 101 and must be skipped. In step 102 the script runs
  // before the function, which inserts into the table the script creates; the values 1 and 2 add
  // up to the 3 checked below.
  QVector<DbSchemaStep> steps = {
      {100, QStringLiteral("base"), QStringLiteral("CREATE TABLE _Never (x INTEGER)"), {}},
      {102, QStringLiteral("v102"), QStringLiteral("CREATE TABLE _T102 (x INTEGER)\nGO\nINSERT INTO _T102 VALUES (1)"),
       [&](DbConnection& c) { ++ran; c.execute("INSERT INTO _T102 VALUES (2)"); }},
  };
  EXPECT_EQ(r.upgrade(steps), 102);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(conn->scalar("SELECT sum(x) FROM _T102").toInt(), 3);
  // A failing step rolls back every step of the run.
  QVector<DbSchemaStep> bad = {
      {103, QStringLiteral("v103"), QStringLiteral("CREATE TABLE _T103 (x INTEGER)"), {}},
      {104, QStringLiteral("v104"), QStringLiteral("INSERT INTO _NoSuchTable VALUES (1)"), {}},
  };
  // Step 103 is valid by itself, but 104 fails in the same run, so the version stays at 102 and
  // _T103 must not exist.
  EXPECT_THROW(r.upgrade(bad), EDbError);
  EXPECT_EQ(r.currentVersion(), 102);
  EXPECT_THROW(conn->execute("SELECT * FROM _T103"), EDbError);
  // A database above every step is refused before anything runs.
  try {
    // The highest step given is 101 while the database stands at 102. The error carries both
    // numbers, and the missing _T101 shows that the script never ran.
    r.upgrade({{101, QStringLiteral("v101"), QStringLiteral("CREATE TABLE _T101 (x INTEGER)"), {}}});
    ADD_FAILURE() << "a newer database was taken";
  } catch (const EDbSchemaNewer& e) {
    EXPECT_EQ(e.Version, 102);
    EXPECT_EQ(e.Latest, 101);
  }
  EXPECT_FALSE(DbSchemaRunner::tableExists(*conn, QStringLiteral("_T101")));
}

TEST_P(DbSchema, ScalarFunctionsGiveTheSameAnswers) {
  EXPECT_EQ(conn->scalar("SELECT zsf_TestBits(?, ?)", {DbValue(10LL), DbValue(1)}).toInt(), 1);
  EXPECT_EQ(conn->scalar("SELECT zsf_TestBits(?, ?)", {DbValue(10LL), DbValue(2)}).toInt(), 0);
  EXPECT_TRUE(conn->scalar("SELECT zsf_TestBits(NULL, 2)").isNull());
}

// A function that reads tables sees the caller's transaction, row by row of
// the calling statement, and runs in a read-only one.
TEST_P(DbSchema, QueryFunctionsReadInTheCallersTransaction) {
  // Added before the transaction begins, so this department is still there after the rollback and
  // serves as the one without users.
  conn->execute("INSERT INTO _Depts (dp_Code, dp_Name) VALUES (2, 'دوم')");
  conn->beginTransaction();
  // The names go in out of order (c before b), so that "a -- b -- c" can only come from the
  // function's own sorting. They are not committed, so the function sees them only if it reads on
  // the caller's connection.
  conn->execute("INSERT INTO _Users (u_Name, u_Dept) VALUES ('c', 1), ('b', 1), ('z', 2)");
  auto cur = conn->query("SELECT dp_Code, zsf_TestUserNames(dp_Num, ' -- ') FROM _Depts ORDER BY dp_Code");
  QStringList got;
  while (cur->next())
    got << cur->value(0).toString() + QLatin1Char(':') + cur->value(1).toString();
  // Releases the cursor before the transaction it reads in is rolled back.
  cur.reset();
  EXPECT_EQ(got, QStringList({QStringLiteral("1:a -- b -- c"), QStringLiteral("2:z")}));
  conn->rollback();
  // The rollback removed 'z', so department 2 has no users and the answer is empty text, not an
  // error.
  EXPECT_EQ(conn->scalar("SELECT zsf_TestUserNames(2, ',')").toString(), QString());
  conn->beginTransaction(DbTransactionMode::ReadOnly);
  EXPECT_EQ(conn->scalar("SELECT zsf_TestUserNames(1, ',')").toString(), QStringLiteral("a"));
  conn->rollback();
}

TEST_P(DbSchema, ProceduresRunInTheCallersTransaction) {
  // The body is shared by all calls of this test. It reads @ACode, AName and ACode, so a parameter
  // must be found with or without the @, whichever way the caller added it.
  DbProcedures::registerProcedure(QStringLiteral("zsp_TestAddDept"), [](DbConnection& c, DbProcParams& p) {
    DbCommand ins(c, "INSERT INTO _Depts (dp_Code, dp_Name) VALUES (?, ?) RETURNING dp_Num");
    ins.bind(0, p.value(QStringLiteral("@ACode")));
    ins.bind(1, p.value(QStringLiteral("AName")));
    p.set(QStringLiteral("@ANewNum"), DbValue(static_cast<long long>(ins.executeReturningKey())));
    // With code 13 a second insert breaks CK__Depts_Code after the first has succeeded. The
    // failing call therefore leaves a row behind unless its work is undone.
    if (p.value(QStringLiteral("ACode")).toInt() == 13)
      c.execute("INSERT INTO _Depts (dp_Code, dp_Name) VALUES (0, 'bad')");
    p.setReturnValue(7);
  });
  DbProcParams p;
  p.add(QStringLiteral("@ACode"), DbValue(5)).add(QStringLiteral("@AName"), DbValue("پنج"));
  p.add(QStringLiteral("@ANewNum"), DbValue(), DbParamDirection::Output);
  conn->beginTransaction();
  // The name is given here with ";1", further down with "dbo." and then plain; all three have to
  // reach the same registered procedure.
  conn->callProcedure(QStringLiteral("zsp_TestAddDept;1"), p);
  EXPECT_EQ(p.returnValue(), 7);
  // The fixture's department has number 1, so a newly generated key must be larger.
  EXPECT_GT(p.value(QStringLiteral("ANewNum")).toInt(), 1);
  // A failing call leaves the database as it was before the call and the
  // caller's transaction usable.
  DbProcParams bad;
  bad.add(QStringLiteral("ACode"), DbValue(13)).add(QStringLiteral("AName"), DbValue("x"));
  try {
    conn->callProcedure(QStringLiteral("dbo.zsp_TestAddDept"), bad);
    ADD_FAILURE() << "failing procedure did not raise";
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Constraint, QStringLiteral("CK__Depts_Code"));
  }
  // PostgreSQL refuses further statements in a transaction once one has failed, so the call must
  // undo its own part for the count on the next line to work.
  EXPECT_FALSE(conn->transactionAborted());
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Depts WHERE dp_Code = 13").toInt(), 0);
  // Also undoes the first, successful call, since it ran in this transaction. That frees code 5,
  // which the next call inserts again with the same parameters.
  conn->rollback();
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Depts").toInt(), 1);
  // Without a transaction the call has its own.
  conn->callProcedure(QStringLiteral("zsp_TestAddDept"), p);
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Depts").toInt(), 2);
  DbProcParams none;
  EXPECT_THROW(conn->callProcedure(QStringLiteral("zsp_TestAddDept"), none), EDbError);
  EXPECT_THROW(conn->callProcedure(QStringLiteral("zsp_Missing;1"), none), EDbError);
}

TEST_P(DbSchema, DatabaseNamesAreLookedUpNeverUsedAsPaths) {
  DbServer& s = db->server();
  // Path parts, quotes, a statement separator, a space, a leading digit or dot, and a name of 65
  // characters, above PostgreSQL's limit of 63 bytes. Creating and opening must throw for each,
  // while exists answers false without throwing.
  for (const char* bad : {"", "../etc/x", "a/b", "a\\b", "x'y", "x\"y", "x;DROP", "a b", "1abc", ".hidden",
                          "_VivUR_with_a_name_that_is_far_too_long_for_any_server_to_take_it"}) {
    QString name = QString::fromUtf8(bad);
    EXPECT_FALSE(DbServer::isValidDatabaseName(name)) << bad;
    EXPECT_THROW(s.createDatabase(name), EDbError) << bad;
    EXPECT_THROW(s.open(name), EDbError) << bad;
    EXPECT_FALSE(s.exists(name)) << bad;
  }
  // What the administrator reads of a name refused or not found.
  struct Refused {
    const char* Name;
    const char* Text;
  };
  for (const Refused& r : {Refused{"_VivUR_NotThere", "پايگاه اطلاعاتي \"_VivUR_NotThere\" وجود ندارد."},
                           Refused{"postgres", "پايگاه اطلاعاتي \"postgres\" وجود ندارد."},  // not one of ours
                           Refused{"a b", "نام پايگاه اطلاعاتي \"a b\" نادرست است."}}) {
    try {
      s.open(QString::fromUtf8(r.Name));
      ADD_FAILURE() << "opened " << r.Name;
    } catch (const EDbError& e) {
      // A malformed name and a well-formed one that is not found have the same kind; only the text
      // tells them apart.
      EXPECT_EQ(e.Kind, DbErrorKind::Name) << r.Name;
      EXPECT_EQ(e.message(), QString::fromUtf8(r.Text));
    }
  }
  // On a PostgreSQL server a database of this name normally exists, yet it must be neither listed
  // nor opened, as the refusal above also shows.
  EXPECT_FALSE(s.databases().contains(QStringLiteral("postgres")));
  EXPECT_THROW(s.createDatabase(db->name()), EDbError);  // taken
  EXPECT_TRUE(s.databases().contains(db->name()));
  EXPECT_TRUE(s.exists(db->name()));

  const QString a = DbTesting::uniqueDatabaseName(), b = DbTesting::uniqueDatabaseName();
  s.createDatabase(a);
  {
    // The block closes this connection before the rename, which PostgreSQL refuses while a
    // database has open sessions.
    auto c = s.open(a);
    c->executeBatch("CREATE TABLE t (x INTEGER)");
    c->execute("INSERT INTO t VALUES (42)");
  }
  s.renameDatabase(a, b);
  EXPECT_FALSE(s.exists(a));
  {
    // Reading 42 through the new name shows that the rename kept the contents and did not create
    // an empty database.
    auto c = s.open(b);
    EXPECT_EQ(c->scalar("SELECT x FROM t").toInt(), 42);
    if (!isPg()) {  // PostgreSQL itself refuses, after waiting 5 seconds
      // The connection c is still open here, so the drop must fail and leave the database in
      // place; the real drop follows once the block has closed it.
      EXPECT_THROW(s.dropDatabase(b), EDbError);  // in use
    }
  }
  s.dropDatabase(b);
  EXPECT_FALSE(s.exists(b));
  EXPECT_FALSE(s.databases().contains(b));
}

// TEST_P bodies run only when their suite is instantiated with parameters, so the name given here
// has to match the fixture class.
VIVUR_DB_BACKENDS(DbSchema);
