// Geographic locations: codes and levels kept by the write path, requests 33
// to 37 and the renumbering of children, through the local broker and over
// HTTP, on both backends.
#include "core/OrvaSrvErrorsU.h"
#include "server/DefinitionProviders.h"
#include "server/OrvaSrvWorker.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// Writes locations as deltas against a provider definition made from these fields, then reads the
// codes and levels the server worked out. Their order matters: add() lists its values in it, and
// the changes given to modified() name a column by its position, 2 being gl_Num and 4 gl_DCC.
// gl_Code and gl_Level lack pfInUpdate, since the server derives them. A code is the parent's
// code, a slash if the parent's gl_DCC is set, and the number padded to the parent's gl_CDC
// digits. The tests first build a tree with add(), then change it by delta or request and compare
// codes.
const std::vector<TDefField> kGeoLocFields = {
    {"gl_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"gl_ParentKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"gl_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"gl_CDC", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"gl_DCC", TFieldType::ftBoolean, dftBoolean, pfInUpdate | pfInWhere},
    {"gl_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"gl_Code", TFieldType::ftString, dftString, pfInWhere},
    {"gl_Level", TFieldType::ftInteger, dftInteger, pfInWhere},
};

class OrvaSrvWorkerTest : public ServerRequestsTest {
 protected:
  QString dd() const { return definition(11, QStringLiteral("_GeoLocs"), kGeoLocFields); }
  // Adds a location through TheDSP; the key, or 0 with the failure in error.
  int add(const Client& c, int parent, int num, int cdc, bool dcc, QString* error = nullptr, QString* code = nullptr) {
    TDelta delta;
    delta.Columns = columns(kGeoLocFields);
    // The key, code and level are sent as null for the server to fill in. A parent of 0 becomes
    // null, which puts the location at the first level.
    delta.Rows.push_back(inserted(1, {QVariant(), parent > 0 ? QVariant(parent) : QVariant(), num, cdc, dcc,
                                      QStringLiteral("محل %1").arg(num), QVariant(), QVariant()}));
    QStringList messages;
    TApplyResult result;
    // apply() gives the number of failed rows, so anything but 0 means that the single row was
    // refused and its message is in messages.
    if (apply(c, dd(), delta, &messages, &result) != 0) {
      if (error)
        *error = messages.join(QLatin1Char('\n'));
      return 0;
    }
    QVariant key;
    // The server sends the values it filled in back as name and value pairs; this is how the new
    // key becomes known without a query.
    for (const TApplyRowResult& r : result.Rows)
      for (const auto& [name, value] : r.Values) {
        if (name == QLatin1String("gl_Key"))
          key = value;
        if (name == QLatin1String("gl_Code") && code)
          *code = value.toString();
      }
    // If no key came back the variant is empty and this gives 0, the same as a failure, so callers
    // need to test just for 0.
    return key.toInt();
  }
  QString code(int key) { return text(QStringLiteral("select gl_Code from _GeoLocs where gl_Key = ?"), {DbValue(key)}); }
  int level(int key) { return number(QStringLiteral("select gl_Level from _GeoLocs where gl_Key = ?"), {DbValue(key)}); }
  // The whole tree, as code and name lines in code order.
  QString tree() {
    // Each line holds code, level and number, such as "05/007 2 7". Comparing two of these texts
    // shows whether a refused request changed any of the three anywhere in the tree.
    QStringList out;
    auto cur = conn->query(QStringLiteral("select gl_Code, gl_Level, gl_Num from _GeoLocs order by gl_Code"));
    while (cur->next())
      out << QStringLiteral("%1 %2 %3").arg(cur->value(0).toString(), cur->value(1).toString(), cur->value(2).toString());
    return out.join(QLatin1Char('\n'));
  }
  // Leaves first.
  void clear() {
    // Each pass deletes the rows that no other row names as parent, so a chain of three takes
    // three passes. The "is not null" is essential: with a null in the list, "not in" is never
    // true, nothing would be deleted and the loop would not end.
    while (number(QStringLiteral("select count(*) from _GeoLocs")) > 0)
      conn->execute(QStringLiteral("delete from _GeoLocs where gl_Key not in "
                                   "(select gl_ParentKey from _GeoLocs where gl_ParentKey is not null)"));
  }
  // TranslateOrvaSrvError() changes its argument in place, so the string is taken by value and the
  // caller's raw message stays as it was.
  static QString translated(QString s) {
    TranslateOrvaSrvError(s);
    return s;
  }
};

TEST_P(OrvaSrvWorkerTest, CodesAndLevelsFollowTheParent) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    // The clients share one database, and rows left by the previous one would collide on number 5
    // at the first level.
    clear();
    QString sent;
    // First-level numbers take two digits, so 5 gives "05". The 3 and true do not affect this
    // code; they shape the codes of its children.
    const int top = add(c, 0, 5, 3, true, nullptr, &sent);
    ASSERT_GT(top, 0);
    EXPECT_EQ(code(top), QStringLiteral("05"));
    EXPECT_EQ(sent, QStringLiteral("05"));  // the code travels back to the client
    EXPECT_EQ(level(top), 1);
    // The parent asks for three digits and a separator: "05", a slash and 7 padded to "007".
    const int child = add(c, top, 7, 2, false);
    EXPECT_EQ(code(child), QStringLiteral("05/007"));
    EXPECT_EQ(level(child), 2);
    // The child asks for two digits and no separator, so 3 is added as "03" to give "05/00703".
    // The digit count 0 given here means that this location can have no children.
    const int grand = add(c, child, 3, 0, false);
    EXPECT_EQ(code(grand), QStringLiteral("05/00703"));

    // 1000 needs four digits where top allows three, and grand allows none at all. The last two
    // cases repeat a number already used under the same parent, once at the first level, where the
    // parent is null, and once under top.
    struct Case {
      int parent, num;
      const char* marker;
    } refused[] = {{top, 1000, "_TooManyGeoLocNumDigits"}, {grand, 1, "_TooManyGeoLocNumDigits"},
                   {0, 5, "IX__GeoLocs_ParentKeyNum"}, {top, 7, "IX__GeoLocs_ParentKeyNum"}};
    for (const Case& k : refused) {
      QString error;
      EXPECT_EQ(add(c, k.parent, k.num, 0, false, &error), 0) << k.marker;
      EXPECT_TRUE(error.contains(QString::fromLatin1(k.marker))) << error.toStdString();
    }
    // A changed digit count recodes the children, a changed number the subtree.
    TDelta change;
    change.Columns = columns(kGeoLocFields);
    // The old values repeat the row as it stands, with its code and level. The changes set the
    // number to 6 and switch the separator off, while the digit count stays 3.
    change.Rows.push_back(modified(1, {top, QVariant(), 5, 3, true, QStringLiteral("محل 5"), QStringLiteral("05"), 1},
                                   {{2, 6}, {4, false}}));
    QStringList messages;
    ASSERT_EQ(apply(c, dd(), change, &messages), 0) << messages.join(QLatin1Char(' ')).toStdString();
    // The child keeps its padded "007" but loses the slash and gets the new prefix; the grandchild
    // below it must follow, although its own parent row was not edited.
    EXPECT_EQ(code(child), QStringLiteral("06007"));
    EXPECT_EQ(code(grand), QStringLiteral("0600703"));
  }
}

TEST_P(OrvaSrvWorkerTest, TheTreeIsLimitedToTwentyLevels) {
  const Client& c = clients[0];
  int parent = 0;
  for (int level = 1; level <= GeoLocMaxLevels; ++level) {
    parent = add(c, parent, 1, 1, false);
    // Must stop on 0: passed on as the parent, it would start a new tree at the first level
    // instead of going deeper.
    ASSERT_GT(parent, 0) << level;
  }
  QString error;
  // The last parent allows one digit and number 1 fits it, so depth is the one thing left to
  // refuse.
  EXPECT_EQ(add(c, parent, 1, 0, false, &error), 0);
  EXPECT_TRUE(error.contains(QStringLiteral("_TooManyGeoLocLevels"))) << error.toStdString();
}

// Children 1 to 15 renumbered from 10: the new numbers fall among the
// present ones, and the unique index never sees two rows on one number.
TEST_P(OrvaSrvWorkerTest, RenumberingFromAStartAmongPresentNumbers) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    clear();
    const int top = add(c, 0, 1, 2, false);
    std::vector<int> kids;
    // Added from 15 down to 1, so key order is the reverse of number order and renumbering by key
    // would give the wrong result. The last one added has number 1.
    for (int n = 15; n >= 1; --n)
      kids.push_back(add(c, top, n, 1, false));
    const int grand = add(c, kids.back(), 4, 0, false);  // under number 1
    // Starting at 10 turns 1 to 15 into 10 to 24, which overlaps the present 10 to 15. The second
    // case brings them back to 1 to 15. Parent 0 renumbers the first level, where top becomes 7
    // and its subtree is recoded.
    struct Case {
      int pKey, stNum;
      const char* firstCode;
    } cases[] = {{top, 10, "0110"}, {top, 1, "0101"}, {0, 7, "07"}};
    for (const Case& k : cases) {
      const Reply r = request(c, 37, {{"PKey", k.pKey}, {"StNum", k.stNum}});
      ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
      // The renumbered siblings are on level 2 under top or on level 1. Their codes are equally
      // long, so the smallest code belongs to the smallest number.
      EXPECT_EQ(text(QStringLiteral("select min(gl_Code) from _GeoLocs where gl_Level = ?"), {DbValue(k.pKey > 0 ? 2 : 1)}),
                QString::fromLatin1(k.firstCode));
    }
    // Number 1 (first in code order) is 1 again; the grandchild followed.
    EXPECT_EQ(number(QStringLiteral("select gl_Num from _GeoLocs where gl_Key = ?"), {DbValue(kids.back())}), 1);
    // "07" from top, "01" for the child and "4" in the child's single digit.
    EXPECT_EQ(code(grand), QStringLiteral("07014"));
    EXPECT_EQ(number(QStringLiteral("select max(gl_Num) from _GeoLocs where gl_ParentKey = ?"), {DbValue(top)}), 15);
    // Numbers beyond the digits: refused, nothing renumbered.
    const QString before = tree();
    // Fifteen children from 90 would run to 104, past the two digits top allows. The first ten, 90
    // to 99, would fit, so a renumbering that stopped halfway would show in the tree.
    EXPECT_EQ(request(c, 37, {{"PKey", top}, {"StNum", 90}}).ErrNo, 1);
    EXPECT_EQ(tree(), before);
  }
}

TEST_P(OrvaSrvWorkerTest, MoveCopyDeleteAndCategory) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    clear();
    const int a = add(c, 0, 1, 2, true), b = add(c, 0, 2, 2, true);
    // The codes are now "01" and "02" at the first level, with "01/01" and "01/013" under a.
    const int a1 = add(c, a, 1, 1, false), a11 = add(c, a1, 3, 0, false);

    // Under its own child: the database's marker, the user's sentence.
    const QString before = tree();
    const Reply loop = request(c, 33, {{"GL", a}, {"Par", a11}});
    EXPECT_EQ(loop.ErrNo, 1);
    EXPECT_EQ(translated(loop.ErrStr), QStringLiteral("جابجايي يا كپي محل جغرافيايي به يكي از زيرگروههاي خود ميسر نيست."));
    // A copy with its children is held to the same rule: a copied into its own child would have to
    // contain itself.
    EXPECT_EQ(translated(request(c, 34, {{"GL", a}, {"Par", a1}, {"Chl", 1}}).ErrStr),
              QStringLiteral("جابجايي يا كپي محل جغرافيايي به يكي از زيرگروههاي خود ميسر نيست."));
    EXPECT_EQ(tree(), before);

    ASSERT_EQ(request(c, 33, {{"GL", a1}, {"Par", b}}).ErrNo, 0);
    EXPECT_EQ(code(a1), QStringLiteral("02/01"));
    EXPECT_EQ(code(a11), QStringLiteral("02/013"));
    // Number 1 is taken at the first level.
    EXPECT_TRUE(request(c, 33, {{"GL", a1}, {"Par", 0}}).ErrStr.contains(QStringLiteral("IX__GeoLocs_ParentKeyNum")));
    // A negative parent means the first level, as 0 does. Number 3 is free there, while 1 and 2
    // belong to a and b.
    ASSERT_EQ(request(c, 33, {{"GL", a11}, {"Par", -1}}).ErrNo, 0);  // to the first level
    EXPECT_EQ(code(a11), QStringLiteral("03"));
    EXPECT_EQ(level(a11), 1);
    // Put back so that a1 has a child again for the copy to take along.
    ASSERT_EQ(request(c, 33, {{"GL", a11}, {"Par", a1}}).ErrNo, 0);
    // A copy with its children under another parent; the copy keeps the number.
    ASSERT_EQ(request(c, 34, {{"GL", a1}, {"Par", a}, {"Chl", 1}}).ErrNo, 0);
    // The copied child's code extends that of the copy, "01/01", and so sorts after it; the
    // highest code proves that both arrived.
    EXPECT_EQ(text(QStringLiteral("select max(gl_Code) from _GeoLocs where gl_Code like '01/%'")), QStringLiteral("01/013"));
    ASSERT_EQ(request(c, 34, {{"GL", a1}, {"Par", 0}, {"Chl", 0}}).ErrNo, 1);  // number 1 again at the first level
    ASSERT_EQ(request(c, 36, {{"GL", b}, {"Cat", 2}}).ErrNo, 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _GeoLocs where gl_StateCat = 2")), 1);
    // b holds a1 and a11 by now, so the delete has to take three levels of codes that start with
    // 02.
    ASSERT_EQ(request(c, 35, {{"GL", b}}).ErrNo, 0);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _GeoLocs where gl_Code like '02%'")), 0);
  }
}

TEST_P(OrvaSrvWorkerTest, EachRequestNeedsItsFacility) {
  const Client& c = clients[1];
  // Built while the facilities are still granted; the loop then withdraws the one each request
  // needs just before sending it.
  const int a = add(c, 0, 1, 2, true), a1 = add(c, a, 1, 0, false);
  struct Case {
    int reqNo, facility;
  } cases[] = {{33, 22}, {34, 23}, {35, 24}, {36, 27}, {37, 37}};
  const QString before = tree();
  for (const Case& k : cases) {
    withdraw(k.facility);
    const Reply r = request(c, k.reqNo, {{"GL", a1}, {"Par", 0}, {"Cat", 3}, {"PKey", a}, {"StNum", 5}});
    // The text matters, not just the failure: moving a1 to the first level, for one, would fail
    // anyway because a holds number 1 there.
    EXPECT_EQ(r.ErrStr, QString::fromUtf8(SAccessLevelError)) << k.reqNo;
  }
  EXPECT_EQ(tree(), before);
  // Checked on its own because tree() does not include the category.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _GeoLocs where gl_StateCat = 3")), 0);
}

// A location an address-book entry uses keeps its digit count.
TEST_P(OrvaSrvWorkerTest, DigitCountOfAUsedLocationIsReadOnly) {
  const Client& c = clients[0];
  const int a = add(c, 0, 1, 0, false);
  // This reference is what locks the digit count; the location has no children that could be the
  // reason.
  conn->execute(QStringLiteral("insert into _AddressBook (ab_SurnameFirm, ab_GeoLocKey) values ('x', ?)"), {DbValue(a)});
  TDelta change;
  change.Columns = columns(kGeoLocFields);
  // Changes position 3, gl_CDC, from 0 to 2 and nothing else.
  change.Rows.push_back(modified(1, {a, QVariant(), 1, 0, false, QStringLiteral("محل 1"), QStringLiteral("01"), 1}, {{3, 2}}));
  QStringList messages;
  EXPECT_EQ(apply(c, dd(), change, &messages), 1);
  // Exactly one message must be there before the next line reads the first.
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(translated(messages[0]), QStringLiteral("محل جغرافيايي در دفتر تلفن و نشاني بكار رفته است. تغيير وضعيت زيرگروه آن ميسر نيست."));
  EXPECT_EQ(number(QStringLiteral("select gl_CDC from _GeoLocs where gl_Key = ?"), {DbValue(a)}), 0);
}

VIVUR_DB_BACKENDS(OrvaSrvWorkerTest);

}  // namespace
