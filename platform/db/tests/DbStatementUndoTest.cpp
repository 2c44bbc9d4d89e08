// A statement that fails after it has changed rows, on a table with several
// indexes and foreign keys, on both backends: rolled back to the savepoint
// around it, the transaction keeps what it wrote before the statement; a
// failed save leaves the database as it was. The statements are large
// enough that SQLite's journal of them leaves its first 64 KiB in memory,
// and one passes the layer's in-memory limit, so the pages come back from
// the sub-journal wherever it is kept.
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"

namespace {

class DbStatementUndo : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    const QString schema = QStringLiteral(
        "CREATE TABLE _UndoMst (m_Key {IDENTITY}, m_Name VARCHAR(50))\n"
        "GO\n"
        "CREATE TABLE _UndoLines (l_Key {IDENTITY}, l_Mst INTEGER NOT NULL, l_Code INTEGER NOT NULL,"
        " l_A INTEGER NOT NULL, l_B INTEGER, l_Amount {MONEY} NOT NULL DEFAULT 0, l_Text VARCHAR(4000),"
        " CONSTRAINT \"CK__UndoLines_Amount\" CHECK (l_Amount >= 0),"
        " CONSTRAINT \"FK__UndoLines__UndoMst\" FOREIGN KEY (l_Mst) REFERENCES _UndoMst (m_Key))\n"
        "GO\n"
        "CREATE INDEX \"IX__UndoLines_Mst\" ON _UndoLines (l_Mst)\n"
        "GO\n"
        "CREATE INDEX \"IX__UndoLines_A\" ON _UndoLines (l_A, l_B)\n"
        "GO\n"
        "CREATE INDEX \"IX__UndoLines_Text\" ON _UndoLines (l_Text)\n"
        "GO\n"
        "CREATE UNIQUE INDEX \"IX__UndoLines_Code\" ON _UndoLines (l_Code)");
    DbRegisterIdentifiers(schema);
    DbSchemaRunner(*conn).runScript(schema);
    // As the schema's upgrades leave them: on SQLite the foreign keys are
    // also checked by triggers, so every write needs a statement journal.
    DbSchemaRunner::refreshForeignKeyTriggers(*conn);
  }

  // Masters 1 to 3; lines 1 to n, all of the last master, line i with code
  // i, amount i and a text of textLength characters.
  void fill(int n, int textLength) {
    conn->execute(QStringLiteral("delete from _UndoLines"));
    conn->execute(QStringLiteral("delete from _UndoMst"));
    for (int i = 0; i < 3; ++i)
      conn->execute(QStringLiteral("insert into _UndoMst (m_Name) values ('m')"));
    const int mst = conn->scalar(QStringLiteral("select max(m_Key) from _UndoMst")).toInt();
    DbBulkRows rows({QStringLiteral("l_Mst"), QStringLiteral("l_Code"), QStringLiteral("l_A"), QStringLiteral("l_B"),
                     QStringLiteral("l_Amount"), QStringLiteral("l_Text")});
    for (int i = 1; i <= n; ++i)
      rows.append({DbValue(mst), DbValue(i), DbValue(i % 97), DbValue(i % 13), DbValue(Currency::fromRaw(10000 * i)),
                   DbValue(QString::number(i * 7919 % 100003).rightJustified(textLength, QLatin1Char('t')))});
    conn->bulkInsert(QStringLiteral("_UndoLines"), rows);
  }

  // What the tables hold, and on SQLite whether the indexes agree with them.
  std::string state() {
    QString s;
    auto c = conn->query(
        QStringLiteral("select count(*), sum(l_Code), sum(l_A), sum(l_B), sum(l_Amount), sum(length(l_Text)), "
                       "(select count(*) from _UndoMst), (select sum(m_Key) from _UndoMst) from _UndoLines"));
    EXPECT_TRUE(c->next());
    for (int i = 0; i < c->fieldCount(); ++i)
      s += c->value(i).toString() + QLatin1Char(' ');
    if (!isPg())
      s += conn->scalar(QStringLiteral("PRAGMA integrity_check")).toString();
    return s.toStdString();
  }
};

struct UndoCase {
  const char* name;
  int lines;
  int textLength;
  const char* sql;
  DbErrorKind kind;
};

// Each statement changes many rows before one breaks a rule; where the
// backends walk the rows in an order of their own, every other row passes.
const UndoCase kCases[] = {
    {"copy whose last row repeats a code of the unique index", 2000, 200,
     "insert into _UndoLines (l_Mst, l_Code, l_A, l_B, l_Amount, l_Text) "
     "select l_Mst, case when l_Code = 2000 then 1 else l_Code + 100000 end, l_A + 1, l_B, l_Amount, l_Text || 'c' "
     "from _UndoLines order by l_Key",
     DbErrorKind::Unique},
    {"update of every row of which one takes a code of the unique index", 2000, 200,
     "update _UndoLines set l_A = l_A + 1, l_B = null, l_Text = 'u' || l_Text, "
     "l_Code = case when l_Code = 2000 then 1 else l_Code end",
     DbErrorKind::Unique},
    {"update of every row of which one fails the check", 2000, 200,
     "update _UndoLines set l_A = l_A + 5, l_Text = l_Text || 'x', "
     "l_Amount = case when l_Code = 2000 then 0 - l_Amount else 2 * l_Amount end",
     DbErrorKind::Check},
    {"delete of every master, the last one referenced", 2000, 200, "delete from _UndoMst", DbErrorKind::Reference},
    {"update of 9,000 rows of 2 KB of which one takes a code of the unique index", 9000, 2000,
     "update _UndoLines set l_A = l_A + 1, l_Text = l_Text || 'y', "
     "l_Code = case when l_Code = 9000 then 1 else l_Code end",
     DbErrorKind::Unique},
};

TEST_P(DbStatementUndo, AFailedStatementUndoesOnlyItselfAndAFailedSaveLeavesTheDatabaseAsItWas) {
  for (const UndoCase& u : kCases) {
    SCOPED_TRACE(u.name);
    fill(u.lines, u.textLength);
    const std::string committed = state();
    const QString sql = QString::fromLatin1(u.sql);

    // Inside a transaction, after a write of its own.
    conn->beginTransaction();
    conn->execute(QStringLiteral("update _UndoLines set l_B = 500 where l_Code = 3"));
    const std::string written = state();
    ASSERT_NE(written, committed);
    {
      DbSavepoint sp(*conn);
      conn->execute(QStringLiteral("update _UndoLines set l_B = 600 where l_Code = 4"));
      try {
        conn->execute(sql);
        ADD_FAILURE() << "the statement succeeded";
      } catch (const EDbError& e) {
        EXPECT_EQ(e.Kind, u.kind) << qPrintable(e.message());
      }
    }
    EXPECT_EQ(state(), written);
    conn->commit();
    EXPECT_EQ(state(), written);

    // A save that fails as a whole.
    conn->beginTransaction();
    conn->execute(QStringLiteral("update _UndoLines set l_B = 700 where l_Code = 5"));
    EXPECT_THROW(conn->execute(sql), EDbError);
    conn->rollback();
    EXPECT_EQ(state(), written);
  }
}

VIVUR_DB_BACKENDS(DbStatementUndo);

}  // namespace
