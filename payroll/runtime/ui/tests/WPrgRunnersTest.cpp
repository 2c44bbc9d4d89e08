// The salary post, depost and back-pay runners against the application
// server on both backends, in process and over vivur-server: the month's
// program found and verified, one select per batch, one request per person
// under one log across batches, a failing person asked about and left
// without a record, a depost undoing the program's changes and taking the
// empty log, and a back pay storing only the changed fields.
#include <map>
#include <mutex>

#include "client/tests/AccAppServerFixture.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/language/WCompiler.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/programs/WPrgStore.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/WXMLStreamer.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString wrFa(const char* s) { return QString::fromUtf8(s); }

// A report's runner as the report screens make one: its program given.
class TWTestDDRunner : public TWDDMngrPrgRunner {
 public:
  TWTestDDRunner(TClientDataSet* ds, TWDDMngr* mngr, QByteArray code)
      : TWDDMngrPrgRunner(4, 6, ds, mngr, 0), code_(std::move(code)) {
    Init();
  }

 protected:
  void LoadProgram(QByteArray& code, QString& title) override {
    code = code_;
    title = QStringLiteral("report");
  }

 private:
  QByteArray code_;
};

class WPrgRunnersTest : public AccAppServerTest {
 protected:
  // The server counts the post, depost and back-pay requests it answers.
  void registerTestRequests(TOrvaVQSrvDM& dm) override {
    AccAppServerTest::registerTestRequests(dm);
    for (int n : {WPostPersonReqNo, WDepostPersonReqNo, WBackPayRowReqNo}) {
      TXMLRequestHandler real = dm.XMLRequestHandler(n);
      ASSERT_TRUE(real) << n;
      dm.RegisterXMLRequest(n, [this, real](int no, TDOMDocument& req, TDOMDocument& rep, int& err, QString& text,
                                            bool& done) {
        {
          std::lock_guard<std::mutex> g(servedLock);
          ++served[no];
        }
        real(no, req, rep, err, text, done);
      });
    }
  }
  // Requests of a number the server answered (over HTTP on the endpoint's
  // threads).
  int requests(int no) {
    std::lock_guard<std::mutex> g(servedLock);
    return served[no];
  }
  std::mutex servedLock;
  std::map<int, int> served;
  void prepareDatabase() override {
    conn->executeBatch("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    conn->beginTransaction();
    // Personnel: a rate and a divisor; a monthly variable; main fields: an
    // amount, a float and an amount that remains in back pay.
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 1, 'rate', 0)");
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (2, 2, 'div', 0)");
    conn->execute("insert into _WWRDef (wrd_Order, wrd_Num, wrd_Name, wrd_DataType) values (1, 3, 'days', 5)");
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, 20, 'pay', 0)");
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (2, 21, 'f', 4)");
    conn->execute(
        "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_RemainInBP) values (3, 22, 'kept', 0, 1)");
    using O = WDataTables::TWFieldOwner;
    for (const auto& f :
         {WDataTables::TWValueField{O::Fix, 1, wdtAmount}, WDataTables::TWValueField{O::Fix, 2, wdtAmount},
          WDataTables::TWValueField{O::WR, 3, wdtInteger}, WDataTables::TWValueField{O::Main, 20, wdtAmount},
          WDataTables::TWValueField{O::Main, 21, wdtFloat}, WDataTables::TWValueField{O::Main, 22, wdtAmount}})
      WDataTables::AddFieldColumns(*conn, f);
    conn->commit();
    // Three persons; the first one's divisor is 0.
    for (int n : {1, 2, 3})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_FI1, fi_FI2, "
          "fi_WR3) select ?, ?, ?, 'n', ?, ou_Key, ?, ?, ? from _WOrgUnits",
          {DbValue(n), DbValue(n), DbValue(QStringLiteral("s%1").arg(n)), DbValue(kUserDept),
           DbValue(int64_t(n) * 10000 * 100), DbValue(n == 1 ? 0 : 20000), DbValue(n)});
  }
  // Full use of payroll and the field managers loaded at the login.
  void prepareUsers() override {
    AccAppServerTest::prepareUsers();
    conn->execute("update _Users set u_SWCtrl4 = 3");
  }
  void prepareApp(TTestAccApp& a) override {
    AccAppServerTest::prepareApp(a);
    WCltFieldMngrs().Clear();
    RegisterWCltFieldMngrTasks(a);
  }
  void SetUp() override {
    RegisterPayrollServer();
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    for (int n : {1, 2, 3})
      person.append(conn->scalar("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(n)}).toInt());
    ASSERT_TRUE(app->IsLoggedIn());
    ASSERT_TRUE(app->IsSWFullUse(4));
    ASSERT_NE(WCltFieldMngrs().Main.FindByNum(22), nullptr);
  }
  void TearDown() override {
    if (app && app->IsLoggedIn())
      app->LogoutCurrent();
    AccAppServerTest::TearDown();
  }
  // The month's post and depost programs, compiled (a null source: none).
  void programs(int month, const QString& post, const QString& depost) {
    auto compiled = [&](int kind, const QString& source) {
      if (source.isNull())
        return TWPrgCompiled{true, {}, {}, {}};
      TWPrgCompiled c = WPrgStore::Compile(*conn, kind, month, source, nullptr);
      EXPECT_TRUE(c.Ok) << c.Error.toStdString();
      return c;
    };
    const TWPrgCompiled p = compiled(wpkPost, post), d = compiled(wpkDepost, depost);
    auto blob = [](const TWPrgCompiled& c) { return c.Code.isEmpty() ? DbValue() : DbValue::fromBlob(c.Code); };
    auto text = [](const QString& s) { return s.isNull() ? DbValue() : DbValue(s); };
    conn->execute(
        "insert into _WSysPrgs (sp_Month, sp_PostSrc, sp_PostZex, sp_PostSymbols, sp_DepostSrc, sp_DepostZex, "
        "sp_DepostSymbols) values (?, ?, ?, ?, ?, ?, ?)",
        {DbValue(month), text(post), blob(p), text(p.Symbols), text(depost), blob(d), text(d.Symbols)});
  }
  QString keys(std::initializer_list<int> indexes) const {
    QStringList out;
    for (int i : indexes)
      out << QString::number(person[i]);
    return out.join(QLatin1Char(','));
  }
  // Person number, pay, float, kept, clear flag, log description of each
  // main record of the month, in personnel order.
  QString mainRecords(int month) {
    QStringList out;
    auto cur = conn->query(
        "select fi_Num, mi_MA20, mi_MA21, mi_MA22, mi_IsClear, ml_Desc, coalesce(ml_ODesc, '-') from _WMainInf "
        "inner join _WFixInf on fi_Key = mi_FixKey inner join _WMainLog on ml_Key = mi_MainLogKey "
        "where mi_Month = ? order by fi_Num",
        {DbValue(month)});
    while (cur->next()) {
      QStringList row;
      for (int i = 0; i < 7; ++i)
        row << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
      out << row.join(QLatin1Char(' '));
    }
    return out.join(QLatin1Char('\n'));
  }
  int number(const char* sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  QString rates() {
    QStringList out;
    auto cur = conn->query("select fi_FI1 from _WFixInf order by fi_Num");
    while (cur->next())
      out << cur->value(0).toString();
    return out.join(QLatin1Char(' '));
  }
  // Posts month 4 for all three through a runner (the first person fails,
  // the question is answered Yes).
  void postAll() {
    ModalSteps steps;
    steps.Answer(mrYes);
    TWPostRunner r(4, QStringLiteral("run"), QStringLiteral("other"));
    int done = 0;
    r.RunPostForPersons(keys({0, 1, 2}), nullptr, 3, done);
  }
  // Without a divisor, a RETURN without GOSUB at line 3: the machine's error.
  static constexpr char PostSrc[] =
      "MA20 = FI1 * 2 ;\nFI1 = FI1 + 1 ; IF FI2 <> 0 THEN 20\nRETURN\n20 MA21 = 100 / FI2 ;\nMA22 = 5 ;";
  static constexpr char DepostSrc[] = "FI1 = FI1 - 1 ;";
  QVector<int> person;
};

}  // namespace

TEST_P(WPrgRunnersTest, APostRunSendsOnePersonARequestUnderOneLogAndAsksOnAFailure) {
  programs(4, QString::fromLatin1(PostSrc), QString::fromLatin1(DepostSrc));
  ModalSteps steps;
  steps.Answer(mrYes).Answer(mrNo);
  TWPostRunner r(4, QStringLiteral("run"), QStringLiteral("other"));
  EXPECT_EQ(r.CPU->ProgramName, Format(wrFa(SWPostPrgTitle), {app->GetWageMonthText(4)}));
  int done = 0;
  // The first person fails at line 3: no record, and no log made for him.
  r.RunPostForPersons(keys({2, 0}), nullptr, 3, done);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(requests(WPostPersonReqNo), 1);
  ASSERT_EQ(steps.Messages.size(), 1);
  const QString& failed = steps.Messages[0];
  EXPECT_TRUE(failed.contains(wrFa("پس از اجراي سطر 3"))) << failed.toStdString();
  EXPECT_TRUE(failed.contains(wrFa("براي شماره پرسنلي 1"))) << failed.toStdString();
  EXPECT_TRUE(failed.startsWith(wrFa("محاسبه و ثبت دستمزد براي يکي از پرسنل با خطا مواجه شد.\r\rشماره پرسنلي: 1\r")))
      << failed.toStdString();
  EXPECT_EQ(mainRecords(4), QStringLiteral("3 6000000 0.5 500 0 run other"));
  const int log = r.LogKey;
  EXPECT_GT(log, 0);
  // A later batch of the same runner goes on in the same log; a person
  // posted before is refused before anything is sent, and No stops the run.
  r.RunPostForPersons(keys({1}), nullptr, 3, done);
  EXPECT_EQ(r.LogKey, log);
  EXPECT_EQ(mainRecords(4), QStringLiteral("2 4000000 0.5 500 0 run other\n3 6000000 0.5 500 0 run other"));
  EXPECT_EQ(number("select count(*) from _WMainLog"), 1);
  EXPECT_THROW(r.RunPostForPersons(keys({1, 2}), nullptr, 3, done), EAbort);
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_TRUE(steps.Messages[1].contains(wrFa(SWPersonPosted))) << steps.Messages[1].toStdString();
  EXPECT_EQ(r.SelectCount, 3);
  // One request for each person posted, none for a refused or failed one.
  EXPECT_EQ(requests(WPostPersonReqNo), 2);
  // The program's personnel changes went with the requests that succeeded.
  EXPECT_EQ(rates(), QStringLiteral("1000000 2000100 3000100"));
  // Key lists are integers only.
  EXPECT_THROW(r.RunPostForPersons(QStringLiteral("1) or (1=1"), nullptr, 0, done), Exception);
}

TEST_P(WPrgRunnersTest, AConfirmedStopEndsTheRunAfterThePersonInHand) {
  programs(4, QString::fromLatin1(PostSrc), QString::fromLatin1(DepostSrc));
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  wait->StopRequested = true;
  ModalSteps steps;
  steps.Answer(mrYes);
  TWPostRunner r(4, QStringLiteral("run"), QString());
  int done = 0;
  EXPECT_THROW(r.RunPostForPersons(keys({1, 2}), wait, 2, done), EAbort);
  wait->Free();
  EXPECT_EQ(steps.Messages, QStringList{wrFa(SWaitStopQuestion)});
  EXPECT_EQ(done, 0);
  EXPECT_EQ(mainRecords(4), QStringLiteral("2 4000000 0.5 500 0 run -"));
  // The dataset is closed on the way out: the runner goes on with a batch.
  r.RunPostForPersons(keys({2}), nullptr, 2, done);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(number("select count(*) from _WMainInf"), 2);
}

// The bar shows each batch's end, whatever pace it moved at in between.
TEST_P(WPrgRunnersTest, APostWalkShowsItsProgressAtTheEndOfEachBatch) {
  programs(4, QStringLiteral("MA20 = FI1 * 2 ;"), QString::fromLatin1(DepostSrc));
  TWaitForm* wait = ShowStoppableProgressForm(nullptr);
  TWPostRunner r(4, QStringLiteral("run"), QString());
  int done = 0;
  const struct {
    QString persons;
    int done;
  } batches[] = {{keys({0, 1}), 2}, {keys({2}), 3}};
  for (const auto& b : batches) {
    r.RunPostForPersons(b.persons, wait, 3, done);
    EXPECT_EQ(done, b.done);
    EXPECT_EQ(wait->bar_Progress1->Position(), ProgressPercent(3, b.done)) << b.done;
    EXPECT_EQ(wait->lbl_Percent1->GetText(), QString::number(ProgressPercent(3, b.done)) + QLatin1Char('%'));
  }
  wait->Free();
  EXPECT_EQ(number("select count(*) from _WMainInf where mi_Month = 4"), 3);
}

TEST_P(WPrgRunnersTest, TheMonthsProgramIsTheLatestWrittenAndMustBeCompiledAndCurrent) {
  const QString src = QString::fromLatin1(PostSrc);
  // Nothing for month 2 or before.
  programs(3, src, QString::fromLatin1(DepostSrc));
  try {
    TWPostRunner r(2, QString(), QString());
    ADD_FAILURE() << "a runner without a program";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), Format(wrFa(SWNoPostPrg), {app->GetWageMonthText(2)}));
  }
  // Month 5 runs month 3's program, its title naming both months.
  {
    TWPostRunner r(5, QString(), QString());
    EXPECT_EQ(r.CPU->ProgramName, Format(wrFa(SWPostPrgTitle), {app->GetWageMonthText(3)}) + QLatin1Char(' ') +
                                      Format(wrFa(SWPrgRunIn), {app->GetWageMonthText(5)}));
    TWDepostRunner d(5);
    EXPECT_EQ(d.CPU->ProgramName, Format(wrFa(SWDepostPrgTitle), {app->GetWageMonthText(3)}) + QLatin1Char(' ') +
                                      Format(wrFa(SWPrgRunIn), {app->GetWageMonthText(5)}));
  }
  auto refusal = [](int month) {
    try {
      TWPostRunner r(month, QString(), QString());
    } catch (const Exception& e) {
      return e.message();
    }
    return QStringLiteral("no refusal");
  };
  const QString title4 = Format(wrFa(SWPostPrgTitle), {app->GetWageMonthText(4)});
  // A source without its code, then a code whose field is gone since.
  programs(4, src, QString());
  conn->execute("update _WSysPrgs set sp_PostZex = null where sp_Month = 4");
  EXPECT_EQ(refusal(4), Format(wrFa(SWMonthPrgNotCompiled), {title4}));
  conn->execute(
      "update _WSysPrgs set sp_PostZex = (select p.sp_PostZex from _WSysPrgs p where p.sp_Month = 3) "
      "where sp_Month = 4");
  EXPECT_EQ(refusal(4), QStringLiteral("no refusal"));
  conn->execute("delete from _WMainDef where md_Num = 22");
  WCltFieldMngrs().Load();
  EXPECT_EQ(refusal(4), Format(wrFa(SWMonthPrgFieldsChanged), {title4}));
  EXPECT_EQ(number("select count(*) from _WMainLog"), 0);
}

TEST_P(WPrgRunnersTest, ADepostUndoesTheProgramsChangesAndTakesTheEmptyLog) {
  programs(4, QString::fromLatin1(PostSrc), QString::fromLatin1(DepostSrc));
  postAll();
  ASSERT_EQ(number("select count(*) from _WMainInf"), 2);
  ModalSteps steps;
  steps.Answer(mrYes);
  TWDepostRunner r(4);
  int done = 0;
  // The first person has no salary of the month: asked about, then the rest.
  r.RunDepostForPersons(keys({0, 1, 2}), nullptr, 3, done);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].contains(wrFa(SWPersonDeposted))) << steps.Messages[0].toStdString();
  EXPECT_EQ(number("select count(*) from _WMainInf"), 0);
  EXPECT_EQ(number("select count(*) from _WMainLog"), 0);
  EXPECT_EQ(rates(), QStringLiteral("1000000 2000000 3000000"));
  EXPECT_EQ(requests(WDepostPersonReqNo), 2);
}

TEST_P(WPrgRunnersTest, ABackPayStoresOnlyTheChangedFieldsAndTakesTheRowsOff) {
  programs(4, QString::fromLatin1(PostSrc), QString::fromLatin1(DepostSrc));
  postAll();
  // The worksheet rows of both salaries; the second person's rate revised.
  conn->execute(
      "insert into _WBPWRInf (bpwri_MainKey, bpwri_FixKey, bpwri_Dept, bpwri_OrgUnitKey, bpwri_Month) "
      "select mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month from _WMainInf order by mi_Key");
  conn->execute("update _WMainInf set mi_NeedsBP = 1");
  conn->execute("update _WFixInf set fi_FI1 = 2400100 where fi_Num = 2");
  // The post program of the recalculation no longer writes the kept field,
  // and fails for a rate from 250 on.
  conn->execute("delete from _WSysPrgs");
  programs(4, QStringLiteral("MA20 = FI1 * 2 ;\nIF FI1 < 25000 THEN 20\nRETURN\n20 MA21 = 100 / FI2 ;"),
           QString::fromLatin1(DepostSrc));
  QStringList rows;
  auto cur = conn->query("select bpwri_Key from _WBPWRInf order by bpwri_Key");
  while (cur->next())
    rows << cur->value(0).toString();
  cur.reset();
  ASSERT_EQ(rows.size(), 2);
  ModalSteps steps;
  steps.Answer(mrYes);
  TWBPRunner r(4, QStringLiteral("bp"), QStringLiteral("bpo"));
  int done = 0, errors = 0;
  // Person 2: the depost takes the revised rate back by the program's 1 to
  // 240, the post doubles it: 480 against 400 before; the float and the
  // kept field are unchanged. Person 3 fails: asked about, nothing sent.
  EXPECT_EQ(r.RunBPForPersons(rows.join(QLatin1Char(',')), nullptr, 2, done, errors), 1);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(requests(WBackPayRowReqNo), 1);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].startsWith(wrFa("محاسبه معوقه براي يکي از پرسنل با خطا مواجه شد.\r\rشماره پرسنلي: 3")))
      << steps.Messages[0].toStdString();
  EXPECT_GT(r.BPLogKey, 0);
  EXPECT_EQ(number("select count(*) from _WBPWRInf where bpwri_Key = ?", {DbValue(rows[1].toInt())}), 1);
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 1);
  EXPECT_EQ(number("select count(*) from _WBPLog where bpl_Month = 4 and bpl_Desc = 'bp' and bpl_ODesc = 'bpo'"), 1);
  auto bp = conn->query(
      "select fi_Num, bpi_MA20, bpi_MA21, bpi_MA22, bpi_BPLogKey from _WBPInf inner join _WFixInf on fi_Key = "
      "bpi_FixKey");
  ASSERT_TRUE(bp->next());
  EXPECT_EQ(bp->value(0).toInt(), 2);
  EXPECT_EQ(bp->value(1).toInt64(), 800000);
  EXPECT_TRUE(bp->isNull(2));
  EXPECT_TRUE(bp->isNull(3));
  EXPECT_EQ(bp->value(4).toInt(), r.BPLogKey);
  EXPECT_FALSE(bp->next());
  bp.reset();
  // The recalculated salary with the kept field as it was, no longer
  // needing back pay; the failed one and its person as they were.
  EXPECT_EQ(mainRecords(4), QStringLiteral("2 4800000 0.5 500 0 run other\n3 6000000 0.5 500 0 run other"));
  EXPECT_EQ(number("select count(*) from _WMainInf where mi_NeedsBP <> 0"), 1);
  EXPECT_EQ(rates(), QStringLiteral("1000000 2400000 3000100"));
}

TEST_P(WPrgRunnersTest, AFloatsBackPayDifferenceCountsFromThePrecisionOfItsSize) {
  // The back-pay step (f) over the month's main fields (pay, float, kept):
  // the old values in the back-pay columns, the new ones in the main ones.
  const struct {
    double oldValue, newValue;
    bool stored;
  } cases[] = {
      {100000000.0, 100000000.0000005, false},       // g = 8: 0.000001
      {1.0, 1.0000005, true},                        // p capped at 7: 0.0000001
      {10000000000000.0, 10000000000000.05, false},  // p = 1: 0.1
      {0.0, 0.0, false},
      {0.0, 0.2, true},
  };
  for (const auto& c : cases) {
    TClientDataSet ds;
    for (const char* prefix : {"mi_MA", "bpi_MA"}) {
      ds.FieldDefs().Add(QLatin1String(prefix) + QStringLiteral("20"), TFieldType::ftCurrency);
      ds.FieldDefs().Add(QLatin1String(prefix) + QStringLiteral("21"), TFieldType::ftFloat);
      ds.FieldDefs().Add(QLatin1String(prefix) + QStringLiteral("22"), TFieldType::ftCurrency);
    }
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("mi_MA21"))->SetAsFloat(c.newValue);
    ds.FieldByName(QStringLiteral("bpi_MA21"))->SetAsFloat(c.oldValue);
    ds.Post();
    WCltValues::SubtractValues(WCltFieldMngrs().Main, ds, 0, 3);
    const TField* diff = ds.FieldByName(QStringLiteral("bpi_MA21"));
    EXPECT_EQ(!diff->IsNull(), c.stored) << c.oldValue;
    if (c.stored) {
      EXPECT_DOUBLE_EQ(diff->AsFloat(), c.newValue - c.oldValue) << c.oldValue;
    }
  }
}

TEST_P(WPrgRunnersTest, AReportsProgramStoresItsVariableInEachRowAndShowsItsProgress) {
  const TWPrgCompiled c = WPrgStore::Compile(*conn, wpkOther, 0, QStringLiteral("A1 = FI1 * 2 ;"), nullptr);
  ASSERT_TRUE(c.Ok) << c.Error.toStdString();
  conn->execute("insert into _WOtherPrgs (op_Code, op_Name, op_Symbols) values (1, 'r', ?)", {DbValue(c.Symbols)});
  TWDDParams params;
  params.MstBaseGroup = 1;
  params.FieldsOnly = true;
  auto mngr = TWDDMngr::New(params);
  mngr->LoadRunProgramVars(number("select op_Key from _WOtherPrgs"));
  TWDataSetDef* def = mngr->MstDSD();
  for (int i = 0; i < def->Fields()->Count(); ++i)
    def->SetFieldUsed(i, true);
  TClientDataSet ds;
  def->BindToDataSet(&ds, false);
  ds.CreateDataSet();
  // A report's rows as read: the personnel column is read-only on screen.
  TField* rate = ds.FieldByName(QStringLiteral("fi_FI1"));
  rate->ReadOnly = false;
  for (int i = 1; i <= 12; ++i) {
    ds.Append();
    rate->SetValue(QVariant::fromValue(Currency::fromRaw(int64_t(i) * 10000)));
    ds.Post();
  }
  TField* var = ds.FieldByName(QStringLiteral("var_VAR1"));
  var->ReadOnly = true;
  TWaitForm* wait = TWBasePrgRunner::CreateWaitForm(nullptr);
  EXPECT_EQ(wait->lbl_Mes1->GetText(), wrFa(SWRunnerReading));
  TWTestDDRunner r(&ds, mngr.get(), c.Code);
  r.WaitForm = wait;
  r.Run();
  // The progress was shown after rows 1, 6 and 11: last at 11 of 12.
  EXPECT_EQ(wait->lbl_Mes2->GetText(), Format(wrFa(SWRunningPrg), {12}));
  EXPECT_EQ(wait->bar_Progress1->Position(), ProgressPercent(12, 11));
  wait->Free();
  EXPECT_EQ(r.Done, 12);
  ASSERT_EQ(r.OutputFields.size(), 1);
  EXPECT_TRUE(var->ReadOnly);
  ds.First();
  const double first = var->AsFloat();
  EXPECT_NE(first, 0);
  for (int i = 1; !ds.Eof(); ds.Next(), ++i)
    EXPECT_DOUBLE_EQ(var->AsFloat(), first * i) << i;
  // Running on detail rows needs a detail.
  params.RunPrgOnDet = true;
  auto noDetail = TWDDMngr::New(params);
  try {
    TWTestDDRunner bad(&ds, noDetail.get(), c.Code);
    ADD_FAILURE() << "a runner on detail rows without a detail";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromLatin1(SWNoEffDetDSD));
  }
}

VIVUR_ACC_ROADS(WPrgRunnersTest);
