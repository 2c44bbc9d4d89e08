// What a logged-in client reaches with the SQL it writes, on both backends
// through the server module: never a password hash, whichever provider path
// carries the statement, and on PostgreSQL nothing beyond the database's
// tables. The caller holds every right here: the refusals are the
// database layer's, not the rights checks'.
#include "core/tests/OrvaTestTable.h"
#include "platform/testkit/DbFixture.h"
#include "core/DynamicDSP.h"
#include "platform/data/DataPacket.h"
#include "platform/db/DbError.h"
#include "server/OrvaVQSrvDM.h"
#include "server/tests/EvalModule.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/tests/SchemaDatabase.h"

using namespace orvatest;

namespace {

class TAllowingEval : public TRequestEval {
 public:
  using TRequestEval::TRequestEval;
  bool CheckDDId(int, const QString&) override { return true; }
  bool CanGetRecords(int) override { return true; }

 protected:
  std::unique_ptr<TRequestEval> NewInstance(IRequestEnv* env) const override {
    return std::make_unique<TAllowingEval>(env);
  }
};

using TAllowingModule = TModuleWithEval<TAllowingEval>;

const QString kOwnPassword = QStringLiteral("رمز-من");

// The outcome of one client call: the error it raised or reported, and
// whether any value of its answer is a password hash.
struct TOutcome {
  QString Error;
  bool Leaked = false;
};

bool holdsHash(const TPacketTable& t) {
  for (int r = 0; r < t.RowCount(); ++r)
    for (int c = 0; c < t.ColumnCount(); ++c)
      if (!t.IsNull(r, c) && t.Value(r, c).toString().contains(QLatin1String("argon2")))
        return true;
  return false;
}

class ClientReadsTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_Password) "
                                 "values (?, 'كاربر', 0, 3, ?)"),
                  {DbValue(TCallerIdentity::Current().SidText), DbValue(HashUserPassword(kOwnPassword))});
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_Password) values ('0a0b', 'ديگري', 0, ?)"),
                  {DbValue(HashUserPassword(QStringLiteral("other")))});
    sessions = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions->Init();
    RegisterSoftwareKinds(*sessions);
    module = std::make_unique<TAllowingModule>(db->server(), db->name(), *sessions);
    broker = std::make_unique<TLocalBroker>(*module);
    QString errStr;
    ASSERT_EQ(login(kOwnPassword, errStr), 0) << errStr.toStdString();
  }
  void TearDown() override {
    broker.reset();
    module.reset();
    sessions.reset();
    SchemaDbTest::TearDown();
  }
  int login(const QString& password, QString& errStr) {
    TDOMDocument req;
    req.loadXML(QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" Pwd=\"%2\"><SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>")
                    .arg(db->name(), EscapeXMLText(password)));
    const QString answer =
        broker->AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(req.documentElement())).toString();
    errStr = Attr(answer, QStringLiteral("ErrStr"));
    const int errNo = Attr(answer, QStringLiteral("ErrNo")).toInt();
    if (errNo == 0)
      sid = Attr(answer, QStringLiteral("Sid")).toInt();
    return errNo;
  }
  QString envelope(const QString& inner = QString()) const {
    return QStringLiteral("<RQST _Sid=\"%1\">%2</RQST>").arg(sid).arg(inner);
  }
  // A users' definition read through TheDSP.
  static QString usersDefinition(const QString& dsdAttrs, const QString& fields) {
    return QStringLiteral("<DD DDId=\"5\"><DSD IDX=\"0\" DSName=\"UsersDS\" TableName=\"_Users\" %1><FDS>"
                          "<FD FieldName=\"u_Num\" DataType=\"2\" ProviderFlags=\"7\"/>%2</FDS></DSD></DD>")
        .arg(dsdAttrs, fields);
  }
  template <typename F>
  TOutcome outcome(F&& call, QString& owner) {
    TOutcome o;
    try {
      o.Leaked = holdsHash(call());
      o.Error = Attr(owner, QStringLiteral("ErrStr"));
    } catch (const Exception& e) {
      o.Error = e.message();
    }
    return o;
  }
  TOutcome getRecords(const QString& provider, const QString& command, const QString& inner = QString()) {
    QString owner = envelope(inner);
    return outcome(
        [&] {
          int recs = 0;
          QByteArray params;
          return TPacketTable::Decode(broker->AS_GetRecords(provider, -1, recs, 0, command, params, owner));
        },
        owner);
  }
  TOutcome freeSQL(const QString& sql) { return getRecords(QString::fromLatin1(FreeCmdDPName), sql); }
  TOutcome rowRequest(const QString& definition, int userNum, TPacketTable* answer = nullptr) {
    QString owner = envelope(definition);
    return outcome(
        [&] {
          TPacketColumn col;
          col.Name = QStringLiteral("u_Num");
          col.DataType = TFieldType::ftInteger;
          TPacketTable key({col});
          key.SetValue(key.AppendRow(), 0, userNum);
          TPacketTable t = TPacketTable::Decode(
              broker->AS_RowRequest(QString::fromLatin1(TheDSPName), key.Encode(), 0, owner));
          if (answer)
            *answer = TPacketTable::Decode(t.Encode());
          return t;
        },
        owner);
  }
  int userNum(const char* sid) {
    return conn->scalar(QStringLiteral("select u_Num from _Users where u_sid = ?"), {DbValue(QString::fromLatin1(sid))})
        .toInt();
  }

  int sid = 0;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TOrvaVQSrvDM> module;
  std::unique_ptr<TLocalBroker> broker;
};

TEST_P(ClientReadsTest, NoPathReadsAPasswordHash) {
  const int other = userNum("0a0b");
  struct Probe {
    const char* name;
    std::function<TOutcome()> run;
    // On SQLite the users are read through a view that lacks the column:
    // every column is every other one there.
    bool answersWithoutIt = false;
  } probes[] = {
      {"free SQL", [&] { return freeSQL(QStringLiteral("u_Password from _Users")); }},
      {"free SQL, every column", [&] { return freeSQL(QStringLiteral("* from _Users")); }, !isPg()},
      {"free SQL, in a condition",
       [&] { return freeSQL(QStringLiteral("u_Name from _Users where u_Password like '$argon2id%'")); }},
      {"definition field with SQLExpr",
       [&] {
         return getRecords(QString::fromLatin1(TheDSPName), QString(),
                           usersDefinition(QString(), QStringLiteral("<FD FieldName=\"pw\" DataType=\"0\" Size=\"250\" "
                                                                     "SQLExpr=\"u_Password\" ProviderFlags=\"0\"/>")));
       }},
      {"definition with StaticSQL",
       [&] {
         return getRecords(QString::fromLatin1(TheDSPName), QString(),
                           usersDefinition(QStringLiteral("StaticSQL=\"select u_Num, u_Password as pw from _Users\""),
                                           QStringLiteral("<FD FieldName=\"pw\" DataType=\"0\" Size=\"250\"/>")));
       }},
      {"row request with SQLExpr",
       [&] {
         return rowRequest(usersDefinition(QString(), QStringLiteral("<FD FieldName=\"pw\" DataType=\"0\" Size=\"250\" "
                                                                     "SQLExpr=\"u_Password\" ProviderFlags=\"0\"/>")),
                           other);
       }},
  };
  for (const Probe& p : probes) {
    const TOutcome o = p.run();
    EXPECT_FALSE(o.Leaked) << p.name;
    if (!p.answersWithoutIt) {
      EXPECT_FALSE(o.Error.isEmpty()) << p.name << ": not refused";
    }
  }
}

// The users' screen still tells whether a user has a password, on every
// path that reads the definition.
TEST_P(ClientReadsTest, TheUsersScreenSeesWhetherAPasswordIsSet) {
  conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup) values ('0c0d', 'بي‌رمز', 0)"));
  const QString definition =
      usersDefinition(QString(), QStringLiteral("<FD FieldName=\"u_sid\" DataType=\"0\" Size=\"250\" ProviderFlags=\"3\"/>"
                                                "<FD FieldName=\"u_Password\" DataType=\"0\" Size=\"250\" ProviderFlags=\"1\"/>"));
  QString owner = envelope(definition);
  int recs = 0;
  QByteArray params;
  const TPacketTable all =
      TPacketTable::Decode(broker->AS_GetRecords(QString::fromLatin1(TheDSPName), -1, recs, 0, QString(), params, owner));
  ASSERT_EQ(Attr(owner, QStringLiteral("ErrStr")), QString());
  ASSERT_EQ(all.RowCount(), 3);
  const int pw = all.IndexOf(QStringLiteral("u_Password")), sidCol = all.IndexOf(QStringLiteral("u_sid"));
  for (int r = 0; r < all.RowCount(); ++r)
    EXPECT_EQ(all.Value(r, pw).toString(),
              all.Value(r, sidCol).toString() == QLatin1String("0c0d") ? QString() : QStringLiteral("*****"));
  for (const auto& [sidText, shown] : {std::pair{"0a0b", "*****"}, std::pair{"0c0d", ""}}) {
    TPacketTable row;
    const TOutcome o = rowRequest(definition, userNum(sidText), &row);
    EXPECT_EQ(o.Error, QString()) << sidText;
    EXPECT_FALSE(o.Leaked);
    ASSERT_EQ(row.RowCount(), 1);
    EXPECT_EQ(row.Value(0, row.IndexOf(QStringLiteral("u_Password"))).toString(), QString::fromLatin1(shown)) << sidText;
  }
}

// A write reads back the values the server gave the row, but never a secret
// column, whatever the definition says the server gives it.
TEST_P(ClientReadsTest, AWriteReadsNoHashBack) {
  class TUsersCDS : public TOrvaCDS {
   public:
    void AddRequestInfo(int ReqNo, TDOMDocument& Doc) override {
      TOrvaCDS::AddRequestInfo(ReqNo, Doc);
      TDOMDocument def;
      def.loadXML(QStringLiteral(
          "<DD UpdateMode=\"2\" DDId=\"5\"><DSD IDX=\"0\" DSName=\"UsersDS\" TableName=\"_Users\" OrderByClause=\"u_Num\">"
          "<FDS><FD FieldName=\"u_Num\" DataType=\"2\" AutoGenerateValue=\"1\" ProviderFlags=\"7\"/>"
          "<FD FieldName=\"u_sid\" DataType=\"0\" Size=\"250\" ProviderFlags=\"3\"/>"
          "<FD FieldName=\"u_Name\" DataType=\"1\" Size=\"250\" ProviderFlags=\"3\"/>"
          "<FD FieldName=\"u_Password\" DataType=\"0\" Size=\"250\" AutoGenerateValue=\"2\" ProviderFlags=\"1\"/>"
          "</FDS></DSD></DD>"));
      Doc.documentElement().appendChild(def.documentElement());
    }
  } cds;
  TestHost host;
  host.Sid = sid;
  HostScope scope(&host);
  cds.AppServer = broker.get();
  cds.ProviderName = QString::fromLatin1(TheDSPName);
  cds.Open();
  ASSERT_TRUE(cds.Locate(QStringLiteral("u_sid"), QStringLiteral("0a0b")));
  cds.Edit();
  cds.FieldByName(QStringLiteral("u_Name"))->SetAsString(QStringLiteral("ديگري ۲"));
  cds.Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_FALSE(cds.FieldByName(QStringLiteral("u_Password"))->AsString().contains(QLatin1String("argon2")));
  EXPECT_TRUE(conn->scalar(QStringLiteral("select u_Password from _Users where u_sid = '0a0b'"))
                  .toString()
                  .startsWith(QLatin1String("$argon2")));
}

// Login reads the hash on the server's own connection.
TEST_P(ClientReadsTest, LoginStillChecksThePassword) {
  QString errStr;
  EXPECT_EQ(login(kOwnPassword, errStr), 0) << errStr.toStdString();
  EXPECT_NE(login(QStringLiteral("wrong"), errStr), 0);
  EXPECT_FALSE(errStr.isEmpty());
}

TEST_P(ClientReadsTest, FreeSQLReachesNothingOfTheDatabaseServer) {
  if (!isPg())
    GTEST_SKIP() << "PostgreSQL's server functions";
  const QString serverPid = conn->scalar(QStringLiteral("select pg_backend_pid()")).toString();
  const QString probes[] = {
      QStringLiteral("pg_read_binary_file('/etc/passwd')"),
      QStringLiteral("pg_reload_conf()"),
      QStringLiteral("query from pg_stat_activity where pid = %1").arg(serverPid),
      QStringLiteral("pg_terminate_backend(%1)").arg(serverPid),
  };
  for (const QString& sql : probes) {
    const TOutcome o = freeSQL(sql);
    EXPECT_FALSE(o.Error.isEmpty()) << sql.toStdString() << ": not refused";
    EXPECT_FALSE(o.Error.contains(QLatin1String("root:"))) << sql.toStdString();
  }
  // The server's connection lives on.
  EXPECT_EQ(conn->scalar(QStringLiteral("select 1")).toInt(), 1);
  EXPECT_EQ(freeSQL(QStringLiteral("count(*) as n from _Users")).Error, QString());
}

VIVUR_DB_BACKENDS(ClientReadsTest);

}  // namespace
