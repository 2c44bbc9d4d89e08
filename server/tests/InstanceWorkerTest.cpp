// Stored definition instances through requests 26 to 32, through the local
// broker and over HTTP, on both backends.
#include "platform/data/RowRules.h"
#include "platform/db/DbError.h"
#include "server/InstanceWorker.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// Sends the instance requests as a client would and then reads _orva_Instances straight through
// SQL, so a reply that claims success is not enough. insert() makes a row with request 27 and
// returns its key; row(), classKey() and number() look at what was stored. The clients of one test
// share a database, so rows are told apart by key and not by name. SetUp() adds the class TDenied,
// which the requests refuse, and rows of that class are therefore put in and taken out by SQL. The
// last test skips the requests and calls the row rules directly.
class InstanceWorkerTest : public ServerRequestsTest {
 protected:
  void SetUp() override {
    ServerRequestsTest::SetUp();
    // A skip or a fatal failure in the base SetUp() returns from that method alone, so it has to
    // be asked for here before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The class has to exist in the table: a name that is not there fails earlier, with the "not
    // Found" message, and would never reach the class right.
    conn->execute(QStringLiteral("insert into _orva_Classes (cls_Name) values ('TDenied')"));
  }
  // The columns that may be null are kept as QVariant, because a plain int would turn a stored
  // null into 0 and hide the difference the tests look for.
  struct Row {
    QString Name;
    QVariant Parent, NId, UData;
    QString Dfm;
    int ClassKey;
  };
  Row row(int key) {
    auto cur = conn->query(QStringLiteral("select ins_Name, ins_ParentKey, ins_OrvaId, ins_UserData, ins_Dfm, ins_ClassKey "
                                          "from _orva_Instances where ins_Key = ?"),
                           {DbValue(key)});
    EXPECT_TRUE(cur->next()) << key;
    return Row{cur->value(0).toString(), cur->value(1).toVariant(), cur->value(2).toVariant(), cur->value(3).toVariant(),
               cur->value(4).toString(), cur->value(5).toInt()};
  }
  int classKey(const char* name) {
    return number(QStringLiteral("select cls_Key from _orva_Classes where cls_Name = ?"), {DbValue(QString::fromLatin1(name))});
  }
  // A parent of 0 makes a top-level instance. A refused insert is recorded as a failure but does
  // not stop the test, so the key returned then means nothing.
  int insert(const Client& c, int parent, const QString& name, const char* cls = "TTBLDef") {
    const Reply r = request(c, 27, {{"PKey", parent}, {"Name", EscapeXMLText(name)}, {"Class", QString::fromLatin1(cls)},
                                    {"Dfm", QStringLiteral("object X end")}});
    EXPECT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    return r.Int("Key");
  }
};

TEST_P(InstanceWorkerTest, InsertStoresNullForNoReference) {
  // Zero and negative values both mean "no reference" and must be stored as null: PKey 0 and -5,
  // NId 0 and -1, UData -1 and 0. The positive NId 3 and UData 7 of the second case must be stored
  // as values.
  struct Case {
    int pKey, nId, uData;
    bool parentNull, nIdNull, uDataNull;
  } cases[] = {{0, 0, -1, true, true, true}, {-5, 3, 7, true, false, false}, {1, -1, 0, false, true, true}};
  for (const Client& c : clients) {
    // A real parent for the third case. Its key is not known when the table is written, so a
    // positive pKey there only says "use top".
    const int top = insert(c, 0, QStringLiteral("بالا"));
    for (const Case& k : cases) {
      // Dfm is sent escaped one level deeper than Name, yet both must be stored as their original
      // text. The Dfm text already contains an entity, so decoding it once too often would change
      // it and fail the comparison.
      const Reply r = request(c, 27, {{"PKey", k.pKey > 0 ? top : k.pKey}, {"Name", QStringLiteral("n & <m>")}, {"NId", k.nId},
                                      {"UData", k.uData}, {"Dfm", EscapeXMLText(QStringLiteral("a &amp;lt; b"))},
                                      {"Class", QStringLiteral("TTBLDef")}});
      // Stops here on failure, since the reply would have no key to read the row by.
      ASSERT_EQ(r.ErrNo, 0) << c.Name << r.ErrStr.toStdString();
      const Row got = row(r.Int("Key"));
      EXPECT_EQ(got.Parent.isNull(), k.parentNull) << c.Name << k.pKey;
      EXPECT_EQ(got.NId.isNull(), k.nIdNull) << c.Name << k.nId;
      EXPECT_EQ(got.UData.isNull(), k.uDataNull) << c.Name << k.uData;
      EXPECT_EQ(got.Name, QStringLiteral("n & <m>"));
      EXPECT_EQ(got.Dfm, QStringLiteral("a &amp;lt; b"));
      EXPECT_EQ(got.ClassKey, classKey("TTBLDef"));
    }
    // A class name that is not in _orva_Classes gets its own message, different from the one for a
    // class that exists but is refused.
    const Reply unknown = request(c, 27, {{"Name", QStringLiteral("x")}, {"Class", QStringLiteral("TNoSuch")}});
    EXPECT_EQ(unknown.ErrNo, 1);
    EXPECT_EQ(unknown.ErrStr, QStringLiteral("Sys Error: ClassName (TNoSuch) not Found."));
    // One character more than the column takes: the name must be refused, not cut to fit.
    const Reply long_ = request(c, 27, {{"Name", QString(InstanceNameSize + 1, QLatin1Char('n'))}, {"Class", QStringLiteral("TTBLDef")}});
    EXPECT_EQ(long_.ErrNo, 1);
  }
}

TEST_P(InstanceWorkerTest, RenameOrderUpdateMoveCopyDelete) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    // b starts under a, so the later steps can show its parent being cleared, set again and left
    // out of the copy.
    const int a = insert(c, 0, QStringLiteral("A")), b = insert(c, a, QStringLiteral("B"));
    // A new instance's order is its key.
    for (int k : {a, b})
      EXPECT_EQ(number(QStringLiteral("select ins_Order from _orva_Instances where ins_Key = ?"), {DbValue(k)}), k);
    ASSERT_EQ(request(c, 26, {{"Key", b}, {"Name", QStringLiteral("B2")}}).ErrNo, 0);
    EXPECT_EQ(row(b).Name, QStringLiteral("B2"));
    ASSERT_EQ(request(c, 28, {{"Key", b}, {"Ord", 40}}).ErrNo, 0);
    EXPECT_EQ(number(QStringLiteral("select ins_Order from _orva_Instances where ins_Key = ?"), {DbValue(b)}), 40);
    // PKey 0 in an update clears the parent and does not mean "leave as it is". The name B3 set
    // here is the one the copy's name is built from below.
    ASSERT_EQ(request(c, 29, {{"Key", b}, {"PKey", 0}, {"UData", 5}, {"Name", QStringLiteral("B3")}, {"Dfm", QStringLiteral("d")}}).ErrNo, 0);
    const Row updated = row(b);
    EXPECT_TRUE(updated.Parent.isNull());
    EXPECT_EQ(updated.UData.toInt(), 5);
    EXPECT_EQ(updated.Dfm, QStringLiteral("d"));
    // b goes back under a before it is copied; otherwise the copy's null parent could just have
    // been taken over from b.
    ASSERT_EQ(request(c, 30, {{"Key", b}, {"PKey", a}}).ErrNo, 0);
    EXPECT_EQ(row(b).Parent.toInt(), a);

    // A copy: top level, "تكرار " and the name, same class, text and data.
    ASSERT_EQ(request(c, 31, {{"Key", b}}).ErrNo, 0);
    // The copy's key is found as the highest one in the table, which holds because nothing else
    // inserts between the request and this query.
    const int copy = number(QStringLiteral("select max(ins_Key) from _orva_Instances"));
    const Row got = row(copy);
    EXPECT_EQ(got.Name, QStringLiteral("تكرار B3"));
    EXPECT_TRUE(got.Parent.isNull());
    EXPECT_TRUE(got.NId.isNull());
    EXPECT_EQ(got.UData.toInt(), 5);
    EXPECT_EQ(got.Dfm, QStringLiteral("d"));
    // The copy gets its own key as its order, like a new instance, and not the 40 that b was
    // given.
    EXPECT_EQ(number(QStringLiteral("select ins_Order from _orva_Instances where ins_Key = ?"), {DbValue(copy)}), copy);
    // A long name is kept whole up to the column's size.
    ASSERT_EQ(request(c, 26, {{"Key", b}, {"Name", QString(200, QLatin1Char('L'))}}).ErrNo, 0);
    ASSERT_EQ(request(c, 31, {{"Key", b}}).ErrNo, 0);
    // The prefix "تكرار " is five letters and a space, so 6 + 200 = 206 characters must come back
    // with nothing cut.
    EXPECT_EQ(row(number(QStringLiteral("select max(ins_Key) from _orva_Instances"))).Name.size(), 6 + 200);

    ASSERT_EQ(request(c, 32, {{"Key", copy}}).ErrNo, 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _orva_Instances where ins_Key = ?"), {DbValue(copy)}), 0);
  }
}

// Two siblings exchange their orders in one request: both are stored, or
// neither when the second instance is gone or of a class the user may not
// change.
TEST_P(InstanceWorkerTest, AnExchangeOfOrdersStoresBothOrNeither) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const int a = insert(c, 0, QStringLiteral("A")), b = insert(c, 0, QStringLiteral("B"));
    // Inserted by SQL because request 27 refuses this class. The order 77 is a fixed value that
    // must still be there after the refused exchange.
    conn->execute(QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_Name, ins_Order) values (?, 'ممنوع', 77)"),
                  {DbValue(classKey("TDenied"))});
    const int denied = number(QStringLiteral("select max(ins_Key) from _orva_Instances"));
    auto order = [&](int key) { return number(QStringLiteral("select ins_Order from _orva_Instances where ins_Key = ?"), {DbValue(key)}); };
    // Taken before any exchange, as the values the refused cases must leave and the accepted one
    // must swap.
    const int oa = order(a), ob = order(b);
    // In both cases the first instance is valid and just the second fails. The key b + 1000 lies
    // far past the keys handed out so far, so no row has it.
    struct Case {
      const char* what;
      int key2;
      QString error;
    } cases[] = {
        {"the second one is gone", b + 1000, QString::fromUtf8(SInstanceNotFound)},
        {"the second one's class is refused", denied, QStringLiteral("Unknown Instance Class.")},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.what);
      // If the first order were stored before the second instance is checked and then not taken
      // back, a would be left at 500 and the check against oa would fail.
      const Reply r = request(c, 28, {{"Key", a}, {"Ord", 500}, {SInsSecondKey, k.key2}, {SInsSecondOrder, 501}});
      EXPECT_EQ(r.ErrNo, 1);
      EXPECT_EQ(r.ErrStr, k.error);
      EXPECT_EQ(order(a), oa);
      EXPECT_EQ(order(denied), 77);
    }
    // A new instance's order is its key, so with keys 11 and 12, for example, a goes from 11 to 12
    // and b from 12 to 11.
    ASSERT_EQ(request(c, 28, {{"Key", a}, {"Ord", ob}, {SInsSecondKey, b}, {SInsSecondOrder, oa}}).ErrNo, 0);
    EXPECT_EQ(order(a), ob);
    EXPECT_EQ(order(b), oa);
    conn->execute(QStringLiteral("delete from _orva_Instances where ins_Key = ?"), {DbValue(denied)});
  }
}

// An instance under itself or its own descendant is refused; nothing changes.
TEST_P(InstanceWorkerTest, ParentCannotBeTheInstanceOrItsDescendant) {
  const Client& c = clients[1];
  // A chain of three, a over b over d, so that a loop can be tried through a grandchild as well as
  // through a direct child.
  const int a = insert(c, 0, QStringLiteral("A")), b = insert(c, a, QStringLiteral("B")), d = insert(c, b, QStringLiteral("D"));
  // Request 30 tries to put a under its grandchild and under itself; request 29 tries a under its
  // child and b under its child. The update has to keep the same rule as the move.
  struct Case {
    int reqNo, key, parent;
  } cases[] = {{30, a, d}, {30, a, a}, {29, a, b}, {29, b, d}};
  for (const Case& k : cases) {
    const Reply r = request(c, k.reqNo, {{"Key", k.key}, {"PKey", k.parent}, {"Name", QStringLiteral("x")}});
    EXPECT_EQ(r.ErrNo, 1) << k.reqNo << " " << k.key;
    EXPECT_EQ(r.ErrStr, QString::fromLatin1(SInsParentCircular));
  }
  EXPECT_TRUE(row(a).Parent.isNull());
  // The requests also carried the name "x", so the old name shows that the refused update wrote
  // none of its fields, not just that it left the parent alone.
  EXPECT_EQ(row(a).Name, QStringLiteral("A"));
  EXPECT_EQ(row(b).Parent.toInt(), a);
}

// Deleting an instance deletes its subtree in the same request; a subtree
// that holds a class the user may not change stays whole.
TEST_P(InstanceWorkerTest, DeleteTakesTheSubtreeOrNothing) {
  auto count = [this](int key) {
    return number(QStringLiteral("select count(*) from _orva_Instances where ins_Key = ?"), {DbValue(key)});
  };
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    // The subtree of a has a branch two levels deep (b, then b1) and a second child a2, so a
    // delete that takes one level or one branch leaves rows behind. The separate top-level row
    // must survive.
    const int a = insert(c, 0, QStringLiteral("A")), b = insert(c, a, QStringLiteral("B"));
    const int b1 = insert(c, b, QStringLiteral("B1")), a2 = insert(c, a, QStringLiteral("A2"));
    const int other = insert(c, 0, QStringLiteral("O"));
    ASSERT_EQ(request(c, 32, {{"Key", a}}).ErrNo, 0);
    for (int gone : {a, b, b1, a2})
      EXPECT_EQ(count(gone), 0) << gone;
    EXPECT_EQ(count(other), 1);

    // A refused child under an allowed parent: the request below names the parent, whose own class
    // is fine, so the refusal can come just from the child.
    conn->execute(QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_ParentKey, ins_Name, ins_Order) "
                                 "values (?, ?, 'ممنوع', 1)"),
                  {DbValue(classKey("TDenied")), DbValue(other)});
    const int denied = number(QStringLiteral("select max(ins_Key) from _orva_Instances"));
    const Reply r = request(c, 32, {{"Key", other}});
    EXPECT_EQ(r.ErrStr, QStringLiteral("Unknown Instance Class."));
    // Each count is 0 or 1, so a sum of 2 means that both parent and child are still there.
    EXPECT_EQ(count(other) + count(denied), 2);
    // With the refused child gone the same request goes through, which shows that nothing else
    // held the parent back.
    conn->execute(QStringLiteral("delete from _orva_Instances where ins_Key = ?"), {DbValue(denied)});
    ASSERT_EQ(request(c, 32, {{"Key", other}}).ErrNo, 0);
  }
}

// A missing instance is told before the class right; a class the rule
// refuses stops every request, the row stays.
TEST_P(InstanceWorkerTest, NotFoundComesBeforeTheClassRight) {
  for (const Client& c : clients) {
    const Reply denied = request(c, 27, {{"Name", QStringLiteral("ممنوع")}, {"Class", QStringLiteral("TDenied")}});
    EXPECT_EQ(denied.ErrStr, QStringLiteral("Unknown Instance Class."));
    // Counts by name over the whole table, so it relies on no earlier client having left a row
    // called that.
    EXPECT_EQ(number(QStringLiteral("select count(*) from _orva_Instances where ins_Name = 'ممنوع'")), 0);
    conn->execute(QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_Name, ins_Order) values (?, 'ممنوع', 1)"),
                  {DbValue(classKey("TDenied"))});
    const int key = number(QStringLiteral("select max(ins_Key) from _orva_Instances"));
    // Request 27 is not in the list because it takes no key; its refusal is checked above.
    for (int reqNo : {26, 28, 29, 30, 31, 32}) {
      // Just the key and a name are sent, without a parent or an order, and the answer must still
      // be about the class: that check comes before the rest of the request.
      const Reply r = request(c, reqNo, {{"Key", key}, {"Name", QStringLiteral("x")}});
      EXPECT_EQ(r.ErrNo, 1) << c.Name << reqNo;
      EXPECT_EQ(r.ErrStr, QStringLiteral("Unknown Instance Class.")) << c.Name << reqNo;
      const Reply gone = request(c, reqNo, {{"Key", key + 1000}, {"Name", QStringLiteral("x")}});
      EXPECT_EQ(gone.ErrStr, QString::fromUtf8(SInstanceNotFound)) << c.Name << reqNo;
    }
    // After all six requests, rename, update and delete among them, the row must exist under its
    // old name.
    EXPECT_EQ(row(key).Name, QStringLiteral("ممنوع"));
    // Needed before the next client's turn, whose count of rows with this name has to start from
    // 0.
    conn->execute(QStringLiteral("delete from _orva_Instances where ins_Key = ?"), {DbValue(key)});
  }
}

VIVUR_DB_BACKENDS(InstanceWorkerTest);

}  // namespace

namespace {

using namespace srvtest;

// Writes of _orva_Instances through a provider run the same parent rule.
TEST_P(InstanceWorkerTest, TheWritePathRefusesAParentLoopToo) {
  const Client& c = clients[0];
  const int a = insert(c, 0, QStringLiteral("A")), b = insert(c, a, QStringLiteral("B"));
  // The rules are filled and called directly, with the fixture's own connection, so no request
  // code takes part in the checks below.
  TRowRules rules;
  AddInstanceRules(rules);
  // A parent that is the row's own child or the row itself is refused. Clearing the parent cannot
  // close a loop, so it passes for both rows.
  struct Case {
    int key;
    QVariant parent;
    bool refused;
  } cases[] = {{a, b, true}, {a, a, true}, {b, QVariant(), false}, {a, QVariant(), false}};
  for (const Case& k : cases) {
    // The first list holds the row as it is stored, where b is under a and a has no parent; the
    // second holds the changed column. This row hides the fixture's method of the same name inside
    // the loop.
    TRowRuleValues row(TUpdateKind::ukModify, {{QStringLiteral("ins_Key"), k.key}, {QStringLiteral("ins_ParentKey"), k.key == b ? QVariant(a) : QVariant()}},
                       {{QStringLiteral("ins_ParentKey"), k.parent}});
    bool applied = false;
    // The table name is in lower case here and in mixed case for the delete below; both spellings
    // must find the same rules.
    if (k.refused)
      EXPECT_THROW(rules.Before(QStringLiteral("_orva_instances"), *conn, row, applied), EDbError) << k.key;
    else
      EXPECT_NO_THROW(rules.Before(QStringLiteral("_orva_instances"), *conn, row, applied)) << k.key;
  }
  // A row deleted through a provider takes its subtree first.
  const int b1 = insert(c, b, QStringLiteral("B1"));
  // A delete has old values and no new ones. The accepted changes above were judged but not
  // written, so b is still under a, and b1 is under b.
  TRowRuleValues del(TUpdateKind::ukDelete, {{QStringLiteral("ins_Key"), a}}, {});
  bool applied = false;
  rules.Before(QStringLiteral("_orva_Instances"), *conn, del, applied);
  // The rule removes the descendants itself but reports the row as not yet applied: deleting a is
  // left to the caller, and the statement below stands in for that step.
  EXPECT_FALSE(applied);
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _orva_Instances where ins_Key in (?, ?)"), {DbValue(b), DbValue(b1)}),
      0);
  conn->execute(QStringLiteral("delete from _orva_Instances where ins_Key = ?"), {DbValue(a)});
  EXPECT_EQ(number(QStringLiteral("select count(*) from _orva_Instances where ins_Key = ?"), {DbValue(a)}), 0);
}

}  // namespace
