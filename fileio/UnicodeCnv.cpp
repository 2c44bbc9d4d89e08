/*
 * Converts a line of text between Iran System bytes and Unicode. Both ways load bytes into text_
 * and run the same Reorder, which classes each byte, resolves digits, separators and neutrals from
 * their surroundings, and reverses intervals in place. ToUnicode then adds marks for a
 * left-to-right base, splits ligatures, restores non-joiners and maps bytes through charTable.
 * FromUnicode maps characters to bytes first, and after Reorder lets Shape pick the letter forms.
 * text_, base_, lastStrong_ and the two lists belong to the running conversion, so one object can
 * serve only one conversion at a time.
 */
#include "fileio/UnicodeCnv.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Character classes of Iran System bytes.
enum : int {
  kLtr = 0,          // left-to-right letter
  kRtlMark = 1,      // right-to-left mark
  kRtl = 2,          // right-to-left letter
  kDigit = 3,
  kNumSep = 4,       // "/" read as number separator
  kNumTerm = 5,      // # $ %
  kRtlDigit = 6,     // digit of a right-to-left number (resolved only)
  kCommonSep = 7,    // , . : and the Persian comma
  kNeutral = 8,
};

// Joiners 3 and 6 are classed kRtl in classTable, so they move with the letters around them
// through Reorder and still stand between the same two letters when Shape sees them.
constexpr uint8_t kLRM = 1, kRLM = 2, kZWNJ = 3, kZWJ = 6;

using ByteSet = std::array<bool, 256>;

ByteSet setOf(std::initializer_list<std::pair<int, int>> ranges) {
  ByteSet s{};
  for (auto [from, to] : ranges)
    for (int b = from; b <= to; ++b)
      s[size_t(b)] = true;
  return s;
}

const std::array<uint8_t, 256>& classTable() {
  static const std::array<uint8_t, 256> t = [] {
    std::array<uint8_t, 256> c;
    c.fill(kNeutral);
    c[1] = kLtr;
    for (int b = 'A'; b <= 'Z'; ++b)
      c[size_t(b)] = kLtr;
    for (int b = 'a'; b <= 'z'; ++b)
      c[size_t(b)] = kLtr;
    c[2] = kRtlMark;
    for (int b : {3, 6, 183, 189, 210, 211, 214, 215})
      c[size_t(b)] = kRtl;
    for (int b = 139; b <= 175; ++b)
      c[size_t(b)] = kRtl;
    for (int b = 224; b <= 254; ++b)
      c[size_t(b)] = kRtl;
    for (int b = '0'; b <= '9'; ++b)
      c[size_t(b)] = kDigit;
    for (int b = 128; b <= 137; ++b)
      c[size_t(b)] = kDigit;
    c['/'] = kNumSep;
    for (int b : {35, 36, 37})
      c[size_t(b)] = kNumTerm;
    for (int b : {44, 46, 58, 138})
      c[size_t(b)] = kCommonSep;
    return c;
  }();
  return t;
}

// Byte to character after reordering. 214 and 215 are the hamza and the alef
// with hamza that the character map writes; reading them back as box
// characters would lose both letters.
const std::array<char16_t, 256>& charTable() {
  static const std::array<char16_t, 256> t = [] {
    std::array<char16_t, 256> c;
    for (int b = 0; b < 256; ++b)
      c[size_t(b)] = char16_t(b < 32 ? u' ' : b);
    c[1] = 0x200E;
    c[2] = 0x200F;
    c[3] = 0x200C;
    c[6] = 0x200D;
    for (int b = 128; b <= 137; ++b)
      c[size_t(b)] = char16_t(0x06F0 + b - 128);
    // The box and shade characters of IBM code page 437 at 176..223.
    static const char16_t box[48] = {
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
        0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
        0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580};
    for (int b = 176; b <= 223; ++b)
      c[size_t(b)] = box[b - 176];
    c[255] = u' ';
    struct Letter {
      char16_t ch;
      uint8_t from, to;  // a range of Iran System bytes
    };
    static const Letter letters[] = {
        {0x060C, 138, 138}, {0x0640, 139, 139}, {0x061F, 140, 140}, {0x0622, 141, 141},
        {0x0626, 142, 142}, {0x0621, 143, 143}, {0x0627, 144, 145}, {0x0628, 146, 147},
        {0x067E, 148, 149}, {0x062A, 150, 151}, {0x062B, 152, 153}, {0x062C, 154, 155},
        {0x0686, 156, 157}, {0x062D, 158, 159}, {0x062E, 160, 161}, {0x062F, 162, 162},
        {0x0630, 163, 163}, {0x0631, 164, 164}, {0x0632, 165, 165}, {0x0698, 166, 166},
        {0x0633, 167, 168}, {0x0634, 169, 170}, {0x0635, 171, 172}, {0x0636, 173, 174},
        {0x0637, 175, 175}, {0x0627, 183, 183}, {0x0624, 189, 189}, {0x061B, 210, 210},
        {0x0629, 211, 211}, {0x0621, 214, 214}, {0x0623, 215, 215}, {0x0638, 224, 224},
        {0x0639, 225, 228}, {0x063A, 229, 232}, {0x0641, 233, 234}, {0x0642, 235, 236},
        {0x06A9, 237, 238}, {0x06AF, 239, 240}, {0x0644, 241, 243}, {0x0645, 244, 245},
        {0x0646, 246, 247}, {0x0648, 248, 248}, {0x0647, 249, 251}, {0x064A, 252, 254}};
    // Must follow the box fill: 183, 189, 210, 211, 214 and 215 lie within 176..223 and are
    // overwritten with letters here. Several forms share one character, 225..228 all giving
    // U+0639, so the form of a letter is dropped on the way in.
    for (const Letter& l : letters)
      for (int b = l.from; b <= l.to; ++b)
        c[size_t(b)] = l.ch;
    return c;
  }();
  return t;
}

// Gives each letter one starting form without looking at its neighbours; Shape picks the
// contextual one later. Persian digits land on 128..137, U+06F5 giving 128 + 5 = 133, and a
// character with no entry turns into a space, so one code point yields exactly one byte.
uint8_t charToByte(char32_t cp) {
  if (cp <= 255)
    return uint8_t(cp);
  if (cp >= 0x06F0 && cp <= 0x06F9)
    return uint8_t(128 + cp - 0x06F0);
  switch (cp) {
    case 0x060C: return 138;
    case 0x061B: return 210;
    case 0x061F: return 140;
    case 0x0621: return 214;
    case 0x0622: return 141;
    case 0x0623: return 215;
    case 0x0624: return 189;
    case 0x0625: return 144;
    case 0x0626: return 142;
    case 0x0627: return 144;
    case 0x0628: return 146;
    case 0x0629: return 211;
    case 0x062A: return 150;
    case 0x062B: return 152;
    case 0x062C: return 154;
    case 0x062D: return 158;
    case 0x062E: return 160;
    case 0x062F: return 162;
    case 0x0630: return 163;
    case 0x0631: return 164;
    case 0x0632: return 165;
    case 0x0633: return 167;
    case 0x0634: return 169;
    case 0x0635: return 171;
    case 0x0636: return 173;
    case 0x0637: return 175;
    case 0x0638: return 224;
    case 0x0639: return 225;
    case 0x063A: return 229;
    case 0x0640: return 139;
    case 0x0641: return 233;
    case 0x0642: return 235;
    case 0x0643: return 237;
    case 0x0644: return 241;
    case 0x0645: return 244;
    case 0x0646: return 246;
    case 0x0647: return 249;
    case 0x0648: return 248;
    case 0x0649:
    case 0x064A:
    case 0x06CC: return 253;
    case 0x067E: return 148;
    case 0x0686: return 156;
    case 0x0698: return 166;
    case 0x06A9: return 237;
    case 0x06AF: return 239;
    case 0x200C: return kZWNJ;
    case 0x200D: return kZWJ;
    case 0x200E: return kLRM;
    case 0x200F: return kRLM;
    default: return ' ';
  }
}

// Shaping sets: a left byte of J1 joins a right byte of J2.
const ByteSet& joinLeft() {
  // Shape works on visual order, so the left byte is the later letter of the word. Alef (144), dal
  // (162) and waw (248) are in this set because they accept a join from the letter before them.
  static const ByteSet s = setOf({{6, 6}, {139, 139}, {142, 142}, {144, 175}, {183, 183}, {189, 189},
                                  {211, 211}, {215, 215}, {224, 254}});
  return s;
}
// The earlier letter of a pair, which must reach forward: alef (144, 145), 162..166 (dal to zheh)
// and waw (248) are left out because they do not join the letter after them. The non-joiner 3 is
// in neither set, the joiner 6 in both.
const ByteSet& joinRight() {
  static const ByteSet s =
      setOf({{6, 6}, {139, 139}, {142, 142}, {146, 161}, {167, 241}, {243, 247}, {249, 254}});
  return s;
}

// Form maps: identity except the listed bytes.
using FormMap = std::array<uint8_t, 256>;
FormMap formMap(std::initializer_list<std::pair<int, int>> changes) {
  FormMap m;
  for (int b = 0; b < 256; ++b)
    m[size_t(b)] = uint8_t(b);
  for (auto [from, to] : changes)
    m[size_t(from)] = uint8_t(to);
  return m;
}
// Applied to a left byte that joins its right neighbour: alef 144 becomes 145, and ain goes from
// 225 to 226, or from 228 to 227 when it is also joined on its left.
const FormMap& joinedForm() {
  static const FormMap m =
      formMap({{144, 145}, {225, 226}, {228, 227}, {229, 230}, {232, 231}, {251, 250}, {253, 252}});
  return m;
}
const FormMap& unjoinedForm() {
  static const FormMap m =
      formMap({{145, 144}, {226, 225}, {227, 228}, {230, 229}, {231, 232}, {250, 251}, {252, 253}});
  return m;
}
const FormMap& initialForm() {
  static const FormMap m = formMap({{146, 147}, {148, 149}, {150, 151}, {152, 153}, {154, 155},
                                    {156, 157}, {158, 159}, {160, 161}, {167, 168}, {169, 170},
                                    {171, 172}, {173, 174}, {225, 228}, {226, 227}, {229, 232},
                                    {230, 231}, {233, 234}, {235, 236}, {237, 238}, {239, 240},
                                    {241, 243}, {244, 245}, {246, 247}, {249, 251}, {252, 254},
                                    {253, 254}});
  return m;
}
const FormMap& finalForm() {
  static const FormMap m = formMap({{147, 146}, {149, 148}, {151, 150}, {153, 152}, {155, 154},
                                    {157, 156}, {159, 158}, {161, 160}, {168, 167}, {170, 169},
                                    {172, 171}, {174, 173}, {227, 226}, {228, 225}, {231, 230},
                                    {232, 229}, {234, 233}, {236, 235}, {238, 237}, {240, 239},
                                    {243, 241}, {245, 244}, {247, 246}, {250, 249}, {251, 249},
                                    {252, 253}, {254, 253}});
  return m;
}

// Letters in a form that does not join the next one, and the letters that may
// follow them: such a pair in logical order had a non-joiner between them.
const ByteSet& nonJoiningForm() {
  static const ByteSet s = [] {
    ByteSet r{};
    for (int b : {146, 148, 150, 152, 154, 156, 158, 160, 167, 169, 171, 173, 225, 226, 229,
                  230, 233, 235, 237, 239, 241, 244, 246, 249, 252, 253})
      r[size_t(b)] = true;
    return r;
  }();
  return s;
}
const ByteSet& followingLetter() {
  static const ByteSet s = setOf({{139, 139}, {141, 175}, {183, 183}, {224, 254}});
  return s;
}

uint8_t mirrored(uint8_t b) {
  switch (b) {
    case '(': return ')';
    case ')': return '(';
    case '<': return '>';
    case '>': return '<';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    default: return b;
  }
}

bool isStrong(int cls) { return cls == kLtr || cls == kRtlMark || cls == kRtl; }
// Right-to-left for the neutral rule: marks, letters and numbers inside them.
int asDirection(int cls) {
  return (cls == kRtlMark || cls == kRtl || cls == kDigit || cls == kRtlDigit) ? kRtl : cls;
}

void reverseBytes(QByteArray& t, int start, int length) {
  std::reverse(t.begin() + start, t.begin() + start + length);
}

}  // namespace

// Merging touching intervals is what makes a word turn as one: adding (4,1), (5,1) and (6,2)
// leaves the single interval (4,4), while three separate ones would each be reversed in place.
// Only the last interval is checked, so callers must add in ascending order, as Reorder does.
void TUIntervalList::Add(int start, int length) {
  if (!items_.empty()) {
    TUInterval& last = items_.back();
    if (last.Start + last.Length == start) {
      last.Length += length;
      return;
    }
  }
  items_.push_back({start, length});
}

int TUnicodeCnv::RawClass(int pos) const {
  const uint8_t b = uint8_t(text_[pos]);
  if (b == '/')
    return slashClass_ == TSlashClass::NumberSeparator ? kNumSep : kCommonSep;
  return classTable()[b];
}

int TUnicodeCnv::ClassAt(int pos) const {
  return pos < text_.size() ? RawClass(pos) : base_;
}

// Visual text read in with a right-to-left base can look ahead; otherwise the
// last strong class stands for what follows.
int TUnicodeCnv::NextStrong(int pos) const {
  if (way_ == TWay::ToUnicode && base_ == kRtl) {
    for (int i = pos + 1; i < text_.size(); ++i) {
      const int c = RawClass(i);
      if (isStrong(c))
        return c;
    }
    // kRtlMark rather than kRtl: callers that compare with kRtl then treat a number with no strong
    // byte after it as a plain kDigit.
    return kRtlMark;
  }
  return lastStrong_;
}

// Visual order to logical and back (the same steps serve both ways). Units
// resolved right to left are reversed as a whole (list A); left-to-right runs
// and numbers inside them are reversed once more first (list B), so they keep
// their own order.
void TUnicodeCnv::Reorder(TTextBase base, TWay way) {
  way_ = way;
  base_ = base == TTextBase::RightToLeft ? kRtl : kLtr;
  int prev = base_, prev2 = base_;
  // With a right-to-left base, starting at kRtlMark keeps a number at the head of the line from
  // counting as preceded by a letter, yet still makes ToUnicode put a mark before it.
  lastStrong_ = base_ == kRtl ? kRtlMark : kLtr;
  listA_.Clear();
  listB_.Clear();

  int p = 0;
  while (p < text_.size()) {
    int len = 1;
    int c = RawClass(p);
    switch (c) {
      case kDigit:
        c = NextStrong(p) == kRtl ? kRtlDigit : kDigit;
        break;
      case kNumSep:
        c = (prev == kDigit && ClassAt(p + 1) == kDigit) ? kDigit : kNeutral;
        break;
      case kCommonSep: {
        int n = ClassAt(p + 1);
        // ClassAt returns raw classes, so the following digit is resolved here the way the kDigit
        // case resolves one; otherwise it could not match a prev of kRtlDigit.
        if (n == kDigit && NextStrong(p) == kRtl)
          n = kRtlDigit;
        if (prev == kDigit && n == kDigit)
          c = kDigit;
        else if (prev == kRtlDigit && n == kRtlDigit)
          c = kRtlDigit;
        else
          c = kNeutral;
        break;
      }
      case kNumTerm: {
        int last = p;
        while (last + 1 < text_.size() && RawClass(last + 1) == kNumTerm)
          ++last;
        len = last - p + 1;
        const bool numeric = prev == kDigit ||
                             (ClassAt(last + 1) == kDigit && NextStrong(last) != kRtl);
        c = numeric ? kDigit : kNeutral;
        break;
      }
      default:
        break;
    }

    if (way_ == TWay::ToUnicode && (c == kDigit || c == kRtlDigit) &&
        (lastStrong_ == kRtlMark || lastStrong_ == kRtl)) {
      // The mark is inserted before the number and handled in this pass as a left-to-right letter.
      // That sets lastStrong_ to kLtr, so when the next pass meets the digit at p + 1 it adds no
      // second mark. len goes back to 1 because a terminator run may have made it longer.
      text_.insert(p, char(kLRM));
      len = 1;
      c = kLtr;
    }
    const bool leftBound = c == kDigit && NextStrong(p) == kLtr;

    const bool neutralRun = c == kNeutral;
    if (neutralRun) {
      // The run swallows separators and terminators as well, but stops before terminators that
      // belong to a number behind them, since those must be resolved with that number.
      int end = p + len;
      bool stoppedAtTerm = false;
      while (end < text_.size()) {
        const int k = RawClass(end);
        if (k == kNumSep || k == kCommonSep || k == kNeutral) {
          ++end;
          continue;
        }
        if (k == kNumTerm) {
          int last = end;
          while (last + 1 < text_.size() && RawClass(last + 1) == kNumTerm)
            ++last;
          if (last + 1 < text_.size() && RawClass(last + 1) == kDigit && NextStrong(last + 1) != kRtl) {
            stoppedAtTerm = true;
            break;
          }
          end = last + 1;
          continue;
        }
        break;
      }
      len = end - p;
      int r = stoppedAtTerm ? kDigit : ClassAt(end);
      if (r == kDigit && (NextStrong(end - 1) == kLtr || base_ == kLtr))
        r = kLtr;
      r = asDirection(r);
      // Neutrals between two sides of the same direction take it, others take the base: a space
      // between a beh and right-to-left digits turns kRtl. Brackets in such a run are mirrored,
      // and the same swap restores them on the way back.
      c = asDirection(prev2) == r ? r : base_;
      if (c == kRtl)
        for (int i = p; i < end; ++i)
          text_[i] = char(mirrored(uint8_t(text_[i])));
    }

    switch (c) {
      case kLtr:
        // With a right-to-left base every unit enters list A, which ends up as one interval over
        // the whole line; with a left-to-right base this text already stands in its place.
        if (base_ == kRtl) {
          listB_.Add(p, len);
          listA_.Add(p, len);
        }
        break;
      case kRtlMark:
      case kRtl:
        listA_.Add(p, len);
        break;
      case kDigit:
        if (!leftBound || base_ == kRtl) {
          listB_.Add(p, len);
          listA_.Add(p, len);
        }
        break;
      case kRtlDigit:
        listB_.Add(p, len);
        listA_.Add(p, len);
        break;
      default:
        break;
    }
    if (!neutralRun) {
      if (c == kRtlMark || c == kRtl)
        lastStrong_ = c;
      else if (c == kLtr || leftBound)
        lastStrong_ = kLtr;
    }
    prev = c;
    prev2 = leftBound ? kLtr : c;
    p += len;
  }

  // List B must go first, while its positions still hold. On the way out with a right-to-left
  // base, bytes 146 32 49 50 (beh, space, 12) give B = (2,2) and A = (0,4): first 146 32 50 49,
  // then 49 50 32 146, where the number still reads 12.
  for (int i = 0; i < listB_.Count(); ++i)
    reverseBytes(text_, listB_[i].Start, listB_[i].Length);
  for (int i = 0; i < listA_.Count(); ++i)
    reverseBytes(text_, listA_[i].Start, listA_[i].Length);
}

// With a left-to-right base, a mark in front of each right-to-left run (and
// of the neutrals leading into it) keeps a viewer from moving it.
void TUnicodeCnv::MarkRightToLeftRuns() {
  int pending = -1;
  bool inLetters = false, inDigits = false;
  auto mark = [&](int& i) {
    const int at = pending >= 0 ? pending : i;
    if (at != 0 && uint8_t(text_[at - 1]) != kLRM) {
      text_.insert(at, char(kLRM));
      // The insertion moves the current byte one place on, so the index follows it; without this
      // the loop would visit the same byte again.
      ++i;
    }
    pending = -1;
  };
  for (int i = 0; i < text_.size(); ++i) {
    const uint8_t b = uint8_t(text_[i]);
    const int cls = classTable()[b];
    if (b == '/') {
      // A slash inside a number of Persian digits starts no run of neutrals, so the digits behind
      // it get no mark of their own.
      const bool dateSlash = inDigits && i + 1 < text_.size() && RawClass(i + 1) == kDigit;
      if (pending < 0 && !dateSlash)
        pending = i;
    } else if (cls == kRtl) {
      if (!inLetters)
        mark(i);
      inLetters = true;
      inDigits = false;
    } else if (b >= 128 && b <= 137) {
      if (!inDigits)
        mark(i);
      inDigits = true;
      inLetters = false;
    } else if (cls == kNeutral) {
      if (pending < 0)
        pending = i;
    } else {
      pending = -1;
      inLetters = inDigits = false;
    }
  }
}

// A byte after the first is shaped twice: as the right byte by whether its left neighbour joins
// it, then as the left byte by its right neighbour. For visual 225 146 (ain after beh) the pair
// joins, giving 226 by joinedForm and 147 by initialForm; then 147 meets the space assumed past
// the end and stays. A lone byte keeps the form charToByte chose.
void TUnicodeCnv::Shape() {
  const int n = int(text_.size());
  if (n <= 1)
    return;
  const ByteSet& j1 = joinLeft();
  const ByteSet& j2 = joinRight();
  for (int i = 0; i < n; ++i) {
    const uint8_t l = uint8_t(text_[i]);
    const uint8_t r = i + 1 < n ? uint8_t(text_[i + 1]) : uint8_t(' ');
    const uint8_t a = i + 2 < n ? uint8_t(text_[i + 2]) : uint8_t(' ');
    const bool nextJoins = j2[a] && a != kZWJ;
    uint8_t newR = r;
    if (j1[l] && j2[r]) {
      text_[i] = char(joinedForm()[l]);
      if (r != kZWJ) {
        newR = initialForm()[r];
        if (newR == 251 && nextJoins)
          newR = 250;
      }
    } else {
      text_[i] = char(unjoinedForm()[l]);
      newR = finalForm()[r];
      if (newR == 253 && nextJoins)
        newR = 252;
    }
    if (i + 1 < n)
      text_[i + 1] = char(newR);
  }
}

QString TUnicodeCnv::ToUnicode(TTextBase base, const QByteArray& iranSystem) {
  text_ = iranSystem;
  if (text_.isEmpty())
    return {};
  Reorder(base, TWay::ToUnicode);
  if (base == TTextBase::LeftToRight)
    MarkRightToLeftRuns();

  QByteArray t;
  t.reserve(text_.size() + 8);
  const ByteSet& nonJoining = nonJoiningForm();
  const ByteSet& following = followingLetter();
  for (int i = 0; i < text_.size(); ++i) {
    const uint8_t b = uint8_t(text_[i]);
    // The ligatures come apart into their two letters in logical order.
    if (b == 242)
      t.append("\xF3\x91", 2);
    else if (b == 183)
      t.append("\x90\xF3", 2);
    else
      t += char(b);
    // Needs logical order, so it must follow Reorder. A beh 146 before another letter shows the
    // unjoined form where 147 was possible, hence a non-joiner stood there; the byte 3 added
    // becomes U+200C below.
    if (i + 1 < text_.size() && nonJoining[b] && following[uint8_t(text_[i + 1])])
      t += char(kZWNJ);
  }

  QString out;
  out.reserve(t.size());
  const auto& chars = charTable();
  for (char ch : t)
    out += QChar(chars[uint8_t(ch)]);
  text_.clear();
  return out;
}

QByteArray TUnicodeCnv::FromUnicode(TTextBase base, const QString& text) {
  text_.clear();
  const QList<uint> codePoints = text.toUcs4();
  text_.reserve(codePoints.size());
  for (uint cp : codePoints)
    text_ += char(charToByte(char32_t(cp)));
  if (text_.isEmpty())
    return {};
  Reorder(base, TWay::FromUnicode);
  // Marks have done their work in Reorder and would sit between letters as non-joining bytes in
  // Shape; joiners must stay until Shape has read them.
  text_.removeIf([](char ch) { return ch == char(kLRM) || ch == char(kRLM); });
  Shape();
  text_.removeIf([](char ch) { return ch == char(kZWNJ) || ch == char(kZWJ); });
  // Looks for the shaped pair 145 243, alef left of lam in visual order, so it has to come after
  // Shape; a pair kept apart by a non-joiner holds 144 and 241 and is not fused.
  text_.replace(QByteArray("\x91\xF3", 2), QByteArray("\xF2", 1));
  QByteArray out;
  out.swap(text_);
  return out;
}
