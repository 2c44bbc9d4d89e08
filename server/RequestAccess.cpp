#include "server/RequestAccess.h"

#include "client/OrvaSecurity.h"
#include "core/XMLUtils.h"
#include "office/mail/MailRequest.h"
#include "platform/rtl/SysUtils.h"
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

// What the start tag of a request's root says of its number.
enum class TRootScan {
  Found,      // the number, as the parsed root's attribute would give it
  NoRequest,  // no number: the tag has none, or the text is no element
  Unsure,     // something the scan does not read (an entity, a document type): parse
};

bool isXMLSpace(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Reads ReqNo from the root's start tag alone: the provider parses the
// whole text once it serves the request, and a text whose later part is
// broken is refused there, having done nothing.
TRootScan rootReqNo(const QString& text, int& reqNo) {
  const int n = int(text.size());
  int i = 0;
  const auto skipSpace = [&] {
    while (i < n && isXMLSpace(text[i]))
      ++i;
  };
  skipSpace();
  // An XML declaration may lead; comments and document types are left to
  // the parser.
  if (QStringView(text).mid(i, 5) == QLatin1String("<?xml")) {
    i = int(text.indexOf(QLatin1String("?>"), i));
    if (i < 0)
      return TRootScan::NoRequest;
    i += 2;
    skipSpace();
  }
  if (i >= n || text[i] != QLatin1Char('<'))
    return TRootScan::NoRequest;
  if (i + 1 < n && (text[i + 1] == QLatin1Char('!') || text[i + 1] == QLatin1Char('?')))
    return TRootScan::Unsure;
  ++i;
  while (i < n && !isXMLSpace(text[i]) && text[i] != QLatin1Char('>') && text[i] != QLatin1Char('/'))
    ++i;
  const QLatin1String wanted(XMLReqNoAttr);
  bool found = false;
  QStringView number;
  for (;;) {
    skipSpace();
    if (i >= n)
      return TRootScan::NoRequest;  // the tag never ends
    if (text[i] == QLatin1Char('>') || QStringView(text).mid(i, 2) == QLatin1String("/>")) {
      if (!found)
        return TRootScan::NoRequest;
      if (number.contains(QLatin1Char('&')) || number.contains(QLatin1Char('<')))
        return TRootScan::Unsure;
      int v = 0;
      reqNo = TryStrToInt(number.toString(), v) ? v : 0;
      return TRootScan::Found;
    }
    const int nameStart = i;
    while (i < n && !isXMLSpace(text[i]) && text[i] != QLatin1Char('=') && text[i] != QLatin1Char('>') &&
           text[i] != QLatin1Char('/'))
      ++i;
    const QStringView name = QStringView(text).mid(nameStart, i - nameStart);
    skipSpace();
    if (name.isEmpty() || i >= n || text[i] != QLatin1Char('='))
      return TRootScan::Unsure;
    ++i;
    skipSpace();
    if (i >= n || (text[i] != QLatin1Char('"') && text[i] != QLatin1Char('\'')))
      return TRootScan::Unsure;
    const QChar quote = text[i++];
    const int valueEnd = int(text.indexOf(quote, i));
    if (valueEnd < 0)
      return TRootScan::NoRequest;
    // The first of the name, as the parsed root answers it.
    if (!found && name == wanted) {
      found = true;
      number = QStringView(text).mid(i, valueEnd - i);
    }
    i = valueEnd + 1;
  }
}

}  // namespace

TCallAccess NumberedRequestAccess(int reqNo) {
  static_assert(std::is_sorted(std::begin(kReads), std::end(kReads)));
  return std::binary_search(std::begin(kReads), std::end(kReads), reqNo) ? TCallAccess::Reads : TCallAccess::Writes;
}

TCallAccess NumberedRequestAccess(const QVariant& data) {
  if (data.typeId() != QMetaType::QString)
    return TCallAccess::Writes;
  const QString text = data.toString();
  int reqNo = 0;
  switch (rootReqNo(text, reqNo)) {
    case TRootScan::Found: return NumberedRequestAccess(reqNo);
    case TRootScan::NoRequest: return TCallAccess::Writes;
    case TRootScan::Unsure: break;
  }
  TDOMDocument doc;
  if (!doc.loadXML(text))
    return TCallAccess::Writes;
  const TDOMNode root = doc.documentElement();
  if (root.isNull() || root.getAttributeNode(QString::fromLatin1(XMLReqNoAttr)).isNull())
    return TCallAccess::Writes;
  return NumberedRequestAccess(GetXMLAttrInt(root, QString::fromLatin1(XMLReqNoAttr)));
}
