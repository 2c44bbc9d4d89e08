/*
 * Pins the conversion between Unicode text and the DOS Persian code pages, byte by byte and then
 * for whole texts. Text goes out in two steps: TUnicodeCnv shapes and reorders it into Iran System
 * bytes, and TCodeConvertor then recodes those bytes for the chosen standard; reading takes the
 * same steps backwards. The tests first fix the tables of each step alone, then shaping, ordering
 * and marks, and finally send mixed samples through both steps and back. Several characters share
 * one byte, so the way back is compared with a normalised text and not always with the input.
 */
#include "fileio/CodeConvertor.h"
#include "fileio/UnicodeCnv.h"

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <map>

namespace {

// Takes values from 0 to 255; those above 127 keep their bit pattern in the char. A zero is a real
// byte here, so bytes({0}) has length one and is not empty.
QByteArray bytes(std::initializer_list<int> list) {
  QByteArray b;
  for (int v : list)
    b += char(v);
  return b;
}

// Extra blanks between the numbers do no harm, but a word that is not a number silently becomes 0,
// which is also a legal table entry. The size checks in the tests catch a missing number, not a
// mistyped one.
std::vector<int> numbers(const char* text) {
  std::vector<int> out;
  for (const QString& s : QString::fromLatin1(text).split(' ', Qt::SkipEmptyParts))
    out.push_back(s.toInt());
  return out;
}

// Builds text from UTF-16 units, so that marks with no visible shape, such as 0x200C, can be seen
// in the expected values.
QString u(std::initializer_list<char16_t> units) {
  QString s;
  for (char16_t c : units)
    s += QChar(c);
  return s;
}

}  // namespace

// The letters and signs of the byte-to-character table, and the control and
// digit rows. Read with a left-to-right base, one byte is neither reordered
// nor marked.
TEST(UnicodeCnv, ByteToCharacterTable) {
  // Lists for each character all the bytes that decode to it, since a letter has a byte for each
  // of its written forms: 225 to 228 all give 0x0639. Bytes 214 and 215 are not listed;
  // HamzaRoundTrip covers them.
  const std::map<char16_t, std::vector<int>> letters = {
      {0x060C, {138}},           {0x0640, {139}},           {0x061F, {140}},
      {0x0622, {141}},           {0x0626, {142}},           {0x0621, {143}},
      {0x0627, {144, 145}},      {0x0628, {146, 147}},      {0x067E, {148, 149}},
      {0x062A, {150, 151}},      {0x062B, {152, 153}},      {0x062C, {154, 155}},
      {0x0686, {156, 157}},      {0x062D, {158, 159}},      {0x062E, {160, 161}},
      {0x062F, {162}},           {0x0630, {163}},           {0x0631, {164}},
      {0x0632, {165}},           {0x0698, {166}},           {0x0635, {171, 172}},
      {0x0636, {173, 174}},      {0x0637, {175}},           {0x0624, {189}},
      {0x061B, {210}},           {0x0629, {211}},           {0x0638, {224}},
      {0x0639, {225, 226, 227, 228}}, {0x063A, {229, 230, 231, 232}},
      {0x0641, {233, 234}},      {0x0642, {235, 236}},      {0x06A9, {237, 238}},
      {0x06AF, {239, 240}},      {0x0644, {241, 243}},      {0x0645, {244, 245}},
      {0x0646, {246, 247}},      {0x0648, {248}},           {0x0647, {249, 250, 251}},
      {0x064A, {252, 253, 254}}, {0x0633, {167, 168}},      {0x0634, {169, 170}}};
  TUnicodeCnv cnv;
  for (const auto& [ch, list] : letters)
    for (int b : list)
      EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, bytes({b})), QString(QChar(ch))) << b;

  // The ligatures come apart into their letters.
  EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, bytes({242})), u({0x0644, 0x0627}));
  EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, bytes({183})), u({0x0627, 0x0644}));

  // Four control bytes stand for the left-to-right mark, the right-to-left mark, the zero-width
  // non-joiner and the zero-width joiner. The other control bytes tried below, tab and carriage
  // return among them, and 255 become a blank.
  EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, bytes({1})), u({0x200E}));
  EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, bytes({2})), u({0x200F}));
  EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, bytes({3})), u({0x200C}));
  EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, bytes({6})), u({0x200D}));
  for (int b : {0, 4, 5, 7, 9, 13, 31, 255})
    EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, bytes({b})), " ") << b;
  for (int b = 128; b <= 137; ++b)
    EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, bytes({b})), QString(QChar(0x06F0 + b - 128)));
  for (int b : {'A', 'z', '0', '#', '~', ' '})
    EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, bytes({b})), QString(QChar(b)));

  // 176..223 are the box characters of code page 437, apart from the
  // letters among them.
  ASSERT_TRUE(CodePageSupported(437));
  // The expected characters come from the platform's own page 437, so the check above stops the
  // test where that page is not available, before the loop can report false differences.
  for (int b = 176; b <= 223; ++b) {
    // These six bytes hold letters inside the box range: 183 is the ligature checked above, 189,
    // 210 and 211 are in the letter map, and 214 and 215 are the hamza letters.
    if (b == 183 || b == 189 || b == 210 || b == 211 || b == 214 || b == 215)
      continue;
    EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, bytes({b})), AnsiToUnicode(bytes({b}), 437)) << b;
  }
}

TEST(UnicodeCnv, CharacterToByteTable) {
  // The table cannot be turned round. 0x0649, 0x064A and 0x06CC all go to 253, 0x0643 and 0x06A9
  // to 237, and 0x0625 and 0x0627 to 144. 0x00E9 keeps its number 233, a byte that decodes to
  // 0x0641. Characters with no place in the page, such as 0x4E2D, become a blank, so that the text
  // keeps its length.
  const std::pair<char16_t, int> table[] = {
      {0x060C, 138}, {0x061B, 210}, {0x061F, 140}, {0x0621, 214}, {0x0622, 141}, {0x0623, 215},
      {0x0624, 189}, {0x0625, 144}, {0x0626, 142}, {0x0627, 144}, {0x0628, 146}, {0x0629, 211},
      {0x062A, 150}, {0x062B, 152}, {0x062C, 154}, {0x062D, 158}, {0x062E, 160}, {0x062F, 162},
      {0x0630, 163}, {0x0631, 164}, {0x0632, 165}, {0x0633, 167}, {0x0634, 169}, {0x0635, 171},
      {0x0636, 173}, {0x0637, 175}, {0x0638, 224}, {0x0639, 225}, {0x063A, 229}, {0x0640, 139},
      {0x0641, 233}, {0x0642, 235}, {0x0643, 237}, {0x0644, 241}, {0x0645, 244}, {0x0646, 246},
      {0x0647, 249}, {0x0648, 248}, {0x0649, 253}, {0x064A, 253}, {0x06CC, 253}, {0x067E, 148},
      {0x0686, 156}, {0x0698, 166}, {0x06A9, 237}, {0x06AF, 239}, {0x06F0, 128}, {0x06F9, 137},
      {'A', 'A'},    {'5', '5'},    {0x00E9, 233}, {0x4E2D, ' '}, {0x2013, ' '}};
  TUnicodeCnv cnv;
  for (auto [ch, b] : table)
    EXPECT_EQ(cnv.FromUnicode(TTextBase::LeftToRight, QString(QChar(ch))), bytes({b})) << int(ch);
  // One code point outside the basic plane is one blank, not two.
  EXPECT_EQ(cnv.FromUnicode(TTextBase::LeftToRight, QString::fromUtf8("\xF0\x9F\x98\x80")), " ");
  // The marks steer the reordering and are then dropped.
  EXPECT_EQ(cnv.FromUnicode(TTextBase::LeftToRight, u({0x200C, 0x200D, 0x200E, 0x200F})), "");
}

TEST(UnicodeCnv, EmptyAndSingleByte) {
  TUnicodeCnv cnv;
  EXPECT_EQ(cnv.ToUnicode(TTextBase::RightToLeft, {}), "");
  EXPECT_EQ(cnv.FromUnicode(TTextBase::RightToLeft, ""), "");
  // Alone, a beh keeps its initial form: one byte is not shaped.
  EXPECT_EQ(cnv.FromUnicode(TTextBase::RightToLeft, u({0x0628})), bytes({146}));
  // 147 is the form of beh that joins to a following letter, and it decodes to the same character
  // as 146. The written form is lost in Unicode and worked out again on the way back.
  EXPECT_EQ(cnv.ToUnicode(TTextBase::RightToLeft, bytes({147})), u({0x0628}));
}

TEST(UnicodeCnv, ShapesAndReordersAWord) {
  TUnicodeCnv cnv;
  const QString salam = u({0x0633, 0x0644, 0x0627, 0x0645});
  // The bytes are in visual order, leftmost first, so the last letter leads: 244 is the meem, 242
  // the lam and alef joined into one byte, and 168 the seen in its joining form instead of the 167
  // of the table. Four letters become three bytes, and decoding has to undo all three changes.
  EXPECT_EQ(cnv.FromUnicode(TTextBase::RightToLeft, salam), bytes({244, 242, 168}));
  EXPECT_EQ(cnv.ToUnicode(TTextBase::RightToLeft, bytes({244, 242, 168})), salam);

  // Contextual forms: ein alone, at the start, inside and at the end.
  const QString ein = u({0x0639});
  const QString einAb = u({0x0639, 0x0628});                  // initial ein
  const QString baEinb = u({0x0628, 0x0639, 0x0628});        // medial ein
  const QString bEin = u({0x0628, 0x0639});                   // final ein
  // The neighbours choose the byte of the ein: 225 alone, 228 at the start, 227 inside and 226 at
  // the end. The beh changes as well, 147 where a letter follows and 146 where it is last. So beh,
  // ein, beh is written from its end as 146, 227, 147.
  EXPECT_EQ(cnv.FromUnicode(TTextBase::RightToLeft, ein), bytes({225}));
  EXPECT_EQ(cnv.FromUnicode(TTextBase::RightToLeft, einAb), bytes({146, 228}));
  EXPECT_EQ(cnv.FromUnicode(TTextBase::RightToLeft, baEinb), bytes({146, 227, 147}));
  EXPECT_EQ(cnv.FromUnicode(TTextBase::RightToLeft, bEin), bytes({226, 147}));
  for (const QString& s : {ein, einAb, baEinb, bEin})
    EXPECT_EQ(cnv.ToUnicode(TTextBase::RightToLeft, cnv.FromUnicode(TTextBase::RightToLeft, s)), s);
}

TEST(UnicodeCnv, NumberAfterPersianWordsGetsLeftToRightMark) {
  TUnicodeCnv cnv;
  const QString word = u({0x0633, 0x0644, 0x0627, 0x0645});
  const QByteArray dos = cnv.FromUnicode(TTextBase::RightToLeft, word + " 123");
  // The number follows the word, so in a right-to-left line it stands to the left of it, yet its
  // digits keep their own order. Decoding adds a left-to-right mark in front of the digits, so
  // this text does not come back exactly as it went in.
  EXPECT_EQ(dos, QByteArray("123 ") + bytes({244, 242, 168}));
  EXPECT_EQ(cnv.ToUnicode(TTextBase::RightToLeft, dos), word + " " + u({0x200E}) + "123");
}

TEST(UnicodeCnv, NonJoinerSurvives) {
  TUnicodeCnv cnv;
  // mi-ravam with a zero-width non-joiner after the yeh
  const QString text = u({0x0645, 0x06CC, 0x200C, 0x0631, 0x0648, 0x0645});
  const QByteArray dos = cnv.FromUnicode(TTextBase::RightToLeft, text);
  // The mark has no byte in the output, so decoding can only find its place from the form of the
  // yeh, which is written unjoined although a letter follows it. The yeh itself comes back as
  // 0x064A.
  EXPECT_FALSE(dos.contains(char(3)));
  EXPECT_EQ(cnv.ToUnicode(TTextBase::RightToLeft, dos), u({0x0645, 0x064A, 0x200C, 0x0631, 0x0648, 0x0645}));
}

TEST(UnicodeCnv, BracketsMirroredOnlyInRightToLeftRuns) {
  TUnicodeCnv cnv;
  const QString word = u({0x0628, 0x0627, 0x0646, 0x06A9});
  const QByteArray dos = cnv.FromUnicode(TTextBase::RightToLeft, "(" + word + ")");
  // One byte for each character, as this word has no ligature. The check has to stop the test
  // here, because front and back must not be called on an empty array.
  ASSERT_EQ(dos.size(), 6);
  // The order is reversed, so the first byte belongs to the closing bracket; it is written as an
  // opening one because brackets in a right-to-left run are mirrored. Without the mirroring the
  // bytes would begin with ")".
  EXPECT_EQ(dos.front(), '(');
  EXPECT_EQ(dos.back(), ')');
  EXPECT_EQ(cnv.ToUnicode(TTextBase::RightToLeft, dos), "(" + word + ")");
  EXPECT_EQ(cnv.FromUnicode(TTextBase::LeftToRight, "(abc) [x] {y} <z>"), "(abc) [x] {y} <z>");
  EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, "(abc) [x]"), "(abc) [x]");
}

TEST(UnicodeCnv, YehAndKafComeBackInTheirDosForm) {
  TUnicodeCnv cnv;
  // Both yehs of this text end up on bytes that decode to 0x064A, and the Arabic kaf on one that
  // decodes to 0x06A9. The result is therefore not the input but its normal form.
  const QString in = u({0x06CC, 0x0020, 0x0643, 0x0020, 0x0649});
  EXPECT_EQ(cnv.ToUnicode(TTextBase::RightToLeft, cnv.FromUnicode(TTextBase::RightToLeft, in)),
            u({0x064A, 0x0020, 0x06A9, 0x0020, 0x064A}));
}

// Both hamza letters come back as themselves, alone and inside words.
TEST(UnicodeCnv, HamzaRoundTrip) {
  TUnicodeCnv cnv;
  // Alone, 0x0621 is written as 214 and 0x0623 as 215. The first test leaves out these two bytes,
  // so their decoding is checked here. Unlike 0x0625, which turns into a plain alef, 0x0623 has to
  // keep its hamza.
  const QString samples[] = {
      u({0x0621}),
      u({0x0623}),
      u({0x062C, 0x0632, 0x0621}),                   // joz'
      u({0x0645, 0x0633, 0x0623, 0x0644, 0x0647}),  // mas'ale
      u({0x0623, 0x0645, 0x0631}),                   // amr
  };
  for (const QString& s : samples)
    EXPECT_EQ(cnv.ToUnicode(TTextBase::RightToLeft, cnv.FromUnicode(TTextBase::RightToLeft, s)), s);
}

TEST(UnicodeCnv, LeftToRightBaseMarksRightToLeftRuns) {
  TUnicodeCnv cnv;
  // abc, blank, a Persian word: the mark goes in front of the blank that
  // leads into the run.
  const QString word = u({0x0622, 0x0628});
  // Only the Persian run is reversed: 0x0622 and then 0x0628 are stored as 146, 141, while the
  // Latin text and its blank stay in front.
  const QByteArray dos = cnv.FromUnicode(TTextBase::LeftToRight, "abc " + word);
  EXPECT_EQ(dos, QByteArray("abc ") + bytes({146, 141}));
  EXPECT_EQ(cnv.ToUnicode(TTextBase::LeftToRight, dos), "abc" + u({0x200E}) + " " + word);
}

// The constructor itself has to throw, and the message is compared word for word, so a change of
// wording fails here. FAIL leaves the whole test, so once one bad number is accepted the later
// ones are not tried.
TEST(CodeConvertor, RefusesUnknownStandard) {
  for (int bad : {4, -1, 255}) {
    try {
      TCodeConvertor c(bad);
      FAIL() << bad;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, "CodeConvertor: Wrong CodeStd.");
    }
  }
}

// For these two standards both directions are the identity for all 256 values, the zero byte
// included, because TUnicodeCnv already works in Iran System bytes.
TEST(CodeConvertor, WindowsAndIranSystemPassUnchanged) {
  QByteArray all;
  for (int b = 0; b < 256; ++b)
    all += char(b);
  for (int std : {csWindows, csIranSystem}) {
    TCodeConvertor c(std);
    EXPECT_EQ(c.DecodeText(all), all);
    EXPECT_EQ(c.EncodeText(all), all);
  }
}

namespace {

// The expected tables of one standard. Some of its bytes stand for two Iran System bytes, and a
// marker byte written after such a byte tells which one is meant. Reading accepts either marker
// after any listed byte, while writing uses the first or the second depending on the letter.
struct StdTables {
  int std;
  int markerFirst, markerSecond;
  // Each pair gives the standard's byte and the Iran System byte it means when a marker follows.
  // In Paniz 150 alone is 147, but 150 followed by 142 or 143 is 146.
  std::vector<std::pair<int, int>> pairs;
  // 128..255 in rows of sixteen; "=" rows keep the bytes.
  std::vector<const char*> decode, encode;
};

std::vector<int> expand(const std::vector<const char*>& rows) {
  std::vector<int> out;
  for (const char* row : rows) {
    if (QByteArray(row) == "=") {
      // The position comes from what has been collected so far, so a "=" row is right only if each
      // row before it holds sixteen numbers. After three such rows it starts at 128 + 48 = 176.
      const int start = 128 + int(out.size());
      for (int k = 0; k < 16; ++k)
        out.push_back(start + k);
    } else {
      for (int v : numbers(row))
        out.push_back(v);
    }
  }
  return out;
}

// A 0 in the decode rows is a byte with no Iran System counterpart when it stands alone. That
// includes both markers: 142 and 143 are the last two entries of the first row.
const StdTables kPaniz = {
    csPaniz, 142, 143,
    {{150, 146}, {151, 148}, {152, 150}, {153, 152}, {168, 167}, {170, 169}, {172, 171}, {174, 173},
     {233, 233}, {236, 237}, {237, 239}},
    {"128 129 130 131 132 133 134 135 136 137 46 42 140 138 0 0",
     "139 141 144 145 142 143 147 149 151 153 155 154 157 156 159 158",
     "161 160 162 163 164 165 166 168 0 170 0 172 0 174 0 175", "=", "=", "=",
     "224 228 227 225 226 232 231 229 230 234 236 235 238 240 242 243",
     "241 245 244 247 246 248 0 251 250 249 249 254 252 0 253 0"},
    {"128 129 130 131 132 133 134 135 136 137 141 144 140 145 148 149",
     "146 147 150 150 151 151 152 152 153 153 155 154 157 156 159 158",
     "161 160 162 163 164 165 166 168 167 170 169 172 171 174 173 175", "=", "=", "=",
     "224 227 228 226 225 231 232 230 229 233 233 235 234 236 236 237",
     "237 240 238 239 242 241 244 243 245 249 248 247 252 254 251 255"}};

// For eight of the eleven pairs the marker changes nothing and is only consumed: 168 is 167 with
// or without it. Only 234, 237 and 238 mean something else when marked, as 237 is 238 alone and
// 237 with a marker. The Persian digits 128 to 137 are written as the ASCII codes 48 to 57, so
// they cannot come back as Persian ones.
const StdTables kSayeh = {
    csSayeh, 144, 160,
    {{146, 146}, {148, 148}, {150, 150}, {152, 152}, {168, 167}, {170, 169}, {172, 171}, {174, 173},
     {234, 233}, {237, 237}, {238, 239}},
    {"33 34 42 45 37 58 140 138 47 141 144 144 145 143 215 189",
     "0 142 146 147 148 149 150 151 152 153 154 155 156 157 158 159",
     "0 160 161 162 163 164 165 166 167 168 169 170 171 172 173 174", "=", "=", "=",
     "175 224 225 226 227 228 229 230 231 232 234 235 236 238 240 241",
     "242 243 244 245 246 247 248 249 249 250 251 253 252 254 254 0"},
    {"48 49 50 51 52 53 54 55 56 57 135 131 134 137 145 141",
     "139 140 146 147 148 149 150 151 152 153 154 155 156 157 158 159",
     "161 162 163 164 165 166 167 168 169 170 171 172 173 174 175 224",
     "176 177 178 179 180 181 182 183 184 185 186 187 188 143 190 191", "=", "=",
     "225 226 227 228 229 230 231 232 233 234 234 235 236 237 237 238",
     "238 239 240 241 242 243 244 245 246 247 249 250 252 251 253 255"}};

class CodeStdTables : public ::testing::TestWithParam<StdTables> {};

}  // namespace

TEST_P(CodeStdTables, DecodeSingleBytesAndPairs) {
  const StdTables& t = GetParam();
  TCodeConvertor c(t.std);
  const std::vector<int> decode = expand(t.decode);
  // The loops index the table with b - 128, so a table of the wrong length has to stop the test
  // here.
  ASSERT_EQ(decode.size(), 128u);
  for (int b = 0; b < 128; ++b)
    EXPECT_EQ(c.DecodeText(bytes({b})), bytes({b})) << b;
  for (int b = 128; b < 256; ++b)
    EXPECT_EQ(c.DecodeText(bytes({b})), bytes({decode[size_t(b - 128)]})) << b;
  // A pair has to shrink to one byte with either marker. When an ordinary byte follows, nothing
  // may be swallowed, and both bytes have to come out.
  for (auto [first, iranSystem] : t.pairs) {
    EXPECT_EQ(c.DecodeText(bytes({first, t.markerFirst})), bytes({iranSystem})) << first;
    EXPECT_EQ(c.DecodeText(bytes({first, t.markerSecond})), bytes({iranSystem})) << first;
    // Without a marker after it the byte decodes alone.
    EXPECT_EQ(c.DecodeText(bytes({first, 'a'})), bytes({decode[size_t(first - 128)], 'a'})) << first;
  }
}

// Checks each byte alone, so the marker is expected even at the end of a text. It keeps apart
// letters that share a byte: in Paniz both 239 and 240 become 237, and only the 142 added after
// the first lets decoding tell them apart.
TEST_P(CodeStdTables, EncodeSingleBytesWithMarkers) {
  const StdTables& t = GetParam();
  TCodeConvertor c(t.std);
  const std::vector<int> encode = expand(t.encode);
  ASSERT_EQ(encode.size(), 128u);
  for (int b = 0; b < 128; ++b)
    EXPECT_EQ(c.EncodeText(bytes({b})), bytes({b})) << b;
  for (int b = 128; b < 256; ++b) {
    QByteArray want = bytes({encode[size_t(b - 128)]});
    // The choice of marker goes by the Iran System byte and is the same for both standards; only
    // the marker values differ. A byte missing from these two lists has to come out without a
    // marker.
    if (b == 146 || b == 148 || b == 150 || b == 152 || b == 233 || b == 237 || b == 239)
      want += char(t.markerFirst);
    else if (b == 167 || b == 169 || b == 171 || b == 173)
      want += char(t.markerSecond);
    EXPECT_EQ(c.EncodeText(bytes({b})), want) << b;
  }
}

// Names the instances after their standard. Whatever is not csPaniz is called Sayeh, so a third
// table needs a name of its own, since the test library does not accept the same name twice.
INSTANTIATE_TEST_SUITE_P(PanizAndSayeh, CodeStdTables, ::testing::Values(kPaniz, kSayeh),
                         [](const auto& info) { return info.param.std == csPaniz ? "Paniz" : "Sayeh"; });

TEST(CodeConvertor, PanizPairAndLoneMarker) {
  TCodeConvertor paniz(csPaniz);
  EXPECT_EQ(paniz.DecodeText(bytes({150, 142})), bytes({146}));
  // A marker with no letter in front of it becomes the byte 0, which the next step turns into a
  // blank, so a stray one cannot end up as a control character in the text.
  EXPECT_EQ(paniz.DecodeText(bytes({142})), bytes({0}));
  TUnicodeCnv cnv;
  EXPECT_EQ(cnv.ToUnicode(TTextBase::RightToLeft, paniz.DecodeText(bytes({142}))), " ");
}

// Persian, Latin and digits through every DOS standard and back. What the
// DOS pages cannot tell apart comes back in one form: yeh as U+064A, kaf as
// U+06A9, alef with hamza below as alef; the left-to-right marks set in front
// of numbers are not part of the text.
TEST(CodeConvertor, MixedTextRoundTrips) {
  const QStringList samples = {
      QString::fromUtf8("پرداخت حقوق کارکنان"),
      QString::fromUtf8("شرکت ABC تهران"),
      QString::fromUtf8("مبلغ 1,250,000 ریال"),
      QString::fromUtf8("سند شماره 123 مورخ 1402/05/12"),
      QString::fromUtf8("گزارش سال ۱۴۰۲ و ۱۴۰۳"),
      QString::fromUtf8("ژاله، چمن؟ آب؛ مسئول"),
      QString::fromUtf8("می‌خواهم (ویژه) ضمانت ظرف غذا"),
      QString::fromUtf8("جزء و مسألة و مؤمن"),
      QString::fromUtf8("Invoice 42 for ACME"),
      QString::fromUtf8("فاکتور 25% تخفیف"),
  };
  // Applies to the sample the same merging that the shared bytes cause. Only the alef with hamza
  // below loses its hamza; the one with hamza above has its own byte and is left alone.
  auto expected = [](QString s) {
    s.replace(QChar(0x06CC), QChar(0x064A));
    s.replace(QChar(0x0643), QChar(0x06A9));
    s.replace(QChar(0x0625), QChar(0x0627));
    return s;
  };
  for (int std : {csIranSystem, csPaniz, csSayeh}) {
    TCodeConvertor conv(std);
    // The class of "/" changes how a date is laid out in the bytes, but a converter has to read
    // back its own layout under either setting. Each setting gets a new converter, so nothing
    // carries over.
    for (TSlashClass slash : {TSlashClass::NumberSeparator, TSlashClass::CommonSeparator}) {
      TUnicodeCnv cnv;
      cnv.SetSlashClass(slash);
      // Taken by copy, because the digits of the sample are replaced for Sayeh and the other
      // standards still need the original ones.
      for (QString s : samples) {
        // Sayeh has no Persian digits: they travel as ASCII ones.
        if (std == csSayeh)
          for (int d = 0; d < 10; ++d)
            s.replace(QChar(0x06F0 + d), QChar('0' + d));
        // The order matters: EncodeText expects Iran System bytes, so shaping comes first, and on
        // the way back DecodeText has to run before ToUnicode.
        const QByteArray dos = conv.EncodeText(cnv.FromUnicode(TTextBase::RightToLeft, s));
        QString back = cnv.ToUnicode(TTextBase::RightToLeft, conv.DecodeText(dos));
        back.remove(QChar(0x200E));
        EXPECT_EQ(back, expected(s)) << "standard " << std << " slash " << int(slash) << ": "
                                     << s.toStdString();
      }
    }
  }
}

// The class of "/" is a setting of one converter: changing it on one leaves
// every other converter as it was.
TEST(UnicodeCnv, SlashClassIsPerConverter) {
  // Both converters exist before the setting is changed, so a setting shared between them would
  // show in plain at once.
  TUnicodeCnv dbf, plain;
  dbf.SetSlashClass(TSlashClass::CommonSeparator);
  EXPECT_EQ(plain.SlashClass(), TSlashClass::NumberSeparator);
  const QString date = QString::fromUtf8("تاریخ 1402/05/12");
  // Read as a number, the date stays whole; with "/" a number separator its
  // parts are laid out right to left.
  EXPECT_EQ(dbf.FromUnicode(TTextBase::RightToLeft, date).left(10), "1402/05/12");
  // Only the order of the three parts is turned round; the digits inside each part keep theirs.
  // The first ten bytes are the whole date, since it follows the word and so stands at the left.
  EXPECT_EQ(plain.FromUnicode(TTextBase::RightToLeft, date).left(10), "12/05/1402");
  // This converter is made after the change, so the setting must not have become the starting
  // value for new ones either.
  EXPECT_EQ(TUnicodeCnv().FromUnicode(TTextBase::RightToLeft, date).left(10), "12/05/1402");
}
