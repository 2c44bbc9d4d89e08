// The voucher maker's lines: amounts by the content's data type with
// their rounding (ties to even), apportionment over a person's events of
// the month with the remainder to the last member, merging and totalling,
// the codes a pattern builds, the questions of request 278 in their order
// and the refusals its answers bring, and the _Trans elements of request
// 279 with their debit and credit sides. Then, on both backends, in
// process and over HTTP, two persons' records through a pattern to a
// stored voucher, read back against a hand computation.
#include "client/tests/AccAppServerFixture.h"
#include "core/XMLUtils.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/vouchers/WArtRequests.h"
#include "payroll/vouchers/ui/WAMFinPatLines.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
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

namespace {

// Two persons' posted records of January 2022 (payroll month 13): the
// basic pay, the overtime and their total; the first person's overtime is
// shared by events of two projects (values 1 and 3), the second's by two
// of equal value.
class WAMFinPatRoadTest : public AccAppServerTest {
 protected:
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 2021, orvsys_WBaseMonth = 0, orvsys_WDateIsLatin = 1");
  }
  // After the users: the records name their inserter.
  void seed() {
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k'); "
        "insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'projects')");
    trKind = scalar("select trk_Key from _WTransKinds");
    conn->beginTransaction();
    WDataTables::CreateTransInfTable(*conn, trKind);
    for (int n : {20, 21, 22}) {
      conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (?, ?, 'm', 0)",
                    {DbValue(n), DbValue(n)});
      WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, n, wdtAmount});
    }
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey, "
        "trd_EnumGroupKey) select 1, 1, 'project', 6, ?, eg_Key from _WEnumGroups",
        {DbValue(trKind)});
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) values "
        "(2, 2, 'hours', 5, ?)",
        {DbValue(trKind)});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Trans, 1, 6, 0, false, trKind});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Trans, 2, wdtInteger, 0, false, trKind});
    conn->commit();
    for (int code : {1, 2})
      conn->execute("insert into _WEnums (en_GroupKey, en_Code, en_Name) select eg_Key, ?, ? from _WEnumGroups",
                    {DbValue(code), DbValue(QStringLiteral("پروژه %1").arg(code))});
    // The accounts: one wage account per person by code, overtime, payable.
    conn->execute("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_ChildrenDigitCount) values (1, '21', 'w', 2)");
    int n = 1;
    for (const char* code : {"2101", "2102", "31", "41"})
      conn->execute("insert into _Accs (acc_Num, acc_Code, acc_Name) values (?, ?, 'a')",
                    {DbValue(++n), DbValue(code)});
    conn->execute("insert into _Dets (det_Num, det_Code, det_Name) values (1, '5001', 'd')");
    staffDet = scalar("select det_Key from _Dets");
    conn->execute("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) values (?, ?, 13, 'l')",
                  {DbValue::fromDateTime(Now()), DbValue(scalar("select min(u_Num) from _Users"))});
    conn->execute("insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) values (?, ?, 13, 'b')",
                  {DbValue::fromDateTime(Now()), DbValue(scalar("select min(u_Num) from _Users"))});
    const struct {
      int num;
      const char *basic, *overtime, *total;
    } people[] = {{1, "1000000", "500000", "1500000"}, {2, "2000000", "100000.0001", "2100000.0001"}};
    for (const auto& p : people) {
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_DetKey) "
          "select ?, ?, 'رضايي', 'علي', 1, ou_Key, ? from _WOrgUnits",
          {DbValue(p.num), DbValue(p.num), DbValue(staffDet)});
      const int fix = scalar("select max(fi_Key) from _WFixInf");
      conn->execute(
          "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime, "
          "mi_MA20, mi_MA21, mi_MA22) select ml_Key, ?, 1, ou_Key, 13, ?, ?, ?, ? from _WMainLog, _WOrgUnits",
          {DbValue(fix), DbValue::fromDateTime(Now()), DbValue(cur(p.total)), DbValue(cur(p.basic)),
           DbValue(cur(p.overtime))});
      conn->execute(
          "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month) "
          "select bpl_Key, max(mi_Key), ?, 1, ou_Key, 13 from _WBPLog, _WMainInf, _WOrgUnits "
          "group by bpl_Key, ou_Key",
          {DbValue(fix)});
      // Events: the first person's projects 1 and 3 hours, then 2 more of
      // project 2 on another day; the second's 4 hours of each.
      const int hours[2][3] = {{1, 1, 2}, {4, 4, 0}};
      const int projects[3] = {1, 2, 2};
      for (int i = 0; i < 3; ++i) {
        if (hours[p.num - 1][i] == 0)
          continue;
        conn->execute(QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime, "
                                     "wtr_Confirmed, wtr_TR1, wtr_TR2) select ?, ?, ?, ?, 1, en_Key, ? from _WEnums "
                                     "where en_Code = ?")
                          .arg(trKind),
                      {DbValue(fix), DbValue(10 * p.num + i), DbValue::fromDateTime(EncodeDate(2022, 1, 5 + i)),
                       DbValue::fromDateTime(Now()), DbValue(hours[p.num - 1][i]), DbValue(projects[i])});
      }
    }
  }
  int scalar(const char* sql) { return conn->scalar(QString::fromLatin1(sql)).toInt(); }
  int mainField(int num) {
    return conn->scalar("select md_Key from _WMainDef where md_Num = ?", {DbValue(num)}).toInt();
  }
  int transField(int num) {
    return conn->scalar("select trd_Key from _WTransDef where trd_Num = ?", {DbValue(num)}).toInt();
  }
  int account(const char* code) {
    return conn->scalar("select acc_Key from _Accs where acc_Code = ?", {DbValue(QString::fromLatin1(code))}).toInt();
  }
  // A salary pattern's line: the columns given, the rest as a new line has
  // them.
  void addLine(int pattern, int order, const QString& columns, const QVector<DbValue>& values) {
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
      marks << QStringLiteral("?");
    QVector<DbValue> all{DbValue(pattern), DbValue(order)};
    all += values;
    conn->execute(QStringLiteral("insert into _WFinPatLines (fpl_FinPatKey, fpl_Order, fpl_StaffDetNum, fpl_DTRDetNum, "
                                 "fpl_Enum1DetNum, fpl_Enum2DetNum, fpl_IsCredit, %1) values (?, ?, 1, 1, 1, 1, 0, %2)")
                      .arg(columns, marks.join(QStringLiteral(", "))),
                  all);
  }
  int newPattern(int code) {
    conn->execute("insert into _WFinPats (fp_Code, fp_Kind, fp_Name) values (?, 0, 'حقوق')", {DbValue(code)});
    return conn->scalar("select max(fp_Key) from _WFinPats").toInt();
  }
  // The lines of a pattern read as the maker reads them; the columns they
  // mark as needed.
  void readLines(TWAMFinPatLines& lines, int pattern, int mode, QStringList& marked) {
    auto ds = OpenWCltQuery(TWAMFinPatLine::MainLinesSQL(), {pattern});
    ds->Open();
    for (ds->First(); !ds->Eof(); ds->Next())
      lines.AddLine().ReadMainDefFromCDS(*ds, mode, WCltFieldMngrs(), [&marked](const QString& c) { marked << c; });
  }
  void TearDown() override {
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  int trKind = 0, staffDet = 0;
};

}  // namespace

// The pattern: a debit per person on the account its code pattern builds
// from the personnel number, with the person's own detail; the overtime
// split over the projects of the person's events; one credit total. The
// voucher reads back with the shares computed by hand and its records
// marked.
TEST_P(WAMFinPatRoadTest, TwoPersonsRecordsMakeAVoucherThroughAPattern) {
  seed();
  TClientDataSet rows;
  for (const char* f : {"fi_Key", "fi_DetKey", "mi_Month", "mi_Key"})
    rows.FieldDefs().Add(QString::fromLatin1(f), TFieldType::ftInteger);
  rows.FieldDefs().Add(QStringLiteral("fi_Num"), TFieldType::ftLargeint);
  rows.FieldDefs().Add(QStringLiteral("fi_Surname"), TFieldType::ftString, 40);
  rows.FieldDefs().Add(QStringLiteral("fi_Name"), TFieldType::ftString, 40);
  // The report's values before back pay (no back pay was calculated).
  for (const char* f : {"mi_OM20", "mi_OM21", "mi_OM22"})
    rows.FieldDefs().Add(QString::fromLatin1(f), TFieldType::ftCurrency);
  rows.CreateDataSet();
  auto cur = conn->query(
      "select fi_Key, fi_DetKey, mi_Month, mi_Key, fi_Num, fi_Surname, fi_Name, mi_MA20, mi_MA21, "
      "mi_MA22 from _WMainInf inner join _WFixInf on fi_Key = mi_FixKey order by fi_Num");
  QStringList mainKeys;
  while (cur->next()) {
    QVariantList row;
    for (int i = 0; i < 7; ++i)
      row << cur->value(i).toVariant();
    for (int i = 7; i < 10; ++i)
      row << QVariant::fromValue(Currency::fromRaw(cur->value(i).toInt64()));
    rows.InsertRecord(row);
    mainKeys << QString::number(cur->value(3).toInt());
  }
  cur.reset();
  ASSERT_EQ(mainKeys.size(), 2);

  TWAMEnv env;
  env.MainFracCount = app->GetMainCurrFracCount();
  env.CurrFracCount = [this](int n) { return app->GetCurrUnitFracCount(n); };
  env.UnitFracCount = [this](int n) { return app->GetUnitFracCount(n); };
  env.MonthOf = [this](TDateTime d) { return app->DateToWageMonth(d); };
  ASSERT_EQ(env.MainFracCount, 2) << "shares keep four decimals";
  // The pattern: a debit per person by a code pattern with the personnel
  // number and the person's own detail; the overtime split by the events'
  // projects, totalled by project; the credit total.
  const int pattern = newPattern(1);
  addLine(pattern, 1,
          "fpl_ContentType, fpl_ContentMainFieldKey, fpl_AccSrc, fpl_AccCodePattern, fpl_UseStaffDet, "
          "fpl_TransWageKind",
          {DbValue(wamcMain), DbValue(mainField(21)), DbValue(1), DbValue("21??"), DbValue(1), DbValue(1)});
  addLine(pattern, 2,
          "fpl_ContentType, fpl_ContentMainFieldKey, fpl_AccKey, fpl_TotalState, fpl_UseDTR, "
          "fpl_DTREnumFieldKey, fpl_DTRValueFieldKey, fpl_TransWageKind",
          {DbValue(wamcMain), DbValue(mainField(22)), DbValue(account("31")), DbValue(wamtPerEnum), DbValue(1),
           DbValue(transField(1)), DbValue(transField(2)), DbValue(2)});
  addLine(pattern, 3, "fpl_ContentType, fpl_ContentMainFieldKey, fpl_AccKey, fpl_TotalState, fpl_TransWageKind",
          {DbValue(wamcMain), DbValue(mainField(20)), DbValue(account("41")), DbValue(wamtAll), DbValue(3)});
  conn->execute("update _WFinPatLines set fpl_IsCredit = 1 where fpl_Order = 3");
  WCltFieldMngrs().Load();
  TWAMFinPatLines lines(env, false);
  QStringList marked;
  readLines(lines, pattern, 1, marked);
  ASSERT_EQ(lines.Lines.size(), size_t(3));
  // A salary voucher reads the main fields as they were before back pay.
  EXPECT_EQ(marked, (QStringList{"mi_OM21", "mi_OM22", "mi_OM20"}));
  TWAMFinPatLine& split = *lines.Lines[1];
  EXPECT_EQ(split.DTRDetColumn, QStringLiteral("wtr_TR1"));
  EXPECT_EQ(split.DTRNumColumn, QStringLiteral("wtr_TR2"));
  EXPECT_EQ(split.DTRTransKind, trKind);
  lines.BindFields(rows);
  // The apportionment cache as the maker reads it, over the report's month.
  auto dtr =
      conn->query(QStringLiteral("select ") + split.DTRCacheSQL(),
                  {DbValue::fromDateTime(app->GetWageMonthStart(13)), DbValue::fromDateTime(app->GetWageMonthEnd(13))});
  while (dtr->next())
    split.AddDTRRow(dtr->value(0).toInt(), dtr->value(1).toInt(), dtr->value(2).toInt(), dtr->value(3).toString(),
                    dtr->value(4).toDateTime(), dtr->value(5).toDouble());
  dtr.reset();
  ASSERT_EQ(split.DTRCache.size(), size_t(4)) << "the first person's project 2 rows of two days are one item";
  for (rows.First(); !rows.Eof(); rows.Next())
    lines.AddRecord();

  auto resolve = app->CreateRequestDoc();
  lines.WriteResolveItems(resolve->documentElement());
  app->SendRequest(WArtRequests::ResolveReqNo, *resolve);
  QStringList errors;
  ASSERT_TRUE(lines.ReadResolveReply(resolve->documentElement(), [&errors](int, const QString& m) {
    errors << m;
    return true;
  })) << errors.join(QLatin1Char('\n')).toStdString();
  lines.SortTranses();

  auto make = app->CreateRequestDoc();
  const TDOMNode art = make->documentElement().appendChild(make->createElement(QStringLiteral("_Art")));
  art.setAttribute(QStringLiteral("Date"), double(int(app->GetWageMonthEnd(13))));
  art.setAttribute(QStringLiteral("Desc"), QStringLiteral("حقوق دي"));
  art.setAttribute(QStringLiteral("Kind"), 0);
  art.setAttribute(QStringLiteral("WageKind"), WArtRequests::wakSalary);
  art.setAttribute(QStringLiteral("Dept"), kUserDept);
  art.setAttribute(QStringLiteral("RefNum"), 0);
  lines.WriteTransElements(art);
  const TDOMNode chunk = art.appendChild(make->createElement(QStringLiteral("_SetMainArtKey")));
  chunk.setAttribute(QStringLiteral("Count"), int(mainKeys.size()));
  chunk.setAttribute(QStringLiteral("Keys"), mainKeys.join(QLatin1Char(',')));
  app->SendRequest(WArtRequests::MakeArtReqNo, *make);
  const int key = GetXMLAttrInt(make->documentElement(), QStringLiteral("Key"));
  ASSERT_GT(key, 0);

  // By hand: 1000000 and 2000000 on 2101 and 2102; the first person's
  // 500000 as 125000 and 375000 (1 and 1 + 2 hours), the second's
  // 100000.0001 as 50000 (50000.00005 to the even ten-thousandth, the
  // main currency's two decimals and two more) and the rest 50000.0001,
  // totalled by project; the credit 3600000.0001.
  auto lines279 = conn->query(
      "select a.acc_Code, coalesce(d.det_Code, '-'), tr_Deb, tr_Cre, tr_WageKind from _Transes "
      "inner join _Accs a on a.acc_Key = tr_AccKey left outer join _Dets d on d.det_Key = tr_Det1Key "
      "where tr_ArtKey = ? order by tr_Order",
      {DbValue(key)});
  QStringList got;
  while (lines279->next())
    got << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(lines279->value(0).toString(), lines279->value(1).toString(),
                    Currency::fromRaw(lines279->value(2).toInt64()).toString(),
                    Currency::fromRaw(lines279->value(3).toInt64()).toString())
               .arg(lines279->value(4).toInt());
  lines279.reset();
  EXPECT_EQ(got, (QStringList{"2101 5001 1000000 0 1", "2102 5001 2000000 0 1", "31 - 175000 0 2",
                              "31 - 425000.0001 0 2", "41 - 0 3600000.0001 3"}));
  EXPECT_EQ(
      conn->scalar("select sum(tr_Deb) - sum(tr_Cre) from _Transes where tr_ArtKey = ?", {DbValue(key)}).toInt64(), 0);
  EXPECT_EQ(conn->scalar("select sum(tr_Cre) from _Transes where tr_ArtKey = ?", {DbValue(key)}).toInt64(),
            conn->scalar("select sum(mi_MA20) from _WMainInf").toInt64());
  EXPECT_EQ(conn->scalar("select count(*) from _WMainInf where mi_ArtKey = ?", {DbValue(key)}).toInt(), 2);
  EXPECT_EQ(conn->scalar("select art_OwnerSW * 10 + art_WageKind from _Arts where art_Key = ?", {DbValue(key)}).toInt(),
            40);
}

VIVUR_ACC_ROADS(WAMFinPatRoadTest);

// What a pattern line may not hold, refused with the pattern's texts. (The
// database itself keeps a line's fields of their data types and event
// kinds, whichever side changes.)
TEST_P(WAMFinPatRoadTest, APatternLineThatCannotMakeVoucherLinesIsRefused) {
  seed();
  conn->execute("insert into _Dets (det_Num, det_Code, det_Name, det_ChildrenDigitCount) values (2, '50', 'p', 2)");
  const int parentDet = scalar("select det_Key from _Dets where det_Code = '50'");
  struct Case {
    const char* what;
    QString columns;
    QVector<DbValue> values;
    QString said;
  };
  const Case cases[] = {
      {"a parent account",
       "fpl_ContentType, fpl_ContentMainFieldKey, fpl_AccKey",
       {DbValue(wamcMain), DbValue(mainField(20)), DbValue(account("21"))},
       wamtFa(SWAMAccNotOperational)},
      {"a parent detail",
       "fpl_ContentType, fpl_ContentMainFieldKey, fpl_AccKey, fpl_Det2Key",
       {DbValue(wamcMain), DbValue(mainField(20)), DbValue(account("41")), DbValue(parentDet)},
       FormatV(wamtFa(SWAMDetNotOperational), 2)},
  };
  int code = 10;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const int pattern = newPattern(++code);
    addLine(pattern, 1, k.columns, k.values);
    WCltFieldMngrs().Load();
    TWAMFinPatLines lines(TWAMEnv{}, false);
    QStringList marked;
    QString said;
    try {
      readLines(lines, pattern, 3, marked);
    } catch (const Exception& e) {
      said = e.Message;
    }
    EXPECT_EQ(said, k.said);
    conn->execute("delete from _WFinPatLines where fpl_FinPatKey = ?", {DbValue(pattern)});
  }
}

// An event pattern's line: an event field as the amount, the event's
// project as its determiner, each event its own line with its date.
TEST_P(WAMFinPatRoadTest, AnEventPatternLineReadsTheEventsFields) {
  seed();
  conn->execute("insert into _WTransFinPats (trfp_TransKindKey, trfp_Code, trfp_Name) values (?, 1, 'e')",
                {DbValue(trKind)});
  const int pattern = scalar("select trfp_Key from _WTransFinPats");
  conn->execute(
      "insert into _WTransFinPatLines (trfpl_FinPatKey, trfpl_Order, trfpl_ContentType, trfpl_ContentFieldKey, "
      "trfpl_IsCredit, trfpl_AccSrc, trfpl_AccCodePattern, trfpl_StaffDetNum, trfpl_UseEnum1, "
      "trfpl_Enum1TRFieldKey, trfpl_UseEnum1Acc, trfpl_Enum1DetNum, trfpl_Enum2DetNum, trfpl_TransDesc) "
      "values (?, 1, 1, ?, 1, 1, '21??', 1, 3, ?, 1, 1, 1, 'ساعت')",
      {DbValue(pattern), DbValue(transField(2)), DbValue(transField(1))});
  WCltFieldMngrs().Load();
  TWAMEnv env;
  env.MainFracCount = app->GetMainCurrFracCount();
  env.MonthOf = [this](TDateTime d) { return app->DateToWageMonth(d); };
  TWAMFinPatLines lines(env, true);
  QStringList marked;
  auto ds = OpenWCltQuery(TWAMFinPatLine::TransLinesSQL(), {pattern});
  ds->Open();
  ASSERT_EQ(ds->RecordCount(), 1);
  lines.AddLine().ReadTRDefFromCDS(*ds, WCltFieldMngrs(), [&marked](const QString& c) { marked << c; });
  const TWAMFinPatLine& l = *lines.Lines[0];
  EXPECT_EQ(marked, (QStringList{"wtr_TR2", "wtr_TR1", "wtr_TR1Code", "wtr_TR1Name_"}));
  EXPECT_EQ(l.ContentDataType, int(wdtInteger));
  EXPECT_TRUE(l.IsCredit);
  EXPECT_EQ(l.Enums[0].FieldName, QStringLiteral("project"));
  EXPECT_TRUE(l.Enums[0].UseAcc);
  EXPECT_EQ(l.TransDesc, wamtFa("ساعت"));
  // The first person's event of 7 January: 2 hours, project 2.
  TClientDataSet rows;
  for (const char* f : {"fi_Key", "fi_DetKey", "wtr_Series", "wtr_Num", "wtr_TR2", "wtr_TR1", "wtr_TR1Code"})
    rows.FieldDefs().Add(QString::fromLatin1(f), TFieldType::ftInteger);
  rows.FieldDefs().Add(QStringLiteral("fi_Num"), TFieldType::ftLargeint);
  rows.FieldDefs().Add(QStringLiteral("wtr_EffDate"), TFieldType::ftDateTime);
  rows.FieldDefs().Add(QStringLiteral("wtr_TR1Name_"), TFieldType::ftString, 40);
  rows.CreateDataSet();
  auto ev =
      conn->query(QStringLiteral("select fi_Key, fi_DetKey, wtr_Series, wtr_Num, wtr_TR2, wtr_TR1, en_Code, fi_Num, "
                                 "wtr_EffDate, en_Name from _WTransInf%1 inner join _WFixInf on fi_Key = "
                                 "wtr_FixKey inner join _WEnums on en_Key = wtr_TR1 where fi_Num = 1 and "
                                 "wtr_TR2 = 2")
                      .arg(trKind));
  ASSERT_TRUE(ev->next());
  QVariantList row;
  for (int i = 0; i < 8; ++i)
    row << ev->value(i).toVariant();
  row << QVariant::fromValue(ev->value(8).toDateTime()) << ev->value(9).toVariant();
  ev.reset();
  rows.InsertRecord(row);
  lines.BindFields(rows);
  lines.AddRecord();
  ASSERT_EQ(l.Transes.size(), size_t(1));
  const TWAMFinPatLine::TTrans& t = *l.Transes[0];
  EXPECT_EQ(t.Amount, cur("0.02")) << "an integer is hundredths";
  EXPECT_EQ(t.Month, 13);
  EXPECT_EQ(int(t.EffDate), int(EncodeDate(2022, 1, 7)));
  EXPECT_EQ(t.Enum1Code, 2);
  EXPECT_EQ(t.Enum1Name, wamtFa("پروژه 2"));
  EXPECT_EQ(t.AccCode, QStringLiteral("2101"));
}
