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

// A translation that took a caller's rows is asked again: each call of the
// statement asks its function once, with its own arguments and in its own
// order, and rows that changed since (another caller's, or the same
// caller's later) reach the statement, on the kept reading as on a new one.
TEST(TableFunction, AKeptTranslationTakesTheRowsTheFunctionsGiveNow) {
  QStringList asked;
  QHash<QString, QString> rows{{QStringLiteral("a"), QStringLiteral("(A1)")},
                               {QStringLiteral("b"), QStringLiteral("(B1)")}};
  DbTableFunctions fns;
  for (const char* name : {"fn_a", "fn_b"})
    fns.insert(QLatin1String(name), [&asked, &rows, n = QString::fromLatin1(name + 3)](const QVector<QVariant>& args) {
      asked << n + args.value(0).toString();
      return rows.value(n);
    });
  const QString sql = QStringLiteral("select 1 from fn_A(1) x inner join fn_B(2) y on 1 = 1 inner join fn_A(3) z on 1 = 1");
  struct Step {
    const char* a;
    const char* b;
    const char* out;
  } steps[] = {
      {"(A1)", "(B1)", "select 1 from (A1) x inner join (B1) y on 1 = 1 inner join (A1) z on 1 = 1"},
      {"(A1)", "(B1)", "select 1 from (A1) x inner join (B1) y on 1 = 1 inner join (A1) z on 1 = 1"},
      {"(A1)", "(B2)", "select 1 from (A1) x inner join (B2) y on 1 = 1 inner join (A1) z on 1 = 1"},
      {"(A2)", "(B2)", "select 1 from (A2) x inner join (B2) y on 1 = 1 inner join (A2) z on 1 = 1"},
      {"(A1)", "(B1)", "select 1 from (A1) x inner join (B1) y on 1 = 1 inner join (A1) z on 1 = 1"},
  };
  for (DbBackend backend : {DbBackend::SQLite, DbBackend::PostgreSQL})
    for (const Step& step : steps) {
      rows = {{QStringLiteral("a"), QLatin1String(step.a)}, {QStringLiteral("b"), QLatin1String(step.b)}};
      asked.clear();
      EXPECT_EQ(DbDialect::forBackend(backend).translate(sql, {}, fns), QLatin1String(step.out)) << step.out;
      EXPECT_EQ(asked, (QStringList{QStringLiteral("a1"), QStringLiteral("b2"), QStringLiteral("a3")})) << step.out;
    }
  // A function that refuses its call on the kept reading refuses the statement.
  fns.insert(QStringLiteral("fn_b"), [](const QVector<QVariant>&) -> QString {
    throw EDbTranslateError(QStringLiteral("the rows of fn_B"), QString());
  });
  try {
    const QString out = DbDialect::forBackend(DbBackend::SQLite).translate(sql, {}, fns);
    ADD_FAILURE() << "gave " << out.toStdString();
  } catch (const EDbTranslateError& e) {
    EXPECT_EQ(e.Construct, QStringLiteral("the rows of fn_B"));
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

// A table the caller masks is read through the caller's rows wherever the
// statement names it as a row source: with or without a schema, bracketed
// or quoted, aliased or not, in joins, subqueries and unions; its name stays
// the alias, a column of it is still found under the table's name. Other
// tables, and the same name as a column or an alias, stay as they are.
TEST(TableMask, EveryRowSourceOfTheTableReadsTheCallersRows) {
  const DbTableMasks masks{{QStringLiteral("_lines"), QStringLiteral("(R)")}};
  struct Case {
    const char* sql;
    const char* out;
  } cases[] = {
      {"select l_Price from _Lines", "select l_Price from (R) _Lines"},
      {"select x.l_Price from dbo._Lines x", "select x.l_Price from (R) x"},
      {"select x.l_Price from _LINES as x", "select x.l_Price from (R) as x"},
      {"select l_Price from [_Lines]", "select l_Price from (R) _Lines"},
      {"select l_Price from public._Lines", "select l_Price from (R) _Lines"},
      {"select l_Price from \"_Lines\" with (nolock)", "select l_Price from (R) _Lines"},
      {"select _Lines.l_Price from _Lines", "select _Lines.l_Price from (R) _Lines"},
      {"select * from _Heads h inner join _Lines l on l.h = h.k",
       "select * from _Heads h inner join (R) l on l.h = h.k"},
      {"select (select max(l_Price) from _Lines) as m", "select (select max(l_Price) from (R) _Lines) as m"},
      {"select k from _Heads where exists (select 1 from _Lines where h = k)",
       "select k from _Heads where exists (select 1 from (R) _Lines where h = k)"},
      {"select s from (select l_Price as s from _Lines) q union all select l_Price from _Lines",
       "select s from (select l_Price as s from (R) _Lines) q union all select l_Price from (R) _Lines"},
      {"select _Lines from _Heads _Lines", "select _Lines from _Heads _Lines"},
      {"select l_Price from _LinesOld", "select l_Price from _LinesOld"},
  };
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    for (const Case& c : cases)
      EXPECT_EQ(DbDialect::forBackend(b).translate(QString::fromLatin1(c.sql), {}, {}, masks),
                QString::fromLatin1(c.out))
          << c.sql;
}

// The caller's table functions read tables of their own: a masked
// statement may call none, as a row source or as a function; the
// system's constant rows stay.
TEST(TableMask, AMaskedStatementCallsNoTableFunctionOfTheCaller) {
  DbTableFunctions fns;
  fns.insert(QStringLiteral("zsf_rows"), [](const QVector<QVariant>&) { return QStringLiteral("(select 1 as n)"); });
  const DbTableMasks masks{{QStringLiteral("_lines"), QStringLiteral("(R)")}};
  const DbDialect& d = DbDialect::forBackend(DbBackend::PostgreSQL);
  for (const char* sql :
       {"select n from zsf_Rows(1)", "select zsf_Rows(1)", "select 1 from _Lines where 1 = zsf_rows(2)"}) {
    EXPECT_NO_THROW(d.translate(QString::fromLatin1(sql), {}, fns)) << sql;
    try {
      const QString out = d.translate(QString::fromLatin1(sql), {}, fns, masks);
      ADD_FAILURE() << sql << " gave " << out.toStdString();
    } catch (const EDbTranslateError& e) {
      EXPECT_TRUE(e.Construct.endsWith(QLatin1String("in a statement that withholds columns"))) << sql;
    }
  }
  EXPECT_EQ(d.translate(QStringLiteral("select oa_IsCre from zsf_OffArtTbl()"), {}, fns, masks),
            QStringLiteral("select oa_IsCre from zsf_OffArtTbl()"));
}

// A masked translation is never kept for one without masks, nor the
// reverse: the same text translates for each as asked.
TEST(TableMask, TranslationsWithAndWithoutMasksStayApart) {
  const DbDialect& d = DbDialect::forBackend(DbBackend::SQLite);
  const QString sql = QStringLiteral("select l_Price from _Lines where l_Key = 1");
  const DbTableMasks masks{{QStringLiteral("_lines"), QStringLiteral("(R)")}};
  EXPECT_EQ(d.translate(sql), sql);
  EXPECT_EQ(d.translate(sql, {}, {}, masks), QStringLiteral("select l_Price from (R) _Lines where l_Key = 1"));
  EXPECT_EQ(d.translate(sql), sql);
  EXPECT_EQ(d.translate(sql, {}, {}, {{QStringLiteral("_lines"), QStringLiteral("(S)")}}),
            QStringLiteral("select l_Price from (S) _Lines where l_Key = 1"));
}

// Run on each backend: the rows of the mask give null for the column they
// withhold, the other columns and the rows as the table holds them, through
// a star, an alias and a sum.
TEST(TableMask, TheDatabaseReadsNullForTheWithheldColumn) {
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = DbTesting::serverConfig(b);
    if (!cfg)
      continue;
    DbTesting::TestDatabase db(*cfg);
    auto conn = db.open();
    conn->execute(QStringLiteral("create table _Lines (l_Key integer, l_Amount bigint, l_Price bigint)"));
    conn->execute(QStringLiteral("insert into _Lines values (1, 2, 30), (2, 5, 70)"));
    const DbTableMasks masks{{QStringLiteral("_lines"),
                              QStringLiteral("(select l_Key, l_Amount, cast(null as bigint) as l_Price from _Lines)")}};
    auto read = [&](const char* sql) {
      QStringList out;
      auto cur = conn->query(conn->dialect().translate(QString::fromLatin1(sql), {}, {}, masks));
      while (cur->next()) {
        QStringList row;
        for (int i = 0; i < cur->fieldCount(); ++i)
          row << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
        out << row.join(QLatin1Char(' '));
      }
      return out.join(QLatin1Char('|')).toStdString();
    };
    EXPECT_EQ(read("select * from _Lines order by l_Key"), "1 2 -|2 5 -") << int(b);
    EXPECT_EQ(read("select x.l_Amount, x.l_Price from dbo._Lines x order by 1"), "2 -|5 -") << int(b);
    EXPECT_EQ(read("select sum(l_Amount), sum(l_Price) from _Lines"), "7 -") << int(b);
    EXPECT_EQ(read("select count(*) from _Lines where l_Price > 0"), "0") << int(b);
  }
}

}  // namespace
