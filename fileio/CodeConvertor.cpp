#include "fileio/CodeConvertor.h"

#include "platform/rtl/Exception.h"

#include <array>
#include <cstdint>

namespace {

using Row = std::array<uint8_t, 128>;  // values for the bytes 128..255

// Builds a 128-entry map from rows of sixteen; nullptr rows keep the byte.
Row makeRow(std::initializer_list<const uint8_t*> rows) {
  Row r{};
  int i = 0;
  for (const uint8_t* row : rows) {
    for (int k = 0; k < 16; ++k, ++i)
      r[i] = row ? row[k] : uint8_t(128 + i);
  }
  return r;
}

}  // namespace

struct TCodeStdTables {
  uint8_t markerFirst;   // follows the Iran System letters of kMarkFirst
  uint8_t markerSecond;  // follows those of kMarkSecond
  std::array<uint8_t, 256> pair{};  // first byte of a pair -> Iran System, 0 = none
  Row decode;
  Row encode;
};

namespace {

constexpr uint8_t kMarkFirst[] = {146, 148, 150, 152, 233, 237, 239};
constexpr uint8_t kMarkSecond[] = {167, 169, 171, 173};

const uint8_t pzD0[] = {128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 46, 42, 140, 138, 0, 0};
const uint8_t pzD1[] = {139, 141, 144, 145, 142, 143, 147, 149, 151, 153, 155, 154, 157, 156, 159, 158};
const uint8_t pzD2[] = {161, 160, 162, 163, 164, 165, 166, 168, 0, 170, 0, 172, 0, 174, 0, 175};
const uint8_t pzD6[] = {224, 228, 227, 225, 226, 232, 231, 229, 230, 234, 236, 235, 238, 240, 242, 243};
const uint8_t pzD7[] = {241, 245, 244, 247, 246, 248, 0, 251, 250, 249, 249, 254, 252, 0, 253, 0};
const uint8_t pzE0[] = {128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 141, 144, 140, 145, 148, 149};
const uint8_t pzE1[] = {146, 147, 150, 150, 151, 151, 152, 152, 153, 153, 155, 154, 157, 156, 159, 158};
const uint8_t pzE2[] = {161, 160, 162, 163, 164, 165, 166, 168, 167, 170, 169, 172, 171, 174, 173, 175};
const uint8_t pzE6[] = {224, 227, 228, 226, 225, 231, 232, 230, 229, 233, 233, 235, 234, 236, 236, 237};
const uint8_t pzE7[] = {237, 240, 238, 239, 242, 241, 244, 243, 245, 249, 248, 247, 252, 254, 251, 255};

const uint8_t syD0[] = {33, 34, 42, 45, 37, 58, 140, 138, 47, 141, 144, 144, 145, 143, 215, 189};
const uint8_t syD1[] = {0, 142, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159};
const uint8_t syD2[] = {0, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174};
const uint8_t syD6[] = {175, 224, 225, 226, 227, 228, 229, 230, 231, 232, 234, 235, 236, 238, 240, 241};
const uint8_t syD7[] = {242, 243, 244, 245, 246, 247, 248, 249, 249, 250, 251, 253, 252, 254, 254, 0};
const uint8_t syE0[] = {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 135, 131, 134, 137, 145, 141};
const uint8_t syE1[] = {139, 140, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159};
const uint8_t syE2[] = {161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 224};
const uint8_t syE3[] = {176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 143, 190, 191};
const uint8_t syE6[] = {225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 234, 235, 236, 237, 237, 238};
const uint8_t syE7[] = {238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 249, 250, 252, 251, 253, 255};

TCodeStdTables buildPaniz() {
  TCodeStdTables t;
  t.markerFirst = 142;
  t.markerSecond = 143;
  const std::pair<uint8_t, uint8_t> pairs[] = {{150, 146}, {151, 148}, {152, 150}, {153, 152},
                                               {168, 167}, {170, 169}, {172, 171}, {174, 173},
                                               {233, 233}, {236, 237}, {237, 239}};
  for (auto [from, to] : pairs)
    t.pair[from] = to;
  t.decode = makeRow({pzD0, pzD1, pzD2, nullptr, nullptr, nullptr, pzD6, pzD7});
  t.encode = makeRow({pzE0, pzE1, pzE2, nullptr, nullptr, nullptr, pzE6, pzE7});
  return t;
}

TCodeStdTables buildSayeh() {
  TCodeStdTables t;
  t.markerFirst = 144;
  t.markerSecond = 160;
  const std::pair<uint8_t, uint8_t> pairs[] = {{146, 146}, {148, 148}, {150, 150}, {152, 152},
                                               {168, 167}, {170, 169}, {172, 171}, {174, 173},
                                               {234, 233}, {237, 237}, {238, 239}};
  for (auto [from, to] : pairs)
    t.pair[from] = to;
  t.decode = makeRow({syD0, syD1, syD2, nullptr, nullptr, nullptr, syD6, syD7});
  t.encode = makeRow({syE0, syE1, syE2, syE3, nullptr, nullptr, syE6, syE7});
  return t;
}

const TCodeStdTables* panizTables() {
  static const TCodeStdTables t = buildPaniz();
  return &t;
}

const TCodeStdTables* sayehTables() {
  static const TCodeStdTables t = buildSayeh();
  return &t;
}

bool contains(const uint8_t* first, const uint8_t* last, uint8_t b) {
  for (; first != last; ++first)
    if (*first == b)
      return true;
  return false;
}

}  // namespace

TCodeConvertor::TCodeConvertor(int codeStd) : codeStd_(codeStd) {
  if (codeStd < csWindows || codeStd > csSayeh)
    throw EArgumentError(QStringLiteral("CodeConvertor: Wrong CodeStd."));
  if (codeStd == csPaniz)
    tables_ = panizTables();
  else if (codeStd == csSayeh)
    tables_ = sayehTables();
}

QByteArray TCodeConvertor::DecodeText(const QByteArray& text) const {
  if (!tables_)
    return text;
  const TCodeStdTables& t = *tables_;
  QByteArray out;
  out.reserve(text.size());
  const int n = int(text.size());
  for (int i = 0; i < n; ++i) {
    const uint8_t b = uint8_t(text[i]);
    if (t.pair[b] && i + 1 < n) {
      const uint8_t next = uint8_t(text[i + 1]);
      if (next == t.markerFirst || next == t.markerSecond) {
        out += char(t.pair[b]);
        ++i;
        continue;
      }
    }
    out += char(b >= 128 ? t.decode[b - 128] : b);
  }
  return out;
}

QByteArray TCodeConvertor::EncodeText(const QByteArray& text) const {
  if (!tables_)
    return text;
  const TCodeStdTables& t = *tables_;
  QByteArray out;
  out.reserve(text.size() + text.size() / 2);
  for (char ch : text) {
    const uint8_t b = uint8_t(ch);
    out += char(b >= 128 ? t.encode[b - 128] : b);
    if (contains(std::begin(kMarkFirst), std::end(kMarkFirst), b))
      out += char(t.markerFirst);
    else if (contains(std::begin(kMarkSecond), std::end(kMarkSecond), b))
      out += char(t.markerSecond);
  }
  return out;
}
