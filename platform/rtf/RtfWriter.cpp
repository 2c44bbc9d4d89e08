/*
 * Turns a QTextDocument into RTF bytes with one Writer per call. run() first writes all blocks
 * into a body buffer; on the way props() and listMarker() give each font, colour and list they
 * meet its number in fonts_, colors_ and lists_. Only then does it write the header, because those
 * tables stand before the text that refers to them but are complete only after the last block. The
 * tables only grow, so a number already written into the body stays valid.
 */
#include "platform/rtf/RtfWriter.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// The character format of one run; paragraph() writes control words again only when two of these
// differ. font indexes the font table, fg and bg are colour numbers with 0 for "none set", and 24
// half-points are 12 points.
struct RunProps {
  int font = 0;
  int halfPoints = 24;
  bool bold = false, italic = false, underline = false, strike = false;
  int fg = 0, bg = 0;
  bool operator==(const RunProps&) const = default;
};

class Writer {
 public:
  explicit Writer(const QTextDocument* doc) : doc_(doc) {}
  QByteArray run();

 private:
  int fontIndex(const QString& family);
  int colorIndex(const QBrush& brush);
  RunProps props(const QTextCharFormat& f);
  void paragraph(QByteArray& out, const QTextBlock& block);
  void listMarker(QByteArray& out, const QTextBlock& block, QTextList* list);
  void text(QByteArray& out, const QString& s);
  void picture(QByteArray& out, const QTextImageFormat& f);
  void listTables(QByteArray& out) const;

  const QTextDocument* doc_;
  QStringList fonts_;
  std::vector<QRgb> colors_;
  // Borrowed from the document and compared by address; the position plus one is the list's \ls
  // number.
  std::vector<QTextList*> lists_;
};

// Marker text of a bullet style, also written as the list level's text.
QChar bulletChar(QTextListFormat::Style s) {
  switch (s) {
    case QTextListFormat::ListCircle: return QChar(0x25CB);
    case QTextListFormat::ListSquare: return QChar(0x25A0);
    default: return QChar(0x2022);
  }
}

// The level number format for \levelnfc. Styles not named here fall to 23, the bullet, so callers
// test for 23 to choose between a bullet character and a number.
int nfc(QTextListFormat::Style s) {
  switch (s) {
    case QTextListFormat::ListDecimal: return 0;
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    default: return 23;
  }
}

void appendUnicode(QByteArray& out, char16_t u) {
  char buf[12] = {'\\', 'u'};
  char* end = std::to_chars(buf + 2, buf + sizeof buf - 1, int(short(u))).ptr;
  *end++ = '?';
  out.append(buf, end - buf);
}

int Writer::fontIndex(const QString& family) {
  int i = int(fonts_.indexOf(family));
  if (i < 0) {
    i = int(fonts_.size());
    fonts_ << family;
  }
  return i;
}

// Numbers start at 1 because run() opens the colour table with an empty entry, number 0. The first
// colour is stored at index 0 and returned as 1. rgb() gives an opaque value, so alpha is not
// kept.
int Writer::colorIndex(const QBrush& brush) {
  if (brush.style() == Qt::NoBrush)
    return 0;
  const QRgb rgb = brush.color().rgb();
  for (size_t i = 0; i < colors_.size(); ++i)
    if (colors_[i] == rgb)
      return int(i) + 1;
  colors_.push_back(rgb);
  return int(colors_.size());
}

RunProps Writer::props(const QTextCharFormat& f) {
  // Whatever the fragment's own format leaves unset comes from the document's default font.
  const QFont font = f.font().resolve(doc_->defaultFont());
  RunProps p;
  const QStringList families = font.families();
  p.font = fontIndex(families.isEmpty() ? font.family() : families.first());
  // A font sized in pixels reports a point size of -1 and is written as 12 points.
  const double pt = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
  p.halfPoints = int(std::lround(pt * 2));
  p.bold = font.weight() >= QFont::DemiBold;
  p.italic = font.italic();
  p.underline = font.underline();
  p.strike = font.strikeOut();
  p.fg = colorIndex(f.foreground());
  p.bg = colorIndex(f.background());
  return p;
}

void Writer::text(QByteArray& out, const QString& s) {
  for (const QChar ch : s) {
    const char16_t u = ch.unicode();
    switch (u) {
      case '\\': out += "\\\\"; continue;
      case '{': out += "\\{"; continue;
      case '}': out += "\\}"; continue;
      case '\t': out += "\\tab "; continue;
      case 0xA0: out += "\\~"; continue;
      case 0x2028:
      case '\n': out += "\\line "; continue;
      default: break;
    }
    if (u >= 0x20 && u < 0x80)
      out += char(u);
    else if (u >= 0x80)
      appendUnicode(out, u);
  }
}

void Writer::picture(QByteArray& out, const QTextImageFormat& f) {
  const QVariant res = const_cast<QTextDocument*>(doc_)->resource(QTextDocument::ImageResource, QUrl(f.name()));
  QByteArray bytes;
  QImage image;
  if (res.userType() == QMetaType::QByteArray) {
    bytes = res.toByteArray();
    image.loadFromData(bytes);
  } else if (res.userType() == QMetaType::QImage) {
    image = res.value<QImage>();
  } else if (res.userType() == QMetaType::QPixmap) {
    image = res.value<QPixmap>().toImage();
  }
  if (image.isNull())
    return;  // nothing the document could show
  const bool jpeg = bytes.startsWith("\xFF\xD8\xFF");
  // Bytes already in PNG or JPEG form are written unchanged; other formats, and images held as
  // QImage or QPixmap, are encoded as PNG.
  if (!jpeg && !bytes.startsWith("\x89PNG\r\n\x1a\n")) {
    bytes.clear();
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
  }
  const double w = f.width() > 0 ? f.width() : image.width();
  const double h = f.height() > 0 ? f.height() : image.height();
  out += "{\\pict";
  out += jpeg ? "\\jpegblip" : "\\pngblip";
  out += "\\picw" + QByteArray::number(image.width()) + "\\pich" + QByteArray::number(image.height());
  // Goal sizes are in twips, 1440 to the inch; at 96 pixels to the inch that is 15 a pixel, so 40
  // pixels give 600.
  out += "\\picwgoal" + QByteArray::number(qRound(w * 15)) + "\\pichgoal" + QByteArray::number(qRound(h * 15));
  out += '\n';
  const QByteArray hex = bytes.toHex();
  for (qsizetype i = 0; i < hex.size(); i += 128) {
    out += hex.mid(i, 128);
    out += '\n';
  }
  out += '}';
}

void Writer::listMarker(QByteArray& out, const QTextBlock& block, QTextList* list) {
  auto it = std::find(lists_.begin(), lists_.end(), list);
  if (it == lists_.end())
    it = lists_.insert(lists_.end(), list);
  const int ls = int(it - lists_.begin()) + 1;
  // listTables() writes nine levels, so the indent must land on \ilvl0 to \ilvl8.
  const int indent = std::clamp(list->format().indent(), 1, 9);
  out += "\\ls" + QByteArray::number(ls) + "\\ilvl" + QByteArray::number(indent - 1);
  // Indent 1 gives \li720, the same as level 0 in listTables(); the two formulas must stay in
  // step.
  out += "\\fi-360\\li" + QByteArray::number(360 * (indent + 1));
  // The marker as text too, for readers without lists.
  out += "{\\listtext ";
  const QTextListFormat::Style style = list->format().style();
  if (nfc(style) == 23) {
    appendUnicode(out, bulletChar(style).unicode());
  } else {
    text(out, list->itemText(block));
  }
  out += "\\tab}";
}

void Writer::paragraph(QByteArray& out, const QTextBlock& block) {
  const QTextBlockFormat bf = block.blockFormat();
  const bool rtl = block.textDirection() == Qt::RightToLeft;
  out += rtl ? "\\pard\\rtlpar" : "\\pard\\ltrpar";
  // RTF names the visual side; Qt's left and right are the paragraph's
  // leading and trailing sides unless marked absolute.
  const Qt::Alignment a = bf.alignment();
  if (a & Qt::AlignHCenter) {
    out += "\\qc";
  } else if (a & Qt::AlignJustify) {
    out += "\\qj";
  } else {
    // A right-to-left paragraph with plain AlignLeft starts on the right, so the flip writes \qr;
    // with AlignAbsolute the side is taken as it is.
    bool right = a & Qt::AlignRight;
    if (rtl && !(a & Qt::AlignAbsolute))
      right = !right;
    out += right ? "\\qr" : "\\ql";
  }
  if (QTextList* list = block.textList())
    listMarker(out, block, list);

  // Needed because a first run equal to a default RunProps would otherwise get no control words
  // and inherit the previous paragraph's format.
  bool first = true;
  RunProps last;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment frag = it.fragment();
    const QTextCharFormat f = frag.charFormat();
    if (f.isImageFormat()) {
      // Equal neighbouring images share one fragment, one character each, so the picture is
      // written once per character.
      for (qsizetype i = 0; i < frag.length(); ++i)
        picture(out, f.toImageFormat());
      continue;
    }
    const RunProps p = props(f);
    if (first || !(p == last)) {
      // Word processors format right-to-left letters by the associated
      // ("complex script") font, size and styles, given after \rtlch.
      out += "\\plain\\rtlch\\af" + QByteArray::number(p.font) + "\\afs" + QByteArray::number(p.halfPoints);
      if (p.bold)
        out += "\\ab";
      if (p.italic)
        out += "\\ai";
      out += "\\ltrch\\f" + QByteArray::number(p.font) + "\\fs" + QByteArray::number(p.halfPoints);
      if (p.bold)
        out += "\\b";
      if (p.italic)
        out += "\\i";
      if (p.underline)
        out += "\\ul";
      if (p.strike)
        out += "\\strike";
      if (p.fg)
        out += "\\cf" + QByteArray::number(p.fg);
      if (p.bg)
        out += "\\highlight" + QByteArray::number(p.bg);
      last = p;
      first = false;
      // Without the blank, text beginning with a digit would run into the number: \fs24 and "5"
      // would read as \fs245.
      out += ' ';  // ends the last control word
    }
    text(out, frag.text());
  }
  out += "\\par\r\n";
}

void Writer::listTables(QByteArray& out) const {
  if (lists_.empty())
    return;
  out += "{\\*\\listtable";
  for (size_t k = 0; k < lists_.size(); ++k) {
    const QTextListFormat::Style style = lists_[k]->format().style();
    const QByteArray n = QByteArray::number(nfc(style));
    out += "\r\n{\\list\\listtemplateid" + QByteArray::number(k + 1);
    for (int lvl = 0; lvl < 9; ++lvl) {
      out += "{\\listlevel\\levelnfc" + n + "\\levelnfcn" + n + "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1";
      if (nfc(style) == 23) {
        out += "{\\leveltext\\'01";
        appendUnicode(out, bulletChar(style).unicode());
        out += ";}{\\levelnumbers;}";
      } else {
        // \'02 is the length of the level text: a placeholder holding the level number, then a
        // period. \'01 says the placeholder is at position 1. With levels 0 to 8 one digit after
        // \'0 is enough.
        out += "{\\leveltext\\'02\\'0" + QByteArray::number(lvl) + ".;}{\\levelnumbers\\'01;}";
      }
      out += "\\fi-360\\li" + QByteArray::number(360 * (lvl + 2)) + "}";
    }
    out += "\\listid" + QByteArray::number(k + 1) + "}";
  }
  out += "}\r\n{\\*\\listoverridetable";
  // Ties each \ls number in the body to the \listid of the same value above.
  for (size_t k = 0; k < lists_.size(); ++k)
    out += "{\\listoverride\\listid" + QByteArray::number(k + 1) + "\\listoverridecount0\\ls" +
           QByteArray::number(k + 1) + "}";
  out += "}\r\n";
}

QByteArray Writer::run() {
  QByteArray body;
  body.reserve(doc_->characterCount() * 7 + 1024);
  for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next())
    paragraph(body, b);

  QByteArray out = "{\\rtf1\\ansi\\ansicpg1256\\deff0\\uc1\r\n{\\fonttbl";
  for (int i = 0; i < int(fonts_.size()); ++i) {
    out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset178 ";
    QString name = fonts_[i];
    // A semicolon ends a font name in the table, so one inside the name would cut it short.
    name.remove(QLatin1Char(';'));
    text(out, name);
    out += ";}";
  }
  out += "}\r\n{\\colortbl;";
  for (const QRgb c : colors_)
    out += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue" +
           QByteArray::number(qBlue(c)) + ";";
  out += "}\r\n";
  listTables(out);
  out.reserve(out.size() + body.size() + 4);
  out += body;
  out += "}\r\n";
  return out;
}

} // namespace

namespace RtfWriter {

QByteArray write(const QTextDocument* doc) { return Writer(doc).run(); }

} // namespace RtfWriter
