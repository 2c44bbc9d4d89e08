// A module plugged in through the seam, as the next module plugs in: its
// request answered through the local broker and over HTTP with its
// facility checked on the server, its row rule on the write path, its read
// scope over the statements a client writes, and the number it takes off
// the waiting list; taken out again, its number is unknown. A program of
// its own: the module's read scope is registered for the whole process.
#include "client/AccRequestEval.h"
#include "client/UserSessions.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbReadScope.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/RemoteRequests.h"
#include "server/RequestAccess.h"
#include "server/VivURSrvDM.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

const QString kModule = QStringLiteral("seam test");
// A number of the waiting list and a facility of the module's own.
constexpr int kReqNo = 322;
constexpr int kFacility = 1000;
constexpr char kBlankName[] = "_SeamUnitBlankName";
// A number of the waiting list the module answers with a write, whose
// check over what the write leaves it keeps for the end of the call.
constexpr int kWriteReqNo = 117;
constexpr char kTwinNames[] = "_SeamDocTwinNames";
constexpr int kRefusedErrNo = 77;
constexpr char kRefusedText[] = "refused after the write";

// The units, written through their definition (7).
const std::vector<TDefField> kUnitFields = {
    {"ut_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"ut_Code", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"ut_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
};

// The module's rule over a table of the system: a unit's name is not blank
// (the schema only refuses none).
class TSeamUnitRule : public TRowRule {
 public:
  void BeforeRow(DbConnection&, TRowRuleRow& row, bool&) override {
    if (row.Kind() != TUpdateKind::ukDelete && row.New(QStringLiteral("ut_Name")).toString().trimmed().isEmpty())
      throw EDbError(QString::fromLatin1(kBlankName), DbErrorKind::Raised);
  }
};

// The check the writing request keeps: how many times it ran.
int twinNamesRuns = 0;
char twinNamesOwner;
class TTwinNamesCheck : public TWriteEndCheck {
 public:
  void Run(DbConnection& conn) override {
    ++twinNamesRuns;
    if (conn.scalar(QStringLiteral("select count(*) from (select sd_Name from _TstSeamDocs group by sd_Name having "
                                   "count(*) > 1) q"))
            .toInt() > 0)
      throw EDbError(QString::fromLatin1(kTwinNames), DbErrorKind::Raised);
  }
};

void registerSeamModule() {
  TServerModuleDef d;
  d.Name = kModule;
  d.Answers = {kReqNo, kWriteReqNo};
  d.Reads = {kReqNo};
  d.Install = [] {
    DbReadScopes::protect(
        QStringLiteral("_TstSeamDocs"),
        {DbReadCondition::inSet(QStringLiteral("sd_UserNum"), QString::fromLatin1(AccReadScopes::Owner))});
  };
  d.Accounting = [](TModuleSeam& seam) {
    TVivURSrvDM& dm = seam.Accounting();
    seam.Request(kReqNo, kFacility, [&dm](int, TDOMDocument&, TDOMDocument& rep) {
      rep.documentElement().setAttribute(QStringLiteral("Usr"), dm.RequestEval().UserInf().Num);
    });
    seam.RowRules().Add(QStringLiteral("_Units"), std::make_shared<TSeamUnitRule>());
    // Stores a document of the caller's; no two documents share a name,
    // judged once over what the whole call wrote. The handler calls no
    // check itself.
    seam.Request(kWriteReqNo, 0, [&dm](int, TDOMDocument& req, TDOMDocument&) {
      DbConnection& conn = dm.Connection();
      conn.execute(QStringLiteral("insert into _TstSeamDocs (sd_UserNum, sd_Name) values (?, ?)"),
                   {DbValue(dm.RequestEval().UserInf().Num),
                    DbValue(req.documentElement().getAttribute(QStringLiteral("Name")))});
      PendingWriteCheck(conn, &twinNamesOwner, [] { return std::make_shared<TTwinNamesCheck>(); });
      // A refusal the handler finds after it wrote.
      if (req.documentElement().getAttribute(QStringLiteral("Refuse")) == QLatin1String("1"))
        throw EUserError(kRefusedErrNo, QString::fromLatin1(kRefusedText));
    });
  };
  AddServerModule(std::move(d));
}

// Whether the waiting list holds the number as waiting; raises when the
// table lacks it.
bool waiting(int reqNo) {
  for (const TRemoteRequest& r : RemoteRequests())
    if (r.ReqNo == reqNo)
      return r.Waiting;
  throw Exception(QStringLiteral("not on the list"));
}

class ModuleSeamTest : public ServerRequestsTest {
 protected:
  virtual bool Registered() const { return true; }
  void SetUp() override {
    if (Registered())
      registerSeamModule();
    else
      RemoveServerModule(kModule);
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    const bool pg = conn->backend() == DbBackend::PostgreSQL;
    conn->execute(QStringLiteral("create table _TstSeamDocs (sd_Key %1, sd_UserNum integer, sd_Name varchar(40))")
                      .arg(pg ? QStringLiteral("integer generated by default as identity primary key")
                              : QStringLiteral("integer primary key autoincrement")));
  }
  void TearDown() override {
    ServerRequestsTest::TearDown();
    RemoveServerModule(kModule);
  }
  std::unique_ptr<TServerModule> makeModule() override {
    auto m = std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
    m->ListsEveryDatabase = true;
    return m;
  }
  QString dd() const { return definition(7, QStringLiteral("_Units"), kUnitFields); }
  // The names a client's own statement reads.
  QStringList readNames(const Client& c) {
    int recs = 0;
    QByteArray params;
    QString owner = QStringLiteral("<RQST _Sid=\"%1\"/>").arg(c.Sid);
    const TPacketTable p = TPacketTable::Decode(
        c.Server->AS_GetRecords(QString::fromLatin1(FreeCmdDPName), -1, recs, 0,
                                QStringLiteral("sd_Name from _TstSeamDocs order by sd_Name"), params, owner));
    QStringList out;
    for (int r = 0; r < p.RowCount(); ++r)
      out << p.Value(r, 0).toString();
    return out;
  }
};

class UnregisteredModuleTest : public ModuleSeamTest {
 protected:
  bool Registered() const override { return false; }
};

TEST_P(ModuleSeamTest, ItsRequestIsAnsweredOnBothRoadsWithItsFacilityCheckedOnTheServer) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const Reply r = request(c, kReqNo);
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    EXPECT_EQ(r.Int("Usr"), c.UserNum);
  }
  withdraw(kFacility);
  // The clerk over HTTP: the local caller runs the tests as an administrator,
  // who holds every facility.
  for (const Client& c : clients) {
    if (c.UserNum != clerkNum)
      continue;
    SCOPED_TRACE(c.Name);
    const Reply r = request(c, kReqNo);
    EXPECT_NE(r.ErrNo, 0);
    EXPECT_TRUE(r.ErrStr.contains(QString::fromUtf8(SAccessLevelError))) << r.ErrStr.toStdString();
    EXPECT_TRUE(r.Root().getAttributeNode(QStringLiteral("Usr")).isNull());
  }
}

TEST_P(ModuleSeamTest, ItsNumberLeavesTheWaitingListAndReadsInAReadTransaction) {
  EXPECT_FALSE(waiting(kReqNo));
  EXPECT_TRUE(ServerModuleAnswers(kReqNo));
  EXPECT_TRUE(ServerModuleNames().contains(kModule));
  EXPECT_EQ(NumberedRequestAccess(kReqNo), TCallAccess::Reads);
}

TEST_P(ModuleSeamTest, ItsRuleKeepsTheWritePathOnBothRoads) {
  int code = 900;
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    struct TCase {
      const char* Name;
      bool Stored;
    } const cases[] = {{"  ", false}, {"كيلو", true}};
    for (const TCase& k : cases) {
      SCOPED_TRACE(k.Name);
      ++code;
      TDelta delta;
      delta.Columns = columns(kUnitFields);
      delta.Rows.push_back(inserted(1, {QVariant(), code, QString::fromUtf8(k.Name)}));
      QStringList messages;
      const int errors = apply(c, dd(), delta, &messages);
      EXPECT_EQ(errors == 0, k.Stored) << messages.join(QLatin1Char('\n')).toStdString();
      EXPECT_EQ(number(QStringLiteral("select count(*) from _Units where ut_Code = ?"), {DbValue(code)}), k.Stored ? 1 : 0);
      if (!k.Stored)
        EXPECT_TRUE(messages.join(QLatin1Char('\n')).contains(QLatin1String(kBlankName)))
            << messages.join(QLatin1Char('\n')).toStdString();
    }
  }
}

TEST_P(ModuleSeamTest, ItsReadScopeConfinesWhatAClientsStatementReads) {
  for (const auto& [user, name] :
       {std::pair{meNum, "mine"}, std::pair{clerkNum, "clerk's"}, std::pair{meNum + clerkNum + 7, "nobody's"}})
    conn->execute(QStringLiteral("insert into _TstSeamDocs (sd_UserNum, sd_Name) values (?, ?)"),
                  {DbValue(user), DbValue(QString::fromLatin1(name))});
  ASSERT_EQ(clients.size(), 2u);
  EXPECT_EQ(readNames(clients[0]), QStringList{QStringLiteral("mine")});
  EXPECT_EQ(readNames(clients[1]), QStringList{QStringLiteral("clerk's")});
}

// The check a handler keeps runs once before the call commits, whether the
// handler asks for it or not: a refused write leaves nothing stored.
TEST_P(ModuleSeamTest, ItsRequestsWriteIsJudgedBeforeTheCallCommitsOnBothRoads) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const QString name = QStringLiteral("doc of %1").arg(c.UserNum);
    const auto count = [&] {
      return number(QStringLiteral("select count(*) from _TstSeamDocs where sd_Name = ?"), {DbValue(name)});
    };
    twinNamesRuns = 0;
    Reply r = request(c, kWriteReqNo, {{"Name", name}});
    EXPECT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(twinNamesRuns, 1);
    twinNamesRuns = 0;
    r = request(c, kWriteReqNo, {{"Name", name}});
    EXPECT_NE(r.ErrNo, 0);
    EXPECT_TRUE(r.ErrStr.contains(QLatin1String(kTwinNames))) << r.ErrStr.toStdString();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(twinNamesRuns, 1);
  }
}

// A handler that refuses after it wrote answers its refusal, and what it
// wrote is not kept.
TEST_P(ModuleSeamTest, ARequestRefusedAfterItsWriteKeepsNothing) {
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const QString name = QStringLiteral("refused doc of %1").arg(c.UserNum);
    const Reply r = request(c, kWriteReqNo, {{"Name", name}, {"Refuse", QStringLiteral("1")}});
    EXPECT_EQ(r.ErrNo, kRefusedErrNo);
    EXPECT_TRUE(r.ErrStr.contains(QLatin1String(kRefusedText))) << r.ErrStr.toStdString();
    EXPECT_EQ(number(QStringLiteral("select count(*) from _TstSeamDocs where sd_Name = ?"), {DbValue(name)}), 0);
  }
}

TEST_P(UnregisteredModuleTest, ItsRequestIsUnknownOnBothRoads) {
  EXPECT_FALSE(ServerModuleAnswers(kReqNo));
  EXPECT_TRUE(waiting(kReqNo));
  EXPECT_EQ(NumberedRequestAccess(kReqNo), TCallAccess::Writes);
  for (const Client& c : clients) {
    SCOPED_TRACE(c.Name);
    const Reply r = request(c, kReqNo);
    EXPECT_EQ(r.ErrNo, xeUnknownReqNo);
    EXPECT_EQ(r.ErrStr, QString::fromLatin1(SGeneralXMLError)
                            .replace(QLatin1String("%s"), QStringLiteral("Unknown Req No [%1]").arg(kReqNo)));
  }
}

VIVUR_DB_BACKENDS(ModuleSeamTest);
VIVUR_DB_BACKENDS(UnregisteredModuleTest);

}  // namespace
