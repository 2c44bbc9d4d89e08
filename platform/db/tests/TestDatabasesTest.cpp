// The tests' databases made from a template: each copy starts from what
// prepare left and is independent of the others; prepare runs once per key.
#include "platform/db/DbError.h"
#include "platform/testkit/DbFixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TemplateDatabaseTest : public DbBackendTest {
 protected:
  // The rows of t, in order.
  static QStringList rows(DbConnection& c) {
    QStringList out;
    auto cur = c.query(QStringLiteral("select v from t order by v"));
    while (cur->next())
      out << cur->value(0).toString();
    return out;
  }
  // A key of this test alone: the templates live as long as the process.
  QString key(const char* name) const {
    return QStringLiteral("%1-%2").arg(QString::fromLatin1(name), DbTesting::backendName(GetParam()));
  }
  DbServerConfig config() const { return db->server().config(); }
};

TEST_P(TemplateDatabaseTest, CopiesStartFromWhatPrepareLeftAndChangeAlone) {
  int prepared = 0;
  const auto prepare = [&](DbConnection& c) {
    ++prepared;
    c.execute(QStringLiteral("create table t (v varchar(10) not null)"));
    c.execute(QStringLiteral("insert into t (v) values ('seed')"));
  };
  DbServer server(config());
  const QStringList before = server.databases();
  auto a = std::make_unique<DbTesting::TestDatabase>(config(), key("copies"), prepare);
  {
    auto c = a->open();
    c->execute(QStringLiteral("insert into t (v) values ('a')"));
  }
  DbTesting::TestDatabase b(config(), key("copies"), prepare);
  EXPECT_EQ(rows(*b.open()), QStringList{QStringLiteral("seed")});
  EXPECT_EQ(rows(*a->open()), (QStringList{QStringLiteral("a"), QStringLiteral("seed")}));
  EXPECT_EQ(prepared, 1);

  // Each copy is a database of the server's list, dropped with its object;
  // an SQLite template is in no data folder.
  QStringList expected = before;
  expected << a->name() << b.name();
  expected.sort();
  if (!isPg())
    EXPECT_EQ(server.databases(), expected);
  EXPECT_TRUE(server.databases().contains(a->name()));
  EXPECT_TRUE(server.databases().contains(b.name()));
  const QString gone = a->name();
  a.reset();
  EXPECT_FALSE(server.exists(gone));
  EXPECT_EQ(rows(*b.open()), QStringList{QStringLiteral("seed")});

  // Another key has a template of its own.
  DbTesting::TestDatabase other(config(), key("other"), [&](DbConnection& c) {
    ++prepared;
    c.execute(QStringLiteral("create table t (v varchar(10) not null)"));
  });
  EXPECT_EQ(prepared, 2);
  EXPECT_TRUE(rows(*other.open()).isEmpty());
}

// A prepare that fails leaves no database of the copy's name and no
// template: the next copy of the key runs it again.
TEST_P(TemplateDatabaseTest, AFailedPrepareLeavesNothing) {
  // This process's databases (PostgreSQL's list has other programs' too).
  DbServer server(config());
  const QString ours = QStringLiteral("_VivUR_T%1_").arg(QCoreApplication::applicationPid());
  const auto mine = [&] { return server.databases().filter(ours); };
  const QStringList before = mine();
  int tries = 0;
  const auto prepare = [&](DbConnection& c) {
    c.execute(QStringLiteral("create table t (v varchar(10) not null)"));
    if (++tries == 1)
      c.execute(QStringLiteral("insert into no_such_table (v) values ('x')"));
  };
  EXPECT_THROW({ DbTesting::TestDatabase failed(config(), key("failing"), prepare); }, EDbError);
  EXPECT_EQ(mine(), before);
  DbTesting::TestDatabase again(config(), key("failing"), prepare);
  EXPECT_EQ(tries, 2);
  EXPECT_TRUE(rows(*again.open()).isEmpty());
}

// The templates of a test run: its programs (here two objects of one run)
// build a key's template once between them, another run builds its own,
// and the run that is still going removes what an ended one left, its
// PostgreSQL template too.
TEST_P(TemplateDatabaseTest, ARunsProgramsShareATemplateAndAnEndedRunsGoes) {
  QTemporaryDir folder;
  const qint64 pid = QCoreApplication::applicationPid();
  const QString live = DbTesting::RunTemplates::processRun(pid);
  ASSERT_FALSE(live.isEmpty());
  // This process's number with another start time: a run that ended.
  const QString ended = QStringLiteral("%1_%2").arg(pid).arg(live.section(QLatin1Char('_'), 1).toLongLong() + 1);
  EXPECT_TRUE(DbTesting::RunTemplates::processRun(pid + 1000000000).isEmpty());
  DbTesting::RunTemplates first(folder.path(), live), second(folder.path(), live), earlier(folder.path(), ended);
  EXPECT_TRUE(first.active());
  EXPECT_FALSE(DbTesting::RunTemplates(QString(), live).active());
  int built = 0;

  if (!isPg()) {
    const auto build = [&] { return QByteArray("image ") + QByteArray::number(++built); };
    EXPECT_EQ(first.sqliteImage(QStringLiteral("k"), build), QByteArray("image 1"));
    EXPECT_EQ(second.sqliteImage(QStringLiteral("k"), build), QByteArray("image 1"));
    EXPECT_EQ(earlier.sqliteImage(QStringLiteral("k"), build), QByteArray("image 2"));
    EXPECT_EQ(second.sqliteImage(QStringLiteral("other"), build), QByteArray("image 3"));
    second.removeFinished(std::nullopt);
    EXPECT_EQ(first.sqliteImage(QStringLiteral("k"), build), QByteArray("image 1"));
    EXPECT_EQ(earlier.sqliteImage(QStringLiteral("k"), build), QByteArray("image 4"));
    return;
  }

  DbServer server(config());
  const auto build = [&](const QString& name) {
    server.createDatabase(name);
    auto c = server.open(name);
    c->execute(QStringLiteral("create table t (v varchar(10) not null)"));
    c->execute(QStringLiteral("insert into t (v) values (?)"), {DbValue(QString::number(++built))});
  };
  const QString a = first.pgTemplate(config(), QStringLiteral("k"), build);
  EXPECT_EQ(second.pgTemplate(config(), QStringLiteral("k"), build), a);
  const QString b = earlier.pgTemplate(config(), QStringLiteral("k"), build);
  EXPECT_NE(b, a);
  EXPECT_EQ(built, 2);
  // Each is whole under its name; the names are the server's to list.
  EXPECT_EQ(rows(*server.open(a)), QStringList{QStringLiteral("1")});
  EXPECT_EQ(rows(*server.open(b)), QStringList{QStringLiteral("2")});
  EXPECT_TRUE(server.databases().contains(a));

  second.removeFinished(config());
  EXPECT_TRUE(server.exists(a));
  EXPECT_FALSE(server.exists(b));
  EXPECT_EQ(second.pgTemplate(config(), QStringLiteral("k"), build), a);
  EXPECT_EQ(built, 2);
  server.dropDatabase(a);
}

VIVUR_DB_BACKENDS(TemplateDatabaseTest);

}  // namespace
