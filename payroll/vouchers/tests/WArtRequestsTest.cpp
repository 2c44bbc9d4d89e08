// Requests 278 and 279 on both backends, through the local broker and over
// HTTP: codes, staff details and members turned into accounts and details
// in the order asked; a salary voucher of two persons' records stored as a
// draft of the payroll module with its lines and its records marked, read
// back against an independent sum; back-pay, free and event vouchers; and
// everything the server refuses (rights, dates, departments, accounts,
// records vouchered or changed meanwhile, a doctored request) leaving the
// database as it was. The statements of 279 do not grow with its lines.
#include "core/AccSrvErrorsU.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/tests/PayrollServerFixture.h"
#include "payroll/vouchers/WArtRequests.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "server/DefinitionProviders.h"
#include "server/VivURSrvDM.h"

namespace {

using namespace srvtest;

// Sends requests 278 and 279 as XML text to the real server module and checks the replies, then
// reads the tables through a separate path, the fixture's own connection. SetUp lays down a small
// payroll with two departments, three persons and their records, and keeps the generated keys in
// the fields that the tests build their requests from. The clients of one test share that
// database, so a test that stores vouchers calls clearVouchers before each client or case. Rights
// are changed through refuse, which ends in a new login because the clients must come in with the
// changed grants.
class WArtRequestsTest : public PayrollServerTest {
 protected:
  // Puts the full server module on the fixture's database and sessions, so the requests pass
  // through its own dispatch and login instead of calling WArtRequests directly.
  std::unique_ptr<TServerModule> makeModule() override {
    return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
  }
  void SetUp() override {
    PayrollServerTest::SetUp();
    // The base may have skipped the test or failed in its own set-up. A return there ends only the
    // base's function, so this one has to stop by itself before using the connection.
    if (IsSkipped() || HasFatalFailure())
      return;
    // This base makes month 13 January 2025, the month of all the records below, and monthEnd its
    // last day.
    conn->execute(
        "update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0, orvsys_WBaseYear = 2024, "
        "orvsys_WBaseMonth = 0, orvsys_WDateIsLatin = 1",
        {DbValue::fromDateTime(EncodeDate(2025, 1, 1))});
    conn->executeBatch(
        "insert into _Depts (dpt_Code, dpt_Name) values (61, 'a'); "
        "insert into _Depts (dpt_Code, dpt_Name) values (62, 'b'); "
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k')");
    // The keys are generated, so they are looked up by the codes just inserted and never assumed.
    mine = number("select dpt_Num from _Depts where dpt_Code = 61");
    other = number("select dpt_Num from _Depts where dpt_Code = 62");
    trKind = number("select trk_Key from _WTransKinds");
    conn->beginTransaction();
    // Event rows live in a table of their own for each event kind, named by the kind's key. That
    // is why the statements on events below add trKind to _WTransInf.
    WDataTables::CreateTransInfTable(*conn, trKind);
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, 20, 'm', 0)");
    // Adds the column for field 20 of the main records. The amounts are written to it below as
    // mi_MA20, so this has to be committed first.
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 20, wdtAmount});
    conn->commit();
    // Accounts and details: leaves, a parent, one bound to the other
    // department.
    acc("21", 2);
    wages = acc("2101", 0);
    payable = acc("2102", 0);
    // Bound to the second department. It is a leaf like the two above, so a refusal of it can only
    // be over the department.
    otherDept = acc("31", 0, other);
    staff1 = det("5001", 0);
    staff2 = det("5002", 0);
    detParent = det("50", 2);
    conn->execute("insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'g')");
    // The member gets an account but no detail. Question 10 therefore finds the payable account,
    // while question 11 for the same member finds nothing.
    conn->execute(
        "insert into _WEnums (en_GroupKey, en_Code, en_Name, en_AccKey) select eg_Key, 1, 'm', ? from "
        "_WEnumGroups",
        {DbValue(payable)});
    member = number("select en_Key from _WEnums");
    // Two persons of my department, one of the other.
    const int unit = number("select ou_Key from _WOrgUnits");
    // Zero stands for a person without a detail account and is written as null below.
    const int staffDets[] = {staff1, staff2, 0};
    for (int n = 1; n <= 3; ++n)
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_DetKey) "
          "values (?, ?, 's', 'n', ?, ?, ?)",
          {DbValue(100 + n), DbValue(n), DbValue(n == 3 ? other : mine), DbValue(unit),
           staffDets[n - 1] ? DbValue(staffDets[n - 1]) : DbValue()});
    for (int n = 1; n <= 3; ++n)
      person.push_back(number("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(100 + n)}));
    // Their posted records of month 13 (January 2025), and back-pay rows.
    conn->execute("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) values (?, ?, 13, 'l')",
                  {DbValue::fromDateTime(Now()), DbValue(meNum)});
    conn->execute("insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) values (?, ?, 13, 'b')",
                  {DbValue::fromDateTime(Now()), DbValue(meNum)});
    // The first two amounts add up to 3750000.5, the credit in salaryBody. The third belongs to
    // the other department's person and must stay out of that sum.
    const Currency amounts[] = {Currency::fromString("1500000"), Currency::fromString("2250000.5"),
                                Currency::fromString("1000000")};
    for (int i = 0; i < 3; ++i) {
      conn->execute(
          "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_MA20, "
          "mi_DateTime) select ml_Key, ?, ?, ?, 13, ?, ? from _WMainLog",
          {DbValue(person[i]), DbValue(i == 2 ? other : mine), DbValue(unit), DbValue(amounts[i]),
           DbValue::fromDateTime(Now())});
      // The highest key is that of the row just inserted, so it has to be read before the loop
      // inserts the next one.
      main.push_back(number("select max(mi_Key) from _WMainInf"));
      // The back-pay row points to the main record added just before through main.back(). Thus
      // bp[i] belongs to main[i], which the test with a mismatched pair depends on.
      conn->execute(
          "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month) "
          "select bpl_Key, ?, ?, ?, ?, 13 from _WBPLog",
          {DbValue(main.back()), DbValue(person[i]), DbValue(i == 2 ? other : mine), DbValue(unit)});
      bp.push_back(number("select max(bpi_Key) from _WBPInf"));
    }
    // Confirmed events of the first person on two days, one of the third.
    for (const auto& [who, day] : {std::pair{0, 10}, std::pair{0, 20}, std::pair{2, 5}}) {
      // The pairs are a person's index and a day of January. events[0] and events[1] are the first
      // person's on the 10th and the 20th, and events[2] is the other department's on the 5th.
      conn->execute(QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime, "
                                   "wtr_Confirmed) values (?, ?, ?, ?, 1)")
                        .arg(trKind),
                    {DbValue(person[who]), DbValue(day), DbValue::fromDateTime(EncodeDate(2025, 1, day)),
                     DbValue::fromDateTime(Now())});
      events.push_back(number(QStringLiteral("select max(wtr_Key) from _WTransInf%1").arg(trKind)));
    }
    // Users are given the first department alone. The second is then foreign to a caller whose
    // departments are limited.
    conn->execute("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, ? from _Users where u_IsGroup = 0",
                  {DbValue(mine)});
    conn->execute("update _Users set u_SWCtrl4 = 3");
    // Names no facility, yet still takes away 887 and logs the clients in again, now that their
    // departments have been stored.
    refuse({});
  }
  // Every facility but these and 887, the clients logged in again.
  void refuse(std::initializer_list<int> facilities) {
    std::vector<int> all(facilities);
    // Taken away on each call, so the limits on departments hold in the tests whatever other
    // facilities they refuse.
    all.push_back(WArtRequests::OtherDeptFacility);
    TUserInf u;
    // Starts from all facilities, so a call replaces the effect of the one before. After refusing
    // 954 and then 955, facility 954 is granted again.
    u.GrantSet.Fill();
    for (int f : all)
      u.GrantSet.Exclude(f);
    // Has no condition and so sets the grants of each user row, not just the clerk's.
    conn->execute("update _Users set u_GrantSet = ?", {DbValue(u.GrantSet.ToHex())});
    // The version is raised together with the users' rows, and both come before the new login,
    // which has to see the changed grants.
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
    reloginAt(3);
  }

  // Inserts an account and returns its key. A children count other than 0 makes it a parent, which
  // a voucher line may not use. Department 0 means free for all departments and is stored as null;
  // any other number binds the account to that department.
  int acc(const char* code, int children, int dept = 0) {
    conn->execute(
        "insert into _Accs (acc_Num, acc_Code, acc_Name, acc_ChildrenDigitCount, acc_DeptFree, acc_Dept) "
        "values (?, ?, 'a', ?, ?, ?)",
        {DbValue(++nums), DbValue(code), DbValue(children), DbValue(dept == 0), dept ? DbValue(dept) : DbValue()});
    return number("select max(acc_Key) from _Accs");
  }
  // The same for a detail account, which has no department here. It draws its number from the
  // counter that acc uses, so numbers are not repeated between the two.
  int det(const char* code, int children) {
    conn->execute("insert into _Dets (det_Num, det_Code, det_Name, det_ChildrenDigitCount) values (?, ?, 'd', ?)",
                  {DbValue(++nums), DbValue(code), DbValue(children)});
    return number("select max(det_Key) from _Dets");
  }

  static QString keys(std::initializer_list<int> ks) {
    QStringList out;
    for (int k : ks)
      out << QString::number(k);
    return out.join(QLatin1Char(','));
  }
  // Takes Count from the list itself, so it agrees with the keys even when one key is given twice.
  // Tests of a wrong Count or of malformed keys write the element by hand.
  static QString chunk(const char* element, std::initializer_list<int> ks) {
    return QStringLiteral("<%1 Count=\"%2\" Keys=\"%3\"/>").arg(QLatin1String(element)).arg(ks.size()).arg(keys(ks));
  }
  // The side is the attribute's name, Deb or Cre, and the amount is passed as text so that a test
  // can send a bad one such as -5. The extra attributes go in as they are, without escaping.
  static QString line(int accKey, const char* side, const char* amount, int kind, const QString& more = {}) {
    return QStringLiteral("<_Trans Acc=\"%1\" %2=\"%3\" Kind=\"%4\" %5/>")
        .arg(accKey)
        .arg(QLatin1String(side), QLatin1String(amount))
        .arg(kind)
        .arg(more);
  }
  // Request 279: the reply, or the refusal in ErrStr.
  Reply make(const Client& c, int wageKind, TDateTime date, const QString& body, int dept = 0,
             const QString& rootAttrs = {}) {
    // Department 0 stands for the caller's own. The date travels as a whole number of days, and
    // the root attributes carry what belongs on the request itself, such as TRKind for events. The
    // body is filled in last, so no later replacement can touch a percent sign in it.
    return call(*c.Server,
                QStringLiteral("<_RQST ReqNo=\"279\" _Sid=\"%1\" %2><_Art Date=\"%3\" Desc=\"حقوق\" Kind=\"0\" "
                               "WageKind=\"%4\" Dept=\"%5\" RefNum=\"7\">%6</_Art></_RQST>")
                    .arg(c.Sid)
                    .arg(rootAttrs)
                    .arg(double(date), 0, 'f', 0)
                    .arg(wageKind)
                    .arg(dept ? dept : mine)
                    .arg(body));
  }
  // The salary voucher of the first two persons: a debit for each, one
  // credit total.
  QString salaryBody() const {
    // The debits 1500000 and 2250000.5 are the posted amounts of the two records, and the credit
    // is their sum. Only the first line has a description, so the test can also see how a missing
    // one is stored.
    return line(wages, "Deb", "1500000", 3, QStringLiteral("Det1=\"%1\" Desc=\"حقوق 101\"").arg(staff1)) +
           line(wages, "Deb", "2250000.5", 3, QStringLiteral("Det1=\"%1\"").arg(staff2)) +
           line(payable, "Cre", "3750000.5", 4) + chunk("_SetMainArtKey", {main[0], main[1]}) +
           chunk("_SetBPMainArtKey", {bp[0], bp[1]});
  }
  // What is stored, as one text: vouchers, lines, marks.
  QString stored() {
    // Gives five counts that tests compare before and after a refusal. One salary voucher from
    // salaryBody reads 1 3 2 2 0: a voucher, three lines, two main records, two back-pay rows and
    // no event. Counts do not show a change that leaves the numbers equal.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(number("select count(*) from _Arts"))
        .arg(number("select count(*) from _Transes"))
        .arg(number("select count(*) from _WMainInf where mi_ArtKey is not null"))
        .arg(number("select count(*) from _WBPInf where bpi_ArtKey is not null or bpi_MainArtKey is not null"))
        .arg(number(QStringLiteral("select count(*) from _WTransInf%1 where wtr_ArtKey is not null").arg(trKind)));
  }
  // Takes the marks off first, then deletes the lines and last the vouchers, so that at no step
  // does a row point to a voucher already gone.
  void clearVouchers() {
    conn->execute("update _WMainInf set mi_ArtKey = null");
    conn->execute("update _WBPInf set bpi_ArtKey = null, bpi_MainArtKey = null");
    conn->execute(QStringLiteral("update _WTransInf%1 set wtr_ArtKey = null").arg(trKind));
    conn->execute("delete from _Transes");
    conn->execute("delete from _Arts");
  }
  // TranslateAccSrvError changes the text it is given, so it works on a copy and the reply keeps
  // the raw error for the tests that look for it.
  static QString refusal(const Reply& r) {
    QString text = r.ErrStr;
    TranslateAccSrvError(text);
    return text;
  }
  // The last day of month 13, which is the date the server itself offers for the salary records.
  const TDateTime monthEnd = EncodeDate(2025, 1, 31);
  // nums is the running number that acc and det share; the others are generated keys.
  int mine = 0, other = 0, trKind = 0, nums = 0, member = 0;
  int wages = 0, payable = 0, otherDept = 0, staff1 = 0, staff2 = 0, detParent = 0;
  // person, main and bp run in parallel: positions 0 and 1 are of my department and 2 is of the
  // other. events does not follow them, as its first two both belong to person[0].
  std::vector<int> person, main, bp, events;
};

}  // namespace

// Every kind of question answered in the order asked, one answer each; the
// later of two answers for the same line part is the client's to apply.
TEST_P(WArtRequestsTest, AccountsAndDetailsAreResolvedInTheOrderAsked) {
  struct Case {
    const char* item;      // the attributes of the question
    const char* expected;  // OpCode Error Key Code
  };
  const QString w = QString::number(wages), p = QString::number(payable), s1 = QString::number(staff1),
                dp = QString::number(detParent);
  // Each pair holds a question's attributes and the answer expected as OpCode, Error, Key and
  // Code. A refused code comes back with key 0 but keeps its text, so code 21 gives 1 2 0 21. A
  // question by key returns the code found for it, as 7 2 0 50 does for the parent detail.
  const std::pair<QString, QString> cases[] = {
      {"OpCode=\"1\" Code=\"2101\"", "1 0 " + w + " 2101"},
      {"OpCode=\"1\" Code=\"21\"", "1 2 0 21"},  // a parent: not operational
      {"OpCode=\"1\" Code=\"9999\"", "1 1 0 9999"},
      {"OpCode=\"1\" Code=\"2101' or '1'='1\"", "1 1 0 2101' or '1'='1"},  // a code is a value
      {"OpCode=\"3\" Code=\"5001\"", "3 0 " + s1 + " 5001"},
      {"OpCode=\"2\" Code=\"50\"", "2 2 0 50"},
      {"OpCode=\"7\" FixDetKey=\"" + s1 + "\"", "7 0 " + s1 + " 5001"},
      {"OpCode=\"7\" FixDetKey=\"0\"", "7 1 0 "},  // the person has none
      {"OpCode=\"7\" FixDetKey=\"" + dp + "\"", "7 2 0 50"},
      {QStringLiteral("OpCode=\"10\" EnumKey=\"%1\"").arg(member), "10 0 " + p + " 2102"},
      {QStringLiteral("OpCode=\"11\" EnumKey=\"%1\"").arg(member), "11 1 0 "},  // no detail set
      {"OpCode=\"8\" EnumKey=\"0\"", "8 3 0 "},                                 // no member
      {"OpCode=\"12\" EnumKey=\"999999\"", "12 1 0 "},
      // Asked again: the same answers; a detail's code asked as an account
      // is an account's code that does not exist; a question without code.
      {"OpCode=\"1\" Code=\"2101\"", "1 0 " + w + " 2101"},
      {"OpCode=\"1\" Code=\"5001\"", "1 1 0 5001"},
      {"OpCode=\"3\" Code=\"5001\"", "3 0 " + s1 + " 5001"},
      {"OpCode=\"7\" FixDetKey=\"" + s1 + "\"", "7 0 " + s1 + " 5001"},
      {"OpCode=\"1\" Code=\"21\"", "1 2 0 21"},
      {"OpCode=\"1\"", "1 1 0 "},
  };
  QString items, expected;
  int tr = 0;
  for (const auto& [item, answer] : cases) {
    // TR is the question's position, so an answer that is lost, repeated or out of place shows in
    // the comparison.
    items += QStringLiteral("<_ITEM FPL=\"1\" TR=\"%1\" %2/>").arg(tr).arg(item);
    expected += QStringLiteral("1 %1 %2|").arg(tr++).arg(answer);
  }
  // Nothing needs clearing between clients, as request 278 stores nothing.
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const Reply r =
        call(*c.Server,
             QStringLiteral("<_RQST ReqNo=\"278\" _Sid=\"%1\"><_ITEMS>%2</_ITEMS></_RQST>").arg(c.Sid).arg(items));
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    QString got;
    for (const TDOMNode& n : r.Root().selectNodes(QStringLiteral("_ITEMS/_ITEM")))
      got += QStringLiteral("%1 %2 %3 %4 %5 %6|")
                 .arg(n.getAttribute(QStringLiteral("FPL")), n.getAttribute(QStringLiteral("TR")),
                      n.getAttribute(QStringLiteral("OpCode")), n.getAttribute(QStringLiteral("Error")),
                      n.getAttribute(QStringLiteral("Key")), n.getAttribute(QStringLiteral("Code")));
    // Split into one entry per answer, so a failure points to the answer that differs and not to
    // one long text.
    EXPECT_EQ(got.split(QLatin1Char('|')), expected.split(QLatin1Char('|')));
  }
}

// Tries both sides of the limit on questions, then the rights. The rights come last because refuse
// changes the grants for the rest of the test.
TEST_P(WArtRequestsTest, ResolvingRefusesAMalformedQuestionAndACallerWithoutAVoucherFacility) {
  // 100,000 questions are answered, one more is refused.
  QString many;
  many.reserve(3200000);
  for (int i = 0; i < WArtRequests::MaxResolveItems; ++i)
    many += QStringLiteral("<_ITEM FPL=\"0\" TR=\"%1\" OpCode=\"1\" Code=\"2101\"/>").arg(i);
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    for (const char* item :
         {"OpCode=\"14\" Code=\"1\"", "OpCode=\"1\" TR=\"-1\" Code=\"1\"", "OpCode=\"8\" EnumKey=\"1 or 1=1\""}) {
      const Reply bad = call(*c.Server, QStringLiteral("<_RQST ReqNo=\"278\" _Sid=\"%1\"><_ITEMS><_ITEM FPL=\"0\" "
                                                       "TR=\"0\" %2/></_ITEMS></_RQST>")
                                            .arg(c.Sid)
                                            .arg(QLatin1String(item)));
      // Any error will do here; the message names the question that was wrongly accepted.
      EXPECT_NE(bad.ErrNo, 0) << item;
    }
    const Reply full = call(
        *c.Server, QStringLiteral("<_RQST ReqNo=\"278\" _Sid=\"%1\"><_ITEMS>%2</_ITEMS></_RQST>").arg(c.Sid).arg(many));
    ASSERT_EQ(full.ErrNo, 0) << full.ErrStr.toStdString();
    // Counts the answers without an error. Each question asks for the same leaf account, so the
    // number must equal the questions sent, which also shows that none was dropped.
    EXPECT_EQ(full.Root().selectNodes(QStringLiteral("_ITEMS/_ITEM[@Error='0']")).size(),
              size_t(WArtRequests::MaxResolveItems));
    // The full request with a single question added, 100,001 in all, so it is the count that goes
    // over.
    const Reply over =
        call(*c.Server, QStringLiteral("<_RQST ReqNo=\"278\" _Sid=\"%1\"><_ITEMS>%2%3</_ITEMS></_RQST>")
                            .arg(c.Sid)
                            .arg(many, QStringLiteral("<_ITEM FPL=\"0\" TR=\"0\" OpCode=\"1\" Code=\"1\"/>")));
    EXPECT_NE(over.ErrNo, 0);
  }
  // The local broker's user is the machine's administrator, who holds
  // every facility and department: rights are tried on the clerk.
  refuse({954, 955, 956, 957, 958});
  for (const Client& c : clients) {
    // The other clients would pass with the facilities refused, so the check has meaning for the
    // clerk alone.
    if (c.UserNum != clerkNum)
      continue;
    const Reply r = call(*c.Server, QStringLiteral("<_RQST ReqNo=\"278\" _Sid=\"%1\"><_ITEMS><_ITEM FPL=\"0\" TR=\"0\" "
                                                   "OpCode=\"1\" Code=\"2101\"/></_ITEMS></_RQST>")
                                        .arg(c.Sid));
    // All five voucher facilities are gone at this point, so the caller has no voucher to resolve
    // codes for.
    EXPECT_EQ(r.ErrStr, QString::fromUtf8(SAccessLevelError));
  }
}

// The voucher reads back as a draft of the payroll module, numbered, with
// the caller as its inserter, its lines of the line wage kinds balancing at
// the records' posted total; the records and their back-pay rows point to
// it. The same records again are refused and nothing more is stored.
TEST_P(WArtRequestsTest, ASalaryVoucherIsStoredAndMarksItsRecordsOnce) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    // The previous client's voucher still holds the records. Without this the second client would
    // be refused and the numbers would not begin at 1 again.
    clearVouchers();
    const Reply r = make(c, WArtRequests::wakSalary, monthEnd, salaryBody());
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    const int key = r.Int("Key");
    ASSERT_GT(key, 0);
    // No voucher is left after the clearing, so both the overall number and the one within the
    // department are 1.
    EXPECT_EQ(r.Int("Num"), 1);
    EXPECT_EQ(r.Int("NumInDept"), 1);
    auto head = conn->query(
        "select art_State, art_OwnerSW, art_WageKind, art_InserterNum, art_Dept, art_RefNum, "
        "art_Desc, art_Num from _Arts where art_Key = ?",
        {DbValue(key)});
    ASSERT_TRUE(head->next());
    QStringList h;
    for (int i = 0; i < 8; ++i)
      h << head->value(i).toString();
    // The inserter is compared with the client's own user number, which the request does not carry
    // apart from its session. The 7 and the description are the values that make sent.
    EXPECT_EQ(h.join(QLatin1Char(' ')), QStringLiteral("0 4 0 %1 %2 7 حقوق 1").arg(c.UserNum).arg(mine));
    // Lets go of the cursor before the connection is used for the next statements.
    head.reset();
    // The totals against the posted amounts of the marked records, summed
    // by the database itself.
    const int64_t posted =
        conn->scalar("select sum(mi_MA20) from _WMainInf where mi_Key in (?, ?)", {DbValue(main[0]), DbValue(main[1])})
            .toInt64();
    // Debit and credit are each compared with the posted sum. Comparing them with each other would
    // miss an error that changes both alike.
    EXPECT_EQ(conn->scalar("select sum(tr_Deb) from _Transes where tr_ArtKey = ?", {DbValue(key)}).toInt64(), posted);
    EXPECT_EQ(conn->scalar("select sum(tr_Cre) from _Transes where tr_ArtKey = ?", {DbValue(key)}).toInt64(), posted);
    // tr_Order should follow the order of the lines in the request, so the rows can be compared
    // one by one. A missing description is read as a dash, which tells it from an empty one.
    auto lines = conn->query(
        "select tr_AccKey, tr_Det1Key, tr_WageKind, tr_OwnerSW, tr_OrgArtKey, coalesce(tr_Desc, '-') "
        "from _Transes where tr_ArtKey = ? order by tr_Order",
        {DbValue(key)});
    QStringList got;
    // A null detail is shown as 0. The fifth figure is 1 when the line names this same voucher as
    // its origin.
    while (lines->next())
      got << QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(lines->value(0).toInt())
                 .arg(lines->isNull(1) ? 0 : lines->value(1).toInt())
                 .arg(lines->value(2).toInt())
                 .arg(lines->value(3).toInt())
                 .arg(lines->value(4).toInt() == key)
                 .arg(lines->value(5).toString());
    lines.reset();
    EXPECT_EQ(got, (QStringList{QStringLiteral("%1 %2 3 4 1 حقوق 101").arg(wages).arg(staff1),
                                QStringLiteral("%1 %2 3 4 1 -").arg(wages).arg(staff2),
                                QStringLiteral("%1 0 4 4 1 -").arg(payable)}));
    EXPECT_EQ(number("select count(*) from _WMainInf where mi_ArtKey = ?", {DbValue(key)}), 2);
    // In a salary voucher the back-pay rows point to it through bpi_MainArtKey alone. bpi_ArtKey
    // has to stay null, because it is the mark of a back-pay voucher of their own.
    EXPECT_EQ(number("select count(*) from _WBPInf where bpi_MainArtKey = ? and bpi_ArtKey is null", {DbValue(key)}),
              2);
    // Made again (a stale report, another session): refused, nothing more.
    const QString before = stored();
    // The body is the same as before, but both records now carry a voucher. The marking therefore
    // finds no free rows, and the whole request is refused, its new voucher and lines included.
    const Reply again = make(c, WArtRequests::wakSalary, monthEnd, salaryBody());
    EXPECT_EQ(again.ErrStr, QString::fromUtf8(WArtRequests::SWArtRecordsChanged));
    EXPECT_EQ(stored(), before);
  }
}

// A back-pay voucher marks its rows as their own voucher; a free voucher
// marks nothing; an event voucher marks the events.
TEST_P(WArtRequestsTest, EachKindMarksItsOwnRecords) {
  // One row for each voucher kind other than salary. The chunks are made by a function called for
  // each run, and root holds the TRKind that event vouchers need on the request.
  struct Case {
    const char* what;
    int wageKind;
    TDateTime date;
    std::function<QString()> chunks;
    const char* marked;  // main, back pay as their own, events
    QString root;
  };
  const Case cases[] = {
      {"back pay",
       WArtRequests::wakBackPay,
       monthEnd,
       [this] {
         // This element fills bpi_ArtKey. The salary voucher's _SetBPMainArtKey fills the other
         // column, so exchanging the two would give 0 here.
         return chunk("_SetBPArtKey", {bp[0], bp[1]});
       },
       "0 2 0",
       {}},
      {"free", WArtRequests::wakFree, monthEnd, [] { return QString(); }, "0 0 0", {}},
      {"event", WArtRequests::wakTrans, EncodeDate(2025, 1, 20),
       [this] {
         // Both events belong to the first person, on the 10th and the 20th, and the voucher is
         // dated on the later day.
         return chunk("_SetTransArtKey", {events[0], events[1]});
       },
       "0 0 2", QStringLiteral("TRKind=\"%1\"").arg(trKind)},
      {"free event", WArtRequests::wakFreeTrans, EncodeDate(2025, 1, 20), [] { return QString(); }, "0 0 0", {}},
  };
  for (const Client& c : clients)
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(c.Name) + ", " + k.what);
      // Cleared for each case and not just for each client, so no voucher or mark of an earlier
      // case remains.
      clearVouchers();
      const QString body = line(wages, "Deb", "10", 0) + line(payable, "Cre", "10", 0) + k.chunks();
      const Reply r = make(c, k.wageKind, k.date, body, 0, k.root);
      ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
      const int key = r.Int("Key");
      EXPECT_EQ(number("select art_WageKind from _Arts where art_Key = ?", {DbValue(key)}), k.wageKind);
      // Counts the rows that point to this voucher's key, which shows both that the right table
      // was marked and that the other two were not.
      EXPECT_EQ(QStringLiteral("%1 %2 %3")
                    .arg(number("select count(*) from _WMainInf where mi_ArtKey = ?", {DbValue(key)}))
                    .arg(number("select count(*) from _WBPInf where bpi_ArtKey = ?", {DbValue(key)}))
                    .arg(number(QStringLiteral("select count(*) from _WTransInf%1 where wtr_ArtKey = ?").arg(trKind),
                                {DbValue(key)})),
                QLatin1String(k.marked));
    }
}

// Without 871 the voucher takes the day the maker offers: the end of the
// latest month of its records, or its latest event's day.
TEST_P(WArtRequestsTest, WithoutTheAnyDateFacilityOnlyTheOfferedDateIsTaken) {
  // The offered-date facility 872 stays granted, as refuse takes away just what it is given and
  // 887. The server must then fall back to the offered day and not refuse outright.
  refuse({WArtRequests::AnyDateFacility});
  const QString eventRoot = QStringLiteral("TRKind=\"%1\"").arg(trKind);
  const QString events2 =
      line(wages, "Deb", "1", 0) + line(payable, "Cre", "1", 0) + chunk("_SetTransArtKey", {events[0], events[1]});
  for (const Client& c : clients) {
    if (c.UserNum != clerkNum)
      continue;
    clearVouchers();
    // 30 January, one day before the end of the records' month, is enough to be refused.
    EXPECT_EQ(make(c, WArtRequests::wakSalary, monthEnd - 1, salaryBody()).ErrStr,
              QString::fromUtf8(SAccessLevelError));
    EXPECT_EQ(make(c, WArtRequests::wakTrans, EncodeDate(2025, 1, 10), events2, 0, eventRoot).ErrStr,
              QString::fromUtf8(SAccessLevelError))
        << "the earlier event's day";
    // Both refusals have left no voucher, line or mark, so the records are still free for the two
    // vouchers made next.
    EXPECT_EQ(stored(), QStringLiteral("0 0 0 0 0"));
    EXPECT_EQ(make(c, WArtRequests::wakSalary, monthEnd, salaryBody()).ErrNo, 0);
    // Needs no clearing after the salary voucher, because it marks events and not main records.
    // Its day is that of the later of the two events.
    EXPECT_EQ(make(c, WArtRequests::wakTrans, EncodeDate(2025, 1, 20), events2, 0, eventRoot).ErrNo, 0);
  }
}

// What the server refuses, and that a refusal stores nothing: the rights,
// the date, the departments, the accounts and what a doctored request
// carries.
TEST_P(WArtRequestsTest, ARefusedVoucherLeavesTheDatabaseAsItWas) {
  // One refused request with the text it must give. said is matched in two ways, as part of the
  // raw error or as the whole translated one, so it can hold a user message or a piece such as a
  // rule's name.
  struct Case {
    const char* what;
    std::function<Reply(const Client&)> send;
    QString said;         // the refusal's text, or a part of the raw one
    bool rights = false;  // tried on the clerk alone
  };
  const QString access = QString::fromUtf8(SAccessLevelError);
  const QString changed = QString::fromUtf8(WArtRequests::SWArtRecordsChanged);
  // Two valid lines balancing at 5, so each case that uses them is refused for the fault it adds
  // and not for its lines.
  const QString balanced = line(wages, "Deb", "5", 0) + line(payable, "Cre", "5", 0);
  const Case cases[] = {
      {"another department without 887",
       [&](const Client& c) {
         // The voucher and its record are both of the other department and so agree with each
         // other. What is missing is the right to that department.
         return make(c, WArtRequests::wakSalary, monthEnd, balanced + chunk("_SetMainArtKey", {main[2]}), other);
       },
       access, true},
      {"a record of another department in a voucher of mine",
       [&](const Client& c) {
         // Two keys are sent, but only main[0] is of the voucher's department. One row marked
         // against a Count of 2 refuses the voucher, and main[0] must not keep its mark.
         return make(c, WArtRequests::wakSalary, monthEnd, balanced + chunk("_SetMainArtKey", {main[0], main[2]}));
       },
       changed},
      {"an event of another department",
       [&](const Client& c) {
         // The event is of the third person, whose department is the other one, so the marking
         // finds no row for a Count of 1.
         return make(c, WArtRequests::wakTrans, monthEnd, balanced + chunk("_SetTransArtKey", {events[2]}), 0,
                     QStringLiteral("TRKind=\"%1\"").arg(trKind));
       },
       changed},
      {"a key twice",
       [&](const Client& c) {
         // Count is 2 and agrees with the list, but the same record can be marked only once. The
         // shortfall is what refuses it.
         return make(c, WArtRequests::wakSalary, monthEnd, balanced + chunk("_SetMainArtKey", {main[0], main[0]}));
       },
       changed},
      {"back-pay rows of records the voucher does not mark",
       [&](const Client& c) {
         // bp[1] belongs to main[1], while the voucher marks main[0]. The back-pay row is free and
         // of the right department, so the link to its main record is what fails.
         return make(c, WArtRequests::wakSalary, monthEnd,
                     balanced + chunk("_SetMainArtKey", {main[0]}) + chunk("_SetBPMainArtKey", {bp[1]}));
       },
       changed},
      {"keys that are not integers",
       [&](const Client& c) {
         // Put into a statement as it stands, this text would close the key list and match all
         // rows. It must be refused as malformed before it gets that far.
         return make(c, WArtRequests::wakSalary, monthEnd,
                     balanced + QStringLiteral("<_SetMainArtKey Count=\"1\" Keys=\"%1) or (1=1\"/>").arg(main[0]));
       },
       "Invalid Keys"},
      {"a count that is not the keys'",
       [&](const Client& c) {
         // Written by hand because chunk would have set Count to 2 for these two keys.
         return make(
             c, WArtRequests::wakSalary, monthEnd,
             balanced + QStringLiteral("<_SetMainArtKey Count=\"1\" Keys=\"%1,%2\"/>").arg(main[0]).arg(main[1]));
       },
       "Invalid Keys"},
      {"a free voucher that marks records",
       [&](const Client& c) {
         // The record itself is free and of the right department. The element is refused because a
         // free voucher has no records to mark.
         return make(c, WArtRequests::wakFree, monthEnd, balanced + chunk("_SetMainArtKey", {main[0]}));
       },
       "Invalid _SetMainArtKey"},
      {"a salary voucher that marks nothing",
       [&](const Client& c) { return make(c, WArtRequests::wakSalary, monthEnd, balanced); }, "Invalid Keys"},
      {"a line both debit and credit",
       [&](const Client& c) {
         // Each amount alone would be valid; it is the two on one line that are refused.
         return make(c, WArtRequests::wakFree, monthEnd,
                     QStringLiteral("<_Trans Acc=\"%1\" Deb=\"1\" Cre=\"1\" Kind=\"0\"/>").arg(wages));
       },
       "Invalid Deb"},
      {"a negative amount",
       [&](const Client& c) { return make(c, WArtRequests::wakFree, monthEnd, line(wages, "Deb", "-5", 0)); },
       "Invalid Deb"},
      {"a parent account",
       [&](const Client& c) {
         // The parent is fetched by its code, since SetUp does not keep its key. The other line
         // and the chunk are valid, so only this account can be the cause.
         return make(c, WArtRequests::wakSalary, monthEnd,
                     line(number("select acc_Key from _Accs where acc_Code = '21'"), "Deb", "5", 0) +
                         line(payable, "Cre", "5", 0) + chunk("_SetMainArtKey", {main[0]}));
       },
       "_AccInTransShouldBeLeaf"},
      {"a parent detail",
       [&](const Client& c) {
         // The parent is given as the second detail, and the expected error names that same
         // position.
         return make(c, WArtRequests::wakFree, monthEnd,
                     line(wages, "Deb", "5", 0, QStringLiteral("Det2=\"%1\"").arg(detParent)));
       },
       "_Det2InTransShouldBeLeaf"},
      {"an account of another department",
       [&](const Client& c) { return make(c, WArtRequests::wakFree, monthEnd, line(otherDept, "Deb", "5", 0)); },
       "_AccArtDeptMismatch"},
      {"a date outside the fiscal year",
       [&](const Client& c) { return make(c, WArtRequests::wakFree, EncodeDate(2026, 1, 5), balanced); },
       "_ArtNotInCurrentFY"},
      {"a line wage kind past 15",
       [&](const Client& c) { return make(c, WArtRequests::wakFree, monthEnd, line(wages, "Deb", "5", 16)); },
       "Invalid Kind"},
  };
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    clearVouchers();
    // A record vouchered before, by another voucher.
    ASSERT_EQ(make(c, WArtRequests::wakSalary, monthEnd, balanced + chunk("_SetMainArtKey", {main[1]})).ErrNo, 0);
    // Reads 1 2 1 0 0: the voucher just made, its two lines and the one record marked. Comparing
    // with this and not with an empty database also shows that a refusal leaves the earlier
    // voucher alone.
    const QString before = stored();
    {
      SCOPED_TRACE("a record already vouchered");
      // main[0] is free and main[1] is not, so one of two rows can be marked. The refusal must
      // also undo the mark on main[0].
      const Reply r =
          make(c, WArtRequests::wakSalary, monthEnd, balanced + chunk("_SetMainArtKey", {main[0], main[1]}));
      EXPECT_EQ(r.ErrStr, changed);
      EXPECT_EQ(stored(), before);
    }
    for (const Case& k : cases) {
      // Clients other than the clerk hold the right in question, so for them the request would not
      // be refused on that ground.
      if (k.rights && c.UserNum != clerkNum)
        continue;
      SCOPED_TRACE(k.what);
      const Reply r = k.send(c);
      EXPECT_NE(r.ErrNo, 0);
      // The raw error is searched for the expected piece, and the translated one has to equal it
      // in full.
      EXPECT_TRUE(r.ErrStr.contains(k.said) || refusal(r) == k.said) << r.ErrStr.toStdString();
      EXPECT_EQ(stored(), before);
    }
  }
}

// Takes the facilities away one at a time and leaves the other four granted, so a kind tied to the
// wrong facility would not be refused.
TEST_P(WArtRequestsTest, EachVoucherKindNeedsItsFacility) {
  // The numbers are written out and not taken from WageKindFacility, so a change of its mapping
  // fails here.
  const std::pair<int, int> kinds[] = {{WArtRequests::wakSalary, 954},
                                       {WArtRequests::wakBackPay, 955},
                                       {WArtRequests::wakFree, 956},
                                       {WArtRequests::wakTrans, 957},
                                       {WArtRequests::wakFreeTrans, 958}};
  for (const auto& [kind, facility] : kinds) {
    SCOPED_TRACE(facility);
    EXPECT_EQ(WArtRequests::WageKindFacility(kind), facility);
    refuse({facility});
    for (const Client& c : clients) {
      if (c.UserNum != clerkNum)
        continue;
      // The body holds one line and no records, which a salary voucher would be refused for with
      // another error. Getting the access error shows that the right is checked before that.
      const Reply r =
          make(c, kind, monthEnd, line(wages, "Deb", "1", 0), 0, QStringLiteral("TRKind=\"%1\"").arg(trKind));
      EXPECT_EQ(r.ErrStr, QString::fromUtf8(SAccessLevelError));
      EXPECT_EQ(stored(), QStringLiteral("0 0 0 0 0"));
    }
  }
}

// The lines go in by one bulk insert: a voucher of 20,000 lines runs the
// statements of one of 10.
TEST_P(WArtRequestsTest, TheStatementsDoNotGrowWithTheLines) {
  std::vector<int> counts;
  for (int n : {10, 20000}) {
    clearVouchers();
    QString body;
    body.reserve(n * 60);
    // Debits and credits of 12.5 take turns, and both sizes are even, so each voucher balances.
    for (int i = 0; i < n; ++i)
      body += line(i % 2 ? payable : wages, i % 2 ? "Cre" : "Deb", "12.5", 1);
    // The same two records are marked at both sizes, so the lines are the only thing that differs
    // between the two requests.
    body += chunk("_SetMainArtKey", {main[0], main[1]});
    // A single client is enough, as the count does not depend on who calls.
    const Reply r = make(clients[0], WArtRequests::wakSalary, monthEnd, body);
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    EXPECT_EQ(number("select count(*) from _Transes"), n);
    // The counter belongs to the process and holds the last 279 alone, so it is read before the
    // next voucher is made.
    counts.push_back(WArtRequests::LastStatementCount());
  }
  // Without this, a counter that never counted would give 0 twice and pass the comparison below.
  EXPECT_GT(counts[0], 0);
  EXPECT_EQ(counts[1], counts[0]);
}

// Parameterized tests run only once they are instantiated, so the tests above depend on this line
// to be run on the backends.
VIVUR_DB_BACKENDS(WArtRequestsTest);
