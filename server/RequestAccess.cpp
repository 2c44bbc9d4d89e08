#include "server/RequestAccess.h"

#include "client/OrvaSecurity.h"
#include "core/XMLUtils.h"
#include "office/mail/MailRequest.h"
#include "platform/xml/DOMDocument.h"

#include <algorithm>
#include <iterator>

namespace {

// Sorted. Beside each, what it reads.
constexpr int kReads[] = {
    1,    // search in a definition's rows
    2,    // program check
    3,    // software kinds
    4,    // one saved condition set
    7,    // the condition sets of a list
    8,    // databases (on connections of their own)
    9,    // login: the system table and the users; the session lives in memory
    10,   // logout
    11,   // the caller's user record and settings
    13,   // close a database to logins (memory)
    14,   // open it again (memory)
    15,   // sessions of a database (memory)
    16,   // all sessions (memory)
    17,   // edit locks (memory) ...
    18,
    19,
    20,   // ... to here
    21,   // system settings text
    24,   // database description (on a connection of its own)
    25,   // reload the server parameters (memory)
    38,   // the server's clock
    39,   // the groups a user belongs to
    41,   // whether a reminder exists
    42,   // reminder notices of the session (memory)
    43,
    44,   // build number
    102,  // fiscal years
    115,  // detail accounts of a voucher line against its account
    116,  // a voucher's date
    118,  // account key by code
    ServerAccountsReqNo,  // accounts of the server machine
    // The mail settings; the message goes to the mail server, so a send
    // holds no write transaction open while it waits for that server.
    SendMailRequest,
};

}  // namespace

TCallAccess NumberedRequestAccess(int reqNo) {
  static_assert(std::is_sorted(std::begin(kReads), std::end(kReads)));
  return std::binary_search(std::begin(kReads), std::end(kReads), reqNo) ? TCallAccess::Reads : TCallAccess::Writes;
}

TCallAccess NumberedRequestAccess(const QVariant& data) {
  if (data.typeId() != QMetaType::QString)
    return TCallAccess::Writes;
  TDOMDocument doc;
  if (!doc.loadXML(data.toString()))
    return TCallAccess::Writes;
  const TDOMNode root = doc.documentElement();
  if (root.isNull() || root.getAttributeNode(QString::fromLatin1(XMLReqNoAttr)).isNull())
    return TCallAccess::Writes;
  try {
    return NumberedRequestAccess(GetXMLAttrInt(root, QString::fromLatin1(XMLReqNoAttr)));
  } catch (const Exception&) {
    return TCallAccess::Writes;  // the provider answers what is wrong with it
  }
}
