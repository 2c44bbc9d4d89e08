// Client connections: no statement reads a secret column, and on PostgreSQL
// the client role is a sandbox (no server files, no signals to backends, no
// view of other sessions, no configuration reload); the server's accounts
// are checked before it serves.
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"

#include <QCoreApplication>
#include <variant>

class DbClientAccess : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    DbSecretColumns::add(QStringLiteral("_TstSecret"), QStringLiteral("sc_Hash"));
    DbSchemaRunner(*conn).runScript(QStringLiteral(
        "CREATE TABLE _TstSecret (sc_Num {IDENTITY}, sc_Name VARCHAR(50), sc_Hash VARCHAR(250))\nGO\n"
        "CREATE VIEW _TstSecretView AS SELECT sc_Num, sc_Hash AS sc_Other FROM _TstSecret\nGO\n"
        "CREATE VIEW _TstNameView AS SELECT sc_Num, sc_Name FROM _TstSecret"));
    conn->execute(QStringLiteral("insert into _TstSecret (sc_Name, sc_Hash) values ('a', '$argon2id$v=19$secret')"));
  }
  // What a client connection gives for a statement: its rows' first value,
  // or the error's kind.
  std::variant<QString, DbErrorKind> clientRead(DbConnection& client, const QString& sql) {
    try {
      DbTransaction t(client, DbTransactionMode::ReadOnly);
      QString out = client.scalar(sql).toString();
      t.commit();
      return out;
    } catch (const EDbError& e) {
      return e.Kind;
    }
  }
};

TEST_P(DbClientAccess, ClientStatementsNeverReadASecretColumn) {
  auto client = db->server().open(db->name(), DbAccess::Client);
  EXPECT_EQ(client->access(), DbAccess::Client);
  const char* const refused[] = {
      "select sc_Hash from _TstSecret",
      "select * from _TstSecret",
      "select SC_HASH as x from _tstsecret",
      "select x from (select sc_Hash as x from _TstSecret) q",
      "with c as (select sc_Hash from _TstSecret) select * from c",
      "select sc_Name from _TstSecret where sc_Hash like '$argon2id%'",
      "select count(*) from _TstSecret group by sc_Hash",
      "select max(length(sc_Hash)) from _TstSecret",
      "select sc_Other from _TstSecretView",
      "select sc_Name from _TstSecret order by sc_Hash",
  };
  for (const char* sql : refused) {
    auto r = clientRead(*client, QString::fromLatin1(sql));
    ASSERT_TRUE(std::holds_alternative<DbErrorKind>(r)) << sql << " gave " << std::get<QString>(r).toStdString();
    EXPECT_EQ(std::get<DbErrorKind>(r), DbErrorKind::Permission) << sql;
  }
  // Everything else of the table, the view without the secret, and a table
  // made after the connection opened are read as before.
  EXPECT_EQ(std::get<QString>(clientRead(*client, QStringLiteral("select sc_Name from _TstSecret"))), "a");
  EXPECT_EQ(std::get<QString>(clientRead(*client, QStringLiteral("select sc_Name from _TstNameView"))), "a");
  conn->executeBatch(QStringLiteral("create table _TstLater (l_Text varchar(10))"));
  conn->execute(QStringLiteral("insert into _TstLater values ('later')"));
  EXPECT_EQ(std::get<QString>(clientRead(*client, QStringLiteral("select l_Text from _TstLater"))), "later");
  // The money arithmetic of the translated statements is the client's too.
  const QString amounts = client->dialect().translate(
      QStringLiteral("select cast(2.5 as money) * cast(3 as money) + Round(cast(1 as money) / cast(3 as money), 2)"));
  EXPECT_EQ(std::get<QString>(clientRead(*client, amounts)), "78300") << amounts.toStdString();
  // The server's own connections read it.
  EXPECT_EQ(conn->scalar(QStringLiteral("select sc_Hash from _TstSecret")).toString(), "$argon2id$v=19$secret");
}

TEST_P(DbClientAccess, ACopyKeepsTheClientConfinement) {
  // A table made outside the schema runner, its secret not yet revoked.
  DbSecretColumns::add(QStringLiteral("_TstRaw"), QStringLiteral("r_Hash"));
  conn->executeBatch(QStringLiteral("create table _TstRaw (r_Name varchar(10), r_Hash varchar(50))"));
  conn->execute(QStringLiteral("insert into _TstRaw values ('raw', 'hidden')"));
  conn.reset();
  const QString copy = DbTesting::uniqueDatabaseName();
  db->server().copyDatabase(db->name(), copy, [](DbConnection&) {});
  struct Dropped {
    DbServer& s;
    QString n;
    ~Dropped() { s.dropDatabase(n); }
  } dropped{db->server(), copy};
  {
    auto client = db->server().open(copy, DbAccess::Client);
    for (const char* sql : {"select sc_Hash from _TstSecret", "select sc_Other from _TstSecretView",
                            "select r_Hash from _TstRaw", "select * from _TstRaw"}) {
      auto r = clientRead(*client, QString::fromLatin1(sql));
      ASSERT_TRUE(std::holds_alternative<DbErrorKind>(r)) << sql << " gave " << std::get<QString>(r).toStdString();
      EXPECT_EQ(std::get<DbErrorKind>(r), DbErrorKind::Permission) << sql;
    }
    EXPECT_EQ(std::get<QString>(clientRead(*client, QStringLiteral("select sc_Name from _TstNameView"))), "a");
    EXPECT_EQ(std::get<QString>(clientRead(*client, QStringLiteral("select r_Name from _TstRaw"))), "raw");
  }
}

// Rows a server call binds as one JSON text are read by a client statement
// through json_each and ->> alone, in a read-only transaction, after the
// schema changed too; the other JSON functions stay refused, and json_each
// reads no secret column for its caller.
TEST_P(DbClientAccess, AClientStatementReadsBoundJsonRowsAndNoOtherJsonFunction) {
  if (isPg())
    GTEST_SKIP() << "SQLite's authorizer";
  auto client = db->server().open(db->name(), DbAccess::Client);
  const QString rows = QStringLiteral("[[1, \"a\", 9223372036854775807], [2, null, -9223372036854775808]]");
  auto read = [&](const char* sql) -> std::variant<QString, DbErrorKind> {
    try {
      DbTransaction t(*client, DbTransactionMode::ReadOnly);
      QStringList out;
      auto cur = client->query(QString::fromLatin1(sql), {DbValue(rows)});
      while (cur->next())
        out << (cur->value(0).isNull() ? QStringLiteral("null") : cur->value(0).toString());
      cur.reset();
      t.commit();
      return out.join(QLatin1Char(','));
    } catch (const EDbError& e) {
      return e.Kind;
    }
  };
  const struct {
    const char* sql;
    const char* rows;  // nullptr: refused
  } cases[] = {
      {"select value->>0 from json_each(?)", "1,2"},
      {"select value->>1 from json_each(:rows) as r", "a,null"},
      {"select cast(value->>2 as bigint) from json_each(?)", "9223372036854775807,-9223372036854775808"},
      {"select json_extract(value, '$[0]') from json_each(?)", nullptr},
      {"select value->0 from json_each(?)", nullptr},
      {"select json(?)", nullptr},
      {"select json_array_length(?)", nullptr},
      {"select count(*) from json_each((select sc_Hash from _TstSecret), ?)", nullptr},
  };
  for (bool changed : {false, true}) {
    if (changed)
      conn->executeBatch(QStringLiteral("create table _TstJsonLater (l_Text varchar(10))"));
    for (const auto& c : cases) {
      const auto r = read(c.sql);
      if (c.rows) {
        ASSERT_TRUE(std::holds_alternative<QString>(r)) << c.sql;
        EXPECT_EQ(std::get<QString>(r), QString::fromLatin1(c.rows)) << c.sql;
      } else {
        ASSERT_TRUE(std::holds_alternative<DbErrorKind>(r)) << c.sql << " gave " << std::get<QString>(r).toStdString();
        EXPECT_EQ(std::get<DbErrorKind>(r), DbErrorKind::Permission) << c.sql;
      }
    }
  }
}

// bound_rows(text) gives every kind of value of one bound JSON text of rows
// as the column it stands in (a row shorter than another has nulls past its
// end), refuses a text of another shape with a message of its fault, and a
// client statement in a read-only transaction reads it, after the schema
// changed too, but writes nothing into it.
TEST_P(DbClientAccess, BoundRowsGiveEachValueAsItsColumnAndOnlyToBeRead) {
  if (isPg())
    GTEST_SKIP() << "SQLite's table of bound rows";
  const QString rows = QString::fromUtf8(
      "[[9223372036854775807, -9223372036854775808, 0.10000000000000001, -2.5e-10, "
      "\"a\\\"b\\\\\\u00e9\\ud83d\\ude00\\n/\", true, false, null, 18446744073709551616],\n [ 7 ], []]");
  auto server = db->server().open(db->name(), DbAccess::Server);
  {
    DbTransaction t(*server, DbTransactionMode::ReadOnly);
    auto cur = server->query(QStringLiteral("select c0, c1, c2, c3, c4, c5, c6, c7, c8, c9 from bound_rows(?)"),
                             {DbValue(rows)});
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(cur->value(0).toInt64(), INT64_MAX);
    EXPECT_EQ(cur->value(1).toInt64(), INT64_MIN);
    EXPECT_EQ(cur->value(2).toDouble(), 0.10000000000000001);
    EXPECT_EQ(cur->value(3).toDouble(), -2.5e-10);
    EXPECT_EQ(cur->value(4).toString(), QString::fromUtf8("a\"b\\\u00e9\U0001F600\n/"));
    EXPECT_EQ(cur->value(5).toInt64(), 1);
    EXPECT_EQ(cur->value(6).toInt64(), 0);
    EXPECT_TRUE(cur->value(7).isNull());
    EXPECT_EQ(cur->value(8).type(), DbType::Float);
    EXPECT_EQ(cur->value(8).toDouble(), 18446744073709551616.0);
    EXPECT_TRUE(cur->value(9).isNull());
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(cur->value(0).toInt64(), 7);
    EXPECT_TRUE(cur->value(1).isNull());
    ASSERT_TRUE(cur->next());
    EXPECT_TRUE(cur->value(0).isNull());
    EXPECT_FALSE(cur->next());
    cur.reset();
    EXPECT_EQ(server->scalar(QStringLiteral("select count(*) from bound_rows(?)"), {DbValue()}).toInt(), 0);
    // Read again inside a join, of one text and of texts that change from
    // row to row (two of the same length).
    EXPECT_EQ(server
                  ->scalar(QStringLiteral("select group_concat(a.c0 || b.c0, ',') from bound_rows(:r) a "
                                          "cross join bound_rows(:r) b"),
                           {DbValue(QStringLiteral("[[1], [2]]"))})
                  .toString(),
              QStringLiteral("11,12,21,22"));
    EXPECT_EQ(server
                  ->scalar(QStringLiteral(
                      "with t(k, j) as (values (1, '[[1],[2]]'), (2, '[[1],[3]]'), (3, '[[7]]'), (4, '[[7]]')) "
                      "select group_concat(k || ':' || c0, ',') from t cross join bound_rows(t.j)"))
                  .toString(),
              QStringLiteral("1:1,1:2,2:1,2:3,3:7,4:7"));
    t.commit();
  }
  const struct {
    const char* text;
    const char* fault;
  } bad[] = {
      {"{\"a\": 1}", "not a JSON array"},
      {"[1]", "a bound row is not a JSON array"},
      {"[[1, 2]", "not a JSON array"},
      {"[[1] [2]]", "not a JSON array"},
      {"[[1]] x", "followed by other text"},
      {"[[[1]]]", "a string, a number"},
      {"[[01]]", "a bound row is not a JSON array"},
      {"[[1e400]]", "a string, a number"},
      {"[[\"\\ud800\"]]", "a string, a number"},
      {"[[\"a\nb\"]]", "a string, a number"},
      {"[[tru]]", "a string, a number"},
  };
  for (const auto& c : bad) {
    try {
      server->scalar(QStringLiteral("select count(*) from bound_rows(?)"), {DbValue(QString::fromUtf8(c.text))});
      ADD_FAILURE() << c.text << " was read";
    } catch (const EDbError& e) {
      EXPECT_TRUE(e.Message.contains(QLatin1String(c.fault))) << c.text << ": " << e.Message.toStdString();
    }
  }
  auto client = db->server().open(db->name(), DbAccess::Client);
  for (bool changed : {false, true}) {
    if (changed)
      conn->executeBatch(QStringLiteral("create table _TstBoundLater (l_Text varchar(10))"));
    DbTransaction t(*client, DbTransactionMode::ReadOnly);
    EXPECT_EQ(client->scalar(QStringLiteral("select sum(c0) from bound_rows(?)"), {DbValue(QStringLiteral("[[2], [3]]"))})
                  .toInt(),
              5);
    t.commit();
  }
  for (const char* write : {"insert into bound_rows (c0) values (1)", "delete from bound_rows",
                            "create virtual table temp.r using bound_rows"}) {
    DbTransaction t(*client, DbTransactionMode::ReadOnly);
    EXPECT_THROW(client->execute(QString::fromLatin1(write)), EDbError) << write;
    t.rollback();
  }
}

// The server's own connections read a key list bound as JSON in a
// read-only transaction as well, its first use of json_each among them.
TEST_P(DbClientAccess, AServerReadOnlyStatementReadsABoundJsonKeyList) {
  if (isPg())
    GTEST_SKIP() << "SQLite's table of json_each";
  auto server = db->server().open(db->name(), DbAccess::Server);
  DbTransaction t(*server, DbTransactionMode::ReadOnly);
  EXPECT_EQ(server
                ->scalar(QStringLiteral("select count(*) from _TstSecret where sc_Num in (select cast(value as "
                                        "integer) from json_each(?))"),
                         {DbValue(QStringLiteral("[1, 5, 7]"))})
                .toInt(),
            1);
  t.commit();
}

// A database that passed its checks is checked again once it changed: a
// secret column granted to the client role after a client connection was
// served is revoked again at the next one, in the database and in a copy
// of it.
TEST_P(DbClientAccess, AChangedDatabaseIsCheckedAgain) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's grants";
  const QString role = db->server().config().ClientUser;
  const QString copy = DbTesting::uniqueDatabaseName();
  struct Dropped {
    DbServer& s;
    QString n;
    ~Dropped() {
      try {
        s.dropDatabase(n);
      } catch (const EDbError&) {
      }
    }
  } dropped{db->server(), copy};
  for (const bool inCopy : {false, true}) {
    SCOPED_TRACE(inCopy ? "a copy" : "the database");
    QString name = db->name();
    std::unique_ptr<DbConnection> owner;
    if (inCopy) {
      conn.reset();
      db->server().copyDatabase(db->name(), copy, [](DbConnection&) {});
      name = copy;
      owner = db->server().open(copy);
    }
    DbConnection& own = inCopy ? *owner : *conn;
    {
      auto client = db->server().open(name, DbAccess::Client);
      EXPECT_EQ(std::get<QString>(clientRead(*client, QStringLiteral("select sc_Name from _TstSecret"))), "a");
    }
    own.executeBatch(QStringLiteral("GRANT SELECT (sc_Hash) ON _TstSecret TO %1").arg(role));
    auto client = db->server().open(name, DbAccess::Client);
    auto r = clientRead(*client, QStringLiteral("select sc_Hash from _TstSecret"));
    ASSERT_TRUE(std::holds_alternative<DbErrorKind>(r)) << "gave " << std::get<QString>(r).toStdString();
    EXPECT_EQ(std::get<DbErrorKind>(r), DbErrorKind::Permission);
  }
}

TEST_P(DbClientAccess, TheClientRoleReachesNothingBeyondItsReads) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's roles";
  auto client = db->server().open(db->name(), DbAccess::Client);
  auto other = db->server().open(db->name(), DbAccess::Client);
  const QString serverPid = conn->scalar(QStringLiteral("select pg_backend_pid()")).toString();
  const QString otherPid = other->scalar(QStringLiteral("select pg_backend_pid()")).toString();
  const QString refused[] = {
      QStringLiteral("select pg_read_binary_file('/etc/passwd')"),
      QStringLiteral("select pg_read_file('postgresql.conf')"),
      QStringLiteral("select count(*) from pg_ls_dir('.')"),
      QStringLiteral("select pg_reload_conf()"),
      QStringLiteral("select pg_terminate_backend(%1)").arg(serverPid),
      QStringLiteral("select pg_terminate_backend(%1)").arg(otherPid),
      QStringLiteral("select pg_cancel_backend(%1)").arg(otherPid),
      QStringLiteral("select query from pg_stat_activity where pid = %1").arg(serverPid),
      QStringLiteral("select query from pg_stat_activity where pid = %1").arg(otherPid),
      QStringLiteral("select pg_stat_get_backend_activity(s) from pg_stat_get_backend_idset() s"),
      QStringLiteral("select lo_import('/etc/passwd')"),
      // Nothing that outlives the statement: locks, settings, listeners.
      QStringLiteral("select pg_advisory_lock(1)"),
      QStringLiteral("select pg_try_advisory_lock_shared(1)"),
      QStringLiteral("select pg_advisory_xact_lock(1)"),
      QStringLiteral("select set_config('work_mem', '1GB', false)"),
      QStringLiteral("select pg_notify('c', 'x')"),
      QStringLiteral("select pg_sleep(1)"),
  };
  for (const QString& sql : refused) {
    auto r = clientRead(*client, sql);
    ASSERT_TRUE(std::holds_alternative<DbErrorKind>(r)) << sql.toStdString();
    EXPECT_EQ(std::get<DbErrorKind>(r), DbErrorKind::Permission) << sql.toStdString();
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select 1")).toInt(), 1);
  EXPECT_EQ(other->scalar(QStringLiteral("select 1")).toInt(), 1);
}

// The client's report statements are interpreted, never compiled just in
// time: the read policies make their plans large, and compiling them took
// longer than running them.
TEST_P(DbClientAccess, ClientStatementsAreNotCompiledJustInTime) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's compiler";
  auto client = db->server().open(db->name(), DbAccess::Client);
  auto r = clientRead(*client, QStringLiteral("select current_setting('jit')"));
  ASSERT_TRUE(std::holds_alternative<QString>(r));
  EXPECT_EQ(std::get<QString>(r), QStringLiteral("off"));
}

// A client role that can do more than read is refused when a client
// connection opens, and so are server accounts the server must not use.
TEST_P(DbClientAccess, ARoleThatIsNoSandboxIsRefused) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's roles";
  auto super = DbTesting::superuserConfig();
  VIVUR_REQUIRE(super.has_value(), "PostgreSQL superuser (VIVUR_PG_ADMIN_USER)");
  const DbServerConfig own = db->server().config();
  EXPECT_NO_THROW(DbServer(own).checkAccounts(DbSuperuserAccount::Refuse));

  auto refusedAccounts = [](const DbServerConfig& cfg, DbSuperuserAccount su) {
    try {
      DbServer(cfg).checkAccounts(su);
      return false;
    } catch (const EDbError&) {
      return true;
    }
  };
  DbServerConfig superServer = own;
  superServer.User = super->User;
  superServer.Password = super->Password;
  EXPECT_TRUE(refusedAccounts(superServer, DbSuperuserAccount::Refuse));
  EXPECT_FALSE(refusedAccounts(superServer, DbSuperuserAccount::Allow));
  DbServerConfig noClient = own;
  noClient.ClientUser.clear();
  EXPECT_TRUE(refusedAccounts(noClient, DbSuperuserAccount::Allow));
  DbServerConfig sameRole = own;
  sameRole.ClientUser = own.User;
  EXPECT_TRUE(refusedAccounts(sameRole, DbSuperuserAccount::Allow));

  // A role that is member of a monitoring role.
  DbServer admin(*super);
  auto a = admin.open(db->name());
  const QString member = QStringLiteral("vivur_t%1").arg(QCoreApplication::applicationPid());
  a->executeBatch(QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE pg_monitor").arg(member));
  struct Drop {
    DbConnection& c;
    QString role;
    ~Drop() {
      try {
        c.executeBatch(QStringLiteral("DROP ROLE %1").arg(role));
      } catch (const EDbError&) {
      }
    }
  } drop{*a, member};
  DbServerConfig monitor = own;
  monitor.ClientUser = member;
  EXPECT_TRUE(refusedAccounts(monitor, DbSuperuserAccount::Allow));
  // The all-rows role: one of its own, as confined, and nobody else's to
  // become; a cluster without it is served by the client role.
  const QString leader = member + QStringLiteral("_l"), follower = member + QStringLiteral("_f");
  a->executeBatch(QStringLiteral("CREATE ROLE %1 LOGIN; CREATE ROLE %2 LOGIN IN ROLE %1").arg(leader, follower));
  Drop dropFollower{*a, follower}, dropLeader{*a, leader};
  struct AllRows {
    QString role;
    bool refused;
  };
  for (const AllRows& r :
       {AllRows{own.ClientUser, true}, AllRows{own.User, true}, AllRows{member, true}, AllRows{leader, true},
        AllRows{follower, true}, AllRows{QStringLiteral("vivur_no_such_role"), false}, AllRows{QString(), false}}) {
    DbServerConfig cfg = own;
    cfg.ClientAllRowsUser = r.role;
    EXPECT_EQ(refusedAccounts(cfg, DbSuperuserAccount::Allow), r.refused) << r.role.toStdString();
  }
  try {
    DbServer(monitor).open(db->name(), DbAccess::Client);
    ADD_FAILURE() << "a member of pg_monitor opened a client connection";
  } catch (const EDbError& e) {
    // The user is told the database is out of reach; the detail is the log's.
    EXPECT_EQ(e.Kind, DbErrorKind::Permission);
    EXPECT_EQ(e.Message, QString::fromUtf8(SDbUnreachable));
    EXPECT_TRUE(e.NativeMessage.contains(QLatin1String("pg_monitor"))) << e.NativeMessage.toStdString();
  }

  // A database where the client role may still reload the configuration,
  // or take advisory locks (a function beyond its list), though it passed
  // before.
  EXPECT_NO_THROW(db->server().open(db->name(), DbAccess::Client));
  for (const char* function : {"pg_reload_conf()", "pg_advisory_lock(bigint)"}) {
    const QString f = QString::fromLatin1(function);
    a->executeBatch(QStringLiteral("GRANT EXECUTE ON FUNCTION %1 TO %2").arg(f, own.ClientUser));
    try {
      db->server().open(db->name(), DbAccess::Client);
      ADD_FAILURE() << "a client role that may execute " << function << " was used";
    } catch (const EDbError& e) {
      EXPECT_TRUE(e.NativeMessage.contains(f.section(QLatin1Char('('), 0, 0))) << e.NativeMessage.toStdString();
    }
    a->executeBatch(QStringLiteral("REVOKE EXECUTE ON FUNCTION %1 FROM %2").arg(f, own.ClientUser));
    EXPECT_NO_THROW(db->server().open(db->name(), DbAccess::Client));
  }
}

VIVUR_DB_BACKENDS(DbClientAccess);
