// The payroll parameters' texts that need no server: the personnel filter's
// conditions and captions, the key-list check, the month list of a range
// and the value format's defaults.
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/DbFixture.h"

#include <gtest/gtest.h>

#include <vector>

// Compares the texts the payroll parameter objects build with fixed expected strings. The filter
// test sets the choices, asks AddWhere for the condition, and calls UpdateCaptions before it reads
// the captions. The key-list and format tests need no connection either, while the month list is
// SQL text that has to run, so its test goes through the connection of the backend fixture. Assign
// is checked on the filter and on the format as the way choices pass between objects.
TEST(WageParams, ThePersonnelFiltersConditionsAndCaptions) {
  struct Case {
    int64_t from, to;
    const char* search;
    bool fromStart;
    const char* where;
    const char* range;
    const char* searchCaption;
  };
  // A bound of 0 leaves that end open: 5 and 0 give the lower condition alone. 9000000000 does not
  // fit 32 bits, hence the int64_t bounds. Spaces in the search become % unless it is tied to the
  // start, so "a b" gives %a%b% or a b%, and a quote is doubled.
  const Case cases[] = {
      {0, 0, "", false, "", "از ابتدا تا انتها", ""},
      {5, 0, "", false, "(fi_Num >= 5)", "از 5 تا انتها", ""},
      {0, 9000000000, "", false, "(fi_Num <= 9000000000)", "از ابتدا تا 9000000000", ""},
      {3, 7, "a b", false, "(fi_Num >= 3) AND (fi_Num <= 7) AND (fi_Surname_Name like N'%a%b%')", "از 3 تا 7", "a b"},
      {0, 0, "a b", true, "(fi_Surname_Name like N'a b%')", "از ابتدا تا انتها", "a b (فقط در ابتداي عبارت)"},
      {0, 0, "o'neil", false, "(fi_Surname_Name like N'%o''neil%')", "از ابتدا تا انتها", "o'neil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    TWFixParams p;
    p.FromNum = c.from;
    p.ToNum = c.to;
    p.NameSearch = QString::fromUtf8(c.search);
    p.SearchFromStart = c.fromStart;
    QString where;
    p.AddWhere(where);
    EXPECT_EQ(where, QString::fromUtf8(c.where));
    p.UpdateCaptions();
    EXPECT_EQ(p.FixNumRangeCaption, QString::fromUtf8(c.range));
    EXPECT_EQ(p.NameSearchCaption, QString::fromUtf8(c.searchCaption));
    QVariant v;
    // Report variable 300 answers with the range caption, so it is read after UpdateCaptions has
    // filled it.
    p.GetReportVariable(300, v);
    EXPECT_EQ(v.toString(), p.FixNumRangeCaption);
    // Assign copies the choices, not the captions.
    TWFixParams copy;
    copy.Assign(p);
    EXPECT_EQ(copy.NameSearch, p.NameSearch);
    EXPECT_EQ(copy.FromNum, p.FromNum);
    EXPECT_TRUE(copy.FixNumRangeCaption.isEmpty());
  }
}

TEST(WageParams, KeyListsAreCheckedAsCommaSeparatedIntegers) {
  // The checked list comes back without the space after the comma; negative keys pass.
  EXPECT_EQ(WCheckedKeyList(QStringLiteral("1, 2,-1")), QStringLiteral("1,2,-1"));
  EXPECT_EQ(WCheckedKeyList(QStringLiteral("-1")), QStringLiteral("-1"));
  // Both forms of the check must agree on each text: IsWKeyList answers false and WCheckedKeyList
  // throws. An empty list, a trailing comma and two numbers without a comma between them all count
  // as bad.
  for (const char* bad : {"", "AA", "1,", "1;2", "1) or (1=1", "1,2 3", "0x10"}) {
    EXPECT_FALSE(IsWKeyList(QLatin1String(bad))) << bad;
    EXPECT_THROW(WCheckedKeyList(QLatin1String(bad)), Exception) << bad;
  }
}

// The month list read on both backends: one row per month of the range,
// in either order, month 0 left out, none for a range of month 0 alone.
class WageMonthsDbTest : public DbBackendTest {};

TEST_P(WageMonthsDbTest, TheMonthListHasOneRowPerMonthOfTheRange) {
  const struct {
    int from, to;
    std::vector<int> months;
  } cases[] = {
      {1, 3, {1, 2, 3}}, {3, 1, {1, 2, 3}}, {-2, 2, {-2, -1, 1, 2}}, {0, 2, {1, 2}}, {-1, 0, {-1}}, {0, 0, {}},
  };
  for (const auto& c : cases) {
    const QString sql = TWageVQParams::MonthsTableSQL(c.from, c.to);
    // The text is placed after "from" in a larger select, so a statement separator inside it would
    // break the query.
    EXPECT_FALSE(sql.contains(QLatin1Char(';')));
    std::vector<int> months;
    // The order by belongs to the test, so the comparison does not depend on the order in which
    // the list yields its rows.
    auto cur = conn->query(QStringLiteral("select wm_Month from %1 order by wm_Month").arg(sql));
    while (cur->next())
      months.push_back(cur->value(0).toInt());
    EXPECT_EQ(months, c.months) << c.from << ".." << c.to;
  }
  // Ranges listed month by month and longer ones: every month once.
  const struct {
    // The count leaves month 0 out: -200 to 200 holds 401 integers and gives 400 rows, and -5 to
    // 1195 holds 1201 and gives 1200.
    int from, to, count;
  } ranges[] = {{1, 400, 400}, {-200, 200, 400}, {1, 401, 401}, {-600, 600, 1200}, {-5, 1195, 1200}};
  for (const auto& r : ranges) {
    // Equal plain and distinct counts rule out duplicates, and the least and greatest month show
    // that both ends are present.
    auto cur = conn->query(
        QStringLiteral("select count(*), count(distinct wm_Month), min(wm_Month), max(wm_Month), "
                       "sum(case when wm_Month = 0 then 1 else 0 end) from %1")
            .arg(TWageVQParams::MonthsTableSQL(r.from, r.to)));
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(cur->value(0).toInt(), r.count) << r.from << ".." << r.to;
    EXPECT_EQ(cur->value(1).toInt(), r.count) << r.from << ".." << r.to;
    EXPECT_EQ(cur->value(2).toInt(), r.from) << r.from << ".." << r.to;
    EXPECT_EQ(cur->value(3).toInt(), r.to) << r.from << ".." << r.to;
    EXPECT_EQ(cur->value(4).toInt(), 0) << r.from << ".." << r.to;
  }
}

VIVUR_DB_BACKENDS(WageMonthsDbTest);

TEST(WageParams, TheValueFormatsDefaults) {
  TWFormatDef f;
  EXPECT_FALSE(f.CommaInIntegers);
  EXPECT_EQ(f.DurationFormat, QStringLiteral("t"));
  EXPECT_EQ(f.DateTimeFormat, QStringLiteral("ddddd\" - \"t"));
  EXPECT_EQ(f.DateFormat, QStringLiteral("ddddd"));
  EXPECT_TRUE(f.CommaInAmounts);
  EXPECT_TRUE(f.CommaInDecimals);
  EXPECT_EQ(f.FreeAmountDigits, 2);
  EXPECT_EQ(f.DecimalDigits, 4);
  TWFormatDef other;
  other.ZeroText = QStringLiteral("-");
  other.DecimalDigits = 2;
  // Assign must overwrite values already set: DecimalDigits goes from its default 4 to 2.
  f.Assign(other);
  EXPECT_EQ(f.ZeroText, QStringLiteral("-"));
  EXPECT_EQ(f.DecimalDigits, 2);
}
