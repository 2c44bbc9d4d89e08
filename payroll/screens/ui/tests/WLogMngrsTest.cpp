// The log reorganisers as the log lists call them, on both backends, in
// process and over vivur-server: the back-pay merge's classes of records
// as a table (a person in two runs merged with the sums, records in
// payroll vouchers kept, a lone record moved, records on both sides of the
// main voucher left and counted once per person), the merged run read back
// by SQL; the back-pay delete refusing records made after the main voucher
// without its facility; the posting-log merge, its month check and the
// department restriction.
#include "client/tests/AccAppServerFixture.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/WDataRequests.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/screens/ui/WLogMngrs.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// Decodes as UTF-8 because the Persian literals here hold several bytes per letter; a Latin-1
// conversion would turn each byte into its own character.
QString lmFa(const char* s) { return QString::fromUtf8(s); }

constexpr int kLmMonth = 4;

// Every test starts from six persons, each with one main record of month 4 in mainLog, and one
// voucher in art. A test then adds runs with log() and back-pay records with bp(), calls a manager
// and reads the tables back through conn. The back-pay tests give each person a different
// situation, so the counts of one do not run into those of another.
class WLogMngrsTest : public AccAppServerTest {
 protected:
  void prepareDatabase() override {
    conn->executeBatch("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    conn->beginTransaction();
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, 20, 'pay', 0)");
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (2, 21, 'f', 4)");
    using O = WDataTables::TWFieldOwner;
    // The types must agree with the md_DataType values inserted above for the same numbers. bp()
    // writes bpi_MA20 and bpi_MA21, so the columns have to exist before a test adds a back-pay
    // record.
    for (const auto& f :
         {WDataTables::TWValueField{O::Main, 20, wdtAmount}, WDataTables::TWValueField{O::Main, 21, wdtFloat}})
      WDataTables::AddFieldColumns(*conn, f);
    conn->commit();
    // The insert selects from _WOrgUnits to get ou_Key, which gives one row per person only while
    // that table holds a single unit. A second unit would double every person.
    for (int n = 1; n <= 6; ++n)
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
          "select ?, ?, ?, 'n', ?, ou_Key from _WOrgUnits",
          {DbValue(n), DbValue(n), DbValue(QStringLiteral("s%1").arg(n)), DbValue(kUserDept)});
  }
  void SetUp() override {
    RegisterPayrollServer();
    AccAppServerTest::SetUp();
    // A skip or a fatal failure inside the base SetUp returns only from that function, so it has
    // to be checked here before app and conn are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute("update _Users set u_SWCtrl4 = 3");
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
    // Has to be known before the first log() call, which writes it as the inserter; the merged
    // back-pay run is later looked up by it too.
    me = number("select u_Num from _Users where u_Name = ?", {DbValue(lmFa("كاربر اول"))});
    // The field managers are reached through a global function and can outlive a test, so they are
    // emptied here and again in TearDown. The check for field 20 after the login shows that they
    // were filled anew.
    WCltFieldMngrs().Clear();
    RegisterWCltFieldMngrTasks(*app);
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
    ASSERT_NE(WCltFieldMngrs().Main.FindByNum(20), nullptr);
    art = voucher();
    mainLog = log("_WMainLog", "ml", kLmMonth);
    for (int n = 1; n <= 6; ++n)
      mains.push_back(mainRecord(n, mainLog, kLmMonth));
  }
  void TearDown() override {
    // After a SetUp that returned early, app may be null or not logged in.
    if (app && app->IsLoggedIn())
      app->LogoutCurrent();
    WCltFieldMngrs().Clear();
    AccAppServerTest::TearDown();
  }
  // Serves the counts and also the "insert ... returning" statements, where the value read is the
  // new record's key.
  int number(const char* sql, const QVector<DbValue>& params = {}) {
    return conn->scalar(QString::fromUtf8(sql), params).toInt();
  }
  int voucher() {
    conn->execute("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, ?)",
                  {DbValue::fromDateTime(46000), DbValue(kUserDept)});
    // The highest key is the new voucher's as long as keys ascend and nothing else inserts
    // vouchers in between.
    return number("select max(art_Key) from _Arts");
  }
  // Table and column names cannot be bound as parameters, so they are put into the text: "_WBPLog"
  // with "bpl" gives bpl_DateTime, bpl_Month and so on. The prefix must belong to the table.
  int log(const char* table, const char* p, int month) {
    const QString sql = QStringLiteral(
                            "insert into %1 (%2_DateTime, %2_Inserter, %2_Month, %2_Desc) values (?, ?, ?, "
                            "'log') returning %2_Key")
                            .arg(QLatin1String(table), QLatin1String(p));
    return conn->scalar(sql, {DbValue::fromDateTime(46000), DbValue(me), DbValue(month)}).toInt();
  }
  // The person's key and unit come from _WFixInf, so a number outside 1 to 6 inserts nothing. The
  // parameters follow the order of the question marks, which puts the person last.
  int mainRecord(int person, int inLog, int month, int dept = kUserDept) {
    return number(
        "insert into _WMainInf (mi_FixKey, mi_Month, mi_MainLogKey, mi_Dept, mi_OrgUnitKey, mi_IsClear, "
        "mi_DateTime) select fi_Key, ?, ?, ?, fi_OrgUnitKey, 0, ? from _WFixInf where fi_Num = ? "
        "returning mi_Key",
        {DbValue(month), DbValue(inLog), DbValue(dept), DbValue::fromDateTime(46000), DbValue(person)});
  }
  // A back-pay record of person n's main record in a run: `kind` 'v' in a
  // payroll voucher, 'b' made before the main voucher, else neither.
  int bp(int inLog, int person, char kind, int64_t pay) {
    // Month, department, unit and person are copied from the main record, so a back-pay record
    // cannot differ from it in these.
    const int key = number(
        "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, "
        "bpi_Month) select ?, mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month from _WMainInf "
        "where mi_Key = ? returning bpi_Key",
        {DbValue(inLog), DbValue(mains[size_t(person - 1)])});
    // Amounts are stored in ten-thousandths: 10000 is 1 rial. Field 21 is 0.5 in each record, so a
    // merged pair must show 1.0.
    conn->execute("update _WBPInf set bpi_MA20 = ?, bpi_MA21 = 0.5 where bpi_Key = ?", {DbValue(pay), DbValue(key)});
    if (kind == 'v')
      conn->execute("update _WBPInf set bpi_ArtKey = ? where bpi_Key = ?", {DbValue(art), DbValue(key)});
    else if (kind == 'b')
      conn->execute("update _WBPInf set bpi_MainArtKey = ? where bpi_Key = ?", {DbValue(art), DbValue(key)});
    return key;
  }
  // The managers take the parameters by reference, so callers keep the returned pointer in a local
  // that outlives the manager.
  std::unique_ptr<TWDeptOUParams> params() {
    auto p = std::make_unique<TWDeptOUParams>(1, WAllDeptsRepFacility, false);
    p->DeptNums = QStringLiteral("AA");
    return p;
  }
  static QString keys(std::initializer_list<int> list) {
    QStringList out;
    for (int k : list)
      out << QString::number(k);
    return out.join(QLatin1Char(','));
  }
  int me = 0, art = 0, mainLog = 0;
  // Filled in person order: the main record of person n is mains[n - 1].
  std::vector<int> mains;
};

// Each case takes the next person and new runs, so records left by earlier cases stay out of its
// counts. The six cases use up the six persons; a seventh needs another one in the fixture, or
// bp() reads past the end of mains.
TEST_P(WLogMngrsTest, TheBackPayMergeClassesEachPersonsRecords) {
  struct Case {
    const char* what;
    std::vector<char> kinds;  // one record per run: ' ', 'v' or 'b'
    // The plain counts are of records, those ending in Persons are of persons, and disagree is of
    // persons too. With ' ', 'v', ' ' two records of one person merge and one record of one person
    // stays in its voucher.
    int moved, merged, mergedPersons, inVoucher, inVoucherPersons, before, after, disagree;
    std::vector<int> moveAt, delAt;  // which records (by run) go to MoveKeys and DelKeys
  };
  // A voucher holds a record back only when the person has others in the runs: the single 'v' is
  // moved and not counted as in a voucher. One 'b' beside later records stops the merge for that
  // person, even where two later ones could be summed.
  const Case cases[] = {
      {"one record in each of two runs", {' ', ' '}, 0, 2, 1, 0, 0, 0, 0, 0, {}, {0, 1}},
      {"both in payroll vouchers", {'v', 'v'}, 0, 0, 0, 2, 1, 0, 0, 0, {}, {}},
      {"three with one in a voucher", {' ', 'v', ' '}, 0, 2, 1, 1, 1, 0, 0, 0, {}, {0, 2}},
      {"a single one in a voucher", {'v'}, 1, 0, 0, 0, 0, 0, 0, 0, {0}, {}},
      {"one before and one after the main voucher", {'b', ' '}, 0, 0, 0, 0, 0, 1, 1, 1, {}, {}},
      {"two after and one before", {' ', 'b', ' '}, 0, 0, 0, 0, 0, 1, 2, 1, {}, {}},
  };
  int person = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++person;
    std::vector<int> runs, records;
    for (char k : c.kinds) {
      runs.push_back(log("_WBPLog", "bpl", kLmMonth));
      records.push_back(bp(runs.back(), person, k, 10000));
    }
    QStringList runKeys;
    for (int r : runs)
      runKeys << QString::number(r);
    auto p = params();
    TWBPMergeMngr m(int(runs.size()), runKeys.join(QLatin1Char(',')), QString(), QString(), *p);
    // Called directly instead of through Run, which would ask its question first; the counts and
    // key lists can be read straight away.
    m.Classify();
    EXPECT_EQ(m.Month, kLmMonth);
    // All records of a case hang on one main record, so they form one entry however many runs they
    // come from.
    EXPECT_EQ(m.Mains.size(), 1u);
    EXPECT_EQ(m.MovedCount, c.moved);
    EXPECT_EQ(m.MergedCount, c.merged);
    EXPECT_EQ(m.MergedPersons, c.mergedPersons);
    EXPECT_EQ(m.InVoucherCount, c.inVoucher);
    EXPECT_EQ(m.InVoucherPersons, c.inVoucherPersons);
    EXPECT_EQ(m.BeforeVoucherCount, c.before);
    EXPECT_EQ(m.AfterVoucherCount, c.after);
    EXPECT_EQ(m.DisagreePersons, c.disagree);
    QStringList move, del;
    for (int i : c.moveAt)
      move << QString::number(records[size_t(i)]);
    for (int i : c.delAt)
      del << QString::number(records[size_t(i)]);
    // Compared as text, so the order counts too: the keys are expected in the order of the runs.
    // Where no record is expected, join gives an empty string.
    EXPECT_EQ(m.MoveKeys, move.join(QLatin1Char(',')));
    EXPECT_EQ(m.DelKeys, del.join(QLatin1Char(',')));
  }
}

// Seven records of four persons cover the outcomes in one merge. It is refused first and accepted
// second on the same data, so the refusal must leave everything as it was.
TEST_P(WLogMngrsTest, MergedBackPayRunsGiveOneRunWithTheSumsAndNothingWhenRefused) {
  const int r1 = log("_WBPLog", "bpl", kLmMonth), r2 = log("_WBPLog", "bpl", kLmMonth);
  const int a1 = bp(r1, 1, ' ', 50000), a2 = bp(r2, 1, ' ', 70000);  // merged: 12 rials
  const int lone = bp(r1, 2, 'v', 30000);                            // moved as it is
  const int v1 = bp(r1, 3, 'v', 10000), v2 = bp(r2, 3, 'v', 20000);  // both stay
  const int before = bp(r1, 4, 'b', 10000), after = bp(r2, 4, ' ', 10000);
  (void)v1, (void)v2, (void)before, (void)after;
  const QString runs = keys({r1, r2});
  // One part per outcome: person 2 is the 1 moved, person 1 the 2 records merged, person 3 the 2
  // records of 1 person in vouchers, and person 4 the one who disagrees.
  const QString summary =
      Format(lmFa(SWBPMergeRequest), {2}) + QStringLiteral("\r\r") + Format(lmFa(SWBPMergeMoved), {1}) +
      QStringLiteral("\r\r") + Format(lmFa(SWBPMergeMerged), {2, 1, 1, 2}) + QStringLiteral("\r\r") +
      Format(lmFa(SWBPMergeInVouchers), {2, 1}) + QStringLiteral("\r\r") + Format(lmFa(SWBPMergeDisagree), {1, 1, 1});
  // Key, run and pay of each record as one text, ordered by key so that two snapshots compare
  // equal whatever order the rows are stored in.
  auto state = [&] {
    QStringList out;
    auto cur = conn->query("select bpi_Key, bpi_BPLogKey, bpi_MA20 from _WBPInf order by bpi_Key");
    while (cur->next())
      out << QStringLiteral("%1:%2:%3")
                 .arg(cur->value(0).toInt())
                 .arg(cur->value(1).toInt())
                 .arg(cur->value(2).toInt64());
    return out.join(QLatin1Char(' '));
  };
  const QString untouched = state();
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    auto p = params();
    EXPECT_THROW(TWBPMergeMngr::Run(2, runs, lmFa("تلفيق"), QStringLiteral("merged"), *p), EAbort);
    EXPECT_EQ(steps.Messages, (QStringList{summary + QStringLiteral("\r\r") + lmFa(SWLogGoOnAsk)}));
  }
  EXPECT_EQ(state(), untouched);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    auto p = params();
    TWBPMergeMngr::Run(2, runs, lmFa("تلفيق"), QStringLiteral("merged"), *p);
  }
  // Run's last text is stored in bpl_ODesc, which log() does not fill, so this finds the new run
  // and not one of its sources.
  const int merged = number(
      "select bpl_Key from _WBPLog where bpl_ODesc = 'merged' and bpl_Month = ? and "
      "bpl_Inserter = ?",
      {DbValue(kLmMonth), DbValue(me)});
  ASSERT_GT(merged, 0);
  // The two records of person 1 are one record of the sums in the new run.
  EXPECT_EQ(number("select count(*) from _WBPInf where bpi_Key in (?, ?)", {DbValue(a1), DbValue(a2)}), 0);
  auto sum =
      conn->query(QStringLiteral("select bpi_MA20, bpi_MA21 from _WBPInf where bpi_BPLogKey = ? and bpi_MainKey = ?"),
                  {DbValue(merged), DbValue(mains[0])});
  ASSERT_TRUE(sum->next());
  // 50000 + 70000 from the two runs; the second next() below must fail, as the pair leaves a
  // single record.
  EXPECT_EQ(sum->value(0).toInt64(), 120000);
  EXPECT_DOUBLE_EQ(sum->value(1).toDouble(), 1.0);
  EXPECT_FALSE(sum->next());
  // Moving changes only the run: the record keeps its key, although it is in a voucher.
  EXPECT_EQ(number("select bpi_BPLogKey from _WBPInf where bpi_Key = ?", {DbValue(lone)}), merged);
  // The voucher-bound and disagreeing records stay in their runs.
  EXPECT_EQ(number("select count(*) from _WBPInf where bpi_BPLogKey in (?, ?)", {DbValue(r1), DbValue(r2)}), 4);
  // Seven records less the merged pair plus their sum.
  EXPECT_EQ(number("select count(*) from _WBPInf"), 6);
}

TEST_P(WLogMngrsTest, BackPayRecordsAfterTheMainVoucherNeedTheFacility) {
  const int run = log("_WBPLog", "bpl", kLmMonth);
  // Person 1's salary has its voucher: its record made after it.
  conn->execute("update _WMainInf set mi_ArtKey = ? where mi_Key = ?", {DbValue(art), DbValue(mains[0])});
  const int afterVoucher = bp(run, 1, ' ', 10000);
  const QString warning = Format(lmFa(SWBPAfterVoucher), {1}) + QStringLiteral("\r\r");
  withoutFacilities({WBPDelAfterVoucherFacility});
  {
    ModalSteps steps;
    // The first message refuses the record; as it was the only one, the second says that nothing
    // is left to do, and the call ends in EAbort.
    steps.Answer(mrOk).Answer(mrOk);
    auto p = params();
    EXPECT_THROW(TWBPDelMngr::DeleteLogs(1, QString::number(run), *p), EAbort);
    EXPECT_EQ(steps.Messages, (QStringList{warning + lmFa(SWBPAfterVoucherRefused),
                                           Format(lmFa(SWBPDelAfterVoucherKept), {1}) + QStringLiteral("\r\r") +
                                               lmFa(SWLogCannotGoOn)}));
  }
  EXPECT_EQ(number("select count(*) from _WBPInf"), 1);
  // A record in a voucher is counted and kept; with the facility the
  // after-voucher record goes once its risk is accepted.
  const int inVoucher = bp(run, 2, 'v', 10000);
  const int plain = bp(run, 3, ' ', 10000);
  // The list names the facilities withheld, so an empty one gives them all back.
  withoutFacilities({});
  {
    ModalSteps steps;
    // The first yes accepts the risk for person 1's record, the second confirms the deletion. The
    // request counts 2, afterVoucher and plain, while inVoucher appears in its own line as 1.
    steps.Answer(mrYes).Answer(mrYes);
    auto p = params();
    TWBPDelMngr::DeleteLogs(1, QString::number(run), *p);
    // Fatal on purpose, as the next lines index into Messages.
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[0], warning + lmFa(SWBPAfterVoucherAsk));
    EXPECT_EQ(steps.Messages[1], Format(lmFa(SWBPDelRequest), {2, 1}) + QStringLiteral("\r\r") +
                                     Format(lmFa(SWBPDelInVouchers), {1}) + QStringLiteral("\r\r") +
                                     lmFa(SWLogGoOnAsk));
  }
  EXPECT_EQ(number("select count(*) from _WBPInf where bpi_Key in (?, ?)", {DbValue(afterVoucher), DbValue(plain)}), 0);
  EXPECT_EQ(number("select count(*) from _WBPInf where bpi_Key = ?", {DbValue(inVoucher)}), 1);
  // One record by its key; the run emptied goes.
  {
    const int other = log("_WBPLog", "bpl", kLmMonth);
    const int only = bp(other, 4, ' ', 10000);
    ModalSteps steps;
    // One answer is enough: person 4's main record has no voucher, so the risk question does not
    // come up.
    steps.Answer(mrYes);
    auto p = params();
    TWBPDelMngr::DeleteRecords(other, QString::number(only), *p);
    EXPECT_EQ(number("select count(*) from _WBPLog where bpl_Key = ?", {DbValue(other)}), 0);
  }
}

TEST_P(WLogMngrsTest, PostingLogsOfOneMonthMergeAndTheDepartmentsRestrictThem) {
  const int second = log("_WMainLog", "ml", kLmMonth);
  // Persons 5 and 6 go to the second log, so the merge has 4 records from one log and 2 from the
  // other.
  conn->execute("update _WMainInf set mi_MainLogKey = ? where mi_Key in (?, ?)",
                {DbValue(second), DbValue(mains[4]), DbValue(mains[5])});
  const QString logs = keys({mainLog, second});
  // A log of another month: the mismatch, nothing sent.
  const int may = log("_WMainLog", "ml", kLmMonth + 1);
  mainRecord(1, may, kLmMonth + 1);
  {
    auto p = params();
    try {
      TWMainMergeMngr::Run(2, keys({mainLog, may}), QString(), QString(), *p);
      // Reached only when Run returns normally; without it a merge of two months would pass
      // unnoticed.
      ADD_FAILURE() << "merged two months";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), QString::fromLatin1(WDataRequests::SWMainMonthMismatch));
    }
  }
  // Without 1084 and with no department of one's own, nothing qualifies.
  withoutFacilities({WMainMergeAllDeptsFacility});
  {
    auto p = params();
    try {
      TWMainMergeMngr::Run(2, logs, QString(), QString(), *p);
      ADD_FAILURE() << "found records";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), lmFa(SWLogNothingFound));
    }
  }
  // The same two logs now yield all 6 records, so the empty result above came from the department
  // restriction and not from the data.
  withoutFacilities({});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    auto p = params();
    TWMainMergeMngr::Run(2, logs, lmFa("تلفيق"), QStringLiteral("m"), *p);
    EXPECT_EQ(steps.Messages, (QStringList{Format(lmFa(SWMainMergeConfirm), {2, 6})}));
  }
  const int merged = number("select ml_Key from _WMainLog where ml_ODesc = 'm' and ml_Month = ?", {DbValue(kLmMonth)});
  ASSERT_GT(merged, 0);
  EXPECT_EQ(number("select count(*) from _WMainInf where mi_MainLogKey = ?", {DbValue(merged)}), 6);
  // With all their records moved, both source logs are gone, unlike the back-pay merge above,
  // where records stay behind in the old runs.
  EXPECT_EQ(number("select count(*) from _WMainLog where ml_Key in (?, ?)", {DbValue(mainLog), DbValue(second)}), 0);
}

}  // namespace

// The TEST_P bodies run only once the suite is instantiated with its parameters.
VIVUR_ACC_ROADS(WLogMngrsTest);
