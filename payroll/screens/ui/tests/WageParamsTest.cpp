// The payroll parameters' texts that need no server: the personnel filter's
// conditions and captions, the key-list check, the month list of a range
// and the value format's defaults.
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

TEST(WageParams, ThePersonnelFiltersConditionsAndCaptions) {
  struct Case {
    int64_t from, to;
    const char* search;
    bool fromStart;
    const char* where;
    const char* range;
    const char* searchCaption;
  };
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
  EXPECT_EQ(WCheckedKeyList(QStringLiteral("1, 2,-1")), QStringLiteral("1,2,-1"));
  EXPECT_EQ(WCheckedKeyList(QStringLiteral("-1")), QStringLiteral("-1"));
  for (const char* bad : {"", "AA", "1,", "1;2", "1) or (1=1", "1,2 3", "0x10"}) {
    EXPECT_FALSE(IsWKeyList(QLatin1String(bad))) << bad;
    EXPECT_THROW(WCheckedKeyList(QLatin1String(bad)), Exception) << bad;
  }
}

TEST(WageParams, TheMonthListHasOneRowPerMonthAndNoPrefix) {
  const QString three = TWageVQParams::MonthsTableSQL(1, 3);
  EXPECT_TRUE(three.endsWith(QStringLiteral("where wm_I < 3) WMonths"))) << three.toStdString();
  EXPECT_FALSE(three.contains(QStringLiteral("declare")));
  EXPECT_FALSE(three.contains(QStringLiteral(";")));
  // A range of 120 months takes three digits; across month 0 one less.
  EXPECT_TRUE(TWageVQParams::MonthsTableSQL(1, 120).contains(QStringLiteral("100 * d2.wm_D")));
  EXPECT_TRUE(TWageVQParams::MonthsTableSQL(-2, 2).contains(QStringLiteral("where wm_I < 4)")));
  EXPECT_TRUE(TWageVQParams::MonthsTableSQL(0, 2).contains(QStringLiteral("where wm_I < 2)")));
}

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
  f.Assign(other);
  EXPECT_EQ(f.ZeroText, QStringLiteral("-"));
  EXPECT_EQ(f.DecimalDigits, 2);
}
