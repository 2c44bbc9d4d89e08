// A database with two users and two ways in: the account running the tests
// through the local broker, and a clerk through vivur-server's HTTP
// endpoint, each logged in with a session of his own. Tests run their
// tables of cases through both.
#pragma once

#include "client/OrvaSecurity.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/OrvaDSP.h"
#include "platform/data/DataPacket.h"
#include "core/XMLUtils.h"
#include "platform/data/LocalBroker.h"
#include "platform/testkit/DbFixture.h"
#include "platform/xml/DOMDocument.h"
#include "client/AccRequestEval.h"
#include "server/AccUserSessions.h"
#include "server/OrvaVQSrvDM.h"
#include "server/tests/EvalModule.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/tests/DeltaRows.h"
#include "server/tests/SchemaDatabase.h"
#include "server/tests/TestEndpoint.h"

#include <grp.h>
#include <unistd.h>

namespace srvtest {

// The clerk belongs to one group of his own.
inline TCallerToken clerkToken() { return TCallerToken{getuid() + 21, QStringLiteral("clerk"), {getgid() + 4242}}; }
inline QString sidTextOf(const TCallerToken& t) {
  TCallerImpersonation as(t);
  return TCallerIdentity::Current().SidText;
}

// One field of a hand-made data definition.
struct TDefField {
  const char* Name;
  TFieldType Type;
  int DataType;
  int Flags;
  int AutoGen = 0;
};

struct Reply {
  int ErrNo = 0;
  QString ErrStr;
  std::unique_ptr<TDOMDocument> Doc = std::make_unique<TDOMDocument>();
  TDOMNode Root() const { return Doc->documentElement(); }
  QString Attr(const char* name) const { return GetXMLAttrStr(Root(), QString::fromLatin1(name)); }
  int Int(const char* name) const { return GetXMLAttrInt(Root(), QString::fromLatin1(name)); }
};

// The module of the tests: the accounting rights, with a stand-in class
// right that refuses the class "TDenied".
class TTestSrvDM : public TModuleWithEval<TAccRequestEval> {
 public:
  using TModuleWithEval::TModuleWithEval;
  void CheckInstanceClassRight(const QString& className) override {
    if (className == QLatin1String("TDenied"))
      throw Exception(QStringLiteral("Unknown Instance Class."));
  }
};

class ServerRequestsTest : public SchemaDbTest {
 protected:
  struct Client {
    const char* Name;
    IAppServer* Server;
    int Sid;
    int UserNum;
  };

  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    meNum = addUser(TCallerIdentity::Current().SidText, QStringLiteral("كاربر محلي"));
    clerkNum = addUser(sidTextOf(clerkToken()), QStringLiteral("كارمند"));
    adminGroup = AdministratorsGroupName();
    SetAdministratorsGroupName(QString::fromLatin1(getgrgid(0)->gr_name));
    sessions = std::make_unique<TAccUserSessions>(FacilitySetCount);
    sessions->Init();
    RegisterSoftwareKinds(*sessions);
    module = makeModule();
    broker = std::make_unique<TLocalBroker>(*module);
    TServerCaller clerk;
    clerk.Uid = clerkToken().Uid;
    clerk.UserName = clerkToken().UserName;
    clerk.GroupIds = clerkToken().GroupIds;
    endpoint = std::make_unique<TestEndpoint>(clerk, [this]() -> std::unique_ptr<TServerModule> { return makeModule(); });
    http = endpoint->Connect();
    clients = {Client{"local broker", broker.get(), login(*broker), meNum},
               Client{"HTTP", http.get(), login(*http), clerkNum}};
  }
  void TearDown() override {
    http.reset();
    endpoint.reset();
    broker.reset();
    module.reset();
    sessions.reset();
    if (!adminGroup.isNull())
      SetAdministratorsGroupName(adminGroup);
    SchemaDbTest::TearDown();
  }
  virtual std::unique_ptr<TServerModule> makeModule() {
    return std::make_unique<TTestSrvDM>(db->server(), db->name(), *sessions);
  }
  // A user with every facility at level 3.
  int addUser(const QString& sid, const QString& name) {
    TUserInf all;
    all.GrantSet.Fill();
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 3, ?)"),
                  {DbValue(sid), DbValue(name), DbValue(all.GrantSet.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    return conn->scalar(QStringLiteral("select u_Num from _Users where u_sid = ?"), {DbValue(sid)}).toInt();
  }
  // Takes one facility from every user (the caches reload on the next call).
  void withdraw(int facility) {
    TUserInf u;
    u.GrantSet.Fill();
    u.GrantSet.Exclude(facility);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(u.GrantSet.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  int login(IAppServer& server) {
    const Reply r = call(server, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>")
                                     .arg(db->name()));
    EXPECT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    return r.Int("Sid");
  }
  static Reply call(IAppServer& server, const QString& xml) {
    Reply r;
    r.Doc->loadXML(xml);
    const QVariant answer = server.AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(r.Doc->documentElement()));
    r.ErrNo = LoadXMLReply(*r.Doc, answer, r.ErrStr);
    return r;
  }
  // Reads through the free-command provider as a client's free SQL does:
  // every value of every row, one after the other, or "refused: " and why.
  static QString clientSQL(const Client& c, const QString& sql) {
    QString owner = QStringLiteral("<RQST _Sid=\"%1\"/>").arg(c.Sid);
    int recs = 0;
    QByteArray params;
    try {
      const TPacketTable t = TPacketTable::Decode(
          c.Server->AS_GetRecords(QString::fromLatin1(FreeCmdDPName), -1, recs, 0, sql, params, owner));
      QString all;
      for (int r = 0; r < t.RowCount(); ++r)
        for (int col = 0; col < t.ColumnCount(); ++col)
          all += t.Value(r, col).toString();
      return all;
    } catch (const Exception& e) {
      return QStringLiteral("refused: ") + e.message();
    }
  }
  // A numbered request in the client's session; attributes as name, value
  // pairs, texts set as the client sets them.
  static Reply request(const Client& c, int reqNo, const std::vector<std::pair<const char*, QVariant>>& attrs = {}) {
    TDOMDocument doc;
    doc.loadXML(QStringLiteral("<_RQST/>"));
    const TDOMNode root = doc.documentElement();
    root.setAttribute(QStringLiteral("ReqNo"), reqNo);
    root.setAttribute(QString::fromLatin1(XMLSidAttr), c.Sid);
    for (const auto& [name, value] : attrs)
      root.setAttribute(QString::fromLatin1(name), value);
    return call(*c.Server, XMLWireText(root));
  }
  // A definition of one table, as a screen sends it with its calls.
  static QString definition(int ddId, const QString& table, const std::vector<TDefField>& fields) {
    QString fds;
    for (const TDefField& f : fields)
      fds += QStringLiteral("<FD FieldName=\"%1\" DataType=\"%2\" ProviderFlags=\"%3\" AutoGenerateValue=\"%4\"/>")
                 .arg(QString::fromLatin1(f.Name))
                 .arg(f.DataType)
                 .arg(f.Flags)
                 .arg(f.AutoGen);
    return QStringLiteral("<DD DDId=\"%1\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"DS\" TableName=\"%2\"><FDS>%3</FDS></DSD></DD>")
        .arg(ddId)
        .arg(table, fds);
  }
  // A definition of a master table with one nested detail, as a screen of
  // a master and its list sends it.
  static QString nestedDefinition(int ddId, const QString& table, const std::vector<TDefField>& fields,
                                  const QString& detailName, const QString& detailTable,
                                  const std::vector<TDefField>& detailFields) {
    const QString master = definition(ddId, table, fields);
    const QString detail = definition(ddId, detailTable, detailFields);
    QString inner = detail.mid(detail.indexOf(QStringLiteral("<DSD")));
    inner.chop(QStringLiteral("</DD>").size());
    inner.replace(QStringLiteral("IDX=\"0\" DSName=\"DS\""), QStringLiteral("IDX=\"1\" DSName=\"%1\"").arg(detailName));
    QString out = master;
    out.replace(QStringLiteral("</FDS></DSD>"), QStringLiteral("</FDS><DSDS>%1</DSDS></DSD>").arg(inner));
    return out;
  }
  // The delta of detail rows under one stored master row (given by its
  // values): the master's columns, then the detail as its last column.
  static TDelta nestedDelta(const std::vector<TDefField>& fields, const std::vector<QVariant>& masterValues,
                            const QString& detailName, const std::vector<TDefField>& detailFields,
                            std::vector<TDeltaRow> detailRows) {
    TDelta delta;
    delta.Columns = columns(fields);
    TPacketColumn nested;
    nested.Name = detailName;
    nested.DataType = TFieldType::ftDataSet;
    nested.Children = columns(detailFields);
    delta.Columns.push_back(nested);
    TDeltaRow master;
    master.RowId = 1;
    master.Status = TUpdateStatus::usUnmodified;
    master.Old = masterValues;
    master.Old.push_back(QVariant());
    master.New.resize(master.Old.size());
    master.Changed.assign(master.Old.size(), 0);
    master.Details.push_back({int(fields.size()), std::move(detailRows)});
    delta.Rows.push_back(std::move(master));
    return delta;
  }
  static std::vector<TPacketColumn> columns(const std::vector<TDefField>& fields) {
    std::vector<TPacketColumn> cols;
    for (const TDefField& f : fields) {
      TPacketColumn c;
      c.Name = QString::fromLatin1(f.Name);
      c.DataType = f.Type;
      cols.push_back(c);
    }
    return cols;
  }
  // Applies a delta through TheDSP under a definition; the failed records'
  // messages go into messages (an error of the whole call counts as one).
  static int apply(const Client& c, const QString& dd, const TDelta& delta, QStringList* messages = nullptr,
                   TApplyResult* result = nullptr) {
    QString own = QStringLiteral("<RQST _Sid=\"%1\">%2</RQST>").arg(c.Sid).arg(dd);
    int errors = 0;
    try {
      TApplyResult r = TApplyResult::Decode(c.Server->AS_ApplyUpdates(QString::fromLatin1(TheDSPName), delta.Encode(), -1, errors, own));
      if (messages)
        for (const TApplyRowResult& row : r.Rows)
          if (row.Failed)
            *messages << row.Message;
      if (result)
        *result = std::move(r);
    } catch (const Exception& e) {
      if (messages)
        *messages << e.message();
      return std::max(errors, 1);
    }
    return errors;
  }
  QString text(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toString(); }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }

  int meNum = 0, clerkNum = 0;
  QString adminGroup;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  std::unique_ptr<TestEndpoint> endpoint;
  std::unique_ptr<THttpAppServer> http;
  std::vector<Client> clients;
};

}  // namespace srvtest
