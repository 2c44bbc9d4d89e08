// The organisation-unit tree on both backends, through the local broker and
// over HTTP: codes and levels the server makes from the parents' digits and
// dashes on every write, the digits of a unit that personnel or salary
// records name, and requests 262-265 moving, copying, deleting and
// renumbering subtrees, each with its facility and full use of payroll.
#include "core/AccSrvErrorsU.h"
#include "payroll/definitions/WOrgUnitRules.h"
#include "payroll/tests/PayrollServerFixture.h"
#include "server/DefinitionProviders.h"
#include "server/tests/DeltaRows.h"

namespace {

using namespace srvtest;

// The position in this list is the column index that change() takes: 2 is ou_Num, 3 ou_CDC, 4
// ou_DCC and 5 ou_Name. The row in add() and the select in change() follow the same order, so a
// new column has to go into all three. ou_Code and ou_Level have no pfInUpdate, since the server
// makes them.
const std::vector<TDefField> kOrgUnitFields = {
    {"ou_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"ou_ParentKey", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ou_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ou_CDC", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ou_DCC", TFieldType::ftBoolean, dftBoolean, pfInUpdate | pfInWhere},
    {"ou_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"ou_Code", TFieldType::ftString, dftString, pfInWhere},
    {"ou_Level", TFieldType::ftInteger, dftInteger, pfInWhere},
};

// Units are written through the definition, with add() and change(), or through the numbered
// requests, while results are read straight from the database with tree() and code(). Tests that
// loop over the clients share one database between them, so they call clear() before each.
class WOrgUnitRulesTest : public PayrollServerTest {
 protected:
  void SetUp() override {
    PayrollServerTest::SetUp();
    // A skip or a fatal failure in the base SetUp() only returns from that function, so it has to
    // be checked here before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // One digit for the first level: a unit there can be number 1 but not 12.
    conn->execute("update _orva_SysInf set orvsys_OrgUnitRootDigitCount = 1");
    conn->execute("insert into _Depts (dpt_Code, dpt_Name) values (61, 'a')");
    dept = number("select dpt_Num from _Depts where dpt_Code = 61");
    conn->execute("update _Users set u_SWCtrl4 = 3");
    // The grants are stored before the login, so the sessions start with them.
    grantAll();
    relogin();
  }
  void relogin() { reloginAt(3); }
  QString dd() const { return definition(403, QStringLiteral("_WOrgUnits"), kOrgUnitFields); }
  // Adds a unit through the definition; its key, or 0 with the messages in error.
  int add(const Client& c, int parent, int num, int cdc, bool dcc, QString* error = nullptr) {
    // The key, code and level are sent empty because they are not the client's to give. A parent
    // of 0 becomes null, which puts the unit on the first level.
    TDelta delta;
    delta.Columns = columns(kOrgUnitFields);
    delta.Rows.push_back(inserted(1, {QVariant(), parent > 0 ? QVariant(parent) : QVariant(), num, cdc, dcc,
                                      QStringLiteral("واحد %1").arg(num), QVariant(), QVariant()}));
    QStringList messages;
    TApplyResult result;
    if (apply(c, dd(), delta, &messages, &result) != 0) {
      if (error)
        *error = messages.join(QLatin1Char('\n'));
      return 0;
    }
    // The new key is taken from the values the server returns for the row; if it is not among
    // them, the highest key in the table stands for the row just added.
    for (const TApplyRowResult& r : result.Rows)
      for (const auto& [name, value] : r.Values)
        if (name == QLatin1String("ou_Key"))
          return value.toInt();
    return number(QStringLiteral("select max(ou_Key) from _WOrgUnits"));
  }
  // A change of one stored unit through the definition; the messages.
  QString change(const Client& c, int key, const std::vector<std::pair<int, QVariant>>& changes) {
    // The stored row is read first because the delta carries the old values beside the changes.
    // Each change is a pair of column index and new value, so {2, 7} sets ou_Num to 7. An empty
    // result means the change was accepted.
    auto cur = conn->query(QStringLiteral("select ou_Key, ou_ParentKey, ou_Num, ou_CDC, ou_DCC, ou_Name, ou_Code, "
                                          "ou_Level from _WOrgUnits where ou_Key = ?"),
                           {DbValue(key)});
    EXPECT_TRUE(cur->next());
    std::vector<QVariant> old;
    for (int i = 0; i < 8; ++i)
      old.push_back(cur->isNull(i) ? QVariant() : cur->value(i).toVariant());
    // The cursor is released before the delta is sent, so no read is open on the table while the
    // server writes to it.
    cur.reset();
    TDelta delta;
    delta.Columns = columns(kOrgUnitFields);
    delta.Rows.push_back(modified(1, old, changes));
    QStringList messages;
    apply(c, dd(), delta, &messages);
    return messages.join(QLatin1Char('\n'));
  }
  QString code(int key) {
    return text(QStringLiteral("select ou_Code from _WOrgUnits where ou_Key = ?"), {DbValue(key)});
  }
  // The whole tree: code, level and number lines in code order.
  QString tree() {
    // A line such as "1/05 2 5" is code, level and number. Comparing two of these texts shows
    // whether a refused request left the tree as it was.
    QStringList out;
    auto cur = conn->query(QStringLiteral("select ou_Code, ou_Level, ou_Num from _WOrgUnits order by ou_Code"));
    while (cur->next())
      out << QStringLiteral("%1 %2 %3")
                 .arg(cur->value(0).toString(), cur->value(1).toString(), cur->value(2).toString());
    return out.join(QLatin1Char('\n'));
  }
  // Leaves first.
  void clear() {
    // Persons go first, since they name units.
    conn->execute("delete from _WFixInf");
    // Each pass deletes the units that are nobody's parent, so a tree of three levels takes three
    // passes. The "is not null" is essential: first-level units have a null parent, and "not in"
    // over a list with a null in it is never true, so nothing would be deleted and the loop would
    // not end.
    while (number(QStringLiteral("select count(*) from _WOrgUnits")) > 0)
      conn->execute(
          QStringLiteral("delete from _WOrgUnits where ou_Key not in "
                         "(select ou_ParentKey from _WOrgUnits where ou_ParentKey is not null)"));
  }
  void person(int num, int unit) {
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "values (?, ?, 's', 'n', ?, ?)",
        {DbValue(num), DbValue(num), DbValue(dept), DbValue(unit)});
  }
  void grantAll() {
    TUserInf u;
    u.GrantSet.Fill();
    conn->execute("update _Users set u_GrantSet = ?", {DbValue(u.GrantSet.ToHex())});
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  }
  // Works on a copy, as the translation changes its argument. Tests translate the expected marker
  // too, so they need not know the sentence.
  static QString translated(QString s) {
    TranslateAccSrvError(s);
    return s;
  }
  int dept = 0;
};

}  // namespace

TEST_P(WOrgUnitRulesTest, CodesFollowTheParentsDigitsAndDashOnEveryWrite) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    clear();
    // ou_CDC is the number of digits for the children's numbers and ou_DCC the dash before them.
    // With 2 and true, child 5 of unit 1 becomes "1/05"; with 1 and false below that, number 3
    // becomes "1/053".
    const int top = add(c, 0, 1, 2, true);
    ASSERT_GT(top, 0);
    const int child = add(c, top, 5, 1, false);
    const int grand = add(c, child, 3, 0, false);
    EXPECT_EQ(tree(), QStringLiteral("1 1 1\n1/05 2 5\n1/053 3 3"));
    // Each unit is tried with the rest of the tree in place. grand was added with 0 digits, so
    // even number 1 is too wide under it. Number 1 on the first level shows that a repeated number
    // is caught there too, where the parent is null.
    const struct {
      int parent, num;
      const char* marker;
    } refused[] = {
        {0, 12, "_TooManyOrgUnitNumDigits"},     // wider than the root digits
        {top, 100, "_TooManyOrgUnitNumDigits"},  // wider than the group's
        {grand, 1, "_TooManyOrgUnitNumDigits"},  // an operational unit has no children
        {0, 1, "IX__WOrgUnits_ParentKeyNum"},   {top, 5, "IX__WOrgUnits_ParentKeyNum"},
        {9999, 1, "FK__WOrgUnits__WOrgUnits"},
    };
    for (const auto& k : refused) {
      QString error;
      EXPECT_EQ(add(c, k.parent, k.num, 0, false, &error), 0) << k.marker;
      EXPECT_TRUE(error.contains(QString::fromLatin1(k.marker))) << k.marker << ": " << error.toStdString();
    }
    EXPECT_EQ(tree(), QStringLiteral("1 1 1\n1/05 2 5\n1/053 3 3"));
    // The group's digits and dash recode its whole subtree; a new number the unit's own.
    EXPECT_EQ(change(c, top, {{3, 3}, {4, false}}), QString());
    // With three digits and no dash, 5 is written 005 after the 1, and the grandchild's own 3
    // follows as before.
    EXPECT_EQ(tree(), QStringLiteral("1 1 1\n1005 2 5\n10053 3 3"));
    EXPECT_EQ(change(c, child, {{2, 7}}), QString());
    EXPECT_EQ(code(grand), QStringLiteral("10073"));
    // No digits left for the present children: refused, nothing changed.
    EXPECT_TRUE(change(c, top, {{3, 0}}).contains(QLatin1String("_TooManyOrgUnitNumDigits")));
    // The refused change must leave both sides alone: the children's codes and the digits stored
    // on the group.
    EXPECT_EQ(code(child), QStringLiteral("1007"));
    EXPECT_EQ(number("select ou_CDC from _WOrgUnits where ou_Key = ?", {DbValue(top)}), 3);
  }
}

TEST_P(WOrgUnitRulesTest, AUnitThatPersonsOrSalariesNameKeepsItsDigits) {
  const Client& c = clients[1];
  // leaf and other have no digits for children, so giving leaf one digit is the change to be
  // refused below.
  const int top = add(c, 0, 1, 1, false), leaf = add(c, top, 2, 0, false), other = add(c, top, 3, 0, false);
  ASSERT_GT(other, 0);
  person(1, leaf);
  EXPECT_EQ(translated(change(c, leaf, {{3, 1}})),
            translated(QString::fromLatin1(WOrgUnitRules::SWOrgUnitUsedInFixInfCDCReadOnly)));
  // Moved on, the person leaves a salary record naming the unit behind.
  conn->execute(
      "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
      "select '2026-01-01 00:00:00.000', min(u_Num), 3, 'x' from _Users");
  // The record is built from the stored log and person, but its unit is set to leaf directly, so
  // it keeps naming leaf whatever happens to the person.
  conn->execute(QStringLiteral("insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, "
                               "mi_DateTime) select ml_Key, fi_Key, fi_Dept, %1, 3, ml_DateTime from _WMainLog, "
                               "_WFixInf")
                    .arg(leaf));
  // With the person on another unit, only the salary record still names leaf, so the refusal has
  // to come from that second rule.
  conn->execute("update _WFixInf set fi_OrgUnitKey = ?", {DbValue(other)});
  const QString mainError = change(c, leaf, {{3, 1}});
  EXPECT_TRUE(mainError.contains(QLatin1String(WOrgUnitRules::SWOrgUnitUsedInMainInfCDCReadOnly)))
      << mainError.toStdString();
  EXPECT_NE(translated(mainError), mainError) << "the user reads a sentence";
  // The dash and the name stay free to change.
  EXPECT_EQ(change(c, leaf, {{4, true}, {5, QStringLiteral("نام تازه")}}), QString());
  // Still 0 after both refusals and after the accepted change of dash and name.
  EXPECT_EQ(number("select ou_CDC from _WOrgUnits where ou_Key = ?", {DbValue(leaf)}), 0);
}

TEST_P(WOrgUnitRulesTest, MoveCopyDeleteAndRenumberRecodeTheirSubtrees) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    clear();
    // Group a gives its children two digits after a dash, b one digit without, so moving a unit
    // between them changes the form of its code.
    const int a = add(c, 0, 1, 2, true), b = add(c, 0, 2, 1, false);
    // These start as "1/01" and "1/013".
    const int a1 = add(c, a, 1, 1, false), a11 = add(c, a1, 3, 0, false);
    ASSERT_GT(a11, 0);
    const QString recursive = translated(QString::fromLatin1(WOrgUnitRules::SWRecursiveParentOrgUnit));
    const QString before = tree();
    // A unit cannot go below itself, whether the new parent is a grandchild, as here, or a child,
    // as in the copy that follows.
    EXPECT_EQ(translated(request(c, 262, {{"OU", a}, {"Par", a11}}).ErrStr), recursive);
    EXPECT_EQ(translated(request(c, 263, {{"OU", a}, {"Par", a1}, {"Chl", 1}}).ErrStr), recursive);
    EXPECT_EQ(tree(), before);

    // Moved with its child under the one-digit group.
    ASSERT_EQ(request(c, 262, {{"OU", a1}, {"Par", b}}).ErrNo, 0);
    // The code is rebuilt from the new parent: b's "2" and a1's number in one digit give "21", and
    // the child adds its 3.
    EXPECT_EQ(code(a1), QStringLiteral("21"));
    EXPECT_EQ(code(a11), QStringLiteral("213"));
    EXPECT_EQ(number("select ou_Level from _WOrgUnits where ou_Key = ?", {DbValue(a11)}), 3);
    // A parent of 0 stands for the first level, where the unit's number 3 is its whole code.
    ASSERT_EQ(request(c, 262, {{"OU", a11}, {"Par", 0}}).ErrNo, 0);  // to the first level
    EXPECT_EQ(code(a11), QStringLiteral("3"));
    // Copies: the number kept where it is free, else the next free one;
    // none left within the group's one digit: refused.
    ASSERT_EQ(request(c, 263, {{"OU", a1}, {"Par", a}, {"Chl", 0}}).ErrNo, 0);
    // Puts the child back, so that the next copy has a subtree to take along.
    ASSERT_EQ(request(c, 262, {{"OU", a11}, {"Par", a1}}).ErrNo, 0);
    // The first copy already holds number 1 under a, so this one becomes 2: "1/02", with the
    // copied child "1/023".
    ASSERT_EQ(request(c, 263, {{"OU", a1}, {"Par", a}, {"Chl", 1}}).ErrNo, 0);
    EXPECT_EQ(number("select count(*) from _WOrgUnits where ou_ParentKey = ?", {DbValue(a)}), 2);
    EXPECT_EQ(text("select max(ou_Code) from _WOrgUnits where ou_Code like '1/%'"), QStringLiteral("1/023"));
    // a1 is number 1 under b, so these eight use up the rest of the one-digit numbers.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9})
      add(c, b, n, 0, false);
    const QString full = tree();
    const Reply none = request(c, 263, {{"OU", a1}, {"Par", b}, {"Chl", 1}});
    EXPECT_TRUE(none.ErrStr.contains(QLatin1String("_TooManyOrgUnitNumDigits"))) << none.ErrStr.toStdString();
    EXPECT_EQ(tree(), full);
    // Renumbering b's children from 5 does not fit one digit; a's from 5 does.
    EXPECT_NE(request(c, 265, {{"PKey", b}, {"StNum", 5}}).ErrNo, 0);
    // Nine children counted from 5 would end at 13, which needs two digits.
    EXPECT_EQ(tree(), full);
    ASSERT_EQ(request(c, 265, {{"PKey", a}, {"StNum", 5}}).ErrNo, 0);
    EXPECT_EQ(text("select min(ou_Code) || ' ' || max(ou_Code) from _WOrgUnits where ou_ParentKey = ?", {DbValue(a)}),
              QStringLiteral("1/05 1/06"));
    // The children's own subtrees are recoded as well: "1/023" has become "1/063".
    EXPECT_EQ(text("select max(ou_Code) from _WOrgUnits where ou_Code like '1/%'"), QStringLiteral("1/063"));
    // A subtree with a person in it stays whole; without, it goes.
    person(1, a11);
    const int units = number("select count(*) from _WOrgUnits");
    // The person is two levels down, on a11, yet the request for b is refused as a whole.
    EXPECT_NE(request(c, 264, {{"OU", b}}).ErrNo, 0);
    EXPECT_EQ(number("select count(*) from _WOrgUnits"), units);
    conn->execute("delete from _WFixInf");
    ASSERT_EQ(request(c, 264, {{"OU", b}}).ErrNo, 0);
    EXPECT_EQ(number("select count(*) from _WOrgUnits where ou_Code like '2%'"), 0);
    // Of 15 units 4 remain: a, its two copies of a1 and the one copied child.
    EXPECT_EQ(number("select count(*) from _WOrgUnits"), units - 11);  // b, a1, a11 and eight more
  }
}

TEST_P(WOrgUnitRulesTest, EachRequestNeedsItsFacilityFullPayrollAndKeysOnly) {
  const Client& c = clients[1];
  const int a = add(c, 0, 1, 1, false), b = add(c, 0, 2, 1, false), a1 = add(c, a, 1, 0, false);
  ASSERT_GT(a1, 0);
  const QString before = tree();
  // One list with the attributes of all four requests, so that the same call serves each of them
  // and the refusal comes from the missing right.
  const std::vector<std::pair<const char*, QVariant>> attrs = {{"OU", a1}, {"Par", b}, {"PKey", a}, {"StNum", 5}};
  const struct { int reqNo, facility; } cases[] = {{262, 903}, {263, 904}, {264, 905}, {265, 907}};
  for (const auto& k : cases) {
    withdraw(k.facility);
    // A new login after each withdrawal, so that the session is opened without the facility.
    relogin();
    EXPECT_EQ(request(c, k.reqNo, attrs).ErrStr, QString::fromUtf8(SAccessLevelError)) << k.reqNo;
  }
  // Gives back what the loop withdrew, so the refusals that follow come from the payroll level
  // alone.
  grantAll();
  reloginAt(2);  // payroll below full use
  for (const auto& k : cases)
    EXPECT_EQ(request(c, k.reqNo, attrs).ErrStr, QString::fromUtf8(SAccessLevelError)) << k.reqNo;
  // Back to full rights: from here on, what is refused is refused for its keys.
  relogin();
  const struct {
    const char* what;
    std::vector<std::pair<const char*, QVariant>> attrs;
    bool parented;  // only the requests that name a parent
  } malformed[] = {
      {"no unit", {{"Par", b}}, false},
      {"a unit that is no key", {{"OU", QStringLiteral("1 or 1=1")}, {"Par", b}}, false},
      {"a unit not there", {{"OU", 9999}, {"Par", b}}, false},
      {"a parent that is no key", {{"OU", a1}, {"Par", QStringLiteral("2; delete from _WOrgUnits")}}, true},
      {"a parent not there", {{"OU", a1}, {"Par", 9999}}, true},
  };
  // 265 is left out because it takes PKey and StNum rather than OU, and 264 skips the parent cases
  // because it names no parent.
  for (int reqNo : {262, 263, 264})
    for (const auto& m : malformed)
      if (!m.parented || reqNo != 264)
        EXPECT_NE(request(c, reqNo, m.attrs).ErrNo, 0) << reqNo << " " << m.what;
  // One comparison covers the whole test: no refused request, for rights or for keys, has changed
  // the tree.
  EXPECT_EQ(tree(), before);
}

VIVUR_DB_BACKENDS(WOrgUnitRulesTest);
