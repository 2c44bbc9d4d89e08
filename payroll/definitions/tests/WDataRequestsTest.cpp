// Requests 269, 270 and 272 on both backends, through the local broker and
// over HTTP: a post run's main records under its log, a depost, and a
// program's changes to an event record, each with the personnel values the
// program changed; anything the stream or the caller's rights do not allow
// refuses the request and leaves the data as it was.
#include "core/AccSrvErrorsU.h"
#include "payroll/definitions/WDataRequests.h"
#include "payroll/definitions/WSrvEnv.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/WValueText.h"
#include "payroll/tests/PayrollServerFixture.h"
#include "server/DefinitionProviders.h"
#include "server/OrvaVQSrvDM.h"

#include <atomic>

namespace {

using namespace srvtest;

// The fixture holds three persons, of whom the first and third are in the clerk's department and
// the second in another. In the tests clients[0] is the account running them and clients[1] the
// clerk. Requests go through call(), and their effect is then read from the tables over the test's
// own connection, so a test does not rely on the reply alone.
class WDataRequestsTest : public PayrollServerTest {
 protected:
  // Each module, in process or behind the endpoint, tells the statements
  // its connection ran for the last request 269 it served.
  std::unique_ptr<TServerModule> makeModule() override {
    std::unique_ptr<TServerModule> m = PayrollServerTest::makeModule();
    auto* dm = dynamic_cast<TOrvaVQSrvDM*>(m.get());
    EXPECT_NE(dm, nullptr);
    if (!dm)
      return m;
    // The handler in place has to be fetched before the new one is registered under the same
    // number, since the new one calls it. Fetched afterwards, it would be the wrapper itself.
    const TXMLRequestHandler real = dm->XMLRequestHandler(WDataRequests::PostPersonReqNo);
    EXPECT_TRUE(real);
    dm->RegisterXMLRequest(
        WDataRequests::PostPersonReqNo,
        [this, real, dm](int no, TDOMDocument& req, TDOMDocument& rep, int& err, QString& text, bool& done) {
          // The connection's counter runs on over all its requests, so the difference around the
          // call gives this request's statements. If the handler throws, nothing is stored and the
          // value the test set beforehand remains.
          const uint64_t before = dm->Connection().statementRunCount();
          real(no, req, rep, err, text, done);
          postStatements = int(dm->Connection().statementRunCount() - before);
        });
    return m;
  }
  // The handler may run on another thread than the test when the request goes over HTTP, hence the
  // atomic. -1 means that no request 269 has been counted since the value was last reset.
  std::atomic<int> postStatements{-1};
  void SetUp() override {
    PayrollServerTest::SetUp();
    // The base SetUp may have skipped or failed, which returns from that method only; going on
    // would use a connection that may not be there.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->executeBatch(
        "insert into _Depts (dpt_Code, dpt_Name) values (61, 'a'); "
        "insert into _Depts (dpt_Code, dpt_Name) values (62, 'b'); "
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name) values (1, 'open'); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_Restricted) values (2, 'restricted', 1)");
    // Requests and tables refer to departments and kinds by their generated keys, not by the codes
    // inserted above, so the keys are read back here.
    const int d1 = number("select dpt_Num from _Depts where dpt_Code = 61");
    const int d2 = number("select dpt_Num from _Depts where dpt_Code = 62");
    kind = number("select trk_Key from _WTransKinds where trk_Code = 1");
    restricted = number("select trk_Key from _WTransKinds where trk_Code = 2");
    // The definition rows and the columns they describe are made in one transaction, so no other
    // session sees a field that has a definition but no column.
    conn->beginTransaction();
    for (int k : {kind, restricted}) {
      WDataTables::CreateTransInfTable(*conn, k);
      // Each kind gets an amount, a text of at most 10 characters and a date. The open kind has
      // them as fields 1 to 3, the restricted kind as 11 to 13, so the amount columns are wtr_TR1
      // and wtr_TR11.
      const struct { int num, type, strLen; } fields[] = {{1, wdtAmount, 0}, {2, wdtText, 10}, {3, wdtDate, 0}};
      // Field numbers are unique over every kind.
      const int base = this->base(k);
      for (const auto& f : fields) {
        const int num = base + f.num;
        conn->execute(
            "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_StrLen, trd_TransKindKey) "
            "values (?, ?, 'f', ?, ?, ?)",
            {DbValue(num), DbValue(num), DbValue(f.type), f.strLen ? DbValue(f.strLen) : DbValue(), DbValue(k)});
        // A definition row does not make its column. This call adds it to the kind's own event
        // table, which must exist by then.
        WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Trans, num, f.type, f.strLen, false, k});
      }
    }
    // A personnel amount, and main fields: an amount and a date.
    conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (1, 1, 'f', 0)");
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, 1, wdtAmount});
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, 20, 'm', 0)");
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (2, 21, 'd', 10)");
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 20, wdtAmount});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 21, wdtDate});
    conn->commit();
    // A unit with ou_CDC set is a group of units. It is kept for the test that no salary may be
    // posted to one.
    conn->execute("insert into _WOrgUnits (ou_Num, ou_Name, ou_CDC) values (2, 'group', 1)");
    unit = number("select ou_Key from _WOrgUnits where ou_Num = 1");
    groupUnit = number("select ou_Key from _WOrgUnits where ou_Num = 2");
    int n = 0;
    // Persons 1, 2 and 3 go to the first, second and first department. The tests depend on this
    // order: the second person is the one outside the clerk's department.
    for (int dept : {d1, d2, d1}) {
      ++n;
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
          "select ?, ?, 'p', 'n', ?, ou_Key from _WOrgUnits where ou_Num = 1",
          {DbValue(n), DbValue(n), DbValue(dept)});
    }
    // The amount is written as the stored integer, which holds ten thousandths: 70000 is an amount
    // of 7. The new record is the one with the highest key, as nothing else writes to the table
    // meanwhile.
    auto event = [&](int k, int personNum) {
      conn->execute(
          QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime, wtr_TR%2) "
                         "select fi_Key, fi_Num, ?, ?, 70000 from _WFixInf where fi_Num = ?")
              .arg(k)
              .arg(base(k) + 1),
          {DbValue::fromDateTime(46000), DbValue::fromDateTime(46000), DbValue(personNum)});
      return number(QStringLiteral("select max(wtr_Key) from _WTransInf%1").arg(k));
    };
    for (int num : {1, 2, 3})
      person.append(number(QStringLiteral("select fi_Key from _WFixInf where fi_Num = %1").arg(num)));
    dept1 = d1;
    dept2 = d2;
    own = event(kind, 1);
    others = event(kind, 2);
    ownRestricted = event(restricted, 1);
    // Every user works in the first department only, at full payroll use.
    conn->execute("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, ? from _Users where u_IsGroup = 0",
                  {DbValue(d1)});
    conn->execute("update _Users set u_SWCtrl4 = 3");
    // These three are withheld so that the clerk is held to his own department in reading, posting
    // and deposting. A test that needs other rights calls withhold() again with the set it wants.
    withhold({WDataRequests::OtherDeptsWageFacility, WDataRequests::PostOtherDeptsFacility,
              WDataRequests::DepostOtherDeptsFacility});
    relogin();
  }
  void relogin() { reloginAt(3); }
  // Request 272 with the given record body; the error text ("" when none).
  QString save(const Client& c, int kindKey, int trKey, const QString& body, int key = -1) {
    // The key appears twice in the request, on the root and on _TR. They are the same unless the
    // caller gives another, which lets a test send changes that name a different record. The body
    // is raw XML, so its special characters must come escaped; it is put in last, where no later
    // arg() can replace a percent sign in it.
    const QString xml = QStringLiteral(
                            "<_RQST ReqNo=\"272\" _Sid=\"%1\" TRKindKey=\"%2\" TRKey=\"%3\">"
                            "<_MODIFY><_TR Key=\"%4\">%5</_TR></_MODIFY></_RQST>")
                            .arg(c.Sid)
                            .arg(kindKey)
                            .arg(trKey)
                            .arg(key < 0 ? trKey : key)
                            .arg(body);
    const Reply r = call(*c.Server, xml);
    return r.ErrNo == 0 ? QString() : r.ErrStr;
  }
  // This is the offset between a kind's field positions and its field numbers, used both to create
  // the fields and to read them. Position 1 is column 1 in the open kind and column 11 in the
  // restricted one.
  int base(int k) const { return k == kind ? 0 : 10; }
  // The record's values as one text.
  QString record(int k, int trKey) {
    // Empty columns show as a dash, so an emptied value can be told from a zero. The amount is
    // shown as stored, in ten thousandths, and the last part is the number of the user who changed
    // the record, a dash while no one has.
    const int b = base(k);
    auto cur = conn->query(QStringLiteral("select wtr_TR%2, wtr_TR%3, wtr_TR%4, wtr_Modifier from _WTransInf%1 "
                                          "where wtr_Key = ?")
                               .arg(k)
                               .arg(b + 1)
                               .arg(b + 2)
                               .arg(b + 3),
                           {DbValue(trKey)});
    EXPECT_TRUE(cur->next());
    QStringList out;
    out << (cur->isNull(0) ? QStringLiteral("-") : QString::number(cur->value(0).toInt64()));
    out << (cur->isNull(1) ? QStringLiteral("-") : cur->value(1).toString());
    out << (cur->isNull(2) ? QStringLiteral("-") : WValueText::FromDateTime(cur->value(2).toDateTime()));
    out << (cur->isNull(3) ? QStringLiteral("-") : QString::number(cur->value(3).toInt()));
    return out.join(QLatin1Char('|'));
  }
  // Request 269 for a person; the reply.
  Reply post(const Client& c, int personKey, int dept, const QString& log, const QString& main,
             const QString& fix = QString(), int month = 4, int ouKey = 0) {
    // The log text is a set of raw attributes: LogDesc opens a new log, LogKey continues an
    // existing one. A null personnel text leaves out the _MODIFY part altogether, whereas an empty
    // one would still send an empty _FIX. A unit of 0 stands for the fixture's ordinary unit.
    return call(
        *c.Server,
        QStringLiteral("<_RQST ReqNo=\"269\" _Sid=\"%1\" FixKey=\"%2\" Month=\"%3\" %4 IsClear=\"-1\" "
                       "Dept=\"%5\" OUKey=\"%6\"><_ADD><_MAIN>%7</_MAIN></_ADD>%8</_RQST>")
            .arg(c.Sid)
            .arg(personKey)
            .arg(month)
            .arg(log)
            .arg(dept)
            .arg(ouKey ? ouKey : unit)
            .arg(main, fix.isNull()
                           ? QString()
                           : QStringLiteral("<_MODIFY><_FIX Key=\"%1\">%2</_FIX></_MODIFY>").arg(personKey).arg(fix)));
  }
  // Request 270 for a main record of a log; the reply.
  Reply depost(const Client& c, int mainKey, int logKey, int dept, const QString& fix = QString(), int fixKey = 0) {
    // The main record and the log are given separately, so a test can pair a record with a log it
    // does not belong to. The person's key is used only when personnel values are sent; without
    // them it may stay 0.
    return call(
        *c.Server,
        QStringLiteral("<_RQST ReqNo=\"270\" _Sid=\"%1\" MainKey=\"%2\" Dept=\"%3\">%4"
                       "<_DELETE><_MAIN Key=\"%2\" LogKey=\"%5\"/></_DELETE></_RQST>")
            .arg(c.Sid)
            .arg(mainKey)
            .arg(dept)
            .arg(fix.isNull() ? QString()
                              : QStringLiteral("<_MODIFY><_FIX Key=\"%1\">%2</_FIX></_MODIFY>").arg(fixKey).arg(fix))
            .arg(logKey));
  }
  // The main records and logs as one text.
  QString mainRecords() {
    // Rows come in the order of their keys, that is, as they were posted. The join brings in the
    // log's month, user and texts, so comparing two of these texts notices a changed log as well
    // as a changed record. Amounts are in ten thousandths.
    QStringList out;
    auto cur = conn->query(
        "select mi_FixKey, mi_Month, mi_Dept, mi_IsClear, mi_MA20, mi_MA21, ml_Month, ml_Inserter, ml_Desc, "
        "coalesce(ml_ODesc, '-') from _WMainInf inner join _WMainLog on ml_Key = mi_MainLogKey order by mi_Key");
    while (cur->next()) {
      QStringList row;
      for (int i = 0; i < 10; ++i)
        row << (cur->isNull(i) ? QStringLiteral("-")
                : i == 5       ? WValueText::FromDateTime(cur->value(i).toDateTime())
                               : cur->value(i).toString());
      out << row.join(QLatin1Char(' '));
    }
    return out.join(QLatin1Char('\n'));
  }
  // The counter is static and goes on over the tests of the process, so only the difference
  // between two readings means anything.
  static int WSrvLoads() { return TWSrvFieldMngrs::CurrentLoads(); }
  // These are generated keys. own and others are events of the open kind, of persons 1 and 2;
  // ownRestricted is person 1's event of the restricted kind.
  int kind = 0, restricted = 0, own = 0, others = 0, ownRestricted = 0, unit = 0, groupUnit = 0, dept1 = 0, dept2 = 0;
  // Keys of the persons by position: person[0] and person[2] are in dept1, person[1] is in dept2.
  QVector<int> person;
};

}  // namespace

TEST_P(WDataRequestsTest, AProgramsChangesLandInTheEventRecordWithItsModifier) {
  // A reference and not a copy: tests that log in again go on using it, so the clients must keep
  // their places in the list.
  const Client& clerk = clients[1];
  const QString clerkText = QString::number(clerkNum);
  EXPECT_EQ(
      save(clerk, kind, own,
           "<_CURRs wtr_TR1=\"1234.5\"/><_STRs wtr_TR2=\"&#1575;&lt;b\"/><_DTs wtr_TR3=\"2026-03-01T00:00:00.000\"/>"),
      QString());
  // The amount 1234.5 is stored as 12345000. The escaped characters of the text arrive as the
  // letter and the sign they stand for, not as their escapes.
  EXPECT_EQ(record(kind, own), QStringLiteral("12345000|ا<b|2026-03-01T00:00:00.000|") + clerkText);
  EXPECT_FALSE(conn->scalar(QStringLiteral("select wtr_ModifyDateTime from _WTransInf%1 where wtr_Key = ?").arg(kind),
                            {DbValue(own)})
                   .isNull());
  // A _NULLs attribute empties its column; the others stay.
  EXPECT_EQ(save(clerk, kind, own, "<_NULLs wtr_TR1=\"1\" wtr_TR3=\"1\"/>"), QString());
  EXPECT_EQ(record(kind, own), QStringLiteral("-|ا<b|-|") + clerkText);
  // A record the program left unchanged is sent empty and stays as it was.
  EXPECT_EQ(save(clients[0], kind, own, QString()), QString());
  // The account running the tests sent the empty record, yet the clerk is still the modifier: a
  // request without values does not write the row at all, not even to note who sent it.
  EXPECT_EQ(record(kind, own), QStringLiteral("-|ا<b|-|") + clerkText);
  // The account running the tests reads and writes every department.
  EXPECT_EQ(save(clients[0], kind, others, "<_CURRs wtr_TR1=\"-0.0001\"/>"), QString());
  // The smallest amount that can be stored, one ten thousandth, keeps its sign and is not rounded
  // to zero. The two dashes show that the fields not sent stay empty.
  EXPECT_EQ(record(kind, others), QStringLiteral("-1|-|-|%1").arg(meNum));
}

TEST_P(WDataRequestsTest, WhatTheStreamOrTheRightsDoNotAllowIsRefused) {
  const Client& clerk = clients[1];
  const QString access = QString::fromUtf8("خطاي سطح دستيابي كاربر به اطلاعات.");
  // The key columns hold small codes in place of real keys, which are known only at run time; the
  // loop below turns them into keys. An empty error means that only the refusal is checked, not
  // its wording.
  const struct {
    const char* what;
    int kindKey;  // 0: the open kind, -1: none
    int trKey;    // 0: the clerk's own record
    const char* body;
    int key;        // _TR's Key; -1: the record's
    QString error;  // empty: any refusal
  } cases[] = {
      {"an unknown column", 0, 0, "<_CURRs wtr_TR9=\"1\"/>", -1, {}},
      {"a fixed column", 0, 0, "<_INTs wtr_FixKey=\"2\"/>", -1, {}},
      {"a value of another type's child", 0, 0, "<_INTs wtr_TR1=\"5\"/>", -1, {}},
      {"a value that is no amount", 0, 0, "<_CURRs wtr_TR1=\"1); delete from _WFixInf; --\"/>", -1, {}},
      {"a text past the field's length", 0, 0, "<_STRs wtr_TR2=\"12345678901\"/>", -1, {}},
      {"a _TR of another record", 0, 0, "<_CURRs wtr_TR1=\"1\"/>", 999, {}},
      {"another department's person", 0, -2, "<_CURRs wtr_TR1=\"1\"/>", -1, access},
      {"a record that is not there", 0, 999, "<_CURRs wtr_TR1=\"1\"/>", -1,
       QString::fromUtf8(WDataRequests::SWTransRecNotFound)},
      {"a kind that is not there", -1, 0, "<_CURRs wtr_TR1=\"1\"/>", -1,
       QString::fromUtf8(WDataRequests::SWTransKindNotFound)},
      {"a kind restricted to other users", 1, -3, "<_CURRs wtr_TR11=\"1\"/>", -1,
       QString::fromUtf8(WDataRequests::SWTransKindRestricted)},
  };
  // All three records a case could reach are noted, so a change that lands in the wrong record is
  // found too.
  const QString before = record(kind, own), othersBefore = record(kind, others),
                restrictedBefore = record(restricted, ownRestricted);
  for (const auto& c : cases) {
    const int k = c.kindKey == 0 ? kind : c.kindKey < 0 ? 999 : restricted;
    // A code of -2 stands for the other department's record and -3 for the restricted one. Any
    // other value is sent as it is, so 999 is a key that no record has.
    const int tr = c.trKey == 0 ? own : c.trKey == -2 ? others : c.trKey == -3 ? ownRestricted : c.trKey;
    const QString error = save(clerk, k, tr, QString::fromUtf8(c.body), c.key);
    EXPECT_FALSE(error.isEmpty()) << c.what;
    if (!c.error.isEmpty()) {
      EXPECT_EQ(error, c.error) << c.what;
    }
  }
  EXPECT_EQ(record(kind, own), before);
  EXPECT_EQ(record(kind, others), othersBefore);
  EXPECT_EQ(record(restricted, ownRestricted), restrictedBefore);
  // A user granted the restricted kind changes its records.
  conn->execute("insert into _UserWTransKind (uwtrk_UserNum, uwtrk_WTransKindKey) values (?, ?)",
                {DbValue(clerkNum), DbValue(restricted)});
  // The grant alone is not enough: the version is raised to mark the users' data as changed, and
  // the sessions are opened anew before the new right is tried.
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  relogin();
  EXPECT_EQ(save(clerk, restricted, ownRestricted, "<_CURRs wtr_TR11=\"2\"/>"), QString());
  // Only the first part, the amount, is compared: 2 is stored as 20000.
  EXPECT_EQ(record(restricted, ownRestricted).section(QLatin1Char('|'), 0, 0), QStringLiteral("20000"));
  // Without the facility of changing events, nothing at all.
  withdraw(WDataRequests::SaveTRRecordFacility);
  relogin();
  EXPECT_FALSE(save(clerk, kind, own, "<_CURRs wtr_TR1=\"3\"/>").isEmpty());
  EXPECT_EQ(record(kind, own), before);
}

TEST_P(WDataRequestsTest, APostRunStoresEachPersonsMainRecordUnderOneLog) {
  const Client& clerk = clients[1];
  // Without a LogKey the request opens a log and returns its key for the rest of the run. The
  // personnel amount comes in the same request and must be stored together with the main record.
  const Reply first =
      post(clerk, person[0], dept1, "LogDesc=\"run\" LogODesc=\"\"",
           "<_CURRs mi_MA20=\"500.25\"/><_DTs mi_MA21=\"2026-04-30T00:00:00.000\"/>", "<_CURRs fi_FI1=\"7\"/>");
  ASSERT_EQ(first.ErrNo, 0) << first.ErrStr.toStdString();
  const int log = first.Int("LogKey");
  EXPECT_GT(log, 0);
  EXPECT_EQ(first.Int("MainKey"), number("select mi_Key from _WMainInf where mi_FixKey = ?", {DbValue(person[0])}));
  EXPECT_EQ(number("select fi_FI1 from _WFixInf where fi_Key = ?", {DbValue(person[0])}), 70000);
  // The rest of the run goes into the same log; no personnel change is sent.
  const Reply next = post(clerk, person[2], dept1, QStringLiteral("LogKey=\"%1\"").arg(log), "<_CURRs mi_MA20=\"1\"/>");
  ASSERT_EQ(next.ErrNo, 0) << next.ErrStr.toStdString();
  EXPECT_EQ(next.Int("LogKey"), log);
  const QString c = QString::number(clerkNum), d = QString::number(dept1);
  // In the first line, 500.25 is stored as 5002500 and the request's IsClear of -1 as 1. The
  // closing dash means that the log's second description is null: the empty LogODesc of the
  // request was not kept as an empty text.
  const QString stored =
      QStringList{QStringLiteral("%1 4 %2 1 5002500 2026-04-30T00:00:00.000 4 %3 run -").arg(person[0]).arg(d, c),
                  QStringLiteral("%1 4 %2 1 10000 - 4 %3 run -").arg(person[2]).arg(d, c)}
          .join(QLatin1Char('\n'));
  EXPECT_EQ(mainRecords(), stored);

  // Each refusal leaves the records, the personnel values and the logs as they were.
  const Reply adminRun = post(clients[0], person[1], dept2, "LogDesc=\"other\"", QString());
  // This run, by the account running the tests, gives the cases below a log of the same month that
  // is not the clerk's.
  ASSERT_EQ(adminRun.ErrNo, 0) << adminRun.ErrStr.toStdString();
  const QString before = mainRecords();
  const int logs = number("select count(*) from _WMainLog");
  // The third person's salary is removed so that the cases for him are refused for the reason they
  // name. With it in place, those of month 4 could be refused as posted before.
  conn->execute("delete from _WMainInf where mi_FixKey = ?", {DbValue(person[2])});
  const QString logKey = QStringLiteral("LogKey=\"%1\"").arg(log);
  const QString withoutThird = mainRecords();
  // The requests are sent while this array is being filled, in the order written, so all of them
  // have run by the time the loop starts. The checks after the loops therefore cover the effect of
  // every case at once.
  const struct {
    const char* what;
    Reply reply;
    QString error;  // empty: any refusal
  } cases[] = {
      {"posted before", post(clerk, person[0], dept1, logKey, QString()),
       QString::fromUtf8(WDataRequests::SWAlreadyPosted)},
      {"another department's person", post(clerk, person[1], dept1, logKey, QString(), QString(), 5), {}},
      {"a record of another department", post(clerk, person[2], dept2, logKey, QString()), {}},
      {"another user's log",
       post(clerk, person[2], dept1, QStringLiteral("LogKey=\"%1\"").arg(adminRun.Int("LogKey")), QString()),
       {}},
      {"a log of another month", post(clerk, person[2], dept1, logKey, QString(), QString(), 5), {}},
      {"a group unit", post(clerk, person[2], dept1, "LogDesc=\"x\"", QString(), QString(), 4, groupUnit), {}},
      {"an unknown main column", post(clerk, person[2], dept1, "LogDesc=\"x\"", "<_CURRs mi_MA99=\"1\"/>"), {}},
      {"a fixed column", post(clerk, person[2], dept1, "LogDesc=\"x\"", "<_INTs mi_FixKey=\"1\"/>"), {}},
      {"a personnel value of another type",
       post(clerk, person[2], dept1, "LogDesc=\"x\"", QString(), "<_STRs fi_FI1=\"a\"/>"),
       {}},
      {"a description too long",
       post(clerk, person[2], dept1, QStringLiteral("LogDesc=\"%1\"").arg(QString(256, QLatin1Char('x'))), QString()),
       {}},
      {"a person not there", post(clerk, 9999, dept1, "LogDesc=\"x\"", QString()),
       QString::fromUtf8(WDataRequests::SWPersonNotFound)},
  };
  for (const auto& cs : cases) {
    EXPECT_NE(cs.reply.ErrNo, 0) << cs.what;
    if (!cs.error.isEmpty()) {
      EXPECT_EQ(cs.reply.ErrStr, cs.error) << cs.what;
    }
  }
  // The refusing triggers' names reach the client, which shows their texts.
  for (const auto& cs : {std::cref(cases[4]), std::cref(cases[5])}) {
    // The translation replaces the text it is given, so a copy is used. The two cases are picked
    // by position, the log of another month and the group unit; a case inserted before them would
    // shift the choice.
    QString text = cs.get().reply.ErrStr;
    EXPECT_TRUE(TranslateAccSrvError(text)) << cs.get().what;
    EXPECT_FALSE(text.contains(QLatin1String("_MainInf"))) << text.toStdString();
  }
  // The comparison is with the state after the third person's salary was deleted. The last check
  // of the test makes sure that the deletion did change the text, so that the two states are not
  // equal by accident.
  EXPECT_EQ(mainRecords(), withoutThird);
  EXPECT_EQ(number("select count(*) from _WMainLog"), logs);
  // The third person never had a personnel amount, and the empty column reads as 0 here. Had the
  // value refused for its type been stored, it would differ.
  EXPECT_EQ(number("select fi_FI1 from _WFixInf where fi_Key = ?", {DbValue(person[2])}), 0);
  EXPECT_NE(before, withoutThird);
}

// The field definitions are read once for many posts, and again as soon
// as another session (another server process, say) changes them.
TEST_P(WDataRequestsTest, PostsReadTheDefinitionsAgainOnlyAfterTheyChange) {
  const Client& clerk = clients[1];
  const int loads = WSrvLoads();
  // One person can be posted once in a month, so each post takes a month of its own.
  for (int month : {4, 5, 6}) {
    const Reply r = post(clerk, person[0], dept1, "LogDesc=\"run\"", "<_CURRs mi_MA20=\"1\"/>", QString(), month);
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
  }
  // Three posts cost one reading of the definitions, so the first read serves the two that follow.
  EXPECT_EQ(WSrvLoads(), loads + 1);
  // A new main field, committed by the test's own session.
  conn->beginTransaction();
  // The definition and its column are committed together by a session that is not the server's;
  // the server has to notice the change by itself at the next post.
  conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (3, 22, 'n', 0)");
  WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 22, wdtAmount});
  conn->commit();
  // Both clients post the same person, so they use different months. The one reading expected
  // afterwards, loads + 2 in all, covers both of them.
  for (const Client* c : std::initializer_list<const Client*>{&clerk, &clients[0]}) {
    const Reply r =
        post(*c, person[2], dept1, "LogDesc=\"run\"", "<_CURRs mi_MA22=\"3\"/>", QString(), c == &clerk ? 4 : 5);
    ASSERT_EQ(r.ErrNo, 0) << c->Name << ": " << r.ErrStr.toStdString();
  }
  EXPECT_EQ(number("select count(*) from _WMainInf where mi_MA22 = 30000"), 2);
  EXPECT_EQ(WSrvLoads(), loads + 2);
  // Taken away again: its values are refused, nothing is stored.
  conn->beginTransaction();
  // Only the definition is deleted, and the column stays in the table. The refusal therefore has
  // to come from definitions read anew; with the old ones the value would still find its column.
  conn->execute("delete from _WMainDef where md_Num = 22");
  conn->commit();
  const int records = number("select count(*) from _WMainInf");
  // Month 6 is still free for this person, so the post is not refused as a repeated one.
  const Reply refused = post(clerk, person[2], dept1, "LogDesc=\"run\"", "<_CURRs mi_MA22=\"3\"/>", QString(), 6);
  EXPECT_NE(refused.ErrNo, 0);
  EXPECT_EQ(number("select count(*) from _WMainInf"), records);
}

// A post runs the same statements for every person of a run, however
// many values the program gives him: one insert takes the main values and
// one update the personnel values.
TEST_P(WDataRequestsTest, APostRunsTheSameStatementsWhateverTheValues) {
  // Forty more amount fields, with the amount and the date the fixture already has, make the 42
  // values of the second case.
  constexpr int extra = 40;
  conn->beginTransaction();
  QString many = QStringLiteral("<_CURRs mi_MA20=\"1\"");
  for (int i = 1; i <= extra; ++i) {
    // The new fields are numbered 101 to 140, clear of 20 and 21, and each gets its position in
    // the number as its value: field 140 is sent 40.
    conn->execute("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (?, ?, 'n', 0)",
                  {DbValue(10 + i), DbValue(100 + i)});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Main, 100 + i, wdtAmount});
    many += QStringLiteral(" mi_MA%1=\"%2\"").arg(100 + i).arg(i);
  }
  many += QStringLiteral("/><_DTs mi_MA21=\"2026-04-30T00:00:00.000\"/>");
  conn->execute("insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_DataType) values (2, 2, 'g', 0)");
  WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Fix, 2, wdtAmount});
  // Two more persons of the first department.
  for (int n : {4, 5})
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "values (?, ?, 'p', 'n', ?, ?)",
        {DbValue(n), DbValue(n), DbValue(dept1), DbValue(unit)});
  conn->commit();
  // All four are in the first department, so the clerk may post them as well. The first opens the
  // log and the others take one case each.
  const QVector<int> run{person[0], person[2], number("select fi_Key from _WFixInf where fi_Num = 4"),
                         number("select fi_Key from _WFixInf where fi_Num = 5")};
  // The third case goes back to a single value, in another personnel field than the first. This
  // shows that the count depends neither on how many fields are sent nor on which.
  const struct {
    const char* what;
    QString main, fix;
  } people[] = {
      {"one value", "<_CURRs mi_MA20=\"1\"/>", "<_CURRs fi_FI1=\"1\"/>"},
      {"42 values", many, "<_CURRs fi_FI1=\"2\" fi_FI2=\"3\"/>"},
      {"one value again", "<_CURRs mi_MA20=\"2\"/>", "<_CURRs fi_FI2=\"1\"/>"},
  };
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    // The same persons are posted once by each client, so the months must differ. This choice
    // leaves room for two clients; a third would find month 5 already posted.
    const int month = &c == &clients[0] ? 4 : 5;
    // The run's first person opens its log.
    postStatements = -1;
    // The opening post also creates the log, so its count is not comparable with the rest. It is
    // used only to see that the counter works, and it comes first so that the counted posts all
    // continue an existing log.
    const Reply first = post(c, run[0], dept1, "LogDesc=\"run\"", "<_CURRs mi_MA20=\"1\"/>", QString(), month);
    ASSERT_EQ(first.ErrNo, 0) << first.ErrStr.toStdString();
    EXPECT_GT(postStatements, 0);
    const QString log = QStringLiteral("LogKey=\"%1\"").arg(first.Int("LogKey"));
    std::vector<int> counts;
    for (size_t i = 0; i < std::size(people); ++i) {
      // The reset makes sure that the number pushed below belongs to this request and is not left
      // over from the one before.
      postStatements = -1;
      const Reply r = post(c, run[int(i) + 1], dept1, log, people[i].main, people[i].fix, month);
      ASSERT_EQ(r.ErrNo, 0) << people[i].what << ": " << r.ErrStr.toStdString();
      counts.push_back(postStatements);
    }
    EXPECT_GT(counts[0], 0);
    EXPECT_EQ(counts[1], counts[0]) << people[1].what;
    EXPECT_EQ(counts[2], counts[0]) << people[2].what;
    // Equal counts would mean little if values were dropped, so the last of the forty is read back
    // for the second case's person: 40 is stored as 400000.
    EXPECT_EQ(number("select mi_MA140 from _WMainInf where mi_FixKey = ? and mi_Month = ?",
                     {DbValue(run[2]), DbValue(month)}),
              400000);
  }
}

TEST_P(WDataRequestsTest, ADepostTakesBackTheRecordAndWhatTheProgramUndid) {
  const Client& clerk = clients[1];
  // Without 1095 the clerk deposts the salaries of his own logs only.
  withhold({WDataRequests::OtherDeptsWageFacility, WDataRequests::DepostOthersFacility,
            WDataRequests::DepostOtherDeptsFacility});
  relogin();
  // The clerk's own salary also sets the personnel amount to 7, so a depost has something to undo.
  // The second salary belongs to the same department but to another user's log, which leaves the
  // log's owner as the only reason to refuse it.
  const Reply mine =
      post(clerk, person[0], dept1, "LogDesc=\"run\"", "<_CURRs mi_MA20=\"3\"/>", "<_CURRs fi_FI1=\"7\"/>");
  const Reply admins = post(clients[0], person[2], dept1, "LogDesc=\"admin\"", "<_CURRs mi_MA20=\"4\"/>");
  ASSERT_EQ(mine.ErrNo, 0) << mine.ErrStr.toStdString();
  ASSERT_EQ(admins.ErrNo, 0) << admins.ErrStr.toStdString();
  const int m = mine.Int("MainKey"), l = mine.Int("LogKey");
  const QString before = mainRecords();
  // The same answer is expected for a record that is not in the log named and for one deposted
  // already: in both cases the log holds no such record.
  const QString gone = QString::fromUtf8(WDataRequests::SWAlreadyDeposted);
  // As the replies are made while the array is filled, the checks after the loop see the effect of
  // all five requests together.
  const struct {
    const char* what;
    Reply reply;
    QString error;
  } cases[] = {
      {"another log", depost(clerk, m, admins.Int("LogKey"), dept1, QString(), 0), gone},
      {"another department than the record's", depost(clerk, m, l, dept2, QString(), 0), {}},
      {"another person's values", depost(clerk, m, l, dept1, "<_CURRs fi_FI1=\"0\"/>", person[2]), {}},
      {"a column that is no field's", depost(clerk, m, l, dept1, "<_CURRs fi_FI9=\"0\"/>", person[0]), {}},
      {"another user's log", depost(clerk, admins.Int("MainKey"), admins.Int("LogKey"), dept1, QString(), 0),
       QString::fromUtf8("خطاي سطح دستيابي كاربر به اطلاعات.")},
  };
  for (const auto& cs : cases) {
    EXPECT_NE(cs.reply.ErrNo, 0) << cs.what;
    if (!cs.error.isEmpty()) {
      EXPECT_EQ(cs.reply.ErrStr, cs.error) << cs.what;
    }
  }
  // Two of the refused requests carried personnel values, so the amount of the first person is
  // looked at as well as the records.
  EXPECT_EQ(mainRecords(), before);
  EXPECT_EQ(number("select fi_FI1 from _WFixInf where fi_Key = ?", {DbValue(person[0])}), 70000);
  // The clerk's own: the record goes, the program's undoing stays.
  const Reply done = depost(clerk, m, l, dept1, "<_NULLs fi_FI1=\"1\"/>", person[0]);
  ASSERT_EQ(done.ErrNo, 0) << done.ErrStr.toStdString();
  EXPECT_EQ(number("select count(*) from _WMainInf where mi_Key = ?", {DbValue(m)}), 0);
  // The record was the only one in its log, and the log goes with it. Another test checks that a
  // log still holding a salary stays.
  EXPECT_EQ(number("select count(*) from _WMainLog where ml_Key = ?", {DbValue(l)}), 0);
  EXPECT_TRUE(conn->scalar("select fi_FI1 from _WFixInf where fi_Key = ?", {DbValue(person[0])}).isNull());
  EXPECT_EQ(depost(clerk, m, l, dept1, QString(), 0).ErrStr, gone);
  // The account running the tests deposts any user's.
  EXPECT_EQ(depost(clients[0], admins.Int("MainKey"), admins.Int("LogKey"), dept1, QString(), 0).ErrNo, 0);
  EXPECT_EQ(number("select count(*) from _WMainInf"), 0);
  EXPECT_EQ(number("select count(*) from _WMainLog"), 0);
}

TEST_P(WDataRequestsTest, AnotherDepartmentsSalaryNeedsThePostOrTheDepostFacility) {
  const Client& clerk = clients[1];
  const QString denied = QString::fromUtf8("خطاي سطح دستيابي كاربر به اطلاعات.");
  // Reading the payroll data of every department is not posting there.
  withhold({WDataRequests::PostOtherDeptsFacility, WDataRequests::DepostOtherDeptsFacility});
  relogin();
  // The facility to read other departments is granted here, yet the post is refused; no log may be
  // left behind by the attempt.
  EXPECT_EQ(post(clerk, person[1], dept2, "LogDesc=\"run\"", QString()).ErrStr, denied);
  EXPECT_EQ(number("select count(*) from _WMainLog"), 0);
  // Each call names the whole set withheld, so posting in other departments, withheld just before,
  // is granted again, while reading and deposting there are now withheld.
  withhold({WDataRequests::OtherDeptsWageFacility, WDataRequests::DepostOtherDeptsFacility});
  relogin();
  const Reply other = post(clerk, person[1], dept2, "LogDesc=\"run\"", QString());
  ASSERT_EQ(other.ErrNo, 0) << other.ErrStr.toStdString();
  const int log = other.Int("LogKey");
  // The log was opened by a salary of another department and is continued with one of the clerk's
  // own. A log is not tied to a department; only each salary in it is.
  const Reply own = post(clerk, person[0], dept1, QStringLiteral("LogKey=\"%1\"").arg(log), QString());
  ASSERT_EQ(own.ErrNo, 0) << own.ErrStr.toStdString();
  const QString posted = mainRecords();
  EXPECT_EQ(depost(clerk, other.Int("MainKey"), log, dept2).ErrStr, denied);
  EXPECT_EQ(mainRecords(), posted);
  // Now deposting is granted and posting withheld, the reverse of the step before. The two rights
  // are checked apart from each other, and neither needs the right to read.
  withhold({WDataRequests::OtherDeptsWageFacility, WDataRequests::PostOtherDeptsFacility});
  relogin();
  // The log stays while it holds a salary, and goes with its last.
  ASSERT_EQ(depost(clerk, other.Int("MainKey"), log, dept2).ErrNo, 0);
  EXPECT_EQ(number("select count(*) from _WMainLog where ml_Key = ?", {DbValue(log)}), 1);
  ASSERT_EQ(depost(clerk, own.Int("MainKey"), log, dept1).ErrNo, 0);
  EXPECT_EQ(number("select count(*) from _WMainLog"), 0);
}

TEST_P(WDataRequestsTest, ASalaryWithBackPayRecordsIsNotDeposted) {
  const Client& clerk = clients[1];
  const Reply posted = post(clerk, person[0], dept1, "LogDesc=\"run\"", "<_CURRs mi_MA20=\"3\"/>",
                            "<_CURRs fi_FI1=\"7\"/>");
  ASSERT_EQ(posted.ErrNo, 0) << posted.ErrStr.toStdString();
  // The back-pay log and the record that refers to the salary are written straight to the tables,
  // so that the depost meets a reference to the main record.
  conn->execute(
      "insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) select ?, ?, 4, 'bp'",
      {DbValue::fromDateTime(46000), DbValue(clerkNum)});
  conn->execute(
      "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month, bpi_MA20) "
      "select (select max(bpl_Key) from _WBPLog), mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, 10000 "
      "from _WMainInf");
  const QString before = mainRecords();
  // The request also asks to empty the personnel amount. The value expected afterwards, still
  // 70000, shows that this part does not stay when the deletion of the salary is refused.
  const Reply refused = depost(clerk, posted.Int("MainKey"), posted.Int("LogKey"), dept1, "<_NULLs fi_FI1=\"1\"/>",
                               person[0]);
  // The error names the foreign key between the two tables: it is the database that refuses the
  // deletion.
  EXPECT_TRUE(refused.ErrStr.contains(QLatin1String("FK__WBPInf__WMainInf"))) << refused.ErrStr.toStdString();
  EXPECT_EQ(mainRecords(), before);
  EXPECT_EQ(number("select fi_FI1 from _WFixInf where fi_Key = ?", {DbValue(person[0])}), 70000);
  EXPECT_EQ(number("select count(*) from _WMainLog"), 1);
}

TEST_P(WDataRequestsTest, ASalaryInAPayrollVoucherIsNotDeposted) {
  const Client& clerk = clients[1];
  const Reply posted =
      post(clerk, person[0], dept1, "LogDesc=\"run\"", "<_CURRs mi_MA20=\"3\"/>", "<_CURRs fi_FI1=\"7\"/>");
  ASSERT_EQ(posted.ErrNo, 0) << posted.ErrStr.toStdString();
  conn->execute("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, ?)",
                {DbValue::fromDateTime(46000), DbValue(dept1)});
  // The salary just posted is the only main record, so the update needs no condition. A voucher
  // key in mi_ArtKey is what makes the salary part of a voucher.
  conn->execute("update _WMainInf set mi_ArtKey = (select max(art_Key) from _Arts)");
  const QString before = mainRecords();
  const Reply refused =
      depost(clerk, posted.Int("MainKey"), posted.Int("LogKey"), dept1, "<_NULLs fi_FI1=\"1\"/>", person[0]);
  // Unlike the back-pay case, this refusal brings the program's own text. It is looked for inside
  // the error, as the database may put words around it.
  EXPECT_TRUE(refused.ErrStr.contains(QString::fromUtf8(WDataRequests::SWDepostArted))) << refused.ErrStr.toStdString();
  EXPECT_EQ(mainRecords(), before);
  EXPECT_EQ(number("select fi_FI1 from _WFixInf where fi_Key = ?", {DbValue(person[0])}), 70000);
  // Out of the voucher it goes.
  conn->execute("update _WMainInf set mi_ArtKey = null");
  // The same depost succeeds once the voucher key is empty, so nothing but the voucher stood in
  // its way. No personnel values are sent this time.
  EXPECT_EQ(depost(clerk, posted.Int("MainKey"), posted.Int("LogKey"), dept1).ErrNo, 0);
  EXPECT_EQ(number("select count(*) from _WMainInf"), 0);
}

TEST_P(WDataRequestsTest, APostWithoutItsFacilityOrForAnotherPersonsValuesLeavesNothing) {
  const Client& clerk = clients[1];
  // Another person's personnel values in the first request of a run.
  const Reply other = call(*clerk.Server, QStringLiteral("<_RQST ReqNo=\"269\" _Sid=\"%1\" FixKey=\"%2\" Month=\"4\" "
                                                         "LogDesc=\"run\" Dept=\"%3\" OUKey=\"%4\"><_ADD><_MAIN/>"
                                                         "</_ADD><_MODIFY><_FIX Key=\"%5\"><_CURRs fi_FI1=\"9\"/>"
                                                         "</_FIX></_MODIFY></_RQST>")
                                              .arg(clerk.Sid)
                                              .arg(person[0])
                                              .arg(dept1)
                                              .arg(unit)
                                              .arg(person[2]));
  // The request was written out because post() uses one key for both the person and the _FIX
  // element, while here the two differ. It would also have opened a log, so the counts at the end
  // check that none was left.
  EXPECT_NE(other.ErrNo, 0);
  withhold({WDataRequests::OtherDeptsWageFacility, WDataRequests::PostPersonFacility});
  relogin();
  EXPECT_NE(post(clerk, person[0], dept1, "LogDesc=\"run\"", "<_CURRs mi_MA20=\"1\"/>").ErrNo, 0);
  // Both refused posts are covered by these three checks: no main record, no log and no personnel
  // amount of anyone.
  EXPECT_EQ(mainRecords(), QString());
  EXPECT_EQ(number("select count(*) from _WMainLog"), 0);
  EXPECT_EQ(number("select count(*) from _WFixInf where fi_FI1 is not null"), 0);
}

TEST_P(WDataRequestsTest, ABackPayRunStoresTheDifferencesAndTakesTheRowOff) {
  const Client& clerk = clients[1];
  TUserInf u;
  // The set starts with every facility, and only those about other departments and other users are
  // taken out. A refusal below is then due to one of these three.
  u.GrantSet.Fill();
  for (int f : {WDataRequests::OtherDeptsWageFacility, WDataRequests::BackPayOtherDeptsFacility,
                WDataRequests::BackPayOthersFacility})
    u.GrantSet.Exclude(f);
  // The update has no condition, so all users get the same set. The account running the tests
  // still posts in both departments just below, as these facilities do not limit it.
  conn->execute("update _Users set u_GrantSet = ?", {DbValue(u.GrantSet.ToHex())});
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  relogin();
  // Three salaries set up the three situations: the clerk's own, one in another department, and
  // one in his department but posted by another user.
  ASSERT_EQ(post(clerk, person[0], dept1, "LogDesc=\"run\"", "<_CURRs mi_MA20=\"3\"/>").ErrNo, 0);
  ASSERT_EQ(post(clients[0], person[1], dept2, "LogDesc=\"admin\"", QString()).ErrNo, 0);
  ASSERT_EQ(post(clients[0], person[2], dept1, "LogDesc=\"admin\"", QString()).ErrNo, 0);
  // The mark is set on every salary so that the successful run can be seen to clear it on the one
  // it handles.
  conn->execute("update _WMainInf set mi_NeedsBP = 1");
  // Each salary gets a row in the worksheet. A back-pay request names such a row and takes it off
  // when it is done.
  conn->execute(
      "insert into _WBPWRInf (bpwri_MainKey, bpwri_FixKey, bpwri_Dept, bpwri_OrgUnitKey, bpwri_Month) "
      "select mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month from _WMainInf order by mi_Key");
  auto rowOf = [&](int personKey) {
    return number("select bpwri_Key from _WBPWRInf where bpwri_FixKey = ?", {DbValue(personKey)});
  };
  auto mainOf = [&](int personKey) {
    return number("select mi_Key from _WMainInf where mi_FixKey = ?", {DbValue(personKey)});
  };
  // Every request built here also sets the person's personnel amount to 8. A refused one must
  // leave that column empty, and the last number of state() would show it if it did not.
  auto backPay = [&](const Client& c, int personKey, int dept, const QString& log, const QString& main,
                     const QString& diffs) {
    return call(
        *c.Server,
        QStringLiteral("<_RQST ReqNo=\"271\" _Sid=\"%1\" BPWRKey=\"%2\" Dept=\"%3\" %4 IsClear=\"0\">"
                       "<_MODIFY><_MAIN Key=\"%5\">%6</_MAIN><_FIX Key=\"%7\"><_CURRs fi_FI1=\"8\"/></_FIX></_MODIFY>"
                       "<_ADD><_BPINF>%8</_BPINF></_ADD><_DELETE><_BPWRINF Key=\"%2\"/></_DELETE></_RQST>")
            .arg(c.Sid)
            .arg(rowOf(personKey))
            .arg(dept)
            .arg(log)
            .arg(mainOf(personKey))
            .arg(main)
            .arg(personKey)
            .arg(diffs));
  };
  auto state = [&] {
    return QStringLiteral("%1 rows, %2 back-pay records, %3 logs, %4")
        .arg(number("select count(*) from _WBPWRInf"))
        .arg(number("select count(*) from _WBPInf"))
        .arg(number("select count(*) from _WBPLog"))
        .arg(number("select count(*) from _WFixInf where fi_FI1 is not null"));
  };
  const QString before = state();
  // The key is kept now because a successful run removes the row, after which rowOf() could no
  // longer find it for the repeated request further down.
  const int clerksRow = rowOf(person[0]);
  // The difference of a date field is a number, not a date, so sending bpi_MA21 as a date is
  // refused, while the successful request below sends -1.5 for the same column.
  const struct {
    const char* what;
    Reply reply;
  } cases[] = {
      {"a difference column that is no field's",
       backPay(clerk, person[0], dept1, "BPLogDesc=\"bp\"", QString(), "<_CURRs bpi_MA99=\"1\"/>")},
      {"a date difference as a date",
       backPay(clerk, person[0], dept1, "BPLogDesc=\"bp\"", QString(), "<_DTs bpi_MA21=\"2026-01-01T00:00:00.000\"/>")},
      {"a main column that is no field's",
       backPay(clerk, person[0], dept1, "BPLogDesc=\"bp\"", "<_CURRs mi_MA99=\"1\"/>", QString())},
      {"another department's row", backPay(clerk, person[1], dept2, "BPLogDesc=\"bp\"", QString(), QString())},
      {"a salary another user posted", backPay(clerk, person[2], dept1, "BPLogDesc=\"bp\"", QString(), QString())},
      {"a department other than the record's",
       backPay(clerk, person[0], dept2, "BPLogDesc=\"bp\"", QString(), QString())},
  };
  for (const auto& cs : cases)
    EXPECT_NE(cs.reply.ErrNo, 0) << cs.what;
  EXPECT_EQ(state(), before);

  const Reply done = backPay(clerk, person[0], dept1, "BPLogDesc=\"bp\" BPLogODesc=\"o\"", "<_CURRs mi_MA20=\"10\"/>",
                             "<_CURRs bpi_MA20=\"7\"/><_DBLs bpi_MA21=\"-1.5\"/>");
  ASSERT_EQ(done.ErrNo, 0) << done.ErrStr.toStdString();
  // The reply tells whether a difference record was added. It is true here and false for the run
  // without differences at the end.
  EXPECT_TRUE(GetXMLAttrBool(done.Root(), QStringLiteral("BPAdded")));
  const int log = done.Int("BPLogKey");
  auto cur = conn->query(
      "select bpi_BPLogKey, bpi_MainKey, bpi_Month, bpi_MA20, bpi_MA21, bpl_Month, bpl_Inserter, "
      "mi_MA20, mi_IsClear, mi_NeedsBP from _WBPInf inner join _WBPLog on bpl_Key = bpi_BPLogKey "
      "inner join _WMainInf on mi_Key = bpi_MainKey");
  ASSERT_TRUE(cur->next());
  EXPECT_EQ(cur->value(0).toInt(), log);
  EXPECT_EQ(cur->value(1).toInt(), mainOf(person[0]));
  EXPECT_EQ(cur->value(2).toInt(), 4);
  EXPECT_EQ(cur->value(3).toInt64(), 70000);
  EXPECT_EQ(cur->value(4).toDouble(), -1.5);
  // The request names no month; the log's month 4 comes from the salary being back-paid.
  EXPECT_EQ(cur->value(5).toInt(), 4);
  EXPECT_EQ(cur->value(6).toInt(), clerkNum);
  // The changed salary is stored together with the difference: 10 as 100000. The request's IsClear
  // of 0 replaces the 1 set at posting, and the mark asking for back pay is cleared.
  EXPECT_EQ(cur->value(7).toInt64(), 100000);
  EXPECT_EQ(cur->value(8).toInt(), 0);
  EXPECT_EQ(cur->value(9).toInt(), 0);
  EXPECT_FALSE(cur->next());
  // The query is released before the connection is used for the checks that follow.
  cur.reset();
  EXPECT_EQ(number("select fi_FI1 from _WFixInf where fi_Key = ?", {DbValue(person[0])}), 80000);
  EXPECT_EQ(number("select count(*) from _WBPWRInf where bpwri_Key = ?", {DbValue(clerksRow)}), 0);
  // Done once: the row is gone.
  const Reply again =
      call(*clerk.Server, QStringLiteral("<_RQST ReqNo=\"271\" _Sid=\"%1\" BPWRKey=\"%2\" Dept=\"%3\" "
                                         "BPLogKey=\"%4\"><_DELETE><_BPWRINF Key=\"%2\"/></_DELETE></_RQST>")
                              .arg(clerk.Sid)
                              .arg(clerksRow)
                              .arg(dept1)
                              .arg(log));
  EXPECT_EQ(again.ErrStr, QString::fromUtf8(WDataRequests::SWBackPayDone));
  // No difference: no record, the row is taken off all the same; another
  // user's log is not the clerk's to go on with.
  const Reply none = backPay(clients[0], person[2], dept1, "BPLogDesc=\"admin\"", QString(), QString());
  // Although no difference was sent, the request still opens a log, and its key is used below as a
  // log that belongs to another user.
  ASSERT_EQ(none.ErrNo, 0) << none.ErrStr.toStdString();
  EXPECT_FALSE(GetXMLAttrBool(none.Root(), QStringLiteral("BPAdded")));
  EXPECT_EQ(number("select count(*) from _WBPInf"), 1);
  // Of the three rows, those of persons 1 and 3 have been taken off, which leaves the one of
  // person 2.
  EXPECT_EQ(number("select count(*) from _WBPWRInf"), 1);
  // The first person gets a new row, so the next request has a row to work on and can only be
  // refused for the log it names.
  conn->execute(
      "insert into _WBPWRInf (bpwri_MainKey, bpwri_FixKey, bpwri_Dept, bpwri_OrgUnitKey, bpwri_Month) "
      "select mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month from _WMainInf where mi_FixKey = ?",
      {DbValue(person[0])});
  EXPECT_EQ(backPay(clerk, person[0], dept1, QStringLiteral("BPLogKey=\"%1\"").arg(none.Int("BPLogKey")), QString(),
                    "<_CURRs bpi_MA20=\"1\"/>")
                .ErrStr,
            QString::fromUtf8("خطاي سطح دستيابي كاربر به اطلاعات."));
  EXPECT_EQ(number("select count(*) from _WBPInf"), 1);
}

// A person is back-paid once in a run: back in the worksheet, a second
// request of the same run is refused, with or without differences, and
// leaves his salary as the first made it.
TEST_P(WDataRequestsTest, ASecondBackPayOfOnePersonInOneRunIsRefused) {
  const Client& clerk = clients[1];
  ASSERT_EQ(post(clerk, person[0], dept1, "LogDesc=\"run\"", "<_CURRs mi_MA20=\"3\"/>").ErrNo, 0);
  const int mainKey = number("select mi_Key from _WMainInf where mi_FixKey = ?", {DbValue(person[0])});
  // The row is written anew each time, as a finished back pay takes it off. Looking it up by the
  // salary's key works only while that salary has a single row.
  auto newRow = [&] {
    conn->execute(
        "insert into _WBPWRInf (bpwri_MainKey, bpwri_FixKey, bpwri_Dept, bpwri_OrgUnitKey, bpwri_Month) "
        "select mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month from _WMainInf where mi_Key = ?",
        {DbValue(mainKey)});
    return number("select bpwri_Key from _WBPWRInf where bpwri_MainKey = ?", {DbValue(mainKey)});
  };
  // Without differences the _ADD part is left out completely, which is the second way a repeated
  // request may look.
  auto backPay = [&](int row, const QString& log, const QString& main, const QString& diffs) {
    return call(*clerk.Server,
                QStringLiteral("<_RQST ReqNo=\"271\" _Sid=\"%1\" BPWRKey=\"%2\" Dept=\"%3\" %4 IsClear=\"0\">"
                               "<_MODIFY><_MAIN Key=\"%5\">%6</_MAIN></_MODIFY>%7"
                               "<_DELETE><_BPWRINF Key=\"%2\"/></_DELETE></_RQST>")
                    .arg(clerk.Sid)
                    .arg(row)
                    .arg(dept1)
                    .arg(log)
                    .arg(mainKey)
                    .arg(main)
                    .arg(diffs.isEmpty() ? QString() : QStringLiteral("<_ADD><_BPINF>%1</_BPINF></_ADD>").arg(diffs)));
  };
  const Reply first = backPay(newRow(), "BPLogDesc=\"bp\"", "<_CURRs mi_MA20=\"5\"/>", "<_CURRs bpi_MA20=\"2\"/>");
  ASSERT_EQ(first.ErrNo, 0) << first.ErrStr.toStdString();
  const QString run = QStringLiteral("BPLogKey=\"%1\"").arg(first.Int("BPLogKey"));
  // One row serves both repeated requests, because a refused one must leave it in the worksheet.
  const int row = newRow();
  for (const char* diffs : {"<_CURRs bpi_MA20=\"4\"/>", ""}) {
    SCOPED_TRACE(diffs);
    // The repeated request tries to set the salary to 9. The amount must stay at the first
    // request's 5, stored as 50000, and the run must keep its single difference record.
    const Reply again = backPay(row, run, "<_CURRs mi_MA20=\"9\"/>", QString::fromLatin1(diffs));
    EXPECT_EQ(again.ErrStr, QString::fromUtf8(WDataRequests::SWBackPayDone));
    EXPECT_EQ(number("select mi_MA20 from _WMainInf where mi_Key = ?", {DbValue(mainKey)}), 50000);
    EXPECT_EQ(number("select count(*) from _WBPInf"), 1);
    EXPECT_EQ(number("select count(*) from _WBPWRInf where bpwri_Key = ?", {DbValue(row)}), 1);
  }
}

TEST_P(WDataRequestsTest, MergedBackPayRunsGiveOneRunOfTheMonth) {
  const Client& clerk = clients[1];
  TUserInf u;
  u.GrantSet.Fill();
  // Everything is granted but reading other departments and merging other users' runs. The
  // facility for merging one's own runs stays, so a refusal of the other user's run comes from its
  // owner.
  u.GrantSet.Exclude(WDataRequests::OtherDeptsWageFacility);
  u.GrantSet.Exclude(WDataRequests::MergeOthersLogsFacility);
  conn->execute("update _Users set u_GrantSet = ?", {DbValue(u.GrantSet.ToHex())});
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  relogin();
  ASSERT_EQ(post(clerk, person[0], dept1, "LogDesc=\"run\"", QString()).ErrNo, 0);
  ASSERT_EQ(post(clerk, person[2], dept1, "LogDesc=\"run\"", QString()).ErrNo, 0);
  auto bpLog = [&](int month, int inserter) {
    return number(
        "insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) values (?, ?, ?, 'bp') "
        "returning bpl_Key",
        {DbValue::fromDateTime(46000), DbValue(inserter), DbValue(month)});
  };
  // The first two are the clerk's runs of month 4, to be merged. The third differs only in its
  // user and the fourth only in its month, each for one refused case.
  const int l1 = bpLog(4, clerkNum), l2 = bpLog(4, clerkNum), others = bpLog(4, meNum), may = bpLog(5, clerkNum);
  // The amount is given in stored ten thousandths, so "10000" is 1. The other columns are copied
  // from the person's salary.
  auto record = [&](int log, int personKey, const char* amount) {
    return number(
        "insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month, bpi_MA20) "
        "select ?, mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, ? from _WMainInf where mi_FixKey = ? "
        "returning bpi_Key",
        {DbValue(log), DbValue(QString::fromLatin1(amount).toLongLong()), DbValue(personKey)});
  };
  // The first person has a record in each of the two runs, so these must be combined into one. The
  // third has only one among them, which can move as it is; his other record belongs to the run
  // that is not merged.
  const int r1 = record(l1, person[0], "10000"), r2 = record(l2, person[0], "20000"), r3 = record(l1, person[2], "5"),
            r4 = record(others, person[2], "7");
  const int m0 = number("select mi_Key from _WMainInf where mi_FixKey = ?", {DbValue(person[0])});
  // The keys to move keep their records and only change run. The keys to delete are replaced by
  // the new records in _ADD, each naming the salary it belongs to. The server is given the
  // combined amounts and does not get them from this request's keys alone.
  auto merge = [&](const QString& logs, const QString& move, const QString& del, const QString& adds) {
    return call(*clerk.Server,
                QStringLiteral("<_RQST ReqNo=\"276\" _Sid=\"%1\" Month=\"4\" Logs=\"%2\" MoveKeys=\"%3\" "
                               "DelKeys=\"%4\" LogDesc=\"merged\" LogODesc=\"\"><_ADD>%5</_ADD></_RQST>")
                    .arg(clerk.Sid)
                    .arg(logs, move, del, adds));
  };
  const QString logs = QStringLiteral("%1,%2").arg(l1).arg(l2), del = QStringLiteral("%1,%2").arg(r1).arg(r2),
                move = QString::number(r3);
  // The combined amount 3 is stored as 30000, the sum of the 10000 and 20000 that it replaces.
  const QString sum = QStringLiteral("<_BPINF MainKey=\"%1\"><_CURRs bpi_MA20=\"3\"/></_BPINF>").arg(m0);
  auto state = [&] {
    QStringList out;
    auto cur = conn->query("select bpi_BPLogKey, bpi_MainKey, bpi_MA20 from _WBPInf order by bpi_Key");
    while (cur->next())
      out << QStringLiteral("%1:%2:%3")
                 .arg(cur->value(0).toInt())
                 .arg(cur->value(1).toInt())
                 .arg(cur->value(2).toInt64());
    return out.join(QLatin1Char(' ')) + QStringLiteral(" logs %1").arg(number("select count(*) from _WBPLog"));
  };
  // A record in a payroll voucher is never combined; alone, it moves (below).
  conn->execute("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, ?)",
                {DbValue::fromDateTime(46000), DbValue(dept1)});
  const int art = number("select max(art_Key) from _Arts");
  // The voucher key is put on a record to be combined, which must be refused. It is then moved to
  // the record that only changes its run, and there it may stay through the successful merge.
  conn->execute("update _WBPInf set bpi_ArtKey = ? where bpi_Key = ?", {DbValue(art), DbValue(r1)});
  EXPECT_NE(merge(logs, move, del, sum).ErrNo, 0);
  conn->execute("update _WBPInf set bpi_ArtKey = null where bpi_Key = ?", {DbValue(r1)});
  conn->execute("update _WBPInf set bpi_ArtKey = ? where bpi_Key = ?", {DbValue(art), DbValue(r3)});
  const QString before = state();
  // Each case changes one part of the merge that succeeds below: the runs, the keys to move, the
  // keys to delete or the new records. What refuses it is therefore that part.
  const struct {
    const char* what;
    Reply reply;
    QString error;
  } cases[] = {
      {"a run of another month", merge(QStringLiteral("%1,%2").arg(l1).arg(may), move, QString::number(r1), sum),
       QStringLiteral("Sys Error: Month mismatch in TWBPMergeMngr.Run!")},
      {"another user's run", merge(QStringLiteral("%1,%2").arg(l1).arg(others), move, QString::number(r1), sum),
       QString::fromUtf8("خطاي سطح دستيابي كاربر به اطلاعات.")},
      {"a record of a run not merged", merge(logs, QString::number(r4), del, sum), {}},
      {"a key list that is no list", merge(logs, QStringLiteral("%1;%2").arg(r3).arg(r3), del, sum), {}},
      {"a key named twice", merge(logs, move, QStringLiteral("%1,%1").arg(r1), sum), {}},
      {"a record both moved and combined", merge(logs, move, QStringLiteral("%1,%2").arg(r1).arg(r3), sum), {}},
      {"a new record of a main record not combined",
       merge(logs, move, del,
             QStringLiteral("<_BPINF MainKey=\"%1\"/>")
                 .arg(number("select mi_Key from _WMainInf where mi_FixKey = ?", {DbValue(person[2])}))),
       {}},
      {"a difference column that is no field's",
       merge(logs, move, del, QStringLiteral("<_BPINF MainKey=\"%1\"><_CURRs bpi_MA9=\"1\"/></_BPINF>").arg(m0)),
       {}},
  };
  for (const auto& cs : cases) {
    EXPECT_NE(cs.reply.ErrNo, 0) << cs.what;
    if (!cs.error.isEmpty()) {
      EXPECT_EQ(cs.reply.ErrStr, cs.error) << cs.what;
    }
  }
  EXPECT_EQ(state(), before);

  // The merge starts with four runs. The new one takes the moved record of 5 and the combined one
  // of 30000; the other user's record of 7 stays where it is. With the two emptied runs gone,
  // three remain: the new one, the other user's and the one of month 5.
  const Reply done = merge(logs, move, del, sum);
  ASSERT_EQ(done.ErrNo, 0) << done.ErrStr.toStdString();
  const int merged = done.Int("BPLogKey");
  // The moved record is the same row under a new run, so it still has its voucher.
  EXPECT_EQ(
      number("select bpi_ArtKey from _WBPInf where bpi_Key = ? and bpi_BPLogKey = ?", {DbValue(r3), DbValue(merged)}),
      art);
  EXPECT_EQ(number("select count(*) from _WBPLog where bpl_Key = ? and bpl_Month = 4 and bpl_Inserter = ? and "
                   "bpl_Desc = 'merged'",
                   {DbValue(merged), DbValue(clerkNum)}),
            1);
  // The two merged runs, left without records, are gone.
  EXPECT_EQ(state(), QStringLiteral("%1:%2:5 %3:%2:7 %1:%4:30000 logs 3")
                         .arg(merged)
                         .arg(number("select mi_Key from _WMainInf where mi_FixKey = ?", {DbValue(person[2])}))
                         .arg(others)
                         .arg(m0));
}

TEST_P(WDataRequestsTest, MergedPostingLogsGiveOneLogOfTheMonthAndTheEmptiedOnesGo) {
  const Client& clerk = clients[1];
  withhold({WDataRequests::OtherDeptsWageFacility, WDataRequests::MergeMainOtherDeptsFacility,
            WDataRequests::MergeMainOthersFacility});
  relogin();
  // Two posts without a LogKey give two logs of the clerk in month 4, with one salary in each.
  const Reply a = post(clerk, person[0], dept1, "LogDesc=\"a\"", QString());
  const Reply b = post(clerk, person[2], dept1, "LogDesc=\"b\"", QString());
  ASSERT_EQ(a.ErrNo + b.ErrNo, 0);
  const int la = a.Int("LogKey"), lb = b.Int("LogKey"), ma = a.Int("MainKey"), mb = b.Int("MainKey");
  // Another user's log, a log of month 5, and a record of the other
  // department put in the first log by hand.
  const int theirs = number("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) values (?, ?, 4, 'x') "
                            "returning ml_Key",
                            {DbValue::fromDateTime(46000), DbValue(meNum)});
  const int may = number("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) values (?, ?, 5, 'y') "
                         "returning ml_Key",
                         {DbValue::fromDateTime(46000), DbValue(clerkNum)});
  // This record lies in a log of the clerk's that may be merged, so a request naming it can be
  // refused only for the record's own department.
  const int foreign = number(
      "insert into _WMainInf (mi_FixKey, mi_Month, mi_MainLogKey, mi_Dept, mi_OrgUnitKey, mi_IsClear, mi_DateTime) "
      "values (?, 4, ?, ?, ?, 0, ?) returning mi_Key",
      {DbValue(person[1]), DbValue(la), DbValue(dept2), DbValue(unit), DbValue::fromDateTime(46000)});
  // Posting logs are merged by moving records only; there is nothing to combine, as a person has
  // one salary in a month. The request therefore carries a single list of keys.
  auto merge = [&](const QString& logs, const QString& keys, int month = 4) {
    return call(*clerk.Server, QStringLiteral("<_RQST ReqNo=\"274\" _Sid=\"%1\" Month=\"%2\" Logs=\"%3\" "
                                              "Keys=\"%4\" LogDesc=\"merged\" LogODesc=\"m\"/>")
                                   .arg(clerk.Sid)
                                   .arg(month)
                                   .arg(logs, keys));
  };
  // Each record is shown with the log it belongs to, followed by the number of logs, so a moved
  // record and a log left over or lost are both noticed.
  auto state = [&] {
    QStringList out;
    auto cur = conn->query("select mi_Key, mi_MainLogKey from _WMainInf order by mi_Key");
    while (cur->next())
      out << QStringLiteral("%1:%2").arg(cur->value(0).toInt()).arg(cur->value(1).toInt());
    return out.join(QLatin1Char(' ')) + QStringLiteral(" logs %1").arg(number("select count(*) from _WMainLog"));
  };
  const QString logs = QStringLiteral("%1,%2").arg(la).arg(lb), keys = QStringLiteral("%1,%2").arg(ma).arg(mb);
  const QString before = state();
  const struct {
    const char* what;
    Reply reply;
    QString error;
  } cases[] = {
      {"a log of another month", merge(QStringLiteral("%1,%2").arg(la).arg(may), keys),
       QString::fromLatin1(WDataRequests::SWMainMonthMismatch)},
      {"another user's log", merge(QStringLiteral("%1,%2").arg(la).arg(theirs), keys),
       QString::fromUtf8(SAccessLevelError)},
      {"a record of another department", merge(logs, QStringLiteral("%1,%2").arg(ma).arg(foreign)),
       QString::fromUtf8(SAccessLevelError)},
      {"a record of a log not named", merge(QString::number(la), keys), {}},
      {"a key list that is no list", merge(logs, QStringLiteral("%1 or 1=1").arg(ma)), {}},
      {"no record", merge(logs, QString()), {}},
  };
  for (const auto& cs : cases) {
    EXPECT_NE(cs.reply.ErrNo, 0) << cs.what;
    if (!cs.error.isEmpty()) {
      EXPECT_EQ(cs.reply.ErrStr, cs.error) << cs.what;
    }
  }
  EXPECT_EQ(state(), before);
  // The other department's record has to go first. Left in the clerk's first log, it would keep
  // that log from being emptied and the expected count of logs would not hold.
  conn->execute("delete from _WMainInf where mi_Key = ?", {DbValue(foreign)});
  const Reply done = merge(logs, keys);
  ASSERT_EQ(done.ErrNo, 0) << done.ErrStr.toStdString();
  // The new log is found by the texts, the month and the user it should have, so finding it also
  // checks them.
  const int merged = number("select ml_Key from _WMainLog where ml_Desc = 'merged' and ml_ODesc = 'm' and ml_Month = 4 "
                            "and ml_Inserter = ?",
                            {DbValue(clerkNum)});
  ASSERT_GT(merged, 0);
  // Both records are now in the new log. The three logs are this one, the other user's and the one
  // of month 5, while the two merged ones are gone.
  EXPECT_EQ(state(), QStringLiteral("%1:%3 %2:%3 logs 3").arg(ma).arg(mb).arg(merged));
}

TEST_P(WDataRequestsTest, DeletedBackPayRecordsAreTheListedOnesOutsideVouchers) {
  const Client& clerk = clients[1];
  withhold({WDataRequests::OtherDeptsWageFacility, WDataRequests::DeleteBPOtherDeptsFacility,
            WDataRequests::DeleteBPAfterVoucherFacility});
  relogin();
  const Reply p0 = post(clerk, person[0], dept1, "LogDesc=\"run\"", QString());
  ASSERT_EQ(p0.ErrNo, 0);
  // The second salary continues the first one's log; the test is about the back-pay runs made
  // below, not about the posting logs.
  const Reply p2 = post(clerk, person[2], dept1, QStringLiteral("LogKey=\"%1\"").arg(p0.Int("LogKey")), QString());
  ASSERT_EQ(p2.ErrNo, 0);
  const int main0 = p0.Int("MainKey"), main2 = p2.Int("MainKey");
  const int main1 = number(
      "insert into _WMainInf (mi_FixKey, mi_Month, mi_MainLogKey, mi_Dept, mi_OrgUnitKey, mi_IsClear, mi_DateTime) "
      "values (?, 4, ?, ?, ?, 0, ?) returning mi_Key",
      {DbValue(person[1]), DbValue(p0.Int("LogKey")), DbValue(dept2), DbValue(unit), DbValue::fromDateTime(46000)});
  auto run = [&] {
    return number("insert into _WBPLog (bpl_DateTime, bpl_Inserter, bpl_Month, bpl_Desc) values (?, ?, 4, 'bp') "
                  "returning bpl_Key",
                  {DbValue::fromDateTime(46000), DbValue(clerkNum)});
  };
  const int log = run(), log2 = run();
  auto record = [&](int inLog, int mainKey) {
    return number("insert into _WBPInf (bpi_BPLogKey, bpi_MainKey, bpi_FixKey, bpi_Dept, bpi_OrgUnitKey, bpi_Month) "
                  "select ?, mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, 4 from _WMainInf where mi_Key = ? "
                  "returning bpi_Key",
                  {DbValue(inLog), DbValue(mainKey)});
  };
  // The first run holds a record for each of the three salaries, the third of another department.
  // The second run holds one more record of the first salary, the one put in a voucher.
  const int r1 = record(log, main0), r2 = record(log, main2), other = record(log, main1), inVoucher = record(log2, main0);
  conn->execute("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, ?)",
                {DbValue::fromDateTime(46000), DbValue(dept1)});
  const int art = number("select max(art_Key) from _Arts");
  conn->execute("update _WBPInf set bpi_ArtKey = ? where bpi_Key = ?", {DbValue(art), DbValue(inVoucher)});
  // Both runs are named in every request, and only the list of keys changes. The result is the
  // error text, empty when the deletion was done.
  auto del = [&](const QString& keys) {
    const Reply r = call(*clerk.Server, QStringLiteral("<_RQST ReqNo=\"275\" _Sid=\"%1\" Logs=\"%2,%3\" Keys=\"%4\"/>")
                                            .arg(clerk.Sid)
                                            .arg(log)
                                            .arg(log2)
                                            .arg(keys));
    return r.ErrNo == 0 ? QString() : r.ErrStr;
  };
  auto count = [&] { return number("select count(*) from _WBPInf"); };
  auto runs = [&] {
    return number("select count(*) from _WBPLog where bpl_Key in (?, ?)", {DbValue(log), DbValue(log2)});
  };
  // One in a voucher, one of the other department: nothing goes.
  EXPECT_NE(del(QStringLiteral("%1,%2").arg(r1).arg(inVoucher)), QString());
  // The first record alone could be deleted. Named together with one that may not be, it stays
  // too, as the count of four further down confirms.
  EXPECT_EQ(del(QStringLiteral("%1,%2").arg(r1).arg(other)), QString::fromUtf8(SAccessLevelError));
  // Once the salary has its voucher, a record not made before it was
  // recorded after it: 1121.
  conn->execute("update _WMainInf set mi_ArtKey = ? where mi_Key = ?", {DbValue(art), DbValue(main0)});
  EXPECT_EQ(del(QString::number(r1)), QString::fromUtf8(SAccessLevelError));
  EXPECT_EQ(count(), 4);
  // With the salary's voucher noted on the record, it counts as made after that voucher no longer,
  // and the same key is accepted. The second record needs no such note, its salary being in no
  // voucher.
  conn->execute("update _WBPInf set bpi_MainArtKey = ? where bpi_Key = ?", {DbValue(art), DbValue(r1)});
  EXPECT_EQ(del(QStringLiteral("%1,%2").arg(r1).arg(r2)), QString());
  EXPECT_EQ(count(), 2);
  // A run keeps its remaining records; emptied, it goes.
  EXPECT_EQ(runs(), 2);
  // The two remaining records are made deletable: this one leaves its voucher and is given its
  // salary's, and the other is moved to the clerk's department. Deleting them empties one run
  // each, so both runs go.
  conn->execute("update _WBPInf set bpi_ArtKey = null, bpi_MainArtKey = ? where bpi_Key = ?",
                {DbValue(art), DbValue(inVoucher)});
  conn->execute("update _WBPInf set bpi_Dept = ? where bpi_Key = ?", {DbValue(dept1), DbValue(other)});
  EXPECT_EQ(del(QStringLiteral("%1,%2").arg(other).arg(inVoucher)), QString());
  EXPECT_EQ(runs(), 0);
}

VIVUR_DB_BACKENDS(WDataRequestsTest);
