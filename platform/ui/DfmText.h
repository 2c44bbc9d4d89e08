// DFM text: the textual form of a component stream. This file holds the
// syntax only: the parsed tree of objects, properties and values, the
// parser (text to tree, with limits) and the printer (tree to text, two
// spaces of indent per level, CR LF line ends, strings broken after 64
// characters, non-ASCII characters as #codes).
#pragma once

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

VIVUR_DECLARE_EXCEPTION(EParserError, Exception);
VIVUR_DECLARE_EXCEPTION(EReadError, Exception);

class TPersistent;
struct TDfmProperty;
struct TDfmItem;

struct TDfmValue {
  enum Type { Integer, Float, String, Ident, Set, List, Collection, Binary };
  Type type = Integer;
  qint64 Int = 0;
  // Float: the number as written (exact for currency) and its suffix:
  // 0, 's' single, 'c' currency (ten-thousandths), 'd' date.
  QString FloatText;
  char Suffix = 0;
  QString Str;  // String, Ident
  QStringList SetItems;
  std::vector<TDfmValue> ListItems;
  std::vector<TDfmItem> Items;
  QByteArray Bytes;

  static TDfmValue integer(qint64 v);
  static TDfmValue floating(double v, char suffix = 0);
  static TDfmValue currencyRaw(qint64 tenThousandths);
  static TDfmValue string(const QString& s);
  static TDfmValue ident(const QString& s);
  static TDfmValue set(const QStringList& items);
  static TDfmValue binary(const QByteArray& b);

  double toDouble() const;  // Integer or Float, as written
  bool operator==(const TDfmValue& o) const;
};

struct TDfmProperty {
  QString Name;  // may be a dotted path
  TDfmValue Value;
  int Line = 0;
};

struct TDfmItem {
  std::optional<qint64> Index;
  std::vector<TDfmProperty> Props;
};

struct TDfmNode {
  enum Kind { Object, Inherited, Inline };
  Kind kind = Object;
  QString Name;
  QString ClassName;
  int Position = -1;  // " [n]": creation position of an inherited child
  std::vector<TDfmProperty> Props;
  std::vector<TDfmNode> Children;
  int Line = 0;
};

// Limits on outside text: size in characters and nesting (objects, lists,
// collections together).
constexpr int MaxDfmTextLength = 16 * 1024 * 1024;
constexpr int MaxDfmDepth = 64;

// Parses one object; raises EParserError ("... on line N") for text that is
// not DFM text or breaks a limit. `consumed` gets the offset after "end".
TDfmNode ParseDfmText(const QString& text, int* consumed = nullptr);
// True when the text, after blanks within its first 256 characters, starts
// with "object", "inherited" or "inline" (without regard to case).
bool LooksLikeDfmText(const QString& text);

QString PrintDfmNode(const TDfmNode& node);
// The form of a floating value in DFM text ('.' decimal point, 15 digits).
QString DfmFloatToStr(double v);

// Properties that a class writes and reads by its own code.
class TFiler {
 public:
  virtual ~TFiler() = default;
  // The ancestor's counterpart of the object (writing against an ancestor).
  const TPersistent* Ancestor = nullptr;
  virtual void DefineProperty(const QString& name, const std::function<void(const TDfmValue&)>& read,
                              const std::function<TDfmValue()>& write, bool hasData) = 0;
  void DefineBinaryProperty(const QString& name, const std::function<void(const QByteArray&)>& read,
                            const std::function<QByteArray()>& write, bool hasData);
};
