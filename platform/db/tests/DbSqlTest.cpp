// Scanning of SQL text and the dialect's text forms (no database needed).
#include "platform/db/DbDialect.h"
#include "platform/db/DbSql.h"
#include "platform/db/DbValue.h"

#include "platform/rtl/Exception.h"

#include <QVariant>
#include <gtest/gtest.h>

TEST(DbSql, ParametersPositionalNamedAndIgnoredPlaces) {
  struct Case {
    const char* sql;
    const char* sqlite;
    const char* pg;
    QStringList names;
  } cases[] = {
      {"select * from t where a = ? and b = ?", "select * from t where a = ?1 and b = ?2",
       "select * from t where a = $1 and b = $2", {"", ""}},
      {"update t set a = :Val where k = :key and j = :VAL", "update t set a = ?1 where k = ?2 and j = ?1",
       "update t set a = $1 where k = $2 and j = $1", {"Val", "key"}},
      {"select x::int, ':no', \"a?b\" from t -- ? :c\nwhere y = :p /* ? */",
       "select x::int, ':no', \"a?b\" from t -- ? :c\nwhere y = ?1 /* ? */",
       "select x::int, ':no', \"a?b\" from t -- ? :c\nwhere y = $1 /* ? */", {"p"}},
      {"select 'it''s ?', ? , :a", "select 'it''s ?', ?1 , ?2", "select 'it''s ?', $1 , $2", {"", "a"}},
      // A dollar-quoted body is PostgreSQL's alone: SQLite reads "$$" as a
      // name and the "?" after it as a parameter.
      {"select $$ ? $$, ?", "select $$ ?1 $$, ?2", "select $$ ? $$, $1", {"", ""}},
      // E'' strings take backslash escapes on PostgreSQL only.
      {"select E'\\'?', ?", "select E'\\'?1', ?", "select E'\\'?', $1", {""}},
  };
  for (const auto& c : cases) {
    auto s = DbParseParameters(QString::fromUtf8(c.sql), DbBackend::SQLite);
    auto p = DbParseParameters(QString::fromUtf8(c.sql), DbBackend::PostgreSQL);
    EXPECT_EQ(s.Text, QString::fromUtf8(c.sqlite)) << c.sql;
    EXPECT_EQ(p.Text, QString::fromUtf8(c.pg)) << c.sql;
    EXPECT_EQ(s.ParamNames, c.names) << c.sql;
  }
}

// A key list of hundreds of names is indexed: a name is found in any case,
// a name used twice is one parameter, "?" parameters keep their places
// among them, and a name the text lacks is not found.
TEST(DbSql, ManyNamedParametersAreFoundByNameInAnyCase) {
  QStringList parts;
  for (int k = 0; k < 300; ++k)
    parts << QStringLiteral(":Key%1").arg(k) << (k % 100 == 0 ? QStringLiteral("?") : QStringLiteral(":KEY%1").arg(k));
  const DbParsedSql parsed =
      DbParseParameters(QStringLiteral("select 1 where x in (%1)").arg(parts.join(QLatin1Char(','))), DbBackend::SQLite);
  ASSERT_EQ(parsed.ParamNames.size(), 303);
  EXPECT_FALSE(parsed.NameIndex.isEmpty());
  struct Case {
    const char* name;
    int index;
  } cases[] = {{"Key0", 0}, {"key0", 0}, {"KEY1", 2}, {"key99", 100}, {"Key100", 101}, {"kEy299", 302},
               {"Key300", -1}, {"", -1}};
  for (const Case& c : cases)
    EXPECT_EQ(parsed.indexOf(QString::fromLatin1(c.name)), c.index) << c.name;
  EXPECT_EQ(parsed.ParamNames[1], QString());
  EXPECT_EQ(parsed.Uses[2], 2);
  EXPECT_EQ(parsed.Uses[1], 1);
  EXPECT_TRUE(parsed.Text.contains(QLatin1String("?3,?3,?4,?4")));
  // A few names are walked, with the same answers.
  const DbParsedSql few = DbParseParameters(QStringLiteral("select :A, :b, ?, :a"), DbBackend::SQLite);
  EXPECT_TRUE(few.NameIndex.isEmpty());
  EXPECT_EQ(few.indexOf(QStringLiteral("a")), 0);
  EXPECT_EQ(few.indexOf(QStringLiteral("B")), 1);
  EXPECT_EQ(few.indexOf(QStringLiteral("c")), -1);
}

TEST(DbSql, ScriptSplitFollowsTheBatchRules) {
  // GO in any case with blanks ends a batch; the last batch needs no GO; a
  // batch of blank lines is not sent; comment lines vanish, also the text
  // after "*/" on the closing line and a comment opened and closed on one line.
  QString script = QStringLiteral(
      "create table a (x int)\n"
      "  go  \n"
      "\n   \n"
      "GO\n"
      "/* a comment\n"
      "still comment\n"
      "*/ insert into a values (1)\n"
      "insert into a values (2) /* same line */\n"
      "insert into a values (3)\r\n"
      "Go\r\n"
      "select 1");
  QStringList b = DbSplitScript(script);
  ASSERT_EQ(b.size(), 3);
  EXPECT_EQ(b[0], QStringLiteral("create table a (x int)"));
  EXPECT_EQ(b[1], QStringLiteral("insert into a values (3)"));
  EXPECT_EQ(b[2], QStringLiteral("select 1"));
  EXPECT_EQ(DbSplitScript(QStringLiteral("GOTO x\ngo")), QStringList{QStringLiteral("GOTO x")});
}

TEST(DbSql, StatementVerb) {
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    EXPECT_EQ(DbStatementVerb(QStringLiteral("  -- c\n /* x */ delete from t"), b), QStringLiteral("DELETE"));
    EXPECT_EQ(DbStatementVerb(QStringLiteral("with q as (select 1) update t set a = 1"), b),
              QStringLiteral("UPDATE"));
    EXPECT_EQ(DbStatementVerb(QStringLiteral("Insert into t values (1)"), b), QStringLiteral("INSERT"));
  }
  // PostgreSQL nests block comments; SQLite ends one at the first "*/".
  EXPECT_EQ(DbStatementVerb(QStringLiteral("/* a /* b */ delete */ select 1"), DbBackend::PostgreSQL),
            QStringLiteral("SELECT"));
  EXPECT_EQ(DbStatementVerb(QStringLiteral("/* a /* b */ delete */ select 1"), DbBackend::SQLite),
            QStringLiteral("DELETE"));
}

TEST(DbDialect, QuotingAndLiterals) {
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    const DbDialect& d = DbDialect::forBackend(b);
    EXPECT_EQ(d.quote(QStringLiteral("it's \\ ok")), QStringLiteral("'it''s \\ ok'"));
    EXPECT_EQ(d.quoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    EXPECT_THROW(d.quote(QStringLiteral("a") + QChar(0)), EConvertError);
    EXPECT_EQ(d.moneyLiteral(Currency::fromRaw(-12345)), QStringLiteral("-12345"));
  }
  EXPECT_EQ(DbDialect::forBackend(DbBackend::SQLite).dateTimeLiteral(EncodeDate(2024, 3, 20)),
            QStringLiteral("'2024-03-20 00:00:00.000'"));
  EXPECT_EQ(DbDialect::forBackend(DbBackend::PostgreSQL).dateTimeLiteral(EncodeDate(2024, 3, 20)),
            QStringLiteral("TIMESTAMP '2024-03-20 00:00:00.000'"));
}

TEST(DbDialect, ExpandKeepsTheBackendsSections) {
  QString portable = QStringLiteral(
      "create table t (k {IDENTITY}, m {MONEY})\n"
      "--#if sqlite\n"
      "lite\n"
      "--#else\n"
      "pg\n"
      "--#endif\n"
      "--#if pgsql\n"
      "only pg\n"
      "--#endif\n"
      "end");
  EXPECT_EQ(DbDialect::forBackend(DbBackend::SQLite).expand(portable),
            QStringLiteral("create table t (k INTEGER PRIMARY KEY AUTOINCREMENT, m BIGINT)\nlite\nend"));
  EXPECT_EQ(DbDialect::forBackend(DbBackend::PostgreSQL).expand(portable),
            QStringLiteral("create table t (k INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, m "
                           "BIGINT)\npg\nonly pg\nend"));
  EXPECT_THROW(DbDialect::forBackend(DbBackend::SQLite).expand(QStringLiteral("--#if sqlite\nx")),
               EConvertError);
  EXPECT_THROW(DbDialect::forBackend(DbBackend::SQLite).expand(QStringLiteral("--#endif")), EConvertError);
}

TEST(DbValue, ConversionsKeepAmountsAndDatesExact) {
  // Integers are stored amounts; text and floats are amounts in units.
  EXPECT_EQ(DbValue(123456LL).toCurrency(), Currency::fromRaw(123456));
  EXPECT_EQ(DbValue(QStringLiteral("-9223372036854775808")).toCurrency(), Currency::min());
  EXPECT_THROW(DbValue(QStringLiteral("9223372036854775808")).toCurrency(), EOverflow);
  EXPECT_EQ(DbValue(QStringLiteral("12.5")).toCurrency(), Currency::fromRaw(125000));
  EXPECT_EQ(DbValue(2.5).toCurrency(), Currency::fromRaw(25000));
  EXPECT_EQ(DbValue(Currency::fromRaw(-1)).toString(), QStringLiteral("-0.0001"));
  EXPECT_EQ(DbValue(Currency(7)).toString(), QStringLiteral("7"));
  EXPECT_EQ(DbValue(QStringLiteral("2024-03-20 13:45:07.01")).toDateTime(),
            EncodeDateTime(2024, 3, 20, 13, 45, 7, 10));
  EXPECT_THROW(DbValue(QStringLiteral("2024-02-30")).toDateTime(), EConvertError);
  EXPECT_THROW(DbValue(QStringLiteral("x")).toInt64(), EConvertError);
  EXPECT_THROW(DbValue(5000000000LL).toInt(), EOverflow);
  EXPECT_THROW(DbValue::fromBlob("ab").toInt64(), EConvertError);
  EXPECT_TRUE(DbValue().isNull());
  EXPECT_EQ(DbValue().toInt(), 0);
  EXPECT_EQ(DbValue::fromVariant(QVariant::fromValue(Currency(3))).type(), DbType::Currency);
  EXPECT_EQ(DbValue::fromVariant(QVariant(qlonglong(1) << 40)).toInt64(), qlonglong(1) << 40);
  EXPECT_TRUE(DbValue::fromVariant(QVariant()).isNull());
  EXPECT_EQ(DbValue(true).toVariant(), QVariant(true));
}
