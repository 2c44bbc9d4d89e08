// The calculator of the lines: a foreign amount revalued at the report's
// rate with ties to even at two more decimals than the main currency (never
// more than an amount holds), the converted and difference columns by side,
// and running sums that start where the lines before them end.
#include "accounting/ledgers/ui/TransMDCalcer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>

namespace {

Currency cur(const char* s) { return Currency::fromString(QString::fromLatin1(s)); }

struct MDLines {
  TClientDataSet master, lines;
  explicit MDLines(bool withCurrency) {
    master.FieldDefs().Add(QStringLiteral("acc_Key"), TFieldType::ftInteger);
    master.CreateDataSet();
    master.AppendRecord({1});
    for (const char* n : {"tr_Deb", "tr_Cre", "tr_FloatDeb", "tr_FloatCre", "tr_RemDebPos", "tr_RemCrePos"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
    if (withCurrency) {
      lines.FieldDefs().Add(QStringLiteral("tr_Curr"), TFieldType::ftInteger);
      for (const char* n :
           {"tr_CurrAmount", "tr_CurrCnvDeb", "tr_CurrCnvCre", "tr_CurrDiffDebPos", "tr_CurrDiffCrePos"})
        lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
      lines.FieldDefs().Add(QStringLiteral("tr_CurrCnvRate"), TFieldType::ftFloat);
    }
    lines.CreateDataSet();
  }
  Currency at(int row, const char* field) {
    lines.First();
    for (int i = 0; i < row; ++i)
      lines.Next();
    return lines.FieldByName(QString::fromLatin1(field))->AsCurrency();
  }
};

}  // namespace

TEST(TransMDCalcer, RunningSumsStartFromTheLinesBefore) {
  MDLines t(false);
  t.lines.AppendRecord({QVariant::fromValue(cur("100")), QVariant::fromValue(cur("0"))});
  t.lines.AppendRecord({QVariant::fromValue(cur("0")), QVariant::fromValue(cur("30.5"))});
  TTransMDCalcer c(&t.master, &t.lines, nullptr, nullptr, 0);
  c.StartDeb = cur("1000");
  c.StartCre = cur("400");
  c.Calculate();
  EXPECT_EQ(t.at(0, "tr_FloatDeb"), cur("1100"));
  EXPECT_EQ(t.at(1, "tr_FloatDeb"), cur("1100"));
  EXPECT_EQ(t.at(1, "tr_FloatCre"), cur("430.5"));
  EXPECT_EQ(t.at(1, "tr_RemDebPos"), cur("669.5"));
  EXPECT_EQ(t.at(1, "tr_RemCrePos"), cur("-669.5"));
}

TEST(TransMDCalcer, ForeignAmountsRevaluedByTheReportsRates) {
  TCnvCurrList rates;
  rates.Items = {{2, 38000}, {3, 0.00001}, {2, 1}, {4, 0.5}};
  EXPECT_EQ(rates.GetRate(2), 38000);  // the first item of the unit
  EXPECT_EQ(rates.GetRate(9), 0);
  struct Case {
    const char* deb;
    const char* cre;
    int curr;
    const char* amount;
    int mainFrac;
    const char* cnvDeb;
    const char* cnvCre;
    const char* diffDebPos;
  } cases[] = {
      // 1.25 units at 38,000: 47,500, a debit line, 500 over the booked amount.
      {"47000", "0", 2, "1.25", 0, "47500", "0", "500"},
      // Equal amounts are a credit line.
      {"10", "10", 2, "0.0001", 0, "0", "3.8", "6.2"},
      // 0.00001 of 12,345.6789 is 0.123456789: four decimals at most, even
      // for a main currency with three, ties to even.
      {"0", "1", 3, "12345.6789", 3, "0", "0.1235", "0.8765"},
      {"0", "1", 3, "12345.6789", 0, "0", "0.12", "0.88"},
      // 0.125 to two decimals: the tie goes to the even 0.12.
      {"0", "1", 4, "0.25", 0, "0", "0.12", "0.88"},
      // A unit without a rate revalues to 0.
      {"5", "0", 9, "3", 0, "0", "0", "-5"},
  };
  for (const Case& k : cases) {
    MDLines t(true);
    t.lines.AppendRecord({QVariant::fromValue(cur(k.deb)), QVariant::fromValue(cur(k.cre)), QVariant(), QVariant(),
                          QVariant(), QVariant(), k.curr, QVariant::fromValue(cur(k.amount))});
    TTransMDCalcer c(&t.master, &t.lines, nullptr, &rates, k.mainFrac);
    c.Calculate();
    EXPECT_TRUE(c.Converts());
    EXPECT_EQ(t.at(0, "tr_CurrCnvDeb"), cur(k.cnvDeb)) << k.amount << " " << k.mainFrac;
    EXPECT_EQ(t.at(0, "tr_CurrCnvCre"), cur(k.cnvCre)) << k.amount << " " << k.mainFrac;
    EXPECT_EQ(t.at(0, "tr_CurrDiffDebPos"), cur(k.diffDebPos)) << k.amount << " " << k.mainFrac;
  }
}

TEST(TransMDCalcer, LinesWithoutItsFieldsAreLeftAlone) {
  TClientDataSet master, lines;
  master.FieldDefs().Add(QStringLiteral("acc_Key"), TFieldType::ftInteger);
  master.CreateDataSet();
  master.AppendRecord({1});
  lines.FieldDefs().Add(QStringLiteral("tr_Deb"), TFieldType::ftBCD);
  lines.FieldDefs().Add(QStringLiteral("tr_Cre"), TFieldType::ftBCD);
  lines.CreateDataSet();
  lines.AppendRecord({QVariant::fromValue(cur("1")), QVariant::fromValue(cur("0"))});
  lines.ReadOnly = true;
  TTransMDCalcer c(&master, &lines, nullptr, nullptr, 0);
  c.Calculate();
  EXPECT_FALSE(c.Converts());
  EXPECT_FALSE(c.Accumulates());
  EXPECT_TRUE(lines.ReadOnly);
}
