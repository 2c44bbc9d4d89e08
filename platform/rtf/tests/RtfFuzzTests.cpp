// Damaged and hostile rich text, generated from a fixed seed: the reader
// reads it or refuses it with ERtfError; it never crashes or hangs, and what
// it reads writes out as rich text it reads again.
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/tests/RtfSamples.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <random>

namespace {

using Rng = std::mt19937;

// Both bounds are inclusive. How the distribution maps the generator's output is up to the
// standard library, so the same seed can give other texts elsewhere.
int pick(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

std::vector<QByteArray> seeds() {
  QTextDocument doc;
  rtfsamples::buildContract(&doc);
  return {
      RtfWriter::write(&doc),
      "{\\rtf1\\ansi\\ansicpg1256{\\fonttbl{\\f0\\fcharset178 Tahoma;}}{\\colortbl;\\red1\\green2\\blue3;}"
      "\\rtlpar\\qr\\f0\\'d3\\'e1\\uc2\\u1587\\'d3\\'d3{\\field{\\*\\fldinst x}{\\fldrslt y}}\\trowd a\\cell\\row"
      "{\\*\\pn\\pnlvlbody\\pndec}{\\object{\\result z}}\\par}",
  };
}

// Fragments that open, close or unbalance groups, cut escapes short, or carry numbers far out of
// range.
const char* const kTokens[] = {"{", "}", "\\", "\\*", "\\bin5 ", "\\bin", "\\u-1?", "\\u99999", "\\'", "\\'ff",
                               "\\uc9 ", "\\pict\\pngblip ", "\\par", "\\cell", "\\row", "\\ls9 ", "\\ilvl99 ",
                               "\\f999 ", "\\cf-3 ", "\\fonttbl ", "\\colortbl ", "\\listtable ", "\\pn ",
                               "\\listoverride\\ls1\\listid1 ", "\\fs-9999999999 ", ";", "\\fldrslt ", "\0"};

void mutate(Rng& rng, QByteArray& t) {
  const int at = t.isEmpty() ? 0 : pick(rng, 0, int(t.size()) - 1);
  switch (pick(rng, 0, 4)) {
    case 0:
      if (!t.isEmpty())
        t[at] = char(pick(rng, 0, 255));
      break;
    case 1: {
      const char* tok = kTokens[pick(rng, 0, int(std::size(kTokens)) - 1)];
      // The last token is a lone NUL, whose qstrlen is 0; the minimum of 1 makes the NUL byte
      // itself go in.
      t.insert(at, QByteArray(tok, qMax<qsizetype>(1, qstrlen(tok))));
      break;
    }
    case 2:
      t.remove(at, pick(rng, 1, 40));
      break;
    case 3:
      t.truncate(at);
      break;
    case 4:
      // Copies a piece of the text to another place, which repeats or nests groups. A start at the
      // very end copies nothing.
      t.insert(at, t.mid(pick(rng, 0, int(t.size())), pick(rng, 1, 200)));
      break;
  }
}

TEST(RtfFuzz, DamagedTextIsReadOrRefused) {
  Rng rng(20261213);
  const std::vector<QByteArray> base = seeds();
  RtfLimits limits;
  limits.maxGroupDepth = 40;
  int read = 0, refused = 0;
  for (int i = 0; i < 4000; ++i) {
    // Even rounds damage the written contract, odd ones the handmade text.
    QByteArray t = base[size_t(i) % base.size()];
    for (int m = pick(rng, 1, 6); m > 0; --m)
      mutate(rng, t);
    QTextDocument doc;
    try {
      RtfReader::read(t, &doc, limits);
      ++read;
      QTextDocument again;
      RtfReader::read(RtfWriter::write(&doc), &again);
      // If the second read throws, the catch below takes it too, and its isEmpty() check then
      // fails for a document with content. So a refusal of our own output does not pass unnoticed
      // there.
      ASSERT_EQ(again.toRawText().toStdString(), doc.toRawText().toStdString()) << t.toStdString();
    } catch (const ERtfError&) {
      ++refused;
      ASSERT_TRUE(doc.isEmpty());
    }
  }
  // Both outcomes must have been reached for the run to mean anything.
  EXPECT_GT(read, 100);
  EXPECT_GT(refused, 100);
}

} // namespace
