// Exclusive use of the payroll definitions, through the local broker and
// over HTTP on both backends: request 261 is refused, naming who is at work,
// while another session of the database has payroll; granted, it takes the
// kind's edit lock, without which no definition of the kind is written.
#include "payroll/definitions/WDefsLock.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

// The test's own definition of the personnel fields' table, which its
// evaluator lets write (the screens' definitions and rights come with them).
constexpr int kFixDefDDId = 9901;

class TPayrollDefsEval : public TAccRequestEval {
 public:
  using TAccRequestEval::TAccRequestEval;
  bool CheckDDId(int ddId, const QString& table) override {
    return ddId == kFixDefDDId ? table == QLatin1String("_WFixDef") : TAccRequestEval::CheckDDId(ddId, table);
  }
  bool CanInsertRecord(int ddId, const QString& source, const TDeltaRowValues& delta) override {
    return ddId == kFixDefDDId || TAccRequestEval::CanInsertRecord(ddId, source, delta);
  }
};

const std::vector<TDefField> kFixDefFields = {
    {"fd_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"fd_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"fd_Name", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"fd_DataType", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};

class PayrollExclusive : public ServerRequestsTest {
 protected:
  std::unique_ptr<TServerModule> makeModule() override {
    return std::make_unique<TModuleWithEval<TPayrollDefsEval>>(db->server(), db->name(), *sessions);
  }
  void SetUp() override {
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    {
      TSharedData::WriteSection w(*sessions);
      sessions->SWTable[SWKindPayroll] = {true, QStringLiteral("دستمزد")};
    }
    conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 3"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    // Each user works in two sessions: one with payroll, one that asked for
    // none of it (which never counts as at work with it).
    plain = clients;
    for (size_t i = 0; i < clients.size(); ++i) {
      logout(clients[i]);
      clients[i].Sid = login(*clients[i].Server, 3);
      plain[i].Sid = login(*clients[i].Server, 1);
    }
  }
  int login(IAppServer& server, int payrollLevel) {
    const Reply r = call(server, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC-%2\"><SWS>"
                                                "<SW Idx=\"0\" Ctrl=\"3\"/><SW Idx=\"4\" Ctrl=\"%3\"/></SWS></_RQST>")
                                     .arg(db->name())
                                     .arg(&server == broker.get() ? QStringLiteral("local") : QStringLiteral("http"))
                                     .arg(payrollLevel));
    EXPECT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    return r.Int("Sid");
  }
  void logout(const Client& c) {
    EXPECT_EQ(call(*c.Server, QStringLiteral("<_RQST ReqNo=\"10\" Sid=\"%1\"/>").arg(c.Sid)).ErrNo, 0);
  }
  // Inserts a personnel field through the test's definition; the refusal's text, empty when it passed.
  QString insertField(const Client& c, int num) {
    TDelta delta;
    delta.Columns = columns(kFixDefFields);
    delta.Rows.push_back(inserted(1, {QVariant(), num, QStringLiteral("حقوق پايه"), 0}));
    QStringList messages;
    apply(c, definition(kFixDefDDId, QStringLiteral("_WFixDef"), kFixDefFields), delta, &messages);
    return messages.join(QLatin1Char('\n'));
  }
  int fields() { return number(QStringLiteral("select count(*) from _WFixDef")); }
  std::vector<Client> plain;
};

}  // namespace

TEST_P(PayrollExclusive, AnotherPayrollSessionIsNamedAndTheLockRulesTheWrites) {
  const Client& local = clients[0];
  const Client& remote = clients[1];
  // Each side sees the other at work with payroll.
  for (const auto& [asker, other, name, computer] :
       {std::tuple{&local, &remote, QStringLiteral("كارمند"), QStringLiteral("PC-http")},
        std::tuple{&remote, &local, QStringLiteral("كاربر محلي"), QStringLiteral("PC-local")}}) {
    SCOPED_TRACE(asker->Name);
    const Reply r = request(*asker, PayrollExclusiveReqNo, {{"Act", int(akPersFieldsDef)}});
    ASSERT_EQ(r.ErrNo, 0) << r.ErrStr.toStdString();
    EXPECT_TRUE(GetXMLAttrBool(r.Root(), QStringLiteral("Failed")));
    const TDOMNodeList users = r.Root().selectNodes(QStringLiteral("_WLI"));
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(GetXMLAttrStr(users[0], QStringLiteral("UN")), name);
    EXPECT_EQ(GetXMLAttrStr(users[0], QStringLiteral("MN")), computer);
  }
  // Without the lock no definition is written, over either road.
  for (const Client& c : clients) {
    EXPECT_EQ(insertField(c, 1), QString::fromUtf8(SWDefsNotLocked)) << c.Name;
    EXPECT_EQ(fields(), 0);
  }
  EXPECT_EQ(insertField(plain[1], 1), QString::fromUtf8(SWDefsNotLocked)) << "a session without payroll";

  // Alone with payroll, the clerk's request takes the lock of the personnel fields.
  logout(local);
  const Reply granted = request(remote, PayrollExclusiveReqNo, {{"Act", int(akPersFieldsDef)}});
  ASSERT_EQ(granted.ErrNo, 0) << granted.ErrStr.toStdString();
  EXPECT_FALSE(GetXMLAttrBool(granted.Root(), QStringLiteral("Failed")));
  EXPECT_TRUE(granted.Root().selectNodes(QStringLiteral("_WLI")).empty());
  EXPECT_EQ(insertField(remote, 1), QString());
  EXPECT_EQ(fields(), 1);
  // The lock is the session's: another session still may not write.
  EXPECT_EQ(insertField(plain[0], 2), QString::fromUtf8(SWDefsNotLocked));
  // A lock of another kind does not cover the table.
  EXPECT_EQ(request(remote, 19, {{"Num", int(akPersFieldsDef)}, {"Data", 0}}).ErrNo, 0);
  EXPECT_EQ(request(remote, PayrollExclusiveReqNo, {{"Act", int(akMonthFieldsDef)}}).ErrNo, 0);
  EXPECT_EQ(insertField(remote, 3), QString::fromUtf8(SWDefsNotLocked));
  EXPECT_EQ(fields(), 1);
  // The import of field definitions writes every kind.
  EXPECT_EQ(request(remote, PayrollExclusiveReqNo, {{"Act", int(akFieldDefsImport)}}).ErrNo, 0);
  EXPECT_EQ(insertField(remote, 3), QString());
  EXPECT_EQ(fields(), 2);
  EXPECT_EQ(request(remote, 19, {{"Num", int(akFieldDefsImport)}, {"Data", 0}}).ErrNo, 0);

  // While the lock is held nobody else logs in with payroll.
  const Reply refused = call(*local.Server, QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" "
                                                           "CMN=\"PC\"><SWS><SW Idx=\"4\" Ctrl=\"3\"/></SWS></_RQST>")
                                                .arg(db->name()));
  EXPECT_NE(refused.ErrNo, 0);
  EXPECT_TRUE(refused.ErrStr.contains(QStringLiteral("كارمند"))) << refused.ErrStr.toStdString();
  // The session's end releases its locks.
  logout(remote);
  clients[0].Sid = login(*local.Server, 3);
  const Reply after = request(clients[0], PayrollExclusiveReqNo, {{"Act", int(akPersFieldsDef)}});
  ASSERT_EQ(after.ErrNo, 0) << after.ErrStr.toStdString();
  EXPECT_FALSE(GetXMLAttrBool(after.Root(), QStringLiteral("Failed"))) << after.Root().xml().toStdString();
  EXPECT_EQ(insertField(clients[0], 4), QString());
  EXPECT_EQ(fields(), 3);
}

TEST_P(PayrollExclusive, AnActOutsideTheDefinitionsIsRefused) {
  for (int act : {0, 14, 17}) {
    const Reply r = request(clients[1], PayrollExclusiveReqNo, {{"Act", act}});
    EXPECT_NE(r.ErrNo, 0) << act;
  }
}

VIVUR_DB_BACKENDS(PayrollExclusive);
