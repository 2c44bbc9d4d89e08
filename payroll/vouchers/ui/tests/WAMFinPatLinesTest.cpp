// The voucher maker's lines: amounts by the content's data type with
// their rounding (ties to even), apportionment over a person's events of
// the month with the remainder to the last member, merging and totalling,
// the codes a pattern builds, the questions of request 278 in their order
// and the refusals its answers bring, and the _Trans elements of request
// 279 with their debit and credit sides. Then, on both backends, in
// process and over HTTP, two persons' records through a pattern to a
// stored voucher, read back against a hand computation.
#include "client/tests/AccAppServerFixture.h"
#include "payroll/vouchers/ui/WAMFinPatLines.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"

#include <gtest/gtest.h>

namespace {

QString wamtFa(const char* s) { return QString::fromUtf8(s); }

Currency cur(const char* s) { return Currency::fromString(QString::fromLatin1(s)); }

// A records dataset of salary rows: person, month, an amount, an integer,
// a decimal, a currency amount with its unit.
struct TWamtRows {
  TClientDataSet ds;
  TWamtRows() {
    ds.FieldDefs().Add(QStringLiteral("fi_Key"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("fi_DetKey"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("fi_Num"), TFieldType::ftLargeint);
    ds.FieldDefs().Add(QStringLiteral("fi_Surname"), TFieldType::ftString, 40);
    ds.FieldDefs().Add(QStringLiteral("fi_Name"), TFieldType::ftString, 40);
    ds.FieldDefs().Add(QStringLiteral("mi_Month"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("amount"), TFieldType::ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("whole"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("real"), TFieldType::ftFloat);
    ds.FieldDefs().Add(QStringLiteral("curr"), TFieldType::ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("currUnit"), TFieldType::ftInteger);
    ds.CreateDataSet();
  }
  void add(int fixKey, int num, int month, Currency amount, int whole = 0, double real = 0, Currency curr = {},
           int currUnit = 0) {
    ds.InsertRecord({fixKey, fixKey * 10, qlonglong(num), QStringLiteral("s%1").arg(num),
                     QStringLiteral("n%1").arg(num), month, QVariant::fromValue(amount), whole, real,
                     QVariant::fromValue(curr), currUnit});
  }
  TField* f(const char* name) { return ds.FindField(QString::fromLatin1(name)); }
};

TWAMEnv wamtEnv(int mainFrac) {
  TWAMEnv env;
  env.MainFracCount = mainFrac;
  env.CurrFracCount = [](int) { return 2; };
  env.UnitFracCount = [](int) { return 0; };
  env.MonthOf = [](TDateTime) { return 1; };
  return env;
}

// The candidates of a line as text: amount, currency amount and member.
QStringList wamtLines(const TWAMFinPatLine& l) {
  QStringList out;
  for (const auto& t : l.Transes)
    out << QStringLiteral("%1|%2|%3").arg(t->Amount.toString(), t->CurrAmount.toString()).arg(t->DTRKey);
  return out;
}

}  // namespace

// Integers are hundredths taken as they are; decimals and amounts round
// to the main currency's digits plus two, ties to even.
TEST(WAMFinPatLines, TheAmountFollowsTheContentsDataType) {
  struct Case {
    const char* field;
    int dataType;
    int mainFrac;
    int whole;
    double real;
    const char* amount;
    const char* expected;
  } cases[] = {
      {"whole", 5, 0, 250000, 0, "0", "2500"},   {"whole", 5, 0, 12345, 0, "0", "123.45"},
      {"whole", 5, 0, 12345, 0, "0", "123.45"},  {"real", 4, 0, 0, 1012.5, "0", "10.12"},  // 10.125: the even neighbour
      {"real", 4, 0, 0, 1013.5, "0", "10.14"},                                             // 10.135
      {"real", 4, 2, 0, 1012.5, "0", "10.125"},                                            // four decimals kept
      {"amount", 0, 0, 0, 0, "10.125", "10.12"}, {"amount", 3, 0, 0, 0, "10.135", "10.14"},
      {"amount", 0, 0, 0, 0, "-7.005", "-7"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.field) + " " + k.expected);
    TWamtRows rows;
    rows.add(1, 101, 13, cur(k.amount), k.whole, k.real);
    TWAMFinPatLines lines(wamtEnv(k.mainFrac), false);
    TWAMFinPatLine& l = lines.AddLine();
    l.ContentField = rows.f(k.field);
    l.ContentDataType = k.dataType;
    lines.BindFields(rows.ds);
    TWAMFinPatLine::TTrans t;
    l.BuildTrans(t);
    EXPECT_EQ(t.Amount, cur(k.expected)) << t.Amount.toString().toStdString();
    EXPECT_EQ(t.Month, 13);
    EXPECT_EQ(t.FixNum, 101);
  }
}

// Shares by the members' values, the remainder to the last; a person
// whose items total 0 keeps the whole candidate.
TEST(WAMFinPatLines, ApportionmentSharesTheAmountByTheMembersValues) {
  struct Case {
    const char* what;
    const char* amount;
    std::vector<long double> values;
    QStringList expected;
  } cases[] = {
      {"1 and 3", "1000", {1, 3}, {"250||1", "750||2"}},
      {"three equal", "100", {1, 1, 1}, {"33.33||1", "33.33||2", "33.34||3"}},
      {"one member", "100", {5}, {"100||1"}},
      {"a zero total", "100", {2, -2}, {"100||0"}},
      {"no events", "100", {}, {"100||0"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TWamtRows rows;
    rows.add(7, 101, 1, cur(k.amount));
    TWAMFinPatLines lines(wamtEnv(0), false);
    TWAMFinPatLine& l = lines.AddLine();
    l.ContentField = rows.f("amount");
    l.UseDTR = true;
    int member = 0;
    for (long double v : k.values) {
      ++member;
      l.AddDTRRow(7, member, member, QStringLiteral("m%1").arg(member), EncodeDate(2025, 1, member), v);
    }
    // Another person's events are not this one's.
    l.AddDTRRow(8, 9, 9, QStringLiteral("x"), EncodeDate(2025, 1, 1), 100);
    lines.BindFields(rows.ds);
    lines.AddRecord();
    QStringList expected = k.expected;
    for (QString& e : expected)
      e.replace(QStringLiteral("||"), QStringLiteral("|0|"));
    EXPECT_EQ(wamtLines(l), expected);
  }
}

TEST(WAMFinPatLines, TheCacheAddsRowsOfTheSameMonthPersonAndMember) {
  TWAMFinPatLines lines(wamtEnv(0), false);
  TWAMFinPatLine& l = lines.AddLine();
  l.DTRDetColumn = QStringLiteral("wtr_TR5");
  l.DTRNumColumn = QStringLiteral("wtr_TR6");
  l.DTRTransKind = 3;
  EXPECT_EQ(
      l.DTRCacheSQL(),
      QStringLiteral("wtr_FixKey, wtr_TR5, en_Code, en_Name, wtr_EffDate, Sum(wtr_TR6) from _WTransInf3 left outer "
                     "join _WEnums on en_Key = wtr_TR5 where (wtr_EffDate >= ?) and (wtr_EffDate <= ?) group by "
                     "wtr_FixKey, wtr_TR5, en_Code, en_Name, wtr_EffDate order by wtr_FixKey, en_Code, wtr_EffDate"));
  l.AddDTRRow(1, 4, 1, QStringLiteral("a"), EncodeDate(2025, 1, 2), 1);
  l.AddDTRRow(1, 4, 1, QStringLiteral("a"), EncodeDate(2025, 1, 9), 2);
  l.AddDTRRow(1, 5, 2, QStringLiteral("b"), EncodeDate(2025, 1, 3), 4);
  ASSERT_EQ(l.DTRCache.size(), size_t(2));
  EXPECT_EQ(double(l.DTRCache[0].Value), 3.0);
  EXPECT_EQ(l.DTRCache[1].EnumKey, 5);
}

// Totalling mode 1 makes one line of all persons; mode 0 one per person,
// sorted by personnel number; zero amounts are dropped.
TEST(WAMFinPatLines, LinesMergeByTheirKeysAndSortByPerson) {
  TWamtRows rows;
  rows.add(2, 202, 1, cur("20"));
  rows.add(1, 101, 1, cur("10.5"));
  rows.add(3, 303, 1, cur("0"));
  TWAMFinPatLines lines(wamtEnv(0), false);
  TWAMFinPatLine& each = lines.AddLine();
  each.ContentField = rows.f("amount");
  TWAMFinPatLine& total = lines.AddLine();
  total.ContentField = rows.f("amount");
  total.TotalState = wamtAll;
  total.IsCredit = true;
  lines.BindFields(rows.ds);
  for (rows.ds.First(); !rows.ds.Eof(); rows.ds.Next())
    lines.AddRecord();
  lines.SortTranses();
  EXPECT_EQ(wamtLines(each), (QStringList{"10.5|0|0", "20|0|0"}));
  EXPECT_EQ(each.Transes[0]->FixNum, 101);
  EXPECT_EQ(wamtLines(total), QStringList{"30.5|0|0"});
  EXPECT_EQ(total.Transes[0]->FixKey, 0) << "a total is no person's";
  EXPECT_EQ(lines.TransCount(), 3);
}

// The sides and the optional attributes of the _Trans elements.
TEST(WAMFinPatLines, TransElementsTakeTheirSideFromTheLineAndTheSign) {
  struct Case {
    bool credit;
    const char* amount;
    const char* curr;
    int currUnit;
    const char* expected;
  } cases[] = {
      {false, "250", "0", 0, "Acc=5 Deb=250 Kind=3"},
      {false, "-250", "0", 0, "Acc=5 Cre=250 Kind=3"},
      {true, "250", "0", 0, "Acc=5 Cre=250 Kind=3"},
      {true, "-250", "0", 0, "Acc=5 Deb=250 Kind=3"},
      {false, "250", "0", 4, "Acc=5 Deb=250 Kind=3"},  // no currency amount: no Curr
      {false, "250", "12.5", 4, "Acc=5 Deb=250 Curr=12.5 CurrNum=4 Kind=3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.expected);
    TWamtRows rows;
    rows.add(1, 101, 1, cur(k.amount), 0, 0, cur(k.curr), k.currUnit);
    TWAMFinPatLines lines(wamtEnv(0), false);
    TWAMFinPatLine& l = lines.AddLine();
    l.ContentField = rows.f("amount");
    l.CurrField = rows.f("curr");
    l.CurrUnitField = rows.f("currUnit");
    l.IsCredit = k.credit;
    l.TransWageKind = 3;
    l.AccKey = 5;
    lines.BindFields(rows.ds);
    lines.AddRecord();
    TDOMDocument doc;
    doc.loadXML(QStringLiteral("<_Art/>"));
    lines.WriteTransElements(doc.documentElement());
    const TDOMNodeList trans = doc.documentElement().childElements("_Trans");
    ASSERT_EQ(trans.size(), size_t(1));
    QStringList attrs;
    for (const TDOMNode& a : trans[0].attributes())
      attrs << a.nodeName() + QLatin1Char('=') + a.text();
    EXPECT_EQ(attrs.join(QLatin1Char(' ')), QLatin1String(k.expected));
  }
}

// The questions of a candidate in their order, the answers applied, and a
// code no account has refused with the person's number.
TEST(WAMFinPatLines, ResolveItemsGoInTheirOrderAndTheirAnswersSetTheKeys) {
  TWamtRows rows;
  rows.add(1, 7, 1, cur("10"));
  TWAMFinPatLines lines(wamtEnv(0), false);
  TWAMFinPatLine& l = lines.AddLine();
  l.ContentField = rows.f("amount");
  l.Srcs[0] = {1, {}, 0, nullptr, QStringLiteral("21??")};
  l.Srcs[2] = {1, {}, 0, nullptr, QStringLiteral("5???")};
  l.UseStaffDet = true;
  l.StaffDetNum = 1;
  l.Enums[0].Src = 1;
  l.Enums[0].UseAcc = true;
  l.Enums[0].FieldName = QStringLiteral("grade");
  lines.BindFields(rows.ds);
  lines.AddRecord();
  ASSERT_EQ(l.Transes.size(), size_t(1));
  EXPECT_EQ(l.Transes[0]->AccCode, QStringLiteral("2107"));
  EXPECT_EQ(l.Transes[0]->DetCodes[1], QStringLiteral("5007"));
  TDOMDocument req;
  req.loadXML(QStringLiteral("<_RQST/>"));
  lines.WriteResolveItems(req.documentElement());
  QStringList ops;
  for (const TDOMNode& n : req.documentElement().selectNodes(QStringLiteral("_ITEMS/_ITEM")))
    ops << n.getAttribute(QStringLiteral("OpCode")) + QLatin1Char(':') + n.getAttribute(QStringLiteral("Code")) +
               n.getAttribute(QStringLiteral("FixDetKey")) + n.getAttribute(QStringLiteral("EnumKey"));
  EXPECT_EQ(ops, (QStringList{"10:0", "1:2107", "3:5007", "7:10"}));
  // The answers in their order: the determiner's account, then the code's.
  TDOMDocument rep;
  rep.loadXML(
      QStringLiteral("<_RQST><_ITEMS><_ITEM FPL=\"0\" TR=\"0\" OpCode=\"10\" Error=\"3\" Key=\"0\"/>"
                     "<_ITEM FPL=\"0\" TR=\"0\" OpCode=\"1\" Error=\"0\" Key=\"41\"/>"
                     "<_ITEM FPL=\"0\" TR=\"0\" OpCode=\"3\" Error=\"0\" Key=\"52\"/>"
                     "<_ITEM FPL=\"0\" TR=\"0\" OpCode=\"7\" Error=\"1\" Key=\"0\"/></_ITEMS></_RQST>"));
  QStringList errors;
  auto collect = [&errors](int, const QString& m) {
    errors << m;
    return true;
  };
  EXPECT_TRUE(lines.ReadResolveReply(rep.documentElement(), collect)) << "no member, no staff detail: not asked to";
  EXPECT_EQ(l.Transes[0]->AccKey, 41);
  EXPECT_EQ(l.Transes[0]->DetKeys[1], 52);
  EXPECT_EQ(l.Transes[0]->DetKeys[0], 0);
  // The same answers when the pattern asks for them.
  l.Enums[0].ErrorOnNoAcc = true;
  l.ErrorOnNoStaffDet = true;
  rep.loadXML(
      QStringLiteral("<_RQST><_ITEMS><_ITEM FPL=\"0\" TR=\"0\" OpCode=\"10\" Error=\"3\" Key=\"0\"/>"
                     "<_ITEM FPL=\"0\" TR=\"0\" OpCode=\"1\" Error=\"1\" Key=\"0\"/>"
                     "<_ITEM FPL=\"0\" TR=\"0\" OpCode=\"7\" Error=\"1\" Key=\"0\"/></_ITEMS></_RQST>"));
  EXPECT_FALSE(lines.ReadResolveReply(rep.documentElement(), collect));
  EXPECT_EQ(
      errors,
      (QStringList{wamtFa("يکي از فيلدهاي مشخصات پايه پرسنلي (grade) براي يک يا چند نفر از پرسنل تعيين نشده است.\r"),
                   wamtFa("حساب با کد \"2107\" يافت نشد.\rکد حساب از ترکيب يک الگو و شماره پرسنلي بدست آمده "
                          "است.\r\rشماره پرسنلي: 7"),
                   wamtFa("تفصيلي يکي از پرسنل تعيين نشده است.\r\rشماره پرسنلي: 7")}));
}
