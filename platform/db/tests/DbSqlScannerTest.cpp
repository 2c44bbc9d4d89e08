// The one scanner of SQL text: what each backend reads as a literal, a
// quoted name, a comment or a parameter, and the one-statement check on top.
#include "platform/db/DbSqlScanner.h"

#include <gtest/gtest.h>

namespace {

// The tokens other than blanks, each as "kind:text".
std::string tokens(const char* sql, DbSqlRules rules) {
  // Indexed below by the token kind's number, so the labels must stand in the order of
  // DbSqlTokenKind and cover each of its values; a kind put in between would shift the labels
  // after it.
  static const char* const kinds[] = {"blank", "line", "block", "word", "name", "text", "num", "param", "sym", "open"};
  const QString s = QString::fromUtf8(sql);
  QStringList out;
  // Blanks are dropped, so the output does not show whether tokens touched in the source. Label
  // and text go into one arg() call, so a "%1" inside a token is not replaced again.
  for (const DbSqlToken& t : DbScanSql(s, rules))
    if (t.kind != DbSqlTokenKind::Blank)
      out << QStringLiteral("%1:%2").arg(QLatin1String(kinds[int(t.kind)]), t.text(s));
  return out.join(QLatin1Char(' ')).toStdString();
}

// One text splits differently per backend. In E'\'' x PostgreSQL takes \' as an escaped quote, so
// the next quote ends the literal and x is a word; the others take the backslash as plain and ''
// as a doubled quote, so the literal runs on to the end and is "open".
TEST(DbSqlScanner, EachBackendsLiteralRules) {
  struct Case {
    const char* sql;
    const char* sqlite;
    const char* pg;
    const char* sqlServer;
  } cases[] = {
      {"'it''s' \"a\"\"b\"", "text:'it''s' name:\"a\"\"b\"", "text:'it''s' name:\"a\"\"b\"",
       "text:'it''s' name:\"a\"\"b\""},
      {"E'\\'' x", "word:E open:'\\'' x", "text:E'\\'' word:x", "word:E open:'\\'' x"},
      {"N'a' X'0f'", "word:N text:'a' text:X'0f'", "text:N'a' text:X'0f'", "text:N'a' word:X text:'0f'"},
      {"[a]]b]", "name:[a] sym:] word:b sym:]", "sym:[ word:a sym:] sym:] word:b sym:]", "name:[a]]b]"},
      {"$$ ; $$ $a$;$a$ $1", "param:$$ sym:; param:$$ param:$a$ sym:; param:$a$ param:$1",
       "text:$$ ; $$ text:$a$;$a$ param:$1", "param:$$ sym:; param:$$ param:$a$ sym:; param:$a$ param:$1"},
      {"/* a /* b */ c */", "block:/* a /* b */ word:c sym:* sym:/", "block:/* a /* b */ c */",
       "block:/* a /* b */ c */"},
      {"x::int :p ? ?2 @v", "word:x sym::: word:int param::p param:? param:?2 param:@v",
       "word:x sym::: word:int param::p param:? param:?2 param:@v",
       "word:x sym::: word:int param::p param:? param:?2 param:@v"},
      {"a<=1.5e3--c", "word:a sym:<= num:1.5e3 line:--c", "word:a sym:<= num:1.5e3 line:--c",
       "word:a sym:<= num:1.5e3 line:--c"},
      {"'open", "open:'open", "open:'open", "open:'open"},
      {"U&'x'", "word:U sym:& text:'x'", "text:U&'x'", "word:U sym:& text:'x'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tokens(c.sql, DbSqlRules::SQLite), c.sqlite) << c.sql;
    EXPECT_EQ(tokens(c.sql, DbSqlRules::PostgreSQL), c.pg) << c.sql;
    EXPECT_EQ(tokens(c.sql, DbSqlRules::SqlServer), c.sqlServer) << c.sql;
  }
}

// A semicolon counts as a second statement even with nothing after it. The rules must be those of
// the backend that runs the text: in the first $$ row SQLite reads from one single quote to the
// other as one literal that hides both semicolons, while PostgreSQL closes its literal at the
// second $$ and meets the semicolon in the open.
TEST(DbSqlScanner, OneStatementCheckNamesWhatItFound) {
  struct Case {
    const char* sql;
    DbStatementCheck sqlite, pg;
  } cases[] = {
      {"select 1", DbStatementCheck::OneStatement, DbStatementCheck::OneStatement},
      {"select 1;", DbStatementCheck::SecondStatement, DbStatementCheck::SecondStatement},
      {"select 1 -- x", DbStatementCheck::LineComment, DbStatementCheck::LineComment},
      {"select 1 /* x", DbStatementCheck::Unterminated, DbStatementCheck::Unterminated},
      {"select $$ ' $$; delete from t; select $$ ' $$", DbStatementCheck::OneStatement,
       DbStatementCheck::SecondStatement},
      {"select E'\\''; delete from t; select E'\\''", DbStatementCheck::OneStatement,
       DbStatementCheck::SecondStatement},
      {"select $$;$$", DbStatementCheck::SecondStatement, DbStatementCheck::OneStatement},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DbCheckOneStatement(QString::fromUtf8(c.sql), DbSqlRules::SQLite), c.sqlite) << c.sql;
    EXPECT_EQ(DbCheckOneStatement(QString::fromUtf8(c.sql), DbSqlRules::PostgreSQL), c.pg) << c.sql;
  }
}

// A clause stands inside what the server builds around it: brackets that
// close one of the server's, or stay open, are refused as a second
// statement or an open literal is.
TEST(DbSqlScanner, OneClauseKeepsItsBrackets) {
  // Equal numbers of brackets are not enough: "a = 1) or (1 = 1" has one of each, but its first
  // closes a bracket it did not open. A bracket inside a literal does not count, and an empty
  // clause passes.
  const struct {
    const char* sql;
    bool ok;
  } cases[] = {
      {"(a = 1) and (b = ')')", true},
      {"", true},
      {"a = 1) or (1 = 1", false},
      {"(a = 1", false},
      {"a = 1; delete from t", false},
      {"a = 1 --", false},
      {"a = '1", false},
  };
  // One expected answer serves both backends, as these rows use only syntax that both read alike.
  for (const auto& c : cases)
    for (DbSqlRules r : {DbSqlRules::SQLite, DbSqlRules::PostgreSQL})
      EXPECT_EQ(DbIsOneClause(QString::fromUtf8(c.sql), r), c.ok) << c.sql;
}

}  // namespace
