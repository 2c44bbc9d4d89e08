// Databases as earlier programs left them, and the two ways the upgrade
// request reaches the server: the account running the tests through the
// local broker, and an administrator (or a clerk) through vivur-server's
// HTTP endpoint.
#pragma once

#include "admin/UpgradeHandlers.h"
#include "admin/UpgraderDM.h"
#include "client/OrvaSecurity.h"
#include "client/UpgradeRequests.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/LocalBroker.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/DbFixture.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccUserSessions.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/VivURSrvDM.h"
#include "server/tests/TestEndpoint.h"

#include <grp.h>
#include <ostream>
#include <unistd.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace upgtest {

inline QString text(const char* s) { return QString::fromUtf8(s); }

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
    key("insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_Series, iart_Num) "
        "select ?, iak_Key, 1, ? from _InvArtKinds where iak_Code = ? and iak_Class < 2 returning iart_Key",
        {DbValue(a), DbValue(num), DbValue(kindCode)});
    return a;
  }
  // A line of a sheet with its voucher line; kind 0 brings goods in, 6 takes
  // them out; amounts in whole units.
  int line(int art, int order, const DbValue& when, int kind, int mat, int stock, int amount,
           const DbValue& priceRef = DbValue()) {
    return key("insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, itr_TransKind, itr_MatKey, "
               "itr_StockKey, itr_Amount, itr_PriceRefKey) values (?, ?, ?, ?, ?, ?, ?, ?, ?) returning itr_Key",
               {DbValue(art), DbValue(trans(art, order)), DbValue(order), when, DbValue(kind), DbValue(mat),
                DbValue(stock), DbValue(Currency(amount)), priceRef});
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
  int dept_ = 0, acc_ = 0;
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

struct Reply {
  int ErrNo = 0;
  QString ErrStr;
  std::unique_ptr<TDOMDocument> Doc = std::make_unique<TDOMDocument>();
  TDOMNode Root() const { return Doc->documentElement(); }
  QString Attr(const char* name) const { return GetXMLAttrStr(Root(), QString::fromLatin1(name)); }
  int Int(const char* name) const { return GetXMLAttrInt(Root(), QString::fromLatin1(name)); }
  QVector<TUpgradeMemo> Memos() const {
    QVector<TUpgradeMemo> out;
    for (TDOMNode e = Root().firstChild(); !e.isNull(); e = e.nextSibling())
      if (e.nodeName() == QLatin1String(UpgradeMemoElement))
        out.append({GetXMLAttrStr(e, QString::fromLatin1(UpgradeMemoCaptionAttr)),
                    GetXMLAttrStr(e, QString::fromLatin1(UpgradeMemoLineAttr)),
                    GetXMLAttrStr(e, QString::fromLatin1(UpgradeMemoTextAttr))});
    return out;
  }
};

inline TServerCaller callerOf(const TCallerToken& t) {
  TServerCaller c;
  c.Uid = t.Uid;
  c.UserName = t.UserName;
  c.GroupIds = t.GroupIds;
  return c;
}

// An administrator (a member of the root group, the administrators' group of
// these tests) and a clerk of a group of his own.
inline TCallerToken adminToken() { return TCallerToken{getuid() + 31, QStringLiteral("manager"), {0}}; }
inline TCallerToken clerkToken() { return TCallerToken{getuid() + 21, QStringLiteral("clerk"), {getgid() + 4242}}; }

class UpgradeFixture : public DbBackendTest {
 protected:
  struct Road {
    const char* Name;
    IAppServer* Server;
  };

  void SetUp() override {
    ServerSchema::registerFunctions();
    DbBackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    adminGroup = AdministratorsGroupName();
    SetAdministratorsGroupName(QString::fromLatin1(getgrgid(0)->gr_name));
    sessions = std::make_unique<TAccUserSessions>(FacilitySetCount);
    sessions->Init();
    module = makeModule();
    broker = std::make_unique<TLocalBroker>(*module);
    adminEndpoint = std::make_unique<TestEndpoint>(callerOf(adminToken()), [this] { return makeModule(); });
    clerkEndpoint = std::make_unique<TestEndpoint>(callerOf(clerkToken()), [this] { return makeModule(); });
    http = adminEndpoint->Connect();
    clerkHttp = clerkEndpoint->Connect();
    roads = {Road{"local broker", broker.get()}, Road{"HTTP", http.get()}};
  }
  void TearDown() override {
    clerkHttp.reset();
    http.reset();
    clerkEndpoint.reset();
    adminEndpoint.reset();
    broker.reset();
    module.reset();
    sessions.reset();
    if (!adminGroup.isNull())
      SetAdministratorsGroupName(adminGroup);
    DbBackendTest::TearDown();
  }
  std::unique_ptr<TServerModule> makeModule() {
    auto m = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
    RegisterUpgradeRequests(*m);
    return m;
  }

  static Reply call(IAppServer& server, int reqNo, const QString& dbName,
                    const std::vector<std::pair<const char*, QVariant>>& attrs = {}) {
    Reply r;
    r.Doc->loadXML(QStringLiteral("<_RQST/>"));
    const TDOMNode root = r.Doc->documentElement();
    root.setAttribute(QStringLiteral("ReqNo"), reqNo);
    root.setAttribute(QStringLiteral("DBN"), dbName);
    for (const auto& [name, value] : attrs)
      root.setAttribute(QString::fromLatin1(name), value);
    const QVariant answer = server.AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(root));
    r.ErrNo = LoadXMLReply(*r.Doc, answer, r.ErrStr);
    return r;
  }
  Reply upgrade(IAppServer& server, const std::vector<std::pair<const char*, QVariant>>& attrs = {}) {
    return call(server, UpgradeRequest, db->name(), attrs);
  }

  // Another database of the same server, dropped with the test.
  DbTesting::TestDatabase& newDatabase() {
    extra.push_back(std::make_unique<DbTesting::TestDatabase>(db->server().config()));
    return *extra.back();
  }

  QString adminGroup;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  std::unique_ptr<TestEndpoint> adminEndpoint, clerkEndpoint;
  std::unique_ptr<THttpAppServer> http, clerkHttp;
  std::vector<Road> roads;
  std::vector<std::unique_ptr<DbTesting::TestDatabase>> extra;
};

}  // namespace upgtest
