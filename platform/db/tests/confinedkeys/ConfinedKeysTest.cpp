// Lines confined through their documents read exactly the lines of the
// documents the caller reads, whatever the documents' keys: small, large,
// zero, negative, beyond the span PostgreSQL's policies test as bits, or no
// document at all.
#include "platform/db/DbReadScope.h"
#include "platform/db/DbSchema.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/DbFixture.h"

namespace {

// Documents of departments 1 and 2 with the keys below, by turns; three
// lines each, and lines that name no document.
const qint64 kEdgeDocKeys[] = {-70, -1,  0,    1,      2,         63,        64,        65,
                               127, 128, 4095, 100000, 134217727, 134217728, 134217729, 2147483647};

class ConfinedKeysTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    using C = DbReadCondition;
    DbReadScopes::protect(l1("_CkDocs"), {C::granted(l1("docs")), C::inSet(l1("doc_Dept"), l1("depts"))});
    DbReadScopes::protect(l1("_CkLines"), {C::throughParent(l1("ln_DocKey"), l1("_CkDocs"), l1("doc_Key"))});
    DbSchemaRunner(*conn).runScript(
        l1("CREATE TABLE _CkDocs (doc_Key INTEGER PRIMARY KEY, doc_Dept INTEGER NOT NULL)\nGO\n"
           "CREATE TABLE _CkLines (ln_Key INTEGER PRIMARY KEY, ln_DocKey INTEGER, ln_Amount INTEGER NOT NULL)"));
    int line = 0, dept = 1;
    for (qint64 key : kEdgeDocKeys) {
      conn->execute(l1("insert into _CkDocs (doc_Key, doc_Dept) values (?, ?)"), {DbValue(key), DbValue(dept)});
      for (int i = 0; i < 3; ++i, ++line)
        conn->execute(l1("insert into _CkLines (ln_Key, ln_DocKey, ln_Amount) values (?, ?, ?)"),
                      {DbValue(line), DbValue(key), DbValue(line + 1)});
      dept = 3 - dept;
    }
    for (int i = 0; i < 2; ++i, ++line)
      conn->execute(l1("insert into _CkLines (ln_Key, ln_DocKey, ln_Amount) values (?, NULL, ?)"),
                    {DbValue(line), DbValue(line + 1)});
    client = db->server().open(db->name(), DbAccess::Client);
  }
  void TearDown() override {
    client.reset();
    DbBackendTest::TearDown();
  }

  // The keys and the amounts of the lines the client reads, in key order.
  QString confinedLines() {
    DbTransaction tx(*client, DbTransactionMode::ReadOnly);
    QString out;
    auto cur =
        client->query(l1("select ln_DocKey, sum(ln_Amount) from _CkLines group by ln_DocKey order by ln_DocKey"));
    while (cur->next())
      out += QStringLiteral("%1:%2 ").arg(cur->value(0).toString(), cur->value(1).toString());
    cur.reset();
    tx.commit();
    return out;
  }

  // The same on the server's own connection, with the condition by hand.
  QString linesWhere(const QString& condition) {
    QString out;
    auto cur = conn->query(l1("select ln_DocKey, sum(ln_Amount) from _CkLines where ") + condition +
                           l1(" group by ln_DocKey order by ln_DocKey"));
    while (cur->next())
      out += QStringLiteral("%1:%2 ").arg(cur->value(0).toString(), cur->value(1).toString());
    return out;
  }

  std::unique_ptr<DbConnection> client;
};

TEST_P(ConfinedKeysTest, LinesFollowTheirDocumentsWhateverTheirKeys) {
  struct Case {
    const char* name;
    QVector<qint64> depts;  // empty: every department
    const char* handFiltered;
  } cases[] = {
      {"department 1", {1}, "ln_DocKey in (select doc_Key from _CkDocs where doc_Dept = 1)"},
      {"department 2", {2}, "ln_DocKey in (select doc_Key from _CkDocs where doc_Dept = 2)"},
      {"a department without documents", {7}, "1 = 0"},
      // A line without a document follows none it could read, unless the
      // caller reads every document.
      {"every department", {}, "1 = 1"},
  };
  for (const Case& c : cases) {
    DbReadScope scope;
    scope.allowAll(l1("docs"));
    if (c.depts.isEmpty())
      scope.allowAll(l1("depts"));
    else
      scope.setValues(l1("depts"), c.depts);
    DbApplyReadScope(*client, scope);
    const QString expected = linesWhere(l1(c.handFiltered));
    EXPECT_FALSE(expected.isEmpty() && c.depts != QVector<qint64>{7}) << c.name;
    EXPECT_EQ(confinedLines().toStdString(), expected.toStdString()) << c.name;
  }
  DbClearReadScope(*client);
  EXPECT_EQ(confinedLines().toStdString(), "") << "no scope";
}

VIVUR_DB_BACKENDS(ConfinedKeysTest);

}  // namespace
