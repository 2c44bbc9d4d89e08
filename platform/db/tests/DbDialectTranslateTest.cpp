// The translation of the definitions' SQL Server text: a table of
// expressions per construct, run over a small fixture on both backends, each
// giving the rows SQL Server would; and the constructs it refuses.
#include "platform/db/DbDialect.h"
#include "platform/db/DbSqlScanner.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/DbFixture.h"

#include <QSet>

#include <cmath>

namespace {

const DbSqlTypes kTypes = {{"k", DbSqlType::Integer},  {"name", DbSqlType::Text},  {"code", DbSqlType::Text},
                           {"n", DbSqlType::Integer},  {"amt", DbSqlType::Money},  {"amt2", DbSqlType::Money},
                           {"f", DbSqlType::Float},    {"d", DbSqlType::DateTime}, {"a.k", DbSqlType::Integer}};

// One text per value, the same for both backends' kinds of a value.
QString canonical(const DbValue& v) {
  switch (v.type()) {
    case DbType::Null: return QStringLiteral("NULL");
    case DbType::DateTime: return DateTimeToISO(v.toDateTime());
    case DbType::Float: {
      const double x = v.toDouble();
      return x == std::floor(x) ? QString::number(qint64(x)) : QString::number(x, 'g', 10);
    }
    case DbType::Text:
    case DbType::AnsiText: return v.toString();
    default: return QString::number(qlonglong(v.toInt64()));
  }
}

class DbTranslate : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->executeScript(d().expand(QStringLiteral(
        "CREATE TABLE tx (k INTEGER NOT NULL PRIMARY KEY, name VARCHAR(40), code VARCHAR(20), n INTEGER,"
        " amt {MONEY}, amt2 {MONEY}, f {FLOAT}, d {DATETIME})\nGO\n"
        "INSERT INTO tx VALUES (1, 'Ali  ', 'A-1', 3, 1550000, 100000, 2.5, '2024-01-31 10:30:00.000')\nGO\n"
        "INSERT INTO tx VALUES (2, NULL, 'B', 0, NULL, 0, -1.5, '2024-02-29 00:00:00.000')\nGO\n"
        "INSERT INTO tx VALUES (3, 'x', NULL, 12, 0, 30000, 12.6, NULL)")));
  }
  const DbDialect& d() const { return DbDialect::forBackend(GetParam()); }
  // The rows of a translated statement, one column each, joined by "|".
  QString rows(const QString& sqlServer, const DbSqlTypes& types = kTypes) {
    const QString sql = d().translate(sqlServer, types);
    EXPECT_EQ(DbCheckOneStatement(sql, DbSqlRulesOf(GetParam())), DbStatementCheck::OneStatement) << sql.toStdString();
    QStringList out;
    auto c = conn->query(sql);
    while (c->next())
      out << canonical(c->value(0));
    return out.join(QLatin1Char('|'));
  }
};

TEST_P(DbTranslate, DataLengthCountsWideTextsTwiceAndBinaryValuesAsTheyAre) {
  conn->executeScript(
      d().expand(QStringLiteral("CREATE TABLE tb (k INTEGER NOT NULL PRIMARY KEY, t {TEXT}, b {BLOB})")));
  conn->execute(QStringLiteral("INSERT INTO tb VALUES (1, ?, ?)"),
                {DbValue(QStringLiteral("سلام")), DbValue::fromBlob(QByteArray("\x00\x01\x02", 3))});
  conn->execute(QStringLiteral("INSERT INTO tb VALUES (2, 'ab', NULL)"));
  EXPECT_EQ(rows(QStringLiteral("select DataLength(t) / 2 as v from tb order by k")), QStringLiteral("4|2"));
  EXPECT_EQ(rows(QStringLiteral("select DataLength(b) as v from tb order by k")), QStringLiteral("3|NULL"));
}

TEST_P(DbTranslate, ACombiningMarkContinuesAName) {
  const QString name = QStringLiteral("v_") + QChar(0x0650) + QStringLiteral("x");
  EXPECT_EQ(rows(QStringLiteral("select %1 from (select n as %1 from tx) q order by %1").arg(name)),
            QStringLiteral("0|3|12"));
}

TEST_P(DbTranslate, ExpressionsGiveSqlServersValues) {
  struct Case {
    const char* expr;
    const char* values;  // rows k = 1, 2, 3
  } cases[] = {
      // IsNull; a number beside money is money.
      {"IsNull(name, 'none')", "Ali  |none|x"},
      {"isnull(amt, 5)", "1550000|50000|0"},
      // Power(2, x) and the bit operators, ranked as SQL Server ranks them.
      {"Power(2, n)", "8|1|4096"},
      {"case when Power(2, n) & 9 <> 0 then 1 else 0 end", "1|1|0"},
      {"n | 4", "7|4|12"},
      {"n ^ 5", "6|5|9"},
      {"~n", "-4|-1|-13"},
      {"n + 1 & 6", "4|0|4"},
      {"n & 6 + 1", "3|1|5"},
      // dbo. prefixes.
      {"(select count(*) from dbo.tx)", "3|3|3"},
      // + between texts, decided by literals and declared types; between numbers it adds.
      {"name + '-' + code", "Ali  -A-1|NULL|NULL"},
      {"'[' + IsNull(code, '') + ']'", "[A-1]|[B]|[]"},
      {"name + code", "Ali  A-1|NULL|NULL"},
      {"n + 1 * 2", "5|2|14"},
      // LTrim(Str(x)): rounded half away from zero.
      {"LTrim(Str(n))", "3|0|12"},
      {"LTrim(Str(f))", "3|-2|13"},
      {"LTrim(Str(amt))", "155|NULL|0"},
      {"'(' + LTrim(Str(n + 1)) + ')'", "(4)|(1)|(13)"},
      // Convert and Cast.
      {"cast(null as money)", "NULL|NULL|NULL"},
      {"cast(null as float)", "NULL|NULL|NULL"},
      {"cast(amt as float)", "155|NULL|0"},
      {"cast(n as money)", "30000|0|120000"},
      {"cast(f as money)", "25000|-15000|126000"},
      {"cast(2.5 as money) + amt", "1575000|NULL|25000"},
      {"case when (IsNull(amt2, 0) = 0) then null else cast(((IsNull(amt, 0) + IsNull(amt2, 0)) / amt2) as float) end",
       "16.5|NULL|1"},
      {"Convert(nvarchar(1), n)", "3|0|1"},
      {"cast(name as varchar(2))", "Al|NULL|x"},
      {"Convert(nvarchar, code)", "A-1|B|NULL"},
      {"Convert(datetime, '2024/03/01')", "2024-03-01 00:00:00.000|2024-03-01 00:00:00.000|2024-03-01 00:00:00.000"},
      {"cast(f as int)", "2|-1|12"},
      {"cast(n as float) / 2", "1.5|0|6"},
      // char(13), GetDate().
      {"'a' + char(13) + code", "a\rA-1|a\rB|NULL"},
      {"case when GetDate() > '2020-01-01' then 1 else 0 end", "1|1|1"},
      // Dates: a text beside a date is a date; months end as on SQL Server.
      {"case when d >= '2024-02-01' then 1 else 0 end", "0|1|0"},
      {"DateAdd(day, 1, d)", "2024-02-01 10:30:00.000|2024-03-01 00:00:00.000|NULL"},
      {"DateAdd(month, 1, d)", "2024-02-29 10:30:00.000|2024-03-29 00:00:00.000|NULL"},
      {"DateAdd(mm, -1, d)", "2023-12-31 10:30:00.000|2024-01-29 00:00:00.000|NULL"},
      {"DateAdd(year, 1, d)", "2025-01-31 10:30:00.000|2025-02-28 00:00:00.000|NULL"},
      {"DateAdd(dd, n, '2024-01-01')", "2024-01-04 00:00:00.000|2024-01-01 00:00:00.000|2024-01-13 00:00:00.000"},
      {"DateDiff(day, '2024-01-01', d)", "30|59|NULL"},
      {"DateDiff(month, '2023-12-31', d)", "1|2|NULL"},
      {"DateDiff(yy, d, '2026-01-01')", "2|2|NULL"},
      // Texts.
      {"Len(name)", "3|NULL|1"},
      {"Len(n)", "1|1|2"},
      {"SubString(code, 2, 2)", "-1||NULL"},
      {"Left(code, 1)", "A|B|NULL"},
      {"Right(code, 2)", "-1|B|NULL"},
      {"Right(code, 0)", "||NULL"},
      {"CharIndex('-', code)", "2|0|NULL"},
      // Money beside numbers and in case results.
      {"case when amt > 100 then 1 else 0 end", "1|0|0"},
      {"amt - 5", "1500000|NULL|-50000"},
      {"case when k = 2 then 1 else amt end", "1550000|10000|0"},
      {"case when amt between 0 and 155 then 1 else 0 end", "1|0|1"},
      // Quoted texts and bracketed names are kept; comments go.
      {"[n] /* + 'x' */ + 1", "4|1|13"},
      {"'it''s ' + N'[x] -- ' + code", "it's [x] -- A-1|it's [x] -- B|NULL"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rows(QStringLiteral("select %1 as v from tx order by k").arg(QString::fromUtf8(c.expr))).toStdString(),
              c.values)
        << c.expr;
}

// Date literals name wall-clock times: where the machine's clock skipped
// midnight (Tehran's first day of summer time in 2008), the day still
// starts at midnight, in every accepted form; a text that is no date is
// refused.
TEST_P(DbTranslate, DateLiteralsKeepTheirClockTimeWhateverTheTimeZone) {
  const QByteArray oldTz = qgetenv("TZ");
  qputenv("TZ", "Asia/Tehran");
  tzset();
  struct RestoreTz {
    QByteArray tz;
    ~RestoreTz() {
      if (tz.isNull())
        qunsetenv("TZ");
      else
        qputenv("TZ", tz);
      tzset();
    }
  } restore{oldTz};
  struct Case {
    const char* literal;
    const char* value;
  } cases[] = {
      {"2008-03-21", "2008-03-21 00:00:00.000"},
      {"2008-03-21 00:30", "2008-03-21 00:30:00.000"},
      {"2008-03-21 00:30:15", "2008-03-21 00:30:15.000"},
      {"2008-03-21 00:30:15.250", "2008-03-21 00:30:15.250"},
      {"2008-03-21T00:30:15", "2008-03-21 00:30:15.000"},
      {"2008/03/21", "2008-03-21 00:00:00.000"},
      {"2008/03/21 00:30", "2008-03-21 00:30:00.000"},
      {"20080321", "2008-03-21 00:00:00.000"},
      {"20080321 00:30:15", "2008-03-21 00:30:15.000"},
      {" 2008-03-21 ", "2008-03-21 00:00:00.000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rows(QStringLiteral("select Convert(datetime, '%1') as v from tx where k = 1")
                       .arg(QString::fromUtf8(c.literal)))
                  .toStdString(),
              c.value)
        << c.literal;
  for (const char* bad : {"2008-02-30", "2008-03-21 25:00", "21/03/2008"})
    EXPECT_THROW(d().translate(QStringLiteral("select Convert(datetime, '%1')").arg(QString::fromUtf8(bad)), kTypes),
                 EDbTranslateError)
        << bad;
}

// A definition may show a number column as a code: the declared text type
// meets a number in the table. The text functions and the empty-text test
// of the conditions read it as its digits, as SQL Server does.
TEST_P(DbTranslate, ANumberDeclaredAsATextReadsAsItsDigits) {
  const DbSqlTypes asCode = {{"n", DbSqlType::Text}, {"code", DbSqlType::Text}};
  struct Case {
    const char* expr;
    const char* values;  // rows k = 1, 2, 3
  } cases[] = {
      {"lower(n)", "3|0|12"},
      {"case when lower((n)) = lower('12') then 1 else 0 end", "0|0|1"},
      {"case when lower((n)) like lower('1%') then 1 else 0 end", "0|0|1"},
      {"case when NullIf((n), '') is null then 1 else 0 end", "0|0|0"},
      {"case when NullIf((code), '') is not null then 1 else 0 end", "1|1|0"},
      {"upper(code)", "A-1|B|NULL"},
      {"NullIf(code, 'B')", "A-1|NULL|NULL"},
      {"NullIf(n, 0)", "3|NULL|12"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        rows(QStringLiteral("select %1 as v from tx order by k").arg(QString::fromUtf8(c.expr)), asCode).toStdString(),
        c.values)
        << c.expr;
}

TEST_P(DbTranslate, StatementsGiveSqlServersRows) {
  struct Case {
    const char* sql;
    const char* values;
  } cases[] = {
      {"select top 2 k from tx order by k desc", "3|2"},
      {"select top (1) k from tx where n > 0 order by n", "1"},
      {"select v = n * 2 from tx order by k", "6|0|24"},
      {"select s.MK from (select MK = k, 'x' = n from tx) s where s.MK > 1 order by 1", "2|3"},
      {"select a.k from tx a inner loop join tx b with (nolock) on b.k = a.k where a.k > 1 order by a.k", "2|3"},
      {"select a.k from dbo.tx a (nolock) left outer hash join tx b with (nolock, index(1)) on b.n = a.k order by a.k",
       "1|2|3"},
      {"with q as (select top 1 k from tx order by k) select k from q", "1"},
      {"select k from tx where k in (select top 2 k from tx order by k) and d between '2024-01-01' and '2024-12-31'"
       " order by k",
       "1|2"},
      {"select count(*) from tx group by case when n > 1 then 1 else 0 end having count(*) > 1", "2"},
      // A derived table's named columns have their types in the statement
      // around it (money beside a number, money by money), at any depth.
      {"select UsedAmnt + 1 from (select UsedAmnt = Sum(amt) from tx) X", "1560000"},
      {"select X.Part * amt2 from tx inner join (select PartKey = k, amt as Part from tx) X on X.PartKey = tx.k"
       " order by tx.k",
       "15500000|NULL|0"},
      {"select tx.k from tx left outer join (select UsedKey = k, UsedAmnt = Sum(amt - IsNull(Inner2, 0)) from tx"
       " left outer join (select InKey = k, Inner2 = amt2 from tx) I on InKey = k group by k) U on UsedKey = tx.k"
       " where IsNull(UsedAmnt, 0) < 150 order by tx.k",
       "1|2|3"},
      {"select I2 + 1 from (select I2 = Inner2 from (select Inner2 = amt2 from tx) A) B order by 1",
       "10000|40000|110000"},
      {"with q as (select Total = Sum(amt2) from tx) select Total - 1 from q", "120000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rows(QString::fromUtf8(c.sql)).toStdString(), c.values)
        << c.sql << "\n" << d().translate(QString::fromUtf8(c.sql), kTypes).toStdString();
}

// A sum of amounts cast to money is an amount again, which the statement
// around it sums as one: PostgreSQL, which adds whole numbers up as
// NUMERIC, gives it the amounts' own type; a column of no declared type is
// money beside a money zero.
TEST_P(DbTranslate, ASumOfAmountsCastToMoneyHasTheAmountsType) {
  const DbSqlTypes untyped;
  struct Case {
    const char* sql;
    const char* values;
    const DbSqlTypes& types;
  } cases[] = {
      {"select S - 1 from (select S = cast(Sum(amt) as money) from tx where k > 1) X", "-10000", kTypes},
      {"select Sum(S) from (select S = cast(Sum(amt2) + cast(0 as money) as money) from tx group by n) X", "130000",
       untyped},
      {"select cast(Sum(amt) - Sum(amt2) as money) from tx", "1420000", kTypes},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rows(QString::fromUtf8(c.sql), c.types).toStdString(), c.values) << c.sql;
  if (GetParam() != DbBackend::PostgreSQL)
    return;
  conn->execute(QStringLiteral("CREATE TEMP TABLE ts AS ") +
                d().translate(QStringLiteral("select S = cast(Sum(amt) as money), U = cast(Sum(amt2) + cast(0 as "
                                             "money) as money), T = Sum(amt) from tx"),
                              {{"amt", DbSqlType::Money}}));
  QStringList types;
  auto c = conn->query(QStringLiteral(
      "SELECT data_type FROM information_schema.columns WHERE table_name = 'ts' ORDER BY ordinal_position"));
  while (c->next())
    types << c->value(0).toString();
  EXPECT_EQ(types.join(QLatin1Char('|')), QStringLiteral("bigint|bigint|numeric"));
}

// Amounts as SQL Server computes money: products rounded to four decimals
// half away from zero, quotients of amounts cut off there where they meet
// money again, exact where the counts pass 2^53. Rows: 18.4172 and 1.1562;
// ties of 0.00005 either sign; 123456789.1234 and 1000.5678; 100 and 339;
// a null amount.
TEST_P(DbTranslate, AmountsMultiplyAndDivideAsSqlServersMoney) {
  conn->executeScript(d().expand(QStringLiteral(
      "CREATE TABLE tm (k INTEGER NOT NULL PRIMARY KEY, a {MONEY}, b {MONEY}, q INTEGER, f {FLOAT})\nGO\n"
      "INSERT INTO tm VALUES (1, 184172, 11562, 3, 2.25)\nGO\n"
      "INSERT INTO tm VALUES (2, 1, 5000, -15, -2.5)\nGO\n"
      "INSERT INTO tm VALUES (3, -1, 5000, 51, 0.05)\nGO\n"
      "INSERT INTO tm VALUES (4, 1234567891234, 10005678, 0, 1000000)\nGO\n"
      "INSERT INTO tm VALUES (5, 1000000, 3390000, 15, 12.5)\nGO\n"
      "INSERT INTO tm VALUES (6, NULL, 10000, NULL, NULL)")));
  const DbSqlTypes types = {
      {"a", DbSqlType::Money}, {"b", DbSqlType::Money}, {"q", DbSqlType::Integer}, {"f", DbSqlType::Float}};
  struct Case {
    const char* expr;
    const char* values;  // rows k = 1 ... 6
  } cases[] = {
      // Products: amount by amount, by a whole number and a decimal either side, by a float.
      {"a * b", "212940|1|-1|1235268878882643|339000000|NULL"},
      {"q * a", "552516|-15|-51|0|15000000|NULL"},
      {"a * q", "552516|-15|-51|0|15000000|NULL"},
      {"1.5 * a", "276258|2|-2|1851851836851|1500000|NULL"},
      {"a * f", "414387|-3|0|1234567891234000000|12500000|NULL"},
      {"a / 3", "61391|0|0|411522630411|333333|NULL"},
      // A ratio of amounts: exact as a float, cut off to four decimals
      // beside money, exact again times an amount.
      {"cast(a / b as float)", "15.92907801|0.0002|-0.0002|123386.7301|0.2949852507|NULL"},
      {"cast(a / b as money)", "159290|2|-2|1233867301|2949|NULL"},
      {"case when b = 0 then cast(0 as money) else a / b end", "159290|2|-2|1233867301|2949|NULL"},
      {"case when b <> 0 then abs(a) / b else cast(0 as money) end", "159290|2|2|1233867301|2949|NULL"},
      {"IsNull(a / b, b)", "159290|2|-2|1233867301|2949|10000"},
      {"case when a = 0 then cast(0 as money) else (case when q > 10 then abs(a) / b else a / b end) end",
       "159290|2|2|1233867301|2949|NULL"},
      {"case when b = 0 then 0 else a / b end + a", "343462|3|-3|1235801758535|1002949|NULL"},
      {"a / b + a", "343462|3|-3|1235801758535|1002949|NULL"},
      {"-(a / b) - a", "-343462|-3|3|-1235801758535|-1002949|NULL"},
      {"case when a / b = 0.2949 then 1 else 0 end", "0|0|0|0|0|0"},
      {"case when a / b = cast(0.2949 as money) then 1 else 0 end", "0|0|0|0|1|0"},
      {"(a / b) * b", "184172|1|-1|1234567891234|1000000|NULL"},
      {"b * (a / b)", "184172|1|-1|1234567891234|1000000|NULL"},
      // Round: half away from zero, an amount at its scale, places written as a sum.
      {"Round(a * b, 2)", "212900|0|0|1235268878882600|339000000|NULL"},
      {"Round(b * (b / a), 0 + 2)", "700|25000000|-25000000|100|11492100|NULL"},
      // A unit price over the part of a quantity not yet used, as the cost reports write it.
      {"case when a = 0 then cast(0 as money) else (case when a = 0 then b else Round(b * (a / a), 0 + 2) end) / (a) "
       "end",
       "629|50000000|-50000000|0|33900|NULL"},
      {"Round(a, -2)", "0|0|0|1234568000000|1000000|NULL"},
      {"Round(a, 6)", "184172|1|-1|1234567891234|1000000|NULL"},
      {"Round(q, -1)", "0|-20|50|0|20|NULL"},
      {"Round(q, 2)", "3|-15|51|0|15|NULL"},
      {"Round(f, 1)", "2.3|-2.5|0.1|1000000|12.5|NULL"},
      {"Round(f, 0)", "2|-3|0|1000000|13|NULL"},
      {"Round(f, -1)", "0|0|0|1000000|10|NULL"},
      // Signs: of an amount, a whole number, a float, a ratio; compared.
      {"Sign(a)", "1|1|-1|1|1|NULL"},
      {"Sign(q) + Sign(f)", "2|-2|2|1|2|NULL"},
      {"Sign(a / b)", "1|1|-1|1|1|NULL"},
      {"case when Sign(a) <> Sign(q) then Abs(a) else cast(0 as money) end", "0|1|1|1234567891234|0|0"},
      // Bits and 64-bit powers of two.
      {"cast(q as bit)", "1|1|1|0|1|NULL"},
      {"cast(a as bit) + cast(0 as bit) + cast(null as bit)", "NULL|NULL|NULL|NULL|NULL|NULL"},
      {"case when q > 10 then cast(1 as bit) else cast('false' as bit) end", "0|0|1|0|1|0"},
      {"Convert(bit, f)", "1|1|1|1|1|NULL"},
      {"case when q >= 0 then Power(cast(2 as bigint), q) end", "8|NULL|2251799813685248|1|32768|NULL"},
      {"Power(cast(2 as bigint), 40) + q",
       "1099511627779|1099511627761|1099511627827|1099511627776|1099511627791|NULL"},
  };
  for (const Case& c : cases) {
    const QString sql = QStringLiteral("select %1 as v from tm order by k").arg(QString::fromUtf8(c.expr));
    EXPECT_EQ(rows(sql, types).toStdString(), c.values) << c.expr << "\n" << d().translate(sql, types).toStdString();
  }
}

VIVUR_DB_BACKENDS(DbTranslate);

TEST(DbDialectTranslate, RefusesWhatItCannotExpressNamingIt) {
  struct Case {
    const char* sql;
    const char* construct;
  } cases[] = {
      {"select DatePart(year, d) from tx", "the function DatePart"},
      {"select Power(3, n) from tx", "Power with a base other than 2"},
      {"select name + n from tx", "\"+\" between a text and a number"},
      {"select Str(n) from tx", "Str outside LTrim(Str(x))"},
      {"select Convert(varchar, d, 111) from tx", "Convert with a style"},
      {"select DateAdd(hour, 1, d) from tx", "DateAdd with the part hour"},
      {"select CharIndex('a', name, 2) from tx", "CharIndex with a start position"},
      {"select top 10 percent k from tx", "top ... percent"},
      {"select k from tx with (tablockz)", "the table hint tablockz"},
      {"select @x", "the variable @x"},
      {"select amt % amt2 from tx", "\"%\" by money"},
      {"select Round(amt, n) from tx", "Round to places that are not a whole number written out"},
      {"select Round(amt, 2, 1) from tx", "Round with a third argument"},
      {"select cast(name as bit) from tx", "Cast to bit of name"},
      {"select cast('yes' as bit) from tx", "Cast to bit of the text 'yes'"},
      {"declare @t table (k int) select k from @t",
       "declare (variables and table variables; a value goes in as a parameter)"},
      {"select k from @t", "the table variable @t"},
      {"select zsf_SignedAmount(n, amt) + name from tx", "\"+\" between a text and a number"},
      {"select zsf_TransKindIsExt(n) + name from tx", "\"+\" between a text and a number"},
      {"select cast(d as money) from tx", "Cast to money of d"},
      {"select cast(d as text) from tx", "the type text"},
      {"select k from tx where name like '[a-c]%'", "like with a [ ] class"},
      {"select k from tx; delete from tx", "a second statement after \";\""},
      {"delete from tx", "the statement \"delete\""},
      {"select k from master.dbo.tx", "the name master.dbo.tx with a database or schema"},
      {"select k from tx where name = 'open", "an open quote or comment"},
      {"select d + 1 from tx", "\"+\" on a date (DateAdd and DateDiff are the portable forms)"},
      {"select top 1 k from tx union select k from tx", "top in a union"},
  };
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    for (const Case& c : cases) {
      try {
        const QString out = DbDialect::forBackend(b).translate(QString::fromUtf8(c.sql), kTypes);
        ADD_FAILURE() << c.sql << " gave " << out.toStdString();
      } catch (const EDbTranslateError& e) {
        EXPECT_EQ(e.Construct.toStdString(), std::string(c.construct)) << c.sql;
      }
    }
  // A "?" may not be written twice: SQLite's Right repeats its text.
  EXPECT_THROW(DbDialect::forBackend(DbBackend::SQLite).translate(QStringLiteral("select Right(?, 2)")),
               EDbTranslateError);
  EXPECT_NO_THROW(DbDialect::forBackend(DbBackend::PostgreSQL).translate(QStringLiteral("select Right(?, 2)")));
}

TEST(DbDialectTranslate, KeepsWhatReadsTheSameWithItsSpacing) {
  const QString sql =
      QStringLiteral("select  a.k, (select op_Name from _Ops where op_Key = a.k)  from tx a  where k=:m ");
  EXPECT_EQ(DbDialect::forBackend(DbBackend::SQLite).translate(sql), sql);
  EXPECT_EQ(DbDialect::forBackend(DbBackend::PostgreSQL).translate(QStringLiteral("select IsNull(a, 0) x from t")),
            QStringLiteral("select coalesce(a, 0) x from t"));
}

// A statement asked for again answers as it did for the same backend, types
// and table functions, never as it did for others; a caller's table function
// gives its rows of the moment at every call.
TEST(DbDialectTranslate, AskedAgainAnswersForTheSameChoicesOnly) {
  const QString sql = QStringLiteral("select amt + 1, Power(2, n) & 3 from tx");
  const DbSqlTypes money = {{"amt", DbSqlType::Money}};
  const DbSqlTypes integer = {{"amt", DbSqlType::Integer}};
  QStringList first;
  for (int round = 0; round < 2; ++round) {
    QStringList answers;
    for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
      for (const DbSqlTypes* types : {&money, &integer})
        answers << DbDialect::forBackend(b).translate(sql, *types);
    EXPECT_EQ(QSet<QString>(answers.begin(), answers.end()).size(), 4) << answers.join(u'\n').toStdString();
    if (round == 0)
      first = answers;
    else
      EXPECT_EQ(answers, first);
  }

  int calls = 0;
  DbTableFunctions fns;
  fns.insert(QStringLiteral("fn_rows"),
             [&](const QVariantList&) { return QStringLiteral("(select %1 as n)").arg(++calls); });
  const DbDialect& d = DbDialect::forBackend(DbBackend::PostgreSQL);
  const QString call = QStringLiteral("select n from fn_Rows(1)");
  EXPECT_EQ(d.translate(call, {}, fns).toStdString(), "select n from (select 1 as n) fn_Rows");
  EXPECT_EQ(d.translate(call, {}, fns).toStdString(), "select n from (select 2 as n) fn_Rows");
  // Without the function the name is the database's own, and refused.
  EXPECT_THROW(d.translate(call), EDbTranslateError);
  EXPECT_THROW(d.translate(call), EDbTranslateError);
}

}  // namespace
