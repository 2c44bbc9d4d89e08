// The stored-definition providers of the server module guarded by the
// caller's rights, on both backends through the local broker.
#include "core/tests/OrvaTestTable.h"
#include "platform/testkit/DbFixture.h"
#include "core/DynamicDSP.h"
#include "server/DefinitionProviders.h"
#include "server/OrvaVQSrvDM.h"
#include "server/tests/EvalModule.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/tests/SchemaDatabase.h"

#include <set>

using namespace orvatest;

namespace {

// Rights by list: the kinds and facilities named are refused.
struct TScript {
  // A value in a set is refused and an absent one is granted, so an empty script grants everything
  // except a definition on DeniedTable. The same DeniedKinds number refuses a form kind, a print
  // template kind and an MD kind alike.
  std::set<int> DeniedKinds, DeniedFacilities, DeniedDDIds;
  QString DeniedTable;
};
// Evaluators look here at the moment of each question, so a test can change the rights between two
// calls of one session without logging in again.
TScript gScript;

class TScriptedEval : public TRequestEval {
 public:
  using TRequestEval::TRequestEval;
  bool CanUseFormDefKind(int k) override { return !gScript.DeniedKinds.count(k); }
  bool CanUsePrnTemplateKind(int k) override { return !gScript.DeniedKinds.count(k); }
  bool CanUseMDKind(int k) override { return !gScript.DeniedKinds.count(k); }
  bool HasFacility(int f) override { return !gScript.DeniedFacilities.count(f); }
  // The id is left out on purpose of the answer: only the table counts here, and CanGetRecords
  // judges the id. A test can so refuse either one alone.
  bool CheckDDId(int, const QString& table) override { return table != gScript.DeniedTable; }
  bool CanGetRecords(int ddId) override { return !gScript.DeniedDDIds.count(ddId); }

 protected:
  // Has to return the scripted type again, or an instance made through this hook would not answer
  // from gScript.
  std::unique_ptr<TRequestEval> NewInstance(IRequestEnv* env) const override {
    return std::make_unique<TScriptedEval>(env);
  }
};

using TScriptedModule = TModuleWithEval<TScriptedEval>;

class DefinitionProvidersTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    // A return inside the base SetUp ends only that function, so a skipped backend or a fatal
    // failure has to be asked for here before conn and db are used.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The script is global and outlives a test, so what the last test refused would still be
    // refused in this one.
    gScript = TScript();
    // The row for the identity the tests run under has to exist before the login below.
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0) values (?, 'كاربر', 0, 3)"),
                  {DbValue(TCallerIdentity::Current().SidText)});
    // Two forms of kind 5 and one of kind 7: the starting counts for the tests below.
    for (int kind : {5, 5, 7})
      conn->execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_FormDfm) values (?, ?, 'object F: TZfdFrame end')"),
                    {DbValue(QStringLiteral("فرم %1").arg(kind)), DbValue(kind)});
    sessions = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions->Init();
    RegisterSoftwareKinds(*sessions);
    module = std::make_unique<TScriptedModule>(db->server(), db->name(), *sessions);
    broker = std::make_unique<TLocalBroker>(*module);
    TDOMDocument login;
    login.loadXML(QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\"><SWS><SW Idx=\"0\" Ctrl=\"3\"/></SWS></_RQST>")
                      .arg(db->name()));
    TOrvaCDS req;
    req.AppServer = broker.get();
    req.ProviderName = QString::fromLatin1(FreeCmdDPName);
    QString errStr;
    // Starts as a failure, so a request that never sets it cannot pass the assertion.
    int errNo = -1;
    req.ExecXMLRequest(0, login, errStr, errNo);
    ASSERT_EQ(errNo, 0) << errStr.toStdString();
    // The login document is also the reply: after the call its root element carries the session
    // number, which later requests take from host.
    host.Sid = GetXMLAttrInt(login.documentElement(), QStringLiteral("Sid"));
    // The scope gets a pointer, not a copy, so a test that sets host.Sid to 0 takes the session
    // away from the requests that follow.
    scope = std::make_unique<HostScope>(&host);
  }
  // Undone in the reverse order of SetUp: the broker was built on the module and the module on the
  // sessions and the database, so each goes before what it refers to.
  void TearDown() override {
    scope.reset();
    broker.reset();
    module.reset();
    sessions.reset();
    SchemaDbTest::TearDown();
  }
  // The dataset comes back closed, so the caller chooses the rights in force at Open and can catch
  // its exception. It holds a plain pointer to the broker and must be gone before TearDown.
  std::unique_ptr<TOrvaCDS> forms(int kind) {
    auto cds = std::make_unique<TOrvaCDS>();
    cds->AppServer = broker.get();
    cds->ProviderName = QString::fromLatin1(ZfdDPName);
    cds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("AKind")).Value = kind;
    return cds;
  }
  // Counts in the database itself, past the provider and the client's cached rows, so a change
  // that was only posted locally does not count.
  int formCount(int kind) {
    return conn->scalar(QStringLiteral("select count(*) from _FormDef where fd_Kind = ?"), {DbValue(kind)}).toInt();
  }

  TestHost host;
  std::unique_ptr<HostScope> scope;
  std::unique_ptr<TUserSessions> sessions;
  std::unique_ptr<TOrvaVQSrvDM> module;
  std::unique_ptr<TLocalBroker> broker;
};

TEST_P(DefinitionProvidersTest, ReadingNeedsTheKind) {
  auto five = forms(5);
  five->Open();
  EXPECT_EQ(five->RecordCount(), 2);
  gScript.DeniedKinds = {7};
  auto seven = forms(7);
  try {
    seven->Open();
    // Reached only if Open did not throw, which would mean that the refused kind was read.
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_TRUE(e.message().contains(QString::fromUtf8(SAccessLevelError))) << e.message().toStdString();
  }
  EXPECT_FALSE(seven->Active());
  // Without a session nothing is read.
  host.Sid = 0;
  // Kind 5 is not among the refused ones here, so the exception can come only from the missing
  // session.
  EXPECT_THROW(forms(5)->Open(), Exception);
}

TEST_P(DefinitionProvidersTest, WritingNeedsTheKindAndDeletingItsFacility) {
  QStringList refused;
  auto cds = forms(5);
  // raSkip leaves a refused change in the client's log, so the next ApplyUpdates would send it
  // again. That is why CancelUpdates follows the first two parts, and why the last part can repeat
  // its deletion.
  cds->OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& a) {
    refused << e.message();
    a = TReconcileAction::raSkip;
  };
  cds->Open();
  // A new form of a kind the user may not use is refused; of his kind it is stored.
  gScript.DeniedKinds = {7};
  // The refused kind goes first, to show that its failure does not hold back the row after it.
  for (int kind : {7, 5}) {
    cds->Append();
    cds->FieldByName(QStringLiteral("fd_Name"))->SetAsString(QStringLiteral("نو"));
    cds->FieldByName(QStringLiteral("fd_Kind"))->SetAsInteger(kind);
    cds->Post();
  }
  // With -1 any number of errors is tolerated and the result is their count: kind 7 fails and
  // stays at 1 row, kind 5 goes from 2 to 3.
  EXPECT_EQ(cds->ApplyUpdates(-1), 1);
  EXPECT_EQ(refused, QStringList{QString::fromUtf8(SAccessLevelError)});
  EXPECT_EQ(formCount(5), 3);
  EXPECT_EQ(formCount(7), 1);
  cds->CancelUpdates();

  // Moving a form out of a kind is judged by the kind it had.
  refused.clear();
  cds->SetRecNo(1);
  // The new kind, 8, is not refused, so only the old value of fd_Kind can cause the error.
  gScript.DeniedKinds = {5};
  cds->Edit();
  cds->FieldByName(QStringLiteral("fd_Kind"))->SetAsInteger(8);
  cds->Post();
  EXPECT_EQ(cds->ApplyUpdates(-1), 1);
  EXPECT_EQ(formCount(8), 0);
  cds->CancelUpdates();
  gScript.DeniedKinds.clear();

  // Deleting needs facility 19 as well.
  refused.clear();
  // The kinds were cleared above, so nothing but the facility stands in the way of this deletion.
  gScript.DeniedFacilities = {19};
  cds->SetRecNo(1);
  cds->Delete();
  EXPECT_EQ(cds->ApplyUpdates(-1), 1);
  EXPECT_EQ(formCount(5), 3);
  EXPECT_EQ(refused, QStringList{QString::fromUtf8(SAccessLevelError)});
  gScript.DeniedFacilities.clear();
  // No second Delete is needed: the skipped deletion is still in the log and now passes, taking
  // kind 5 from 3 rows to 2.
  EXPECT_EQ(cds->ApplyUpdates(-1), 0);
  EXPECT_EQ(formCount(5), 2);
}

// The dynamic provider asks about the definition and its table first.
TEST_P(DefinitionProvidersTest, DynamicDefinitionsAreCheckedByIdAndTable) {
  // The definition goes out in the owner data and an error may come back in the same string as
  // ErrStr, or as an exception. Both end up as the returned text, which is empty when the read
  // succeeded.
  auto read = [&](int ddId) -> QString {
    QString owner = QStringLiteral(
                        "<RQST _Sid=\"%1\"><DD DDId=\"%2\"><DSD IDX=\"0\" DSName=\"D\" TableName=\"_Depts\"><FDS>"
                        "<FD FieldName=\"dpt_Code\" DataType=\"2\" ProviderFlags=\"3\"/></FDS></DSD></DD></RQST>")
                        .arg(host.Sid)
                        .arg(ddId);
    int recs = 0;
    QByteArray params;
    try {
      broker->AS_GetRecords(QString::fromLatin1(TheDSPName), -1, recs, 0, QString(), params, owner);
    } catch (const Exception& e) {
      return e.message();
    }
    return Attr(owner, QStringLiteral("ErrStr"));
  };
  EXPECT_EQ(read(42), QString());
  gScript.DeniedDDIds = {42};
  EXPECT_TRUE(read(42).contains(QString::fromUtf8(SAccessLevelError)));
  // Same table, other id: the refusal of 42 was for its id alone.
  EXPECT_EQ(read(43), QString());
  // Id 43 has just been read, so the refusal that follows is the table's, and it has a message of
  // its own.
  gScript.DeniedTable = QStringLiteral("_Depts");
  EXPECT_TRUE(read(43).contains(QString::fromLatin1(SPrivilegedInstruction)));
}

// A user's program password is stored as its hash and never read back.
TEST_P(DefinitionProvidersTest, ProgramPasswordsAreStoredHashedAndNotSent) {
  // Adds the definition of the users table to the request's root element, after the inherited
  // method has put in its own part. The dynamic provider learns from it which table and fields are
  // meant.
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
          "<FD FieldName=\"u_Password\" DataType=\"0\" Size=\"250\" ProviderFlags=\"1\"/></FDS></DSD></DD>"));
      Doc.documentElement().appendChild(def.documentElement());
    }
  } cds;
  cds.AppServer = broker.get();
  cds.ProviderName = QString::fromLatin1(TheDSPName);
  // Reads the column directly, as the provider shows only a mask in its place.
  auto stored = [&](const char* sid) {
    return conn->scalar(QStringLiteral("select u_Password from _Users where u_sid = ?"), {DbValue(QString::fromLatin1(sid))})
        .toString();
  };
  cds.Open();
  cds.Append();
  cds.FieldByName(QStringLiteral("u_sid"))->SetAsString(QStringLiteral("0a0b"));
  cds.FieldByName(QStringLiteral("u_Name"))->SetAsString(QStringLiteral("تازه"));
  cds.FieldByName(QStringLiteral("u_Password"))->SetAsString(QStringLiteral("رمز-۲"));
  cds.Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  const QString hash = stored("0a0b");
  // Verified with the server's own check instead of an expected hash text. The password holds
  // Persian letters and a Persian digit, so text outside ASCII has to survive the way to the hash.
  EXPECT_TRUE(CheckUserPassword(hash, QStringLiteral("رمز-۲"))) << hash.toStdString();
  EXPECT_NE(cds.FieldByName(QStringLiteral("u_Password"))->AsString(), hash);

  // Read back: only whether there is a password; a change of the name keeps it.
  cds.Close();
  // Opening again replaces the client's own copy of the row, which still held the typed password,
  // with what the server sends.
  cds.Open();
  // The user from SetUp was stored without a password, so the field is empty and not masked.
  ASSERT_TRUE(cds.Locate(QStringLiteral("u_sid"), TCallerIdentity::Current().SidText));
  EXPECT_EQ(cds.FieldByName(QStringLiteral("u_Password"))->AsString(), QString());
  ASSERT_TRUE(cds.Locate(QStringLiteral("u_sid"), QStringLiteral("0a0b")));
  EXPECT_EQ(cds.FieldByName(QStringLiteral("u_Password"))->AsString(), QStringLiteral("*****"));
  cds.Edit();
  cds.FieldByName(QStringLiteral("u_Name"))->SetAsString(QStringLiteral("تازه ۲"));
  cds.Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  // The client's row held the mask while the name was changed; had the mask been written as a
  // password, the hash would differ.
  EXPECT_EQ(stored("0a0b"), hash);
  // An empty text is no password.
  cds.Edit();
  cds.FieldByName(QStringLiteral("u_Password"))->SetAsString(QString());
  cds.Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_TRUE(stored("0a0b").isEmpty());
}

VIVUR_DB_BACKENDS(DefinitionProvidersTest);

}  // namespace
