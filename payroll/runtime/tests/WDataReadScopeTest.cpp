// The payroll data tables read by statements a client wrote, over HTTP on
// both backends: without facility 1071 the clerk sees the records of his
// own departments only, however his select names the table, and nothing
// without the payroll software; with 1071 he sees all of them. The account
// running the tests, an administrator through the local broker, sees all.
#include "payroll/runtime/WDataTables.h"
#include "payroll/tests/PayrollServerFixture.h"
#include "platform/db/DbClientAccess.h"
#include "platform/db/DbReadScope.h"
#include "platform/db/DbSchema.h"

#include <QSet>

namespace {

using namespace srvtest;

class WDataReadScope : public PayrollServerTest {
 protected:
  void SetUp() override {
    PayrollServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->executeBatch(
        "insert into _Depts (dpt_Code, dpt_Name) values (61, 'a'); "
        "insert into _Depts (dpt_Code, dpt_Name) values (62, 'b')");
    const int d1 = number("select dpt_Num from _Depts where dpt_Code = 61");
    const int d2 = number("select dpt_Num from _Depts where dpt_Code = 62");
    conn->execute("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    const int unit = number("select ou_Key from _WOrgUnits");
    conn->execute("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) values (?, ?, 4, 'r')",
                  {DbValue::fromDateTime(46000), DbValue(meNum)});
    const int log = number("select ml_Key from _WMainLog");
    int n = 0;
    for (int dept : {d1, d2}) {
      ++n;
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
          "values (?, ?, ?, 'n', ?, ?)",
          {DbValue(n), DbValue(n), DbValue(QStringLiteral("p%1").arg(n)), DbValue(dept), DbValue(unit)});
      persons_ << number(QStringLiteral("select fi_Key from _WFixInf where fi_Num = %1").arg(n));
      conn->execute(
          "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime) "
          "select ?, fi_Key, fi_Dept, fi_OrgUnitKey, 4, ? from _WFixInf where fi_Num = ?",
          {DbValue(log), DbValue::fromDateTime(46000), DbValue(n)});
    }
    // Every user works in the first department only.
    conn->execute("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, ? from _Users where u_IsGroup = 0",
                  {DbValue(d1)});
    conn->execute("update _Users set u_SWCtrl4 = 3");
    withdraw(1071);
  }
  // One event of each person in the event table of a kind.
  void addEvents(int kindKey) {
    int num = 0;
    for (int person : persons_)
      conn->execute(QStringLiteral("insert into _WTransInf%1 (wtr_FixKey, wtr_Num, wtr_EffDate, wtr_DateTime) "
                                   "select fi_Key, ?, ?, ? from _WFixInf where fi_Key = ?")
                        .arg(kindKey),
                    {DbValue(++num), DbValue::fromDateTime(46000), DbValue::fromDateTime(46000), DbValue(person)});
  }
  QVector<int> persons_;
  void relogin(int payrollLevel) { reloginAt(payrollLevel); }
  // The names of the persons a client's select shows; "refused" on an error.
  static QSet<QString> persons(const Client& c, const QString& sql) {
    QSet<QString> out;
    try {
      int recs = 0;
      QByteArray params;
      QString owner = QStringLiteral("<RQST _Sid=\"%1\"/>").arg(c.Sid);
      const TPacketTable p = TPacketTable::Decode(
          c.Server->AS_GetRecords(QString::fromLatin1(FreeCmdDPName), -1, recs, 0, sql, params, owner));
      TDOMDocument reply;
      reply.loadXML(owner);
      if (!GetXMLAttrStr(reply.documentElement(), QStringLiteral("ErrStr")).isEmpty())
        return {QStringLiteral("refused")};
      for (int r = 0; r < p.RowCount(); ++r)
        out.insert(p.Value(r, 0).toString());
    } catch (const Exception&) {
      return {QStringLiteral("refused")};
    }
    return out;
  }
};

}  // namespace

TEST_P(WDataReadScope, ASelectSeesTheUsersDepartmentsOnly) {
  const QStringList roads = {
      "fi_Surname from _WFixInf",
      "fi_Surname from _WMainInf inner join _WFixInf on fi_Key = mi_FixKey",
      "f.fi_Surname from _WMainInf m inner join _WFixInf f on f.fi_Key = m.mi_FixKey",
      "fi_Surname from _WFixInf where fi_Key in (select mi_FixKey from _WMainInf x)",
      "q.s from (select fi_Surname as s, mi_Key from _WMainInf, _WFixInf where fi_Key = mi_FixKey) q",
  };
  const QSet<QString> both{QStringLiteral("p1"), QStringLiteral("p2")};
  relogin(3);
  const Client& clerk = clients[1];
  for (const QString& road : roads) {
    EXPECT_EQ(persons(clerk, road), QSet<QString>{QStringLiteral("p1")}) << road.toStdString();
    EXPECT_EQ(persons(clients[0], road), both) << road.toStdString();
  }
  // Without the payroll software no record at all.
  conn->execute("update _Users set u_SWCtrl4 = 0");
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  relogin(0);
  EXPECT_TRUE(persons(clerk, roads[2]).isEmpty());
  conn->execute("update _Users set u_SWCtrl4 = 3");
  // With 1071 every department.
  TUserInf all;
  all.GrantSet.Fill();
  conn->execute("update _Users set u_GrantSet = ?", {DbValue(all.GrantSet.ToHex())});
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  relogin(3);
  EXPECT_EQ(persons(clerk, roads[2]), both);
}

// The event tables follow their persons, whichever way a select reaches them.
TEST_P(WDataReadScope, AnEventTableShowsTheEventsOfTheUsersPersonsOnly) {
  conn->execute("insert into _WTransKinds (trk_Code, trk_Name) values (1, 'k')");
  const int kind = number("select trk_Key from _WTransKinds where trk_Code = 1");
  conn->beginTransaction();
  WDataTables::CreateTransInfTable(*conn, kind);
  conn->commit();
  addEvents(kind);
  const QString t = WDataTables::TransInfTableName(kind);
  const QStringList roads = {
      "fi_Surname from " + t + " inner join _WFixInf on fi_Key = wtr_FixKey",
      "f.fi_Surname from _WFixInf f, " + t + " e where e.wtr_FixKey = f.fi_Key",
      "fi_Surname from _WFixInf where fi_Key in (select wtr_FixKey from " + t + ")",
      // Not even the person's key shows past the rule of the events.
      "cast(wtr_FixKey as varchar(20)) from " + t,
  };
  relogin(3);
  for (int i = 0; i < roads.size(); ++i) {
    const QSet<QString> clerk = persons(clients[1], roads[i]);
    if (i == 3) {
      EXPECT_EQ(clerk, QSet<QString>{QString::number(persons_[0])});
      EXPECT_EQ(persons(clients[0], roads[i]).size(), 2);
      continue;
    }
    EXPECT_EQ(clerk, QSet<QString>{QStringLiteral("p1")}) << roads[i].toStdString();
    EXPECT_EQ(persons(clients[0], roads[i]), (QSet<QString>{QStringLiteral("p1"), QStringLiteral("p2")}))
        << roads[i].toStdString();
  }
}

// A restricted kind's events are read only by the users given the kind;
// a kind restricted after a login is closed from the next call on.
TEST_P(WDataReadScope, ARestrictedKindsEventsAreReadByTheUsersGivenTheKindOnly) {
  conn->executeBatch(
      "insert into _WTransKinds (trk_Code, trk_Name) values (1, 'open'); "
      "insert into _WTransKinds (trk_Code, trk_Name, trk_Restricted) values (2, 'restricted', 1)");
  const int open = number("select trk_Key from _WTransKinds where trk_Code = 1");
  const int restricted = number("select trk_Key from _WTransKinds where trk_Code = 2");
  conn->beginTransaction();
  for (int k : {open, restricted})
    WDataTables::CreateTransInfTable(*conn, k);
  conn->commit();
  for (int k : {open, restricted})
    addEvents(k);
  auto select = [](int kind) {
    return QStringLiteral("fi_Surname from %1 inner join _WFixInf on fi_Key = wtr_FixKey")
        .arg(WDataTables::TransInfTableName(kind));
  };
  const QSet<QString> own{QStringLiteral("p1")}, both{QStringLiteral("p1"), QStringLiteral("p2")}, none;
  const Client& clerk = clients[1];
  relogin(3);
  EXPECT_EQ(persons(clerk, select(open)), own);
  EXPECT_EQ(persons(clerk, select(restricted)), none);
  EXPECT_EQ(persons(clients[0], select(restricted)), both);
  // A denied kind is no given one.
  conn->execute("insert into _UserWTransKind (uwtrk_UserNum, uwtrk_WTransKindKey, uwtrk_Deny) values (?, ?, 1)",
                {DbValue(clerkNum), DbValue(restricted)});
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  relogin(3);
  EXPECT_EQ(persons(clerk, select(restricted)), none);
  conn->execute("update _UserWTransKind set uwtrk_Deny = 0");
  conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
  relogin(3);
  EXPECT_EQ(persons(clerk, select(restricted)), own);
  // Restricted in the same session: the next statement reads nothing of it.
  conn->execute("update _WTransKinds set trk_Restricted = 1 where trk_Key = ?", {DbValue(open)});
  EXPECT_EQ(persons(clerk, select(open)), none);
  EXPECT_EQ(persons(clerk, select(restricted)), own);
  EXPECT_EQ(persons(clients[0], select(open)), both);
}

// An event table this process did not make (another program made it, or
// an earlier run) is protected as a client connection opens: one that has
// no scope applied reads none of its rows.
TEST_P(WDataReadScope, AnEventTableOfTheDatabaseIsProtectedAsAClientOpens) {
  const int key = isPg() ? 802 : 801;
  conn->execute("insert into _WTransKinds (trk_Key, trk_Code, trk_Name) values (?, 2, 'k')", {DbValue(key)});
  const QString t = WDataTables::TransInfTableName(key);
  conn->executeBatch(QStringLiteral("CREATE TABLE %1 (wtr_Key INTEGER, wtr_FixKey INTEGER, wtr_Num INTEGER, "
                                    "wtr_EffDate %2, wtr_DateTime %2)")
                         .arg(t, conn->dialect().dateTimeType()));
  DbGrantClientReads(*conn);
  addEvents(key);
  ASSERT_FALSE(DbReadScopes::isProtected(t));
  auto client = db->server().open(db->name(), DbAccess::Client);
  EXPECT_TRUE(DbReadScopes::isProtected(t));
  EXPECT_EQ(client->scalar(QStringLiteral("select count(*) from ") + t).toInt(), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from ") + t).toInt(), 2);
}

VIVUR_DB_BACKENDS(WDataReadScope);
