/*
 * Turns RTF bytes into the content of a QTextDocument. A single pass walks the bytes and keeps a
 * stack with one State per open group; control words change the top State or fill the font, colour
 * and list tables, and text collects in two buffers until its format changes. Those buffers have
 * to be flushed before a character property changes or a group closes, since the format is looked
 * up at flush time. Paragraph format and list membership are applied when a paragraph ends.
 * Damaged input throws ERtfError and leaves the document empty, while a picture that cannot be
 * used costs a warning.
 */
#include "platform/rtf/RtfReader.h"

#include "platform/rtl/AnsiString.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

const QString kDamaged = QStringLiteral("متن RTF خراب است");

// For input that breaks the RTF syntax. Overruns of the size and nesting limits throw ERtfError
// directly, without the "damaged" prefix, because such a text may be well formed.
[[noreturn]] void fail(const QString& why) { throw ERtfError(kDamaged + QStringLiteral(": ") + why); }

// Where the characters of the current group go. Subgroups inherit the value through the copied
// State, and Text is the one destination whose characters reach the document.
enum class Dest { Text, FontTable, ColorTable, Pict, ListTable, ListLevel, ListOverride, Pn };

enum class Align { None, Left, Right, Center, Justify };
enum class Dir { None, Ltr, Rtl };

// The properties that choose a character format. The defaulted comparison serves as the key test
// of the format cache and tells put() whether a script change matters, so a new property needs a
// field here to be told apart.
struct CharProps {
  // -1 stands for the document's default font, which is looked up on use because "\deff" may
  // change it.
  int font = -1;
  int halfPoints = 24;
  bool bold = false, italic = false, underline = false, strike = false;
  // Indexes into the colour table; 0 leaves the colour unset in the format.
  int fg = 0, bg = 0;
  bool operator==(const CharProps&) const = default;
};

// Read when the paragraph ends, not when its text arrives, so the values in force at "\par" decide
// for the whole paragraph.
struct ParaProps {
  Align align = Align::None;
  Dir dir = Dir::None;
  int ls = 0;     // list override number, 0: none
  int ilvl = 0;
  int pnStyle = 0;  // list style given by "\pn" (QTextListFormat::Style), 0: none
  int pnLevel = 1;
};

// Associated ("complex script") properties for right-to-left letters; -1:
// not given, the plain property holds.
struct AssocProps {
  int font = -1, halfPoints = -1, bold = -1, italic = -1;
};

// Everything that is scoped to a group. openGroup() copies the top entry and closeGroup() drops
// it, which undoes all changes made inside the braces.
struct State {
  Dest dest = Dest::Text;
  CharProps chr;
  AssocProps assoc;
  ParaProps para;
  int uc = 1;
};

struct FontEntry {
  QString name;
  int charset = -1;
  int codePage = 0;
};

struct Picture {
  enum Kind { Unknown, Png, Jpeg, Other } kind = Unknown;
  QByteArray data;
  bool overLimit = false;
  // First hex digit of a byte whose second digit has not come yet, -1 if none; it lets a byte be
  // split over a line break.
  int pendingNibble = -1;
  int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
};

struct ListLevelDef {
  int nfc = 0;
  QString text;
};

// Control words the reader acts on; the rest are skipped.
enum class Kw {
  Rtf, Ansi, Mac, Pc, Pca, AnsiCpg, Deff, Uc, U,
  FontTbl, F, FCharset, Cpg, ColorTbl, Red, Green, Blue,
  Plain, Fs, B, I, Af, Afs, Ab, Ai, Ul, UlNone, Strike, Cf, Highlight, Cb, ChCbPat,
  Pard, Ql, Qr, Qc, Qj, RtlPar, LtrPar, Par, Line, Tab, Page, Sect, Cell, NestCell, Row, NestRow,
  EmDash, EnDash, Bullet, LQuote, RQuote, LDblQuote, RDblQuote, Zwj, Zwnj, LtrMark, RtlMark, Emspace, Enspace,
  Pict, PngBlip, JpegBlip, OtherBlip, PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY, Bin,
  ListTable, List, ListLevel, ListId, LevelNfc, LevelText, ListOverrideTable, ListOverride, Ls, Ilvl,
  Pn, PnLvlBlt, PnLvlBody, PnLvl, PnDec, PnUcLtr, PnLcLtr, PnUcRm, PnLcRm,
  Field, FldRslt, ShpPict, SkipDest,
};

// The keys are views of string literals, so they stay valid for the whole run, and a lookup with a
// view into the input copies nothing. Names match by exact case. Several words may share one Kw:
// the underline variants all become a plain underline, and of "\levelnfc" and "\levelnfcn" the
// later one wins.
const std::unordered_map<std::string_view, Kw>& keywords() {
  static const std::unordered_map<std::string_view, Kw> map = {
      {"rtf", Kw::Rtf}, {"ansi", Kw::Ansi}, {"mac", Kw::Mac}, {"pc", Kw::Pc}, {"pca", Kw::Pca},
      {"ansicpg", Kw::AnsiCpg}, {"deff", Kw::Deff}, {"uc", Kw::Uc}, {"u", Kw::U},
      {"fonttbl", Kw::FontTbl}, {"f", Kw::F}, {"fcharset", Kw::FCharset}, {"cpg", Kw::Cpg},
      {"colortbl", Kw::ColorTbl}, {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
      {"plain", Kw::Plain}, {"af", Kw::Af}, {"afs", Kw::Afs}, {"ab", Kw::Ab}, {"ai", Kw::Ai}, {"fs", Kw::Fs}, {"b", Kw::B}, {"i", Kw::I},
      {"ul", Kw::Ul}, {"uld", Kw::Ul}, {"uldb", Kw::Ul}, {"uldash", Kw::Ul}, {"ulw", Kw::Ul}, {"ulth", Kw::Ul},
      {"ulwave", Kw::Ul}, {"uldashd", Kw::Ul}, {"ulnone", Kw::UlNone}, {"strike", Kw::Strike},
      {"cf", Kw::Cf}, {"highlight", Kw::Highlight}, {"cb", Kw::Cb}, {"chcbpat", Kw::ChCbPat},
      {"pard", Kw::Pard}, {"ql", Kw::Ql}, {"qr", Kw::Qr}, {"qc", Kw::Qc}, {"qj", Kw::Qj},
      {"rtlpar", Kw::RtlPar}, {"ltrpar", Kw::LtrPar}, {"par", Kw::Par}, {"line", Kw::Line},
      {"tab", Kw::Tab}, {"page", Kw::Page}, {"sect", Kw::Sect}, {"cell", Kw::Cell}, {"nestcell", Kw::NestCell},
      {"row", Kw::Row}, {"nestrow", Kw::NestRow},
      {"emdash", Kw::EmDash}, {"endash", Kw::EnDash}, {"bullet", Kw::Bullet}, {"lquote", Kw::LQuote},
      {"rquote", Kw::RQuote}, {"ldblquote", Kw::LDblQuote}, {"rdblquote", Kw::RDblQuote},
      {"zwj", Kw::Zwj}, {"zwnj", Kw::Zwnj}, {"ltrmark", Kw::LtrMark}, {"rtlmark", Kw::RtlMark},
      {"emspace", Kw::Emspace}, {"enspace", Kw::Enspace},
      {"pict", Kw::Pict}, {"pngblip", Kw::PngBlip}, {"jpegblip", Kw::JpegBlip},
      {"emfblip", Kw::OtherBlip}, {"wmetafile", Kw::OtherBlip}, {"macpict", Kw::OtherBlip},
      {"dibitmap", Kw::OtherBlip}, {"wbitmap", Kw::OtherBlip}, {"pmmetafile", Kw::OtherBlip},
      {"picw", Kw::PicW}, {"pich", Kw::PicH}, {"picwgoal", Kw::PicWGoal}, {"pichgoal", Kw::PicHGoal},
      {"picscalex", Kw::PicScaleX}, {"picscaley", Kw::PicScaleY}, {"bin", Kw::Bin},
      {"listtable", Kw::ListTable}, {"list", Kw::List}, {"listlevel", Kw::ListLevel}, {"listid", Kw::ListId},
      {"levelnfc", Kw::LevelNfc}, {"levelnfcn", Kw::LevelNfc}, {"leveltext", Kw::LevelText},
      {"listoverridetable", Kw::ListOverrideTable}, {"listoverride", Kw::ListOverride},
      {"ls", Kw::Ls}, {"ilvl", Kw::Ilvl},
      {"pn", Kw::Pn}, {"pnlvlblt", Kw::PnLvlBlt}, {"pnlvlbody", Kw::PnLvlBody}, {"pnlvl", Kw::PnLvl},
      {"pndec", Kw::PnDec}, {"pnucltr", Kw::PnUcLtr}, {"pnlcltr", Kw::PnLcLtr}, {"pnucrm", Kw::PnUcRm},
      {"pnlcrm", Kw::PnLcRm},
      {"field", Kw::Field}, {"fldrslt", Kw::FldRslt}, {"shppict", Kw::ShpPict},
      // Destinations whose content is not text of the document.
      {"stylesheet", Kw::SkipDest}, {"info", Kw::SkipDest}, {"header", Kw::SkipDest},
      {"headerl", Kw::SkipDest}, {"headerr", Kw::SkipDest}, {"headerf", Kw::SkipDest},
      {"footer", Kw::SkipDest}, {"footerl", Kw::SkipDest}, {"footerr", Kw::SkipDest},
      {"footerf", Kw::SkipDest}, {"footnote", Kw::SkipDest}, {"annotation", Kw::SkipDest},
      {"pntext", Kw::SkipDest}, {"listtext", Kw::SkipDest}, {"fldinst", Kw::SkipDest},
      {"object", Kw::SkipDest}, {"nonshppict", Kw::SkipDest}, {"shp", Kw::SkipDest},
      {"shpinst", Kw::SkipDest}, {"shprslt", Kw::SkipDest}, {"xe", Kw::SkipDest}, {"tc", Kw::SkipDest},
      {"ftnsep", Kw::SkipDest}, {"ftnsepc", Kw::SkipDest}, {"ftncn", Kw::SkipDest},
      {"aftnsep", Kw::SkipDest}, {"aftnsepc", Kw::SkipDest}, {"aftncn", Kw::SkipDest},
      {"pnseclvl", Kw::SkipDest}, {"rsidtbl", Kw::SkipDest}, {"themedata", Kw::SkipDest},
      {"colorschememapping", Kw::SkipDest}, {"latentstyles", Kw::SkipDest}, {"datastore", Kw::SkipDest},
      {"filetbl", Kw::SkipDest}, {"revtbl", Kw::SkipDest}, {"pgdsctbl", Kw::SkipDest},
      {"listname", Kw::SkipDest}, {"levelnumbers", Kw::SkipDest}, {"pntxta", Kw::SkipDest},
      {"pntxtb", Kw::SkipDest}, {"txe", Kw::SkipDest}, {"do", Kw::SkipDest},
  };
  return map;
}

// The code page a font's character set stands for (0: none of its own).
int charsetCodePage(int charset) {
  switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
  }
}

// Maps a level's number format to the nearest Qt list style. Unlisted formats, and 0 as the
// default of a level that was not found, become decimal; 255 yields the undefined style, for which
// applyParagraph() makes no list.
QTextListFormat::Style nfcStyle(const ListLevelDef& level) {
  switch (level.nfc) {
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23: {
      const QString t = level.text;
      if (t.contains(QChar(0x25CB)) || t.contains(QChar(0x25E6)) || t.contains(QLatin1Char('o')))
        return QTextListFormat::ListCircle;
      if (t.contains(QChar(0x25A0)) || t.contains(QChar(0x25AA)) || t.contains(QChar(0xA7)))
        return QTextListFormat::ListSquare;
      return QTextListFormat::ListDisc;
    }
    case 255: return QTextListFormat::ListStyleUndefined;
    default: return QTextListFormat::ListDecimal;
  }
}

// Returns -1 for anything that is not a hex digit. Picture data relies on that to pass over blanks
// and line breaks, while "\'hh" treats it as damage.
int hexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Holds the state of one reading. It points into the caller's byte array without copying it, so
// the array has to outlive the Reader; run() is meant to be called once, as the tables and
// counters are not reset.
class Reader {
 public:
  Reader(const QByteArray& rtf, QTextDocument* doc, const RtfLimits& limits)
      : data_(rtf.constData()), size_(rtf.size()), doc_(doc), limits_(limits), cursor_(doc) {}

  QStringList run();

 private:
  // Parsing
  void openGroup();
  void closeGroup();
  void controlWord();
  void controlSymbol(char c);
  void word(std::string_view name, bool hasParam, int param);
  void destination(Dest d);
  void skipGroup();
  void textByte(char c);
  void textChar(QChar c);

  // Output
  void flush();
  void flushAnsi();
  QString decode(const QByteArray& bytes, int codePage);
  void put(QChar c);
  void putText(QChar c);
  void insertPending();
  CharProps effective(bool rtl) const;
  const QTextCharFormat& charFormat(const CharProps& p);
  void endParagraph();
  void applyParagraph();
  void finishPicture();
  void finishFontName();
  int codePage() const;

  State& st() { return stack_.back(); }

  const char* data_;
  qint64 size_;
  // Next unread byte. The methods move it themselves, and jumps over binary data are checked
  // against size_ first.
  qint64 pos_ = 0;
  QTextDocument* doc_;
  RtfLimits limits_;
  QTextCursor cursor_;
  std::vector<State> stack_;
  QStringList warnings_;

  bool starred_ = false;      // "\*" seen at the start of the current group
  bool groupStart_ = false;   // no control word yet in the current group
  int skipChars_ = 0;         // fallback characters after "\uN" still to skip
  int ansiCodePage_ = 1252;
  int defaultFont_ = 0;

  // Older than whatever is in ansi_: putText() decodes the waiting bytes before it adds a
  // character, which keeps the two buffers in document order.
  QString text_;              // pending text in the current character format
  QByteArray ansi_;           // pending 8-bit text, decoded in the code page
  int runClass_ = 0;  // script of the pending text: 0 none yet, 1 left-to-right, 2 right-to-left
  // Set by text and pictures since the last paragraph end; decides whether "\row" or the end of
  // the input still has a paragraph to finish.
  bool paraHasContent_ = false;
  int paragraphs_ = 0;

  std::map<int, FontEntry> fonts_;
  // Number of the font being defined, -1 between entries; the name collects in fontName_ until
  // finishFontName() stores it.
  int fontEntry_ = -1;
  QString fontName_;
  ParaProps lastPara_;  // of the outermost group, for a last paragraph without "\par"
  QHash<int, bool> codePages_;  // code pages iconv knows
  std::vector<QColor> colors_;
  int red_ = 0, green_ = 0, blue_ = 0;
  // Tells "\red0\green0\blue0;" (black) from a bare ";" (no colour given).
  bool colorSet_ = false;

  std::vector<std::pair<CharProps, QTextCharFormat>> formatCache_;

  Picture pict_;
  // Stack size of the group that holds "\pict". Subgroups inherit the Pict destination, so the
  // depth is what shows that the picture itself has ended.
  int pictDepth_ = -1;
  int images_ = 0;

  // Lists: "\listtable" definitions by list id, overrides by "\ls" number,
  // and the document's lists by (ls, level) or, for "\pn", the running one.
  std::map<int, std::vector<ListLevelDef>> listDefs_;
  std::map<int, int> overrides_;
  int curListId_ = 0;
  std::vector<ListLevelDef> curLevels_;
  int curOverrideList_ = 0, curOverrideLs_ = 0;
  // The lists belong to the document; these are plain pointers to them. The key keeps each level
  // of an "\ls" number in a list of its own.
  std::map<std::pair<int, int>, QTextList*> lists_;
  QTextList* pnList_ = nullptr;
  int pnListStyle_ = 0, pnListLevel_ = 0;
};

// Checks size and signature, then dispatches on one byte at a time. The signature check guarantees
// that the first byte is '{', so the stack is no longer empty when the loop condition is first
// tested.
QStringList Reader::run() {
  if (size_ > limits_.maxTextBytes)
    throw ERtfError(QStringLiteral("متن RTF بزرگتر از اندازه مجاز است."));
  while (pos_ < size_ && (data_[pos_] == ' ' || data_[pos_] == '\r' || data_[pos_] == '\n' || data_[pos_] == '\t'))
    ++pos_;
  if (size_ - pos_ < 5 || std::string_view(data_ + pos_, 5) != "{\\rtf")
    fail(QStringLiteral("با {\\rtf شروع نمي‌شود"));

  doc_->clear();
  cursor_ = QTextCursor(doc_);
  // The first byte opens the outermost group; reading ends when it closes.
  do {
    const char c = data_[pos_];
    switch (c) {
      case '{':
        ++pos_;
        openGroup();
        break;
      case '}':
        ++pos_;
        closeGroup();
        break;
      case '\\':
        ++pos_;
        if (pos_ >= size_)
          fail(QStringLiteral("پايان ناگهاني"));
        if (isLetter(data_[pos_]))
          controlWord();
        else
          controlSymbol(data_[pos_++]);
        break;
      case '\r':
      case '\n':
        ++pos_;
        break;
      default:
        ++pos_;
        textByte(c);
        break;
    }
  } while (pos_ < size_ && !stack_.empty());
  // The input ran out with groups still open. If the loop stopped because the outermost group
  // closed, the stack is empty and what follows may be blanks or NUL; strchr() also matches the
  // NUL, because it counts the terminator of its string.
  if (!stack_.empty())
    fail(QStringLiteral("گروه‌ها بسته نشده‌اند"));
  // Writers may leave blanks or a NUL after the outermost group; more is damage.
  for (; pos_ < size_; ++pos_)
    if (!strchr(" \r\n\t", data_[pos_]))
      fail(QStringLiteral("متن پس از پايان"));
  // A last paragraph with content has not been formatted yet, and neither has the single block of
  // a text without paragraphs. The stack is empty by now, so applyParagraph() takes lastPara_.
  if (paraHasContent_ || paragraphs_ == 0) {
    applyParagraph();
  } else {
    // The last "\par" ends the last paragraph; it opens none.
    cursor_.deletePreviousChar();
  }
  return warnings_;
}

void Reader::openGroup() {
  flush();
  if (int(stack_.size()) >= limits_.maxGroupDepth)
    throw ERtfError(QStringLiteral("گروه‌هاي متن RTF بيش از اندازه مجاز تودرتو هستند."));
  if (stack_.empty())
    stack_.push_back(State());
  else
    stack_.push_back(stack_.back());
  starred_ = false;
  groupStart_ = true;
  skipChars_ = 0;
}

void Reader::closeGroup() {
  if (stack_.empty())
    fail(QStringLiteral("گروه بسته‌اي بي‌آغاز"));
  // Has to come before the pop: the pending text belongs to this group's font and character
  // format.
  flush();
  const Dest d = st().dest;
  // Runs while the picture's State is still on the stack. The depth test passes over subgroups
  // inside the picture, which would otherwise insert it half read.
  if (d == Dest::Pict && int(stack_.size()) == pictDepth_)
    finishPicture();
  if (d == Dest::FontTable && stack_.size() >= 2 && stack_[stack_.size() - 2].dest == Dest::FontTable)
    finishFontName();  // "{\f1 Name}" without the ';'
  // The paragraph properties of the outermost group would be lost with the pop, yet run() may
  // still need them for the last paragraph.
  if (stack_.size() == 1)
    lastPara_ = st().para;
  stack_.pop_back();
  skipChars_ = 0;
  groupStart_ = false;
  starred_ = false;
}

// Reads a name, an optional signed number and one delimiting blank, then hands them to word().
// pos_ must be past the blank before that call, because "\bin" data starts right there.
void Reader::controlWord() {
  const qint64 start = pos_;
  while (pos_ < size_ && isLetter(data_[pos_]) && pos_ - start < 32)
    ++pos_;
  const std::string_view name(data_ + start, size_t(pos_ - start));
  bool hasParam = false;
  bool negative = false;
  qint64 value = 0;
  // A '-' belongs to the number only if a digit follows; otherwise it stays in the input and is
  // read as text.
  if (pos_ < size_ && data_[pos_] == '-' && pos_ + 1 < size_ && data_[pos_ + 1] >= '0' && data_[pos_ + 1] <= '9') {
    negative = true;
    ++pos_;
  }
  while (pos_ < size_ && data_[pos_] >= '0' && data_[pos_] <= '9') {
    hasParam = true;
    // Stops growing once past the int range while the remaining digits are still consumed. For
    // 99999999999 the value stays at 9999999999 after ten digits and is then cut to 2147483647, so
    // neither the product nor the negation can overflow.
    if (value < 0x7FFFFFFFLL)
      value = value * 10 + (data_[pos_] - '0');
    ++pos_;
  }
  // One blank ends the control word and is not text; a second blank is.
  if (pos_ < size_ && data_[pos_] == ' ')
    ++pos_;
  value = std::min<qint64>(value, 0x7FFFFFFFLL);
  const int param = int(negative ? -value : value);
  if (stack_.empty())
    fail(QStringLiteral("كلمه كنترلي بيرون از گروه"));
  word(name, hasParam, param);
  // Set after word(), which still needs to know whether this was the group's first word. word()
  // may have popped the group through skipGroup(), so st() must not be used here.
  groupStart_ = false;
}

// Handles a backslash followed by a non-letter; pos_ is already past that character.
void Reader::controlSymbol(char c) {
  if (stack_.empty())
    fail(QStringLiteral("نماد كنترلي بيرون از گروه"));
  switch (c) {
    case '*':
      // The star counts only before the first control word. It matters for words the table does
      // not know: word() then skips the whole group.
      if (groupStart_)
        starred_ = true;
      return;
    case '\'': {
      if (pos_ + 2 > size_)
        fail(QStringLiteral("پايان ناگهاني"));
      const int h = hexValue(data_[pos_]), l = hexValue(data_[pos_ + 1]);
      pos_ += 2;
      if (h < 0 || l < 0)
        fail(QStringLiteral("رقم شانزده‌شانزدهي نادرست"));
      if (skipChars_ > 0) {
        --skipChars_;
        return;
      }
      const char byte = char(h * 16 + l);
      // Bytes below 0x80 go to ansi_ as well, unlike plain ASCII in textByte(): written this way
      // they may be the second half of a double-byte character and have to be decoded together
      // with the first.
      if (st().dest == Dest::Text) {
        ansi_ += byte;
        paraHasContent_ = true;
      } else if (st().dest == Dest::FontTable) {
        fontName_ += decode(QByteArray(1, byte), ansiCodePage_);
      }
      return;
    }
    case '\\':
    case '{':
    case '}':
      textByte(c);
      return;
    case '~':
      textChar(QChar(0xA0));
      return;
    case '_':
      textChar(QChar(0x2011));
      return;
    case '-':
      textChar(QChar(0xAD));
      return;
    // A backslash before a line end means the same as "\par".
    case '\r':
    case '\n':
      word("par", false, 0);
      return;
    case '\t':
      textChar(QLatin1Char('\t'));
      return;
    default:
      if (skipChars_ > 0)
        --skipChars_;
      return;
  }
}

void Reader::destination(Dest d) {
  flush();
  st().dest = d;
}

// Skips the rest of the current group, its subgroups included, without
// reading them: they may be large (objects, themes) and hold anything.
void Reader::skipGroup() {
  flush();
  // Nested groups are counted here and never pushed, so a single pop at the end closes the group.
  // The count is held against the same nesting limit as openGroup().
  int depth = 1;
  while (pos_ < size_) {
    const char c = data_[pos_++];
    if (c == '{') {
      ++depth;
      if (int(stack_.size()) + depth > limits_.maxGroupDepth)
        throw ERtfError(QStringLiteral("گروه‌هاي متن RTF بيش از اندازه مجاز تودرتو هستند."));
    } else if (c == '}') {
      if (--depth == 0) {
        stack_.pop_back();
        groupStart_ = false;
        starred_ = false;
        skipChars_ = 0;
        return;
      }
    } else if (c == '\\' && pos_ < size_) {
      if (isLetter(data_[pos_])) {
        const qint64 start = pos_;
        while (pos_ < size_ && isLetter(data_[pos_]))
          ++pos_;
        // Binary data has to be jumped over by its length, since its bytes may look like braces
        // and would upset the depth count.
        const bool bin = std::string_view(data_ + start, size_t(pos_ - start)) == "bin";
        qint64 n = 0;
        bool neg = false;
        if (pos_ < size_ && data_[pos_] == '-') {
          neg = true;
          ++pos_;
        }
        while (pos_ < size_ && data_[pos_] >= '0' && data_[pos_] <= '9') {
          // Capped at the input size on each digit, so a long number cannot overflow; a length
          // beyond the remaining bytes is then refused below.
          n = std::min<qint64>(n * 10 + (data_[pos_] - '0'), size_);
          ++pos_;
        }
        if (pos_ < size_ && data_[pos_] == ' ')
          ++pos_;
        if (bin) {
          if (neg || n > size_ - pos_)
            fail(QStringLiteral("داده دودويي ناقص"));
          pos_ += n;
        }
      } else {
        ++pos_;  // an escaped brace or backslash
      }
    }
  }
  fail(QStringLiteral("گروه‌ها بسته نشده‌اند"));
}

// Gives a control word its effect. Words with the same meaning everywhere are handled first, then
// those that depend on the destination, and formatting last; "\ls", for instance, defines an
// override inside the override table but selects a list in the text.
void Reader::word(std::string_view name, bool hasParam, int param) {
  const auto& map = keywords();
  const auto it = map.find(name);
  if (it == map.end()) {
    // Without this the contents of an unknown group would be read as its parent's: hex digits in a
    // starred group inside "\pict" would end up in the picture data. An unknown word without a
    // star is dropped alone and its group is read on.
    if (starred_ && groupStart_) {
      skipGroup();  // an optional destination this reader does not know
      return;
    }
    if (skipChars_ > 0)
      --skipChars_;
    return;
  }
  const Kw kw = it->second;
  // A control word counts as one fallback character and has no effect while fallback is being
  // skipped.
  if (skipChars_ > 0 && kw != Kw::U) {
    --skipChars_;
    return;
  }
  // The reference stays good as long as the stack does not change. skipGroup() pops it, so that
  // case returns at once.
  State& s = st();
  // Toggle words: "\b" and "\b1" switch on, "\b0" switches off.
  const bool on = !hasParam || param != 0;
  switch (kw) {
    case Kw::Rtf: return;
    case Kw::Ansi: ansiCodePage_ = 1252; return;
    case Kw::Mac: ansiCodePage_ = 10000; return;
    case Kw::Pc: ansiCodePage_ = 437; return;
    case Kw::Pca: ansiCodePage_ = 850; return;
    case Kw::AnsiCpg: if (param > 0) ansiCodePage_ = param; return;
    case Kw::Deff: defaultFont_ = param; return;
    case Kw::Uc: s.uc = std::clamp(param, 0, 10); return;
    case Kw::U: {
      if (skipChars_ > 0) {
        --skipChars_;
        return;
      }
      const QChar ch(ushort(param < 0 ? param + 65536 : param));
      if (s.dest == Dest::Text) {
        putText(ch);
        paraHasContent_ = true;
      } else if (s.dest == Dest::FontTable) {
        fontName_ += ch;
      } else if (s.dest == Dest::ListLevel) {
        if (!curLevels_.empty())
          curLevels_.back().text += ch;
      }
      skipChars_ = s.uc;
      return;
    }
    case Kw::FontTbl: destination(Dest::FontTable); return;
    // Within the font table "\f" starts an entry, so the previous one is closed first in case it
    // had no ';'. The bare fonts_[param] creates the entry even if neither name nor charset
    // follows.
    case Kw::F:
      if (s.dest == Dest::FontTable) {
        finishFontName();
        fontEntry_ = param;
        fonts_[param];
      } else {
        flush();
        s.chr.font = param;
      }
      return;
    case Kw::FCharset:
      if (s.dest == Dest::FontTable && fontEntry_ >= 0)
        fonts_[fontEntry_].charset = param;
      return;
    case Kw::Cpg:
      if (s.dest == Dest::FontTable && fontEntry_ >= 0)
        fonts_[fontEntry_].codePage = param;
      return;
    case Kw::ColorTbl: destination(Dest::ColorTable); return;
    case Kw::Red: red_ = std::clamp(param, 0, 255); colorSet_ = true; return;
    case Kw::Green: green_ = std::clamp(param, 0, 255); colorSet_ = true; return;
    case Kw::Blue: blue_ = std::clamp(param, 0, 255); colorSet_ = true; return;
    case Kw::Pict:
      // Ignored outside the text, so a "\pict" inside a picture cannot reset the one being
      // collected.
      if (s.dest == Dest::Text) {
        flush();
        s.dest = Dest::Pict;
        pict_ = Picture();
        pictDepth_ = int(stack_.size());
      }
      return;
    case Kw::SkipDest:
      skipGroup();
      return;
    // With "\shppict" read as ordinary text and "\nonshppict" skipped, a picture written in both
    // forms is inserted once.
    case Kw::Field:
    case Kw::FldRslt:
    case Kw::ShpPict:
      return;  // their text is the document's
    case Kw::ListTable:
    case Kw::ListOverrideTable:
      destination(kw == Kw::ListTable ? Dest::ListTable : Dest::ListOverride);
      return;
    default:
      break;
  }

  if (s.dest == Dest::Pict) {
    switch (kw) {
      // The first PNG or JPEG word holds against the other, while a metafile or bitmap word
      // overrides both and makes finishPicture() drop the data.
      case Kw::PngBlip: if (pict_.kind == Picture::Unknown) pict_.kind = Picture::Png; return;
      case Kw::JpegBlip: if (pict_.kind == Picture::Unknown) pict_.kind = Picture::Jpeg; return;
      case Kw::OtherBlip: pict_.kind = Picture::Other; return;
      case Kw::PicW: pict_.picw = param; return;
      case Kw::PicH: pict_.pich = param; return;
      case Kw::PicWGoal: pict_.goalw = param; return;
      case Kw::PicHGoal: pict_.goalh = param; return;
      case Kw::PicScaleX: pict_.scalex = param; return;
      case Kw::PicScaleY: pict_.scaley = param; return;
      case Kw::Bin:
        // The length is checked against the bytes left before it is used as a range. Past the
        // picture limit nothing more is stored, but pos_ still moves over the data so that parsing
        // goes on behind it.
        if (!hasParam || param < 0 || param > size_ - pos_)
          fail(QStringLiteral("داده دودويي ناقص"));
        if (pict_.data.size() + param > limits_.maxPictureBytes)
          pict_.overLimit = true;
        else
          pict_.data.append(data_ + pos_, param);
        pos_ += param;
        return;
      default:
        return;
    }
  }
  if (s.dest == Dest::ListTable || s.dest == Dest::ListLevel) {
    switch (kw) {
      case Kw::List:
        curListId_ = 0;
        curLevels_.clear();
        return;
      case Kw::ListLevel:
        s.dest = Dest::ListLevel;
        if (curLevels_.size() < 9)
          curLevels_.push_back(ListLevelDef());
        return;
      case Kw::LevelNfc:
        if (!curLevels_.empty())
          curLevels_.back().nfc = param;
        return;
      // A "\listlevel" group has changed its own destination to ListLevel, so only an id in the
      // list's group is taken. The collected levels are copied under it; a repeated id replaces
      // the earlier definition.
      case Kw::ListId:
        // The list's own id follows its levels.
        if (s.dest == Dest::ListTable) {
          curListId_ = param;
          listDefs_[param] = curLevels_;
        }
        return;
      default:
        return;
    }
  }
  // Links an "\ls" number to a list id, whichever comes first: after "\listid7" the word "\ls1"
  // finds 7 and sets overrides_[1] = 7. Both are cleared at "\listoverride" so that values of two
  // entries do not mix.
  if (s.dest == Dest::ListOverride) {
    switch (kw) {
      case Kw::ListOverride:
        curOverrideList_ = curOverrideLs_ = 0;
        return;
      case Kw::ListId:
        curOverrideList_ = param;
        if (curOverrideLs_)
          overrides_[curOverrideLs_] = param;
        return;
      case Kw::Ls:
        curOverrideLs_ = param;
        if (curOverrideList_)
          overrides_[param] = curOverrideList_;
        return;
      default:
        return;
    }
  }
  // The values are copied to the enclosing State because this group's own State is gone by the
  // time "\par" is read. The entry below exists: Pn is entered only with at least two groups on
  // the stack.
  if (s.dest == Dest::Pn) {
    switch (kw) {
      case Kw::PnLvlBlt: s.para.pnStyle = QTextListFormat::ListDisc; s.para.pnLevel = 1; break;
      case Kw::PnLvlBody: s.para.pnStyle = QTextListFormat::ListDecimal; s.para.pnLevel = 1; break;
      case Kw::PnLvl: s.para.pnLevel = std::clamp(param, 1, 9); break;
      case Kw::PnDec: s.para.pnStyle = QTextListFormat::ListDecimal; break;
      case Kw::PnUcLtr: s.para.pnStyle = QTextListFormat::ListUpperAlpha; break;
      case Kw::PnLcLtr: s.para.pnStyle = QTextListFormat::ListLowerAlpha; break;
      case Kw::PnUcRm: s.para.pnStyle = QTextListFormat::ListUpperRoman; break;
      case Kw::PnLcRm: s.para.pnStyle = QTextListFormat::ListLowerRoman; break;
      default: return;
    }
    // "\pn" describes the paragraph that holds it.
    stack_[stack_.size() - 2].para.pnStyle = s.para.pnStyle;
    stack_[stack_.size() - 2].para.pnLevel = s.para.pnLevel;
    return;
  }
  if (s.dest != Dest::Text)
    return;

  // Character and paragraph formatting, and the characters written as words.
  switch (kw) {
    // From here on each character property is preceded by flush(), so that text already read keeps
    // the old one. The paragraph words need no flush, as they are looked at when the paragraph
    // ends.
    case Kw::Plain: flush(); s.chr = CharProps(); s.assoc = AssocProps(); return;
    case Kw::Af: flush(); s.assoc.font = param; return;
    case Kw::Afs: flush(); s.assoc.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24; return;
    // "\ab0" stores 0, which switches bold off for right-to-left text even under a plain "\b"; -1
    // would let the plain property through.
    case Kw::Ab: flush(); s.assoc.bold = on; return;
    case Kw::Ai: flush(); s.assoc.italic = on; return;
    // Half points: the range 2 to 3276 is 1 to 1638 points, and a missing number means 12 points.
    case Kw::Fs: flush(); s.chr.halfPoints = hasParam ? std::clamp(param, 2, 3276) : 24; return;
    case Kw::B: flush(); s.chr.bold = on; return;
    case Kw::I: flush(); s.chr.italic = on; return;
    case Kw::Ul: flush(); s.chr.underline = on; return;
    case Kw::UlNone: flush(); s.chr.underline = false; return;
    case Kw::Strike: flush(); s.chr.strike = on; return;
    case Kw::Cf: flush(); s.chr.fg = std::max(param, 0); return;
    case Kw::Highlight:
    case Kw::Cb:
    case Kw::ChCbPat: flush(); s.chr.bg = std::max(param, 0); return;
    // Also drops direction and list membership, so a paragraph after "\pard" is in no list until
    // it is told so again.
    case Kw::Pard: s.para = ParaProps(); return;
    case Kw::Ql: s.para.align = Align::Left; return;
    case Kw::Qr: s.para.align = Align::Right; return;
    case Kw::Qc: s.para.align = Align::Center; return;
    case Kw::Qj: s.para.align = Align::Justify; return;
    case Kw::RtlPar: s.para.dir = Dir::Rtl; return;
    case Kw::LtrPar: s.para.dir = Dir::Ltr; return;
    case Kw::Ls: s.para.ls = std::max(param, 0); return;
    case Kw::Ilvl: s.para.ilvl = std::clamp(param, 0, 8); return;
    case Kw::Pn:
      // A group of its own that describes the paragraph holding it.
      if (groupStart_ && stack_.size() >= 2)
        s.dest = Dest::Pn;
      return;
    // Tables, pages and sections are not rebuilt; each cell and each break just ends a paragraph.
    case Kw::Par:
    case Kw::Page:
    case Kw::Sect:
    case Kw::Cell:
    case Kw::NestCell:
      endParagraph();
      return;
    case Kw::Row:
    case Kw::NestRow:
      flush();
      // The last "\cell" has normally ended its paragraph already, so another one is ended only if
      // something came after it.
      if (paraHasContent_)
        endParagraph();
      return;
    case Kw::Line: textChar(QChar(QChar::LineSeparator)); return;
    case Kw::Tab: textChar(QLatin1Char('\t')); return;
    case Kw::EmDash: textChar(QChar(0x2014)); return;
    case Kw::EnDash: textChar(QChar(0x2013)); return;
    case Kw::Bullet: textChar(QChar(0x2022)); return;
    case Kw::LQuote: textChar(QChar(0x2018)); return;
    case Kw::RQuote: textChar(QChar(0x2019)); return;
    case Kw::LDblQuote: textChar(QChar(0x201C)); return;
    case Kw::RDblQuote: textChar(QChar(0x201D)); return;
    case Kw::Zwj: textChar(QChar(0x200D)); return;
    case Kw::Zwnj: textChar(QChar(0x200C)); return;
    case Kw::LtrMark: textChar(QChar(0x200E)); return;
    case Kw::RtlMark: textChar(QChar(0x200F)); return;
    case Kw::Emspace: textChar(QChar(0x2003)); return;
    case Kw::Enspace: textChar(QChar(0x2002)); return;
    case Kw::Bin:
      if (!hasParam || param < 0 || param > size_ - pos_)
        fail(QStringLiteral("داده دودويي ناقص"));
      pos_ += param;
      return;
    default:
      return;
  }
}

// Takes one literal byte and hands it to the current destination. Escaped braces and backslashes
// come through here too.
void Reader::textByte(char c) {
  if (stack_.empty())
    fail(QStringLiteral("متن بيرون از گروه"));
  if (skipChars_ > 0) {
    --skipChars_;
    return;
  }
  State& s = st();
  switch (s.dest) {
    case Dest::Text:
      // Held back because a character may span several bytes; the whole run is decoded at once in
      // flushAnsi().
      if (uchar(c) >= 0x80) {
        ansi_ += c;
      } else if (uchar(c) >= 0x20 || c == '\t') {
        putText(QLatin1Char(c));
      } else {
        return;  // control characters carry nothing
      }
      paraHasContent_ = true;
      return;
    case Dest::FontTable:
      if (c == ';')
        finishFontName();
      else
        fontName_ += QLatin1Char(c);
      return;
    case Dest::ColorTable:
      if (c == ';') {
        // Each ';' closes an entry. In "\colortbl;\red255\green0\blue0;" the first pushes an
        // invalid colour as index 0 and the second pushes red as index 1, the one "\cf1" names.
        colors_.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
        red_ = green_ = blue_ = 0;
        colorSet_ = false;
      }
      return;
    case Dest::Pict: {
      const int v = hexValue(c);
      if (v < 0)
        return;
      // Two digits make a byte: '8' is kept as 8, then '9' gives 8 * 16 + 9 = 137.
      if (pict_.pendingNibble < 0) {
        pict_.pendingNibble = v;
      } else {
        if (pict_.data.size() >= limits_.maxPictureBytes)
          pict_.overLimit = true;
        else
          pict_.data += char(pict_.pendingNibble * 16 + v);
        pict_.pendingNibble = -1;
      }
      return;
    }
    case Dest::ListLevel:
      if (!curLevels_.empty() && curLevels_.back().text.size() < 64)
        curLevels_.back().text += QLatin1Char(c);
      return;
    default:
      return;
  }
}

// For characters written as control words or symbols; each counts as one fallback character when
// skipping.
void Reader::textChar(QChar c) {
  if (skipChars_ > 0) {
    --skipChars_;
    return;
  }
  if (st().dest != Dest::Text)
    return;
  putText(c);
  paraHasContent_ = true;
}

// Order of choice: the font's "\cpg", then the page of its charset, then the document's page. It
// uses the plain font of the top State, so waiting bytes must be decoded before the font changes
// or the group closes.
int Reader::codePage() const {
  const auto it = fonts_.find(stack_.back().chr.font >= 0 ? stack_.back().chr.font : defaultFont_);
  if (it != fonts_.end()) {
    if (it->second.codePage > 0)
      return it->second.codePage;
    if (const int cp = charsetCodePage(it->second.charset))
      return cp;
  }
  return ansiCodePage_;
}

QString Reader::decode(const QByteArray& bytes, int cp) {
  // Remembers per code page whether it can be converted. After a failed conversion the page stays
  // marked, and its text is read as Latin-1 from then on instead of stopping the reading.
  auto it = codePages_.find(cp);
  if (it == codePages_.end())
    it = codePages_.insert(cp, CodePageSupported(cp));
  if (*it) {
    try {
      return AnsiToUnicode(bytes, cp);
    } catch (const EConvertError&) {
      *it = false;  // a code page the text names but iconv cannot convert
    }
  }
  return QString::fromLatin1(bytes);
}

void Reader::flushAnsi() {
  if (ansi_.isEmpty())
    return;
  const QString decoded = decode(ansi_, codePage());
  ansi_.clear();
  // Calls put() and not putText(), which would come back here.
  for (const QChar c : decoded)
    put(c);
}

// Right-to-left letters and digits take the associated properties, other
// letters the plain ones; blanks and signs go with the run they are in.
int scriptClass(QChar c) {
  const char16_t u = c.unicode();
  // Setting bit 0x20 folds upper case to lower: 'A' 0x41 becomes 0x61. ASCII digits, blanks and
  // signs give 0 and so never split a run.
  if (u < 0x80)
    return ((u | 0x20) >= 'a' && (u | 0x20) <= 'z') ? 1 : 0;
  // Tested by range before asking for the direction, because Arabic digits and punctuation do not
  // have a right-to-left letter direction but belong with the right-to-left text.
  if ((u >= 0x0590 && u <= 0x08FF) || (u >= 0xFB1D && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF))
    return 2;
  const QChar::Direction d = c.direction();
  return d == QChar::DirL ? 1 : (d == QChar::DirR || d == QChar::DirAL) ? 2 : 0;
}

// The plain properties, with the associated ones that were given laid over them for right-to-left
// text. Underline, strike and colours have no associated form.
CharProps Reader::effective(bool rtl) const {
  const State& s = stack_.back();
  CharProps p = s.chr;
  if (rtl) {
    if (s.assoc.font >= 0)
      p.font = s.assoc.font;
    if (s.assoc.halfPoints > 0)
      p.halfPoints = s.assoc.halfPoints;
    if (s.assoc.bold >= 0)
      p.bold = s.assoc.bold;
    if (s.assoc.italic >= 0)
      p.italic = s.assoc.italic;
  }
  return p;
}

void Reader::put(QChar c) {
  // Control characters carry nothing; Qt's own marks (frames, objects) are
  // not text.
  const char16_t u = c.unicode();
  if ((u < 0x20 && u != '\t') || (u >= 0xFDD0 && u <= 0xFDEF) || u == 0xFFFC || u >= 0xFFFE)
    return;
  const int cls = scriptClass(c);
  // Neutral characters before the first letter wait and join its run. For an open bracket, Arabic
  // letters, a blank and then "abc", the bracket and the blank go with the Arabic run, which is
  // inserted when 'a' arrives. If both scripts would look the same, the text is left in one piece.
  if (cls && cls != runClass_) {
    if (runClass_ && !text_.isEmpty() && !(effective(false) == effective(true)))
      insertPending();
    runClass_ = cls;
  }
  text_ += c;
}

void Reader::putText(QChar c) {
  flushAnsi();
  put(c);
}

void Reader::insertPending() {
  if (text_.isEmpty())
    return;
  // The format depends on the top State and runClass_, so this has to run before either one
  // changes.
  cursor_.insertText(text_, charFormat(effective(runClass_ == 2)));
  text_.clear();
}

// The returned reference points into the cache, which may move or be cleared by the next call, so
// it is to be used at once. A cached format keeps the font name and colours that the tables held
// when it was built.
const QTextCharFormat& Reader::charFormat(const CharProps& p) {
  for (const auto& [props, fmt] : formatCache_)
    if (props == p)
      return fmt;
  QTextCharFormat f;
  const auto font = fonts_.find(p.font >= 0 ? p.font : defaultFont_);
  if (font != fonts_.end() && !font->second.name.isEmpty())
    f.setFontFamilies(QStringList{font->second.name});
  f.setFontPointSize(p.halfPoints / 2.0);
  f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(p.italic);
  f.setFontUnderline(p.underline);
  f.setFontStrikeOut(p.strike);
  // An index outside the table, or an entry without a colour, leaves the colour unset.
  if (p.fg > 0 && p.fg < int(colors_.size()) && colors_[p.fg].isValid())
    f.setForeground(colors_[p.fg]);
  if (p.bg > 0 && p.bg < int(colors_.size()) && colors_[p.bg].isValid())
    f.setBackground(colors_[p.bg]);
  // Documents use few formats; a small list beats hashing the properties.
  if (formatCache_.size() > 256)
    formatCache_.clear();
  formatCache_.emplace_back(p, f);
  return formatCache_.back().second;
}

// Decoding comes first, since it adds to the text that is then inserted. The next character starts
// a new run with no script.
void Reader::flush() {
  flushAnsi();
  insertPending();
  runClass_ = 0;
}

// The order matters: the text goes into the current block, that block gets its format, and only
// then is the next one opened.
void Reader::endParagraph() {
  flush();
  applyParagraph();
  cursor_.insertBlock();
  paraHasContent_ = false;
  ++paragraphs_;
}

void Reader::applyParagraph() {
  const ParaProps p = stack_.empty() ? lastPara_ : st().para;
  QTextBlockFormat bf;
  if (p.dir != Dir::None)
    bf.setLayoutDirection(p.dir == Dir::Rtl ? Qt::RightToLeft : Qt::LeftToRight);
  // RTF names the visual side; Qt's left and right follow the paragraph's
  // direction unless marked absolute.
  switch (p.align) {
    case Align::None: break;
    case Align::Center: bf.setAlignment(Qt::AlignHCenter); break;
    case Align::Justify: bf.setAlignment(Qt::AlignJustify); break;
    case Align::Left:
    case Align::Right: {
      const bool left = p.align == Align::Left;
      if (p.dir == Dir::None)
        bf.setAlignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute);
      else
        bf.setAlignment((left == (p.dir == Dir::Ltr)) ? Qt::AlignLeft : Qt::AlignRight);
      break;
    }
  }
  // insertBlock() carries the previous paragraph's format over, so it is replaced as a whole. This
  // comes before the list code below because list membership is part of the block format.
  cursor_.setBlockFormat(bf);

  QTextListFormat::Style style = QTextListFormat::ListStyleUndefined;
  int level = 1;
  QTextList** slot = nullptr;
  if (p.ls > 0) {
    const auto ov = overrides_.find(p.ls);
    const auto def = ov == overrides_.end() ? listDefs_.end() : listDefs_.find(ov->second);
    ListLevelDef lv;
    // A level deeper than the list defines takes the last defined one: with a single level,
    // "\ilvl3" gets the style of level 0 but still the indent of 4.
    if (def != listDefs_.end() && !def->second.empty())
      lv = def->second[std::min<size_t>(size_t(p.ilvl), def->second.size() - 1)];
    style = nfcStyle(lv);
    level = p.ilvl + 1;
    // An entry that is new in the map is null and is filled below. Lists by "\ls" are kept for the
    // whole document, so a list interrupted by other paragraphs goes on with its numbering.
    slot = &lists_[{p.ls, p.ilvl}];
    pnList_ = nullptr;
  } else if (p.pnStyle != 0) {
    style = QTextListFormat::Style(p.pnStyle);
    level = p.pnLevel;
    // A "\pn" list has no number to find it by. It continues only over adjacent paragraphs of
    // equal style and level; a plain paragraph or an "\ls" one ends it too, and the next starts a
    // new list.
    if (pnList_ && (pnListStyle_ != p.pnStyle || pnListLevel_ != level))
      pnList_ = nullptr;
    pnListStyle_ = p.pnStyle;
    pnListLevel_ = level;
    slot = &pnList_;
  } else {
    pnList_ = nullptr;
  }
  if (!slot || style == QTextListFormat::ListStyleUndefined)
    return;
  if (*slot) {
    (*slot)->add(cursor_.block());
  } else {
    QTextListFormat lf;
    lf.setStyle(style);
    lf.setIndent(level);
    *slot = cursor_.createList(lf);
  }
}

// Reached from ';', from the next "\f" and from the end of the entry's group. Since it resets
// fontEntry_, a second call for the same entry changes nothing, and stray text after the ';' is
// thrown away.
void Reader::finishFontName() {
  if (fontEntry_ >= 0) {
    const QString name = fontName_.trimmed();
    if (!name.isEmpty())
      fonts_[fontEntry_].name = name;
  }
  fontName_.clear();
  fontEntry_ = -1;
}

// Checks the collected bytes and inserts them at the cursor. Whatever cannot be shown is left out,
// with a warning unless it is a format this reader does not handle, and the text around it is
// kept.
void Reader::finishPicture() {
  pictDepth_ = -1;
  if (pict_.kind != Picture::Png && pict_.kind != Picture::Jpeg)
    return;  // metafiles, device bitmaps: not shown
  if (pict_.overLimit) {
    warnings_ << QStringLiteral("picture over %1 bytes dropped").arg(limits_.maxPictureBytes);
    return;
  }
  const QByteArray& bytes = pict_.data;
  // The signature in the data picks the decoder, not the control word, so a PNG announced as JPEG
  // is still read.
  const bool png = bytes.startsWith("\x89PNG\r\n\x1a\n");
  const bool jpeg = bytes.startsWith("\xFF\xD8\xFF");
  if (!png && !jpeg) {
    warnings_ << QStringLiteral("picture that is neither PNG nor JPEG dropped");
    return;
  }
  QBuffer buf;
  buf.setData(bytes);
  buf.open(QIODevice::ReadOnly);
  QImageReader reader(&buf, png ? "png" : "jpeg");
  reader.setAllocationLimit(limits_.maxImageAllocationMB);
  // Decoded to make sure that the picture can be shown and to learn its size in pixels; the
  // decoded image itself is not kept.
  const QImage image = reader.read();
  if (image.isNull()) {
    warnings_ << QStringLiteral("picture not decoded: %1").arg(reader.errorString());
    return;
  }
  // The document keeps the encoded bytes: the writer puts them back as they
  // came, and Qt decodes them for showing.
  const QString name = QStringLiteral("rtfimage:%1").arg(++images_);
  doc_->addResource(QTextDocument::ImageResource, QUrl(name), bytes);
  QTextImageFormat f;
  f.setName(name);
  // Goal sizes are twips; 15 twips are one pixel at 96 dots per inch.
  const double w = pict_.goalw > 0 ? pict_.goalw / 15.0 : image.width();
  const double h = pict_.goalh > 0 ? pict_.goalh / 15.0 : image.height();
  // For a goal of 1440 twips the width is 96 pixels, and a scale of 50 makes it 48. The lower
  // bound of 1 percent keeps a scale of 0 from giving a picture no size.
  f.setWidth(w * std::clamp(pict_.scalex, 1, 1000) / 100.0);
  f.setHeight(h * std::clamp(pict_.scaley, 1, 1000) / 100.0);
  // The picture's group was pushed inside the text; format and insert with
  // the text's character format below it.
  cursor_.insertImage(f);
  paraHasContent_ = true;
}

} // namespace

namespace RtfReader {

// Skips the same leading blanks as run(), so both agree on where the text starts. Data shorter
// than the signature compares unequal and gives false.
bool looksLikeRtf(const QByteArray& data) {
  qsizetype i = 0;
  while (i < data.size() && (data[i] == ' ' || data[i] == '\r' || data[i] == '\n' || data[i] == '\t'))
    ++i;
  return data.mid(i, 5) == "{\\rtf";
}

// Replaces the content of doc and returns the warnings about dropped pictures. After an ERtfError
// the document is cleared again, so the caller gets either the whole text or none of it.
QStringList read(const QByteArray& rtf, QTextDocument* doc, const RtfLimits& limits) {
  Reader r(rtf, doc, limits);
  try {
    return r.run();
  } catch (const ERtfError&) {
    doc->clear();
    throw;
  }
}

} // namespace RtfReader
