// The report routines: each kind's WHERE text run on both backends over a
// small chart, selecting exactly the expected rows (codes and names with a
// quote, "%" or "_" included, which match only themselves); the titles and
// captions as tables.
#include "accounting/accounts/RepAmnt.h"
#include "accounting/balances/ui/BalanceRepFuncs.h"
#include "platform/db/DbDialect.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/DbFixture.h"
#include "ui/framework/FilterDef.h"

#include <gtest/gtest.h>

namespace {

// Decodes the literals as UTF-8, so the Persian titles and names compare correctly only while this
// source file itself is stored as UTF-8.
QString s(const char* t) { return QString::fromUtf8(t); }

// Runs each of its tests once per backend. SetUp fills an accounts table and a details table with
// the same rows, a test builds a WHERE text, and codes() executes it, so what is checked is the
// selection itself and not just the wording of the SQL.
class BalanceWhere : public DbBackendTest {
 protected:
  // One table per side with the columns the texts name; the set key and
  // the parent stand in for the joins of the real definitions.
  void SetUp() override {
    DbBackendTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
    // tested here before conn is used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The prefix yields the table name and the column names: "acc" gives accs with acc_Key and
    // asl_SetKey, "det" gives dets with det_Key and dsl_SetKey.
    for (const char* p : {"acc", "det"}) {
      const QString t = QString::fromLatin1(p);
      conn->executeScript(d().expand(
          QStringLiteral("CREATE TABLE %1s (%1_Key INTEGER NOT NULL, %1_Code VARCHAR(20), %1_Name VARCHAR(40),"
                         " %1_Level INTEGER, %1_ChildrenDigitCount INTEGER, %1_ParentKey INTEGER,"
                         " %2_SetKey INTEGER)")
              .arg(t, t == QLatin1String("acc") ? QStringLiteral("asl") : QStringLiteral("dsl"))));
      // key, code, name, level, children digits, parent, set
      struct Row {
        int key;
        const char* code;
        const char* name;
        // A children value of 0 marks an operational row, one without a deeper level; kind 1
        // selects exactly these. Parent 0 is stored as NULL, which makes the row a root, while set
        // 0 is stored as a plain 0.
        int level, children, parent, set;
      } rows[] = {
          {1, "1", "دارايي", 1, 2, 0, 7},       {2, "11", "بانک %", 2, 2, 1, 7}, {3, "1101", "بانک ملي", 3, 0, 2, 0},
          {4, "12", "صندوق_", 2, 0, 1, 0},      {5, "2", "بدهي", 1, 0, 0, 0},    {6, "9", "O'Neil", 1, 2, 0, 8},
          {7, "91", "نه يک", 2, 0, 6, 0},       {8, "1'1", "quote", 2, 0, 1, 0}, {9, "1%", "percent", 2, 0, 1, 0},
          {10, "1_", "underscore", 2, 0, 1, 0}, {11, "10", "ten", 2, 0, 1, 0},
      };
      // The values are bound as parameters, so the quote, "%" and "_" reach the table unchanged
      // and only the WHERE text under test has to escape them.
      for (const Row& r : rows)
        conn->execute(
            QStringLiteral("INSERT INTO %1s VALUES (?, ?, ?, ?, ?, ?, ?)").arg(t),
            {DbValue(int64_t(r.key)), DbValue(s(r.code)), DbValue(s(r.name)), DbValue(int64_t(r.level)),
             DbValue(int64_t(r.children)), r.parent ? DbValue(int64_t(r.parent)) : DbValue(), DbValue(int64_t(r.set))});
    }
  }
  const DbDialect& d() const { return DbDialect::forBackend(GetParam()); }
  // The codes a WHERE text selects, in code order.
  QString codes(const char* table, const QString& where) {
    // The first three letters of the table name are the column prefix: "accs" gives acc_Code and
    // acc_Key. Rows come back by key, so the expected lists follow the order of the rows array,
    // with 91 ahead of 1'1.
    const QString p = QString::fromLatin1(table).left(3);
    // The three-argument arg() substitutes in a single pass. Chained calls would take a "%"
    // followed by a digit inside the WHERE text for a place marker and corrupt it.
    const QString sql = d().translate(
        QStringLiteral("select %1_Code from %2 where %3 order by %1_Key").arg(p, QString::fromLatin1(table), where));
    QStringList out;
    auto c = conn->query(sql);
    while (c->next())
      out << c->value(0).toString();
    return out.join(QLatin1Char(' '));
  }
};

TEST_P(BalanceWhere, EachKindSelectsItsAccounts) {
  struct Case {
    int kind;
    // An empty bound leaves that side open. Both bounds are inclusive: from "1'1" to "1_" keeps
    // both ends and also 1101, 12 and 10, because digits sort after the quote and before the
    // underscore.
    const char *from, *to;
    // With earlier set, operational accounts above the asked level are added: level 2 alone leaves
    // out account 2, which is of level 1 and has no children, and level 2 with earlier includes
    // it.
    int level;
    bool earlier;
    // For kind 3, tree picks the base selection: 0 operational accounts, 1 the first level, 2 the
    // given level, 3 no such limit. For kind 6, parent -1 gives the roots and a key gives that
    // account's children.
    int tree, parent, set;
    // The name is searched as literal text anywhere in the field, so "%" finds only the name
    // containing that sign. The pattern keeps its wildcards: "1_" finds 11, 12, 1%, 1_ and 10, but
    // not the three-character 1'1.
    const char *name, *pattern;
    const char* expected;
  } cases[] = {
      {0, "", "", 0, false, 0, -1, -1, "", "", "1 2 9"},
      {10, "11", "", 0, false, 0, -1, -1, "", "", "1 2 9"},  // no code range
      {1, "", "", 0, false, 0, -1, -1, "", "", "1101 12 2 91 1'1 1% 1_ 10"},
      // "1%" sorts before "1'1" by its bytes.
      {1, "1'1", "1_", 0, false, 0, -1, -1, "", "", "1101 12 1'1 1_ 10"},
      {2, "", "", 2, false, 0, -1, -1, "", "", "11 12 91 1'1 1% 1_ 10"},
      {2, "", "", 2, true, 0, -1, -1, "", "", "11 12 2 91 1'1 1% 1_ 10"},
      {3, "", "", 0, false, 3, -1, -1, "%", "", "11"},
      {3, "", "", 0, false, 3, -1, -1, "_", "", "12"},
      {3, "", "", 0, false, 3, -1, -1, "O'N", "", "9"},
      {3, "", "", 0, false, 3, -1, -1, "", "1_", "11 12 1% 1_ 10"},
      {3, "1", "2", 0, false, 0, -1, -1, "بانک", "", "1101"},
      {3, "", "", 0, false, 1, -1, -1, "", "", "1 2 9"},
      {3, "", "", 2, true, 2, -1, -1, "", "", "11 12 2 91 1'1 1% 1_ 10"},
      {4, "", "", 0, false, 0, -1, 7, "", "", "1 11"},
      {6, "", "", 0, false, 0, -1, -1, "", "", "1 2 9"},
      {6, "", "", 0, false, 0, 1, -1, "", "", "11 12 1'1 1% 1_ 10"},
      {11, "", "", 0, false, 0, 6, -1, "", "", "91"},
  };
  for (const Case& k : cases) {
    const QString where = BuildBalanceWhere(k.kind, s(k.from), s(k.to), k.level, k.earlier, k.tree, k.parent, k.set,
                                            s(k.name), s(k.pattern), nullptr, nullptr, 1);
    EXPECT_EQ(codes("accs", where), s(k.expected)) << "kind " << k.kind << ": " << where.toStdString();
  }
  // Kinds without a selection must throw; an empty condition in their place could let a report run
  // over the wrong rows. Some of them, such as 7 to 9, still have a title.
  for (int kind : {5, 7, 8, 9, 12, -1})
    EXPECT_THROW(BuildBalanceWhere(kind, {}, {}, 0, false, 0, -1, -1, {}, {}, nullptr, nullptr, 1), Exception);
}

TEST_P(BalanceWhere, EachKindSelectsItsDetails) {
  struct Case {
    int kind;
    const char *from, *to;
    int level;
    bool earlier;
    // The tree numbers differ from those of accounts: 0 is operational details and 1 the given
    // level, while 2 is not limited to operational ones, as it finds 11. A root of -1 means no
    // root group; otherwise the root narrows the other conditions, so root 1 drops detail 2 from
    // level 2 with earlier.
    int tree, parent, set, root, digits;
    const char *name, *pattern;
    const char* expected;
  } cases[] = {
      {1, "", "", 0, false, 0, -1, -1, -1, 1, "", "", "1101 12 2 91 1'1 1% 1_ 10"},
      // Root group 1 with one digit: from "1" to before "2".
      {1, "", "", 0, false, 0, -1, -1, 1, 1, "", "", "1101 12 1'1 1% 1_ 10"},
      // Root group 9 with one digit: the lower bound alone.
      {1, "", "", 0, false, 0, -1, -1, 9, 1, "", "", "91"},
      {2, "", "", 1, false, 0, -1, -1, -1, 1, "", "", "1 2 9"},
      {2, "", "", 2, true, 0, -1, -1, 1, 1, "", "", "11 12 1'1 1% 1_ 10"},
      {3, "", "", 0, false, 2, -1, -1, -1, 1, "%", "", "11"},
      {3, "", "", 0, false, 0, -1, -1, -1, 1, "", "1%", "1101 12 1'1 1% 1_ 10"},
      {3, "", "", 2, false, 1, -1, -1, 9, 1, "", "", "91"},
      {4, "", "", 0, false, 0, -1, 8, -1, 1, "", "", "9"},
      {6, "", "", 0, false, 0, 6, -1, -1, 1, "", "", "91"},
      {11, "", "", 0, false, 0, 1, -1, -1, 1, "", "", "11 12 1'1 1% 1_ 10"},
  };
  for (const Case& k : cases) {
    const QString where = BuildDetBalanceWhere(k.kind, s(k.from), s(k.to), k.level, k.earlier, k.tree, k.parent, k.set,
                                               k.root, s(k.name), s(k.pattern), nullptr, nullptr, k.digits);
    EXPECT_EQ(codes("dets", where), s(k.expected)) << "kind " << k.kind << ": " << where.toStdString();
  }
  // Kinds 0 and 10 are valid for accounts but are refused for details.
  for (int kind : {0, 5, 7, 10})
    EXPECT_THROW(BuildDetBalanceWhere(kind, {}, {}, 0, false, 0, -1, -1, -1, {}, {}, nullptr, nullptr, 1), Exception);
}

// Codes compare as text, so the bounds need the full digit count. Root 9 with one digit gets no
// upper bound, since the next number, 10, has two digits and sorts before "9", which would leave
// nothing. With two digits the range is '09' up to, but not including, '10'.
TEST_P(BalanceWhere, TheRootGroupIsWrittenToTheDigitCount) {
  EXPECT_EQ(BuildDetBalanceWhere(1, {}, {}, 0, false, 0, -1, -1, 9, {}, {}, nullptr, nullptr, 1),
            QStringLiteral("(det_ChildrenDigitCount = 0) AND (det_Code >= '9')"));
  EXPECT_EQ(BuildDetBalanceWhere(1, {}, {}, 0, false, 0, -1, -1, 9, {}, {}, nullptr, nullptr, 2),
            QStringLiteral("(det_ChildrenDigitCount = 0) AND (det_Code >= '09') AND (det_Code < '10')"));
}

VIVUR_DB_BACKENDS(BalanceWhere);

TEST(BalanceTexts, TitlesByKind) {
  struct Case {
    int kind;
    bool earlier;
    const char* parentCode;
    const char* expected;
  } cases[] = {
      {0, false, "", "تراز حسابهاي كل"},
      {2, true, "", "تراز حسابهاي سطح 3 (يا عملياتي سطوح قبل)"},
      {4, false, "", "گزارش حسابهاي مجموعه \"بانکها\""},
      {7, false, "", "تراز طبقه بندي شده از سطوح 2 و 3 حسابها"},
      {8, false, "", "تراز طبقه بندي شده از سطوح 1 و 2 و 3 حسابها"},
      {9, false, "", "تراز طبقه بندي شده از سطوح 1 و 4 حسابها"},
      {11, false, "11", "تراز حسابهاي زيرگروه 11 بانک"},
      {6, false, "", "تراز حسابهاي سرگروه اصلي (سطح اول)"},
      {12, false, "", ""},
  };
  // The last four numbers serve the classified kinds: 7 starts at level 2 and covers two levels, 8
  // starts at 1 and covers three, 9 names the pair 1 and 4. Kind 12 gives an empty title and does
  // not throw.
  for (const Case& k : cases)
    EXPECT_EQ(BalanceReportTitle(k.kind, 3, k.earlier, s("بانکها"), s("بانک"), s(k.parentCode), 2, 1, 1, 4),
              s(k.expected))
        << k.kind;
  EXPECT_EQ(DetBalanceReportTitle(4, 0, false, s("اشخاص"), {}, {}, 0, 0), s("گزارش تفصيليهاي مجموعه \"اشخاص\""));
  // Kind 8 covers three levels from the given start, so 2 gives levels 2, 3 and 4.
  EXPECT_EQ(DetBalanceReportTitle(8, 0, false, {}, {}, {}, 2, 0), s("تراز طبقه بندي شده از سطوح 2 و 3 و 4 تفصيليها"));
  EXPECT_EQ(DetBalanceReportTitle(10, 0, false, {}, {}, {}, 2, 0), QString());
}

TEST(BalanceTexts, ConditionCaptionsSkipEmptyLines) {
  TFilterDef none(nullptr);
  // The name "x" is passed but does not appear, as the search texts belong to kind 3.
  EXPECT_EQ(BalanceAccCondCaption(1, 0, 0, 0, false, s("x"), {}, nullptr, nullptr), s("(فقط حسابهاي داراي مانده)"));
  // The SQL wildcards are shown in their familiar form, "%" as "*" and "_" as "?". Lines are
  // separated by a carriage return, and a filter without conditions adds neither a line nor a
  // separator.
  EXPECT_EQ(BalanceAccCondCaption(3, 2, 1, 3, true, s("بانک"), s("11%_"), &none, nullptr),
            s("شامل حسابهاي سطح 3 (يا عملياتي سطوح قبل)\rعبارت جستجو در نام: بانک\rالگوي كد حساب: 11*?"));
  EXPECT_EQ(DetBalanceFilterCaption(3, 2, 0, 0, false, {}, s("1%"), nullptr, nullptr),
            s("(فقط تفصيليهاي داراي مانده)\rالگوي كد تفصيلي: 1*"));
  EXPECT_EQ(MDBalanceFilterCaptions(2, nullptr, nullptr, nullptr, nullptr), QString());
}

// Bit 0 stands for detail 1 and bit 4 for detail 5: 21 is 16 + 4 + 1, hence "1 - 3 - 5". Higher
// bits, such as 64, are ignored.
TEST(BalanceTexts, DetailNumbersAndClasses) {
  struct Case {
    int mask;
    const char* expected;
  } cases[] = {{0, ""}, {21, "1 - 3 - 5"}, {1, "1"}, {31, "1 - 2 - 3 - 4 - 5"}, {64, ""}};
  for (const Case& k : cases)
    EXPECT_EQ(DetNumsToText(k.mask), QString::fromLatin1(k.expected)) << k.mask;
  EXPECT_EQ(DetClassCaption(-1, s("x"), 2), s("تمام طبقات تفصيلي"));
  // The class number is padded to the given digits, 3 becoming "03". The right-to-left mark after
  // it keeps number and name in reading order on screen.
  EXPECT_EQ(DetClassCaption(3, s("اشخاص"), 2), QStringLiteral("03") + QChar(0x200F) + s(" اشخاص"));
}

}  // namespace
