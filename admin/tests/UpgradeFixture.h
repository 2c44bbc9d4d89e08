// Databases as earlier programs left them, upgraded through the
// administration tool's requests on the roads of the tool's fixture.
#pragma once

#include "admin/UpgraderDM.h"
#include "admin/tests/AdminFixture.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringPrint.h"
#include "server/ServerSchema.h"

#include <ostream>

namespace upgtest {

inline QString fa(const char* s) { return QString::fromUtf8(s); }

inline int readVersion(DbConnection& c) { return ServerSchema::version(c); }
inline void writeVersion(DbConnection& c, int v) {
  c.execute(QStringLiteral("update _orva_SysInf set orvsys_Version = ?"), {DbValue(v)});
}

// The schema steps up to a version, as the program of that version ran
// them: scripts and programmatic steps, no digest of the scripts.
inline QVector<DbSchemaStep> stepsTo(int version) {
  QVector<DbSchemaStep> out;
  for (const DbSchemaStep& s : ServerSchema::steps())
    if (s.Version <= version)
      out.append(s);
  return out;
}

inline void runSteps(DbConnection& c, const QVector<DbSchemaStep>& steps) {
  DbSchemaRunner r(c);
  r.setVersionStore(readVersion, writeVersion);
  r.upgrade(steps);
}

inline DbValue date(int y, int m, int d) { return DbValue::fromDateTime(EncodeDate(y, m, d)); }

// Rows a database of the tests holds: a department, an account, vouchers,
// and from version 200 goods, a warehouse and inventory sheets.
class TSample {
 public:
  explicit TSample(DbConnection& c) : c_(c) {}

  int dept() {
    if (!dept_)
      dept_ = key("insert into _Depts (dpt_Code, dpt_Name) values (1, 'مركزي') returning dpt_Num", {});
    return dept_;
  }
  int acc() {
    if (!acc_)
      acc_ = key("insert into _Accs (acc_Num, acc_Name) values (1, 'موجودي كالا') returning acc_Key", {});
    return acc_;
  }
  int art(int num, const DbValue& when, int owner = 2, int state = 1) {
    return key("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, art_State) "
               "values (?, ?, ?, ?, ?, ?) returning art_Key",
               {DbValue(num), DbValue(num), when, DbValue(dept()), DbValue(owner), DbValue(state)});
  }
  int trans(int art, int order) {
    return key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey) values (?, ?, ?) returning tr_Key",
               {DbValue(art), DbValue(order), DbValue(acc())});
  }
  int mat(const QString& code, const QString& name) {
    return key("insert into _Mats (mat_Code, mat_Name) values (?, ?) returning mat_Key", {DbValue(code), DbValue(name)});
  }
  int stock(int code, const QString& name) {
    return key("insert into _Stocks (st_Code, st_Name) values (?, ?) returning st_Key", {DbValue(code), DbValue(name)});
  }
  // An inventory sheet of the kind with the code: its voucher and sheet.
  int sheet(int num, const DbValue& when, int kindCode = 100, int state = 1) {
    const int a = art(num, when, 2, state);
    key("insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_Series, iart_Num) "
        "select ?, iak_Key, ?, 1, ? from _InvArtKinds where iak_Code = ? and iak_Class < 2 returning iart_Key",
        {DbValue(a), DbValue(anyStock()), DbValue(num), DbValue(kindCode)});
    return a;
  }
  // A line of a sheet with its voucher line; kind 0 brings goods in, 6 takes
  // them out; amounts in whole units.
  int line(int art, int order, const DbValue& when, int kind, int mat, int stock, int amount,
           const DbValue& priceRef = DbValue()) {
    return key(
        "insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, itr_TransKind, itr_MatKey, "
        "itr_StockKey, itr_InvCenterKey, itr_Amount, itr_Price, itr_OppKind, itr_PriceRefKey) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 1, ?) returning itr_Key",
        {DbValue(art), DbValue(trans(art, order)), DbValue(order), when, DbValue(kind), DbValue(mat), DbValue(stock),
         DbValue(center()), DbValue(Currency(amount)), priceRef});
  }
  // The centre of the lines (receipts and issues name one).
  int center() {
    if (!center_)
      center_ = key("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('01', 1, 'مركز') returning ic_Key", {});
    return center_;
  }
  // The warehouse of a sheet: the first one, or one made for it.
  int anyStock() {
    const DbValue st = c_.scalar(QStringLiteral("select min(st_Key) from _Stocks"));
    return st.isNull() ? stock(99, QStringLiteral("انبار")) : st.toInt();
  }
  // The system's start date and calendar.
  void startDate(const DbValue& when, bool solar) {
    c_.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = ?"),
               {when, DbValue(solar ? 1 : 0)});
  }

 private:
  int key(const char* sql, const QVector<DbValue>& params) {
    DbCommand cmd(c_, QString::fromUtf8(sql));
    cmd.bindAll(params);
    return int(cmd.executeReturningKey());
  }
  DbConnection& c_;
  int dept_ = 0, acc_ = 0, center_ = 0;
};

// The rows of a query, one text a row, columns joined with "|".
inline QStringList rows(DbConnection& c, const QString& sql, const QVector<DbValue>& params = {}) {
  QStringList out;
  auto cur = c.query(sql, params);
  while (cur->next()) {
    QStringList cols;
    for (int i = 0; i < cur->fieldCount(); ++i)
      cols.append(cur->isNull(i) ? QStringLiteral("<null>") : cur->value(i).toString());
    out.append(cols.join(QLatin1Char('|')));
  }
  return out;
}

// The rows the scripts and the adders seed, without their keys (kind 0 of
// the check marks may carry the older system's names).
inline QStringList seededRows(DbConnection& c) {
  QStringList out;
  for (const char* sql :
       {"select cm_Kind, cm_Num, case when cm_Kind = 0 then '' else cm_Name end from _CheckMarks order by cm_Kind, cm_Num",
        "select itdr_Code, itdr_Name, itdr_TransKinds, itdr_TransDesc from _InvTransDescRules order by itdr_Code",
        "select iak_Code, iak_Name, iak_OName, iak_Class, iak_TransKinds, iak_DefaultTransKind, iak_OppKinds, "
        "iak_DefaultSeries from _InvArtKinds order by iak_Class, iak_Code",
        "select ipak_Code, ipak_Name, ipak_TransKinds, ipak_DefaultTransKind, ipak_DefaultSeries from _InvPreArtKinds "
        "order by ipak_Code",
        "select cls_Name from _orva_Classes order by cls_Key",
        "select ins_Name, ins_Dfm, ins_OrvaId from _orva_Instances order by ins_Key",
        "select ruz_TransDueNum, ruz_TransRefNum, ruz_TransOtherNum from _VivURInf"})
    out += rows(c, QString::fromUtf8(sql));
  return out;
}

// A database of its own for each test, built by the test to the version an
// earlier program left; the requests name it.
class UpgradeFixture : public admintest::AdminRequestsFixture {
 protected:
  void SetUp() override {
    // Before any connection opens: the checks call the server's functions.
    ServerSchema::registerFunctions();
    AdminRequestsFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    old = &newDatabase();
    oldConn = old->open();
  }
  void TearDown() override {
    oldConn.reset();
    extra.clear();
    AdminRequestsFixture::TearDown();
  }

  // The tool's requests on the test's database over a road; a refusal is
  // raised (EXMLError).
  TUpgradeAnswer upgrade(IAppServer* server, int goOnAfter = 0) {
    return client(server).Upgrade(old->name(), goOnAfter, false);
  }
  TUpgradeAnswer state(IAppServer* server) { return client(server).UpgradeState(old->name()); }
  TSchemaCheckAnswer check(IAppServer* server) { return client(server).CheckSchema(old->name()); }

  // Another database of the same server, dropped with the test.
  DbTesting::TestDatabase& newDatabase() {
    extra.push_back(std::make_unique<DbTesting::TestDatabase>(db->server().config()));
    return *extra.back();
  }
  // Another one as the steps up to a version left it, dropped with the
  // test. On SQLite a copy of the one the program built through them first
  // (the steps of the earlier programs run once a version, not once a
  // test); on PostgreSQL the steps run in the test's own database, since a
  // template there costs a copy made ahead and two drops at the program's
  // end, more than most versions' steps.
  DbTesting::TestDatabase& databaseAt(int version) {
    if (isPg()) {
      DbTesting::TestDatabase& d = newDatabase();
      runSteps(*d.open(), stepsTo(version));
      return d;
    }
    extra.push_back(std::make_unique<DbTesting::TestDatabase>(
        db->server().config(), QStringLiteral("upgrade-steps-to-%1").arg(version),
        [version](DbConnection& c) { runSteps(c, stepsTo(version)); }));
    return *extra.back();
  }

  std::vector<std::unique_ptr<DbTesting::TestDatabase>> extra;
  DbTesting::TestDatabase* old = nullptr;
  std::unique_ptr<DbConnection> oldConn;
};

}  // namespace upgtest
