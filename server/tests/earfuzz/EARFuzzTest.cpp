// The exchange file's completion (234) fed damaged documents through the
// request-XML fuzz target's server (fuzz/RequestXmlFuzz.cpp), on both
// backends: every answer is a reply the client can load or one of the
// program's errors, no external entity is read, an oversized or too deep
// document is refused by the XML layer's limits, and a sound completion
// is answered afterwards.
#include "accounting/vouchers/EARCompleter.h"
#include "client/OrvaSecurity.h"
#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "platform/data/AppServer.h"
#include "platform/testkit/DbFixture.h"
#include "platform/xml/DOMDocument.h"
#include "server/fuzz/RequestXmlFuzz.h"

#include <random>

namespace {

using Rng = std::mt19937;

int pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A sound completion request; %1 the session.
const char kSound[] =
    R"(<_RQST ReqNo="234" _Sid="%1" RootName="_VQXML"><_VQXML Desc="d &amp;amp; e" Dept="1">)"
    R"(<_FTrans Acc="1" Det1="10" Deb="5" Desc="a &amp; b"/><_FTrans Acc="2&lt;" Det2="x" Cre="1.5"/>)"
    R"(<_FTrans/></_VQXML></_RQST>)";

const char* const kPieces[] = {
    "<",
    ">",
    "\"",
    "&",
    "&amp;",
    "&#0;",
    "&#xFFFF;",
    "<![CDATA[x]]>",
    "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>",
    "&e;",
    "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>",
    "&b;",
    "<_FTrans Acc=\"1\"/>",
    "<_FTrans Det1=\"\" Det5=\"9\" Dept=\"-1\"/>",
    " Acc=\"' or 1=1 --\"",
    " Det3=\"\x01\"",
    " RootName=\"_FTrans\"",
    " RootName=\"\"",
    " Dept=\"2147483648\"",
    "<_VQXML/>",
    "</_VQXML>",
    "\xff\xfe",
    "\xc0\x80",
};

void mutate(Rng& rng, QByteArray& t) {
  const int at = pick(rng, 0, int(t.size()));
  switch (pick(rng, 0, 5)) {
    case 0: t.insert(at, kPieces[pick(rng, 0, int(std::size(kPieces)) - 1)]); break;
    case 1:
      if (!t.isEmpty())
        t[std::min(at, int(t.size()) - 1)] = char(pick(rng, 0, 255));
      break;
    case 2: t.truncate(at); break;
    case 3: t.remove(at, pick(rng, 1, 12)); break;
    case 4:  // many lines
      t.insert(at, QByteArray("<_FTrans Acc=\"1\" Det1=\"10\"/>").repeated(pick(rng, 10, 3000)));
      break;
    case 5:  // deep nesting
      t.insert(at, QByteArray("<_FTrans>").repeated(pick(rng, 50, 2000)));
      break;
  }
}

class EARFuzz : public DbBackendTest {};

TEST_P(EARFuzz, DamagedDocumentsGetRepliesAndTheServerGoesOn) {
  DbServerConfig cfg = db->server().config();
  conn.reset();
  db.reset();
  TRequestFuzzServer server(cfg);
  const QByteArray sid = QByteArray::number(server.Sid());
  const int freeCmd = int(server.Server().AS_GetProviderNames().indexOf(QString::fromLatin1(FreeCmdDPName)));
  ASSERT_GE(freeCmd, 0);
  auto serve = [&](QByteArray text, QString* reply) {
    text.prepend(char(freeCmd));
    return server.Serve(reinterpret_cast<const uint8_t*>(text.constData()), size_t(text.size()), reply);
  };
  Rng rng(234);
  int sound = 0, refused = 0;
  for (int i = 0; i < 600; ++i) {
    QByteArray text = QByteArray(kSound).replace("%1", sid);
    const int damage = i % 10 == 1 ? 0 : pick(rng, 1, 3);
    for (int k = 0; k < damage; ++k)
      mutate(rng, text);
    QString reply;
    const int errNo = serve(text, &reply);
    ASSERT_NE(errNo, 3) << "not a text: " << text.toStdString();
    ASSERT_NE(errNo, 4) << "not XML: " << reply.toStdString();
    ASSERT_FALSE(reply.contains(QLatin1String("root:x:0"))) << text.toStdString();
    ++(errNo == 0 ? sound : refused);
  }
  EXPECT_GT(sound, 60);
  EXPECT_GT(refused, 100);

  // A document past the XML layer's size limit is refused whole.
  QByteArray huge = QByteArray(kSound).replace("%1", sid);
  huge.insert(huge.indexOf("</_VQXML>"), QByteArray("<_FTrans Acc=\"1\"/>").repeated(4 * 1024 * 1024));
  EXPECT_NE(serve(huge, nullptr), 0);

  // The sound request after all that: the same root, its lines in order,
  // each unknown code with its reason.
  QString reply;
  ASSERT_EQ(serve(QByteArray(kSound).replace("%1", sid), &reply), 0) << reply.toStdString();
  TDOMDocument doc;
  QString errStr;
  ASSERT_EQ(LoadXMLReply(doc, reply, errStr), 0);
  const TDOMNodeList lines = doc.documentElement().selectNodes(QStringLiteral("_VQXML/_FTrans"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(GetXMLAttrStr(lines[1], QStringLiteral("AccErr")),
            QString::fromUtf8(SEARAccNotFound).arg(QStringLiteral("2<")));
  EXPECT_EQ(GetXMLAttrRawStr(lines[0], QStringLiteral("Desc")), QStringLiteral("a & b"));
  EXPECT_FALSE(GetXMLAttrStr(lines[2], QStringLiteral("AccErr")).isEmpty());
}

}  // namespace

VIVUR_DB_BACKENDS(EARFuzz);
