/*
 * Keeps XML documents in pugixml trees behind light handles made of raw pointers and a generation
 * number. A load empties the document, checks the size, brings the text to UTF-8, looks for
 * U+0000, parses and then runs checkTree; a failure leaves an empty document with the error
 * recorded. Replacing the content raises the generation, after which older handles read as null:
 * reading methods then give empty results and changing ones throw. Created and removed nodes wait
 * under a hidden holder element in the same tree, so code walking the top level has to step over
 * it.
 */
#include "platform/xml/DOMDocument.h"

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Currency.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QVariant>

#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// What handles point to. It sits behind a unique_ptr, so its address stays the same for the
// document's life; a handle must not be used after that, since checking it reads gen through the
// pointer.
struct TDOMDocState {
  TDOMDocument* owner = nullptr;
  pugi::xml_document doc;
  // Created and removed nodes live under this nameless element at the top
  // until they are put into the tree; it is never shown, written or selected.
  pugi::xml_node holder;
  // Raised whenever the content is dropped or handed to another document, which makes all handles
  // given out before that point stale at once.
  uint32_t gen = 1;
  TDOMParseError err;
  TDOMLimits limits;
};

// Bridges the handles and the pugixml objects they stand for.
struct TDOMAccess {
  // Gives the state of a usable handle, else null. The generation speaks for the whole document
  // and not for single nodes, so removeChild and setText move nodes under the holder instead of
  // freeing them: their handles go on pointing at something that exists.
  static TDOMDocState* live(const TDOMNode& n) {
    return n.doc_ && n.node_ && n.doc_->gen == n.gen_ ? n.doc_ : nullptr;
  }
  static pugi::xml_node node(const TDOMNode& n) { return pugi::xml_node(n.node_); }
  static pugi::xml_attribute attr(const TDOMNode& n) { return pugi::xml_attribute(n.attr_); }
  static bool isAttr(const TDOMNode& n) { return n.attr_ != nullptr; }
  // An attribute's handle carries its element as the node as well, so code must ask for the
  // attribute first; the node alone would describe the element.
  static TDOMNode make(TDOMDocState* s, pugi::xml_node n, pugi::xml_attribute a = {}) {
    if (!n)
      return {};
    return TDOMNode(s, s->gen, n.internal_object(), a.internal_object());
  }
  // A detached node has no siblings; the holder is never one.
  static TDOMNode sibling(const TDOMNode& h, bool forward) {
    TDOMDocState* s = live(h);
    if (!s || h.attr_)
      return {};
    pugi::xml_node n = node(h);
    // Neighbours under the holder are unrelated detached nodes, so they are not reported. For the
    // document node both sides may be null, and the equal comparison rightly gives no sibling.
    if (n.parent() == s->holder)
      return {};
    // There is at most one holder, so a single extra step is enough to get past it.
    pugi::xml_node m = forward ? n.next_sibling() : n.previous_sibling();
    if (m && m == s->holder)
      m = forward ? m.next_sibling() : m.previous_sibling();
    return make(s, m);
  }
  // Null when the attribute is missing.
  static TDOMNode makeAttr(TDOMDocState* s, pugi::xml_node n, pugi::xml_attribute a) {
    // Calling make with an empty attribute would give a handle to the element itself, which a
    // caller would take for a found attribute.
    return a ? make(s, n, a) : TDOMNode();
  }
};

namespace {

using Acc = TDOMAccess;

// Whether a handle stands for an object, told without a call into the
// library: its handles are one pointer to the object, and the walks below
// ask this of every attribute and node they pass.
template <typename Handle>
bool present(const Handle& h) {
  static_assert(sizeof(Handle) == sizeof(const void*) && std::is_trivially_copyable_v<Handle>);
  return std::bit_cast<const void*>(h) != nullptr;
}
// The object of a handle, as internal_object gives it, read likewise.
template <typename Object, typename Handle>
Object* objectOf(const Handle& h) {
  static_assert(sizeof(Handle) == sizeof(Object*) && std::is_trivially_copyable_v<Handle>);
  return std::bit_cast<Object*>(h);
}

[[noreturn]] void fail(const QString& what) {
  throw EDOMError(QStringLiteral("Sys Error: XML DOM: ") + what);
}

// The state of a handle that is about to change the tree.
TDOMDocState* liveForChange(const TDOMNode& n, const char* op) {
  // The operation's name goes into the message. Methods that only read use Acc::live instead and
  // answer with an empty result.
  TDOMDocState* s = Acc::live(n);
  if (!s)
    fail(QStringLiteral("%1 on a node that no longer exists or was never set").arg(QLatin1String(op)));
  return s;
}

bool isNameStart(char16_t c) {
  // Judges one UTF-16 unit. From 0xC0 upwards units are accepted unless listed here, such as the
  // combining marks, which may follow but not begin a name; surrogates cannot begin one either.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x300 && c <= 0x36F) && c != 0x37E &&
          !(c >= 0x2000 && c <= 0x200B) && c != 0x200E && c != 0x200F && !(c >= 0xD800 && c <= 0xDFFF) &&
          c != 0xFFFE && c != 0xFFFF);
}

bool isNameChar(char16_t c) {
  return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || c == 0x203F || c == 0x2040 || (c >= 0xD800 && c <= 0xDFFF);
}

bool isXmlName(const QString& name) {
  if (name.isEmpty() || !isNameStart(name.at(0).unicode()))
    return false;
  for (QChar c : name)
    if (!isNameChar(c.unicode()))
      return false;
  return true;
}

QByteArray checkedName(const QString& name) {
  if (!isXmlName(name))
    fail(QStringLiteral("\"%1\" is not a valid XML name").arg(name));
  return name.toUtf8();
}

// The value is passed on as zero-terminated text, so a U+0000 inside would silently cut it; it is
// refused instead.
QByteArray checkedValue(const QString& value) {
  if (value.contains(QChar(0)))
    fail(QStringLiteral("a value holds the character U+0000, which XML cannot carry"));
  return value.toUtf8();
}

// Walks up the parents, so it is true for the holder, for a detached node and for anything nested
// in one.
bool inHolder(const TDOMDocState* s, pugi::xml_node n) {
  if (!s->holder)
    return false;
  for (; n; n = n.parent())
    if (n == s->holder)
      return true;
  return false;
}

pugi::xml_node skipHolderForward(const TDOMDocState* s, pugi::xml_node n) {
  return n && n == s->holder ? n.next_sibling() : n;
}

// Made on first need and appended to the top level. A root added later comes after it, so the
// holder may stand anywhere among the top nodes, including first.
pugi::xml_node holderOf(TDOMDocState* s) {
  if (!s->holder)
    s->holder = s->doc.append_child(pugi::node_element);
  return s->holder;
}

// --- Writing ---------------------------------------------------------------

// Attribute values escape the quote too and keep tab, line feed and
// carriage return as references (a parser would turn them into spaces);
// text keeps tab and line feed raw. Other control characters are written as
// they are: callers that send XML remove the one they use (U+001F) from the
// written text.
// Which bytes a writer replaces (the terminating zero ends the run).
struct TEscapeTable {
  bool Attr[256] = {}, Text[256] = {};
  TEscapeTable() {
    // The carriage return is replaced in text as well, because an XML parser turns a raw one into
    // a line feed.
    for (unsigned char c : {'\0', '&', '<', '>', '\r'})
      Attr[c] = Text[c] = true;
    for (unsigned char c : {'"', '\t', '\n'})
      Attr[c] = true;
  }
};

// Copies runs of ordinary bytes in one piece and replaces the byte that ends each run. The value
// x<"y becomes x&lt;"y as text and x&lt;&quot;y as an attribute.
void escape(std::string& out, const char* p, bool attribute) {
  static const TEscapeTable table;
  const bool* stops = attribute ? table.Attr : table.Text;
  for (;;) {
    const char* run = p;
    // The terminating zero is a stop in both tables, so this loop cannot run past the end of the
    // text.
    while (!stops[static_cast<unsigned char>(*p)])
      ++p;
    out.append(run, size_t(p - run));
    switch (*p) {
      case '\0': return;
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\r': out += "&#13;"; break;
      case '\t': out += "&#9;"; break;
      case '\n': out += "&#10;"; break;
    }
    ++p;
  }
}

void escapeAttr(std::string& out, const char* p) { escape(out, p, true); }
void escapeText(std::string& out, const char* p) { escape(out, p, false); }

void writeAttributes(std::string& out, pugi::xml_node n) {
  for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
    out += ' ';
    out += a.name();
    out += "=\"";
    escapeAttr(out, a.value());
    out += '"';
  }
}

void writeDeclaration(std::string& out, pugi::xml_node decl, bool utf8);

// Writes the start of a node; true when its children follow.
bool writeOpen(std::string& out, pugi::xml_node n) {
  // True comes back only for an element with children, whose closing tag is then the caller's
  // task. All other nodes are complete when this returns, an empty element in its short form.
  switch (n.type()) {
    case pugi::node_element:
      out += '<';
      out += n.name();
      writeAttributes(out, n);
      if (n.first_child()) {
        out += '>';
        return true;
      }
      out += "/>";
      return false;
    case pugi::node_pcdata:
      escapeText(out, n.value());
      return false;
    case pugi::node_cdata: {
      // "]]>" cannot stand inside a section: split it over two.
      std::string_view v(n.value());
      out += "<![CDATA[";
      size_t pos;
      // The cut falls between the brackets and the ">". For "a]]>b" the first section takes "a]]"
      // and the second ">b", so a reader joining the sections gets the same text back.
      while ((pos = v.find("]]>")) != std::string_view::npos) {
        out.append(v.substr(0, pos + 2));
        out += "]]><![CDATA[";
        v.remove_prefix(pos + 2);
      }
      out.append(v);
      out += "]]>";
      return false;
    }
    case pugi::node_comment:
      out += "<!--";
      out += n.value();
      out += "-->";
      return false;
    case pugi::node_pi:
      out += "<?";
      out += n.name();
      if (*n.value()) {
        out += ' ';
        out += n.value();
      }
      out += "?>";
      return false;
    case pugi::node_declaration:
      // Reached when a declaration is written on its own: it keeps the encoding it names. Only
      // writeNode can ask for UTF-8 to be put there.
      writeDeclaration(out, n, false);
      return false;
    default:
      return false;
  }
}

// A subtree in document order without recursion, so no nesting is too deep.
void writeSubtree(std::string& out, pugi::xml_node root) {
  pugi::xml_node cur = root;
  for (;;) {
    if (writeOpen(out, cur)) {
      cur = cur.first_child();
      continue;
    }
    // Climbs out of every element whose last child is done, closing each on the way. For a with
    // the children b and c it opens a, writes b, then c, and comes back to close a. Comparing with
    // root first keeps root's own siblings out of the output.
    while (cur != root && !cur.next_sibling()) {
      cur = cur.parent();
      out += "</";
      out += cur.name();
      out += '>';
    }
    if (cur == root)
      return;
    cur = cur.next_sibling();
  }
}

void writeDeclaration(std::string& out, pugi::xml_node decl, bool utf8) {
  out += "<?xml";
  for (pugi::xml_attribute a = decl.first_attribute(); a; a = a.next_attribute()) {
    out += ' ';
    out += a.name();
    out += "=\"";
    // The text is written out as UTF-8 whatever encoding the document was loaded from, so the old
    // name would mislead the next reader. A declaration that names no encoding gets none added.
    if (utf8 && std::string_view(a.name()) == "encoding")
      out += "UTF-8";
    else
      escapeAttr(out, a.value());
    out += '"';
  }
  out += "?>";
}

// utf8Declaration: a declaration is written naming UTF-8 as its encoding.
std::string writeNode(const TDOMDocState* s, pugi::xml_node n, pugi::xml_attribute a,
                      bool utf8Declaration = false) {
  // An attribute gives name="value", any other node its subtree, and the document its top nodes in
  // order without the holder.
  std::string out;
  if (a) {
    out += a.name();
    out += "=\"";
    escapeAttr(out, a.value());
    out += '"';
  } else if (n.type() == pugi::node_document) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
      if (c == s->holder)
        continue;
      if (c.type() == pugi::node_declaration)
        writeDeclaration(out, c, utf8Declaration);
      else
        writeSubtree(out, c);
      // Line ends are put only between top level nodes, where white space has no meaning. Inside
      // the root nothing is added, since it could become part of the content.
      out += "\r\n";
    }
  } else {
    writeSubtree(out, n);
  }
  return out;
}

// Joins text and CDATA in document order and leaves out comments and processing instructions. When
// root is the document, the holder is skipped so that detached text does not appear.
void collectText(std::string& out, const TDOMDocState* s, pugi::xml_node root) {
  for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
    if (c == s->holder)
      continue;
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
      out += c.value();
    else if (c.type() == pugi::node_element)
      collectText(out, s, c);
  }
}

// --- Reading ---------------------------------------------------------------

enum LoadError {
  // These codes share errorCode with pugixml's own status values, which are small numbers;
  // starting at 100 keeps the two apart.
  errDoctype = 100,
  errTopLevelText,
  errNoRoot,
  errManyRoots,
  errTooDeep,
  errDuplicateAttr,
  errTooLarge,
  errFile,
  errEncoding,
  errNulChar,
};

void setError(TDOMDocState* s, int code, const QString& reason, const std::string_view& input,
              int64_t offset) {
  TDOMParseError& e = s->err;
  e.errorCode = code;
  e.reason = reason;
  // Errors without a place in the text pass -1 and get zeros for position, line and column.
  if (offset < 0 || size_t(offset) > input.size()) {
    e.filepos = 0;
    e.line = e.linepos = 0;
    return;
  }
  e.filepos = offset;
  e.line = 1;
  int col = 1;
  for (int64_t i = 0; i < offset; ++i) {
    unsigned char c = static_cast<unsigned char>(input[size_t(i)]);
    if (c == '\n') {
      ++e.line;
      col = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++col;  // count characters, not UTF-8 continuation bytes
    }
  }
  e.linepos = col;
}

// Names compared in place: most differ in their first characters, where a
// call to the library would cost more than the comparison.
bool sameName(const char* a, const char* b) {
  while (*a && *a == *b)
    ++a, ++b;
  // The loop ends at the first difference or at the end of a; the names are equal only if both end
  // there.
  return *a == *b;
}

// A strict order by unsigned bytes, as std::sort requires: for equal names neither comes before
// the other.
bool nameBefore(const char* a, const char* b) {
  while (*a && *a == *b)
    ++a, ++b;
  return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

// The attribute names of one element, for the check that none is given
// twice. Those of an ordinary element are kept on the stack, in an array left
// uninitialised: clearing it would cost more than the check. A few are
// compared pair by pair, more are sorted.
class TAttrNames {
 public:
  // The stack array is left as it is, because count_ bounds what is read from it. Clearing lets
  // one object serve many elements in turn.
  void clear() {
    count_ = 0;
    many_.clear();
  }
  void add(const char* name) {
    // The 65th name moves the first 64 into the vector, which from then on holds them all. Only
    // pointers are stored, so the names must stay in place until repeats() has answered.
    if (count_ < kOnStack) {
      local_[count_] = name;
    } else {
      if (many_.empty())
        many_.assign(local_, local_ + kOnStack);
      many_.push_back(name);
    }
    ++count_;
  }
  // Up to 8 names cost at most 28 comparisons. Beyond that the pointers are sorted in place, which
  // loses their order but brings equal names next to each other.
  bool repeats() {
    if (count_ < 2)
      return false;
    const char** begin = many_.empty() ? local_ : many_.data();
    const char** end = begin + count_;
    if (count_ <= kPairwise) {
      for (const char** a = begin; a != end; ++a)
        for (const char** b = a + 1; b != end; ++b)
          if (sameName(*a, *b))
            return true;
      return false;
    }
    std::sort(begin, end, nameBefore);
    return std::adjacent_find(begin, end, sameName) != end;
  }

 private:
  static constexpr size_t kOnStack = 64, kPairwise = 8;
  const char* local_[kOnStack];
  std::vector<const char*> many_;
  size_t count_ = 0;
};

// Whether an element repeats an attribute's name; the visitor, when there
// is one, is handed each attribute on the way.
bool hasDuplicateAttribute(pugi::xml_node n, TDOMLoadVisitor* visitor) {
  pugi::xml_attribute first = n.first_attribute();
  if (!present(first))
    return false;
  // An element with a single attribute cannot repeat a name, so it needs no table.
  if (!present(first.next_attribute())) {
    if (visitor)
      visitor->attribute(first.name(), first.value());
    return false;
  }
  TAttrNames names;
  for (pugi::xml_attribute a = first; present(a); a = a.next_attribute()) {
    const char* name = a.name();
    // The visitor gets each attribute before the answer is known, so it may already have seen the
    // repeated ones when the load fails.
    names.add(name);
    if (visitor)
      visitor->attribute(name, a.value());
  }
  return names.repeats();
}

// The checks pugixml leaves to its user; the failing node's offset or -1.
// The visitor, when there is one, is handed the elements on the way.
int64_t checkTree(TDOMDocState* s, const std::string_view& input, TDOMLoadVisitor* visitor) {
  // The parser runs in fragment mode and lets through top level text, several roots or none at
  // all; the first loop refuses these and the DTD. The second walks the root's subtree for depth
  // and repeated attributes.
  pugi::xml_node root;
  for (pugi::xml_node c = s->doc.first_child(); c; c = c.next_sibling()) {
    switch (c.type()) {
      case pugi::node_doctype:
        setError(s, errDoctype, QStringLiteral("DTD is prohibited."), input, c.offset_debug());
        return c.offset_debug();
      case pugi::node_pcdata:
      case pugi::node_cdata:
        setError(s, errTopLevelText, QStringLiteral("Invalid at the top level of the document."), input,
                 c.offset_debug());
        return c.offset_debug();
      case pugi::node_element:
        if (root) {
          setError(s, errManyRoots,
                   QStringLiteral("Only one top level element is allowed in an XML document."), input,
                   c.offset_debug());
          return c.offset_debug();
        }
        root = c;
        break;
      default:
        break;
    }
  }
  if (!root) {
    setError(s, errNoRoot, QStringLiteral("XML document must have a top level element."), input,
             int64_t(input.size()));
    // For an empty input this is 0, which still counts as a failure: the caller takes only a
    // negative result as success.
    return int64_t(input.size());
  }
  const int maxDepth = s->limits.MaxDepth;
  // The root is level 1, so a MaxDepth of 1 admits the root alone. Text also raises the depth
  // while it is visited, but only elements are held to the limit.
  int depth = 1;
  pugi::xml_node cur = root;
  for (;;) {
    if (cur.type() == pugi::node_element) {
      if (depth > maxDepth) {
        setError(s, errTooDeep,
                 QStringLiteral("Elements are nested deeper than the allowed %1 levels.").arg(maxDepth),
                 input, cur.offset_debug());
        return cur.offset_debug();
      }
      // The visitor's answer decides whether it is handed this element's attributes. It is asked
      // before the duplicate check, and is told the element's level.
      const bool visited = visitor && visitor->element(cur.name(), depth);
      if (hasDuplicateAttribute(cur, visited ? visitor : nullptr)) {
        setError(s, errDuplicateAttr, QStringLiteral("Duplicate attribute."), input, cur.offset_debug());
        return cur.offset_debug();
      }
      if (pugi::xml_node c = cur.first_child()) {
        cur = c;
        ++depth;
        continue;
      }
    }
    // The depth drops by one for each parent climbed to, so it matches the level of the sibling
    // taken next.
    while (cur != root && !cur.next_sibling()) {
      cur = cur.parent();
      --depth;
    }
    if (cur == root)
      return -1;
    cur = cur.next_sibling();
  }
}

// The holder belongs to the tree that is freed here and has to be forgotten with it. The owner and
// the limits stay.
void resetContent(TDOMDocState* s) {
  s->doc.reset();
  s->holder = pugi::xml_node();
  ++s->gen;
  s->err = TDOMParseError();
}

bool tooLarge(TDOMDocState* s, int64_t size) {
  // A size equal to the limit still passes.
  if (size <= s->limits.MaxSize)
    return false;
  setError(s, errTooLarge,
           QStringLiteral("The document is larger than the allowed %1 bytes.").arg(s->limits.MaxSize), {},
           -1);
  return true;
}

// Offset of a U+0000, raw or as a character reference, or -1. The parser
// would cut the value there without a word. A reference is looked for only
// before the first raw one, from one "&" to the next.
int64_t findNul(std::string_view in) {
  const void* raw = std::memchr(in.data(), 0, in.size());
  const size_t limit = raw ? size_t(static_cast<const char*>(raw) - in.data()) : in.size();
  for (size_t i = 0; i < limit; ++i) {
    const void* amp = std::memchr(in.data() + i, '&', limit - i);
    if (!amp)
      break;
    i = size_t(static_cast<const char*>(amp) - in.data());
    // Going on with the loop resumes one byte after this "&", so every reference before the limit
    // is looked at.
    if (i + 2 >= in.size() || in[i + 1] != '#')
      continue;
    size_t j = i + 2;
    const bool hex = in[j] == 'x';
    if (hex)
      ++j;
    const size_t digits = j;
    // Only zeros followed by ";" name U+0000. In "&#x00;" the loop passes both zeros and meets the
    // ";", a hit; in "&#10;" it passes none, and in "&#01;" it stops at the 1.
    while (j < in.size() && in[j] == '0')
      ++j;
    if (j > digits && j < in.size() && in[j] == ';')
      return int64_t(i);
  }
  return raw ? int64_t(limit) : -1;
}

// Parses UTF-8 text into the (already reset) document.
bool parseUtf8(TDOMDocState* s, const QByteArray& utf8, TDOMLoadVisitor* visitor = nullptr) {
  // Checked again here because conversion can make the text longer: a Latin-1 byte above 0x7F
  // takes two bytes in UTF-8.
  if (tooLarge(s, utf8.size()))
    return false;
  if (int64_t at = findNul({utf8.constData(), size_t(utf8.size())}); at >= 0) {
    setError(s, errNulChar, QStringLiteral("The character U+0000 is not allowed in XML."),
             {utf8.constData(), size_t(utf8.size())}, at);
    return false;
  }
  // The DTD is kept as a node so that checkTree can see and refuse it; otherwise pugixml would
  // skip it quietly. Text made only of white space is not kept under these options.
  const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_comments |
                           pugi::parse_pi | pugi::parse_doctype | pugi::parse_fragment;
  std::string_view input(utf8.constData(), size_t(utf8.size()));
  pugi::xml_parse_result r = s->doc.load_buffer(utf8.constData(), size_t(utf8.size()), options,
                                                pugi::encoding_utf8);
  if (!r) {
    // A syntax error carries pugixml's own code, text and byte offset, while checkTree has already
    // recorded its own error by the time it returns.
    setError(s, int(r.status), QString::fromUtf8(r.description()), input, r.offset);
  } else if (checkTree(s, input, visitor) < 0) {
    return true;
  }
  // The tree is dropped whether the parser or checkTree refused it, and the error is carried over
  // so the caller can read it.
  TDOMParseError e = s->err;
  s->doc.reset();
  s->err = e;
  return false;
}

// The encoding named in a declaration at the start of 8-bit text, lower case.
QByteArray declaredEncoding(const QByteArray& bytes) {
  // An empty result stands for no declaration, no encoding in it or a malformed one. The search
  // ends at the first "?>", so the same word later in the document is not found.
  if (!bytes.startsWith("<?xml"))
    return {};
  int end = bytes.indexOf("?>");
  if (end < 0)
    return {};
  QByteArray decl = bytes.left(end);
  int p = decl.indexOf("encoding");
  if (p < 0)
    return {};
  p += 8;
  while (p < decl.size() && (decl[p] == ' ' || decl[p] == '=' || decl[p] == '\t' || decl[p] == '\r' ||
                             decl[p] == '\n'))
    ++p;
  if (p >= decl.size() || (decl[p] != '"' && decl[p] != '\''))
    return {};
  // The value must close with the quote it opened with; "Windows-1256" in either kind of quotes
  // gives windows-1256.
  char q = decl[p];
  int e = decl.indexOf(q, p + 1);
  return e < 0 ? QByteArray() : decl.mid(p + 1, e - p - 1).trimmed().toLower();
}

// Converts a file's bytes to UTF-8; false (with the error set) when the
// encoding is not one this layer reads.
bool toUtf8(TDOMDocState* s, const QByteArray& bytes, QByteArray& out) {
  // The skip drops the byte order mark, 2 bytes when there is one, so that it does not end up in
  // the text.
  auto fromUtf16 = [&](bool bigEndian, int skip) {
    QStringDecoder dec(bigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
    out = QString(dec(QByteArrayView(bytes).sliced(skip))).toUtf8();
    return true;
  };
  // Byte order marks are asked first and win over whatever the declaration says.
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    out = bytes.mid(3);
    return true;
  }
  if (bytes.startsWith("\xFF\xFE"))
    return fromUtf16(false, 2);
  if (bytes.startsWith("\xFE\xFF"))
    return fromUtf16(true, 2);
  // Without a mark, a zero byte beside the opening "<" tells UTF-16 and its byte order. This has
  // to come before the declaration is searched, as that search reads 8-bit text.
  if (bytes.size() >= 2 && bytes[0] == '<' && bytes[1] == 0)
    return fromUtf16(false, 0);
  if (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] == '<')
    return fromUtf16(true, 0);
  const QByteArray enc = declaredEncoding(bytes);
  // With nothing declared the bytes are taken as UTF-8, the default in XML, and handed on as they
  // are.
  if (enc.isEmpty() || enc == "utf-8" || enc == "utf8") {
    out = bytes;
    return true;
  }
  if (enc == "iso-8859-1" || enc == "latin1" || enc == "latin-1") {
    out = QString::fromLatin1(bytes).toUtf8();
    return true;
  }
  // Both "windows-1256" and "cp1256" lead to code page 1256. A name whose rest is no number, or
  // whose page is not supported, falls through to the error below.
  for (const char* prefix : {"windows-", "cp"}) {
    if (enc.startsWith(prefix)) {
      bool ok = false;
      int cp = enc.mid(int(std::strlen(prefix))).toInt(&ok);
      if (ok && CodePageSupported(cp)) {
        out = AnsiToUnicode(bytes, cp).toUtf8();
        return true;
      }
    }
  }
  setError(s, errEncoding,
           QStringLiteral("The encoding \"%1\" is not supported.").arg(QString::fromLatin1(enc)), {}, -1);
  return false;
}

// Node sets of XPath results, without the nodes that are not in the tree.
void addResult(TDOMDocState* s, bool keepDetached, const pugi::xpath_node& x, TDOMNodeList& out) {
  // For an attribute the XPath result gives its element through parent(), which both the handle
  // and the test for detached nodes need.
  pugi::xml_node n = x.attribute() ? x.parent() : x.node();
  if (n == s->holder || (!keepDetached && inHolder(s, n)))
    return;
  out.push_back(Acc::make(s, n, x.attribute()));
}

// A compiled XPath that selects nodes; EDOMError otherwise.
pugi::xpath_query compileXPath(const QString& xpath) {
  // The type is checked as well as the syntax: an expression such as count(a) compiles but gives a
  // number, so it is refused too.
  try {
    pugi::xpath_query q(xpath.toUtf8().constData());
    if (q.return_type() != pugi::xpath_type_node_set)
      fail(QStringLiteral("the expression \"%1\" does not select nodes").arg(xpath));
    return q;
  } catch (const pugi::xpath_exception& e) {
    fail(QStringLiteral("invalid XPath \"%1\": %2").arg(xpath, QString::fromUtf8(e.what())));
  }
}

pugi::xpath_node contextOf(const TDOMNode& n) {
  return Acc::isAttr(n) ? pugi::xpath_node(Acc::attr(n), Acc::node(n)) : pugi::xpath_node(Acc::node(n));
}

// "@name" or "name": answered without compiling a query.
bool isSimpleStep(const QString& p, int from) {
  // The start index skips the "@". Anything beyond letters, digits, "_", "-" and "." counts as not
  // simple: "item" passes, while "a/b", "ns:a" and "*" go to the XPath engine.
  if (p.size() <= from)
    return false;
  QChar c = p.at(from);
  if (!(c.isLetter() || c == QLatin1Char('_')))
    return false;
  for (int i = from + 1; i < p.size(); ++i) {
    QChar ch = p.at(i);
    if (!(ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('-') ||
          ch == QLatin1Char('.')))
      return false;
  }
  return true;
}

// Compared in place: measuring the name first would read it twice.
bool namedAs(const char* own, QUtf8StringView name) {
  const char* wanted = name.data();
  const qsizetype size = name.size();
  qsizetype i = 0;
  // The given name need not end in a zero, so it is bounded by its size, and the node's name by
  // its terminator. With "item" against "it" the loop stops at 2, where the node's name goes on,
  // so they differ.
  while (i < size && own[i] && own[i] == wanted[i])
    ++i;
  return i == size && own[i] == '\0';
}

QString numberText(double v) {
  // Fifteen significant digits hide the binary rounding of a double: 0.1 + 0.2 is written as 0.3.
  // Upper case turns an exponent into the form 1E+20.
  QString t = QString::number(v, 'g', 15);
  return t.toUpper();
}

QString currencyText(const Currency& c) {
  // Zeros are taken off only as far as the point, so those of the whole part stay: 12.5000 becomes
  // 12.5 and 100.0000 becomes 100.
  QString t = c.toFixed(4, QLatin1Char('.'));
  while (t.endsWith(QLatin1Char('0')))
    t.chop(1);
  if (t.endsWith(QLatin1Char('.')))
    t.chop(1);
  return t;
}

}  // namespace

// --- TDOMNode --------------------------------------------------------------

bool TDOMNode::isNull() const { return Acc::live(*this) == nullptr; }

bool TDOMNode::operator==(const TDOMNode& o) const {
  // Two null handles are equal whatever they once pointed to, and a stale one never equals a live
  // one.
  bool an = isNull(), bn = o.isNull();
  if (an || bn)
    return an == bn;
  return doc_ == o.doc_ && node_ == o.node_ && attr_ == o.attr_;
}

TDOMNodeType TDOMNode::nodeType() const {
  if (isNull())
    return TDOMNodeType::Null;
  if (attr_)
    return TDOMNodeType::Attribute;
  switch (Acc::node(*this).type()) {
    case pugi::node_element: return TDOMNodeType::Element;
    case pugi::node_pcdata: return TDOMNodeType::Text;
    case pugi::node_cdata: return TDOMNodeType::CData;
    case pugi::node_pi: return TDOMNodeType::ProcessingInstruction;
    case pugi::node_comment: return TDOMNodeType::Comment;
    case pugi::node_document: return TDOMNodeType::Document;
    case pugi::node_declaration: return TDOMNodeType::Declaration;
    default: return TDOMNodeType::Null;
  }
}

QString TDOMNode::nodeName() const {
  switch (nodeType()) {
    case TDOMNodeType::Null: return {};
    case TDOMNodeType::Attribute: return QString::fromUtf8(Acc::attr(*this).name());
    case TDOMNodeType::Text: return QStringLiteral("#text");
    case TDOMNodeType::CData: return QStringLiteral("#cdata-section");
    case TDOMNodeType::Comment: return QStringLiteral("#comment");
    case TDOMNodeType::Document: return QStringLiteral("#document");
    default: return QString::fromUtf8(Acc::node(*this).name());
  }
}

bool TDOMNode::isElement(QUtf8StringView name) const {
  if (!Acc::live(*this) || attr_)
    return false;
  const pugi::xml_node n = Acc::node(*this);
  if (n.type() != pugi::node_element)
    return false;
  return namedAs(n.name(), name);
}

QString TDOMNode::text() const {
  TDOMDocState* s = Acc::live(*this);
  if (!s)
    return {};
  // An attribute gives its value; elements and the document give all the text below them, and
  // other nodes their own value.
  if (attr_)
    return QString::fromUtf8(Acc::attr(*this).value());
  pugi::xml_node n = Acc::node(*this);
  if (n.type() == pugi::node_element || n.type() == pugi::node_document) {
    std::string out;
    collectText(out, s, n);
    return QString::fromUtf8(out.data(), qsizetype(out.size()));
  }
  return QString::fromUtf8(n.value());
}

void TDOMNode::setText(const QString& value) const {
  TDOMDocState* s = liveForChange(*this, "setText");
  // The handle and the value are checked before anything changes, so a refused call leaves the
  // node as it was.
  QByteArray v = checkedValue(value);
  if (attr_) {
    Acc::attr(*this).set_value(v.constData());
    return;
  }
  pugi::xml_node n = Acc::node(*this);
  switch (n.type()) {
    case pugi::node_element: {
      pugi::xml_node only = n.first_child();
      // A lone text child is reused, so its handle stays good and shows the new text. It is kept
      // even when the new value is empty, whereas the path below then adds no text node.
      if (only && !only.next_sibling() && only.type() == pugi::node_pcdata) {
        only.set_value(v.constData());
        return;
      }
      // Children keep their handles: they become detached, not freed.
      while (pugi::xml_node c = n.first_child())
        holderOf(s).append_move(c);
      if (!v.isEmpty())
        n.append_child(pugi::node_pcdata).set_value(v.constData());
      return;
    }
    case pugi::node_pcdata:
    case pugi::node_cdata:
    case pugi::node_comment:
    case pugi::node_pi:
      n.set_value(v.constData());
      return;
    default:
      fail(QStringLiteral("setText is not allowed on a %1 node").arg(nodeName()));
  }
}

QString TDOMNode::xml() const {
  TDOMDocState* s = Acc::live(*this);
  if (!s)
    return {};
  std::string out = writeNode(s, Acc::node(*this), Acc::attr(*this));
  return QString::fromUtf8(out.data(), qsizetype(out.size()));
}

TDOMDocument* TDOMNode::ownerDocument() const {
  TDOMDocState* s = Acc::live(*this);
  return s ? s->owner : nullptr;
}

TDOMNode TDOMNode::parentNode() const {
  TDOMDocState* s = Acc::live(*this);
  if (!s || attr_)
    return {};
  pugi::xml_node p = Acc::node(*this).parent();
  // For a node directly under the holder this gives null, which is how a caller sees that the node
  // is detached.
  return p == s->holder ? TDOMNode() : Acc::make(s, p);
}

TDOMNode TDOMNode::firstChild() const {
  TDOMDocState* s = Acc::live(*this);
  if (!s || attr_)
    return {};
  return Acc::make(s, skipHolderForward(s, Acc::node(*this).first_child()));
}

TDOMNode TDOMNode::nextSibling() const { return Acc::sibling(*this, true); }

TDOMNode TDOMNode::previousSibling() const { return Acc::sibling(*this, false); }

TDOMNodeList TDOMNode::childNodes() const {
  TDOMNodeList out;
  TDOMDocState* s = Acc::live(*this);
  if (!s || attr_)
    return out;
  for (pugi::xml_node c = Acc::node(*this).first_child(); c; c = c.next_sibling())
    if (c != s->holder)
      out.push_back(Acc::make(s, c));
  return out;
}

TDOMNodeList TDOMNode::attributes() const {
  TDOMNodeList out;
  TDOMDocState* s = Acc::live(*this);
  if (!s || attr_)
    return out;
  pugi::xml_node n = Acc::node(*this);
  for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
    out.push_back(Acc::makeAttr(s, n, a));
  return out;
}

TDOMNode TDOMNode::selectSingleNode(const QString& xpath) const {
  TDOMDocState* s = Acc::live(*this);
  if (!s)
    return {};
  pugi::xml_node n = Acc::node(*this);
  if (!attr_ && (n.type() == pugi::node_element || n.type() == pugi::node_document)) {
    // The two common forms are answered by direct lookup, only for elements and the document. The
    // holder has no name, so it cannot match the second form.
    if (xpath.startsWith(QLatin1Char('@')) && isSimpleStep(xpath, 1))
      return Acc::makeAttr(s, n, n.attribute(xpath.mid(1).toUtf8().constData()));
    if (isSimpleStep(xpath, 0)) {
      const QByteArray name = xpath.toUtf8();
      for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(c.name(), name.constData()) == 0)
          return Acc::make(s, c);
      return {};
    }
  }
  // Detached nodes stand under the holder: when there are any, the first
  // node in the tree is found among all.
  if (s->holder && s->holder.first_child()) {
    TDOMNodeList all = selectNodes(xpath);
    return all.empty() ? TDOMNode() : all.front();
  }
  pugi::xpath_node x = compileXPath(xpath).evaluate_node(contextOf(*this));
  return x.attribute() ? Acc::make(s, x.parent(), x.attribute()) : Acc::make(s, x.node());
}

TDOMNodeList TDOMNode::selectNodes(const QString& xpath) const {
  TDOMNodeList out;
  TDOMDocState* s = Acc::live(*this);
  if (!s)
    return out;
  pugi::xpath_node_set set = compileXPath(xpath).evaluate_node_set(contextOf(*this));
  // Evaluation promises no order for the set, so it is sorted to give callers document order.
  set.sort();
  const bool filter = s->holder && s->holder.first_child();
  // Detached nodes are left out unless the search itself starts from one; then its own subtree is
  // what the caller wants.
  const bool keepDetached = filter && inHolder(s, Acc::node(*this));
  out.reserve(set.size());
  for (const pugi::xpath_node& x : set) {
    if (filter)
      addResult(s, keepDetached, x, out);
    else
      out.push_back(Acc::make(s, x.attribute() ? x.parent() : x.node(), x.attribute()));
  }
  return out;
}

QString TDOMNode::getAttribute(const QString& name) const {
  // A missing attribute gives a null handle, whose text is empty, so it looks the same as an empty
  // one. Use getAttributeNode to tell them apart.
  return getAttributeNode(name).text();
}

TDOMNode TDOMNode::getAttributeNode(const QString& name) const {
  TDOMDocState* s = Acc::live(*this);
  if (!s || attr_)
    return {};
  pugi::xml_node n = Acc::node(*this);
  if (n.type() != pugi::node_element)
    return {};
  return Acc::makeAttr(s, n, n.attribute(name.toUtf8().constData()));
}

void TDOMNode::setAttribute(const QString& name, const QString& value) const {
  liveForChange(*this, "setAttribute");
  pugi::xml_node n = Acc::node(*this);
  if (attr_ || n.type() != pugi::node_element)
    fail(QStringLiteral("setAttribute is allowed on elements only"));
  // Name and value are both checked before the attribute is added, so a bad value leaves no empty
  // attribute behind. An existing attribute keeps its place and only changes its value.
  QByteArray nm = checkedName(name);
  QByteArray v = checkedValue(value);
  pugi::xml_attribute a = n.attribute(nm.constData());
  if (!a)
    a = n.append_attribute(nm.constData());
  a.set_value(v.constData());
}

// Without this overload a string literal would go to the bool one, since C++ prefers that built-in
// conversion to making a QString.
void TDOMNode::setAttribute(const QString& name, const char* value) const {
  setAttribute(name, QString::fromUtf8(value));
}

// True is written as -1, not 1; code reading these attributes has to expect it.
void TDOMNode::setAttribute(const QString& name, bool value) const {
  setAttribute(name, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TDOMNode::setAttribute(const QString& name, long long value) const {
  setAttribute(name, QString::number(value));
}

void TDOMNode::setAttribute(const QString& name, double value) const {
  setAttribute(name, numberText(value));
}

void TDOMNode::setAttribute(const QString& name, const Currency& value) const {
  setAttribute(name, currencyText(value));
}

void TDOMNode::setAttribute(const QString& name, const QVariant& value) const {
  // Asked before the switch, because a type registered by the program has no constant there.
  if (value.metaType() == QMetaType::fromType<Currency>()) {
    setAttribute(name, value.value<Currency>());
    return;
  }
  switch (value.typeId()) {
    case QMetaType::Bool:
      setAttribute(name, value.toBool());
      return;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
      setAttribute(name, value.toLongLong());
      return;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
      // Written directly and not through the long long overload, where a value above its range
      // would turn negative: 18446744073709551615 would come out as -1.
      setAttribute(name, QString::number(value.toULongLong()));
      return;
    case QMetaType::Double:
    case QMetaType::Float:
      setAttribute(name, value.toDouble());
      return;
    default:
      // A null value still creates the attribute, with an empty text.
      setAttribute(name, value.isNull() ? QString() : value.toString());
  }
}

void TDOMNode::removeAttribute(const QString& name) const {
  liveForChange(*this, "removeAttribute");
  pugi::xml_node n = Acc::node(*this);
  if (attr_ || n.type() != pugi::node_element)
    fail(QStringLiteral("removeAttribute is allowed on elements only"));
  n.remove_attribute(name.toUtf8().constData());
}

namespace {

// The elements copyAttributes and appendAttributes work on; from is null
// when the element is its own source.
std::pair<pugi::xml_node, pugi::xml_node> attributeCopy(const TDOMNode& to, const TDOMNode& source, const char* op) {
  // Checks both ends before anything is copied. The source may belong to another document, and the
  // null given for an element copied onto itself makes the callers' work empty.
  liveForChange(to, op);
  pugi::xml_node n = Acc::node(to);
  if (Acc::isAttr(to) || n.type() != pugi::node_element)
    fail(QStringLiteral("%1 is allowed on elements only").arg(QLatin1String(op)));
  if (!Acc::live(source) || Acc::isAttr(source) || Acc::node(source).type() != pugi::node_element)
    fail(QStringLiteral("%1 takes the attributes of an element").arg(QLatin1String(op)));
  pugi::xml_node from = Acc::node(source);
  return {n, from == n ? pugi::xml_node() : from};
}

}  // namespace

void TDOMNode::appendAttributes(const TDOMNode& source) const {
  auto [n, from] = attributeCopy(*this, source, "appendAttributes");
  // Names are not looked up in the target, so the caller must know that it has none of the
  // source's; otherwise an element with a repeated attribute results. copyAttributes does the
  // lookup.
  for (pugi::xml_attribute a = from.first_attribute(); present(a); a = a.next_attribute())
    n.append_copy(a);
}

namespace {

// An XML name given as zero-terminated UTF-8; plain ASCII names are told
// without making a text of them.
void checkNameText(const char* name) {
  // The name must not be null. A first byte that cannot start an ASCII name is not refused here
  // but falls to the full check below.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(name);
  if (*p && *p < 0x80 && isNameStart(*p)) {
    while (*++p && *p < 0x80 && isNameChar(*p)) {
    }
    if (!*p)
      return;
    // The loop stopped early: on an ASCII byte the name is bad, while a byte from 0x80 up only
    // means that the full check must decide.
    if (*p < 0x80)
      fail(QStringLiteral("\"%1\" is not a valid XML name").arg(QString::fromUtf8(name)));
  }
  const QString text = QString::fromUtf8(name);
  // Bytes that are not UTF-8 turn into U+FFFD when read, so the text no longer gives the same
  // bytes back.
  if (text.toUtf8() != QByteArrayView(name))
    fail(QStringLiteral("a name is not valid UTF-8"));
  checkedName(text);
}

// A value given as zero-terminated UTF-8; plain ASCII is told at once.
void checkValueText(const char* value) {
  // A null pointer is reported as an error, unlike for a name, and is not taken as an empty value.
  if (!value)
    fail(QStringLiteral("a value is missing"));
  const unsigned char* p = reinterpret_cast<const unsigned char*>(value);
  while (*p && *p < 0x80)
    ++p;
  if (*p && QString::fromUtf8(value).toUtf8() != QByteArrayView(value))
    fail(QStringLiteral("a value is not valid UTF-8"));
}

pugi::xml_node elementForAppend(const TDOMNode& n, const char* op) {
  liveForChange(n, op);
  pugi::xml_node e = Acc::node(n);
  if (Acc::isAttr(n) || e.type() != pugi::node_element)
    fail(QStringLiteral("%1 is allowed on elements only").arg(QLatin1String(op)));
  return e;
}

}  // namespace

// Adds without searching for the name, which spares the walk setAttribute makes over the
// attributes. Keeping names unique is therefore the caller's task; readsBackAsWritten reports an
// element where they are not.
void TDOMNode::appendAttribute(const char* name, const QString& value) const {
  pugi::xml_node n = elementForAppend(*this, "appendAttribute");
  checkNameText(name);
  const QByteArray v = checkedValue(value);
  n.append_attribute(name).set_value(v.constData());
}

void TDOMNode::appendAttribute(const char* name, const char* value) const {
  pugi::xml_node n = elementForAppend(*this, "appendAttribute");
  checkNameText(name);
  checkValueText(value);
  n.append_attribute(name).set_value(value);
}

void TDOMNode::appendAttribute(const char* name, long long value) const {
  pugi::xml_node n = elementForAppend(*this, "appendAttribute");
  checkNameText(name);
  n.append_attribute(name).set_value(value);
}

TDOMNode TDOMNode::appendElement(const char* name) const {
  pugi::xml_node n = elementForAppend(*this, "appendElement");
  checkNameText(name);
  TDOMDocState* s = Acc::live(*this);
  // The new element goes straight to its place as the last child and never passes through the
  // holder.
  return Acc::make(s, n.append_child(name));
}

void TDOMNode::copyAttributes(const TDOMNode& source) const {
  auto [n, from] = attributeCopy(*this, source, "copyAttributes");
  if (!from)
    return;
  // The source's names are unique: only the attributes the element had
  // before can be set again.
  const pugi::xml_attribute lastOwn = n.last_attribute();
  for (pugi::xml_attribute a = from.first_attribute(); a; a = a.next_attribute()) {
    pugi::xml_attribute same;
    if (lastOwn) {
      // The search ends at the last attribute the element had at the start, so copied ones are not
      // compared. With a=1, b=2 here and b=3, c=4 in the source, b is set to 3 in place, c is
      // appended after two comparisons, and a stays.
      for (pugi::xml_attribute o = n.first_attribute();; o = o.next_attribute()) {
        if (std::strcmp(o.name(), a.name()) == 0) {
          same = o;
          break;
        }
        if (o == lastOwn)
          break;
      }
    }
    if (same)
      same.set_value(a.value());
    else
      n.append_copy(a);
  }
}

namespace {

// Whether found holds for root or a node under it, visited in document
// order; the walk stops at the first.
template <typename Found>
bool anyInSubtree(const pugi::xml_node root, Found&& found) {
  pugi::xml_node cur = root;
  for (;;) {
    if (found(cur))
      return true;
    if (pugi::xml_node first = cur.first_child(); present(first)) {
      cur = first;
      continue;
    }
    pugi::xml_node next;
    // The next sibling is found inside the condition. When the climb ends at root it is not used,
    // so root's siblings are never visited.
    while (cur != root && !present(next = cur.next_sibling()))
      cur = cur.parent();
    if (cur == root)
      return false;
    cur = next;
  }
}

}  // namespace

namespace {

// Whether a zero-terminated UTF-8 value holds the character c (not U+0000).
class TValueFinder {
 public:
  explicit TValueFinder(char16_t c) : wanted_(QString(QChar(c)).toUtf8()) {}
  bool operator()(const char* value) const {
    // The character must not be U+0000: strchr would find the terminator and answer true for every
    // value. The callers sort that case out first.
    return (wanted_.size() == 1 ? std::strchr(value, wanted_[0]) : std::strstr(value, wanted_.constData())) != nullptr;
  }
  bool anyAttribute(const pugi::xml_node n) const {
    for (pugi::xml_attribute a = n.first_attribute(); present(a); a = a.next_attribute())
      if ((*this)(a.value()))
        return true;
    return false;
  }

 private:
  const QByteArray wanted_;
};

}  // namespace

bool TDOMNode::anyValueContains(char16_t c) const {
  if (!Acc::live(*this) || c == 0)
    return false;
  const TValueFinder holds(c);
  if (attr_)
    return holds(Acc::attr(*this).value());
  // Elements are asked for their attribute values and other nodes for their own; names are not
  // searched.
  return anyInSubtree(Acc::node(*this), [&holds](const pugi::xml_node n) {
    return n.type() != pugi::node_element ? holds(n.value()) : holds.anyAttribute(n);
  });
}

bool TDOMNode::hasNonElementNodes() const {
  if (!Acc::live(*this) || attr_)
    return false;
  const pugi::xml_node root = Acc::node(*this);
  // The node the call starts from does not count, so a document or text handle is not itself a
  // reason for true.
  return anyInSubtree(root, [&root](const pugi::xml_node n) { return n != root && n.type() != pugi::node_element; });
}

bool TDOMNode::hasNonElementNodesOrValueWith(char16_t c) const {
  if (!Acc::live(*this))
    return false;
  // An attribute, or U+0000, cannot be handled by the joint walk below, so the two separate
  // questions are asked. Otherwise one walk answers both.
  if (attr_ || c == 0)
    return anyValueContains(c) || hasNonElementNodes();
  const TValueFinder holds(c);
  const pugi::xml_node root = Acc::node(*this);
  return anyInSubtree(root, [&root, &holds](const pugi::xml_node n) {
    if (n.type() == pugi::node_element)
      return holds.anyAttribute(n);
    // The element's own value: a node of another kind at the top of the walk.
    return n != root || holds(n.value());
  });
}

namespace {

// Reads names and values as the check of a written tree needs them: their
// length, whether they are UTF-8 (the written text would carry U+FFFD for
// bytes that are not) and whether they hold the character stripped. One
// pass over the bytes, most of which stop nothing.
class TTextScanner {
 public:
  explicit TTextScanner(char16_t strip) : wanted_(QString(QChar(strip)).toUtf8()) {
    std::fill(std::begin(stops_), std::end(stops_), false);
    // Every byte from 0x80 up stops the scan, as does the stripped character if it is a single
    // byte. A longer one is searched for only after the bytes have proved to be UTF-8.
    std::fill(std::begin(stops_) + 0x80, std::end(stops_), true);
    stops_[0] = true;
    if (wanted_.size() == 1)
      stops_[static_cast<unsigned char>(wanted_[0])] = true;
  }
  // False when the text is no UTF-8; size and holds (set, never cleared)
  // tell the rest.
  bool scan(const char* text, size_t& size, bool& holds) const {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    bool high = false;
    for (;; ++p) {
      p = nextStop(p);
      if (*p == 0)
        break;
      if (*p >= 0x80)
        high = true;
      else
        holds = true;
    }
    // The size is set before the validity check, so it is filled in on failure too.
    size = size_t(p - reinterpret_cast<const unsigned char*>(text));
    // Pure ASCII is valid UTF-8 and cannot contain a character of several bytes, so both remaining
    // checks are skipped.
    if (!high)
      return true;
    if (!QUtf8StringView(text, qsizetype(size)).isValidUtf8())
      return false;
    if (wanted_.size() > 1 &&
        std::string_view(text, size).find(std::string_view(wanted_.constData(), size_t(wanted_.size()))) !=
            std::string_view::npos)
      holds = true;
    return true;
  }

 private:
  // The first byte from p on that stops the scan, four at a time: a byte is
  // read only once those before it did not stop, so never one beyond the
  // terminator.
  const unsigned char* nextStop(const unsigned char* p) const {
    for (;; p += 4) {
      if (stops_[p[0]])
        return p;
      if (stops_[p[1]])
        return p + 1;
      if (stops_[p[2]])
        return p + 2;
      if (stops_[p[3]])
        return p + 3;
    }
  }
  const QByteArray wanted_;
  bool stops_[256];
};

}  // namespace

bool TDOMNode::readsBackAsWritten(const TDOMLimits& limits, char16_t strip, TDOMNodeList& holding) const {
  // True when the subtree holds elements only, in valid UTF-8, with no repeated attribute, no
  // stripped character in a name, and depth and size within the limits. Elements whose values hold
  // the stripped character are added to holding, which is not cleared and may be partly filled
  // when the answer is false.
  TDOMDocState* s = Acc::live(*this);
  if (!s || attr_)
    return false;
  const pugi::xml_node root = Acc::node(*this);
  const TTextScanner scanner(strip);
  TAttrNames names;
  // A bound of the written size: every byte of a value may be written as a
  // reference of six; names are written as they are, an element's twice.
  int64_t written = 0;
  int depth = 1;
  for (pugi::xml_node cur = root;;) {
    if (cur.type() != pugi::node_element || depth > limits.MaxDepth)
      return false;
    size_t size = 0;
    bool nameHolds = false, valueHolds = false;
    if (!scanner.scan(cur.name(), size, nameHolds))
      return false;
    // The 5 covers the signs of an opening and a closing tag, and the 4 below a space, an equals
    // sign and two quotes. An element row with id="7" counts 11 + 6 + 6 = 23, though it is written
    // in 13 bytes; the bound may thus refuse a tree that would fit.
    written += 2 * int64_t(size) + 5;
    names.clear();
    for (pugi::xml_attribute a = cur.first_attribute(); present(a); a = a.next_attribute()) {
      const char* name = a.name();
      if (!scanner.scan(name, size, nameHolds))
        return false;
      written += int64_t(size) + 4;
      if (!scanner.scan(a.value(), size, valueHolds))
        return false;
      written += 6 * int64_t(size);
      names.add(name);
    }
    if (nameHolds || names.repeats() || written > limits.MaxSize)
      return false;
    if (valueHolds)
      holding.push_back(Acc::make(s, cur));
    if (pugi::xml_node c = cur.first_child(); present(c)) {
      cur = c;
      ++depth;
      continue;
    }
    pugi::xml_node next;
    while (cur != root && !present(next = cur.next_sibling())) {
      cur = cur.parent();
      --depth;
    }
    if (cur == root)
      return true;
    cur = next;
  }
}

TDOMNodeList TDOMNode::childElements(QUtf8StringView name) const {
  TDOMNodeList out;
  TDOMDocState* s = Acc::live(*this);
  if (!s || attr_)
    return out;
  const pugi::xml_node n = Acc::node(*this);
  // Only the document has the holder among its children.
  const bool top = n.type() == pugi::node_document;
  // The holder has no name, so it could match only when an empty name is asked for; the test at
  // the end covers that.
  for (pugi::xml_node c = n.first_child(); present(c); c = c.next_sibling())
    if (c.type() == pugi::node_element && namedAs(c.name(), name) && !(top && c == s->holder))
      out.push_back(TDOMNode(s, s->gen, objectOf<pugi::xml_node_struct>(c), nullptr));
  return out;
}

// Hands out attributes in batches. A null after starts at the first one; a full batch carries in
// its last entry the place to pass as after for the next. Fewer than kRawAttrBatch means the end,
// and with an exact multiple the following call returns 0. The array needs room for a whole batch,
// and its pointers lead into the tree.
int TDOMNode::rawAttrs(pugi::xml_attribute_struct* after, TRawAttr* out) const {
  if (!Acc::live(*this) || attr_)
    return 0;
  pugi::xml_attribute a = after ? pugi::xml_attribute(after).next_attribute() : Acc::node(*this).first_attribute();
  // Where a batch ends is needed only to take the next one.
  pugi::xml_attribute last;
  int n = 0;
  for (; n < kRawAttrBatch && present(a); last = a, a = a.next_attribute())
    out[n++] = TRawAttr{a.name(), a.value(), nullptr};
  if (n == kRawAttrBatch)
    out[n - 1].At = last.internal_object();
  return n;
}

TDOMNode TDOMNode::appendChild(const TDOMNode& newChild) const {
  return insertBefore(newChild, TDOMNode());
}

TDOMNode TDOMNode::insertBefore(const TDOMNode& newChild, const TDOMNode& refChild) const {
  TDOMDocState* s = liveForChange(*this, "insertBefore");
  pugi::xml_node parent = Acc::node(*this);
  if (attr_ || (parent.type() != pugi::node_element && parent.type() != pugi::node_document))
    fail(QStringLiteral("only elements and the document take child nodes"));
  TDOMDocState* cs = Acc::live(newChild);
  if (!cs)
    fail(QStringLiteral("the node to insert does not exist"));
  if (Acc::isAttr(newChild) || newChild.nodeType() == TDOMNodeType::Document)
    fail(QStringLiteral("a %1 node cannot be inserted as a child").arg(newChild.nodeName()));
  pugi::xml_node child = Acc::node(newChild);
  pugi::xml_node ref;
  // A null or stale reference node means the end of the list, which is how appendChild uses this.
  if (!refChild.isNull()) {
    if (refChild.doc_ != doc_ || Acc::isAttr(refChild) || Acc::node(refChild).parent() != parent)
      fail(QStringLiteral("the reference node is not a child of this node"));
    ref = Acc::node(refChild);
    // Putting a node before itself changes nothing.
    if (cs == s && ref == child)
      return newChild;
  }
  if (parent.type() == pugi::node_document) {
    const pugi::xml_node_type t = child.type();
    if (t == pugi::node_pcdata || t == pugi::node_cdata)
      fail(QStringLiteral("text cannot stand at the top level of a document"));
    if (t == pugi::node_element) {
      // The child itself is left out of the count, so the present root may be moved among the top
      // level nodes.
      for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && c != s->holder && c != child)
          fail(QStringLiteral("only one top level element is allowed in an XML document"));
    }
  }
  pugi::xml_node placed;
  if (cs == s) {
    // Starts at the parent itself, so inserting a node into itself is caught as well as into one
    // of its descendants.
    for (pugi::xml_node p = parent; p; p = p.parent())
      if (p == child)
        fail(QStringLiteral("a node cannot be inserted under itself"));
    // Within one document the node is moved and its handles stay good. From another document a
    // deep copy is made and the original stays, so the caller must go on with the returned handle
    // and not with newChild.
    placed = ref ? parent.insert_move_before(child, ref) : parent.append_move(child);
  } else {
    placed = ref ? parent.insert_copy_before(child, ref) : parent.append_copy(child);
  }
  if (!placed)
    fail(QStringLiteral("a %1 node cannot be inserted here").arg(newChild.nodeName()));
  return Acc::make(s, placed);
}

TDOMNode TDOMNode::removeChild(const TDOMNode& child) const {
  TDOMDocState* s = liveForChange(*this, "removeChild");
  if (child.isNull() || child.doc_ != doc_ || Acc::isAttr(child) || attr_ ||
      Acc::node(child).parent() != Acc::node(*this) || Acc::node(child) == s->holder)
    fail(QStringLiteral("the node to remove is not a child of this node"));
  // Moved, not freed: the handle still works and the node can be inserted again. Its memory is
  // held until the document's content is replaced or the document goes.
  holderOf(s).append_move(Acc::node(child));
  return child;
}

// --- TDOMDocument ----------------------------------------------------------

TDOMDocument::TDOMDocument() : d_(std::make_unique<TDOMDocState>()) {
  d_->owner = this;
  // Copied at this moment, so a later change to the defaults reaches only documents made after it.
  d_->limits = DefaultLimits();
}

TDOMDocument::~TDOMDocument() = default;

TDOMLimits& TDOMDocument::DefaultLimits() {
  static TDOMLimits limits;
  return limits;
}

const TDOMLimits& TDOMDocument::limits() const { return d_->limits; }
// Takes effect at the next load; content already there is not checked again.
void TDOMDocument::setLimits(const TDOMLimits& limits) { d_->limits = limits; }

const TDOMParseError& TDOMDocument::parseError() const { return d_->err; }

TDOMNode TDOMDocument::node() const { return Acc::make(d_.get(), d_->doc); }

TDOMNode TDOMDocument::documentElement() const {
  // The holder is an element at the top level too, so the type alone does not single out the root.
  for (pugi::xml_node c = d_->doc.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && c != d_->holder)
      return Acc::make(d_.get(), c);
  return {};
}

namespace {

// The element that adoptElement or moveUnderRoot (op) takes from the tree of
// the other document f into s.
pugi::xml_node foreignTreeElement(TDOMDocState* s, TDOMDocState* f, const TDOMNode& element, const char* op) {
  // All conditions are tested before either document is changed. A detached element is refused, as
  // it is not part of the other document's tree.
  if (f == s)
    fail(QStringLiteral("%1 takes an element of another document").arg(QLatin1String(op)));
  if (Acc::live(element) != f || Acc::isAttr(element) || Acc::node(element).type() != pugi::node_element ||
      inHolder(f, Acc::node(element)))
    fail(QStringLiteral("%1 takes an element in the tree of the other document").arg(QLatin1String(op)));
  return Acc::node(element);
}

}  // namespace

void TDOMDocument::adoptElement(TDOMDocument& from, const TDOMNode& element, bool withDeclaration) {
  TDOMDocState* s = d_.get();
  TDOMDocState* f = from.d_.get();
  const pugi::xml_node kept = foreignTreeElement(s, f, element, "adoptElement");
  resetContent(s);
  // The whole tree changes owner; its nodes stay where they are.
  s->doc = std::move(f->doc);
  // The old holder moved over with the tree and would now point into this document, so it is
  // forgotten; the loop below removes it with the rest. Raising the generation makes the other
  // document's handles stale.
  f->holder = pugi::xml_node();
  ++f->gen;
  f->err = TDOMParseError();
  // Lifted to the top level first, because otherwise removing its old ancestors would free it too.
  s->doc.append_move(kept);
  for (pugi::xml_node c = s->doc.first_child(); c;) {
    // Read before c is removed, since removal frees it.
    const pugi::xml_node next = c.next_sibling();
    if (c != kept)
      s->doc.remove_child(c);
    c = next;
  }
  if (withDeclaration) {
    pugi::xml_node decl = s->doc.prepend_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("UTF-8");
  }
}

TDOMNode TDOMDocument::moveUnderRoot(TDOMDocument& from, const TDOMNode& element) {
  // With a root R holding x here and an element E there, the other tree is cut down to E, gets a
  // copy of R and x before it, then takes E in as R's last child and becomes this document's tree.
  // E is never copied, only what this document held. Older handles of both documents become stale;
  // the returned one is good.
  TDOMDocState* s = d_.get();
  TDOMDocState* f = from.d_.get();
  const pugi::xml_node kept = foreignTreeElement(s, f, element, "moveUnderRoot");
  const TDOMNode root = documentElement();
  if (root.isNull())
    fail(QStringLiteral("moveUnderRoot needs a root element"));
  // The other tree keeps only the element, and takes a copy of this
  // document's content before it.
  pugi::xml_document& to = f->doc;
  to.append_move(kept);
  for (pugi::xml_node c = to.first_child(); c;) {
    const pugi::xml_node next = c.next_sibling();
    if (c != kept)
      to.remove_child(c);
    c = next;
  }
  pugi::xml_node newRoot;
  for (pugi::xml_node c = s->doc.first_child(); c; c = c.next_sibling()) {
    // Detached nodes are not carried over, so they are gone when this document is reset.
    if (c == s->holder)
      continue;
    const pugi::xml_node copy = to.insert_copy_before(c, kept);
    if (!copy)
      fail(QStringLiteral("moveUnderRoot could not copy the document's content"));
    if (c == Acc::node(root))
      newRoot = copy;
  }
  newRoot.append_move(kept);
  // Must follow the copying, as it frees the nodes copied from, and precede the move, as it would
  // otherwise empty the tree just taken over.
  resetContent(s);
  s->doc = std::move(to);
  f->holder = pugi::xml_node();
  ++f->gen;
  f->err = TDOMParseError();
  return Acc::make(s, kept);
}

TDOMNode TDOMDocument::createElement(const QString& tagName) {
  QByteArray nm = checkedName(tagName);
  // The element is detached until appendChild or insertBefore moves it into the tree.
  return Acc::make(d_.get(), holderOf(d_.get()).append_child(nm.constData()));
}

TDOMNode TDOMDocument::createTextNode(const QString& text) {
  QByteArray v = checkedValue(text);
  pugi::xml_node n = holderOf(d_.get()).append_child(pugi::node_pcdata);
  n.set_value(v.constData());
  return Acc::make(d_.get(), n);
}

TDOMNode TDOMDocument::importNode(const TDOMNode& element) {
  TDOMDocState* from = Acc::live(element);
  if (!from || Acc::isAttr(element) || Acc::node(element).type() != pugi::node_element)
    fail(QStringLiteral("importNode takes an element"));
  // Parsed text keeps its strings where the parser left them, in a buffer
  // of the document; pugixml copies such strings within one document by
  // sharing them.
  const std::string text = writeNode(from, Acc::node(element), {});
  TDOMDocState* s = d_.get();
  pugi::xml_node holder = holderOf(s);
  const pugi::xml_parse_result r = holder.append_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi, pugi::encoding_utf8);
  if (!r)
    fail(QStringLiteral("importNode could not read the element back: %1").arg(QString::fromUtf8(r.description())));
  // The parser appends at the end, so the new element is the holder's last child; it stays
  // detached until it is inserted.
  return Acc::make(s, holder.last_child());
}

bool TDOMDocument::loadXML(const QString& text) {
  TDOMDocState* s = d_.get();
  resetContent(s);
  // Every UTF-16 unit takes at least one byte of UTF-8: refuse before copying.
  if (tooLarge(s, text.size()))
    return false;
  return parseUtf8(s, text.toUtf8());
}

bool TDOMDocument::load(const QString& fileName) { return loadFile(fileName, nullptr); }

bool TDOMDocument::load(const QString& fileName, TDOMLoadVisitor& visitor) {
  // A visitor may throw in the middle of checkTree. The document is emptied first, so no tree with
  // unfinished checks remains, and the exception goes on to the caller.
  try {
    return loadFile(fileName, &visitor);
  } catch (...) {
    resetContent(d_.get());
    throw;
  }
}

bool TDOMDocument::loadFile(const QString& fileName, TDOMLoadVisitor* visitor) {
  TDOMDocState* s = d_.get();
  resetContent(s);
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) {
    setError(s, errFile, QStringLiteral("Cannot open the file \"%1\": %2").arg(fileName, f.errorString()),
             {}, -1);
    return false;
  }
  if (tooLarge(s, f.size()))
    return false;
  // One byte over the limit is enough to tell that the file is too large, so no more is read: with
  // a limit of 100 at most 101 bytes come in.
  QByteArray bytes = f.read(s->limits.MaxSize + 1);
  if (tooLarge(s, bytes.size()))  // a file that grew while being read
    return false;
  QByteArray utf8;
  if (!toUtf8(s, bytes, utf8))
    return false;
  // The raw bytes are let go before the parser makes its own copy of the text. Where toUtf8 passed
  // them on unchanged, utf8 still holds them.
  bytes.clear();
  return parseUtf8(s, utf8, visitor);
}

void TDOMDocument::save(const QString& fileName) const {
  const TDOMDocState* s = d_.get();
  std::string out = writeNode(s, s->doc, {}, true);
  // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed save
  // leaves the previous file as it was.
  QSaveFile f(fileName);
  if (!f.open(QIODevice::WriteOnly) || f.write(out.data(), qint64(out.size())) != qint64(out.size()) ||
      !f.commit())
    throw EDOMError(QStringLiteral("Cannot write the file \"%1\": %2").arg(fileName, f.errorString()));
}
