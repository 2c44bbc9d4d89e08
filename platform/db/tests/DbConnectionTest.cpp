// Connections, commands, cursors, transactions and time-outs on both backends.
#include "platform/db/DbBeginReading.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/db/DbReadFirstRows.h"
#include "platform/db/DbSchema.h"
#include "platform/db/DbStatementWatch.h"
#include "platform/testkit/DbFixture.h"

#include "platform/rtl/AnsiString.h"

#include <QElapsedTimer>
#include <QSet>
#include <atomic>
#include <functional>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

class DbConn : public DbBackendTest {
 protected:
  void createValues() {
    DbSchemaRunner(*conn).runScript(QStringLiteral(
        "CREATE TABLE _Vals (v_Key {IDENTITY}, v_Int INTEGER, v_Big BIGINT, v_Money {MONEY}, "
        "v_Float {FLOAT}, v_Date {DATETIME}, v_Text VARCHAR(200), v_Memo {TEXT}, v_Blob {BLOB}, "
        "v_Bool {BOOL})"));
  }
};

TEST_P(DbConn, ValuesRoundTripExactly) {
  createValues();
  struct Row {
    DbValue i, big, money, fl, date, text, blob;
  };
  const QString persian = QStringLiteral("سند حسابداري «آزمايشي» ۱۲۳ — كاف و ي عربي، ‌نيم‌فاصله");
  const Row rows[] = {
      {DbValue(0), DbValue(0LL), DbValue(Currency()), DbValue(0.0), DbValue::fromDateTime(EncodeDate(1899, 12, 30)),
       DbValue(QString()), DbValue::fromBlob(QByteArray())},
      {DbValue(INT32_MAX), DbValue(static_cast<long long>(INT64_MAX)), DbValue(Currency::max()), DbValue(1e308),
       DbValue::fromDateTime(EncodeDateTime(9999, 12, 31, 23, 59, 59, 999)), DbValue(persian),
       DbValue::fromBlob(QByteArray("\0\1\2\xff\\x00'", 8))},
      {DbValue(INT32_MIN), DbValue(static_cast<long long>(INT64_MIN)), DbValue(Currency::min()), DbValue(-0.1),
       DbValue::fromDateTime(EncodeDateTime(1, 1, 1, 0, 0, 0, 1)), DbValue(QStringLiteral("a'b\"c\\d%_?:x")),
       DbValue::fromBlob(QByteArray(3000, 'z'))},
      {DbValue(7), DbValue(-1LL), DbValue(Currency::fromRaw(-1)), DbValue(3.141592653589793),
       DbValue::fromDateTime(EncodeDateTime(2024, 3, 20, 13, 45, 7, 10)), DbValue(QStringLiteral(" trailing ")),
       DbValue()},
  };
  DbCommand ins(*conn,
                "INSERT INTO _Vals (v_Int, v_Big, v_Money, v_Float, v_Date, v_Text, v_Memo, v_Blob) "
                "VALUES (?, ?, :money, ?, ?, :text, :text, ?) RETURNING v_Key");
  QVector<int64_t> keys;
  for (const Row& r : rows) {
    ins.bind(0, r.i);
    ins.bind(1, r.big);
    ins.bind("money", r.money);
    ins.bind(3, r.fl);
    ins.bind(4, r.date);
    ins.bind(":text", r.text);
    ins.bind(6, r.blob);
    keys.append(ins.executeReturningKey());
  }
  DbCommand sel(*conn, "SELECT v_Int, v_Big, v_Money, v_Float, v_Date, v_Text, v_Memo, v_Blob FROM _Vals WHERE v_Key = ?");
  for (int n = 0; n < keys.size(); ++n) {
    const Row& r = rows[n];
    sel.bind(0, DbValue(static_cast<long long>(keys[n])));
    auto c = sel.open();
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toInt(), r.i.toInt());
    EXPECT_EQ(c->value(1).toInt64(), r.big.toInt64());
    EXPECT_EQ(c->value(2).toCurrency(), r.money.toCurrency());
    EXPECT_EQ(c->value(3).toDouble(), r.fl.toDouble());
    EXPECT_EQ(c->value(4).toDateTime(), r.date.toDateTime()) << DateTimeToISO(r.date.toDateTime()).toStdString();
    EXPECT_EQ(c->value(4).type(), DbType::DateTime);
    EXPECT_EQ(c->value(5).toString(), r.text.toString());
    EXPECT_EQ(c->value(6).toString(), r.text.toString());
    EXPECT_EQ(c->value(7).isNull(), r.blob.isNull());
    EXPECT_EQ(c->value(7).toBytes(), r.blob.toBytes());
    EXPECT_FALSE(c->next());
  }
  // 8-bit text in the program's code page goes in and comes back as it was.
  QByteArray ansi = UnicodeToAnsi(QStringLiteral("حساب"));
  DbCommand a(*conn, "INSERT INTO _Vals (v_Text) VALUES (?) RETURNING v_Key");
  a.bind(0, DbValue::fromAnsi(ansi));
  int64_t k = a.executeReturningKey();
  DbValue back = conn->scalar("SELECT v_Text FROM _Vals WHERE v_Key = ?", {DbValue(static_cast<long long>(k))});
  EXPECT_EQ(back.toString(), QStringLiteral("حساب"));
  EXPECT_EQ(back.toAnsi(), ansi);
}

// What PostgreSQL writes for its numbers and dates reads as the value it
// stands for; what the program cannot hold as a number or a date (beyond
// 64 bits, before year 1 or after 9999, the infinities) reads as its text.
// A row read as it arrives and a row taken into memory while another
// statement ran read alike.
TEST_P(DbConn, ServerTextsReadAsTheirValues) {
  if (!isPg())
    GTEST_SKIP() << "the texts of PostgreSQL's types";
  struct Case {
    const char* expr;
    DbValue want;
  };
  const Case cases[] = {
      {"CAST(-2147483648 AS INTEGER)", DbValue(INT32_MIN)},
      {"CAST(-32768 AS SMALLINT)", DbValue(-32768)},
      {"CAST(-9223372036854775808 AS BIGINT)", DbValue(static_cast<long long>(INT64_MIN))},
      {"CAST(9223372036854775807 AS BIGINT)", DbValue(static_cast<long long>(INT64_MAX))},
      {"CAST(999999999999999999 AS BIGINT)", DbValue(999999999999999999LL)},
      {"CAST(0 AS INTEGER)", DbValue(0)},
      {"CAST(-9223372036854775808 AS NUMERIC)", DbValue(static_cast<long long>(INT64_MIN))},
      {"CAST(9223372036854775808 AS NUMERIC)", DbValue(QStringLiteral("9223372036854775808"))},
      {"CAST(-12.5 AS NUMERIC(20, 4))", DbValue(-12.5)},
      {"CAST(0.0001 AS NUMERIC)", DbValue(0.0001)},
      {"CAST(123456789012345678901234.5 AS NUMERIC)", DbValue(123456789012345678901234.5)},
      {"CAST('-Infinity' AS NUMERIC)", DbValue(QStringLiteral("-Infinity"))},
      {"CAST('NaN' AS NUMERIC)", DbValue(std::numeric_limits<double>::quiet_NaN())},
      {"CAST('NaN' AS DOUBLE PRECISION)", DbValue(std::numeric_limits<double>::quiet_NaN())},
      {"CAST('2024-02-29' AS DATE)", DbValue::fromDateTime(EncodeDate(2024, 2, 29))},
      {"CAST('1899-12-29 06:00:00' AS TIMESTAMP(3))", DbValue::fromDateTime(-1.25)},
      {"CAST('0001-01-01 00:00:00.001' AS TIMESTAMP(3))", DbValue::fromDateTime(EncodeDateTime(1, 1, 1, 0, 0, 0, 1))},
      {"CAST('2024-03-05 14:07:09.5' AS TIMESTAMP(3))",
       DbValue::fromDateTime(EncodeDateTime(2024, 3, 5, 14, 7, 9, 500))},
      {"CAST('2024-03-05 14:07:09.04567' AS TIMESTAMP)",
       DbValue::fromDateTime(EncodeDateTime(2024, 3, 5, 14, 7, 9, 45))},
      {"CAST('9999-12-31 23:59:59.999999' AS TIMESTAMP)",
       DbValue::fromDateTime(EncodeDateTime(9999, 12, 31, 23, 59, 59, 999))},
      {"CAST('9999-12-31 23:59:59.9999' AS TIMESTAMP(3))", DbValue(QStringLiteral("10000-01-01 00:00:00"))},
      {"CAST('0001-01-01' AS DATE) - 1", DbValue(QStringLiteral("0001-12-31 BC"))},
      {"CAST('infinity' AS TIMESTAMP)", DbValue(QStringLiteral("infinity"))},
      {"CAST('-infinity' AS DATE)", DbValue(QStringLiteral("-infinity"))},
  };
  QStringList exprs;
  for (const Case& c : cases)
    exprs << QString::fromLatin1(c.expr);
  auto cur = conn->query(QStringLiteral("SELECT ") + exprs.join(QStringLiteral(", ")) +
                         QStringLiteral(" FROM (VALUES (1), (2)) AS t(n)"));
  for (const char* road : {"as it arrived", "taken into memory"}) {
    SCOPED_TRACE(road);
    ASSERT_TRUE(cur->next());
    for (int i = 0; i < int(std::size(cases)); ++i) {
      SCOPED_TRACE(cases[i].expr);
      const DbValue got = cur->value(i), &want = cases[i].want;
      ASSERT_EQ(DbTypeName(got.type()), DbTypeName(want.type()));
      if (want.type() == DbType::Float && std::isnan(want.toDouble()))
        EXPECT_TRUE(std::isnan(got.toDouble())) << got.toDouble();
      else if (want.type() == DbType::Float || want.type() == DbType::DateTime)
        EXPECT_EQ(got.toDouble(), want.toDouble());
      else
        EXPECT_EQ(got.toString(), want.toString());
      // A whole number reads without its value as the value gives it; any
      // other value is left to value().
      int64_t whole = 0;
      bool isNull = true;
      const bool isWhole = want.type() == DbType::Integer || want.type() == DbType::LargeInt;
      ASSERT_EQ(cur->wholeValue(i, whole, isNull), isWhole);
      if (isWhole) {
        EXPECT_FALSE(isNull);
        EXPECT_EQ(whole, want.toInt64());
      }
    }
    // The rest of the rows come into memory before this one runs.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT 42")).toInt(), 42);
  }
  EXPECT_FALSE(cur->next());
}

// Whole numbers, and the nulls of any column, read without building a value
// on both backends; other values, and a cursor off its rows, are left to
// value().
TEST_P(DbConn, WholeNumbersReadWithoutTheirValue) {
  createValues();
  conn->execute(QStringLiteral("INSERT INTO _Vals (v_Int, v_Big, v_Money, v_Float, v_Text) VALUES (?, ?, ?, ?, ?)"),
                {DbValue(-7), DbValue(static_cast<long long>(INT64_MIN)), DbValue(Currency::fromRaw(123456)),
                 DbValue(2.5), DbValue(QStringLiteral("12"))});
  conn->execute(QStringLiteral("INSERT INTO _Vals (v_Int) VALUES (NULL)"));
  auto cur = conn->query(QStringLiteral("SELECT v_Int, v_Big, v_Money, v_Float, v_Text FROM _Vals ORDER BY v_Key"));
  int64_t v = 0;
  bool isNull = false;
  EXPECT_FALSE(cur->wholeValue(0, v, isNull));
  ASSERT_TRUE(cur->next());
  const int64_t wholes[] = {-7, INT64_MIN, 123456};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(cur->wholeValue(i, v, isNull));
    EXPECT_FALSE(isNull);
    EXPECT_EQ(v, wholes[i]);
    EXPECT_EQ(v, cur->value(i).toInt64());
  }
  EXPECT_FALSE(cur->wholeValue(3, v, isNull));
  EXPECT_FALSE(cur->wholeValue(4, v, isNull));
  EXPECT_FALSE(cur->wholeValue(5, v, isNull));
  ASSERT_TRUE(cur->next());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    isNull = false;
    ASSERT_TRUE(cur->wholeValue(i, v, isNull));
    EXPECT_TRUE(isNull);
  }
  EXPECT_FALSE(cur->next());
  EXPECT_FALSE(cur->wholeValue(0, v, isNull));
}

// SQLite keeps a date as the text it was given: the texts the system
// writes are read in place, the other forms of a date through the longer
// road, and what is no date stays text.
TEST_P(DbConn, StoredDateTextsReadAsDates) {
  if (isPg())
    GTEST_SKIP() << "PostgreSQL stores dates, not texts";
  createValues();
  struct Case {
    const char* text;
    DbValue want;
  };
  const Case cases[] = {
      {"2024-02-29", DbValue::fromDateTime(EncodeDate(2024, 2, 29))},
      {"1899-12-29 06:00:00", DbValue::fromDateTime(-1.25)},
      {"2024-03-05 14:07:09.5", DbValue::fromDateTime(EncodeDateTime(2024, 3, 5, 14, 7, 9, 500))},
      {"2024-03-05 14:07:09.045678", DbValue::fromDateTime(EncodeDateTime(2024, 3, 5, 14, 7, 9, 45))},
      {"9999-12-31 23:59:59.999", DbValue::fromDateTime(EncodeDateTime(9999, 12, 31, 23, 59, 59, 999))},
      {"2024-03-05T14:07", DbValue::fromDateTime(EncodeDateTime(2024, 3, 5, 14, 7, 0, 0))},
      {" 2024-03-05 14:07:09 ", DbValue::fromDateTime(EncodeDateTime(2024, 3, 5, 14, 7, 9, 0))},
      {"2024-03-05 14:07:09.", DbValue::fromDateTime(EncodeDateTime(2024, 3, 5, 14, 7, 9, 0))},
      {"2024-02-30", DbValue(QStringLiteral("2024-02-30"))},
      {"2024-03-05 25:00:00", DbValue(QStringLiteral("2024-03-05 25:00:00"))},
      {"+024-03-05", DbValue::fromDateTime(EncodeDate(24, 3, 5))},
      {"not a date", DbValue(QStringLiteral("not a date"))},
  };
  for (const Case& c : cases)
    conn->execute(QStringLiteral("INSERT INTO _Vals (v_Date) VALUES (?)"), {DbValue(QString::fromLatin1(c.text))});
  auto cur = conn->query(QStringLiteral("SELECT v_Date FROM _Vals ORDER BY v_Key"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(cur->next());
    const DbValue got = cur->value(0);
    ASSERT_EQ(DbTypeName(got.type()), DbTypeName(c.want.type()));
    if (c.want.type() == DbType::DateTime)
      EXPECT_EQ(got.toDouble(), c.want.toDouble());
    else
      EXPECT_EQ(got.toString(), c.want.toString());
  }
}

TEST_P(DbConn, CursorNamesTypesAndSums) {
  createValues();
  conn->execute("INSERT INTO _Vals (v_Int, v_Money, v_Date, v_Text) VALUES (1, ?, ?, 'x')",
                {DbValue(Currency::fromRaw(9000000000000000000LL)), DbValue::fromDateTime(EncodeDate(2020, 1, 2))});
  conn->execute("INSERT INTO _Vals (v_Int, v_Money, v_Text) VALUES (1, ?, 'y')", {DbValue(Currency::fromRaw(5))});
  auto c = conn->query("SELECT v_Int, v_Money, v_Date, v_Text, v_Blob FROM _Vals ORDER BY v_Key");
  ASSERT_EQ(c->fieldCount(), 5);
  EXPECT_EQ(c->fieldName(1), QStringLiteral("v_Money"));  // case kept on PostgreSQL too
  EXPECT_EQ(c->fieldIndex(QStringLiteral("V_TEXT")), 3);
  EXPECT_EQ(c->fieldType(0), DbType::Integer);
  EXPECT_EQ(c->fieldType(1), DbType::LargeInt);
  EXPECT_EQ(c->fieldType(2), DbType::DateTime);
  EXPECT_EQ(c->fieldType(3), DbType::Text);
  EXPECT_EQ(c->fieldType(4), DbType::Blob);
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->value(QStringLiteral("v_money")).toCurrency(), Currency::fromRaw(9000000000000000000LL));
  ASSERT_TRUE(c->next());
  EXPECT_TRUE(c->isNull(2));
  EXPECT_FALSE(c->next());
  EXPECT_FALSE(c->next());
  EXPECT_THROW(c->value(0), EDbError);

  // A cursor whose command runs again is closed, never reading another result.
  DbCommand again(*conn, "SELECT v_Int FROM _Vals");
  auto first = again.open();
  auto second = again.open();
  EXPECT_TRUE(second->next());
  if (!isPg()) {
    EXPECT_THROW(first->next(), EDbError);
  }

  auto s = conn->query("SELECT v_Int, sum(v_Money) AS Total FROM _Vals GROUP BY v_Int");
  ASSERT_TRUE(s->next());
  EXPECT_EQ(s->fieldName(1), QStringLiteral("Total"));
  EXPECT_EQ(s->value(1).toCurrency(), Currency::fromRaw(9000000000000000005LL));
  // A money sum beyond 64 bits is an error, never a wrapped amount.
  conn->execute("INSERT INTO _Vals (v_Int, v_Money) VALUES (1, ?)", {DbValue(Currency::max())});
  try {
    auto o = conn->query("SELECT sum(v_Money) FROM _Vals");
    ASSERT_TRUE(o->next());
    (void)o->value(0).toCurrency();
    ADD_FAILURE() << "no overflow raised";
  } catch (const EOverflow&) {
  } catch (const EDbError&) {
  }
}

TEST_P(DbConn, RowsAffectedAndOneStatementPerCommand) {
  createValues();
  for (int i = 0; i < 5; ++i)
    conn->execute("INSERT INTO _Vals (v_Int) VALUES (?)", {DbValue(i)});
  EXPECT_EQ(conn->execute("UPDATE _Vals SET v_Text = 'u' WHERE v_Int >= ?", {DbValue(2)}), 3);
  EXPECT_EQ(conn->execute("DELETE FROM _Vals WHERE v_Int = 99"), 0);
  EXPECT_EQ(conn->execute("SELECT * FROM _Vals"), 0);
  EXPECT_THROW(conn->execute("DELETE FROM _Vals; DELETE FROM _Vals"), EDbError);
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Vals").toInt(), 5);
  DbCommand c(*conn, "SELECT ? + :a");
  EXPECT_THROW(c.bind(QStringLiteral("b"), DbValue(1)), EDbError);
  EXPECT_THROW(c.bind(2, DbValue(1)), EDbError);
}

TEST_P(DbConn, IdentityIsTheInsertedRowsEvenWhenATriggerInserts) {
  DbSchemaRunner(*conn).runScript(QStringLiteral(
      "CREATE TABLE _Log (l_Key {IDENTITY}, l_Text VARCHAR(20))\nGO\n"
      "CREATE TABLE _Docs (d_Key {IDENTITY}, d_Name VARCHAR(20))\nGO\n"
      "INSERT INTO _Log (l_Text) VALUES ('a')\nGO\nINSERT INTO _Log (l_Text) VALUES ('b')\nGO\n"
      "--#if sqlite\n"
      "CREATE TRIGGER ins_Docs AFTER INSERT ON _Docs BEGIN INSERT INTO _Log (l_Text) VALUES ('doc'); END\n"
      "--#else\n"
      "CREATE FUNCTION ins_docs_fn() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
      "INSERT INTO _Log (l_Text) VALUES ('doc'); RETURN NEW; END $$\nGO\n"
      "CREATE TRIGGER ins_Docs AFTER INSERT ON _Docs FOR EACH ROW EXECUTE FUNCTION ins_docs_fn()\n"
      "--#endif\n"));
  DbCommand ins(*conn, "INSERT INTO _Docs (d_Name) VALUES (?) RETURNING d_Key");
  ins.bind(0, DbValue("first"));
  EXPECT_EQ(ins.executeReturningKey(), 1);
  ins.bind(0, DbValue("second"));
  EXPECT_EQ(ins.executeReturningKey(), 2);
  EXPECT_EQ(conn->scalar("SELECT max(l_Key) FROM _Log").toInt(), 4);
  // Keys are never reused after a delete.
  conn->execute("DELETE FROM _Docs WHERE d_Key = 2");
  ins.bind(0, DbValue("third"));
  EXPECT_EQ(ins.executeReturningKey(), 3);
}

TEST_P(DbConn, FailedStatementAbortsTheTransactionUntilRollback) {
  createValues();
  conn->execute("INSERT INTO _Vals (v_Int) VALUES (1)");
  conn->beginTransaction();
  conn->execute("INSERT INTO _Vals (v_Int) VALUES (2)");
  EXPECT_THROW(conn->execute("INSERT INTO _NoSuchTable VALUES (1)"), EDbError);
  EXPECT_TRUE(conn->transactionAborted());
  try {
    conn->execute("INSERT INTO _Vals (v_Int) VALUES (3)");
    ADD_FAILURE() << "statement ran in an aborted transaction";
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Kind, DbErrorKind::TransactionAborted);
  }
  EXPECT_THROW(conn->commit(), EDbError);  // rolled back, not committed
  EXPECT_FALSE(conn->inTransaction());
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Vals").toInt(), 1);

  // A savepoint taken before the statement keeps the rest of the work.
  {
    DbTransaction t(*conn);
    conn->execute("INSERT INTO _Vals (v_Int) VALUES (4)");
    {
      DbSavepoint sp(*conn);
      conn->execute("INSERT INTO _Vals (v_Int) VALUES (5)");
      EXPECT_THROW(conn->execute("INSERT INTO _NoSuchTable VALUES (1)"), EDbError);
    }
    EXPECT_FALSE(conn->transactionAborted());
    conn->execute("INSERT INTO _Vals (v_Int) VALUES (6)");
    t.commit();
  }
  auto c = conn->query("SELECT v_Int FROM _Vals ORDER BY v_Int");
  QList<int> got;
  while (c->next())
    got.append(c->value(0).toInt());
  EXPECT_EQ(got, (QList<int>{1, 4, 6}));

  // A scope left by an exception rolls back.
  try {
    DbTransaction t(*conn);
    conn->execute("INSERT INTO _Vals (v_Int) VALUES (7)");
    throw Exception(QStringLiteral("stop"));
  } catch (const Exception&) {
  }
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Vals WHERE v_Int = 7").toInt(), 0);
}

// A transaction that ended or failed on the server while no statement of
// the layer failed is not reported saved: commit raises and nothing of it
// stays, and the connection goes on.
TEST_P(DbConn, ACommitRaisesWhenTheServerDidNotSave) {
  createValues();
  conn->beginTransaction();
  conn->execute("INSERT INTO _Vals (v_Int) VALUES (1)");
  conn->executeBatch(QStringLiteral("ROLLBACK"));
  EXPECT_FALSE(conn->transactionAborted());  // the layer saw no failure
  try {
    conn->commit();
    ADD_FAILURE() << "reported saved";
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Kind, DbErrorKind::TransactionAborted) << e.message().toStdString();
  }
  EXPECT_FALSE(conn->inTransaction());
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Vals WHERE v_Int = 1").toInt(), 0);
  DbTransaction t(*conn);
  conn->execute("INSERT INTO _Vals (v_Int) VALUES (101)");
  t.commit();
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Vals WHERE v_Int = 101").toInt(), 1);
}

// A commit the database itself refuses (a reference checked at the end of
// the transaction) saves nothing and tells why; the connection begins and
// ends its next transactions as before, after a second refusal too.
TEST_P(DbConn, ACommitTheDatabaseRefusesSavesNothingAndTheConnectionGoesOn) {
  conn->executeBatch(
      "CREATE TABLE _Par (p_K INTEGER PRIMARY KEY);\n"
      "CREATE TABLE _Chi (c_K INTEGER PRIMARY KEY, c_P INTEGER, CONSTRAINT FK__Chi__Par FOREIGN KEY (c_P) "
      "REFERENCES _Par (p_K) DEFERRABLE INITIALLY DEFERRED)");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    conn->beginTransaction();
    conn->execute(QStringLiteral("INSERT INTO _Chi VALUES (%1, 99)").arg(round));  // no row 99 at the commit
    try {
      conn->commit();
      ADD_FAILURE() << "reported saved";
    } catch (const EDbError& e) {
      EXPECT_EQ(e.Kind, DbErrorKind::ForeignKey) << e.message().toStdString();
    }
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Chi").toInt(), round);
    conn->beginTransaction();
    conn->execute(QStringLiteral("INSERT INTO _Par VALUES (%1)").arg(100 + round));
    conn->execute(QStringLiteral("INSERT INTO _Chi VALUES (%1, %2)").arg(round).arg(100 + round));
    conn->commit();
    conn->beginTransaction(DbTransactionMode::ReadOnly);
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Chi").toInt(), round + 1);
    conn->commit();
  }
}

// A transaction begun with a read of the server's own: the read sees what
// another connection committed before it, runs after the connection's
// settings and inside the transaction (a read-only one keeps the read's
// snapshot while another connection writes). A read that fails leaves neither the transaction nor the
// settings sent with it; the next statement has them again.
TEST_P(DbConn, ATransactionBegunWithAReadSeesWhatWasCommittedBeforeIt) {
  conn->executeBatch("CREATE TABLE _Ver (v_Value INTEGER)");
  conn->execute("INSERT INTO _Ver VALUES (1)");
  auto other = db->open();
  const QString read = QStringLiteral("select v_Value from _Ver");
  for (DbTransactionMode mode : {DbTransactionMode::ReadWrite, DbTransactionMode::ReadOnly}) {
    const bool readOnly = mode == DbTransactionMode::ReadOnly;
    SCOPED_TRACE(readOnly ? "read-only" : "read-write");
    other->execute("UPDATE _Ver SET v_Value = v_Value + 1");
    const int committed = other->scalar(read).toInt();
    EXPECT_EQ(DbBeginTransactionReading(*conn, read, mode).toInt(), committed);
    ASSERT_TRUE(conn->inTransaction());
    EXPECT_EQ(conn->isReadOnlyTransaction(), readOnly);
    if (readOnly) {
      other->execute("UPDATE _Ver SET v_Value = v_Value + 1");
      EXPECT_EQ(conn->scalar(read).toInt(), committed);
    }
    conn->commit();
  }
  conn->execute("DELETE FROM _Ver");
  EXPECT_TRUE(DbBeginTransactionReading(*conn, read).isNull());
  conn->rollback();

  conn->setContextInfo(26);
  EXPECT_EQ(DbBeginTransactionReading(*conn, QStringLiteral("SELECT context_info()")).toInt(), 26);
  conn->rollback();
  // Refused as it is prepared, and as it runs (SQLite divides by zero
  // into a null).
  int ctx = 27;
  for (const char* failing : {"select v_Value from _NoSuchTable", "select 1 / (v_Value - v_Value) from _Ver"}) {
    SCOPED_TRACE(failing);
    if (!isPg() && ctx > 27)
      break;
    conn->execute("INSERT INTO _Ver VALUES (1)");
    conn->setContextInfo(++ctx);
    EXPECT_THROW(DbBeginTransactionReading(*conn, QString::fromUtf8(failing)), EDbError);
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(conn->scalar("SELECT context_info()").toInt(), ctx);
    conn->execute("DELETE FROM _Ver");
  }
  conn->beginTransaction();
  conn->execute("INSERT INTO _Ver VALUES (5)");
  conn->commit();
  EXPECT_EQ(other->scalar(read).toInt(), 5);
}

// What is not one statement of the server's own without parameters, on a
// server connection outside a transaction, is refused and runs nothing.
TEST_P(DbConn, ATransactionBegunWithAReadRefusesAnyOtherText) {
  conn->executeBatch("CREATE TABLE _Ver (v_Value INTEGER)");
  conn->execute("INSERT INTO _Ver VALUES (1)");
  auto client = db->server().open(db->name(), DbAccess::Client);
  struct Case {
    const char* what;
    DbConnection* on;
    const char* sql;
  };
  const Case cases[] = {
      {"a second statement", conn.get(), "update _Ver set v_Value = 9; select v_Value from _Ver"},
      {"a closing semicolon", conn.get(), "update _Ver set v_Value = 9;"},
      {"a parameter", conn.get(), "update _Ver set v_Value = ? returning v_Value"},
      {"a named parameter", conn.get(), "update _Ver set v_Value = :v returning v_Value"},
      {"a line comment", conn.get(), "update _Ver set v_Value = 9 returning v_Value -- x"},
      {"a client connection", client.get(), "select v_Value from _Ver"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(DbBeginTransactionReading(*c.on, QString::fromUtf8(c.sql)), EDbError);
    EXPECT_FALSE(c.on->inTransaction());
  }
  conn->beginTransaction();
  EXPECT_THROW(DbBeginTransactionReading(*conn, QStringLiteral("select v_Value from _Ver")), EDbError);
  EXPECT_TRUE(conn->inTransaction());
  EXPECT_FALSE(conn->transactionAborted());
  conn->rollback();
  EXPECT_EQ(conn->scalar("select v_Value from _Ver").toInt(), 1);
}

// Reads sent together give each its first row, in the order given, inside
// the transaction: what it wrote itself and what another connection
// committed before, no row as not found, a null, a parameter named twice;
// the statement watch sees each read.
TEST_P(DbConn, ReadsSentTogetherGiveEachItsFirstRow) {
  conn->executeBatch("CREATE TABLE _Ver (v_Key INTEGER, v_Value INTEGER, v_Text VARCHAR(20))");
  conn->execute("INSERT INTO _Ver VALUES (1, 10, 'a')");
  auto other = db->open();
  other->execute("INSERT INTO _Ver VALUES (3, 30, 'c')");
  conn->beginTransaction();
  conn->execute("INSERT INTO _Ver VALUES (2, 20, NULL)");
  const QVector<DbRead> reads{
      {QStringLiteral("select v_Value, v_Text from _Ver where v_Key = ?"), {DbValue(2)}},
      {QStringLiteral("select v_Text from _Ver where v_Key = ?"), {DbValue(9)}},
      {QStringLiteral("select v_Text, v_Value from _Ver where v_Key = :k and v_Value = :k * 10"), {DbValue(3)}},
      {QStringLiteral("SELECT count(*) from _Ver"), {}},
  };
  QStringList watched;
  SetDbStatementWatch([&](const QString& sql, const QVector<DbValue>&) { watched << sql; });
  const QVector<DbFirstRow> rows = DbReadFirstRows(*conn, reads);
  SetDbStatementWatch({});
  ASSERT_EQ(rows.size(), 4);
  EXPECT_TRUE(rows[0].Found);
  ASSERT_EQ(rows[0].Values.size(), 2);
  EXPECT_EQ(rows[0].Values[0].toInt(), 20);
  EXPECT_TRUE(rows[0].Values[1].isNull());
  EXPECT_FALSE(rows[1].Found);
  EXPECT_TRUE(rows[1].Values.isEmpty());
  ASSERT_TRUE(rows[2].Found);
  EXPECT_EQ(rows[2].Values[0].toString(), QStringLiteral("c"));
  EXPECT_EQ(rows[2].Values[1].toInt(), 30);
  ASSERT_TRUE(rows[3].Found);
  EXPECT_EQ(rows[3].Values[0].toInt(), 3);
  QStringList texts;
  for (const DbRead& r : reads)
    texts << r.Sql;
  EXPECT_EQ(watched, texts);
  // One read alone, and none.
  const QVector<DbFirstRow> one = DbReadFirstRows(*conn, {reads[2]});
  ASSERT_EQ(one.size(), 1);
  EXPECT_EQ(one[0].Values.value(1).toInt(), 30);
  EXPECT_TRUE(DbReadFirstRows(*conn, {}).isEmpty());
  EXPECT_FALSE(conn->transactionAborted());
  conn->commit();
  EXPECT_EQ(other->scalar("select v_Value from _Ver where v_Key = 2").toInt(), 20);
}

// A read that fails, wherever it stands, fails the call as a failed
// statement does: the transaction aborted, nothing of it saved, and the
// connection's next transaction reads on. A text that is not one select, a
// client connection, no transaction or values that do not fit are refused
// before anything runs.
TEST_P(DbConn, ReadsSentTogetherFailAsAStatementDoes) {
  conn->executeBatch("CREATE TABLE _Ver (v_Key INTEGER, v_Big BIGINT, v_Text VARCHAR(40))");
  conn->execute("INSERT INTO _Ver VALUES (1, ?, 'a text of some thirty letters')",
                {DbValue(int64_t(std::numeric_limits<int64_t>::min()))});
  const DbRead good{QStringLiteral("select v_Key from _Ver where v_Key = ?"), {DbValue(1)}};
  // abs() of the smallest bigint overflows as it runs, on both backends.
  const DbRead overflow{QStringLiteral("select abs(v_Big) from _Ver"), {}};
  const DbRead missing{QStringLiteral("select v_Key from _NoSuchTable"), {}};
  const DbRead text{QStringLiteral("select v_Text from _Ver"), {}};
  const struct {
    const char* what;
    QVector<DbRead> reads;
    int64_t maxValueBytes;
    DbErrorKind kind;
  } failing[] = {
      {"a missing table first", {missing, good, good}, 0, DbErrorKind::Missing},
      {"an overflow between", {good, overflow, good}, 0, DbErrorKind::Other},
      {"an overflow last", {good, good, overflow}, 0, DbErrorKind::Other},
      {"a value past the limit", {good, text}, 10, DbErrorKind::TooBig},
  };
  for (const auto& c : failing) {
    SCOPED_TRACE(c.what);
    conn->beginTransaction();
    conn->execute("INSERT INTO _Ver (v_Key) VALUES (2)");
    const int64_t previous = conn->setMaxValueBytes(c.maxValueBytes);
    try {
      DbReadFirstRows(*conn, c.reads);
      ADD_FAILURE() << "no error";
    } catch (const EDbError& e) {
      if (c.kind != DbErrorKind::Other) {
        EXPECT_EQ(e.Kind, c.kind) << e.message().toStdString();
      }
    }
    conn->setMaxValueBytes(previous);
    EXPECT_TRUE(conn->transactionAborted());
    EXPECT_THROW(conn->commit(), EDbError);
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(conn->scalar("select count(*) from _Ver").toInt(), 1);
    conn->beginTransaction();
    const QVector<DbFirstRow> rows = DbReadFirstRows(*conn, {good, good});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].Values.value(0).toInt(), 1);
    conn->commit();
  }

  auto client = db->server().open(db->name(), DbAccess::Client);
  const struct {
    const char* what;
    DbConnection* on;
    bool inTransaction;
    DbRead read;
  } refused[] = {
      {"an update", conn.get(), true, {QStringLiteral("update _Ver set v_Key = 7 returning v_Key"), {}}},
      {"a common table first",
       conn.get(),
       true,
       {QStringLiteral("with d as (delete from _Ver returning v_Key) select v_Key from d"), {}}},
      {"a second statement", conn.get(), true, {QStringLiteral("select v_Key from _Ver; delete from _Ver"), {}}},
      {"a value too few", conn.get(), true, {good.Sql, {}}},
      {"a value too many", conn.get(), true, {good.Sql, {DbValue(1), DbValue(2)}}},
      {"no transaction", conn.get(), false, good},
      {"a client connection", client.get(), true, good},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    if (c.inTransaction)
      c.on->beginTransaction(c.on == client.get() ? DbTransactionMode::ReadOnly : DbTransactionMode::ReadWrite);
    EXPECT_THROW(DbReadFirstRows(*c.on, {good, c.read}), EDbError);
    EXPECT_FALSE(c.on->transactionAborted());
    if (c.inTransaction)
      c.on->commit();
    EXPECT_EQ(conn->scalar("select count(*) from _Ver where v_Key = 1").toInt(), 1);
  }
}

// A rollback to a savepoint that fails leaves the transaction in a state
// nobody asked for (SQLite would go on with the work since the savepoint,
// PostgreSQL has failed it): the layer knows at once, and neither a later
// statement nor the commit saves any of it.
TEST_P(DbConn, AFailedRollbackToASavepointAbortsTheTransaction) {
  createValues();
  struct Case {
    const char* what;
    std::function<void()> rollBack;
  };
  const Case cases[] = {
      // The inner savepoint's rollback, as it goes out of scope, finds the
      // savepoint released with the outer one; its error goes nowhere.
      {"a savepoint rolled back after its outer one was released",
       [&] {
         DbSavepoint outer(*conn);
         DbSavepoint inner(*conn);
         conn->execute("INSERT INTO _Vals (v_Text) VALUES ('inner')");
         outer.release();
       }},
      {"a savepoint the transaction never had",
       [&] { EXPECT_THROW(conn->rollbackToSavepoint(QStringLiteral("vsp_none")), EDbError); }},
  };
  const auto expectAborted = [](const std::function<void()>& f, const char* what) {
    try {
      f();
      ADD_FAILURE() << what << " went through";
    } catch (const EDbError& e) {
      EXPECT_EQ(e.Kind, DbErrorKind::TransactionAborted) << what << ": " << e.message().toStdString();
    }
  };
  int v = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++v;
    conn->beginTransaction();
    conn->execute("INSERT INTO _Vals (v_Int) VALUES (?)", {DbValue(v)});
    c.rollBack();
    EXPECT_TRUE(conn->transactionAborted());
    expectAborted([&] { conn->execute("INSERT INTO _Vals (v_Int) VALUES (?)", {DbValue(50 + v)}); }, "a statement");
    expectAborted([&] { conn->commit(); }, "the commit");
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Vals").toInt(), 0);
    DbTransaction t(*conn);
    conn->execute("INSERT INTO _Vals (v_Int) VALUES (?)", {DbValue(100 + v)});
    t.commit();
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Vals WHERE v_Int = ?", {DbValue(100 + v)}).toInt(), 1);
    conn->execute("DELETE FROM _Vals");
  }
}

// Work counted per transaction keys on its serial: no two transactions of
// the process share one, on one connection or two.
TEST_P(DbConn, EveryTransactionHasASerialOfItsOwn) {
  auto other = db->open();
  QSet<uint64_t> seen;
  for (int i = 0; i < 3; ++i)
    for (DbConnection* c : {conn.get(), other.get()}) {
      DbTransaction t(*c);
      EXPECT_FALSE(seen.contains(c->transactionSerial()));
      seen.insert(c->transactionSerial());
      if (i == 1)
        t.rollback();
      else
        t.commit();
    }
  EXPECT_EQ(seen.size(), 6);
  EXPECT_FALSE(seen.contains(0));
}

TEST_P(DbConn, ReadOnlyTransactionRefusesWrites) {
  createValues();
  conn->execute("INSERT INTO _Vals (v_Int) VALUES (1)");
  conn->beginTransaction(DbTransactionMode::ReadOnly);
  EXPECT_TRUE(conn->isReadOnlyTransaction());
  EXPECT_EQ(conn->scalar("SELECT count(*) FROM _Vals").toInt(), 1);
  try {
    conn->execute("DELETE FROM _Vals");
    ADD_FAILURE() << "write allowed";
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Kind, DbErrorKind::ReadOnly) << e.Message.toStdString();
  }
  conn->rollback();
  conn->beginTransaction(DbTransactionMode::ReadOnly);
  // Statements of a read-only call may come from a client: they neither
  // reach other files nor change settings, and cannot forge the marker.
  const char* refused[] = {"ATTACH DATABASE ':memory:' AS x", "PRAGMA journal_mode = DELETE",
                           "PRAGMA query_only = 0", "CREATE TEMP TABLE t (x INTEGER)"};
  if (!isPg()) {
    for (const char* sql : refused) {
      try {
        conn->execute(QString::fromUtf8(sql));
        ADD_FAILURE() << "allowed: " << sql;
      } catch (const EDbError& e) {
        EXPECT_EQ(e.Kind, DbErrorKind::ReadOnly) << sql << ": " << e.NativeMessage.toStdString();
      }
      conn->rollback();
      conn->beginTransaction(DbTransactionMode::ReadOnly);
    }
  } else {
    conn->scalar("SELECT set_config('vivur.context_info', '26', false)");
  }
  conn->commit();
  EXPECT_EQ(conn->scalar("SELECT context_info()").toInt(), 0);

  // A write that reaches a read-only transaction by another road is
  // refused as it runs: a command prepared before the transaction (its
  // statement checked for writing then), a batch.
  DbCommand before(*conn, QStringLiteral("UPDATE _Vals SET v_Int = v_Int + 1"));
  before.execute();
  const int value = conn->scalar("SELECT v_Int FROM _Vals").toInt();
  const std::vector<std::pair<const char*, std::function<void()>>> roads = {
      {"a command prepared before", [&] { before.execute(); }},
      {"a batch", [&] { conn->executeBatch(QStringLiteral("UPDATE _Vals SET v_Int = 0")); }},
      {"a statement among reads", [&] { conn->executeBatch(QStringLiteral("SELECT 1; DELETE FROM _Vals; SELECT 2")); }},
  };
  for (const auto& [road, write] : roads) {
    conn->beginTransaction(DbTransactionMode::ReadOnly);
    try {
      write();
      ADD_FAILURE() << "write allowed: " << road;
    } catch (const EDbError& e) {
      EXPECT_EQ(e.Kind, DbErrorKind::ReadOnly) << road << ": " << e.Message.toStdString();
    }
    conn->rollback();
    EXPECT_EQ(conn->scalar("SELECT v_Int FROM _Vals").toInt(), value) << road;
  }
  before.execute();  // the command writes again outside
  EXPECT_EQ(conn->scalar("SELECT v_Int FROM _Vals").toInt(), value + 1);
  EXPECT_EQ(conn->execute("DELETE FROM _Vals"), 1);  // writable again afterwards
}

TEST_P(DbConn, TimeOutStopsASlowQuery) {
  // Work that takes far longer than the time-out on either backend.
  QString slow = isPg()
      ? QStringLiteral("SELECT count(*) FROM generate_series(1, 2000000000)")
      : QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000000000) "
                       "SELECT count(*) FROM n");
  DbCommand cmd(*conn, slow);
  cmd.setTimeoutMs(300);
  QElapsedTimer t;
  t.start();
  try {
    cmd.open();
    ADD_FAILURE() << "the query was not stopped";
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Kind, DbErrorKind::Timeout);
    EXPECT_EQ(e.Message, QStringLiteral("Query timeout expired"));
  }
  EXPECT_LT(t.elapsed(), 10000);
  // The connection goes on working, without the short time-out.
  EXPECT_EQ(conn->scalar("SELECT 1 + 1").toInt(), 2);
  // Percentages of the base time-out, integer arithmetic.
  DbCommand p(*conn, "SELECT 1");
  p.setTimeoutPercent(50);
  EXPECT_EQ(p.timeoutMs(), 15000);
  p.setTimeoutPercent(33);
  EXPECT_EQ(p.timeoutMs(), 9000);
}

TEST_P(DbConn, ContextInfoIsPerConnectionAndSurvivesStatements) {
  EXPECT_EQ(conn->scalar("SELECT context_info()").toInt(), 0);
  conn->setContextInfo(26);
  EXPECT_EQ(conn->scalar("SELECT context_info()").toInt(), 26);
  auto other = db->open();
  EXPECT_EQ(other->scalar("SELECT context_info()").toInt(), 0);
  conn->setContextInfo(-1);
  EXPECT_EQ(conn->scalar("SELECT context_info()").toInt(), -1);
  // A rollback keeps the marker the write path set.
  conn->beginTransaction();
  conn->setContextInfo(300);
  conn->rollback();
  EXPECT_EQ(conn->scalar("SELECT context_info()").toInt(), 300);
}

// A statement that keeps one plan for any values is planned so alone (a
// generic plan, no parallel workers): the statements after it plan as the
// session was opened to (a client's for the values of each run), after a
// rollback as well, which undoes the settings.
TEST_P(DbConn, OnePlanForAnyValuesIsTheStatementsOwn) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's plans";
  const QString mode = QStringLiteral(
      "select current_setting('plan_cache_mode') || '/' || current_setting('max_parallel_workers_per_gather')");
  auto onePlan = [&](DbConnection& c) {
    DbCommand cmd(c, mode);
    cmd.setOnePlanForAnyValues(true);
    auto cur = cmd.open();
    EXPECT_TRUE(cur->next());
    return cur->value(0).toString().toStdString();
  };
  auto plain = [&](DbConnection& c) { return c.scalar(mode).toString().toStdString(); };
  const std::string generic = "force_generic_plan/0";
  auto client = db->server().open(db->name(), DbAccess::Client);
  struct Case {
    const char* who;
    DbConnection* c;
    std::string planning;  // the session's own plan_cache_mode
  };
  for (const Case& k : {Case{"server", conn.get(), "auto"}, Case{"client", client.get(), "force_custom_plan"}}) {
    const std::string own = plain(*k.c);
    EXPECT_EQ(own.substr(0, own.find('/')), k.planning) << k.who;
    EXPECT_NE(own, generic) << k.who;
    EXPECT_EQ(onePlan(*k.c), generic) << k.who;
    EXPECT_EQ(plain(*k.c), own) << k.who << ", after";
    EXPECT_EQ(onePlan(*k.c), generic) << k.who << ", again";
    // Set inside a transaction that rolls back: gone on the server, and
    // the connection knows it.
    k.c->beginTransaction(DbTransactionMode::ReadOnly);
    EXPECT_EQ(onePlan(*k.c), generic) << k.who << ", in a transaction";
    k.c->rollback();
    EXPECT_EQ(onePlan(*k.c), generic) << k.who << ", after a rollback";
    k.c->beginTransaction(DbTransactionMode::ReadOnly);
    EXPECT_EQ(onePlan(*k.c), generic) << k.who;
    k.c->rollback();
    EXPECT_EQ(plain(*k.c), own) << k.who << ", plain after a rollback";
  }
}

TEST_P(DbConn, DialectFormsGiveTheSameAnswers) {
  const DbDialect& d = conn->dialect();
  EXPECT_EQ(conn->scalar("SELECT " + d.concat("'ab'", "'cd'")).toString(), QStringLiteral("abcd"));
  EXPECT_EQ(conn->scalar("SELECT " + d.isNull("NULL", "5")).toInt(), 5);
  EXPECT_NE(conn->scalar("SELECT " + d.bitTest("40", "1099511627776")).toInt64(), 0);
  EXPECT_EQ(conn->scalar("SELECT " + d.bitTest("3", "7")).toInt64(), 0);
  EXPECT_EQ(conn->scalar("SELECT CASE WHEN " + d.equalsNoCase("'AbC'", "'aBc'") + " THEN 1 ELSE 0 END").toInt(), 1);
  EXPECT_EQ(conn->scalar("SELECT CASE WHEN " + d.likeNoCase("'Hello'", "'h%'") + " THEN 1 ELSE 0 END").toInt(), 1);
  EXPECT_EQ(conn->scalar("SELECT CASE WHEN 'Hello' LIKE 'h%' THEN 1 ELSE 0 END").toInt(), 0);
  EXPECT_EQ(conn->scalar("SELECT " + d.dateTimeLiteral(EncodeDateTime(2024, 2, 29, 1, 2, 3, 4))).toDateTime(),
            EncodeDateTime(2024, 2, 29, 1, 2, 3, 4));
  EXPECT_EQ(conn->scalar("SELECT " + d.quote(QStringLiteral("it's \\n"))).toString(), QStringLiteral("it's \\n"));
  TDateTime now = conn->scalar("SELECT " + d.currentDateTime()).toDateTime();
  EXPECT_NEAR(now, Now(), 1.0);
  auto c = conn->query(d.selectTop("SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3", 2));
  int n = 0;
  while (c->next())
    ++n;
  EXPECT_EQ(n, 2);
}

TEST_P(DbConn, InformationalMessagesAreCollected) {
  conn->addInfoMessage(QStringLiteral("from a procedure"));
  if (isPg())
    conn->executeBatch("DO $$ BEGIN RAISE WARNING 'left by the server'; END $$");
  QStringList want{QStringLiteral("from a procedure")};
  if (isPg())
    want.append(QStringLiteral("left by the server"));
  EXPECT_EQ(conn->takeInfoMessages(), want);
  EXPECT_TRUE(conn->takeInfoMessages().isEmpty());
}

TEST_P(DbConn, ScriptsRunBatchByBatch) {
  conn->executeScript(QStringLiteral(
      "CREATE TABLE _S (s_A INTEGER)\nGO\n/*\nINSERT INTO _S VALUES (99)\n*/\n"
      "INSERT INTO _S VALUES (1);\nINSERT INTO _S VALUES (2)\ngo\n\n"));
  EXPECT_EQ(conn->scalar("SELECT sum(s_A) FROM _S").toInt(), 3);
}

// A writer that waits for another's lock until the lock time-out has passed
// reads as a lock time-out, not as a deadlock victim: nobody was chosen, the
// other transaction simply held on longer. SQLite waits its busy time-out,
// PostgreSQL its lock_timeout.
TEST_P(DbConn, WaitingOutALockReadsAsALockTimeOut) {
  conn->executeBatch("CREATE TABLE _L (l_K INTEGER PRIMARY KEY, l_V INTEGER)");
  conn->execute("INSERT INTO _L VALUES (1, 0)");
  DbServerConfig cfg = db->server().config();
  cfg.BusyTimeoutMs = 300;
  DbServer s(cfg);
  auto other = s.open(db->name());
  conn->beginTransaction();
  conn->execute("UPDATE _L SET l_V = 1 WHERE l_K = 1");
  const auto start = std::chrono::steady_clock::now();
  try {
    other->beginTransaction();  // SQLite waits here: BEGIN takes the write lock
    other->executeBatch("SET LOCAL lock_timeout = 300");
    other->execute("UPDATE _L SET l_V = 2 WHERE l_K = 1");
    ADD_FAILURE() << "second writer not refused";
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Kind, DbErrorKind::LockTimeout) << e.Message.toStdString();
    EXPECT_EQ(e.Message, DbErrorText::lockTimeout());
    EXPECT_FALSE(e.Message.contains(QLatin1String("deadlock")));
  }
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  other->rollback();
  conn->rollback();
  // Both are usable afterwards; the lock is free again.
  other->beginTransaction();
  other->execute("UPDATE _L SET l_V = 2 WHERE l_K = 1");
  other->commit();
  EXPECT_EQ(conn->scalar("SELECT l_V FROM _L").toInt(), 2);
}

// Two PostgreSQL writers that cross: one of them is the "deadlock victim".
// (SQLite writers take the write lock at BEGIN: they wait, they never cross.)
TEST_P(DbConn, CrossedWritersGiveDeadlockVictimText) {
  if (!isPg())
    GTEST_SKIP() << "SQLite writers cannot cross";
  conn->executeBatch("CREATE TABLE _L (l_K INTEGER PRIMARY KEY, l_V INTEGER)");
  conn->execute("INSERT INTO _L VALUES (1, 0)");
  conn->execute("INSERT INTO _L VALUES (2, 0)");
  auto other = db->open();
  conn->beginTransaction();
  other->beginTransaction();
  conn->execute("UPDATE _L SET l_V = 1 WHERE l_K = 1");
  other->execute("UPDATE _L SET l_V = 2 WHERE l_K = 2");
  QString otherError;
  std::thread t([&] {
    try {
      other->execute("UPDATE _L SET l_V = 2 WHERE l_K = 1");
    } catch (const EDbError& e) {
      otherError = e.Message;
    }
  });
  QString mine;
  try {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    conn->execute("UPDATE _L SET l_V = 1 WHERE l_K = 2");
  } catch (const EDbError& e) {
    mine = e.Message;
  }
  if (!mine.isEmpty())
    conn->rollback();
  t.join();
  if (!otherError.isEmpty())
    other->rollback();
  conn->rollback();
  other->rollback();
  QString victim = mine.isEmpty() ? otherError : mine;
  EXPECT_TRUE(victim.contains(QLatin1String("deadlock victim"))) << victim.toStdString();
}

// What a statement names and the database does not have reads apart from a
// statement the database cannot compile: a database without a program's
// table is not one of its databases, a broken statement is a fault.
TEST_P(DbConn, MissingObjectsAndSyntaxErrorsAreToldApart) {
  conn->executeBatch("CREATE TABLE _M (m_A INTEGER)");
  const struct {
    const char* sql;
    DbErrorKind kind;
  } cases[] = {
      {"SELECT m_A FROM _NoSuchTable", DbErrorKind::Missing},
      {"SELECT m_NoSuchColumn FROM _M", DbErrorKind::Missing},
      {"SELECT zsf_NoSuchFunction(m_A) FROM _M", DbErrorKind::Missing},
      {"SELECT FROM WHERE _M", DbErrorKind::Syntax},
  };
  for (const auto& c : cases) {
    try {
      conn->query(QString::fromLatin1(c.sql));
      ADD_FAILURE() << c.sql;
    } catch (const EDbError& e) {
      EXPECT_EQ(e.Kind, c.kind) << c.sql << ": " << e.Message.toStdString();
    }
  }
}

// A connection whose session the server ended (an administrator's
// pg_terminate_backend, a restart) says so whether it was idle or inside a
// transaction: the error is of kind Connection with the layer's own text,
// the connection knows itself lost, and rolling back raises nothing.
TEST_P(DbConn, EndedSessionReadsAsALostConnection) {
  if (!isPg())
    GTEST_SKIP() << "an SQLite connection is a file handle: no server can end it";
  for (bool inTransaction : {false, true}) {
    auto c = db->open();
    EXPECT_FALSE(c->connectionLost());
    if (inTransaction) {
      c->beginTransaction();
      c->scalar("SELECT 1");
    }
    EXPECT_GE(DbTesting::terminateSessions(db->server(), db->name()), 1);
    try {
      c->scalar("SELECT 1");
      ADD_FAILURE() << "a statement on an ended session ran";
    } catch (const EDbError& e) {
      EXPECT_EQ(e.Kind, DbErrorKind::Connection) << e.Message.toStdString();
      EXPECT_EQ(e.Message, DbErrorText::connectionLost());
    }
    EXPECT_TRUE(c->connectionLost());
    EXPECT_NO_THROW(c->rollback());
    EXPECT_FALSE(c->inTransaction());
  }
  conn = db->open();
  EXPECT_EQ(conn->scalar("SELECT 1").toInt(), 1);
}

// A server connection keeps the statements its commands prepared: a write
// that repeats one text for every row prepares it once.
TEST_P(DbConn, KeptStatementsServeTheCommandsOfTheirText) {
  createValues();
  const QString insert = QStringLiteral("INSERT INTO _Vals (v_Int) VALUES (?)");
  const QString below = QStringLiteral("SELECT v_Int FROM _Vals WHERE v_Int < ? ORDER BY v_Int");
  uint64_t prepared = conn->preparedStatementCount();
  const uint64_t runs = conn->statementRunCount();
  for (int i = 0; i < 20; ++i)
    conn->execute(insert, {DbValue(i)});
  EXPECT_EQ(conn->preparedStatementCount(), prepared + 1);
  EXPECT_EQ(conn->statementRunCount(), runs + 20);

  // An SQLite cursor still reading keeps its statement: the same text
  // meanwhile runs a statement of its own, kept in its place, and neither
  // disturbs the other. A PostgreSQL cursor holds its rows apart from the
  // statement, which serves both.
  prepared = conn->preparedStatementCount();
  {
    auto outer = conn->query(below, {DbValue(5)});
    int expected = 0;
    while (outer->next()) {
      EXPECT_EQ(outer->value(0).toInt(), expected);
      auto inner = conn->query(below, {DbValue(expected + 1)});
      int n = 0;
      while (inner->next())
        ++n;
      EXPECT_EQ(n, expected + 1);
      ++expected;
    }
    EXPECT_EQ(expected, 5);
  }
  const uint64_t nested = conn->preparedStatementCount() - prepared;
  EXPECT_EQ(nested, isPg() ? 1u : 2u);
  EXPECT_EQ(conn->scalar(below, {DbValue(3)}).toInt(), 0);
  EXPECT_EQ(conn->preparedStatementCount(), prepared + nested);

  // A schema statement, a batch and a rollback forget what was kept: the
  // statements read the table as it is now.
  const QString all = QStringLiteral("SELECT * FROM _Vals WHERE v_Int = ?");
  const int columns = conn->query(all, {DbValue(1)})->fieldCount();
  conn->execute(QStringLiteral("ALTER TABLE _Vals ADD v_Extra INTEGER"));
  EXPECT_EQ(conn->cachedStatementCount(), 0);
  EXPECT_EQ(conn->query(all, {DbValue(1)})->fieldCount(), columns + 1);
  conn->executeBatch(QStringLiteral("ALTER TABLE _Vals ADD v_More INTEGER"));
  EXPECT_EQ(conn->cachedStatementCount(), 0);
  auto more = conn->query(all, {DbValue(1)});
  ASSERT_TRUE(more->next());
  EXPECT_EQ(more->fieldCount(), columns + 2);
  EXPECT_TRUE(more->value(QStringLiteral("v_More")).isNull());
  more.reset();
  conn->beginTransaction();
  conn->execute(QStringLiteral("ALTER TABLE _Vals ADD v_Gone INTEGER"));
  conn->execute(insert, {DbValue(100)});
  EXPECT_EQ(conn->query(all, {DbValue(100)})->fieldCount(), columns + 3);
  conn->rollback();
  EXPECT_EQ(conn->cachedStatementCount(), 0);
  EXPECT_EQ(conn->query(all, {DbValue(100)})->fieldCount(), columns + 2);
  EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) FROM _Vals")).toInt(), 20);

  // A statement kept for writing is not a read-only transaction's: it is
  // judged against that transaction's mode.
  conn->execute(insert, {DbValue(21)});
  conn->beginTransaction(DbTransactionMode::ReadOnly);
  try {
    conn->execute(insert, {DbValue(22)});
    ADD_FAILURE() << "write allowed";
  } catch (const EDbError& e) {
    EXPECT_EQ(e.Kind, DbErrorKind::ReadOnly) << e.Message.toStdString();
  }
  conn->rollback();
  EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) FROM _Vals")).toInt(), 21);

  // Past the bound the least recently used go; the connection closes with
  // statements kept and opens again.
  const int bound = DbConnection::kMaxCachedStatements;
  for (int i = 0; i < bound + 10; ++i)
    conn->scalar(QStringLiteral("SELECT count(*) + %1 FROM _Vals").arg(i));
  // PostgreSQL judges the mode as a statement runs: it also keeps the
  // refused insert, for read-only transactions.
  EXPECT_EQ(conn->cachedStatementCount(), bound + (isPg() ? 1 : 0));
  prepared = conn->preparedStatementCount();
  EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) + %1 FROM _Vals").arg(bound + 9)).toInt(), 21 + bound + 9);
  EXPECT_EQ(conn->preparedStatementCount(), prepared);
  EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) + 0 FROM _Vals")).toInt(), 21);
  EXPECT_EQ(conn->preparedStatementCount(), prepared + 1);
  conn = db->open();
  EXPECT_EQ(conn->scalar(QStringLiteral("SELECT count(*) FROM _Vals")).toInt(), 21);

  // A read kept in a read-only transaction serves the next read-only one,
  // and only those: outside them its text is prepared again.
  const QString count = QStringLiteral("SELECT count(*) FROM _Vals WHERE v_Int >= 0");
  const auto readOnlyCount = [&](DbConnection& c) {
    DbTransaction tx(c, DbTransactionMode::ReadOnly);
    const int n = c.scalar(count).toInt();
    tx.rollback();  // as a call ends its read transaction
    return n;
  };
  readOnlyCount(*conn);
  prepared = conn->preparedStatementCount();
  EXPECT_EQ(readOnlyCount(*conn), 21);
  EXPECT_EQ(conn->preparedStatementCount(), prepared);
  conn->scalar(count);
  EXPECT_EQ(conn->preparedStatementCount(), prepared + 1);

  // A client's statements are checked as they are prepared, against the
  // scopes of its call: its connection keeps them only inside its read-only
  // transactions, none outside them, and forgets them with its session's
  // state.
  auto client = db->server().open(db->name(), DbAccess::Client);
  prepared = client->preparedStatementCount();
  for (int i = 0; i < 3; ++i)
    client->scalar(count);
  EXPECT_EQ(client->cachedStatementCount(), 0);
  EXPECT_EQ(client->preparedStatementCount(), prepared + 3);
  prepared = client->preparedStatementCount();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(readOnlyCount(*client), 21);
  EXPECT_EQ(client->cachedStatementCount(), 1);
  EXPECT_EQ(client->preparedStatementCount(), prepared + 1);
  client->discardSessionState();
  EXPECT_EQ(client->cachedStatementCount(), 0);
  EXPECT_EQ(readOnlyCount(*client), 21);
  EXPECT_EQ(client->preparedStatementCount(), prepared + 2);
}

namespace {
std::atomic<int> gDescribedRuns{0};
}  // namespace

// A caller that wants the columns only (a provider's field list) describes
// the statement: SQLite prepares it and runs nothing, where "limit 0" still
// builds an inner table that is read twice.
TEST_P(DbConn, DescribeGivesTheColumnsOfAStatementWithoutRunningIt) {
  if (isPg())
    GTEST_SKIP() << "PostgreSQL runs the statement to describe it";
  DbProcedures::registerFunction(
      QStringLiteral("zsf_TestRuns"), 1,
      [](const QVector<DbValue>& a) {
        ++gDescribedRuns;
        return a[0];
      },
      false);
  auto c = db->open();  // with the function
  createValues();
  conn->executeBatch(
      QStringLiteral("insert into _Vals (v_Int, v_Text, v_Date) values (1, 'a', '2026-03-01'); "
                     "insert into _Vals (v_Int, v_Text, v_Date) values (2, 'b', '2026-03-02')"));
  struct Case {
    const char* name;
    const char* sql;
    int rows;
  } cases[] = {
      {"a table's columns", "select v_Key, v_Int, v_Text, v_Date, zsf_TestRuns(v_Int) as r from _Vals where v_Int > ?",
       2},
      {"an inner table read twice",
       "with t as (select v_Key, v_Date, zsf_TestRuns(v_Int) as r from _Vals) "
       "select a.v_Key, a.v_Date, b.r from t a join t b on b.v_Key = a.v_Key where a.v_Key > ?",
       2},
      {"an aggregate", "select count(*) as n, max(zsf_TestRuns(v_Money)) as m from _Vals where v_Int > ?", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const QString sql = QStringLiteral("select * from (%1) q limit 0").arg(QString::fromUtf8(k.sql));
    DbCommand limited(*c, sql);
    limited.bind(0, DbValue(0));
    auto want = limited.open();
    EXPECT_FALSE(want->next());
    gDescribedRuns = 0;
    DbCommand cmd(*c, QString::fromUtf8(k.sql));
    cmd.bind(0, DbValue(0));
    auto got = cmd.describe();
    EXPECT_EQ(gDescribedRuns.load(), 0);
    EXPECT_FALSE(got->next());
    ASSERT_EQ(got->fieldCount(), want->fieldCount());
    for (int i = 0; i < got->fieldCount(); ++i) {
      EXPECT_EQ(got->fieldName(i), want->fieldName(i));
      EXPECT_EQ(got->fieldType(i), want->fieldType(i)) << got->fieldName(i).toStdString();
    }
    got.reset();
    // The command runs as before once described.
    auto rows = cmd.open();
    int n = 0;
    while (rows->next())
      ++n;
    EXPECT_EQ(n, k.rows);
    EXPECT_GT(gDescribedRuns.load(), 0);
  }
}

VIVUR_DB_BACKENDS(DbConn);
