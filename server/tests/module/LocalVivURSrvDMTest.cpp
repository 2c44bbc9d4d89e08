// The in-process accounting module on both backends: the accounting and
// inventory kinds, the database check's messages, the call's transaction, the
// connection message, the broker's provider names, the numbers only
// vivur-server answers, and one call at a time across threads and brokers.
#include "platform/rtl/SysUtils.h"
#include "server/AccTreeProcs.h"
#include "server/LocalVivURSrvDM.h"
#include "server/RemoteRequests.h"
#include "server/tests/ServerRequestsFixture.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace srvtest;

// Counts the calls that are between activation and deactivation at once.
class TCountingLocalDM : public TLocalVivURSrvDM {
 public:
  using TLocalVivURSrvDM::TLocalVivURSrvDM;
  void Activate() override {
    TLocalVivURSrvDM::Activate();
    if (++active_ > 1)
      Overlapped = true;
  }
  void Deactivate() override {
    TLocalVivURSrvDM::Deactivate();
    --active_;
  }
  std::atomic<bool> Overlapped{false};
  // A connection kept from an earlier call.
  bool KeepsItsDatabase() const { return KeepsConnectionTo(DefaultDatabase()); }

 private:
  std::atomic<int> active_{0};
};

class LocalVivURSrvDMTest : public ServerRequestsTest {
 protected:
  std::unique_ptr<TServerModule> makeModule() override {
    return std::make_unique<TCountingLocalDM>(db->server(), *sessions, db->name());
  }
  TCountingLocalDM& local() { return static_cast<TCountingLocalDM&>(*module); }
  QString loginError() {
    return call(local().Broker(), QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>")
                                      .arg(db->name()))
        .ErrStr;
  }
};

// While a session is open the module keeps its connection from call to
// call; the last logout (here the in-process one, after the HTTP client's)
// lets go of the database, so that the administration window can remove or
// replace it.
TEST_P(LocalVivURSrvDMTest, TheLastLogoutLetsGoOfTheDatabase) {
  auto logout = [](const Client& c) {
    return call(*c.Server, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(c.Sid)).ErrNo;
  };
  ASSERT_EQ(clients.size(), 2u);
  EXPECT_TRUE(local().KeepsItsDatabase()) << "no connection kept after the login";
  ASSERT_EQ(logout(clients[1]), 0);
  // The in-process session is still open.
  ASSERT_EQ(call(local().Broker(), QStringLiteral("<_RQST ReqNo=\"3\" Id=\"1\"/>")).ErrNo, 0);
  EXPECT_TRUE(local().KeepsItsDatabase()) << "let go while a session is open";
  ASSERT_EQ(logout(clients[0]), 0);
  EXPECT_FALSE(local().KeepsItsDatabase()) << "the database is held after the last logout";
  // A login opens it again.
  login(local().Broker());
  EXPECT_TRUE(local().KeepsItsDatabase());
}

// Receipts and payments, inventory and payroll are served beside
// accounting: their menus reach a local user only through a served kind.
TEST_P(LocalVivURSrvDMTest, OffersAccountingAndTheModulesItServes) {
  const Reply k = call(local().Broker(), QStringLiteral("<_RQST ReqNo=\"3\" Id=\"1\"/>"));
  ASSERT_EQ(k.ErrNo, 0) << k.ErrStr.toStdString();
  const auto sws = k.Root().selectNodes(QStringLiteral("SWS/SW"));
  const int served[] = {0, 1, 2, 4};
  ASSERT_EQ(sws.size(), std::size(served));
  for (size_t i = 0; i < std::size(served); ++i) {
    EXPECT_EQ(GetXMLAttrInt(sws[i], QStringLiteral("Idx")), served[i]);
    EXPECT_EQ(GetXMLAttrInt(sws[i], QStringLiteral("AppKind")), 2);
  }
  EXPECT_EQ(sessions->SWTable[0].Name, QString::fromUtf8(SLocalSWName));
  EXPECT_EQ(sessions->SWTable[1].Name, QStringLiteral("دريافت و پرداخت"));
  EXPECT_EQ(sessions->SWTable[2].Name, QString::fromUtf8("انبار"));
  EXPECT_EQ(sessions->SWTable[4].Name, QStringLiteral("دستمزد"));
  EXPECT_FALSE(sessions->SWTable[3].Served);
  EXPECT_EQ(TLocalVivURSrvDM::GetSWAppKind(3), 0);
  EXPECT_TRUE(TLocalVivURSrvDM::ConstructStr().isEmpty());
}

TEST_P(LocalVivURSrvDMTest, TheDatabaseCheckNamesWhatIsWrong) {
  const int version = number(QStringLiteral("select orvsys_Version from _orva_SysInf"));
  const QString lines = [&](int dbVersion) {
    return QStringLiteral("\r") + FormatV(QString::fromUtf8(SDBVersion), dbVersion) + QStringLiteral("\r") +
           FormatV(QString::fromUtf8(SProgVersionLine), version);
  }(version + 1);
  struct Case {
    QString Change, Undo;
    QString Error;
  } cases[] = {
      {QStringLiteral("update _orva_SysInf set orvsys_Version = orvsys_Version + 1"),
       QStringLiteral("update _orva_SysInf set orvsys_Version = orvsys_Version - 1"), QString::fromUtf8(SDBNewer) + lines},
      {QStringLiteral("update _orva_SysInf set orvsys_Version = orvsys_Version - 1"),
       QStringLiteral("update _orva_SysInf set orvsys_Version = orvsys_Version + 1"),
       QString::fromUtf8(SDBOlder) + QStringLiteral("\r") + FormatV(QString::fromUtf8(SDBVersion), version - 1) + QStringLiteral("\r") +
           FormatV(QString::fromUtf8(SProgVersionLine), version)},
      {QStringLiteral("update _orva_SysInf set orvsys_Id = orvsys_Id + 7"), QStringLiteral("update _orva_SysInf set orvsys_Id = orvsys_Id - 7"),
       QString::fromUtf8(SDBOfOtherProgram)},
  };
  for (const Case& c : cases) {
    conn->execute(c.Change);
    EXPECT_EQ(loginError(), c.Error);
    conn->execute(c.Undo);
  }
  EXPECT_TRUE(loginError().isEmpty());
}

// A delta with a row the database refuses, applied with no errors allowed,
// leaves even its good rows unwritten.
TEST_P(LocalVivURSrvDMTest, AnApplyOverMaxErrorsChangesNothing) {
  conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  conn->execute(QStringLiteral("update _Users set u_Dept = 1"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  const int group = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
  const int a = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "a"}});
  const int b = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 2}, {"acc_name", "b"}});
  const std::vector<TDefField> fields = {{"acc_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
                                         {"acc_Name", TFieldType::ftWideString, dftWideString, pfInUpdate}};
  TDelta delta;
  delta.Columns = columns(fields);
  delta.Rows.push_back(modified(1, {a, QStringLiteral("a")}, {{1, QStringLiteral("renamed")}}));
  delta.Rows.push_back(modified(2, {b, QStringLiteral("b")}, {{1, QVariant(QMetaType(QMetaType::QString))}}));
  const QString own = QStringLiteral("<RQST _Sid=\"%1\">%2</RQST>").arg(clients[0].Sid).arg(definition(103, QStringLiteral("_Accs"), fields));
  for (int maxErrors : {0, -1}) {
    int errors = 0;
    QString owner = own;
    local().Broker().AS_ApplyUpdates(QString::fromLatin1(TheDSPName), delta.Encode(), maxErrors, errors, owner);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(text(QStringLiteral("select acc_Name from _Accs where acc_Key = ?"), {DbValue(a)}),
              maxErrors == 0 ? QStringLiteral("a") : QStringLiteral("renamed"));
  }
}

TEST_P(LocalVivURSrvDMTest, AFailedConnectionGivesItsMessageAndNoProviderNames) {
  TLocalVivURSrvDM lost(db->server(), *sessions, QStringLiteral("_VivURNoSuchDb"));
  QStringList names;
  lost.Broker().GetProviderNames([&](const QString& n) { names << n; });
  EXPECT_TRUE(names.isEmpty());
  try {
    lost.Broker().AS_GetProviderNames();
    ADD_FAILURE() << "no connection message";
  } catch (const Exception& e) {
    const QString frame = QString::fromUtf8(SLocalConnectFailed);
    EXPECT_TRUE(e.message().startsWith(frame.left(frame.indexOf(QLatin1String("%s"))))) << e.message().toStdString();
  }
  // The module that reaches its database names its providers.
  local().Broker().GetProviderNames([&](const QString& n) { names << n; });
  EXPECT_TRUE(names.contains(QString::fromLatin1(FreeCmdDPName)));
  EXPECT_TRUE(local().Broker().GetConnected());
  EXPECT_EQ(&local().Broker().GetServer(), static_cast<IAppServer*>(&local().Broker()));
}

TEST_P(LocalVivURSrvDMTest, NumbersOnlyTheRemoteServerAnswersAreUnknown) {
  // Those a module of the program answers, or the accounting module's own
  // handlers (the inventory sheets' requests), are answered here as well.
  std::vector<int> waiting;
  for (const TRemoteRequest& r : RemoteRequests())
    if (r.Waiting && !local().XMLRequestHandler(r.ReqNo))
      waiting.push_back(r.ReqNo);
  ASSERT_FALSE(waiting.empty());
  for (int reqNo : {waiting.front(), waiting.back()}) {
    const Reply r = request(clients[0], reqNo);
    EXPECT_NE(r.ErrNo, 0);
    EXPECT_TRUE(r.ErrStr.endsWith(FormatV(QString::fromLatin1(SUnknownReqNo), reqNo))) << r.ErrStr.toStdString();
  }
}

// Two threads, one through the module's broker and one through a broker of
// its own, never have two calls of the module between activation and
// deactivation at once.
TEST_P(LocalVivURSrvDMTest, CallsFromTwoThreadsNeverInterleave) {
  TLocalBroker other(local());
  std::atomic<int> failures{0};
  auto hammer = [&](IAppServer& server, int sid) {
    for (int i = 0; i < 60; ++i) {
      try {
        const Reply r = call(server, QStringLiteral("<_RQST ReqNo=\"102\" _Sid=\"%1\"/>").arg(sid));
        if (r.ErrNo != 0)
          ++failures;
        server.AS_GetProviderNames();
      } catch (const std::exception&) {
        ++failures;
      }
    }
  };
  std::thread first(hammer, std::ref(static_cast<IAppServer&>(local().Broker())), clients[0].Sid);
  std::thread second(hammer, std::ref(static_cast<IAppServer&>(other)), clients[0].Sid);
  first.join();
  second.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_FALSE(local().Overlapped.load());
}

VIVUR_DB_BACKENDS(LocalVivURSrvDMTest);

}  // namespace
