// Cursors read their rows as they are asked for, on both backends: a reader
// that stops holds no more than it read and leaves its transaction as it
// was, another statement may run while a cursor is open, an error among
// the rows comes when the reader reaches it, and a value past the
// connection's limit is refused before it is copied.
#include "platform/db/DbError.h"
#include "platform/testkit/DbFixture.h"

class DbCursorStream : public DbBackendTest {
 protected:
  // The numbers 1..n, one a row as it is made, in column i.
  QString numbers(int n) const {
    return isPg() ? QStringLiteral("select generate_series(1, %1) as i").arg(n)
                  : QStringLiteral("with recursive s(i) as (select 1 union all select i + 1 from s where i < %1) "
                                   "select i from s")
                        .arg(n);
  }
};

TEST_P(DbCursorStream, AReaderThatStopsLeavesItsTransactionAsItWas) {
  conn->executeBatch(QStringLiteral("create table _Kept (k_Num integer)"));
  conn->beginTransaction();
  conn->execute(QStringLiteral("insert into _Kept values (1)"));
  {
    auto cur = conn->query(numbers(200000));
    for (int i = 1; i <= 3; ++i) {
      ASSERT_TRUE(cur->next());
      EXPECT_EQ(cur->value(0).toInt(), i);
    }
  }
  EXPECT_EQ(conn->scalar(numbers(5) + QStringLiteral(" order by i desc")).toInt(), 5);
  conn->execute(QStringLiteral("insert into _Kept values (2)"));
  conn->commit();
  EXPECT_EQ(conn->scalar(QStringLiteral("select sum(k_Num) from _Kept")).toInt(), 3);
}

TEST_P(DbCursorStream, AnotherStatementMayRunWhileACursorIsOpen) {
  conn->beginTransaction(DbTransactionMode::ReadOnly);
  auto outer = conn->query(numbers(3000));
  int seen = 0;
  long long sum = 0;
  while (outer->next()) {
    ++seen;
    sum += outer->value(0).toInt();
    if (seen == 10) {
      EXPECT_EQ(conn->scalar(QStringLiteral("select 40 + 2")).toInt(), 42);
    }
  }
  EXPECT_EQ(seen, 3000);
  EXPECT_EQ(sum, 3000LL * 3001 / 2);
  EXPECT_EQ(outer->fieldName(0), QStringLiteral("i"));
  conn->commit();
}

TEST_P(DbCursorStream, AnErrorAmongTheRowsComesWhenTheReaderReachesIt) {
  // Row 1000 overflows a 64-bit integer on both backends.
  const QString sql = QStringLiteral("select abs(-9223372036854775807 - (i / 1000)) as v from (%1) q").arg(numbers(2000));
  conn->beginTransaction(DbTransactionMode::ReadOnly);
  auto cur = conn->query(sql);
  int rows = 0;
  try {
    while (cur->next())
      ++rows;
    ADD_FAILURE() << "no error";
  } catch (const EDbError&) {
  }
  EXPECT_EQ(rows, 999);
  EXPECT_TRUE(conn->transactionAborted());
  cur.reset();
  conn->rollback();
  EXPECT_EQ(conn->scalar(QStringLiteral("select 1")).toInt(), 1);
}

TEST_P(DbCursorStream, AValuePastTheLimitIsRefusedAndTheConnectionGoesOn) {
  const int64_t previous = conn->setMaxValueBytes(1000);
  // A text of n times "ab".
  auto text = [&](int n) {
    return isPg() ? QStringLiteral("repeat('ab', %1)").arg(n)
                  : QStringLiteral("replace(printf('%.*c', %1, 'x'), 'x', 'ab')").arg(n);
  };
  struct Case {
    QString sql;
    bool refused;
  } cases[] = {
      {QStringLiteral("select %1 as v").arg(text(500)), false},
      {QStringLiteral("select %1 as v").arg(text(501)), true},
      // Each value within the limit, the row beyond it (PostgreSQL holds a
      // row whole).
      {QStringLiteral("select %1 as a, %2 as b").arg(text(300), text(300)), isPg()},
  };
  for (const Case& c : cases) {
    try {
      auto cur = conn->query(c.sql);
      ASSERT_TRUE(cur->next());
      EXPECT_FALSE(c.refused) << c.sql.toStdString();
    } catch (const EDbError& e) {
      EXPECT_TRUE(c.refused) << c.sql.toStdString();
      EXPECT_EQ(e.Kind, DbErrorKind::TooBig) << c.sql.toStdString();
    }
  }
  conn->setMaxValueBytes(previous);
  EXPECT_EQ(conn->scalar(QStringLiteral("select 1")).toInt(), 1);
}

// A reader that fails (the call's budget ran out) while only reading stops
// the statement on the server rather than read the rest; in a transaction
// that writes, the statement's end is the transaction's, and it is read.
TEST_P(DbCursorStream, AReaderThatFailsWhileOnlyReadingStopsTheStatement) {
  if (!isPg())
    GTEST_SKIP() << "SQLite makes each row as it is read";
  struct Case {
    DbTransactionMode mode;
    bool stopped;
  } cases[] = {{DbTransactionMode::ReadOnly, true}, {DbTransactionMode::ReadWrite, false}};
  for (const Case& c : cases) {
    conn->beginTransaction(c.mode);
    try {
      auto cur = conn->query(numbers(3000000));
      for (int i = 0; i < 5; ++i)
        cur->next();
      throw std::runtime_error("the reader's own failure");
    } catch (const std::runtime_error&) {
    }
    // Stopped on the server: the transaction knows the statement failed.
    EXPECT_EQ(conn->transactionAborted(), c.stopped) << int(c.mode);
    conn->rollback();
    EXPECT_EQ(conn->scalar(QStringLiteral("select 1")).toInt(), 1);
  }
}

VIVUR_DB_BACKENDS(DbCursorStream);
