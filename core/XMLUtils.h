// XML helpers shared by client and server, and the elements of a numbered
// request: the request `_RQST` and its result `_RSLT`.
//
// Texts that may hold markup characters are written as
// element.setAttribute(name, EscapeXMLText(text)) and read back with
// GetXMLAttrStr: the DOM escapes the escaped text once more when writing and
// the parser undoes that, so the reader's unescaping gives the text back.
// Numbers, keys and names are written plainly and read with the number
// readers or GetXMLAttrRawStr.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"

#include <QString>
#include <cstdint>
#include <functional>

class QVariant;
class TDOMDocument;
class TDOMNode;

// A numbered request whose result carries an error number other than 0.
class EXMLError : public Exception {
 public:
  EXMLError(int errNo, const QString& message) : Exception(message), ErrNo(errNo) {}
  [[noreturn]] void raise() const override { throw *this; }
  Exception* clone() const override { return new EXMLError(*this); }

  int ErrNo;
};

// --- Request and result elements -------------------------------------------

inline constexpr char XMLRequestText[] = "<_RQST/>";
inline constexpr char XMLResultText[] = "<_RSLT/>";
inline constexpr char XMLReqNoAttr[] = "ReqNo";
inline constexpr char XMLSidAttr[] = "_Sid";
inline constexpr char XMLErrNoAttr[] = "ErrNo";
inline constexpr char XMLErrStrAttr[] = "ErrStr";
// The version of the stored system settings text: sent with the text at
// login and by request 21; request 22 sends back the version it edited and
// its reply carries the new one.
inline constexpr char XMLSysSettingsVerAttr[] = "SettsVer";
// Set to 1 by a request dataset in design state (inside a form designer):
// the server then accepts the request without a session.
inline constexpr char XMLDesignAttr[] = "_Dsgn";
// Request 28's second instance and its order: two siblings exchange their
// places in one call.
inline constexpr char SInsSecondKey[] = "Key2";
inline constexpr char SInsSecondOrder[] = "Ord2";

// Error numbers of a result's ErrNo.
enum : int {
  xeNone = 0,
  xeHandler = 1,         // handling the request raised; ErrStr its message
  xeRequestParse = 2,    // the server could not parse the request
  xeNoReply = 3,         // the client got no text back (never travels)
  xeReplyParse = 4,      // the client could not parse the answer (never travels)
  xeNoResult = 5,        // the server search found no record
  xeUnknownReqNo = 0xFFFF,  // no handler served the number
};

// Resource texts of the error numbers, for Format.
inline constexpr char SRequestXMLParseError[] = "Request XML Parse Error: %s";
inline constexpr char SNoXMLReply[] = "No XML Reply";
inline constexpr char SReplyXMLParseError[] = "Reply XML Parse Error: %s";
inline constexpr char SGeneralXMLError[] = "General XML Error: %s";
inline constexpr char SNoResultFor[] = "No result for [%s]";
inline constexpr char SUnknownReqNo[] = "Unknown Req No [%d]";

// Every XML text that leaves the program goes without U+001F.
QString RemoveUnitSeparators(const QString& text);
// The node's XML as it is sent: serialised, every U+001F removed.
QString XMLWireText(const TDOMNode& node);

// Reads an answer into the document that held the request, so that the
// result's attributes are then read from that document's root. Returns
// ErrNo and sets errStr: 3 "No XML Reply" when the answer is not a string,
// 4 "Reply XML Parse Error: <reason>" when it does not parse, otherwise
// ErrNo and ErrStr of the root. A non-empty ErrStr read from the answer goes
// through translate when one is given.
int LoadXMLReply(TDOMDocument& doc, const QVariant& reply, QString& errStr,
                 const std::function<QString(const QString&)>& translate = {});
// As LoadXMLReply for a reply a server in this process handed over as a
// tree: its root element moves into doc, which then reads as the text road
// would have left it (every U+001F removed, text of white space only
// dropped). reply is left empty.
int TakeXMLReply(TDOMDocument& doc, TDOMDocument& reply, QString& errStr,
                 const std::function<QString(const QString&)>& translate = {});

// The server's side of a request handed over as a tree in process: to
// then holds what parsing XMLWireText(from's root) would give, and false
// with to's parseError telling why is what that parse would fail with. A
// tree of elements alone that the parser would take as it is moves into
// to, its values without U+001F, and from is left empty; any other is
// written and parsed, and from keeps it.
bool TakeXMLRequest(TDOMDocument& to, TDOMDocument& from);

// --- Attribute readers ------------------------------------------------------
//
// name: an attribute of the element, or, when it holds "@" anywhere, an XPath
// relative to the element ("_Trans/@Key"). The readers never raise: a null
// element, an invalid path, a missing node or a text that does not convert
// gives the empty text, 0 or false.

QString GetXMLAttrRawStr(const TDOMNode& element, const QString& name);
// The raw text passed through UnescapeXMLText.
QString GetXMLAttrStr(const TDOMNode& element, const QString& name);
int GetXMLAttrInt(const TDOMNode& element, const QString& name);
// As GetXMLAttrInt, but a text that does not convert as a whole (a number too
// large, for one) is converted from its last nine characters.
int GetXMLAttrIntTail(const TDOMNode& element, const QString& name);
int64_t GetXMLAttrInt64(const TDOMNode& element, const QString& name);
// Floating and currency texts in the process-wide format settings.
double GetXMLAttrFloat(const TDOMNode& element, const QString& name);
Currency GetXMLAttrCurr(const TDOMNode& element, const QString& name);
// GetXMLAttrInt is not 0.
bool GetXMLAttrBool(const TDOMNode& element, const QString& name);
// A node matches, also when its value is empty.
bool HasXMLAttr(const TDOMNode& element, const QString& name);
// The text of the first node the XPath selects under the element, the path
// taken as it is.
QString GetXMLNodeText(const TDOMNode& element, const QString& xpath);

// & < > ' " as entity references, the ampersand first.
QString EscapeXMLText(const QString& text);
// The five references back, "&amp;" last: "&amp;lt;" gives "&lt;".
QString UnescapeXMLText(const QString& text);
// A whole result element: <_RSLT ErrNo="n" ErrStr="escaped text"/>.
QString FormatXMLResult(int errNo, const QString& errStr);

// End of the start tag that begins at `from` in a text of `size` characters
// (bytes or UTF-16 units): the ">" outside quoted attribute values; -1 when
// the text ends first. Lets a caller read a root's start tag alone.
template <class Char>
qsizetype XMLStartTagEnd(const Char* text, qsizetype size, qsizetype from) {
  Char quote = 0;
  for (qsizetype i = from; i < size; ++i) {
    const Char c = text[i];
    if (quote) {
      if (c == quote)
        quote = 0;
    } else if (c == Char('"') || c == Char('\'')) {
      quote = c;
    } else if (c == Char('>')) {
      return i;
    }
  }
  return -1;
}

// --- Wide string helpers (positions from 1) ---------------------------------

// A start below 1 counts as 1; the count is cut to what remains; a count of
// 0 or less gives the empty text.
QString WideCopy(const QString& text, int start, int count);
// Position of the first occurrence at or after start, 0 when none, when the
// sought text is empty or longer than what remains, or start is below 1.
int WidePosEx(const QString& sought, const QString& text, int start);
// Every occurrence replaced, scanning on after each inserted replacement.
QString WideReplaceAll(const QString& text, const QString& sought, const QString& replacement);
