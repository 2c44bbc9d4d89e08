// Request XML from a hostile client, generated from a fixed seed and sent
// through the server module's dispatch with the fuzz target's own entry
// (fuzz/RequestXmlFuzz.cpp), on both backends: every answer is a reply the
// client can load, no external entity is ever read, and the server still
// answers a sound request afterwards.
#include "client/OrvaSecurity.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/AppServer.h"
#include "platform/testkit/DbFixture.h"
#include "platform/xml/DOMDocument.h"
#include "server/fuzz/RequestXmlFuzz.h"

#include <grp.h>
#include <random>
#include <unistd.h>

namespace {

using Rng = std::mt19937;

int pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Sound requests of the session requests; %1 the session, %2 the database.
const char* const kRequests[] = {
    R"(<_RQST ReqNo="2" Id="1" Ver="502"/>)",
    R"(<_RQST ReqNo="3" Id="1"/>)",
    R"(<_RQST ReqNo="8"/>)",
    R"(<_RQST ReqNo="9" Id="1" Ver="502" DBN="%2" CMN="PC"><SWS><SW Idx="0" Ctrl="3"/></SWS></_RQST>)",
    R"(<_RQST ReqNo="11" _Sid="%1"/>)",
    R"(<_RQST ReqNo="15" _Sid="%1" DBN="%2"/>)",
    R"(<_RQST ReqNo="16" _Sid="%1"/>)",
    R"(<_RQST ReqNo="17" _Sid="%1" Num="3" Data="k1"/>)",
    R"(<_RQST ReqNo="18" _Sid="%1" Num="3" Data="k1"/>)",
    R"(<_RQST ReqNo="20" _Sid="%1" Num="3" Data="k&amp;2"/>)",
    R"(<_RQST ReqNo="19" _Sid="%1" Num="3" Data="k1"/>)",
    R"(<_RQST ReqNo="21" _Sid="%1"/>)",
    R"(<_RQST ReqNo="24" DBN="%2"/>)",
    R"(<_RQST ReqNo="44" _Sid="%1"/>)",
};

// Pieces a hostile client splices in: markup, references, entities,
// numbers at the edges of their types, names of paths and other databases.
const char* const kPieces[] = {
    "<", ">", "\"", "'", "&", "&amp;", "&#0;", "&#x1F;", "&#xFFFF;", "&#99999999;", "<![CDATA[", "]]>",
    "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>", "&e;",
    "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>", "&b;",
    "<?xml version=\"1.0\" encoding=\"UTF-16\"?>", "<_RQST", "</_RQST>", " ReqNo=\"9\"", " ReqNo=\"-1\"",
    " ReqNo=\"2147483648\"", " _Sid=\"0\"", " _Sid=\"-1\"", " _Sid=\"99999999999\"", " _Dsgn=\"1\"",
    " DBN=\"../../etc/passwd\"", " DBN=\"postgres\"", " DBN=\"\"", " Num=\"nan\"", " xmlns:x=\"y\"", " x:a=\"1\"",
    "\xff\xfe", "\xc0\x80", "\x01", "\x1f", "<SWS><SW Idx=\"15\" Ctrl=\"9\"/><SW Idx=\"99\"/></SWS>",
};

void mutate(Rng& rng, QByteArray& t) {
  const int at = pick(rng, 0, int(t.size()));
  switch (pick(rng, 0, 6)) {
    case 0:
      t.insert(at, kPieces[pick(rng, 0, int(std::size(kPieces)) - 1)]);
      break;
    case 1:
      if (!t.isEmpty())
        t[std::min(at, int(t.size()) - 1)] = char(pick(rng, 0, 255));
      break;
    case 2:
      t.truncate(at);
      break;
    case 3:
      t.remove(at, pick(rng, 1, 12));
      break;
    case 4:  // a chunk doubled
      t.insert(at, t.mid(pick(rng, 0, at), pick(rng, 1, 30)));
      break;
    case 5:  // deep nesting
      t.insert(at, QByteArray("<a>").repeated(pick(rng, 50, 2000)));
      break;
    case 6:  // a long value
      t.insert(at, " Data=\"" + QByteArray(pick(rng, 1000, 100000), 'x') + "\"");
      break;
  }
}

class RequestXmlFuzz : public DbBackendTest {};

TEST_P(RequestXmlFuzz, DamagedRequestsGetRepliesAndTheServerGoesOn) {
  DbServerConfig cfg = db->server().config();
  conn.reset();
  db.reset();
  TRequestFuzzServer server(cfg);
  // The account running the tests counts as an administrator: the damaged
  // requests may reach the administrators' requests too.
  const QString adminGroup = AdministratorsGroupName();
  SetAdministratorsGroupName(QString::fromLocal8Bit(getgrgid(getgid())->gr_name));
  struct Restore {
    QString group;
    ~Restore() { SetAdministratorsGroupName(group); }
  } restore{adminGroup};
  const QByteArray sid = QByteArray::number(server.Sid());
  const QByteArray dbName = server.Database().toUtf8();
  const int freeCmd = int(server.Server().AS_GetProviderNames().indexOf(QString::fromLatin1(FreeCmdDPName)));
  ASSERT_GE(freeCmd, 0);
  Rng rng(49);
  int sound = 0, refused = 0;
  for (int i = 0; i < 1500; ++i) {
    QByteArray text = QByteArray(kRequests[pick(rng, 0, int(std::size(kRequests)) - 1)]);
    text.replace("%1", sid).replace("%2", dbName);
    const int damage = i % 10 == 1 ? 0 : pick(rng, 1, 2);
    for (int k = 0; k < damage; ++k)
      mutate(rng, text);
    // Mostly the session requests' provider; now and then any other.
    text.prepend(char(i % 5 == 0 ? pick(rng, 0, 255) : freeCmd));
    QString reply;
    const int errNo = server.Serve(reinterpret_cast<const uint8_t*>(text.constData()), size_t(text.size()), &reply);
    ASSERT_NE(errNo, 3) << "not a text: " << text.toStdString();
    ASSERT_NE(errNo, 4) << "not XML: " << reply.toStdString();
    ASSERT_FALSE(reply.contains(QLatin1String("root:x:0"))) << text.toStdString();
    ++(errNo == 0 ? sound : refused);
  }
  // Both roads were taken.
  EXPECT_GT(sound, 150);
  EXPECT_GT(refused, 800);

  // Whatever the damaged requests did (closed the database, dropped locks),
  // a sound program check, reopening and login are served.
  auto send = [&](const QString& xml) {
    TDOMDocument doc;
    QString errStr;
    return LoadXMLReply(doc, server.Server().AS_DataRequest(QString::fromLatin1(FreeCmdDPName), xml), errStr);
  };
  EXPECT_EQ(send(QStringLiteral(R"(<_RQST ReqNo="2" Id="1" Ver="502"/>)")), 0);
  EXPECT_EQ(send(QStringLiteral(R"(<_RQST ReqNo="14" DBN="%1"/>)").arg(server.Database())), 0);
  EXPECT_EQ(send(QStringLiteral(R"(<_RQST ReqNo="9" Id="1" Ver="502" DBN="%1" CMN="PC"><SWS><SW Idx="0" Ctrl="3"/></SWS></_RQST>)")
                     .arg(server.Database())),
            0);
}

VIVUR_DB_BACKENDS(RequestXmlFuzz);

}  // namespace
