#include "server/RequestAccess.h"

#include "client/OrvaSecurity.h"
#include "core/XMLUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "server/ModuleSeam.h"

#include <QStringList>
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
};

// The root's start tag of a request's text, made an empty element, for the
// parser to read alone: the provider parses the whole text once it serves
// the request, and a text whose later part is broken is refused there,
// having done nothing. Empty when there is no start tag; `whole` when the
// text opens with something the tag alone does not carry (a comment, a
// document type that may declare entities): the whole text is parsed then.
QString rootStartTag(const QString& text, bool& whole) {
  whole = false;
  const qsizetype n = text.size();
  qsizetype i = 0;
  const auto skipSpace = [&] {
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') || text[i] == QLatin1Char('\n') ||
                     text[i] == QLatin1Char('\r')))
      ++i;
  };
  skipSpace();
  if (QStringView(text).mid(i, 5) == QLatin1String("<?xml")) {
    i = text.indexOf(QLatin1String("?>"), i);
    if (i < 0)
      return {};
    i += 2;
    skipSpace();
  }
  if (i >= n || text[i] != QLatin1Char('<'))
    return {};
  if (i + 1 < n && (text[i + 1] == QLatin1Char('!') || text[i + 1] == QLatin1Char('?'))) {
    whole = true;
    return {};
  }
  qsizetype end = XMLStartTagEnd(reinterpret_cast<const char16_t*>(text.utf16()), n, i + 1);
  if (end < 0)
    return {};
  if (text[end - 1] == QLatin1Char('/'))
    --end;
  return text.mid(i, end - i) + QStringLiteral("/>");
}

}  // namespace

TCallAccess NumberedRequestAccess(int reqNo) {
  static_assert(std::is_sorted(std::begin(kReads), std::end(kReads)));
  // Then what the modules plugged in say of their own numbers.
  return std::binary_search(std::begin(kReads), std::end(kReads), reqNo) || ServerModuleReads(reqNo) ? TCallAccess::Reads
                                                                                                      : TCallAccess::Writes;
}

int NumberedRequestNo(const QVariant& data) {
  if (data.typeId() != QMetaType::QString)
    return 0;
  const QString text = data.toString();
  bool whole = false;
  const QString tag = rootStartTag(text, whole);
  if (tag.isEmpty() && !whole)
    return 0;
  TDOMDocument doc;
  if (!doc.loadXML(whole ? text : tag))
    return 0;
  const TDOMNode root = doc.documentElement();
  if (root.isNull() || root.getAttributeNode(QString::fromLatin1(XMLReqNoAttr)).isNull())
    return 0;
  return GetXMLAttrInt(root, QString::fromLatin1(XMLReqNoAttr));
}

TCallAccess NumberedRequestAccess(const QVariant& data) {
  // No request number is 0, which no read has.
  return NumberedRequestAccess(NumberedRequestNo(data));
}

TCallAccess NumberedRequestAccess(const TDOMNode& root) {
  // The start tag alone decides, as for the text: a name given twice there
  // does not parse.
  const QString reqNoName = QString::fromLatin1(XMLReqNoAttr);
  QStringList names;
  root.forEachAttribute([&names](QUtf8StringView n, QUtf8StringView) { names << n.toString(); });
  if (!names.contains(reqNoName) || names.removeDuplicates() > 0)
    return TCallAccess::Writes;
  int reqNo = 0;
  const QString text = RemoveUnitSeparators(root.getAttribute(reqNoName));
  return NumberedRequestAccess(!text.isEmpty() && TryStrToInt(text, reqNo) ? reqNo : 0);
}
