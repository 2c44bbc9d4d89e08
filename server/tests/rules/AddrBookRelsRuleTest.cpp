// Address-book relations written through the view that shows each relation
// from both sides, through the local broker and over HTTP, on both backends.
#include "platform/db/DbError.h"
#include "server/AddrBookRelsRule.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// Delta rows list their values by position in this order, and a change names its column by
// zero-based index, so {3, 4} sets nabr_RelKind to 4. Reordering the fields would silently shift
// the values in the tests below.
const std::vector<TDefField> kRelFields = {
    {"nabr_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"nabr_ABKey1", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"nabr_ABKey2", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"nabr_RelKind", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"nabr_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};

// Tests write through the view with save() and then read either the view or, with stored(), the
// base table, so a mirrored row can be compared with the single row kept for it.
class AddrBookRelsRuleTest : public ServerRequestsTest {
 protected:
  void SetUp() override {
    ServerRequestsTest::SetUp();
    // A skip or fatal failure in the base set-up returns only from that function, so without this
    // check the inserts below would still run.
    if (IsSkipped() || HasFatalFailure())
      return;
    for (const char* name : {"الف", "ب", "ج"})
      conn->execute(QStringLiteral("insert into _AddressBook (ab_SurnameFirm) values (?)"), {DbValue(QString::fromUtf8(name))});
    // The keys are worked out, not read back: this needs a table with no earlier entries and
    // consecutive keys for the three inserts.
    a = number(QStringLiteral("select min(ab_Key) from _AddressBook"));
    b = a + 1;
    c3 = a + 2;
  }
  QString dd() const { return definition(13, QString::fromLatin1(AddrBookRelsView), kRelFields); }
  // Applies one row; the key the client's row holds afterwards (0 on failure).
  int save(const Client& c, TDeltaRow row, QVariant key, QString* error = nullptr) {
    TDelta delta;
    delta.Columns = columns(kRelFields);
    delta.Rows.push_back(std::move(row));
    TApplyResult result;
    QStringList messages;
    // A nonzero result means the row was refused. The caller then gets 0, which no stored relation
    // uses as its key, and the messages if it asked for them.
    if (apply(c, dd(), delta, &messages, &result) != 0) {
      if (error)
        *error = messages.join(QLatin1Char('\n'));
      return 0;
    }
    // The server's value for nabr_Key replaces the key passed in. An insert passes a null key, so
    // it would return 0 if the server sent none back.
    for (const TApplyRowResult& r : result.Rows)
      for (const auto& [name, value] : r.Values)
        if (name == QLatin1String("nabr_Key"))
          key = value;
    return key.toInt();
  }
  // The stored relations as "key first second kind".
  QString stored() {
    QStringList out;
    // The fixed order makes the text comparable, and an empty table gives an empty string.
    auto cur = conn->query(QStringLiteral("select abr_Key, abr_ABKey1, abr_ABKey2, abr_RelKind from _AddressBookRels order by abr_Key"));
    while (cur->next())
      out << QStringLiteral("%1 %2 %3 %4").arg(cur->value(0).toInt()).arg(cur->value(1).toInt()).arg(cur->value(2).toInt()).arg(cur->value(3).toInt());
    return out.join(QLatin1Char('|'));
  }
  // Keys of the three entries made in SetUp. The tests use c for the client, hence c3.
  int a = 0, b = 0, c3 = 0;
};

// Kind 3 keeps its own key, kind 20 its negation, though another connection
// inserts relations meanwhile.
TEST_P(AddrBookRelsRuleTest, NewRelationsGetTheirOwnKeys) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    // Both clients save the same relations, so rows left by the first pass would make the second
    // pass fail as duplicates.
    conn->execute(QStringLiteral("delete from _AddressBookRels"));
    const int k3 = save(c, inserted(1, {QVariant(), a, b, 3, QStringLiteral("x")}), QVariant());
    // This takes a key between the two saves, so k20 cannot be guessed from k3.
    conn->execute(QStringLiteral("insert into _AddressBookRels (abr_ABKey1, abr_ABKey2, abr_RelKind) values (?, ?, 9)"),
                  {DbValue(b), DbValue(c3)});
    const int k20 = save(c, inserted(1, {QVariant(), b, c3, 20, QVariant()}), QVariant());
    conn->execute(QStringLiteral("insert into _AddressBookRels (abr_ABKey1, abr_ABKey2, abr_RelKind) values (?, ?, 1)"),
                  {DbValue(a), DbValue(c3)});
    // The sign tells the side: a positive key reads the row as stored, a negative one reads it
    // mirrored.
    EXPECT_GT(k3, 0);
    EXPECT_LT(k20, 0);
    EXPECT_EQ(number(QStringLiteral("select nabr_RelKind from nv_AddrBookRels where nabr_Key = ?"), {DbValue(k3)}), 3);
    EXPECT_EQ(number(QStringLiteral("select nabr_ABKey1 from nv_AddrBookRels where nabr_Key = ?"), {DbValue(k3)}), a);
    // Stored once, mirrored: from c to b as kind 5.
    EXPECT_EQ(number(QStringLiteral("select nabr_RelKind from nv_AddrBookRels where nabr_Key = ?"), {DbValue(k20)}), 20);
    // Kinds differ by 15 between the two sides: b to c3 as 20 is stored as c3 to b as 5, under the
    // key without its minus.
    EXPECT_EQ(text(QStringLiteral("select abr_ABKey1 || ' ' || abr_ABKey2 || ' ' || abr_RelKind from _AddressBookRels where abr_Key = ?"),
                   {DbValue(-k20)}),
              QStringLiteral("%1 %2 5").arg(c3).arg(b));
  }
}

TEST_P(AddrBookRelsRuleTest, ChangesAndDeletesFindTheStoredRow) {
  const Client& c = clients[1];
  const int k = save(c, inserted(1, {QVariant(), a, b, 2, QVariant()}), QVariant());
  // With k at 0, k and -k would be the same and the steps below would prove nothing.
  ASSERT_GT(k, 0);
  // Read from b's side (the mirror) and turned into a kind of the other group:
  // the key changes sign.
  const int mirrored = save(c, modified(1, {-k, b, a, 17, QVariant()}, {{3, 4}}), -k);
  // The row was a to b as 2, read from b as 17 under -k. Kind 4 is stored as given, so b becomes
  // the first side and the client gets k back.
  EXPECT_EQ(mirrored, k);
  EXPECT_EQ(stored(), QStringLiteral("%1 %2 %3 4").arg(k).arg(b).arg(a));
  // The same relation twice, a relation with itself, a kind out of range.
  struct Case {
    int first, second, kind;
    const char* marker;
  } refused[] = {{b, a, 4, "IX__AddressBookRels_Rel"}, {a, a, 1, "CK__AddressBookRels_ABs"}, {a, b, 31, "CK__AddressBookRels_RelKind"}};
  // The first case repeats the relation b to a as 4 left by the change above, so it depends on
  // that step. Kind 31 lies one past the 30 relation names.
  for (const Case& r : refused) {
    QString error;
    EXPECT_EQ(save(c, inserted(1, {QVariant(), r.first, r.second, r.kind, QVariant()}), QVariant(), &error), 0) << r.marker;
    EXPECT_TRUE(error.contains(QString::fromLatin1(r.marker))) << error.toStdString();
  }
  // Deleting the mirrored row deletes the stored relation.
  TDelta del;
  del.Columns = columns(kRelFields);
  // The old values must match the row as it now reads from a's side: stored kind 4 shows as 19,
  // under -k.
  del.Rows.push_back(deleted(1, {-k, a, b, 19, QVariant()}));
  QStringList messages;
  EXPECT_EQ(apply(c, dd(), del, &messages), 0) << messages.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(stored().isEmpty());
}

const std::vector<TDefField> kNameFields = {
    {"cm_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"cm_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"cm_RevName", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};

// A row of the relation names renames the relation and its reverse reading;
// rows are neither added nor removed.
TEST_P(AddrBookRelsRuleTest, RelationNamesRenameBothReadings) {
  const Client& c = clients[1];
  const QString names = definition(10, QString::fromLatin1(AddrBookRelNamesView), kNameFields);
  // Reads the base table, not the view, so a reverse name can be checked in the row that holds it.
  auto name = [&](int num) {
    return conn->scalar(QStringLiteral("select cm_Name from _CheckMarks where cm_Kind = 1 and cm_Num = ?"), {DbValue(num)})
        .toString();
  };
  EXPECT_EQ(name(3), QStringLiteral("مديرعامل"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select cm_RevName from nv_AddrBookRelNames where cm_Num = 3")).toString(),
            QStringLiteral("سازمان تحت اداره"));
  TDelta delta;
  delta.Columns = columns(kNameFields);
  // One client row changes two stored ones: column 1 goes to number 3, and column 2 to its
  // reverse, 3 + 15 = 18.
  delta.Rows.push_back(modified(1, {3, QStringLiteral("مديرعامل"), QStringLiteral("سازمان تحت اداره")},
                                {{1, QStringLiteral("مدير")}, {2, QStringLiteral("شركت تحت مديريت")}}));
  QStringList messages;
  EXPECT_EQ(apply(c, names, delta, &messages), 0) << messages.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(name(3), QStringLiteral("مدير"));
  EXPECT_EQ(name(18), QStringLiteral("شركت تحت مديريت"));
  // The neighbouring number shows that the update reached no other name.
  EXPECT_EQ(name(4), QStringLiteral("مسئول"));

  TDelta insert;
  insert.Columns = columns(kNameFields);
  insert.Rows.push_back(inserted(1, {15, QStringLiteral("x"), QStringLiteral("y")}));
  messages.clear();
  // Besides the error, the unchanged count below shows that the refused insert left no row behind.
  EXPECT_NE(apply(c, names, insert, &messages), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _CheckMarks where cm_Kind = 1")).toInt(), 30);
  // Nor may anyone else add or remove a check mark.
  for (const char* sql : {"insert into _CheckMarks (cm_Kind, cm_Num, cm_Name) values (1, 30, 'x')",
                          "delete from _CheckMarks where cm_Kind = 1"}) {
    try {
      conn->execute(QString::fromLatin1(sql));
      // Reached only when the statement is accepted. It records a failure without ending the test,
      // so the other statement is still tried.
      ADD_FAILURE() << sql;
    } catch (const EDbError& e) {
      EXPECT_TRUE(e.message().contains(QStringLiteral("Ins/Del forbidden for _CheckMarks"))) << e.message().toStdString();
    }
  }
  // Counts the marks of every kind, 30 of them relation names, so a loss among the others would
  // show too.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _CheckMarks")).toInt(), 78);
}

VIVUR_DB_BACKENDS(AddrBookRelsRuleTest);

}  // namespace
