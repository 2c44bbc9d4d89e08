// The requests only vivur-server answers: the table covers the documented
// numbers, each is answered or marked waiting, and 44 carries the build.
#include "client/OrvaSecurity.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/LocalBroker.h"
#include "platform/testkit/DbFixture.h"
#include "platform/xml/DOMDocument.h"
#include "server/OrvaVQSrvDM.h"
#include "server/RemoteRequests.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"
#include "server/tests/SchemaDatabase.h"

#include <QRegularExpression>

namespace {

// The numbers the remote server answers and the in-process one does not.
const char kDocumented[] =
    "117, 119-128, 144, 149, 160-172, 174-192, 194-198, 203, 206-211, 214-217, 219, 220, 223, "
    "224, 226, 227, 229-234, 237-242, 261-264, 266-279, 282-284, 298, 315, 317, 319, 320, 322-325, 331";

// Turns the list into single numbers in the order written. A part without a dash splits into one
// piece, which is then both first and last, so "117" gives one number, while "119-128" gives ten.
QList<int> documented() {
  QList<int> out;
  for (const QString& part : QString::fromLatin1(kDocumented).split(QLatin1Char(','))) {
    const QStringList ends = part.trimmed().split(QLatin1Char('-'));
    for (int n = ends.first().toInt(); n <= ends.last().toInt(); ++n)
      out << n;
  }
  return out;
}

class RemoteRequestsTest : public SchemaDbTest {
 protected:
  void SetUp() override {
    SchemaDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The user row carries the SID of the account that runs the tests, so that the login below
    // finds a user for this caller.
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 3, ?)"),
                  {DbValue(TCallerIdentity::Current().SidText), DbValue(QStringLiteral("كاربر")),
                   DbValue(QStringLiteral("ff"))});
    // The modules made in the tests hold on to this one session store, so it is set up before them
    // and dropped in TearDown() before the base class takes the database down.
    sessions = std::make_unique<TUserSessions>(FacilitySetCount);
    sessions->Init();
    RegisterSoftwareKinds(*sessions);
  }
  void TearDown() override {
    sessions.reset();
    SchemaDbTest::TearDown();
  }
  // Sends a request; the reply's error number, text and root.
  static int send(IAppServer& server, const QString& xml, QString& errStr, TDOMDocument& doc) {
    // The same document first parses the request and is then filled with the reply, so after the
    // call the caller reads the reply's root from it.
    doc.loadXML(xml);
    const QVariant answer =
        server.AS_DataRequest(QString::fromLatin1(FreeCmdDPName), XMLWireText(doc.documentElement()));
    return LoadXMLReply(doc, answer, errStr);
  }
  // Returns the session number that later requests have to carry as _Sid; the login names the
  // fixture's own database.
  int login(IAppServer& server) {
    QString err;
    TDOMDocument doc;
    const int errNo = send(server,
                           QStringLiteral("<_RQST ReqNo=\"9\" Id=\"1\" Ver=\"502\" DBN=\"%1\" CMN=\"PC\"><SWS><SW Idx=\"0\" "
                                          "Ctrl=\"3\"/></SWS></_RQST>")
                               .arg(db->name()),
                           err, doc);
    EXPECT_EQ(errNo, 0) << err.toStdString();
    return GetXMLAttrInt(doc.documentElement(), QStringLiteral("Sid"));
  }
  std::unique_ptr<TUserSessions> sessions;
};

}  // namespace

TEST(RemoteRequests, TheTableHoldsTheDocumentedNumbersOnceWithAnArea) {
  // Collected in table order and compared as a whole list, so a number that is repeated or out of
  // order fails just as one left out does.
  QList<int> inTable;
  for (const TRemoteRequest& r : RemoteRequests()) {
    inTable << r.ReqNo;
    EXPECT_TRUE(QString::fromLatin1(r.Area).contains(QRegularExpression(QStringLiteral("^[a-z]+(/[a-z]+)?$"))))
        << r.ReqNo;
  }
  EXPECT_EQ(inTable, documented());
}

TEST_P(RemoteRequestsTest, EveryNumberIsAnsweredOrWaitingAnd44CarriesTheBuild) {
  TOrvaVQSrvDM remote(db->server(), db->name(), *sessions);
  // Registered on this module alone; the second one below goes without, and that is the difference
  // the end of the test checks.
  RegisterRemoteRequests(remote);
  TLocalBroker broker(remote);
  const int sid = login(broker);
  for (const TRemoteRequest& r : RemoteRequests()) {
    QString err;
    TDOMDocument doc;
    // Just the number and the session are sent, so an answered request may well fail for want of
    // its attributes. The test asks no more than that the failure is not the unknown-number error.
    const int errNo = send(broker, QStringLiteral("<_RQST ReqNo=\"%1\" _Sid=\"%2\"/>").arg(r.ReqNo).arg(sid), err, doc);
    if (r.Waiting) {
      EXPECT_EQ(errNo, xeUnknownReqNo) << r.ReqNo;
      // The expected text is the general error's format with its placeholder replaced, for example
      // by "Unknown Req No [117]".
      EXPECT_EQ(err, QString::fromLatin1(SGeneralXMLError)
                         .replace(QLatin1String("%s"), QStringLiteral("Unknown Req No [%1]").arg(r.ReqNo)));
    } else {
      EXPECT_NE(errNo, xeUnknownReqNo) << r.ReqNo << " is marked answered";
    }
  }
  QString err;
  TDOMDocument doc;
  ASSERT_EQ(send(broker, QStringLiteral("<_RQST ReqNo=\"44\" _Sid=\"%1\"/>").arg(sid), err, doc), 0);
  EXPECT_EQ(GetXMLAttrInt64(doc.documentElement(), QStringLiteral("BN")), ServerBuildNumber());
  // The upper 32 bits of the build number hold 502, the same version the login sends as Ver.
  EXPECT_EQ(ServerBuildNumber() >> 32, 502);

  // The in-process server answers 44 without attributes.
  TOrvaVQSrvDM local(db->server(), db->name(), *sessions);
  TLocalBroker localBroker(local);
  ASSERT_EQ(send(localBroker, QStringLiteral("<_RQST ReqNo=\"44\" _Sid=\"%1\"/>").arg(sid), err, doc), 0);
  // Asks for the attribute's node and not its value, since a value read as 0 could not tell an
  // absent BN from one that is zero.
  EXPECT_TRUE(doc.documentElement().getAttributeNode(QStringLiteral("BN")).isNull());
}

VIVUR_DB_BACKENDS(RemoteRequestsTest);
