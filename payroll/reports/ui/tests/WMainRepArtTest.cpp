// Vouchers made from the main salary report on both backends, in process
// and over vivur-server: two marked persons' salary voucher through a
// pattern (a debit per person on the account its code pattern builds from
// the personnel number, one credit total) reads back against a hand
// computation with its records marked and the report's marks cleared; a
// stale report's rows are refused and nothing is stored; the back-pay
// voucher without back-pay runs is refused; a cancelled header and a
// failing code store nothing; a free voucher marks nothing and keeps the
// marks; the report's command reaches the maker through the pattern
// chooser.
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "admin/ShippedDefinitions.h"
#include "client/SysInf.h"
#include "controls/ZfdDBGrid.h"
#include "core/XMLUtils.h"
#include "core/ui/CommonDD_DM.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/programs/WPrgStore.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/vouchers/PayrollVouchersServer.h"
#include "payroll/vouchers/WArtRequests.h"
#include "payroll/vouchers/ui/WAMFinPatLines.h"
#include "payroll/vouchers/ui/WArtMaker.h"
#include "payroll/vouchers/ui/WFinPatsCDSFrame.h"
#include "payroll/vouchers/ui/WageUpdateArtFrame.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/tests/WPostTestKit.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString wmat(const char* s) { return QString::fromUtf8(s); }

class WMainRepArtTest : public WPostedPayrollTest {
 protected:
  static void SetUpTestSuite() {
    RegisterVouchersDDModules();
    RegisterAccountsDDModules();
    RegisterWPrgsDDModules();
    CreateDDModules(nullptr);
    WPostedPayrollTest::SetUpTestSuite();
    if (!ArtMD_DD_DM)
      Create<TArtMD_DD_DM>(nullptr);
    RegisterWageArtEditor();
  }
  void prepareDatabase() override {
    WPostedPayrollTest::prepareDatabase();
    persons(1, 3);
  }
  void SetUp() override {
    RegisterPayrollVouchersServer();
    WPostedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The payroll year that holds the fiscal year's first day.
    month = app->DateToWageMonth(app->SysInf().CurFYStart + 40);
    programs(month);
    formNum = storedForm(WMainRepFormKind, {"fi_Num", "mi_Month", "mi_ArtKey"});
    postRun(1, 3);
    conn->execute("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_ChildrenDigitCount) values (1, '21', 'w', 2)");
    int n = 1;
    for (const char* code : {"2101", "2102", "2103", "41"})
      conn->execute("insert into _Accs (acc_Num, acc_Code, acc_Name) values (?, ?, 'a')",
                    {DbValue(++n), DbValue(code)});
  }
  void postRun(int from, int to) {
    QStringList keys;
    auto c = conn->query("select fi_Key from _WFixInf where fi_Num between ? and ? order by fi_Num",
                         {DbValue(from), DbValue(to)});
    while (c->next())
      keys << c->value(0).toString();
    c.reset();
    TWPostRunner r(month, QStringLiteral("run"), QString());
    int done = 0;
    r.RunPostForPersons(keys.join(QLatin1Char(',')), nullptr, int(keys.size()), done);
  }
  TWMainRepCDSFrame* report(int artMode) {
    auto* f = Create<TWMainRepCDSFrame>(int(wmrmMain));
    frames.push_back(f);
    TWMainRepParams* p = f->GetMainRepParams();
    p->Month = month;
    p->EndMonth = month;
    p->ZfdNum = formNum;
    p->ArtMode = artMode;
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  static TWArtReportInf inf(TWMainRepCDSFrame* f) {
    TWMainRepParams* p = f->GetMainRepParams();
    return {p->ArtMode, p->Month, p->EndMonth, p->DeptOUParams->DeptNums, p->BPParams->BPLogKeys};
  }
  static void mark(TWMainRepCDSFrame* f, std::initializer_list<int> nums) {
    TDynamicCDS& ds = *f->DynCDS;
    for (int n : nums) {
      ASSERT_TRUE(ds.Locate(QStringLiteral("fi_Num"), n));
      f->GetMstGrid()->SelectedRows()->SetCurrentRowSelected(true);
    }
  }
  static QStringList nums(TWMainRepCDSFrame* f) {
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QStringLiteral("fi_Num"))->AsString();
    return out;
  }
  int account(const char* code) {
    return number("select acc_Key from _Accs where acc_Code = ?", {DbValue(QString::fromLatin1(code))});
  }
  int mainField(int num) { return number("select md_Key from _WMainDef where md_Num = ?", {DbValue(num)}); }
  // A salary pattern of the kind: a debit of the pay per person on the
  // account "21" and the personnel number's two digits, and the credit of
  // the pay for all.
  int pattern(int kind, const char* codePattern = "21??") {
    conn->execute("insert into _WFinPats (fp_Code, fp_Kind, fp_Name) values (?, ?, 'حقوق ماهانه')",
                  {DbValue(++patterns_), DbValue(kind)});
    const int key = number("select max(fp_Key) from _WFinPats");
    const QString columns = QStringLiteral(
        "fpl_FinPatKey, fpl_Order, fpl_StaffDetNum, fpl_DTRDetNum, fpl_Enum1DetNum, fpl_Enum2DetNum, "
        "fpl_ContentType, fpl_ContentMainFieldKey, fpl_TransWageKind, fpl_TransDesc, ");
    conn->execute(QStringLiteral("insert into _WFinPatLines (%1 fpl_IsCredit, fpl_AccSrc, fpl_AccCodePattern) "
                                 "values (?, 1, 1, 1, 1, 1, ?, ?, 1, ?, 0, 1, ?)")
                      .arg(columns),
                  {DbValue(key), DbValue(wamcMain), DbValue(mainField(20)), DbValue(wmat("حقوق ((9))")),
                   DbValue(QString::fromLatin1(codePattern))});
    conn->execute(QStringLiteral("insert into _WFinPatLines (%1 fpl_IsCredit, fpl_AccKey, fpl_TotalState) "
                                 "values (?, 2, 1, 1, 1, 1, ?, ?, 2, ?, 1, ?, ?)")
                      .arg(columns),
                  {DbValue(key), DbValue(wamcMain), DbValue(mainField(20)), DbValue(wmat("جمع حقوق")),
                   DbValue(account("41")), DbValue(wamtAll)});
    return key;
  }
  // A salary pattern whose compiled program gives variable 10 to its two
  // lines: the debit on the account of the code, or per person on the
  // accounts a code pattern ("21??") builds, and the credit of the total
  // on "41". 0 when the program does not compile.
  int programPattern(int code, const char* name, const QString& src, const char* debit) {
    const TWPrgCompiled c = WPrgStore::Compile(*conn, wpkSalaryVoucher, 0, src, nullptr);
    EXPECT_TRUE(c.Ok) << c.Error.toStdString();
    if (!c.Ok)
      return 0;
    conn->execute(
        "insert into _WFinPats (fp_Code, fp_Kind, fp_Name, fp_PrgSrc, fp_PrgZex, fp_PrgSymbols) values (?, 0, ?, ?, "
        "?, ?)",
        {DbValue(code), DbValue(wmat(name)), DbValue(src), DbValue::fromBlob(c.Code), DbValue(c.Symbols)});
    const int key = number("select max(fp_Key) from _WFinPats");
    const bool perPerson = QByteArray(debit).contains('?');
    for (int credit : {0, 1})
      conn->execute(
          "insert into _WFinPatLines (fpl_FinPatKey, fpl_Order, fpl_StaffDetNum, fpl_DTRDetNum, fpl_Enum1DetNum, "
          "fpl_Enum2DetNum, fpl_ContentType, fpl_ContentVar, fpl_IsCredit, fpl_AccSrc, fpl_AccCodePattern, "
          "fpl_AccKey, fpl_TotalState) values (?, ?, 1, 1, 1, 1, ?, 10, ?, ?, ?, ?, ?)",
          {DbValue(key), DbValue(credit + 1), DbValue(wamcVar), DbValue(credit), DbValue(!credit && perPerson ? 1 : 0),
           !credit && perPerson ? DbValue(QString::fromLatin1(debit)) : DbValue(),
           credit      ? DbValue(account("41"))
           : perPerson ? DbValue()
                       : DbValue(account(debit)),
           DbValue(!credit && perPerson ? wamtNone : wamtAll)});
    return key;
  }
  // The steps of a made voucher: the confirmation, the header, the
  // success message.
  static void made(ModalSteps& steps) {
    steps.Answer(mrYes);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    steps.Answer(mrOk);
  }
  int arts() { return number("select count(*) from _Arts"); }
  // The voucher of the report's marked rows made through the pattern,
  // every step answered as made; the newest voucher's key.
  int makeVoucher(TWMainRepCDSFrame* f, int pat) {
    {
      ModalSteps steps;
      made(steps);
      TWArtMaker::MakeFromReport(f, inf(f), pat, false);
    }
    return number("select max(art_Key) from _Arts");
  }
  int month = 0, formNum = 0, patterns_ = 0;
};

}  // namespace

// Persons 1 and 2 marked of three: their pays 20 and 40 on 2101 and 2102,
// the credit 60; the voucher a draft of owner 4 and wage kind 0, its
// records marked, the report read again without them and its marks gone.
TEST_P(WMainRepArtTest, TwoMarkedPersonsMakeASalaryVoucherThroughAPattern) {
  const int pat = pattern(0);
  // Person 1's record has a back-pay row not yet in a voucher, person 3's
  // one (not marked).
  conn->execute("insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) values (?, ?, ?, 'b')",
                {DbValue::fromDateTime(Now()), DbValue(number("select min(u_Num) from _Users")), DbValue(month)});
  conn->execute(
      "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month) "
      "select bpl_Key, mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month from _WBPLog, _WMainInf "
      "inner join _WFixInf on fi_Key = mi_FixKey where fi_Num in (1, 3)");
  TWMainRepCDSFrame* f = report(1);
  ASSERT_EQ(nums(f), (QStringList{"1", "2", "3"}));
  mark(f, {1, 2});
  const int before = arts();
  ModalSteps steps;
  made(steps);
  TWArtMaker::MakeFromReport(f, inf(f), pat, false);
  ASSERT_EQ(steps.Messages.size(), 2) << steps.Messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(steps.Messages[0].contains(wmat("حقوق ماهانه"))) << steps.Messages[0].toStdString();
  EXPECT_TRUE(steps.Messages[0].contains(wmat("(از اطلاعات 2 رکورد)"))) << steps.Messages[0].toStdString();
  ASSERT_EQ(arts(), before + 1);
  const int key = number("select max(art_Key) from _Arts");
  EXPECT_TRUE(steps.Messages[1].contains(wmat("تعداد سطرهاي سند: 3"))) << steps.Messages[1].toStdString();
  EXPECT_TRUE(steps.Messages[1].contains(wmat("شماره توالي: %1").arg(key))) << steps.Messages[1].toStdString();
  EXPECT_EQ(number("select art_OwnerSW * 10 + art_WageKind from _Arts where art_Key = ?", {DbValue(key)}), 40);
  auto lines = conn->query(
      "select acc_Code, tr_Deb, tr_Cre, tr_WageKind, tr_Desc from _Transes inner join _Accs on acc_Key = tr_AccKey "
      "where tr_ArtKey = ? order by tr_Order",
      {DbValue(key)});
  QStringList got;
  while (lines->next())
    got << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(lines->value(0).toString(), Currency::fromRaw(lines->value(1).toInt64()).toString(),
                    Currency::fromRaw(lines->value(2).toInt64()).toString(), lines->value(3).toString(),
                    lines->value(4).toString());
  lines.reset();
  EXPECT_EQ(got, (QStringList{wmat("2101 20 0 1 حقوق s1"), wmat("2102 40 0 1 حقوق s2"), wmat("41 0 60 2 جمع حقوق")}));
  // The credit is the marked records' pay by an independent sum.
  EXPECT_EQ(conn->scalar("select sum(tr_Cre) from _Transes where tr_ArtKey = ?", {DbValue(key)}).toInt64(),
            conn->scalar("select sum(mi_MA20) from _WMainInf inner join _WFixInf on fi_Key = mi_FixKey "
                         "where fi_Num in (1, 2)")
                .toInt64());
  EXPECT_EQ(
      conn->scalar("select sum(tr_Deb) - sum(tr_Cre) from _Transes where tr_ArtKey = ?", {DbValue(key)}).toInt64(), 0);
  EXPECT_EQ(number("select count(*) from _WMainInf where mi_ArtKey = ?", {DbValue(key)}), 2);
  EXPECT_EQ(number("select count(*) from _WMainInf where mi_ArtKey is null"), 1);
  EXPECT_EQ(number("select count(*) from _WBPInf inner join _WFixInf on fi_Key = bpi_FixKey "
                   "where bpi_MainArtKey = ? and fi_Num = 1",
                   {DbValue(key)}),
            1);
  EXPECT_EQ(number("select count(*) from _WBPInf where bpi_MainArtKey is null and bpi_ArtKey is null"), 1);
  EXPECT_EQ(f->GetMstGrid()->SelectedRows()->Count(), 0);
  EXPECT_EQ(nums(f), QStringList{"3"}) << "read again: the vouchered rows leave a report of rows without voucher";
  EXPECT_TRUE(f->DynCDS->ReadOnly) << "the report is read-only again";
  EXPECT_TRUE(f->DynCDS->LogChanges());
  EXPECT_EQ(f->DynCDS->ChangeCount(), 0);
  EXPECT_FALSE(f->InAfterOpen);
  EXPECT_EQ(f->CheckSuspendCount, 0);
}

// The made voucher printed with the payroll voucher's template through the
// private cups-pdf queue on its shipped column set: the lines' Persian
// descriptions with the pattern's placeholder expanded to each person's
// surname.
TEST_P(WMainRepArtTest, AMadeVoucherPrintsItsLinesDescribed) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  const int pat = pattern(0);
  TWMainRepCDSFrame* f = report(1);
  mark(f, {1, 2});
  const int key = makeVoucher(f, pat);
  ASSERT_GT(key, 0);
  auto* e = Create<TWageUpdateArtFrame>(nullptr, app->SysInf().CurFYStart, true, app->GetUserInf().Dept);
  struct FreeEditor {
    TWageUpdateArtFrame* e;
    ~FreeEditor() { e->Free(); }
  } freeEditor{e};
  for (QString name : {"tr_AccCode", "tr_AccName", "tr_Desc", "tr_Deb", "tr_Cre", "tr_Order", "tr_WageKind"})
    e->LinesDef()->UseField(name, nullptr, QString());
  e->SetArtKey(key);
  TPrnTemplate* run = e->CreatePrnTemplate();
  ASSERT_NE(run, nullptr);
  e->PreparePrnTemplate(run);
  const QString printed = wdefstest::PrintToText(run, app, QStringLiteral("madeart.pdf"));
  ASSERT_FALSE(printed.isEmpty());
  for (const char* w : {"حقوق s1", "حقوق s2", "جمع حقوق", "سند دستمزد"})
    EXPECT_TRUE(printed.contains(wdefstest::Printed(wmat(w)))) << w << "\n" << printed.toStdString();
  EXPECT_FALSE(printed.contains(QStringLiteral("((9))"))) << printed.toStdString();
}

// A report read before the voucher: its rows of person 1 and 2 are gone
// when it reads again; going on past them stores nothing.
TEST_P(WMainRepArtTest, AStaleReportsVoucheredRowsAreRefusedAndNothingIsStored) {
  const int pat = pattern(0);
  TWMainRepCDSFrame* stale = report(1);
  TWMainRepCDSFrame* f = report(1);
  mark(f, {1, 2});
  {
    ModalSteps steps;
    made(steps);
    TWArtMaker::MakeFromReport(f, inf(f), pat, false);
  }
  const int before = arts();
  mark(stale, {2, 3});
  ModalSteps steps;
  steps.Answer(mrYes);
  steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
  steps.Answer(mrYes);  // the row gone: go on, and stop after the rows
  EXPECT_THROW(TWArtMaker::MakeFromReport(stale, inf(stale), pat, false), EAbort);
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_EQ(steps.Messages[1], wmat(SWArtRowGone));
  EXPECT_EQ(arts(), before);
  EXPECT_EQ(number("select count(*) from _WMainInf where mi_ArtKey is null"), 1);
}

// The refusals that store nothing: the back-pay voucher without a back-pay
// run of the report's months; the header cancelled; a code the pattern
// builds that no account has, with the person's number; a department
// selection that is not one number.
TEST_P(WMainRepArtTest, WhatStopsTheMakerStoresNothing) {
  struct Case {
    const char* what;
    int kind;
    const char* codePattern;
    QString depts;
    bool cancelHeader;
    QString message;  // the refusal's text, or its start
  } cases[] = {
      {"no back-pay run", 1, "21??", {}, false, wmat(SWArtNoBPLogs)},
      {"header cancelled", 0, "21??", {}, true, {}},
      {"no account of the code",
       0,
       "22??",
       {},
       false,
       Format(wmat(SWAMCodeError),
              {wmat("حساب"), QStringLiteral("2201"), wmat(SWAMNotFound), wmat("حساب"), wmat("شماره پرسنلي"), 1})},
      {"two departments", 0, "21??", QStringLiteral("1,2"), false, wmat(SWArtNeedsOneDept)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int pat = pattern(c.kind, c.codePattern);
    TWMainRepCDSFrame* f = report(1);
    mark(f, {1});
    TWArtReportInf i = inf(f);
    i.ArtMode = c.kind + 1;
    if (c.kind == 1)
      i.BPLogKeys = QStringLiteral("AA");
    i.DeptNums = c.depts;
    const int before = arts();
    QString said;
    {
      ModalSteps steps;
      steps.Answer(mrYes);
      if (c.depts.isEmpty() && c.kind == 0) {
        if (c.cancelHeader)
          steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
        else
          steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); }).Answer(mrYes);
      } else if (c.kind == 1) {
        steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
      }
      try {
        TWArtMaker::MakeFromReport(f, i, pat, false);
        ADD_FAILURE() << "made";
      } catch (const EAbort&) {
        said = steps.Messages.size() > 1 ? steps.Messages.last() : QStringLiteral("<abort>");
      } catch (const Exception& e) {
        said = e.Message;
      }
    }
    if (c.message.isEmpty())
      EXPECT_EQ(said, QStringLiteral("<abort>"));
    else
      EXPECT_TRUE(said.contains(c.message)) << said.toStdString();
    EXPECT_EQ(arts(), before);
    EXPECT_EQ(number("select count(*) from _WMainInf where mi_ArtKey is not null"), 0);
  }
}

// A free voucher marks no record and keeps the report's marks.
TEST_P(WMainRepArtTest, AFreeVoucherMarksNothingAndKeepsTheMarks) {
  const int pat = pattern(2);
  TWMainRepCDSFrame* f = report(3);
  mark(f, {2, 3});
  ModalSteps steps;
  made(steps);
  TWArtMaker::MakeFromReport(f, inf(f), pat, false);
  const int key = number("select max(art_Key) from _Arts");
  ASSERT_GT(key, 0);
  EXPECT_EQ(number("select art_WageKind from _Arts where art_Key = ?", {DbValue(key)}), 2);
  EXPECT_EQ(conn->scalar("select sum(tr_Cre) from _Transes where tr_ArtKey = ?", {DbValue(key)}).toInt64(),
            Currency::fromString(QStringLiteral("100")).raw());
  EXPECT_EQ(number("select count(*) from _WMainInf where mi_ArtKey is not null"), 0);
  EXPECT_EQ(f->GetMstGrid()->SelectedRows()->Count(), 2);
}

// The report's command: without a voucher setting nothing happens; with
// it the pattern chooser of the setting's kind opens, and leaving it
// makes nothing.
TEST_P(WMainRepArtTest, TheReportsCommandAsksForAPatternOfItsSetting) {
  pattern(0);
  TWMainRepCDSFrame* none = report(0);
  none->btn_MakeArtClick(none->mi_MakeArt);
  TWMainRepCDSFrame* f = report(1);
  f->UpdateOnIdle();
  EXPECT_TRUE(f->btn_MakeArt->Visible());
  EXPECT_EQ(f->mi_MakeArtAll->Caption(), wmat("تشکيل سند حقوق از اطلاعات همه رکوردها"));
  EXPECT_EQ(f->mi_MakeArt->Caption(), wmat("تشکيل سند حقوق از اطلاعات رکورد تحت مکان نما"));
  const int before = arts();
  int chooserSeen = 0;
  {
    ModalSteps steps;
    steps.Then([&chooserSeen](TCustomForm* form) {
      ++chooserSeen;
      form->SetModalResult(mrCancel);
    });
    f->btn_MakeArtClick(f->mi_MakeArtAll);
  }
  EXPECT_EQ(chooserSeen, 1);
  EXPECT_EQ(arts(), before);
}

// The back-pay voucher of the report's back-pay rows marks those rows and
// not their main records.
TEST_P(WMainRepArtTest, ABackPayVoucherMarksTheBackPayRows) {
  const int pat = pattern(1);
  conn->execute("insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) values (?, ?, ?, 'b')",
                {DbValue::fromDateTime(Now()), DbValue(number("select min(u_Num) from _Users")), DbValue(month)});
  conn->execute(
      "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month) "
      "select bpl_Key, mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month from _WBPLog, _WMainInf "
      "inner join _WFixInf on fi_Key = mi_FixKey where fi_Num in (1, 2)");
  TWMainRepCDSFrame* f = report(2);
  ASSERT_EQ(nums(f), (QStringList{"1", "2"}));
  mark(f, {2});
  ModalSteps steps;
  made(steps);
  TWArtMaker::MakeFromReport(f, inf(f), pat, false);
  const int key = number("select max(art_Key) from _Arts");
  ASSERT_GT(key, 0);
  EXPECT_EQ(number("select art_WageKind from _Arts where art_Key = ?", {DbValue(key)}), 1);
  EXPECT_EQ(number("select count(*) from _WBPInf inner join _WFixInf on fi_Key = bpi_FixKey "
                   "where bpi_ArtKey = ? and fi_Num = 2",
                   {DbValue(key)}),
            1);
  EXPECT_EQ(number("select count(*) from _WBPInf where bpi_ArtKey is null"), 1);
  EXPECT_EQ(number("select count(*) from _WMainInf where mi_ArtKey is not null"), 0);
}

// A pattern without lines gives an empty voucher: confirmed, it is stored
// and its records marked; refused, nothing is.
TEST_P(WMainRepArtTest, AnEmptyVoucherConfirmedStillMarksItsRecords) {
  conn->execute("insert into _WFinPats (fp_Code, fp_Kind, fp_Name) values (99, 0, 'خالي')");
  const int pat = number("select max(fp_Key) from _WFinPats");
  TWMainRepCDSFrame* f = report(1);
  const int before = arts();
  for (TModalResult answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer == mrYes ? "confirmed" : "refused");
    mark(f, {3});
    ModalSteps steps;
    steps.Answer(mrYes);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    steps.Answer(answer);
    if (answer == mrYes) {
      steps.Answer(mrOk);
      TWArtMaker::MakeFromReport(f, inf(f), pat, false);
    } else {
      EXPECT_THROW(TWArtMaker::MakeFromReport(f, inf(f), pat, false), EAbort);
    }
    ASSERT_GE(steps.Messages.size(), 2u);
    EXPECT_EQ(steps.Messages[1], wmat(SWArtEmptyAsk) + QStringLiteral("\r") + wmat(SWArtEmptyMarksNote));
  }
  ASSERT_EQ(arts(), before + 1);
  const int key = number("select max(art_Key) from _Arts");
  EXPECT_EQ(number("select count(*) from _Transes where tr_ArtKey = ?", {DbValue(key)}), 0);
  EXPECT_EQ(number("select count(*) from _WMainInf inner join _WFixInf on fi_Key = mi_FixKey "
                   "where mi_ArtKey = ? and fi_Num = 3",
                   {DbValue(key)}),
            1);
}

// A pattern's program runs on every row before its lines: the line takes
// its amount from the program's variable (the machine holds amounts in
// hundredths, as the line reads them); a program never
// compiled is refused with its caption.
TEST_P(WMainRepArtTest, APatternsProgramGivesTheLinesAmounts) {
  const QString src = QStringLiteral("B0 = MA20 * 3 ;");
  const int pat = programPattern(50, "برنامه", src, "2103");
  ASSERT_GT(pat, 0);
  TWMainRepCDSFrame* f = report(1);
  mark(f, {1, 3});
  const int key = makeVoucher(f, pat);
  ASSERT_GT(key, 0);
  // 3 × (20 + 60) on each side.
  EXPECT_EQ(conn->scalar("select sum(tr_Deb) from _Transes where tr_ArtKey = ?", {DbValue(key)}).toInt64(),
            Currency::fromString(QStringLiteral("240")).raw());
  EXPECT_EQ(conn->scalar("select sum(tr_Cre) from _Transes where tr_ArtKey = ?", {DbValue(key)}).toInt64(),
            Currency::fromString(QStringLiteral("240")).raw());
  // The same pattern's program without its compiled code.
  conn->execute("update _WFinPats set fp_PrgZex = null where fp_Key = ?", {DbValue(pat)});
  TWMainRepCDSFrame* g = report(1);
  try {
    TWArtMaker::MakeFromReport(g, inf(g), pat, true);
    ADD_FAILURE() << "made";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, Format(wmat(SWArtPrgNotCompiled), {Format(wmat(SWArtPrgTitle), {50, wmat("برنامه")})}));
  }
  EXPECT_EQ(number("select count(*) from _Arts where art_Key > ?", {DbValue(key)}), 0);
}

// A salary voucher's program reads each record's values before the back
// pay already in a back-pay voucher: person 1's pay 20 less its vouchered
// difference 5, person 2's 40 whole (its difference not in a voucher).
TEST_P(WMainRepArtTest, ASalaryVouchersProgramReadsThePayBeforeItsVoucheredBackPay) {
  conn->execute("insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) values (?, ?, ?, 'b')",
                {DbValue::fromDateTime(Now()), DbValue(number("select min(u_Num) from _Users")), DbValue(month)});
  conn->execute(
      "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month, bpi_MA20) "
      "select bpl_Key, mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, ? from _WBPLog, _WMainInf "
      "inner join _WFixInf on fi_Key = mi_FixKey where fi_Num in (1, 2)",
      {DbValue(Currency::fromString(QStringLiteral("5")))});
  // Person 1's difference goes into a back-pay voucher first.
  {
    TWMainRepCDSFrame* bp = report(2);
    mark(bp, {1});
    makeVoucher(bp, pattern(1));
  }
  ASSERT_EQ(number("select count(*) from _WBPInf where bpi_ArtKey is not null"), 1);
  const QString src = QStringLiteral("B0 = MA20 ;");
  const int pat = programPattern(60, "پيش از معوقه", src, "21??");
  ASSERT_GT(pat, 0);
  TWMainRepCDSFrame* f = report(1);
  mark(f, {1, 2});
  const int key = makeVoucher(f, pat);
  auto lines =
      conn->query("select tr_Deb from _Transes where tr_ArtKey = ? and tr_Deb <> 0 order by tr_Order", {DbValue(key)});
  QStringList debits;
  while (lines->next())
    debits << Currency::fromRaw(lines->value(0).toInt64()).toString();
  lines.reset();
  EXPECT_EQ(debits, (QStringList{"15", "40"}));
  EXPECT_EQ(conn->scalar("select sum(tr_Cre) from _Transes where tr_ArtKey = ?", {DbValue(key)}).toInt64(),
            Currency::fromString(QStringLiteral("55")).raw());
}

// Events of a kind in the wage-event list with the event voucher setting:
// persons 1 and 2's confirmed events (amounts 5, 7 and 3) through the
// list's command and the event pattern chooser of its kind, an event
// pattern of a debit per person, one credit; the events marked, the date
// offered the latest event's; then their free event voucher, which marks
// nothing.
TEST_P(WMainRepArtTest, AnEventVoucherFromTheWageEventList) {
  conn->execute("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'mission')");
  const int kind = number("select trk_Key from _WTransKinds");
  conn->beginTransaction();
  WDataTables::CreateTransInfTable(*conn, kind);
  conn->execute(
      "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) values (1, 1, 'pay', "
      "?, ?)",
      {DbValue(wdtAmount), DbValue(kind)});
  WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Trans, 1, wdtAmount, 0, false, kind});
  conn->commit();
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  WCltFieldMngrs().Load();
  const QString table = WDataTables::TransInfTableName(kind);
  const TDateTime start = app->GetWageMonthStart(month);
  const struct {
    int num, day;
    const char* amount;
  } events[] = {{1, 3, "5"}, {1, 9, "7"}, {2, 5, "3"}};
  int n = 0;
  for (const auto& e : events)
    conn->execute(QStringLiteral("insert into %1 (wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, wtr_Confirmed, "
                                 "wtr_DateTime, wtr_TR1) select fi_Key, 1, ?, ?, 1, ?, ? from _WFixInf "
                                 "where fi_Num = ?")
                      .arg(table),
                  {DbValue(++n), DbValue::fromDateTime(start + e.day), DbValue::fromDateTime(Now()),
                   DbValue(Currency::fromString(QString::fromLatin1(e.amount))), DbValue(e.num)});
  conn->execute("insert into _WTransFinPats (trfp_TransKindKey, trfp_Code, trfp_Name) values (?, 1, 'ماموريت')",
                {DbValue(kind)});
  const int pat = number("select trfp_Key from _WTransFinPats");
  const int field = number("select trd_Key from _WTransDef");
  for (int credit : {0, 1})
    conn->execute(
        "insert into _WTransFinPatLines (trfpl_FinPatKey, trfpl_Order, trfpl_ContentType, trfpl_ContentFieldKey, "
        "trfpl_IsCredit, trfpl_AccSrc, trfpl_AccCodePattern, trfpl_AccKey, trfpl_TotalState, trfpl_StaffDetNum, "
        "trfpl_Enum1DetNum, trfpl_Enum2DetNum, trfpl_TransWageKind) values (?, ?, 1, ?, ?, ?, ?, ?, ?, 1, 1, 1, 4)",
        {DbValue(pat), DbValue(credit + 1), DbValue(field), DbValue(credit), DbValue(credit ? 0 : 1),
         credit ? DbValue() : DbValue(QStringLiteral("21??")), credit ? DbValue(account("41")) : DbValue(),
         DbValue(credit ? wamtAll : wamtPerPerson)});
  TWRecDD_DM* records = Create<TWRecDD_DM>(nullptr);
  struct FreeRecords {
    TWRecDD_DM* r;
    ~FreeRecords() { r->Free(); }
  } freeRecords{records};
  auto* list = Create<TWTransListCDSFrame>(kind, true);
  frames.push_back(list);
  list->ListParams()->TransParams->FromDate = 0;
  list->ListParams()->DeptOUParams->DeptNums = QString::number(kUserDept);
  list->ListParams()->VoucherMode = 1;
  ASSERT_TRUE(list->PrepareReport(false));
  list->UpdateCaptions();
  EXPECT_TRUE(list->btn_MakeArt->Visible());
  EXPECT_EQ(list->mi_MakeArtAll->Caption(), wmat("تشکيل سند دستمزد از رخدادها از اطلاعات همه رکوردها"));
  ASSERT_EQ(list->DynCDS->RecordCount(), 3);
  const int before = arts();
  {
    // The list's command: the event pattern chooser of the list's kind,
    // standing on its pattern, then the maker over every event.
    ModalSteps steps;
    int chosen = 0;
    steps.Then([&](TCustomForm* form) {
      auto* chooser = form->findChild<TWTransFinPatsCDSFrame*>();
      ASSERT_NE(chooser, nullptr) << "not the event pattern chooser: " << form->ClassInfo()->Name.toStdString();
      EXPECT_EQ(chooser->TransKindKey, kind);
      chosen = chooser->CurrentKey();
      form->SetModalResult(mrOk);
    });
    made(steps);
    list->btn_MakeArtClick(list->mi_MakeArtAll);
    EXPECT_EQ(chosen, pat);
    ASSERT_EQ(steps.Messages.size(), 2) << steps.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(steps.Messages[0].contains(wmat("از اطلاعات 3 رخداد)"))) << steps.Messages[0].toStdString();
  }
  ASSERT_EQ(arts(), before + 1);
  const int key = number("select max(art_Key) from _Arts");
  EXPECT_EQ(number("select art_WageKind from _Arts where art_Key = ?", {DbValue(key)}), 3);
  EXPECT_EQ(int(conn->scalar("select art_Date from _Arts where art_Key = ?", {DbValue(key)}).toDateTime()),
            int(start + 9))
      << "the latest event's day";
  auto lines = conn->query(
      "select acc_Code, tr_Deb, tr_Cre, tr_WageKind from _Transes inner join _Accs on acc_Key = tr_AccKey "
      "where tr_ArtKey = ? order by tr_Order",
      {DbValue(key)});
  QStringList got;
  while (lines->next())
    got << QStringLiteral("%1 %2 %3 %4")
               .arg(lines->value(0).toString(), Currency::fromRaw(lines->value(1).toInt64()).toString(),
                    Currency::fromRaw(lines->value(2).toInt64()).toString(), lines->value(3).toString());
  lines.reset();
  EXPECT_EQ(got, (QStringList{"2101 12 0 4", "2102 3 0 4", "41 0 15 4"}));
  EXPECT_EQ(number(QStringLiteral("select count(*) from %1 where wtr_ArtKey = ?").arg(table).toUtf8().constData(),
                   {DbValue(key)}),
            3);
  // The free event voucher of the same events: wage kind 4, nothing marked.
  auto* free = Create<TWTransListCDSFrame>(kind, true);
  frames.push_back(free);
  free->ListParams()->TransParams->FromDate = 0;
  free->ListParams()->DeptOUParams->DeptNums = QString::number(kUserDept);
  free->ListParams()->VoucherMode = 2;
  ASSERT_TRUE(free->PrepareReport(false));
  ASSERT_EQ(free->DynCDS->RecordCount(), 3);
  {
    ModalSteps steps;
    made(steps);
    TWTransArtMaker::MakeFromEvents(free, {2, kind, QString::number(kUserDept)}, pat, true);
    ASSERT_FALSE(steps.Messages.isEmpty());
    EXPECT_TRUE(steps.Messages[0].contains(wmat(SWTransArtFree))) << steps.Messages[0].toStdString();
  }
  const int freeKey = number("select max(art_Key) from _Arts");
  ASSERT_GT(freeKey, key);
  EXPECT_EQ(number("select art_WageKind from _Arts where art_Key = ?", {DbValue(freeKey)}), 4);
  EXPECT_EQ(conn->scalar("select sum(tr_Cre) from _Transes where tr_ArtKey = ?", {DbValue(freeKey)}).toInt64(),
            Currency::fromString(QStringLiteral("15")).raw());
  EXPECT_EQ(number(QStringLiteral("select count(*) from %1 where wtr_ArtKey = ?").arg(table).toUtf8().constData(),
                   {DbValue(key)}),
            3)
      << "the free voucher marks nothing";
}

VIVUR_ACC_ROADS(WMainRepArtTest);
