// The XML DOM: documents, node handles and XPath selection, over pugixml.
//
// A TDOMDocument owns its tree. A TDOMNode is a small value handle (element,
// attribute, text, comment, processing instruction, declaration or the
// document itself) that stays valid while its document lives. Loading new
// content (loadXML, load) retires every handle taken before: such a handle
// then reads as null. A null handle answers every read with an empty result;
// a change made through it raises EDOMError. A node taken out of the tree
// (removeChild, or the children that setText replaces) keeps a valid handle;
// an attribute handle is valid only until that attribute is removed.
//
// Escaping. The tree holds plain text: setAttribute and setText store the
// value exactly as given (an "&amp;" passed in stays five characters), and
// getAttribute and text give it back unchanged. Escaping happens only when
// the tree is written (xml, save):
//   - attribute values are written in double quotes with "&" as "&amp;",
//     "<" as "&lt;", ">" as "&gt;", '"' as "&quot;"; tab, line feed and
//     carriage return as "&#9;", "&#10;", "&#13;". The apostrophe and every
//     other character, control characters included, are written as they are
//     (XML senders remove U+001F from the written text);
//   - text is written with "&" as "&amp;", "<" as "&lt;", ">" as "&gt;" and
//     carriage return as "&#13;"; everything else as it is;
//   - CDATA sections, comments and processing instructions are written raw.
// Parsing undoes exactly this, so a value set, written and parsed again reads
// back as it was set. A value holding U+0000 is refused (EDOMError). A
// reference to an entity other than the five predefined ones, and control
// characters in the input, are taken as they stand.
// A text escaped by the caller before setAttribute is therefore escaped
// twice in the written XML ("&" becomes "&amp;amp;") and, after parsing,
// reads back once-escaped, for the caller to unescape.
//
// Written form: no indentation; an element without children is "<name/>";
// attributes are separated by one space. The document's xml writes every
// top-level node (declaration, comments, the root element) followed by a
// carriage return and line feed. The parser drops text that is only white
// space, turns tabs and line breaks inside attribute values into spaces and
// keeps comments and processing instructions.
//
// Limits on what is loaded: no DTD (a document type declaration is refused,
// so there are no entity declarations and no external entities), at most
// TDOMLimits::MaxSize bytes and at most TDOMLimits::MaxDepth nested
// elements. Only one root element is allowed, attribute names of an element
// must be unique, and text outside the root element is refused.
#pragma once

#include "platform/rtl/Exception.h"

#include <QString>
#include <QUtf8StringView>
#include <cstdint>
#include <memory>
#include <vector>

class Currency;
class QVariant;
class TDOMDocument;
struct TDOMDocState;
struct TDOMAccess;

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
}  // namespace pugi

// A failed change of a tree, an invalid XPath, a file that cannot be written.
VIVUR_DECLARE_EXCEPTION(EDOMError, Exception);

// Why the last load failed. errorCode 0 means it did not.
struct TDOMParseError {
  int errorCode = 0;
  QString reason;   // English, for the user
  int64_t filepos = 0;  // offset into the input, in bytes of its UTF-8 form
  int line = 0;     // 1-based; 0 when unknown
  int linepos = 0;  // 1-based character position on that line; 0 when unknown
};

// Limits on what loadXML and load accept.
struct TDOMLimits {
  int64_t MaxSize = 64 * 1024 * 1024;  // bytes of the input
  int MaxDepth = 512;                  // nesting of elements
};

enum class TDOMNodeType {
  Null,
  Element,
  Attribute,
  Text,
  CData,
  ProcessingInstruction,
  Comment,
  Document,
  Declaration,
};

class TDOMNode;
using TDOMNodeList = std::vector<TDOMNode>;

class TDOMNode {
 public:
  TDOMNode() = default;

  bool isNull() const;
  explicit operator bool() const { return !isNull(); }
  bool operator==(const TDOMNode& o) const;

  TDOMNodeType nodeType() const;
  // Element and attribute names; "#text", "#cdata-section", "#comment",
  // "#document" for the others, the target of a processing instruction.
  QString nodeName() const;
  // Whether this is an element of the name given (compared exactly, as
  // nodeName would, without making a text of the name).
  bool isElement(QUtf8StringView name) const;
  // An attribute's value; the joined text of every text and CDATA node under
  // an element or the document; the content of any other node.
  QString text() const;
  // Sets an attribute's value or a text node's content; replaces every child
  // of an element by one text node.
  void setText(const QString& value) const;
  // The node written as XML (see the escaping rules above).
  QString xml() const;

  TDOMDocument* ownerDocument() const;
  TDOMNode parentNode() const;
  TDOMNode firstChild() const;
  TDOMNode nextSibling() const;
  TDOMNode previousSibling() const;
  TDOMNodeList childNodes() const;
  TDOMNodeList attributes() const;

  // XPath 1.0 relative to this node ("@a", "c/@a", "FDS/FD", "//_Acc",
  // "_Arts/_Art[@OSW=\"2\"]"). selectNodes gives document order; an
  // expression that is not valid or gives no node set raises EDOMError.
  TDOMNode selectSingleNode(const QString& xpath) const;
  TDOMNodeList selectNodes(const QString& xpath) const;

  // Attributes of an element. getAttribute gives the empty text for a
  // missing one, getAttributeNode a null handle.
  QString getAttribute(const QString& name) const;
  TDOMNode getAttributeNode(const QString& name) const;
  // Typed values are written as their text: Boolean true as "-1" and false
  // as "0" (readers take any non-zero integer as true); integers in decimal;
  // floating values with 15 significant digits and Currency with up to four
  // decimals, both with "." as the decimal point whatever the format
  // settings; a variant by the rules of its type (an empty variant is "").
  void setAttribute(const QString& name, const QString& value) const;
  void setAttribute(const QString& name, const char* value) const;
  void setAttribute(const QString& name, bool value) const;
  void setAttribute(const QString& name, long long value) const;
  void setAttribute(const QString& name, int value) const { setAttribute(name, (long long)value); }
  void setAttribute(const QString& name, long value) const { setAttribute(name, (long long)value); }
  void setAttribute(const QString& name, unsigned value) const { setAttribute(name, (long long)value); }
  void setAttribute(const QString& name, double value) const;
  void setAttribute(const QString& name, const Currency& value) const;
  void setAttribute(const QString& name, const QVariant& value) const;
  // Removing an attribute the element lacks does nothing.
  void removeAttribute(const QString& name) const;
  // Sets every attribute of source, an element of this or another document,
  // on this element, in source's order, as setAttribute would one by one.
  void copyAttributes(const TDOMNode& source) const;
  // As copyAttributes without looking for the names this element has
  // already: for callers that know every name of source is new here. The
  // caller answers for it: a name given twice would leave an element that
  // no parser accepts and whose first value getAttribute reads.
  void appendAttributes(const TDOMNode& source) const;
  // An attribute added after the element's last one without looking for
  // one of the same name, its value written as setAttribute writes it: for
  // writers of long lists of elements whose names they know to be new (the
  // caller answers for it, as for appendAttributes). The name is
  // zero-terminated UTF-8 and must be an XML name.
  void appendAttribute(const char* name, const QString& value) const;
  // The value given as zero-terminated UTF-8, written as the same text
  // given as a QString is (a writer's own numbers, without a conversion).
  void appendAttribute(const char* name, const char* value) const;
  void appendAttribute(const char* name, long long value) const;
  void appendAttribute(const char* name, int value) const { appendAttribute(name, (long long)value); }
  // Calls visit with the name and value of each attribute of an element, in
  // document order, without copying either; the views live only during the
  // call, which must not change the element.
  template <typename Visit>
  void forEachAttribute(Visit&& visit) const {
    forEachAttributeText([&visit](const char* n, const char* v) { visit(QUtf8StringView(n), QUtf8StringView(v)); });
  }
  // As forEachAttribute with the name and value as zero-terminated UTF-8,
  // for a walk that looks at few of them and need not measure each.
  template <typename Visit>
  void forEachAttributeText(Visit&& visit) const {
    // Taken a batch at a time: one call into the layer serves many.
    TRawAttr batch[kRawAttrBatch];
    for (int n = rawAttrs(nullptr, batch); n > 0; n = n == kRawAttrBatch ? rawAttrs(batch[n - 1].At, batch) : 0)
      for (int i = 0; i < n; ++i)
        visit(static_cast<const char*>(batch[i].Name), static_cast<const char*>(batch[i].Value));
  }

  // Whether the value of this node or of a node under it (attributes, text,
  // CDATA, comments, processing instructions) holds the character c.
  bool anyValueContains(char16_t c) const;
  // Whether a node other than an element (text, CDATA, comment, processing
  // instruction) stands under this element.
  bool hasNonElementNodes() const;
  // hasNonElementNodes() || anyValueContains(c), answered in one walk that
  // stops at the first node that settles it.
  bool hasNonElementNodesOrValueWith(char16_t c) const;
  // Whether loading this element's xml() under limits gives back the very
  // same tree once every value has lost the character strip: elements and
  // attributes alone, names and values valid UTF-8, no name holding strip
  // or given twice on one element, nested no deeper than limits.MaxDepth,
  // and a written size whose bound stays within limits.MaxSize. Answered
  // without writing the text; the elements with a value holding strip are
  // added to holding.
  bool readsBackAsWritten(const TDOMLimits& limits, char16_t strip, TDOMNodeList& holding) const;
  // The child elements of the name given, in document order.
  TDOMNodeList childElements(QUtf8StringView name) const;

  // Tree changes. A node of this document is moved (from wherever it is, or
  // from the detached state after createElement or removeChild); a node of
  // another document is copied with its subtree, the original left as it is.
  // Each returns the node now in place. A null refChild appends.
  TDOMNode appendChild(const TDOMNode& newChild) const;
  // A new element of the name given (zero-terminated UTF-8, an XML name)
  // as the last child of this element: createElement and appendChild in
  // one step.
  TDOMNode appendElement(const char* name) const;
  TDOMNode insertBefore(const TDOMNode& newChild, const TDOMNode& refChild) const;
  // Detaches the child; its handle stays valid and it can be inserted again.
  TDOMNode removeChild(const TDOMNode& child) const;

 private:
  friend struct TDOMAccess;
  struct TRawAttr {
    const char* Name;
    const char* Value;
    pugi::xml_attribute_struct* At;
  };
  static constexpr int kRawAttrBatch = 16;
  // Fills out with the attributes that follow after (from the first when
  // null), at most kRawAttrBatch; returns how many. At is set on the last
  // of a full batch only, for the next call.
  int rawAttrs(pugi::xml_attribute_struct* after, TRawAttr* out) const;
  TDOMNode(TDOMDocState* doc, uint32_t gen, pugi::xml_node_struct* node, pugi::xml_attribute_struct* attr)
      : doc_(doc), gen_(gen), node_(node), attr_(attr) {}

  TDOMDocState* doc_ = nullptr;  // the document's private state
  uint32_t gen_ = 0;     // content generation the handle was taken in
  pugi::xml_node_struct* node_ = nullptr;       // the node, or the attribute's element
  pugi::xml_attribute_struct* attr_ = nullptr;  // set for attribute nodes
};

// What a load hands its caller from the walk that checks the tree it
// read, so that a caller that reads the attributes of every element of a
// kind needs no walk of its own: element is told the name of each element
// in document order and its depth (1 the root), and answers whether it
// wants its attributes, which attribute is then handed one by one, in
// document order. Names and values are zero-terminated UTF-8 that lives
// while the document keeps its content.
// Only a text the parser took is walked, and the walk stops where a check
// fails (the load then fails). Either call may raise: the load then stops
// and the document is left empty.
class TDOMLoadVisitor {
 public:
  virtual bool element(const char* name, int depth) = 0;
  virtual void attribute(const char* name, const char* value) = 0;

 protected:
  ~TDOMLoadVisitor() = default;
};

class TDOMDocument {
 public:
  TDOMDocument();
  ~TDOMDocument();
  TDOMDocument(const TDOMDocument&) = delete;
  TDOMDocument& operator=(const TDOMDocument&) = delete;

  // Replaces the content by the parsed text (an encoding named in its
  // declaration is ignored: the text is already Unicode). On failure the
  // document is left empty, the result is false and parseError tells why.
  bool loadXML(const QString& text);
  // As loadXML from a file: UTF-8, UTF-16 with a byte-order mark, ISO-8859-1
  // or a Windows code page ("windows-1256") named in the declaration.
  bool load(const QString& fileName);
  // As load, handing visitor the tree's elements and their attributes.
  bool load(const QString& fileName, TDOMLoadVisitor& visitor);
  // Writes xml() in UTF-8 (a declaration naming another encoding is written
  // naming UTF-8). Raises EDOMError when the file cannot be written.
  void save(const QString& fileName) const;

  const TDOMParseError& parseError() const;
  TDOMNode documentElement() const;
  // The document itself as a node: its children, XPath from the top.
  TDOMNode node() const;

  // A new element not yet in the tree; appendChild or insertBefore puts it
  // in. Raises EDOMError for a name that is not an XML name.
  TDOMNode createElement(const QString& tagName);
  // A new text node not yet in the tree (several may stand side by side
  // under one element, as in mixed content).
  TDOMNode createTextNode(const QString& text);
  // A copy of an element of this or another document, with its subtree,
  // not yet in the tree. Its names and values are kept in one block the
  // document holds until its content is replaced: the attributes that
  // copyAttributes copies from it to elements of this document share that
  // block instead of taking a copy each, which makes stamping one element's
  // attributes on many others cheap. Changing a copy later leaves the
  // others alone.
  TDOMNode importNode(const TDOMNode& element);

  // Shorthands for node().
  QString xml() const { return node().xml(); }
  TDOMNode appendChild(const TDOMNode& c) const { return node().appendChild(c); }
  TDOMNode selectSingleNode(const QString& xpath) const { return node().selectSingleNode(xpath); }
  TDOMNodeList selectNodes(const QString& xpath) const { return node().selectNodes(xpath); }

  // Replaces the content by element, an element of another document, moved
  // here with its subtree rather than copied: it becomes the root element,
  // after an XML declaration (version 1.0, encoding UTF-8) when asked. The
  // result is what loading the declaration and element's xml would give.
  // The other document is left empty; the handles taken before in either
  // document read as null afterwards.
  void adoptElement(TDOMDocument& from, const TDOMNode& element, bool withDeclaration);
  // Moves element, an element in the tree of another document, with its
  // subtree to the end of this document's root element, and returns it in
  // its new place. The element is not copied: the other document's storage
  // comes over and this document's own content (a small root, as that of a
  // request or a reply) is copied into it. The other document is left
  // empty; the handles taken before in either document read as null
  // afterwards. Raises EDOMError when this document has no root element.
  TDOMNode moveUnderRoot(TDOMDocument& from, const TDOMNode& element);

  // Limits of the next loads. New documents take DefaultLimits(), which the
  // program may change once at start.
  const TDOMLimits& limits() const;
  void setLimits(const TDOMLimits& limits);
  static TDOMLimits& DefaultLimits();

 private:
  friend struct TDOMAccess;
  bool loadFile(const QString& fileName, TDOMLoadVisitor* visitor);
  std::unique_ptr<TDOMDocState> d_;
};
