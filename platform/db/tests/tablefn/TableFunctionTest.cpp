// The system's table functions in the definitions' SQL: PostgreSQL calls its
// set-returning function, SQLite reads the same rows from a subquery that
// keeps the function's name (or the statement's alias); any other table
// function stays refused.
#include "platform/db/DbDialect.h"
#include "platform/testkit/DbFixture.h"

namespace {

const QString kSqliteRows = QStringLiteral("(select 0 as oa_IsCre union all select 1 as oa_IsCre)");

TEST(TableFunction, EachBackendWritesTheTwoRows) {
  struct Case {
    const char* sql;
    QString sqlite, pg;
  } cases[] = {
      {"select oa_IsCre from dbo.zsf_OffArtTbl()",
       QStringLiteral("select oa_IsCre from %1 zsf_OffArtTbl").arg(kSqliteRows),
       QStringLiteral("select oa_IsCre from zsf_OffArtTbl()")},
      {"select o.oa_IsCre from zsf_OffArtTbl() o", QStringLiteral("select o.oa_IsCre from %1 o").arg(kSqliteRows),
       QStringLiteral("select o.oa_IsCre from zsf_OffArtTbl() o")},
      {"select 1 from tx inner join dbo.zsf_OffArtTbl() on 1 = 1",
       QStringLiteral("select 1 from tx inner join %1 zsf_OffArtTbl on 1 = 1").arg(kSqliteRows),
       QStringLiteral("select 1 from tx inner join zsf_OffArtTbl() on 1 = 1")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DbDialect::forBackend(DbBackend::SQLite).translate(QString::fromLatin1(c.sql)), c.sqlite) << c.sql;
    EXPECT_EQ(DbDialect::forBackend(DbBackend::PostgreSQL).translate(QString::fromLatin1(c.sql)), c.pg) << c.sql;
  }
}

TEST(TableFunction, OthersAreRefusedNamingThem) {
  struct Case {
    const char* sql;
    const char* construct;
  } cases[] = {
      {"select 1 from zsf_Other()", "the table function zsf_Other"},
      {"select 1 from zsf_OffArtTbl(1)", "the table function zsf_OffArtTbl"},
      {"select 1 from dbo.fn_Rows()", "the table function fn_Rows"},
  };
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    for (const Case& c : cases) {
      try {
        const QString out = DbDialect::forBackend(b).translate(QString::fromLatin1(c.sql));
        ADD_FAILURE() << c.sql << " gave " << out.toStdString();
      } catch (const EDbTranslateError& e) {
        EXPECT_EQ(e.Construct.toStdString(), std::string(c.construct)) << c.sql;
      }
    }
}

// A caller's table function gets its unsigned integer and text arguments and stands
// under its name or the statement's alias; any other argument is refused.
TEST(TableFunction, ACallersFunctionReadsItsIntegerArguments) {
  DbTableFunctions fns;
  fns.insert(QStringLiteral("fn_rows"), [](const QVector<QVariant>& args) {
    QStringList a;
    for (const QVariant& v : args)
      a << (v.typeId() == QMetaType::QString ? QStringLiteral("<%1>").arg(v.toString())
                                             : QString::number(v.toLongLong()));
    return QStringLiteral("(select %1 as n)").arg(a.join(QStringLiteral(" + ")));
  });
  const DbDialect& d = DbDialect::forBackend(DbBackend::PostgreSQL);
  EXPECT_EQ(d.translate(QStringLiteral("select n from dbo.fn_Rows(1, 20)"), {}, fns),
            QStringLiteral("select n from (select 1 + 20 as n) fn_Rows"));
  EXPECT_EQ(d.translate(QStringLiteral("select r.n from fn_Rows(7) r"), {}, fns),
            QStringLiteral("select r.n from (select 7 as n) r"));
  // Texts reach the function as their values, never as SQL.
  EXPECT_EQ(d.translate(QStringLiteral("select n from fn_Rows('a''b', N'\u06f1', 3) r"), {}, fns),
            QStringLiteral("select n from (select <a'b> + <\u06f1> + 3 as n) r"));
  for (const char* bad : {"fn_Rows(-1)", "fn_Rows(1.5)", "fn_Rows(x)", "fn_Rows(?)", "fn_Rows(1 2)", "fn_Rows(1,",
                          "fn_Rows(X'01')", "fn_Rows('a' + 'b')", "fn_Rows(E'a')"}) {
    try {
      const QString out = d.translate(QStringLiteral("select n from ") + QLatin1String(bad), {}, fns);
      ADD_FAILURE() << bad << " gave " << out.toStdString();
    } catch (const EDbTranslateError& e) {
      EXPECT_EQ(e.Construct, QStringLiteral("the arguments of the table function fn_Rows")) << bad;
    }
  }
}

// Money times or by a number stays money, rounded to whole ten-thousandths:
// a rate far below one divides, an integer divisor does not cut.
TEST(MoneyArithmetic, MoneyByANumberIsMoney) {
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = DbTesting::serverConfig(b);
    if (!cfg)
      continue;
    DbTesting::TestDatabase db(*cfg);
    auto conn = db.open();
    const DbSqlTypes types{{QStringLiteral("m"), DbSqlType::Money}};
    struct Case {
      const char* expr;
      qint64 count;
    } cases[] = {
        {"cast(m / 38000 as money)", 3},  // 12.5 / 38000 = 0.000329: 3 ten-thousandths
        {"cast(m / 0.00001 as money)", 12500000000},
        {"cast(m * 1.5 as money)", 187500},
        {"cast(-m / 40000 as money)", -3},  // -0.0003125: half away from zero
    };
    for (const Case& c : cases) {
      const QString sql = conn->dialect().translate(
          QStringLiteral("select %1 from (select cast(12.5 as money) as m) q").arg(QLatin1String(c.expr)), types);
      EXPECT_EQ(conn->scalar(sql).toInt64(), c.count) << c.expr << " " << sql.toStdString();
    }
  }
}

// On SQLite the subquery is all there is: it gives the two rows. (PostgreSQL
// has the function from the server's schema scripts.)
TEST(TableFunction, SqliteReadsTheRowsZeroAndOne) {
  auto cfg = DbTesting::serverConfig(DbBackend::SQLite);
  ASSERT_TRUE(cfg.has_value());
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  auto cur = conn->query(
      conn->dialect().translate(QStringLiteral("select oa_IsCre from dbo.zsf_OffArtTbl() order by oa_IsCre")));
  QList<int> rows;
  while (cur->next())
    rows << cur->value(0).toInt();
  EXPECT_EQ(rows, (QList<int>{0, 1}));
}

}  // namespace
