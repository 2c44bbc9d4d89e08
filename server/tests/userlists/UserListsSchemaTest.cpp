// The per-module user lists' shape: a key and an order per row, a centre row
// that stands for all centres, and a database made by an earlier build
// brought to that shape with its rows.
#include "server/ServerSchema.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"

namespace {

// The fixture for both tests here, working on the conn of the base class. Its helpers reduce a
// query to one integer or to lines of text, so an expectation can be written as a plain literal.
class UserListsSchema : public DbBackendTest {
 protected:
  // Registration comes before the base set-up, so that a connection opened there already finds the
  // server's functions registered.
  void SetUp() override {
    ServerSchema::registerFunctions();
    DbBackendTest::SetUp();
  }
  int number(const char* sql, const QVector<DbValue>& params = {}) {
    return conn->scalar(QString::fromLatin1(sql), params).toInt();
  }
  // One string per row, with the fields joined by a single space and a null shown as a dash. A
  // null centre with order 0 and a positive key therefore reads "- 0 1". No rows give an empty
  // list.
  QStringList rows(const char* sql) {
    QStringList out;
    for (auto cur = conn->query(QString::fromLatin1(sql)); cur->next();) {
      QStringList row;
      for (int i = 0; i < cur->fieldCount(); ++i)
        row << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
      out << row.join(QLatin1Char(' '));
    }
    return out;
  }
  // The scripts as an earlier build wrote them: lists without key or
  // order, a centre required on every centre row.
  static QVector<DbSchemaStep> earlierSteps() {
    // Starts from today's scripts and takes the newer pieces out, so the other tables need no
    // second copy here. The Version numbers stay as they are; only the script text differs.
    QVector<DbSchemaStep> steps = ServerSchema::steps();
    // The pieces must match the scripts character for character, indentation and line end
    // included. The order column beside ud_Key really is named us_Order, and the second test reads
    // it from _UserDept under that name.
    struct Cut {
      int version;
      const char* text;
    } cuts[] = {{200, "  us_Order INTEGER NOT NULL DEFAULT 0,\n  us_Key {IDENTITY},\n"},
                {200, "  ui_Order INTEGER NOT NULL DEFAULT 0,\n  ui_Key {IDENTITY},\n"},
                {305, "  us_Order INTEGER NOT NULL DEFAULT 0,\n  ud_Key {IDENTITY},\n"},
                {403, "  uwtrk_Order INTEGER NOT NULL DEFAULT 0,\n  uwtrk_Key {IDENTITY},\n"}};
    for (DbSchemaStep& s : steps) {
      for (const Cut& c : cuts)
        if (s.Version == c.version) {
          // Removing a text that is not there does nothing and raises no error. Without this
          // check, a reworded script would leave the "earlier" database already in the new shape
          // and the second test would prove nothing.
          EXPECT_TRUE(s.Script.contains(QString::fromLatin1(c.text))) << c.text;
          s.Script.remove(QString::fromLatin1(c.text));
        }
      // The centre column existed earlier too, so it is put back to NOT NULL instead of being cut.
      if (s.Version == 200) {
        EXPECT_TRUE(s.Script.contains(QStringLiteral("  ui_InvCenterKey INTEGER,\n")));
        s.Script.replace(QStringLiteral("  ui_InvCenterKey INTEGER,\n"),
                         QStringLiteral("  ui_InvCenterKey INTEGER NOT NULL,\n"));
      }
    }
    return steps;
  }
};

TEST_P(UserListsSchema, ANewDatabaseKeysItsListRowsAndTakesTheAllCentresRow) {
  ServerSchema::upgrade(*conn);
  conn->execute("INSERT INTO _Depts (dpt_Code, dpt_Name) VALUES (1, 'd')");
  conn->execute("INSERT INTO _Users (u_sid, u_Name, u_Dept) VALUES ('S-1', 'u', 1)");
  const int user = number("SELECT u_Num FROM _Users");
  // The null centre is the row that stands for all centres. Neither order nor key is given, so the
  // next check sees what the database fills in.
  conn->execute("INSERT INTO _UserInvCenter (ui_UserNum, ui_InvCenterKey) VALUES (?, NULL)", {DbValue(user)});
  // Two rows in one statement must still get two different keys, which the distinct count below
  // confirms.
  conn->execute("INSERT INTO _UserStock (us_UserNum, us_StockKey) VALUES (?, 5), (?, 6)",
                {DbValue(user), DbValue(user)});
  EXPECT_EQ(rows("SELECT ui_InvCenterKey, ui_Order, ui_Key > 0 FROM _UserInvCenter"), QStringList{"- 0 1"});
  EXPECT_EQ(number("SELECT count(DISTINCT us_Key) FROM _UserStock"), 2);
  // The columns the lists show of the module tables.
  conn->execute("INSERT INTO _Stocks (st_Code, st_Name, st_OName, st_IsSellable) VALUES (1, 'a', 'b', 1)");
  conn->execute("INSERT INTO _WTransKinds (trk_Code, trk_Name, trk_OName) VALUES (1, 'k', 'o')");
  // trk_Restricted is not in the insert, so the 0 is the column's default.
  EXPECT_EQ(rows("SELECT trk_Code, trk_Name, trk_OName, trk_Restricted FROM _WTransKinds"), QStringList{"1 k o 0"});
}

TEST_P(UserListsSchema, AnEarlierDatabaseIsReshapedWithItsRows) {
  // The runner is set up by hand because ServerSchema::upgrade takes no steps of the caller's, and
  // this test has to feed it the altered ones.
  DbSchemaRunner r(*conn);
  r.setVersionStore(
      [](DbConnection& c) { return ServerSchema::version(c); },
      [](DbConnection& c, int v) { c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(earlierSteps());
  EXPECT_THROW(conn->execute("INSERT INTO _UserInvCenter (ui_UserNum, ui_InvCenterKey) VALUES (1, NULL)"), EDbError);
  conn->execute("INSERT INTO _Depts (dpt_Code, dpt_Name) VALUES (1, 'd')");
  conn->execute("INSERT INTO _Users (u_sid, u_Name, u_Dept) VALUES ('S-1', 'u', 1), ('S-2', 'v', 1)");
  // Taking the minimum and the maximum makes a smaller than b, whichever user got which number.
  // The ordered comparison further down relies on a's rows coming first.
  const int a = number("SELECT min(u_Num) FROM _Users"), b = number("SELECT max(u_Num) FROM _Users");
  const int dept = number("SELECT dpt_Num FROM _Depts");
  conn->execute("INSERT INTO _InvCenters (ic_Code, ic_Num, ic_Name) VALUES ('01', 1, 'c')");
  const int ic = number("SELECT ic_Key FROM _InvCenters");
  // Both users hold stock 5 but with different denials, so rows mixed up or merged during the
  // reshaping would show.
  conn->execute("INSERT INTO _UserStock (us_UserNum, us_StockKey, us_Deny) VALUES (?, 5, 1), (?, 6, 0), (?, 5, 0)",
                {DbValue(a), DbValue(a), DbValue(b)});
  conn->execute("INSERT INTO _UserInvCenter (ui_UserNum, ui_InvCenterKey, ui_IsDefault) VALUES (?, ?, 1)",
                {DbValue(a), DbValue(ic)});
  conn->execute("INSERT INTO _UserDept (ud_UserNum, ud_DeptNum, ud_ReportOnly) VALUES (?, ?, 1)",
                {DbValue(a), DbValue(dept)});
  conn->execute("INSERT INTO _UserWTransKind (uwtrk_UserNum, uwtrk_WTransKindKey, uwtrk_Deny) VALUES (?, 9, 1)",
                {DbValue(b)});

  QVector<DbSchemaGap> repairs;
  ServerSchema::upgrade(*conn, nullptr, &repairs);
  EXPECT_TRUE(ServerSchema::missingObjects(*conn).isEmpty());
  // The rows are kept, each with a key of its own and the order 0.
  EXPECT_EQ(number("SELECT count(DISTINCT us_Key) FROM _UserStock WHERE us_Key > 0"), 3);
  EXPECT_EQ(rows("SELECT us_StockKey, us_Deny, us_Order FROM _UserStock ORDER BY us_UserNum, us_StockKey"),
            (QStringList{"5 1 0", "6 0 0", "5 0 0"}));
  EXPECT_EQ(number("SELECT count(*) FROM _UserInvCenter WHERE ui_Key > 0 AND ui_IsDefault = 1 AND ui_InvCenterKey = ?",
                   {DbValue(ic)}),
            1);
  EXPECT_EQ(number("SELECT count(*) FROM _UserDept WHERE ud_Key > 0 AND ud_ReportOnly = 1 AND us_Order = 0"), 1);
  EXPECT_EQ(number("SELECT count(*) FROM _UserWTransKind WHERE uwtrk_Key > 0 AND uwtrk_Deny = 1"), 1);
  // The all-centres row is taken; a new row gets a key above the kept ones.
  conn->execute("INSERT INTO _UserInvCenter (ui_UserNum, ui_InvCenterKey) VALUES (?, NULL)", {DbValue(b)});
  // If the key counter started again after the reshaping, this row would meet a key already in use
  // and the distinct count could not reach 4.
  conn->execute("INSERT INTO _UserStock (us_UserNum, us_StockKey) VALUES (?, 7)", {DbValue(b)});
  EXPECT_EQ(number("SELECT count(DISTINCT us_Key) FROM _UserStock"), 4);
  // The unique index and the users' cascade came back with the tables.
  EXPECT_THROW(conn->execute("INSERT INTO _UserStock (us_UserNum, us_StockKey) VALUES (?, 7)", {DbValue(b)}), EDbError);
  // Takes b's kept stock row, his new one and his all-centres row with him. What remains is a's
  // single centre row and, at the end, a's two stock rows.
  conn->execute("DELETE FROM _Users WHERE u_Num = ?", {DbValue(b)});
  EXPECT_EQ(number("SELECT count(*) FROM _UserStock WHERE us_UserNum = ?", {DbValue(b)}), 0);
  EXPECT_EQ(number("SELECT count(*) FROM _UserInvCenter"), 1);
  // No department has the number 999, so the refusal shows that the reference to the departments
  // is in force as well.
  EXPECT_THROW(conn->execute("INSERT INTO _UserDept (ud_UserNum, ud_DeptNum) VALUES (?, 999)", {DbValue(a)}), EDbError);
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
  // Opening it again changes nothing.
  ServerSchema::upgrade(*conn);
  EXPECT_EQ(number("SELECT count(*) FROM _UserStock"), 2);
}

VIVUR_DB_BACKENDS(UserListsSchema);

}  // namespace
