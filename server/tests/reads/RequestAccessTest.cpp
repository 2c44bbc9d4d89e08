// The one table of the numbered requests that only read, and how a data
// request's text is judged by it.
#include "client/OrvaSecurity.h"
#include "client/SmtpSecret.h"
#include "core/XMLUtils.h"
#include "office/mail/MailRequest.h"
#include "platform/xml/DOMDocument.h"
#include "server/RequestAccess.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

TEST(RequestAccess, ReadingRequestsAndTheRest) {
  const struct {
    int reqNo;
    TCallAccess access;
  } cases[] = {
      {1, TCallAccess::Reads},    // search
      {9, TCallAccess::Reads},    // login: its session lives in memory
      {17, TCallAccess::Reads},   // edit locks live in memory
      {20, TCallAccess::Reads},
      {102, TCallAccess::Reads},  // fiscal years
      {118, TCallAccess::Reads},
      {ServerAccountsReqNo, TCallAccess::Reads},
      {SendMailRequest, TCallAccess::Reads},
      {5, TCallAccess::Writes},   // save a condition set
      {22, TCallAccess::Writes},  // system settings text
      {27, TCallAccess::Writes},  // stored instances
      {40, TCallAccess::Writes},  // disable a reminder
      {101, TCallAccess::Writes},
      {129, TCallAccess::Writes},  // automatic vouchers
      {313, TCallAccess::Writes},
      {SmtpPasswordRequest, TCallAccess::Writes},
      {0, TCallAccess::Writes},
      {-1, TCallAccess::Writes},
      {100000, TCallAccess::Writes},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberedRequestAccess(c.reqNo), c.access) << c.reqNo;
}

TEST(RequestAccess, ATextThatIsNoRequestWrites) {
  const struct {
    QVariant data;
    TCallAccess access;
  } cases[] = {
      {QStringLiteral("<_RQST ReqNo=\"102\" _Sid=\"3\"/>"), TCallAccess::Reads},
      {QStringLiteral("<_RQST _Sid=\"3\" ReqNo=\"101\"/>"), TCallAccess::Writes},
      {QStringLiteral("<_RQST a='ReqNo=\"102\"' ReqNo=\"101\"/>"), TCallAccess::Writes},
      {QStringLiteral("<_RQST _Sid=\"3\"/>"), TCallAccess::Writes},
      {QStringLiteral("<_RQST ReqNo=\"x\"/>"), TCallAccess::Writes},
      {QStringLiteral("<_RQST ReqNo=\"102\""), TCallAccess::Writes},
      {QStringLiteral("<_RQST ReqNo=\"102"), TCallAccess::Writes},
      {QStringLiteral("<_RQST ReqNo=\"102\" _Sid=\"3>"), TCallAccess::Writes},
      // The root's start tag as the parser reads it.
      {QStringLiteral("<?xml version=\"1.0\"?>\n<_RQST ReqNo='102'/>"), TCallAccess::Reads},
      {QStringLiteral(" <_RQST\n _Sid = \"3\"\tReqNo = \" 102 \"></_RQST>"), TCallAccess::Reads},
      {QStringLiteral("<_RQST a=\"x > y\" ReqNo=\"102\"/>"), TCallAccess::Reads},
      // Duplicate names: the parser refuses the text, as the provider will.
      {QStringLiteral("<_RQST ReqNo=\"102\" ReqNo=\"101\"/>"), TCallAccess::Writes},
      {QStringLiteral("<_RQST ReqNo=\"&#49;02\"/>"), TCallAccess::Reads},
      {QStringLiteral("<!-- a note --><_RQST ReqNo=\"102\"/>"), TCallAccess::Reads},
      {QStringLiteral("<_RQST><x ReqNo=\"102\"/></_RQST>"), TCallAccess::Writes},
      {QStringLiteral("<_RQST ReqNo=\"102\" &/>"), TCallAccess::Writes},
      {QStringLiteral("ReqNo=\"102\""), TCallAccess::Writes},
      {QString(), TCallAccess::Writes},
      {QVariant(102), TCallAccess::Writes},
      {QVariant(), TCallAccess::Writes},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberedRequestAccess(c.data), c.access) << c.data.toString().toStdString();
}

// A request handed over in process is judged as its wire text would be.
TEST(RequestAccess, ATreeIsJudgedAsItsWireText) {
  const QString sep(QChar(0x1F));
  const struct {
    const char* name;
    std::function<void(TDOMDocument&)> build;
    TCallAccess access;
  } cases[] = {
      {"reads", [](TDOMDocument& d) { d.documentElement().setAttribute("ReqNo", 102); }, TCallAccess::Reads},
      {"writes", [](TDOMDocument& d) { d.documentElement().setAttribute("ReqNo", 101); }, TCallAccess::Writes},
      {"a separator in the number",
       [&](TDOMDocument& d) { d.documentElement().setAttribute("ReqNo", "10" + sep + "2"); }, TCallAccess::Reads},
      {"no number", [](TDOMDocument& d) { d.documentElement().setAttribute("_Sid", 3); }, TCallAccess::Writes},
      {"a number below the root",
       [](TDOMDocument& d) { d.documentElement().appendChild(d.createElement("x")).setAttribute("ReqNo", 102); },
       TCallAccess::Writes},
      {"a name given twice",
       [](TDOMDocument& d) {
         const TDOMNode root = d.documentElement();
         root.setAttribute("ReqNo", 102);
         const TDOMNode m = root.appendChild(d.createElement("m"));
         m.setAttribute("ReqNo", 102);
         root.appendAttributes(m);
       },
       TCallAccess::Writes},
      {"no root", [](TDOMDocument& d) { d.loadXML(QString()); }, TCallAccess::Writes},
  };
  for (const auto& c : cases) {
    TDOMDocument d;
    ASSERT_TRUE(d.loadXML(XMLRequestText));
    c.build(d);
    EXPECT_EQ(NumberedRequestAccess(d.documentElement()), c.access) << c.name;
    EXPECT_EQ(NumberedRequestAccess(QVariant(XMLWireText(d.documentElement()))), c.access) << c.name;
  }
}

}  // namespace
